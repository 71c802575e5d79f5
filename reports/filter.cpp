/*
 * Decides which training units pass the user's filter and moves the filter between its window
 * form, its stored defaults in the section "Filter" and the settings the reports use. A
 * TFilterPruefung is built once from the settings, uppercasing the search texts, and Passt is then
 * asked for each unit: first the non-empty checks, then up to two conditions joined by and or or.
 * Numbers are compared as the report shows them, so bounds typed from a report match.
 */
#include "reports/filter.h"

#include "core/conversions.h"
#include "core/metrics.h"
#include "shell/bettermem.h"

#include <string_view>

namespace pendrix {

namespace {

// Positions in Auswertungsfelder.
enum Groesse {
    kDauer = 0,
    kStrecke,
    kTempo,
    kPuls,
    kProzentMaxPuls,
    kArt,
    kProfil,
    kWetter,
    kSchuhe,
    kGewicht,
    kBmi,
    kDetails,
    kBeschreibung,
    kBefinden,
    kBemerkungen,
    kGreifpunkte,
};

// The kinds AuswertungsfeldArt reports; 0 means no condition, as Passt and FilterAktiv read it.
constexpr int kZahl = 1;
constexpr int kDauerArt = 2;
constexpr int kTempoArt = 3;
constexpr int kAuswahl = 4;
constexpr int kFreitext = 5;

constexpr const char* kSection = "Filter";

bool IstBereich(int art) { return art == kZahl || art == kDauerArt || art == kTempoArt; }

// The value exactly as the report writes it with d decimals, so that a bound typed as the
// user reads it ("10,01") matches the unit that shows it.
double WieGezeigt(double x, int d) { return StrToFloatTolerant(FloatToStrSep(x, d, '.')); }

// Null for the numeric fields, so NichtLeer falls back to the number; a selection or free-text
// condition must name a field listed here, since Erfuellt dereferences the result.
const std::string* Textwert(const TEinheit& e, int feld)
{
    switch (feld) {
    case kArt: return &e.Art;
    case kProfil: return &e.Profil;
    case kWetter: return &e.Wetter;
    case kSchuhe: return &e.Schuh;
    case kDetails: return &e.Details;
    case kBeschreibung: return &e.Streckenbeschreibung;
    case kBefinden: return &e.Befinden;
    case kBemerkungen: return &e.Bemerkung;
    default: return nullptr;
    }
}

// Seconds for a duration or a pace, the shown number otherwise; 0 when the unit has none.
double Zahlenwert(const TLauftagebuch& tagebuch, std::size_t i, int feld)
{
    const TEinheit& e = tagebuch.Einheiten[i];
    const TPerson& person = tagebuch.Person;
    switch (feld) {
    case kDauer: return e.Dauer;
    // Metres become kilometres rounded to the two decimals shown: 10006 m gives 10.01.
    case kStrecke: return WieGezeigt(e.Streckenlaenge / 1000.0, 2);
    case kTempo: {
        if (!PaceComputableMeters(e.Streckenlaenge, e.Dauer)) return 0;
        const TPace pace = PaceOf(e.Dauer, e.Streckenlaenge);
        // Minutes and seconds of the pace as seconds: 5:30 gives 330.
        return static_cast<double>(pace.Minuten * 60 + pace.Sekunden);
    }
    case kPuls: return e.Puls;
    case kProzentMaxPuls:
        if (e.Puls <= 0 || person.Maximalpuls <= 0) return 0;
        return PulsProzent(e.Puls, person.Maximalpuls);
    // 72360 g gives 72.4 at one decimal.
    case kGewicht: return WieGezeigt(e.Gewicht / 1000.0, 1);
    case kBmi:
        if (e.Gewicht <= 0 || person.Groesse <= 0) return 0;
        // Read back from its text so the index carries exactly the shown decimals.
        return StrToFloatTolerant(BmiText(person.Groesse, e.Gewicht / 1000.0));
    case kGreifpunkte: return tagebuch.GreifPunkteDerEinheit(i);
    default: return 0;
    }
}

bool NichtLeer(const TLauftagebuch& tagebuch, std::size_t i, int feld)
{
    if (const std::string* text = Textwert(tagebuch.Einheiten[i], feld)) return !text->empty();
    return Zahlenwert(tagebuch, i, feld) != 0;
}

std::int32_t Listenposition(const TBetterMemIniFile& ini, const char* key, std::int32_t anzahl)
{
    const std::int32_t pos = ini.ReadInteger(kSection, key, 0);
    // A stored position outside 0..anzahl-1 falls back to the first item.
    return pos >= 0 && pos < anzahl ? pos : 0;
}

std::string UnleerKey(std::size_t feld) { return "Unleer" + std::to_string(feld); }

void Uebernehmen(std::int32_t feld, double ug, double og, const std::string& text, double& zielUg, double& zielOg,
                 std::string& zielText)
{
    // Range kinds take the bounds, selection and free text the text; any other kind leaves the
    // targets as they were.
    const int art = AuswertungsfeldArt(feld);
    if (IstBereich(art)) {
        zielUg = ug;
        zielOg = og;
    } else if (art == kAuswahl || art == kFreitext) {
        zielText = text;
    }
}

}  // namespace

bool FilterAktiv(const TFilterEinstellungen& filter)
{
    for (const bool b : filter.Unleer)
        if (b) return true;
    return AuswertungsfeldArt(filter.Bedfeld1) != 0 || AuswertungsfeldArt(filter.Bedfeld2) != 0;
}

TFilterPruefung::TFilterPruefung(const TFilterEinstellungen& filter) : filter_(filter)
{
    for (const bool b : filter.Unleer) mitUnleer_ = mitUnleer_ || b;
    // Both sides are uppercased, so text conditions ignore case.
    b1_ = {filter.Bedfeld1, AuswertungsfeldArt(filter.Bedfeld1), UpperText(filter.Text1), filter.Ug1, filter.Og1};
    b2_ = {filter.Bedfeld2, AuswertungsfeldArt(filter.Bedfeld2), UpperText(filter.Text2), filter.Ug2, filter.Og2};
}

bool TFilterPruefung::UnleerErfuellt(const TLauftagebuch& tagebuch, std::size_t i) const
{
    // With Undexist every ticked field must be filled and the first empty one fails; without it
    // the first filled one passes. Unticked fields are ignored.
    for (std::size_t feld = 0; feld < kFilterGroessen; ++feld) {
        if (!filter_.Unleer[feld]) continue;
        const bool voll = NichtLeer(tagebuch, i, static_cast<int>(feld));
        if (filter_.Undexist && !voll) return false;
        if (!filter_.Undexist && voll) return true;
    }
    // Reached when no ticked field decided: all were filled under Undexist, none otherwise.
    return filter_.Undexist;
}

bool TFilterPruefung::Erfuellt(const Bedingung& b, const TLauftagebuch& tagebuch, std::size_t i) const
{
    if (IstBereich(b.Art)) {
        const double wert = Zahlenwert(tagebuch, i, b.Feld);
        // Both bounds are inclusive: with Ug 5 and Og 10, the values 5 and 10 pass; a lower bound
        // above the upper lets nothing through.
        return b.Ug <= wert && wert <= b.Og;
    }
    const std::string wert = UpperText(*Textwert(tagebuch.Einheiten[i], b.Feld));
    if (b.Art == kAuswahl) return wert == b.Text;
    // Selection needs the whole text, free text any occurrence, so an empty search text matches
    // every unit.
    return wert.find(b.Text) != std::string::npos;
}

bool TFilterPruefung::Passt(const TLauftagebuch& tagebuch, std::size_t i) const
{
    // The non-empty check fails a unit whatever the conditions say.
    if (mitUnleer_ && !UnleerErfuellt(tagebuch, i)) return false;
    const bool mit1 = b1_.Art != 0;
    const bool mit2 = b2_.Art != 0;
    // Two conditions join by Und, one alone decides, none lets the unit pass.
    if (mit1 && mit2) {
        if (filter_.Und) return Erfuellt(b1_, tagebuch, i) && Erfuellt(b2_, tagebuch, i);
        return Erfuellt(b1_, tagebuch, i) || Erfuellt(b2_, tagebuch, i);
    }
    if (mit1) return Erfuellt(b1_, tagebuch, i);
    if (mit2) return Erfuellt(b2_, tagebuch, i);
    return true;
}

TFilterFenster FilterVorgabeLesen(const TBetterMemIniFile& ini)
{
    // The field lists hold one entry more than there are fields, since window positions lie one
    // above field numbers.
    constexpr std::int32_t kListe = static_cast<std::int32_t>(kFilterGroessen) + 1;
    TFilterFenster f;
    for (std::size_t feld = 0; feld < kFilterGroessen; ++feld)
        f.Unleer[feld] = ini.ReadBool(kSection, UnleerKey(feld), false);
    f.Bedfeld1 = Listenposition(ini, "Bedfeld1", kListe);
    f.Bedfeld2 = Listenposition(ini, "Bedfeld2", kListe);
    f.Undexist = Listenposition(ini, "Undexist", 2);
    f.Und = Listenposition(ini, "Und", 2);
    f.Ug1 = ini.ReadFloat(kSection, "Ug1", 0);
    f.Ug2 = ini.ReadFloat(kSection, "Ug2", 0);
    f.Og1 = ini.ReadFloat(kSection, "Og1", 0);
    f.Og2 = ini.ReadFloat(kSection, "Og2", 0);
    return f;
}

void FilterVorgabeSchreiben(TBetterMemIniFile& ini, const TFilterFenster& f)
{
    for (std::size_t feld = 0; feld < kFilterGroessen; ++feld) ini.WriteBool(kSection, UnleerKey(feld), f.Unleer[feld]);
    ini.WriteInteger(kSection, "Bedfeld1", f.Bedfeld1);
    ini.WriteInteger(kSection, "Bedfeld2", f.Bedfeld2);
    ini.WriteInteger(kSection, "Undexist", f.Undexist);
    ini.WriteInteger(kSection, "Und", f.Und);
    ini.WriteFloat(kSection, "Ug1", f.Ug1);
    ini.WriteFloat(kSection, "Ug2", f.Ug2);
    ini.WriteFloat(kSection, "Og1", f.Og1);
    ini.WriteFloat(kSection, "Og2", f.Og2);
}

void FilterUebernehmen(const TFilterFenster& f, TFilterEinstellungen& filter)
{
    filter.Unleer = f.Unleer;
    // Window position 1 of Undexist means every ticked field must be filled; for Und the order is
    // reversed, position 0 meaning and.
    filter.Undexist = f.Undexist == 1;
    // Position 3 in the window is field 2, kTempo.
    filter.Bedfeld1 = f.Bedfeld1 - 1;
    filter.Bedfeld2 = f.Bedfeld2 - 1;
    filter.Und = f.Und == 0;
    Uebernehmen(filter.Bedfeld1, f.Ug1, f.Og1, f.Text1, filter.Ug1, filter.Og1, filter.Text1);
    Uebernehmen(filter.Bedfeld2, f.Ug2, f.Og2, f.Text2, filter.Ug2, filter.Og2, filter.Text2);
}

TFilterFenster FilterFensterAus(const TFilterEinstellungen& filter)
{
    TFilterFenster f;
    f.Unleer = filter.Unleer;
    f.Undexist = filter.Undexist ? 1 : 0;
    // The reverse shift; bounds and texts are copied whatever the field's kind.
    f.Bedfeld1 = filter.Bedfeld1 + 1;
    f.Bedfeld2 = filter.Bedfeld2 + 1;
    f.Und = filter.Und ? 0 : 1;
    f.Ug1 = filter.Ug1;
    f.Og1 = filter.Og1;
    f.Ug2 = filter.Ug2;
    f.Og2 = filter.Og2;
    f.Text1 = filter.Text1;
    f.Text2 = filter.Text2;
    return f;
}

}  // namespace pendrix
