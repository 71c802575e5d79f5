// The window "Trainingsdateien importieren": choosing files and folders, reading them away from
// the window's thread, taking the units over into the diary with one result line per file,
// and stopping the reading by "Abbrechen" or by closing the window.
#include "dialogs/gui/form_trainingsdateien.h"

#include "shell/gui/help.h"
#include "shell/gui/qt_text.h"
#include "shell/main_commands.h"
#include "tests/support/gui_support.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pendrix {
namespace {

using Texte = std::vector<std::string>;

// A GPX 1.1 track of a run at noon UTC (the same local day in every time zone of Europe): a
// point a minute, 200 m apart, each with time and heart rate.
std::string Gpx(const std::string& tag, int punkte)
{
    // The header declares the GPX 1.1 namespace and Garmin's TrackPointExtension namespace, so the
    // gpxtpx:hr elements that follow are read as heart rates.
    std::string gpx =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" "<gpx version=\"1.1\" creator=\"Test\" xmlns=\"http://www.topografix.com/GPX/1/1\" " "xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\">\n" "<trk><name>Runde</name><trkseg>\n";
    // Point i lies 0.0018 degrees of latitude north of the start, about 200 m per step. It is
    // stamped 12:ii:00Z and carries heart rate 130+i. For example, i=5 gives 12:05:00Z and 135.
    // The callers' counts of 21 to 46 points keep every minute within the hour.
    for (int i = 0; i < punkte; ++i) {
        // The minute is padded to two digits so that the time stays a valid ISO 8601 time.
        const std::string minute = (i < 10 ? "0" : "") + std::to_string(i);
        gpx += "<trkpt lat=\"" + std::to_string(52.5 + 0.0018 * i) + "\" lon=\"13.4\"><time>" + tag + "T12:" + minute +
               ":00Z</time><extensions><gpxtpx:TrackPointExtension><gpxtpx:hr>" + std::to_string(130 + i) +
               "</gpxtpx:hr></gpxtpx:TrackPointExtension></extensions></trkpt>\n";
    }
    // Closes the segment, the track and the document that the header opened.
    return gpx + "</trkseg></trk>\n</gpx>\n";
}

// Drags the urls onto the middle of the window as a file manager does; whether it was taken.
bool Fallenlassen(QWidget& ziel, const QList<QUrl>& urls)
{
    // The urls travel in a QMimeData object, as they do in a file manager's drag.
    QMimeData daten;
    daten.setUrls(urls);
    const QPoint mitte = ziel.rect().center();
    // The drag-enter comes first because a widget that refuses it never gets the drop. A refusal
    // therefore ends the drag with false.
    QDragEnterEvent hinein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ziel, &hinein);
    if (!hinein.isAccepted()) return false;
    // The drop goes to the same point with the same action and data, so the widget sees one
    // consistent drag.
    QDropEvent fallen(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ziel, &fallen);
    return fallen.isAccepted();
}

// Each test gets a temporary context with a folder "uhr" holding two tracks, a plain text note
// outside it, and the window shown on that context.
class FormTrainingsdateienTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder and the note live in the fixture's temporary directory, so every test starts
        // without files from earlier tests.
        ordner = app.dir.File("uhr");
        std::filesystem::create_directory(ordner);
        test::WriteFileBytes(ordner + "/lauf1.gpx", Gpx("2024-03-12", 31));
        // The second track has an upper-case extension, so the reading must match extensions
        // regardless of letter case.
        test::WriteFileBytes(ordner + "/lauf2.GPX", Gpx("2024-03-14", 46));
        notiz = app.dir.File("notizen.txt");
        // The note is text but no track, which makes it the file that every test expects to be
        // skipped.
        test::WriteFileBytes(notiz, "Sonntag: lange Runde um den See\n");
        form = std::make_unique<TFormTrainingsdateien>(*app.ctx);
        form->show();
        // The window must be exposed before clicks, key presses and drops can reach it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Presses "Importieren" and waits until the reading has ended and its result is shown.
    void Importieren()
    {
        ASSERT_TRUE(form->BtnImportieren->isEnabled());
        form->BtnImportieren->click();
        // Liest() is true while the worker runs. The wait ends as soon as it turns false or after
        // 20 s.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->Liest(); }, 20000)) << "the reading does not end";
    }

    // Collects the given column of every result line in list order. Column 0 holds the file name
    // and column 1 holds the result text.
    Texte Spalte(int spalte) const
    {
        Texte texte;
        for (int i = 0; i < form->LVErgebnis->topLevelItemCount(); ++i)
            texte.push_back(form->LVErgebnis->topLevelItem(i)->text(spalte).toStdString());
        return texte;
    }

    // The members are destroyed in reverse order, so the form, which holds *app.ctx, goes before
    // the context does.
    test::ContextInTempDir app;
    std::string ordner;
    std::string notiz;
    std::unique_ptr<TFormTrainingsdateien> form;
};

