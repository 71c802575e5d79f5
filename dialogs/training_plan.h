// The training plan: a calendar of whole weeks, Monday to Sunday, with what was run beside
// what is planned, a sum row per week that may count down to a race, the store of the edited
// plan cells into the diary's plan units, and the markup of the page "TRAINING.HTM".
// Dates are compared by their first eight characters (YYYYMMDD) throughout.
#pragma once

#include "core/conversions.h"
#include "core/diary.h"
#include "shell/global_settings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pendrix {

class TBetterMemIniFile;

inline constexpr const char* kTrainingDatei = "TRAINING.HTM";
inline constexpr int kPlanSpalten = 6;
inline constexpr int kPlanZeilenJeWoche = 8;
// The grid's columns: the day, its date key (hidden), what was run, planned km, time, type.
enum TPlanSpalte { psTag = 0, psSchluessel = 1, psGelaufen = 2, psKm = 3, psZeit = 4, psArt = 5 };

// The week countdown to a race: the race day and the weeks before it in which it shows.
struct TCountdown {
    std::string Datum;  // date string of the race day
    std::int32_t Wochen = 0;
};

// The countdown the person's record keeps: nothing unless it is on; without a stored race day,
// or with one that is no calendar day, the race is today, as the window shows it.
std::optional<TCountdown> PersonCountdown(const TPerson& person);

// The texts of one week: 7 day rows and the sum row, 6 columns each.
using TPlanWoche = std::array<std::array<std::string, kPlanSpalten>, kPlanZeilenJeWoche>;

// The diary's units and plan units in day order (numbers into Einheiten and Plan), built once
// for a run of weeks so that a week looks only at its own days. A diary in date order is taken
// as it is; any other order is sorted, keeping the order of the units of one day. The diary
// must not change while the index is used.
class TPlanIndex {
public:
    // Entries: the day as a number that sorts as the date's first eight characters, and the
    // number of the unit or plan unit.
    using TEintrag = std::pair<std::uint64_t, std::uint32_t>;
    using TBereich = std::span<const TEintrag>;

    explicit TPlanIndex(const TLauftagebuch& tagebuch);
    const TLauftagebuch& Tagebuch() const { return tagebuch_; }
    // The units and plan units whose first eight date characters lie from von to bis.
    TBereich Einheiten(std::string_view von, std::string_view bis) const;
    TBereich Plan(std::string_view von, std::string_view bis) const;

private:
    const TLauftagebuch& tagebuch_;
    std::vector<TEintrag> einheiten_;
    std::vector<TEintrag> plan_;
};

// The week that begins on the Monday montag (a date string), from the diary's units and plan
// units; with a countdown the sum row's label counts the weeks to the race.
TPlanWoche WocheBerechnen(const TPlanIndex& index, const std::string& montag,
                          const std::optional<TCountdown>& countdown);
TPlanWoche WocheBerechnen(const TLauftagebuch& tagebuch, const std::string& montag,
                          const std::optional<TCountdown>& countdown);
// wochen weeks from the Monday montag on, as the window shows them.
std::vector<TPlanWoche> WochenBerechnen(const TLauftagebuch& tagebuch, const std::string& montag, int wochen,
                                        const std::optional<TCountdown>& countdown);

// The Monday of the week of a date string.
std::string MontagDerWoche(const std::string& datum);
// The first Monday shown by "Diese Woche": that of today's week, one week earlier when more
// than two weeks are shown.
std::string ErsterTagDieseWoche(const std::string& heute, int wochen);
// How many weeks (2 to 4) a grid of this client height shows with its row height and
// grid-line width.
int WochenFuerHoehe(int hoehe, int zeilenhoehe, int linienbreite);

// The three plan texts of a day row as the grid shows them, with the row's date key.
struct TPlanTag {
    std::string Schluessel;  // YYYYMMDD
    std::string Km;
    std::string Zeit;
    std::string Art;
    bool operator==(const TPlanTag&) const = default;
};

// The day rows of the shown weeks, as refreshed.
std::vector<TPlanTag> PlanTage(const std::vector<TPlanWoche>& wochen);

// Stores the day rows whose texts changed since they were shown into the plan: empty texts
// remove the day's plan units; otherwise every plan unit of the day takes the km, the time and
// the type, and a day without one gets a new plan unit. Rows left as shown are not stored, so
// that several plan units of a day and values the grid rounds stay as they are. True when the
// plan changed.
bool PlanSpeichern(TLauftagebuch& tagebuch, const std::vector<TPlanTag>& gezeigt, const std::vector<TPlanTag>& jetzt);

// "Planung von 06.02.2006 bis 28.02.2006" for the page from the Monday of von.
std::string PlanUeberschrift(const std::string& von, const std::string& bis);
// The body markup of "TRAINING.HTM" for von..bis (date strings): nothing when von is not
// before bis; the table starts on the Monday of von's week.
std::vector<std::string> PlanMarkup(const TLauftagebuch& tagebuch, const std::string& von, const std::string& bis,
                                    const std::optional<TCountdown>& countdown);
// The page "TRAINING.HTM" (CR LF lines, Windows-1252) with the user's colours and style lines;
// nothing when von is not before bis.
std::optional<std::string> PlanHtml(const TLauftagebuch& tagebuch, const std::string& von, const std::string& bis,
                                    const std::optional<TCountdown>& countdown, const TGlobalSettings& layout);
// Writes the page to fileName; reports "Konnte & nicht anlegen." (or the system's error) and
// yields false when it cannot.
bool PlanDateiSchreiben(const std::string& fileName, const std::string& html);

// The period of the HTML plan, section "Trainingsplanung", stored as DDMMYYYY; the defaults
// are the first and the last training unit's days, or today.
struct TPlanZeitraum {
    TDateTime Von;
    TDateTime Bis;
    bool operator==(const TPlanZeitraum&) const = default;
};
TPlanZeitraum PlanZeitraumLesen(const TBetterMemIniFile& ini, const TLauftagebuch& tagebuch);
void PlanZeitraumSchreiben(TBetterMemIniFile& ini, const TPlanZeitraum& zeitraum);

// The message shown once when the window is first activated (lines joined by CR LF), and
// whether it is due: section "Verschiedenes", key "Traininghinweis", which is then set.
extern const char* const kTrainingHinweis;
bool TrainingHinweisFaellig(TBetterMemIniFile& ini);

}  // namespace pendrix
