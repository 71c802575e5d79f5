#include "html/html_chars.h"

#include <cstdint>

namespace pendrix {

namespace {
constexpr char kFs = '\x1C';
}  // namespace

const std::array<HtmlCharEntry, 45> HtmlCharTable{{
    {"&", "&amp;", PreEffect::None},
    {"<", "&lt;", PreEffect::None},
    {">", "&gt;", PreEffect::None},
    {"\"", "&quot;", PreEffect::None},
    {"\x84", "&auml;", PreEffect::None},
    {"\x8E", "&Auml;", PreEffect::None},
    {"\x94", "&ouml;", PreEffect::None},
    {"\x99", "&Ouml;", PreEffect::None},
    {"\x81", "&uuml;", PreEffect::None},
    {"\x9A", "&Uuml;", PreEffect::None},
    {"\xE1", "&szlig;", PreEffect::None},
    {"_", "&nbsp;", PreEffect::None},
    {"\xE4", "&auml;", PreEffect::None},
    {"\xF6", "&ouml;", PreEffect::None},
    {"\xFC", "&uuml;", PreEffect::None},
    {"\xC4", "&Auml;", PreEffect::None},
    {"\xD6", "&Ouml;", PreEffect::None},
    {"\xDC", "&Uuml;", PreEffect::None},
    {"\xDF", "&szlig;", PreEffect::None},
    {"\xE5", "&aring;", PreEffect::None},
    {"\xF8", "&oslash;", PreEffect::None},
    {"\x1C" "FT", "<b>", PreEffect::None},
    {"\x1C" "ft", "</b>", PreEffect::None},
    {"\x1C" "UN", "<u>", PreEffect::None},
    {"\x1C" "un", "</u>", PreEffect::None},
    {"\x1C" "KU", "<i>", PreEffect::None},
    {"\x1C" "ku", "</i>", PreEffect::None},
    {"\x1C" "BR", "<big>", PreEffect::None},
    {"\x1C" "br", "</big>", PreEffect::None},
    {"\x1C" "SM", "<small>", PreEffect::None},
    {"\x1C" "sm", "</small>", PreEffect::None},
    {"\x1C" "TB", "<pre>", PreEffect::Sets},
    {"\x1C" "tb", "</pre>", PreEffect::Clears},
    {"{F+}", "<b>", PreEffect::None},
    {"{F-}", "</b>", PreEffect::None},
    {"{U+}", "<u>", PreEffect::None},
    {"{U-}", "</u>", PreEffect::None},
    {"{K+}", "<i>", PreEffect::None},
    {"{K-}", "</i>", PreEffect::None},
    {"{B+}", "<big>", PreEffect::None},
    {"{B-}", "</big>", PreEffect::None},
    {"{S+}", "<small>", PreEffect::None},
    {"{S-}", "</small>", PreEffect::None},
    {"{T+}", "<pre>", PreEffect::Sets},
    {"{T-}", "</pre>", PreEffect::Clears},
}};

namespace {

// For every byte: 0 when it is copied as it is, otherwise 1 + the index of the only
// one-byte entry with that key, or a mark for the bytes that may start a longer code.
constexpr std::uint8_t kStartsCode = 0xFF;

struct ByteTable {
    std::array<std::uint8_t, 256> Kind{};
    ByteTable()
    {
        for (std::size_t i = 0; i < HtmlCharTable.size(); ++i) {
            const std::string_view key = HtmlCharTable[i].Key;
            const auto first = static_cast<unsigned char>(key[0]);
            Kind[first] = key.size() == 1 ? static_cast<std::uint8_t>(i + 1) : kStartsCode;
        }
    }
};

const ByteTable kBytes;

// The index of the longer entry whose key starts at text[pos], or -1.
int CodeAt(std::string_view text, std::size_t pos)
{
    for (std::size_t i = 0; i < HtmlCharTable.size(); ++i) {
        const std::string_view key = HtmlCharTable[i].Key;
        if (key.size() > 1 && key[0] == text[pos] && text.substr(pos, key.size()) == key) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void ConvertPlain(std::string_view text, bool& inPre, std::string& out)
{
    int preEntry = -1;  // the preformatted entry latest in table order that replaced something
    std::size_t copied = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const std::uint8_t kind = kBytes.Kind[static_cast<unsigned char>(text[pos])];
        if (kind == 0) continue;
        int entry = kind == kStartsCode ? CodeAt(text, pos) : kind - 1;
        if (entry < 0) continue;
        out.append(text.data() + copied, pos - copied);
        const HtmlCharEntry& e = HtmlCharTable[static_cast<std::size_t>(entry)];
        out.append(e.Value);
        if (e.Pre != PreEffect::None && entry > preEntry) preEntry = entry;
        pos += e.Key.size() - 1;
        copied = pos + 1;
    }
    out.append(text.data() + copied, text.size() - copied);
    if (preEntry >= 0) inPre = HtmlCharTable[static_cast<std::size_t>(preEntry)].Pre == PreEffect::Sets;
}

}  // namespace pendrix
