#include "shell/gui/help.h"

#include "core/doc_exec.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QVariant>

#include <filesystem>
#include <utility>

namespace pendrix {
namespace {

constexpr const char* kKontextProperty = "pendrixHilfeKontext";

std::vector<std::string>& Folders()
{
    static std::vector<std::string> folders;
    return folders;
}

int ContextOf(const QObject* object)
{
    const QVariant value = object->property(kKontextProperty);
    return value.isValid() ? value.toInt() : 0;
}

// Catches F1 in an open menu: the menu has the keyboard then, so the window's shortcut
// would not see it.
class MenuHelpFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return QObject::eventFilter(watched, event);
        auto* menu = qobject_cast<QMenu*>(watched);
        const int context = menu && menu->activeAction() ? HilfeKontext(menu->activeAction()) : 0;
        if (context == 0) return QObject::eventFilter(watched, event);
        menu->close();
        HilfeAufrufen(context);
        return true;
    }
};

}  // namespace

void SetHilfeOrdner(std::vector<std::string> folders) { Folders() = std::move(folders); }

const std::vector<std::string>& HilfeOrdner() { return Folders(); }

std::string HilfeDateiPfad()
{
    for (const std::string& folder : Folders()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder + kHilfeDatei, ec)) return folder + kHilfeDatei;
    }
    return (Folders().empty() ? std::string() : Folders().front()) + kHilfeDatei;
}

bool HilfeAufrufen(int context) { return DocExec(HilfeDateiPfad() + "#" + std::to_string(context), 3); }

void SetHilfeKontext(QWidget* window, int context)
{
    // A second F1 shortcut in the same window would make the key ambiguous, and neither
    // would fire; a window that changes its topic keeps its one shortcut.
    const bool hatTaste = window->property(kKontextProperty).isValid();
    window->setProperty(kKontextProperty, context);
    if (hatTaste) return;
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, window, [window] { HilfeAufrufen(HilfeKontext(window)); });
}

int HilfeKontext(const QWidget* window) { return ContextOf(window); }

void SetHilfeKontext(QAction* action, int context) { action->setProperty(kKontextProperty, context); }

int HilfeKontext(const QAction* action) { return ContextOf(action); }

void HilfeInMenue(QMenu* menu) { menu->installEventFilter(new MenuHelpFilter(menu)); }

}  // namespace pendrix
