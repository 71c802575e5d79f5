// A FIT file is a 12- or 14-byte header (a longer one is skipped over), a stream of messages
// and a CRC. A definition message tells for one of 16 local message types which global
// message (session, lap, record, ...) follows, in which byte order, and the number, size and
// base type of each field; the data messages of that local type then carry just the field
// bytes. The decoder keeps one small definition per local type with the offsets of the few
// fields it reads, and adds the values up as they pass, so nothing grows with the file.
#include "dialogs/fit_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace pendrix {

namespace {

constexpr std::int64_t kFitEpocheUnix = 631065600;        // 1989-12-31 00:00 UTC
constexpr std::int64_t kSystemzeitGrenze = 0x10000000;    // smaller date_time values count from power-on
constexpr double kGroessterRohwert = 9007199254740992.0;  // 2^53: sums of such values stay finite

// CRC-16 with the reflected polynomial 0xA001 and start value 0, eight bytes a step: table k
// holds the CRC of a byte followed by k zero bytes, so the eight lookups of a step are
// independent of each other. Half the time of a byte-wise table on a one-hour activity.
using CrcTables = std::array<std::array<std::uint16_t, 256>, 8>;

constexpr CrcTables MakeCrcTables()
{
    CrcTables t{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
        t[0][i] = static_cast<std::uint16_t>(crc);
    }
    for (std::size_t k = 1; k < 8; ++k)
        for (unsigned i = 0; i < 256; ++i)
            t[k][i] = static_cast<std::uint16_t>((t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF]);
    return t;
}
constexpr CrcTables kCrc = MakeCrcTables();

std::uint16_t Crc(const std::uint8_t* data, std::size_t size)
{
    unsigned crc = 0;
    std::size_t i = 0;
    for (; size - i >= 8; i += 8) {
        const std::uint8_t* b = data + i;
        crc = kCrc[7][(crc ^ b[0]) & 0xFF] ^ kCrc[6][((crc >> 8) ^ b[1]) & 0xFF] ^ kCrc[5][b[2]] ^ kCrc[4][b[3]] ^
              kCrc[3][b[4]] ^ kCrc[2][b[5]] ^ kCrc[1][b[6]] ^ kCrc[0][b[7]];
    }
    for (; i < size; ++i) crc = (crc >> 8) ^ kCrc[0][(crc ^ data[i]) & 0xFF];
    return static_cast<std::uint16_t>(crc);
}

std::uint64_t ReadUnsigned(const std::uint8_t* data, std::size_t size, bool bigEndian)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = bigEndian ? data[i] : data[size - 1 - i];
        value = (value << 8) | byte;
    }
    return value;
}

// The global messages the decoder reads, and the values it takes from them.
enum class Art : std::uint8_t { Sonstige, Session, Lap, Record, FileId };
enum Wert : std::uint8_t { kStart, kTimer, kGesamtzeit, kDistanz, kPuls, kWertAnzahl };

struct TFeldZuordnung {
    Art Nachricht;
    std::uint8_t Feldnummer;
    Wert Ziel;
};

// Global message numbers: file_id 0, session 18, lap 19, record 20. The field numbers differ
// between session and lap from avg_heart_rate on.
constexpr std::array<TFeldZuordnung, 13> kFelder{{
    {Art::Session, 2, kStart},
    {Art::Session, 8, kTimer},
    {Art::Session, 7, kGesamtzeit},
    {Art::Session, 9, kDistanz},
    {Art::Session, 16, kPuls},
    {Art::Lap, 2, kStart},
    {Art::Lap, 8, kTimer},
    {Art::Lap, 7, kGesamtzeit},
    {Art::Lap, 9, kDistanz},
    {Art::Lap, 15, kPuls},
    {Art::Record, 5, kDistanz},
    {Art::Record, 3, kPuls},
    {Art::FileId, 4, kStart},
}};
constexpr std::uint8_t kFeldZeitstempel = 253;

