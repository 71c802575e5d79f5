/*
 * Support for the window tests. A global gtest environment owns the single QApplication, and
 * helpers make a window active, end a dialog a test left open, and imitate leaving an input field.
 */
#include "tests/dialogs/dialogs_gui_support.h"

#include <QDialog>
#include <QFocusEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace pendrix::test {
namespace {

// One application object for all window tests, made before the first test runs.
class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        // argc and argv are static because QApplication keeps referring to them for as long as it
        // exists.
        static int argc = 1;
        static char name[] = "dialogs_gui_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};

// Registering at static initialisation makes gtest call SetUp before the first test and TearDown
// after the last.
[[maybe_unused]] ::testing::Environment* const qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

void Aktivieren(QWidget* dialog)
{
    dialog->activateWindow();
    QApplication::setActiveWindow(dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
}

void SchliessenUeberwachen(QWidget* dialog)
{
    // If the dialog is still visible after 3 s, the test fails and the dialog is rejected or
    // closed, so a blocking exec() returns. The QPointer becomes null if the widget was deleted in
    // the meantime.
    QTimer::singleShot(3000, [offen = QPointer<QWidget>(dialog)] {
        if (offen.isNull() || !offen->isVisible()) return;
        ADD_FAILURE() << "the dialog was not closed";
        if (auto* d = qobject_cast<QDialog*>(offen.data())) d->reject();
        else offen->close();
    });
}

void Verlassen(QWidget* feld)
{
    // Sending a FocusOut with a tab reason starts the field's leave handling without moving the
    // real focus.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(feld, &out);
}

}  // namespace pendrix::test
