// The route window: lists the route templates, shows the selected one, creates, edits and
// deletes them, and, opened from the unit entry, answers which route to take over or append.
// Route changes are made in the diary at once and mark it as changed.
#pragma once

#include "dialogs/routes.h"

#include "shell/gui/window_frame.h"

class QAction;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QToolBar;

namespace pendrix {

struct TAppContext;

class TFormStrecken final : public TWindowFrame {
    Q_OBJECT
public:
    // mitAntwort: offer "Übernehmen" and "Anfügen" (the main window has no use for an answer).
    TFormStrecken(TAppContext& ctx, bool mitAntwort, QWidget* parent = nullptr);
    ~TFormStrecken() override;

    TStreckenAntwort Antwort() const { return antwort_; }

    void ActUebernehmenExecute();
    void ActAnfuegenExecute();
    void ActBearbeitenExecute();
    void ActNeuExecute();
    void ActLoeschenExecute();

    QListWidget* LBNamen = nullptr;
    QLabel* LblProfil = nullptr;
    QLabel* LblLaenge = nullptr;
    QPlainTextEdit* MemoBeschreibung = nullptr;
    QToolBar* Werkzeugleiste = nullptr;
    QAction* ActUebernehmen = nullptr;
    QAction* ActAnfuegen = nullptr;
    QAction* ActBearbeiten = nullptr;
    QAction* ActNeu = nullptr;
    QAction* ActLoeschen = nullptr;
    QAction* ActAbbrechen = nullptr;

private:
    void ListeFuellen();
    void AuswahlZeigen();
    void Antworten(int modus);

    TAppContext& ctx_;
    TStreckenAntwort antwort_;
};

// Opens the route window; the answer says which route to take over or append (mode 0 and
// index -1 when the window was closed otherwise).
TStreckenAntwort StreckenAuswahl(TAppContext& ctx, QWidget* parent, bool mitAntwort);

}  // namespace pendrix
