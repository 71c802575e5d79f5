/*
 * Builds the shoe evaluation window, which fills its grid once in the constructor and again on
 * each "Neu auswerten". The settings are read from the ini file in the constructor and written in
 * the destructor, so they are kept however the window is closed. BtnGoClick reads the dates from
 * the screen each time, turns them into date strings and passes the exclusion date only while its
 * tick is set.
 */
#include "reports/gui/form_schuh.h"

#include "controls/gui/date_edit.h"
#include "controls/gui/val_string_grid.h"
#include "reports/gui/report_grid.h"
#include "shell/app_context.h"
#include "shell/gui/qt_text.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pendrix {

namespace {

constexpr const char* kFensterName = "Schuhauswertung";

QDate AlsQDate(const TDateTime& t) { return QDate(t.Jahr, t.Monat, t.Tag); }

TDateTime AlsTag(const QDate& d) { return {d.year(), d.month(), d.day(), 0, 0, 0}; }

}  // namespace

TFormSchuh::TFormSchuh(TAppContext& ctx, QWidget* parent) : TWindowFrame(parent), ctx_(ctx)
{
    DTPVon = new TDateEdit(this);
    DTPBis = new TDateEdit(this);
    BtnGo = new QPushButton(ToQString("Neu auswerten"), this);
    BtnGo->setDefault(true);
    connect(BtnGo, &QPushButton::clicked, this, &TFormSchuh::BtnGoClick);
    CBAusschluss = new QCheckBox(
        ToQString("Nur Schuhe ber\xfc" "cksichtigen, die benutzt worden sind nach folgendem Datum:"), this);
    DTPAusschluss = new TDateEdit(this);
    // The exclusion date can be edited only while the tick is set.
    connect(CBAusschluss, &QCheckBox::toggled, DTPAusschluss, &QWidget::setEnabled);
    VSGSchuhe = NeuesAnzeigeRaster(this);

    auto* zeitraum = new QHBoxLayout;
    zeitraum->addWidget(new QLabel(ToQString("Von"), this));
    zeitraum->addWidget(DTPVon);
    zeitraum->addWidget(new QLabel(ToQString("bis"), this));
    zeitraum->addWidget(DTPBis);
    zeitraum->addStretch(1);
    zeitraum->addWidget(BtnGo);
    auto* ausschluss = new QHBoxLayout;
    ausschluss->addWidget(CBAusschluss);
    ausschluss->addWidget(DTPAusschluss);
    ausschluss->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(zeitraum);
    layout->addLayout(ausschluss);
    layout->addWidget(VSGSchuhe, 1);

    const TSchuhEinstellungen e = SchuhEinstellungenLesen(ctx_.Ini, ctx_.Tagebuch());
    DTPVon->setDate(AlsQDate(e.Von));
    DTPBis->setDate(AlsQDate(e.Bis));
    DTPAusschluss->setDate(AlsQDate(e.Ausschlussdatum));
    CBAusschluss->setChecked(e.Ausschluss);
    // setChecked emits toggled only when the state changes, so with the tick off from the start
    // the date edit would stay enabled without this line.
    DTPAusschluss->setEnabled(e.Ausschluss);
    SetUpFrame({.Title = "Kilometerleistung der Schuhe",
                .HelpContext = kHilfeSchuh,
                .GeometryKey = kFensterName,
                .DefaultSize = {720, 360}},
               &ctx_.Ini);
    // The grid is filled before the window is shown.
    BtnGoClick();
}

// The settings are written whenever the window is destroyed, so Escape or the close box keeps them
// too.
TFormSchuh::~TFormSchuh() { SchuhEinstellungenSchreiben(ctx_.Ini, Einstellungen()); }

void SchuhauswertungOeffnen(TAppContext& ctx, QWidget* parent)
{
    TFormSchuh form(ctx, parent);
    form.exec();
}

TSchuhEinstellungen TFormSchuh::Einstellungen()
{
    TSchuhEinstellungen e;
    e.Von = AlsTag(DTPVon->date());
    e.Bis = AlsTag(DTPBis->date());
    e.Ausschlussdatum = AlsTag(DTPAusschluss->date());
    e.Ausschluss = CBAusschluss->isChecked();
    return e;
}

void TFormSchuh::BtnGoClick()
{
    const TSchuhEinstellungen e = Einstellungen();
    // With no value the evaluation takes every shoe; the exclusion date itself stays on screen and
    // in the settings.
    std::optional<std::string> ausschluss;
    if (e.Ausschluss) ausschluss = DateStrFromDateTime(e.Ausschlussdatum);
    RasterFuellen(*VSGSchuhe, SchuhTabelle(SchuhAuswertung(ctx_.Tagebuch(), DateStrFromDateTime(e.Von),
                                                           DateStrFromDateTime(e.Bis), ausschluss)));
}

}  // namespace pendrix
