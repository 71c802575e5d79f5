// The GPX and TCX readers against small hand-written files whose values were worked out by
// hand: every point lies on a meridian or on the equator, so that the distance between two of
// them is the arc R * angle, computed here without the reader's haversine formula.
#include "dialogs/track_xml.h"
#include "dialogs/track_xml_parts.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace pendrix {
namespace {

// Metres per thousandth of a degree along a great circle of the earth's mean radius.
const double kMilligrad = 6'371'000.0 * 0.001 * 3.14159265358979323846 / 180.0;

// One fixture's expected activity: StartUtc in whole seconds since the Unix epoch, Dauer in
// seconds, Strecke in metres, and Puls as the time-weighted mean heart rate, with 0 where the file
// has no rate.
struct TErwartet {
    // Fall only labels failures through SCOPED_TRACE. Datei is a path below the fixture directory,
    // resolved by test::FixturePath.
    const char* Fall;
    const char* Datei;
    std::int64_t StartUtc;
    double Dauer;
    double Strecke;
    double Puls;
    const char* Name;  // UTF-8
};

// Checks one reading against its expectation. The ASSERT ends the check when Aktivitaet is empty,
// so the dereference below only runs on a real activity. A successful reading must also leave
// Grund empty.
void Vergleiche(const TErwartet& e, const TTrackLesung& lesung)
{
    SCOPED_TRACE(e.Fall);
    ASSERT_TRUE(lesung.Aktivitaet) << lesung.Grund;
    const TTrackAktivitaet& a = *lesung.Aktivitaet;
    EXPECT_EQ(a.StartUtc, e.StartUtc);
    // The tolerances are 1e-6 for sums of arcs and fractional seconds, and 1e-9 for the rate,
    // which is a quotient of small integers.
    EXPECT_NEAR(a.Dauer, e.Dauer, 1e-6);
    EXPECT_NEAR(a.Strecke, e.Strecke, 1e-6);
    EXPECT_NEAR(a.Puls, e.Puls, 1e-9);
    EXPECT_EQ(a.Name, e.Name);
    EXPECT_EQ(lesung.Grund, "");
}

TEST(XmlTrackLesen, ReadsTheActivityOfEachFixture)
{
    // Worked example for the first fixture: 100*10 + 120*30 + 150*20 = 7600 beats over 60 s. Its 4
    // milligrad lie along one meridian, about 444.8 m.
    const TErwartet faelle[] = {
        // 07:00:00Z..07:01:00Z; 100 bpm for 10 s, 120 for 30 s, 150 for 20 s; the track's name wins.
        {"GPX 1.1 with heart rate", "gpx/gpx11_puls.gpx", 1710226800, 60, 4 * kMilligrad, 7600.0 / 60,
         "Lauf & Br\xc3\xbc" "cke"},
        // Times with +02:00 and fractions; the file's name at the top of GPX 1.0.
        {"GPX 1.0 without heart rate", "gpx/gpx10_ohne_puls.gpx", 1688196600, 75.25, 5 * kMilligrad, 0,
         "Runde am \xc3\x84quator"},
        // The gap between the segments is no distance; each segment's last rate holds no time.
        {"two segments", "gpx/gpx_zwei_segmente.gpx", 1705770000, 120, 3 * kMilligrad, (140.0 * 10 + 170 * 20) / 30,
         "Intervalle"},
        // The point without time counts for the distance only; 30 February is no time.
        {"a missing time", "gpx/gpx_fehlende_zeit.gpx", 1712311200, 120, 4 * kMilligrad, 135, "Nur der Dateiname"},
        // 23:59:50-01:00 is 00:59:50Z on New Year's day; 06:30:20+0530 is 30 s later.
        {"namespace prefixes and offsets", "gpx/gpx_praefix.gpx", 1672534790, 60, 4 * kMilligrad, 120,
         "Silvesterlauf Neujahr"},
        // The points' rates win over the laps' averages: (130*120 + 140*180 + 160*240 + 120*60) / 600.
        {"TCX laps with heart rate", "tcx/tcx_runden_puls.tcx", 1714543200, 600.5, 2150.75, 144,
         "Tempodauerlauf im Tiergarten"},
        {"TCX without heart rate", "tcx/tcx_ohne_puls.tcx", 1714629600, 3605.5, 9990.5, 0, ""},
        // No time in Id: the first lap's start; the laps' averages weighted by their times.
        {"TCX lap averages", "tcx/tcx_rundenpuls.tcx", 1714761000, 900, 2800, 140, ""},
    };
    // Each fixture is read as raw bytes and handed to XmlTrackLesen unchanged.
    for (const TErwartet& e : faelle) Vergleiche(e, XmlTrackLesen(test::ReadFileBytes(test::FixturePath(e.Datei))));
}

TEST(XmlTrackLesen, SumsTheLapsOfEveryActivityAndTakesTheFirstStart)
{
    // The second activity has Sport "Other" and is still summed: 1000 + 500 s and 3000 + 1000 m.
    // The start is the first activity's 05:00Z, 1717218000, and the name is the only Notes
    // present.
    const std::string tcx = R"(<?xml version="1.0"?>
<t:TrainingCenterDatabase xmlns:t="http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2"><t:Activities>
  <t:Activity Sport="Running"><t:Id>2024-06-01T05:00:00Z</t:Id>
    <t:Lap StartTime="2024-06-01T05:00:00Z"><t:TotalTimeSeconds>1000</t:TotalTimeSeconds><t:DistanceMeters>3000</t:DistanceMeters></t:Lap>
  </t:Activity>
  <t:Activity Sport="Other"><t:Id>2024-06-01T06:00:00Z</t:Id><t:Notes>Auslaufen</t:Notes>
    <t:Lap StartTime="2024-06-01T06:00:00Z"><t:TotalTimeSeconds>500</t:TotalTimeSeconds><t:DistanceMeters>1000</t:DistanceMeters></t:Lap>
  </t:Activity>
</t:Activities></t:TrainingCenterDatabase>)";
    Vergleiche({"two activities", "", 1717218000, 1500, 4000, 0, "Auslaufen"}, XmlTrackLesen(tcx));
}