Art ArtDerNachricht(std::uint16_t global)
{
    switch (global) {
    case 0: return Art::FileId;
    case 18: return Art::Session;
    case 19: return Art::Lap;
    case 20: return Art::Record;
    default: return Art::Sonstige;
    }
}

// Where a field sits in its data message.
struct TFeld {
    std::uint32_t Offset = 0;
    std::uint8_t Groesse = 0;
    std::uint8_t Basistyp = 0;
    bool Da = false;
};

struct TDefinition {
    bool Definiert = false;
    bool BigEndian = false;
    Art Nachricht = Art::Sonstige;
    std::uint32_t Groesse = 0;  // all field bytes, developer fields included: at most 2 × 255 × 255
    TFeld Zeitstempel;
    std::array<TFeld, kWertAnzahl> Felder{};
};

// A field's value as a number, or nothing for the base type's invalid value, a type that is no
// number, a field too small for its type, a negative or non-finite value. Values are capped
// at 2^53 so that any sum of them stays finite.
std::optional<double> FeldWert(const TFeld& feld, const std::uint8_t* nachricht, bool bigEndian)
{
    if (!feld.Da) return std::nullopt;
    struct TTyp {
        std::uint8_t Groesse;
        bool Vorzeichen;
        bool Gleitkomma;
        bool NullUngueltig;
    };
    // Base types by their number (the low five bits); string and byte are no numbers here.
    static constexpr std::array<TTyp, 17> kTypen{{
        {1, false, false, false},  // enum
        {1, true, false, false},   // sint8
        {1, false, false, false},  // uint8
        {2, true, false, false},   // sint16
        {2, false, false, false},  // uint16
        {4, true, false, false},   // sint32
        {4, false, false, false},  // uint32
        {0, false, false, false},  // string
        {4, false, true, false},   // float32
        {8, false, true, false},   // float64
        {1, false, false, true},   // uint8z
        {2, false, false, true},   // uint16z
        {4, false, false, true},   // uint32z
        {0, false, false, false},  // byte
        {8, true, false, false},   // sint64
        {8, false, false, false},  // uint64
        {8, false, false, true},   // uint64z
    }};
    const unsigned nummer = feld.Basistyp & 0x1F;
    if (nummer >= kTypen.size()) return std::nullopt;
    const TTyp typ = kTypen[nummer];
    if (typ.Groesse == 0 || feld.Groesse < typ.Groesse) return std::nullopt;

    const std::uint64_t roh = ReadUnsigned(nachricht + feld.Offset, typ.Groesse, bigEndian);
    const unsigned bits = typ.Groesse * 8u;
    const std::uint64_t alleEins = bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
    double wert = 0;
    if (typ.Gleitkomma) {
        if (roh == alleEins) return std::nullopt;
        wert = typ.Groesse == 4 ? static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(roh)))
                                : std::bit_cast<double>(roh);
        if (!std::isfinite(wert)) return std::nullopt;
    } else if (typ.Vorzeichen) {
        const std::uint64_t groesstes = alleEins >> 1;
        if (roh == groesstes) return std::nullopt;
        if (roh > groesstes) return std::nullopt;  // negative
        wert = static_cast<double>(roh);
    } else {
        if (typ.NullUngueltig ? roh == 0 : roh == alleEins) return std::nullopt;
        wert = static_cast<double>(roh);
    }
    if (wert < 0) return std::nullopt;
    return std::min(wert, kGroessterRohwert);
}

// Sessions or laps: their times, distances and heart rates added up.
struct TZusammenfassungen {
    double Zeit = 0;
    double Distanz = 0;
    bool HatDistanz = false;
    double PulsZeitSumme = 0;  // rate × time of those with both
    double PulsZeit = 0;
    double PulsSumme = 0;  // rate of those without a time
    double PulsAnzahl = 0;
    std::optional<double> Start;