TEST_F(FormTrainingsdateienTest, TheMainWindowsCommandOpensTheWindow)
{
    EXPECT_TRUE(test::BefehlOeffnet<TFormTrainingsdateien>(TBefehl::Trainingsdateien, *app.ctx));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Trainingsdateien importieren"));
    EXPECT_EQ(HilfeKontext(form.get()), kHilfeTrainingsdateien);
    EXPECT_EQ(BefehlInfo(TBefehl::Trainingsdateien).HelpContext, kHilfeTrainingsdateien)
        << "F1 on the menu command opens the window's topic";
    // The combo box offers the types but starts empty, so an import without a chosen type stores
    // none.
    EXPECT_EQ(form->CBArt->currentText(), QString()) << "no training type unless one is chosen";
    const THistList& arten = app.ctx->Trainingsarten;
    ASSERT_EQ(form->CBArt->count(), static_cast<int>(arten.size())) << "the types as the unit entry offers them";
    ASSERT_FALSE(arten.empty());
    EXPECT_EQ(FromQString(form->CBArt->itemText(0)), arten[0]);
    EXPECT_FALSE(form->BtnImportieren->isEnabled()) << "nothing chosen yet";
    EXPECT_FALSE(form->BtnAbbrechen->isEnabled()) << "nothing is read yet";
}

TEST_F(FormTrainingsdateienTest, AFolderOfTwoTracksGivesTwoUnitsAndTheSameAgainTwoDuplicates)
{
    // Only the folder is listed; the reading finds both tracks inside it.
    form->PfadeHinzufuegen({ordner});
    // The type is typed into the editable combo box's line edit, as a user would type a new one.
    QTest::keyClicks(form->CBArt->lineEdit(), "Dauerlauf");
    Importieren();

    const auto& einheiten = app.ctx->Tagebuch().Einheiten;
    ASSERT_EQ(einheiten.size(), 2u);
    // Dates are 14 digits, yyyymmddhhmmss, with the time zeroed. The noon UTC tracks therefore
    // land on their own days.
    EXPECT_EQ(einheiten[0].Datum, "20240312000000");
    EXPECT_EQ(einheiten[1].Datum, "20240314000000");
    for (const TEinheit& e : einheiten) EXPECT_EQ(e.Art, "Dauerlauf");
    EXPECT_EQ(app.ctx->Trainingsarten[0], "Dauerlauf") << "the type went to the front of the program's list";
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
    // Column 0 shows the bare file name, in the order of the file names.
    EXPECT_EQ(Spalte(0), (Texte{"lauf1.gpx", "lauf2.GPX"}));
    const Texte zeilen = Spalte(1);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_TRUE(zeilen[0].starts_with("importiert 12.03.2024 ")) << zeilen[0];
    EXPECT_TRUE(zeilen[1].starts_with("importiert 14.03.2024 ")) << zeilen[1];
    EXPECT_FALSE(form->LVErgebnis->topLevelItem(0)->icon(1).isNull()) << "each result shows its kind at a glance";
    EXPECT_TRUE(form->BtnImportieren->isEnabled()) << "the inputs are free again";

    // Resetting the flag lets the second import show whether it changed anything.
    app.ctx->Dokument.Geaendert = false;
    Importieren();
    EXPECT_EQ(app.ctx->Tagebuch().Einheiten.size(), 2u);
    EXPECT_FALSE(app.ctx->Dokument.Geaendert) << "nothing new came in";
    // A duplicate line names the full path, unlike the first import's "importiert" lines.
    EXPECT_EQ(Spalte(1), (Texte{"doppelt " + ordner + "/lauf1.gpx", "doppelt " + ordner + "/lauf2.GPX"}));
}

