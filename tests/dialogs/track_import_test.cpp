// The import of watch files around the readers: which files a folder gives, the unit an
// activity becomes, duplicates, the lines shown, and files that are no activity at all.
#include "dialogs/track_import.h"

#include "core/files.h"
#include "shell/bettermem.h"
#include "shell/hist.h"
#include "tests/support/diary_builder.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace pendrix {
namespace {

// Central European time with its summer time, written out so that no time zone data is needed.
class MitteleuropaeischeZeit {
public:
    // Keeps the previous TZ, if any, then sets a POSIX rule: standard time CET one hour east of
    // UTC, and summer time CEST from the last Sunday of March to the last Sunday of October. tzset
    // makes the local-time functions read it.
    MitteleuropaeischeZeit()
    {
        if (const char* tz = std::getenv("TZ")) vorher_ = tz;
        ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        ::tzset();
    }
    // Restores the earlier TZ, or removes it if there was none, and calls tzset again so later
    // tests see the machine's own zone.
    ~MitteleuropaeischeZeit()
    {
        if (vorher_)
            ::setenv("TZ", vorher_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> vorher_;
};

// Start in seconds since 1970 UTC, duration in seconds, distance in metres, then pulse and name.
TTrackAktivitaet Aktivitaet(std::int64_t startUtc, double dauer, double strecke, double puls = 0, std::string name = {})
{
    return {startUtc, dauer, strecke, puls, std::move(name)};
}

constexpr std::int64_t k12Maerz2024Mittag = 1710244800;  // 2024-03-12 12:00:00 UTC

// The date is the local day of the start, with the time of day zeroed. 23:30 UTC in winter and
// 22:30 UTC in summer are both 00:30 local, so they move to the next day. 21:30 UTC in summer is
// 23:30 and stays. Second 0 is 01:00 local, still the first day.
TEST(TrackEinheit, DateIsTheLocalDayOfTheStart)
{
    const MitteleuropaeischeZeit zeit;
    struct Fall {
        const char* name;
        std::int64_t startUtc;
        const char* datum;
    };
    const Fall faelle[] = {
        {"noon", k12Maerz2024Mittag, "20240312000000"},
        {"23:30 UTC in winter is the next day", 1710286200, "20240313000000"},
        {"22:30 UTC in summer is the next day", 1719873000, "20240702000000"},
        {"21:30 UTC in summer is still the same day", 1719869400, "20240701000000"},
        {"the first day of 1970", 0, "19700101000000"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(TrackEinheit(Aktivitaet(f.startUtc, 60, 100), "").Datum, f.datum) << f.name;
}

// Duration, distance and pulse each round half up to a 32-bit integer. Negative values and NaN
// give 0; infinity and anything past the limit give the maximum. One value feeds all three to show
// they share the rule.
TEST(TrackEinheit, ValuesAreRoundedAndSaturated)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    struct Fall {
        const char* name;
        double wert;
        std::int32_t ganz;
    };
    const Fall faelle[] = {
        {"half rounds up", 3599.5, 3600},
        {"below half rounds down", 3599.49, 3599},
        {"negative", -5, 0},
        {"not a number", nan, 0},
        {"infinite", inf, max},
        {"beyond 32 bits", 1e300, max},
        {"just below the limit", 2147483646.4, 2147483646},
    };
    for (const Fall& f : faelle) {
        const TEinheit e = TrackEinheit(Aktivitaet(k12Maerz2024Mittag, f.wert, f.wert, f.wert), "");
        EXPECT_EQ(e.Dauer, f.ganz) << f.name;
        EXPECT_EQ(e.Streckenlaenge, f.ganz) << f.name;
        EXPECT_EQ(e.Puls, f.ganz) << f.name;
    }
}

// The activity's name becomes the route description. UTF-8 is converted, and each CR, LF or tab
// becomes a blank, so CR LF gives two. The ends are trimmed, the text is cut to 255 bytes, and
// bytes that are not UTF-8 are kept. The type comes from the caller.
TEST(TrackEinheit, TypeAndNameGoToTheirFields)
{
    struct Fall {
        const char* name;
        std::string utf8;
        std::string text;
    };
    const Fall faelle[] = {
        {"UTF-8 becomes Windows-1252", "Lauf am Flu\xc3\x9f", "Lauf am Flu\xdf"},
        {"line breaks and tabs become blanks", "Runde\r\n1\t2", "Runde  1 2"},
        {"blanks around are dropped", "  Abendlauf ", "Abendlauf"},
        {"a long name is cut", std::string(1000, 'x'), std::string(255, 'x')},
        {"bytes that are no UTF-8 stay as they are", "Stra\xdf" "e", "Stra\xdf" "e"},
    };
    for (const Fall& f : faelle) {
        const TEinheit e = TrackEinheit(Aktivitaet(k12Maerz2024Mittag, 60, 100, 0, f.utf8), "Dauerlauf");
        EXPECT_EQ(e.Streckenbeschreibung, f.text) << f.name;
        EXPECT_EQ(e.Art, "Dauerlauf") << f.name;
    }
}

// Imports into a diary holding one unit, of 3000 s and 10000 m, on the day of the noon start. The
// three history lists use sections of one in-memory ini built from empty text.
class TrackUebernehmen : public ::testing::Test {
protected:
    TrackUebernehmen() : profile_(&ini_, "Profile"), wetter_(&ini_, "Wetter"), arten_(&ini_, "Trainingsarten") {}

    std::vector<TTrackErgebnis> Uebernehmen(const std::vector<TTrackDatei>& dateien, const std::string& art = "")
    {
        return TrainingsdateienUebernehmen(tagebuch, {profile_, wetter_, arten_}, dateien, art);
    }
    static TTrackDatei Datei(const std::string& name, const TTrackAktivitaet& a) { return {name, {a, {}}}; }

    // Declared first, so it is built before the other members and destroyed after them.
    MitteleuropaeischeZeit zeit_;
    TLauftagebuch tagebuch = test::Tagebuch({test::Einheit("20240312000000", 3000, 10000, "schon da")});
    TBetterMemIniFile ini_ = TBetterMemIniFile::FromText("");
    THistList profile_, wetter_, arten_;
};

// A unit on a day that already has one is a duplicate when both its duration and its distance lie
// within one percent of that unit's. 3030 and 10100 are exactly 1% above; 3031 is past 3030, and
// 9898 is below 9900.
TEST_F(TrackUebernehmen, SameDayWithinOnePercentIsADuplicate)
{
    struct Fall {
        const char* name;
        TTrackAktivitaet aktivitaet;
        TTrackErgebnisArt art;
    };
    const Fall faelle[] = {
        {"the same values", Aktivitaet(k12Maerz2024Mittag, 3000, 10000), TTrackErgebnisArt::Doppelt},
        {"both within one percent", Aktivitaet(k12Maerz2024Mittag, 3030, 10100), TTrackErgebnisArt::Doppelt},
        {"duration just beyond", Aktivitaet(k12Maerz2024Mittag, 3031, 10000), TTrackErgebnisArt::Importiert},
        {"distance just beyond", Aktivitaet(k12Maerz2024Mittag, 3000, 9898), TTrackErgebnisArt::Importiert},
        {"another day", Aktivitaet(k12Maerz2024Mittag + 86400, 3000, 10000), TTrackErgebnisArt::Importiert},
    };
    for (const Fall& f : faelle) {
        // The diary is rebuilt for each case because an imported unit would stay for the next.
        tagebuch = test::Tagebuch({test::Einheit("20240312000000", 3000, 10000, "schon da")});
        const std::vector<TTrackErgebnis> ergebnis = Uebernehmen({Datei("a.gpx", f.aktivitaet)});
        ASSERT_EQ(ergebnis.size(), 1u) << f.name;
        EXPECT_EQ(ergebnis[0].Art, f.art) << f.name;
        EXPECT_EQ(tagebuch.Einheiten.size(), f.art == TTrackErgebnisArt::Doppelt ? 1u : 2u) << f.name;
    }
}

// The second file is checked against the unit the first one just added, so it counts as a
// duplicate. The chosen type goes into the unit and to the front of the type history.
TEST_F(TrackUebernehmen, AFileTwiceInOneImportIsTakenOnce)
{
    const TTrackAktivitaet lauf = Aktivitaet(k12Maerz2024Mittag + 86400, 3600, 12000, 150, "Runde");
    const std::vector<TTrackErgebnis> ergebnis = Uebernehmen({Datei("a.fit", lauf), Datei("kopie.fit", lauf)}, "DL");
    ASSERT_EQ(ergebnis.size(), 2u);
    EXPECT_EQ(ergebnis[0].Art, TTrackErgebnisArt::Importiert);
    EXPECT_EQ(ergebnis[1].Art, TTrackErgebnisArt::Doppelt);
    ASSERT_EQ(tagebuch.Einheiten.size(), 2u);
    const TEinheit& neu = tagebuch.Einheiten[1];
    EXPECT_EQ(neu.Datum, "20240313000000");
    EXPECT_EQ(neu.Dauer, 3600);
    EXPECT_EQ(neu.Streckenlaenge, 12000);
    EXPECT_EQ(neu.Puls, 150);
    EXPECT_EQ(neu.Art, "DL");
    EXPECT_EQ(neu.Streckenbeschreibung, "Runde");
    EXPECT_EQ(arten_.Items().front(), "DL");
}

// The new unit goes after the existing unit of its day and before the later day's unit.
TEST_F(TrackUebernehmen, UnitsAreSortedInAfterTheDaysUnits)
{
    tagebuch = test::Tagebuch({test::Einheit("20240301000000", 60, 100), test::Einheit("20240312000000", 60, 100),
                               test::Einheit("20240320000000", 60, 100)});
    Uebernehmen({Datei("a.gpx", Aktivitaet(k12Maerz2024Mittag, 3600, 10000))});
    std::vector<std::string> daten;
    std::vector<std::int32_t> dauern;
    for (const TEinheit& e : tagebuch.Einheiten) {
        daten.push_back(e.Datum.substr(0, 8));
        dauern.push_back(e.Dauer);
    }
    EXPECT_EQ(daten, (std::vector<std::string>{"20240301", "20240312", "20240312", "20240320"}));
    EXPECT_EQ(dauern, (std::vector<std::int32_t>{60, 60, 3600, 60}));
}

// A reader's reason is passed on. Start times at the ends of the 64-bit range give no usable date
// and count as having no times. The diary keeps its single unit.
TEST_F(TrackUebernehmen, FilesWithoutAUsableActivityAreSkippedWithTheirReason)
{
    const std::vector<TTrackErgebnis> ergebnis =
        Uebernehmen({{"kaputt.fit", {std::nullopt, kTrackPruefsummeFalsch}},
                     Datei("zukunft.gpx", Aktivitaet(std::numeric_limits<std::int64_t>::max(), 60, 100)),
                     Datei("vorzeit.gpx", Aktivitaet(std::numeric_limits<std::int64_t>::min(), 60, 100))});
    ASSERT_EQ(ergebnis.size(), 3u);
    for (const TTrackErgebnis& e : ergebnis) EXPECT_EQ(e.Art, TTrackErgebnisArt::Uebersprungen) << e.Datei;
    EXPECT_EQ(ergebnis[0].Grund, kTrackPruefsummeFalsch);
    EXPECT_EQ(ergebnis[1].Grund, kTrackKeineZeitangaben);
    EXPECT_EQ(ergebnis[2].Grund, kTrackKeineZeitangaben);
    EXPECT_EQ(tagebuch.Einheiten.size(), 1u);
    EXPECT_TRUE(arten_.empty());
}

// An imported line shows the date, kilometres to two places, and h:mm:ss with hours past 24. So
// 10024 m is 10,02 km, 3012 s is 0:50:12, and 400000 s is 111:06:40. A duplicate line shows the
// file name converted from UTF-8; a skipped line shows the file and its reason.
TEST(TrackErgebnisZeile, NamesDateDistanceAndTimeOrTheFileAndReason)
{
    TTrackErgebnis importiert;
    importiert.Datei = "/tmp/lauf.gpx";
    importiert.Art = TTrackErgebnisArt::Importiert;
    importiert.Einheit = test::Einheit("20240312000000", 3012, 10024);
    TTrackErgebnis lang = importiert;
    lang.Einheit = test::Einheit("20240312000000", 400000, 250);
    TTrackErgebnis doppelt;
    doppelt.Datei = "/tmp/M\xc3\xbcnchen.fit";
    doppelt.Art = TTrackErgebnisArt::Doppelt;
    TTrackErgebnis uebersprungen;
    uebersprungen.Datei = "/tmp/x.tcx";
    uebersprungen.Grund = kTrackEndetVorzeitig;

    EXPECT_EQ(TrackErgebnisZeile(importiert), "importiert 12.03.2024 10,02 km 0:50:12 h");
    EXPECT_EQ(TrackErgebnisZeile(lang), "importiert 12.03.2024 0,25 km 111:06:40 h");
    EXPECT_EQ(TrackErgebnisZeile(doppelt), "doppelt /tmp/M\xfcnchen.fit");
    EXPECT_EQ(TrackErgebnisZeile(uebersprungen), "\xfc" "bersprungen /tmp/x.tcx: Datei endet vorzeitig");
}

// A folder gives its own files ending in .gpx, .tcx or .fit in any case, in name order. It leaves
// out its subfolder's files, a folder named like a track, a bare gpx and a .bak. Files named
// directly follow as given, even a text file or a missing one.
TEST(Trainingsdateien, AFolderGivesItsActivityFilesInAnyLetterCase)
{
    const test::TempDir dir;
    for (const char* name : {"b.GPX", "a.tcx", "c.Fit", "notiz.txt", "gpx", "d.gpx.bak"})
        test::WriteFileBytes(dir.File(name), "x");
    std::filesystem::create_directory(dir.Path() / "unter");
    test::WriteFileBytes(dir.File("unter/e.gpx"), "x");
    std::filesystem::create_directory(dir.Path() / "ordner.gpx");

    const std::vector<std::string> dateien =
        Trainingsdateien({dir.Path().string(), dir.File("notiz.txt"), dir.File("fehlt.fit")});
    EXPECT_EQ(dateien, (std::vector<std::string>{dir.File("a.tcx"), dir.File("b.GPX"), dir.File("c.Fit"),
                                                 dir.File("notiz.txt"), dir.File("fehlt.fit")}));
}

// Content the readers do not recognise gives the unknown-format reason. A missing file or a folder
// gives the system's text for ENOENT or EISDIR.
TEST(TrainingsdateiLesen, WhatIsNoActivityFileSaysWhy)
{
    const test::TempDir dir;
    test::WriteFileBytes(dir.File("leer.gpx"), "");
    test::WriteFileBytes(dir.File("text.gpx"), "Kein XML, nur Text.\n");
    test::WriteFileBytes(dir.File("kurz.fit"), std::string("\x0e\x10", 2));
    struct Fall {
        const char* name;
        std::string datei;
        std::string grund;
    };
    const Fall faelle[] = {
        {"empty file", dir.File("leer.gpx"), kTrackUnbekanntesFormat},
        {"plain text", dir.File("text.gpx"), kTrackUnbekanntesFormat},
        {"shorter than a FIT header", dir.File("kurz.fit"), kTrackUnbekanntesFormat},
        {"missing file", dir.File("fehlt.gpx"), SystemErrorText(ENOENT)},
        {"folder", dir.Path().string(), SystemErrorText(EISDIR)},
    };
    for (const Fall& f : faelle) {
        const TTrackLesung lesung = TrainingsdateiLesen(f.datei);
        EXPECT_FALSE(lesung.Aktivitaet) << f.name;
        EXPECT_EQ(lesung.Grund, f.grund) << f.name;
    }
}

// The peak of this process's resident memory in bytes.
long SpitzeDesSpeichers()
{
    // On Linux ru_maxrss is in kilobytes, hence the factor 1024.
    struct rusage nutzung{};
    ::getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss * 1024L;
}

// A 1 GiB sparse file is judged by its start: zeros give an unknown format, and an XML or FIT
// start gives too large. Peak memory must grow by less than 64 MiB, far below the file's size,
// which holds only if the file is not read whole.
TEST(TrainingsdateiLesen, AGigabyteFileIsJudgedWithoutBeingRead)
{
    const test::TempDir dir;
    constexpr std::uintmax_t kGigabyte = 1u << 30;
    struct Fall {
        const char* name;
        std::string anfang;
        std::string grund;
    };
    const Fall faelle[] = {
        {"zeros", "", kTrackUnbekanntesFormat},
        {"an XML start", "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">", kTrackZuGross},
        {"a FIT header", std::string("\x0e\x10\x00\x00\xf0\xff\xff\x3f.FIT\x00\x00", 14), kTrackZuGross},
    };
    const long vorher = SpitzeDesSpeichers();
    for (const Fall& f : faelle) {
        const std::string datei = dir.File("riesig");
        test::WriteFileBytes(datei, f.anfang);
        std::filesystem::resize_file(datei, kGigabyte);  // sparse: the disk holds only the start
        const TTrackLesung lesung = TrainingsdateiLesen(datei);
        EXPECT_FALSE(lesung.Aktivitaet) << f.name;
        EXPECT_EQ(lesung.Grund, f.grund) << f.name;
    }
    EXPECT_LT(SpitzeDesSpeichers() - vorher, 64L << 20);
}

// Before each read, the callback gets the index of the next file and the total, and returns
// whether to go on. It answers true for 0 and 1 and false for 2, so two files are read. Files that
// do not exist still give an entry.
TEST(TrainingsdateienLesen, StopsWhenAskedAndTellsHowFarItIs)
{
    std::vector<std::pair<std::size_t, std::size_t>> gefragt;
    const std::vector<TTrackDatei> gelesen = TrainingsdateienLesen(
        {"/nicht/da/1.gpx", "/nicht/da/2.gpx", "/nicht/da/3.gpx"}, [&](std::size_t n, std::size_t von) {
            gefragt.emplace_back(n, von);
            return n < 2;
        });
    ASSERT_EQ(gelesen.size(), 2u);
    EXPECT_EQ(gelesen[1].Datei, "/nicht/da/2.gpx");
    EXPECT_EQ(gefragt, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 3}, {1, 3}, {2, 3}}));
}

}  // namespace
}  // namespace pendrix
