#include "dialogs/gui/form_rechner.h"

#include "dialogs/converter.h"
#include "shell/gui/qt_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace pendrix {

namespace {

constexpr const char* kFensterName = "FensterRechner";

constexpr const char* kAnleitung =
    "Rechts in ein Feld klicken, um es zu l\xf6schen. \"L\xf6schen\"-Schaltfl\xe4" "che l\xf6scht alle Felder. "
    "Errechnet wird immer der Inhalt des jeweils freien Feldes. Ist keines frei, wird die Geschwindigkeit "
    "errechnet.";

TUlNumEdit* Zeile(QGridLayout* grid, int row, const char* caption, const char* einheit, QWidget* parent)
{
    auto* edit = new TUlNumEdit(parent);
    grid->addWidget(Beschriftung(caption, edit, parent), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(ToQString(einheit), parent), row, 2);
    return edit;
}

}  // namespace

TFormRechner::TFormRechner(TBetterMemIniFile& ini, QWidget* parent)
    : TWindowFrame(parent)
{
    auto* anleitung = new QLabel(ToQString(kAnleitung), this);
    anleitung->setWordWrap(true);

    auto* grid = new QGridLayout;
    NumZeit = Zeile(grid, 0, "Zeit:", "Stunden (h:mm:ss)", this);
    NumZeit->SetInputFormat(ulnumTime);
    NumZeit->SetTimeFormat(ulnumHourMinSec);
    NumStrecke = Zeile(grid, 1, "Strecke:", "km", this);
    NumStrecke->SetDigits(7);
    NumStrecke->SetDecimals(3);
    NumStrecke->SetDecimalpoint(',');
    NumGeschwindigkeit = Zeile(grid, 2, "Geschwindigkeit:", "min/km", this);
    NumGeschwindigkeit->SetInputFormat(ulnumTime);
    NumGeschwindigkeit->SetTimeFormat(ulNumMinSec);
    for (TUlNumEdit* edit : {NumZeit, NumStrecke, NumGeschwindigkeit}) {
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->installEventFilter(this);
    }

    BtnGo = new QPushButton(ToQString("Berechnen"), this);
    BtnGo->setDefault(true);
    BtnLoeschen = new QPushButton(ToQString("L\xf6schen"), this);
    BtnCancel = new QPushButton(ToQString("Fertig"), this);
    connect(BtnGo, &QPushButton::clicked, this, &TFormRechner::BtnGoClick);
    connect(BtnLoeschen, &QPushButton::clicked, this, &TFormRechner::BtnLoeschenClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BtnGo);
    knoepfe->addWidget(BtnLoeschen);
    knoepfe->addWidget(BtnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(anleitung);
    layout->addLayout(grid);
    layout->addLayout(knoepfe);

    SetUpFrame({.Title = "Strecken/Zeit-Rechner", .HelpContext = kHilfeRechner, .GeometryKey = kFensterName,
                .DefaultSize = {420, 220}},
               &ini);
}

TFormRechner::~TFormRechner() = default;

void TFormRechner::BtnGoClick()
{
    const TRechnerErgebnis r = Berechnen(NumZeit->Value(), NumStrecke->Value(), NumGeschwindigkeit->Value());
    switch (r.Feld) {
    case TRechnerFeld::Zeit: NumZeit->SetValue(r.Wert); break;
    case TRechnerFeld::Strecke: NumStrecke->SetValue(r.Wert); break;
    case TRechnerFeld::Geschwindigkeit: NumGeschwindigkeit->SetValue(r.Wert); break;
    case TRechnerFeld::Keins: break;
    }
}

void TFormRechner::BtnLoeschenClick()
{
    for (TUlNumEdit* edit : {NumZeit, NumStrecke, NumGeschwindigkeit}) edit->clear();
}

bool TFormRechner::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (auto* edit = qobject_cast<TUlNumEdit*>(watched)) {
            edit->clear();
            return true;
        }
    }
    return TWindowFrame::eventFilter(watched, event);
}

void RechnerOeffnen(TBetterMemIniFile& ini, QWidget* parent, const std::string& zeit, const std::string& strecke,
                    const std::string& geschwindigkeit)
{
    TFormRechner form(ini, parent);
    form.NumZeit->SetText(zeit);
    form.NumStrecke->SetText(strecke);
    form.NumGeschwindigkeit->SetText(geschwindigkeit);
    form.exec();
}

}  // namespace pendrix
