/*
 * Builds the graphic evaluation window and its drawing surface. The constructor fills the "nach"
 * list from the diary, shows the stored settings, sets up the frame and computes the first chart
 * before the window is shown. BtnGoClick turns the screen's choices into the chart held in
 * grafik_; the surface keeps only a pointer to it and builds a fresh drawing list at its current
 * size on every paint. Mouse moves and double clicks travel from the surface to the window as
 * signals, and the window maps the pixel back to a point of the chart. The settings go back to the
 * ini file only through BtnOkClick.
 */
#include "reports/gui/form_grafik.h"

#include "controls/gui/date_edit.h"
#include "dialogs/gui/form_einheit.h"
#include "reports/chart_drawing.h"
#include "reports/report_settings.h"
#include "shell/app_context.h"
#include "shell/gui/qt_text.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <variant>

namespace pendrix {

namespace {

constexpr const char* kFensterName = "Grafikauswertung";

// Only the day is taken; the time of day in t plays no part.
QDate AlsQDate(const TDateTime& t) { return QDate(t.Jahr, t.Monat, t.Tag); }
// The time of day is always set to 0:00:00.
TDateTime AlsTag(const QDate& d) { return {d.year(), d.month(), d.day(), 0, 0, 0}; }

// A colour number holds red in its low byte.
QColor Farbe(TColor farbe)
{
    // For example 0x0000FF gives (255, 0, 0), pure red, and 0xFF0000 gives (0, 0, 255), blue; bits
    // above the third byte are masked away.
    return QColor(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                  static_cast<int>((farbe >> 16) & 0xFF));
}

void Malen(QPainter& p, const TZeichenLinie& l)
{
    // The pen width is the line's own Breite, so lines of the list can differ in thickness.
    p.setPen(QPen(Farbe(l.Farbe), l.Breite));
    p.drawLine(l.X1, l.Y1, l.X2, l.Y2);
}

// The right and bottom edges lie outside the rectangle; its outline runs inside it.
void Malen(QPainter& p, const TZeichenRechteck& r)
{
    const int breite = r.Rechts - r.Links;
    const int hoehe = r.Unten - r.Oben;
    // An empty or inverted rectangle draws nothing, neither fill nor outline.
    if (breite <= 0 || hoehe <= 0) return;
    p.fillRect(r.Links, r.Oben, breite, hoehe, Farbe(r.Fuellung));
    p.setPen(QPen(Farbe(r.Rand), 1));
    p.setBrush(Qt::NoBrush);
    // With a one-pixel pen, drawRect(x, y, w, h) covers x to x+w, so breite - 1 keeps the outline
    // within Links..Rechts-1; where that would leave zero width or height, a single line is drawn
    // instead. Example: Links 10, Rechts 11 gives a line at x = 10 from Oben to Unten-1.
    if (breite == 1 || hoehe == 1)
        p.drawLine(r.Links, r.Oben, r.Rechts - 1, r.Unten - 1);
    else
        p.drawRect(r.Links, r.Oben, breite - 1, hoehe - 1);
}

void Malen(QPainter& p, const TZeichenText& t)
{
    p.setPen(Farbe(t.Farbe));
    // Only Rechts aligns right, any other value aligns left; the text is centred vertically in its
    // box and never wraps.
    const Qt::Alignment ausrichtung =
        (t.Ausrichtung == TTextAusrichtung::Rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    p.drawText(QRect(t.Links, t.Oben, t.Rechts - t.Links, t.Unten - t.Oben), ausrichtung | Qt::TextSingleLine,
               ToQString(t.Text));
}

// The entries keep the order of texte, so an entry's index is its position in the list.
QComboBox* Liste(QWidget* parent, std::initializer_list<const char*> texte)
{
    auto* box = new QComboBox(parent);
    for (const char* text : texte) box->addItem(ToQString(text));
    return box;
}

}  // namespace

TGrafikFlaeche::TGrafikFlaeche(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PBGrafik"));
    // Without mouse tracking, Qt sends move events only while a button is held; the value under
    // the pointer must follow it at all times.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setMinimumSize(400, 200);
}

void TGrafikFlaeche::Zeigen(const TGrafik* grafik)
{
    grafik_ = grafik;
    // The surface is never narrower than 400 pixels or than the chart needs. Example: a minimum
    // width of 1200 makes the scroll area scroll sideways instead of squeezing the chart; with no
    // chart the minimum stays 400.
    setMinimumWidth(std::max(400, grafik != nullptr ? GrafikMindestbreite(*grafik) : 0));
    update();
}

void TGrafikFlaeche::paintEvent(QPaintEvent*)
{
    // Without a chart only the white background shows.
    if (grafik_ == nullptr) return;
    QPainter painter(this);
    QFont schrift = font();
    // The pixel size comes from kGrafikSchriftpixel, so the text does not follow the system font's
    // point size.
    schrift.setPixelSize(kGrafikSchriftpixel);
    painter.setFont(schrift);
    // The list is rebuilt at the surface's current size on each paint, so a resize changes the
    // layout without computing the chart again.
    const TZeichenliste liste = GrafikZeichnen(*grafik_, width(), height());
    // std::visit picks the Malen overload that matches the element's type.
    for (const TZeichenElement& element : liste.Elemente)
        std::visit([&painter](const auto& e) { Malen(painter, e); }, element);
}

void TGrafikFlaeche::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MausBewegt(p.x(), p.y());
    QWidget::mouseMoveEvent(event);
}

void TGrafikFlaeche::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Only a left double click is passed on as a signal; the base class gets every double click.
    if (event->button() == Qt::LeftButton) emit Doppelklick(p.x(), p.y());
    QWidget::mouseDoubleClickEvent(event);
}

