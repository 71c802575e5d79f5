/*
 * Reads delimited text into training units and merges them into the diary. ImportLesen joins the
 * file's lines into one text and hands it to ImportText. ImportText splits that text into lines
 * and fills one unit per line through EinheitDerZeile, which cuts fields with NaechstesFeld and
 * stores each by its Feld. ImportUebernehmen then takes the parsed result, so the diary is only
 * touched once parsing is done.
 */
#include "dialogs/import.h"

#include "core/conversions.h"
#include "core/encoding.h"
#include "core/files.h"
#include "core/report_error.h"
#include "shell/hist.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>
#include <utility>

namespace pendrix {

namespace {

// The value ImportDate returns for text that is not a date; EinheitDerZeile compares against it to
// decide whether a line has a date.
const std::string kKeinDatum(14, '0');

// The unit field a column meaning fills, in the order of Importspalten.
enum class Feld {
    Unbekannt,
    Datum,
    Dauer,
    Art,
    Details,
    Strecke,
    Profil,
    Wetter,
    Beschreibung,
    Schuh,
    Befinden,
    Puls,
    Gewicht,
    Bemerkung
};

// The position in Importspalten is cast straight to Feld, so the enum must keep the same order and
// count as Importspalten. A meaning that is not found gives Unbekannt, and its field is skipped.
Feld FeldDerBedeutung(const std::string& bedeutung)
{
    for (std::size_t i = 0; i < Importspalten.size(); ++i)
        if (bedeutung == Importspalten[i]) return static_cast<Feld>(i);
    return Feld::Unbekannt;
}

// Cuts the next field off the line: up to the separator, or the whole rest without one.
std::string_view NaechstesFeld(std::string_view& zeile, std::string_view separator)
{
    // An empty separator makes the whole rest of the line one field. For "12.3;5:00" with ";", the
    // result is "12.3" and the line is left as "5:00". Once the line is used up, every later call
    // gets an empty field.
    const std::size_t stelle = separator.empty() ? std::string_view::npos : zeile.find(separator);
    if (stelle == std::string_view::npos) {
        const std::string_view feld = zeile;
        zeile = {};
        return feld;
    }
    const std::string_view feld = zeile.substr(0, stelle);
    zeile.remove_prefix(stelle + separator.size());
    return feld;
}

// An empty field still overwrites the target but does not count as a value.
bool Text(std::string& ziel, std::string_view feld)
{
    ziel.assign(feld);
    return !ziel.empty();
}

// The value is stored even when it is zero or negative, but only a positive value counts as data.
bool Zahl(std::int32_t& ziel, std::int32_t wert)
{
    ziel = wert;
    return wert > 0;
}

// One line into the empty unit e; false when the line has no date or no value.
bool EinheitDerZeile(std::string_view zeile, std::string_view separator, const std::vector<Feld>& felder, int jahr,
                     TEinheit& e)
{
    // datum follows the last date field. daten stays true once any field has given a value.
    bool datum = false;
    bool daten = false;
    // A meaning that stands twice takes the later field.
    for (const Feld feld : felder) {
        const std::string_view f = NaechstesFeld(zeile, separator);
        switch (feld) {
        case Feld::Unbekannt: break;
        case Feld::Datum:
            e.Datum = ImportDate(f, jahr);
            datum = e.Datum != kKeinDatum;
            break;
        case Feld::Dauer: daten |= Zahl(e.Dauer, HMSToSeconds(f, false)); break;
        case Feld::Art: daten |= Text(e.Art, f); break;
        case Feld::Details: daten |= Text(e.Details, f); break;
        case Feld::Strecke:
            // Kilometres become metres: "10.5" gives 10500. Gewicht below is scaled by 1000 in the
            // same way.
            daten |= Zahl(e.Streckenlaenge, RoundToInt32(static_cast<long double>(StrToFloatTolerant(f)) * 1000));
            break;
        case Feld::Profil: daten |= Text(e.Profil, f); break;
        case Feld::Wetter: daten |= Text(e.Wetter, f); break;
        case Feld::Beschreibung: daten |= Text(e.Streckenbeschreibung, f); break;
        case Feld::Schuh: daten |= Text(e.Schuh, f); break;
        case Feld::Befinden: daten |= Text(e.Befinden, f); break;
        case Feld::Puls: daten |= Zahl(e.Puls, StrToIntTolerant(f)); break;
        case Feld::Gewicht:
            daten |= Zahl(e.Gewicht, RoundToInt32(static_cast<long double>(StrToFloatTolerant(f)) * 1000));
            break;
        case Feld::Bemerkung: daten |= Text(e.Bemerkung, f); break;
        }
    }
    // Fields beyond the count of meanings are ignored. Missing trailing fields are read as empty.
    return datum && daten;
}

bool MitNichtAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

}  // namespace

std::string ImportDate(std::string_view text, int jahr)
{
    const std::string getrimmt = Trim(text);
    const std::string_view t = getrimmt;
    const std::size_t punkt = t.find('.');
    // Without a first dot there is no day, so no date.
    if (punkt == std::string_view::npos) return kKeinDatum;
    const int tag = StrToIntTolerant(t.substr(0, punkt));
    if (tag < 1 || tag > 31) return kKeinDatum;
    const std::string restText = Trim(t.substr(punkt + 1));
    const std::string_view rest = restText;
    int monat = 0;
    const std::size_t zweiter = rest.find('.');
    if (zweiter == std::string_view::npos) {
        monat = StrToIntTolerant(rest);
    } else {
        monat = StrToIntTolerant(rest.substr(0, zweiter));
        jahr = StrToIntTolerant(rest.substr(zweiter + 1));
        // This is checked before the two-digit rule so that a negative year is not pulled into
        // range by adding 2000.
        if (jahr < 0) return kKeinDatum;
        if (jahr < 100) jahr += 2000;
    }
    // DaysInMonth rejects days such as 31 in April. "12.3.05" passes with day 12, month 3 and year
    // 2005, and becomes "20050312000000".
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag > DaysInMonth(monat, jahr)) return kKeinDatum;
    return IntToStrZero(jahr, 4) + IntToStrZero(monat, 2) + IntToStrZero(tag, 2) + "000000";
}

