/*
 * Reads and writes the whole-run settings as keys of two sections, passing each field's current
 * value as the default so that a missing key leaves the field as it was. The style lines are
 * stored as one value: they are joined with CR LF, then escaped onto one line by EncodeMultiLine.
 * Reading undoes both steps in reverse order.
 */
#include "shell/global_settings.h"

namespace pendrix {

namespace {

constexpr const char* kVerschiedenes = "Verschiedenes";
constexpr const char* kHtmlLayout = "HTMLlayout";

}  // namespace

std::string JoinStilanweisungen(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes only between lines, so {"a","b"} gives "a\r\nb" and an empty list
        // gives an empty text.
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

std::vector<std::string> SplitStilanweisungen(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The loop stops once start reaches the end, so a final line break adds no empty line:
    // "a\r\nb\r\n" gives {"a","b"}, and an empty text gives no lines.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Removes the CR of a CR LF pair; a lone LF also ends a line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

void ReadGlobalSettings(const TBetterMemIniFile& ini, TGlobalSettings& settings)
{
    settings.Immerneu = ini.ReadBool(kVerschiedenes, "Immerneu", settings.Immerneu);
    settings.MitGreif = ini.ReadBool(kVerschiedenes, "MitGreif", settings.MitGreif);
    settings.GebundeneSchuhe = ini.ReadBool(kVerschiedenes, "GebundeneSchuhe", settings.GebundeneSchuhe);
    settings.Bg = ini.ReadString(kHtmlLayout, "Bg", settings.Bg);
    settings.TabBg = ini.ReadString(kHtmlLayout, "TabBg", settings.TabBg);
    settings.TabHeaderBg = ini.ReadString(kHtmlLayout, "TabHeaderBg", settings.TabHeaderBg);
    // The default is the current lines in their stored form, so a missing key keeps them, except
    // that a final empty line is lost: {"a",""} joins to "a\r\n" and splits back to {"a"}.
    const std::string styles =
        ini.ReadString(kHtmlLayout, "Styleanw", EncodeMultiLine(JoinStilanweisungen(settings.Stilanweisungen)));
    settings.Stilanweisungen = SplitStilanweisungen(DecodeMultiLine(styles));
}

void WriteGlobalSettings(TBetterMemIniFile& ini, const TGlobalSettings& settings)
{
    ini.WriteBool(kVerschiedenes, "Immerneu", settings.Immerneu);
    ini.WriteBool(kVerschiedenes, "MitGreif", settings.MitGreif);
    ini.WriteBool(kVerschiedenes, "GebundeneSchuhe", settings.GebundeneSchuhe);
    ini.WriteString(kHtmlLayout, "Bg", settings.Bg);
    ini.WriteString(kHtmlLayout, "TabBg", settings.TabBg);
    ini.WriteString(kHtmlLayout, "TabHeaderBg", settings.TabHeaderBg);
    ini.WriteString(kHtmlLayout, "Styleanw", EncodeMultiLine(JoinStilanweisungen(settings.Stilanweisungen)));
}

}  // namespace pendrix
