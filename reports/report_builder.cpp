#include "reports/report_builder.h"

#include "core/conversions.h"
#include "core/metrics.h"
#include "reports/diary_text.h"

#include <utility>

namespace pendrix {

namespace {

constexpr std::string_view kCrLf = "\r\n";

void ErsetzeAlle(std::string& text, std::string_view was, const std::string& durch)
{
    // The replacement is a date and never holds the searched word, so this ends.
    for (std::size_t pos = text.find(was); pos != std::string::npos; pos = text.find(was, pos))
        text.replace(pos, was.size(), durch);
}

void MitTrenner(std::string& p, std::string_view trenner, std::string_view teil)
{
    if (!p.empty()) p += trenner;
    p += teil;
}

std::string Unterstrichen(const std::string& titel, const std::string& p)
{
    return "{U+}" + titel + ":{U-} " + p;
}

// Writes the units of one report; the groups, their titles and the selected free fields are
// worked out once.
class TBerichtSchreiber {
public:
    TBerichtSchreiber(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl,
                      std::vector<std::string>& zeilen)
        : tagebuch_(tagebuch),
          auswahl_(auswahl),
          zeilen_(zeilen),
          journal_(auswahl.Stil == kStilJournal),
          gewaehlt_(GewaehlteFreieFelder(tagebuch, auswahl.FreieFelder)),
          gruppen_(Spaltengruppen(tagebuch, auswahl.Teile, gewaehlt_))
    {
        for (const TSpaltengruppe& g : gruppen_) titel_.push_back(DiaryText(g.Titel));
    }

    void Kopf();
    void Einheit(std::size_t i);

private:
    bool Teil(TBerichtsteil b) const { return auswahl_.Teile[b]; }
    void Zeile(std::string t) { zeilen_.push_back(journal_ ? JournalLine(std::move(t)) : std::move(t)); }
    void Zelle(std::size_t gruppe, std::size_t i, std::string& t);
    std::string ArtUndDetails(const TEinheit& e) const;
    std::string LaengeUndZeit(const TEinheit& e) const;
    std::string ProfilUndWetter(const TEinheit& e) const;
    std::string PulsSchuheGewicht(std::size_t i) const;
    std::string Bemerkung(const TEinheit& e) const;
    void FreieWerte(int gruppe, const TEinheit& e, std::string& t) const;

