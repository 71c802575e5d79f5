// The options window with real widgets: the pages filled from the settings and the diary,
// OK storing the global settings and the pulse table, "Übernehmen" storing a free field at
// once, the colour dialog and the help topic of each page.
#include "controls/gui/val_string_grid.h"
#include "dialogs/gui/form_option.h"
#include "shell/gui/help.h"
#include "shell/gui/window_registry.h"
#include "tests/support/gui_support.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// There are six training types. The pulse table matches them in three ways: one entry exactly, one
// differing only in case, and one not listed among the types at all. The first free field is in
// use, and the document background is white.
class FormOptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.ctx->Trainingsarten.Items() = {"DL", "Lockerer DL", "Intervalle", "Tempo", "Fahrtspiel", "Wettkampf"};
        TLauftagebuch& tb = app.ctx->Tagebuch();
        // In the grid, "intervalle" shows as 90 against "Intervalle", so the lookup ignores case.
        // "Bergläufe" is not a type, so it gets no row, but it is kept in the table after OK.
        tb.GreifArten = {{"Lockerer DL", 70}, {"intervalle", 90}, {"Bergl\xe4ufe", 85}};
        // Entry 1 of FreieFelder is what CBFeldwahl index 0 ("1. freies Feld") shows on opening.
        // Combo index i maps to FreieFelder[i + 1].
        tb.FreieFelder[1] = {true, "Schlaf", "h", 2, "ST", 2, 1, 0, true};
        TGlobalSettings& g = app.ctx->Einstellungen;
        g.MitGreif = true;
        // The document colour field EdBgDoc shows this value. The rejected colour dialog later
        // leaves the text at "#FFFFFF".
        g.Bg = "#FFFFFF";
        // The lines appear in MemoStyle joined by line breaks, and OK splits the memo back into
        // lines.
        g.Stilanweisungen = {"<style>", "td { font-size: 10pt }", "</style>"};
    }
    TLauftagebuch& Tagebuch() { return app.ctx->Tagebuch(); }

    // selectAll makes the typing replace the old text. Unlike the person test, the field is not
    // left afterwards.
    static void Tippen(QLineEdit* feld, const char* text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromUtf8(text));
    }
    // Types a percentage into the grid's column 1 of row, as the user does, and leaves the cell.
    static void ProzentTippen(TValStringGrid* grid, int row, const char* text)
    {
        // SetColRow moves the grid to column 1 of the row. The keys go to whichever widget holds
        // focus, and Return ends the edit of that cell.
        grid->setFocus();
        grid->SetColRow(1, row);
        for (const char* k = text; *k; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    static void Ok(TFormOption& form) { QTest::mouseClick(form.Knoepfe->button(QDialogButtonBox::Ok), Qt::LeftButton); }

    test::ContextInTempDir app;
};

TEST_F(FormOptionTest, OpensOnTheFirstPageWithTheSettingsAndTheDiary)
{
    TFormOption form(*app.ctx);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Einstellungen"));
    ASSERT_EQ(form.PgCtrlOption->count(), 4);
    EXPECT_EQ(form.PgCtrlOption->tabText(3), QStringLiteral("Greif-Punkte"));
    EXPECT_EQ(form.PgCtrlOption->currentIndex(), 0);
    EXPECT_FALSE(form.CBImmerneu->isChecked());
    EXPECT_TRUE(form.CBMitGreif->isChecked());
    // TabBg was not set in SetUp, yet the field shows "#FFEADF". That is the value the settings
    // hold without being set.
    EXPECT_EQ(form.EdBgTab->text(), QStringLiteral("#FFEADF"));
    EXPECT_EQ(form.MemoStyle->toPlainText(), QStringLiteral("<style>\ntd { font-size: 10pt }\n</style>"));

    // Six types give seven rows; a type without an entry shows 0.
    ASSERT_EQ(form.VSGGreif->RowCount(), 7);
    EXPECT_EQ(form.VSGGreif->Cells(0, 0), "Art");
    EXPECT_EQ(form.VSGGreif->Cells(1, 0), "% von MHF");
    EXPECT_EQ(form.VSGGreif->Specs(1), "Z,0-100");
    // The rows follow the order of the type list, not the table. Types without an entry, such as
    // "DL" and "Tempo", show 0.
    const std::vector<std::pair<std::string, std::string>> zeilen{{"DL", "0"},          {"Lockerer DL", "70"},
                                                                  {"Intervalle", "90"}, {"Tempo", "0"},
                                                                  {"Fahrtspiel", "0"},  {"Wettkampf", "0"}};
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(std::pair(form.VSGGreif->Cells(0, r), form.VSGGreif->Cells(1, r)), zeilen[std::size_t(r - 1)]) << r;

    EXPECT_EQ(form.CBFeldwahl->count(), 4);
    EXPECT_EQ(form.CBFeldwahl->itemText(0), QStringLiteral("1. freies Feld"));
    EXPECT_EQ(form.CBSpalten->count(), 8);
    EXPECT_EQ(form.EdBez->text(), QStringLiteral("Schlaf"));
    EXPECT_EQ(form.CBSpalten->currentIndex(), 2);
    EXPECT_EQ(form.ZeitrechnungKnoepfe->checkedId(), 2);
    EXPECT_EQ(form.CBEingabeformat->currentText(), QStringLiteral("Stunde:Minute:Sekunde"));
    EXPECT_TRUE(form.CBNegativZulaessig->isChecked());
    // Filling the pages while opening does not count as a change on the screen.
    EXPECT_FALSE(form.ScreenChanged());
    EXPECT_TRUE(form.MemoGreif->isReadOnly());
    EXPECT_TRUE(form.MemoGreif->toPlainText().contains(QStringLiteral("kann ZRT versuchen, aus den Angaben")));
    EXPECT_TRUE(form.MemoGreif->toPlainText().contains(QStringLiteral("zu erraten.\nDazu mu")));
}

TEST_F(FormOptionTest, OkStoresTheSettingsAndEveryPercentageAndKeepsUnlistedEntries)
{
    test::ImModalenDialog<TFormOption>([](TFormOption& form) {
        // The click lands at x = 6 and half the height, on the box's indicator at its left edge,
        // so it toggles the box.
        QTest::mouseClick(form.CBImmerneu, Qt::LeftButton, {}, QPoint(6, form.CBImmerneu->height() / 2));
        form.PgCtrlOption->setCurrentIndex(1);
        // "#12ab" is not a full colour, but it is stored as typed, as the check of TabBg shows.
        Tippen(form.EdBgTab, "#12ab");
        form.MemoStyle->setFocus();
        form.MemoStyle->selectAll();
        QTest::keyClicks(form.MemoStyle, "<meta>");
        form.PgCtrlOption->setCurrentIndex(3);
        const char* prozente[] = {"75", "65", "92", "88", "80", "99"};
        // Each of the six rows gets a new value. The table that OK rebuilds holds them in type
        // order and then "Bergläufe" 85, which no row lists. "intervalle" is stored under the
        // type's spelling "Intervalle".
        for (int r = 1; r <= 6; ++r) ProzentTippen(form.VSGGreif, r, prozente[r - 1]);
        EXPECT_TRUE(form.ScreenChanged());
        Ok(form);
    });
    OptionenOeffnen(*app.ctx, nullptr);
    const TGlobalSettings& g = app.ctx->Einstellungen;
    EXPECT_TRUE(g.Immerneu);
    EXPECT_TRUE(g.MitGreif);
    EXPECT_EQ(g.TabBg, "#12ab");
    EXPECT_EQ(g.Stilanweisungen, std::vector<std::string>{"<meta>"});
    EXPECT_EQ(Tagebuch().GreifArten, (std::vector<TGreifArt>{{"DL", 75},
                                                             {"Lockerer DL", 65},
                                                             {"Intervalle", 92},
                                                             {"Tempo", 88},
                                                             {"Fahrtspiel", 80},
                                                             {"Wettkampf", 99},
                                                             {"Bergl\xe4ufe", 85}}));
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
}

TEST_F(FormOptionTest, OkWithoutChangesLeavesTheDiaryUnmarkedAndCancelStoresNothing)
{
    const TLauftagebuch vorher = Tagebuch();
    {
        TFormOption form(*app.ctx);
        Ok(form);
    }
    // The rebuilt table holds the listed types first, so it differs from this one's order.
    EXPECT_EQ(Tagebuch().GreifArten.size(), 7u);
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);

    app.ctx->Dokument.Geaendert = false;
    // The second OK runs on a table that is already in order. It rebuilds the same table, so the
    // diary stays equal and unmarked.
    const TLauftagebuch geordnet = Tagebuch();
    {
        TFormOption form(*app.ctx);
        Ok(form);
    }
    EXPECT_EQ(Tagebuch(), geordnet);
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);

    const TGlobalSettings einstellungen = app.ctx->Einstellungen;
    TFormOption form(*app.ctx);
    Tippen(form.EdBgDoc, "Red");
    form.CBGebundeneSchuhe->setChecked(true);
    // Cancel drops both the typed colour and the ticked box: neither the settings nor the diary
    // change.
    QTest::mouseClick(form.Knoepfe->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(app.ctx->Einstellungen, einstellungen);
    EXPECT_EQ(Tagebuch(), geordnet);
    // This confirms that the first plain OK really did rewrite the table.
    EXPECT_NE(vorher, geordnet);
}

