#include "reports/report_html.h"

#include "core/diary_file.h"
#include "reports/report_builder.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

using test::FixturePath;
using test::ReadFileBytes;
using test::SameLines;

TLauftagebuch Sonderzeichen()
{
    TLauftagebuch tb;
    std::string fehler;
    EXPECT_TRUE(TagebuchAusText(ReadFileBytes(FixturePath("reports/sonderzeichen.LTB")), tb, fehler)) << fehler;
    return tb;
}

TBerichtsAuswahl AlleTeile(int stil)
{
    TBerichtsAuswahl a;
    a.Von = "20050101000000";
    a.Bis = "20050131000000";
    a.Stil = stil;
    a.Teile.fill(true);
    a.Filter = bfAlle;
    a.Titel = "Sonderzeichen";
    a.Ueberschrift = "Von &von";
    return a;
}

// Diary texts full of markup stay text in the page: no script, no extra cell, no bold row, no
// dot command, no format code.
TEST(BerichtHtml, DiaryTextsNeverActAsMarkup)
{
    const TLauftagebuch tb = Sonderzeichen();
    TGlobalSettings layout;
    layout.Stilanweisungen = {"<style>h1 {color:red}</style>"};
    for (const auto& [stil, datei] : {std::pair{kStilSpalten, "sonderzeichen_spalten.htm"},
                                      std::pair{kStilJournal, "sonderzeichen_journal.htm"}}) {
        const TBerichtsAuswahl a = AlleTeile(stil);
        const std::string html = BerichtHtml(tb, a, {}, layout);
        EXPECT_TRUE(SameLines(ReadFileBytes(FixturePath(std::string("reports/") + datei)), html)) << datei;
        EXPECT_EQ(html.find("<script"), std::string::npos) << datei;
    }
}

TEST(BerichtHtml, ReportsProgressOncePerLine)
{
    const TLauftagebuch tb = Sonderzeichen();
    const TBerichtsAuswahl a = AlleTeile(kStilJournal);
    const std::vector<std::string> zeilen = BerichtsZeilen(tb, a, {});
    std::size_t aufrufe = 0;
    std::size_t letzterStand = 0;
    std::size_t gesamt = 0;
    BerichtHtml(tb, a, {}, TGlobalSettings{}, [&](std::size_t fertig, std::size_t alle) {
        ++aufrufe;
        letzterStand = fertig;
        gesamt = alle;
    });
    // The head adds five lines (no style lines), the foot two.
    EXPECT_EQ(gesamt, zeilen.size() + 7);
    EXPECT_EQ(aufrufe, gesamt);
    EXPECT_EQ(letzterStand, gesamt);
}

TEST(BerichtSpeichern, WritesThePageOrSaysWhyNot)
{
    test::TempDir dir;
    test::RecordingSink sink;
    const std::string name = dir.File("BERICHT.HTM");
    test::WriteFileBytes(name, "alt");
    ASSERT_TRUE(BerichtSpeichern(name, "<html>\r\n"));
    EXPECT_EQ(ReadFileBytes(name), "<html>\r\n");
    EXPECT_TRUE(sink.Messages.empty());

    const std::string fehlt = dir.File("fehlt/BERICHT.HTM");
    EXPECT_FALSE(BerichtSpeichern(fehlt, "<html>\r\n"));
    EXPECT_EQ(sink.Messages, std::vector<std::string>{"Konnte " + fehlt + " nicht anlegen."});
}

}  // namespace
}  // namespace pendrix
