/*
 * Checks the diary file format in both directions: TagebuchText turns a TLauftagebuch into CR LF
 * text, and TagebuchAusText parses that text back. Laden and Speichern wrap both around the file
 * system and around a TTagebuchDokument's name and changed flag. Writing tests compare against
 * fixture files or search the text for expected fragments. Reading tests feed a header plus a few
 * lines and inspect single fields. File tests use temporary folders, a RecordingSink whose
 * Messages are compared, and process limits that make creating, writing and reading fail, then
 * check that the document and the files on disk are as before.
 */
#include "core/diary_file.h"

#include "bench/diary_generator.h"
#include "core/conversions.h"
#include "core/files.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>

namespace pendrix {
namespace {

using test::FixturePath;
using test::ReadFileBytes;
using test::RecordingSink;
using test::SameLines;
using test::TempDir;
using test::WriteFileBytes;

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) { return FixturePath("diaries/" + name); }

// Goes through Laden rather than TagebuchAusText, so header checks and file reading are part of
// every test that uses it. A failed load is reported with the file name, and the still default
// diary is returned.
TLauftagebuch Load(const std::string& fileName)
{
    TTagebuchDokument dokument;
    EXPECT_TRUE(Laden(dokument, fileName)) << fileName;
    return dokument.Tagebuch;
}

// The diary that "full.LTB" holds, built field by field.
TLauftagebuch FullDiary()
{
    // Dates are 14-character digit strings, the day followed by "000000". Texts use single
    // Windows-1252 umlaut bytes, which the file keeps byte for byte.
    TLauftagebuch t;
    t.Person = {"J\xfcrgen", "M\xfcller", 72500, 178, "19650412000000", 188, "20050918000000", 8, true};
    // The remark holds a tilde and a CR LF, so the fixture covers the escape of both in a shoe
    // section.
    t.Schuhe.push_back({"Asics Gel", "44,5", "Asics", "20040301000000", "Laufladen M\xfcnchen", 350, true,
                        "Sohle ~ abgelaufen\r\nnur f\xfcr Regen"});
    // A shoe with only a name writes just its name line, because zero and empty values are left
    // out.
    t.Schuhe.push_back({"Brooks", "", "", "", "", 0, false, ""});
    t.GreifArten = {{"Lockerer DL", 70}, {"Intervalle", 90}};
    TEinheit e;
    e.Datum = "20050205000000";
    // Dauer counts seconds and Streckenlaenge metres, as the GreifPunkte tests in the model tests
    // show (3000 for 50 minutes, 10000 for 10 km).
    e.Dauer = 3907;
    e.Art = "Lockerer DL";
    e.Details = "Mit Pausen";
    e.Streckenlaenge = 12500;
    e.Profil = "h\xfcgelig";
    e.Wetter = "teils heiter; teils wolkig";
    e.Streckenbeschreibung = "Am Flu\xdf entlang\r\nzur\xfc" "ck \xfc" "ber die Br\xfc" "cke";
    e.Schuh = "Asics Gel";
    e.Befinden = "gut";
    e.Puls = 142;
    e.Gewicht = 72300;
    e.Bemerkung = "Tempo ~5:10";
    // Free values are indexed 1 to 4. None has more than four decimals, because the file keeps
    // only four, and ReadsEveryField compares the reloaded diary for equality.
    e.Frei[1] = 1.5;
    e.Frei[2] = -3.25;
    e.Frei[3] = 12.3457;
    e.Frei[4] = 3600;
    t.Einheiten.push_back(e);
    // A unit holding only a date and a small free value checks that 0.1 survives as "0.1000" while
    // every other field stays unwritten.
    TEinheit zweite;
    zweite.Datum = "20050206000000";
    zweite.Frei[4] = 0.1;
    t.Einheiten.push_back(zweite);
    t.Plan = {{"20050301000000", 5400, 15000, "Langer Lauf"}, {"20050302000000", 0, 0, ""}};
    t.Strecken = {{"Runde am See", "flach", 8400, "Zweimal\r\num den See"}};
    // Free field definitions use the same indices 1 to 4. Field 3 stays default and field 4
    // differs only in its flag, so both sparse and full sections are covered.
    t.FreieFelder[1] = {true, "Schlaf", "h", 2, "Schlaf", 2, 1, 1, true};
    t.FreieFelder[2] = {false, "Ruhepuls", "/min", 0, "", 1, 0, 0, false};
    t.FreieFelder[4].NegativZulaessig = true;
    return t;
}

// ---- writing ---------------------------------------------------------------------------

TEST(DiaryWriting, WritesEveryFieldInTheFileOrder)
{
    // The fixture is the reference for the whole layout. SavingAndLoadingKeepEveryField checks
    // additionally that a saved file equals it byte for byte.
    EXPECT_TRUE(SameLines(ReadFileBytes(Fixture("full.LTB")), TagebuchText(FullDiary())));
}

TEST(DiaryWriting, EmptyDiaryHasPersonKeysAndFourFreeFieldSections)
{
    // Even an empty diary writes the header, the version line, every person key with zero or empty
    // values, the empty "#SCHUHE" and "#GREIFART" markers and all four "#F n" sections. Empty
    // unit, plan and route lists write no marker at all.
    const std::string want =
        "ZRT 0.00 - Speicherdatei\r\n1\r\n#P\r\nVorname=\r\nNachname=\r\nGewicht=0\r\nGroesse=0\r\n" "Geburtsdatum=\r\nMaximalpuls=0\r\nWettkampfdatum=\r\nWarnwochen=0\r\n#SCHUHE\r\n#GREIFART\r\n" "#F 1\r\n#F 2\r\n#F 3\r\n#F 4\r\n";
    EXPECT_TRUE(SameLines(want, TagebuchText(TLauftagebuch{})));
}

TEST(DiaryWriting, OneShoeAndOneUnit)
{
    TLauftagebuch t;
    t.Schuhe.push_back({"Brooks", "", "", "", "", 0, false, ""});
    TEinheit e;
    e.Datum = "20050205000000";
    e.Schuh = "Brooks";
    t.Einheiten.push_back(e);
    const std::string text = TagebuchText(t);
    // The unit's date is written with only its first eight characters ("20050205" of
    // "20050205000000"), and the shoe by its name. Units come after the pulse-type section and
    // before the free field sections.
    const std::string tail = "#SCHUHE\r\n0=Brooks\r\n#GREIFART\r\n#E\r\nDt=20050205\r\nSch=Brooks\r\n#F 1\r\n";
    EXPECT_NE(text.find(tail), std::string::npos) << text;
}

TEST(DiaryWriting, EmptyShoeNameIsWrittenAndZeroValuesAreNot)
{
    TLauftagebuch t;
    t.Schuhe.resize(1);
    t.Einheiten.resize(1);
    t.Plan.resize(1);
    t.Strecken.resize(1);
    t.GreifArten.resize(1);
    const std::string text = TagebuchText(t);
    // A default shoe still writes "0=" because that line carries its position, and a default pulse
    // type writes both "0.Art=" and "0.Puls=0". Default unit, plan and route entries write only
    // "#E", "#T" and "#S".
    EXPECT_NE(text.find("#SCHUHE\r\n0=\r\n#GREIFART\r\n0.Art=\r\n0.Puls=0\r\n#E\r\n#T\r\n#S\r\n#F 1\r\n"),
              std::string::npos)
        << text;
}

// The name labels a failure, the text goes into Bemerkung, and the line is the single key line
// expected for it.
struct EscapeCase {
    const char* name;
    std::string text;
    std::string line;
};

TEST(DiaryWriting, MultiLineTextsAreEscapedOntoOneLine)
{
    // A tilde becomes "~t" and a break becomes "~n". CR LF, a lone CR and a lone LF each count as
    // one break, so "a\r\r\nb" gives two. Text that already looks like an escape gets its tildes
    // escaped, so reading it back gives "~n", not a break.
    const EscapeCase cases[] = {
        {"tilde and CR LF", "a~b\r\nc", "Bm=a~tb~nc"},
        {"escape-like text", "~n~t", "Bm=~tn~tt"},
        {"lone LF", "a\nb", "Bm=a~nb"},
        {"lone CR", "a\rb", "Bm=a~nb"},
        {"CR CR LF", "a\r\r\nb", "Bm=a~n~nb"},
        {"trailing break", "a\r\n", "Bm=a~n"},
    };
    for (const EscapeCase& c : cases) {
        TLauftagebuch t;
        t.Einheiten.resize(1);
        t.Einheiten[0].Bemerkung = c.text;
        const std::string text = TagebuchText(t);
        // Framing with "#E" and "#F 1" proves that Bm is the unit's only line.
        EXPECT_NE(text.find("#E\r\n" + c.line + "\r\n#F 1"), std::string::npos) << c.name << "\n" << text;
    }
}

TEST(DiaryWriting, LineBreaksInSingleLineTextsBecomeBlanks)
{
    TLauftagebuch t;
    // Single-line fields turn each break into one blank: CR LF gives one ("Anna Maria"), a lone CR
    // or LF gives one each, and a trailing break leaves a trailing blank.
    t.Person.Vorname = "Anna\r\nMaria";
    t.Einheiten.resize(1);
    t.Einheiten[0].Art = "Lauf\nmit\rPausen";
    t.Schuhe.push_back({"Neu\r\n", "", "", "", "", 0, false, ""});
    const std::string text = TagebuchText(t);
    EXPECT_NE(text.find("Vorname=Anna Maria\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("A=Lauf mit Pausen\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("0=Neu \r\n"), std::string::npos) << text;
}

TEST(DiaryWriting, LongKeyLinesAreCutInto1900CharacterPieces)
{
    // The fixture holds key lines of exactly 1900 characters, of 1901, and one cut twice with
    // the "~" of an escape as the last character of the first piece.
    TLauftagebuch t;
    // With the three characters of "Bm=", these texts give key lines of 1900 and 1901 characters.
    // The third line is 3 + 1896 + 2 + 2100 = 4001 characters, and its "~n" starts at character
    // 1900, so the first piece ends in "~" and the line is cut twice.
    t.Einheiten.resize(3);
    t.Einheiten[0].Bemerkung = std::string(1897, 'a');
    t.Einheiten[1].Bemerkung = std::string(1898, 'b');
    t.Einheiten[2].Bemerkung = std::string(1896, 'c') + "\r\n" + std::string(2100, 'd');
    EXPECT_TRUE(SameLines(ReadFileBytes(Fixture("long_remark.LTB")), TagebuchText(t)));
}

TEST(DiaryWriting, FreeValuesHaveFourDecimalsWithAPoint)
{
    TLauftagebuch t;
    t.Einheiten.resize(1);
    // 2/3 rounds to 0.6667, and -1234.5 is padded to four decimals. Frei[2] and Frei[4] stay zero
    // and are not written.
    t.Einheiten[0].Frei[1] = 2.0 / 3.0;
    t.Einheiten[0].Frei[3] = -1234.5;
    const std::string text = TagebuchText(t);
    EXPECT_NE(text.find("#E\r\nFE.1=0.6667\r\nFE.3=-1234.5000\r\n#F 1"), std::string::npos) << text;
}

// ---- reading ---------------------------------------------------------------------------

TEST(DiaryReading, ReadsEveryField) { EXPECT_EQ(Load(Fixture("full.LTB")), FullDiary()); }

// The same diary must come out whatever the line ends are.
TEST(DiaryReading, FilesWithLfOnlyReadLikeCrLfFiles) { EXPECT_EQ(Load(Fixture("full_lf.LTB")), FullDiary()); }

TEST(DiaryReading, ContinuedLinesAreJoinedBeforeDecoding)
{
    // The pieces of LongKeyLinesAreCutInto1900CharacterPieces are joined before escapes are
    // undone, so a "~" at the end of one piece and the "n" at the start of the next still make one
    // line break.
    const TLauftagebuch t = Load(Fixture("long_remark.LTB"));
    ASSERT_EQ(t.Einheiten.size(), 3u);
    EXPECT_EQ(t.Einheiten[0].Bemerkung, std::string(1897, 'a'));
    EXPECT_EQ(t.Einheiten[1].Bemerkung, std::string(1898, 'b'));
    EXPECT_EQ(t.Einheiten[2].Bemerkung, std::string(1896, 'c') + "\r\n" + std::string(2100, 'd'));
}

TEST(DiaryReading, ContinuationLinesAreNeverKeysOrMarkers)
{
    // A line ending in "~e" continues onto the next line, which is appended as raw text even when
    // it starts with "#" or looks like a key. The chain ends at "## nein", so "D=7" is read as a
    // key again and sets Dauer.
    const std::string text =
        "ZRT 0.00 - Speicherdatei\r\n1\r\n#E\r\nBm=eins~e\r\n#P~e\r\nD=5~e\r\n## nein\r\n" "D=7\r\n";
    TLauftagebuch t;
    std::string fehler;
    ASSERT_TRUE(TagebuchAusText(text, t, fehler));
    ASSERT_EQ(t.Einheiten.size(), 1u);
    EXPECT_EQ(t.Einheiten[0].Bemerkung, "eins#PD=5## nein");
    EXPECT_EQ(t.Einheiten[0].Dauer, 7);
}

TEST(DiaryReading, DecodingLeavesUnknownEscapesAlone)
{
    // Only "~t" and "~n" are decoded; an unknown escape or a trailing "~" stays. "~~t" gives "~"
    // plus a decoded tilde, "~tn" gives a tilde followed by "n", and "~e" in the middle of a line
    // is plain text.
    struct Case {
        const char* line;
        std::string want;
    } cases[] = {
        {"Bm=~x~", "~x~"}, {"Bm=~~t", "~~"}, {"Bm=~tn", "~n"}, {"Bm=a~n~n", "a\r\n\r\n"}, {"Bm=~e~", "~e~"},
    };
    for (const Case& c : cases) {
        TLauftagebuch t;
        std::string fehler;
        ASSERT_TRUE(
            TagebuchAusText(std::string("ZRT 0.00 - Speicherdatei\r\n1\r\n#E\r\n") + c.line + "\r\n", t, fehler));
        EXPECT_EQ(t.Einheiten.at(0).Bemerkung, c.want) << c.line;
    }
}

TEST(DiaryReading, FreeValuesReadLikeTheTolerantNumberReader)
{
    // Malformed entries such as "2,5", "1e3", "1.2.3" and "abc" are included on purpose. The
    // expected value is whatever StrToFloatTolerant returns, so this test pins the reader to that
    // function rather than to fixed numbers.
    const char* values[] = {"1.5000",
                            "-3.2500",
                            "0.1000",
                            "12.3457",
                            "3600.0000",
                            "0.3",
                            "123456789012.3456",
                            "1234567890123456.5",
                            "-0.0000",
                            "7",
                            ".5",
                            "5.",
                            "+4",
                            "1e3",
                            "2,5",
                            "1.2.3",
                            "-",
                            "abc",
                            "0.0001",
                            "99999.9999",
                            "1 2",
                            "44444444444444444444.5"};
    for (const char* v : values) {
        TLauftagebuch t;
        std::string fehler;
        ASSERT_TRUE(
            TagebuchAusText(std::string("ZRT 0.00 - Speicherdatei\r\n1\r\n#E\r\nFE.1=") + v + "\r\n", t, fehler));
        EXPECT_EQ(t.Einheiten.at(0).Frei[1], StrToFloatTolerant(v)) << v;
    }
}

TEST(DiaryReading, ToleratesHandEditedFiles)
{
    // The fixture's contents show only through these assertions: keys before the first marker,
    // blanks and semicolons in text values, unknown markers, and shoe positions out of range.
    const TLauftagebuch t = Load(Fixture("tolerant.LTB"));

    // Key lines before the first marker are ignored; text values are taken as they are.
    EXPECT_EQ(t.Person.Nachname, "");
    EXPECT_EQ(t.Person.Vorname, "  Anna;Maria ");
    EXPECT_EQ(t.Person.Gewicht, 61000);
    // Values of the number form read DOS umlauts.
    EXPECT_EQ(t.Person.Geburtsdatum, "1970\xfc\xe4");

    ASSERT_EQ(t.Einheiten.size(), 2u);
    const TEinheit& e = t.Einheiten[0];
    EXPECT_EQ(e.Datum, "20050205000000") << "unit keys are case-sensitive: dt is ignored";
    EXPECT_EQ(e.Dauer, 3600);
    EXPECT_EQ(e.Art, "  Tempo;schnell");
    EXPECT_EQ(e.Bemerkung, "  eins;zwei\r\ndrei");
    // Free values the fixture leaves unreadable or absent read as 0.0, while FE.2 gives 4.5.
    EXPECT_EQ(e.Frei[1], 0.0);
    EXPECT_EQ(e.Frei[2], 4.5);
    EXPECT_EQ(e.Frei[3], 0.0);
    EXPECT_EQ(e.Frei[4], 0.0);
    EXPECT_EQ(e.Streckenlaenge, 10000) << "an unknown marker keeps the current unit";
    EXPECT_EQ(e.Puls, 0);
    EXPECT_EQ(t.Einheiten[1].Datum, "20050000000000");

    ASSERT_EQ(t.Schuhe.size(), 3u) << "positions -1 and 10000 are ignored";
    EXPECT_EQ(t.Schuhe[0].Name, "Null");
    EXPECT_EQ(t.Schuhe[0].Groesse, "42");
    EXPECT_TRUE(t.Schuhe[0].Ausgemustert);
    // A position the file skips is filled with a default shoe so that later positions keep their
    // index.
    EXPECT_EQ(t.Schuhe[1], TSchuh{});
    EXPECT_EQ(t.Schuhe[2].Name, "Zwei");

    ASSERT_EQ(t.GreifArten.size(), 1u);
    EXPECT_EQ(t.GreifArten[0].Art, "Locker \xfc" "ber");
    EXPECT_EQ(t.GreifArten[0].Prozent, 70);

    // "#F 7" and "#F" name no field, so their keys go nowhere.
    EXPECT_TRUE(t.FreieFelder[2].Verwenden);
    EXPECT_EQ(t.FreieFelder[2].Bezeichnung, "");
    // Only field 2 received keys; all other definitions must still equal the default.
    for (int k : {1, 3, 4}) EXPECT_EQ(t.FreieFelder[k], TFreieEinheit{}) << k;
}

TEST(DiaryReading, ShoeGapsLeaveShoesWithEmptyNames)
{
    // The file skips position 1, so the list is padded up to position 2, and de-duplication keeps
    // the single empty name.
    const TLauftagebuch t = Load(Fixture("shoe_gaps.LTB"));
    ASSERT_EQ(t.Schuhe.size(), 3u);
    EXPECT_EQ(t.Schuhe[0].Name, "Null");
    EXPECT_EQ(t.Schuhe[1].Name, "");
    EXPECT_EQ(t.Schuhe[2].Name, "Zwei");
    EXPECT_EQ(t.Schuhe[2].Hersteller, "Brooks");
}

TEST(DiaryReading, SectionsThatRepeatStartTheirListsAgain)
{
    // Trace: the first "#SCHUHE" gives A, B, then "1=A" renames position 1. The second "#SCHUHE"
    // empties the list and builds C, C, D, which the name de-duplication reduces to C, D. The
    // second "#GREIFART" drops "0.Art=X", and "1.Puls=5" pads position 0 with a default entry.
    const std::string text =
        "ZRT 0.00 - Speicherdatei\r\n1\r\n#SCHUHE\r\n0=A\r\n1=B\r\n1=A\r\n#GREIFART\r\n0.Art=X\r\n" "#SCHUHE\r\n0=C\r\n1=C\r\n2=D\r\n#GREIFART\r\n1.Puls=5\r\n";
    TLauftagebuch t;
    std::string fehler;
    ASSERT_TRUE(TagebuchAusText(text, t, fehler));
    // The second "#SCHUHE" empties the list; loading keeps the first shoe of each name.
    ASSERT_EQ(t.Schuhe.size(), 2u);
    EXPECT_EQ(t.Schuhe[0].Name, "C");
    EXPECT_EQ(t.Schuhe[1].Name, "D");
    ASSERT_EQ(t.GreifArten.size(), 2u);
    EXPECT_EQ(t.GreifArten[0], TGreifArt{});
    EXPECT_EQ(t.GreifArten[1].Prozent, 5);
}

TEST(DiaryReading, DatesAreCutTo14Characters)
{
    // Person and unit dates are cut to 14 characters, so "200502051234567" gives "20050205123456",
    // and short unit dates are padded (see the "20050000000000" in ToleratesHandEditedFiles). Plan
    // dates stay short. The shoe's Am value keeps its leading blank as text and is still cut, so "
    // 2004030100000" is 14 characters.
    const std::string text =
        "ZRT 0.00 - Speicherdatei\r\n1\r\n#P\r\nGeburtsdatum=196504120000001234\r\n#E\r\nDt=200502051234567\r\n" "#T\r\nDt=2005\r\n#SCHUHE\r\n0.Am= 2004030100000099\r\n";
    TLauftagebuch t;
    std::string fehler;
    ASSERT_TRUE(TagebuchAusText(text, t, fehler));
    EXPECT_EQ(t.Person.Geburtsdatum, "19650412000000");
    EXPECT_EQ(t.Einheiten.at(0).Datum, "20050205123456");
    EXPECT_EQ(t.Plan.at(0).Datum, "2005") << "plan dates are not filled up";
    EXPECT_EQ(t.Schuhe.at(0).GekauftAm, " 2004030100000") << "the shoe's date is a text value";
}

TEST(DiaryReading, NumberValuesEndAtACommentAndTextValuesKeepEverything)
{
    // Each case: the lines after the header, and what one field holds afterwards.
    struct Case {
        const char* name;
        const char* lines;
        std::function<std::string(const TLauftagebuch&)> field;
        std::string want;
    };
    // at() makes a case whose unit was never read fail instead of reading past the vector.
    const auto unit = [](const TLauftagebuch& t) -> const TEinheit& { return t.Einheiten.at(0); };
    const auto free2 = [](const TLauftagebuch& t) -> const TFreieEinheit& { return t.FreieFelder[2]; };
    // Number values are trimmed and end at ";", while text values keep everything. A ";" before
    // "=" leaves no key, and a third dotted part of FE is ignored. EF=300 is kept in 8 bits, so
    // 300 - 256 = 44. "#F3" is an unknown marker and so keeps field 2 current. Shoe keys, unlike
    // unit keys, ignore letter case and blanks.
    const Case cases[] = {
        {"pulse with a comment", "#E\r\nPu= 150 ; Intervalle\r\n",
         [&](const TLauftagebuch& t) { return std::to_string(unit(t).Puls); }, "150"},
        {"shoe name keeps blanks and semicolons", "#E\r\nSch= Asics;neu \r\n",
         [&](const TLauftagebuch& t) { return unit(t).Schuh; }, " Asics;neu "},
        {"comment before the equals sign leaves no key", "#E\r\nD;x=5\r\n",
         [&](const TLauftagebuch& t) { return std::to_string(unit(t).Dauer); }, "0"},
        {"free value with a third part", "#E\r\nFE.3.x=2.5\r\n",
         [&](const TLauftagebuch& t) { return std::to_string(unit(t).Frei[3]); }, std::to_string(2.5)},
        {"column of a free field from the text value", "#F 2\r\nS= 3;x\r\n",
         [&](const TLauftagebuch& t) { return std::to_string(free2(t).Spalte); }, "3"},
        {"time format kept in 8 bits", "#F 2\r\nEF=300\r\n",
         [&](const TLauftagebuch& t) { return std::to_string(free2(t).Zeitformat); }, "44"},
        {"blanks around the field number", "#F   2  \r\nBr=2 ; Mittel\r\n",
         [&](const TLauftagebuch& t) { return std::to_string(free2(t).Auswertung); }, "2"},
        {"marker with a word glued to #F is another marker", "#F 2\r\n#F3\r\nBz=Puls\r\n",
         [&](const TLauftagebuch& t) { return free2(t).Bezeichnung; }, "Puls"},
        {"person flag in other words", "#P\r\nCountdownAktiv= wahr \r\n",
         [](const TLauftagebuch& t) { return std::string(t.Person.CountdownAktiv ? "+" : "-"); }, "+"},
        {"DOS umlauts in a birth date", "#P\r\nGeburtsdatum=\x8e\x84\x99\x94\x9a\x81\xe1\r\n",
         [](const TLauftagebuch& t) { return t.Person.Geburtsdatum; }, "\xc4\xe4\xd6\xf6\xdc\xfc\xdf"},
        {"no DOS umlauts in a text value", "#P\r\nVorname=J\x81rgen\r\n",
         [](const TLauftagebuch& t) { return t.Person.Vorname; }, "J\x81rgen"},
        {"number key of a shoe in other case and blanks", "#SCHUHE\r\n0=A\r\n 0 . vOr = 12 ;km\r\n",
         [](const TLauftagebuch& t) { return std::to_string(t.Schuhe.at(0).Vorlauf); }, "12"},
    };
    for (const Case& c : cases) {
        TLauftagebuch t;
        std::string fehler;
        ASSERT_TRUE(TagebuchAusText(std::string("ZRT 0.00 - Speicherdatei\r\n1\r\n") + c.lines, t, fehler)) << c.name;
        EXPECT_EQ(c.field(t), c.want) << c.name;
    }
}

TEST(DiaryReading, LinesWithoutAKeyNameNoShoe)
{
    // A blank line or a line with nothing before "=" names no position; taking it for
    // position 0 would wipe the first shoe's name.
    const std::string text = "ZRT 0.00 - Speicherdatei\r\n1\r\n#SCHUHE\r\n0=Asics\r\n\r\n=x\r\n1=Nike\r\n";
    TLauftagebuch t;
    std::string fehler;
    ASSERT_TRUE(TagebuchAusText(text, t, fehler));
    ASSERT_EQ(t.Schuhe.size(), 2u);
    EXPECT_EQ(t.Schuhe[0].Name, "Asics");
    EXPECT_EQ(t.Schuhe[1].Name, "Nike");
}

// The fixture's name under diaries, with the single message loading must report.
struct HeaderCase {
    const char* fixture;
    const char* message;  // empty when the file is accepted
};

TEST(DiaryReading, ChecksIdentificationAndVersion)
{
    // An empty file shows an empty first line in the message. The last two fixtures are accepted
    // and must hold Vorname "Eins".
    const HeaderCase cases[] = {
        {"empty.LTB", "Falsche Kennung ( statt ZRT 0.00 - Speicherdatei)."},
        {"wrong_id.LTB", "Falsche Kennung (ZRT 0.01 - Speicherdatei statt ZRT 0.00 - Speicherdatei)."},
        {"version_2.LTB", "Falsche Version"},
        {"version_blanks.LTB", ""},
        {"version_1x.LTB", ""},
    };
    for (const HeaderCase& c : cases) {
        RecordingSink sink;
        TTagebuchDokument dokument;
        // Presetting the name and the flag shows that a rejected file keeps the old diary and a
        // loaded one replaces it.
        dokument.Tagebuch.Person.Vorname = "Alt";
        dokument.Geaendert = true;
        const bool ok = Laden(dokument, Fixture(c.fixture));
        if (*c.message == '\0') {
            EXPECT_TRUE(ok) << c.fixture;
            EXPECT_TRUE(sink.Messages.empty()) << c.fixture;
            EXPECT_EQ(dokument.Tagebuch.Person.Vorname, "Eins") << c.fixture;
            EXPECT_EQ(dokument.Dateiname, Fixture(c.fixture));
        } else {
            EXPECT_FALSE(ok) << c.fixture;
            EXPECT_EQ(sink.Messages, std::vector<std::string>{c.message}) << c.fixture;
            EXPECT_EQ(dokument.Tagebuch.Person.Vorname, "Alt") << c.fixture;
            // A rejected header resets the file name to kUnbekannt, whereas a file that cannot be
            // read keeps the old name (LoadingAMissingFileKeepsTheOldDiary).
            EXPECT_EQ(dokument.Dateiname, kUnbekannt) << c.fixture;
        }
        EXPECT_TRUE(dokument.Geaendert) << "loading leaves the changed flag alone: " << c.fixture;
    }
}

TEST(DiaryReading, TextFormReportsAWrongHeaderWithoutTouchingTheDiary)
{
    TLauftagebuch t;
    t.Person.Vorname = "Alt";
    std::string fehler;
    // A header without a version line is rejected through fehler, which the text form uses instead
    // of a sink, and the diary is left as it was.
    EXPECT_FALSE(TagebuchAusText("ZRT 0.00 - Speicherdatei\r\n", t, fehler));
    EXPECT_EQ(fehler, "Falsche Version");
    EXPECT_EQ(t.Person.Vorname, "Alt");
}

TEST(DiaryReading, AWrongFirstLineIsShownShortWithoutControlBytes)
{
    const std::string statt = " statt ZRT 0.00 - Speicherdatei).";
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"40 characters", std::string(40, 'y') + "\r\nmehr\r\n", "Falsche Kennung (" + std::string(40, 'y') + statt},
        {"longer line is cut", std::string(41, 'x') + "\r\n",
         "Falsche Kennung (" + std::string(40, 'x') + "\x85" + statt},
        {"control bytes", std::string("PK\x03\x04\x00\tz\x7f\xe4", 9) + "\n", "Falsche Kennung (PK????z?\xe4" + statt},
        {"no line break for megabytes", std::string(8 * 1024 * 1024, 'z'),
         "Falsche Kennung (" + std::string(40, 'z') + "\x85" + statt},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteFileBytes(dir.File("bild.LTB"), c.bytes);
        RecordingSink sink;
        TTagebuchDokument dokument;
        EXPECT_FALSE(Laden(dokument, dir.File("bild.LTB"))) << c.name;
        EXPECT_EQ(sink.Messages, std::vector<std::string>{c.message}) << c.name;
    }
}

