#include "reports/report_html.h"

#include "core/files.h"
#include "core/helper_thread.h"
#include "html/line_list.h"
#include "html/vektext_stream.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <utility>

namespace pendrix {

namespace {

// Collects the finished HTML lines as the file's bytes.
class HtmlBytes final : public LineSink {
public:
    explicit HtmlBytes(std::string& bytes) : bytes_(bytes) {}
    void Put(std::string_view line) override
    {
        bytes_ += line;
        bytes_ += "\r\n";
    }

private:
    std::string& bytes_;
};

// Units whose markup goes from the helper thread to the engine in one piece.
constexpr std::size_t kEinheitenJeStueck = 2048;
// From this many units on, a helper thread writes the markup while the engine converts it.
constexpr std::size_t kMitHelferAb = 8 * kEinheitenJeStueck;

// The markup of a run of units, and how many of the diary's units are done with it.
struct TStueck {
    LineList Zeilen;
    std::size_t Bis = 0;
};

// The runs of markup on their way from the helper thread to the engine, in order.
class TStueckSchlange {
public:
    void Hinein(TStueck stueck)
    {
        {
            const std::lock_guard lock(mutex_);
            stuecke_.push_back(std::move(stueck));
        }
        geaendert_.notify_one();
    }
    // No more runs will come.
    void Schluss()
    {
        {
            const std::lock_guard lock(mutex_);
            schluss_ = true;
        }
        geaendert_.notify_one();
    }
    // The next run; false once there is none left.
    bool Heraus(TStueck& stueck)
    {
        std::unique_lock lock(mutex_);
        geaendert_.wait(lock, [this] { return schluss_ || !stuecke_.empty(); });
        if (stuecke_.empty()) return false;
        stueck = std::move(stuecke_.front());
        stuecke_.pop_front();
        return true;
    }
    // The engine gave up: the helper stops at its next run.
    void Abbrechen() { abgebrochen_ = true; }
    bool Abgebrochen() const { return abgebrochen_; }

private:
    std::mutex mutex_;
    std::condition_variable geaendert_;
    std::deque<TStueck> stuecke_;
    bool schluss_ = false;
    std::atomic<bool> abgebrochen_ = false;
};

// For a long diary: a helper thread writes the markup in runs of units while the engine
// converts the runs already written, with a report of progress after each run.
class TMarkupMitHelfer {
public:
    TMarkupMitHelfer(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl, const TFilterEinstellungen& filter,
                     const TBerichtFortschritt& fortschritt)
        : tagebuch_(tagebuch), auswahl_(auswahl), filter_(filter), fortschritt_(fortschritt)
    {
    }

    void Einheiten(TVektextStrom& strom) const
    {
        TStueckSchlange schlange;
        HelperThread helfer;
        helfer.Start([this, &schlange] {
            try {
                Schreiben(schlange);
            } catch (...) {
                schlange.Schluss();
                throw;
            }
            schlange.Schluss();
        });
        try {
            for (TStueck stueck; schlange.Heraus(stueck);) {
                for (std::string_view zeile : stueck.Zeilen) strom.Add(zeile);
                if (fortschritt_) fortschritt_(stueck.Bis, tagebuch_.Einheiten.size());
            }
        } catch (...) {
            schlange.Abbrechen();
            throw;
        }
        helfer.Wait();
    }

private:
    void Schreiben(TStueckSchlange& schlange) const
    {
        const std::size_t alle = tagebuch_.Einheiten.size();
        for (std::size_t von = 0; von < alle && !schlange.Abgebrochen(); von += kEinheitenJeStueck) {
            TStueck stueck;
            stueck.Bis = std::min(alle, von + kEinheitenJeStueck);
            BerichtsEinheiten(tagebuch_, auswahl_, filter_, von, stueck.Bis,
                              [&stueck](std::string_view zeile) { stueck.Zeilen.push_back(zeile); });
            schlange.Hinein(std::move(stueck));
        }
    }

    const TLauftagebuch& tagebuch_;
    const TBerichtsAuswahl& auswahl_;
    const TFilterEinstellungen& filter_;
    const TBerichtFortschritt& fortschritt_;
};

TVektext Engine(const TGlobalSettings& layout)
{
    TVektext engine;
    engine.PageColor = layout.Bg;
    engine.TableColor = layout.TabBg;
    engine.HeaderColor = layout.TabHeaderBg;
    return engine;
}

// The page in one piece: every markup line into the engine, which converts them with a
// report of progress per line.
std::string SeiteInEinemStueck(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl,
                               const TFilterEinstellungen& filter, const TGlobalSettings& layout,
                               const TBerichtFortschritt& fortschritt)
{
    TVektext engine = Engine(layout);
    std::size_t markup = 0;
    BerichtSchreiben(tagebuch, auswahl, filter, [&engine, &markup](std::string_view zeile) {
        engine.Add(zeile);
        markup += zeile.size();
    });
    engine.WriteHeader(auswahl.Titel, layout.Stilanweisungen);
    engine.WriteFooter();
    engine.Progress = fortschritt;
    std::string html;
    // Table markup grows by one half to two thirds on its way to HTML; reserving enough
    // avoids copying a long page when the string grows.
    html.reserve(2 * markup + 4096);
    HtmlBytes sink(html);
    engine.Convert(sink);
    return html;
}

// The page converted while a helper thread writes its markup. False when the engine could
// not place the style block while streaming (a body line in the markup after the table
// began), which the report's escaped texts never make.
bool SeiteImStrom(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl, const TFilterEinstellungen& filter,
                  const TGlobalSettings& layout, const TBerichtFortschritt& fortschritt, std::string& html)
{
    TVektext engine = Engine(layout);
    // A table row of markup grows by about two thirds on its way to HTML; reserving enough
    // avoids copying a long page when the string grows.
    html.reserve(tagebuch.Einheiten.size() * 256 + 4096);
    HtmlBytes sink(html);
    TVektextStrom strom(engine, sink, auswahl.Titel, layout.Stilanweisungen);
    const TZeilenZiel hinein = [&strom](std::string_view zeile) { strom.Add(zeile); };
    BerichtsAnfang(tagebuch, auswahl, hinein);
    TMarkupMitHelfer(tagebuch, auswahl, filter, fortschritt).Einheiten(strom);
    BerichtsEnde(auswahl, hinein);
    return strom.Finish();
}

}  // namespace

std::string BerichtHtml(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl,
                        const TFilterEinstellungen& filter, const TGlobalSettings& layout,
                        const TBerichtFortschritt& fortschritt)
{
    // A long diary on a machine with a core to spare is written on two threads at once; on
    // one thread, writing all markup first and converting it then is the faster way.
    if (tagebuch.Einheiten.size() >= kMitHelferAb && HelperThread::Worthwhile()) {
        std::string html;
        if (SeiteImStrom(tagebuch, auswahl, filter, layout, fortschritt, html)) return html;
    }
    return SeiteInEinemStueck(tagebuch, auswahl, filter, layout, fortschritt);
}

bool BerichtSpeichern(const std::string& fileName, const std::string& html)
{
    return WriteFileSafely(fileName, html, "Konnte & nicht anlegen.", Backup::None);
}

}  // namespace pendrix