// With no types, the grid has only its header row. OK then leaves the stored table as it is
// instead of emptying it.
TEST_F(FormOptionTest, AnEmptyTypeListKeepsTheTable)
{
    app.ctx->Trainingsarten.Items().clear();
    TFormOption form(*app.ctx);
    EXPECT_EQ(form.VSGGreif->RowCount(), 1);
    const std::vector<TGreifArt> vorher = Tagebuch().GreifArten;
    Ok(form);
    EXPECT_EQ(Tagebuch().GreifArten, vorher);
}

TEST_F(FormOptionTest, UebernehmenStoresTheShownFreeFieldAtOnce)
{
    TFormOption form(*app.ctx);
    form.PgCtrlOption->setCurrentIndex(2);
    // Index 1 is FreieFelder[2], which is unset in SetUp, so its name field opens empty.
    form.CBFeldwahl->setCurrentIndex(1);
    EXPECT_TRUE(form.EdBez->text().isEmpty());
    form.CBVerwenden->setChecked(true);
    // The name is typed with blanks around it and stored trimmed as "Gewicht".
    Tippen(form.EdBez, "  Gewicht ");
    Tippen(form.EdEinh, "kg");
    form.CBSpalten->setCurrentIndex(5);
    form.CBEingabeformat->setCurrentIndex(2);
    form.ZeitrechnungKnoepfe->button(1)->setChecked(true);
    EXPECT_TRUE(form.ScreenChanged());
    EXPECT_EQ(form.BtnUebernehmen->toolTip(),
              QString::fromUtf8("Die Einstellungen f\u00fcr das aktuell ausgew\u00e4hlte freie Feld \u00fcbernehmen"));
    // Übernehmen stores the shown field into the diary at once and marks it. The screen then
    // counts as unchanged again.
    QTest::mouseClick(form.BtnUebernehmen, Qt::LeftButton);
    EXPECT_EQ(Tagebuch().FreieFelder[2], (TFreieEinheit{true, "Gewicht", "kg", 5, "", 1, 1, 1, false}));
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
    EXPECT_FALSE(form.ScreenChanged());

    // Another field shows its own values and discards what was not taken over.
    Tippen(form.EdBez, "verworfen");
    // Switching to another field drops the typed "verworfen". Switching back shows the stored
    // values, where Eingabeformat index 2 reads "Stunde:Minute".
    form.CBFeldwahl->setCurrentIndex(0);
    EXPECT_EQ(form.EdBez->text(), QStringLiteral("Schlaf"));
    form.CBFeldwahl->setCurrentIndex(1);
    EXPECT_EQ(form.EdBez->text(), QStringLiteral("Gewicht"));
    EXPECT_EQ(form.CBEingabeformat->currentText(), QStringLiteral("Stunde:Minute"));

    // Cancel keeps what was taken over.
    QTest::mouseClick(form.Knoepfe->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    // The field taken over before Cancel stays in the diary.
    EXPECT_EQ(Tagebuch().FreieFelder[2].Bezeichnung, "Gewicht");
}

TEST_F(FormOptionTest, UebernehmenWithoutAChangeDoesNotMarkTheDiary)
{
    TFormOption form(*app.ctx);
    // With nothing changed on the page, triggering the action leaves the diary unmarked.
    form.ActFFUebernehmen->trigger();
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);
}

