// The person window "Persönliche Angaben": the runner's names, weight, height, birth day and
// maximum pulse, on which body-mass index, pulse share and load points depend.
#pragma once

#include "dialogs/person_data.h"
#include "shell/gui/window_frame.h"

class QDialogButtonBox;
class QLineEdit;

namespace pendrix {

struct TAppContext;
class TBetterMemIniFile;
class TDateEdit;
class TUlNumEdit;

inline constexpr int kHilfePerson = 70;

class TFormPerson final : public TWindowFrame {
    Q_OBJECT
public:
    TFormPerson(const TPerson& person, TBetterMemIniFile* ini, QWidget* parent = nullptr);
    ~TFormPerson() override;

    // The values as the fields show them.
    TPersonEingabe Eingabe() const;
    // The values the fields showed when the window opened.
    const TPersonEingabe& Gezeigt() const { return gezeigt_; }
    bool ScreenChanged() const override;

    QLineEdit* EdVorname = nullptr;
    QLineEdit* EdNachname = nullptr;
    TUlNumEdit* NumEdGewicht = nullptr;
    TUlNumEdit* NumEdGroesse = nullptr;
    TDateEdit* DTPGeburtsdatum = nullptr;
    TUlNumEdit* NumEdMaxPuls = nullptr;
    QDialogButtonBox* Knoepfe = nullptr;

private:
    TPersonEingabe gezeigt_;
};

// Edits the person of the diary in memory; OK stores the fields and marks the diary as
// changed, Cancel changes nothing. True after OK.
bool PersonBearbeiten(TAppContext& ctx, QWidget* parent);

}  // namespace pendrix
