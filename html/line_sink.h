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
    // The same for a line that stays readable until the next Settle: a sink that holds lines
    // back may keep a view of it instead of a copy, until Settle.
    virtual void PutLasting(std::string_view line) { Put(line); }
    virtual void Settle() {}
};

// Collects the lines as the bytes of an HTML file: each line followed by CR LF.
class CrLfBytes final : public LineSink {
public:
    explicit CrLfBytes(std::string& bytes) : bytes_(bytes) {}
    void Put(std::string_view line) override { bytes_.append(line).append("\r\n"); }

private:
    std::string& bytes_;
};

}  // namespace pendrix
