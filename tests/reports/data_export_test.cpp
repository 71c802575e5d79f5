// The data export's markup: columns, raw values, and diary texts that must not act as markup.
#include "reports/data_export.h"

#include "html/vektext.h"
#include "tests/support/diary_builder.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pendrix {
namespace {

// Gathers the lines ExportZeilen passes to the callback, in order: index 0 opens the table, index
// 1 holds the headings and index 2 the first unit.
std::vector<std::string> Zeilen(const TLauftagebuch& tb)
{
    std::vector<std::string> v;
    ExportZeilen(tb, [&v](std::string_view z) { v.emplace_back(z); });
    return v;
}

TEST(ExportZeilen, AnEmptyDiaryGivesTheHeaderRowOnly)
{
    // With no units the table is still opened, headed and closed; the opening line has fifteen
    // alignment letters, seven R then eight L, one per heading.
    EXPECT_EQ(
        Zeilen({}),
        (std::vector<std::string>{
            ".tb fetterkopf; csp=-1; geschlossen; s=R | R | R | R | R | R | R | L | L | L | L | L | L | L | L",
            "Datum{Z}Dauer{Z}L\xe4nge{Z}Puls{Z}%Puls{Z}Gewicht{Z}BMI{Z}Art{Z}Details{Z}Profil{Z}Wetter{Z}" "Schuhe{Z}Beschreibung{Z}Befindlichkeit{Z}Bemerkung",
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
    // Numbers are written as stored, so 3725 and 10500 appear unchanged, and the empty weight and
    // BMI appear as 0 and 0,00 rather than blank.
    EXPECT_EQ(Zeilen(tb)[2], "03.01.2005{Z}3725{Z}10500{Z}150{Z}15000{Z}0{Z}0,00{Z}DL{Z}{Z}{Z}{Z}{Z}{Z}{Z}");
    tb.Person.Maximalpuls = 200;
    tb.Person.Groesse = 180;
    tb.Einheiten[0].Gewicht = 72500;
    tb.Einheiten[0].Puls = 151;
    // BMI worked through: 72500 is 72.5 kg and 180 cm is 1.8 m, so 72.5 / 3.24 = 22.376, written
    // with a decimal comma as 22,38.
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
    // Each "{" of a diary text becomes "{*&#123;*}", so no extra {Z} cell or brace markup can
    // arise; the \x1c byte is dropped, while the tags and the CR LF pass on to the engine.
    EXPECT_EQ(
        zeile,
        "03.01.2005{Z}0{Z}0{Z}0{Z}0{Z}0{Z}0,00{Z}a{*&#123;*}Z}b{Z}{Z}{Z}{Z}{Z}{Z}{Z}" "<b>x</b> {*&#123;*}*<script>*} 1_2\r\nZeileFT");

    TVektext engine;
    // Through a TVektext engine the tags come out escaped, and the escaped brace lands as &#123;
    // inside the type's cell.
    ExportZeilen(tb, [&engine](std::string_view z) { engine.Add(z); });
    const std::string html = engine.WriteTo();
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("<b>x"), std::string::npos) << "text arrives escaped";
    EXPECT_NE(html.find("a&#123;Z}b"), std::string::npos) << "the cell code stays text in its cell";
}

// The Part's example without person values and texts that look like markup.
TLauftagebuch Beispiel()
{
    // Exactly two units, which the long-diary test cycles through by i % 2: one with numbers only,
    // one with a weight and texts holding the cell code, a CR LF and HTML-like text.
    return test::Tagebuch({
        test::Einheit("20050103000000",
                      [](TEinheit& e) {
                          e.Dauer = 3725;
                          e.Streckenlaenge = 10500;
                          e.Puls = 140;
                          e.Art = "DL";
                      }),
        test::Einheit("20050104000000",
                      [](TEinheit& e) {
                          e.Art = "Tempo_Lauf";
                          e.Details = "3 {Z} 1000 m";
                          e.Streckenbeschreibung = "Kanal\r\nBr\xfc" "cke";
                          e.Bemerkung = "<i>Wind</i> 5 < 6";
                          e.Gewicht = 72000;
                      }),
    });
}

TEST(ExportHtml, ThePageOfTheExample)
{
    EXPECT_TRUE(
        test::SameLines(test::ReadFileBytes(test::FixturePath("reports/export_beispiel.htm")), ExportHtml(Beispiel())));
}

// The page is written in runs of units; it is the page of one engine given every line.
TEST(ExportHtml, ALongDiaryGivesThePageOfOneConversion)
{
    TLauftagebuch tb;
    const TLauftagebuch muster = Beispiel();
    // Setting Dauer to the index makes all 30000 rows distinct, so a run written twice, dropped or
    // out of order would change the page.
    for (std::size_t i = 0; i < 30000; ++i) {
        TEinheit e = muster.Einheiten[i % 2];
        e.Dauer = static_cast<std::int32_t>(i);
        tb.Einheiten.push_back(e);
    }
    TVektext engine;
    ExportZeilen(tb, [&engine](std::string_view z) { engine.Add(z); });
    // Reference page: every line goes into one engine before the header and footer are written.
    engine.WriteHeader(kExportTitel);
    engine.WriteFooter();
    EXPECT_TRUE(test::SameLines(engine.WriteTo(), ExportHtml(tb)));
    EXPECT_TRUE(test::SameLines(
        [] {
            TVektext leer;
            ExportZeilen({}, [&leer](std::string_view z) { leer.Add(z); });
            leer.WriteHeader(kExportTitel);
            leer.WriteFooter();
            return leer.WriteTo();
        }(),
        ExportHtml({})));
}

TEST(ExportDateiname, ReplacesOnlyTheExtension)
{
    // The relative case expects the current directory in front, so the result is always absolute;
    // any extension becomes lower-case .htm, one is added when absent, and a path without a file
    // name gives an empty result.
    const std::string hier = std::filesystem::current_path().string();
    const struct {
        const char* name;
        std::string gewaehlt;
        std::string datei;
    } faelle[] = {
        {"other extension", "/home/anna/Lauf.xls", "/home/anna/Lauf.htm"},
        {"no extension", "/home/anna/lauf", "/home/anna/lauf.htm"},
        {"upper-case extension", "/home/anna/lauf.HTM", "/home/anna/lauf.htm"},
        {"relative", "daten/lauf.LTB", hier + "/daten/lauf.htm"},
        {"folder only", "/home/anna/", ""},
        {"nothing", "", ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(ExportDateiname(f.gewaehlt), f.datei) << f.name;
}

TEST(ExportSpeichern, WritesThePageKeepsTheFormerFileAsBackupOrSaysWhyItCannot)
{
    test::TempDir dir;
    test::RecordingSink sink;
    const std::string name = dir.File("tabelle.htm");
    const TLauftagebuch eins = test::Tagebuch({test::Einheit("20050103000000", 3600, 10000)});
    ASSERT_TRUE(ExportSpeichern(name, eins));
    EXPECT_EQ(test::ReadFileBytes(name), ExportHtml(eins));
    EXPECT_FALSE(std::filesystem::exists(dir.File("tabelle.BAK")));
    // Overwriting keeps the former page as tabelle.BAK; the first save, with no former file, made
    // none.
    ASSERT_TRUE(ExportSpeichern(name, Beispiel()));
    EXPECT_TRUE(test::SameLines(test::ReadFileBytes(test::FixturePath("reports/export_beispiel.htm")),
                                test::ReadFileBytes(name)));
    EXPECT_EQ(test::ReadFileBytes(dir.File("tabelle.BAK")), ExportHtml(eins));
    EXPECT_TRUE(sink.Messages.empty());

    // A missing folder makes the save return false, with one message naming the full path.
    const std::string fehlt = dir.File("fehlt/tabelle.htm");
    EXPECT_FALSE(ExportSpeichern(fehlt, eins));
    EXPECT_EQ(sink.Messages, std::vector<std::string>{"Konnte " + fehlt + " nicht anlegen."});
}

}  // namespace
}  // namespace pendrix
