// The inline conversion of one line of running text or one table cell: raw HTML "{*...*}",
// links "{H...}" and plain text, cut into segments from left to right.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pendrix {

// Appends the HTML of text to out. Preformatted codes in plain segments set or clear inPre.
// A raw segment is copied unchanged unless it mentions "script" in any letter case, because
// report texts may come from other people's diaries and must never run code in the browser;
// nor may raw segments make the word together: raw text is judged as it stands joined in the
// result, with the letters right after it and, where it begins with a letter, right before it.
void ConvertInline(std::string_view text, bool& inPre, std::string& out);

// For callers that put many texts into one buffer: writes the HTML of text at `at`, which has
// room for InlineRoom(text.size()) bytes, and returns the end of what was written.
constexpr std::size_t InlineRoom(std::size_t textSize) { return 8 * textSize + 8; }
char* ConvertInlineAt(std::string_view text, bool& inPre, char* at);

// Position of the first "{H" or "{h" at or after from, or npos.
std::size_t FindLinkCode(std::string_view text, std::size_t from);

}  // namespace pendrix
