// What the file generators of the timing scripts share: reading a number argument and writing
// a whole file.
#pragma once

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace pendrix::bench {

// The whole text as a number; false for anything else.
template <typename T>
bool ParseNumber(const char* text, T& value)
{
    const char* end = text + std::strlen(text);
    const auto result = std::from_chars(text, end, value);
    return result.ec == std::errc{} && result.ptr == end;
}

inline bool WriteAll(const std::string& path, const std::string& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace pendrix::bench
