/*
 * Appends numbers, distances, weights, durations, paces and dates in place to a string, so callers
 * can fill one buffer without temporary texts. Non-negative values take an integer path that
 * writes a decimal comma. Negative values, and a pace PaceOf gives with negative parts, fall back
 * to the general conversions of core.
 */
#include "reports/report_format.h"

#include "core/conversions.h"
#include "core/metrics.h"

#include <charconv>

namespace pendrix {

namespace {

// Writes exactly two digits for n in 0..99; for example, 7 gives "07".
void AppendZwei(std::string& out, int n)
{
    out += static_cast<char>('0' + n / 10);
    out += static_cast<char>('0' + n % 10);
}

// value / 10^decimals, rounded half away from zero, for a value that has exactly three
// decimals; a negative value falls back to the general conversion.
void AppendTausendstel(std::string& out, std::int32_t wert, int stellen)
{
    if (wert < 0) {
        out += FloatToStrSep(wert / 1000.0, stellen, ',');
        return;
    }
    // Worked example for 12345 m with two places: (12345 + 5) / 10 = 1235, giving "12,35". For
    // 72450 g with one place: (72450 + 50) / 100 = 725, giving "72,5".
    const std::int64_t teiler = stellen == 2 ? 10 : 100;
    const std::int64_t gerundet = (wert + teiler / 2) / teiler;
    const std::int64_t einheit = stellen == 2 ? 100 : 10;
    AppendZahl(out, gerundet / einheit);
    out += ',';
    if (stellen == 2)
        AppendZwei(out, static_cast<int>(gerundet % einheit));
    else
        out += static_cast<char>('0' + gerundet % einheit);
}

}  // namespace

void AppendZahl(std::string& out, std::int64_t n)
{
    // 24 characters hold any int64 including its sign.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    out.append(buffer, result.ptr);
}

void AppendKilometer(std::string& out, std::int32_t meter) { AppendTausendstel(out, meter, 2); }

void AppendKilogramm(std::string& out, std::int32_t gramm) { AppendTausendstel(out, gramm, 1); }

void AppendKurzzahl(std::string& out, double wert)
{
    // Most free values are whole numbers: their short form is the decimal number. Below a
    // billion the value is exact and its fraction all zeros, which the short form drops.
    constexpr double kGanzBis = 1e9;
    // For example, 42.0 gives "42", while 2.5 goes to the seven-digit short form with a comma.
    if (wert > -kGanzBis && wert < kGanzBis && wert == static_cast<double>(static_cast<std::int64_t>(wert))) {
        AppendZahl(out, static_cast<std::int64_t>(wert));
        return;
    }
    out += FloatToStrShort(wert, 7, ',');
}

void AppendDauer(std::string& out, std::int64_t sekunden)
{
    if (sekunden < 0) {
        out += SecondsToHMS(sekunden, ":");
        return;
    }
    // Hours are neither padded nor limited to 24: 3725 s gives "1:02:05", and 90000 s gives
    // "25:00:00".
    AppendZahl(out, sekunden / 3600);
    out += ':';
    AppendZwei(out, static_cast<int>(sekunden % 3600 / 60));
    out += ':';
    AppendZwei(out, static_cast<int>(sekunden % 60));
}

void AppendTempo(std::string& out, std::int32_t dauer, std::int32_t meter)
{
    const TPace pace = PaceOf(dauer, meter);
    if (pace.Minuten < 0 || pace.Sekunden < 0) {
        out += PaceText(dauer, meter);
        return;
    }
    // Minutes stay unpadded and seconds take two digits: 5 min 7 s gives "5:07 min/km".
    AppendZahl(out, pace.Minuten);
    out += ':';
    AppendZwei(out, pace.Sekunden);
    out += " min/km";
}

void AppendTag(std::string& out, std::string_view datum, bool weekday)
{
    const auto ziffer = [&datum](std::size_t i) { return datum[i] - '0'; };
    // Only the first eight characters must be digits; anything shorter or non-numeric goes to
    // DateStrDisplay.
    bool ziffern = datum.size() >= 8;
    for (std::size_t i = 0; ziffern && i < 8; ++i) ziffern = datum[i] >= '0' && datum[i] <= '9';
    if (!ziffern) {
        out += DateStrDisplay(datum, ".", 1, weekday);
        return;
    }
    const int jahr = ziffer(0) * 1000 + ziffer(1) * 100 + ziffer(2) * 10 + ziffer(3);
    const int monat = ziffer(4) * 10 + ziffer(5);
    const int tag = ziffer(6) * 10 + ziffer(7);
    // The weekday is written only for a real calendar date; otherwise the day, month and year
    // digits are still written, without a weekday.
    if (weekday && jahr >= 1 && monat >= 1 && monat <= 12 && tag >= 1 && tag <= DaysInMonth(monat, jahr)) {
        out += Wochentage[DayOfWeek(jahr, monat, tag)];
        out += ", ";
    }
    AppendZwei(out, tag);
    out += '.';
    AppendZwei(out, monat);
    out += '.';
    // For example, "20050103" gives "03.01.05", with the year reduced to two digits.
    AppendZwei(out, jahr % 100);
}

}  // namespace pendrix
