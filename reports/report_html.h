// The unit report as the page "BERICHT.HTM": the report's markup, unit by unit, through the
// page function, with the user's colours, the page title and the user's style lines.
#pragma once

#include "core/diary.h"
#include "reports/filter.h"
#include "reports/report_builder.h"
#include "shell/global_settings.h"

#include <cstddef>
#include <functional>
#include <string>

namespace pendrix {

inline constexpr const char* kBerichtDatei = "BERICHT.HTM";

// Called while the page is written with the diary's units looked at so far and the units
// in all, so that a window can show progress.
using TBerichtFortschritt = std::function<void(std::size_t, std::size_t)>;

// The HTML bytes of the page (CR LF lines, Windows-1252); the page title is auswahl.Titel.
std::string BerichtHtml(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl,
                        const TFilterEinstellungen& filter, const TGlobalSettings& layout,
                        const TBerichtFortschritt& fortschritt = {});

// Writes the page to fileName; reports "Konnte & nicht anlegen." (or the system's error)
// and yields false when it cannot. A failed write leaves the former page as it was.
bool BerichtSpeichern(const std::string& fileName, const std::string& html);

}  // namespace pendrix
