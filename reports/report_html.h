// The unit report as the page "BERICHT.HTM": the markup lines go straight into the engine,
// which gets the user's colours, the page title and style lines in the document head, and
// the foot. For a long diary a helper thread writes the markup while the engine converts
// what is written.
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

// Called while the page is written with what is done and what there is in all, so that a
// window can show progress: markup lines converted, or for a long diary written on two
// threads units looked at.
using TBerichtFortschritt = std::function<void(std::size_t, std::size_t)>;

// The HTML bytes of the page (CR LF lines, Windows-1252); the page title is auswahl.Titel.
std::string BerichtHtml(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl,
                        const TFilterEinstellungen& filter, const TGlobalSettings& layout,
                        const TBerichtFortschritt& fortschritt = {});

// Writes the page to fileName; reports "Konnte & nicht anlegen." (or the system's error)
// and yields false when it cannot. A failed write leaves the former page as it was.
bool BerichtSpeichern(const std::string& fileName, const std::string& html);

}  // namespace pendrix
