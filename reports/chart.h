// The graphic evaluation: one quantity of the diary over a date range, summed or averaged per
// week, month or day, as bars or as a curve. The chart model here holds the points with their
// texts, the extremes and the scale; it maps values to heights on a drawing surface of any
// size and the mouse pointer back to a point. What the window paints comes from the drawing
// list built in chart_drawing.h; the window's choices are kept in the section "Grafik".
#pragma once

#include "core/conversions.h"
#include "core/diary.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pendrix {

class TBetterMemIniFile;

// What a chart shows: the five fixed quantities and the free data fields.
enum class TGroesse { Zeit, Strecke, Gewicht, Tempo, Greifpunkte, Frei };

// One item of the list "nach": its caption and what it stands for (Feld is the free field
// 1..4, 0 for the fixed quantities).
struct TNachEintrag {
    std::string Text;
    TGroesse Groesse = TGroesse::Zeit;
    int Feld = 0;
    bool operator==(const TNachEintrag&) const = default;
};

// "Zeit", "Strecke", "Gewicht", "min/km", "Greifpunkte", then every free field in use whose
// evaluation is not 0, under its name.
std::vector<TNachEintrag> GrafikNachListe(const TLauftagebuch& tagebuch);

// The fixed lists "pro", "Maßstab" and "als".
inline constexpr int kProWoche = 0;
inline constexpr int kProMonat = 1;
inline constexpr int kProTag = 2;
inline constexpr int kMassstabNullMaximum = 0;
inline constexpr int kMassstabMinMax = 1;
inline constexpr int kAlsBalken = 0;
inline constexpr int kAlsKurve = 1;
extern const char* const GrafikProListe[3];
extern const char* const GrafikMassstabListe[2];
extern const char* const GrafikAlsListe[2];

// The choices a chart is computed from. Von and Bis are date strings.
struct TGrafikAuswahl {
    std::string Von;
    std::string Bis;
    TNachEintrag Nach{"Zeit", TGroesse::Zeit, 0};
    int Pro = kProWoche;
    int Massstab = kMassstabMinMax;
    int Als = kAlsBalken;
};

// One point per period: its first day as a day number, the value, and the texts.
struct TGrafikPunkt {
    std::int64_t X = 0;
    double Y = 0;
    std::string Periode;  // "03.01.05-09.01.05", "01/2005", "05.01.05"
    std::string Wert;     // "1:30:00 h", "12,50 km", ...
    std::string Start;    // the period's first day, "03.01.05"
    std::string Ende;     // its last day; empty for months other than the last
    std::string Von;      // the period's first and last day as date strings
    std::string Bis;
    bool operator==(const TGrafikPunkt&) const = default;
};

struct TGrafik {
    std::vector<TGrafikPunkt> Punkte;
    std::int64_t XMin = 0;
    std::int64_t XMax = 0;
    std::string StartText;  // of the first point
    std::string EndText;    // of the last point
    double YMin = 0;        // the data: smallest value above 0 (any value with negatives)
    double YMax = 0;
    double Unten = 0;  // the axis
    double Oben = 0;
    double Raster = 0;  // the grid unit the axis ends are multiples of
    std::string LabelUnten;
    std::string LabelMitte;
    std::string LabelOben;
    std::string Einheitname;   // "Stunden", "Km", ...
    std::string Periodenname;  // "Wochen", "Monate", "Tage"
    bool Negativ = false;      // negative values are allowed
    bool Dauer = false;        // the values are durations in seconds
    int Massstab = kMassstabMinMax;
    int Als = kAlsBalken;
};

// Computes the chart of the diary for the choices. An unknown "pro" counts as weeks.
TGrafik GrafikBerechnen(const TLauftagebuch& tagebuch, const TGrafikAuswahl& auswahl);

