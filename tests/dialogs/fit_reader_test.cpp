// The FIT decoder: the activities of files written by the FIT SDK's encoder (see
// tests/fixtures/fit/make-fixtures.mjs for what each holds), the reason of every broken file,
// and what the encoder does not write, built here byte by byte: compressed timestamps,
// big-endian definitions, developer fields, invalid values, chained files.
#include "dialogs/fit_reader.h"

#include "bench/fit_tracks.h"
#include "bench/fit_writer.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace pendrix {
namespace {

using namespace bench;

// 12.03.2024 07:30:00 UTC, the start of the fixtures' activities.
constexpr std::int64_t kStart = std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{2024} / 3 / 12} +
                                                         std::chrono::hours{7} + std::chrono::minutes{30}}
                                    .time_since_epoch()
                                    .count();
constexpr std::uint64_t kStartFit = kStart - kFitEpoche;

std::string Fixture(const std::string& name) { return test::ReadFileBytes(test::FixturePath("fit/" + name)); }

TTrackAktivitaet Aktivitaet(const std::string& bytes)
{
    const TTrackLesung lesung = FitLesen(bytes);
    EXPECT_TRUE(lesung.Aktivitaet.has_value()) << "reason: " << lesung.Grund;
    return lesung.Aktivitaet.value_or(TTrackAktivitaet{});
}

std::string Grund(const std::string& bytes)
{
    const TTrackLesung lesung = FitLesen(bytes);
    EXPECT_FALSE(lesung.Aktivitaet.has_value());
    return lesung.Grund;
}

struct Erwartet {
    std::int64_t StartUtc;
    double Dauer;
    double Strecke;
    double Puls;
};

void Vergleichen(const TTrackAktivitaet& a, const Erwartet& e, const std::string& name)
{
    EXPECT_EQ(a.StartUtc, e.StartUtc) << name;
    EXPECT_NEAR(a.Dauer, e.Dauer, 1e-9) << name;
    EXPECT_NEAR(a.Strecke, e.Strecke, 1e-9) << name;
    EXPECT_NEAR(a.Puls, e.Puls, 1e-9) << name;
    EXPECT_EQ(a.Name, "") << name;
}

TEST(FitLesen, ReadsTheEncodersActivities)
{
    struct Fall {
        const char* datei;
        Erwartet erwartet;
    };
    const Fall faelle[] = {
        // The session's values, not the laps' nor the records'.
        {"run_hr.fit", {kStart, 300.5, 1002.25, 151}},
        {"run_no_hr.fit", {kStart, 240, 720.5, 0}},
        // Two sessions added up, the earlier start though written second, heart rates
        // weighted by the sessions' times.
        {"two_sessions.fit", {kStart, 3000.25, 8000.5, (140 * 1800.25 + 160 * 1200) / 3000.25}},
        // Records alone: 120 s and 60 s of moving time around a 600-s pause; each rate
        // weighted by the time to the next record, the pause not at all.
        {"records_only.fit", {kStart, 180, 540, (60 * 120 + 60 * 150 + 60 * 96) / 180.0}},
        {"laps_only.fit", {kStart, 900.5, 2750, (150 * 600 + 170 * 300.5) / 900.5}},
        {"developer_fields.fit", {kStart, 120, 360.75, 133}},
    };
    for (const Fall& f : faelle) Vergleichen(Aktivitaet(Fixture(f.datei)), f.erwartet, f.datei);
}

TEST(FitLesen, ReadsTheBenchmarksOneHourActivities)
{
    // Laps every 900 s among 3 600 records, then the session: the session's values.
    for (std::size_t i : {0u, 7u, 999u}) {
        FitTrackWerte werte;
        const std::string datei = FitTrack(i, 1, &werte);
        Vergleichen(Aktivitaet(datei), {werte.StartUtc, werte.Dauer, werte.Strecke, static_cast<double>(werte.Puls)},
                    "track " + std::to_string(i));
        EXPECT_GT(werte.Strecke, 9000) << i;
    }
}

// The good file with a change and, where the change touches the header, its CRC made right
// again, so that only the change itself can be the reason.
std::string MitKopfCrc(std::string datei)
{
    const std::uint16_t crc = FitCrc(std::string_view(datei).substr(0, 12));
    datei[12] = static_cast<char>(crc & 0xFF);
    datei[13] = static_cast<char>(crc >> 8);
    return datei;
}

