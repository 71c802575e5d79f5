// Replacing a whole file so that a failed write never leaves it truncated: the text goes to a
// temporary file in the same folder, which is flushed to disk and then renamed onto the target
// (WriteFileSafely: a symbolic link is written through, a device straight into). No backup is
// kept and nothing is reported.
#pragma once

#include <string>
#include <string_view>

namespace pendrix {

// True when fileName now holds exactly bytes. On failure the target is left as it was and the
// temporary file is removed.
bool WriteWholeFileAtomically(const std::string& fileName, std::string_view bytes);

}  // namespace pendrix
