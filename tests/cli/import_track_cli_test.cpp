// Runs pendrix-cli import-track on a diary fixture and small watch files written here.
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pendrix {
namespace {

using test::FixturePath;
using test::TempDir;

test::ProgramResult RunCli(const std::vector<std::string>& args) { return test::RunProgram(PENDRIX_CLI, args); }

// Ten minutes from noon UTC (the same day in every time zone of Europe), two legs of a
// hundredth of a degree northwards: 2 x 1 111.95 m.
const char* const kGpx = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test" xmlns="http://www.topografix.com/GPX/1/1">
 <trk><name>Mittagsrunde</name><trkseg>
  <trkpt lat="48.00" lon="11.0"><time>2024-03-12T12:00:00Z</time></trkpt>
  <trkpt lat="48.01" lon="11.0"><time>2024-03-12T12:05:00Z</time></trkpt>
  <trkpt lat="48.02" lon="11.0"><time>2024-03-12T12:10:00Z</time></trkpt>
 </trkseg></trk>
</gpx>
)";

TEST(CliImportTrack, ImportsTheFilesOfAFolderAndSkipsDuplicatesOnTheNextRun)
{
    TempDir dir;
    // The folder holds a GPX track with an upper-case extension and a .fit file that contains only
    // plain text.
    std::filesystem::create_directory(dir.Path() / "uhr");
    test::WriteFileBytes(dir.File("uhr/lauf.GPX"), kGpx);
    test::WriteFileBytes(dir.File("uhr/notiz.fit"), "keine Aktivit\xc3\xa4t, nur Text");
    const std::string aus = dir.File("neu.LTB");

    // A folder given as the path is searched for track files. --art sets the type stored for each
    // imported unit.
    const test::ProgramResult r =
        RunCli({"import-track", FixturePath("diaries/full.LTB"), dir.File("uhr"), "--art", "Dauerlauf", "-o", aus});
    EXPECT_EQ(r.status, 0) << r.err;
    // The GPX track gives 2 x 1111.95 m = 2223.9 m, printed as 2,22 km and stored as SL=2224. Its
    // 10 minutes become D=600. The .fit file is reported as skipped with its reason, after the GPX
    // line.
    EXPECT_EQ(r.out, "importiert 12.03.2024 2,22 km 0:10:00 h\n\xc3\xbc" "bersprungen " + dir.File("uhr/notiz.fit") +
                         ": kein GPX/TCX/FIT\n");
    const std::string gespeichert = test::ReadFileBytes(aus);
    // The track's name is stored in the SB field of the new unit.
    EXPECT_NE(gespeichert.find("Dt=20240312\r\nD=600\r\nA=Dauerlauf\r\nSL=2224\r\nSB=Mittagsrunde\r\n"),
              std::string::npos);

    // The second run reads the saved diary and writes back into the same file. The same track is
    // then reported as "doppelt" and is not imported again.
    const test::ProgramResult nochmal = RunCli({"import-track", aus, dir.File("uhr/lauf.GPX"), "-o", aus});
    EXPECT_EQ(nochmal.status, 0) << nochmal.err;
    EXPECT_EQ(nochmal.out, "doppelt " + dir.File("uhr/lauf.GPX") + "\n");
    // The first unit of that day is still found at the same offset, so nothing was inserted in
    // front of it.
    EXPECT_EQ(test::ReadFileBytes(aus).find("Dt=20240312\r\n"), gespeichert.find("Dt=20240312\r\n"));
}

TEST(CliImportTrack, AMissingOutputOrPathIsAUsageError)
{
    // These are usage errors with status 2: no -o, no track path, and --art without a value. The
    // argument count tells the three cases apart.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"import-track", "a.LTB", "b.gpx"},
                                                 std::vector<std::string>{"import-track", "a.LTB", "-o", "c.LTB"},
                                                 std::vector<std::string>{"import-track", "a.LTB", "b.gpx", "--art"}})
        EXPECT_EQ(RunCli(args).status, 2) << args.size();
}

}  // namespace
}  // namespace pendrix
