/*
 * Tests THistList, a list of recent entries that is read from one ini section when it is built and
 * kept newest first. Entries are told apart by a key compared without letter case, and the list is
 * cut to MaxCount, which is 24 by default. Add trims the text, skips blank texts, moves the entry
 * with the same key to the front and then applies the maximum; AddAll must end exactly as a run of
 * Adds. When a list bound to an ini file is destroyed, it rewrites its section numbered from zero,
 * or removes the section when the list is empty.
 */
#include "shell/hist.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

using test::TempDir;
using test::WriteFileBytes;
using Entries = std::vector<std::string>;

// Reading keeps the first of the values that match without letter case: "A" under key 1 repeats
// "a" under key 0 and is dropped, so "b" moves up to the second place.
TEST(THistListCreate, ReadsValuesAndDropsLaterDuplicates)
{
    auto ini = TBetterMemIniFile::FromText("[Wetter]\n0=a\n1=A\n2=b\n");
    THistList list(&ini, "Wetter");
    EXPECT_EQ(list.Items(), (Entries{"a", "b"}));
}

// The key is not used: "x" and "7" give their values, "eben=flach" keeps its second equals sign,
// and a line without any equals sign is taken whole.
TEST(THistListCreate, TakesTheTextAfterTheFirstEqualsSignWhateverTheKey)
{
    auto ini = TBetterMemIniFile::FromText("[Profile]\nx=eben=flach\nohne Gleichheitszeichen\n7=bergig\n");
    THistList list(&ini, "Profile");
    EXPECT_EQ(list.Items(), (Entries{"eben=flach", "ohne Gleichheitszeichen", "bergig"}));
}

// Building the list keeps all 30 values, because only Add applies the maximum. After adding "neu"
// the list holds "neu" plus f0 to f22, 24 entries in all, so f23 to f29 are cut.
TEST(THistListCreate, DoesNotShortenALongSectionUntilTheNextAdd)
{
    std::string text = "[Tagebuch]\n";
    for (int i = 0; i < 30; ++i) text += std::to_string(i) + "=f" + std::to_string(i) + "\n";
    auto ini = TBetterMemIniFile::FromText(text);
    THistList list(&ini, "Tagebuch");
    EXPECT_EQ(list.size(), 30u);
    list.Add("neu");
    EXPECT_EQ(list.size(), 24u);
    EXPECT_EQ(list[0], "neu");
    EXPECT_EQ(list[23], "f22");
}

// " Wolkig " is trimmed to "Wolkig", which matches "wolkig" without letter case. It replaces that
// entry at the front and keeps the spelling of the newer text.
TEST(THistListAdd, TrimsAndReplacesTheEntryOfTheSameKeyAtTheFront)
{
    auto ini = TBetterMemIniFile::FromText("[Wetter]\n0=sonnig\n1=wolkig\n2=regnerisch\n");
    THistList list(&ini, "Wetter");
    list.Add(" Wolkig ");
    EXPECT_EQ(list.Items(), (Entries{"Wolkig", "sonnig", "regnerisch"}));
}

TEST(THistListAdd, IgnoresEmptyAndBlankTexts)
{
    // With a null ini and an empty section name, nothing is read or stored; most tests below use
    // such a free-standing list.
    THistList list(nullptr, "");
    list.Add("a");
    list.Add("");
    list.Add("   ");
    EXPECT_EQ(list.Items(), (Entries{"a"}));
}

// Each Add puts its text first, so after 24 adds Datei1 is at index 23; the 25th add pushes it
// out, and Datei2 becomes the last entry.
TEST(THistListAdd, TwentyFifthEntryDropsTheOldest)
{
    THistList list(nullptr, "");
    for (int i = 1; i <= 24; ++i) list.Add("Datei" + std::to_string(i));
    ASSERT_EQ(list.size(), 24u);
    EXPECT_EQ(list[23], "Datei1");
    list.Add("Datei25");
    EXPECT_EQ(list.size(), 24u);
    EXPECT_EQ(list[0], "Datei25");
    EXPECT_EQ(list[23], "Datei2");
}

// With MaxCount 0 no cut is made, so all 40 distinct texts stay.
TEST(THistListAdd, ZeroMaxCountIsUnbounded)
{
    THistList list(nullptr, "");
    list.MaxCount = 0;
    for (int i = 0; i < 40; ++i) list.Add(std::to_string(i));
    EXPECT_EQ(list.size(), 40u);
}

