// A deterministic generator of realistic diaries for benchmarks and large-data tests: the
// same options always give the same diary, on every machine.
#pragma once

#include "core/diary.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace pendrix::bench {

struct DiaryGeneratorOptions {
    std::size_t Einheiten = 10000;  // number of training units
    std::uint64_t Seed = 1;
    // Leaves the units in a random order instead of date order, as a hand-merged file might
    // hold them.
    bool Mischen = false;
};

// A diary with a person, shoes, a pulse table, free fields, routes, a training plan and the
// requested number of units. Units start on 1 January 1990 with dates that never go back;
// some days have two units. Fields are filled on a realistic share of units: types from a
// short list, details and remarks with umlauts, sometimes with CR LF line breaks and "~",
// rarely longer than a file line may be.
TLauftagebuch GenerateDiary(const DiaryGeneratorOptions& options);

// The 200 000-unit diary in date order that the speed goals weigh against loading, made once.
const TLauftagebuch& LongDiary();

// Writes the diary's file into the temporary folder under name; its path.
std::string WriteDiaryFile(const std::string& name, const TLauftagebuch& diary);

}  // namespace pendrix::bench
