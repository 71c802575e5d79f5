// The decoder of FIT activity files, the binary format of GPS watches: file header, definition
// and data messages (normal and compressed-timestamp headers, both byte orders, developer fields
// skipped), header and file CRC. It reads only what a training unit needs from the session,
// lap and record messages and keeps nothing sized by the file.
#pragma once

#include "dialogs/track_activity.h"

#include <cstddef>
#include <string_view>

namespace pendrix {

// The activity of a FIT file, or the reason there is none. Never throws and never reads
// outside bytes.
//
// Dauer, Strecke and Puls come from the sessions (several are added up, the start is the
// earliest); without sessions from the laps, and without those from the records: the sum of
// the intervals between records, a gap of more than kFitLueckeSekunden counting as a pause,
// and the largest record distance. A missing heart rate is taken from the records, each
// record's rate weighted by the time to the next one within the same limit. A session's or
// lap's timer time falls back to its elapsed time.
//
// A base type's invalid value (all bits set, the largest value of a signed type, zero of a z
// type), a negative or non-finite value and a heart rate of 0 count as absent; values are
// capped at 2^53, so sums stay finite. Further FIT files chained behind the first are read as
// part of the same activity; bytes after the last file that do not start another FIT header
// are ignored. A file larger than kFitMaxBytes is refused as too large before it is looked
// at, so that what it costs to read one stays bounded.
TTrackLesung FitLesen(std::string_view bytes);

// Far more than a week of one-second records with every field a watch writes.
inline constexpr std::size_t kFitMaxBytes = 64u << 20;

// The longest interval between two records that still counts as moving time.
inline constexpr double kFitLueckeSekunden = 60;

}  // namespace pendrix
