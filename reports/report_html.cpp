#include "reports/report_html.h"

#include "core/files.h"
#include "html/page.h"

namespace pendrix {

std::string BerichtHtml(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl,
                        const TFilterEinstellungen& filter, const TGlobalSettings& layout,
                        const TBerichtFortschritt& fortschritt)
{
    const PageFrame frame{layout.Bg, layout.TabBg, layout.TabHeaderBg, auswahl.Titel, layout.Stilanweisungen};
    const std::size_t alle = tagebuch.Einheiten.size();
    // The steps are the diary's units; the heading comes with the first, the end with the last.
    const PageBody body{alle, [&](std::size_t von, std::size_t bis, const MarkupLineTarget& zeile) {
                            if (von == 0) BerichtsAnfang(tagebuch, auswahl, zeile);
                            BerichtsEinheiten(tagebuch, auswahl, filter, von, bis, zeile);
                            if (bis == alle) BerichtsEnde(auswahl, zeile);
                        }};
    std::string html;
    // Room for a page of table rows, so that a long page is not copied while it grows.
    html.reserve(alle * 256 + 4096);
    CrLfBytes seite(html);
    WritePage(frame, body, fortschritt, seite);
    return html;
}

bool BerichtSpeichern(const std::string& fileName, const std::string& html)
{
    return WriteFileSafely(fileName, html, "Konnte & nicht anlegen.", Backup::None);
}

}  // namespace pendrix
