#include "html/inline_markup.h"

#include "core/conversions.h"
#include "html/html_chars.h"

namespace pendrix {

namespace {

bool ContainsScript(std::string_view raw)
{
    static constexpr std::string_view kWord = "SCRIPT";
    if (raw.size() < kWord.size()) return false;
    for (std::size_t i = 0; i + kWord.size() <= raw.size(); ++i) {
        std::size_t k = 0;
        while (k < kWord.size() && UpperChar(raw[i + k]) == kWord[k]) ++k;
        if (k == kWord.size()) return true;
    }
    return false;
}

void AppendLink(std::string_view x, std::string& out)
{
    if (x.empty()) {
        out += "</a>";
        return;
    }
    const std::string_view name = x.substr(1);
    switch (x[0]) {
    case ':':
        out.append("<a name=\"").append(name).append("\"></a>");
        break;
    case '#':
        out.append("<a href=\"#").append(name).append("\">");
        break;
    case '-':
        out.append("<a href=\"").append(name).append("\">");
        break;
    case '=':
        out.append("<a href=\"#").append(name).append("\">").append(name).append("</a>");
        break;
    default:
        out.append(x);
        break;
    }
}

}  // namespace

std::size_t FindLinkCode(std::string_view text, std::size_t from)
{
    for (std::size_t pos = text.find('{', from); pos != std::string_view::npos; pos = text.find('{', pos + 1))
        if (pos + 1 < text.size() && (text[pos + 1] == 'H' || text[pos + 1] == 'h')) return pos;
    return std::string_view::npos;
}

void ConvertInline(std::string_view text, bool& inPre, std::string& out)
{
    std::size_t pos = 0;
    // Raw codes take precedence: while one is left, a "{H" before it is plain text.
    for (std::size_t raw = text.find("{*"); raw != std::string_view::npos; raw = text.find("{*", pos)) {
        ConvertPlain(text.substr(pos, raw - pos), inPre, out);
        // The closing "*}" is looked for after the opening, so "{*}" is not closed by itself.
        const std::size_t close = text.find("*}", raw + 2);
        if (close == std::string_view::npos) return;
        const std::string_view x = text.substr(raw + 2, close - raw - 2);
        if (!ContainsScript(x)) out.append(x);
        pos = close + 2;
    }
    for (std::size_t link = FindLinkCode(text, pos); link != std::string_view::npos;
         link = FindLinkCode(text, pos)) {
        ConvertPlain(text.substr(pos, link - pos), inPre, out);
        const std::size_t close = text.find('}', link + 2);
        if (close == std::string_view::npos) return;
        AppendLink(text.substr(link + 2, close - link - 2), out);
        pos = close + 1;
    }
    ConvertPlain(text.substr(pos), inPre, out);
}

}  // namespace pendrix