TEST(FitLesen, GivesTheReasonOfABrokenFile)
{
    const std::string gut = Fixture("run_hr.fit");
    ASSERT_GT(gut.size(), 100u);
    auto geaendert = [&](std::size_t stelle, char wert) {
        std::string d = gut;
        d[stelle] = wert;
        return d;
    };
    auto mitGroesse = [&](std::uint32_t groesse) {
        std::string d = gut;
        for (int i = 0; i < 4; ++i) d[4 + i] = static_cast<char>((groesse >> (8 * i)) & 0xFF);
        return MitKopfCrc(d);
    };
    struct Fall {
        const char* name;
        std::string bytes;
        std::string grund;
    };
    const Fall faelle[] = {
        {"empty", "", kTrackUnbekanntesFormat},
        {"shorter than a header", gut.substr(0, 11), kTrackUnbekanntesFormat},
        {"wrong signature", geaendert(9, 'X'), kTrackUnbekanntesFormat},
        {"header size below 12", MitKopfCrc(geaendert(0, 11)), kTrackUnbekanntesFormat},
        {"header only", gut.substr(0, 14), kTrackEndetVorzeitig},
        {"cut in the middle", gut.substr(0, gut.size() / 2), kTrackEndetVorzeitig},
        {"last byte missing", gut.substr(0, gut.size() - 1), kTrackEndetVorzeitig},
        {"declared size one byte too large", mitGroesse(static_cast<std::uint32_t>(gut.size() - 16 + 1)),
         kTrackEndetVorzeitig},
        {"declared size 4 GB", mitGroesse(0xFFFFFFF0u), kTrackEndetVorzeitig},
        {"a data byte flipped", geaendert(gut.size() / 2, static_cast<char>(gut[gut.size() / 2] ^ 0x10)),
         kTrackPruefsummeFalsch},
        {"file CRC flipped", geaendert(gut.size() - 1, static_cast<char>(gut.back() ^ 0x01)), kTrackPruefsummeFalsch},
        {"header CRC wrong", geaendert(12, static_cast<char>(gut[12] ^ 0x01)), kTrackPruefsummeFalsch},
        {"profile version changed under the header CRC", geaendert(2, static_cast<char>(gut[2] ^ 0x01)),
         kTrackPruefsummeFalsch},
        {"a session without any time", Fixture("no_time.fit"), kTrackKeineZeitangaben},
        {"no session, lap or record", Fixture("no_activity.fit"), kTrackKeineAktivitaet},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Grund(f.bytes), f.grund) << f.name;
}

// A session message (global 18) with start_time, total_timer_time, total_distance and
// avg_heart_rate, in either byte order.
void SessionDefinition(FitSchreiber& w, unsigned lokal, bool bigEndian = false)
{
    w.Definition(lokal, 18, {{2, 4, kFitUint32}, {8, 4, kFitUint32}, {9, 4, kFitUint32}, {16, 1, kFitUint8}},
                 bigEndian);
}

// A record message (global 20) with timestamp, distance and heart rate.
void RecordDefinition(FitSchreiber& w, unsigned lokal, bool bigEndian = false)
{
    w.Definition(lokal, 20, {{253, 4, kFitUint32}, {5, 4, kFitUint32}, {3, 1, kFitUint8}}, bigEndian);
}

TEST(FitLesen, StructuralFaultsOfMessages)
{
    struct Fall {
        const char* name;
        std::string nachrichten;
        std::string grund;
    };
    auto bytes = [](std::initializer_list<int> b) {
        std::string s;
        for (int x : b) s += static_cast<char>(x);
        return s;
    };
    std::string riesig = bytes({0x40, 0, 0, 20, 0, 255});
    for (int i = 0; i < 255; ++i) riesig += bytes({i, 255, 0x0D});
    riesig += bytes({0x00, 1, 2, 3});
    const Fall faelle[] = {
        {"255 fields of 255 bytes and a short message", riesig, kTrackEndetVorzeitig},
        {"definition cut before its field count", bytes({0x40, 0, 0, 20}), kTrackEndetVorzeitig},
        {"definition cut in its fields", bytes({0x40, 0, 0, 20, 0, 3, 253, 4, 0x86, 3}), kTrackEndetVorzeitig},
        {"developer field count missing", bytes({0x60, 0, 0, 20, 0, 1, 253, 4, 0x86}), kTrackEndetVorzeitig},
        {"developer fields cut", bytes({0x60, 0, 0, 20, 0, 1, 253, 4, 0x86, 2, 0, 1, 0}), kTrackEndetVorzeitig},
        {"data message cut", bytes({0x40, 0, 0, 20, 0, 1, 253, 4, 0x86, 0x00, 1, 2}), kTrackEndetVorzeitig},
        {"data of an undefined local type", bytes({0x40, 0, 0, 20, 0, 1, 3, 1, 2, 0x01, 120}), kTrackUnbekanntesFormat},
        {"compressed header of an undefined local type", bytes({0x40, 0, 0, 20, 0, 1, 3, 1, 2, 0xA5, 120}),
         kTrackUnbekanntesFormat},
        {"architecture neither 0 nor 1", bytes({0x40, 0, 2, 20, 0, 1, 3, 1, 2, 0x00, 120}), kTrackUnbekanntesFormat},
        {"no messages", "", kTrackKeineAktivitaet},
    };
    for (const Fall& f : faelle) {
        FitSchreiber w;
        w.Roh(f.nachrichten);
        EXPECT_EQ(Grund(w.Datei()), f.grund) << f.name;
    }
}

