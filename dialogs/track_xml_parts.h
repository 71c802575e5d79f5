// The pieces the GPX and the TCX reader share: the scan that guards the parse, reading times,
// numbers and names, the distance between two positions, the time-weighted heart rate, and
// finding children by their local name. Only track_xml.cpp, gpx_reader.cpp, tcx_reader.cpp and
// their tests include this.
#pragma once

#include "dialogs/track_activity.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace pendrix {

// What the scan before the parse found: nothing against parsing, or the reason to refuse.
// An unterminated comment, CDATA section or tag, or an element left open, refuses the file as
// the parse would.
enum class TXmlVorpruefung { Gut, ZuGross, Unbekannt };
TXmlVorpruefung XmlVorpruefen(std::string_view bytes);

// An XML dateTime ("2024-03-12T07:15:00Z", "...00.250Z", "...00+01:00", "...00-0530") as
// seconds since 1970-01-01 UTC; a time without zone is taken as UTC. Nothing for a text that
// is no such time or names an impossible date.
std::optional<double> XmlZeit(std::string_view text);

// A decimal number between blanks ("12", "-3.5", "+1e3"); nothing for anything else,
// infinities and NaN included.
std::optional<double> XmlZahl(std::string_view text);

// A degree of latitude (-90..90) or longitude (-180..180); nothing beyond.
std::optional<double> XmlGrad(std::string_view text, double grenze);

// The great-circle distance in metres on a sphere of the earth's mean radius, 6 371 km
// (haversine formula).
inline constexpr double kErdradiusMeter = 6'371'000.0;
double GrosskreisMeter(double breite1, double laenge1, double breite2, double laenge2);

// A heart rate a watch can have measured (beats per minute, above 0 and at most 300).
std::optional<double> XmlPuls(std::string_view text);

// Heart rates weighted by the time each one held; the plain mean when no time was counted
// (a single point, or points without time between them).
class TPulsMittel {
public:
    void Dazu(double puls, double sekunden);
    void Dazu(const TPulsMittel& andere);
    double Mittel() const;
    bool Leer() const { return Anzahl_ == 0; }

private:
    double Summe_ = 0;
    double Gewicht_ = 0;
    double Einfach_ = 0;
    std::size_t Anzahl_ = 0;
};

// One point of a track as far as the file gives it.
struct TSpurPunkt {
    std::optional<double> Zeit;  // seconds since 1970 UTC
    std::optional<double> Breite;
    std::optional<double> Laenge;
    std::optional<double> Puls;
};

// What the points of a track add up to, fed point by point in the order of the file and told
// where a segment (a GPX trkseg, a TCX Track) ends: the first and last time, the distance
// between consecutive positions of a segment, and the heart rate of each timed point weighted
// by the time to the segment's next timed point. Points without position count for the time,
// points without time for the distance.
class TSpurSumme {
public:
    void Punkt(const TSpurPunkt& punkt);
    void SegmentEnde();

    std::optional<double> Erste;
    std::optional<double> Letzte;
    double Strecke = 0;
    TPulsMittel Puls;
    bool HatPunkte = false;

    // Last minus first time, never below 0.
    double Spanne() const;

private:
    std::optional<double> breite_;
    std::optional<double> laenge_;
    std::optional<double> zeit_;
    std::optional<double> puls_;
};

// A name as one line: white space runs become one blank, none at the ends.
std::string XmlName(std::string_view text);

// A file's durations and distances as they are kept: finite, at least 0 and below 10^12, so
// that their sums stay finite too.
std::optional<double> XmlMenge(std::string_view text);

// The name of an element or attribute without its namespace prefix.
inline std::string_view LokalerName(const char* name)
{
    std::string_view n(name);
    const std::size_t doppelpunkt = n.rfind(':');
    return doppelpunkt == std::string_view::npos ? n : n.substr(doppelpunkt + 1);
}

// The first child element of the local name; an empty node when there is none.
inline pugi::xml_node Kind(pugi::xml_node knoten, std::string_view name)
{
    for (pugi::xml_node k = knoten.first_child(); k; k = k.next_sibling())
        if (k.type() == pugi::node_element && LokalerName(k.name()) == name) return k;
    return {};
}

// The next sibling element of the same local name as knoten.
inline pugi::xml_node Naechstes(pugi::xml_node knoten, std::string_view name)
{
    for (pugi::xml_node k = knoten.next_sibling(); k; k = k.next_sibling())
        if (k.type() == pugi::node_element && LokalerName(k.name()) == name) return k;
    return {};
}

// The text of the first child element of the local name ("" when there is none).
inline std::string_view KindText(pugi::xml_node knoten, std::string_view name)
{
    return Kind(knoten, name).child_value();
}

inline std::string_view AttributText(pugi::xml_node knoten, std::string_view name)
{
    for (pugi::xml_attribute a = knoten.first_attribute(); a; a = a.next_attribute())
        if (LokalerName(a.name()) == name) return a.value();
    return {};
}

TTrackLesung GpxLesen(pugi::xml_node gpx);
TTrackLesung TcxLesen(pugi::xml_node datenbank);

}  // namespace pendrix
