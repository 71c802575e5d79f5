// GPX 1.0 and 1.1: the points of every track and segment make one activity. A file with
// routes or waypoints only plans a run and records none, so it gives no activity.
#include "dialogs/track_xml_parts.h"

#include <cmath>
#include <cstdint>

namespace pendrix {

namespace {

bool IstPulsName(std::string_view name) { return name == "hr" || name == "heartrate"; }

// The heart rate a point's extensions carry, directly ("gpxdata:hr") or one element further
// down ("gpxtpx:TrackPointExtension/gpxtpx:hr").
std::optional<double> ErweiterungsPuls(pugi::xml_node erweiterungen)
{
    for (pugi::xml_node k = erweiterungen.first_child(); k; k = k.next_sibling()) {
        if (k.type() != pugi::node_element) continue;
        if (IstPulsName(LokalerName(k.name()))) return XmlPuls(k.child_value());
        for (pugi::xml_node e = k.first_child(); e; e = e.next_sibling())
            if (e.type() == pugi::node_element && IstPulsName(LokalerName(e.name()))) return XmlPuls(e.child_value());
    }
    return std::nullopt;
}

TSpurPunkt Punkt(pugi::xml_node trkpt)
{
    TSpurPunkt punkt;
    punkt.Breite = XmlGrad(AttributText(trkpt, "lat"), 90);
    punkt.Laenge = XmlGrad(AttributText(trkpt, "lon"), 180);
    punkt.Zeit = XmlZeit(KindText(trkpt, "time"));
    if (const pugi::xml_node erweiterungen = Kind(trkpt, "extensions")) punkt.Puls = ErweiterungsPuls(erweiterungen);
    return punkt;
}

// The first track's name, else the file's (GPX 1.1 in metadata, GPX 1.0 at the top).
std::string Name(pugi::xml_node gpx)
{
    if (std::string name = XmlName(KindText(Kind(gpx, "trk"), "name")); !name.empty()) return name;
    if (std::string name = XmlName(KindText(Kind(gpx, "metadata"), "name")); !name.empty()) return name;
    return XmlName(KindText(gpx, "name"));
}

}  // namespace

TTrackLesung GpxLesen(pugi::xml_node gpx)
{
    TSpurSumme summe;
    for (pugi::xml_node trk = Kind(gpx, "trk"); trk; trk = Naechstes(trk, "trk")) {
        for (pugi::xml_node seg = Kind(trk, "trkseg"); seg; seg = Naechstes(seg, "trkseg")) {
            for (pugi::xml_node pt = Kind(seg, "trkpt"); pt; pt = Naechstes(pt, "trkpt")) summe.Punkt(Punkt(pt));
            summe.SegmentEnde();
        }
    }
    if (!summe.HatPunkte) return {std::nullopt, kTrackKeineAktivitaet};
    if (!summe.Erste) return {std::nullopt, kTrackKeineZeitangaben};

    TTrackAktivitaet aktivitaet;
    aktivitaet.StartUtc = static_cast<std::int64_t>(std::floor(*summe.Erste));
    aktivitaet.Dauer = summe.Spanne();
    aktivitaet.Strecke = summe.Strecke;
    aktivitaet.Puls = summe.Puls.Mittel();
    aktivitaet.Name = Name(gpx);
    return {aktivitaet, ""};
}

}  // namespace pendrix
