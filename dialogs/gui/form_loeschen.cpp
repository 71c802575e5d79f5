/*
 * Implements "Bereiche löschen": the constructor builds the controls, restores the window geometry
 * from the settings and pre-fills the date range from LoeschBereichVorgabe. Each click on BtnGo
 * runs BereicheLoeschen on the diary with the ticked kinds of data, shows the result text and
 * leaves the window open for the next range. LoeschenOeffnen opens it only when there is something
 * to delete.
 */
#include "dialogs/gui/form_loeschen.h"

#include "controls/gui/date_edit.h"
#include "dialogs/range_deletion.h"
#include "shell/app_context.h"
#include "shell/gui/qt_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pendrix {

namespace {

// The settings once wrote the key with a capital B; the settings file ignores letter case.
constexpr const char* kFensterName = "FensterLoeschebereich";

// The fields are copied one to one; no time part is carried.
QDate AlsQDate(const TDateTime& t) { return QDate(t.Jahr, t.Monat, t.Tag); }

// The time is set to midnight before formatting, so only the day matters.
std::string AlsDatum(const QDate& d) { return DateStrFromDateTime({d.year(), d.month(), d.day(), 0, 0, 0}); }

}  // namespace

TFormLoeschen::TFormLoeschen(TAppContext& ctx, QWidget* parent) : TWindowFrame(parent), ctx_(ctx)
{
    DTPVon = new TDateEdit(this);
    DTPBis = new TDateEdit(this);
    auto* vonLabel = new QLabel(ToQString("&Von"), this);
    vonLabel->setBuddy(DTPVon);
    auto* bisLabel = new QLabel(ToQString("&bis"), this);
    bisLabel->setBuddy(DTPBis);
    CBUeb = new QCheckBox(ToQString("\xdc" "bungseinheiten"), this);
    CBPlan = new QCheckBox(ToQString("Geplante Einheiten"), this);
    CBBemerkungen = new QCheckBox(ToQString("Feld \"Bemerkungen\""), this);
    BtnGo = new QPushButton(ToQString("L\xf6schvorgang &starten"), this);
    // BitBtn2 is the cancel button; it only closes the window.
    BitBtn2 = new QPushButton(ToQString("Abbrechen"), this);
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    LblDurchgefuehrt = new QLabel(this);
    LblDurchgefuehrt->setWordWrap(true);
    connect(BtnGo, &QPushButton::clicked, this, &TFormLoeschen::BtnGoClick);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    auto* daten = new QGridLayout;
    daten->addWidget(vonLabel, 0, 0);
    daten->addWidget(DTPVon, 0, 1);
    daten->addWidget(bisLabel, 1, 0);
    daten->addWidget(DTPBis, 1, 1);
    // The empty third column takes the extra width, so the date edits keep their natural size.
    daten->setColumnStretch(2, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BtnGo);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(daten);
    layout->addWidget(CBUeb);
    layout->addWidget(CBPlan);
    layout->addWidget(CBBemerkungen);
    layout->addWidget(LblDurchgefuehrt);
    layout->addStretch(1);
    layout->addLayout(knoepfe);

    // This window gets the settings and a key, so its geometry can be kept under kFensterName.
    SetUpFrame({.Title = "Bereiche l\xf6schen",
                .HelpContext = kHilfeLoeschen,
                .GeometryKey = kFensterName,
                .DefaultSize = {420, 260}},
               &ctx_.Ini);

    // The range is proposed by LoeschBereichVorgabe from the diary as it is now.
    const auto [von, bis] = LoeschBereichVorgabe(ctx_.Tagebuch());
    DTPVon->setDate(AlsQDate(von));
    DTPBis->setDate(AlsQDate(bis));
}

TFormLoeschen::~TFormLoeschen() = default;

void TFormLoeschen::BtnGoClick()
{
    // The three boxes are passed in order: training units, plan units, remarks.
    const TLoeschAuswahl auswahl{CBUeb->isChecked(), CBPlan->isChecked(), CBBemerkungen->isChecked()};
    const TLoeschErgebnis ergebnis =
        BereicheLoeschen(ctx_.Tagebuch(), AlsDatum(DTPVon->date()), AlsDatum(DTPBis->date()), auswahl);
    LblDurchgefuehrt->setText(ToQString(LoeschErgebnisText(ergebnis)));
    // Every click marks the document as changed, whatever the result was.
    ctx_.Dokument.Geaendert = true;
}

void LoeschenOeffnen(TAppContext& ctx, QWidget* parent)
{
    // A diary with no units and no plan units opens no window.
    if (ctx.Tagebuch().Einheiten.empty() && ctx.Tagebuch().Plan.empty()) return;
    TFormLoeschen form(ctx, parent);
    form.exec();
}

}  // namespace pendrix
