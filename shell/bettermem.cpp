// The settings object. The file is read once into ordered sections of "key=value" lines and
// written back whole; a key is the trimmed text before the first "=", found ignoring letter
// case. Numbers are read strictly (a value that is not one gives the caller's default) and
// never through locale functions, because the window program runs with the user's locale.
#include "shell/bettermem.h"

#include "shell/atomic_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <system_error>

namespace pendrix {

namespace {

std::string NameKey(std::string_view name) { return UpperText(Trim(name)); }

// The key of a stored line, upper-cased for look-up; a line without "=" has none.
bool LineHasKey(const std::string& line, const std::string& upperKey)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    return NameKey(std::string_view(line).substr(0, eq)) == upperKey;
}

// A line break inside a value would end the line in the file and let the rest read back as a
// key or a section of its own, so line breaks are written as blanks.
std::string OneLine(std::string_view text)
{
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    return line;
}

// An optional sign followed by digits only (blanks around are allowed); nothing else.
std::optional<std::string_view> SignedDigits(std::string_view text)
{
    // from_chars takes a "-" but no "+", so a plus sign is dropped before it.
    std::string_view number = text;
    std::string_view digits = text;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) digits.remove_prefix(1);
    if (!text.empty() && text.front() == '+') number.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    return number;
}

std::optional<std::int32_t> StrictInteger(std::string_view text)
{
    const std::string t = Trim(text);
    const auto number = SignedDigits(t);
    if (!number) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(number->data(), number->data() + number->size(), value);
    if (ec != std::errc() || end != number->data() + number->size()) return std::nullopt;
    return value;
}

// Decimal comma or point, optional sign and exponent; no "inf", "nan" or hexadecimal forms.
std::optional<double> StrictFloat(std::string_view text)
{
    std::string t = Trim(text);
    if (auto comma = t.find(','); comma != std::string::npos) t[comma] = '.';
    std::string_view number = t;
    std::string_view body = t;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) body.remove_prefix(1);
    if (!t.empty() && t.front() == '+') number.remove_prefix(1);
    const bool startsLikeNumber =
        !body.empty() && ((body.front() >= '0' && body.front() <= '9') || body.front() == '.');
    if (!startsLikeNumber) return std::nullopt;
    double value = 0;
    const auto [end, ec] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Nothing when the file cannot be read (missing, a folder, a read error): the program then
// starts with the defaults.
std::optional<std::string> ReadWholeFile(const std::string& fileName)
{
    if (fileName.empty()) return std::nullopt;
    std::FILE* file = std::fopen(fileName.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return text;
}

std::string GeneralFloat(double value)
{
    if (!std::isfinite(value) || value == 0) return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    if (auto point = text.find('.'); point != std::string::npos) text[point] = ',';
    return text;
}

}  // namespace

TBetterMemIniFile::TBetterMemIniFile(std::string fileName) : fileName_(std::move(fileName))
{
    if (const auto text = ReadWholeFile(fileName_)) Parse(*text);
}

TBetterMemIniFile TBetterMemIniFile::FromText(std::string_view text)
{
    TBetterMemIniFile ini{std::string()};
    ini.Parse(text);
    return ini;
}

// Lines are split at LF with one trailing CR dropped, so a file edited on Linux reads too.
// Lines are kept as they stand; only the decision what a line is looks at its trimmed text.
void TBetterMemIniFile::Parse(std::string_view text)
{
    Section* current = nullptr;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == ';') continue;
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            current = &FindOrAdd(std::string_view(trimmed).substr(1, trimmed.size() - 2));
            continue;
        }
        if (current != nullptr) current->Lines.emplace_back(line);
    }
}

const TBetterMemIniFile::Section* TBetterMemIniFile::Find(std::string_view section) const
{
    const std::string key = NameKey(section);
    for (const Section& s : sections_)
        if (s.Key == key) return &s;
    return nullptr;
}

TBetterMemIniFile::Section& TBetterMemIniFile::FindOrAdd(std::string_view section)
{
    const std::string key = NameKey(section);
    for (Section& s : sections_)
        if (s.Key == key) return s;
    sections_.push_back({Trim(section), key, {}});
    return sections_.back();
}

