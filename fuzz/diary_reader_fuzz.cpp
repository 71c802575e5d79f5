// Fuzzes the diary file reader. Any input must read without a crash, the same through a
// real file as from memory, with the same message for a rejected file and the warning about
// a cut-off last line exactly when the bytes do not end with a line end; a diary that was
// read must write a text that reads again, and after one more write and read the text must
// no longer change.
#include "core/diary_file.h"
#include "core/report_error.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace pendrix;

class RecordingSink final : public ErrorSink {
public:
    void Show(const std::string& message) override { Messages.push_back(message); }
    std::vector<std::string> Messages;
};

void Fail(const char* what)
{
    std::fprintf(stderr, "diary reader fuzz: %s\n", what);
    std::abort();
}

std::string ScratchFile()
{
    return (std::filesystem::temp_directory_path() / ("pendrix-fuzz-" + std::to_string(::getpid()) + ".LTB")).string();
}

// Loading the bytes from a file must give what reading them from memory gives.
void CompareWithFile(std::string_view text, bool readOk, const TLauftagebuch& fromText, const std::string& fehler,
                     RecordingSink& sink)
{
    const std::string name = ScratchFile();
    if (std::FILE* f = std::fopen(name.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    } else {
        Fail("cannot write the scratch file");
    }
    TTagebuchDokument dokument;
    sink.Messages.clear();
    const bool loaded = Laden(dokument, name);
    std::remove(name.c_str());
    if (loaded != readOk) Fail("file and memory disagree on success");
    if (loaded && !(dokument.Tagebuch == fromText)) Fail("file and memory read different diaries");
    if (!loaded && sink.Messages != std::vector<std::string>{fehler})
        Fail("file and memory reject with other messages");
    const bool cut = !text.empty() && text.back() != '\n';
    if (loaded && sink.Messages.size() != (cut ? 1u : 0u)) Fail("the warning about a cut-off line is wrong");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static RecordingSink sink;
    SetErrorSink(&sink);
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    TLauftagebuch first;
    std::string fehler;
    const bool ok = TagebuchAusText(input, first, fehler);
    CompareWithFile(input, ok, first, fehler, sink);
    if (!ok) {
        if (fehler.empty()) Fail("a rejected file has no message");
        return 0;
    }

    // Values like 0.00001 are written as "0.0000" once and then read as zero, so the text
    // settles only after the second write.
    TLauftagebuch second;
    TLauftagebuch third;
    const std::string text2 = TagebuchText(first);
    if (!TagebuchAusText(text2, second, fehler)) Fail("written text does not read");
    const std::string text3 = TagebuchText(second);
    if (!TagebuchAusText(text3, third, fehler)) Fail("written text does not read");
    if (TagebuchText(third) != text3) Fail("written text changes when read and written again");
    return 0;
}
