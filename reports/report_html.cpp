#include "reports/report_html.h"

#include "core/files.h"
#include "html/vektext.h"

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

}  // namespace

std::string BerichtHtml(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl,
                        const TFilterEinstellungen& filter, const TGlobalSettings& layout,
                        const TBerichtFortschritt& fortschritt)
{
    TVektext engine;
    std::size_t markup = 0;
    BerichtSchreiben(tagebuch, auswahl, filter, [&engine, &markup](std::string_view zeile) {
        engine.Add(zeile);
        markup += zeile.size();
    });
    engine.PageColor = layout.Bg;
    engine.TableColor = layout.TabBg;
    engine.HeaderColor = layout.TabHeaderBg;
    engine.WriteHeader(auswahl.Titel, layout.Stilanweisungen);
    engine.WriteFooter();
    engine.Progress = fortschritt;
    std::string html;
    // Table markup grows by one half to two thirds on its way to HTML; reserving enough avoids
    // copying a long page when the string grows.
    html.reserve(2 * markup + 4096);
    HtmlBytes sink(html);
    engine.Convert(sink);
    return html;
}

bool BerichtSpeichern(const std::string& fileName, const std::string& html)
{
    return WriteFileSafely(fileName, html, "Konnte & nicht anlegen.", Backup::None);
}

}  // namespace pendrix
