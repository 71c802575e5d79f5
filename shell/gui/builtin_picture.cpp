/*
 * Paints the program's pictures in code with QPainter: a 960 by 600 landscape with a road and a
 * runner, the application icon, and a diary-sheet icon. The landscape is built back to front, each
 * helper painting over the earlier ones and sharing fixed constants for the canvas, the horizon
 * and the vanishing point. Both icons are drawn on a 256-unit canvas scaled to the requested
 * square size. Laeufer is the one figure used in all three pictures; each caller places it by
 * translating and scaling the painter first.
 */
#include "shell/gui/builtin_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <initializer_list>

namespace pendrix {
namespace {

constexpr int kBreite = 960;
constexpr int kHoehe = 600;
// Horizon height in pixels from the top; sky, hills, meadow and road are placed relative to it.
constexpr double kHorizont = 330;
// The far end of the road, just below the horizon, where both road edges and the centre line
// begin.
const QPointF kFluchtpunkt(560, 336);

void Himmel(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, kHorizont);
    sky.setColorAt(0, QColor(0x7d, 0xb9, 0xe6));
    sky.setColorAt(1, QColor(0xf3, 0xe9, 0xd2));
    // The sky is filled 40 pixels past the horizon, so the hills and meadow painted later cover
    // its lower edge without a gap.
    p.fillRect(QRectF(0, 0, kBreite, kHorizont + 40), sky);

    // A glow fading to full transparency around the sun, drawn before the solid disc so the disc
    // sits on top of it.
    QRadialGradient glow(QPointF(770, 120), 150);
    glow.setColorAt(0, QColor(255, 244, 200, 220));
    glow.setColorAt(1, QColor(255, 244, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(770, 120), 150, 150);
    p.setBrush(QColor(0xff, 0xd8, 0x5a));
    p.drawEllipse(QPointF(770, 120), 46, 46);

    p.setBrush(QColor(255, 255, 255, 200));
    // Each cloud is three overlapping white ellipses placed around its centre point.
    for (const QPointF& c : {QPointF(180, 90), QPointF(420, 150)}) {
        p.drawEllipse(c, 70, 18);
        p.drawEllipse(c + QPointF(-30, -12), 36, 20);
        p.drawEllipse(c + QPointF(25, -16), 42, 24);
    }
}

void Huegel(QPainter& p, double baseY, const QColor& colour, double amplitude, double phase)
{
    // The outline starts at the bottom-left corner and closes along the bottom edge, so each hill
    // is filled down to the bottom of the image.
    QPainterPath path(QPointF(0, kHoehe));
    path.lineTo(0, baseY);
    for (int x = 0; x <= kBreite; x += 160) {
        // Segments alternate with x / 160 plus the phase: even ones pull the curve up by amplitude
        // (negative y is up), odd ones down by 0.4 of it. Phase 1 shifts the pattern by one
        // segment. For the back hill, x = 0 puts the control point at (80, 255).
        const double bump = (x / 160 + static_cast<int>(phase)) % 2 == 0 ? -amplitude : amplitude * 0.4;
        path.quadTo(QPointF(x + 80, baseY + bump), QPointF(x + 160, baseY));
    }
    path.lineTo(kBreite, kHoehe);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void Wiese(QPainter& p)
{
    QLinearGradient meadow(0, kHorizont, 0, kHoehe);
    meadow.setColorAt(0, QColor(0x8c, 0xb8, 0x5a));
    meadow.setColorAt(1, QColor(0x4f, 0x8a, 0x35));
    p.setPen(Qt::NoPen);
    p.setBrush(meadow);
    // The meadow starts 6 pixels below the horizon and is painted over the lower parts of both
    // hills.
    p.drawRect(QRectF(0, kHorizont + 6, kBreite, kHoehe - kHorizont));
}

void Strasse(QPainter& p)
{
    QPainterPath road;
    // The road is 12 pixels wide at the vanishing point and 600 wide at the bottom edge, from x
    // 230 to 830, with both sides bent by cubic curves.
    road.moveTo(kFluchtpunkt + QPointF(-6, 0));
    road.lineTo(kFluchtpunkt + QPointF(6, 0));
    road.cubicTo(QPointF(600, 420), QPointF(760, 500), QPointF(830, kHoehe));
    road.lineTo(QPointF(230, kHoehe));
    road.cubicTo(QPointF(380, 500), QPointF(540, 420), kFluchtpunkt + QPointF(-6, 0));
    QLinearGradient asphalt(0, kHorizont, 0, kHoehe);
    asphalt.setColorAt(0, QColor(0xb8, 0xb0, 0xa4));
    asphalt.setColorAt(1, QColor(0x80, 0x7a, 0x72));
    p.setPen(Qt::NoPen);
    p.setBrush(asphalt);
    p.drawPath(road);

    // The centre line: dashes that grow towards the viewer.
    QPainterPath centre;
    centre.moveTo(kFluchtpunkt);
    centre.cubicTo(QPointF(570, 420), QPointF(650, 500), QPointF(530, kHoehe));
    // The step (0.12 + 0.05 t), the dash length and the pen width all grow with t, so dashes get
    // longer, wider and further apart towards the viewer: t runs 0.02, 0.141, 0.268 and so on.
    for (double t = 0.02; t < 1.0; t += 0.12 + t * 0.05) {
        const double len = 0.03 + t * 0.04;
        QPen pen(QColor(0xfb, 0xfa, 0xf2), 1.5 + t * 7);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        // pointAtPercent measures along the curve's length; the end is capped at 1 so the last
        // dash stops at the end of the curve.
        p.drawLine(centre.pointAtPercent(t), centre.pointAtPercent(std::min(1.0, t + len)));
    }
}

void Baum(QPainter& p, QPointF fuss, double groesse)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6b, 0x4a, 0x2f));
    // All sizes scale with groesse: the trunk stands 0.16 wide and 0.45 tall on the foot point,
    // with two crown ellipses above it. A tree of size 40 has a trunk 6.4 by 18.
    p.drawRect(QRectF(fuss.x() - groesse * 0.08, fuss.y() - groesse * 0.45, groesse * 0.16, groesse * 0.45));
    p.setBrush(QColor(0x2f, 0x6b, 0x32));
    p.drawEllipse(QPointF(fuss.x(), fuss.y() - groesse * 0.7), groesse * 0.38, groesse * 0.42);
    p.setBrush(QColor(0x3d, 0x80, 0x3c));
    p.drawEllipse(QPointF(fuss.x() - groesse * 0.1, fuss.y() - groesse * 0.8), groesse * 0.22, groesse * 0.24);
}

