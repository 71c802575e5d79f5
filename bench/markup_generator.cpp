/*
 * Produces deterministic benchmark text: a markup document of a given line count and a CommonMark
 * document of at least a given byte size. Both builders draw every choice from a Writer around a
 * seeded mt19937_64, so the same seed and standard library give the same text. Each builder rolls
 * 1..100 to pick a block kind with the same thresholds, 16, 50, 17 and 17 percent, and appends
 * whole blocks until its target is reached. So the result usually overshoots the target by the
 * rest of the last block. Markup lines end in CR LF and keep the word list's single bytes;
 * CommonMark lines go through Win1252ToUtf8 and end in LF.
 */
#include "bench/markup_generator.h"

#include "core/encoding.h"

#include <iterator>
#include <random>
#include <string_view>

namespace pendrix::bench {

namespace {

// Some entries are split into two literals, as in "m\xfc" "de", because a hex escape would
// otherwise also consume the hex letters that follow it.
constexpr std::string_view kWords[] = {
    "Lauf",
    "locker",
    "Tempo",
    "Dauerlauf",
    "Intervalle",
    "m\xfc" "de",
    "Schuhe",
    "Stra\xdf" "e",
    "H\xfcgel",
    "Regen",
    "gl\xfc" "cklich",
    "Waldweg",
    "Schl\xfcssel",
    "\xfc" "ber",
    "f\xfcr",
    "sch\xf6n",
    "Ausdauer",
    "Puls",
    "Kilometer",
    "Zeit",
    "heute",
    "morgen",
    "gut",
    "schnell",
    "langsam",
    "Wettkampf",
    "Training",
    "Erholung",
    "K\xe4lte",
    "W\xe4rme",
    "Gel\xe4nde",
    "Steigung",
    "R\xfc" "cken",
    "Knie",
    "Wade",
    "Bahn",
    "Runde",
    "Stadion",
    "Park",
    "See",
    "Fluss",
    "Br\xfc" "cke",
    "und",
    "mit",
    "am",
    "im",
    "zum",
};
constexpr std::string_view kArten[] = {"Dauerlauf", "Intervalle",   "Tempolauf",
                                       "Wettkampf", "Regeneration", "Fahrtspiel"};
// Seven entries, matching Between(0, 6) in Date.
constexpr std::string_view kTage[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};

class Writer {
public:
    explicit Writer(std::uint64_t seed) : random_(seed) {}

    // Both bounds are inclusive: Between(1, 100) yields 100 possible values.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    std::string_view Word()
    {
        return kWords[static_cast<std::size_t>(Between(0, static_cast<int>(std::size(kWords)) - 1))];
    }
    std::string_view Art()
    {
        return kArten[static_cast<std::size_t>(Between(0, static_cast<int>(std::size(kArten)) - 1))];
    }

    // With decimals 0 the integer stands alone; 1 appends one digit after a comma; any larger
    // value appends exactly two, e.g. Number(3, 42, 2) may give "17,05".
    std::string Number(int low, int high, int decimals)
    {
        std::string s = std::to_string(Between(low, high));
        if (decimals > 0)
            s += "," + std::to_string(Between(0, 9)) + (decimals > 1 ? std::to_string(Between(0, 9)) : "");
        return s;
    }
    // Pads to two digits: Two(7) gives "07", Two(12) gives "12".
    std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
    // Days stop at 28 so every month is valid; the weekday is drawn independently of the date.
    std::string Date()
    {
        return std::string(kTage[static_cast<std::size_t>(Between(0, 6))]) + ", " + Two(Between(1, 28)) + "." +
               Two(Between(1, 12)) + "." + std::to_string(Between(1990, 2009));
    }
    // Hours 0..2 with padded minutes and seconds, e.g. "1:05:33".
    std::string Time() { return std::to_string(Between(0, 2)) + ":" + Two(Between(0, 59)) + ":" + Two(Between(0, 59)); }

private:
    std::mt19937_64 random_;
};

// ---- the engine's markup ---------------------------------------------------------------

class MarkupDocument {
public:
    MarkupDocument(std::size_t lines, std::uint64_t seed) : w_(seed), target_(lines) {}

