#include "core/files.h"

#include "core/encoding.h"
#include "core/report_error.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace pendrix {
namespace {

constexpr std::size_t kReadChunk = 256 * 1024;
constexpr std::size_t kWriteChunk = 256 * 1024;
constexpr std::uint64_t kWritebackStep = 4 * 1024 * 1024;

void ReportWithName(const std::string& message, const std::string& fileName)
{
    if (message.empty()) return;
    std::string text = message;
    if (const std::size_t amp = text.find('&'); amp != std::string::npos) text.replace(amp, 1, Utf8ToWin1252(fileName));
    ReportError(text);
}

bool Exists(const std::string& fileName)
{
    struct stat st{};
    return ::lstat(fileName.c_str(), &st) == 0;
}

std::string UpperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The backup test ignores letter case, so that "lauf.bak" is never backed up onto itself.
bool IsBakExtension(const std::string& extension) { return UpperAscii(extension) == ".BAK"; }

SaveStepHook saveStepHook;

// Runs one step of a safe write: 0 when it worked, else the errno it failed with (or the
// one a test hook chose).
template <typename Operation>
int RunStep(SaveStep step, const std::string& name, Operation operation)
{
    if (saveStepHook)
        if (const int injected = saveStepHook(step, name); injected != 0) return injected;
    return operation() == 0 ? 0 : errno;
}

// Temporary files of a write are hidden beside the target and carry the writing process's
// number, so that a later write can tell which of them a killed process left behind:
// ".lauf.LTB.tmp<pid>-<n>".
std::string TemporaryPrefix(const TFileNameParts& parts) { return "." + parts.Name + parts.Erweiterung + ".tmp"; }

std::atomic<unsigned> temporaryCounter{0};

std::string TemporaryName(const std::string& target)
{
    const TFileNameParts parts = SplitFileName(target, false);
    return parts.Verzeichnis + TemporaryPrefix(parts) + std::to_string(::getpid()) + "-" +
           std::to_string(++temporaryCounter);
}

// The process number in the rest of a temporary name after its prefix; false when the rest
// is not "<pid>-<n>", so that other hidden files of similar names are left alone.
bool TemporaryOwner(std::string_view rest, pid_t& pid)
{
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return false;
    for (std::size_t i = dash + 1; i < rest.size(); ++i)
        if (rest[i] < '0' || rest[i] > '9') return false;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
    return ec == std::errc() && end == rest.data() + dash && pid > 0;
}

// Removes the temporary files of target that writes by processes which no longer run left
// behind (a kill or a crash in the middle of a save). Those of running processes, this one
// included, may still be in use and stay.
void RemoveDeadTemporaries(const std::string& target)
{
    const TFileNameParts parts = SplitFileName(target, false);
    const std::string folder = parts.Verzeichnis.empty() ? "." : parts.Verzeichnis;
    const std::string prefix = TemporaryPrefix(parts);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return;
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        pid_t pid = 0;
        if (!name.starts_with(prefix) || !TemporaryOwner(name.substr(prefix.size()), pid)) continue;
        if (pid == self || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        struct stat st{};
        const int fd = ::dirfd(dir.get());
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(fd, entry->d_name, 0);
    }
}

enum class LinkEnd { File, Process, Loop };

bool InProcessFolder(const std::string& folder)
{
    const std::unique_ptr<char, void (*)(void*)> real(::realpath(folder.empty() ? "." : folder.c_str(), nullptr),
                                                      std::free);
    if (!real) return false;
    const std::string_view path = real.get();
    return path == "/proc" || path.starts_with("/proc/");
}

// A symbolic link is followed to the file it points at, link by link, so that a write
// replaces that file and leaves the link in place. A link into /proc ("/dev/stdout" leads to
// "/proc/self/fd/1") stands for a file the process holds open, maybe a pipe: such a name is
// written into as it is.
LinkEnd FollowLinks(std::string& name)
{
    for (int depth = 0; depth < 40; ++depth) {
        const std::string folder = SplitFileName(name, false).Verzeichnis;
        if (InProcessFolder(folder)) return LinkEnd::Process;
        struct stat st{};
        if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return LinkEnd::File;
        std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(name.c_str(), buffer.data(), buffer.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return LinkEnd::Loop;
        const std::string target(buffer.data(), static_cast<std::size_t>(n));
        name = target.front() == '/' ? target : folder + target;
    }
    return LinkEnd::Loop;
}

// A copy of from under the new name to, on the disk before it counts; 0, or -1 with errno
// set (a half-made copy is removed).
int CopyWholeFile(const std::string& from, const std::string& to)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return -1;
    struct stat st{};
    const mode_t mode = ::fstat(in, &st) == 0 ? (st.st_mode & 07777) : 0666;
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        errno = error;
        return -1;
    }
    int error = 0;
    std::vector<char> buffer(1024 * 1024);
    while (error == 0) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got == 0) break;
        if (got < 0) {
            if (errno != EINTR) error = errno;
            continue;
        }
        for (ssize_t done = 0; done < got && error == 0;) {
            const ssize_t n = ::write(out, buffer.data() + done, static_cast<std::size_t>(got - done));
            if (n >= 0)
                done += n;
            else if (errno != EINTR)
                error = errno;
        }
    }
    if (error == 0 && ::fsync(out) != 0) error = errno;
    if (::close(out) != 0 && error == 0) error = errno;
    ::close(in);
    if (error != 0) ::unlink(to.c_str());
    errno = error;
    return error == 0 ? 0 : -1;
}

