/*
 * Tests the search dialog and its SuchDialog wrapper, which prefills the last search term from the
 * ini file. On OK the wrapper returns the direction, "V" or "R", joined to the term by a bar. Only
 * on OK does it save the term back, with leading and trailing spaces kept. Escape returns an empty
 * string and leaves the saved term alone.
 */
#include "dialogs/gui/form_suchen.h"
#include "tests/support/gui_support.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

class SuchDialogTest : public ::testing::Test {
protected:
    test::ContextInTempDir app;
    // A reference into the test context's ini file, which both the test and SuchDialog read and
    // write.
    TBetterMemIniFile& ini = app.ctx->Ini;
};

TEST_F(SuchDialogTest, OkLiefertRichtungUndBegriffUndSpeichertIhn)
{
    test::ImModalenDialog<TFormSuchen>([](TFormSuchen& f) {
        EXPECT_EQ(f.EdSuchbegriff->text(), QString());
        QTest::keyClicks(f.EdSuchbegriff, " M");
        // The ü goes in as a single key event with its text set, and reaches the ini as a one-byte
        // character.
        QTest::sendKeyEvent(QTest::Click, f.EdSuchbegriff, Qt::Key_Udiaeresis, QString::fromUtf8("\u00fc"),
                            Qt::NoModifier);
        QTest::keyClicks(f.EdSuchbegriff, "de ");
        f.ActOk->trigger();
    });
    EXPECT_EQ(SuchDialog(ini, nullptr), "V| M\xfc" "de ");
    EXPECT_EQ(ini.ReadString("Verschiedenes", "Suchbegriff", "-"), " M\xfc" "de ");
}

TEST_F(SuchDialogTest, RueckwaertsUndVorgabeZumUeberschreibenMarkiert)
{
    ini.WriteString("Verschiedenes", "Suchbegriff", "Kanal");
    test::ImModalenDialog<TFormSuchen>([](TFormSuchen& f) {
        EXPECT_EQ(f.EdSuchbegriff->text(), QStringLiteral("Kanal"));
        // The preset term is fully selected, so typing replaces it rather than appending to it.
        EXPECT_EQ(f.EdSuchbegriff->selectedText(), QStringLiteral("Kanal"));
        QTest::keyClicks(f.EdSuchbegriff, "See");
        f.CBRueckwaerts->setChecked(true);
        // Return acts like OK, with the backward box giving the "R" direction.
        QTest::keyClick(f.EdSuchbegriff, Qt::Key_Return);
    });
    EXPECT_EQ(SuchDialog(ini, nullptr), "R|See");
    EXPECT_EQ(ini.ReadString("Verschiedenes", "Suchbegriff", "-"), "See");
}

TEST_F(SuchDialogTest, AbbrechenLiefertNichtsUndBehaeltDenBegriff)
{
    ini.WriteString("Verschiedenes", "Suchbegriff", "Kanal");
    test::ImModalenDialog<TFormSuchen>([](TFormSuchen& f) {
        QTest::keyClicks(f.EdSuchbegriff, "anders");
        QTest::keyClick(f.EdSuchbegriff, Qt::Key_Escape);
    });
    EXPECT_EQ(SuchDialog(ini, nullptr), "");
    // The earlier term stays stored because the dialog was left with Escape.
    EXPECT_EQ(ini.ReadString("Verschiedenes", "Suchbegriff", "-"), "Kanal");
}

TEST(FormSuchen, Beschriftungen)
{
    TFormSuchen form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Suchen"));
    EXPECT_EQ(form.CBRueckwaerts->text(), QString::fromUtf8("R\u00fcckw\u00e4rts suchen"));
    EXPECT_EQ(form.ActOk->text(), QStringLiteral("Ok"));
    EXPECT_EQ(form.ActOk->toolTip(), QStringLiteral("Mit der Suche beginnen"));
    EXPECT_EQ(form.ActCancel->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(form.ActCancel->toolTip(), QStringLiteral("Abbrechen"));
    auto* leiste = form.findChild<QToolBar*>();
    ASSERT_NE(leiste, nullptr);
    // The toolbar holds exactly the two actions, OK first.
    EXPECT_EQ(leiste->actions(), (QList<QAction*>{form.ActOk, form.ActCancel}));
}

}  // namespace
}  // namespace pendrix
