// pendrix-cli check DIARY: loads a diary file and prints how many records of each kind it
// holds, so that a file can be checked without the window program.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "core/diary_file.h"

#include <cstdio>

namespace pendrix::cli {

int RunCheck(const Args& args)
{
    if (args.size() != 1) return UsageError(FindCommand("check"));
    StderrSink sink;
    TTagebuchDokument dokument;
    if (!Laden(dokument, args[0])) return 1;
    const TLauftagebuch& t = dokument.Tagebuch;
    std::printf("Einheiten: %zu\nPlan: %zu\nStrecken: %zu\nSchuhe: %zu\nGreifArten: %zu\n", t.Einheiten.size(),
                t.Plan.size(), t.Strecken.size(), t.Schuhe.size(), t.GreifArten.size());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace pendrix::cli
