/*
 * Turns a computed chart into a drawing list for a surface of the given size. A private drawer
 * holds the chart, the drawing area derived from the size, and the list it fills in paint order:
 * grey guide lines first so the bars or curve cover them, then the two axes over the data, then
 * the labels. Without points only the axes are drawn. The list can also be written as text, one
 * line per element with colours as #RRGGBB.
 */
#include "reports/chart_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pendrix {

namespace {

constexpr int kLabelspalte = 50;  // the labels' column left of the drawing area
constexpr int kLabelhoehe = 20;
constexpr int kFragehoehe = 20;  // the bar of a period without data
constexpr int kSchmalsterUmrandeterBalken = 3;

// Clamps before rounding so that a large day offset times pixels per day still fits an int.
int Pixel(double x) { return static_cast<int>(std::nearbyint(std::clamp(x, -1e9, 1e9))); }

// Keeps a reference to the chart, so the chart must outlive the drawer; GrafikZeichnen uses a
// temporary, so Zeichnen runs once and moves the list out.
class Zeichner {
public:
    Zeichner(const TGrafik& grafik, int w, int h) : g_(grafik), f_(ZeichenflaecheVon(w, h))
    {
        liste_.Breite = w;
        liste_.Hoehe = h;
    }

    TZeichenliste Zeichnen()
    {
        if (!g_.Punkte.empty()) {
            Hilfslinien();
            if (g_.Als == kAlsKurve)
                Kurve();
            else
                Balken();
        }
        Linie(f_.X0, f_.Y0, f_.X0, f_.Y1, kGrafikSchwarz, 1);
        Linie(f_.X0, f_.Y1, f_.X1, f_.Y1, kGrafikSchwarz, 1);
        if (!g_.Punkte.empty()) Beschriftung();
        return std::move(liste_);
    }

private:
    // With the scale from zero the axis starts at 0, so the middle line lies at half the top: Oben
    // 40 puts it at 20.
    bool AbNull() const { return g_.Massstab == kMassstabNullMaximum && g_.Oben > 0; }
    double Mitte() const { return AbNull() ? g_.Oben / 2 : (g_.Unten + g_.Oben) / 2; }
    // Only values on both sides of zero get the extra zero line and its label.
    bool MitNulllinie() const { return g_.YMax > 0 && g_.YMin < 0; }

    void Linie(int x1, int y1, int x2, int y2, TColor farbe, int breite)
    {
        liste_.Elemente.emplace_back(TZeichenLinie{x1, y1, x2, y2, farbe, breite});
    }
    void Text(int links, int oben, int rechts, std::string text, TTextAusrichtung ausrichtung)
    {
        liste_.Elemente.emplace_back(
            TZeichenText{links, oben, rechts, oben + kLabelhoehe, std::move(text), ausrichtung, kGrafikSchwarz});
    }

    void Hilfslinien()
    {
        const int mitte = YVonWert(g_, f_, Mitte());
        Linie(f_.X0, mitte, f_.X1, mitte, kGrafikGrau, 1);
        if (MitNulllinie()) {
            const int null = YVonWert(g_, f_, 0);
            Linie(f_.X0, null, f_.X1, null, kGrafikGrau, 1);
        }
    }

    void Balken()
    {
        const int breite = Balkenbreite(g_, f_);
        // A black outline would fill a bar of one or two pixels: narrow bars stay red.
        const TColor rand = breite >= kSchmalsterUmrandeterBalken ? kGrafikSchwarz : kGrafikRot;
        for (std::size_t i = 0; i < g_.Punkte.size(); ++i) {
            const double y = g_.Punkte[i].Y;
            // Bar i starts i widths right of the left edge, so bars are spaced by their order, not
            // by their dates.
            const int links = f_.X0 + static_cast<int>(i) * breite;
            const int rechts = links + breite;
            if (y < 0 && !g_.Negativ) continue;
            // YMin is the smallest value above zero, so a 0 lands here: with YMin 1.5, a point
            // with Y 0 gets the stub.
            if (y < g_.YMin) {
                // A period without data: a yellow stub marked "?" instead of a bar.
                liste_.Elemente.emplace_back(
                    TZeichenRechteck{links, f_.Y1 - kFragehoehe, rechts, f_.Y1, kGrafikGelb, kGrafikSchwarz});
                Text(links + 1, f_.Y1 - kFragehoehe, rechts, "?", TTextAusrichtung::Links);
                continue;
            }
            // Top and bottom are ordered so the rectangle is valid whichever side of the bottom
            // edge the value's row lies.
            const int hoehe = YVonWert(g_, f_, y);
            liste_.Elemente.emplace_back(
                TZeichenRechteck{links, std::min(hoehe, f_.Y1), rechts, std::max(hoehe, f_.Y1), kGrafikRot, rand});
        }
    }

