/*
 * Edits the diary's shoe list in place, with the list on one side and the details of one shoe on
 * the other. gezeigt_ is the index of the shoe whose details are on screen, or -1 for none. live_
 * is switched off while the code itself changes controls, so those changes are neither taken as
 * edits nor as a change of selection. When the selection changes, the details go back into the
 * shown shoe before the next one appears. This also happens before a new shoe and before OK. What
 * has been stored stays in the diary whichever way the window is closed.
 */
#include "dialogs/gui/form_schuhverwaltung.h"

#include "controls/gui/date_edit.h"
#include "controls/gui/ul_num_edit.h"
#include "dialogs/shoes.h"
#include "shell/app_context.h"
#include "shell/gui/qt_text.h"
#include "shell/gui/user_prompts.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace pendrix {

namespace {

constexpr const char* kFensterName = "FensterSchuhverwaltung";

// The time parts of the TDateTime are dropped.
QDate AlsQDate(const TDateTime& t) { return QDate(t.Jahr, t.Monat, t.Tag); }

}  // namespace

TFormSchuhverwaltung::TFormSchuhverwaltung(TAppContext& ctx, QWidget* parent) : TWindowFrame(parent), ctx_(ctx)
{
    ErstelleSteuerelemente();
    SetUpFrame({.Title = "Schuhverwaltung",
                .HelpContext = kHilfeSchuhverwaltung,
                .GeometryKey = kFensterName,
                .DefaultSize = {620, 420}},
               &ctx_.Ini);
    // Later shoes of a name already listed go; the diary then changed.
    TLauftagebuch& tagebuch = ctx_.Tagebuch();
    const std::size_t vorher = tagebuch.Schuhe.size();
    tagebuch.SchuheBereinigen();
    // The diary is marked as changed only when the cleanup removed shoes, which shows as a shorter
    // list.
    if (tagebuch.Schuhe.size() != vorher) ctx_.Dokument.Geaendert = true;
    ListeFuellen(0);
    // live_ is switched on only after the first fill; from then on, changes of selection and of
    // the details reach AuswahlGeaendert and Bearbeitet.
    live_ = true;
}

TFormSchuhverwaltung::~TFormSchuhverwaltung() = default;

void SchuhverwaltungOeffnen(TAppContext& ctx, QWidget* parent)
{
    TFormSchuhverwaltung form(ctx, parent);
    form.exec();
}

