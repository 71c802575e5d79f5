/*
 * The main window turns the command table Befehle into actions, menus and a tool bar, shows a
 * picture in its centre and owns the application context with the diary document. Every action
 * ends in Ausfuehren, which handles the file, help and about commands itself and passes each other
 * command to the window opener registered for it. Starten, run from the constructor, creates the
 * context, loads the remembered diary and the files named on the command line and restores the
 * window geometry; Beenden saves the geometry and ends the context once. Before loading a diary,
 * starting a new one or closing, AenderungenSichern offers to save changes.
 */
#include "shell/gui/form_main.h"

#include "core/diary_file.h"
#include "core/report_error.h"
#include "reports/data_export.h"
#include "shell/gui/about_box.h"
#include "shell/gui/builtin_picture.h"
#include "shell/gui/desktop_shortcut.h"
#include "shell/gui/help.h"
#include "shell/gui/hist_dialogs.h"
#include "shell/gui/jpeg_image.h"
#include "shell/gui/qt_text.h"
#include "shell/gui/window_frame.h"
#include "shell/gui/window_geometry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <new>

namespace pendrix {
namespace {

// Descriptions and patterns alternate, separated by "|".
constexpr const char* kLadenFilter = "Lauftageb\xfc" "cher (*.LTB)|*.LTB|Alle Dateien (*.*)|*.*";

// The commands whose windows register themselves; the others belong to the main window.
bool IstFensterBefehl(TBefehl befehl)
{
    // False exactly for the commands Ausfuehren handles in its own cases; all others go to
    // FensterOeffnen and need a registered opener.
    switch (befehl) {
    case TBefehl::Laden:
    case TBefehl::Speichern:
    case TBefehl::SchnellSpeichern:
    case TBefehl::HtmlDatentabelle:
    case TBefehl::Ende:
    case TBefehl::Hilfe:
    case TBefehl::ErsteSchritte:
    case TBefehl::DesktopShortcut:
    case TBefehl::UeberZrt: return false;
    default: return true;
    }
}

// Links a command with the icon name FrameIcon is given for it.
struct Symbol {
    TBefehl Befehl;
    TIconName Name;
};

// A picture for each command on the tool bar and in the menus.
const Symbol kSymbole[] = {
    {TBefehl::SchnellSpeichern, {"document-save", QStyle::SP_DialogSaveButton}},
    {TBefehl::Speichern, {"document-save-as", QStyle::SP_DriveFDIcon}},
    {TBefehl::Laden, {"document-open", QStyle::SP_DialogOpenButton}},
    {TBefehl::Einheiten, {"document-edit", QStyle::SP_FileDialogDetailedView}},
    {TBefehl::Person, {"user-info", QStyle::SP_FileDialogInfoView}},
    {TBefehl::Trainingsplan, {"x-office-calendar", QStyle::SP_FileDialogListView}},
    {TBefehl::Zeituebersichten, {"view-calendar-week", QStyle::SP_FileDialogContentsView}},
    {TBefehl::Schuhe, {"view-statistics", QStyle::SP_MediaSeekForward}},
    {TBefehl::Grafisch, {"office-chart-line", QStyle::SP_ArrowUp}},
    {TBefehl::Bericht, {"text-html", QStyle::SP_DriveNetIcon}},
    {TBefehl::StreckenVerwalten, {"mark-location", QStyle::SP_DirIcon}},
    {TBefehl::Schuhverwaltung, {"document-properties", QStyle::SP_DialogResetButton}},
    {TBefehl::Einstellungen, {"preferences-system", QStyle::SP_ComputerIcon}},
    {TBefehl::Umrechner, {"accessories-calculator", QStyle::SP_BrowserReload}},
    {TBefehl::Hilfe, {"help-contents", QStyle::SP_DialogHelpButton}},
    {TBefehl::ErsteSchritte, {"help-faq", QStyle::SP_MessageBoxQuestion}},
    {TBefehl::Ende, {"application-exit", QStyle::SP_DialogCloseButton}},
    {TBefehl::UeberZrt, {"help-about", QStyle::SP_MessageBoxInformation}},
};

// A command missing from kSymbole gets an empty icon.
QIcon SymbolFuer(TBefehl befehl, const QWidget* fenster)
{
    for (const Symbol& symbol : kSymbole)
        if (symbol.Befehl == befehl) return FrameIcon(fenster, symbol.Name);
    return {};
}

// Shows the picture so that it fills the area: scaled keeping its proportions, with what
// overhangs cut off evenly on both sides.
class TBildflaeche final : public QWidget {
public:
    // The picture is held by reference, so it must outlive the widget; TFormMain keeps it in
    // bild_, and assigning that member changes what the next paint draws.
    explicit TBildflaeche(const QImage& bild, QWidget* parent) : QWidget(parent), bild_(bild)
    {
        setMinimumSize(200, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // A null picture draws nothing.
        if (bild_.isNull()) return;
        // Scaling by expanding covers both sides: an 800x600 picture in a 400x200 area becomes
        // 400x300, the target starts at y = -50, and 50 pixels are cut off above and below.
        const QSize scaled = bild_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRect target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(),
                           scaled.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, bild_);
    }

private:
    const QImage& bild_;
};

}  // namespace

TFormMain::TFormMain(const TStart& start, TUserPrompts& prompts, const TFensterRegister& fenster, QWidget* parent)
        : QMainWindow(parent), prompts_(prompts), fenster_(fenster), programmdatei_(start.Programmdatei)
{
    setWindowIcon(AnwendungsSymbol());
    resize(760, 520);
    // Actions must exist before menus and tool bar, which look them up in aktionen_; the picture
    // area and the status label must exist before Starten, which updates both.
    ErstelleAktionen();
    ErstelleMenues();
    ErstelleWerkzeugleiste();
    // The built-in picture stays until BildLaden finds a readable picture file in the program
    // folder.
    bild_ = EingebautesBild();
    bildflaeche_ = new TBildflaeche(bild_, this);
    setCentralWidget(bildflaeche_);
    statuszeile_ = new QLabel(this);
    statuszeile_->setObjectName(QStringLiteral("Statuszeile"));
    // A normal widget of the status bar: the hints of menus and tool buttons cover it while
    // they are shown.
    statusBar()->addWidget(statuszeile_, 1);
    Starten(start);
}

// Saves the geometry and ends the context here, unless Beenden already ran.
TFormMain::~TFormMain() { Beenden(); }

void TFormMain::ErstelleAktionen()
{
    for (const TBefehlInfo& info : Befehle) {
        QAction* action = NewAction(this, {info.Caption, info.Shortcut, info.Hint}, SymbolFuer(info.Befehl, this));
        if (info.HelpContext != 0) SetHilfeKontext(action, info.HelpContext);
        // A window command without a registered opener stays disabled.
        if (IstFensterBefehl(info.Befehl)) action->setEnabled(fenster_.Oeffner(info.Befehl) != nullptr);
        const TBefehl befehl = info.Befehl;
        // Every action, from menu, tool bar or shortcut, ends in Ausfuehren.
        connect(action, &QAction::triggered, this, [this, befehl] { Ausfuehren(befehl); });
        aktionen_[info.Befehl] = action;
    }
}

void TFormMain::ErstelleMenues()
{
    // Menus follow the order of Menues and their actions the order of Befehle; menu names are
    // compared as text, not as pointers.
    for (const char* menuName : Menues) {
        QMenu* menu = menuBar()->addMenu(ToQString(menuName));
        HilfeInMenue(menu);
        for (const TBefehlInfo& info : Befehle) {
            if (std::string_view(info.Menue) == menuName) menu->addAction(aktionen_.at(info.Befehl));
        }
    }
}

void TFormMain::ErstelleWerkzeugleiste()
{
    werkzeugleiste_ = addToolBar(QStringLiteral("Werkzeugleiste"));
    werkzeugleiste_->setObjectName(QStringLiteral("Werkzeugleiste"));
    werkzeugleiste_->setMovable(false);
    // Tool bar slots are numbered from 1; the first command with each number is added, and the
    // first number without a command ends the bar, so a gap leaves out every later slot. With a
    // separator listed for 3 and slots 1 to 5, the separator lands between 3 and 4.
    for (int position = 1;; ++position) {
        const auto* info = std::find_if(Befehle.begin(), Befehle.end(),
                                        [position](const TBefehlInfo& i) { return i.Werkzeugleiste == position; });
        if (info == Befehle.end()) break;
        werkzeugleiste_->addAction(aktionen_.at(info->Befehl));
        if (std::find(WerkzeugleisteTrenner.begin(), WerkzeugleisteTrenner.end(), position) !=
            WerkzeugleisteTrenner.end())
            werkzeugleiste_->addSeparator();
    }
}

void TFormMain::Starten(const TStart& start)
{
    // The context must exist before anything reads the ini file or the document.
    context_ = std::make_unique<TAppContext>(start.Programmverzeichnis);
    TitelAktualisieren();

    const std::string letztes = context_->Ini.ReadString(kDateienSection, kTagebuchKey, "");
    std::error_code ec;
    // The error_code overload keeps a missing or unreadable path from throwing; the remembered
    // diary is loaded only when it is still a regular file.
    if (!letztes.empty() && std::filesystem::is_regular_file(letztes, ec)) DateiLaden(letztes);

    // The saved geometry is applied after scaling.
    FormSkalieren(this);
    FensterLaden(context_->Ini, kFensterHauptfenster, this);

    // Files named on the command line load in order after the remembered one, so the last loadable
    // file is the one shown.
    for (const std::string& argument : start.Argumente) {
        switch (ArgumentArt(argument)) {
        case TArgumentArt::DesktopShortcut: DesktopShortcutExecute(); break;
        case TArgumentArt::Datei:
            if (std::filesystem::is_regular_file(argument, ec)) DateiLaden(argument);
            break;
        case TArgumentArt::Ignorieren: break;
        }
    }
    // Loading at start does not count as a change, so closing right away asks nothing.
    context_->Dokument.Geaendert = false;
    BildLaden();
}

void TFormMain::Beenden()
{
    // A second call, as from the destructor after close, does nothing.
    if (beendet_) return;
    beendet_ = true;
    FensterSpeichern(context_->Ini, kFensterHauptfenster, this);
    context_->Beenden();
}

void TFormMain::BildLaden()
{
    const std::string datei = context_->Programmverzeichnis + kBilddatei;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(datei, ec)) return;
    QImage bild = LoadJpegFile(datei);
    // A missing or undecodable file keeps the current picture.
    if (bild.isNull()) return;
    bild_ = std::move(bild);
    eigenesBild_ = true;
    bildflaeche_->update();
}