// A runner in stride, facing right, drawn around the hip at (0, 0) about 180 units tall.
void Laeufer(QPainter& p, const QColor& koerper, const QColor& hemd)
{
    // Each limb is a thick polyline with round caps and joins through the listed points; every
    // list passed here has at least two points.
    auto limb = [&p](const QColor& colour, double width, std::initializer_list<QPointF> points) {
        QPen pen(colour, width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        QPainterPath path(*points.begin());
        for (auto it = points.begin() + 1; it != points.end(); ++it) path.lineTo(*it);
        p.drawPath(path);
    };
    // Far-side limbs are drawn darker and first, so the torso and near limbs cover them.
    const QColor hinten = koerper.darker(135);
    limb(hinten, 13, {{0, 0}, {-18, 42}, {-58, 62}});       // back leg
    limb(hinten, 11, {{18, -72}, {-12, -50}, {-30, -24}});  // back arm
    limb(hemd, 24, {{0, -4}, {18, -74}});                   // torso
    limb(koerper, 14, {{0, 0}, {38, 30}, {30, 78}});        // front leg
    limb(koerper, 12, {{18, -72}, {44, -42}, {68, -60}});   // front arm
    p.setPen(Qt::NoPen);
    p.setBrush(koerper);
    // The head sits just above the torso's upper end at (18, -74).
    p.drawEllipse(QPointF(30, -104), 17, 17);
}

}  // namespace

