// Helpers of the report window tests: the program state in a fresh folder, a recorder in
// place of the desktop's document opener, and answering a modal dialog a command opens.
#pragma once

#include "core/doc_exec.h"
#include "shell/app_context.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pendrix::test {

// The state of a program started in an empty folder: default lists, no diary file.
class ContextInTempDir {
public:
    ContextInTempDir() : ctx(std::make_unique<TAppContext>(dir.Path().string() + "/")) {}
    TempDir dir;
    std::unique_ptr<TAppContext> ctx;
};

// Records the documents the program would open instead of starting a program.
class RecordingOpener final : public DocumentOpener {
public:
    RecordingOpener() : previous_(SetDocumentOpener(this)) {}
    ~RecordingOpener() override { SetDocumentOpener(previous_); }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;
    bool Open(const std::string& path, int showMode) override
    {
        Opened.push_back(path + " " + std::to_string(showMode));
        return true;
    }
    std::vector<std::string> Opened;  // path and show mode

private:
    DocumentOpener* previous_;
};

// Once a modal dialog of type T is shown (by the command the test runs next), hands it to
// answer; answer must close it. Fails the test when none appears.
template <typename T>
void ImModalenDialog(std::function<void(T&)> answer)
{
    auto* timer = new QTimer;
    auto versuche = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, versuche, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(*dialog);
        } else if (++*versuche > 200) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal dialog of the expected type appeared";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
        }
    });
    timer->start(10);
}

}  // namespace pendrix::test
