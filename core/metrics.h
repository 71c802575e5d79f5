// Values derived from a training unit and the runner: pace, speed, body-mass index, share of
// the maximum pulse, training-load points and race forecasts, and the division of a date
// range into weekly, monthly or daily periods with the sums of the units in each.
//
// Every number that goes back into an int32 saturates, and sums are 64 bit, so that absurd
// values (a hand-edited file, a pasted "1e12") give large numbers instead of undefined
// behaviour.
#pragma once

#include "core/diary.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pendrix {

struct TPace {
    std::int64_t Minuten = 0;
    std::int32_t Sekunden = 0;  // 0..59 for a positive pace
    bool operator==(const TPace&) const = default;
};

// A pace needs a distance of at least one whole metre and a duration of at least a second;
// below that the windows show no pace, speed or forecast. The first form takes kilometres
// as typed, the second whole metres from the diary.
bool PaceComputable(double km, std::int32_t dauer);
bool PaceComputableMeters(std::int32_t meter, std::int32_t dauer);

// Minutes and seconds per kilometre; {0, 0} for a distance below one metre.
TPace PaceOf(std::int32_t dauer, std::int32_t meter);
// "4:40 min/km".
std::string PaceText(std::int32_t dauer, std::int32_t meter);
// "12,00 km/h".
std::string SpeedText(double km, std::int32_t dauer);
// "22,86".
std::string BmiText(std::int32_t groesseCm, double gewichtKg);
// The pulse as whole percent of the maximum pulse; 0 without a maximum pulse.
std::int32_t PulsProzent(std::int32_t puls, std::int32_t maximalpuls);
// Training-load points; 0 unless distance and duration are positive and 1 <= puls <= maximalpuls.
std::int32_t GreifFormel(std::int32_t maximalpuls, std::int32_t puls, std::int32_t dauer, long double km);
// Speed and the forecasts for 5 km, 10 km, half marathon and marathon, lines joined with
// CR LF; empty when no pace can be computed.
std::string Prognosen(double km, std::int32_t dauer);

// Period modes.
inline constexpr int kPeriodeWochen = 1;
inline constexpr int kPeriodeMonate = 2;
inline constexpr int kPeriodeTage = 3;

struct TPeriode {
    std::string Von;
    std::string Bis;  // empty until set; monthly buckets other than the last keep it empty
    std::int64_t SummeStrecke = 0;
    std::int64_t SummeDauer = 0;
    std::int32_t AnzahlEinheiten = 0;
    std::int64_t SummeGewicht = 0;
    std::int32_t AnzahlGewicht = 0;
    std::int64_t SummeGreif = 0;
    std::int32_t AnzahlGreif = 0;
    TVierFelder<double> SummeFrei;
    TVierFelder<std::int32_t> AnzahlFrei;
    bool operator==(const TPeriode&) const = default;
};

using TPeriodenArray = std::vector<TPeriode>;

// Replaces the buckets with empty ones covering von..bis: weeks run Monday to Sunday, months
// carry their month in Von, days have Von = Bis. A start after the end gives one bucket
// von..bis, and so does an unknown mode.
void BuildPeriods(TPeriodenArray& perioden, int mode, std::string_view von, std::string_view bis);

// Adds every unit dated von..bis (by day) into the bucket that holds it; units without a
// bucket are skipped. mitGewicht and mitGreif tell whether any counted unit had a weight or
// load points.
void AddUnitsToPeriods(const TLauftagebuch& tagebuch, std::string_view von, std::string_view bis, int mode,
                       TPeriodenArray& perioden, bool& mitGewicht, bool& mitGreif);

}  // namespace pendrix
