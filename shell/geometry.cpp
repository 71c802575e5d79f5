/*
 * Converts window geometry to and from the five-number text stored in the "Fenster" section, and
 * reads or writes it through the settings object. Parsing takes one word at a time from the
 * trimmed value.
 */
#include "shell/geometry.h"

namespace pendrix {

std::string FormatFensterGeometrie(std::int32_t state, const TFensterBounds& bounds)
{
    // The order is state, top, right, bottom, left, the same order ParseFensterGeometrie reads.
    return std::to_string(state) + " " + std::to_string(bounds.Top) + " " + std::to_string(bounds.Right) + " " +
           std::to_string(bounds.Bottom) + " " + std::to_string(bounds.Left);
}

std::optional<TFensterGeometrie> ParseFensterGeometrie(std::string_view text)
{
    std::string rest = Trim(text);
    if (rest.empty()) return std::nullopt;
    // Each call converts the first word leniently and then drops it from rest, so successive calls
    // walk the value from left to right.
    auto next = [&rest] {
        const std::int32_t value = StrToIntTolerant(FirstWord(rest));
        rest = RestAfterFirstWord(rest);
        return value;
    };
    TFensterGeometrie geometry;
    geometry.State = next();
    TFensterBounds bounds;
    bounds.Top = next();
    bounds.Right = next();
    bounds.Bottom = next();
    // When four words or fewer were given, the state is still returned but without any bounds.
    if (!rest.empty()) {
        bounds.Left = next();
        geometry.Bounds = bounds;
    }
    return geometry;
}

std::optional<TFensterGeometrie> ReadFensterGeometrie(const TBetterMemIniFile& ini, std::string_view name)
{
    return ParseFensterGeometrie(ini.ReadString(kFensterSection, name, ""));
}

void WriteFensterGeometrie(TBetterMemIniFile& ini, std::string_view name, std::int32_t state,
                           const TFensterBounds& bounds)
{
    ini.WriteString(kFensterSection, name, FormatFensterGeometrie(state, bounds));
}

}  // namespace pendrix
