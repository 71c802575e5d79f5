// The runner's personal data as the person window edits it, and the new empty diary that
// replaces the one in memory.
#pragma once

#include "core/conversions.h"
#include "core/diary.h"

#include <string>

namespace pendrix {

// What the person window's fields hold: the names as typed, the weight in kg, the height in
// cm, the birth day and the maximum pulse as the numeric fields read them.
struct TPersonEingabe {
    std::string Vorname;
    std::string Nachname;
    long double GewichtKg = 0;
    long double GroesseCm = 0;
    TDateTime Geburtsdatum{};
    long double Maximalpuls = 0;
    bool operator==(const TPersonEingabe&) const = default;
};

// The fields filled from the person; a birth date that is empty or no calendar day shows today.
TPersonEingabe PersonAnzeigen(const TPerson& person);

// Takes the fields into the person: names trimmed, the weight in grams and height and pulse
// rounded to whole numbers, the birth day as a date string. Competition date, warning weeks
// and countdown stay as they are.
void PersonUebernehmen(const TPersonEingabe& eingabe, TPerson& person);
// The same for a window that showed gezeigt: a birth date left as it was shown keeps the stored
// date, so that a missing one, which shows as today, stays missing.
void PersonUebernehmen(const TPersonEingabe& eingabe, const TPersonEingabe& gezeigt, TPerson& person);

// What the new-diary window says is in memory: "Zur Zeit geladen:", the name, the numbers of
// units and plan units, one per line (CR LF).
std::string NeuesTagebuchText(const TLauftagebuch& tagebuch);

// Replaces the diary by an empty one without a file name, so that a quick save cannot write
// it over the former file. The change mark stays as it was.
void NeuesTagebuchAnlegen(TTagebuchDokument& dokument);

}  // namespace pendrix
