// pendrix-cli markup: translates markup lines (Windows-1252, CR LF or LF line ends) into
// HTML with CR LF line ends. With --title the document head and foot are added as the report
// windows add them; without it the output is the plain conversion of the lines. Each line is
// converted as it is read, so a long document is never kept as markup.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "core/encoding.h"
#include "core/files.h"
#include "html/vektext.h"

#include <cerrno>
#include <cstdio>
#include <optional>

namespace pendrix::cli {

namespace {

struct MarkupOptions {
    std::optional<std::string> Title;
    std::optional<std::string> PageColor;
    std::optional<std::string> TableColor;
    std::optional<std::string> HeaderColor;
    std::vector<std::string> HeadLines;
    std::string Out;  // empty: standard output
    std::string In;   // empty: standard input
};

bool ParseArgs(const Args& args, MarkupOptions& options)
{
    bool haveIn = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--title" && hasValue)
            options.Title = args[++i];
        else if (arg == "--page-color" && hasValue)
            options.PageColor = args[++i];
        else if (arg == "--table-color" && hasValue)
            options.TableColor = args[++i];
        else if (arg == "--header-color" && hasValue)
            options.HeaderColor = args[++i];
        else if (arg == "--head-line" && hasValue)
            options.HeadLines.push_back(args[++i]);
        else if (arg == "-o" && hasValue)
            options.Out = args[++i];
        else if (!haveIn && !arg.empty() && (arg[0] != '-' || arg == "-")) {
            options.In = arg == "-" ? std::string() : arg;
            haveIn = true;
        } else {
            return false;
        }
    }
    // Head lines belong to the document head, which only --title writes.
    return options.Title || options.HeadLines.empty();
}

// Converts the lines of the open file, with the head and foot when the options ask for them;
// false after reporting a read error.
bool ConvertMarkup(TTextFile& in, const std::string& inName, const MarkupOptions& options, TVektext& engine,
                   LineSink& out)
{
    engine.BeginLines(out);
    if (options.Title)
        for (const std::string& line : DocumentHead(*options.Title, options.HeadLines, engine.PageColor))
            engine.ConvertLine(line);
    std::string_view line;
    while (ReadLine(in, line)) engine.ConvertLine(line);
    if (options.Title)
        for (const std::string& foot : DocumentFoot()) engine.ConvertLine(foot);
    engine.EndLines();
    if (in.Error() == 0) return true;
    ReportError("Konnte " + Utf8ToWin1252(inName) + " nicht lesen (" + SystemErrorText(in.Error()) + ").");
    return false;
}

class FileLines final : public LineSink {
public:
    explicit FileLines(TTextFile& file) : file_(file) {}
    void Put(std::string_view line) override { WriteLine(file_, line); }

private:
    TTextFile& file_;
};

class StdoutLines final : public LineSink {
public:
    ~StdoutLines() override { Flush(); }
    StdoutLines() = default;
    StdoutLines(const StdoutLines&) = delete;
    StdoutLines& operator=(const StdoutLines&) = delete;
    void Put(std::string_view line) override
    {
        buffer_.append(line).append("\r\n");
        if (buffer_.size() >= kChunk) Flush();
    }
    // The errno of the first failed write, 0 while none failed.
    int Flush()
    {
        if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size() && error_ == 0)
            error_ = errno;
        buffer_.clear();
        if (std::fflush(stdout) != 0 && error_ == 0) error_ = errno;
        return error_;
    }

private:
    static constexpr std::size_t kChunk = 1 << 20;
    std::string buffer_;
    int error_ = 0;
};

}  // namespace

int RunMarkup(const Args& args)
{
    MarkupOptions options;
    if (!ParseArgs(args, options)) return UsageError(FindCommand("markup"));
    StderrSink sink;
    TTextFile in;
    const std::string inName = options.In.empty() ? "/dev/stdin" : options.In;
    if (!OpenForRead(in, inName, "Konnte & nicht \xf6" "ffnen.")) return 1;
    TVektext engine;
    if (options.PageColor) engine.PageColor = *options.PageColor;
    if (options.TableColor) engine.TableColor = *options.TableColor;
    if (options.HeaderColor) engine.HeaderColor = *options.HeaderColor;
    bool read = false;
    if (!options.Out.empty()) {
        const auto body = [&](TTextFile& file) {
            FileLines lines(file);
            read = ConvertMarkup(in, inName, options, engine, lines);
        };
        return WriteFileSafely(options.Out, body, "Konnte & nicht anlegen.", Backup::None) && read ? 0 : 1;
    }
    StdoutLines lines;
    read = ConvertMarkup(in, inName, options, engine, lines);
    if (const int error = lines.Flush(); error != 0) {
        ReportError(WriteErrorText(kStandardausgabe, error));
        return 1;
    }
    return read ? 0 : 1;
}

}  // namespace pendrix::cli