std::string BackupStem(const std::string& backupName)
{
    return Utf8ToWin1252(backupName.substr(0, backupName.size() - 4));
}

// The former file under a temporary name beside it, by a second name or a copy; "" (after
// the message) when neither works.
std::string PrepareBackup(const std::string& target, const std::string& backupName)
{
    const std::string temporary = TemporaryName(target);
    int error = RunStep(SaveStep::LinkBackup, temporary, [&] { return ::link(target.c_str(), temporary.c_str()); });
    // File systems without hard links (FAT on a USB stick) get a copy.
    if (error != 0) error = RunStep(SaveStep::CopyBackup, temporary, [&] { return CopyWholeFile(target, temporary); });
    if (error == 0) return temporary;
    ReportError(BackupStem(backupName) + ".BAK konnte nicht angelegt werden.");
    return {};
}

// Puts the prepared backup in place of the former ".BAK" in one step.
void CommitBackup(const std::string& temporary, const std::string& backupName)
{
    if (RunStep(SaveStep::ReplaceBackup, backupName, [&] { return ::rename(temporary.c_str(), backupName.c_str()); }) ==
        0)
        return;
    ::unlink(temporary.c_str());
    if (Exists(backupName))
        ReportError("Existierende Datei " + BackupStem(backupName) + ".BAK konnte nicht gel\xf6scht werden.");
    ReportError(BackupStem(backupName) + ".BAK konnte nicht angelegt werden.");
}

void RemoveStaleBackup(const std::string& backupName)
{
    if (!Exists(backupName)) return;
    if (RunStep(SaveStep::RemoveStaleBackup, backupName, [&] { return ::unlink(backupName.c_str()); }) != 0)
        ReportError("Existierende Datei " + BackupStem(backupName) + ".BAK konnte nicht gel\xf6scht werden.");
}