TEST(DiaryReading, OnlyTheBeginningOfAFileIsReadBeforeItIsRejected)
{
    // An endless file without a line break: reading it whole would never end.
    RecordingSink sink;
    TTagebuchDokument dokument;
    // /dev/zero yields zero bytes without end, so the message shows 40 "?" and the cut mark. The
    // test finishing at all shows that only the start is read.
    EXPECT_FALSE(Laden(dokument, "/dev/zero"));
    EXPECT_EQ(sink.Messages, std::vector<std::string>{"Falsche Kennung (" + std::string(40, '?') +
                                                      "\x85 statt ZRT 0.00 - Speicherdatei)."});
}

// ---- files -----------------------------------------------------------------------------

TEST(DiaryFile, SavingAndLoadingKeepEveryField)
{
    TempDir dir;
    TTagebuchDokument dokument;
    dokument.Tagebuch = FullDiary();
    dokument.Geaendert = true;
    const std::string first = dir.File("lauf.LTB");
    // A successful save adopts the new name and clears the changed flag.
    ASSERT_TRUE(Speichern(dokument, first));
    EXPECT_EQ(dokument.Dateiname, first);
    EXPECT_FALSE(dokument.Geaendert);
    EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(Fixture("full.LTB")));

    TTagebuchDokument geladen;
    ASSERT_TRUE(Laden(geladen, first));
    EXPECT_EQ(geladen.Tagebuch, dokument.Tagebuch);
    EXPECT_EQ(geladen.Dateiname, first);
    const std::string second = dir.File("zweite.LTB");
    ASSERT_TRUE(Speichern(geladen, second));
    // Loading and saving again must reproduce the file byte for byte.
    EXPECT_EQ(ReadFileBytes(second), ReadFileBytes(first));
}

