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

// The segments are found in the same left-to-right pass that converts the plain text: a
// "{*" always opens a raw segment; a "{H" opens a link only when no "{*" follows it, which is
// looked up once and kept until that raw code is reached.
void ConvertInline(std::string_view text, bool& inPre, std::string& out)
{
    constexpr std::size_t kNotLooked = std::string_view::npos - 1;
    int preEntry = -1;  // of the current plain segment
    const auto endPlain = [&](std::size_t copied, std::size_t pos) {
        out.append(text.data() + copied, pos - copied);
        if (preEntry >= 0) inPre = HtmlCharTable[static_cast<std::size_t>(preEntry)].Pre == PreEffect::Sets;
        preEntry = -1;
    };
    std::size_t rawAhead = kNotLooked;
    std::size_t copied = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (!MayStartKey(c)) {
            ++pos;
            continue;
        }
        if (c == '{' && pos + 1 < text.size()) {
            const char next = text[pos + 1];
            if (next == '*') {
                endPlain(copied, pos);
                // The closing "*}" is looked for after the opening, so "{*}" is not closed by itself.
                const std::size_t close = text.find("*}", pos + 2);
                if (close == std::string_view::npos) return;
                const std::string_view x = text.substr(pos + 2, close - pos - 2);
                if (!ContainsScript(x)) out.append(x);
                pos = copied = close + 2;
                rawAhead = kNotLooked;
                continue;
            }
            if (next == 'H' || next == 'h') {
                if (rawAhead == kNotLooked) rawAhead = text.find("{*", pos + 2);
                if (rawAhead == std::string_view::npos) {
                    endPlain(copied, pos);
                    const std::size_t close = text.find('}', pos + 2);
                    if (close == std::string_view::npos) return;
                    AppendLink(text.substr(pos + 2, close - pos - 2), out);
                    pos = copied = close + 1;
                    continue;
                }
            }
        }
        const int entry = KeyAt(text, pos);
        if (entry < 0) {
            ++pos;
            continue;
        }
        const HtmlCharEntry& e = HtmlCharTable[static_cast<std::size_t>(entry)];
        out.append(text.data() + copied, pos - copied).append(e.Value);
        if (e.Pre != PreEffect::None && entry > preEntry) preEntry = entry;
        pos = copied = pos + e.Key.size();
    }
    endPlain(copied, text.size());
}

}  // namespace pendrix
