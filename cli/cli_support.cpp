#include "cli/cli_support.h"

#include "core/encoding.h"
#include "core/files.h"

#include <charconv>
#include <cerrno>
#include <cstdio>

namespace pendrix::cli {

StderrSink::StderrSink() : previous_(SetErrorSink(this)) {}

StderrSink::~StderrSink() { SetErrorSink(previous_); }

void StderrSink::Show(const std::string& message)
{
    const std::string text = Win1252ToUtf8(message) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}

bool WriteStandardOutput(std::string_view bytes)
{
    int error = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) error = errno;
    if (std::fflush(stdout) != 0 && error == 0) error = errno;
    if (error == 0) return true;
    ReportError(WriteErrorText(kStandardausgabe, error));
    return false;
}


std::optional<TDateTime> TagAusText(const std::string& text)
{
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
    const auto zahl = [&text](std::size_t von, std::size_t laenge) -> std::optional<int> {
        int n = 0;
        const char* anfang = text.data() + von;
        const auto [ptr, ec] = std::from_chars(anfang, anfang + laenge, n);
        if (ec != std::errc() || ptr != anfang + laenge) return std::nullopt;
        return n;
    };
    const auto tag = zahl(0, 2);
    const auto monat = zahl(3, 2);
    const auto jahr = zahl(6, 4);
    if (!tag || !monat || !jahr) return std::nullopt;
    const TDateTime t{*jahr, *monat, *tag, 0, 0, 0};
    if (!DateTimeFromDateStr(DateStrFromDateTime(t))) return std::nullopt;
    return t;
}

}  // namespace pendrix::cli