    std::string Take()
    {
        // A roll of 1..16 adds a table, 17..66 a paragraph, 67..83 a line block, and 84..100 an
        // extra.
        while (count_ < target_) {
            const int kind = w_.Between(1, 100);
            if (kind <= 16)
                Table();
            else if (kind <= 66)
                Paragraph();
            else if (kind <= 83)
                LineBlock();
            else
                Extras();
        }
        return std::move(text_);
    }

private:
    // Every line counts toward target_, blank and directive lines included.
    void Line(std::string_view line)
    {
        text_.append(line).append("\r\n");
        ++count_;
    }

    // Each of 8..14 tokens rolls once: 1..5 and 6..9 wrap a word in the two paired codes, 10..11 a
    // link, 12 a raw break, 13..14 a bare ampersand, 15..17 a number with "_km", and the rest a
    // plain word.
    std::string TextLine()
    {
        std::string line;
        for (int n = w_.Between(8, 14); n > 0; --n) {
            if (!line.empty()) line += ' ';
            const int code = w_.Between(1, 100);
            if (code <= 5)
                line.append("{F+}").append(w_.Word()).append("{F-}");
            else if (code <= 9)
                line.append("{K+}").append(w_.Word()).append("{K-}");
            else if (code <= 11)
                line.append("{H-bericht.htm}").append(w_.Word()).append("{H}");
            else if (code <= 12)
                line.append("{*<br>*}");
            else if (code <= 14)
                line.append("&");
            else if (code <= 17)
                line.append(w_.Number(1, 42, 1)).append("_km");
            else
                line.append(w_.Word());
        }
        return line;
    }

    void Paragraph()
    {
        // Adds two to six text lines plus one blank line, so three to seven lines.
        for (int n = w_.Between(2, 6); n > 0; --n) Line(TextLine());
        Line("");
    }

    void LineBlock()
    {
        // Adds two to five text lines between the opening and closing directives.
        Line(".za");
        for (int n = w_.Between(2, 5); n > 0; --n) Line(TextLine());
        Line(".ze");
    }

    void Extras()
    {
        // Each of the four cases is equally likely; case 2 nests a whole paragraph between its two
        // lines.
        switch (w_.Between(1, 4)) {
        case 1: Line(".RC -"); break;
        case 2:
            Line(".HG grau");
            Paragraph();
            Line(".HG ende");
            break;
        case 3: Line("{*<h2>*}Woche " + std::to_string(w_.Between(1, 52)) + "{*</h2>*}"); break;
        default: Line("{H:w" + std::to_string(w_.Between(1, 52)) + "}" + TextLine()); break;
        }
    }

    // Adds 10..40 data rows plus four fixed lines, so 14 to 44 lines; each row has six
    // {Z}-separated cells matching the six column alignments.
    void Table()
    {
        Line(".tb fetterkopf; csp=-1; geschlossen; s=L | R | R | R | L | L");
        Line("Datum{Z}km{Z}Zeit{Z}min/km{Z}Art{Z}Bemerkung");
        for (int n = w_.Between(10, 40); n > 0; --n) {
            std::string row = w_.Date();
            row.append("{Z}").append(w_.Number(3, 42, 2));
            row.append("{Z}").append(w_.Time());
            row.append("{Z}").append(std::to_string(w_.Between(3, 6))).append(":").append(w_.Two(w_.Between(0, 59)));
            row.append("{Z}").append(w_.Art());
            row.append("{Z}").append(w_.Word()).append(" ").append(w_.Word());
            Line(row);
        }
        // The sum row fills three cells and leaves the next two empty, ending on {R}.
        Line("{K+}Summe{K-}{Z}" + w_.Number(100, 900, 2) + "{Z}" + w_.Time() + "{Z}{Z}{Z}{R}");
        Line(".et");
    }

