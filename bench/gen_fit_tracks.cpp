// pendrix-gen-fit FOLDER COUNT [SEED]: writes COUNT one-hour FIT activities into FOLDER
// (track_0001.fit, ...), the same files for the same arguments, for timing the FIT decoder
// against other readers of such files.
#include "bench/fit_tracks.h"
#include "bench/generator_tools.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fputs("usage: pendrix-gen-fit FOLDER COUNT [SEED]\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const auto count = static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10));
    const std::uint64_t seed = argc == 4 ? std::strtoull(argv[3], nullptr, 10) : 1;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (std::size_t i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "track_%04zu.fit", i + 1);
        const std::string path = (folder / name).string();
        if (!pendrix::bench::WriteAll(path, pendrix::bench::FitTrack(i, seed))) {
            std::perror(path.c_str());
            return 1;
        }
    }
    return 0;
}
