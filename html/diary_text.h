// Diary texts inside report markup. A text the user typed into the diary (or imported from
// someone else's file) must never act as markup: a "{" would start a brace code, raw HTML, a
// link or a cell separator, byte 1C a formatting code, and in the journal a line beginning
// with "." would run as a dot command. Every report writes diary texts through these two
// functions; texts without those characters come out unchanged.
#pragma once

#include <string>
#include <string_view>

namespace pendrix {

// The text with each "{" written as "{*&#123;*}" (a raw brace the engine copies as is) and
// every byte 1C removed.
std::string DiaryText(std::string_view text);
// The same, appended to out.
void AppendDiaryText(std::string& out, std::string_view text);

// A journal line with "{**}" (an empty raw code) put in front when, after leading blanks, it
// begins with "."; other lines unchanged. Our own journal lines never begin with ".", so such
// a line always starts with a diary text.
std::string JournalLine(std::string line);

}  // namespace pendrix
