// Opening a finished document (an HTML report, a help page) with the program the desktop
// associates with its type. The window program installs the desktop opener; the library and
// the command-line tool have none (DocExec then reports nothing and yields false); tests
// install a recorder.
#pragma once

#include <string>

namespace pendrix {

class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // Opens path (a file name, for help pages possibly followed by "#" and an anchor);
    // reports its own failure messages; true when the program was started.
    virtual bool Open(const std::string& path, int showMode) = 0;
};

// Installs opener (not owned), returns the one installed before; nullptr removes it.
DocumentOpener* SetDocumentOpener(DocumentOpener* opener);

bool DocExec(const std::string& path, int showMode);

}  // namespace pendrix