    void Nehmen(const std::array<std::optional<double>, kWertAnzahl>& w)
    {
        // The timer time leaves pauses out; the elapsed time stands in when it is missing.
        const std::optional<double> zeit = w[kTimer] ? w[kTimer] : w[kGesamtzeit];
        const double sekunden = zeit ? *zeit / 1000 : 0;
        Zeit += sekunden;
        if (w[kDistanz]) {
            Distanz += *w[kDistanz] / 100;
            HatDistanz = true;
        }
        if (w[kPuls] && *w[kPuls] > 0) {
            if (sekunden > 0) {
                PulsZeitSumme += *w[kPuls] * sekunden;
                PulsZeit += sekunden;
            } else {
                PulsSumme += *w[kPuls];
                PulsAnzahl += 1;
            }
        }
        if (IstDatum(w[kStart]) && (!Start || *w[kStart] < *Start)) Start = w[kStart];
    }

    std::optional<double> Puls() const
    {
        if (PulsZeit > 0) return PulsZeitSumme / PulsZeit;
        if (PulsAnzahl > 0) return PulsSumme / PulsAnzahl;
        return std::nullopt;
    }

    static bool IstDatum(const std::optional<double>& wert) { return wert && *wert >= kSystemzeitGrenze; }
};

// The records as they pass: the moving time between them, the time-weighted heart rate and
// the largest distance.
struct TRecords {
    bool Gesehen = false;
    std::optional<std::int64_t> VorigeZeit;
    double VorigerPuls = 0;
    double Zeit = 0;
    double PulsZeitSumme = 0;
    double PulsZeit = 0;
    double PulsSumme = 0;
    double PulsAnzahl = 0;
    double Distanz = 0;
    bool HatDistanz = false;
    std::optional<double> Start;

    void Nehmen(std::optional<std::int64_t> zeitstempel, const std::array<std::optional<double>, kWertAnzahl>& w)
    {
        const double puls = w[kPuls].value_or(0);
        if (!zeitstempel && !w[kDistanz] && puls <= 0) return;
        Gesehen = true;
        if (w[kDistanz]) {
            Distanz = std::max(Distanz, *w[kDistanz] / 100);
            HatDistanz = true;
        }
        if (puls > 0) {
            PulsSumme += puls;
            PulsAnzahl += 1;
        }
        if (!zeitstempel) return;
        if (VorigeZeit) {
            const auto abstand = static_cast<double>(*zeitstempel - *VorigeZeit);
            if (abstand > 0 && abstand <= kFitLueckeSekunden) {
                Zeit += abstand;
                if (VorigerPuls > 0) {
                    PulsZeitSumme += VorigerPuls * abstand;
                    PulsZeit += abstand;
                }
            }
        }
        VorigeZeit = zeitstempel;
        VorigerPuls = puls;
        const auto zeit = static_cast<double>(*zeitstempel);
        if (zeit >= kSystemzeitGrenze && (!Start || zeit < *Start)) Start = zeit;
    }

    std::optional<double> Puls() const
    {
        if (PulsZeit > 0) return PulsZeitSumme / PulsZeit;
        if (PulsAnzahl > 0) return PulsSumme / PulsAnzahl;
        return std::nullopt;
    }
};

struct TAuswertung {
    TZusammenfassungen Sessions;
    bool SessionGesehen = false;
    TZusammenfassungen Laps;
    bool LapGesehen = false;
    TRecords Records;
    std::optional<double> Erstellt;  // file_id's time_created
};

bool HatEinenWert(const std::array<std::optional<double>, kWertAnzahl>& w)
{
    return std::any_of(w.begin(), w.end(), [](const std::optional<double>& v) { return v.has_value(); });
}

void DatenNehmen(const TDefinition& def, const std::uint8_t* nachricht, std::optional<std::int64_t> zeitstempel,
                 TAuswertung& a)
{
    std::array<std::optional<double>, kWertAnzahl> w;
    for (std::size_t i = 0; i < kWertAnzahl; ++i)
        if (def.Felder[i].Da) w[i] = FeldWert(def.Felder[i], nachricht, def.BigEndian);
    switch (def.Nachricht) {
    case Art::Session:
        if (HatEinenWert(w)) a.SessionGesehen = true, a.Sessions.Nehmen(w);
        break;
    case Art::Lap:
        if (HatEinenWert(w)) a.LapGesehen = true, a.Laps.Nehmen(w);
        break;
    case Art::Record: a.Records.Nehmen(zeitstempel, w); break;
    case Art::FileId:
        if (TZusammenfassungen::IstDatum(w[kStart]) && !a.Erstellt) a.Erstellt = w[kStart];
        break;
    case Art::Sonstige: break;
    }
}

