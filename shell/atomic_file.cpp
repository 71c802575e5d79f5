/*
 * Passes WriteFileSafely an empty message and asks it for no backup.
 */
#include "shell/atomic_file.h"

#include "core/files.h"

namespace pendrix {

bool WriteWholeFileAtomically(const std::string& fileName, std::string_view bytes)
{
    return WriteFileSafely(fileName, bytes, "", Backup::None);
}

}  // namespace pendrix
