// The settings object: the INI-style file "ZRT.INI", read once at start and written once at
// shut-down. Sections and lines keep their order; sections and keys are found ignoring letter
// case (Windows-1252 upper-casing, blanks around names trimmed); writing a key that exists
// replaces its line in place, a new key goes to the end of its section, a new section to the
// end of the file. Values are Windows-1252 text, the file has CR LF line ends.
#pragma once

#include "core/conversions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pendrix {

class TBetterMemIniFile {
public:
    // Reads fileName when it exists; a missing file gives empty settings.
    explicit TBetterMemIniFile(std::string fileName);
    // Settings from a text instead of a file (the file name stays empty).
    static TBetterMemIniFile FromText(std::string_view text);

    const std::string& FileName() const { return fileName_; }

    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const;
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;
    double ReadFloat(std::string_view section, std::string_view key, double def) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void WriteFloat(std::string_view section, std::string_view key, double value);

    bool SectionExists(std::string_view section) const;
    // The lines of a section as stored ("key=value").
    std::vector<std::string> ReadSectionValues(std::string_view section) const;
    void EraseSection(std::string_view section);
    // Erases the section and adds it anew at the end of the file with these "key=value" lines
    // (line breaks in them become blanks), in one pass however long the section is. The keys
    // must differ from each other, as those written by WriteString do. Without lines the
    // section is only erased.
    void ReplaceSection(std::string_view section, const std::vector<std::string>& lines);

    // The whole file text: each section as "[name]", its lines, an empty line; CR LF.
    std::string Text() const;
    // Writes Text() to FileName() through a temporary file renamed into place, so that a
    // failed write never truncates the settings. Silent; true on success.
    bool UpdateFile() const;

private:
    struct Section {
        std::string Name;
        std::string Key;  // the name upper-cased for look-up
        std::vector<std::string> Lines;
    };
    const Section* Find(std::string_view section) const;
    Section& FindOrAdd(std::string_view section);
    void Parse(std::string_view text);

    std::string fileName_;
    std::vector<Section> sections_;
};

// The "Styleanw" escape: "~" as "~t", CR LF as "~n", all on one line; and back.
std::string EncodeMultiLine(std::string_view text);
std::string DecodeMultiLine(std::string_view text);

// A date setting: "Heute" or a 14-digit date. An empty, "heute" (any case) or impossible
// date reads as the current moment; a date equal to today is written as "Heute".
TDateTime ReadDateSetting(const TBetterMemIniFile& ini, std::string_view section, std::string_view key,
                          const TDateTime& def);
void WriteDateSetting(TBetterMemIniFile& ini, std::string_view section, std::string_view key, const TDateTime& date);

}  // namespace pendrix
