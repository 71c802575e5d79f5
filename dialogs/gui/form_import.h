// The import window "Importieren": a delimited text file is chosen in the file browser, the
// separator typed, and the meanings of the fields put in order by dragging them from
// "Mögliche Felder:" to "Reihenfolge Felder:" (dropped before the entry under the pointer, or
// at the end below the last one; the same meaning may stand several times) and back to take
// one out. A list takes drops only from the other list. For people who do not drag, a double
// click or Return on an entry, or the buttons between the lists, move it as the drop at the
// end would. OK reads the whole file first and only then changes the diary (library:
// dialogs/import.h), and says how many lines were imported and skipped.
#pragma once

#include "shell/gui/window_frame.h"

#include <QListWidget>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMimeData;
class QPushButton;

namespace pendrix {

struct TAppContext;
class TFileBrowser;

inline constexpr int kHilfeImport = 10;

// One of the two lists of meanings. A drag carries the list's name and the dragged row, so
// that the other list can tell where a drop comes from.
class TFeldListe final : public QListWidget {
    Q_OBJECT
public:
    explicit TFeldListe(const char* name, QWidget* parent);
    void SetPartner(const TFeldListe* partner) { partner_ = partner; }

    // What a drag of the row carries.
    QMimeData* ZiehDaten(int row) const;

signals:
    // An entry of the partner list (its row) was dropped before row here; -1: at the end.
    void Abgelegt(int partnerRow, int row);
    // Return or a double click on an entry of this list.
    void Gewaehlt(int row);

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The partner's row a drop carries, or -1 when it does not come from the partner.
    int PartnerRow(const QMimeData* daten) const;

    const TFeldListe* partner_ = nullptr;
};

class TFormImport final : public TWindowFrame {
    Q_OBJECT
public:
    explicit TFormImport(TAppContext& ctx, QWidget* parent = nullptr);

    // The meanings in the order of the fields (Windows-1252).
    std::vector<std::string> Reihenfolge() const;
    // The chosen file (native bytes); empty when none is chosen.
    std::string Datei() const;

    void Hinzufuegen(int moeglichRow, int vorRow);
    void Entfernen(int reihenfRow);
    void BtnOkClick();

    TFileBrowser* Browser = nullptr;  // DriveCB, DirLB, FileLB
    QComboBox* CBFilter = nullptr;
    QLineEdit* EdFeldtrenner = nullptr;
    TFeldListe* LBMoeglich = nullptr;
    TFeldListe* LBReihenf = nullptr;
    QPushButton* BtnHinzufuegen = nullptr;
    QPushButton* BtnEntfernen = nullptr;
    QCheckBox* CBDazu = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnAbbruch = nullptr;

    // Puts the window's centre on the centre of the rectangle (the main window).
    void Zentrieren(const QRect& ueber);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ErstelleSteuerelemente();

    TAppContext& ctx_;
};

// "Importieren...": the import window, centred on the main window.
void ImportOeffnen(TAppContext& ctx, QWidget* parent);

}  // namespace pendrix