enum class Fehler { Keiner, Unbekannt, EndetVorzeitig, Pruefsumme };

// Reads a definition message starting at p (after its header byte); p ends behind it.
Fehler DefinitionLesen(const std::uint8_t* daten, std::size_t ende, std::size_t& p, bool entwicklerFelder,
                       TDefinition& def)
{
    if (ende - p < 5) return Fehler::EndetVorzeitig;
    const std::uint8_t architektur = daten[p + 1];
    if (architektur > 1) return Fehler::Unbekannt;
    def = TDefinition{};
    def.BigEndian = architektur == 1;
    def.Nachricht = ArtDerNachricht(static_cast<std::uint16_t>(ReadUnsigned(daten + p + 2, 2, def.BigEndian)));
    const std::size_t felder = daten[p + 4];
    p += 5;
    if (ende - p < felder * 3) return Fehler::EndetVorzeitig;
    for (std::size_t i = 0; i < felder; ++i, p += 3) {
        const std::uint8_t nummer = daten[p];
        const TFeld feld{def.Groesse, daten[p + 1], daten[p + 2], true};
        def.Groesse += feld.Groesse;
        if (nummer == kFeldZeitstempel) def.Zeitstempel = feld;
        for (const TFeldZuordnung& z : kFelder)
            if (z.Nachricht == def.Nachricht && z.Feldnummer == nummer) def.Felder[z.Ziel] = feld;
    }
    if (entwicklerFelder) {
        if (ende - p < 1) return Fehler::EndetVorzeitig;
        const std::size_t anzahl = daten[p++];
        if (ende - p < anzahl * 3) return Fehler::EndetVorzeitig;
        for (std::size_t i = 0; i < anzahl; ++i, p += 3) def.Groesse += daten[p + 1];
    }
    def.Definiert = true;
    return Fehler::Keiner;
}

// Reads the messages in daten[p, ende).
Fehler NachrichtenLesen(const std::uint8_t* daten, std::size_t p, std::size_t ende, TAuswertung& a)
{
    std::array<TDefinition, 16> definitionen{};
    std::optional<std::int64_t> letzteZeit;  // the last timestamp, the base of compressed ones
    while (p < ende) {
        const std::uint8_t kopf = daten[p++];
        std::optional<std::int64_t> zeitstempel;
        std::size_t lokal = 0;
        if (kopf & 0x80) {
            // Compressed timestamp: the low five bits of the time, rolling over against the
            // time before it.
            lokal = (kopf >> 5) & 0x03;
            if (letzteZeit) {
                const std::int64_t versatz = kopf & 0x1F;
                zeitstempel = *letzteZeit + ((versatz - *letzteZeit) & 0x1F);
                letzteZeit = zeitstempel;
            }
        } else if (kopf & 0x40) {
            const Fehler f = DefinitionLesen(daten, ende, p, (kopf & 0x20) != 0, definitionen[kopf & 0x0F]);
            if (f != Fehler::Keiner) return f;
            continue;
        } else {
            lokal = kopf & 0x0F;
        }
        const TDefinition& def = definitionen[lokal];
        if (!def.Definiert) return Fehler::Unbekannt;
        if (ende - p < def.Groesse) return Fehler::EndetVorzeitig;
        const std::uint8_t* nachricht = daten + p;
        if (const std::optional<double> zeit =
                def.Zeitstempel.Da ? FeldWert(def.Zeitstempel, nachricht, def.BigEndian) : std::nullopt) {
            zeitstempel = static_cast<std::int64_t>(*zeit);
            letzteZeit = zeitstempel;
        }
        if (def.Nachricht != Art::Sonstige) DatenNehmen(def, nachricht, zeitstempel, a);
        p += def.Groesse;
    }
    return Fehler::Keiner;
}