TEST(FitLesen, CompressedTimestampsCountFromTheLastTimestamp)
{
    // A full timestamp whose low five bits are 30, then compressed ones: 31 (+1 s), 2 (rolled
    // over, +3 s), 12 (+10 s), 22, 0 and 10 (+10 s each, rolling over again). The distance of
    // the last says how far it got; the rates are weighted by the intervals.
    const std::uint64_t t0 = (kStartFit & ~std::uint64_t{0x1F}) + 30;
    FitSchreiber w;
    RecordDefinition(w, 0);
    w.Definition(1, 20, {{5, 4, kFitUint32}, {3, 1, kFitUint8}});
    w.Daten(0, {t0, 0, 100});
    w.Komprimiert(1, 31, {100, 110});
    w.Komprimiert(1, 2, {300, 120});
    for (unsigned bits : {12u, 22u, 0u, 10u}) w.Komprimiert(1, bits, {900, 130});
    const TTrackAktivitaet a = Aktivitaet(w.Datei());
    EXPECT_EQ(a.StartUtc, static_cast<std::int64_t>(t0) + kFitEpoche);
    EXPECT_DOUBLE_EQ(a.Dauer, 44);
    EXPECT_DOUBLE_EQ(a.Strecke, 9);
    EXPECT_DOUBLE_EQ(a.Puls, (100 * 1 + 110 * 3 + 120 * 10 + 130 * 30) / 44.0);
}

TEST(FitLesen, CompressedTimestampsBeforeAnyTimestampHaveNoTime)
{
    // Without a full timestamp before them the records have no time: their distance counts,
    // but there is no duration and no start.
    FitSchreiber w;
    w.Definition(0, 20, {{5, 4, kFitUint32}});
    for (unsigned bits : {1u, 2u, 3u}) w.Komprimiert(0, bits, {bits * 1000});
    EXPECT_EQ(Grund(w.Datei()), kTrackKeineZeitangaben);
}

TEST(FitLesen, ReadsBothByteOrders)
{
    // The same session in little-endian, in big-endian, and a big-endian session among
    // little-endian records, with multi-byte values whose bytes all differ.
    for (const bool sessionBig : {false, true}) {
        for (const bool recordBig : {false, true}) {
            FitSchreiber w;
            SessionDefinition(w, 3, sessionBig);
            RecordDefinition(w, 4, recordBig);
            w.Daten(4, {kStartFit + 1, 0x010203, 140});
            w.Daten(4, {kStartFit + 2, 0x010204, 150});
            w.Daten(3, {kStartFit, 0x01020304, 0x00A1B2C3, 0});
            const std::string name = std::string(sessionBig ? "big" : "little") + "-endian session, " +
                                     (recordBig ? "big" : "little") + "-endian records";
            Vergleichen(Aktivitaet(w.Datei()), {kStart, 0x01020304 / 1000.0, 0x00A1B2C3 / 100.0, 140}, name);
        }
    }
}

TEST(FitLesen, SkipsDeveloperFields)
{
    // Developer fields of 1, 255 and 3 bytes after the session's own fields; if their bytes
    // were read as messages the file would not end where it does.
    FitSchreiber w;
    w.Definition(0, 18, {{8, 4, kFitUint32}, {9, 4, kFitUint32}, {2, 4, kFitUint32}}, false, {1, 255, 3});
    w.Daten(0, {600000, 150000, kStartFit});
    w.Daten(0, {400000, 50000, kStartFit + 700});
    Vergleichen(Aktivitaet(w.Datei()), {kStart, 1000, 2000, 0}, "developer fields");
}

