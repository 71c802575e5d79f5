/*
 * Collects training files and folders in a list, through file dialogs or by dropping them on the
 * window, reads them on a worker thread and then turns what was read into diary units, showing one
 * result line per file. ActImportierenExecute starts a run: it puts the paths into a new TLesung
 * held by lesung_, starts leser_ and locks the inputs. The worker reports progress through the
 * queued Gelesen signal and checks abbrechen_ after each report; when the thread finishes,
 * LesenFertig takes the TLesung back on the GUI thread, and only there is the diary changed.
 * Closing or destroying the window goes through LesenBeenden, which stops and waits for the worker
 * and drops its results; lauf_ numbers the runs so a late finished signal of a dropped run is
 * ignored.
 */
#include "dialogs/gui/form_trainingsdateien.h"

#include "core/report_error.h"
#include "dialogs/track_import.h"
#include "shell/app_context.h"
#include "shell/gui/qt_text.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <new>
#include <stdexcept>

namespace pendrix {

namespace {

// The file dialog matches the patterns in any letter case.
constexpr const char* kDateiFilter = "Trainingsdateien (*.gpx *.tcx *.fit)";
constexpr const char* kAlleDateien = "Alle Dateien (*)";

// Paths travel as byte strings in the file system's encoding; QFile's decodeName and encodeName
// convert them to the list's text and back.
QString AlsPfad(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }
std::string AusPfad(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }

// Progress counts are size_t while QProgressBar takes int, so larger counts stop at INT_MAX:
// 3000000000 becomes 2147483647.
int AlsInt(std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, INT_MAX)); }

TIconName SymbolFuer(TTrackErgebnisArt art)
{
    switch (art) {
    case TTrackErgebnisArt::Importiert: return {"dialog-ok-apply", QStyle::SP_DialogApplyButton};
    case TTrackErgebnisArt::Doppelt: return {"dialog-information", QStyle::SP_MessageBoxInformation};
    // Skipped files fall through to the warning symbol below.
    case TTrackErgebnisArt::Uebersprungen: break;
    }
    return {"dialog-warning", QStyle::SP_MessageBoxWarning};
}

// A push button that shows and triggers the action, enabled as it is.
QPushButton* KnopfFuer(QAction* action, QWidget* parent)
{
    auto* knopf = new QPushButton(action->icon(), action->text(), parent);
    // The tooltip gets the shortcut in the platform's notation in brackets, and none when the
    // action has no shortcut.
    knopf->setToolTip(action->shortcut().isEmpty()
                          ? action->toolTip()
                          : action->toolTip() + QStringLiteral(" (") +
                                action->shortcut().toString(QKeySequence::NativeText) + QStringLiteral(")"));
    // Without auto-default, Enter does not press this button; only BtnImportieren is made the
    // default below.
    knopf->setAutoDefault(false);
    QObject::connect(knopf, &QPushButton::clicked, action, &QAction::trigger);
    // The button follows each later change of the action's enabled state, such as those
    // EingabenFreigeben makes.
    QObject::connect(action, &QAction::changed, knopf, [knopf, action] { knopf->setEnabled(action->isEnabled()); });
    return knopf;
}

}  // namespace

// What the worker hands back: the files it read, or the error that stopped it.
struct TFormTrainingsdateien::TLesung {
    std::vector<std::string> Pfade;
    // Filled by the worker; stays empty when it stopped with an exception.
    std::vector<TTrackDatei> Dateien;
    // Set only when the worker caught an exception; LesenFertig then reports it and adds nothing.
    std::string Fehler;
};

TFormTrainingsdateien::TFormTrainingsdateien(TAppContext& ctx, QWidget* parent)
        : TWindowFrame(parent), ctx_(ctx), ordner_(QDir::homePath())
{
    ErstelleSteuerelemente();
    setAcceptDrops(true);
    SetUpFrame(
        {.Title = "Trainingsdateien importieren", .HelpContext = kHilfeTrainingsdateien, .DefaultSize = {640, 520}},
        nullptr);
    // Called once the controls exist, to set the actions' first states: Entfernen and Importieren
    // off for the empty list, Abbrechen off while nothing is read.
    EingabenFreigeben(true);
    BtnDateien->setFocus();
}

// The worker uses this window's members, so it has to end before they are destroyed; LesenBeenden
// cancels it and waits.
TFormTrainingsdateien::~TFormTrainingsdateien() { LesenBeenden(); }