TEST_F(FormTrainingsdateienTest, AFileThatIsNoActivityIsListedAsSkipped)
{
    form->PfadeHinzufuegen({notiz});
    Importieren();
    EXPECT_TRUE(app.ctx->Tagebuch().Einheiten.empty());
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);
    // A skipped file is reported with its full path and the formats it failed to match.
    EXPECT_EQ(Spalte(1), Texte{"\xc3\xbc" "bersprungen " + notiz + ": kein GPX/TCX/FIT"});
}

TEST_F(FormTrainingsdateienTest, NamesWithUmlautsStandAsTheFileSystemHasThem)
{
    // The name is kept as UTF-8 bytes. The list shows it decoded, while Pfade() hands back the
    // same bytes.
    const std::string umlautOrdner = app.dir.File("L\xc3\xa4ufe");  // UTF-8, as the file system names it
    std::filesystem::create_directory(umlautOrdner);
    const std::string datei = umlautOrdner + "/M\xc3\xa4rz.gpx";
    test::WriteFileBytes(datei, Gpx("2024-03-20", 31));
    form->PfadeHinzufuegen({umlautOrdner});
    EXPECT_EQ(form->LBPfade->item(0)->text(), QString::fromStdString(umlautOrdner));
    EXPECT_EQ(form->Pfade(), Texte{umlautOrdner});

    Importieren();
    // The second import must find the first one's unit. With only one line left afterwards, each
    // run replaces the result list rather than adding to it.
    Importieren();
    ASSERT_EQ(form->LVErgebnis->topLevelItemCount(), 1);
    EXPECT_EQ(form->LVErgebnis->topLevelItem(0)->text(0), QStringLiteral("M\u00e4rz.gpx"));
    EXPECT_EQ(form->LVErgebnis->topLevelItem(0)->text(1), QStringLiteral("doppelt ") + QString::fromStdString(datei));
}

TEST_F(FormTrainingsdateienTest, ANamedPipeChosenAsAFileDoesNotHoldTheReadingUp)
{
    const std::string rohr = app.dir.File("rohr.gpx");
    // A FIFO with mode 0600. Opening it for reading blocks until some process opens it for
    // writing.
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    form->PfadeHinzufuegen({rohr});
    form->BtnImportieren->click();
    // The wait is short, because a reading that does not block ends in well under 3 s.
    const bool beendet = QTest::qWaitFor([this] { return !form->Liest(); }, 3000);
    if (!beendet) {
        // A reader waiting for a writer gets one, and the end of the pipe, so the test ends.
        const int fd = ::open(rohr.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->Liest(); }, 5000));
    }
    // Checked only after the pipe has been unblocked, so a failing test does not leave the worker
    // stuck.
    EXPECT_TRUE(beendet) << "the reading waited for someone to write into the pipe";
    EXPECT_EQ(Spalte(1), Texte{"\xc3\xbc" "bersprungen " + rohr + ": kein GPX/TCX/FIT"});
}

// The worker is held in its progress report before the second file until the test has
// pressed "Abbrechen" (or a while has passed), so the cancel meets the reading in the middle.
class FormTrainingsdateienLesenTest : public FormTrainingsdateienTest {
protected:
    void SetUp() override
    {
        FormTrainingsdateienTest::SetUp();
        test::WriteFileBytes(ordner + "/lauf3.gpx", Gpx("2024-03-16", 21));
        form->PfadeHinzufuegen({ordner});
        // DirectConnection runs the lambda in the emitting thread, the worker, so the semaphore
        // wait holds the worker and not the window's thread.
        QObject::connect(
            form.get(), &TFormTrainingsdateien::Gelesen, form.get(),
            [this](std::size_t gelesen, std::size_t) {
                ++berichte;
                // The hold comes at the report with one file read, which is the second report of
                // the run.
                if (gelesen == 1) {
                    angehalten = true;
                    // The semaphore starts at zero. The worker waits at most 400 ms, so it resumes
                    // even if no test releases it.
                    weiter.tryAcquire(1, 400);
                }
            },
            Qt::DirectConnection);
        form->BtnImportieren->click();
        // SetUp returns only once the worker is held, so every test of this class begins in the
        // middle of the reading.
        ASSERT_TRUE(QTest::qWaitFor([this] { return angehalten.load(); }, 20000));
    }

