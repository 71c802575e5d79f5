// The search dialog: asks for a term and the direction. The last term used is kept in the
// settings ("Verschiedenes", "Suchbegriff") and offered, selected for overtyping, next time.
#pragma once

#include <QDialog>

#include <string>

class QAction;
class QCheckBox;
class QLineEdit;

namespace pendrix {

class TBetterMemIniFile;

class TFormSuchen final : public QDialog {
    Q_OBJECT
public:
    explicit TFormSuchen(QWidget* parent = nullptr);

    QLineEdit* EdSuchbegriff = nullptr;
    QCheckBox* CBRueckwaerts = nullptr;
    QAction* ActOk = nullptr;
    QAction* ActCancel = nullptr;
};

// Shows the dialog with the stored term. OK stores the term and yields "R|" or "V|" followed
// by the term as typed; Cancel yields "" and stores nothing.
std::string SuchDialog(TBetterMemIniFile& ini, QWidget* parent);

}  // namespace pendrix
