// pendrix-cli check DIARY: loads a diary file and prints how many records of each kind it
// holds, so that a file can be checked without the window program.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "core/diary_file.h"

#include <string>

namespace pendrix::cli {

int RunCheck(const Args& args)
{
    if (args.size() != 1) return UsageError(FindCommand("check"));
    StderrSink sink;
    TTagebuchDokument dokument;
    if (!Laden(dokument, args[0])) return 1;
    const TLauftagebuch& t = dokument.Tagebuch;
    const std::string text =
        "Einheiten: " + std::to_string(t.Einheiten.size()) + "\nPlan: " + std::to_string(t.Plan.size()) +
        "\nStrecken: " + std::to_string(t.Strecken.size()) + "\nSchuhe: " + std::to_string(t.Schuhe.size()) +
        "\nGreifArten: " + std::to_string(t.GreifArten.size()) + "\n";
    return WriteStandardOutput(text) ? 0 : 1;
}

}  // namespace pendrix::cli
