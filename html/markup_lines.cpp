/*
 * Helpers for engine markup lines. PrepareLine expands tabs and passes the DOS umlaut bytes
 * through OemToAnsiChar. TrimView, FirstWordView and EqualsUpper let DotCommandOf and IsBodyLine
 * compare command words in any letter case, and IsTableRow spots a cell code. VisibleText strips
 * raw blocks, links, FS codes and brace codes in four passes that alternate between out and a
 * scratch string. RuleText repeats a pattern to a width, and LineBreaksToHtml turns CR LF pairs
 * into "<br>".
 */
#include "html/markup_lines.h"

#include "core/conversions.h"
#include "html/byte_finder.h"
#include "html/inline_markup.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace pendrix {

namespace {

// Tabs and the DOS umlauts 8E 84 99 94 9A 81 E1.
const ByteFinder kToPrepare({0x09, 0x8E, 0x84, 0x99, 0x94, 0x9A, 0x81, 0xE1}, false);

// Returns line.size() when the line holds no tab and none of those bytes.
std::size_t FirstToPrepare(std::string_view line) { return kToPrepare.Next(line, 0); }

bool IsZ(char c) { return c == 'Z' || c == 'z'; }
bool IsR(char c) { return c == 'R' || c == 'r'; }

// "{F+}", "{u-}" ...: the six style letters in any letter case with "+" or "-".
bool IsStyleCode(std::string_view text, std::size_t pos)
{
    // Needs four bytes ending in "}". The letter is upper-cased first, so "{u-}" counts here
    // although the character table only knows "{U-}".
    if (pos + 3 >= text.size() || text[pos + 3] != '}') return false;
    if (text[pos + 2] != '+' && text[pos + 2] != '-') return false;
    switch (UpperChar(text[pos + 1])) {
    case 'F':
    case 'U':
    case 'K':
    case 'B':
    case 'S':
    case 'T': return true;
    default: return false;
    }
}

// Length of the cell or row code "{Z}", "{R}", "{Z ...}", "{R ...}" at pos, or 0.
std::size_t CellCodeLength(std::string_view text, std::size_t pos)
{
    // For example, "{Z}" gives 3 and "{R 2}" gives 5 (up to the first "}"). "{Zx}" or a "{Z "
    // never closed gives 0, and the bytes are then kept as text.
    if (pos + 2 >= text.size() || !(IsZ(text[pos + 1]) || IsR(text[pos + 1]))) return 0;
    if (text[pos + 2] == '}') return 3;
    if (text[pos + 2] != ' ') return 0;
    const std::size_t close = text.find('}', pos + 3);
    return close == std::string_view::npos ? 0 : close - pos + 1;
}

// The passes of the visible text, each from text into out.
void RemoveRawBlocks(std::string_view line, std::string& out)
{
    // An unclosed "{*" drops everything from it to the end of the line.
    out.clear();
    std::size_t pos = 0;
    for (std::size_t raw = line.find("{*"); raw != std::string_view::npos; raw = line.find("{*", pos)) {
        out.append(line.substr(pos, raw - pos));
        const std::size_t close = line.find("*}", raw + 2);
        if (close == std::string_view::npos) return;
        pos = close + 2;
    }
    out.append(line.substr(pos));
}

void RemoveLinks(std::string_view text, std::string& out)
{
    out.clear();
    std::size_t pos = 0;
    // Only a "{H=name}" link leaves visible text, namely name. At the first link without a closing
    // "}", removal stops and the rest is kept unchanged.
    for (std::size_t link = FindLinkCode(text, 0); link != std::string_view::npos; link = FindLinkCode(text, pos)) {
        const std::size_t close = text.find('}', link + 2);
        if (close == std::string_view::npos) break;
        out.append(text.substr(pos, link - pos));
        const std::string_view x = text.substr(link + 2, close - link - 2);
        if (!x.empty() && x[0] == '=') out.append(x.substr(1));
        pos = close + 1;
    }
    out.append(text.substr(pos));
}

void RemoveFsCodes(std::string_view text, std::string& out)
{
    out.clear();
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        // An FS byte drops itself and the two bytes after it, matching the three-byte FS codes.
        // Near the end this simply stops the loop.
        if (text[pos] == '\x1C')
            pos += 2;
        else
            out += text[pos];
    }
}

void RemoveBraceCodes(std::string_view text, std::string& out)
{
    out.clear();
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] == '{') {
            if (IsStyleCode(text, pos)) {
                pos += 3;
                continue;
            }
            if (const std::size_t n = CellCodeLength(text, pos); n > 0) {
                pos += n - 1;
                continue;
            }
        }
        out += text[pos];
    }
}

}  // namespace

std::string_view PrepareLine(std::string_view line, std::string& scratch)
{
    // Returns line itself when nothing needs preparing, otherwise a view of scratch, valid until
    // scratch changes. Tabs advance to the next multiple of 8 in the output. For example, "ab\tc"
    // gets six blanks after "ab", putting "c" at column 8.
    const std::size_t first = FirstToPrepare(line);
    if (first == line.size()) return line;
    scratch.assign(line.substr(0, first));
    for (std::size_t pos = first; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '\t')
            scratch.append(8 - scratch.size() % 8, ' ');
        else
            scratch += OemToAnsiChar(c);
    }
    return scratch;
}

