#include "reports/report_html.h"

#include "core/diary_file.h"
#include "html/vektext.h"
#include "reports/report_builder.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
    for (const auto& [stil, datei] :
         {std::pair{kStilSpalten, "sonderzeichen_spalten.htm"}, std::pair{kStilJournal, "sonderzeichen_journal.htm"}}) {
        const TBerichtsAuswahl a = AlleTeile(stil);
        const std::string html = BerichtHtml(tb, a, {}, layout);
        EXPECT_TRUE(SameLines(ReadFileBytes(FixturePath(std::string("reports/") + datei)), html)) << datei;
        EXPECT_EQ(html.find("<script"), std::string::npos) << datei;
    }
}

// The page in one piece the plain way: every markup line into the engine, head and foot,
// one conversion.
std::string SeiteInEinemStueck(const TLauftagebuch& tb, const TBerichtsAuswahl& a, const TGlobalSettings& layout)
{
    TVektext engine;
    BerichtSchreiben(tb, a, {}, [&engine](std::string_view zeile) { engine.Add(zeile); });
    engine.PageColor = layout.Bg;
    engine.TableColor = layout.TabBg;
    engine.HeaderColor = layout.TabHeaderBg;
    engine.WriteHeader(a.Titel, layout.Stilanweisungen);
    engine.WriteFooter();
    return engine.WriteTo();
}

// A diary long enough that the page is written in several runs of units, the next one on
// another thread: units with every kind of value, some of them left out by the selection.
TLauftagebuch LangesTagebuch(std::size_t einheiten)
{
    TLauftagebuch tb = Sonderzeichen();
    const std::vector<TEinheit> muster = tb.Einheiten;
    tb.Einheiten.clear();
    for (std::size_t i = 0; i < einheiten; ++i) {
        TEinheit e = muster[i % muster.size()];
        e.Datum = "2005" + std::string(i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) + "15000000";
        e.Streckenlaenge = static_cast<std::int32_t>(i % 7 == 0 ? 0 : 1000 + i % 20000);
        e.Dauer = static_cast<std::int32_t>(i % 5 == 0 ? 0 : 600 + i % 7000);
        tb.Einheiten.push_back(e);
    }
    return tb;
}

// Progress counts the diary's units, forward to the last, whatever the diary's length.
TEST(BerichtHtml, LongDiaryGivesThePageOfTheWholeConversion)
{
    const TLauftagebuch tb = LangesTagebuch(40000);
    TGlobalSettings layout;
    layout.Stilanweisungen = {"<meta name=\"x\">"};
    for (const int stil : {kStilSpalten, kStilJournal}) {
        TBerichtsAuswahl a = AlleTeile(stil);
        a.Bis = "20051231000000";
        a.Filter = bfMitStreckeUndDauer;
        std::vector<std::size_t> stand;
        const std::string html = BerichtHtml(tb, a, {}, layout, [&](std::size_t fertig, std::size_t alle) {
            EXPECT_EQ(alle, tb.Einheiten.size());
            stand.push_back(fertig);
        });
        EXPECT_TRUE(SameLines(SeiteInEinemStueck(tb, a, layout), html)) << "style " << stil;
        ASSERT_GT(stand.size(), 1u);
        EXPECT_TRUE(std::is_sorted(stand.begin(), stand.end()));
        EXPECT_EQ(stand.back(), tb.Einheiten.size());
    }
}

TEST(BerichtHtml, ReportsProgressInUnitsForAShortDiaryToo)
{
    const TLauftagebuch tb = Sonderzeichen();
    const TBerichtsAuswahl a = AlleTeile(kStilJournal);
    std::vector<std::pair<std::size_t, std::size_t>> stand;
    BerichtHtml(tb, a, {}, TGlobalSettings{},
                [&](std::size_t fertig, std::size_t alle) { stand.emplace_back(fertig, alle); });
    ASSERT_FALSE(stand.empty());
    EXPECT_EQ(stand.back(), std::pair(tb.Einheiten.size(), tb.Einheiten.size()));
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