TEST(DiaryFile, AGeneratedDiaryOfManyPiecesComesBackUnchanged)
{
    // Larger than the pieces the file is read in, so lines and continued texts cross them.
    TempDir dir;
    TTagebuchDokument dokument;
    dokument.Tagebuch = bench::GenerateDiary({8000, 11, true});
    ASSERT_TRUE(Speichern(dokument, dir.File("gross.LTB")));
    ASSERT_GT(fs::file_size(dir.File("gross.LTB")), 3u * 256 * 1024);
    TTagebuchDokument geladen;
    ASSERT_TRUE(Laden(geladen, dir.File("gross.LTB")));
    // EXPECT_TRUE on == avoids printing two large diaries when the test fails.
    EXPECT_TRUE(geladen.Tagebuch == dokument.Tagebuch);
    // Writing the loaded diary again must give exactly the bytes that were read.
    EXPECT_EQ(TagebuchText(geladen.Tagebuch), ReadFileBytes(dir.File("gross.LTB")));
}

TEST(DiaryFile, FreeValuesComeBackRoundedToFourDecimals)
{
    TempDir dir;
    TTagebuchDokument dokument;
    dokument.Tagebuch.Einheiten.resize(1);
    dokument.Tagebuch.Einheiten[0].Frei[1] = 1.23456789;
    ASSERT_TRUE(Speichern(dokument, dir.File("a.LTB")));
    TTagebuchDokument geladen;
    ASSERT_TRUE(Laden(geladen, dir.File("a.LTB")));
    // 1.23456789 is written as "1.2346", so exact equality with the literal 1.2346 holds only if
    // reading returns the nearest double.
    EXPECT_EQ(geladen.Tagebuch.Einheiten.at(0).Frei[1], 1.2346);
}

