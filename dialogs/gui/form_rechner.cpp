/*
 * Wires up the Designer form of the converter and sets up its three number fields. Time is entered
 * as hours, minutes and seconds. Distance takes seven digits with three decimals and a comma. Pace
 * is entered as minutes and seconds. "Go" hands all three values to Berechnen and writes its
 * single result into the field that the result names. An event filter on the three fields turns a
 * right click into clearing that field. RechnerOeffnen fills the texts in and runs the window
 * modally, and it returns nothing.
 */
#include "dialogs/gui/form_rechner.h"

#include "dialogs/converter.h"
#include "ui_form_rechner.h"

#include <QMouseEvent>
#include <QPushButton>

namespace pendrix {

namespace {

constexpr const char* kFensterName = "FensterRechner";

}  // namespace

TFormRechner::TFormRechner(TBetterMemIniFile& ini, QWidget* parent)
        : TWindowFrame(parent), ui_(std::make_unique<Ui::FormRechner>())
{
    ui_->setupUi(this);
    // The public pointers can only be copied after setupUi, because setupUi creates the widgets.
    NumZeit = ui_->NumZeit;
    NumStrecke = ui_->NumStrecke;
    NumGeschwindigkeit = ui_->NumGeschwindigkeit;
    BtnGo = ui_->BtnGo;
    BtnLoeschen = ui_->BtnLoeschen;
    BtnCancel = ui_->BtnCancel;

    NumZeit->SetInputFormat(ulnumTime);
    NumZeit->SetTimeFormat(ulnumHourMinSec);
    NumStrecke->SetDigits(7);
    NumStrecke->SetDecimals(3);
    NumStrecke->SetDecimalpoint(',');
    NumGeschwindigkeit->SetInputFormat(ulnumTime);
    NumGeschwindigkeit->SetTimeFormat(ulNumMinSec);
    // A right click empties the field.
    for (TUlNumEdit* edit : {NumZeit, NumStrecke, NumGeschwindigkeit}) edit->installEventFilter(this);
    connect(BtnGo, &QPushButton::clicked, this, &TFormRechner::BtnGoClick);
    connect(BtnLoeschen, &QPushButton::clicked, this, &TFormRechner::BtnLoeschenClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    SetUpFrame({.Title = "Strecken/Zeit-Rechner",
                .HelpContext = kHilfeRechner,
                .GeometryKey = kFensterName,
                .DefaultSize = {420, 220}},
               &ini);
}

TFormRechner::~TFormRechner() = default;

void TFormRechner::BtnGoClick()
{
    // Berechnen decides which field gets the result; only that field is written.
    const TRechnerErgebnis r = Berechnen(NumZeit->Value(), NumStrecke->Value(), NumGeschwindigkeit->Value());
    switch (r.Feld) {
    case TRechnerFeld::Zeit: NumZeit->SetValue(r.Wert); break;
    case TRechnerFeld::Strecke: NumStrecke->SetValue(r.Wert); break;
    case TRechnerFeld::Geschwindigkeit: NumGeschwindigkeit->SetValue(r.Wert); break;
    // With no field to fill, all three fields keep what they show.
    case TRechnerFeld::Keins: break;
    }
}

void TFormRechner::BtnLoeschenClick()
{
    for (TUlNumEdit* edit : {NumZeit, NumStrecke, NumGeschwindigkeit}) edit->clear();
}

bool TFormRechner::eventFilter(QObject* watched, QEvent* event)
{
    // Only a press of the right button is handled here; every other event passes on.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (auto* edit = qobject_cast<TUlNumEdit*>(watched)) {
            edit->clear();
            // Returning true consumes the press, so the field itself never receives it.
            return true;
        }
    }
    return TWindowFrame::eventFilter(watched, event);
}

void RechnerOeffnen(TBetterMemIniFile& ini, QWidget* parent, const std::string& zeit, const std::string& strecke,
                    const std::string& geschwindigkeit)
{
    TFormRechner form(ini, parent);
    // The texts are set after construction, so the input formats set up in the constructor already
    // apply to them.
    form.NumZeit->SetText(zeit);
    form.NumStrecke->SetText(strecke);
    form.NumGeschwindigkeit->SetText(geschwindigkeit);
    form.exec();
}

}  // namespace pendrix
