// The route edit dialog: name, profile, length and description of one route template.
#pragma once

#include "core/diary.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPlainTextEdit;

namespace pendrix {

class THistList;
class TUlNumEdit;

inline constexpr int kHilfeStrecken = 210;

class TFormNeueStrecke final : public QDialog {
    Q_OBJECT
public:
    TFormNeueStrecke(const TStrecke& strecke, const THistList& profile, QWidget* parent = nullptr);

    // The route as the controls show it.
    TStrecke Strecke();

    QLineEdit* EdName = nullptr;
    QComboBox* CBProfil = nullptr;
    TUlNumEdit* UlNumLaenge = nullptr;
    QPlainTextEdit* MemoBeschreibung = nullptr;
    QDialogButtonBox* Knoepfe = nullptr;
};

// Edits strecke; true and the changed record after OK with a non-empty name, otherwise false
// and the record unchanged.
bool StreckeBearbeiten(TStrecke& strecke, const THistList& profile, QWidget* parent);

}  // namespace pendrix