TImportErgebnis ImportText(std::string_view text, std::string_view separator,
                           const std::vector<std::string>& bedeutungen, int jahr)
{
    std::string umgewandelt;
    // Pure ASCII is left alone, since it reads the same in both encodings. umgewandelt must
    // outlive text, because text then views it.
    if (MitNichtAscii(text) && IsValidUtf8(text)) {
        umgewandelt = Utf8ToWin1252(text);
        text = umgewandelt;
    }
    if (separator == "tab") separator = "\t";
    std::vector<Feld> felder;
    felder.reserve(bedeutungen.size());
    for (const std::string& b : bedeutungen) felder.push_back(FeldDerBedeutung(b));

    TImportErgebnis ergebnis;
    // Each line is read into a unit in its final place, which is given back when the line
    // is skipped: a unit is a large record, not to be moved around for every line.
    ergebnis.Einheiten.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view zeile = text.substr(0, lf);
        // A trailing LF ends the loop without producing an extra empty line. An empty line in the
        // middle is counted as skipped.
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        if (!EinheitDerZeile(zeile, separator, felder, jahr, ergebnis.Einheiten.emplace_back())) {
            ergebnis.Einheiten.pop_back();
            ++ergebnis.Uebersprungen;
        }
    }
    return ergebnis;
}

std::optional<TImportErgebnis> ImportLesen(const std::string& datei, std::string_view separator,
                                           const std::vector<std::string>& bedeutungen)
{
    TTextFile file;
    if (!OpenForRead(file, datei, kImportOeffnenFehler)) return std::nullopt;
    std::string text;
    for (std::string_view zeile; ReadLine(file, zeile);) {
        text += zeile;
        text += '\n';
    }
    // A failed read discards everything read so far, so the diary stays unchanged.
    if (file.Error() != 0) {
        ReportError(SystemErrorText(file.Error()));
        return std::nullopt;
    }
    // Dates without a year get the current year.
    return ImportText(text, separator, bedeutungen, Jetzt().Jahr);
}

bool ImportUebernehmen(TLauftagebuch& tagebuch, const TImportListen& listen, TImportErgebnis ergebnis, bool dazu)
{
    // Replacing a non-empty diary counts as a change even when nothing was parsed. Merging nothing
    // into any diary does not.
    const bool geaendert = !ergebnis.Einheiten.empty() || (!dazu && !tagebuch.Einheiten.empty());
    if (!dazu) tagebuch.Einheiten.clear();
    // Each list ends as if every unit's text had been added in turn, and the shoe list as if
    // each shoe had been offered in turn; both without a pass over the list per unit.
    std::vector<std::string> profile, wetter, arten;
    std::vector<const std::string*> schuhe;
    std::unordered_set<std::string> schuhSchluessel;
    for (const TEinheit& e : ergebnis.Einheiten) {
        // Equal texts in adjacent units become one entry.
        if (!e.Profil.empty() && (profile.empty() || profile.back() != e.Profil)) profile.push_back(e.Profil);
        if (!e.Wetter.empty() && (wetter.empty() || wetter.back() != e.Wetter)) wetter.push_back(e.Wetter);
        if (!e.Art.empty() && (arten.empty() || arten.back() != e.Art)) arten.push_back(e.Art);
        // Shoes are compared upper-cased, so only the first spelling of a shoe is offered.
        if (!e.Schuh.empty() && (schuhe.empty() || *schuhe.back() != e.Schuh) &&
            schuhSchluessel.insert(UpperText(e.Schuh)).second)
            schuhe.push_back(&e.Schuh);
    }
    listen.Profile.AddAll(profile);
    listen.Wetter.AddAll(wetter);
    listen.Trainingsarten.AddAll(arten);
    // schuhe points into ergebnis.Einheiten, so this loop must run before those units are moved
    // into the diary on the next line.
    for (const std::string* schuh : schuhe) tagebuch.SchuhHinzufuegen(*schuh);
    tagebuch.EinheitenEinsortieren(std::move(ergebnis.Einheiten));
    return geaendert;
}

std::string ImportMeldung(std::size_t importiert, std::size_t uebersprungen)
{
    return "Importiert: " + std::to_string(importiert) + "\n\xdc" "bersprungen: " + std::to_string(uebersprungen);
}

}  // namespace pendrix
