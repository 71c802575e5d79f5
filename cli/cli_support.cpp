/*
 * Helpers shared by the pendrix-cli commands. StderrSink installs itself as the error sink when it
 * is made, and its destructor hands back the sink it replaced, so sinks must end in the reverse
 * order of their making. Every message passes through Win1252ToUtf8 before it reaches stderr.
 * WriteStandardOutput, LadenMitEinheiten and EinstellungenAus report through ReportError, so their
 * messages reach whichever sink is in place.
 */
#include "cli/cli_support.h"

#include "core/diary_file.h"
#include "core/encoding.h"
#include "core/files.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>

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
    // The write error is kept before flushing, so its errno is the one reported; the flush still
    // runs, and empty bytes are only flushed.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) error = errno;
    if (std::fflush(stdout) != 0 && error == 0) error = errno;
    if (error == 0) return true;
    ReportError(WriteErrorText(kStandardausgabe, error));
    return false;
}

namespace {

std::optional<int> Digits(std::string_view text)
{
    int n = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, n);
    // The whole field must be one decimal number; a trailing character or an empty field gives
    // nothing.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return n;
}

}  // namespace

std::optional<TDateTime> DayArgument(const std::string& text)
{
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
    const std::string_view t(text);
    const auto tag = Digits(t.substr(0, 2));
    const auto monat = Digits(t.substr(3, 2));
    const auto jahr = Digits(t.substr(6, 4));
    if (!tag || !monat || !jahr) return std::nullopt;
    const TDateTime day{*jahr, *monat, *tag, 0, 0, 0};
    // The day is checked by turning it into a date text and parsing that back; a failed parse
    // gives nothing.
    if (!DateTimeFromDateStr(DateStrFromDateTime(day))) return std::nullopt;
    return day;
}

std::string TabLines(const std::vector<std::vector<std::string>>& rows)
{
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += '\t';
            text += row[c];
        }
        text += '\n';
    }
    // The encoding is converted once, after all rows are joined.
    return Win1252ToUtf8(text);
}

bool LadenMitEinheiten(TTagebuchDokument& dokument, const std::string& datei)
{
    if (!Laden(dokument, datei)) return false;
    if (!dokument.Tagebuch.Einheiten.empty()) return true;
    ReportError("Keine Daten vorhanden.");
    return false;
}

std::optional<TBetterMemIniFile> EinstellungenAus(const std::string& datei)
{
    if (datei.empty()) return TBetterMemIniFile::FromText("");
    // Existence is checked here so that a missing file is reported with its name.
    if (!std::filesystem::exists(datei)) {
        ReportError("Konnte " + Utf8ToWin1252(datei) + " nicht lesen");
        return std::nullopt;
    }
    return TBetterMemIniFile(datei);
}

}  // namespace pendrix::cli
