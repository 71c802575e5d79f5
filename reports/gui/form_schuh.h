// The shoe evaluation window "Kilometerleistung der Schuhe": the kilometres, time, shares,
// uses and first and last day of each pair of shoes within a date range, optionally only of
// the shoes used after an exclusion date. The settings of section "Schuhe" are read on
// opening and written on closing.
#pragma once

#include "reports/shoe_evaluation.h"

#include "shell/gui/window_frame.h"

class QCheckBox;
class QPushButton;

namespace pendrix {

struct TAppContext;
class TDateEdit;
class TValStringGrid;

inline constexpr int kHilfeSchuh = 90;

class TFormSchuh final : public TWindowFrame {
    Q_OBJECT
public:
    explicit TFormSchuh(TAppContext& ctx, QWidget* parent = nullptr);
    ~TFormSchuh() override;

    void BtnGoClick();

    TDateEdit* DTPVon = nullptr;
    TDateEdit* DTPBis = nullptr;
    QPushButton* BtnGo = nullptr;
    QCheckBox* CBAusschluss = nullptr;
    TDateEdit* DTPAusschluss = nullptr;
    TValStringGrid* VSGSchuhe = nullptr;

private:
    TSchuhEinstellungen Einstellungen();

    TAppContext& ctx_;
};

// "Schuhe": the shoe evaluation window.
void SchuhauswertungOeffnen(TAppContext& ctx, QWidget* parent);

}  // namespace pendrix
