// The diary file: a header of two lines ("ZRT 0.00 - Speicherdatei", version "1") and
// sections opened by marker lines ("#P", "#SCHUHE", "#GREIFART", "#E", "#T", "#S", "#F k")
// holding key lines "key=value". Zero numbers, empty texts and false flags are left out;
// multi-line texts are escaped onto one line ("~t", "~n") and long lines continued ("~e").
//
// Speichern and Laden work on the document; the text pair below them does the same
// without files, for benchmarks and the fuzzer.
#pragma once

#include "core/diary.h"

#include <string>
#include <string_view>

namespace pendrix {

inline constexpr std::string_view kDateiKennung = "ZRT 0.00 - Speicherdatei";

// Writes the diary to fileName. The former file is kept as the ".BAK" backup, and only a
// completely written file takes its place (WriteFileSafely). On success Dateiname is the
// absolute form of fileName and Geaendert is cleared; on failure (reported) the document and
// the files on disk stay as they were.
bool Speichern(TTagebuchDokument& dokument, const std::string& fileName);

// Reads fileName into a new diary that replaces dokument.Tagebuch, and sets Dateiname to the
// absolute form of fileName. A file that cannot be read, or whose identification or version
// is wrong, is reported and leaves the document as it was; only the beginning of a wrong
// first line is read and shown. A file that ends in the middle of a line is loaded as far as
// it goes, with a message that it may be incomplete. Geaendert is not touched.
bool Laden(TTagebuchDokument& dokument, const std::string& fileName);

// The whole text of the diary's file: Windows-1252, CR LF lines.
std::string TagebuchText(const TLauftagebuch& tagebuch);

// Reads the text of a diary file into tagebuch, which is replaced as a whole, and keeps the
// first shoe of each name, as loading does. On a wrong identification or version yields false
// and leaves the message in fehler; tagebuch is then unchanged.
bool TagebuchAusText(std::string_view text, TLauftagebuch& tagebuch, std::string& fehler);

}  // namespace pendrix
