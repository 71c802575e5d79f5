/*
 * Runs the route template window over the diary's route list. The list box mirrors
 * ctx_.Tagebuch().Strecken index for index, and the selected row's profile, length and description
 * fill the labels and the read-only memo. Editing, creating and deleting change that list
 * directly, set the document's changed flag and then refill the box from the diary. When opened
 * with mitAntwort, Übernehmen and Anfügen close the window with an answer made of the mode and the
 * selected row, which StreckenAuswahl hands back to its caller.
 */
#include "dialogs/gui/form_strecken.h"

#include "dialogs/gui/form_neue_strecke.h"
#include "shell/app_context.h"
#include "shell/gui/qt_text.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace pendrix {

namespace {

constexpr const char* kFensterName = "Streckenauswahlfenster";

}  // namespace

TFormStrecken::TFormStrecken(TAppContext& ctx, bool mitAntwort, QWidget* parent) : TWindowFrame(parent), ctx_(ctx)
{
    Werkzeugleiste = new QToolBar(this);
    Werkzeugleiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Opened from the main window, nobody takes an answer.
    const TPlace antwort = mitAntwort ? TPlace::ToolBar : TPlace::Hidden;
    AddActions(Werkzeugleiste,
               {
                   {&ActUebernehmen,
                    {"&\xdc" "bernehmen", "Ctrl+U", "Die ausgew\xe4hlte Streckenbeschreibung \xfc" "bernehmen"},
                    {"dialog-ok-apply", QStyle::SP_DialogApplyButton},
                    [this] { ActUebernehmenExecute(); },
                    antwort},
                   {&ActAnfuegen,
                    {"&Anf\xfcgen", "Ctrl+F", "Beschreibung anf\xfcgen, Streckenl\xe4nge dazu addieren"},
                    {"list-add", QStyle::SP_ArrowDown},
                    [this] { ActAnfuegenExecute(); },
                    antwort},
                   {&ActBearbeiten,
                    {"&Bearbeiten", "Ctrl+B", "Ausgew\xe4hlte Streckenvorlage bearbeiten"},
                    {"document-edit", QStyle::SP_FileDialogDetailedView},
                    [this] { ActBearbeitenExecute(); }},
                   {&ActNeu,
                    {"&Neu", "Ctrl+N", "Neue Streckenvorlage anlegen"},
                    {"document-new", QStyle::SP_FileDialogNewFolder},
                    [this] { ActNeuExecute(); }},
                   {&ActLoeschen,
                    {"&L\xf6schen", "Ctrl+L", "Ausgew\xe4hlte Streckenvorlage l\xf6schen"},
                    {"edit-delete", QStyle::SP_TrashIcon},
                    [this] { ActLoeschenExecute(); }},
                   {&ActAbbrechen,
                    {"Abbre&chen", "F10", "Bildschirm verlassen"},
                    {"dialog-cancel", QStyle::SP_DialogCancelButton},
                    [this] { reject(); }},
               });

    LBNamen = new QListWidget(this);
    auto* listenLabel = new QLabel(ToQString("Streckenvorlagen zur Auswahl:"), this);
    listenLabel->setBuddy(LBNamen);
    LblProfil = new QLabel(this);
    LblLaenge = new QLabel(this);
    MemoBeschreibung = new QPlainTextEdit(this);
    MemoBeschreibung->setReadOnly(true);
    connect(LBNamen, &QListWidget::currentRowChanged, this, &TFormStrecken::AuswahlZeigen);

    auto* grid = new QGridLayout;
    grid->addWidget(listenLabel, 0, 0);
    grid->addWidget(LBNamen, 1, 0, 3, 1);
    grid->addWidget(LblProfil, 1, 1);
    grid->addWidget(LblLaenge, 2, 1);
    grid->addWidget(MemoBeschreibung, 3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(Werkzeugleiste);
    layout->addLayout(grid);
    // Every tool button stays in sight, none behind the tool bar's overflow mark.
    setMinimumWidth(Werkzeugleiste->sizeHint().width() + layout->contentsMargins().left() +
                    layout->contentsMargins().right());

    SetUpFrame(
        {.Title = "Strecken", .HelpContext = kHilfeStrecken, .GeometryKey = kFensterName, .DefaultSize = {560, 340}},
        &ctx_.Ini);
    // The list is filled last, once the frame and its geometry are set up.
    ListeFuellen();
}

TFormStrecken::~TFormStrecken() = default;

void TFormStrecken::ListeFuellen()
{
    // The details are cleared first because with an empty diary list no row gets selected and
    // AuswahlZeigen returns early, so text of a route just deleted would otherwise stay on screen.
    LBNamen->clear();
    LblProfil->clear();
    LblLaenge->clear();
    MemoBeschreibung->clear();
    for (const TStrecke& s : ctx_.Tagebuch().Strecken) LBNamen->addItem(ToQString(s.Name));
    // Selecting row 0 emits currentRowChanged, which shows that route; after every refill the
    // selection therefore goes back to the first route, also after editing or deleting another
    // one.
    if (LBNamen->count() > 0) LBNamen->setCurrentRow(0);
    AuswahlZeigen();
}

void TFormStrecken::AuswahlZeigen()
{
    const int i = LBNamen->currentRow();
    const auto& strecken = ctx_.Tagebuch().Strecken;
    // Row -1 means nothing is selected; the upper bound keeps a row without a matching route from
    // indexing past the vector.
    if (i < 0 || static_cast<std::size_t>(i) >= strecken.size()) return;
    const TStrecke& s = strecken[static_cast<std::size_t>(i)];
    LblProfil->setText(ToQString(StreckeProfilText(s)));
    LblLaenge->setText(ToQString(StreckeLaengeText(s)));
    MemoBeschreibung->setPlainText(ToQStringLf(s.Beschreibung));
}

void TFormStrecken::Antworten(int modus)
{
    // The row is taken as it stands, so it is -1 when the list is empty.
    antwort_ = {modus, LBNamen->currentRow()};
    accept();
}

void TFormStrecken::ActUebernehmenExecute() { Antworten(kStreckeUebernehmen); }

void TFormStrecken::ActAnfuegenExecute() { Antworten(kStreckeAnfuegen); }

void TFormStrecken::ActBearbeitenExecute()
{
    const int i = LBNamen->currentRow();
    auto& strecken = ctx_.Tagebuch().Strecken;
    if (i < 0 || static_cast<std::size_t>(i) >= strecken.size()) return;
    // The editor works on a copy: when StreckeBearbeiten returns false, the diary's route and the
    // changed flag stay untouched.
    TStrecke kopie = strecken[static_cast<std::size_t>(i)];
    if (!StreckeBearbeiten(kopie, ctx_.Profile, this)) return;
    strecken[static_cast<std::size_t>(i)] = kopie;
    ctx_.Dokument.Geaendert = true;
    ListeFuellen();
}

void TFormStrecken::ActNeuExecute()
{
    TStrecke neu;
    if (!StreckeBearbeiten(neu, ctx_.Profile, this)) return;
    // A new route goes to the end of the vector and so shows up as the last row after the refill.
    ctx_.Tagebuch().Strecken.push_back(neu);
    ctx_.Dokument.Geaendert = true;
    ListeFuellen();
}

void TFormStrecken::ActLoeschenExecute()
{
    const int i = LBNamen->currentRow();
    auto& strecken = ctx_.Tagebuch().Strecken;
    if (i < 0 || static_cast<std::size_t>(i) >= strecken.size()) return;
    // List row and vector index match, so row i removes route i.
    strecken.erase(strecken.begin() + i);
    ctx_.Dokument.Geaendert = true;
    ListeFuellen();
}

TStreckenAntwort StreckenAuswahl(TAppContext& ctx, QWidget* parent, bool mitAntwort)
{
    TFormStrecken form(ctx, mitAntwort, parent);
    // Abbrechen, Escape or the close box end with reject and yield the default answer; only
    // accept, reached through Antworten, returns the recorded one.
    if (form.exec() != QDialog::Accepted) return {};
    return form.Antwort();
}

}  // namespace pendrix
