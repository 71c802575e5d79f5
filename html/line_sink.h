// Where the engine hands the finished HTML lines, one at a time: its own output list, a
// file, or the next step of a conversion.
#pragma once

#include <string>
#include <string_view>

namespace pendrix {

class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void Put(std::string_view line) = 0;
    // The same for a line the caller no longer needs: a sink that keeps lines may take the
    // text over instead of copying it and leave any other text in its place.
    virtual void Take(std::string& line) { Put(line); }
};

}  // namespace pendrix
