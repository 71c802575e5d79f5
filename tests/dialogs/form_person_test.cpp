// The person window and the new-diary window with real widgets.
#include "controls/gui/date_edit.h"
#include "controls/gui/ul_num_edit.h"
#include "dialogs/gui/form_neues_tagebuch.h"
#include "dialogs/gui/form_person.h"
#include "shell/gui/window_registry.h"
#include "tests/support/diary_builder.h"
#include "tests/support/gui_support.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace pendrix {
namespace {

// The diary holds two units, one plan entry and a person. The file name points into the temporary
// folder, so a new diary can be seen to drop it.
class FormPersonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TLauftagebuch& tb = app.ctx->Tagebuch();
        tb = test::Tagebuch({test::Einheit("20050102000000"), test::Einheit("20050103000000")});
        tb.Plan.resize(1);
        TPerson& p = tb.Person;
        p.Vorname = "J\xfcrgen";
        p.Nachname = "M\xfcller";
        // The weight is kept in thousandths. 72300 shows as "72,3", and a typed "72,5" is stored
        // as 72500.
        p.Gewicht = 72300;
        p.Groesse = 178;
        // The birth date is a yyyyMMddhhmmss stamp and shows as 12 April 1965.
        p.Geburtsdatum = "19650412000000";
        p.Maximalpuls = 188;
        // No field on the form shows the warning weeks. The OK test checks that they keep their
        // value of 8.
        p.Warnwochen = 8;
        app.ctx->Dokument.Dateiname = app.dir.File("LAUF.LTB");
    }
    TPerson& Person() { return app.ctx->Tagebuch().Person; }

    // Types into a field as the user does: enters it, replaces its text, leaves it.
    static void Tippen(QLineEdit* feld, const char* text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromUtf8(text));
        test::Verlassen(feld);
    }

    test::ContextInTempDir app;
};

TEST_F(FormPersonTest, ShowsThePersonInItsFields)
{
    // The form works on the Person it is given and on the Ini.
    TFormPerson form(Person(), &app.ctx->Ini);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Pers\u00f6nliche Angaben"));
    EXPECT_EQ(form.EdVorname->text(), QString::fromUtf8("J\u00fcrgen"));
    EXPECT_EQ(form.EdNachname->text(), QString::fromUtf8("M\u00fcller"));
    EXPECT_EQ(form.NumEdGewicht->text(), QStringLiteral("72,3"));
    EXPECT_EQ(form.NumEdGroesse->text(), QStringLiteral("178"));
    EXPECT_EQ(form.DTPGeburtsdatum->date(), QDate(1965, 4, 12));
    EXPECT_EQ(form.NumEdMaxPuls->text(), QStringLiteral("188"));
    EXPECT_EQ(form.NumEdGewicht->Digits(), 5);
    EXPECT_EQ(form.NumEdGewicht->Decimals(), 2);
    EXPECT_FALSE(form.ScreenChanged());

    // An empty birth date shows today. The new-diary test confirms that this date is not stored
    // unless it is changed.
    Person().Geburtsdatum.clear();
    TFormPerson ohne(Person(), &app.ctx->Ini);
    EXPECT_EQ(ohne.DTPGeburtsdatum->date(), QDate::currentDate());
}

