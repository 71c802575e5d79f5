// The unit entry window's screen: showing a unit, reading the controls back, storing them into
// the diary, the choice lists, the free fields and the derived displays.
#include "dialogs/gui/form_einheit.h"

#include "controls/gui/date_edit.h"
#include "controls/gui/duration_edit.h"
#include "controls/gui/ul_num_edit.h"
#include "dialogs/unit_entry_display.h"
#include "shell/app_context.h"
#include "shell/gui/qt_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace pendrix {

namespace {

// A text that cannot be parsed as a date shows today's date instead.
QDate DatumAusText(const std::string& datum)
{
    const auto dt = DateTimeFromDateStr(datum);
    return dt ? QDate(dt->Jahr, dt->Monat, dt->Tag) : QDate::currentDate();
}

std::string TextAusDatum(const QDate& d)
{
    // The time is set to midnight because only the date part is kept.
    return DateStrFromDateTime(TDateTime{d.year(), d.month(), d.day(), 0, 0, 0});
}

// Replaces the items while keeping the text in the edit, which clear() would otherwise discard.
// For example, a typed profile stays on screen after the list is reloaded.
void ListeSetzen(QComboBox* box, const THistList& liste)
{
    const QString text = box->currentText();
    box->clear();
    for (const std::string& eintrag : liste.Items()) box->addItem(ToQString(eintrag));
    box->setEditText(text);
}

}  // namespace

// Turns live_ off while the lists are refilled, so the edit-text signals this fires are not
// counted as edits. The previous value is restored, so this works both during construction (false)
// and after storing (true).
void TFormEinheit::AuswahllistenFuellen()
{
    const bool live = live_;
    live_ = false;
    ListeSetzen(CBProfil, ctx_.Profile);
    ListeSetzen(CBWetter, ctx_.Wetter);
    ListeSetzen(CBArt, ctx_.Trainingsarten);
    // The shoe text is read before SchuhauswahlFuellen clears the box.
    SchuhauswahlFuellen(SchuhText());
    live_ = live;
}

// The shoe choice keeps the shoe it shows; the fixed list shows it as an extra entry when it
// is retired or unknown.
void TFormEinheit::SchuhauswahlFuellen(const std::string& schuh)
{
    CBSchuhe->clear();
    if (CBSchuhe->isEditable()) {
        for (const std::string& name : SchuhNamen(ctx_.Tagebuch())) CBSchuhe->addItem(ToQString(name));
        CBSchuhe->setEditText(ToQString(schuh));
        return;
    }
    // GebundeneSchuhAuswahl supplies the entries and the index to select for the given shoe.
    const TSchuhAuswahl auswahl = GebundeneSchuhAuswahl(ctx_.Tagebuch(), schuh);
    for (const std::string& name : auswahl.Eintraege) CBSchuhe->addItem(ToQString(name));
    CBSchuhe->setCurrentIndex(auswahl.Auswahl);
}

std::string TFormEinheit::SchuhText() const
{
    // A fixed list with nothing selected, as ActKeinSchuhExecute leaves it, counts as no shoe.
    if (!CBSchuhe->isEditable() && CBSchuhe->currentIndex() < 0) return {};
    return FromQString(CBSchuhe->currentText());
}

