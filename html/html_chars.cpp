/*
 * Turns running text into HTML using one table of keys and replacements. A per-byte table built
 * from HtmlCharTable records, for each byte, one of three cases: the byte is copied as is, it is a
 * one-byte key, or it may open a three-byte FS code or a four-byte brace code. KeyAt uses that
 * table to find the entry at a position, and ConvertPlain and OneByteValue build on it.
 */
#include "html/html_chars.h"

#include <cstdint>

namespace pendrix {

// Index order matters twice. ConvertPlain lets the highest-indexed preformatted entry decide
// inPre. FsCodeAt and BraceCodeAt rely on the FS codes filling indices 21 to 32 and the brace
// codes 33 to 44, in opening/closing pairs in the letter order FUKBST.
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

// Every first byte shared by several keys belongs only to keys longer than one byte, so
// overwriting Kind for it only writes kStartsCode again. With 45 entries, i + 1 stays below
// kStartsCode.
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

constexpr int kFirstFsEntry = 21;
constexpr int kFirstBraceEntry = 33;
constexpr std::string_view kBraceLetters = "FUKBST";

int FsCodeAt(std::string_view text, std::size_t pos)
{
    // Needs the FS byte and two more. The pair is matched with its letter case, so FS "FT" gives
    // "<b>" and FS "ft" gives "</b>".
    if (pos + 2 >= text.size()) return -1;
    for (int i = kFirstFsEntry; i < kFirstBraceEntry; ++i) {
        const std::string_view key = HtmlCharTable[static_cast<std::size_t>(i)].Key;
        if (key[1] == text[pos + 1] && key[2] == text[pos + 2]) return i;
    }
    return -1;
}

// "{F+}" ... "{T-}": a letter of FUKBST, then "+" or "-", then "}".
int BraceCodeAt(std::string_view text, std::size_t pos)
{
    // For example, "{K-}" finds K at index 2 of kBraceLetters with "-", giving 33 + 4 + 1 = 38,
    // the entry "{K-}" whose value is "</i>". Only upper-case letters match.
    if (pos + 3 >= text.size() || text[pos + 3] != '}') return -1;
    const char sign = text[pos + 2];
    if (sign != '+' && sign != '-') return -1;
    const std::size_t letter = kBraceLetters.find(text[pos + 1]);
    if (letter == std::string_view::npos) return -1;
    return kFirstBraceEntry + 2 * static_cast<int>(letter) + (sign == '-' ? 1 : 0);
}

}  // namespace

const std::array<bool, 256> HtmlKeyStarts = [] {
    std::array<bool, 256> starts{};
    for (const HtmlCharEntry& entry : HtmlCharTable) starts[static_cast<unsigned char>(entry.Key[0])] = true;
    return starts;
}();

// pos must lie inside text. Returns -1 for a byte that starts no key, and for a "{" or FS byte
// that does not open a complete code.
int KeyAt(std::string_view text, std::size_t pos)
{
    const std::uint8_t kind = kBytes.Kind[static_cast<unsigned char>(text[pos])];
    if (kind == 0) return -1;
    if (kind != kStartsCode) return kind - 1;
    return text[pos] == '{' ? BraceCodeAt(text, pos) : FsCodeAt(text, pos);
}

// A byte that can only open a longer code gives empty, just like a byte that is copied unchanged.
std::string_view OneByteValue(char c)
{
    const std::uint8_t kind = kBytes.Kind[static_cast<unsigned char>(c)];
    if (kind == 0 || kind == kStartsCode) return {};
    return HtmlCharTable[kind - 1u].Value;
}

void ConvertPlain(std::string_view text, bool& inPre, std::string& out)
{
    int preEntry = -1;  // the preformatted entry latest in table order that replaced something
    std::size_t copied = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (!MayStartKey(text[pos])) continue;
        const int entry = KeyAt(text, pos);
        if (entry < 0) continue;
        out.append(text.data() + copied, pos - copied);
        const HtmlCharEntry& e = HtmlCharTable[static_cast<std::size_t>(entry)];
        out.append(e.Value);
        // For example, "{T-}" followed by FS "TB" replaces entries 44 (Clears) and 31 (Sets).
        // preEntry ends at 44, so inPre becomes false even though FS "TB" came later in the text.
        if (e.Pre != PreEffect::None && entry > preEntry) preEntry = entry;
        // Skip the rest of the key. Bytes that start no key stay in the pending run from copied
        // and are appended in one piece.
        pos += e.Key.size() - 1;
        copied = pos + 1;
    }
    out.append(text.data() + copied, text.size() - copied);
    // Without any preformatted replacement, inPre keeps the value the caller passed in.
    if (preEntry >= 0) inPre = HtmlCharTable[static_cast<std::size_t>(preEntry)].Pre == PreEffect::Sets;
}

}  // namespace pendrix
