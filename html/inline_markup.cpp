#include "html/inline_markup.h"

#include "core/conversions.h"
#include "html/byte_finder.h"
#include "html/html_chars.h"

#include <cstring>
#include <memory>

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

// Writes into a buffer that has room for everything a text can become.
class HtmlWriter {
public:
    explicit HtmlWriter(char* at) : at_(at) {}
    void Put(std::string_view s)
    {
        if (s.empty()) return;
        std::memcpy(at_, s.data(), s.size());
        at_ += s.size();
    }
    char* At() const { return at_; }

private:
    char* at_;
};

// The first bytes of the keys of the character table: the high ones are all looked at.
const ByteFinder kKeyStarts({'&', '<', '>', '"', '_', '{', 0x1C}, true);

void PutLink(std::string_view x, HtmlWriter& out)
{
    if (x.empty()) {
        out.Put("</a>");
        return;
    }
    const std::string_view name = x.substr(1);
    switch (x[0]) {
    case ':':
        out.Put("<a name=\"");
        out.Put(name);
        out.Put("\"></a>");
        break;
    case '#':
        out.Put("<a href=\"#");
        out.Put(name);
        out.Put("\">");
        break;
    case '-':
        out.Put("<a href=\"");
        out.Put(name);
        out.Put("\">");
        break;
    case '=':
        out.Put("<a href=\"#");
        out.Put(name);
        out.Put("\">");
        out.Put(name);
        out.Put("</a>");
        break;
    default:
        out.Put(x);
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
    // Not filled in advance: of a long line's room only the part written is ever touched.
    thread_local std::unique_ptr<char[]> buffer;
    thread_local std::size_t room = 0;
    if (room < InlineRoom(text.size())) {
        room = InlineRoom(text.size());
        buffer = std::make_unique_for_overwrite<char[]>(room);
    }
    const char* end = ConvertInlineAt(text, inPre, buffer.get());
    out.append(buffer.get(), static_cast<std::size_t>(end - buffer.get()));
}

// The segments are found in the same left-to-right pass that converts the plain text: a
// "{*" always opens a raw segment; a "{H" opens a link only when no "{*" follows it, which is
// looked up once and kept until that raw code is reached. A byte becomes at most eight
// ("&oslash;"; a code of three or four bytes at most "</small>"; a link less than four times
// its code), which is the room the caller gives.
char* ConvertInlineAt(std::string_view text, bool& inPre, char* at)
{
    HtmlWriter html(at);
    // Most cells and many lines hold nothing to convert.
    std::size_t pos = kKeyStarts.Next(text, 0);
    if (pos == text.size()) {
        html.Put(text);
        return html.At();
    }
    constexpr std::size_t kNotLooked = std::string_view::npos - 1;
    int preEntry = -1;  // of the current plain segment
    const auto endPlain = [&](std::size_t from, std::size_t to) {
        html.Put(text.substr(from, to - from));
        if (preEntry >= 0) inPre = HtmlCharTable[static_cast<std::size_t>(preEntry)].Pre == PreEffect::Sets;
        preEntry = -1;
    };
    std::size_t rawAhead = kNotLooked;
    std::size_t copied = 0;
    const std::size_t size = text.size();
    while (pos < size) {
        pos = kKeyStarts.Next(text, pos);
        if (pos == size) break;
        const char c = text[pos];
        if (!MayStartKey(c)) {
            ++pos;
            continue;
        }
        if (c == '{' && pos + 1 < size) {
            const char next = text[pos + 1];
            if (next == '*') {
                endPlain(copied, pos);
                // The closing "*}" is looked for after the opening, so "{*}" is not closed by itself.
                const std::size_t close = text.find("*}", pos + 2);
                if (close == std::string_view::npos) return html.At();
                const std::string_view x = text.substr(pos + 2, close - pos - 2);
                if (!ContainsScript(x)) html.Put(x);
                pos = copied = close + 2;
                rawAhead = kNotLooked;
                continue;
            }
            if (next == 'H' || next == 'h') {
                if (rawAhead == kNotLooked) rawAhead = text.find("{*", pos + 2);
                if (rawAhead == std::string_view::npos) {
                    endPlain(copied, pos);
                    const std::size_t close = text.find('}', pos + 2);
                    if (close == std::string_view::npos) return html.At();
                    PutLink(text.substr(pos + 2, close - pos - 2), html);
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
        html.Put(text.substr(copied, pos - copied));
        html.Put(e.Value);
        if (e.Pre != PreEffect::None && entry > preEntry) preEntry = entry;
        pos = copied = pos + e.Key.size();
    }
    endPlain(copied, size);
    return html.At();
}

}  // namespace pendrix