void TFormMain::TitelAktualisieren()
{
    // The title is built as native bytes and decoded like a file name; the status line is
    // refreshed with it.
    setWindowTitle(QFile::decodeName(QByteArray::fromStdString(Fenstertitel(context_->Dokument))));
    StatuszeileAktualisieren();
}

void TFormMain::StatuszeileAktualisieren() { statuszeile_->setText(ToQString(Statustext(context_->Tagebuch()))); }

void TFormMain::Ausfuehren(TBefehl befehl)
{
    // No exception may leave a command: it would end the program in the middle of the run.
    try {
        switch (befehl) {
        case TBefehl::Laden: DateiLadenExecute(); break;
        case TBefehl::Speichern: DateiSpeichernExecute(); break;
        case TBefehl::SchnellSpeichern: DateiSchnellspeichernExecute(); break;
        case TBefehl::HtmlDatentabelle: DatentabelleSpeichernExecute(); break;
        // close() goes through closeEvent, so unsaved changes are offered for saving.
        case TBefehl::Ende: close(); break;
        case TBefehl::Hilfe: HilfeAufrufen(HilfeKontextHauptfenster); break;
        case TBefehl::ErsteSchritte: HilfeAufrufen(HilfeKontextErsteSchritte); break;
        case TBefehl::DesktopShortcut: DesktopShortcutExecute(); break;
        case TBefehl::UeberZrt: {
            TAboutBox box(TUeberInfo{.Version = kVersion, .VersionsDatum = kVersionsDatum}, this);
            box.exec();
            break;
        }
        // Each command not handled above opens its registered window.
        default: FensterOeffnen(befehl); break;
        }
    } catch (const std::bad_alloc&) {
        // bad_alloc is caught before std::exception, from which it derives, so a memory shortage
        // gets its own message.
        ReportError(kZuWenigSpeicher);
    } catch (const std::exception& e) {
        ReportError(e.what());
    }
}

