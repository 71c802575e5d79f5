// The file routines every file-writing part of the program shares: the backup of the former
// file, text files opened with a message that names the file, a line reader that skips
// comment lines, splitting a file name, and writing a whole file so that a failure never
// leaves a half-written file in place of a good one.
//
// File names are native Linux byte strings (UTF-8); messages are Windows-1252, so a file name
// is converted before it is put into one. Every failure is reported through ReportError.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace pendrix {

struct TFileNameParts {
    std::string Verzeichnis;  // with its trailing "/", empty when the name has no folder
    std::string Name;         // base name without the extension
    std::string Erweiterung;  // from the last "." of the name on, empty when there is none
    bool operator==(const TFileNameParts&) const = default;
};

// Splits a file name into folder, base name and extension. With upperCase the three parts
// are upper-cased; only ASCII letters change, because the other bytes of a UTF-8 name are
// parts of multi-byte characters.
TFileNameParts SplitFileName(const std::string& fileName, bool upperCase);

// The backup name of a file: folder and base name as in fileName, the extension replaced by
// ".BAK"; empty for a file whose own extension is ".BAK" in any letter case (it has none).
std::string BackupName(const std::string& fileName);

// Keeps an existing file under the backup name as well, replacing a stale backup; the file
// itself stays under its name (the backup is a second name of it, or a copy where the file
// system has no hard links). Of a missing file only the stale backup is deleted. Failures
// are reported; the caller goes on writing either way.
void MakeBackup(const std::string& fileName);

// A text file opened by one of the Open routines. Reading splits lines at LF and drops one
// CR before it, so files written on Linux read like those with CR LF; writing is buffered.
class TTextFile {
public:
    TTextFile() = default;
    ~TTextFile();  // closes silently
    TTextFile(const TTextFile&) = delete;
    TTextFile& operator=(const TTextFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // The errno of the first failed read or write, 0 while none failed.
    int Error() const { return error_; }
    // True once the last line was handed out and the file did not end with a line end:
    // a copy broken off or a full medium cuts a file in the middle of a line.
    bool EndedMidLine() const { return endedMidLine_; }

private:
    enum class Mode { Closed, Read, Write };
    friend bool OpenFile(TTextFile&, const std::string&, const std::string&, int);
    friend bool CloseFile(TTextFile&);
    friend bool SyncFile(TTextFile&);
    friend bool ReadLine(TTextFile&, std::string_view&);
    friend bool ReadFirstLine(TTextFile&, std::string_view&, std::size_t);
    bool ReadLineSlow(std::string_view& line);
    friend bool Eof(TTextFile&);
    friend void WriteText(TTextFile&, std::string_view);
    bool Fill();
    bool Flush();
    bool WriteAll(std::string_view bytes);

    int fd_ = -1;
    Mode mode_ = Mode::Closed;
    int error_ = 0;
    std::string buffer_;
    std::size_t start_ = 0;        // reading: first byte not yet handed out
    std::size_t end_ = 0;          // reading: end of the bytes read so far
    std::uint64_t written_ = 0;    // writing: bytes written so far
    std::uint64_t writeback_ = 0;  // writing: bytes handed to the disk early
    bool atEnd_ = false;           // reading: the file has no more bytes
    bool endedMidLine_ = false;
};

// Open routines: true on success. On failure the message is reported with its first "&"
// replaced by the file name; an empty message keeps the failure silent.
bool OpenForRead(TTextFile& file, const std::string& fileName, const std::string& message);
bool OpenForWrite(TTextFile& file, const std::string& fileName, const std::string& message);
bool OpenForAppend(TTextFile& file, const std::string& fileName, const std::string& message);

// Writes what is buffered and closes; false (silently) when a write or the close failed.
bool CloseFile(TTextFile& file);
// Writes what is buffered and asks the system to put the file on the disk.
bool SyncFile(TTextFile& file);

// The next line, valid until the next read; false at the end of the file or on a read error
// (Error() tells them apart). Lines may be of any length. The common case, a whole line in
// the buffer, is inline: the diary reader calls this for every one of millions of lines.
namespace detail {
// The first LF in [p, end), or nullptr. Most lines are a dozen bytes long: one 16-byte
// comparison finds their end, where a call to memchr costs more than the search.
inline const char* FindLf(const char* p, const char* end)
{
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)));
        if (mask != 0) return p + __builtin_ctz(mask);
    }