bool HatSignatur(const std::uint8_t* daten, std::size_t groesse)
{
    return groesse >= 12 && daten[0] >= 12 && std::memcmp(daten + 8, ".FIT", 4) == 0;
}

// Checks and reads one FIT file at the start of daten; laenge is the bytes it took.
Fehler DateiLesen(const std::uint8_t* daten, std::size_t groesse, TAuswertung& a, std::size_t& laenge)
{
    if (!HatSignatur(daten, groesse)) return Fehler::Unbekannt;
    const std::size_t kopf = daten[0];
    const std::uint64_t datenGroesse = ReadUnsigned(daten + 4, 4, false);
    if (groesse < kopf || groesse - kopf < datenGroesse + 2) return Fehler::EndetVorzeitig;
    if (kopf >= 14) {
        const auto kopfCrc = static_cast<std::uint16_t>(ReadUnsigned(daten + 12, 2, false));
        if (kopfCrc != 0 && kopfCrc != Crc(daten, 12)) return Fehler::Pruefsumme;
    }
    const std::size_t ende = kopf + static_cast<std::size_t>(datenGroesse);
    if (Crc(daten, ende) != ReadUnsigned(daten + ende, 2, false)) return Fehler::Pruefsumme;
    laenge = ende + 2;
    return NachrichtenLesen(daten, kopf, ende, a);
}

const char* Grund(Fehler f)
{
    switch (f) {
    case Fehler::EndetVorzeitig: return kTrackEndetVorzeitig;
    case Fehler::Pruefsumme: return kTrackPruefsummeFalsch;
    case Fehler::Unbekannt:
    case Fehler::Keiner: break;
    }
    return kTrackUnbekanntesFormat;
}

TTrackLesung Ergebnis(const TAuswertung& a)
{
    const TZusammenfassungen* ebenen[] = {a.SessionGesehen ? &a.Sessions : nullptr, a.LapGesehen ? &a.Laps : nullptr};
    if (!a.SessionGesehen && !a.LapGesehen && !a.Records.Gesehen) return {std::nullopt, kTrackKeineAktivitaet};

    // Each value from the first of sessions, laps and records that has it.
    std::optional<double> dauer, strecke, puls, start;
    for (const TZusammenfassungen* e : ebenen) {
        if (!e) continue;
        if (!dauer && e->Zeit > 0) dauer = e->Zeit;
        if (!strecke && e->HatDistanz) strecke = e->Distanz;
        if (!puls) puls = e->Puls();
        if (!start) start = e->Start;
    }
    if (!dauer && a.Records.Zeit > 0) dauer = a.Records.Zeit;
    if (!strecke && a.Records.HatDistanz) strecke = a.Records.Distanz;
    if (!puls) puls = a.Records.Puls();
    if (!start) start = a.Records.Start ? a.Records.Start : a.Erstellt;
    if (!dauer || !start) return {std::nullopt, kTrackKeineZeitangaben};

    TTrackAktivitaet aktivitaet;
    aktivitaet.StartUtc = kFitEpocheUnix + static_cast<std::int64_t>(*start);
    aktivitaet.Dauer = *dauer;
    aktivitaet.Strecke = strecke.value_or(0);
    aktivitaet.Puls = puls.value_or(0);
    return {aktivitaet, {}};
}

}  // namespace

TTrackLesung FitLesen(std::string_view bytes)
{
    if (bytes.size() > kFitMaxBytes) return {std::nullopt, kTrackZuGross};
    const auto* daten = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::size_t groesse = bytes.size();
    TAuswertung auswertung;
    std::size_t p = 0;
    do {
        std::size_t laenge = 0;
        const Fehler f = DateiLesen(daten + p, groesse - p, auswertung, laenge);
        if (f != Fehler::Keiner) return {std::nullopt, Grund(f)};
        p += laenge;
    } while (HatSignatur(daten + p, groesse - p));
    return Ergebnis(auswertung);
}

}  // namespace pendrix