TEST(FitLesen, InvalidValuesAreAbsent)
{
    struct Fall {
        const char* name;
        std::vector<FitFeld> felder;
        std::uint64_t timer, elapsed, distanz, puls;
        Erwartet erwartet;
    };
    // Each session follows records of 10 s, 30 m and 100 bpm, the fallback for what the session
    // lacks, and starts 5 s before them.
    const std::vector<FitFeld> normal{{8, 4, kFitUint32}, {7, 4, kFitUint32}, {9, 4, kFitUint32}, {16, 1, kFitUint8}};
    const Fall faelle[] = {
        {"all valid", normal, 20000, 25000, 9000, 150, {kStart - 5, 20, 90, 150}},
        {"timer time invalid: the elapsed time", normal, 0xFFFFFFFF, 25000, 9000, 150, {kStart - 5, 25, 90, 150}},
        {"both times invalid: the records' time", normal, 0xFFFFFFFF, 0xFFFFFFFF, 9000, 150, {kStart - 5, 10, 90, 150}},
        {"distance invalid: the records' distance", normal, 20000, 0, 0xFFFFFFFF, 150, {kStart - 5, 20, 30, 150}},
        {"heart rate invalid: the records' rate", normal, 20000, 0, 9000, 0xFF, {kStart - 5, 20, 90, 100}},
        {"heart rate zero: the records' rate", normal, 20000, 0, 9000, 0, {kStart - 5, 20, 90, 100}},
        {"uint32z zero is invalid",
         {{8, 4, kFitUint32z}, {7, 4, kFitUint32}, {9, 4, kFitUint32z}, {16, 1, kFitUint8}},
         0,
         25000,
         0,
         150,
         {kStart - 5, 25, 30, 150}},
        {"sint32 negative and invalid",
         {{8, 4, kFitSint32}, {7, 4, kFitSint32}, {9, 4, kFitUint32}, {16, 1, kFitSint8}},
         0xFFFFFC18,
         0x7FFFFFFF,
         9000,
         0x7F,
         {kStart - 5, 10, 90, 100}},
        {"float32 values and a NaN",
         {{8, 4, kFitFloat32}, {7, 4, kFitUint32}, {9, 4, kFitFloat32}, {16, 1, kFitUint8}},
         std::bit_cast<std::uint32_t>(20000.0f),
         0,
         std::bit_cast<std::uint32_t>(std::nanf("")),
         150,
         {kStart - 5, 20, 30, 150}},
        {"a field smaller than its type",
         {{8, 2, kFitUint32}, {7, 4, kFitUint32}, {9, 4, kFitUint32}, {16, 1, kFitUint8}},
         20000,
         25000,
         9000,
         150,
         {kStart - 5, 25, 90, 150}},
        {"a string is no number",
         {{8, 4, kFitString}, {7, 4, kFitUint32}, {9, 4, kFitUint32}, {16, 1, kFitUint8}},
         20000,
         0,
         9000,
         150,
         {kStart - 5, 10, 90, 150}},
        {"an array: its first element",
         {{8, 8, kFitUint32}, {7, 4, kFitUint32}, {9, 4, kFitUint32}, {16, 1, kFitUint8}},
         0x0000000100004E20,
         0,
         9000,
         150,
         {kStart - 5, 20, 90, 150}},
    };
    for (const Fall& f : faelle) {
        FitSchreiber w;
        RecordDefinition(w, 0);
        for (std::uint64_t t = 0; t <= 10; ++t) w.Daten(0, {kStartFit + t, t * 300, 100});
        std::vector<FitFeld> felder = f.felder;
        felder.push_back({2, 4, kFitUint32});
        w.Definition(1, 18, felder);
        w.Daten(1, {f.timer, f.elapsed, f.distanz, f.puls, kStartFit - 5});
        Vergleichen(Aktivitaet(w.Datei()), f.erwartet, f.name);
    }
}

TEST(FitLesen, RecordsAfterAGapOrOutOfOrderDoNotCount)
{
    // Intervals of exactly the limit count, longer ones and backward steps do not.
    const auto grenze = static_cast<std::uint64_t>(kFitLueckeSekunden);
    FitSchreiber w;
    RecordDefinition(w, 0);
    std::uint64_t t = kStartFit;
    w.Daten(0, {t, 0, 100});
    w.Daten(0, {t += grenze, 0, 160});
    w.Daten(0, {t += grenze + 1, 0, 200});
    w.Daten(0, {t -= 5, 0, 120});
    w.Daten(0, {t += 10, 0, 120});
    const TTrackAktivitaet a = Aktivitaet(w.Datei());
    EXPECT_DOUBLE_EQ(a.Dauer, kFitLueckeSekunden + 10);
    EXPECT_DOUBLE_EQ(a.Puls, (100 * kFitLueckeSekunden + 120 * 10) / (kFitLueckeSekunden + 10));
}

