// Fast forms of the conversions (core/conversions.h, core/metrics.h) that append their text to
// a line in place. A report over a whole diary writes hundreds of thousands of numbers and
// days, so these work on the diary's whole numbers directly; each gives exactly the text of
// the general conversion it stands for, and tests/core/text_append_test.cpp holds them equal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pendrix {

// The decimal number.
void AppendZahl(std::string& out, std::int64_t n);
// Metres as kilometres with 2 decimals and a decimal comma: FloatToStrSep(m / 1000, 2, ',').
void AppendKilometer(std::string& out, std::int32_t meter);
// Grams as kilograms with 1 decimal and a decimal comma: FloatToStrSep(g / 1000, 1, ',').
void AppendKilogramm(std::string& out, std::int32_t gramm);
// A free field's value with at most 7 digits and a decimal comma: FloatToStrShort(x, 7, ',').
void AppendKurzzahl(std::string& out, double wert);
// A duration as "1:05:07": SecondsToHMS(seconds, ":").
void AppendDauer(std::string& out, std::int64_t sekunden);
// A duration as "1:05" without its seconds: SecondsToHM(seconds).
void AppendStundenMinuten(std::string& out, std::int64_t sekunden);
// Minutes and seconds per kilometre as "4:40 min/km": PaceText(dauer, meter).
void AppendTempo(std::string& out, std::int32_t dauer, std::int32_t meter);
// A unit's day as "Mo, 03.01.05" or "03.01.05": DateStrDisplay(datum, ".", 1, weekday).
void AppendTag(std::string& out, std::string_view datum, bool weekday);

// The same for the days of a report, which mostly follow each other within a month: the
// weekday is counted on from the day before instead of being worked out anew.
class TTagesschreiber {
public:
    void Append(std::string& out, std::string_view datum, bool weekday);

private:
    int jahr_ = 0;
    int monat_ = 0;
    int tag_ = 0;
    int wochentag_ = -1;  // of the day before; -1 before the first
};

}  // namespace pendrix