void TFormMain::FensterOeffnen(TBefehl befehl)
{
    const TFensterOeffner* oeffner = fenster_.Oeffner(befehl);
    // Commands without a registered opener do nothing; their actions are disabled from the start.
    if (oeffner == nullptr) return;
    // A non-empty message from Vorbedingung is shown instead of the window.
    const std::string meldung = Vorbedingung(befehl, context_->Tagebuch());
    if (!meldung.empty()) {
        ReportError(meldung);
        return;
    }
    if (befehl == TBefehl::Einheiten)
        EinheitFuerEingabeBereitstellen(context_->Tagebuch(), context_->Einstellungen.Immerneu);
    // A new diary replaces the one in memory: unsaved changes are offered for saving first.
    if (befehl == TBefehl::NeuesTagebuch && !AenderungenSichern()) return;
    (*oeffner)(*context_, this);
    // The window may have changed the document, so title and status line are rebuilt.
    TitelAktualisieren();
}

bool TFormMain::DateiLaden(const std::string& fileName)
{
    // On failure the title stays as it was.
    if (!Laden(context_->Dokument, fileName)) return false;
    TitelAktualisieren();
    return true;
}

bool TFormMain::AenderungenSichern()
{
    if (!context_->Dokument.Geaendert) return true;
    // Ja proceeds only when saving succeeded, Nein proceeds and drops the changes, and Abbrechen
    // stops the caller.
    switch (prompts_.JaNeinAbbrechen(this, kFrageAbspeichern)) {
    case TAntwort::Ja: return DateiSpeichernExecute();
    case TAntwort::Nein: return true;
    case TAntwort::Abbrechen: break;
    }
    return false;
}