TEST(XmlTrackLesen, ALapWithoutItsTotalsTakesThemFromItsPoints)
{
    // 300 s between the points; 0.002 degrees along the meridian.
    const std::string tcx = R"(<TrainingCenterDatabase><Activities><Activity><Id>2024-06-01T05:00:00Z</Id><Lap>
  <TotalTimeSeconds>-5</TotalTimeSeconds><DistanceMeters>inf</DistanceMeters><Track>
  <Trackpoint><Time>2024-06-01T05:00:00Z</Time><Position><LatitudeDegrees>10.000</LatitudeDegrees><LongitudeDegrees>5</LongitudeDegrees></Position></Trackpoint>
  <Trackpoint><Time>2024-06-01T05:05:00Z</Time><Position><LatitudeDegrees>10.002</LatitudeDegrees><LongitudeDegrees>5</LongitudeDegrees></Position></Trackpoint>
</Track></Lap></Activity></Activities></TrainingCenterDatabase>)";
    // The lap's -5 s and its inf m are both refused, so 300 s and 2 * kMilligrad must come from
    // the two track points alone.
    Vergleiche({"lap from points", "", 1717218000, 300, 2 * kMilligrad, 0, ""}, XmlTrackLesen(tcx));
}

// A GPX of one segment with the given points, each "lat lon time hr" ("-" for none).
std::string Gpx(const std::vector<std::vector<std::string>>& punkte)
{
    // Values are pasted in unescaped, so each must already be valid XML text. Every inner vector
    // needs all four entries, because p[3] is read without a size check. The rate sits in a bare
    // <hr> with no namespace.
    std::string gpx = "<gpx version=\"1.1\"><trk><trkseg>";
    for (const auto& p : punkte) {
        gpx += "<trkpt lat=\"" + p[0] + "\" lon=\"" + p[1] + "\">";
        if (p[2] != "-") gpx += "<time>" + p[2] + "</time>";
        if (p[3] != "-") gpx += "<extensions><hr>" + p[3] + "</hr></extensions>";
        gpx += "</trkpt>";
    }
    return gpx + "</trkseg></trk></gpx>";
}