void TFormSchuhverwaltung::ErstelleSteuerelemente()
{
    Werkzeugleiste = new QToolBar(this);
    Werkzeugleiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AddActions(Werkzeugleiste, {
                                   {&ActOk,
                                    {"Ok", "F10", "Fenster schlie\xdf" "en und alle \xc4nderungen \xfc" "bernehmen."},
                                    {"dialog-ok", QStyle::SP_DialogOkButton},
                                    [this] { ActOkExecute(); },
                                    TPlace::SeparatorAfter},
                                   {&ActNeuerSchuh,
                                    {"Neuer Schuh", "Ctrl+N", "Neuen Schuh anlegen"},
                                    {"document-new", QStyle::SP_FileIcon},
                                    [this] { ActNeuerSchuhExecute(); }},
                                   {&ActLoeschen,
                                    {"Schuh l\xf6schen", "Ctrl+L", "Ausgew\xe4hlten Schuh l\xf6schen."},
                                    {"edit-delete", QStyle::SP_TrashIcon},
                                    [this] { ActLoeschenExecute(); }},
                               });

    LBSchuhe = new QListWidget(this);
    EdBez = new QLineEdit(this);
    EdGroesse = new QLineEdit(this);
    EdHersteller = new QLineEdit(this);
    DTPAm = new TDateEdit(this);
    EdBei = new QLineEdit(this);
    EdVorlauf = new TUlNumEdit(this);
    EdVorlauf->SetDigits(5);
    EdVorlauf->SetDecimals(0);
    CBAussondern = new QCheckBox(ToQString("Nicht im Eingabefenster in der Schuhauswahl auff\xfchren."), this);
    MemoBemerkung = new QPlainTextEdit(this);
    connect(LBSchuhe, &QListWidget::currentRowChanged, this, &TFormSchuhverwaltung::AuswahlGeaendert);
    // The cast gives every element of the braced list the same type, which the range-for's
    // initializer_list needs. textEdited fires only on typing, not on setText.
    for (QLineEdit* feld : {EdBez, EdGroesse, EdHersteller, EdBei, static_cast<QLineEdit*>(EdVorlauf)})
        connect(feld, &QLineEdit::textEdited, this, &TFormSchuhverwaltung::Bearbeitet);
    // These three signals also fire when the code sets the control, so Bearbeitet checks live_.
    connect(DTPAm, &TDateEdit::dateChanged, this, &TFormSchuhverwaltung::Bearbeitet);
    connect(CBAussondern, &QCheckBox::toggled, this, &TFormSchuhverwaltung::Bearbeitet);
    connect(MemoBemerkung, &QPlainTextEdit::textChanged, this, &TFormSchuhverwaltung::Bearbeitet);

    auto* liste = new QVBoxLayout;
    liste->addWidget(Beschriftung("Vorhandene Schuhe:", LBSchuhe, this));
    liste->addWidget(LBSchuhe, 1);
    auto* vorlauf = new QHBoxLayout;
    vorlauf->addWidget(EdVorlauf);
    vorlauf->addWidget(new QLabel(ToQString("km"), this));
    vorlauf->addStretch(1);
    auto* details = new QFormLayout;
    details->addRow(Beschriftung("Bezeichnung:", EdBez, this), EdBez);
    details->addRow(Beschriftung("Gr\xf6\xdf" "e:", EdGroesse, this), EdGroesse);
    details->addRow(Beschriftung("Hersteller:", EdHersteller, this), EdHersteller);
    details->addRow(Beschriftung("Gekauft am:", DTPAm, this), DTPAm);
    details->addRow(Beschriftung("Gekauft bei:", EdBei, this), EdBei);
    details->addRow(Beschriftung("In ZRT nicht gespeicherte km:", EdVorlauf, this), vorlauf);
    details->addRow(CBAussondern);
    details->addRow(Beschriftung("Bemerkungen:", MemoBemerkung, this));
    details->addRow(MemoBemerkung);
    // The list and the fields keep their margins to the right edge as the window grows.
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(liste, 1);
    mitte->addLayout(details, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(Werkzeugleiste);
    layout->addLayout(mitte, 1);
}

void TFormSchuhverwaltung::ListeFuellen(int auswahl)
{
    const bool warLive = live_;
    // While the list is cleared and refilled, selection signals are ignored, so no details are
    // written into a shoe whose index has moved.
    live_ = false;
    LBSchuhe->clear();
    for (const TSchuh& s : ctx_.Tagebuch().Schuhe) LBSchuhe->addItem(ToQString(s.Name));
    live_ = warLive;
    // With gezeigt_ at -1, the selection at the next lines stores nothing and only shows the new
    // row.
    gezeigt_ = -1;
    // An empty list or an index out of range selects nothing and leaves gezeigt_ at -1, so later
    // saves do nothing.
    if (auswahl >= 0 && auswahl < LBSchuhe->count()) {
        LBSchuhe->setCurrentRow(auswahl);
        // A list refilled on the row it had sends no change: the details are shown here.
        if (gezeigt_ != auswahl) DetailsZeigen(auswahl);
    }
}

// The details on the screen go into the shoe shown so far, then the selected one is shown.
void TFormSchuhverwaltung::AuswahlGeaendert(int zeile)
{
    if (!live_) return;
    DetailsSpeichern();
    DetailsZeigen(zeile);
}

void TFormSchuhverwaltung::DetailsZeigen(int i)
{
    const auto& schuhe = ctx_.Tagebuch().Schuhe;
    // A row of -1, as from a cleared list, shows nothing and leaves gezeigt_ unchanged.
    if (i < 0 || static_cast<std::size_t>(i) >= schuhe.size()) return;
    const TSchuh& s = schuhe[static_cast<std::size_t>(i)];
    const bool warLive = live_;
    // Filling the controls must not count as editing, which would mark the diary as changed.
    live_ = false;
    EdBez->setText(ToQString(s.Name));
    EdGroesse->setText(ToQString(s.Groesse));
    EdHersteller->setText(ToQString(s.Hersteller));
    // A shoe without a purchase day shows today.
    DTPAm->setDate(AlsQDate(DateTimeFromDateStr(s.GekauftAm).value_or(Jetzt())));
    EdBei->setText(ToQString(s.GekauftBei));
    EdVorlauf->SetValue(s.Vorlauf);
    CBAussondern->setChecked(s.Ausgemustert);
    MemoBemerkung->setPlainText(ToQStringLf(s.Bemerkung));
    // The snapshots are read back from the controls after filling, so an untouched control
    // compares equal in DetailsAmBildschirm.
    gezeigtAm_ = DTPAm->date();
    gezeigtVorlauf_ = EdVorlauf->text();
    gezeigteBemerkung_ = MemoBemerkung->toPlainText();
    gezeigt_ = i;
    bildschirmGeaendert_ = false;
    live_ = warLive;
}

// The details as the controls show them; a control the user left alone gives the shown
// shoe's stored value.
TSchuh TFormSchuhverwaltung::DetailsAmBildschirm()
{
    // Requires a valid gezeigt_; DetailsSpeichern checks it before calling.
    const TSchuh& alt = ctx_.Tagebuch().Schuhe[static_cast<std::size_t>(gezeigt_)];
    TSchuh s;
    s.Name = FromQString(EdBez->text());
    s.Groesse = FromQString(EdGroesse->text());
    s.Hersteller = FromQString(EdHersteller->text());
    const QDate am = DTPAm->date();
    // For example, a shoe whose purchase day does not parse is shown with today. Unless the date
    // is moved, its stored text is kept, and today is not written in.
    s.GekauftAm = am == gezeigtAm_ ? alt.GekauftAm : DateStrFromDateTime({am.year(), am.month(), am.day(), 0, 0, 0});
    s.GekauftBei = FromQString(EdBei->text());
    // An untouched field keeps the stored whole number instead of going through the field's value
    // and rounding.
    s.Vorlauf = EdVorlauf->text() == gezeigtVorlauf_ ? alt.Vorlauf : RoundToInt32(EdVorlauf->Value());
    s.Ausgemustert = CBAussondern->isChecked();
    const QString bemerkung = MemoBemerkung->toPlainText();
    // Only changed text is converted to CRLF line ends; untouched text keeps its stored form.
    s.Bemerkung = bemerkung == gezeigteBemerkung_ ? alt.Bemerkung : FromQStringCrLf(bemerkung);
    return s;
}

void TFormSchuhverwaltung::DetailsSpeichern()
{
    if (gezeigt_ < 0 || static_cast<std::size_t>(gezeigt_) >= ctx_.Tagebuch().Schuhe.size()) return;
    const auto i = static_cast<std::size_t>(gezeigt_);
    // When SchuhDetailsSpeichern reports true, the list row takes the name as stored.
    if (SchuhDetailsSpeichern(ctx_.Tagebuch(), i, DetailsAmBildschirm()))
        LBSchuhe->item(gezeigt_)->setText(ToQString(ctx_.Tagebuch().Schuhe[i].Name));
    // The flag is cleared even when the store reports false.
    bildschirmGeaendert_ = false;
}

void TFormSchuhverwaltung::Bearbeitet()
{
    if (!live_) return;
    // Every edit marks the diary as changed at once, before the details are stored into the shoe.
    ctx_.Dokument.Geaendert = true;
    bildschirmGeaendert_ = true;
}

void TFormSchuhverwaltung::ActOkExecute()
{
    // The shown details are stored first, so edits to the last shoe shown are not lost.
    DetailsSpeichern();
    accept();
}

void TFormSchuhverwaltung::ActNeuerSchuhExecute()
{
    // Must come before ListeFuellen, which sets gezeigt_ to -1 and would drop the shown edits.
    DetailsSpeichern();
    const std::size_t neu = NeuerSchuh(ctx_.Tagebuch());
    ctx_.Dokument.Geaendert = true;
    ListeFuellen(static_cast<int>(neu));
}

void TFormSchuhverwaltung::ActLoeschenExecute()
{
    // The shoe to delete is the list's current row, not gezeigt_.
    const int i = LBSchuhe->currentRow();
    auto& schuhe = ctx_.Tagebuch().Schuhe;
    if (i < 0 || static_cast<std::size_t>(i) >= schuhe.size()) return;
    TDialogPrompts fragen;
    // A "no" answer leaves the list and the details as they are.
    if (!fragen.JaNein(this, SchuhLoeschenFrage(schuhe[static_cast<std::size_t>(i)].Name))) return;
    SchuhLoeschen(ctx_.Tagebuch(), static_cast<std::size_t>(i));
    ctx_.Dokument.Geaendert = true;
    // The details on the screen belong to no shoe any more and are not stored.
    gezeigt_ = -1;
    bildschirmGeaendert_ = false;
    // The first shoe is selected afterwards; an empty list shows no details.
    ListeFuellen(0);
}

}  // namespace pendrix
