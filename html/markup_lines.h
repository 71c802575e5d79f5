// What kind of markup line a line is, and the small per-line steps that come before the
// inline conversion. Every function here depends on the line alone, never on the engine's
// state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pendrix {

// The DOS umlauts replaced by their Windows letters and tabs expanded to stops every 8
// columns. Returns line itself when there is nothing to change, else the text in scratch.
std::string_view PrepareLine(std::string_view line, std::string& scratch);

// Views on the line with the same meaning as Trim and FirstWord of the conversions.
std::string_view TrimView(std::string_view text);
std::string_view FirstWordView(std::string_view text);
// text, upper-cased, equals upperWord.
bool EqualsUpper(std::string_view text, std::string_view upperWord);

// The first "{Z" (any letter case) is followed by a blank or "}", and a "}" follows later.
bool IsTableRow(std::string_view line);

enum class DotCommand : std::uint8_t {
    None,  // a text line
    Rule,  // .RC
    PreOn,
    PreOff,
    LinesOn,
    LinesOff,
    ParagraphOn,
    ParagraphOff,
    Background,  // .HG
    Silent,      // .BA .BE .PA .DT .FA .FE .HE .FT
};
DotCommand DotCommandOf(std::string_view line);

// Into out, the line with every code removed that shows nothing in the browser: raw blocks
// (an unclosed one cuts the line), link codes (a "{H=name}" leaves the name, an unclosed
// "{H" stays), FS codes with their two letters, style codes and cell or row codes in any
// letter case. scratch holds the steps between; both are overwritten.
void VisibleText(std::string_view line, std::string& out, std::string& scratch);

// The text of a ".RC" line with "_" as blanks, repeated and cut to width characters; empty
// when the line has no text.
std::string RuleText(std::string_view line, std::int32_t width);

// The document lines after which the style block goes: trimmed and upper-cased, the line
// begins with "<BODY>" or "<BODY ".
bool IsBodyLine(std::string_view html);

// Replaces every CR LF pair in html, from position from on, by "<br>".
void LineBreaksToHtml(std::string& html, std::size_t from);

}  // namespace pendrix