TEST(XmlTrackLesen, IgnoresAbsurdNumbers)
{
    const std::string t0 = "2024-01-01T00:00:00Z", t1 = "2024-01-01T00:00:10Z", t2 = "2024-01-01T00:00:20Z";
    struct TFall {
        const char* Fall;
        std::string Gpx;
        double Strecke;
        double Puls;
    };
    // The lat 95 point is dropped, so the distance runs from (0,0) to (0.001,0), one milligrad;
    // the lon 181 case leaves 0.002 degrees on the equator. In "not a number" only the third point
    // survives, and 1e400 overflows a double, so there is no distance. Rates of nan, -7 and 1e308
    // are all refused. A lone point's rate is kept although it holds no time.
    const TFall faelle[] = {
        {"latitude beyond the pole", Gpx({{"0", "0", t0, "-"}, {"95", "0", t1, "-"}, {"0.001", "0", t2, "-"}}),
         kMilligrad, 0},
        {"longitude beyond 180", Gpx({{"0", "0", t0, "-"}, {"0", "181", t1, "-"}, {"0", "0.002", t2, "-"}}),
         2 * kMilligrad, 0},
        {"not a number",
         Gpx({{"nan", "0", t0, "-"}, {"0", "inf", t1, "-"}, {"0", "0", t2, "-"}, {"1e400", "0", t2, "-"}}), 0, 0},
        {"heart rates out of range", Gpx({{"0", "0", t0, "nan"}, {"0", "0", t1, "-7"}, {"0", "0", t2, "1e308"}}), 0, 0},
        {"one heart rate among bad ones", Gpx({{"0", "0", t0, "inf"}, {"0", "0", t1, "150"}, {"0", "0", t2, "0"}}), 0,
         150},
        {"a single point", Gpx({{"0", "0", t0, "133"}}), 0, 133},
    };
    // Each case still expects an activity, so bad numbers drop single values rather than failing
    // the whole file.
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Fall);
        const TTrackLesung lesung = XmlTrackLesen(f.Gpx);
        ASSERT_TRUE(lesung.Aktivitaet) << lesung.Grund;
        EXPECT_NEAR(lesung.Aktivitaet->Strecke, f.Strecke, 1e-6);
        EXPECT_NEAR(lesung.Aktivitaet->Puls, f.Puls, 1e-9);
    }
}

TEST(XmlTrackLesen, TimesBackwardsGiveNoNegativeDuration)
{
    // The start is the first point's 01:00Z, 1704070800, even though the second point is earlier.
    // The step back in time adds no duration.
    const TTrackLesung lesung =
        XmlTrackLesen(Gpx({{"0", "0", "2024-01-01T01:00:00Z", "120"}, {"0", "0", "2024-01-01T00:00:00Z", "140"}}));
    ASSERT_TRUE(lesung.Aktivitaet);
    EXPECT_EQ(lesung.Aktivitaet->StartUtc, 1704070800);
    EXPECT_EQ(lesung.Aktivitaet->Dauer, 0);
    EXPECT_EQ(lesung.Aktivitaet->Puls, 130);  // neither rate held any time: their plain mean
}

// Returns anzahl copies of stueck. The reserve keeps the million-fold repetition below from
// reallocating as it grows.
std::string Wiederholt(const std::string& stueck, std::size_t anzahl)
{
    std::string s;
    s.reserve(stueck.size() * anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) s += stueck;
    return s;
}

// Entity definitions whose expansion grows tenfold per level. GrundFaelle expects the reader to
// refuse this before any tree is built.
const char* kBillionLaughs = R"(<?xml version="1.0"?>
<!DOCTYPE gpx [
  <!ENTITY lol "lol">
  <!ENTITY lol1 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
  <!ENTITY lol2 "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;">
  <!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">
  <!ENTITY lol9 "&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;">
]>
<gpx version="1.1"><trk><name>&lol9;</name><trkseg><trkpt lat="0" lon="0"><time>2024-01-01T00:00:00Z</time></trkpt></trkseg></trk></gpx>)";

// One input that must yield no activity. Grund is the exact reason text expected.
// ARefusedDocumentGetsNoTree only checks the memory of cases with VorDemParsen set.
struct TGrundFall {
    const char* Fall;
    std::string Xml;
    const char* Grund;
    bool VorDemParsen = false;  // refused by the scan before any tree is built
};