TFormGrafik::TFormGrafik(TAppContext& ctx, QWidget* parent) : TWindowFrame(parent), ctx_(ctx)
{
    ErstelleSteuerelemente();
    // nach_ must be filled before the settings are read, because the reader is given its length
    // and the combo box must hold the entries the stored index refers to.
    nach_ = GrafikNachListe(ctx_.Tagebuch());
    for (const TNachEintrag& eintrag : nach_) CBNach->addItem(ToQString(eintrag.Text));
    EinstellungenZeigen(GrafikEinstellungenLesen(ctx_.Ini, ctx_.Tagebuch(), nach_.size()));
    SetUpFrame({.Title = "Grafische Auswertung",
                .HelpContext = kHilfeGrafik,
                .GeometryKey = kFensterName,
                .DefaultSize = {880, 460}},
               &ctx_.Ini);
    // The first chart is computed at once, so the window opens with a drawing.
    BtnGoClick();
}

void GrafikOeffnen(TAppContext& ctx, QWidget* parent)
{
    TFormGrafik form(ctx, parent);
    form.exec();
}

void TFormGrafik::ErstelleSteuerelemente()
{
    DTPVon = new TDateEdit(this);
    DTPBis = new TDateEdit(this);
    for (TDateEdit* datum : {DTPVon, DTPBis}) {
        // The whole date beside the calendar button, in a row that is short of room.
        datum->setMinimumWidth(datum->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 36);
    }
    CBNach = new QComboBox(this);
    CBPro = Liste(this, {GrafikProListe[0], GrafikProListe[1], GrafikProListe[2]});
    CBMassstab = Liste(this, {GrafikMassstabListe[0], GrafikMassstabListe[1]});
    CBAls = Liste(this, {GrafikAlsListe[0], GrafikAlsListe[1]});
    // Return after a changed choice evaluates again; only OK keeps the choices.
    BtnGo = new QPushButton(ToQString("Auswerten"), this);
    // BtnGo is the default button, so Return evaluates again; BtnOk loses auto-default below, so
    // it never takes Return.
    BtnGo->setDefault(true);
    connect(BtnGo, &QPushButton::clicked, this, &TFormGrafik::BtnGoClick);

    PBGrafik = new TGrafikFlaeche(this);
    ScrollBox = new QScrollArea(this);
    // The surface grows with the viewport but never below its minimum width, so scroll bars appear
    // only when the chart needs more room.
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setWidget(PBGrafik);
    connect(PBGrafik, &TGrafikFlaeche::MausBewegt, this, &TFormGrafik::PBGrafikMouseMove);
    connect(PBGrafik, &TGrafikFlaeche::Doppelklick, this, &TFormGrafik::PBGrafikDblClick);

    LblBalken = new QLabel(this);
    LblBalken->setObjectName(QStringLiteral("LblBalken"));
    BtnOk = new QPushButton(QStringLiteral("OK"), this);
    BtnOk->setAutoDefault(false);
    connect(BtnOk, &QPushButton::clicked, this, &TFormGrafik::BtnOkClick);

    auto* auswahl = new QHBoxLayout;
    // Puts the label made by Beschriftung in front of each control, in the order of the calls
    // below.
    const auto feld = [this, auswahl](const char* text, QWidget* widget) {
        auswahl->addWidget(Beschriftung(text, widget, this));
        auswahl->addWidget(widget);
    };
    feld("&Von", DTPVon);
    feld("&bis", DTPBis);
    feld("&nach", CBNach);
    feld("&pro", CBPro);
    feld("&Ma\xdf" "stab", CBMassstab);
    feld("&als", CBAls);
    auswahl->addStretch(1);
    auswahl->addWidget(BtnGo);

    auto* unten = new QHBoxLayout;
    unten->addWidget(LblBalken, 1);
    unten->addWidget(BtnOk);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(auswahl);
    // The scroll area takes all height that the two rows leave.
    layout->addWidget(ScrollBox, 1);
    layout->addLayout(unten);
}

