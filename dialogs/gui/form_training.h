// The training-plan window "Trainingsplanung": two to four weeks (as many as the grid's height
// holds) of days with what was run beside the planned km, time and type, which are edited in
// the grid. Paging and the countdown box store the edited days into the diary's plan before
// they show other weeks; "Ok" (the green tick at the top left) stores them and closes, any
// other way of closing drops the edits since the last refresh. "Erzeugen" writes the plan of
// a period as "TRAINING.HTM" and shows it.
#pragma once

#include "dialogs/training_plan.h"
#include "shell/gui/window_frame.h"

#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QPushButton;
class QToolBar;

namespace pendrix {

struct TAppContext;
class TDateEdit;
class TUlNumEdit;
class TValStringGrid;

inline constexpr int kHilfeTraining = 150;

class TFormTraining final : public TWindowFrame {
    Q_OBJECT
public:
    explicit TFormTraining(TAppContext& ctx, QWidget* parent = nullptr);
    ~TFormTraining() override;

    void SonstOkExecute();
    void Blaettern(int tage);
    void BlaetternJetztExecute();
    void SonstErzeugenExecute();
    void SonstZeileLoeschenExecute();

    // Whether plan cells were edited since the last refresh (Escape then asks before it drops
    // them).
    bool ScreenChanged() const override;

    // The Monday of the first week shown and the number of weeks shown.
    const std::string& ErsterTag() const { return ersterTag_; }
    int Wochen() const { return wochen_; }

    TValStringGrid* VSGTraining = nullptr;
    TDateEdit* DTPVon = nullptr;
    TDateEdit* DTPBis = nullptr;
    QPushButton* BtnGo = nullptr;
    QCheckBox* CBCountdown = nullptr;
    TDateEdit* DTPEndCountdown = nullptr;
    TUlNumEdit* NumEdWochen = nullptr;
    QToolBar* Werkzeugleiste = nullptr;
    QAction* SonstOk = nullptr;
    QAction* Blaetter10zurueck = nullptr;
    QAction* Blatter1zurueck = nullptr;
    QAction* BlaetternJetzt = nullptr;
    QAction* Blaetter1Vor = nullptr;
    QAction* Blaetter10vor = nullptr;
    QAction* SonstErzeugen = nullptr;
    QAction* SonstZeileLoeschen = nullptr;
    QAction* SonstUmrechner = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void ErstelleSteuerelemente();
    void Refresh();
    void GridSpeichern();
    std::vector<TPlanTag> GridTage() const;
    void WochenAnpassen();
    void Hervorheben();
    std::optional<TCountdown> Countdown() const;
    void Zurueckschreiben();

    TAppContext& ctx_;
    std::string ersterTag_;
    int wochen_ = 2;
    bool gezeigt_ = false;
    bool zurueckgeschrieben_ = false;
    bool erneuert_ = false;       // a refresh is running
    bool nochmal_ = false;        // and another one is due after it
    std::vector<TPlanTag> tage_;  // the day rows' plan texts as the last refresh showed them
};

// "Trainingsplan...": marks the diary as changed and shows the window.
void TrainingOeffnen(TAppContext& ctx, QWidget* parent);

}  // namespace pendrix