TEST(DiaryFile, SavingKeepsTheFormerFileAsBackup)
{
    TempDir dir;
    WriteFileBytes(dir.File("lauf.LTB"), "vorher");
    WriteFileBytes(dir.File("lauf.BAK"), "ganz alt");
    TTagebuchDokument dokument;
    RecordingSink sink;
    // The former file's content becomes lauf.BAK, replacing the older backup, and nothing is
    // reported on success.
    ASSERT_TRUE(Speichern(dokument, dir.File("lauf.LTB")));
    EXPECT_TRUE(sink.Messages.empty());
    EXPECT_EQ(ReadFileBytes(dir.File("lauf.BAK")), "vorher");
    EXPECT_EQ(ReadFileBytes(dir.File("lauf.LTB")), TagebuchText(TLauftagebuch{}));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator{}), 2)
        << "no temporary file is left behind";
}

// What a failed save must leave: the old name and flag, the former file and its backup.
void ExpectNothingChanged(const TTagebuchDokument& dokument, const TempDir& dir)
{
    EXPECT_EQ(dokument.Dateiname, "alt.LTB");
    EXPECT_TRUE(dokument.Geaendert);
    EXPECT_EQ(ReadFileBytes(dir.File("lauf.LTB")), "vorher");
    EXPECT_EQ(ReadFileBytes(dir.File("lauf.BAK")), "ganz alt");
}

