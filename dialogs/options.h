// The options window's rules: the free-field page to and from a diary's free field, the
// pulse table of the Greif page built from the training-type list, and the colour the colour
// dialog starts from. The global switches, colours and style lines are TGlobalSettings
// (shell/global_settings.h), which the window edits as they are.
#pragma once

#include "core/conversions.h"
#include "core/diary.h"

#include <array>
#include <string>
#include <vector>

namespace pendrix {

// The entries of the field choice, "1. freies Feld" .. "4. freies Feld".
std::array<std::string, 4> FreieFeldNamen();
// The entries of the report column choice: "Keine", then the seven report columns.
std::vector<std::string> SpaltenAuswahl();
// The input formats, in the order of TFreiesFeldSeite::Eingabeformat.
inline constexpr std::array<const char*, 3> Eingabeformate{"Zahl", "Stunde:Minute:Sekunde", "Stunde:Minute"};

// The controls of the free-field page as values.
struct TFreiesFeldSeite {
    bool Verwenden = false;
    std::string Bezeichnung;
    std::string Einheit;
    int Spalte = 0;  // 0 none, 1..7 a report column
    std::string Spaltentitel;
    int Auswertung = 0;     // 0 none, 1 sum, 2 average
    int Eingabeformat = 0;  // 0 number, 1 hours:minutes:seconds, 2 hours:minutes
    bool NegativZulaessig = false;
    bool operator==(const TFreiesFeldSeite&) const = default;
};

// The page for a free field; a column or evaluation the choices do not offer shows the first.
TFreiesFeldSeite FreiesFeldLaden(const TFreieEinheit& feld);
// The free field the page describes, texts trimmed of blanks.
TFreieEinheit FreiesFeldAusSeite(const TFreiesFeldSeite& seite);
// Stores the page into free field k (1..4) of the diary; true when that changed the field.
bool FreiesFeldUebernehmen(TLauftagebuch& tagebuch, int k, const TFreiesFeldSeite& seite);

// One row of the Greif grid below its heading.
struct TGreifZeile {
    std::string Art;
    std::string Prozent;
    bool operator==(const TGreifZeile&) const = default;
};
// One row per training type, in list order, with the type's percentage (0 without an entry).
std::vector<TGreifZeile> GreifZeilen(const TLauftagebuch& tagebuch, const std::vector<std::string>& arten);
// The pulse table after OK: one entry per training type (trimmed name, the percentage typed in
// its row), then the former entries for types the list does not hold, in their order, so that
// a table from another diary or for types that left the list is kept.
std::vector<TGreifArt> GreifArtenNeu(const std::vector<TGreifArt>& bisher, const std::vector<std::string>& arten,
                                     const std::vector<std::string>& prozente);

// The colour the colour dialog starts with: the field's text, or the field's default when
// the text is no colour.
TColor StartFarbe(const std::string& text, const std::string& vorgabe);

}  // namespace pendrix
