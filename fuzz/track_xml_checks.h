// What every answer of the GPX and TCX reader must satisfy, whatever the bytes: a reason out of
// the list and no activity, or an activity with finite, non-negative values, a heart rate a
// watch can measure, a start within the years 1 to 9999 and a name on one trimmed line.
#pragma once

#include "dialogs/track_activity.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pendrix::fuzz {

[[noreturn]] inline void Fail(const char* harness, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", harness, what);
    std::abort();
}

inline bool Menge(double wert) { return std::isfinite(wert) && wert >= 0; }

inline void PruefeLesung(const char* harness, const TTrackLesung& lesung)
{
    if (!lesung.Aktivitaet) {
        for (const char* grund :
             {kTrackKeineAktivitaet, kTrackKeineZeitangaben, kTrackUnbekanntesFormat, kTrackZuGross})
            if (lesung.Grund == grund) return;
        Fail(harness, "no activity and no known reason");
    }
    const TTrackAktivitaet& a = *lesung.Aktivitaet;
    if (!lesung.Grund.empty()) Fail(harness, "an activity with a reason");
    if (!Menge(a.Dauer) || !Menge(a.Strecke) || !Menge(a.Puls)) Fail(harness, "a value not finite or negative");
    if (a.Puls > 300) Fail(harness, "a heart rate beyond 300");
    if (a.StartUtc < -62135596800 || a.StartUtc >= 253402300800) Fail(harness, "a start outside the years 1..9999");
    if (a.Name.find_first_of("\r\n\t") != std::string::npos || a.Name.starts_with(' ') || a.Name.ends_with(' '))
        Fail(harness, "a name not on one trimmed line");
}

}  // namespace pendrix::fuzz