// A full diary flagged as changed, under a name that does not exist on disk, lets tests see
// whether a failure touched the name, the flag or the diary.
TTagebuchDokument ChangedDocument()
{
    TTagebuchDokument dokument;
    dokument.Tagebuch = FullDiary();
    dokument.Dateiname = "alt.LTB";
    dokument.Geaendert = true;
    return dokument;
}

TEST(DiaryFile, SaveIntoAFolderThatTakesNoFilesFails)
{
    // /proc takes no new files, not even from root, who may write into read-only folders.
    TTagebuchDokument dokument = ChangedDocument();
    RecordingSink sink;
    EXPECT_FALSE(Speichern(dokument, "/proc/lauf.LTB"));
    EXPECT_EQ(sink.Messages, std::vector<std::string>{"Konnte /proc/lauf.LTB nicht anlegen."});
    EXPECT_EQ(dokument.Dateiname, "alt.LTB");
    EXPECT_TRUE(dokument.Geaendert);
}

TEST(DiaryFile, SaveIntoAFolderThatVanishedFails)
{
    TempDir dir;
    // The folder "weg" is never created.
    const std::string name = dir.File("weg/lauf.LTB");
    TTagebuchDokument dokument = ChangedDocument();
    RecordingSink sink;
    EXPECT_FALSE(Speichern(dokument, name));
    EXPECT_EQ(sink.Messages, std::vector<std::string>{"Konnte " + name + " nicht anlegen."});
    EXPECT_EQ(dokument.Dateiname, "alt.LTB");
}

