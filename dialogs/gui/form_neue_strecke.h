// The route edit dialog: name, profile, length and description of one route template. Its
// controls come from the Qt Designer form form_neue_strecke.ui.
#pragma once

#include "core/diary.h"
#include "shell/gui/window_frame.h"

#include <memory>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPlainTextEdit;

namespace Ui {
class FormNeueStrecke;
}

namespace pendrix {

class THistList;
class TUlNumEdit;

inline constexpr int kHilfeStrecken = 210;

class TFormNeueStrecke final : public TWindowFrame {
    Q_OBJECT
public:
    TFormNeueStrecke(const TStrecke& strecke, const THistList& profile, QWidget* parent = nullptr);
    ~TFormNeueStrecke() override;

    // The route as the controls show it.
    TStrecke Strecke() const;
    bool ScreenChanged() const override;

    QLineEdit* EdName = nullptr;
    QComboBox* CBProfil = nullptr;
    TUlNumEdit* UlNumLaenge = nullptr;
    QPlainTextEdit* MemoBeschreibung = nullptr;
    QDialogButtonBox* Knoepfe = nullptr;

private:
    std::unique_ptr<Ui::FormNeueStrecke> ui_;
    TStrecke gezeigt_;
};

// Edits strecke; true and the changed record after OK with a non-empty name, otherwise false
// and the record unchanged.
bool StreckeBearbeiten(TStrecke& strecke, const THistList& profile, QWidget* parent);

}  // namespace pendrix
