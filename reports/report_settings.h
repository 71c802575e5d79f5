// The unit report's settings: section "Bericht" (period, style, training type, title,
// heading, selection, weekday) and section "Berichtsbestandteile" (the ticks of the 16 report
// parts). Read when the report window opens, written when it closes.
#pragma once

#include "core/conversions.h"
#include "core/diary.h"
#include "reports/report_builder.h"
#include "reports/report_columns.h"

#include <cstddef>
#include <string>
#include <vector>

namespace pendrix {

class TBetterMemIniFile;

// The day of the diary's first training unit, or of its last; today without units or for a
// date that is no calendar day. The evaluations' ranges start from these.
TDateTime TagDerEinheit(const TLauftagebuch& tagebuch, bool letzte);

struct TBerichtEinstellungen {
    TDateTime Von;
    TDateTime Bis;
    int Stil = 0;
    int Artfilter = 0;  // position in the list of training types
    std::string Titel;
    std::string Ueberschrift;
    int Filter = 3;
    bool MitWochentag = true;
    TBerichtsteile Teile{};
    bool operator==(const TBerichtEinstellungen&) const = default;
};

// The settings, with the defaults where the file has none: the period runs from the first to
// the last training unit (today without units). A style outside 0..1 reads as 0 and a
// selection outside 0..5 as 3, so that a hand-edited file cannot hide every unit.
// "Artfilter" is read only when the list of training types holds anzahlArten > 0 entries
// and is limited to 0 .. anzahlArten - 1.
TBerichtEinstellungen BerichtEinstellungenLesen(const TBetterMemIniFile& ini, const TLauftagebuch& tagebuch,
                                                std::size_t anzahlArten);
// "Artfilter" is written only when the list of training types is not empty.
void BerichtEinstellungenSchreiben(TBetterMemIniFile& ini, const TBerichtEinstellungen& einstellungen,
                                   std::size_t anzahlArten);

// The date string of a picked day, "YYYYMMDD000000".
std::string BerichtsDatum(const TDateTime& tag);

// The report's choices as these settings make them: both days as date strings, the training
// type of "Nur:" from its position in arten (the list of training types; none when it is
// empty or the position lies outside), no free fields, whose ticks are not kept.
TBerichtsAuswahl BerichtsAuswahlAus(const TBerichtEinstellungen& einstellungen, const std::vector<std::string>& arten);

}  // namespace pendrix