TEST(DiaryFile, SaveOntoAFolderFailsAndLeavesTheFolder)
{
    TempDir dir;
    // The target name is a folder that has a file in it. Creating fails, the folder and its file
    // remain, and no backup appears, so the folder was not moved aside.
    fs::create_directory(dir.File("lauf.LTB"));
    WriteFileBytes(dir.File("lauf.LTB/inhalt"), "x");
    TTagebuchDokument dokument = ChangedDocument();
    RecordingSink sink;
    EXPECT_FALSE(Speichern(dokument, dir.File("lauf.LTB")));
    EXPECT_EQ(sink.Messages, std::vector<std::string>{"Konnte " + dir.File("lauf.LTB") + " nicht anlegen."});
    EXPECT_EQ(ReadFileBytes(dir.File("lauf.LTB/inhalt")), "x");
    EXPECT_FALSE(fs::exists(dir.File("lauf.BAK")));
    EXPECT_EQ(dokument.Dateiname, "alt.LTB");
}

// Lets the process write files of at most the given size, as a full disk would; writing
// past it fails with an error instead of ending the process.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored, so a write past the limit fails with EFBIG instead of ending the
    // process. Only the soft limit is lowered and the hard limit is kept, which lets the
    // destructor raise it back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the saved limit and handler a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(DiaryFile, AWriteErrorLeavesFileBackupAndDocumentAlone)
{
    TempDir dir;
    WriteFileBytes(dir.File("lauf.LTB"), "vorher");
    WriteFileBytes(dir.File("lauf.BAK"), "ganz alt");
    TTagebuchDokument dokument = ChangedDocument();
    RecordingSink sink;
    {
        // 100 bytes is less than the full diary's text, so the write fails. The scope ends the
        // limit before the files are read back for the checks.
        FileSizeLimit limit(100);
        EXPECT_FALSE(Speichern(dokument, dir.File("lauf.LTB")));
    }
    ASSERT_EQ(sink.Messages.size(), 1u);
    EXPECT_EQ(sink.Messages[0],
              "Konnte " + dir.File("lauf.LTB") + " nicht schreiben (" + SystemErrorText(EFBIG) + ").");
    ExpectNothingChanged(dokument, dir);
    // The directory count shows that the partly written file is removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator{}), 2)
        << "the half-written file is removed";
}

