/*
 * Builds the window with the weekly and monthly overviews. Only the top row of dates, ticks and
 * "Neu auswerten" has a layout, inside kopf_; everything else is placed by Anordnen from the
 * window size on every resize, using fixed distances. BtnGoClick computes both overviews from the
 * screen and fills the two grids, while the HTML buttons compute again instead of reading the
 * grids. The settings are read in the constructor and written in the destructor.
 */
#include "reports/gui/form_zeit.h"

#include "controls/gui/date_edit.h"
#include "controls/gui/val_string_grid.h"
#include "core/doc_exec.h"
#include "reports/gui/report_grid.h"
#include "shell/app_context.h"
#include "shell/gui/qt_text.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace pendrix {

namespace {

constexpr const char* kFensterName = "Zeitauswertung";

// The window's fixed distances: the grids take the height less kRasterRand, the week grid
// starts kLinks from the left and is half the width less kHalbRand wide, the month grid starts
// kMitte right of the middle, and the buttons stand kKnopfAbstand above the lower edge.
constexpr int kRasterRand = 151;
constexpr int kLinks = 12;
constexpr int kHalbRand = 20;
constexpr int kMitte = 4;
constexpr int kKnopfAbstand = 62;
// The grids' top edge; the two titles stand at kTitelOben above them, and the top row at 8.
constexpr int kRasterOben = 64;
constexpr int kTitelOben = 44;

QDate AlsQDate(const TDateTime& t) { return QDate(t.Jahr, t.Monat, t.Tag); }

TDateTime AlsTag(const QDate& d) { return {d.year(), d.month(), d.day(), 0, 0, 0}; }

}  // namespace

TFormZeit::TFormZeit(TAppContext& ctx, QWidget* parent) : TWindowFrame(parent), ctx_(ctx)
{
    ErstelleSteuerelemente();
    const TZeitEinstellungen e = ZeitEinstellungenLesen(ctx_.Ini, ctx_.Tagebuch());
    DTPVon->setDate(AlsQDate(e.Von));
    DTPBis->setDate(AlsQDate(e.Bis));
    CBMitGewicht->setChecked(e.MitGewicht);
    CBMitGreif->setChecked(e.MitGreif);
    SetUpFrame({.Title = "\xdc" "bersichten f\xfcr Wochen und Monate",
                .HelpContext = kHilfeZeit,
                .GeometryKey = kFensterName,
                .DefaultSize = {880, 560}},
               &ctx_.Ini);
    // Both grids are filled before the window is shown.
    BtnGoClick();
}

// Writing in the destructor keeps the settings however the window is closed.
TFormZeit::~TFormZeit() { ZeitEinstellungenSchreiben(ctx_.Ini, Einstellungen()); }

void ZeitOeffnen(TAppContext& ctx, QWidget* parent)
{
    TFormZeit form(ctx, parent);
    form.exec();
}

void TFormZeit::ErstelleSteuerelemente()
{
    kopf_ = new QWidget(this);
    DTPVon = new TDateEdit(kopf_);
    DTPBis = new TDateEdit(kopf_);
    CBMitGewicht = new QCheckBox(ToQString("Mit Gewicht"), kopf_);
    CBMitGreif = new QCheckBox(ToQString("Mit Greifpunkten"), kopf_);
    BtnGo = new QPushButton(ToQString("Neu auswerten"), kopf_);
    BtnGo->setDefault(true);
    connect(BtnGo, &QPushButton::clicked, this, &TFormZeit::BtnGoClick);
    auto* kopf = new QHBoxLayout(kopf_);
    // No margins, so the row's left edge lines up with kLinks like the grids below.
    kopf->setContentsMargins(0, 0, 0, 0);
    kopf->addWidget(new QLabel(ToQString("Von"), kopf_));
    kopf->addWidget(DTPVon);
    kopf->addWidget(new QLabel(ToQString("bis"), kopf_));
    kopf->addWidget(DTPBis);
    kopf->addSpacing(12);
    kopf->addWidget(CBMitGewicht);
    kopf->addWidget(CBMitGreif);
    kopf->addStretch(1);
    kopf->addWidget(BtnGo);

    LblWoche = new QLabel(ToQString("Wochen\xfc" "bersicht"), this);
    LblMonat = new QLabel(ToQString("Monats\xfc" "bersicht"), this);
    VSGWoche = NeuesAnzeigeRaster(this);
    VSGMonat = NeuesAnzeigeRaster(this);
    LblWoche->setBuddy(VSGWoche);
    LblMonat->setBuddy(VSGMonat);
    BtnWoche = new QPushButton(ToQString("HTML-Wochentabelle erzeugen"), this);
    BtnMonat = new QPushButton(ToQString("HTML-Monatstabelle erzeugen"), this);
    // Neither HTML button takes Return, which stays with BtnGo.
    BtnWoche->setAutoDefault(false);
    BtnMonat->setAutoDefault(false);
    connect(BtnWoche, &QPushButton::clicked, this, &TFormZeit::BtnWocheClick);
    connect(BtnMonat, &QPushButton::clicked, this, &TFormZeit::BtnMonatClick);

    // The window is as wide as the row at the top and the two buttons need, and high
    // enough for a few grid rows.
    const int breit =
        std::max(kopf_->sizeHint().width() + 2 * kLinks,
                 2 * (std::max(BtnWoche->sizeHint().width(), BtnMonat->sizeHint().width()) + 2 * kHalbRand));
    setMinimumSize(breit, kRasterRand + 120);
}

