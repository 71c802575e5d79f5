// Training units and diaries for tests, built in one line:
//
//     test::Einheit("20050103000000", 3600, 10000)                  day, duration, metres
//     test::Einheit("20050103000000", "Bemerkung")                  day and remark
//     test::Einheit("20050103000000", [](TEinheit& e) { e.Art = "DL"; })
//     test::Tagebuch({test::Einheit(...), test::Einheit(...)})
#pragma once

#include "core/diary.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace pendrix::test {

inline TEinheit Einheit(std::string datum, std::int32_t dauer = 0, std::int32_t meter = 0, std::string bemerkung = {})
{
    TEinheit e;
    e.Datum = std::move(datum);
    e.Dauer = dauer;
    e.Streckenlaenge = meter;
    e.Bemerkung = std::move(bemerkung);
    return e;
}

// A unit of the day with a remark.
inline TEinheit Einheit(std::string datum, const char* bemerkung) { return Einheit(std::move(datum), 0, 0, bemerkung); }

// A unit of the day whose other fields setze fills.
template <typename F>
    requires std::is_invocable_v<F, TEinheit&>
TEinheit Einheit(std::string datum, F setze)
{
    TEinheit e = Einheit(std::move(datum));
    setze(e);
    return e;
}

inline TLauftagebuch Tagebuch(std::vector<TEinheit> einheiten)
{
    TLauftagebuch tb;
    tb.Einheiten = std::move(einheiten);
    return tb;
}

}  // namespace pendrix::test
