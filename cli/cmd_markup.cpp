// pendrix-cli markup: translates markup lines (Windows-1252, CR LF or LF line ends) into
// HTML with CR LF line ends. With --title the document head and foot are added as the report
// windows add them; without it the output is the plain conversion of the lines. The HTML
// streams out as it is made, so long documents need little more memory than their markup.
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
        if (arg == "--title" && hasValue) options.Title = args[++i];
        else if (arg == "--page-color" && hasValue) options.PageColor = args[++i];
        else if (arg == "--table-color" && hasValue) options.TableColor = args[++i];
        else if (arg == "--header-color" && hasValue) options.HeaderColor = args[++i];
        else if (arg == "--head-line" && hasValue) options.HeadLines.push_back(args[++i]);
        else if (arg == "-o" && hasValue) options.Out = args[++i];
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

bool ReadMarkup(const std::string& fileName, TVektext& engine)
{
    TTextFile file;
    const std::string name = fileName.empty() ? "/dev/stdin" : fileName;
    if (!OpenForRead(file, name, "Konnte & nicht \xf6" "ffnen.")) return false;
    std::string_view line;
    while (ReadLine(file, line)) engine.Add(line);
    if (file.Error() != 0) {
        ReportError("Konnte " + Utf8ToWin1252(name) + " nicht lesen (" + SystemErrorText(file.Error()) + ").");
        return false;
    }
    return true;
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
    TVektext engine;
    if (!ReadMarkup(options.In, engine)) return 1;
    if (options.PageColor) engine.PageColor = *options.PageColor;
    if (options.TableColor) engine.TableColor = *options.TableColor;
    if (options.HeaderColor) engine.HeaderColor = *options.HeaderColor;
    if (options.Title) {
        engine.WriteHeader(*options.Title, options.HeadLines);
        engine.WriteFooter();
    }
    if (!options.Out.empty()) {
        const auto body = [&engine](TTextFile& file) {
            FileLines lines(file);
            engine.Convert(lines);
        };
        return WriteFileSafely(options.Out, body, "Konnte & nicht anlegen.", Backup::None) ? 0 : 1;
    }
    StdoutLines lines;
    engine.Convert(lines);
    if (const int error = lines.Flush(); error != 0) {
        ReportError(WriteErrorText(kStandardausgabe, error));
        return 1;
    }
    return 0;
}

}  // namespace pendrix::cli