void TFormZeit::Anordnen()
{
    const int w = width();
    const int h = height();
    // Example: at 880 by 560 each grid is 420 wide, the week grid runs from 12 to 432 and the
    // month grid from 444 to 864; the grids are 409 high, from 64 to 473, and the buttons stand at
    // 498.
    const int rasterBreite = w / 2 - kHalbRand;
    // The clamp keeps the height from going negative; the minimum size already keeps it at 120 or
    // more.
    const int rasterHoehe = std::max(h - kRasterRand, 0);
    const int rechts = w / 2 + kMitte;
    kopf_->setGeometry(kLinks, 8, w - 2 * kLinks, kopf_->sizeHint().height());
    LblWoche->setGeometry(kLinks, kTitelOben, rasterBreite, LblWoche->sizeHint().height());
    LblMonat->setGeometry(rechts, kTitelOben, rasterBreite, LblMonat->sizeHint().height());
    VSGWoche->setGeometry(kLinks, kRasterOben, rasterBreite, rasterHoehe);
    VSGMonat->setGeometry(rechts, kRasterOben, rasterBreite, rasterHoehe);
    const int knopfOben = h - kKnopfAbstand;
    BtnWoche->setGeometry(kLinks, knopfOben, BtnWoche->sizeHint().width(), BtnWoche->sizeHint().height());
    BtnMonat->setGeometry(rechts, knopfOben, BtnMonat->sizeHint().width(), BtnMonat->sizeHint().height());
}

void TFormZeit::resizeEvent(QResizeEvent* event)
{
    // The frame's own handling runs first; then the children are placed for the new size.
    TWindowFrame::resizeEvent(event);
    Anordnen();
}

TZeitEinstellungen TFormZeit::Einstellungen()
{
    TZeitEinstellungen e;
    e.Von = AlsTag(DTPVon->date());
    e.Bis = AlsTag(DTPBis->date());
    e.MitGewicht = CBMitGewicht->isChecked();
    e.MitGreif = CBMitGreif->isChecked();
    return e;
}

TUebersicht TFormZeit::Auswerten(TUebersichtArt art)
{
    // The settings are read from the screen on every call, so both grids of one BtnGoClick use the
    // same range and ticks.
    const TZeitEinstellungen e = Einstellungen();
    return UebersichtBerechnen(ctx_.Tagebuch(), art, DateStrFromDateTime(e.Von), DateStrFromDateTime(e.Bis),
                               e.MitGewicht, e.MitGreif);
}

void TFormZeit::BtnGoClick()
{
    RasterFuellen(*VSGWoche, Auswerten(TUebersichtArt::Wochen).Zeilen);
    RasterFuellen(*VSGMonat, Auswerten(TUebersichtArt::Monate).Zeilen);
}

// The page is computed afresh from the dates and ticks on the screen; the grids stay as
// they are.
void TFormZeit::SeiteSchreiben(TUebersichtArt art)
{
    const std::string datei = ctx_.Programmverzeichnis + UebersichtDatei(art);
    // The page is opened only when it was written; on failure nothing is shown.
    if (UebersichtSpeichern(datei, UebersichtHtml(Auswerten(art), ctx_.Einstellungen))) DocExec(datei, 3);
}

void TFormZeit::BtnWocheClick() { SeiteSchreiben(TUebersichtArt::Wochen); }

void TFormZeit::BtnMonatClick() { SeiteSchreiben(TUebersichtArt::Monate); }

}  // namespace pendrix