    void Kurve()
    {
        const double proTag = PixelProTag(g_, f_);
        bool erster = true;
        int vorX = 0;
        int vorY = 0;
        for (const TGrafikPunkt& p : g_.Punkte) {
            // Zero values are skipped, and the next line starts at the last drawn point, so gaps
            // are bridged.
            if (p.Y == 0 && !g_.Negativ) continue;
            // Unlike bars, the curve places points by day number, so periods of uneven length keep
            // their spacing.
            const int x = f_.X0 + Pixel(static_cast<double>(p.X - g_.XMin) * proTag);
            const int y = YVonWert(g_, f_, p.Y);
            if (!erster) Linie(vorX, vorY, x, y, kGrafikRot, 2);
            erster = false;
            vorX = x;
            vorY = y;
        }
    }

    void Beschriftung()
    {
        const int links = f_.X0 - kLabelspalte;
        const int rechts = f_.X0 - 3;
        const auto rechtsbuendig = TTextAusrichtung::Rechts;
        Text(links, f_.Y0, rechts, g_.LabelOben, rechtsbuendig);
        const int mitteOben = (f_.Y1 - f_.Y0 + kLabelhoehe) / 2;
        Text(links, mitteOben, rechts, g_.LabelMitte, rechtsbuendig);
        if (MitNulllinie()) {
            const int null = YVonWert(g_, f_, 0);
            // The zero label appears only more than 16 pixels from the middle line, so the two
            // labels never overlap.
            if (std::abs(null - YVonWert(g_, f_, Mitte())) > 16)
                Text(links, null - kLabelhoehe / 2, rechts, "0", rechtsbuendig);
        }
        // From zero the bottom label is left out, since the axis begins at 0.
        if (!AbNull()) Text(links, f_.Y1 - kLabelhoehe, rechts, g_.LabelUnten, rechtsbuendig);

        const int unter = f_.Y1 + 2;
        Text(links, unter, f_.X0, g_.Einheitname, TTextAusrichtung::Links);
        Text(f_.X0 + 5, unter, f_.X1 - 5, g_.StartText + " (" + g_.Periodenname + ")", TTextAusrichtung::Links);
        Text(f_.X0 + 5, unter, f_.X1 - 5, g_.EndText, TTextAusrichtung::Rechts);
    }

    const TGrafik& g_;
    TZeichenflaeche f_;
    TZeichenliste liste_;
};

std::string Punkt(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

}  // namespace

TZeichenliste GrafikZeichnen(const TGrafik& grafik, int w, int h) { return Zeichner(grafik, w, h).Zeichnen(); }

std::string RgbText(TColor farbe)
{
    char text[8];
    // Red sits in the low byte, so kGrafikRot 0x0000FF becomes #FF0000; the buffer holds the seven
    // characters and the terminator.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(farbe & 0xFF),
                  static_cast<unsigned>((farbe >> 8) & 0xFF), static_cast<unsigned>((farbe >> 16) & 0xFF));
    return text;
}

std::string ZeichenlisteText(const TZeichenliste& liste)
{
    std::string s = "Flaeche " + Punkt(liste.Breite, liste.Hoehe) + "\n";
    for (const TZeichenElement& e : liste.Elemente) {
        if (const auto* l = std::get_if<TZeichenLinie>(&e)) {
            s += "Linie " + Punkt(l->X1, l->Y1) + " " + Punkt(l->X2, l->Y2) + " " + RgbText(l->Farbe) + " " +
                 std::to_string(l->Breite);
        } else if (const auto* r = std::get_if<TZeichenRechteck>(&e)) {
            s += "Rechteck " + Punkt(r->Links, r->Oben) + " " + Punkt(r->Rechts, r->Unten) + " " +
                 RgbText(r->Fuellung) + " " + RgbText(r->Rand);
        } else if (const auto* t = std::get_if<TZeichenText>(&e)) {
            s += "Text " + Punkt(t->Links, t->Oben) + " " + Punkt(t->Rechts, t->Unten) +
                 (t->Ausrichtung == TTextAusrichtung::Links ? " links " : " rechts ") + RgbText(t->Farbe) + " \"" +
                 t->Text + "\"";
        }
        s += "\n";
    }
    return s;
}

}  // namespace pendrix
