// The record filter of the unit report: quantities that must not be empty, and up to two
// comparison conditions joined by "und" or "oder". The report keeps one record for the run
// of the program; the filter window edits it and can store its state as the preset in the
// section "Filter" of the settings.
//
// How a record selects units: when at least one quantity is ticked, a unit passes only if
// the ticked quantities are not empty or zero for one of them ("eines der Felder") or for
// all ("alle Felder"); then each condition on a quantity must hold, joined by "und" or
// "oder" (a single condition alone decides). Range conditions include both bounds and
// compare durations and paces in seconds and other numbers as the report shows them;
// "ist gleich" and "enthält" ignore letter case. An empty record passes every unit.
#pragma once

#include "core/diary.h"
#include "core/filter_record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace pendrix {

class TBetterMemIniFile;

// True when the record can reject a unit: a quantity is ticked or a condition is set.
bool FilterAktiv(const TFilterEinstellungen& filter);

// A record prepared for testing many units (the comparison texts upper-cased once).
class TFilterPruefung {
public:
    explicit TFilterPruefung(const TFilterEinstellungen& filter);
    // Unit i of the diary passes the record.
    bool Passt(const TLauftagebuch& tagebuch, std::size_t i) const;

private:
    struct Bedingung {
        int Feld = -1;
        int Art = 0;       // kind of the quantity, 0 none
        std::string Text;  // upper-cased
        double Ug = 0;
        double Og = 0;
    };
    bool Erfuellt(const Bedingung& b, const TLauftagebuch& tagebuch, std::size_t i) const;
    bool UnleerErfuellt(const TLauftagebuch& tagebuch, std::size_t i) const;

    TFilterEinstellungen filter_;
    bool mitUnleer_ = false;
    Bedingung b1_;
    Bedingung b2_;
};

// What the filter window shows: check marks, list positions (0 "keine Bedingung", then the
// quantities), radio positions, the values of the four bound edits, and per row the text of
// its choice box or text edit (whichever its quantity shows; not part of the preset).
struct TFilterFenster {
    std::array<bool, kFilterGroessen> Unleer{};
    std::int32_t Undexist = 0;  // 0 "eines der Felder", 1 "alle Felder"
    std::int32_t Bedfeld1 = 0;
    std::int32_t Bedfeld2 = 0;
    std::int32_t Und = 0;  // 0 "und", 1 "oder"
    double Ug1 = 0;
    double Og1 = 0;
    double Ug2 = 0;
    double Og2 = 0;
    std::string Text1;
    std::string Text2;
    bool operator==(const TFilterFenster&) const = default;
};

// The preset of section "Filter". List and radio positions outside their lists read as 0.
TFilterFenster FilterVorgabeLesen(const TBetterMemIniFile& ini);
void FilterVorgabeSchreiben(TBetterMemIniFile& ini, const TFilterFenster& fenster);

// "Ok": the window's state into the caller's record. Bounds are set only for a quantity that
// is a number, duration or pace (the edits' values: durations and paces already in seconds),
// the text only for a choice or a free text; the other members stay as they were.
void FilterUebernehmen(const TFilterFenster& fenster, TFilterEinstellungen& filter);

// The window's state that shows the record in force; FilterUebernehmen of it gives the record
// back.
TFilterFenster FilterFensterAus(const TFilterEinstellungen& filter);

}  // namespace pendrix