    Writer w_;
    std::size_t target_;
    std::size_t count_ = 0;
    std::string text_;
};

// ---- CommonMark ------------------------------------------------------------------------

class CommonMarkDocument {
public:
    CommonMarkDocument(std::size_t minBytes, std::uint64_t seed) : w_(seed), target_(minBytes) {}

    std::string Take()
    {
        // The loop stops on bytes, not lines, and uses the same rolls as the markup builder, with
        // a list in place of the table.
        while (text_.size() < target_) {
            const int kind = w_.Between(1, 100);
            if (kind <= 16)
                List();
            else if (kind <= 66)
                Paragraph();
            else if (kind <= 83)
                HardBreaks();
            else
                Extras();
        }
        return std::move(text_);
    }

private:
    // text_.size() in Take counts the converted bytes, so the byte target applies to the UTF-8
    // output.
    void Line(std::string_view line) { text_.append(Win1252ToUtf8(line)).append("\n"); }

    std::string TextLine()
    {
        std::string line;
        for (int n = w_.Between(8, 14); n > 0; --n) {
            if (!line.empty()) line += ' ';
            const int code = w_.Between(1, 100);
            if (code <= 5)
                line.append("**").append(w_.Word()).append("**");
            else if (code <= 9)
                line.append("*").append(w_.Word()).append("*");
            else if (code <= 11)
                line.append("[").append(w_.Word()).append("](bericht.htm)");
            else if (code <= 12)
                line.append("<br>");
            else if (code <= 14)
                line.append("&");
            else if (code <= 17)
                line.append("`").append(w_.Number(1, 42, 1)).append(" km`");
            else
                line.append(w_.Word());
        }
        return line;
    }

    void Paragraph()
    {
        for (int n = w_.Between(2, 6); n > 0; --n) Line(TextLine());
        Line("");
    }

    void HardBreaks()
    {
        // A trailing backslash is a CommonMark hard line break; the last line has none, so the
        // block ends without a break.
        for (int n = w_.Between(2, 5); n > 0; --n) Line(TextLine() + "\\");
        Line(TextLine());
        Line("");
    }

    void Extras()
    {
        switch (w_.Between(1, 4)) {
        case 1:
            Line("---");
            Line("");
            break;
        case 2:
            // The blank line ends the HTML block, so the paragraph inside is parsed as Markdown
            // rather than passed through as raw HTML.
            Line("<div class=\"box\">");
            Line("");
            Paragraph();
            Line("</div>");
            Line("");
            break;
        case 3:
            Line("## Woche " + std::to_string(w_.Between(1, 52)));
            Line("");
            break;
        default:
            Line("<a name=\"w" + std::to_string(w_.Between(1, 52)) + "\"></a>" + TextLine());
            Line("");
            break;
        }
    }

    void List()
    {
        // The column names form a heading text; the pipes are only characters here, not a table.
        Line("### Datum | km | Zeit | min/km | Art | Bemerkung");
        Line("");
        for (int n = w_.Between(10, 40); n > 0; --n) {
            std::string row = "- " + w_.Date();
            row.append(" | ").append(w_.Number(3, 42, 2));
            row.append(" | ").append(w_.Time());
            row.append(" | ").append(std::to_string(w_.Between(3, 6))).append(":").append(w_.Two(w_.Between(0, 59)));
            row.append(" | ").append(w_.Art());
            row.append(" | ").append(w_.Word()).append(" ").append(w_.Word());
            Line(row);
        }
        // The sum line closes the list as one more item.
        Line("- *Summe* | **" + w_.Number(100, 900, 2) + "** | " + w_.Time());
        Line("");
    }

    Writer w_;
    std::size_t target_;
    std::string text_;
};

}  // namespace

std::string GenerateMarkup(std::size_t lines, std::uint64_t seed) { return MarkupDocument(lines, seed).Take(); }

std::string GenerateCommonMark(std::size_t minBytes, std::uint64_t seed)
{
    return CommonMarkDocument(minBytes, seed).Take();
}

}  // namespace pendrix::bench
