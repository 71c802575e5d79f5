// The chart as a list of drawing steps that any painter can follow: lines with a pen width,
// filled and outlined rectangles, and texts in boxes, in the order they are painted. The
// window paints this list and the SVG writer saves it, so both show the same chart.
#pragma once

#include "core/conversions.h"
#include "reports/chart.h"

#include <string>
#include <variant>
#include <vector>

namespace pendrix {

// Colours as the platform's colour numbers, red in the low byte.
inline constexpr TColor kGrafikGrau = 0x808080;
inline constexpr TColor kGrafikRot = 0x0000FF;
inline constexpr TColor kGrafikGelb = 0x00FFFF;
inline constexpr TColor kGrafikSchwarz = 0x000000;

// The text height in pixels at which the longest labels ("100:00:00") fit the 50-pixel label
// column left of the drawing area.
inline constexpr int kGrafikSchriftpixel = 10;

struct TZeichenLinie {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    TColor Farbe = kGrafikSchwarz;
    int Breite = 1;
    bool operator==(const TZeichenLinie&) const = default;
};

// The right and the bottom edge lie just outside, as with the canvas's rectangles; the
// outline is one pixel wide inside the rectangle.
struct TZeichenRechteck {
    int Links = 0;
    int Oben = 0;
    int Rechts = 0;
    int Unten = 0;
    TColor Fuellung = kGrafikRot;
    TColor Rand = kGrafikSchwarz;
    bool operator==(const TZeichenRechteck&) const = default;
};

enum class TTextAusrichtung { Links, Rechts };

// A one-line text inside its box, at the box's left or right edge, centred vertically.
struct TZeichenText {
    int Links = 0;
    int Oben = 0;
    int Rechts = 0;
    int Unten = 0;
    std::string Text;  // Windows-1252
    TTextAusrichtung Ausrichtung = TTextAusrichtung::Links;
    TColor Farbe = kGrafikSchwarz;
    bool operator==(const TZeichenText&) const = default;
};

using TZeichenElement = std::variant<TZeichenLinie, TZeichenRechteck, TZeichenText>;

struct TZeichenliste {
    int Breite = 0;  // the surface, w x h pixels
    int Hoehe = 0;
    std::vector<TZeichenElement> Elemente;
};

// The chart on a surface w x h: the middle line, the zero line, the bars or the curve, the
// axes and the labels. Without points only the axes.
TZeichenliste GrafikZeichnen(const TGrafik& grafik, int w, int h);

// One line per step, "Linie 50,200 780,200 #808080 1", "Rechteck ...", "Text ... \"?\"", for
// reading and comparing a drawing.
std::string ZeichenlisteText(const TZeichenliste& liste);

// "#RRGGBB" of a colour number.
std::string RgbText(TColor farbe);

}  // namespace pendrix