void TFormTrainingsdateien::ErstelleSteuerelemente()
{
    // The actions get no tool bar; they are triggered through the buttons built below, the list's
    // pop-up menu and their shortcuts.
    AddActions(nullptr,
               {
                   {&ActDateien,
                    {"&Dateien...", "Ctrl+D", "GPX-, TCX- oder FIT-Dateien zur Liste hinzuf\xfcgen"},
                    {"document-open", QStyle::SP_DialogOpenButton},
                    [this] { ActDateienExecute(); },
                    TPlace::WindowOnly},
                   {&ActOrdner,
                    {"&Ordner...", "Ctrl+O", "Einen Ordner hinzuf\xfcgen: alle GPX-, TCX- und FIT-Dateien darin"},
                    {"folder-open", QStyle::SP_DirOpenIcon},
                    [this] { ActOrdnerExecute(); },
                    TPlace::WindowOnly},
                   {&ActEntfernen,
                    {"Ent&fernen", "Del", "Die markierten Eintr\xe4ge aus der Liste nehmen"},
                    {"list-remove", QStyle::SP_DialogDiscardButton},
                    [this] { ActEntfernenExecute(); },
                    TPlace::WindowOnly},
                   {&ActImportieren,
                    {"&Importieren", "Ctrl+I", "Die Dateien lesen und als \xdc" "bungseinheiten \xfc" "bernehmen"},
                    {"document-import", QStyle::SP_ArrowDown},
                    [this] { ActImportierenExecute(); },
                    TPlace::WindowOnly},
                   {&ActAbbrechen,
                    {"Abbre&chen", "", "Das Lesen der Dateien abbrechen; das Tagebuch bleibt unver\xe4ndert"},
                    {"process-stop", QStyle::SP_BrowserStop},
                    [this] { ActAbbrechenExecute(); },
                    TPlace::WindowOnly},
               });

    LBPfade = new QListWidget(this);
    LBPfade->setObjectName(QStringLiteral("LBPfade"));
    LBPfade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LBPfade->setIconSize(QSize(16, 16));
    // Del removes entries only where the list has the focus, not while a type is typed.
    ActEntfernen->setShortcutContext(Qt::WidgetShortcut);
    LBPfade->addAction(ActEntfernen);
    LBPfade->setContextMenuPolicy(Qt::ActionsContextMenu);
    BtnDateien = KnopfFuer(ActDateien, this);
    BtnOrdner = KnopfFuer(ActOrdner, this);
    BtnEntfernen = KnopfFuer(ActEntfernen, this);

    CBArt = new QComboBox(this);
    CBArt->setObjectName(QStringLiteral("CBArt"));
    CBArt->setEditable(true);
    // Typed text is not added to the items; the box's current text is passed as the type as it
    // stands.
    CBArt->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& art : ctx_.Trainingsarten.Items()) CBArt->addItem(ToQString(art));
    CBArt->setEditText(QString());
    CBArt->setToolTip(ToQString("Die Trainingsart der importierten Einheiten; leer: keine"));

    Fortschritt = new QProgressBar(this);
    Fortschritt->setFormat(ToQString("%v von %m Dateien"));
    FortschrittZeigen(false);
    BtnImportieren = KnopfFuer(ActImportieren, this);
    BtnImportieren->setDefault(true);
    BtnAbbrechen = KnopfFuer(ActAbbrechen, this);

    LVErgebnis = new QTreeWidget(this);
    LVErgebnis->setObjectName(QStringLiteral("LVErgebnis"));
    LVErgebnis->setRootIsDecorated(false);
    LVErgebnis->setUniformRowHeights(true);
    LVErgebnis->setHeaderLabels({ToQString("Datei"), ToQString("Ergebnis")});
    LVErgebnis->header()->setStretchLastSection(true);
    LblStatus = new QLabel(this);
    LblStatus->setWordWrap(true);
    BtnSchliessen = new QPushButton(ToQString("&Schlie\xdf" "en"), this);
    BtnSchliessen->setAutoDefault(false);
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::reject);

    // Gelesen is emitted on the worker thread; the queued connection runs this slot on the GUI
    // thread, where the bar may be touched.
    connect(
        this, &TFormTrainingsdateien::Gelesen, this,
        [this](std::size_t gelesen, std::size_t anzahl) {
            // A queued call can arrive after the run has ended; its progress is then dropped.
            if (!Liest()) return;
            Fortschritt->setRange(0, AlsInt(anzahl));
            Fortschritt->setValue(AlsInt(gelesen));
        },
        Qt::QueuedConnection);
    // The selection decides whether Entfernen is enabled, so each change of it redoes the states.
    connect(LBPfade, &QListWidget::itemSelectionChanged, this, [this] { EingabenFreigeben(!Liest()); });

    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(BtnDateien);
    knoepfe->addWidget(BtnOrdner);
    knoepfe->addWidget(BtnEntfernen);
    knoepfe->addStretch(1);
    auto* auswahl = new QGridLayout;
    auswahl->addWidget(Beschriftung("Dateien und Ordner, die &gelesen werden:", LBPfade, this), 0, 0);
    auswahl->addWidget(LBPfade, 1, 0);
    auswahl->addLayout(knoepfe, 1, 1);
    auswahl->setColumnStretch(0, 1);

    auto* art = new QHBoxLayout;
    art->addWidget(Beschriftung("&Trainingsart der Einheiten:", CBArt, this));
    art->addWidget(CBArt, 1);

    auto* lesen = new QHBoxLayout;
    lesen->addWidget(Fortschritt, 1);
    lesen->addWidget(BtnImportieren);
    lesen->addWidget(BtnAbbrechen);

    auto* unten = new QHBoxLayout;
    unten->addWidget(LblStatus, 1);
    unten->addWidget(BtnSchliessen, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(auswahl, 2);
    layout->addLayout(art);
    layout->addLayout(lesen);
    layout->addWidget(Beschriftung("&Ergebnis:", LVErgebnis, this));
    layout->addWidget(LVErgebnis, 3);
    layout->addLayout(unten);
}

