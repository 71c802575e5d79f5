// Finding the next byte of a small set in a line, sixteen bytes at a time where the processor
// allows it (byte_finder.cpp). Most bytes of a document are ordinary text that the conversion
// copies; only the few that may start a code or an entity need a closer look.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace pendrix {

class ByteFinder {
public:
    // The bytes looked for, one to eight; with highBytes also every byte of 80 hex or more.
    ByteFinder(std::initializer_list<unsigned char> bytes, bool highBytes);

    bool Has(char c) const { return member_[static_cast<unsigned char>(c)]; }

    // The first position at or after from that holds one of the bytes, or text.size().
    std::size_t Next(std::string_view text, std::size_t from) const;

    // The positions of text[from, from + 64) that hold one of the bytes, as bits (bit i for
    // from + i); past the end of text none. For texts with many hits close together, which
    // Next would look at again and again.
    std::uint64_t Hits(std::string_view text, std::size_t from) const;

private:
    static constexpr std::size_t kMostBytes = 8;
    std::array<bool, 256> member_{};
    // Each byte looked for sixteen times, a block to compare with; the places left over
    // repeat the first byte, so that every block is compared eight times without a loop,
    // which costs less than counting the comparisons.
    alignas(16) std::array<std::array<unsigned char, 16>, kMostBytes> wanted_{};
    bool high_;
};

}  // namespace pendrix
