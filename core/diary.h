// The diary in memory: the runner, the training units in date order, the training plan,
// route templates, shoes, the pulse table and the definitions of the four free data fields.
// Records are plain values; windows change the lists directly and call the few operations
// below that keep the lists' rules (date order of units, unique shoe names).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pendrix {

// A fixed array addressed 1..4 like the free data fields it holds.
template <typename T>
struct TVierFelder {
    std::array<T, 4> Werte{};
    T& operator[](int k) { return Werte.at(static_cast<std::size_t>(k - 1)); }
    const T& operator[](int k) const { return Werte.at(static_cast<std::size_t>(k - 1)); }
    auto begin() { return Werte.begin(); }
    auto end() { return Werte.end(); }
    auto begin() const { return Werte.begin(); }
    auto end() const { return Werte.end(); }
    bool operator==(const TVierFelder&) const = default;
};

struct TPerson {
    std::string Vorname;
    std::string Nachname;
    std::int32_t Gewicht = 0;  // grams
    std::int32_t Groesse = 0;  // centimetres
    std::string Geburtsdatum;  // date string, empty when not given
    std::int32_t Maximalpuls = 0;
    std::string Wettkampfdatum;  // date string, empty when none
    std::int32_t Warnwochen = 0;
    bool CountdownAktiv = false;
    bool operator==(const TPerson&) const = default;
};

struct TEinheit {
    std::string Datum;       // YYYYMMDD000000
    std::int32_t Dauer = 0;  // seconds
    std::string Art;
    std::string Details;              // may hold CR LF line breaks
    std::int32_t Streckenlaenge = 0;  // metres
    std::string Profil;
    std::string Wetter;
    std::string Streckenbeschreibung;  // may hold CR LF line breaks
    std::string Schuh;
    std::string Befinden;  // may hold CR LF line breaks
    std::int32_t Puls = 0;
    std::int32_t Gewicht = 0;  // grams
    std::string Bemerkung;     // may hold CR LF line breaks
    TVierFelder<double> Frei;  // values of the free data fields 1..4
    bool operator==(const TEinheit&) const = default;
};

struct TPlan {
    std::string Datum;
    std::int32_t Zeit = 0;    // seconds
    std::int32_t Laenge = 0;  // metres
    std::string Art;
    bool operator==(const TPlan&) const = default;
};

struct TStrecke {
    std::string Name;
    std::string Profil;
    std::int32_t Laenge = 0;   // metres
    std::string Beschreibung;  // may hold CR LF line breaks
    bool operator==(const TStrecke&) const = default;
};

struct TSchuh {
    std::string Name;
    std::string Groesse;
    std::string Hersteller;
    std::string GekauftAm;  // date string
    std::string GekauftBei;
    std::int32_t Vorlauf = 0;  // whole kilometres run before the shoe was recorded
    bool Ausgemustert = false;
    std::string Bemerkung;  // may hold CR LF line breaks
    bool operator==(const TSchuh&) const = default;
};

struct TGreifArt {
    std::string Art;
    std::int32_t Prozent = 0;  // share of the maximum pulse
    bool operator==(const TGreifArt&) const = default;
};

struct TFreieEinheit {
    bool Verwenden = false;
    std::string Bezeichnung;
    std::string Einheit;
    std::int32_t Spalte = 0;  // 0 none, 1..7 the groups of Berichtsspalten
    std::string Spaltentitel;
    std::int32_t Auswertung = 0;    // 0 none, 1 sum, 2 average of the sub-periods
    std::uint8_t Zeitformat = 0;    // 1: entered as a time
    std::uint8_t OhneSekunden = 0;  // 1: a time without seconds
    bool NegativZulaessig = false;
    bool operator==(const TFreieEinheit&) const = default;
};

class TLauftagebuch {
public:
    TPerson Person;
    std::vector<TEinheit> Einheiten;  // in date order
    std::vector<TPlan> Plan;
    std::vector<TStrecke> Strecken;
    TVierFelder<TFreieEinheit> FreieFelder;
    std::vector<TSchuh> Schuhe;  // names unique
    std::vector<TGreifArt> GreifArten;

    bool operator==(const TLauftagebuch&) const = default;

    // The last unit carries nothing but perhaps a date and a shoe; false without units.
    bool IstLetzteEinheitLeer() const;
    // Moves unit i to its place in date order (after all units of an equal date) and
    // returns its new position.
    std::size_t EinheitEinsortieren(std::size_t i);
    // Appends the units and sorts each one in as EinheitEinsortieren would, one after the
    // other; the units of a diary in date order are merged in one pass instead.
    void EinheitenEinsortieren(std::vector<TEinheit> neue);
    // Adds a shoe of that name at the front unless the name is empty or known (any case).
    void SchuhHinzufuegen(const std::string& name);
    // Keeps the first shoe of each name.
    void SchuheBereinigen();
    // Percentage of the pulse-table entry for a training type (trimmed, any case; last wins).
    std::int32_t GreifProzent(const std::string& art) const;
    // Training-load points of given values, and of unit i (0 outside the units).
    std::int32_t GreifPunkte(std::int32_t streckeMeter, std::int32_t dauer, const std::string& art,
                             std::int32_t puls) const;
    std::int32_t GreifPunkteDerEinheit(std::size_t i) const;
};

// True when a unit holds nothing but perhaps a date and a shoe.
bool IstEinheitLeer(const TEinheit& e);

// The diary the program works on, the file it was last loaded from or saved to, and
// whether it has changes not yet saved.
inline constexpr const char* kUnbekannt = "<Unbekannt>";
struct TTagebuchDokument {
    TLauftagebuch Tagebuch;
    std::string Dateiname = kUnbekannt;
    bool Geaendert = false;
};

// The seven column groups of the unit report, "Datum" .. "Bemerkung".
extern const std::array<const char*, 7> Berichtsspalten;
// The column meanings of the import, "unbekannt" .. "Bemerkung".
extern const std::array<const char*, 14> Importspalten;

struct TAuswertungsfeld {
    const char* Name;
    int Art;  // 1 number, 2 duration, 3 pace, 4 text from a list, 5 free text
};
// The unit values filters and evaluations test, "Dauer" .. "Greifpunkte".
extern const std::array<TAuswertungsfeld, 16> Auswertungsfelder;
// The kind of value of Auswertungsfelder[index]; 0 for any other index.
int AuswertungsfeldArt(int index);

}  // namespace pendrix
