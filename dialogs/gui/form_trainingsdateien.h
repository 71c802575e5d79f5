// The window "Trainingsdateien importieren": the user gathers activity files of GPS watches
// (GPX, TCX, FIT) and folders holding them, may choose a training type for the units, and
// imports them (library: dialogs/track_import.h). The files are listed and read on a worker
// thread while a progress bar runs and "Abbrechen" stops the reading; the diary is changed
// only afterwards, on the window's thread, in one step. Then every file's result stands in
// the result list. A cancelled reading, or a window closed while reading, changes nothing.
// Files and folders may also be dropped onto the window from a file manager.
#pragma once

#include "shell/gui/window_frame.h"

#include <QString>

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QThread;
class QTreeWidget;

namespace pendrix {

struct TAppContext;
struct TTrackErgebnis;

inline constexpr int kHilfeTrainingsdateien = 350;

class TFormTrainingsdateien final : public TWindowFrame {
    Q_OBJECT
public:
    explicit TFormTrainingsdateien(TAppContext& ctx, QWidget* parent = nullptr);
    ~TFormTrainingsdateien() override;

    // The chosen files and folders in the file system's encoding, in the order of the list.
    std::vector<std::string> Pfade() const;
    // Adds paths (file system's encoding) not yet in the list at its end.
    void PfadeHinzufuegen(const std::vector<std::string>& pfade);
    // Whether the files are being read just now.
    bool Liest() const;

    void ActDateienExecute();
    void ActOrdnerExecute();
    void ActEntfernenExecute();
    void ActImportierenExecute();
    void ActAbbrechenExecute();

    // Closing the window while reading stops the reading first and waits for it.
    void done(int result) override;

protected:
    // Files and folders dragged from a file manager onto the window join the list.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public:
    QAction* ActDateien = nullptr;
    QAction* ActOrdner = nullptr;
    QAction* ActEntfernen = nullptr;
    QAction* ActImportieren = nullptr;
    QAction* ActAbbrechen = nullptr;

    QPushButton* BtnDateien = nullptr;
    QPushButton* BtnOrdner = nullptr;
    QPushButton* BtnEntfernen = nullptr;
    QListWidget* LBPfade = nullptr;
    QComboBox* CBArt = nullptr;
    QProgressBar* Fortschritt = nullptr;
    QPushButton* BtnImportieren = nullptr;
    QPushButton* BtnAbbrechen = nullptr;
    QTreeWidget* LVErgebnis = nullptr;
    QLabel* LblStatus = nullptr;
    QPushButton* BtnSchliessen = nullptr;

signals:
    // From the worker thread, before each file is read: how many of how many are read.
    void Gelesen(std::size_t gelesen, std::size_t anzahl);

private:
    struct TLesung;

    void ErstelleSteuerelemente();
    void EingabenFreigeben(bool frei);
    void FortschrittZeigen(bool liest);
    // Stops a running reading and waits for it; what it read is thrown away.
    void LesenBeenden();
    // On the window's thread once the worker of run lauf has ended.
    void LesenFertig(unsigned lauf);
    void ErgebnisseZeigen(const std::vector<TTrackErgebnis>& ergebnisse);

    TAppContext& ctx_;
    std::unique_ptr<QThread> leser_;
    std::unique_ptr<TLesung> lesung_;
    std::atomic<bool> abbrechen_{false};
    unsigned lauf_ = 0;
    QString ordner_;  // where the file and folder dialogs start
};

// "Trainingsdateien importieren...": the window, modally.
void TrainingsdateienOeffnen(TAppContext& ctx, QWidget* parent);

}  // namespace pendrix
