#include "html/page.h"

#include "html/line_list.h"

#include <algorithm>
#include <future>

namespace pendrix {

namespace {

// Steps per run: long enough that handing a run over costs nothing worth counting, short
// enough that the progress moves and a run's markup takes little memory.
constexpr std::size_t kStepsPerRun = 8192;

LineList WriteRun(const PageBody& body, std::size_t from, std::size_t to)
{
    LineList lines;
    body.Write(from, to, [&lines](std::string_view line) { lines.push_back(line); });
    return lines;
}

}  // namespace

void WritePage(const PageFrame& frame, const PageBody& body, const PageProgress& progress, LineSink& out)
{
    TVektext engine;
    engine.PageColor = frame.PageColor;
    engine.TableColor = frame.TableColor;
    engine.HeaderColor = frame.HeaderColor;
    engine.BeginLines(out);
    for (const std::string& line : DocumentHead(frame.Title, frame.StyleLines, engine.PageColor))
        engine.ConvertLine(line);
    // While the engine converts one run of steps, the next run's markup is written on
    // another thread.
    const auto run = [&body](std::size_t from, std::size_t to) {
        return std::async(std::launch::async, WriteRun, std::cref(body), from, to);
    };
    std::size_t to = std::min(body.Steps, kStepsPerRun);
    std::future<LineList> next = run(0, to);
    for (;;) {
        const LineList lines = next.get();
        const std::size_t done = to;
        if (done < body.Steps) {
            to = std::min(body.Steps, done + kStepsPerRun);
            next = run(done, to);
        }
        for (std::string_view line : lines) engine.ConvertLine(line);
        if (progress) progress(done, body.Steps);
        if (done == body.Steps) break;
    }
    for (const std::string& line : DocumentFoot()) engine.ConvertLine(line);
    engine.EndLines();
}

}  // namespace pendrix