// A run counts from ActImportierenExecute until LesenFertig or LesenBeenden resets leser_.
bool TFormTrainingsdateien::Liest() const { return leser_ != nullptr; }

void TFormTrainingsdateien::EingabenFreigeben(bool frei)
{
    ActDateien->setEnabled(frei);
    ActOrdner->setEnabled(frei);
    ActEntfernen->setEnabled(frei && !LBPfade->selectedItems().isEmpty());
    ActImportieren->setEnabled(frei && LBPfade->count() > 0);
    // Abbrechen is enabled exactly while the inputs are locked.
    ActAbbrechen->setEnabled(!frei);
    LBPfade->setEnabled(frei);
    CBArt->setEnabled(frei);
}

// While reading the bar counts the files (it runs to and fro until they are counted); at
// rest it stands empty without a text.
void TFormTrainingsdateien::FortschrittZeigen(bool liest)
{
    Fortschritt->setTextVisible(liest);
    // A range of 0..0 makes the bar a busy indicator until the first Gelesen sets the real range;
    // 0..1 at value 0 shows an empty bar.
    Fortschritt->setRange(0, liest ? 0 : 1);
    Fortschritt->setValue(0);
}

std::vector<std::string> TFormTrainingsdateien::Pfade() const
{
    std::vector<std::string> pfade;
    for (int i = 0; i < LBPfade->count(); ++i) pfade.push_back(AusPfad(LBPfade->item(i)->text()));
    return pfade;
}

void TFormTrainingsdateien::PfadeHinzufuegen(const std::vector<std::string>& pfade)
{
    for (const std::string& pfad : pfade) {
        const QString text = AlsPfad(pfad);
        // Exact duplicates of a listed text are skipped, so adding the same folder twice lists it
        // once.
        if (!LBPfade->findItems(text, Qt::MatchExactly).isEmpty()) continue;
        // The icon shows whether the path is a folder when it is added; a path that does not exist
        // gets the file icon.
        const bool ordner = QFileInfo(text).isDir();
        new QListWidgetItem(style()->standardIcon(ordner ? QStyle::SP_DirIcon : QStyle::SP_FileIcon), text, LBPfade);
    }
    EingabenFreigeben(!Liest());
}

void TFormTrainingsdateien::ActDateienExecute()
{
    QFileDialog dialog(this, ToQString("Trainingsdateien w\xe4hlen"), ordner_);
    // The program's own dialog, the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters({ToQString(kDateiFilter), ToQString(kAlleDateien)});
    if (dialog.exec() != QDialog::Accepted) return;
    // The next file or folder dialog opens where this one ended.
    ordner_ = dialog.directory().absolutePath();
    std::vector<std::string> pfade;
    for (const QString& datei : dialog.selectedFiles()) pfade.push_back(AusPfad(datei));
    PfadeHinzufuegen(pfade);
}

