/*
 * Runs the modal dialog that edits a filter record. The constructor builds two condition rows,
 * keeps their controls in zeilen_ and shows either the record in force or the stored preset
 * through Zeigen; Zustand reads the screen back as a TFilterFenster, and gezeigt_ keeps the state
 * first shown so ScreenChanged can tell edits. Changing a row's quantity runs ZeilenAuslegen,
 * which shows the bound edits, the choice box or the text edit for that quantity's kind. Ok writes
 * Zustand into the caller's record; the preset action writes only to the settings.
 */
#include "reports/gui/form_filter.h"

#include "controls/gui/ul_num_edit.h"
#include "reports/gui/form_bericht.h"
#include "shell/app_context.h"
#include "shell/gui/qt_text.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace pendrix {

namespace {

// Kinds of quantity as AuswertungsfeldArt gives them; any other value, such as 0, hides every
// control of the row after the quantity list.
constexpr int kZahl = 1;
constexpr int kDauer = 2;
constexpr int kTempo = 3;
constexpr int kAuswahl = 4;
constexpr int kText = 5;

// Positions of the quantities with a list of choices.
constexpr int kArt = 5;
constexpr int kProfil = 6;
constexpr int kWetter = 7;
constexpr int kSchuhe = 8;

// Bound edit for a real number with 3 decimals, 4 digits and a comma as decimal point;
// ZeileAuslegen switches it to a time form where the quantity needs one.
TUlNumEdit* Grenze(QWidget* parent)
{
    auto* edit = new TUlNumEdit(parent);
    edit->SetDecimals(3);
    edit->SetDigits(4);
    edit->SetDecimalpoint(',');
    edit->SetInputFormat(ulnumReal);
    return edit;
}

// Switches a bound edit to another form and shows its value in it, so that a duration stays
// the same number of seconds however it is shown.
void FormSetzen(TUlNumEdit* edit, TUlNumInputFormat format, TUlNumTimeFormat zeit)
{
    // Nothing to do when the form already matches; for a real number the time format is not
    // compared, as it does not apply. E.g. a bound of 90 seconds switched from duration to pace is
    // read as 90 and set back as 90.
    if (edit->InputFormat() == format && (format == ulnumReal || edit->TimeFormat() == zeit)) return;
    const long double wert = edit->Value();
    edit->SetInputFormat(format);
    edit->SetTimeFormat(zeit);
    edit->SetValue(wert);
}

// Buttons get ids 0, 1, ... in the order of texte, the same numbers as Undexist and Und, so Zeigen
// and Zustand use them directly.
QGroupBox* Radiogruppe(const char* titel, std::initializer_list<const char*> texte, QButtonGroup*& knoepfe,
                       QWidget* parent)
{
    auto* gruppe = new QGroupBox(ToQString(titel), parent);
    knoepfe = new QButtonGroup(gruppe);
    auto* layout = new QHBoxLayout(gruppe);
    int id = 0;
    for (const char* text : texte) {
        auto* knopf = new QRadioButton(ToQString(text), gruppe);
        knoepfe->addButton(knopf, id++);
        layout->addWidget(knopf);
    }
    layout->addStretch(1);
    return gruppe;
}

}  // namespace

