// Helpers of the window tests: the program state in a fresh folder, answering a modal dialog
// that a command opens, and leaving a field as the user would. Every window test program
// gets them.
#pragma once

#include "shell/app_context.h"
#include "shell/gui/window_registry.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace pendrix::test {

// The state of a program started in an empty folder: default lists, no diary file.
class ContextInTempDir {
public:
    ContextInTempDir() : ctx(std::make_unique<TAppContext>(dir.Path().string() + "/")) {}
    TempDir dir;
    std::unique_ptr<TAppContext> ctx;
};

// Makes the dialog the active window, so that its shortcuts work as for the user.
void Aktivieren(QWidget* dialog);
// Fails the test and closes the dialog when it is still open a while later, so that a dialog
// the test did not close cannot hang the test.
void SchliessenUeberwachen(QWidget* dialog);

// Once a modal dialog of type T is shown (by the command the test runs next), makes it the
// active window and hands it to answer; answer must close it. Fails the test when none
// appears or when it stays open.
template <typename T>
void ImModalenDialog(std::function<void(T&)> answer)
{
    auto* timer = new QTimer;
    auto versuche = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, versuche, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            Aktivieren(dialog);
            answer(*dialog);
            SchliessenUeberwachen(dialog);
        } else if (++*versuche > 200) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal dialog of the expected type appeared";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
        }
    });
    timer->start(10);
}

// Whether the main window's command opens the window T from the program's window list; the
// window is closed again at once.
template <typename T>
bool BefehlOeffnet(TBefehl befehl, TAppContext& ctx)
{
    const TFensterRegister fenster = ProgrammFenster();
    const TFensterOeffner* oeffner = fenster.Oeffner(befehl);
    if (oeffner == nullptr) return false;
    bool gezeigt = false;
    ImModalenDialog<T>([&gezeigt](T& form) {
        gezeigt = true;
        form.reject();
    });
    (*oeffner)(ctx, nullptr);
    return gezeigt;
}

// The focus leaves the field, as when the user tabs on.
void Verlassen(QWidget* feld);

// Once a question box appears (by what the test does next), keeps its text in *frage and
// clicks the button captioned knopf ("Ja", "Nein", ...).
void FrageBeantworten(const char* knopf, QString* frage);

}  // namespace pendrix::test
