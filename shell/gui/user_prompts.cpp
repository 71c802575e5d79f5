/*
 * Shows German yes/no questions as message boxes over parent, and runs the history file dialogs on
 * the given settings section.
 */
#include "shell/gui/user_prompts.h"

#include "shell/gui/hist_dialogs.h"
#include "shell/gui/message_sink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace pendrix {
TAntwort TDialogPrompts::JaNeinAbbrechen(QWidget* parent, const std::string& question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Pendrix"), MessageBoxText(question), QMessageBox::NoButton,
                    parent);
    QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    QPushButton* abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    // Enter picks Ja and Escape picks Abbrechen.
    box.setDefaultButton(ja);
    box.setEscapeButton(abbrechen);
    box.exec();
    // The answer is found by comparing the clicked button with the stored pointers, so it does not
    // depend on the roles; anything other than Ja or Nein is Abbrechen.
    if (box.clickedButton() == ja) return TAntwort::Ja;
    if (box.clickedButton() == nein) return TAntwort::Nein;
    return TAntwort::Abbrechen;
}

bool TDialogPrompts::JaNein(QWidget* parent, const std::string& question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Pendrix"), MessageBoxText(question), QMessageBox::NoButton,
                    parent);
    QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja);
    // Escape answers Nein, so true comes only from Ja, clicked or chosen with Enter.
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

bool TDialogPrompts::ChooseFileToOpen(THistOpenDialog& dialog, TBetterMemIniFile& ini, const std::string& section,
                                      QWidget* parent)
{
    // The settings are passed by address, and the result is the dialog's own.
    return dialog.Execute(&ini, section, parent);
}

bool TDialogPrompts::ChooseFileToSave(THistSaveDialog& dialog, TBetterMemIniFile& ini, const std::string& section,
                                      QWidget* parent)
{
    return dialog.Execute(&ini, section, parent);
}

}  // namespace pendrix
