#include "tests/support/gui_support.h"

#include <QDialog>
#include <QFocusEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace pendrix::test {
void Aktivieren(QWidget* dialog)
{
    dialog->activateWindow();
    QApplication::setActiveWindow(dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
}

void SchliessenUeberwachen(QWidget* dialog)
{
    QTimer::singleShot(3000, [offen = QPointer<QWidget>(dialog)] {
        if (offen.isNull() || !offen->isVisible()) return;
        ADD_FAILURE() << "the dialog was not closed";
        if (auto* d = qobject_cast<QDialog*>(offen.data())) d->reject();
        else offen->close();
    });
}

void Verlassen(QWidget* feld)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(feld, &out);
}

}  // namespace pendrix::test
