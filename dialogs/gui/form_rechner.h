// The converter: of time, distance and pace it computes the one field that is free (the pace
// when none is). A right click empties a field, "Löschen" empties all three. It reads and
// changes nothing outside itself. Its controls come from the Qt Designer form form_rechner.ui.
#pragma once

#include "controls/gui/ul_num_edit.h"
#include "shell/gui/window_frame.h"

#include <memory>
#include <string>

class QPushButton;

namespace Ui {
class FormRechner;
}

namespace pendrix {

class TBetterMemIniFile;

inline constexpr int kHilfeRechner = 340;

class TFormRechner final : public TWindowFrame {
    Q_OBJECT
public:
    TFormRechner(TBetterMemIniFile& ini, QWidget* parent = nullptr);
    ~TFormRechner() override;

    void BtnGoClick();
    void BtnLoeschenClick();

    TUlNumEdit* NumZeit = nullptr;
    TUlNumEdit* NumStrecke = nullptr;
    TUlNumEdit* NumGeschwindigkeit = nullptr;
    QPushButton* BtnGo = nullptr;
    QPushButton* BtnLoeschen = nullptr;
    QPushButton* BtnCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::FormRechner> ui_;
};

// Opens the converter with the three fields' texts (every caller gives empty ones).
void RechnerOeffnen(TBetterMemIniFile& ini, QWidget* parent, const std::string& zeit = {},
                    const std::string& strecke = {}, const std::string& geschwindigkeit = {});

}  // namespace pendrix
