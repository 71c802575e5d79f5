// Finding the next byte of a small set in a line, sixteen bytes at a time where the processor
// allows it. Most bytes of a document are ordinary text that the conversion copies; only the
// few that may start a code or an entity need a closer look.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pendrix {

class ByteFinder {
public:
    // The bytes looked for, one to eight; with highBytes also every byte of 80 hex or more.
    ByteFinder(std::initializer_list<unsigned char> bytes, bool highBytes) : high_(highBytes)
    {
#if defined(__SSE2__)
        std::size_t count = 0;
#endif
        for (unsigned char b : bytes) {
            member_[b] = true;
#if defined(__SSE2__)
            wanted_[count++] = _mm_set1_epi8(static_cast<char>(b));
#endif
        }
#if defined(__SSE2__)
        // The places left over repeat the first byte: every block is compared eight times
        // without a loop, which costs less than counting the comparisons.
        for (; count < kMostBytes; ++count) wanted_[count] = wanted_[0];
#endif
        if (highBytes)
            for (std::size_t b = 0x80; b < 0x100; ++b) member_[b] = true;
    }

    bool Has(char c) const { return member_[static_cast<unsigned char>(c)]; }

    // The first position at or after from that holds one of the bytes, or text.size().
    std::size_t Next(std::string_view text, std::size_t from) const
    {
        std::size_t pos = from;
        const char* data = text.data();
#if defined(__SSE2__)
        for (; pos + 16 <= text.size(); pos += 16) {
            const unsigned mask = BlockHits(data + pos);
            if (mask != 0) return pos + static_cast<std::size_t>(__builtin_ctz(mask));
        }
#endif
        for (; pos < text.size(); ++pos)
            if (Has(data[pos])) return pos;
        return text.size();
    }

    // The positions of text[from, from + 16) that hold one of the bytes, as bits (bit i for
    // from + i); past the end of text none. For texts with many hits close together, which
    // Next would look at again and again.
    unsigned Hits(std::string_view text, std::size_t from) const
    {
#if defined(__SSE2__)
        if (from + 16 <= text.size()) return BlockHits(text.data() + from);
#endif
        unsigned mask = 0;
        const std::size_t end = from + 16 < text.size() ? from + 16 : text.size();
        for (std::size_t pos = from; pos < end; ++pos)
            if (Has(text[pos])) mask |= 1u << (pos - from);
        return mask;
    }

private:
#if defined(__SSE2__)
    unsigned BlockHits(const char* at) const
    {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        __m128i hits = _mm_setzero_si128();
        for (std::size_t i = 0; i < kMostBytes; ++i) hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, wanted_[i]));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
        if (high_) mask |= static_cast<unsigned>(_mm_movemask_epi8(block));
        return mask;
    }
#endif

    std::array<bool, 256> member_{};
    bool high_;
#if defined(__SSE2__)
    static constexpr std::size_t kMostBytes = 8;
    __m128i wanted_[kMostBytes] = {};
#endif
};

}  // namespace pendrix