void SyncFolder(const std::string& target)
{
    const TFileNameParts parts = SplitFileName(target, false);
    const std::string folder = parts.Verzeichnis.empty() ? "." : parts.Verzeichnis;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

TFileNameParts SplitFileName(const std::string& fileName, bool upperCase)
{
    TFileNameParts parts;
    const std::size_t slash = fileName.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    parts.Verzeichnis = fileName.substr(0, nameStart);
    const std::string name = fileName.substr(nameStart);
    const std::size_t dot = name.rfind('.');
    parts.Name = name.substr(0, dot);
    if (dot != std::string::npos) parts.Erweiterung = name.substr(dot);
    if (upperCase) {
        parts.Verzeichnis = UpperAscii(parts.Verzeichnis);
        parts.Name = UpperAscii(parts.Name);
        parts.Erweiterung = UpperAscii(parts.Erweiterung);
    }
    return parts;
}

std::string BackupName(const std::string& fileName)
{
    const TFileNameParts parts = SplitFileName(fileName, false);
    if (IsBakExtension(parts.Erweiterung)) return {};
    // Folder and base name stay as they are: on Linux an upper-cased name is another file.
    return parts.Verzeichnis + parts.Name + ".BAK";
}

void MakeBackup(const std::string& fileName)
{
    const std::string backupName = BackupName(fileName);
    if (backupName.empty()) return;
    struct stat st{};
    if (::stat(fileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        RemoveStaleBackup(backupName);
        return;
    }
    const std::string temporary = PrepareBackup(fileName, backupName);
    if (!temporary.empty()) CommitBackup(temporary, backupName);
}

TTextFile::~TTextFile()
{
    if (fd_ >= 0) CloseFile(*this);
}

bool TTextFile::Fill()
{
    if (start_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
    }
    if (end_ == buffer_.size()) buffer_.resize(buffer_.empty() ? kReadChunk : buffer_.size() * 2);
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (n > 0) {
            end_ += static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            atEnd_ = true;
            return true;
        }
        if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
}

bool TTextFile::WriteAll(std::string_view bytes)
{
    while (error_ == 0 && !bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            written_ += static_cast<std::uint64_t>(n);
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    // A large file goes to the disk while the rest is still being written, so that the
    // final fsync of a safe write has little left to wait for. Failures show at that fsync.
    if (written_ - writeback_ >= kWritebackStep) {
        ::sync_file_range(fd_, static_cast<off_t>(writeback_), static_cast<off_t>(written_ - writeback_),
                          SYNC_FILE_RANGE_WRITE);
        writeback_ = written_;
    }
    return error_ == 0;
}

bool TTextFile::Flush()
{
    const bool ok = WriteAll(buffer_);
    buffer_.clear();
    return ok;
}

bool OpenFile(TTextFile& file, const std::string& fileName, const std::string& message, int flags)
{
    if (file.IsOpen()) CloseFile(file);
    file.error_ = 0;
    file.buffer_.clear();
    file.start_ = file.end_ = 0;
    file.written_ = file.writeback_ = 0;
    file.atEnd_ = false;
    file.endedMidLine_ = false;
    const int fd = ::open(fileName.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) {
        file.error_ = errno;
        ReportWithName(message, fileName);
        return false;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        file.error_ = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        ReportWithName(message, fileName);
        return false;
    }
    file.fd_ = fd;
    file.mode_ = (flags & O_ACCMODE) == O_RDONLY ? TTextFile::Mode::Read : TTextFile::Mode::Write;
    return true;
}

bool OpenForRead(TTextFile& file, const std::string& fileName, const std::string& message)
{
    return OpenFile(file, fileName, message, O_RDONLY);
}

bool OpenForWrite(TTextFile& file, const std::string& fileName, const std::string& message)
{
    return OpenFile(file, fileName, message, O_WRONLY | O_CREAT | O_TRUNC);
}

bool OpenForAppend(TTextFile& file, const std::string& fileName, const std::string& message)
{
    return OpenFile(file, fileName, message, O_WRONLY | O_CREAT | O_APPEND);
}

bool CloseFile(TTextFile& file)
{
    if (file.fd_ < 0) return false;
    bool ok = file.mode_ != TTextFile::Mode::Write || file.Flush();
    if (::close(file.fd_) != 0) {
        if (file.error_ == 0) file.error_ = errno;
        ok = false;
    }
    file.fd_ = -1;
    file.mode_ = TTextFile::Mode::Closed;
    file.buffer_ = {};
    return ok && file.error_ == 0;
}

bool SyncFile(TTextFile& file)
{
    if (file.fd_ < 0 || file.mode_ != TTextFile::Mode::Write || !file.Flush()) return false;
    if (::fsync(file.fd_) != 0) {
        file.error_ = errno;
        return false;
    }
    return true;
}

bool TTextFile::ReadLineSlow(std::string_view& line)
{
    TTextFile& file = *this;
    if (file.mode_ != TTextFile::Mode::Read || file.error_ != 0) return false;
    std::size_t scanFrom = file.start_;
    for (;;) {
        const char* data = file.buffer_.data();
        const char* lf = scanFrom < file.end_ ? detail::FindLf(data + scanFrom, data + file.end_) : nullptr;
        std::size_t stop = 0;
        if (lf) {
            stop = static_cast<std::size_t>(lf - data);
        } else if (file.atEnd_) {
            if (file.start_ == file.end_) return false;
            stop = file.end_;
            file.endedMidLine_ = true;
        } else {
            const std::size_t scanned = file.end_ - file.start_;
            if (!file.Fill()) return false;
            scanFrom = file.start_ + scanned;
            continue;
        }
        std::size_t length = stop - file.start_;
        if (length > 0 && data[file.start_ + length - 1] == '\r') --length;
        line = std::string_view(data + file.start_, length);
        file.start_ = lf ? stop + 1 : stop;
        return true;
    }
}

bool ReadFirstLine(TTextFile& file, std::string_view& line, std::size_t limit)
{
    if (file.mode_ != TTextFile::Mode::Read || file.error_ != 0 || limit == 0) return false;
    const auto lineEnd = [&file, limit] {
        const char* data = file.buffer_.data() + file.start_;
        return detail::FindLf(data, data + std::min(file.end_ - file.start_, limit));
    };
    while (file.end_ - file.start_ < limit && !file.atEnd_ && !lineEnd())
        if (!file.Fill()) return false;
    const char* data = file.buffer_.data() + file.start_;
    const std::size_t available = std::min(file.end_ - file.start_, limit);
    if (available == 0) return false;
    const char* lf = lineEnd();
    std::size_t length = lf ? static_cast<std::size_t>(lf - data) : available;
    file.start_ += lf ? length + 1 : length;
    if (!lf && file.atEnd_ && file.start_ == file.end_) file.endedMidLine_ = true;
    if (length > 0 && data[length - 1] == '\r') --length;
    line = std::string_view(data, length);
    return true;
}

bool Eof(TTextFile& file)
{
    if (file.mode_ != TTextFile::Mode::Read) return true;
    while (file.start_ == file.end_ && !file.atEnd_)
        if (!file.Fill()) return true;
    return file.start_ == file.end_;
}

std::string ReadDataLine(TTextFile& file, bool skipEmpty)
{
    std::string_view line;
    while (ReadLine(file, line)) {
        if (line.starts_with("##") || (skipEmpty && line.empty())) continue;
        return std::string(line);
    }
    return {};
}

void WriteText(TTextFile& file, std::string_view text)
{
    if (file.mode_ != TTextFile::Mode::Write || file.error_ != 0) return;
    if (file.buffer_.size() + text.size() < kWriteChunk) {
        file.buffer_.append(text);
        return;
    }
    // Large pieces go out directly instead of through the buffer.
    if (file.Flush()) file.WriteAll(text);
}

void WriteLine(TTextFile& file, std::string_view text)
{
    WriteText(file, text);
    WriteText(file, "\r\n");
}

std::string SystemErrorText(int errorNumber) { return Utf8ToWin1252(std::strerror(errorNumber)); }

std::string WriteErrorText(const std::string& name, int errorNumber)
{
    return "Konnte " + Utf8ToWin1252(name) + " nicht schreiben (" + SystemErrorText(errorNumber) + ").";
}

std::string AbsoluteFileName(const std::string& fileName)
{
    if (fileName.empty()) return fileName;
    std::string whole = fileName;
    if (whole.front() != '/') {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::current_path(ec);
        if (ec) return fileName;
        whole = folder.string() + "/" + fileName;
    }
    std::string out;
    for (std::size_t start = 0; start < whole.size();) {
        std::size_t slash = whole.find('/', start);
        if (slash == std::string::npos) slash = whole.size();
        const std::string_view part = std::string_view(whole).substr(start, slash - start);
        if (!part.empty() && part != ".") out.append("/").append(part);
        start = slash + 1;
    }
    return out.empty() ? "/" : out;
}

SaveStepHook SetSaveStepHook(SaveStepHook hook)
{
    std::swap(hook, saveStepHook);
    return hook;
}

namespace {

bool ReportWriteError(const std::string& createFailMessage, const std::string& fileName, int error)
{
    if (!createFailMessage.empty()) ReportError(WriteErrorText(fileName, error));
    return false;
}

// A device or FIFO ("/dev/null", "/dev/stdout", a pipe) takes the text as it comes; it
// cannot be replaced, and renaming it away would take it from everyone else. The text is
// appended, so that a file the shell opened for "/dev/stdout" with ">>" keeps what it held.
bool WriteStraight(const std::string& target, const std::string& fileName,
                   const std::function<void(TTextFile&)>& writeBody, const std::string& createFailMessage)
{
    TTextFile file;
    if (!OpenFile(file, target, "", O_WRONLY | O_APPEND | O_NOCTTY)) {
        ReportWithName(createFailMessage, fileName);
        return false;
    }
    writeBody(file);
    if (!CloseFile(file)) return ReportWriteError(createFailMessage, fileName, file.Error() ? file.Error() : EIO);
    return true;
}

bool WriteReplacing(const std::string& target, const struct stat* former, const std::string& fileName,
                    const std::function<void(TTextFile&)>& writeBody, const std::string& createFailMessage,
                    Backup backup)
{
    RemoveDeadTemporaries(target);
    const std::string temporary = TemporaryName(target);
    TTextFile file;
    const int createError = RunStep(SaveStep::CreateTemporary, temporary, [&] {
        return OpenFile(file, temporary, "", O_WRONLY | O_CREAT | O_EXCL) ? 0 : (errno = file.Error(), -1);
    });
    if (createError != 0) {
        CloseFile(file);
        ::unlink(temporary.c_str());
        ReportWithName(createFailMessage, fileName);
        return false;
    }
    // The new file takes the permissions (and, where allowed, the owner) of the one it replaces.
    if (former) {
        ::chmod(temporary.c_str(), former->st_mode & 07777);
        if (::chown(temporary.c_str(), former->st_uid, former->st_gid) != 0) {
            // Only the superuser may give a file away; the writer then owns it.
        }
    }

    try {
        writeBody(file);
    } catch (...) {
        CloseFile(file);
        ::unlink(temporary.c_str());
        throw;
    }
    int error = RunStep(SaveStep::SyncTemporary, temporary, [&] {
        if (SyncFile(file)) return 0;
        errno = file.Error() != 0 ? file.Error() : EIO;
        return -1;
    });
    if (!CloseFile(file) && error == 0) error = file.Error() != 0 ? file.Error() : EIO;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return ReportWriteError(createFailMessage, fileName, error);
    }

    const std::string backupName = backup == Backup::Keep ? BackupName(target) : std::string();
    const std::string backupTemporary = former && !backupName.empty() ? PrepareBackup(target, backupName) : "";
    error = RunStep(SaveStep::Replace, target, [&] { return ::rename(temporary.c_str(), target.c_str()); });
    if (error != 0) {
        ::unlink(temporary.c_str());
        if (!backupTemporary.empty()) ::unlink(backupTemporary.c_str());
        return ReportWriteError(createFailMessage, fileName, error);
    }
    // Only now that the new file is in place does the former ".BAK" go.
    if (!backupTemporary.empty())
        CommitBackup(backupTemporary, backupName);
    else if (!former && !backupName.empty())
        RemoveStaleBackup(backupName);
    SyncFolder(target);
    return true;
}

}  // namespace

bool WriteFileSafely(const std::string& fileName, const std::function<void(TTextFile&)>& writeBody,
                     const std::string& createFailMessage, Backup backup)
{
    std::string target = fileName;
    struct stat st{};
    const LinkEnd end = FollowLinks(target);
    if (end == LinkEnd::Process) return WriteStraight(fileName, fileName, writeBody, createFailMessage);
    const bool exists = end == LinkEnd::File && ::stat(target.c_str(), &st) == 0;
    // A loop of links or a folder cannot take a file.
    if (end == LinkEnd::Loop || (exists && S_ISDIR(st.st_mode))) {
        ReportWithName(createFailMessage, fileName);
        return false;
    }
    if (exists && !S_ISREG(st.st_mode)) return WriteStraight(target, fileName, writeBody, createFailMessage);
    return WriteReplacing(target, exists ? &st : nullptr, fileName, writeBody, createFailMessage, backup);
}

bool WriteFileSafely(const std::string& fileName, std::string_view bytes, const std::string& createFailMessage,
                     Backup backup)
{
    return WriteFileSafely(fileName, [bytes](TTextFile& file) { WriteText(file, bytes); }, createFailMessage, backup);
}

}  // namespace pendrix
