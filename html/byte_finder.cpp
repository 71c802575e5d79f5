/*
 * Finds bytes of a small set in text: the constructor fills a 256-entry table for byte-by-byte
 * checks and sixteen-byte comparison blocks, and Next and Hits compare whole blocks with SSE2
 * where built for it, then check the rest byte by byte with the table.
 */
#include "html/byte_finder.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pendrix {

namespace {

#if defined(__SSE2__)
template <typename Wanted>
unsigned BlockHits(const char* at, const Wanted& wanted, bool high)
{
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i hits = _mm_setzero_si128();
    for (const auto& b : wanted)
        hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_load_si128(reinterpret_cast<const __m128i*>(b.data()))));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
    // Movemask of the block itself sets a bit for each byte of 80 hex or more.
    if (high) mask |= static_cast<unsigned>(_mm_movemask_epi8(block));
    return mask;
}
#endif

}  // namespace

ByteFinder::ByteFinder(std::initializer_list<unsigned char> bytes, bool highBytes) : high_(highBytes)
{
    std::size_t count = 0;
    for (unsigned char b : bytes) {
        member_[b] = true;
        wanted_[count++].fill(b);
    }
    // Repeating the first byte adds no hits, since OR-ing a duplicate comparison changes nothing.
    for (; count < kMostBytes; ++count) wanted_[count] = wanted_[0];
    if (highBytes)
        for (std::size_t b = 0x80; b < 0x100; ++b) member_[b] = true;
}

std::size_t ByteFinder::Next(std::string_view text, std::size_t from) const
{
    std::size_t pos = from;
    const char* data = text.data();
#if defined(__SSE2__)
    for (; pos + 16 <= text.size(); pos += 16) {
        const unsigned mask = BlockHits(data + pos, wanted_, high_);
        // The lowest set bit marks the first hit: mask 0b100 at pos 32 gives 34.
        if (mask != 0) return pos + static_cast<std::size_t>(__builtin_ctz(mask));
    }
#endif
    for (; pos < text.size(); ++pos)
        if (Has(data[pos])) return pos;
    return text.size();
}

std::uint64_t ByteFinder::Hits(std::string_view text, std::size_t from) const
{
    std::uint64_t mask = 0;
    std::size_t pos = from;
    // Capped at 64 bytes so every shift stays below 64; bytes after the last whole block go to the
    // byte loop.
    const std::size_t end = from + 64 < text.size() ? from + 64 : text.size();
#if defined(__SSE2__)
    for (; pos + 16 <= end; pos += 16)
        mask |= static_cast<std::uint64_t>(BlockHits(text.data() + pos, wanted_, high_)) << (pos - from);
#endif
    for (; pos < end; ++pos)
        if (Has(text[pos])) mask |= std::uint64_t{1} << (pos - from);
    return mask;
}

}  // namespace pendrix
