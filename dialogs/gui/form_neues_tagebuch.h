// The window "Neues Tagebuch anlegen": says what the diary in memory holds and, confirmed,
// replaces it by an empty diary and opens the person window on it.
#pragma once

#include "core/diary.h"
#include "shell/gui/window_frame.h"

class QLabel;
class QPushButton;

namespace pendrix {

struct TAppContext;

inline constexpr int kHilfeNeuesTagebuch = 170;

class TFormNeuesTagebuch final : public TWindowFrame {
    Q_OBJECT
public:
    explicit TFormNeuesTagebuch(const TLauftagebuch& tagebuch, QWidget* parent = nullptr);
    ~TFormNeuesTagebuch() override;

    QLabel* LblHinweis = nullptr;
    QLabel* Lblvorhanden = nullptr;
    QPushButton* BtnNeu = nullptr;
    QPushButton* BtnAbbrechen = nullptr;
};

// The command "Neues Tagebuch...": the main window has already offered to save changes.
// Confirmed, the diary becomes an empty one without a file name and the person window opens.
void NeuesTagebuchOeffnen(TAppContext& ctx, QWidget* parent);

}  // namespace pendrix