// Diary slots 1 to 4 map to controls 0 to 3. Zeitformat 1 selects time input, OhneSekunden 1 drops
// the seconds, and NegativZulaessig lowers the minimum from 0 to -9999.
void TFormEinheit::FreieFelderEinrichten()
{
    const auto& felder = ctx_.Tagebuch().FreieFelder;
    for (int k = 1; k <= 4; ++k) {
        const TFreieEinheit& def = felder[k];
        const auto i = static_cast<std::size_t>(k - 1);
        LblFrei[i]->setVisible(def.Verwenden);
        LblFreiEinheit[i]->setVisible(def.Verwenden);
        UlNumFrei[i]->setVisible(def.Verwenden);
        if (!def.Verwenden) continue;
        LblFrei[i]->setText(ToQString(def.Bezeichnung));
        LblFreiEinheit[i]->setText(ToQString(def.Einheit));
        UlNumFrei[i]->SetInputFormat(def.Zeitformat == 1 ? ulnumTime : ulnumReal);
        UlNumFrei[i]->SetTimeFormat(def.OhneSekunden == 1 ? ulNumHourMin : ulnumHourMinSec);
        UlNumFrei[i]->SetMinValue(def.NegativZulaessig ? -9999 : 0);
    }
    // A row stays visible if either of its two fields is used.
    freiZeilen_[0]->setVisible(felder[1].Verwenden || felder[2].Verwenden);
    freiZeilen_[1]->setVisible(felder[3].Verwenden || felder[4].Verwenden);
}

void TFormEinheit::TitelSetzen()
{
    // Numbers are 1-based; for example, index_ 0 in a diary of 12 units shows 1 and 12.
    setWindowTitle(ToQString("\xdc" "bungseinheit " + std::to_string(index_ + 1) + " von " +
                             std::to_string(ctx_.Tagebuch().Einheiten.size())));
}

// Sets index_ and the title before reading the unit; at() throws if the index is out of range.
void TFormEinheit::Zeigen(std::size_t index)
{
    const bool live = live_;
    live_ = false;
    index_ = index;
    TitelSetzen();
    const TEinheit& e = ctx_.Tagebuch().Einheiten.at(index);
    MaskeSchreiben(MaskeAusEinheit(e, Jetzt()));
    SchuhauswahlFuellen(e.Schuh);
    // Cleared after the controls are written, so the Berechnen calls below fall back to the stored
    // values for every field.
    geaendert_.Loeschen();
    MinProKmBerechnen();
    BmiBerechnen();
    PulsProzentBerechnen();
    GreifBerechnen();
    live_ = live;
}

void TFormEinheit::MaskeSchreiben(const TEinheitMaske& m)
{
    DTPKalender->setDate(DatumAusText(m.Datum));
    MEdDauer->SetPlaces(m.Dauer);
    NumEdKm->SetValue(m.Km);
    CBProfil->setEditText(ToQString(m.Profil));
    CBWetter->setEditText(ToQString(m.Wetter));
    NumEdPuls->SetValue(m.Puls);
    NumEdGewicht->SetValue(m.Gewicht);
    CBArt->setEditText(ToQString(m.Art));
    MemoDetails->setPlainText(ToQStringLf(m.Details));
    MemoBefindlichkeit->setPlainText(ToQStringLf(m.Befinden));
    MemoStrecke->setPlainText(ToQStringLf(m.Streckenbeschreibung));
    MemoBemerkung->setPlainText(ToQStringLf(m.Bemerkung));
    for (int k = 1; k <= 4; ++k) {
        // Only used free fields are written; a hidden field keeps whatever text it had before.
        if (ctx_.Tagebuch().FreieFelder[k].Verwenden) UlNumFrei[static_cast<std::size_t>(k - 1)]->SetValue(m.Frei[k]);
    }
}

TEinheitMaske TFormEinheit::MaskeLesen() const
{
    TEinheitMaske m;
    m.Datum = TextAusDatum(DTPKalender->date());
    m.Dauer = MEdDauer->Places();
    m.Art = FromQString(CBArt->currentText());
    m.Km = static_cast<double>(NumEdKm->Value());
    m.Profil = FromQString(CBProfil->currentText());
    m.Wetter = FromQString(CBWetter->currentText());
    m.Puls = static_cast<double>(NumEdPuls->Value());
    m.Gewicht = static_cast<double>(NumEdGewicht->Value());
    // Reads all four free fields, even hidden ones; EinheitAusMaske receives geaendert_ along with
    // the mask.
    for (int k = 1; k <= 4; ++k) m.Frei[k] = static_cast<double>(UlNumFrei[static_cast<std::size_t>(k - 1)]->Value());
    m.Details = FromQStringCrLf(MemoDetails->toPlainText());
    m.Streckenbeschreibung = FromQStringCrLf(MemoStrecke->toPlainText());
    m.Schuh = SchuhText();
    m.Befinden = FromQStringCrLf(MemoBefindlichkeit->toPlainText());
    m.Bemerkung = FromQStringCrLf(MemoBemerkung->toPlainText());
    return m;
}

