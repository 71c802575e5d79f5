// One conversion of an engine's markup lines, for the engine and for tests.
#pragma once

#include "html/line_sink.h"

namespace pendrix {

class TVektext;

// Converts engine.Source into sink. With predictStylePlace, the place of the style block is
// found before converting so that the lines can stream; without it every line is collected
// first and the style block put after the last body line found in the result, which is the
// plain reading of the rules and lets tests check the prediction.
void ConvertDocument(TVektext& engine, LineSink& sink, bool predictStylePlace);

}  // namespace pendrix