std::vector<TGrundFall> GrundFaelle()
{
    // A complete, valid track point, so the DOCTYPE case can fail only on its declaration and not
    // on missing content.
    const std::string punkt = R"(<trkpt lat="1" lon="1"><time>2024-01-01T00:00:00Z</time></trkpt>)";
    // Empty input, non-XML text and a foreign root are not flagged VorDemParsen, so only their
    // reason is checked. kXmlMaxKnoten children plus the gpx root are one element past the limit,
    // and kXmlMaxAttribute + 1 attributes one attribute past it; both give kTrackZuGross rather
    // than an unknown format. Routes and waypoints carry times but still give no activity.
    return {
        {"empty", "", kTrackUnbekanntesFormat},
        {"no XML", "Datum;Dauer\n12.03.2024;0:45:00\n", kTrackUnbekanntesFormat},
        {"unclosed elements", "<gpx><trk><trkseg>", kTrackUnbekanntesFormat, true},
        {"unterminated comment", "<gpx><!-- ", kTrackUnbekanntesFormat, true},
        {"another root", "<kml><Document/></kml>", kTrackUnbekanntesFormat},
        {"UTF-16", std::string("\xff\xfe<\0g\0p\0x\0/\0>\0", 14), kTrackUnbekanntesFormat, true},
        {"a document type", "<!DOCTYPE gpx><gpx>" + punkt + "</gpx>", kTrackUnbekanntesFormat, true},
        {"entity declarations", kBillionLaughs, kTrackUnbekanntesFormat, true},
        {"an external entity",
         R"(<!DOCTYPE gpx [<!ENTITY x SYSTEM "file:///etc/passwd">]><gpx><trk><name>&x;</name></trk></gpx>)",
         kTrackUnbekanntesFormat, true},
        {"nesting too deep", Wiederholt("<a>", 100) + Wiederholt("</a>", 100), kTrackUnbekanntesFormat, true},
        {"a million nested elements", "<gpx>" + Wiederholt("<trk>", 1'000'000), kTrackUnbekanntesFormat, true},
        {"too many elements", "<gpx>" + Wiederholt("<a/>", kXmlMaxKnoten) + "</gpx>", kTrackZuGross, true},
        {"too many attributes", "<gpx " + Wiederholt("a=''", kXmlMaxAttribute + 1) + "/>", kTrackZuGross, true},
        {"GPX without track points", R"(<gpx version="1.1"><trk><name>x</name><trkseg/></trk></gpx>)",
         kTrackKeineAktivitaet},
        {"GPX with a route only",
         R"(<gpx version="1.1"><rte><rtept lat="1" lon="1"><time>2024-01-01T00:00:00Z</time></rtept></rte></gpx>)",
         kTrackKeineAktivitaet},
        {"GPX with waypoints only",
         R"(<gpx version="1.0"><wpt lat="1" lon="1"><time>2024-01-01T00:00:00Z</time></wpt></gpx>)",
         kTrackKeineAktivitaet},
        {"GPX points without time", Gpx({{"1", "1", "-", "-"}, {"1", "2", "-", "120"}}), kTrackKeineZeitangaben},
        {"GPX points with unreadable times",
         Gpx({{"1", "1", "12:00", "-"},
              {"1", "2", "2024-13-01T00:00:00Z", "-"},
              {"1", "2", "2024-01-01T24:00:00Z", "-"}}),
         kTrackKeineZeitangaben},
        {"TCX without activities", "<TrainingCenterDatabase><Courses/></TrainingCenterDatabase>",
         kTrackKeineAktivitaet},
        {"TCX activity without laps",
         "<TrainingCenterDatabase><Activities><Activity><Id>2024-01-01T00:00:00Z</Id></Activity></Activities>" "</TrainingCenterDatabase>",
         kTrackKeineAktivitaet},
        {"TCX without any time", test::ReadFileBytes(test::FixturePath("tcx/tcx_fehlende_zeit.tcx")),
         kTrackKeineZeitangaben},
    };
}

TEST(XmlTrackLesen, GivesTheReasonAFileHasNoActivity)
{
    for (const TGrundFall& f : GrundFaelle()) {
        SCOPED_TRACE(f.Fall);
        // Every case must yield no activity and exactly its reason text.
        const TTrackLesung lesung = XmlTrackLesen(f.Xml);
        EXPECT_FALSE(lesung.Aktivitaet);
        EXPECT_EQ(lesung.Grund, f.Grund);
    }
}

TEST(XmlTrackLesen, RefusesAFileBeyondTheSizeLimitBeforeLookingAtIt)
{
    // One byte over kXmlMaxBytes and all spaces. Expecting kTrackZuGross for text with no XML in
    // it shows the size test runs first.
    const std::string gross(kXmlMaxBytes + 1, ' ');
    EXPECT_EQ(XmlTrackLesen(gross).Grund, kTrackZuGross);
}