TEST(DiaryFile, AFileCutInTheMiddleOfALineLoadsWithAWarning)
{
    const std::string whole = ReadFileBytes(Fixture("full.LTB"));
    // The offset of the "A=Lockerer" line, so that art + 4 cuts after "A=Lo".
    const std::size_t art = whole.find("\r\nA=Lockerer") + 2;
    struct Case {
        const char* name;
        std::string bytes;
        bool cut;
    } cases[] = {
        {"whole file", whole, false},
        {"LF line ends", ReadFileBytes(Fixture("full_lf.LTB")), false},
        {"cut in the last line", whole.substr(0, whole.size() - 3), true},
        {"cut between CR and LF", whole.substr(0, whole.size() - 1), true},
        {"cut in a unit", whole.substr(0, art + 4), true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The name is UTF-8; the warning must show the umlaut as the single byte "\xe4", while
        // Dateiname keeps the name as given.
        const std::string name = dir.File("l\xc3\xa4uft.LTB");
        WriteFileBytes(name, c.bytes);
        RecordingSink sink;
        TTagebuchDokument dokument;
        EXPECT_TRUE(Laden(dokument, name)) << c.name;
        const std::vector<std::string> warning{"Die Datei " + dir.File("l\xe4uft.LTB") +
                                               " endet mitten in einer Zeile und ist vielleicht unvollst\xe4ndig."};
        EXPECT_EQ(sink.Messages, c.cut ? warning : std::vector<std::string>{}) << c.name;
        EXPECT_EQ(dokument.Dateiname, name) << c.name << ": what is there is loaded";
    }
    // A cut file loads what it holds: the unit keeps the Dauer read before the cut and the partial
    // Art "Lo".
    TTagebuchDokument dokument;
    TempDir dir;
    WriteFileBytes(dir.File("a.LTB"), whole.substr(0, art + 4));
    RecordingSink sink;
    ASSERT_TRUE(Laden(dokument, dir.File("a.LTB")));
    ASSERT_EQ(dokument.Tagebuch.Einheiten.size(), 1u);
    EXPECT_EQ(dokument.Tagebuch.Einheiten[0].Art, "Lo");
    EXPECT_EQ(dokument.Tagebuch.Einheiten[0].Dauer, 3907);
}

// Runs the test in another current folder and goes back at the end.
class InFolder {
public:
    // The current folder is process-wide, so the destructor must restore it before the next test
    // runs.
    explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path previous_;
};

TEST(DiaryFile, RelativeNamesBecomeFullNames)
{
    TempDir dir;
    fs::create_directory(dir.File("daten"));
    fs::copy_file(Fixture("full.LTB"), dir.File("daten/lauf.LTB"));
    InFolder here(dir.Path());
    TTagebuchDokument dokument;
    // Relative names are resolved against the current folder, and "./" is dropped, so the stored
    // name equals dir.File of the same path.
    ASSERT_TRUE(Laden(dokument, "daten/lauf.LTB"));
    EXPECT_EQ(dokument.Dateiname, dir.File("daten/lauf.LTB"));
    ASSERT_TRUE(Speichern(dokument, "./daten/neu.LTB"));
    EXPECT_EQ(dokument.Dateiname, dir.File("daten/neu.LTB"));
}

TEST(DiaryFile, LoadingAMissingFileKeepsTheOldDiary)
{
    TempDir dir;
    TTagebuchDokument dokument = ChangedDocument();
    RecordingSink sink;
    // A file that cannot be read leaves diary and name untouched, unlike a rejected header.
    EXPECT_FALSE(Laden(dokument, dir.File("fehlt.LTB")));
    EXPECT_EQ(sink.Messages, std::vector<std::string>{"Konnte " + dir.File("fehlt.LTB") + " nicht lesen"});
    EXPECT_EQ(dokument.Tagebuch, FullDiary());
    EXPECT_EQ(dokument.Dateiname, "alt.LTB");
}

TEST(DiaryFile, LoadingAFolderFails)
{
    TempDir dir;
    TTagebuchDokument dokument = ChangedDocument();
    RecordingSink sink;
    // A folder is rejected with the same read message.
    EXPECT_FALSE(Laden(dokument, dir.Path().string()));
    EXPECT_EQ(sink.Messages, std::vector<std::string>{"Konnte " + dir.Path().string() + " nicht lesen"});
    EXPECT_EQ(dokument.Tagebuch, FullDiary());
}

TEST(DiaryFile, AReadErrorKeepsTheOldDiary)
{
    // Reading the process's own memory at address 0 fails with an I/O error.
    TTagebuchDokument dokument = ChangedDocument();
    RecordingSink sink;
    EXPECT_FALSE(Laden(dokument, "/proc/self/mem"));
    EXPECT_EQ(sink.Messages, std::vector<std::string>{"Konnte /proc/self/mem nicht lesen"});
    EXPECT_EQ(dokument.Tagebuch, FullDiary());
    EXPECT_EQ(dokument.Dateiname, "alt.LTB");
    EXPECT_TRUE(dokument.Geaendert);
}

TEST(DiaryFile, UmlautsInFileNamesReachTheMessageAsWindows1252)
{
    TempDir dir;
    TTagebuchDokument dokument;
    RecordingSink sink;
    // The UTF-8 name appears in the message with the umlaut as one Windows-1252 byte.
    EXPECT_FALSE(Laden(dokument, dir.File("l\xc3\xa4uft.LTB")));
    EXPECT_EQ(sink.Messages, std::vector<std::string>{"Konnte " + dir.File("l\xe4uft.LTB") + " nicht lesen"});
}

}  // namespace
}  // namespace pendrix
