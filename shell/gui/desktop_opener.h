// DocExec on the Linux desktop: a report or help page is handed to the program the desktop
// associates with its type. The checks come first so that the user learns which part of the
// name is wrong: a missing folder, then a missing file. Then the default application of the
// document's MIME type is asked for: when the desktop names none, the user learns so with the
// document's full path, instead of a launcher that fails where nobody sees it.
#pragma once

#include "core/doc_exec.h"

#include <QUrl>

#include <functional>
#include <optional>
#include <string>

namespace pendrix {

class TDesktopOpener final : public DocumentOpener {
public:
    // Hands the URL to the desktop; true when a program was started.
    using Launcher = std::function<bool(const QUrl& url)>;
    // The desktop file of the default application for a MIME type, "" when there is none,
    // nothing when the desktop cannot be asked.
    using DefaultApplication = std::function<std::optional<std::string>(const std::string& mimeType)>;

    // The desktop's own launcher and xdg-mime.
    TDesktopOpener();
    TDesktopOpener(Launcher launch, DefaultApplication defaultApplication);

    // path is a file name in the file system's encoding, for help pages perhaps followed by
    // "#" and an anchor, which becomes the URL's fragment. Messages name the file with its
    // full path. showMode is left to the program.
    bool Open(const std::string& path, int showMode) override;

private:
    Launcher launch_;
    DefaultApplication defaultApplication_;
};

// The URL a path with an optional "#anchor" stands for; the anchor is taken off only when the
// whole path does not name a file, so a file name containing "#" still works.
QUrl DocumentUrl(const std::string& path);

}  // namespace pendrix
