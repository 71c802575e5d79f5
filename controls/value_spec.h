// The value rule of a grid column (or row), free of any widget: a short text that
// says what a cell holds — "Z,0-100" a number from 0 to 100, "Z,0-999,3" one with three
// decimals, "H,00:00:00" a duration, "B" yes/no as "+"/"-", "a|b|c" one of a list, anything
// else free text — and the rules that follow from it: which keystroke a cell accepts and
// how its text is corrected when the user leaves it. TValStringGrid (controls/gui) wires
// these to a table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pendrix {

struct TValueSpec {
    // 'A' choice list, 'H' duration, 'Z' number, 'B' yes/no, 'T' free text.
    char Kind = 'T';
    std::vector<std::string> Choices;  // 'A', in the order given
    std::string Format;                // 'H', e.g. "00:00:00"
    std::int32_t Decimals = 0;         // 'Z'
    double Minimum = 0;                // 'Z'
    double Maximum = 2147483647;       // 'Z'
};

TValueSpec ParseValueSpec(std::string_view spec);

constexpr char kKeyBackspace = 8;
constexpr char kKeyEnter = 13;
constexpr char kKeyEscape = 27;

// What becomes of one keystroke in a cell: Key is the character to insert (0 when it is
// discarded); CellText, when set, is the cell's new text; ShowChoices asks for the cell's
// drop-down list.
struct TGridKeyResult {
    char Key = 0;
    std::optional<std::string> CellText;
    bool ShowChoices = false;
    bool operator==(const TGridKeyResult&) const = default;
};

// Filters key typed into a cell whose text is cell; decimalSep is the decimal separator
// of the screen, which typed "." and "," become in number and duration cells.
TGridKeyResult GridCellKey(const TValueSpec& spec, std::string_view cell, char key, char decimalSep);

// The corrected text of a cell the user leaves: yes/no as "+"/"-", a duration completed to
// its format, the choice the text abbreviates, a number held inside its range (an empty
// number stays empty when emptyNumberAllowed); always trimmed of blanks.
std::string NormalizeCellText(const TValueSpec& spec, std::string_view text, char decimalSep, bool emptyNumberAllowed);

}  // namespace pendrix
