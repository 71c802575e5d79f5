// Where the engine hands the finished HTML lines, one at a time: its own output list, a
// file, or the next step of a conversion.
#pragma once

#include <string_view>

namespace pendrix {

class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void Put(std::string_view line) = 0;
};

}  // namespace pendrix
