/*
 * Implements the route edit dialog from the Designer form. The constructor copies the form's
 * controls to public members, sets up the length field, fills all controls from the given route
 * and keeps the route the controls then show. Strecke() reads the controls back through
 * StreckeAusEingabe, ScreenChanged compares that with the kept copy, and StreckeBearbeiten writes
 * the result back only after OK with a name.
 */
#include "dialogs/gui/form_neue_strecke.h"

#include "controls/gui/ul_num_edit.h"
#include "dialogs/routes.h"
#include "shell/gui/qt_text.h"
#include "shell/hist.h"
#include "ui_form_neue_strecke.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pendrix {

TFormNeueStrecke::TFormNeueStrecke(const TStrecke& strecke, const THistList& profile, QWidget* parent)
        : TWindowFrame(parent), ui_(std::make_unique<Ui::FormNeueStrecke>())
{
    // The form must be set up before its controls are used.
    ui_->setupUi(this);
    EdName = ui_->EdName;
    CBProfil = ui_->CBProfil;
    UlNumLaenge = ui_->UlNumLaenge;
    MemoBeschreibung = ui_->MemoBeschreibung;
    Knoepfe = ui_->Knoepfe;

    UlNumLaenge->SetDigits(7);
    UlNumLaenge->SetDecimals(3);
    // Up to 7 digits with 3 decimals and a decimal comma, so the length is shown in kilometres.
    UlNumLaenge->SetDecimalpoint(',');
    UlNumLaenge->SetStoreFactor(1000);  // kept as whole metres
    Knoepfe->button(QDialogButtonBox::Ok)->setText(ToQString("OK"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setText(ToQString("Abbrechen"));
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    EdName->setText(ToQString(strecke.Name));
    for (const std::string& p : profile.Items()) CBProfil->addItem(ToQString(p));
    CBProfil->setEditText(ToQString(strecke.Profil));
    // Laenge is divided by 1000 for display; for example 10500 is shown as 10,500.
    UlNumLaenge->SetValue(strecke.Laenge / 1000.0L);
    MemoBeschreibung->setPlainText(ToQStringLf(strecke.Beschreibung));
    // The copy is taken from the filled controls, so conversion differences from the input record
    // do not count as changes.
    gezeigt_ = Strecke();

    SetUpFrame({.Title = "Neue Strecke anlegen", .HelpContext = kHilfeStrecken, .DefaultSize = {420, 300}}, nullptr);
}

TFormNeueStrecke::~TFormNeueStrecke() = default;

TStrecke TFormNeueStrecke::Strecke() const
{
    return StreckeAusEingabe(FromQString(EdName->text()), FromQString(CBProfil->currentText()),
                             static_cast<double>(UlNumLaenge->Value()),
                             FromQStringCrLf(MemoBeschreibung->toPlainText()));
}

bool TFormNeueStrecke::ScreenChanged() const { return Strecke() != gezeigt_; }

bool StreckeBearbeiten(TStrecke& strecke, const THistList& profile, QWidget* parent)
{
    TFormNeueStrecke form(strecke, profile, parent);
    // Cancel, or OK with an empty name, leaves the caller's record untouched.
    if (form.exec() != QDialog::Accepted || form.EdName->text().isEmpty()) return false;
    strecke = form.Strecke();
    return true;
}

}  // namespace pendrix