TEST_F(FormOptionTest, TheColourDialogStartsFromTheTextOrTheFieldsDefault)
{
    struct Fall {
        const char* name;
        // Pointers to members let one loop drive three field-and-action pairs on a fresh form each
        // time.
        QLineEdit* TFormOption::* feld;
        QAction* TFormOption::* aktion;
        const char* text;
        QColor start;
    };
    // "Navy" is read as a colour name, giving (0, 0, 0x80). For "#12ab" and "blau" the dialog
    // starts from the field's own default: FFEADF for the table and FFE0CF for its header.
    const Fall faelle[] = {
        {"a colour text", &TFormOption::EdBgDoc, &TFormOption::ActBg, "Navy", QColor(0, 0, 0x80)},
        {"a short text", &TFormOption::EdBgTab, &TFormOption::ActTabBg, "#12ab", QColor(0xFF, 0xEA, 0xDF)},
        {"a word", &TFormOption::EdBgTabHeader, &TFormOption::ActTabHeaderBg, "blau", QColor(0xFF, 0xE0, 0xCF)},
    };
    for (const Fall& f : faelle) {
        TFormOption form(*app.ctx);
        (form.*f.feld)->setText(QString::fromUtf8(f.text));
        QColor gestartet;
        test::ImModalenDialog<QColorDialog>([&gestartet](QColorDialog& dialog) {
            gestartet = dialog.currentColor();
            // Custom colour slot 1 holds the table default, and the dialog has no alpha channel.
            EXPECT_EQ(QColorDialog::customColor(1), QColor(0xFF, 0xEA, 0xDF));
            EXPECT_FALSE(dialog.testOption(QColorDialog::ShowAlphaChannel));
            // Accepting writes the chosen colour back into the field as "#123456".
            dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
            dialog.accept();
        });
        (form.*f.aktion)->trigger();
        EXPECT_EQ(gestartet, f.start) << f.name;
        EXPECT_EQ((form.*f.feld)->text(), QStringLiteral("#123456")) << f.name;
    }

    TFormOption form(*app.ctx);
    // A rejected dialog leaves the field's text as it was, here the "#FFFFFF" set in SetUp.
    test::ImModalenDialog<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog.reject();
    });
    form.ActBg->trigger();
    EXPECT_EQ(form.EdBgDoc->text(), QStringLiteral("#FFFFFF"));
}

TEST_F(FormOptionTest, F1OpensTheTopicOfThePageInFront)
{
    TFormOption form(*app.ctx);
    EXPECT_EQ(HilfeKontext(&form), 145);
    const int seiten[] = {145, 300, 320, 410};
    // The pages are visited out of order. This shows that the topic follows the page in front, not
    // the order in which pages were opened.
    for (int i : {3, 1, 2, 0}) {
        form.PgCtrlOption->setCurrentIndex(i);
        EXPECT_EQ(HilfeKontext(&form), seiten[i]) << i;
    }
}

TEST_F(FormOptionTest, TheMainWindowsCommandOpensThisWindow)
{
    // The window is rejected, and MitGreif is still true afterwards, so nothing was stored.
    test::ImModalenDialog<TFormOption>([](TFormOption& form) { form.reject(); });
    (*ProgrammFenster().Oeffner(TBefehl::Einstellungen))(*app.ctx, nullptr);
    EXPECT_TRUE(app.ctx->Einstellungen.MitGreif);
}

}  // namespace
}  // namespace pendrix
