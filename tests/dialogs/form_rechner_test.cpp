/*
 * Tests for the distance and time calculator, driven through its widgets. Each case fills the
 * three fields (time, distance and pace), presses a button and compares the three texts that
 * Felder joins as "time | distance | pace". The fixture builds a single form on the context's Ini,
 * and the cases in a loop reuse it. Each Eingeben therefore overwrites all three fields, so
 * nothing is carried over from the case before.
 */
#include "dialogs/gui/form_rechner.h"
#include "tests/support/gui_support.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

class FormRechnerTest : public ::testing::Test {
protected:
    test::ContextInTempDir app;
    // The form is declared after app, so it is built after app and can take app.ctx->Ini. Swapping
    // the two members would build the form on a context that does not exist yet.
    TFormRechner form{app.ctx->Ini};

    void Eingeben(const char* zeit, const char* strecke, const char* tempo)
    {
        form.NumZeit->setText(QString::fromLatin1(zeit));
        form.NumStrecke->setText(QString::fromLatin1(strecke));
        form.NumGeschwindigkeit->setText(QString::fromLatin1(tempo));
    }
    // An empty field shows as nothing between the bars. For example, " |  | " means all three
    // fields are empty.
    std::string Felder() const
    {
        return form.NumZeit->Text() + " | " + form.NumStrecke->Text() + " | " + form.NumGeschwindigkeit->Text();
    }
};

TEST_F(FormRechnerTest, Beschriftungen)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Strecken/Zeit-Rechner"));
    EXPECT_EQ(form.BtnGo->text(), QStringLiteral("Berechnen"));
    EXPECT_EQ(form.BtnLoeschen->text(), QString::fromUtf8("L\u00f6schen"));
    EXPECT_EQ(form.BtnCancel->text(), QStringLiteral("Fertig"));
}

TEST_F(FormRechnerTest, BerechnetDasFreieFeld)
{
    struct Fall {
        const char* Zeit;
        const char* Strecke;
        const char* Tempo;
        const char* Ergebnis;
    };
    for (const Fall& f : {
             // An empty field is worked out from the other two. When all three are filled, the
             // pace is recomputed, so 4:00 becomes 5:00. Worked examples: 1:00:00 over 7 km is
             // 3600/7 ≈ 514 s, which is 8:34 per km. A bare "1" counts as one hour, giving
             // 3600/12,5 = 288 s, or 4:48. 0:45:00 at 4 min per km is 2700/240 = 11,25 km. With
             // only a pace given, the distance shows 0.
             Fall{"", "10", "5:00", "0:50:00 | 10 | 5:00"},
             Fall{"0:50:00", "", "5:00", "0:50:00 | 10 | 5:00"},
             Fall{"0:50:00", "10", "", "0:50:00 | 10 | 5:00"},
             Fall{"0:50:00", "10", "4:00", "0:50:00 | 10 | 5:00"},
             Fall{"", "", "5:00", " | 0 | 5:00"},
             Fall{"", "", "", " |  | "},
             Fall{"1:00:00", "7", "", "1:00:00 | 7 | 8:34"},
             Fall{"1", "12,5", "", "1 | 12,5 | 4:48"},
             Fall{"0:42:30", "", "4:15", "0:42:30 | 10 | 4:15"},
             Fall{"0:45:00", "", "4", "0:45:00 | 11,25 | 4"},
         }) {
        Eingeben(f.Zeit, f.Strecke, f.Tempo);
        QTest::mouseClick(form.BtnGo, Qt::LeftButton);
        EXPECT_EQ(Felder(), f.Ergebnis) << f.Zeit << " | " << f.Strecke << " | " << f.Tempo;
    }
}

TEST_F(FormRechnerTest, RechtsklickLeertEinFeld)
{
    Eingeben("0:50:00", "10", "5:00");
    // A right press empties just the field under the mouse and opens no context menu. The left
    // press that follows, on another field, empties nothing.
    QTest::mousePress(form.NumStrecke, Qt::RightButton);
    EXPECT_EQ(Felder(), "0:50:00 |  | 5:00");
    EXPECT_EQ(form.NumStrecke->contextMenuPolicy(), Qt::NoContextMenu);
    QTest::mousePress(form.NumZeit, Qt::LeftButton);
    EXPECT_EQ(Felder(), "0:50:00 |  | 5:00");
}

TEST_F(FormRechnerTest, LoeschenLeertAlleFelder)
{
    Eingeben("0:50:00", "10", "5:00");
    QTest::mouseClick(form.BtnLoeschen, Qt::LeftButton);
    EXPECT_EQ(Felder(), " |  | ");
}

TEST_F(FormRechnerTest, EingabeFormenDerFelder)
{
    form.NumStrecke->setFocus();
    // The point is taken as the decimal comma, and the "x6" that follows is not taken.
    QTest::keyClicks(form.NumStrecke, "12.345x6");
    EXPECT_EQ(form.NumStrecke->Text(), "12,345");
    QTest::keyClicks(form.NumGeschwindigkeit, "4:59");
    QTest::mouseClick(form.BtnGo, Qt::LeftButton);
    EXPECT_EQ(form.NumZeit->Text(), "1:01:31");  // 12,345 km at 299 s per km
}

// The handler is given before RechnerOeffnen, which runs the window. It checks that the window
// opens with empty fields, then closes it with "Fertig". After the close, the window's state is
// found under "FensterRechner".
TEST(RechnerOeffnen, FensterstandUnterFensterRechner)
{
    test::ContextInTempDir app;
    test::ImModalenDialog<TFormRechner>([](TFormRechner& f) {
        EXPECT_EQ(f.NumZeit->Text(), "");
        f.BtnCancel->click();
    });
    RechnerOeffnen(app.ctx->Ini, nullptr);
    EXPECT_FALSE(app.ctx->Ini.ReadString("Fenster", "FensterRechner", "").empty());
}

}  // namespace
}  // namespace pendrix
