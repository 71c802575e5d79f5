// pendrix-gen-diary FILE UNITS [SEED] [--shuffled]: writes a generated diary file for the
// timing scripts, the same file for the same arguments.
#include "bench/diary_generator.h"
#include "bench/generator_tools.h"
#include "core/diary_file.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

// The first non-flag argument is the file, the second the unit count and the third the seed;
// --shuffled may appear anywhere. An unparsable or fourth positional argument sets positional to
// -1. Fewer than file and count prints usage with exit code 2. A failed Speichern returns 1.
int main(int argc, char** argv)
{
    using namespace pendrix;
    bench::DiaryGeneratorOptions options;
    std::string file;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        unsigned long long number = 0;
        if (std::strcmp(argv[i], "--shuffled") == 0) {
            options.Mischen = true;
        } else if (positional == 0) {
            file = argv[i], ++positional;
        } else if (positional <= 2 && bench::ParseNumber(argv[i], number)) {
            (positional == 1 ? options.Einheiten : options.Seed) = static_cast<std::size_t>(number);
            ++positional;
        } else {
            positional = -1;
            break;
        }
    }
    if (positional < 2) {
        std::fputs("usage: pendrix-gen-diary FILE UNITS [SEED] [--shuffled]\n", stderr);
        return 2;
    }
    TTagebuchDokument dokument;
    dokument.Tagebuch = bench::GenerateDiary(options);
    return Speichern(dokument, file) ? 0 : 1;
}
