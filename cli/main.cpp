// pendrix-cli: runs the library's jobs without a window, for batch use and tests.
#include "cli/commands.h"
#include "core/encoding.h"
#include "core/report_error.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <new>

namespace pendrix::cli {

// The command table below needs every entry point; commands.h shares only UsageError and
// FindCommand.
int RunHelp(const Args& args);
int RunCheck(const Args& args);
int RunRoundtrip(const Args& args);
int RunReport(const Args& args);
int RunMarkup(const Args& args);
int RunImport(const Args& args);
int RunImportTrack(const Args& args);
int RunChart(const Args& args);
int RunPlan(const Args& args);
int RunDeleteRange(const Args& args);
int RunExport(const Args& args);
int RunOverview(const Args& args);
int RunShoes(const Args& args);

namespace {

// One line per command; each command lives in a file of its own.
const std::array kCommands{
    Command{"help", RunHelp, ""},
    Command{"check", RunCheck, "DIARY"},
    Command{"roundtrip", RunRoundtrip, "IN OUT"},
    Command{
        "report", RunReport,
        "DIARY [--from TT.MM.JJJJ] [--to TT.MM.JJJJ] [--style spalten|journal] [--parts LIST] [--free NAME]... " "[--filter 0-5] [--art TEXT] [--title TEXT] [--heading TEXT] [--no-weekday] [--ini ZRT.INI] [-o OUT]"},
    Command{
        "chart", RunChart,
        "DIARY --nach N --pro N --massstab N --als N [--from TT.MM.JJJJ] [--to TT.MM.JJJJ] [--size WxH] " "[--points] [--at X,Y] [-o OUT.svg]"},
    Command{"import", RunImport, "DIARY FILE --sep TEXT --columns LIST [--append] -o OUT.LTB"},
    Command{"import-track", RunImportTrack, "DIARY PATH... [--art TEXT] -o OUT.LTB"},
    Command{
        "plan", RunPlan,
        "DIARY (--from TT.MM.JJJJ --to TT.MM.JJJJ [--ini ZRT.INI] [-o OUT] | --week TT.MM.JJJJ) " "[--countdown TT.MM.JJJJ --weeks N]"},
    Command{"delete-range", RunDeleteRange,
            "DIARY --from TT.MM.JJJJ --to TT.MM.JJJJ [--units] [--plan] [--remarks] -o OUT.LTB"},
    Command{"export", RunExport, "DIARY [-o OUT]"},
    Command{
        "overview", RunOverview,
        "weeks|months DIARY [--from TT.MM.JJJJ] [--to TT.MM.JJJJ] [--no-weight] [--no-gp] [--ini ZRT.INI] " "[--grid] [-o OUT]"},
    Command{"shoes", RunShoes, "DIARY [--from TT.MM.JJJJ] [--to TT.MM.JJJJ] [--exclude-until TT.MM.JJJJ]"},
    Command{"markup", RunMarkup,
            "[--title TEXT] [--page-color C] [--table-color C] [--header-color C] [--head-line LINE]... [-o OUT] [IN]"},
};

// Prints the entries in table order, starting with "help" and its empty usage.
void PrintUsage(std::FILE* out)
{
    std::fputs("Pendrix - Lauftagebuch ohne Fenster\n\nusage: pendrix-cli <command> [arguments]\n\n", out);
    for (const Command& c : kCommands) std::fprintf(out, "  pendrix-cli %s %s\n", c.Name, c.Usage);
}

}  // namespace

// Help goes to stdout with status 0, while usage errors go to stderr with status 2.
int RunHelp(const Args&)
{
    PrintUsage(stdout);
    return 0;
}

// Searches by exact name. An unknown name gives the first entry ("help") instead of failing, so a
// caller must compare the Name it gets back with the one it asked for, as main does.
const Command& FindCommand(const char* name)
{
    for (const Command& c : kCommands)
        if (std::strcmp(c.Name, name) == 0) return c;
    return kCommands[0];
}

int UsageError(const Command& command)
{
    std::fprintf(stderr, "usage: pendrix-cli %s %s\n", command.Name, command.Usage);
    return 2;
}

}  // namespace pendrix::cli

// argv[1] picks the command, and everything after it becomes the command's Args.
int main(int argc, char** argv)
{
    using namespace pendrix::cli;
    // Giving no command at all is a usage error.
    if (argc < 2) {
        std::fputs("usage: pendrix-cli <command> [arguments]; pendrix-cli --help lists the commands\n", stderr);
        return 2;
    }
    const char* name = argv[1];
    // "--help" and "-h" are mapped to "help" before the lookup, so they pass the name check below.
    if (std::strcmp(name, "--help") == 0 || std::strcmp(name, "-h") == 0) name = "help";
    const Command& command = FindCommand(name);
    // This tells a real "help" apart from FindCommand's fallback: "exprt" finds "help", the two
    // names differ, and the status is 2.
    if (std::strcmp(command.Name, name) != 0) {
        std::fprintf(stderr, "pendrix-cli: unknown command '%s'; pendrix-cli --help lists the commands\n", argv[1]);
        return 2;
    }
    try {
        // Args holds argv[2] to argv[argc-1], and is empty when only a command name was given.
        return command.Run(Args(argv + 2, argv + argc));
    } catch (const std::bad_alloc&) {
        // What the command held is free again once the exception has left it.
        std::fprintf(stderr, "%s\n", pendrix::Win1252ToUtf8(pendrix::kZuWenigSpeicher).c_str());
        // Running out of memory counts as a reported failure, status 1, the same as a command's
        // own failures.
        return 1;
    }
}