    const TLauftagebuch& tagebuch_;
    const TBerichtsAuswahl& auswahl_;
    std::vector<std::string>& zeilen_;
    bool journal_;
    TVierFelder<bool> gewaehlt_;
    std::vector<TSpaltengruppe> gruppen_;
    std::vector<std::string> titel_;  // made safe for the markup
};

void TBerichtSchreiber::Kopf()
{
    if (journal_) {
        zeilen_.emplace_back(".za");
        return;
    }
    std::string tb = ".tb fetterkopf; csp=-1; geschlossen; s=";
    std::string kopf;
    for (std::size_t g = 0; g < gruppen_.size(); ++g) {
        if (g > 0) {
            tb += " | ";
            kopf += "{Z}";
        }
        tb += std::to_string(gruppen_[g].Breite);
        kopf += titel_[g];
    }
    zeilen_.push_back(std::move(tb));
    zeilen_.push_back(std::move(kopf));
}

void TBerichtSchreiber::Einheit(std::size_t i)
{
    const TEinheit& e = tagebuch_.Einheiten[i];
    if (journal_) zeilen_.emplace_back();
    std::string t = DateStrDisplay(e.Datum, ".", 1, auswahl_.MitWochentag);
    FreieWerte(1, e, t);
    if (journal_) t = "{F+}" + t + "{F-}";
    for (std::size_t g = 1; g < gruppen_.size(); ++g) {
        if (journal_) {
            Zeile(std::move(t));
            t.clear();
        } else {
            t += "{Z}";
        }
        Zelle(g, i, t);
        FreieWerte(gruppen_[g].Nummer, e, t);
    }
    Zeile(std::move(t));
}

// Appends group g's cell of unit i to t; in the journal a group other than "Art" is led in by
// its underlined title, and only when it has something to say.
void TBerichtSchreiber::Zelle(std::size_t g, std::size_t i, std::string& t)
{
    const TEinheit& e = tagebuch_.Einheiten[i];
    const std::string& titel = titel_[g];
    std::string p;
    switch (gruppen_[g].Nummer) {
    case 2: t += ArtUndDetails(e); return;
    case 3: p = LaengeUndZeit(e); break;
    case 4: p = ProfilUndWetter(e); break;
    case 5: p = PulsSchuheGewicht(i); break;
    case 6:
        if (!Teil(btBeschreibung) || e.Streckenbeschreibung.empty()) return;
        t += journal_ ? Unterstrichen(titel, DiaryText(e.Streckenbeschreibung)) : DiaryText(e.Streckenbeschreibung);
        return;
    case 7:
        p = Bemerkung(e);
        if (journal_ && !p.empty()) zeilen_.emplace_back();
        break;
    default: return;
    }
    if (!journal_)
        t += p;
    else if (!Trim(p).empty())
        t += Unterstrichen(titel, p);
}

std::string TBerichtSchreiber::ArtUndDetails(const TEinheit& e) const
{
    std::string p;
    const bool mitArt = Teil(btArt) && !e.Art.empty();
    if (mitArt) p = DiaryText(e.Art);
    if (Teil(btDetails) && !e.Details.empty()) {
        if (mitArt && e.Art.back() != '.') p += '.';
        p += kCrLf;
        p += DiaryText(e.Details);
    }
    return p;
}

std::string TBerichtSchreiber::LaengeUndZeit(const TEinheit& e) const
{
    std::string p;
    if (Teil(btStrecke) && e.Streckenlaenge > 0)
        MitTrenner(p, ", ", FloatToStrSep(e.Streckenlaenge / 1000.0, 2, ',') + " km");
    if (Teil(btDauer) && e.Dauer > 0) MitTrenner(p, ", ", SecondsToHMS(e.Dauer, ":") + " h");
    if (Teil(btTempo) && e.Streckenlaenge > 0 && e.Dauer > 0) MitTrenner(p, ", ", PaceText(e.Dauer, e.Streckenlaenge));
    return p;
}

std::string TBerichtSchreiber::ProfilUndWetter(const TEinheit& e) const
{
    std::string p;
    if (Teil(btProfil) && !e.Profil.empty()) p = DiaryText(e.Profil);
    if (Teil(btWetter) && !e.Wetter.empty()) MitTrenner(p, "; ", DiaryText(e.Wetter));
    return p;
}

// Pulse and its share, shoe, weight and BMI, load points: the share and the BMI stand in
// brackets behind the value they belong to, every other item follows a "; ".
std::string TBerichtSchreiber::PulsSchuheGewicht(std::size_t i) const
{
    const TEinheit& e = tagebuch_.Einheiten[i];
    const TPerson& person = tagebuch_.Person;
    std::string p;
    const bool mitPuls = Teil(btPuls) && e.Puls > 0;
    if (mitPuls) p = std::to_string(e.Puls);
    if (Teil(btProzentMaxPuls) && e.Puls > 0 && person.Maximalpuls > 0) {
        const std::string anteil = std::to_string(PulsProzent(e.Puls, person.Maximalpuls)) + "%";
        if (mitPuls)
            p += " (" + anteil + ")";
        else
            MitTrenner(p, "; ", anteil);
    }
    if (Teil(btSchuhe) && !e.Schuh.empty()) MitTrenner(p, "; ", DiaryText(e.Schuh));
    const bool mitGewicht = Teil(btGewicht) && e.Gewicht > 0;
    const double kg = e.Gewicht / 1000.0;
    if (mitGewicht) MitTrenner(p, "; ", FloatToStrSep(kg, 1, ',') + " kg");
    if (Teil(btBmi) && e.Gewicht > 0 && person.Groesse > 0) {
        const std::string bmi = "BMI: " + BmiText(person.Groesse, kg);
        if (mitGewicht)
            p += " (" + bmi + ")";
        else
            MitTrenner(p, "; ", bmi);
    }
    if (Teil(btGreifpunkte)) {
        const std::int32_t gp = tagebuch_.GreifPunkteDerEinheit(i);
        if (gp > 0) {
            const bool nachAnderem = !p.empty();
            MitTrenner(p, "; ", std::to_string(gp));
            if (nachAnderem) p += " GP";
        }
    }
    return p;
}

std::string TBerichtSchreiber::Bemerkung(const TEinheit& e) const
{
    std::string p;
    if (Teil(btBefinden) && !e.Befinden.empty()) p = DiaryText(e.Befinden);
    if (Teil(btBemerkungen) && !e.Bemerkung.empty()) MitTrenner(p, kCrLf, DiaryText(e.Bemerkung));
    return p;
}

// The values of the selected free fields of this group, each on a line of its own in the cell.
void TBerichtSchreiber::FreieWerte(int gruppe, const TEinheit& e, std::string& t) const
{
    for (int k = 1; k <= 4; ++k) {
        const TFreieEinheit& f = tagebuch_.FreieFelder[k];
        const double wert = e.Frei[k];
        if (!gewaehlt_[k] || f.Spalte != gruppe || wert == 0) continue;
        if (!t.empty()) t += kCrLf;
        if (f.Zeitformat == 0) {
            t += FloatToStrShort(wert, 7, ',');
        } else if (f.Zeitformat == 1) {
            const std::int32_t sekunden = RoundToInt32(wert);
            t += f.OhneSekunden == 0 ? SecondsToHMS(sekunden, ":") : SecondsToHM(sekunden);
        }
        if (!f.Einheit.empty()) {
            t += ' ';
            t += DiaryText(f.Einheit);
        }
    }
}

}  // namespace

std::string BerichtsUeberschrift(std::string_view ueberschrift, std::string_view von, std::string_view bis)
{
    std::string text(ueberschrift);
    ErsetzeAlle(text, "&von", DateStrDisplay(von, ".", 0, false));
    ErsetzeAlle(text, "&bis", DateStrDisplay(bis, ".", 0, false));
    return text;
}

bool EinheitAusgewaehlt(const TEinheit& e, int filter, const std::string& art)
{
    switch (filter) {
    case bfAlle: return true;
    case bfMitStrecke: return e.Streckenlaenge != 0;
    case bfMitDauer: return e.Dauer != 0;
    case bfMitStreckeUndDauer: return e.Streckenlaenge != 0 && e.Dauer != 0;
    case bfNurArt: return e.Art == art;
    case bfStreckeDauerOderBefinden: return e.Streckenlaenge != 0 || e.Dauer != 0 || !Trim(e.Befinden).empty();
    default: return false;
    }
}

std::vector<std::string> BerichtsZeilen(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl,
                                        const TFilterEinstellungen& filter)
{
    std::vector<std::string> zeilen;
    zeilen.push_back("{*<h1>*}{F+}{U+}" + BerichtsUeberschrift(auswahl.Ueberschrift, auswahl.Von, auswahl.Bis) +
                     "{F-}{U-}{*</h1>*}");
    TBerichtSchreiber schreiber(tagebuch, auswahl, zeilen);
    schreiber.Kopf();
    const TFilterPruefung pruefung(filter);
    for (std::size_t i = 0; i < tagebuch.Einheiten.size(); ++i) {
        const TEinheit& e = tagebuch.Einheiten[i];
        if (!DateInRange(e.Datum, auswahl.Von, auswahl.Bis)) continue;
        if (!EinheitAusgewaehlt(e, auswahl.Filter, auswahl.Art)) continue;
        if (!pruefung.Passt(tagebuch, i)) continue;
        schreiber.Einheit(i);
    }
    zeilen.emplace_back(auswahl.Stil == kStilJournal ? ".ze" : ".et");
    return zeilen;
}

}  // namespace pendrix