namespace {

// The local files and folders a drag carries, in the file system's encoding.
std::vector<std::string> LokalePfade(const QMimeData* daten)
{
    std::vector<std::string> pfade;
    // Null data or a drag without URLs yields an empty list, and URLs that are not local files are
    // dropped.
    if (daten == nullptr || !daten->hasUrls()) return pfade;
    for (const QUrl& url : daten->urls())
        if (url.isLocalFile()) pfade.push_back(AusPfad(url.toLocalFile()));
    return pfade;
}

}  // namespace

void TFormTrainingsdateien::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag is refused while reading and when it carries no local path, so a drop is only
    // offered for usable data.
    if (!Liest() && !LokalePfade(event->mimeData()).empty()) event->acceptProposedAction();
}

void TFormTrainingsdateien::dropEvent(QDropEvent* event)
{
    const std::vector<std::string> pfade = LokalePfade(event->mimeData());
    // Checked again, since reading may have started between enter and drop.
    if (Liest() || pfade.empty()) return;
    PfadeHinzufuegen(pfade);
    event->acceptProposedAction();
}

void TFormTrainingsdateien::ActOrdnerExecute()
{
    QFileDialog dialog(this, ToQString("Ordner mit Trainingsdateien w\xe4hlen"), ordner_);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString ordner = dialog.selectedFiles().front();
    ordner_ = ordner;
    PfadeHinzufuegen({AusPfad(ordner)});
}

void TFormTrainingsdateien::ActEntfernenExecute()
{
    if (Liest()) return;
    int erste = -1;
    // selectedItems returns its list by value before the loop, and each row is looked up anew, so
    // rows moving up after each takeItem do no harm.
    for (QListWidgetItem* item : LBPfade->selectedItems()) {
        const int zeile = LBPfade->row(item);
        erste = erste < 0 ? zeile : std::min(erste, zeile);
        delete LBPfade->takeItem(zeile);
    }
    // The cursor goes to where the first removed entry stood, or to the last row if that is past
    // the end: removing rows 3 and 4 of 5 leaves 3 rows and selects row 2.
    if (erste >= 0 && LBPfade->count() > 0) LBPfade->setCurrentRow(std::min(erste, LBPfade->count() - 1));
    EingabenFreigeben(true);
}

void TFormTrainingsdateien::ActImportierenExecute()
{
    if (Liest() || LBPfade->count() == 0) return;
    LVErgebnis->clear();
    LblStatus->setText(ToQString("Die Dateien werden gelesen..."));
    FortschrittZeigen(true);
    // The flag is cleared for the new run; after a cancel it stays set until here.
    abbrechen_ = false;
    // The window owns the TLesung; the worker writes through the raw pointer, which stays valid
    // because LesenFertig and LesenBeenden both wait for the thread before releasing it.
    lesung_ = std::make_unique<TLesung>();
    lesung_->Pfade = Pfade();
    // Each run gets a new number, captured by the finished handler below.
    const unsigned lauf = ++lauf_;
    TLesung* lesung = lesung_.get();
    leser_.reset(QThread::create([this, lesung] {
        // Nothing may leave the worker: an exception there would end the program.
        try {
            lesung->Dateien =
                TrainingsdateienLesen(Trainingsdateien(lesung->Pfade), [this](std::size_t gelesen, std::size_t anzahl) {
                    // The progress goes out before the question is
                    // answered, so a cancel seen there stops this file.
                    emit Gelesen(gelesen, anzahl);
                    // Returning false asks the reading to stop; abbrechen_ is atomic because the
                    // GUI thread sets it.
                    return !abbrechen_.load();
                });
        } catch (const std::bad_alloc&) {
            lesung->Fehler = kZuWenigSpeicher;
        } catch (const std::exception& e) {
            lesung->Fehler = e.what();
        }
    }));
    // finished is delivered to this window's thread, so LesenFertig runs on the GUI thread.
    connect(leser_.get(), &QThread::finished, this, [this, lauf] { LesenFertig(lauf); });
    // Inputs are locked before the thread starts, so no second run can start while this one reads.
    EingabenFreigeben(false);
    leser_->start();
}

void TFormTrainingsdateien::ActAbbrechenExecute()
{
    if (!Liest()) return;
    // Only the flag is set; the worker sees it at its next progress report, and LesenFertig then
    // reports the cancel.
    abbrechen_ = true;
    ActAbbrechen->setEnabled(false);
    LblStatus->setText(ToQString("Wird abgebrochen..."));
}

