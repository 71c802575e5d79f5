// The unit report window "HTML-Bericht erzeugen": period, style, report parts, selection,
// title and heading. "Erzeugen" writes "BERICHT.HTM" into the program folder and shows it;
// "Filter..." beside the selection (or Ctrl+F) edits the record filter the report applies on
// top of its selection, kept in the application context for the run. The settings of sections
// "Bericht" and "Berichtsbestandteile" are read on opening and written on closing.
#pragma once

#include "reports/filter.h"
#include "reports/report_builder.h"
#include "reports/report_settings.h"

#include "shell/gui/window_frame.h"

#include <string>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace pendrix {

struct TAppContext;
class TDateEdit;

inline constexpr int kHilfeBericht = 130;

class TFormBericht final : public TWindowFrame {
    Q_OBJECT
public:
    explicit TFormBericht(TAppContext& ctx, QWidget* parent = nullptr);
    ~TFormBericht() override;

    void BtnGoClick();
    void ActFilterExecute();

    // The choices on the screen as the report builder takes them.
    TBerichtsAuswahl Auswahl() const;

    TDateEdit* DTPVon = nullptr;
    TDateEdit* DTPBis = nullptr;
    QComboBox* CBStil = nullptr;
    QListWidget* CLBBestandteile = nullptr;
    QGroupBox* RdGrpFilter = nullptr;
    QButtonGroup* RdGrpFilterKnoepfe = nullptr;  // ids 0..5
    QComboBox* CBArt = nullptr;
    QLineEdit* EdTitel = nullptr;
    QLineEdit* EdUeberschrift = nullptr;
    QCheckBox* CBMitWochentag = nullptr;
    QLabel* LblFilterAktiv = nullptr;
    QProgressBar* Fortschritt = nullptr;
    QPushButton* BtnGo = nullptr;
    QPushButton* BtnFilter = nullptr;  // "Filter...", runs ActFilter
    QAction* ActFilter = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void ErstelleSteuerelemente();
    void EinstellungenLesen();
    TBerichtEinstellungen EinstellungenAusMaske() const;
    void EinstellungenSchreiben();
    void FilterHinweisZeigen();
    void ArtFreigeben();

    TAppContext& ctx_;
    TFilterEinstellungen& filter_;
    bool schreibt_ = false;
};

// "Bericht...": the report window.
void BerichtOeffnen(TAppContext& ctx, QWidget* parent);

}  // namespace pendrix
