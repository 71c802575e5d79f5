/*
 * Keeps one process-wide opener pointer that SetDocumentOpener swaps and DocExec forwards to,
 * yielding false while none is installed.
 */
#include "core/doc_exec.h"

namespace pendrix {
namespace {
DocumentOpener* currentOpener = nullptr;
}  // namespace

DocumentOpener* SetDocumentOpener(DocumentOpener* opener)
{
    DocumentOpener* previous = currentOpener;
    currentOpener = opener;
    return previous;
}

bool DocExec(const std::string& path, int showMode)
{
    return currentOpener != nullptr && currentOpener->Open(path, showMode);
}

}  // namespace pendrix