TFormFilter::TFormFilter(TAppContext& ctx, TFilterEinstellungen& filter, QWidget* parent)
        : TWindowFrame(parent), ctx_(ctx), filter_(filter)
{
    Werkzeugleiste = new QToolBar(this);
    Werkzeugleiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AddActions(Werkzeugleiste,
               {
                   {&ActOk,
                    {"Ok", "", "Filterbedingungen \xfc" "bernehmen."},
                    {"dialog-ok", QStyle::SP_DialogOkButton},
                    [this] { ActOkExecute(); }},
                   {&ActAbbrechen,
                    {"Abbrechen", "", "Abbrechen."},
                    {"dialog-cancel", QStyle::SP_DialogCancelButton},
                    [this] { reject(); }},
                   {&ActVorgabeSpeichern,
                    {"Als Vorgabe speichern", "", "Eingestellte Filterbedingungen als Vorgabe in zrt.ini speichern."},
                    {"document-save", QStyle::SP_DialogSaveButton},
                    [this] { ActVorgabeSpeichernExecute(); }},
               });

    // One checkable row per quantity; the first kFilterGroessen rows carry the record's Unleer
    // flags.
    CBExist = new QListWidget(this);
    RdGrpUndExist =
        Radiogruppe("Mu\xdf zutreffen f\xfcr", {"eines der Felder", "alle Felder"}, RdGrpUndExistKnoepfe, this);
    RdGrpUnd = Radiogruppe("", {"und", "oder"}, RdGrpUndKnoepfe, this);

    auto* hinweis = new QLabel(
        ToQString(
            "Nur Trainingseinheiten ber\xfc" "cksichtigen, bei denen die folgenden Gr\xf6\xdf" "en nicht leer bzw. ungleich Null sind:"),
        this);
    hinweis->setWordWrap(true);
    auto* bedingungen = new QLabel(ToQString("Diese Einheiten m\xfcssen folgende Bedingungen erf\xfcllen:"), this);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(Werkzeugleiste);
    layout->addWidget(hinweis);
    layout->addWidget(CBExist, 1);
    layout->addWidget(RdGrpUndExist);
    layout->addWidget(bedingungen);
    layout->addLayout(ErstelleZeile(CBFeld1, LblEinleitung1, NumEdUg1, LblUnd1, NumEdOg1, Ed1, CB1));
    layout->addWidget(RdGrpUnd);
    layout->addLayout(ErstelleZeile(CBFeld2, LblEinleitung2, NumEdUg2, LblUnd2, NumEdOg2, Ed2, CB2));
    // ErstelleZeile sets the members through its reference parameters, so zeilen_ can only be
    // filled after both calls, and it must be filled before Zeigen, which walks zeilen_.
    zeilen_ = {Zeile{CBFeld1, LblEinleitung1, NumEdUg1, LblUnd1, NumEdOg1, Ed1, CB1},
               Zeile{CBFeld2, LblEinleitung2, NumEdUg2, LblUnd2, NumEdOg2, Ed2, CB2}};

    // The conditions in force for this run; the stored preset while none are.
    Zeigen(FilterAktiv(filter_) ? FilterFensterAus(filter_) : FilterVorgabeLesen(ctx_.Ini));
    // Connected only after Zeigen, so clearing and selecting the lists there does not lay out the
    // rows again for each change; Zeigen lays them out once itself.
    for (const Zeile& z : zeilen_) connect(z.Feld, &QComboBox::currentIndexChanged, this, &TFormFilter::ZeilenAuslegen);
    // Taken from the controls rather than from the state passed to Zeigen, so a text that the
    // row's kind ignores does not count as a change.
    gezeigt_ = Zustand();

    // The report's help page describes the conditions too.
    SetUpFrame({.Title = "Filterbedingungen", .HelpContext = kHilfeBericht, .DefaultSize = {560, 560}}, nullptr);
}

bool TFormFilter::ScreenChanged() const { return Zustand() != gezeigt_; }

// The row's controls side by side; the choice box and the text edit stand where the lower
// bound stands, as only one of the three is ever shown.
QLayout* TFormFilter::ErstelleZeile(QComboBox*& feld, QLabel*& einleitung, TUlNumEdit*& ug, QLabel*& und,
                                    TUlNumEdit*& og, QLineEdit*& ed, QComboBox*& cb)
{
    feld = new QComboBox(this);
    einleitung = new QLabel(this);
    ug = Grenze(this);
    und = new QLabel(ToQString("und"), this);
    og = Grenze(this);
    ed = new QLineEdit(this);
    cb = new QComboBox(this);
    // Editable, so a choice no longer in the list can still be shown and kept.
    cb->setEditable(true);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(feld);
    zeile->addWidget(einleitung);
    zeile->addWidget(ug);
    zeile->addWidget(cb, 1);
    zeile->addWidget(ed, 1);
    zeile->addWidget(und);
    zeile->addWidget(og);
    zeile->addStretch(0);
    return zeile;
}

// Rebuilds the lists from scratch each time; position 0 of each quantity list is "keine
// Bedingung", so position n stands for Auswertungsfelder entry n - 1.
void TFormFilter::Zeigen(const TFilterFenster& v)
{
    CBExist->clear();
    for (const Zeile& z : zeilen_) {
        z.Feld->clear();
        z.Feld->addItem(ToQString("keine Bedingung"));
    }
    for (const TAuswertungsfeld& f : Auswertungsfelder) {
        auto* item = new QListWidgetItem(ToQString(f.Name), CBExist);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        for (const Zeile& z : zeilen_) z.Feld->addItem(ToQString(f.Name));
    }
    for (std::size_t i = 0; i < kFilterGroessen; ++i)
        CBExist->item(static_cast<int>(i))->setCheckState(v.Unleer[i] ? Qt::Checked : Qt::Unchecked);
    CBFeld1->setCurrentIndex(v.Bedfeld1);
    CBFeld2->setCurrentIndex(v.Bedfeld2);
    RdGrpUndExistKnoepfe->button(v.Undexist)->setChecked(true);
    RdGrpUndKnoepfe->button(v.Und)->setChecked(true);
    // The values go in before ZeilenAuslegen, which switches each edit's form while keeping its
    // value in seconds.
    NumEdUg1->SetValue(v.Ug1);
    NumEdUg2->SetValue(v.Ug2);
    NumEdOg1->SetValue(v.Og1);
    NumEdOg2->SetValue(v.Og2);
    ZeilenAuslegen();
    // The texts come last because ZeilenAuslegen refills the choice boxes; both controls get the
    // text, and Zustand reads only the one the kind shows.
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const QString text = ToQString(i == 0 ? v.Text1 : v.Text2);
        zeilen_[i].CB->setEditText(text);
        zeilen_[i].Ed->setText(text);
    }
}

