// TCX: every lap of every activity of the file adds to one activity, so that a run the watch
// split into several activities still becomes one unit. The laps tell time and distance; the
// track points the heart rate, the laps' averages when the points have none.
#include "dialogs/track_xml_parts.h"

#include <cmath>
#include <cstdint>

namespace pendrix {

namespace {

TSpurPunkt Punkt(pugi::xml_node trackpoint)
{
    TSpurPunkt punkt;
    punkt.Zeit = XmlZeit(KindText(trackpoint, "Time"));
    if (const pugi::xml_node position = Kind(trackpoint, "Position")) {
        punkt.Breite = XmlGrad(KindText(position, "LatitudeDegrees"), 90);
        punkt.Laenge = XmlGrad(KindText(position, "LongitudeDegrees"), 180);
    }
    punkt.Puls = XmlPuls(KindText(Kind(trackpoint, "HeartRateBpm"), "Value"));
    return punkt;
}

struct TTcxSumme {
    bool HatRunden = false;
    std::optional<double> Start;
    double Dauer = 0;
    double Strecke = 0;
    TPulsMittel PunktPuls;
    TPulsMittel RundenPuls;
    std::string Name;
};

// One lap: its time and distance as it states them, else as its track points give them.
// The start is the first time of the lap when the activity has none yet.
void Runde(pugi::xml_node lap, TTcxSumme& summe, std::optional<double>& start)
{
    TSpurSumme spur;
    for (pugi::xml_node track = Kind(lap, "Track"); track; track = Naechstes(track, "Track")) {
        for (pugi::xml_node tp = Kind(track, "Trackpoint"); tp; tp = Naechstes(tp, "Trackpoint")) spur.Punkt(Punkt(tp));
        spur.SegmentEnde();
    }
    const double dauer = XmlMenge(KindText(lap, "TotalTimeSeconds")).value_or(spur.Spanne());
    summe.HatRunden = true;
    summe.Dauer += dauer;
    summe.Strecke += XmlMenge(KindText(lap, "DistanceMeters")).value_or(spur.Strecke);
    summe.PunktPuls.Dazu(spur.Puls);
    if (const auto puls = XmlPuls(KindText(Kind(lap, "AverageHeartRateBpm"), "Value")))
        summe.RundenPuls.Dazu(*puls, dauer);
    if (!start) start = XmlZeit(AttributText(lap, "StartTime"));
    if (!start) start = spur.Erste;
}

void Aktivitaet(pugi::xml_node activity, TTcxSumme& summe)
{
    std::optional<double> start = XmlZeit(KindText(activity, "Id"));
    bool hatRunden = false;
    for (pugi::xml_node lap = Kind(activity, "Lap"); lap; lap = Naechstes(lap, "Lap")) {
        Runde(lap, summe, start);
        hatRunden = true;
    }
    if (!hatRunden) return;
    if (!summe.Start) summe.Start = start;
    if (summe.Name.empty()) summe.Name = XmlName(KindText(activity, "Notes"));
    if (summe.Name.empty()) summe.Name = XmlName(KindText(activity, "Name"));
}

}  // namespace

TTrackLesung TcxLesen(pugi::xml_node datenbank)
{
    TTcxSumme summe;
    for (pugi::xml_node liste = Kind(datenbank, "Activities"); liste; liste = Naechstes(liste, "Activities"))
        for (pugi::xml_node activity = Kind(liste, "Activity"); activity; activity = Naechstes(activity, "Activity"))
            Aktivitaet(activity, summe);
    if (!summe.HatRunden) return {std::nullopt, kTrackKeineAktivitaet};
    if (!summe.Start) return {std::nullopt, kTrackKeineZeitangaben};

    TTrackAktivitaet aktivitaet;
    aktivitaet.StartUtc = static_cast<std::int64_t>(std::floor(*summe.Start));
    aktivitaet.Dauer = summe.Dauer;
    aktivitaet.Strecke = summe.Strecke;
    aktivitaet.Puls = summe.PunktPuls.Leer() ? summe.RundenPuls.Mittel() : summe.PunktPuls.Mittel();
    aktivitaet.Name = std::move(summe.Name);
    return {aktivitaet, ""};
}

}  // namespace pendrix
