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
    // The bytes looked for; with highBytes also every byte of 80 hex or more.
    ByteFinder(std::initializer_list<unsigned char> bytes, bool highBytes) : high_(highBytes)
    {
        for (unsigned char b : bytes) {
            member_[b] = true;
#if defined(__SSE2__)
            wanted_[count_++] = _mm_set1_epi8(static_cast<char>(b));
#endif
        }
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
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
            __m128i hits = _mm_setzero_si128();
            for (std::size_t i = 0; i < count_; ++i) hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, wanted_[i]));
            unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
            if (high_) mask |= static_cast<unsigned>(_mm_movemask_epi8(block));
            if (mask != 0) return pos + static_cast<std::size_t>(__builtin_ctz(mask));
        }
#endif
        for (; pos < text.size(); ++pos)
            if (Has(data[pos])) return pos;
        return text.size();
    }

private:
    std::array<bool, 256> member_{};
    bool high_;
#if defined(__SSE2__)
    __m128i wanted_[8] = {};
    std::size_t count_ = 0;
#endif
};

}  // namespace pendrix
