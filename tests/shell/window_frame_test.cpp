// The window frame: the action table, the setup call (caption, help, geometry), Escape on a
// changed screen, and F1 and readable captions in every window of the program.
#include "shell/gui/window_frame.h"

#include "core/doc_exec.h"
#include "dialogs/gui/form_einheit.h"
#include "dialogs/gui/form_neue_strecke.h"
#include "dialogs/gui/form_rechner.h"
#include "dialogs/gui/form_strecken.h"
#include "dialogs/gui/form_suchen.h"
#include "reports/gui/form_bericht.h"
#include "reports/gui/form_filter.h"
#include "shell/gui/about_box.h"
#include "shell/gui/form_hist_open.h"
#include "shell/gui/form_save.h"
#include "shell/hist.h"
#include "tests/support/gui_support.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace pendrix {
namespace {

// A window as the frame's users build one.
class TProbefenster final : public TWindowFrame {
public:
    // Built as the frame's users build one: actions from a table, a field to receive keys, then
    // SetUpFrame last, so that caption, help context 170 and the geometry under key apply to the
    // finished window.
    TProbefenster(TBetterMemIniFile* ini, const char* key)
    {
        Leiste = new QToolBar(this);
        // Four placements. ActEins is followed by a tool-bar separator, and ActZwei sits plainly
        // on the tool bar. ActTaste lives only in the window, so its key works but it has neither
        // button nor icon. ActVersteckt is hidden, so its shortcut does nothing.
        AddActions(Leiste,
                   {
                       {&ActEins,
                        {"&Eins", "Ctrl+E", "Der erste Befehl"},
                        {"document-new", QStyle::SP_FileIcon},
                        [this] { ++Eins; },
                        TPlace::SeparatorAfter},
                       {&ActZwei, {"Zw\xf6lf", "", ""}, {"edit-delete", QStyle::SP_TrashIcon}, [this] { ++Zwei; }},
                       {&ActTaste, {"Taste", "F10", ""}, {}, [this] { ++Taste; }, TPlace::WindowOnly},
                       {&ActVersteckt, {"Versteckt", "Ctrl+U", ""}, {}, [this] { ++Versteckt; }, TPlace::Hidden},
                   });
        Feld = new QLineEdit(this);
        auto* layout = new QVBoxLayout(this);
        // The tool bar takes the layout's menu-bar slot above the field.
        layout->setMenuBar(Leiste);
        layout->addWidget(Feld);
        SetUpFrame({.Title = "Pr\xfc" "ffenster", .HelpContext = 170, .GeometryKey = key, .DefaultSize = {300, 200}},
                   ini);
    }
    // The frame asks this on Escape; Geaendert lets a test switch between a clean and a changed
    // screen.
    bool ScreenChanged() const override { return Geaendert; }

