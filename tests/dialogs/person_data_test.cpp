// The person window's values and the new empty diary.
#include "dialogs/person_data.h"

#include "tests/support/diary_builder.h"

#include <gtest/gtest.h>

#include <optional>

namespace pendrix {
namespace {

// Builds a fully filled person. The tests start from it, so fields the window does not edit keep
// known values and any unintended change shows in the comparison. Weight is held in grams, and
// 72300 is shown as 72.3 kg.
TPerson Laeufer()
{
    TPerson p;
    p.Vorname = "J\xfcrgen";
    p.Nachname = "M\xfcller";
    p.Gewicht = 72300;
    p.Groesse = 178;
    p.Geburtsdatum = "19650412000000";
    p.Maximalpuls = 188;
    p.Wettkampfdatum = "20050918000000";
    p.Warnwochen = 8;
    p.CountdownAktiv = true;
    return p;
}

// PersonUebernehmen trims both names, turns kilograms into whole grams, and rounds height and
// pulse. For example, 72.3456 kg is 72345.6 g and becomes 72346, and 187.6 becomes 188. The birth
// date keeps only the day, so the 13:05 in the third case becomes zeros.
TEST(PersonUebernehmen, TrimsNamesStoresGramsAndRoundsTheRest)
{
    struct Fall {
        const char* name;
        TPersonEingabe eingabe;
        TPerson erwartet;  // only the fields the window edits
    };
    // Starts from Laeufer, so the expected person keeps the countdown, competition date and
    // warning weeks that the input never touches.
    const auto person = [](const char* vor, const char* nach, std::int32_t g, std::int32_t cm, const char* geb,
                           std::int32_t puls) {
        TPerson p = Laeufer();
        p.Vorname = vor;
        p.Nachname = nach;
        p.Gewicht = g;
        p.Groesse = cm;
        p.Geburtsdatum = geb;
        p.Maximalpuls = puls;
        return p;
    };
    const Fall faelle[] = {
        {"72,5 kg",
         {"  Anna ", " Berg  ", 72.5L, 168, {1970, 2, 28, 0, 0, 0}, 190},
         person("Anna", "Berg", 72500, 168, "19700228000000", 190)},
        {"weight to the gram, rounded",
         {"A", "B", 72.3456L, 178.4L, {2000, 1, 1, 0, 0, 0}, 187.6L},
         person("A", "B", 72346, 178, "20000101000000", 188)},
        {"no names, nothing entered",
         {"   ", "", 0, 0, {1999, 12, 31, 13, 5, 0}, 0},
         person("", "", 0, 0, "19991231000000", 0)},
    };
    for (const Fall& f : faelle) {
        TPerson p = Laeufer();
        PersonUebernehmen(f.eingabe, p);
        EXPECT_EQ(p, f.erwartet) << f.name;
    }
}

// The three-argument form compares the chosen birth date with the one shown. When they are equal,
// the stored string stays as it was, even if empty or impossible, so opening and closing the
// window does not write today's date in its place.
TEST(PersonUebernehmen, ABirthDateLeftAsShownKeepsTheStoredOne)
{
    struct Fall {
        const char* name;
        const char* gespeichert;
        std::optional<TDateTime> gewaehlt;  // the day chosen in the picker; none: left as shown
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"missing date left as shown (today)", "", std::nullopt, ""},
        {"impossible date left as shown (today)", "20051341000000", std::nullopt, "20051341000000"},
        {"stored date left as shown", "19650412000000", std::nullopt, "19650412000000"},
        {"missing date, a day chosen", "", TDateTime{1970, 2, 28, 0, 0, 0}, "19700228000000"},
        {"stored date, another day chosen", "19650412000000", TDateTime{1966, 5, 1, 0, 0, 0}, "19660501000000"},
    };
    for (const Fall& f : faelle) {
        TPerson p = Laeufer();
        p.Geburtsdatum = f.gespeichert;
        const TPersonEingabe gezeigt = PersonAnzeigen(p);
        TPersonEingabe eingabe = gezeigt;
        // No choice means the picker still holds the shown date.
        eingabe.Geburtsdatum = f.gewaehlt.value_or(gezeigt.Geburtsdatum);
        eingabe.Vorname = " Anna ";
        PersonUebernehmen(eingabe, gezeigt, p);
        EXPECT_EQ(p.Geburtsdatum, f.erwartet) << f.name;
        EXPECT_EQ(p.Vorname, "Anna") << f.name;
    }
}

TEST(PersonAnzeigen, ShowsKilogramsAndTodayForAMissingBirthDate)
{
    const TPersonEingabe e = PersonAnzeigen(Laeufer());
    EXPECT_EQ(e.Vorname, "J\xfcrgen");
    EXPECT_EQ(e.GewichtKg, 72.3L);
    EXPECT_EQ(e.GroesseCm, 178);
    EXPECT_EQ(e.Geburtsdatum, (TDateTime{1965, 4, 12, 0, 0, 0}));
    EXPECT_EQ(e.Maximalpuls, 188);

    // Only year, month and day are compared, because Jetzt also carries the time of day. An empty,
    // impossible or too short stored string each shows as today.
    const TDateTime heute = Jetzt();
    for (const char* datum : {"", "20050231000000", "2005"}) {
        TPerson p = Laeufer();
        p.Geburtsdatum = datum;
        const TDateTime t = PersonAnzeigen(p).Geburtsdatum;
        EXPECT_EQ(std::tuple(t.Jahr, t.Monat, t.Tag), std::tuple(heute.Jahr, heute.Monat, heute.Tag)) << datum;
    }
}

TEST(NeuesTagebuchText, NamesTheRunnerAndCountsUnitsAndPlanUnits)
{
    TLauftagebuch tb = test::Tagebuch({test::Einheit("20050102000000"), test::Einheit("20050103000000")});
    tb.Plan.resize(3);
    tb.Person = Laeufer();
    EXPECT_EQ(NeuesTagebuchText(tb),
              "Zur Zeit geladen:\r\nName: J\xfcrgen M\xfcller\r\n2 \xdc" "bungseinheiten\r\n3 Trainingseinheiten");
    tb.Person.Vorname.clear();
    // Offset 19 skips the header line and its line break, and length 14 covers the whole name
    // line. So an empty first name leaves no blank before the surname.
    EXPECT_EQ(NeuesTagebuchText(tb).substr(19, 14), "Name: M\xfcller\r\n");
    EXPECT_EQ(NeuesTagebuchText(TLauftagebuch{}),
              "Zur Zeit geladen:\r\nName: \r\n0 \xdc" "bungseinheiten\r\n0 Trainingseinheiten");
}

TEST(NeuesTagebuchAnlegen, EmptiesTheDiaryAndForgetsTheFileNameButNotTheChangeMark)
{
    // Both states are tried, to show that the change mark passes through the reset untouched.
    for (const bool geaendert : {false, true}) {
        TTagebuchDokument d;
        d.Tagebuch = test::Tagebuch({test::Einheit("20050102000000")});
        d.Tagebuch.Person = Laeufer();
        d.Dateiname = "/home/laeufer/LAUF.LTB";
        d.Geaendert = geaendert;
        NeuesTagebuchAnlegen(d);
        // The whole diary returns to its default, and the file name returns to kUnbekannt.
        EXPECT_EQ(d.Tagebuch, TLauftagebuch{});
        EXPECT_EQ(d.Dateiname, kUnbekannt);
        EXPECT_EQ(d.Geaendert, geaendert);
    }
}

}  // namespace
}  // namespace pendrix