TEST_F(FormPersonTest, OkStoresTheTypedValuesAndMarksTheDiary)
{
    test::ImModalenDialog<TFormPerson>([](TFormPerson& form) {
        // The names are typed with blanks around them and stored trimmed. The date typed as
        // dd.MM.yyyy is stored as "19700228000000".
        Tippen(form.EdVorname, "  Anna ");
        Tippen(form.EdNachname, "Berg ");
        Tippen(form.NumEdGewicht, "72,5");
        Tippen(form.NumEdGroesse, "168");
        Tippen(form.DTPGeburtsdatum, "28.02.1970");
        Tippen(form.NumEdMaxPuls, "191");
        EXPECT_TRUE(form.ScreenChanged());
        QTest::mouseClick(form.Knoepfe->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    // PersonBearbeiten returns true when the window is left with OK. The Cancel test below shows
    // it returns false otherwise.
    EXPECT_TRUE(PersonBearbeiten(*app.ctx, nullptr));
    EXPECT_EQ(Person().Vorname, "Anna");
    EXPECT_EQ(Person().Nachname, "Berg");
    EXPECT_EQ(Person().Gewicht, 72500);
    EXPECT_EQ(Person().Groesse, 168);
    EXPECT_EQ(Person().Geburtsdatum, "19700228000000");
    EXPECT_EQ(Person().Maximalpuls, 191);
    EXPECT_EQ(Person().Warnwochen, 8);
    EXPECT_TRUE(app.ctx->Dokument.Geaendert);
}

TEST_F(FormPersonTest, CancelStoresNothing)
{
    const TPerson vorher = Person();
    test::ImModalenDialog<TFormPerson>([](TFormPerson& form) {
        Tippen(form.EdVorname, "Anna");
        QTest::mouseClick(form.Knoepfe->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_FALSE(PersonBearbeiten(*app.ctx, nullptr));
    EXPECT_EQ(Person(), vorher);
    EXPECT_FALSE(app.ctx->Dokument.Geaendert);
}

TEST_F(FormPersonTest, TheNewDiaryWindowSaysWhatIsInMemory)
{
    TFormNeuesTagebuch form(app.ctx->Tagebuch());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Neues Tagebuch anlegen"));
    // The label counts what SetUp loaded: 2 units, and the 1 plan entry under the word
    // "Trainingseinheiten".
    EXPECT_EQ(form.Lblvorhanden->text(),
              QString::fromUtf8(
                  "Zur Zeit geladen:\nName: J\u00fcrgen M\u00fcller\n2 \u00dcbungseinheiten\n" "1 Trainingseinheiten"));
    EXPECT_TRUE(form.LblHinweis->text().startsWith(QStringLiteral("Wenn Sie ein neues Lauftagebuch anlegen")));
    EXPECT_EQ(form.BtnNeu->text(), QStringLiteral("Neues Lauftagebuch anlegen"));
}

TEST_F(FormPersonTest, ANewDiaryIsEmptyHasNoFileNameAndOpensThePersonWindow)
{
    struct Fall {
        const char* name;
        bool personOk;
    };
    for (const Fall& f : {Fall{"person confirmed", true}, Fall{"person cancelled", false}}) {
        // SetUp runs again on each pass, because the pass before it emptied the diary and cleared
        // its file name.
        SetUp();
        app.ctx->Dokument.Geaendert = false;
        test::ImModalenDialog<TFormNeuesTagebuch>([&f](TFormNeuesTagebuch& form) {
            // The person handler is given inside the new-diary handler, before BtnNeu is clicked.
            // That click opens the person window.
            test::ImModalenDialog<TFormPerson>([&f](TFormPerson& person) {
                EXPECT_TRUE(person.EdVorname->text().isEmpty()) << f.name;
                EXPECT_EQ(person.DTPGeburtsdatum->date(), QDate::currentDate()) << f.name;
                Tippen(person.EdVorname, "Anna");
                QTest::mouseClick(person.Knoepfe->button(f.personOk ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                                  Qt::LeftButton);
            });
            QTest::mouseClick(form.BtnNeu, Qt::LeftButton);
        });
        NeuesTagebuchOeffnen(*app.ctx, nullptr);
        EXPECT_TRUE(app.ctx->Tagebuch().Einheiten.empty()) << f.name;
        EXPECT_TRUE(app.ctx->Tagebuch().Plan.empty()) << f.name;
        // A new diary has no file name, only kUnbekannt. This holds whether the person was
        // confirmed or not.
        EXPECT_EQ(app.ctx->Dokument.Dateiname, kUnbekannt) << f.name;
        EXPECT_EQ(Person().Vorname, f.personOk ? "Anna" : "") << f.name;
        EXPECT_EQ(Person().Geburtsdatum, "") << f.name;  // today was only shown
        // Only a confirmed person marks the new diary as changed. After a cancel, the new diary
        // stays empty and unmarked.
        EXPECT_EQ(app.ctx->Dokument.Geaendert, f.personOk) << f.name;
    }
}

TEST_F(FormPersonTest, CancellingTheNewDiaryKeepsTheDiary)
{
    const TLauftagebuch vorher = app.ctx->Tagebuch();
    const std::string name = app.ctx->Dokument.Dateiname;
    test::ImModalenDialog<TFormNeuesTagebuch>(
        [](TFormNeuesTagebuch& form) { QTest::mouseClick(form.BtnAbbrechen, Qt::LeftButton); });
    // Cancelling keeps the loaded diary and its file name.
    NeuesTagebuchOeffnen(*app.ctx, nullptr);
    EXPECT_EQ(app.ctx->Tagebuch(), vorher);
    EXPECT_EQ(app.ctx->Dokument.Dateiname, name);
}

TEST_F(FormPersonTest, TheMainWindowsCommandsOpenTheseWindows)
{
    const TFensterRegister fenster = ProgrammFenster();
    test::ImModalenDialog<TFormPerson>([](TFormPerson& form) { form.reject(); });
    (*fenster.Oeffner(TBefehl::Person))(*app.ctx, nullptr);
    test::ImModalenDialog<TFormNeuesTagebuch>([](TFormNeuesTagebuch& form) { form.reject(); });
    (*fenster.Oeffner(TBefehl::NeuesTagebuch))(*app.ctx, nullptr);
    // Both windows were rejected. The two units are still there, so the new-diary command created
    // no new diary.
    EXPECT_EQ(app.ctx->Tagebuch().Einheiten.size(), 2u);
}

}  // namespace
}  // namespace pendrix