// Counts what pugixml allocates, to see that a refused document never gets a tree and an
// accepted one a tree of bounded size.
struct TZaehler {
    // Jetzt is the number of bytes currently held through the counting hooks. Spitze is the
    // highest Jetzt since the last reset.
    std::size_t Jetzt = 0;
    std::size_t Spitze = 0;
};
// This is a global because pugixml's hooks are plain function pointers with no context argument.
TZaehler gZaehler;

// Each block carries a header of sizeof(std::max_align_t) bytes that stores the requested size.
// The caller's pointer starts just after it, so it keeps malloc's alignment. For example, 64 bytes
// requested means 64 + sizeof(max_align_t) allocated.
void* ZaehlendHolen(std::size_t groesse)
{
    auto* block = static_cast<std::size_t*>(std::malloc(groesse + sizeof(std::max_align_t)));
    // A failed malloc is passed on as nullptr and is not counted.
    if (!block) return nullptr;
    *block = groesse;
    gZaehler.Jetzt += groesse;
    gZaehler.Spitze = std::max(gZaehler.Spitze, gZaehler.Jetzt);
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

void ZaehlendFreigeben(void* p)
{
    // Steps back over the header to recover malloc's pointer and the stored size.
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - sizeof(std::max_align_t));
    gZaehler.Jetzt -= *block;
    std::free(block);
}

class XmlSpeicher : public ::testing::Test {
protected:
    // Saves the hooks already in place so that TearDown restores them and later tests allocate
    // normally. The counter is reset only after the counting hooks are installed.
    void SetUp() override
    {
        holen_ = pugi::get_memory_allocation_function();
        freigeben_ = pugi::get_memory_deallocation_function();
        pugi::set_memory_management_functions(ZaehlendHolen, ZaehlendFreigeben);
        gZaehler = {};
    }
    void TearDown() override { pugi::set_memory_management_functions(holen_, freigeben_); }

private:
    pugi::allocation_function holen_ = nullptr;
    pugi::deallocation_function freigeben_ = nullptr;
};

TEST_F(XmlSpeicher, ARefusedDocumentGetsNoTree)
{
    for (const TGrundFall& f : GrundFaelle()) {
        // Cases refused during parsing may allocate a tree, so only the pre-parse refusals are
        // checked.
        if (!f.VorDemParsen) continue;
        SCOPED_TRACE(f.Fall);
        // The counter is reset per case so that one case's peak is not charged to the next.
        gZaehler = {};
        XmlTrackLesen(f.Xml);
        EXPECT_EQ(gZaehler.Spitze, 0u);
    }
}

// The tree holds 64 bytes per element or text and 40 per attribute; the text of an element
// without children stays in the element. Beside it only the copy of the file.
TEST_F(XmlSpeicher, AnHourOfSecondsTakesTheFileAndItsElementsAndAttributes)
{
    std::vector<std::vector<std::string>> punkte;
    // 3600 points, one per second from 10:00:00. i / 3600 is always 0 here, so the last time is
    // 10:59:59 and Dauer is 3599. Latitude steps 0.00003 degrees per point, and rates cycle
    // through 120..159.
    for (int i = 0; i < 3600; ++i) {
        char zeit[32];
        std::snprintf(zeit, sizeof zeit, "2024-01-01T%02d:%02d:%02dZ", 10 + i / 3600, i / 60 % 60, i % 60);
        punkte.push_back({std::to_string(50 + i * 0.00003), "7.1", zeit, std::to_string(120 + i % 40)});
    }
    const std::string gpx = Gpx(punkte);
    const TTrackLesung lesung = XmlTrackLesen(gpx);
    ASSERT_TRUE(lesung.Aktivitaet);
    EXPECT_EQ(lesung.Aktivitaet->Dauer, 3599);
    const std::size_t elemente = 3 + 3600 * 4;  // gpx, trk, trkseg; trkpt, time, extensions, hr
    const std::size_t attribute = 1 + 3600 * 2;
    // Worked out: 64 * 14403 + 40 * 7201 = 921792 + 288040 = 1209832 bytes, plus the size of the
    // file's copy.
    const std::size_t baum = gpx.size() + 64 * elemente + 40 * attribute;
    // The peak must exceed the tree plus the copy, yet stay below 5 percent more (baum / 20).
    EXPECT_GT(gZaehler.Spitze, baum);
    EXPECT_LT(gZaehler.Spitze, baum + baum / 20);  // the blocks pugixml allocates the tree in
    // Everything is freed by the time the call returns, so no tree outlives the reading.
    EXPECT_EQ(gZaehler.Jetzt, 0u);
}