TEST(THistListAdd, SeparatorMakesThePartBeforeItTheKey)
{
    THistList list(nullptr, "");
    // With the separator "|" only the part before it is compared, so "TEMPO|4 km" matches "Tempo|3
    // km" although the parts after the separator differ.
    list.Separator = "|";
    list.Add("Tempo|3 km");
    list.Add("Halbmarathon|21,1 km");
    list.Add("TEMPO|4 km");
    EXPECT_EQ(list.Items(), (Entries{"TEMPO|4 km", "Halbmarathon|21,1 km"}));
}

TEST(THistListAdd, UmlautKeysIgnoreLetterCase)
{
    THistList list(nullptr, "");
    // The two texts differ only in letter case, including the byte above the ASCII range, so the
    // second one replaces the first.
    list.Add("h\xfcgelig");
    list.Add("H\xdcGELIG");
    EXPECT_EQ(list.Items(), (Entries{"H\xdcGELIG"}));
}

// Adding many texts at once ends as adding them one by one: random texts of few keys (letter
// case, blanks, empty texts) into lists with and without a maximum and a separator.
TEST(THistListAddAll, EndsAsAddingOneByOne)
{
    const Entries woerter{"Regen", "regen", " Sonne", "Wind ", "", "  ", "ärger", "ÄRGER", "Nebel", "a|1", "A|2"};
    std::uint32_t zufall = 7;
    // A linear congruential generator with the fixed seed 7 gives the same texts on every run, so
    // a failing round can be replayed from its number.
    const auto naechstes = [&zufall] { return zufall = zufall * 1103515245u + 12345u; };
    for (int runde = 0; runde < 200; ++runde) {
        auto ini = TBetterMemIniFile::FromText("[L]\n0=Nebel\n1=Hagel\n2=Frost\n");
        // Both lists read the same section, so they start equal, and any difference at the end
        // comes from AddAll.
        THistList einzeln(&ini, "L");
        THistList alle(&ini, "L");
        for (THistList* liste : {&einzeln, &alle}) {
            // Every fourth round is unbounded; in the other rounds runde % 6 + 1 gives a maximum
            // from 1 to 6, e.g. 6 for round 5 and 2 for round 7.
            liste->MaxCount = static_cast<std::int32_t>(runde % 4 == 0 ? 0 : runde % 6 + 1);
            // In every fifth round "a|1" and "A|2" share the key "a" and replace each other.
            if (runde % 5 == 0) liste->Separator = "|";
        }
        Entries texte;
        // Between 0 and 29 texts are drawn, and shifting by 8 picks each word from the higher bits
        // of the next number.
        for (std::uint32_t n = naechstes() % 30; n > 0; --n)
            texte.push_back(woerter[(naechstes() >> 8) % woerter.size()]);
        for (const std::string& text : texte) einzeln.Add(text);
        alle.AddAll(texte);
        EXPECT_EQ(alle.Items(), einzeln.Items()) << "round " << runde;
    }
}

// The stored section moves after the other section, uses CRLF line ends and is renumbered 0, 1, 2.
// "Tempo" from Add comes first, and the old keys 3 and x are gone.
TEST(THistListStore, RewritesTheSectionNumberedFromZeroWithoutGaps)
{
    auto ini = TBetterMemIniFile::FromText("[Trainingsarten]\n3=Wettkampf\nx=Langsamer DL\n[Andere]\nk=v\n");
    {
        THistList list(&ini, "Trainingsarten");
        list.Items().insert(list.Items().begin() + 1, "");  // an empty entry is never written
        list.Items().push_back("wettkampf");                // duplicates are removed first
        list.Add("Tempo");
    }
    EXPECT_EQ(ini.Text(),
              "[Andere]\r\nk=v\r\n\r\n" "[Trainingsarten]\r\n0=Tempo\r\n1=Wettkampf\r\n2=Langsamer DL\r\n\r\n");
}

