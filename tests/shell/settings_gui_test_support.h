// Helpers for the tests of the file dialogs and window geometry on the offscreen platform.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QString>

#include <functional>

namespace pendrix::test {

// A dialog class whose window is driven by the test instead of being shown modally: drive
// gets the filled, shown window and returns its result code.
template <typename Dialog>
class DrivenDialog : public Dialog {
public:
    explicit DrivenDialog(std::function<int(QDialog&)> drive) : drive_(std::move(drive)) {}

protected:
    int RunWindow(QDialog& window) override
    {
        window.show();
        return drive_(window);
    }

private:
    std::function<int(QDialog&)> drive_;
};

// The texts of a list's items, in order.
QStringList ItemTexts(const QListWidget* list);
// A mouse click on the item with this text; fails the test when there is none.
void ClickItem(QListWidget* list, const QString& text);

template <typename Widget>
Widget* Child(QDialog& window, const char* name)
{
    return window.findChild<Widget*>(QString::fromLatin1(name));
}

}  // namespace pendrix::test
