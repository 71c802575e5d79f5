// The unit entry window's commands: paging, new, delete, OK and Abbrechen, quick save,
// search, route templates, the converter and "Kein Schuh".
#include "dialogs/gui/form_einheit.h"

#include "controls/gui/duration_edit.h"
#include "controls/gui/ul_num_edit.h"
#include "core/diary_file.h"
#include "dialogs/gui/form_rechner.h"
#include "dialogs/gui/form_strecken.h"
#include "dialogs/gui/form_suchen.h"
#include "dialogs/routes.h"
#include "dialogs/search.h"
#include "shell/app_context.h"
#include "shell/gui/help.h"
#include "shell/gui/qt_text.h"
#include "shell/gui/window_frame.h"

#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace pendrix {

void TFormEinheit::ActOkExecute()
{
    BildschirmSpeichern();
    accept();
}

// Units stored earlier by paging stay as they are; only the screen is dropped.
void TFormEinheit::ActAbbrechenExecute() { reject(); }

void TFormEinheit::Blaettern(TBlaettern richtung)
{
    const std::size_t ziel = BlaetterZiel(richtung, index_, ctx_.Tagebuch().Einheiten.size());
    if (ziel == index_) return;
    // The window keeps its position number: when storing moved the unit, the step starts
    // from the position, not from the moved unit.
    BildschirmSpeichern();
    Zeigen(ziel);
}

void TFormEinheit::ActNeuExecute()
{
    BildschirmSpeichern();
    Zeigen(NeueEinheit(ctx_.Tagebuch()));
    MEdDauer->setFocus();
    MEdDauer->setCursorPosition(0);
}

// Without a question; with the last unit gone there is nothing left to show or store, and
// the window closes.
void TFormEinheit::ActLoeschenExecute()
{
    const std::optional<std::size_t> naechste = EinheitLoeschen(ctx_.Tagebuch(), index_);
    ctx_.Dokument.Geaendert = true;
    if (!naechste) {
        reject();
        return;
    }
    Zeigen(*naechste);
}

// The screen stays; the window follows the unit to where storing moved it, so that a later
// store does not land on a neighbour.
void TFormEinheit::ActSchnellspeichernExecute()
{
    TTagebuchDokument& dokument = ctx_.Dokument;
    if (dokument.Dateiname == kUnbekannt) return;
    index_ = BildschirmSpeichern().NeuerIndex;
    // The screen is in the diary now; Escape has nothing left to throw away.
    geaendert_.Loeschen();
    TitelSetzen();
    Speichern(dokument, dokument.Dateiname);
}

void TFormEinheit::ActSuchenExecute()
{
    const std::string antwort = SuchDialog(ctx_.Ini, this);
    if (antwort.empty()) return;
    const std::optional<std::size_t> gefunden = EinheitSuchen(ctx_.Tagebuch().Einheiten, antwort, index_);
    if (!gefunden) return;
    const std::size_t von = index_;
    const std::size_t nach = BildschirmSpeichern().NeuerIndex;
    Zeigen(IndexNachVerschieben(*gefunden, von, nach));
}

void TFormEinheit::ActStreckespeichernExecute()
{
    QInputDialog frage(this);
    frage.setWindowTitle(ToQString("Strecke als Vorlage abspeichern"));
    frage.setLabelText(ToQString("Bitte einen Namen f\xfcr die Strecke eingeben:"));
    frage.setOkButtonText(ToQString("OK"));
    frage.setCancelButtonText(ToQString("Abbrechen"));
    CaptionFits(&frage);
    SetHilfeKontext(&frage, kHilfeEinheiten);
    if (frage.exec() != QDialog::Accepted) return;
    const QString name = frage.textValue();
    if (name.isEmpty()) return;
    ctx_.Tagebuch().Strecken.push_back(StreckeAusEingabe(FromQString(name), FromQString(CBProfil->currentText()),
                                                         static_cast<double>(NumEdKm->Value()),
                                                         FromQStringCrLf(MemoStrecke->toPlainText())));
    ctx_.Dokument.Geaendert = true;
    ActStreckeEinfuegen->setEnabled(true);
}

void TFormEinheit::ActStreckeEinfuegenExecute()
{
    const TStreckenAntwort antwort = StreckenAuswahl(ctx_, this, true);
    ActStreckeEinfuegen->setEnabled(!ctx_.Tagebuch().Strecken.empty());
    TStreckenFelder felder{static_cast<double>(NumEdKm->Value()), FromQString(CBProfil->currentText()),
                           FromQStringCrLf(MemoStrecke->toPlainText())};
    if (!StreckeAnwenden(ctx_.Tagebuch(), antwort, felder)) return;
    NumEdKm->SetValue(felder.Km);
    CBProfil->setEditText(ToQString(felder.Profil));
    MemoStrecke->setPlainText(ToQStringLf(felder.Streckenbeschreibung));
    MinProKmBerechnen();
    GreifBerechnen();
}

void TFormEinheit::ActUmrechnerExecute() { RechnerOeffnen(ctx_.Ini, this); }

void TFormEinheit::ActKeinSchuhExecute()
{
    if (CBSchuhe->isEditable())
        CBSchuhe->setEditText(QString());
    else
        CBSchuhe->setCurrentIndex(-1);
}

}  // namespace pendrix