TEST(THistListStore, ALongListComesBackWithoutItsDuplicates)
{
    // Every third value repeats an earlier one in other letter case; the first one stays.
    std::string text = "[Tagebuch]\n";
    Entries want;
    for (int i = 0; i < 3000; ++i) {
        // For i = 2 the value is "DATEI0", which repeats "datei0" in another letter case. want
        // therefore keeps only the values with i % 3 != 2, 2000 of the 3000.
        const std::string value = i % 3 == 2 ? "DATEI" + std::to_string(i - 2) : "datei" + std::to_string(i);
        text += std::to_string(i) + "=" + value + "\n";
        if (i % 3 != 2) want.push_back(value);
    }
    auto ini = TBetterMemIniFile::FromText(text + "[Danach]\nk=v\n");
    {
        THistList list(&ini, "Tagebuch");
        EXPECT_EQ(list.Items(), want);
    }
    std::string stored = "[Danach]\r\nk=v\r\n\r\n[Tagebuch]\r\n";
    for (std::size_t i = 0; i < want.size(); ++i) stored += std::to_string(i) + "=" + want[i] + "\r\n";
    EXPECT_TRUE(test::SameLines(stored + "\r\n", ini.Text()));
}

TEST(THistListStore, EmptyListLeavesNoSection)
{
    // The only entry names a file that does not exist, so RemoveMissingFiles empties the list, and
    // storing an empty list drops the whole section.
    auto ini = TBetterMemIniFile::FromText("[Tagebuch]\n0=/nicht/da.LTB\n");
    {
        THistList list(&ini, "Tagebuch");
        list.RemoveMissingFiles();
    }
    EXPECT_FALSE(ini.SectionExists("Tagebuch"));
}

TEST(THistListFiles, RemoveMissingFilesKeepsExistingFilesInOrder)
{
    TempDir dir;
    WriteFileBytes(dir.File("a.LTB"), "x");
    WriteFileBytes(dir.File("c.LTB"), "x");
    // A folder named like a diary file is dropped as well, and "b.LTB" is never written.
    std::filesystem::create_directory(dir.File("ordner.LTB"));
    THistList list(nullptr, "");
    list.MaxCount = 0;
    // After these adds the list holds a, b, ordner, c with the newest first, so the entries that
    // survive keep the order a, c.
    for (const char* name : {"c.LTB", "ordner.LTB", "b.LTB", "a.LTB"}) list.Add(dir.File(name));
    list.RemoveMissingFiles();
    EXPECT_EQ(list.Items(), (Entries{dir.File("a.LTB"), dir.File("c.LTB")}));
}

// On an empty ini the list receives the defaults and holds them newest first. Leaving the scope
// writes them as keys 0 to 3.
TEST(DefaultLists, FreshStartGivesTheDefaultsInReverseOrderAndWritesThem)
{
    TBetterMemIniFile ini{std::string()};
    {
        THistList profile(&ini, "Profile");
        AddDefaultProfile(profile);
        EXPECT_EQ(profile.Items(), (Entries{"bergig", "h\xfcgelig", "etwas wellig", "eben"}));
    }
    EXPECT_EQ(ini.Text(), "[Profile]\r\n0=bergig\r\n1=h\xfcgelig\r\n2=etwas wellig\r\n3=eben\r\n\r\n");
}

TEST(DefaultLists, WetterAndTrainingsarten)
{
    THistList wetter(nullptr, "");
    AddDefaultWetter(wetter);
    EXPECT_EQ(wetter.Items(), (Entries{"Schneefall", "regnerisch", "stark bew\xf6lkt", "wolkig",
                                       "teils heiter, teils wolkig", "sonnig"}));
    THistList arten(nullptr, "");
    AddDefaultTrainingsarten(arten);
    EXPECT_EQ(arten.Items(), (Entries{"Wettkampf", "Intervalltraining", "Schneller DL", "Z\xfcgiger DL", "Lockerer DL",
                                      "Langsamer DL"}));
}

// A list read with one entry keeps that entry alone; AddDefaultProfile adds nothing to it.
TEST(DefaultLists, AListThatHoldsEntriesGetsNoDefaults)
{
    auto ini = TBetterMemIniFile::FromText("[Profile]\n0=Bahn\n");
    THistList profile(&ini, "Profile");
    AddDefaultProfile(profile);
    EXPECT_EQ(profile.Items(), (Entries{"Bahn"}));
}

}  // namespace
}  // namespace pendrix
