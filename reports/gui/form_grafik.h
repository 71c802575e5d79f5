// The graphic evaluation window "Grafische Auswertung": the range and the choices "nach",
// "pro", "Maßstab" and "als" above the drawing, which sits in a scroll area. The chart is
// computed by the library and painted from its drawing list; moving the mouse names the value
// under it in LblBalken, a double click opens the unit entry on the first unit of that period
// and recomputes the chart when it closes. The settings of section "Grafik" are read on
// opening and written back only when the window is closed with OK.
#pragma once

#include "reports/chart.h"

#include "shell/gui/window_frame.h"

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace pendrix {

struct TAppContext;
class TDateEdit;

inline constexpr int kHilfeGrafik = 270;

// The drawing surface: paints the drawing list of the chart at its own size and passes the
// mouse on to the window.
class TGrafikFlaeche final : public QWidget {
    Q_OBJECT
public:
    explicit TGrafikFlaeche(QWidget* parent);
    // The chart to paint; the surface keeps the pointer, the chart must outlive it.
    void Zeigen(const TGrafik* grafik);

signals:
    void MausBewegt(int x, int y);
    void Doppelklick(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const TGrafik* grafik_ = nullptr;
};

class TFormGrafik final : public TWindowFrame {
    Q_OBJECT
public:
    explicit TFormGrafik(TAppContext& ctx, QWidget* parent = nullptr);

    // Takes the choices of the screen, forgets the point named last, computes and redraws.
    void BtnGoClick();
    void PBGrafikMouseMove(int x, int y);
    void PBGrafikDblClick(int x, int y);

    const TGrafik& Grafik() const { return grafik_; }
    // The settings as the screen shows them.
    TGrafikEinstellungen Einstellungen();

    TDateEdit* DTPVon = nullptr;
    TDateEdit* DTPBis = nullptr;
    QComboBox* CBNach = nullptr;
    QComboBox* CBPro = nullptr;
    QComboBox* CBMassstab = nullptr;
    QComboBox* CBAls = nullptr;
    QPushButton* BtnGo = nullptr;
    QScrollArea* ScrollBox = nullptr;
    TGrafikFlaeche* PBGrafik = nullptr;
    QLabel* LblBalken = nullptr;
    QPushButton* BtnOk = nullptr;

private:
    void ErstelleSteuerelemente();
    void EinstellungenZeigen(const TGrafikEinstellungen& e);
    void FlaecheAnpassen();
    void BtnOkClick();

    TAppContext& ctx_;
    std::vector<TNachEintrag> nach_;
    TGrafik grafik_;
    TGrafikMaus maus_;
};

// "Grafisch...": the graphic evaluation window.
void GrafikOeffnen(TAppContext& ctx, QWidget* parent);

}  // namespace pendrix
