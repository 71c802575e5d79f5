/*
 * Turns a drawing list into SVG text by appending one element per step to a growing string. Lines
 * become line elements; a rectangle becomes a border-coloured rectangle with a fill-coloured one
 * inset on top; texts are centred vertically and anchored left or right. Each text passes through
 * SvgText, which escapes it and converts it from Windows-1252 to UTF-8.
 */
#include "reports/svg.h"

#include "core/encoding.h"

namespace pendrix {

namespace {

std::string Zahl(int n) { return std::to_string(n); }

// A line of odd width lies across pixel centres, so that it covers whole pixels as on the
// window's canvas.
std::string Koordinate(int n, int breite) { return breite % 2 ? Zahl(n) + ".5" : Zahl(n); }

void Linie(std::string& svg, const TZeichenLinie& l)
{
    svg += "<line x1=\"" + Koordinate(l.X1, l.Breite) + "\" y1=\"" + Koordinate(l.Y1, l.Breite) + "\" x2=\"" +
           Koordinate(l.X2, l.Breite) + "\" y2=\"" + Koordinate(l.Y2, l.Breite) + "\" stroke=\"" + RgbText(l.Farbe) +
           "\" stroke-width=\"" + Zahl(l.Breite) + "\" stroke-linecap=\"square\"/>\n";
}

void Rechteck(std::string& svg, const TZeichenRechteck& r)
{
    // The outline runs inside the rectangle; a rectangle of one pixel is its outline alone.
    const int breite = r.Rechts - r.Links;
    const int hoehe = r.Unten - r.Oben;
    // An empty or inverted rectangle draws nothing.
    if (breite <= 0 || hoehe <= 0) return;
    // The whole rectangle is first filled in the border colour, and the inner part is painted over
    // it inset by one pixel. For example, 10 by 6 at (0,0) gives an inner 8 by 4 at (1,1).
    svg += "<rect x=\"" + Zahl(r.Links) + "\" y=\"" + Zahl(r.Oben) + "\" width=\"" + Zahl(breite) + "\" height=\"" +
           Zahl(hoehe) + "\" fill=\"" + RgbText(r.Rand) + "\"/>\n";
    // At a width or height of 2 or less there is no interior, so only the border colour shows.
    if (breite > 2 && hoehe > 2)
        svg += "<rect x=\"" + Zahl(r.Links + 1) + "\" y=\"" + Zahl(r.Oben + 1) + "\" width=\"" + Zahl(breite - 2) +
               "\" height=\"" + Zahl(hoehe - 2) + "\" fill=\"" + RgbText(r.Fuellung) + "\"/>\n";
}

void Text(std::string& svg, const TZeichenText& t)
{
    if (t.Text.empty()) return;
    const bool links = t.Ausrichtung == TTextAusrichtung::Links;
    // The vertical middle uses integer division, and central baseline centres the glyphs on it.
    // Right-aligned text is anchored at its right edge with an end anchor.
    svg += "<text x=\"" + Zahl(links ? t.Links : t.Rechts) + "\" y=\"" + Zahl((t.Oben + t.Unten) / 2) +
           "\" dominant-baseline=\"central\" text-anchor=\"" + (links ? "start" : "end") + "\" fill=\"" +
           RgbText(t.Farbe) + "\">" + SvgText(t.Text) + "</text>\n";
}

}  // namespace

std::string SvgText(const std::string& text)
{
    std::string geschuetzt;
    for (const char c : text) {
        switch (c) {
        case '&': geschuetzt += "&amp;"; break;
        case '<': geschuetzt += "&lt;"; break;
        case '>': geschuetzt += "&gt;"; break;
        case '"': geschuetzt += "&quot;"; break;
        case '\'': geschuetzt += "&apos;"; break;
        default: geschuetzt += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    // Escaping happens before conversion; this works because the replaced characters and their
    // references are ASCII in both encodings.
    return Win1252ToUtf8(geschuetzt);
}

std::string SvgDokument(const TZeichenliste& liste)
{
    const std::string w = Zahl(liste.Breite);
    const std::string h = Zahl(liste.Hoehe);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
           " " + h + "\" font-family=\"sans-serif\" font-size=\"" + Zahl(kGrafikSchriftpixel) + "\">\n";
    // The white surface comes first because SVG paints in document order, so each later step
    // covers the earlier ones.
    svg += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#FFFFFF\"/>\n";
    for (const TZeichenElement& e : liste.Elemente) {
        // An element holding none of the three alternatives writes nothing.
        if (const auto* l = std::get_if<TZeichenLinie>(&e))
            Linie(svg, *l);
        else if (const auto* r = std::get_if<TZeichenRechteck>(&e))
            Rechteck(svg, *r);
        else if (const auto* t = std::get_if<TZeichenText>(&e))
            Text(svg, *t);
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace pendrix
