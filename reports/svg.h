// A drawing list as an SVG document, so that a chart can be saved and looked at without the
// program. The document is UTF-8; the list's Windows-1252 texts are converted and escaped.
#pragma once

#include "reports/chart_drawing.h"

#include <string>

namespace pendrix {

// The whole document: a white surface of the list's size and its steps in order.
std::string SvgDokument(const TZeichenliste& liste);

// A Windows-1252 text as UTF-8 character data of an XML document: "&", "<", ">" and both
// quotes as references, control characters (which XML cannot hold) as blanks.
std::string SvgText(const std::string& text);

}  // namespace pendrix
