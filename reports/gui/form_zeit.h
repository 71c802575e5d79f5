// The overview window "Übersichten für Wochen und Monate": the weekly and the monthly
// overview of a date range side by side, recomputed by "Neu auswerten", and each written as
// "WOCHEN.HTM" or "MONATE.HTM" into the program folder and shown. The range and the two
// ticks are read on opening and written on closing.
#pragma once

#include "reports/overview.h"

#include "shell/gui/window_frame.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace pendrix {

struct TAppContext;
class TDateEdit;
class TValStringGrid;

inline constexpr int kHilfeZeit = 110;

class TFormZeit final : public TWindowFrame {
    Q_OBJECT
public:
    explicit TFormZeit(TAppContext& ctx, QWidget* parent = nullptr);
    ~TFormZeit() override;

    void BtnGoClick();
    void BtnWocheClick();
    void BtnMonatClick();

    TDateEdit* DTPVon = nullptr;
    TDateEdit* DTPBis = nullptr;
    QCheckBox* CBMitGewicht = nullptr;
    QCheckBox* CBMitGreif = nullptr;
    QPushButton* BtnGo = nullptr;
    QLabel* LblWoche = nullptr;
    QLabel* LblMonat = nullptr;
    TValStringGrid* VSGWoche = nullptr;
    TValStringGrid* VSGMonat = nullptr;
    QPushButton* BtnWoche = nullptr;
    QPushButton* BtnMonat = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ErstelleSteuerelemente();
    TZeitEinstellungen Einstellungen();
    TUebersicht Auswerten(TUebersichtArt art);
    void SeiteSchreiben(TUebersichtArt art);
    void Anordnen();

    TAppContext& ctx_;
    QWidget* kopf_ = nullptr;  // the row of dates, ticks and "Neu auswerten"
};

// "Zeitübersichten": the overview window.
void ZeitOeffnen(TAppContext& ctx, QWidget* parent);

}  // namespace pendrix
