// The options of one table block: read from its ".tb" line, reset for every table, and used
// to write the table's HTML.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pendrix {

// A per-column array that reads 0 past its end and grows, filled with 0, when written there.
template <typename T>
class TColumnArray {
public:
    T operator[](std::size_t column) const { return column < values_.size() ? values_[column] : T{}; }
    void Set(std::size_t column, T value)
    {
        if (column >= values_.size()) values_.resize(column + 1, T{});
        values_[column] = value;
    }
    std::size_t Count() const { return values_.size(); }
    void Clear() { values_.clear(); }

private:
    std::vector<T> values_;
};

enum TAlign : std::uint8_t { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

// What the engine lends a table while it is written.
struct TTableLook {
    std::string_view TableColor;
    std::string_view HeaderColor;
    std::string_view FontFamily;
};

struct TTabData {
    TColumnArray<std::int32_t> Widths;  // from the column formats; no effect on the HTML
    TColumnArray<std::uint8_t> Align;   // TAlign
    TColumnArray<bool> Bold;
    TColumnArray<bool> Italic;
    TColumnArray<bool> NoWrap;
    std::vector<std::string> Separators;  // no effect on the HTML
    std::string BgColor;                  // empty: the engine's table colour
    std::string HeadBgColor;              // empty: the engine's head-row colour
    std::int32_t CellSpacing = 0;
    std::int32_t CellPadding = 1;
    std::int32_t Indent = 0;  // no effect on the HTML
    std::uint8_t Frame = 2;   // 0 blind, 1 open, 2 closed, 3 groups, 4 columns
    bool Head = false;
    bool Foot = false;
    bool BoldHead = false;
    bool BoldUnderlinedHead = false;
    bool FixedWidth = false;
    std::int32_t FontPercent = 100;

    void Reset();
    // Reads the options of a ".tb" line (items separated by ";"). The engine's font scales
    // for fixed-width and proportional tables apply to the font size read.
    void ParseOptions(std::string_view tbLine, std::int32_t fixedFontPercent, std::int32_t propFontPercent);
    // Reads the column formats of an "S=" value, e.g. "L | L | R" or "RF12 L".
    void ParseColumnFormats(std::string_view value);
};

}  // namespace pendrix
