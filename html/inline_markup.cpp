#include "html/inline_markup.h"

#include "core/conversions.h"
#include "html/byte_finder.h"
#include "html/html_chars.h"

#include <cstring>
#include <memory>
#include <vector>

namespace pendrix {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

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

// Where a raw segment's text stands in the converted text, as offsets from its start.
struct RawSpan {
    std::size_t Begin;
    std::size_t End;
    bool Dropped = false;
};

// A run of letters that reads "script" in any letter case: the whole word, and whether it
// begins with it.
struct ScriptWord {
    std::size_t Begin;
    std::size_t End;
    bool Starts;
};

std::vector<ScriptWord> ScriptWords(std::string_view text)
{
    std::vector<ScriptWord> words;
    for (std::size_t pos = 0; pos + 6 <= text.size();) {
        if (!ContainsScript(text.substr(pos, 6))) {
            ++pos;
            continue;
        }
        ScriptWord word{pos, pos + 6, false};
        while (word.Begin > 0 && IsAsciiLetter(text[word.Begin - 1])) --word.Begin;
        while (word.End < text.size() && IsAsciiLetter(text[word.End])) ++word.End;
        word.Starts = word.Begin == pos;
        words.push_back(word);
        pos = word.End;
    }
    return words;
}

// Raw text is judged as it stands in the converted text, joined with what is around it: a
// raw segment yields nothing when it holds letters of a word that reads "script", or when
// such a word begins with "script" right where the segment ends, or when it stands right
// before a segment that yields nothing. Dropping segments joins their neighbours, so the
// judgement is repeated until it drops nothing more. Plain text that reads "script" on its
// own is left alone, like "Description" between "<b>" and "</b>".
char* DropScriptRawText(char* const text, char* end, std::vector<RawSpan>& spans)
{
    for (;;) {
        const std::vector<ScriptWord> words = ScriptWords(std::string_view(text, static_cast<std::size_t>(end - text)));
        if (words.empty()) return end;
        bool dropped = false;
        std::size_t w = 0;
        for (RawSpan& span : spans) {
            while (w < words.size() && words[w].End < span.Begin) ++w;
            for (std::size_t v = w; v < words.size() && words[v].Begin <= span.End; ++v) {
                const ScriptWord& word = words[v];
                if ((span.Begin < word.End && span.End > word.Begin) || (span.End == word.Begin && word.Starts))
                    span.Dropped = dropped = true;
            }
        }
        for (std::size_t j = spans.size(); j-- > 1;)
            if (spans[j].Dropped && spans[j - 1].End == spans[j].Begin) spans[j - 1].Dropped = dropped = true;
        if (!dropped) return end;
        // The text without the dropped segments; the others move up.
        char* out = text;
        std::size_t kept = 0;  // bytes before this offset are handled
        std::size_t removed = 0;
        std::vector<RawSpan> left;
        for (const RawSpan& span : spans) {
            if (!span.Dropped) {
                left.push_back({span.Begin - removed, span.End - removed});
                continue;
            }
            std::memmove(out, text + kept, span.Begin - kept);
            out += span.Begin - kept;
            kept = span.End;
            removed += span.End - span.Begin;
        }
        const auto rest = static_cast<std::size_t>(end - text) - kept;
        std::memmove(out, text + kept, rest);
        end = out + rest;
        spans = std::move(left);
    }
}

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
    default: out.Put(x); break;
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
    thread_local std::vector<RawSpan> rawSpans;
    rawSpans.clear();
    const auto finished = [&] { return rawSpans.empty() ? html.At() : DropScriptRawText(at, html.At(), rawSpans); };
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
                if (close == std::string_view::npos) return finished();
                const std::string_view x = text.substr(pos + 2, close - pos - 2);
                if (!x.empty() && !ContainsScript(x)) {
                    const auto begin = static_cast<std::size_t>(html.At() - at);
                    html.Put(x);
                    rawSpans.push_back({begin, begin + x.size(), false});
                }
                pos = copied = close + 2;
                rawAhead = kNotLooked;
                continue;
            }
            if (next == 'H' || next == 'h') {
                if (rawAhead == kNotLooked) rawAhead = text.find("{*", pos + 2);
                if (rawAhead == std::string_view::npos) {
                    endPlain(copied, pos);
                    const std::size_t close = text.find('}', pos + 2);
                    if (close == std::string_view::npos) return finished();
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
    return finished();
}

}  // namespace pendrix