void TFormGrafik::EinstellungenZeigen(const TGrafikEinstellungen& e)
{
    DTPVon->setDate(AlsQDate(e.Von));
    DTPBis->setDate(AlsQDate(e.Bis));
    CBNach->setCurrentIndex(e.Nach);
    CBPro->setCurrentIndex(e.Pro);
    CBMassstab->setCurrentIndex(e.Massstab);
    CBAls->setCurrentIndex(e.Als);
}

TGrafikEinstellungen TFormGrafik::Einstellungen()
{
    TGrafikEinstellungen e;
    e.Von = AlsTag(DTPVon->date());
    e.Bis = AlsTag(DTPBis->date());
    // currentIndex() is -1 when nothing is selected; such a choice is stored as 0.
    e.Nach = std::max(CBNach->currentIndex(), 0);
    e.Pro = std::max(CBPro->currentIndex(), 0);
    e.Massstab = std::max(CBMassstab->currentIndex(), 0);
    e.Als = std::max(CBAls->currentIndex(), 0);
    return e;
}

void TFormGrafik::BtnGoClick()
{
    LblBalken->clear();
    // The point named last belongs to the old chart, so it is forgotten along with the label's
    // text.
    maus_ = TGrafikMaus{};
    grafik_ = GrafikBerechnen(ctx_.Tagebuch(), GrafikAuswahlAus(Einstellungen(), nach_));
    // The surface keeps a pointer to the member grafik_, which lives as long as the window.
    PBGrafik->Zeigen(&grafik_);
}

void TFormGrafik::PBGrafikMouseMove(int x, int y)
{
    // When Bewegt returns no text, the label keeps what it showed.
    if (const auto text = maus_.Bewegt(grafik_, PBGrafik->width(), PBGrafik->height(), x, y))
        LblBalken->setText(ToQString(*text));
}

void TFormGrafik::PBGrafikDblClick(int x, int y)
{
    // Nothing happens when the pixel hits no point or no unit belongs to that point.
    const auto punkt = PunktBei(grafik_, PBGrafik->width(), PBGrafik->height(), x, y);
    if (!punkt) return;
    const auto einheit = EinheitZumPunkt(ctx_.Tagebuch(), grafik_, *punkt);
    if (!einheit) return;
    {
        // The block ends the unit window before the chart is computed again, so the new chart sees
        // any change made to the unit.
        TFormEinheit form(ctx_, *einheit, this);
        form.exec();
    }
    BtnGoClick();
}

void TFormGrafik::BtnOkClick()
{
    // Only OK writes the settings; closing the window any other way keeps the stored ones.
    GrafikEinstellungenSchreiben(ctx_.Ini, Einstellungen());
    accept();
}

}  // namespace pendrix
