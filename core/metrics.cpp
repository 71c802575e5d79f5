// Pace, speed, BMI, pulse share, load points, forecasts and period sums. Ratios are computed in
// extended precision and rounded half to even; whole-number results that could leave the
// int32 range saturate.
#include "core/metrics.h"

#include "core/conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pendrix {
namespace {

// Rounds half to even into 64 bit, saturating; a value that is not finite gives 0.
std::int64_t RoundToInt64(long double x)
{
    if (!std::isfinite(x)) return 0;
    const long double r = std::rint(x);
    constexpr long double kLimit = 9.2e18L;  // just inside the int64 range
    if (r >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (r <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

std::string Num(std::int64_t n) { return IntToStrZero(n, 1); }
std::string Two(std::int64_t n) { return IntToStrZero(n, 2); }

std::string_view Prefix(std::string_view s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }
std::string_view Day(std::string_view dateStr) { return Prefix(dateStr, 8); }
std::string_view YearMonth(std::string_view dateStr) { return Prefix(dateStr, 6); }

bool IsMonday(std::string_view dateStr)
{
    const auto dt = DateTimeFromDateStr(dateStr);
    return dt && DayOfWeek(dt->Jahr, dt->Monat, dt->Tag) == 1;
}

// The first day of the month after the one of dateStr, "YYYYMM01000000".
std::string FirstOfNextMonth(std::string_view dateStr)
{
    const auto field = [&](std::size_t pos, std::size_t len) {
        return pos < dateStr.size() ? StrToIntTolerant(dateStr.substr(pos, len)) : 0;
    };
    std::int64_t year = field(0, 4);
    int month = field(4, 2) + 1;
    if (month > 12 || month < 1) {
        if (month > 12) ++year;
        month = 1;
    }
    return IntToStrZero(year, 4) + Two(month) + "01000000";
}

TPeriode NewBucket(std::string_view von)
{
    TPeriode p;
    p.Von = std::string(von);
    return p;
}

// Each step moves cur to a later date string. A date the calendar cannot go past (a year
// of five digits sorts before "9999") would move it backwards and loop for a very long
// time; such a step ends the division instead.
void BuildWeeks(TPeriodenArray& perioden, std::string_view a, std::string_view e)
{
    // Day by day up to the first Monday after a, then a week at a time.
    std::string cur(a);
    while (cur <= e) {
        std::string next;
        if (cur > a && IsMonday(cur)) {
            perioden.back().Bis = PrevDay(cur);
            perioden.push_back(NewBucket(cur));
            next = AddDays(cur, 7);
        } else {
            next = NextDay(cur);
        }
        if (next <= cur) break;
        cur = std::move(next);
    }
}

void BuildMonths(TPeriodenArray& perioden, std::string_view e)
{
    std::string cur = perioden.back().Von;
    while (cur <= e) {
        std::string next = FirstOfNextMonth(cur);
        if (next <= cur) break;
        cur = std::move(next);
        if (cur <= e) perioden.push_back(NewBucket(cur));
    }
}

void BuildDays(TPeriodenArray& perioden, std::string_view e)
{
    std::string cur = perioden.back().Von;
    while (cur <= e) {
        perioden.back().Bis = cur;
        std::string next = NextDay(cur);
        if (next <= cur) break;
        cur = std::move(next);
        if (cur <= e) perioden.push_back(NewBucket(cur));
    }
}

// The buckets come from BuildPeriods: ordered by Von and disjoint, so the only candidate for
// a day is the last bucket starting on or before it.
TPeriode* FindDayBucket(TPeriodenArray& perioden, std::string_view datum)
{
    const std::string_view day = Day(datum);
    const auto after =
        std::partition_point(perioden.begin(), perioden.end(), [&](const TPeriode& p) { return Day(p.Von) <= day; });
    if (after == perioden.begin()) return nullptr;
    TPeriode& candidate = *(after - 1);
    return DateInRange(datum, candidate.Von, candidate.Bis) ? &candidate : nullptr;
}

TPeriode* FindMonthBucket(TPeriodenArray& perioden, std::string_view datum)
{
    const std::string_view month = YearMonth(datum);
    const auto first = std::partition_point(perioden.begin(), perioden.end(),
                                            [&](const TPeriode& p) { return YearMonth(p.Von) < month; });
    if (first == perioden.end() || YearMonth(first->Von) != month) return nullptr;
    return &*first;
}

}  // namespace

bool PaceComputable(double km, std::int32_t dauer)
{
    return dauer >= 1 && RoundToInt32(static_cast<long double>(km) * 1000) >= 1;
}

bool PaceComputableMeters(std::int32_t meter, std::int32_t dauer) { return dauer >= 1 && meter >= 1; }

TPace PaceOf(std::int32_t dauer, std::int32_t meter)
{
    if (meter < 1) return {};
    const std::int64_t proKm = RoundToInt64(static_cast<long double>(dauer) / (static_cast<long double>(meter) / 1000));
    return {proKm / 60, static_cast<std::int32_t>(proKm % 60)};
}

std::string PaceText(std::int32_t dauer, std::int32_t meter)
{
    const TPace pace = PaceOf(dauer, meter);
    return Num(pace.Minuten) + ":" + Two(pace.Sekunden) + " min/km";
}

std::string SpeedText(double km, std::int32_t dauer)
{
    return FloatToStrSep(km / (static_cast<double>(dauer) / 3600), 2, ',') + " km/h";
}

std::string BmiText(std::int32_t groesseCm, double gewichtKg)
{
    const double meter = static_cast<double>(groesseCm) / 100;
    return FloatToStrSep(gewichtKg / (meter * meter), 2, ',');
}

std::int32_t PulsProzent(std::int32_t puls, std::int32_t maximalpuls)
{
    return RoundToInt32(static_cast<long double>(puls) * 100 / maximalpuls);
}

std::int32_t GreifFormel(std::int32_t maximalpuls, std::int32_t puls, std::int32_t dauer, long double km)
{
    if (!(km > 0) || dauer <= 0 || maximalpuls < 1 || puls < 1 || puls > maximalpuls) return 0;
    std::int64_t divisor = (std::int64_t{maximalpuls} - puls) * 220;
    if (divisor == 0) divisor = 220;  // running at the maximum pulse
    const long double meterProMinute = (km * 1000) / (static_cast<long double>(dauer) / 60);
    return RoundToInt32(meterProMinute * km * maximalpuls / static_cast<long double>(divisor));
}

std::string Prognosen(double km, std::int32_t dauer)
{
    if (!PaceComputable(km, dauer)) return {};
    const TPace pace = PaceOf(dauer, RoundToInt32(static_cast<long double>(km) * 1000));

    // 5 and 10 km are multiples of the rounded pace; the marathons scale the exact time per km.
    const std::int64_t minuten5 = 5 * pace.Minuten + (5 * pace.Sekunden) / 60;
    const std::int64_t sekunden5 = (5 * pace.Sekunden) % 60;
    const std::int64_t minuten10 = 2 * minuten5 + (2 * sekunden5) / 60;
    const std::int64_t sekunden10 = (2 * sekunden5) % 60;
    const long double sekundenProKm = static_cast<long double>(dauer) / static_cast<long double>(km);
    const std::int64_t halbmarathon = RoundToInt64(sekundenProKm * 21.0975L);
    const std::int64_t marathon = RoundToInt64(sekundenProKm * 42.195L);

    std::string text = SpeedText(km, dauer);
    text += "\r\nauf 5 km: " + Num(minuten5) + ":" + Two(sekunden5) + " min";
    text += "\r\nauf 10 km: " + Num(minuten10 / 60) + ":" + Two(minuten10 % 60) + ":" + Two(sekunden10) + " h";
    text += "\r\nauf Halbmarathon: " + SecondsToHMS(halbmarathon, ":") + " h";
    text += "\r\nauf Marathon: " + SecondsToHMS(marathon, ":") + " h";
    return text;
}

void BuildPeriods(TPeriodenArray& perioden, int mode, std::string_view von, std::string_view bis)
{
    perioden.clear();
    perioden.push_back(NewBucket(von));
    switch (mode) {
    case kPeriodeWochen: BuildWeeks(perioden, von, bis); break;
    case kPeriodeMonate: BuildMonths(perioden, bis); break;
    case kPeriodeTage: BuildDays(perioden, bis); break;
    default: break;  // an unknown mode keeps the single bucket von..bis
    }
    if (perioden.back().Bis.empty()) perioden.back().Bis = std::string(bis);
}

void AddUnitsToPeriods(const TLauftagebuch& tagebuch, std::string_view von, std::string_view bis, int mode,
                       TPeriodenArray& perioden, bool& mitGewicht, bool& mitGreif)
{
    mitGewicht = false;
    mitGreif = false;
    // The buckets do not overlap, and a diary in date order puts most units into the bucket
    // of the unit before, which is therefore asked first.
    TPeriode* last = nullptr;
    const auto inLast = [&](const std::string& datum) {
        if (last == nullptr) return false;
        return mode == kPeriodeMonate ? YearMonth(last->Von) == YearMonth(datum)
                                      : DateInRange(datum, last->Von, last->Bis);
    };
    for (std::size_t i = 0; i < tagebuch.Einheiten.size(); ++i) {
        const TEinheit& e = tagebuch.Einheiten[i];
        if (!DateInRange(e.Datum, von, bis)) continue;
        TPeriode* p = inLast(e.Datum)          ? last
                      : mode == kPeriodeMonate ? FindMonthBucket(perioden, e.Datum)
                                               : FindDayBucket(perioden, e.Datum);
        if (p == nullptr) continue;
        last = p;

        if (e.Dauer > 0 || e.Streckenlaenge > 0) ++p->AnzahlEinheiten;
        p->SummeDauer += e.Dauer;
        p->SummeStrecke += e.Streckenlaenge;
        p->SummeGewicht += e.Gewicht;
        if (e.Gewicht > 0) {
            ++p->AnzahlGewicht;
            mitGewicht = true;
        }
        const std::int32_t greif = tagebuch.GreifPunkteDerEinheit(i);
        if (greif > 0) {
            p->SummeGreif += greif;
            ++p->AnzahlGreif;
            mitGreif = true;
        }
        for (int k = 1; k <= 4; ++k) {
            p->SummeFrei[k] += e.Frei[k];
            if (e.Frei[k] != 0) ++p->AnzahlFrei[k];
        }
    }
}

}  // namespace pendrix