void TFormMain::DateiLadenExecute()
{
    if (!AenderungenSichern()) return;
    THistOpenDialog dialog;
    dialog.Filter = kLadenFilter;
    dialog.HelpContext = HilfeKontextHauptfenster;
    dialog.CheckFileExistence = true;
    if (!prompts_.ChooseFileToOpen(dialog, context_->Ini, kTagebuchHistorie, this)) return;
    // A failed load leaves the remembered name in the ini file untouched.
    if (!DateiLaden(dialog.FileName)) return;
    TTagebuchDokument& dokument = context_->Dokument;
    // The loaded file becomes the one Starten opens next time.
    context_->Ini.WriteString(kDateienSection, kTagebuchKey, dokument.Dateiname);
    dokument.Geaendert = false;

    const TFensterOeffner* einheiten = fenster_.Oeffner(TBefehl::Einheiten);
    // A diary without units gets one empty unit, and the units window opens on it at once.
    if (dokument.Tagebuch.Einheiten.empty() && einheiten != nullptr) {
        dokument.Tagebuch.Einheiten.emplace_back();
        (*einheiten)(*context_, this);
        StatuszeileAktualisieren();
    }
}

bool TFormMain::DateiSpeichernExecute()
{
    TTagebuchDokument& dokument = context_->Dokument;
    THistSaveDialog dialog;
    dialog.DefaultExt = ".LTB";
    dialog.HelpContext = HilfeKontextHauptfenster;
    dialog.CheckFileExistence = false;
    // A diary not yet saved under a name offers no name.
    if (dokument.Dateiname != kUnbekannt) dialog.FileName = dokument.Dateiname;
    if (!prompts_.ChooseFileToSave(dialog, context_->Ini, kTagebuchHistorie, this)) return false;
    // An empty name from DiaryFileNameFor ends the save as failed.
    const std::string name = DiaryFileNameFor(dialog.FileName);
    if (name.empty() || !Speichern(dokument, name)) return false;
    // The ini file remembers the name the document carries after saving.
    context_->Ini.WriteString(kDateienSection, kTagebuchKey, dokument.Dateiname);
    TitelAktualisieren();
    return true;
}

void TFormMain::DateiSchnellspeichernExecute()
{
    TTagebuchDokument& dokument = context_->Dokument;
    // A diary without a file name is not saved; quick save never asks for a name.
    if (dokument.Dateiname == kUnbekannt) return;
    Speichern(dokument, dokument.Dateiname);
}

// The data export is written under a name of the diary files' history, with ".htm" as the
// default extension of this run only, and is not opened afterwards.
bool TFormMain::DatentabelleSpeichernExecute()
{
    THistSaveDialog dialog;
    dialog.DefaultExt = ".htm";
    dialog.HelpContext = BefehlInfo(TBefehl::HtmlDatentabelle).HelpContext;
    dialog.CheckFileExistence = false;
    if (!prompts_.ChooseFileToSave(dialog, context_->Ini, kTagebuchHistorie, this)) return false;
    // An empty name from ExportDateiname ends the export as failed.
    const std::string name = ExportDateiname(dialog.FileName);
    return !name.empty() && ExportSpeichern(name, context_->Tagebuch());
}

void TFormMain::DesktopShortcutExecute()
{
    // Nothing is created unless the user answers yes.
    if (!prompts_.JaNein(this, kShortcutFrage)) return;
    DesktopShortcutAnlegen(DesktopOrdner(), programmdatei_);
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open when the user cancels or the save fails.
    if (AenderungenSichern())
        event->accept();
    else
        event->ignore();
}

}  // namespace pendrix
