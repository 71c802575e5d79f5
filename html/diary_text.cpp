#include "html/diary_text.h"

namespace pendrix {

namespace {
constexpr char kFs = '\x1c';
constexpr std::string_view kBrace = "{*&#123;*}";
}  // namespace

std::string DiaryText(std::string_view text)
{
    std::string out;
    AppendDiaryText(out, text);
    return out;
}

void AppendDiaryText(std::string& out, std::string_view text)
{
    // Nearly every text holds neither byte; two vectorised searches settle that.
    if (text.find('{') == std::string_view::npos && text.find(kFs) == std::string_view::npos) {
        out.append(text);
        return;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '{' && c != kFs) continue;
        out.append(text.substr(start, i - start));
        if (c == '{') out += kBrace;
        start = i + 1;
    }
    out.append(text.substr(start));
}

std::string JournalLine(std::string line)
{
    // The engine trims every character up to the blank before it looks for a dot command.
    for (const char c : line) {
        if (static_cast<unsigned char>(c) <= ' ') continue;
        if (c == '.') line.insert(0, "{**}");
        break;
    }
    return line;
}

}  // namespace pendrix