TEST(FitLesen, StartsFromTheFirstThatHasATime)
{
    // Without a start in the sessions the laps', then the records', then the file's creation;
    // times below 0x10000000 count from the device's power-on and are no dates.
    struct Fall {
        const char* name;
        bool sessionStart, lapStart, records, erstellt;
        std::int64_t start;
    };
    const Fall faelle[] = {
        {"session", true, true, true, true, kStart + 10},
        {"lap", false, true, true, true, kStart + 20},
        {"records", false, false, true, true, kStart + 30},
        {"file creation", false, false, false, true, kStart + 40},
    };
    for (const Fall& f : faelle) {
        FitSchreiber w;
        w.Definition(0, 0, {{4, 4, kFitUint32}});
        w.Daten(0, {f.erstellt ? kStartFit + 40 : 0xFFFFFFFF});
        RecordDefinition(w, 1);
        w.Daten(1, {f.records ? kStartFit + 30 : 1000, 0, 0xFF});
        w.Definition(2, 19, {{2, 4, kFitUint32}, {8, 4, kFitUint32}});
        w.Daten(2, {f.lapStart ? kStartFit + 20 : 0xFFFFFFFF, 5000});
        SessionDefinition(w, 3);
        w.Daten(3, {f.sessionStart ? kStartFit + 10 : 0xFFFFFFFF, 5000, 0, 0xFF});
        EXPECT_EQ(Aktivitaet(w.Datei()).StartUtc, f.start) << f.name;
    }
}

TEST(FitLesen, HeaderSizesAndAnAbsentHeaderCrc)
{
    // A 12-byte header has no CRC, a 14-byte one may leave it zero; a longer header's extra
    // bytes are skipped.
    FitSchreiber w;
    SessionDefinition(w, 0);
    w.Daten(0, {kStartFit, 60000, 20000, 0xFF});
    Vergleichen(Aktivitaet(w.Datei(12)), {kStart, 60, 200, 0}, "12-byte header");
    Vergleichen(Aktivitaet(w.Datei(14, false)), {kStart, 60, 200, 0}, "header CRC zero");
    Vergleichen(Aktivitaet(w.Datei(20)), {kStart, 60, 200, 0}, "20-byte header");
}

TEST(FitLesen, ReadsChainedFilesAsOneActivity)
{
    FitSchreiber erste, zweite;
    SessionDefinition(erste, 0);
    erste.Daten(0, {kStartFit + 100, 60000, 20000, 120});
    // The second file's local type 0 is its own: the first file's definition is not kept.
    RecordDefinition(zweite, 1);
    zweite.Roh(std::string(1, '\x00'));
    const std::string ohneDefinition = zweite.Datei();
    zweite = FitSchreiber{};
    SessionDefinition(zweite, 0, true);
    zweite.Daten(0, {kStartFit, 30000, 10000, 150});
    const std::string kette = erste.Datei() + zweite.Datei(12);
    Vergleichen(Aktivitaet(kette), {kStart, 90, 300, 130}, "two files");
    Vergleichen(Aktivitaet(kette + std::string(40, '\0')), {kStart, 90, 300, 130}, "trailing zeros ignored");
    EXPECT_EQ(Grund(kette + zweite.Datei().substr(0, 20)), kTrackEndetVorzeitig);
    EXPECT_EQ(Grund(erste.Datei() + ohneDefinition), kTrackUnbekanntesFormat);
}

TEST(FitLesen, HugeValuesStayFiniteAndNotNegative)
{
    // float64 values at the largest double in many sessions, and uint64 ones at their top.
    FitSchreiber w;
    w.Definition(0, 18, {{8, 8, kFitFloat64}, {9, 8, kFitFloat64}, {16, 8, kFitFloat64}, {2, 8, kFitUint64}});
    const auto groesst = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::max());
    for (int i = 0; i < 1000; ++i) w.Daten(0, {groesst, groesst, groesst, 0xFFFFFFFFFFFFFFFE});
    const TTrackAktivitaet a = Aktivitaet(w.Datei());
    for (const double wert : {a.Dauer, a.Strecke, a.Puls}) {
        EXPECT_TRUE(std::isfinite(wert));
        EXPECT_GT(wert, 0);
    }
    EXPECT_GT(a.StartUtc, 0);
}

}  // namespace
}  // namespace pendrix
