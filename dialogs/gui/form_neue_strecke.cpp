#include "dialogs/gui/form_neue_strecke.h"

#include "controls/gui/ul_num_edit.h"
#include "dialogs/routes.h"
#include "shell/gui/help.h"
#include "shell/gui/qt_text.h"
#include "shell/hist.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pendrix {

TFormNeueStrecke::TFormNeueStrecke(const TStrecke& strecke, const THistList& profile, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(ToQString("Neue Strecke anlegen"));
    SetHilfeKontext(this, kHilfeStrecken);

    EdName = new QLineEdit(ToQString(strecke.Name), this);
    CBProfil = new QComboBox(this);
    CBProfil->setEditable(true);
    CBProfil->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& p : profile.Items()) CBProfil->addItem(ToQString(p));
    CBProfil->setEditText(ToQString(strecke.Profil));
    UlNumLaenge = new TUlNumEdit(this);
    UlNumLaenge->SetDigits(7);
    UlNumLaenge->SetDecimals(3);
    UlNumLaenge->SetDecimalpoint(',');
    UlNumLaenge->SetStoreFactor(1000);  // kept as whole metres
    UlNumLaenge->SetValue(strecke.Laenge / 1000.0L);
    MemoBeschreibung = new QPlainTextEdit(ToQStringLf(strecke.Beschreibung), this);
    MemoBeschreibung->setTabChangesFocus(true);

    auto* laenge = new QHBoxLayout;
    laenge->addWidget(UlNumLaenge);
    laenge->addWidget(new QLabel(ToQString("km"), this));
    laenge->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(Beschriftung("Name:", EdName, this), 0, 0);
    grid->addWidget(EdName, 0, 1);
    grid->addWidget(Beschriftung("Profil:", CBProfil, this), 1, 0);
    grid->addWidget(CBProfil, 1, 1);
    grid->addWidget(Beschriftung("L\xe4nge:", UlNumLaenge, this), 2, 0);
    grid->addLayout(laenge, 2, 1);
    grid->addWidget(Beschriftung("Beschreibung:", MemoBeschreibung, this), 3, 0, Qt::AlignTop);
    grid->addWidget(MemoBeschreibung, 3, 1);

    Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Knoepfe->button(QDialogButtonBox::Ok)->setText(ToQString("OK"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setText(ToQString("Abbrechen"));
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Knoepfe);
    resize(420, 300);
}

TStrecke TFormNeueStrecke::Strecke()
{
    return StreckeAusEingabe(FromQString(EdName->text()), FromQString(CBProfil->currentText()),
                             static_cast<double>(UlNumLaenge->Value()),
                             FromQStringCrLf(MemoBeschreibung->toPlainText()));
}

bool StreckeBearbeiten(TStrecke& strecke, const THistList& profile, QWidget* parent)
{
    TFormNeueStrecke form(strecke, profile, parent);
    if (form.exec() != QDialog::Accepted || form.EdName->text().isEmpty()) return false;
    strecke = form.Strecke();
    return true;
}

}  // namespace pendrix