TEST(XmlZeit, ReadsTimesWithZonesAndFractions)
{
    // Expected seconds since the Unix epoch as a double, with fractions kept. For example,
    // 08:00:00+01:00 minus its offset is 07:00Z, 1710226800, and 01:30-05:30 is the same instant.
    // 2024 and 2000 have a 29 February; 2023 and 2100 do not. Minutes-only times, an empty
    // fraction, a one-digit month and a leading sign are refused.
    const struct {
        const char* Text;
        std::optional<double> Sekunden;
    } faelle[] = {
        {"2024-03-12T07:00:00Z", 1710226800},
        {"2024-03-12T07:00:00z", 1710226800},
        {"  2024-03-12T07:00:00Z\n", 1710226800},
        {"2024-03-12T07:00:00", 1710226800},  // no zone: UTC
        {"2024-03-12 07:00:00Z", 1710226800},
        {"2024-03-12T08:00:00+01:00", 1710226800},
        {"2024-03-12T08:00:00+0100", 1710226800},
        {"2024-03-12T08:00:00+01", 1710226800},
        {"2024-03-12T01:30:00-05:30", 1710226800},
        {"2024-03-12T00:00:00+00:00", 1710201600},
        {"2024-03-12T07:00:00.250Z", 1710226800.25},
        {"2024-03-12T07:00:00,5Z", 1710226800.5},
        {"2024-03-12T09:00:00.125+02:00", 1710226800.125},
        {"2024-02-29T00:00:00Z", 1709164800},
        {"1969-12-31T23:59:59Z", -1},
        {"2000-03-01T00:00:00Z", 951868800},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"2100-02-29T00:00:00Z", std::nullopt},
        {"2024-04-31T00:00:00Z", std::nullopt},
        {"2024-00-10T00:00:00Z", std::nullopt},
        {"2024-03-12T24:00:00Z", std::nullopt},
        {"2024-03-12T07:60:00Z", std::nullopt},
        {"2024-03-12T07:00Z", std::nullopt},
        {"2024-03-12T07:00:00.Z", std::nullopt},
        {"2024-03-12T07:00:00+24:00", std::nullopt},
        {"2024-03-12T07:00:00+01:0", std::nullopt},
        {"2024-03-12T07:00:00ZZ", std::nullopt},
        {"2024-3-12T07:00:00Z", std::nullopt},
        {"-2024-03-12T07:00:00Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Text);
        const auto zeit = XmlZeit(f.Text);
        // Presence is compared first, so the values are dereferenced only when both sides hold
        // one.
        ASSERT_EQ(zeit.has_value(), f.Sekunden.has_value());
        if (zeit) {
            EXPECT_DOUBLE_EQ(*zeit, *f.Sekunden);
        }
    }
}

TEST(XmlZahl, ReadsDecimalNumbersOnly)
{
    // Only a plain decimal with an optional sign, fraction and exponent, and surrounding spaces,
    // is read. A comma, hex digits, trailing text, inf, nan and values beyond a double's range all
    // give nullopt.
    const struct {
        const char* Text;
        std::optional<double> Wert;
    } faelle[] = {
        {"12", 12},
        {" -3.5 ", -3.5},
        {"+1e3", 1000},
        {"0.000", 0},
        {"", std::nullopt},
        {"1,5", std::nullopt},
        {"12abc", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"+-1", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Text);
        // Two empty optionals compare equal, so the refusals need no separate check.
        EXPECT_EQ(XmlZahl(f.Text), f.Wert);
    }
}

TEST(GrosskreisMeter, AgreesWithArcsAndAKnownDistance)
{
    // A quarter of the meridian, and half of the equator.
    EXPECT_NEAR(GrosskreisMeter(0, 0, 90, 0), 6'371'000.0 * 3.14159265358979323846 / 2, 1e-6);
    // These use the same radius as kMilligrad, so the tests and the reader agree on R. Identical
    // points must give exactly 0, not a rounding residue.
    EXPECT_NEAR(GrosskreisMeter(0, -90, 0, 90), 6'371'000.0 * 3.14159265358979323846, 1e-6);
    // Brandenburger Tor to the Eiffel tower, by the spherical law of cosines.
    EXPECT_NEAR(GrosskreisMeter(52.516275, 13.377704, 48.858370, 2.294481), 879'088.553, 0.01);
    EXPECT_EQ(GrosskreisMeter(48.1, 11.5, 48.1, 11.5), 0);
}

}  // namespace
}  // namespace pendrix
