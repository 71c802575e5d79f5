#include "reports/diary_text.h"

namespace pendrix {

namespace {
constexpr char kFs = '\x1c';
constexpr std::string_view kBrace = "{*&#123;*}";
}  // namespace

std::string DiaryText(std::string_view text)
{
    if (text.find_first_of(std::string_view("{\x1c", 2)) == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    for (const char c : text) {
        if (c == '{')
            out += kBrace;
        else if (c != kFs)
            out += c;
    }
    return out;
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
