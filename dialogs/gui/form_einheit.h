// The unit entry window: one training unit at a time is typed, browsed, searched and deleted,
// with pace, forecasts, body-mass index, pulse share and Greif points shown as fields are
// left. Moving to another unit, a new unit, OK, a search hit and quick save first store the
// screen into the current unit (dialogs/unit_entry_fields.h says how), which sorts it into
// date order. Every change of a control while the window is live marks the diary as changed,
// and marks the screen as changed until the next unit is shown (so that Escape asks first).
#pragma once

#include "dialogs/unit_entry_fields.h"
#include "dialogs/unit_entry_moves.h"

#include "shell/gui/window_frame.h"

#include <array>
#include <cstddef>
#include <map>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;
class QWidget;

namespace pendrix {

struct TAppContext;
class TDateEdit;
class TDurationEdit;
class TUlNumEdit;

inline constexpr int kHilfeEinheiten = 50;

class TFormEinheit final : public TWindowFrame {
    Q_OBJECT
public:
    // Shows unit `index` of the diary (a diary without units gets an empty one first).
    TFormEinheit(TAppContext& ctx, std::size_t index, QWidget* parent = nullptr);
    ~TFormEinheit() override;

    std::size_t Index() const { return index_; }
    // Typed into since the unit was shown.
    bool ScreenChanged() const override;

    void ActOkExecute();
    void ActAbbrechenExecute();
    void ActNeuExecute();
    void ActLoeschenExecute();
    void ActKeinSchuhExecute();
    void Blaettern(TBlaettern richtung);
    void ActSuchenExecute();
    void ActStreckespeichernExecute();
    void ActStreckeEinfuegenExecute();
    void ActUmrechnerExecute();
    void ActSchnellspeichernExecute();

    TDateEdit* DTPKalender = nullptr;
    TDurationEdit* MEdDauer = nullptr;
    QComboBox* CBArt = nullptr;
    TUlNumEdit* NumEdKm = nullptr;
    QComboBox* CBProfil = nullptr;
    QComboBox* CBWetter = nullptr;
    TUlNumEdit* NumEdPuls = nullptr;
    TUlNumEdit* NumEdGewicht = nullptr;
    std::array<TUlNumEdit*, 4> UlNumFrei{};
    std::array<QLabel*, 4> LblFrei{};
    std::array<QLabel*, 4> LblFreiEinheit{};
    QPlainTextEdit* MemoDetails = nullptr;
    QPlainTextEdit* MemoStrecke = nullptr;
    QComboBox* CBSchuhe = nullptr;
    QPlainTextEdit* MemoBefindlichkeit = nullptr;
    QPlainTextEdit* MemoBemerkung = nullptr;
    QLabel* LblMinProKm = nullptr;
    QLabel* LblBMI = nullptr;
    QLabel* LblPulsProzent = nullptr;
    QLabel* LblGreif = nullptr;
    QWidget* PanelOben = nullptr;
    QWidget* PanelUnten = nullptr;
    QToolBar* Werkzeugleiste = nullptr;

    QAction* ActOk = nullptr;
    QAction* ActAbbrechen = nullptr;
    QAction* ActNeu = nullptr;
    QAction* ActLoeschen = nullptr;
    QAction* ActKeinSchuh = nullptr;
    QAction* ActAnfang = nullptr;
    QAction* ActSchnellZurueck = nullptr;
    QAction* ActZurueck = nullptr;
    QAction* ActVor = nullptr;
    QAction* ActSchnellVor = nullptr;
    QAction* ActEnde = nullptr;
    QAction* ActSuchen = nullptr;
    QAction* ActStreckespeichern = nullptr;
    QAction* ActStreckeEinfuegen = nullptr;
    QAction* ActUmrechner = nullptr;
    QAction* ActSchnellspeichern = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // Building the window (form_einheit.cpp).
    void ErstelleAktionen();
    void ErstelleSteuerelemente();
    void ErstelleLayout();
    void VerbindeAenderungen();

    // Screen and unit (form_einheit_daten.cpp).
    void AuswahllistenFuellen();
    void SchuhauswahlFuellen(const std::string& schuh);
    void FreieFelderEinrichten();
    void Zeigen(std::size_t index);
    TEinheitMaske MaskeLesen() const;
    void MaskeSchreiben(const TEinheitMaske& m);
    TEinheit EinheitDesBildschirms() const;
    TSpeicherErgebnis BildschirmSpeichern();
    void Geaendert(TEingabeFeld feld);
    void FeldVerlassen(QObject* feld);
    void MinProKmBerechnen();
    void BmiBerechnen();
    void PulsProzentBerechnen();
    void GreifBerechnen();
    void TitelSetzen();
    std::string SchuhText() const;

    TAppContext& ctx_;
    std::size_t index_ = 0;
    bool live_ = false;
    TGeaenderteFelder geaendert_;
    std::array<QWidget*, 2> freiZeilen_{};
};

// "Einheiten...": the unit entry on the diary's last unit.
void EinheitenOeffnen(TAppContext& ctx, QWidget* parent);

}  // namespace pendrix
