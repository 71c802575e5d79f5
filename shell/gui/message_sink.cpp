/*
 * Turns library messages into modal warning boxes titled "Pendrix", first converting the
 * Windows-1252 text to Qt's and CR LF breaks to LF.
 */
#include "shell/gui/message_sink.h"

#include "shell/gui/qt_text.h"

#include <QApplication>
#include <QMessageBox>

namespace pendrix {

QString MessageBoxText(const std::string& message)
{
    QString text = ToQString(message);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

void TMessageBoxSink::Show(const std::string& message)
{
    // Starts with no buttons, so the single button added below is the only one. Its caption is
    // "OK", and exec blocks until the box is closed.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pendrix"), MessageBoxText(message), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace pendrix