void TFormFilter::ZeilenAuslegen()
{
    for (const Zeile& z : zeilen_) ZeileAuslegen(z);
}

void TFormFilter::ZeileAuslegen(const Zeile& z)
{
    const int feld = z.Feld->currentIndex() - 1;
    const int art = AuswertungsfeldArt(feld);
    // Hiding everything first means each case shows only its own controls, and an unknown kind
    // leaves just the quantity list.
    for (QWidget* w : std::initializer_list<QWidget*>{z.Einleitung, z.Ug, z.Und, z.Og, z.Ed, z.CB})
        w->setVisible(false);
    switch (art) {
    case kZahl:
    case kDauer:
    case kTempo:
        z.Einleitung->setText(ToQString("im Bereich zwischen"));
        for (TUlNumEdit* grenze : {z.Ug, z.Og}) {
            // Number: plain real; duration: time in hours, minutes and seconds; pace: time in
            // minutes and seconds.
            if (art == kZahl) FormSetzen(grenze, ulnumReal, ulnumHourMinSec);
            if (art == kDauer) FormSetzen(grenze, ulnumTime, ulnumHourMinSec);
            if (art == kTempo) FormSetzen(grenze, ulnumTime, ulNumMinSec);
        }
        for (QWidget* w : std::initializer_list<QWidget*>{z.Einleitung, z.Ug, z.Und, z.Og}) w->setVisible(true);
        break;
    case kAuswahl:
        z.Einleitung->setText(ToQString("ist gleich"));
        // The choice box is refilled on every layout, from the list that belongs to the quantity.
        AuswahlFuellen(z.CB, feld);
        z.Einleitung->setVisible(true);
        z.CB->setVisible(true);
        break;
    case kText:
        z.Einleitung->setText(ToQString("enth\xe4lt"));
        z.Einleitung->setVisible(true);
        z.Ed->setVisible(true);
        break;
    default: break;
    }
}

void TFormFilter::AuswahlFuellen(QComboBox* cb, int feld)
{
    cb->clear();
    // Kind, profile and weather come from the context's history lists, shoes from the diary's
    // shoes by name; any other position leaves the box empty.
    const THistList* liste = feld == kArt      ? &ctx_.Trainingsarten
                             : feld == kProfil ? &ctx_.Profile
                             : feld == kWetter ? &ctx_.Wetter
                                               : nullptr;
    if (liste)
        for (const std::string& eintrag : liste->Items()) cb->addItem(ToQString(eintrag));
    if (feld == kSchuhe)
        for (const TSchuh& schuh : ctx_.Tagebuch().Schuhe) cb->addItem(ToQString(schuh.Name));
}

std::string TFormFilter::ZeilenText(const Zeile& z) const
{
    const int art = AuswertungsfeldArt(z.Feld->currentIndex() - 1);
    // Only the control the kind shows gives a text; a number or no condition gives an empty
    // string.
    if (art == kAuswahl) return FromQString(z.CB->currentText());
    if (art == kText) return FromQString(z.Ed->text());
    return {};
}

TFilterFenster TFormFilter::Zustand() const
{
    TFilterFenster f;
    for (std::size_t i = 0; i < kFilterGroessen; ++i)
        f.Unleer[i] = CBExist->item(static_cast<int>(i))->checkState() == Qt::Checked;
    f.Undexist = std::max(RdGrpUndExistKnoepfe->checkedId(), 0);
    f.Bedfeld1 = std::max(CBFeld1->currentIndex(), 0);
    f.Bedfeld2 = std::max(CBFeld2->currentIndex(), 0);
    f.Und = std::max(RdGrpUndKnoepfe->checkedId(), 0);
    f.Ug1 = static_cast<double>(NumEdUg1->Value());
    f.Og1 = static_cast<double>(NumEdOg1->Value());
    f.Ug2 = static_cast<double>(NumEdUg2->Value());
    f.Og2 = static_cast<double>(NumEdOg2->Value());
    f.Text1 = ZeilenText(zeilen_[0]);
    f.Text2 = ZeilenText(zeilen_[1]);
    return f;
}

void TFormFilter::ActOkExecute()
{
    // The record is changed only here, just before the dialog closes accepted.
    FilterUebernehmen(Zustand(), filter_);
    accept();
}

// Stores the screen as the preset; the record in force and the open dialog stay as they are.
void TFormFilter::ActVorgabeSpeichernExecute() { FilterVorgabeSchreiben(ctx_.Ini, Zustand()); }

bool FilterBearbeiten(TAppContext& ctx, TFilterEinstellungen& filter, QWidget* parent)
{
    TFormFilter form(ctx, filter, parent);
    // True only for Ok; Abbrechen or closing gives false.
    return form.exec() == QDialog::Accepted;
}

}  // namespace pendrix