void TFormTrainingsdateien::LesenBeenden()
{
    if (!leser_) return;
    // The flag stops the worker at its next report, so wait need not sit through all remaining
    // files.
    abbrechen_ = true;
    leser_->wait();
    // With leser_ reset, a finished signal still queued finds no reader and LesenFertig returns at
    // once.
    leser_.reset();
    lesung_.reset();
    EingabenFreigeben(true);
    FortschrittZeigen(false);
}

void TFormTrainingsdateien::done(int result)
{
    // Every way of closing ends here, so the worker is stopped before the window goes away.
    LesenBeenden();
    TWindowFrame::done(result);
}

void TFormTrainingsdateien::LesenFertig(unsigned lauf)
{
    // A run ended by closing the window was thrown away already.
    if (lauf != lauf_ || !leser_) return;
    // finished is emitted from the thread just before it ends; wait makes sure it has ended before
    // the QThread is destroyed.
    leser_->wait();
    leser_.reset();
    // The results are moved out, so lesung_ is empty again whichever way this method returns.
    const std::unique_ptr<TLesung> lesung = std::move(lesung_);
    EingabenFreigeben(true);
    FortschrittZeigen(false);
    // An error wins over a cancel: the message is shown and nothing is added.
    if (!lesung->Fehler.empty()) {
        LblStatus->clear();
        ReportError(lesung->Fehler);
        return;
    }
    // A cancelled run adds nothing, not even the files read before the cancel.
    if (abbrechen_) {
        LblStatus->setText(ToQString("Abgebrochen. Das Tagebuch ist unver\xe4ndert."));
        return;
    }
    std::vector<TTrackErgebnis> ergebnisse;
    try {
        // Only here, on the GUI thread, does the diary change.
        ergebnisse = TrainingsdateienUebernehmen(ctx_.Tagebuch(), {ctx_.Profile, ctx_.Wetter, ctx_.Trainingsarten},
                                                 lesung->Dateien, FromQString(CBArt->currentText()));
    } catch (const std::bad_alloc&) {
        LblStatus->clear();
        ReportError(kZuWenigSpeicher);
        return;
    } catch (const std::exception& e) {
        LblStatus->clear();
        ReportError(e.what());
        return;
    }
    const bool importiert = std::any_of(ergebnisse.begin(), ergebnisse.end(),
                                        [](const TTrackErgebnis& e) { return e.Art == TTrackErgebnisArt::Importiert; });
    // Duplicates and skipped files alone leave the changed flag as it was.
    if (importiert) ctx_.Dokument.Geaendert = true;
    ErgebnisseZeigen(ergebnisse);
    // No results at all means the paths held no training file.
    if (ergebnisse.empty())
        LblStatus->setText(ToQString("Keine Trainingsdatei gefunden."));
    else if (importiert)
        LblStatus->setText(ToQString("Fertig. Das Tagebuch ist ge\xe4ndert, aber noch nicht gespeichert."));
    else
        LblStatus->setText(ToQString("Fertig. Keine neue Einheit."));
}

void TFormTrainingsdateien::ErgebnisseZeigen(const std::vector<TTrackErgebnis>& ergebnisse)
{
    LVErgebnis->clear();
    for (const TTrackErgebnis& ergebnis : ergebnisse) {
        const QString pfad = AlsPfad(ergebnis.Datei);
        const QString zeile = ToQString(TrackErgebnisZeile(ergebnis));
        // Column 0 shows only the file name; the full path is in its tooltip.
        auto* item = new QTreeWidgetItem(LVErgebnis, {QFileInfo(pfad).fileName(), zeile});
        item->setIcon(1, FrameIcon(this, SymbolFuer(ergebnis.Art)));
        item->setToolTip(0, pfad);
        item->setToolTip(1, zeile);
    }
    // Long file names leave the results room.
    LVErgebnis->resizeColumnToContents(0);
    // The name column is fitted to its contents but capped at half the visible width: with a
    // 600-pixel viewport a fitted 450 becomes 300.
    LVErgebnis->setColumnWidth(0, std::min(LVErgebnis->columnWidth(0), LVErgebnis->viewport()->width() / 2));
}

void TrainingsdateienOeffnen(TAppContext& ctx, QWidget* parent)
{
    TFormTrainingsdateien form(ctx, parent);
    form.exec();
}

}  // namespace pendrix
