// The search dialog: asks for a term and the direction. The last term used is kept in the
// settings ("Verschiedenes", "Suchbegriff") and offered, selected for overtyping, next time.
// Its controls come from the Qt Designer form form_suchen.ui.
#pragma once

#include "shell/gui/window_frame.h"

#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QLineEdit;

namespace Ui {
class FormSuchen;
}

namespace pendrix {

class TBetterMemIniFile;

// The unit entry's help page, which describes the search.
inline constexpr int kHilfeSuchen = 50;

class TFormSuchen final : public TWindowFrame {
    Q_OBJECT
public:
    explicit TFormSuchen(QWidget* parent = nullptr);
    ~TFormSuchen() override;

    QLineEdit* EdSuchbegriff = nullptr;
    QCheckBox* CBRueckwaerts = nullptr;
    QAction* ActOk = nullptr;
    QAction* ActCancel = nullptr;

private:
    std::unique_ptr<Ui::FormSuchen> ui_;
};

// Shows the dialog with the stored term. OK stores the term and yields "R|" or "V|" followed
// by the term as typed; Cancel yields "" and stores nothing.
std::string SuchDialog(TBetterMemIniFile& ini, QWidget* parent);

}  // namespace pendrix
