#include "shell/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace pendrix {

namespace {

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A name beside the target that no other writer uses: the process id keeps two running
// programs apart, O_EXCL a left-over file from an earlier crash.
int CreateTemporary(const std::string& fileName, std::string& tempName)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = fileName + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(attempt);
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool WriteWholeFileAtomically(const std::string& fileName, std::string_view bytes)
{
    std::string tempName;
    const int fd = CreateTemporary(fileName, tempName);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes);
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(tempName.c_str(), fileName.c_str()) == 0;
    if (!ok) std::remove(tempName.c_str());
    return ok;
}

}  // namespace pendrix