    // Released by the test to let the held worker go on.
    QSemaphore weiter;
    // The counters are atomic because the worker thread writes them while the test thread reads
    // them.
    std::atomic<int> berichte{0};
    std::atomic<bool> angehalten{false};
};

TEST_F(FormTrainingsdateienLesenTest, WhileReadingTheInputsRestAndCancelStopsWithoutChangingTheDiary)
{
    ASSERT_TRUE(form->Liest());
    EXPECT_FALSE(form->BtnImportieren->isEnabled());
    EXPECT_FALSE(form->BtnDateien->isEnabled());
    EXPECT_FALSE(form->BtnOrdner->isEnabled());
    EXPECT_FALSE(form->LBPfade->isEnabled());
    EXPECT_FALSE(form->CBArt->isEnabled());
    EXPECT_TRUE(form->BtnAbbrechen->isEnabled());
    // A drop during the reading is refused, so the list cannot change under the worker.
    EXPECT_FALSE(Fallenlassen(*form, {QUrl::fromLocalFile(QString::fromStdString(notiz))}));
    // The progress bar catches up with the worker's report asynchronously, so the test waits for
    // it: one file read out of three.
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->Fortschritt->value() == 1; }, 5000));
    EXPECT_EQ(form->Fortschritt->maximum(), 3);

    // Abbrechen is pressed before the worker is released. The worker thus meets the cancel before
    // the third file, and the count of reports stays at 2.
    form->BtnAbbrechen->click();
    weiter.release();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->Liest(); }, 20000));
    EXPECT_EQ(berichte.load(), 2) << "no file is read after the cancel";
    EXPECT_TRUE(app.ctx->Tagebuch().Einheiten.empty());
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);
    // A cancel lists no results and takes nothing over, not even the file already read.
    EXPECT_EQ(form->LVErgebnis->topLevelItemCount(), 0);
    EXPECT_EQ(FromQString(form->LblStatus->text()), "Abgebrochen. Das Tagebuch ist unver\xe4ndert.");
    EXPECT_TRUE(form->BtnImportieren->isEnabled());
    EXPECT_FALSE(form->BtnAbbrechen->isEnabled());
}

TEST_F(FormTrainingsdateienLesenTest, ClosingTheWindowWhileReadingCancelsAndWaits)
{
    // Nothing releases the semaphore here, so reject() returns only after the worker's 400 ms wait
    // has run out and it has stopped.
    form->reject();
    EXPECT_FALSE(form->Liest()) << "the worker has ended when the window is closed";
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(berichte.load(), 2);
    // Processing events lets any report still queued from the worker arrive, so that it can be
    // checked to have no effect.
    QTest::qWait(50);  // a late word of the ended worker changes nothing
    EXPECT_TRUE(app.ctx->Tagebuch().Einheiten.empty());
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);
}

