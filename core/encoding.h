// Text in the diary, the settings and the reports is Windows-1252; file names and the
// terminal speak UTF-8. These conversions sit at the few places where the two meet: a file
// name put into a message, a message written to the terminal.
#pragma once

#include <string>
#include <string_view>

namespace pendrix {

// True when text is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsValidUtf8(std::string_view text);

// UTF-8 to Windows-1252. Characters Windows-1252 cannot hold become "?". A byte that does not
// start a well-formed sequence is kept as it is: on Linux such a file name almost always comes
// from a Latin-1 system, whose letters Windows-1252 shows the same.
std::string Utf8ToWin1252(std::string_view text);

// Text from outside whose encoding is not known (a typed argument, a name in a watch's file,
// a file name): converted when it is well-formed UTF-8, otherwise taken as Windows-1252 as it is.
std::string AlsWin1252(std::string_view text);

// Windows-1252 to UTF-8. Every byte has a character; the five bytes Windows-1252 leaves
// undefined (81, 8D, 8F, 90, 9D) become the control characters of the same number, so that
// the way back gives the same bytes.
std::string Win1252ToUtf8(std::string_view text);

// One character: its Windows-1252 byte ("?" when there is none), and a byte's character.
char ToWin1252(char32_t cp);
char32_t FromWin1252(char c);

}  // namespace pendrix
