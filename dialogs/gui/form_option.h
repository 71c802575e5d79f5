// The options window "Einstellungen": the switches of the unit entry, the colours and head
// lines of the HTML reports (the program's global settings, changed in memory and written at
// shut-down), and two parts of the diary: the four free fields and the pulse table of the
// Greif points. "Übernehmen" stores the shown free field at once; OK stores the rest.
#pragma once

#include "dialogs/options.h"
#include "shell/global_settings.h"
#include "shell/gui/window_frame.h"

#include <string>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace pendrix {

struct TAppContext;
class TValStringGrid;

inline constexpr int kHilfeOptionen = 230;
// The help topics of the four pages, in page order.
inline constexpr int kHilfeOptionenSeiten[4] = {145, 300, 320, 410};

class TFormOption final : public TWindowFrame {
    Q_OBJECT
public:
    explicit TFormOption(TAppContext& ctx, QWidget* parent = nullptr);
    ~TFormOption() override;

    bool ScreenChanged() const override;

    void ActBgExecute();
    void ActTabBgExecute();
    void ActTabHeaderBgExecute();
    void ActFFUebernehmenExecute();
    // OK: the global settings and the pulse table from the screen, then the window closes.
    void BtnOkClick();

    QTabWidget* PgCtrlOption = nullptr;
    QDialogButtonBox* Knoepfe = nullptr;
    // "Allgemeines"
    QCheckBox* CBImmerneu = nullptr;
    QCheckBox* CBMitGreif = nullptr;
    QCheckBox* CBGebundeneSchuhe = nullptr;
    // "HTML"
    QLineEdit* EdBgDoc = nullptr;
    QLineEdit* EdBgTab = nullptr;
    QLineEdit* EdBgTabHeader = nullptr;
    QPushButton* BtnBg = nullptr;
    QPushButton* BtnTabBg = nullptr;
    QPushButton* BtnTabHeaderBg = nullptr;
    QAction* ActBg = nullptr;
    QAction* ActTabBg = nullptr;
    QAction* ActTabHeaderBg = nullptr;
    QPlainTextEdit* MemoStyle = nullptr;
    // "Freie Felder"
    QComboBox* CBFeldwahl = nullptr;
    QCheckBox* CBVerwenden = nullptr;
    QLineEdit* EdBez = nullptr;
    QLineEdit* EdEinh = nullptr;
    QComboBox* CBSpalten = nullptr;
    QLineEdit* EdSpaltentitel = nullptr;
    QComboBox* CBEingabeformat = nullptr;
    QCheckBox* CBNegativZulaessig = nullptr;
    QGroupBox* RdGrpZeitrechnung = nullptr;
    QButtonGroup* ZeitrechnungKnoepfe = nullptr;
    QPushButton* BtnUebernehmen = nullptr;
    QAction* ActFFUebernehmen = nullptr;
    // "Greif-Punkte"
    QPlainTextEdit* MemoGreif = nullptr;
    TValStringGrid* VSGGreif = nullptr;

private:
    QWidget* SeiteAllgemeines();
    QWidget* SeiteHtml();
    QWidget* SeiteFreieFelder();
    QWidget* SeiteGreif();
    void Fuellen();
    void FreiesFeldZeigen();
    TFreiesFeldSeite FreiesFeldSeite() const;
    int FeldNummer() const;
    TGlobalSettings Globale() const;
    std::vector<std::string> Prozente() const;
    void FarbeFestlegen(QLineEdit* feld, const char* vorgabe);

    TAppContext& ctx_;
    TGlobalSettings gezeigt_;
    std::vector<std::string> gezeigteProzente_;
};

// Opens the options window modally.
void OptionenOeffnen(TAppContext& ctx, QWidget* parent);

}  // namespace pendrix