TEST_F(FormTrainingsdateienTest, TheFileDialogOffersTrackFilesInAnyLetterCaseAndAddsSeveral)
{
    // Together with lauf1.gpx and lauf2.GPX there are four track files with mixed-case extensions,
    // and one text file that must be hidden.
    test::WriteFileBytes(ordner + "/lauf3.Tcx", "<TrainingCenterDatabase/>");
    test::WriteFileBytes(ordner + "/lauf4.FIT", "x");
    test::WriteFileBytes(ordner + "/liesmich.txt", "x");
    // -1 shows that the dialog handler never ran.
    int angeboten = -1;
    // The handler is set up before the click and works on the modal file dialog that the click
    // opens.
    test::ImModalenDialog<QFileDialog>([this, &angeboten](QFileDialog& dialog) {
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
        dialog.setDirectory(QString::fromStdString(ordner));
        auto* liste = dialog.findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(liste, nullptr);
        // The dialog reads the folder in the background.
        const auto zeilen = [liste] { return liste->model()->rowCount(liste->rootIndex()); };
        // ADD_FAILURE is used rather than an assertion, so the dialog is still accepted below and
        // the modal loop ends.
        if (!QTest::qWaitFor([&zeilen] { return zeilen() >= 4; }, 5000)) ADD_FAILURE() << "the folder is not shown";
        angeboten = zeilen();
        // Two quoted names in the name field select several files, as typing them would.
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("\"lauf1.gpx\" \"lauf2.GPX\""));
        // Called through QDialog, whose accept is public. The virtual call still reaches the file
        // dialog's own accept, which takes up the typed names.
        static_cast<QDialog&>(dialog).accept();
    });
    form->BtnDateien->click();
    EXPECT_EQ(angeboten, 4) << "every .gpx, .tcx and .fit, not the text file";
    EXPECT_EQ(form->Pfade(), (Texte{ordner + "/lauf1.gpx", ordner + "/lauf2.GPX"}));
    EXPECT_TRUE(form->BtnImportieren->isEnabled());
}

TEST_F(FormTrainingsdateienTest, TheFolderDialogAddsTheFolderOnce)
{
    // The same folder is chosen twice, so the second choice must find it already listed.
    for (int mal = 0; mal < 2; ++mal) {
        test::ImModalenDialog<QFileDialog>([this](QFileDialog& dialog) {
            EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
            dialog.setDirectory(QString::fromStdString(ordner));
            static_cast<QDialog&>(dialog).accept();
        });
        form->BtnOrdner->click();
    }
    EXPECT_EQ(form->Pfade(), Texte{ordner});
}

TEST_F(FormTrainingsdateienTest, FilesAndFoldersDroppedFromAFileManagerJoinTheList)
{
    // A folder and a file can be dropped together, and both are listed in the order dropped.
    EXPECT_TRUE(Fallenlassen(*form, {QUrl::fromLocalFile(QString::fromStdString(ordner)),
                                     QUrl::fromLocalFile(QString::fromStdString(notiz))}));
    EXPECT_EQ(form->Pfade(), (Texte{ordner, notiz}));
    EXPECT_FALSE(Fallenlassen(*form, {QUrl("https://example.org/lauf.gpx")})) << "only local files are taken";
    EXPECT_TRUE(Fallenlassen(*form, {QUrl::fromLocalFile(QString::fromStdString(ordner))}));
    // Dropping a listed path again is accepted but leaves the list as it was.
    EXPECT_EQ(form->Pfade(), (Texte{ordner, notiz})) << "a path already listed is not listed twice";
}

TEST_F(FormTrainingsdateienTest, DelRemovesTheMarkedEntriesOnlyFromTheList)
{
    form->PfadeHinzufuegen({ordner, notiz, app.dir.File("dritte.fit")});
    // The window is activated so that the key presses reach the widget with the focus.
    test::Aktivieren(form.get());
    form->CBArt->setFocus();
    QTest::keyClicks(form->CBArt->lineEdit(), "Tempo");
    // Home followed by Delete removes the first letter, "Tempo" becoming "empo". This shows that
    // Del in the type field is not taken as removing list entries.
    QTest::keyClick(form->CBArt->lineEdit(), Qt::Key_Home);
    QTest::keyClick(form->CBArt->lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(form->CBArt->currentText(), QStringLiteral("empo"));
    EXPECT_EQ(form->Pfade().size(), 3u) << "Del in the type field deletes a letter";

    form->LBPfade->setFocus();
    // Row 1, the note, is removed. The current row then stays at 1, which is now the former third
    // entry.
    form->LBPfade->setCurrentRow(1);
    QTest::keyClick(form->LBPfade, Qt::Key_Delete);
    EXPECT_EQ(form->Pfade(), (Texte{ordner, app.dir.File("dritte.fit")}));
    EXPECT_EQ(form->LBPfade->currentRow(), 1) << "the next entry is marked";
    // With no entry marked, the remove button turns off.
    form->LBPfade->clearSelection();
    EXPECT_FALSE(form->BtnEntfernen->isEnabled()) << "nothing marked";
}

}  // namespace
}  // namespace pendrix
