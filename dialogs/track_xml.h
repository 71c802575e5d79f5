// The activity of a GPX (1.0 or 1.1) or TCX file. The document is parsed once with pugixml and
// read by the local name of its root element, whatever namespace prefix it carries.
//
// Before anything is parsed a cheap scan over the bytes refuses what could make the parse
// costly: a file beyond kXmlMaxBytes, more than kXmlMaxKnoten elements and text runs or
// kXmlMaxAttribute attributes ("Datei zu groß"), nesting deeper than kXmlMaxTiefe and any
// document type or entity declaration ("kein GPX/TCX/FIT"). So no entity is ever expanded beyond
// XML's five predefined ones and character references, and the tree built for a file is at most
// about kXmlMaxKnoten * 64 + kXmlMaxAttribute * 40 bytes besides the copy of the file.
#pragma once

#include "dialogs/track_activity.h"

#include <cstddef>
#include <string_view>

namespace pendrix {

// Three days of one-second points with heart rate, as a watch writes them, fit below every limit.
inline constexpr std::size_t kXmlMaxBytes = 128u << 20;
inline constexpr std::size_t kXmlMaxKnoten = 4'000'000;
inline constexpr std::size_t kXmlMaxAttribute = 4'000'000;
inline constexpr std::size_t kXmlMaxTiefe = 64;

// Never throws and never reads outside bytes.
TTrackLesung XmlTrackLesen(std::string_view bytes);

}  // namespace pendrix
