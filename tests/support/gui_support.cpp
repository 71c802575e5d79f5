/*
 * Helpers that let window tests act as a user: activate a window, leave a field, and answer a
 * question box. FrageBeantworten hands its answer to ImModalenDialog, which polls for the box.
 * SchliessenUeberwachen sets a later check, so a box the answer left open is closed instead of
 * blocking the test.
 */
#include "tests/support/gui_support.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFocusEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace pendrix::test {
void Aktivieren(QWidget* dialog)
{
    dialog->activateWindow();
    QApplication::setActiveWindow(dialog);
    // Failure is recorded but non-fatal, so the test goes on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
}

void SchliessenUeberwachen(QWidget* dialog)
{
    // The QPointer turns null if the dialog is deleted within the 3 seconds, so the check never
    // touches a freed widget.
    QTimer::singleShot(3000, [offen = QPointer<QWidget>(dialog)] {
        if (offen.isNull() || !offen->isVisible()) return;
        ADD_FAILURE() << "the dialog was not closed";
        // Rejecting a QDialog ends its modal loop; any other widget is closed.
        if (auto* d = qobject_cast<QDialog*>(offen.data()))
            d->reject();
        else
            offen->close();
    });
}

void Verlassen(QWidget* feld)
{
    // Sent straight to the field; the focus itself does not move.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(feld, &out);
}

void FrageBeantworten(const char* knopf, QString* frage)
{
    ImModalenDialog<QMessageBox>([knopf, frage](QMessageBox& box) {
        *frage = box.text();
        for (QAbstractButton* b : box.buttons()) {
            if (b->text() == QString::fromLatin1(knopf)) {
                b->click();
                return;
            }
        }
        // No button with that caption: the box is rejected so the modal loop ends and the test
        // fails instead of hanging.
        ADD_FAILURE() << "the question has no button " << knopf;
        box.reject();
    });
}

}  // namespace pendrix::test
