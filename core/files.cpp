#include "core/files.h"

#include "core/encoding.h"
#include "core/report_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pendrix {
namespace {

constexpr std::size_t kReadChunk = 256 * 1024;
constexpr std::size_t kWriteChunk = 256 * 1024;
constexpr std::uint64_t kWritebackStep = 4 * 1024 * 1024;

void ReportWithName(const std::string& message, const std::string& fileName)
{
    if (message.empty()) return;
    std::string text = message;
    if (const std::size_t amp = text.find('&'); amp != std::string::npos)
        text.replace(amp, 1, Utf8ToWin1252(fileName));
    ReportError(text);
}

bool Exists(const std::string& fileName)
{
    struct stat st {};
    return ::lstat(fileName.c_str(), &st) == 0;
}

std::string UpperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The backup test ignores letter case, so that "lauf.bak" is never backed up onto itself.
bool IsBakExtension(const std::string& extension)
{
    return UpperAscii(extension) == ".BAK";
}

// A name for the new file beside the target that no other file has yet.
std::string TemporaryName(const TFileNameParts& parts, unsigned attempt)
{
    static unsigned counter = 0;
    return parts.Verzeichnis + "." + parts.Name + parts.Erweiterung + ".tmp" + std::to_string(::getpid()) + "-" +
           std::to_string(++counter) + "-" + std::to_string(attempt);
}

void SyncFolder(const TFileNameParts& parts)
{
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

void MakeBackup(const std::string& fileName)
{
    const TFileNameParts parts = SplitFileName(fileName, false);
    if (IsBakExtension(parts.Erweiterung)) return;
    // Folder and base name stay as they are: on Linux an upper-cased name is another file.
    const std::string stem = parts.Verzeichnis + parts.Name;
    const std::string backup = stem + ".BAK";
    if (Exists(backup) && ::unlink(backup.c_str()) != 0)
        ReportError("Existierende Datei " + Utf8ToWin1252(stem) + ".BAK konnte nicht gel\xf6scht werden.");
    if (Exists(fileName) && ::rename(fileName.c_str(), backup.c_str()) != 0)
        ReportError(Utf8ToWin1252(stem) + ".BAK konnte nicht angelegt werden.");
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
    const int fd = ::open(fileName.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) {
        file.error_ = errno;
        ReportWithName(message, fileName);
        return false;
    }
    struct stat st {};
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

std::string SystemErrorText(int errorNumber)
{
    return Utf8ToWin1252(std::strerror(errorNumber));
}

bool WriteFileSafely(const std::string& fileName, const std::function<void(TTextFile&)>& writeBody,
                     const std::string& createFailMessage, Backup backup)
{
    // A folder cannot be replaced by a file; renaming would move it to the backup name.
    struct stat target {};
    const bool targetExists = ::stat(fileName.c_str(), &target) == 0;
    if (targetExists && S_ISDIR(target.st_mode)) {
        ReportWithName(createFailMessage, fileName);
        return false;
    }

    const TFileNameParts parts = SplitFileName(fileName, false);
    TTextFile file;
    std::string temporary;
    for (unsigned attempt = 0;; ++attempt) {
        temporary = TemporaryName(parts, attempt);
        if (OpenFile(file, temporary, "", O_WRONLY | O_CREAT | O_EXCL)) break;
        if (file.Error() != EEXIST || attempt >= 100) {
            ReportWithName(createFailMessage, fileName);
            return false;
        }
    }
    // The new file takes the permissions of the one it replaces.
    if (targetExists) ::chmod(temporary.c_str(), target.st_mode & 07777);

    writeBody(file);
    const bool synced = SyncFile(file);
    const bool closed = CloseFile(file);
    if (!synced || !closed) {
        const int error = file.Error() != 0 ? file.Error() : EIO;
        ::unlink(temporary.c_str());
        if (!createFailMessage.empty()) ReportError(SystemErrorText(error));
        return false;
    }

    const bool keep = backup == Backup::Keep;
    const bool movedAway = keep && targetExists && !IsBakExtension(parts.Erweiterung);
    if (keep) MakeBackup(fileName);
    if (::rename(temporary.c_str(), fileName.c_str()) != 0) {
        const int error = errno;
        // Put the former file back under its name when the backup step had moved it.
        const std::string backupName = parts.Verzeichnis + parts.Name + ".BAK";
        if (movedAway && !Exists(fileName)) ::rename(backupName.c_str(), fileName.c_str());
        ::unlink(temporary.c_str());
        if (!createFailMessage.empty()) ReportError(SystemErrorText(error));
        return false;
    }
    SyncFolder(parts);
    return true;
}

bool WriteFileSafely(const std::string& fileName, std::string_view bytes, const std::string& createFailMessage,
                     Backup backup)
{
    return WriteFileSafely(fileName, [bytes](TTextFile& file) { WriteText(file, bytes); }, createFailMessage, backup);
}

}  // namespace pendrix