#endif
    return static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
}
}  // namespace detail

inline bool ReadLine(TTextFile& file, std::string_view& line)
{
    const char* data = file.buffer_.data();
    const char* lf = file.mode_ == TTextFile::Mode::Read && file.start_ < file.end_
                         ? detail::FindLf(data + file.start_, data + file.end_)
                         : nullptr;
    if (!lf) return file.ReadLineSlow(line);
    const auto stop = static_cast<std::size_t>(lf - data);
    std::size_t length = stop - file.start_;
    if (length > 0 && data[stop - 1] == '\r') --length;
    line = std::string_view(data + file.start_, length);
    file.start_ = stop + 1;
    return true;
}
// The first line of a file that may hold anything: at most limit bytes are looked at, so a
// large file without line breaks is not read whole. A longer line comes out cut to limit
// bytes. Reading on with ReadLine afterwards continues after the line (or the cut).
bool ReadFirstLine(TTextFile& file, std::string_view& line, std::size_t limit);
// True when no line is left to read.
bool Eof(TTextFile& file);
// The next line that does not begin with "##" (and, with skipEmpty, is not empty); an empty
// text at the end of the file.
std::string ReadDataLine(TTextFile& file, bool skipEmpty);

void WriteText(TTextFile& file, std::string_view text);
// Writes text and CR LF.
void WriteLine(TTextFile& file, std::string_view text);

// The system's text for an errno value, as Windows-1252 for a message.
std::string SystemErrorText(int errorNumber);
// "Konnte <name> nicht schreiben (<the system's text>)." for a write that failed after the
// file was created; name is a native file name (or a description such as "die
// Standardausgabe").
std::string WriteErrorText(const std::string& name, int errorNumber);

// The absolute form of a file name: relative names are taken from the current folder, "."
// parts and doubled "/" are left out. ".." stays, because a folder before it may be a link.
std::string AbsoluteFileName(const std::string& fileName);

// Writes a whole file so that its name always holds a whole file, the former one or the
// new one, whatever happens meanwhile (a full disk, a crash, a kill):
//  - the text goes to a new file in the target's folder, which is flushed to the disk and
//    closed, every step checked;
//  - with Backup::Keep the former file gets the backup name as a second name (a copy where
//    the file system has no hard links), still under a temporary name;
//  - the new file is renamed onto the target in one step; only then the temporary backup
//    replaces the former ".BAK" (a stale ".BAK" of a file that did not exist is deleted).
// On a failure the new file is removed, the target and its ".BAK" stay as they were, and the
// failure is reported: createFailMessage (with "&" for the name) when the file cannot be
// created, else WriteErrorText. An empty createFailMessage keeps every failure silent.
// Backup::None leaves the backup steps out (the settings file and the reports keep none).
//
// A symbolic link is written through: the file it points at is replaced, with its backup
// beside it, and the link stays. A device or FIFO (as "/dev/stdout") is written into
// directly, without backup or rename. A folder is refused as a file that cannot be created.
// Temporary files that earlier writes of the same file left behind when their process was
// killed are removed first. writeBody writes the contents with WriteText/WriteLine; an
// exception from it removes the new file and passes on.
enum class Backup { Keep, None };
bool WriteFileSafely(const std::string& fileName, const std::function<void(TTextFile&)>& writeBody,
                     const std::string& createFailMessage, Backup backup = Backup::Keep);
bool WriteFileSafely(const std::string& fileName, std::string_view bytes, const std::string& createFailMessage,
                     Backup backup = Backup::Keep);

// The system operations of a safe write, in their order, for tests that stop or fail it
// between two of them.
enum class SaveStep {
    CreateTemporary,   // the new file is created
    SyncTemporary,     // its contents are put on the disk
    LinkBackup,        // the former file gets its temporary backup name
    CopyBackup,        // ... by a copy, when linking failed
    Replace,           // the new file is renamed onto the target
    ReplaceBackup,     // the temporary backup is renamed onto the ".BAK"
    RemoveStaleBackup  // the ".BAK" of a file that did not exist is deleted
};
// Called before each step with the name the step works on; a result other than 0 makes the
// step fail with that errno instead of running it. Returns the hook installed before; an
// empty hook (the default) runs every step.
using SaveStepHook = std::function<int(SaveStep, const std::string&)>;
SaveStepHook SetSaveStepHook(SaveStepHook hook);

}  // namespace pendrix
