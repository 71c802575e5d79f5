/*
 * Converts text between UTF-8 and Windows-1252 one character at a time. A strict UTF-8 decoder
 * serves both validation and conversion, and the kHigh table handles the only bytes where
 * Windows-1252 and the first 256 code points differ.
 */
#include "core/encoding.h"

#include <array>
#include <cstdint>

namespace pendrix {
namespace {

// Bytes 80..9F of Windows-1252; the undefined ones keep their own code point.
constexpr std::array<char32_t, 32> kHigh{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Decodes the sequence at text[i]; its length in bytes, or 0 when it is not well-formed.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp)
{
    // The unsigned cast makes bytes from 0x80 up compare as values rather than as negative chars.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t len = 0;
    char32_t min = 0;
    // C0 and C1 are refused, since they could only start overlong forms. Example: C3 A9 gives len
    // 2, cp 3, then (3 << 6) | 0x29 = 0xE9.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, cp = b0 & 0x1Fu, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, cp = b0 & 0x0Fu, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, cp = b0 & 0x07u, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed, so nothing is read past its size.
    if (i + len > text.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0u) != 0x80u) return 0;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // The min check rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Writes at most three bytes; its one caller passes only characters from FromWin1252.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

// The whole text is checked first, so one malformed byte leaves all of it unconverted.
std::string AlsWin1252(std::string_view text) { return IsValidUtf8(text) ? Utf8ToWin1252(text) : std::string(text); }

bool IsValidUtf8(std::string_view text)
{
    char32_t cp = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = DecodeUtf8(text, i, cp);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string Utf8ToWin1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    char32_t cp = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = DecodeUtf8(text, i, cp);
        if (len == 0) {
            // The stray byte is copied and the scan goes on at the very next byte.
            out += text[i++];
            continue;
        }
        out += ToWin1252(cp);
        i += len;
    }
    return out;
}

std::string Win1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        AppendUtf8(out, FromWin1252(c));
    }
    return out;
}

char ToWin1252(char32_t cp)
{
    // Below 0x80 and from A0 to FF the byte equals the code point, for example U+00E9 gives byte
    // E9.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

char32_t FromWin1252(char c)
{
    const auto b = static_cast<unsigned char>(c);
    // Bytes outside 80..9F give the code point of the same number.
    return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char32_t{b};
}

}  // namespace pendrix