// Every byte up to and including the blank counts as white space, control bytes too. High bytes
// are kept because of the unsigned cast.
std::string_view TrimView(std::string_view text)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
    return text.substr(b, e - b);
}

std::string_view FirstWordView(std::string_view text)
{
    const std::string_view t = TrimView(text);
    // Only a blank ends the word; text without a blank is one word.
    return t.substr(0, t.find(' '));
}

bool EqualsUpper(std::string_view text, std::string_view upperWord)
{
    // Every line is compared with a few command words: the upper-casing is looked up.
    static const std::array<char, 256> kUpper = [] {
        std::array<char, 256> upper{};
        for (std::size_t c = 0; c < upper.size(); ++c) upper[c] = UpperChar(static_cast<char>(c));
        return upper;
    }();
    // upperWord must be written in upper case, since only text is upper-cased.
    if (text.size() != upperWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (kUpper[static_cast<unsigned char>(text[i])] != upperWord[i]) return false;
    return true;
}

bool IsTableRow(std::string_view line)
{
    // Text lines are long and seldom hold a brace: the library search is the fast one here.
    for (std::size_t pos = line.find('{'); pos != std::string_view::npos; pos = line.find('{', pos + 1)) {
        // The first "{" followed by Z or z decides alone. For example, "{Zx} {Z}" gives false. R
        // codes never make a row.
        if (pos + 1 >= line.size() || !IsZ(line[pos + 1])) continue;
        if (pos + 2 >= line.size()) return false;
        if (line[pos + 2] == '}') return true;
        return line[pos + 2] == ' ' && line.find('}', pos + 3) != std::string_view::npos;
    }
    return false;
}

DotCommand DotCommandOf(std::string_view line)
{
    static constexpr std::array<std::pair<std::string_view, DotCommand>, 16> kCommands{{
        {".BA", DotCommand::Silent},
        {".BE", DotCommand::Silent},
        {".PA", DotCommand::Silent},
        {".DT", DotCommand::Silent},
        {".FA", DotCommand::Silent},
        {".FE", DotCommand::Silent},
        {".RC", DotCommand::Rule},
        {".HE", DotCommand::Silent},
        {".FT", DotCommand::Silent},
        {".TA", DotCommand::PreOn},
        {".TE", DotCommand::PreOff},
        {".ZA", DotCommand::LinesOn},
        {".ZE", DotCommand::LinesOff},
        {".AA", DotCommand::ParagraphOn},
        {".AE", DotCommand::ParagraphOff},
        {".HG", DotCommand::Background},
    }};
    const std::string_view t = TrimView(line);
    // The whole first word must equal a command, so ".tax" is no command while ".ta x" is PreOn.
    if (t.size() < 2 || t[0] != '.') return DotCommand::None;
    const std::string_view word = FirstWordView(t);
    for (const auto& [name, command] : kCommands)
        if (EqualsUpper(word, name)) return command;
    return DotCommand::None;
}

void VisibleText(std::string_view line, std::string& out, std::string& scratch)
{
    // Raw blocks go first, so braces inside raw HTML are not read as links or codes. Links go
    // before brace codes, whose "{H" would otherwise survive. The result ends in out.
    RemoveRawBlocks(line, scratch);
    RemoveLinks(scratch, out);
    RemoveFsCodes(out, scratch);
    RemoveBraceCodes(scratch, out);
}

std::string RuleText(std::string_view line, std::int32_t width)
{
    // Underscores become blanks and the pattern repeats to width bytes. For example, the rest "-="
    // with width 5 gives "-=-=-". An empty rest or a width of 0 or less gives empty.
    std::string text = RestAfterFirstWord(line);
    if (text.empty()) return text;
    for (char& c : text)
        if (c == '_') c = ' ';
    std::string rule;
    for (std::int32_t i = 0; i < width; ++i) rule += text[static_cast<std::size_t>(i) % text.size()];
    return rule;
}

bool IsBodyLine(std::string_view html)
{
    const std::string_view t = TrimView(html);
    // Accepts "<body>" or "<BODY ..." in any case after trimming, but not "<bodyx".
    return t.size() >= 6 && EqualsUpper(t.substr(0, 5), "<BODY") && (t[5] == '>' || t[5] == ' ');
}

void LineBreaksToHtml(std::string& html, std::size_t from)
{
    // Only CR LF pairs at or after from become "<br>". A lone CR or LF is copied, and when no pair
    // exists html is left untouched.
    std::size_t crlf = html.find("\r\n", from);
    if (crlf == std::string::npos) return;
    std::string out(html, 0, crlf);
    for (std::size_t pos = crlf; pos < html.size(); ++pos) {
        if (html[pos] == '\r' && pos + 1 < html.size() && html[pos + 1] == '\n') {
            out += "<br>";
            ++pos;
        } else {
            out += html[pos];
        }
    }
    html = std::move(out);
}

}  // namespace pendrix
