// The window "Bereiche löschen": deletes the training units, the plan units or only the
// remarks of a date range from the diary in memory, at once and without a question. It stays
// open for further ranges and reports what each deletion removed.
#pragma once

#include "shell/gui/window_frame.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace pendrix {

struct TAppContext;
class TDateEdit;

inline constexpr int kHilfeLoeschen = 190;

class TFormLoeschen final : public TWindowFrame {
    Q_OBJECT
public:
    explicit TFormLoeschen(TAppContext& ctx, QWidget* parent = nullptr);
    ~TFormLoeschen() override;

    void BtnGoClick();

    TDateEdit* DTPVon = nullptr;
    TDateEdit* DTPBis = nullptr;
    QCheckBox* CBUeb = nullptr;
    QCheckBox* CBPlan = nullptr;
    QCheckBox* CBBemerkungen = nullptr;
    QPushButton* BtnGo = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLabel* LblDurchgefuehrt = nullptr;

private:
    TAppContext& ctx_;
};

// Opens the window modally; does nothing for a diary without units and plan units.
void LoeschenOeffnen(TAppContext& ctx, QWidget* parent);

}  // namespace pendrix
