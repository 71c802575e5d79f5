/*
 * Keeps a markup document in Source, translates it into HTML lines in Output when needed and
 * writes those lines out with CR LF line ends. Add, WriteHeader and WriteFooter change Source and
 * set Modified. Convert clears Output, collects the lines of the sink-based conversion and clears
 * Modified. Both WriteTo overloads convert only while Modified is set. DocumentHead and
 * DocumentFoot build the lines that wrap the body, so a head written after the body lines still
 * ends up in front of them.
 */
#include "html/vektext.h"

#include <ios>
#include <ostream>

namespace pendrix {

namespace {

// Appends each finished HTML line to the list it was given, so that list must outlive the
// collector.
class OutputCollector final : public LineSink {
public:
    explicit OutputCollector(LineList& lines) : lines_(lines) {}
    void Put(std::string_view line) override { lines_.push_back(line); }

private:
    LineList& lines_;
};

}  // namespace

void TVektext::Add(std::string_view line)
{
    Source.push_back(line);
    Modified = true;
}

std::vector<std::string> DocumentHead(std::string_view title, const std::vector<std::string>& headLines,
                                      std::string_view pageColor)
{
    std::vector<std::string> head{"{*<html>*}", "{*<head>*}", "{*<title>*}" + std::string(title) + "{*</title>*}"};
    for (const std::string& line : headLines) head.push_back("{*" + line + "*}");
    head.emplace_back("{*</head>*}");
    head.push_back(pageColor.empty() ? std::string("{*<body>*}")
                                     : "{*<body bgcolor=\"" + std::string(pageColor) + "\">*}");
    return head;
}

std::vector<std::string> DocumentFoot() { return {"{*</body>*}", "{*</html>*}"}; }

void TVektext::WriteHeader(std::string_view title, const std::vector<std::string>& headLines)
{
    const std::vector<std::string> head = DocumentHead(title, headLines, PageColor);
    // Going through the head backwards while pushing to the front keeps its lines in order, with
    // the html line first.
    for (auto line = head.rbegin(); line != head.rend(); ++line) Source.push_front(*line);
    // The head changes the document as much as any added line: a later WriteTo converts again.
    Modified = true;
}

void TVektext::WriteFooter()
{
    for (const std::string& line : DocumentFoot()) Source.push_back(line);
    Modified = true;
}

void TVektext::Convert()
{
    Output.clear();
    OutputCollector collector(Output);
    // Output is cleared first, so each conversion replaces the previous lines instead of adding to
    // them.
    Convert(collector);
    Modified = false;
}

void TVektext::WriteTo(std::ostream& out)
{
    if (Modified) Convert();
    std::string buffer;
    // The lines are written in pieces of about 64 KiB (65536 bytes), so the whole document is
    // never held twice; a piece can be larger by the line that crossed the limit.
    constexpr std::size_t kChunk = 1 << 16;
    for (std::string_view line : Output) {
        buffer.append(line).append("\r\n");
        if (buffer.size() >= kChunk) {
            out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            buffer.clear();
        }
    }
    // Writes the rest, which may be empty. The stream's error state is sticky, so the single check
    // after the flush also catches a failure in an earlier piece.
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    out.flush();
    if (!out) throw std::ios_base::failure("writing the HTML document failed");
}

std::string TVektext::WriteTo()
{
    if (Modified) Convert();
    std::string bytes;
    CrLfBytes out(bytes);
    for (std::string_view line : Output) out.Put(line);
    return bytes;
}

}  // namespace pendrix