// The scale of the extremes: the axis ends, the grid unit and the three labels.
struct TSkala {
    double Unten = 0;
    double Oben = 0;
    double Raster = 0;
    std::string LabelUnten;
    std::string LabelMitte;
    std::string LabelOben;
    bool operator==(const TSkala&) const = default;
};
TSkala SkalaBerechnen(double yMin, double yMax, bool negativ, bool dauer, int massstab);

// "12:05" for 12.08 minutes per kilometre; a fraction that rounds to 60 seconds carries.
std::string TempoText(double minutenProKm);

// The drawing area of a surface w x h pixels: left, top, right and bottom edge.
struct TZeichenflaeche {
    int X0 = 0;
    int Y0 = 0;
    int X1 = 0;
    int Y1 = 0;
    bool operator==(const TZeichenflaeche&) const = default;
};
TZeichenflaeche ZeichenflaecheVon(int w, int h);

// The narrowest surface on which every bar is at least one pixel wide (0 for a curve, which
// fits any width): a daily chart over years is wider than a window and is scrolled.
int GrafikMindestbreite(const TGrafik& grafik);

// Pixels per day along x: the area's width over the days from the first to the last point,
// 20 when they are the same day.
double PixelProTag(const TGrafik& grafik, const TZeichenflaeche& flaeche);
// The width of one bar: the area's width shared by the points, at least 1.
int Balkenbreite(const TGrafik& grafik, const TZeichenflaeche& flaeche);
// The share of the axis height a value reaches, measured up from the bottom.
double Hoehenanteil(const TGrafik& grafik, double wert);
// The pixel row of a value.
int YVonWert(const TGrafik& grafik, const TZeichenflaeche& flaeche, double wert);

// The point under the pointer at (x, y) of the surface w x h, for bars or the curve as the
// chart is drawn; nothing outside the drawing area or the points.
std::optional<std::size_t> PunktBei(const TGrafik& grafik, int w, int h, int x, int y);
// The text under the drawing for a point: "1:30:00 h: 03.01.05-09.01.05".
std::string BalkenText(const TGrafik& grafik, std::size_t punkt);

// The mouse state of the window: the point named last. Bewegt gives the new text under the
// drawing when the point under the pointer changed (empty when there is none now), nothing
// when it is still the same. A newly computed chart starts with a fresh state.
struct TGrafikMaus {
    std::optional<std::size_t> Letzter;
    std::optional<std::string> Bewegt(const TGrafik& grafik, int w, int h, int x, int y);
};

// The training unit a double click on the point opens: the first unit dated on or after the
// point's first day, unless it lies in a later period; nothing when there is none.
std::optional<std::size_t> EinheitZumPunkt(const TLauftagebuch& tagebuch, const TGrafik& grafik, std::size_t punkt);

// The window's settings in the section "Grafik".
struct TGrafikEinstellungen {
    TDateTime Von;
    TDateTime Bis;
    int Nach = 0;
    int Pro = kProWoche;
    int Massstab = kMassstabMinMax;
    int Als = kAlsBalken;
    bool operator==(const TGrafikEinstellungen&) const = default;
};

// With the defaults where the file has none: the range runs from the first to the last unit
// (today without units). "Nach" is taken only when it is a position of the list "nach"
// (anzahlNach items); "Pro", "Massstab" and "Als" outside their lists read as their defaults.
TGrafikEinstellungen GrafikEinstellungenLesen(const TBetterMemIniFile& ini, const TLauftagebuch& tagebuch,
                                              std::size_t anzahlNach);
// Writes "Von", "Bis", "Nach", "Pro", "Massstab", "Als", in this order.
void GrafikEinstellungenSchreiben(TBetterMemIniFile& ini, const TGrafikEinstellungen& einstellungen);

// The choices of the settings: the days as date strings and the item "nach" at its position
// (the first item when the position lies outside the list).
TGrafikAuswahl GrafikAuswahlAus(const TGrafikEinstellungen& einstellungen, const std::vector<TNachEintrag>& nach);

}  // namespace pendrix
