/*
 * Shows one person's data for editing and keeps a copy of what the fields showed on opening. The
 * constructor fills the fields from the TPersonEingabe that PersonAnzeigen makes of the person,
 * then takes that copy through Eingabe(). ScreenChanged compares the copy with the current fields.
 * PersonBearbeiten opens the window modally. After OK it hands the edited and the opening values
 * to PersonUebernehmen, which writes into the diary's person.
 */
#include "dialogs/gui/form_person.h"

#include "controls/gui/date_edit.h"
#include "controls/gui/ul_num_edit.h"
#include "shell/app_context.h"
#include "shell/gui/qt_text.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pendrix {

namespace {

constexpr const char* kFensterName = "FensterPersonendaten";

// Makes a number field with the given count of digits and of decimals, and a comma as the decimal
// point.
TUlNumEdit* Zahlenfeld(QWidget* parent, int stellen, int nachkomma)
{
    auto* feld = new TUlNumEdit(parent);
    feld->SetDigits(stellen);
    feld->SetDecimals(nachkomma);
    feld->SetDecimalpoint(',');
    return feld;
}

}  // namespace

TFormPerson::TFormPerson(const TPerson& person, TBetterMemIniFile* ini, QWidget* parent) : TWindowFrame(parent)
{
    EdVorname = new QLineEdit(this);
    EdNachname = new QLineEdit(this);
    NumEdGewicht = Zahlenfeld(this, 5, 2);
    NumEdGroesse = Zahlenfeld(this, 3, 0);
    DTPGeburtsdatum = new TDateEdit(this);
    NumEdMaxPuls = Zahlenfeld(this, 3, 0);
    Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Knoepfe->button(QDialogButtonBox::Ok)->setText(ToQString("OK"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setText(ToQString("Abbrechen"));
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* felder = new QFormLayout;
    felder->addRow(ToQString("&Vorname:"), EdVorname);
    felder->addRow(ToQString("&Nachname:"), EdNachname);
    felder->addRow(ToQString("&Gewicht in kg:"), NumEdGewicht);
    felder->addRow(ToQString("G&r\xf6\xdf" "e in cm:"), NumEdGroesse);
    felder->addRow(ToQString("Geb&urtsdatum:"), DTPGeburtsdatum);
    felder->addRow(ToQString("&Maximalpuls:"), NumEdMaxPuls);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addStretch(1);
    layout->addWidget(Knoepfe);

    const TPersonEingabe e = PersonAnzeigen(person);
    EdVorname->setText(ToQString(e.Vorname));
    EdNachname->setText(ToQString(e.Nachname));
    NumEdGewicht->SetValue(e.GewichtKg);
    NumEdGroesse->SetValue(e.GroesseCm);
    DTPGeburtsdatum->setDate(QDate(e.Geburtsdatum.Jahr, e.Geburtsdatum.Monat, e.Geburtsdatum.Tag));
    NumEdMaxPuls->SetValue(e.Maximalpuls);
    // The copy is taken only after every field is filled, and it is read back from the fields as
    // they show them. So ScreenChanged is false right after opening, and PersonUebernehmen gets
    // the same values the user saw.
    gezeigt_ = Eingabe();

    SetUpFrame({.Title = "Pers\xf6nliche Angaben",
                .HelpContext = kHilfePerson,
                .GeometryKey = kFensterName,
                .DefaultSize = {360, 260}},
               ini);
}

TFormPerson::~TFormPerson() = default;

TPersonEingabe TFormPerson::Eingabe() const
{
    TPersonEingabe e;
    e.Vorname = FromQString(EdVorname->text());
    e.Nachname = FromQString(EdNachname->text());
    e.GewichtKg = NumEdGewicht->Value();
    e.GroesseCm = NumEdGroesse->Value();
    const QDate tag = DTPGeburtsdatum->date();
    // Only the day is edited, so the time parts are always zero; the opening copy comes from this
    // same method, so both sides of the comparison agree.
    e.Geburtsdatum = {tag.year(), tag.month(), tag.day(), 0, 0, 0};
    e.Maximalpuls = NumEdMaxPuls->Value();
    return e;
}

// Any field that differs from the opening copy counts as a change, through the == of
// TPersonEingabe.
bool TFormPerson::ScreenChanged() const { return !(Eingabe() == gezeigt_); }

bool PersonBearbeiten(TAppContext& ctx, QWidget* parent)
{
    TFormPerson form(ctx.Tagebuch().Person, &ctx.Ini, parent);
    if (form.exec() != QDialog::Accepted) return false;
    // The opening values go along with the edited ones as the second argument.
    PersonUebernehmen(form.Eingabe(), form.Gezeigt(), ctx.Tagebuch().Person);
    // The diary is marked as changed after every OK, even when no field differs.
    ctx.Dokument.Geaendert = true;
    return true;
}

}  // namespace pendrix