    QToolBar* Leiste;
    QLineEdit* Feld;
    QAction* ActEins = nullptr;
    QAction* ActZwei = nullptr;
    QAction* ActTaste = nullptr;
    QAction* ActVersteckt = nullptr;
    int Eins = 0;
    int Zwei = 0;
    int Taste = 0;
    int Versteckt = 0;
    bool Geaendert = false;
};

// Each test gets a fresh program context in a temporary folder, whose Ini the geometry test uses.
class WindowFrameTest : public ::testing::Test {
protected:
    test::ContextInTempDir app;
};

TEST_F(WindowFrameTest, TheActionTableBuildsCommandsToolBarAndShortcuts)
{
    TProbefenster f(nullptr, nullptr);
    QStringList leiste;
    // Separators show as "|" so contents and order compare as one list; ActTaste and ActVersteckt
    // must be absent from it.
    for (QAction* a : f.Leiste->actions()) leiste << (a->isSeparator() ? QStringLiteral("|") : a->text());
    EXPECT_EQ(leiste, (QStringList{"&Eins", "|", QString::fromUtf8("Zw\u00f6lf")}));
    EXPECT_EQ(f.ActEins->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_EQ(f.ActEins->toolTip(), QStringLiteral("Der erste Befehl"));
    EXPECT_EQ(f.ActEins->statusTip(), QStringLiteral("Der erste Befehl"));
    EXPECT_TRUE(f.ActTaste->icon().isNull());
    EXPECT_FALSE(f.ActVersteckt->isVisible());

    f.show();
    test::Aktivieren(&f);
    QTest::keyClick(f.Feld, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(f.Feld, Qt::Key_F10);
    QTest::keyClick(f.Feld, Qt::Key_U, Qt::ControlModifier);
    // ActZwei has no shortcut, so it is triggered directly.
    f.ActZwei->trigger();
    EXPECT_EQ(f.Eins, 1);
    EXPECT_EQ(f.Taste, 1) << "a window-only action still answers its key";
    EXPECT_EQ(f.Versteckt, 0) << "a hidden action does not";
    EXPECT_EQ(f.Zwei, 1);
}

TEST_F(WindowFrameTest, ADisabledIconIsPaleAndGrey)
{
    TProbefenster f(nullptr, nullptr);
    for (QAction* a : {f.ActEins, f.ActZwei}) {
        // Both modes at 22x22. The disabled icon must sum to under half the normal icon's alpha,
        // and every visible pixel of it must be grey.
        const QImage an = a->icon().pixmap(QSize(22, 22), QIcon::Normal).toImage();
        const QImage aus = a->icon().pixmap(QSize(22, 22), QIcon::Disabled).toImage();
        ASSERT_FALSE(an.isNull());
        ASSERT_EQ(an.size(), aus.size());
        long deckungAn = 0;
        long deckungAus = 0;
        bool grau = true;
        for (int y = 0; y < an.height(); ++y) {
            for (int x = 0; x < an.width(); ++x) {
                const QRgb p = aus.pixel(x, y);
                deckungAn += qAlpha(an.pixel(x, y));
                deckungAus += qAlpha(p);
                // Fully transparent pixels are skipped because their colour never shows.
                if (qAlpha(p) > 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))) grau = false;
            }
        }
        // For example, a normal icon with total alpha 40000 passes only if the disabled one sums
        // below 20000.
        EXPECT_LT(deckungAus * 2, deckungAn) << a->text().toStdString();
        EXPECT_TRUE(grau) << a->text().toStdString();
    }
}

TEST_F(WindowFrameTest, TheSetupGivesCaptionHelpAndKeptGeometry)
{
    test::RecordingOpener opener;
    {
        // Once the block ends and f is gone, a value is stored under Fenster/Probefenster with the
        // resized bounds.
        TProbefenster f(&app.ctx->Ini, "Probefenster");
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Pr\u00fcffenster"));
        // Nothing stored yet, so DefaultSize 300x200 applies.
        EXPECT_EQ(f.size(), QSize(300, 200));
        f.show();
        test::Aktivieren(&f);
        QTest::keyClick(f.Feld, Qt::Key_F1);
        ASSERT_EQ(opener.Opened.size(), 1u);
        // The help link ends in the topic #170 from the setup, followed by the same " 3" suffix
        // every window's link carries.
        EXPECT_TRUE(opener.Opened[0].ends_with("ZRT-HILFE.HTM#170 3")) << opener.Opened[0];
        f.resize(420, 260);
    }
    EXPECT_NE(app.ctx->Ini.ReadString("Fenster", "Probefenster", ""), "");
    TProbefenster wieder(&app.ctx->Ini, "Probefenster");
    // A second window with the same key takes the size stored by the first.
    EXPECT_EQ(wieder.size(), QSize(420, 260));
}

TEST_F(WindowFrameTest, EscapeAsksOnlyWhenTheScreenWasChanged)
{
    TProbefenster f(nullptr, nullptr);
    f.show();
    test::Aktivieren(&f);
    // An unchanged screen closes with Rejected and no question.
    QTest::keyClick(f.Feld, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible()) << "an unchanged screen closes at once";
    EXPECT_EQ(f.result(), QDialog::Rejected);

    f.Geaendert = true;
    f.show();
    test::Aktivieren(&f);
    QString frage;
    // FrageBeantworten waits for the box the next key opens; answering Nein keeps the window open.
    test::FrageBeantworten("Nein", &frage);
    QTest::keyClick(f.Feld, Qt::Key_Escape);
    EXPECT_EQ(frage, QString::fromUtf8("Die \u00c4nderungen verwerfen?"));
    EXPECT_TRUE(f.isVisible());
    // Ja discards the changes, so the window closes.
    test::FrageBeantworten("Ja", &frage);
    QTest::keyClick(f.Feld, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());

    // The close box keeps its meaning: it closes without a question (one would block here).
    f.show();
    f.close();
    EXPECT_FALSE(f.isVisible());
}

// F1 opens each window's own topic, and each caption stands in full in its title bar.
TEST_F(WindowFrameTest, EveryWindowHasHelpAndAReadableCaption)
{
    TAppContext& ctx = *app.ctx;
    const TStrecke strecke{"Park", "eben", 5000, ""};
    THistList historie(&ctx.Ini, "Tagebuch");
    struct Fall {
        const char* Name;
        std::function<std::unique_ptr<QWidget>()> Oeffnen;
        int Kontext;
    };
    // Each case opens one window and names its help topic; several windows share one, e.g. routes
    // and route edit both use 210.
    const Fall faelle[] = {
        {"unit entry", [&] { return std::make_unique<TFormEinheit>(ctx, 0); }, 50},
        {"routes", [&] { return std::make_unique<TFormStrecken>(ctx, true); }, 210},
        {"route edit", [&] { return std::make_unique<TFormNeueStrecke>(strecke, ctx.Profile); }, 210},
        {"search", [] { return std::make_unique<TFormSuchen>(); }, 50},
        {"converter", [&] { return std::make_unique<TFormRechner>(ctx.Ini); }, 340},
        {"report", [&] { return std::make_unique<TFormBericht>(ctx); }, 130},
        {"filter", [&] { return std::make_unique<TFormFilter>(ctx, ctx.BerichtFilter); }, 130},
        {"about box", [] { return std::make_unique<TAboutBox>(TUeberInfo{}, nullptr); }, 10},
        {"open dialog",
         [&] { return std::make_unique<TFormHistOpen>(historie, ParseDateiFilter("*.LTB|*.LTB"), nullptr); }, 10},
        {"save dialog", [] { return std::make_unique<TFormSave>(std::vector<std::string>{}, nullptr); }, 10},
    };
    for (const Fall& fall : faelle) {
        // A new opener per case, so Opened holds only this window's F1 link.
        test::RecordingOpener opener;
        const std::unique_ptr<QWidget> fenster = fall.Oeffnen();
        fenster->show();
        test::Aktivieren(fenster.get());
        // F1 goes to the window itself, not to a field inside it.
        QTest::keyClick(fenster.get(), Qt::Key_F1);
        ASSERT_EQ(opener.Opened.size(), 1u) << fall.Name;
        EXPECT_TRUE(opener.Opened[0].ends_with("#" + std::to_string(fall.Kontext) + " 3")) << fall.Name;

        // CaptionWidth is the width the caption needs; a narrower window would cut it off.
        EXPECT_GE(fenster->width(), CaptionWidth(fenster.get())) << fall.Name;
        fenster->close();
    }
}

}  // namespace
}  // namespace pendrix