TEinheit TFormEinheit::EinheitDesBildschirms() const
{
    // Starts from the stored unit at index_, so the unit comes from merging the screen into it.
    return EinheitAusMaske(ctx_.Tagebuch().Einheiten.at(index_), MaskeLesen(), geaendert_);
}

TSpeicherErgebnis TFormEinheit::BildschirmSpeichern()
{
    const TSpeicherErgebnis r = EinheitSpeichern(ctx_.Tagebuch(), index_, EinheitDesBildschirms(),
                                                 {ctx_.Profile, ctx_.Wetter, ctx_.Trainingsarten});
    // Storing only ever sets the diary's changed flag, never clears it.
    if (r.Geaendert) ctx_.Dokument.Geaendert = true;
    // Refills the choice lists so the combo boxes show the history lists as they stand after
    // storing.
    AuswahllistenFuellen();
    return r;
}

void TFormEinheit::Geaendert(TEingabeFeld feld)
{
    // Signals from programmatic writes arrive while live_ is false and are ignored.
    if (!live_) return;
    ctx_.Dokument.Geaendert = true;
    geaendert_.Setzen(feld);
}

void TFormEinheit::FeldVerlassen(QObject* feld)
{
    // True when the widget left is one of the four free fields.
    const bool frei = std::find(UlNumFrei.begin(), UlNumFrei.end(), feld) != UlNumFrei.end();
    if (feld == MEdDauer || feld == NumEdKm || frei) MinProKmBerechnen();
    if (feld == NumEdGewicht) BmiBerechnen();
    if (feld == NumEdPuls) PulsProzentBerechnen();
    if (feld == MEdDauer || feld == NumEdKm || feld == NumEdPuls || frei) GreifBerechnen();
}

// The displays use the values the unit would be stored with, so that a field the user did
// not touch counts with its stored value.
void TFormEinheit::MinProKmBerechnen()
{
    const TEinheit e = EinheitDesBildschirms();
    // An edited km field is taken as typed; otherwise the stored Streckenlaenge is divided by
    // 1000, so 10500 gives 10.5.
    const double km =
        geaendert_.Geaendert(TEingabeFeld::Km) ? static_cast<double>(NumEdKm->Value()) : e.Streckenlaenge / 1000.0;
    const TMinProKmAnzeige a = MinProKmAnzeige(e.Dauer, km);
    LblMinProKm->setText(ToQString(a.Text));
    LblMinProKm->setToolTip(ToQStringLf(a.Tooltip));
}

void TFormEinheit::BmiBerechnen()
{
    const TEinheit e = EinheitDesBildschirms();
    // The stored Gewicht is divided by 1000 before BmiAnzeige is called, together with the
    // person's Groesse.
    LblBMI->setText(ToQString(BmiAnzeige(ctx_.Tagebuch().Person.Groesse, e.Gewicht / 1000.0)));
}

void TFormEinheit::PulsProzentBerechnen()
{
    const TEinheit e = EinheitDesBildschirms();
    LblPulsProzent->setText(ToQString(PulsProzentAnzeige(e.Puls, ctx_.Tagebuch().Person.Maximalpuls)));
}

void TFormEinheit::GreifBerechnen()
{
    const TEinheit e = EinheitDesBildschirms();
    LblGreif->setText(ToQString(
        GreifAnzeige(ctx_.Tagebuch(), ctx_.Einstellungen.MitGreif, e.Streckenlaenge, e.Dauer, e.Art, e.Puls)));
}

}  // namespace pendrix
