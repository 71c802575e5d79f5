// pendrix-gen-gpx FOLDER COUNT [POINTS] [--tcx]: writes COUNT generated one-second runs of
// POINTS points (default 3 600, one hour) as lauf-0001.gpx ... into FOLDER (created when
// missing), or as .tcx files with --tcx; the same files for the same arguments.
#include "bench/generator_tools.h"
#include "bench/track_generator.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    using namespace pendrix;
    bool tcx = false;
    std::string folder;
    std::size_t count = 0;
    std::size_t points = 3600;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tcx") == 0)
            tcx = true;
        else if (positional == 0)
            folder = argv[i], ++positional;
        else if (positional == 1 && bench::ParseNumber(argv[i], count))
            ++positional;
        else if (positional == 2 && bench::ParseNumber(argv[i], points) && points > 0)
            ++positional;
        else
            positional = -1;
    }
    if (positional < 2) {
        std::fputs("usage: pendrix-gen-gpx FOLDER COUNT [POINTS] [--tcx]\n", stderr);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (std::size_t n = 1; n <= count; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "lauf-%04zu.%s", n, tcx ? "tcx" : "gpx");
        const std::string text = tcx ? bench::GenerateTcxTrack(n, points) : bench::GenerateGpxTrack(n, points);
        std::ofstream out(std::filesystem::path(folder) / name, std::ios::binary);
        out << text;
        if (!out.flush()) {
            std::fprintf(stderr, "pendrix-gen-gpx: cannot write %s in %s\n", name, folder.c_str());
            return 1;
        }
    }
    return 0;
}