std::string TBetterMemIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const
{
    const Section* s = Find(section);
    if (s == nullptr) return std::string(def);
    const std::string upperKey = NameKey(key);
    for (const std::string& line : s->Lines)
        if (LineHasKey(line, upperKey)) return line.substr(line.find('=') + 1);
    return std::string(def);
}

std::int32_t TBetterMemIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const
{
    return StrictInteger(ReadString(section, key, "")).value_or(def);
}

bool TBetterMemIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double TBetterMemIniFile::ReadFloat(std::string_view section, std::string_view key, double def) const
{
    return StrictFloat(ReadString(section, key, "")).value_or(def);
}

void TBetterMemIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    Section& s = FindOrAdd(section);
    const std::string name = OneLine(Trim(key));
    std::string line = name + "=" + OneLine(value);
    const std::string upperKey = NameKey(name);
    for (std::string& existing : s.Lines) {
        if (LineHasKey(existing, upperKey)) {
            existing = std::move(line);
            return;
        }
    }
    s.Lines.push_back(std::move(line));
}

void TBetterMemIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    WriteString(section, key, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

void TBetterMemIniFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

void TBetterMemIniFile::WriteFloat(std::string_view section, std::string_view key, double value)
{
    WriteString(section, key, GeneralFloat(value));
}

bool TBetterMemIniFile::SectionExists(std::string_view section) const { return Find(section) != nullptr; }

std::vector<std::string> TBetterMemIniFile::ReadSectionValues(std::string_view section) const
{
    const Section* s = Find(section);
    return s == nullptr ? std::vector<std::string>{} : s->Lines;
}

void TBetterMemIniFile::EraseSection(std::string_view section)
{
    const std::string key = NameKey(section);
    std::erase_if(sections_, [&](const Section& s) { return s.Key == key; });
}

void TBetterMemIniFile::ReplaceSection(std::string_view section, const std::vector<std::string>& lines)
{
    EraseSection(section);
    if (lines.empty()) return;
    Section& s = FindOrAdd(section);
    s.Lines.reserve(lines.size());
    for (const std::string& line : lines) s.Lines.push_back(OneLine(line));
}

std::string TBetterMemIniFile::Text() const
{
    std::string text;
    for (const Section& s : sections_) {
        text += "[" + s.Name + "]\r\n";
        for (const std::string& line : s.Lines) text += line + "\r\n";
        text += "\r\n";
    }
    return text;
}

bool TBetterMemIniFile::UpdateFile() const
{
    if (fileName_.empty()) return false;
    return WriteWholeFileAtomically(fileName_, Text());
}

std::string EncodeMultiLine(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '~') {
            out += "~t";
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += "~n";
            ++i;
        } else if (c == '\r' || c == '\n') {
            // A lone CR or LF would end the line in the file; it reads back as CR LF.
            out += "~n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string DecodeMultiLine(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '~' && i + 1 < text.size() && (text[i + 1] == 't' || text[i + 1] == 'n')) {
            out += text[i + 1] == 't' ? "~" : "\r\n";
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

TDateTime ReadDateSetting(const TBetterMemIniFile& ini, std::string_view section, std::string_view key,
                          const TDateTime& def)
{
    const std::string text = Trim(ini.ReadString(section, key, DateStrFromDateTime(def)));
    if (text.empty() || UpperText(text) == "HEUTE") return Jetzt();
    return DateTimeFromDateStr(std::string_view(text).substr(0, 14)).value_or(Jetzt());
}

// A setting's date carries no time of day: only the day is compared and stored, so a range
// that ends today keeps ending on the day the program runs.
void WriteDateSetting(TBetterMemIniFile& ini, std::string_view section, std::string_view key, const TDateTime& date)
{
    const std::string day = DateStrFromDateTime(date).substr(0, 8) + "000000";
    const std::string today = DateStrFromDateTime(Jetzt()).substr(0, 8) + "000000";
    ini.WriteString(section, key, day == today ? "Heute" : day);
}

}  // namespace pendrix
