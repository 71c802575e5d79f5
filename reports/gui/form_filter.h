// The record filter window "Filterbedingungen": the quantities that must not be empty and two
// conditions joined by "und" or "oder". It opens on the conditions in force for this run (the
// preset stored in section "Filter" while none are); "Ok" writes the conditions into the
// report's record, "Als Vorgabe speichern" stores them as the preset, "Abbrechen" leaves the
// record as it was.
#pragma once

#include "reports/filter.h"

#include "shell/gui/window_frame.h"

#include <array>

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolBar;

namespace pendrix {

struct TAppContext;
class TUlNumEdit;

class TFormFilter final : public TWindowFrame {
    Q_OBJECT
public:
    TFormFilter(TAppContext& ctx, TFilterEinstellungen& filter, QWidget* parent = nullptr);

    void ActOkExecute();
    void ActVorgabeSpeichernExecute();

    // The window's state as the preset and the "Ok" rule take it.
    TFilterFenster Zustand() const;
    bool ScreenChanged() const override;

    QToolBar* Werkzeugleiste = nullptr;
    QAction* ActOk = nullptr;
    QAction* ActAbbrechen = nullptr;
    QAction* ActVorgabeSpeichern = nullptr;
    QListWidget* CBExist = nullptr;
    QGroupBox* RdGrpUndExist = nullptr;
    QButtonGroup* RdGrpUndExistKnoepfe = nullptr;  // 0 "eines der Felder", 1 "alle Felder"
    QGroupBox* RdGrpUnd = nullptr;
    QButtonGroup* RdGrpUndKnoepfe = nullptr;  // 0 "und", 1 "oder"
    QComboBox* CBFeld1 = nullptr;
    QLabel* LblEinleitung1 = nullptr;
    TUlNumEdit* NumEdUg1 = nullptr;
    QLabel* LblUnd1 = nullptr;
    TUlNumEdit* NumEdOg1 = nullptr;
    QLineEdit* Ed1 = nullptr;
    QComboBox* CB1 = nullptr;
    QComboBox* CBFeld2 = nullptr;
    QLabel* LblEinleitung2 = nullptr;
    TUlNumEdit* NumEdUg2 = nullptr;
    QLabel* LblUnd2 = nullptr;
    TUlNumEdit* NumEdOg2 = nullptr;
    QLineEdit* Ed2 = nullptr;
    QComboBox* CB2 = nullptr;

private:
    // The controls of one condition row.
    struct Zeile {
        QComboBox* Feld;
        QLabel* Einleitung;
        TUlNumEdit* Ug;
        QLabel* Und;
        TUlNumEdit* Og;
        QLineEdit* Ed;
        QComboBox* CB;
    };
    QLayout* ErstelleZeile(QComboBox*& feld, QLabel*& einleitung, TUlNumEdit*& ug, QLabel*& und, TUlNumEdit*& og,
                           QLineEdit*& ed, QComboBox*& cb);
    void Zeigen(const TFilterFenster& v);
    void ZeilenAuslegen();
    void ZeileAuslegen(const Zeile& z);
    void AuswahlFuellen(QComboBox* cb, int feld);
    std::string ZeilenText(const Zeile& z) const;

    TAppContext& ctx_;
    TFilterEinstellungen& filter_;
    std::array<Zeile, 2> zeilen_{};
    TFilterFenster gezeigt_;
};

// Opens the filter window on the report's record; true when it was confirmed with "Ok".
bool FilterBearbeiten(TAppContext& ctx, TFilterEinstellungen& filter, QWidget* parent);

}  // namespace pendrix
