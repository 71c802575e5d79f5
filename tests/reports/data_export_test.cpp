// The data export's markup: columns, raw values, and diary texts that must not act as markup.
#include "reports/data_export.h"

#include "html/vektext.h"
#include "tests/support/diary_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pendrix {
namespace {

std::vector<std::string> Zeilen(const TLauftagebuch& tb)
{
    std::vector<std::string> v;
    ExportZeilen(tb, [&v](std::string_view z) { v.emplace_back(z); });
    return v;
}

TEST(ExportZeilen, AnEmptyDiaryGivesTheHeaderRowOnly)
{
    EXPECT_EQ(Zeilen({}), (std::vector<std::string>{
                              ".tb fetterkopf; csp=-1; geschlossen; s=R | R | R | R | R | R | R | L | L | L | L | L | L | L | L",
                              "Datum{Z}Dauer{Z}L\xe4nge{Z}Puls{Z}%Puls{Z}Gewicht{Z}BMI{Z}Art{Z}Details{Z}Profil{Z}Wetter{Z}"
                              "Schuhe{Z}Beschreibung{Z}Befindlichkeit{Z}Bemerkung",
                              ".et"}));
}

TEST(ExportZeilen, ValuesAreRawAndZerosAreWritten)
{
    // No maximum pulse: %Puls is the pulse times 100; no height: the BMI takes 1 cm.
    TLauftagebuch tb = test::Tagebuch({test::Einheit("20050103000000", [](TEinheit& e) {
        e.Dauer = 3725;
        e.Streckenlaenge = 10500;
        e.Puls = 150;
        e.Art = "DL";
    })});
    EXPECT_EQ(Zeilen(tb)[2], "03.01.2005{Z}3725{Z}10500{Z}150{Z}15000{Z}0{Z}0,00{Z}DL{Z}{Z}{Z}{Z}{Z}{Z}{Z}");
    tb.Person.Maximalpuls = 200;
    tb.Person.Groesse = 180;
    tb.Einheiten[0].Gewicht = 72500;
    tb.Einheiten[0].Puls = 151;
    EXPECT_EQ(Zeilen(tb)[2], "03.01.2005{Z}3725{Z}10500{Z}151{Z}76{Z}72500{Z}22,38{Z}DL{Z}{Z}{Z}{Z}{Z}{Z}{Z}")
        << "75.5 % rounds to the even 76";
}

TEST(ExportZeilen, DiaryTextsCannotAddCellsOrMarkup)
{
    TLauftagebuch tb = test::Tagebuch({test::Einheit("20050103000000", [](TEinheit& e) {
        e.Art = "a{Z}b";
        e.Bemerkung = "<b>x</b> {*<script>*} 1_2\r\nZeile\x1c" "FT";
    })});
    const std::string zeile = Zeilen(tb)[2];
    EXPECT_EQ(zeile, "03.01.2005{Z}0{Z}0{Z}0{Z}0{Z}0{Z}0,00{Z}a{*&#123;*}Z}b{Z}{Z}{Z}{Z}{Z}{Z}{Z}"
                     "<b>x</b> {*&#123;*}*<script>*} 1_2\r\nZeileFT");

    TVektext engine;
    ExportZeilen(tb, [&engine](std::string_view z) { engine.Add(z); });
    const std::string html = engine.WriteTo();
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("<b>x"), std::string::npos) << "text arrives escaped";
    EXPECT_NE(html.find("a&#123;Z}b"), std::string::npos) << "the cell code stays text in its cell";
}

}  // namespace
}  // namespace pendrix
