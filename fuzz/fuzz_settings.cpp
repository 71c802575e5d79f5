// Fuzzes the settings reader. Any text must read without a crash; the text written from what
// was read must read back to the same text; every value form must read from every stored
// value; a recent-first list, once written, must keep its entries through a write and a read.
#include "shell/bettermem.h"
#include "shell/geometry.h"
#include "shell/hist.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace pendrix;

void Fail(const char* what)
{
    std::fprintf(stderr, "settings fuzz: %s\n", what);
    std::abort();
}

// Section names as the written text gives them, taken from its "[...]" lines.
std::vector<std::string> SectionNames(const std::string& text)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    bool atSectionStart = true;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        const std::string line = text.substr(start, end - start);
        if (atSectionStart && line.size() >= 2 && line.front() == '[' && line.back() == ']')
            names.push_back(line.substr(1, line.size() - 2));
        atSectionStart = line.empty();
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return names;
}

// A lone CR or LF is escaped as a line break and so reads back as CR LF.
std::string WithCrLfBreaks(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += "\r\n";
            ++i;
        } else if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

void CheckValueForms(const TBetterMemIniFile& ini, const std::string& section)
{
    for (const std::string& line : ini.ReadSectionValues(section)) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        ini.ReadString(section, key, "");
        ini.ReadInteger(section, key, 0);
        ini.ReadBool(section, key, false);
        if (!std::isfinite(ini.ReadFloat(section, key, 0))) Fail("a float setting read as infinite");
        ReadDateSetting(ini, section, key, TDateTime{2005, 1, 3, 0, 0, 0});

        const std::string value = line.substr(eq + 1);
        if (const auto geometry = ParseFensterGeometrie(value); geometry && geometry->Bounds) {
            const std::string again = FormatFensterGeometrie(geometry->State, *geometry->Bounds);
            if (ParseFensterGeometrie(again) != geometry) Fail("window geometry does not read back");
        }
        const std::string decoded = DecodeMultiLine(value);
        const std::string encoded = EncodeMultiLine(decoded);
        if (encoded.find_first_of("\r\n") != std::string::npos) Fail("an escaped text holds a line break");
        if (DecodeMultiLine(encoded) != WithCrLfBreaks(decoded)) Fail("escaped text does not read back");
    }
}

std::vector<std::string> StoredHistory(TBetterMemIniFile& ini, const std::string& section)
{
    THistList list(&ini, section);
    return list.Items();  // the list rewrites its section when it goes
}

// After one round of writing (which numbers the entries and drops empty ones and
// duplicates), writing and reading again must change nothing.
void CheckHistory(TBetterMemIniFile& ini, const std::string& section)
{
    if (section.empty()) return;  // a list without a section name is bound to nothing
    StoredHistory(ini, section);
    const std::vector<std::string> once = StoredHistory(ini, section);
    if (StoredHistory(ini, section) != once) Fail("a recent-first list changed through a write and a read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    TBetterMemIniFile ini = TBetterMemIniFile::FromText(input);
    const std::string text = ini.Text();
    if (TBetterMemIniFile::FromText(text).Text() != text) Fail("the written text does not read back");

    const std::vector<std::string> sections = SectionNames(text);
    for (const std::string& section : sections) {
        if (!ini.SectionExists(section)) Fail("a written section is not found");
        CheckValueForms(ini, section);
    }
    for (const std::string& section : sections) CheckHistory(ini, section);
    return 0;
}
