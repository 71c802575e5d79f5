// The characters and short formatting codes of running text and the HTML they become.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pendrix {

// What a preformatted entry does to the preformatted-block flag when it replaces something.
enum class PreEffect { None, Sets, Clears };

struct HtmlCharEntry {
    std::string_view Key;
    std::string_view Value;
    PreEffect Pre;
};

// In the order in which the entries are applied. "&" comes first, so the entities inserted by
// later entries are not escaped again; FS is the byte 1C, the bytes 84 ... E1 are the DOS
// code page umlauts, which a report may still carry.
extern const std::array<HtmlCharEntry, 45> HtmlCharTable;

// Appends the HTML of a plain text segment: the result of letting every entry of
// HtmlCharTable, in table order, replace each occurrence of its key (scanning left to right,
// never looking at text it inserted itself). No key can overlap another's occurrence, so one
// left-to-right pass gives the same text. When preformatted entries replaced something, the
// one latest in table order decides inPre.
void ConvertPlain(std::string_view text, bool& inPre, std::string& out);

// For the one-pass conversions: false for the bytes that are copied as they are, and the
// index in HtmlCharTable of the entry whose key starts at text[pos], or -1.
extern const std::array<bool, 256> HtmlKeyStarts;
inline bool MayStartKey(char c) { return HtmlKeyStarts[static_cast<unsigned char>(c)]; }
int KeyAt(std::string_view text, std::size_t pos);

// The value of the entry whose key is the byte c alone, or empty: what such a byte becomes
// in a text without codes.
std::string_view OneByteValue(char c);

}  // namespace pendrix
