// The shoe management window "Schuhverwaltung": the diary's list of running shoes with the
// details of the selected one. Selecting another shoe stores the details on the screen into
// the shoe shown so far; "Ok" stores them and closes, the close box drops them. A renamed
// shoe is renamed in every unit, a deleted one leaves every unit; every change marks the diary
// as changed.
#pragma once

#include "shell/gui/window_frame.h"

#include <QDate>
#include <QString>

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QToolBar;

namespace pendrix {

struct TAppContext;
struct TSchuh;
class TDateEdit;
class TUlNumEdit;

inline constexpr int kHilfeSchuhverwaltung = 100;

class TFormSchuhverwaltung final : public TWindowFrame {
    Q_OBJECT
public:
    explicit TFormSchuhverwaltung(TAppContext& ctx, QWidget* parent = nullptr);
    ~TFormSchuhverwaltung() override;

    bool ScreenChanged() const override { return bildschirmGeaendert_; }

    void ActOkExecute();
    void ActNeuerSchuhExecute();
    void ActLoeschenExecute();

    QToolBar* Werkzeugleiste = nullptr;
    QAction* ActOk = nullptr;
    QAction* ActNeuerSchuh = nullptr;
    QAction* ActLoeschen = nullptr;
    QListWidget* LBSchuhe = nullptr;
    QLineEdit* EdBez = nullptr;
    QLineEdit* EdGroesse = nullptr;
    QLineEdit* EdHersteller = nullptr;
    TDateEdit* DTPAm = nullptr;
    QLineEdit* EdBei = nullptr;
    TUlNumEdit* EdVorlauf = nullptr;
    QCheckBox* CBAussondern = nullptr;
    QPlainTextEdit* MemoBemerkung = nullptr;

private:
    void ErstelleSteuerelemente();
    void ListeFuellen(int auswahl);
    void AuswahlGeaendert(int zeile);
    void DetailsZeigen(int i);
    void DetailsSpeichern();
    TSchuh DetailsAmBildschirm();
    void Bearbeitet();

    TAppContext& ctx_;
    // What the date, the kilometres and the remarks showed when the shoe was shown: a control
    // the user left as it was gives back the stored value, so that browsing stores no "today"
    // for a shoe without a purchase day.
    QDate gezeigtAm_;
    QString gezeigtVorlauf_;
    QString gezeigteBemerkung_;
    int gezeigt_ = -1;   // the shoe whose details are on the screen
    bool live_ = false;  // change events count only while the controls are not being filled
    bool bildschirmGeaendert_ = false;
};

// "Schuhverwaltung...": the shoe management window.
void SchuhverwaltungOeffnen(TAppContext& ctx, QWidget* parent);

}  // namespace pendrix