QImage EingebautesBild()
{
    QImage image(kBreite, kHoehe, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Himmel(p);
    Huegel(p, kHorizont - 20, QColor(0x9d, 0xb4, 0xb0), 55, 0);
    Huegel(p, kHorizont + 10, QColor(0x76, 0xa0, 0x62), 35, 1);
    Wiese(p);
    Strasse(p);
    Baum(p, QPointF(470, 372), 40);
    Baum(p, QPointF(660, 380), 48);
    // Trees lower in the picture are drawn larger so they look nearer, and each one covers those
    // drawn before it.
    Baum(p, QPointF(160, 470), 110);
    Baum(p, QPointF(880, 520), 150);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // A translucent shadow drawn before the runner, so it lies under his feet (the front foot ends
    // near y 544).
    p.drawEllipse(QPointF(470, 556), 60, 9);
    // save and restore keep the translate and scale to the runner alone.
    p.save();
    p.translate(468, 470);
    p.scale(0.95, 0.95);
    Laeufer(p, QColor(0x2a, 0x2d, 0x3c), QColor(0xd9, 0x48, 0x2b));
    p.restore();
    return image;
}

QImage AnwendungsSymbolBild(int size)
{
    // Premultiplied ARGB filled with transparency, so the area outside the rounded square stays
    // see-through.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // All drawing below uses a 256 by 256 canvas; at size 64 the scale is 0.25.
    p.scale(size / 256.0, size / 256.0);

    QLinearGradient background(0, 0, 0, 256);
    background.setColorAt(0, QColor(0xf2, 0x8b, 0x3c));
    background.setColorAt(1, QColor(0xc9, 0x3b, 0x22));
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);

    QPen track(QColor(255, 255, 255, 90), 12);
    track.setCapStyle(Qt::RoundCap);
    p.setPen(track);
    p.drawLine(QPointF(40, 214), QPointF(216, 214));

    // With the hip at (118, 128) and scale 0.95, the figure runs from about y 13 at the head to
    // 202 at the feet, above the track line at 214.
    p.translate(118, 128);
    p.scale(0.95, 0.95);
    Laeufer(p, QColor(0xff, 0xff, 0xff), QColor(0xff, 0xf1, 0xd8));
    return image;
}

QImage TagebuchSymbolBild(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);

    // A sheet of paper with its top right corner folded down.
    constexpr double links = 36, rechts = 220, oben = 8, unten = 248, knick = 52;
    QPainterPath blatt(QPointF(links, oben));
    blatt.lineTo(rechts - knick, oben);
    blatt.lineTo(rechts, oben + knick);
    blatt.lineTo(rechts, unten);
    blatt.lineTo(links, unten);
    blatt.closeSubpath();
    QLinearGradient papier(0, oben, 0, unten);
    papier.setColorAt(0, QColor(0xff, 0xff, 0xff));
    papier.setColorAt(1, QColor(0xec, 0xe8, 0xe2));
    QPen rand(QColor(0x7a, 0x74, 0x6e), 6);
    rand.setJoinStyle(Qt::RoundJoin);
    p.setPen(rand);
    p.setBrush(papier);
    p.drawPath(blatt);

    // The folded flap is the triangle below the cut, filled darker and outlined with the same
    // border pen.
    QPainterPath ecke(QPointF(rechts - knick, oben));
    ecke.lineTo(rechts - knick, oben + knick);
    ecke.lineTo(rechts, oben + knick);
    ecke.closeSubpath();
    p.setBrush(QColor(0xd6, 0xcf, 0xc6));
    p.drawPath(ecke);

    // Lines of written entries above the program's own picture.
    QPen zeile(QColor(0x9a, 0xae, 0xc4), 10);
    zeile.setCapStyle(Qt::RoundCap);
    p.setPen(zeile);
    p.drawLine(QPointF(64, 44), QPointF(148, 44));
    p.drawLine(QPointF(64, 76), QPointF(192, 76));

    // A smaller copy of the application icon's background, track and runner, placed inside the
    // sheet.
    const QRectF feld(56, 104, 144, 124);
    QLinearGradient hintergrund(0, feld.top(), 0, feld.bottom());
    hintergrund.setColorAt(0, QColor(0xf2, 0x8b, 0x3c));
    hintergrund.setColorAt(1, QColor(0xc9, 0x3b, 0x22));
    p.setPen(Qt::NoPen);
    p.setBrush(hintergrund);
    p.drawRoundedRect(feld, 24, 24);

    QPen bahn(QColor(255, 255, 255, 90), 7);
    bahn.setCapStyle(Qt::RoundCap);
    p.setPen(bahn);
    p.drawLine(QPointF(feld.left() + 18, 212), QPointF(feld.right() - 18, 212));

    // At half scale around the hip (122, 170), the runner spans about y 110 to 209, with the feet
    // just at the track line at 212.
    p.translate(122, 170);
    p.scale(0.5, 0.5);
    Laeufer(p, QColor(0xff, 0xff, 0xff), QColor(0xff, 0xf1, 0xd8));
    return image;
}

QIcon AnwendungsSymbol()
{
    QIcon icon;
    // One pixmap is painted at each listed size, so Qt can use a sharp image for each size instead
    // of scaling one.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(AnwendungsSymbolBild(size)));
    return icon;
}

}  // namespace pendrix
