// pendrix-cli roundtrip IN OUT: loads a diary file and saves it under another name with the
// rules of saving (the former OUT is kept as its ".BAK" backup).
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "core/diary_file.h"

namespace pendrix::cli {

int RunRoundtrip(const Args& args)
{
    if (args.size() != 2) return UsageError(FindCommand("roundtrip"));
    StderrSink sink;
    TTagebuchDokument dokument;
    if (!Laden(dokument, args[0])) return 1;
    return Speichern(dokument, args[1]) ? 0 : 1;
}

}  // namespace pendrix::cli
