#include "html/cleanup.h"

#include "html/markup_lines.h"

#include <string_view>

namespace pendrix {

namespace {

// Every line of a document passes here; the tags are short and known, so they are compared
// byte by byte in place.
template <std::size_t N>
bool StartsWith(std::string_view s, const char (&prefix)[N])
{
    if (s.size() < N - 1) return false;
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (s[i] != prefix[i]) return false;
    return true;
}

template <std::size_t N>
bool EndsWith(std::string_view s, const char (&suffix)[N])
{
    if (s.size() < N - 1) return false;
    const std::size_t start = s.size() - (N - 1);
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (s[start + i] != suffix[i]) return false;
    return true;
}

}  // namespace

void CleanupFilter::Put(std::string_view line)
{
    Owned(count_).assign(line);
    Slot(count_) = Owned(count_);
    Received();
}

void CleanupFilter::Take(std::string& line)
{
    Owned(count_).swap(line);
    Slot(count_) = Owned(count_);
    Received();
}

void CleanupFilter::PutLasting(std::string_view line)
{
    Slot(count_) = line;
    Received();
}

void CleanupFilter::Settle()
{
    for (std::size_t line = count_ < 3 ? 0 : count_ - 3; line < count_; ++line) {
        if (Slot(line).data() == Owned(line).data()) continue;
        Owned(line).assign(Slot(line));
        Slot(line) = Owned(line);
    }
}

void CleanupFilter::Received()
{
    if (count_ > 0) Release(&Slot(count_));
    ++count_;
}

void CleanupFilter::Finish()
{
    if (count_ > 0) Release(nullptr);
    count_ = 0;
}

// Line i = count_ - 1 is final once the line below it (or the end) is known.
void CleanupFilter::Release(const std::string_view* below)
{
    const std::size_t i = count_ - 1;
    std::string_view line = Slot(i);
    // Rule 1 of the line below: a lone "<br>" before a paragraph start loses its break.
    if (below != nullptr && StartsWith(*below, "<p>") && StartsWith(line, "<br>") && TrimView(line).size() == 4)
        line.remove_prefix(4);
    if (i >= 1) {
        const std::string_view above = Slot(i - 1);
        const std::string_view above2 = i >= 2 ? Slot(i - 2) : std::string_view();
        bool changed = false;
        // Rule 2: no break right after an empty paragraph line.
        if (StartsWith(above, "<p>") && TrimView(above) == "<p>" && StartsWith(line, "<br>")) {
            line.remove_prefix(4);
            changed = true;
        }
        // Rule 3: no break after a preformatted block, and no third break in a row.
        if (StartsWith(line, "<br>") &&
            (EndsWith(above, "</pre>") || (above.empty() && i >= 2 && EndsWith(above2, "</pre>")) ||
             (i >= 2 && StartsWith(above, "<br>") && EndsWith(above2, "<br>")))) {
            line.remove_prefix(4);
            changed = true;
        }
        // Rule 1 of this line changes the line above only, which was released already; it
        // never empties this line, which then starts with "<p>".
        if (changed && line.empty()) return;
    }
    next_.Put(line);
}

}  // namespace pendrix
