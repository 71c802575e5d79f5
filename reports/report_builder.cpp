#include "reports/report_builder.h"

#include "core/conversions.h"
#include "core/metrics.h"
#include "core/text_append.h"
#include "html/diary_text.h"

#include <array>
#include <utility>

namespace pendrix {

namespace {

// The short texts of a row are appended as views: their lengths are known beforehand.
using namespace std::string_view_literals;

constexpr std::string_view kCrLf = "\r\n";

void ErsetzeAlle(std::string& text, std::string_view was, const std::string& durch)
{
    // The replacement is a date and never holds the searched word, so this ends.
    for (std::size_t pos = text.find(was); pos != std::string::npos; pos = text.find(was, pos))
        text.replace(pos, was.size(), durch);
}

// Writes the units of one report; the groups, their titles and the selected free fields are
// worked out once, and the row and cell texts reuse their buffers from unit to unit.
class TBerichtSchreiber {
public:
    TBerichtSchreiber(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl, const TZeilenZiel& ziel)
            : tagebuch_(tagebuch), auswahl_(auswahl), ziel_(ziel), journal_(auswahl.Stil == kStilJournal),
              gewaehlt_(GewaehlteFreieFelder(tagebuch, auswahl.FreieFelder)),
              gruppen_(Spaltengruppen(tagebuch, auswahl.Teile, gewaehlt_))
    {
        for (const TSpaltengruppe& g : gruppen_) titel_.push_back(DiaryText(g.Titel));
        for (int k = 1; k <= 4; ++k) {
            const int spalte = tagebuch.FreieFelder[k].Spalte;
            if (gewaehlt_[k] && spalte >= 1 && spalte <= 7) felder_[static_cast<std::size_t>(spalte)].push_back(k);
        }
    }

    void Kopf();
    void Einheit(std::size_t i);

private:
    bool Teil(TBerichtsteil b) const { return auswahl_.Teile[b]; }
    // The cell being written: in the table straight into the line, in the journal apart, as
    // it may get a title in front or be left out.
    std::string& Zellentext() { return *zelle_; }
    bool ZelleLeer() const { return zelle_->size() == zellAnfang_; }
    // Starts the next item of a cell: the separator when the cell already holds something.
    void Trenner(std::string_view trenner)
    {
        if (!ZelleLeer()) Zellentext() += trenner;
    }
    void Zeile();
    void Leerzeile() { ziel_(std::string_view()); }
    void Zelle(std::size_t g, std::size_t i);
    void ArtUndDetails(const TEinheit& e);
    void LaengeUndZeit(const TEinheit& e);
    void ProfilUndWetter(const TEinheit& e);
    void PulsSchuheGewicht(std::size_t i);
    void Bemerkung(const TEinheit& e);
    void FreieWerte(int gruppe, const TEinheit& e);

    const TLauftagebuch& tagebuch_;
    const TBerichtsAuswahl& auswahl_;
    const TZeilenZiel& ziel_;
    bool journal_;
    TVierFelder<bool> gewaehlt_;
    std::vector<TSpaltengruppe> gruppen_;
    std::vector<std::string> titel_;          // made safe for the markup
    std::array<std::vector<int>, 8> felder_;  // the selected free fields of each group 1..7
    TTagesschreiber tage_;
    std::string t_;  // the line being written
    std::string p_;  // the cell being written in the journal
    std::string* zelle_ = &p_;
    std::size_t zellAnfang_ = 0;
};

void TBerichtSchreiber::Kopf()
{
    if (journal_) {
        ziel_(".za");
        return;
    }
    std::string tb = ".tb fetterkopf; csp=-1; geschlossen; s=";
    std::string kopf;
    for (std::size_t g = 0; g < gruppen_.size(); ++g) {
        if (g > 0) {
            tb += " | ";
            kopf += "{Z}";
        }
        AppendZahl(tb, gruppen_[g].Breite);
        kopf += titel_[g];
    }
    ziel_(tb);
    ziel_(kopf);
}

void TBerichtSchreiber::Zeile()
{
    if (journal_) t_ = JournalLine(std::move(t_));
    ziel_(t_);
    t_.clear();
}

void TBerichtSchreiber::Einheit(std::size_t i)
{
    const TEinheit& e = tagebuch_.Einheiten[i];
    t_.clear();
    if (journal_) {
        Leerzeile();
        t_ = "{F+}";
    }
    tage_.Append(t_, e.Datum, auswahl_.MitWochentag);
    FreieWerte(1, e);
    if (journal_) t_ += "{F-}"sv;
    for (std::size_t g = 1; g < gruppen_.size(); ++g) {
        if (journal_)
            Zeile();
        else
            t_ += "{Z}"sv;
        Zelle(g, i);
        FreieWerte(gruppen_[g].Nummer, e);
    }
    Zeile();
}

// Appends group g's cell of unit i to the line; in the journal a group other than "Art" is
// led in by its underlined title, and only when it has something to say.
void TBerichtSchreiber::Zelle(std::size_t g, std::size_t i)
{
    const TEinheit& e = tagebuch_.Einheiten[i];
    p_.clear();
    zelle_ = journal_ ? &p_ : &t_;
    zellAnfang_ = zelle_->size();
    switch (gruppen_[g].Nummer) {
    case 2:
        ArtUndDetails(e);
        if (journal_) t_ += p_;
        return;
    case 3: LaengeUndZeit(e); break;
    case 4: ProfilUndWetter(e); break;
    case 5: PulsSchuheGewicht(i); break;
    case 6:
        if (!Teil(btBeschreibung) || e.Streckenbeschreibung.empty()) return;
        if (journal_) t_ += "{U+}" + titel_[g] + ":{U-} ";
        AppendDiaryText(t_, e.Streckenbeschreibung);
        return;
    case 7:
        Bemerkung(e);
        if (journal_ && !p_.empty()) Leerzeile();
        break;
    default: return;
    }
    if (!journal_ || Trim(p_).empty()) return;
    t_ += "{U+}"sv;
    t_ += titel_[g];
    t_ += ":{U-} "sv;
    t_ += p_;
}

void TBerichtSchreiber::ArtUndDetails(const TEinheit& e)
{
    const bool mitArt = Teil(btArt) && !e.Art.empty();
    if (mitArt) AppendDiaryText(Zellentext(), e.Art);
    if (Teil(btDetails) && !e.Details.empty()) {
        if (mitArt && e.Art.back() != '.') Zellentext() += '.';
        Zellentext() += kCrLf;
        AppendDiaryText(Zellentext(), e.Details);
    }
}

void TBerichtSchreiber::LaengeUndZeit(const TEinheit& e)
{
    if (Teil(btStrecke) && e.Streckenlaenge > 0) {
        AppendKilometer(Zellentext(), e.Streckenlaenge);
        Zellentext() += " km"sv;
    }
    if (Teil(btDauer) && e.Dauer > 0) {
        Trenner(", ");
        AppendDauer(Zellentext(), e.Dauer);
        Zellentext() += " h"sv;
    }
    if (Teil(btTempo) && e.Streckenlaenge > 0 && e.Dauer > 0) {
        Trenner(", ");
        AppendTempo(Zellentext(), e.Dauer, e.Streckenlaenge);
    }
}

void TBerichtSchreiber::ProfilUndWetter(const TEinheit& e)
{
    if (Teil(btProfil) && !e.Profil.empty()) AppendDiaryText(Zellentext(), e.Profil);
    if (Teil(btWetter) && !e.Wetter.empty()) {
        Trenner("; ");
        AppendDiaryText(Zellentext(), e.Wetter);
    }
}

// Pulse and its share, shoe, weight and BMI, load points: the share and the BMI stand in
// brackets behind the value they belong to, every other item follows a "; ".
void TBerichtSchreiber::PulsSchuheGewicht(std::size_t i)
{
    const TEinheit& e = tagebuch_.Einheiten[i];
    const TPerson& person = tagebuch_.Person;
    const bool mitPuls = Teil(btPuls) && e.Puls > 0;
    if (mitPuls) AppendZahl(Zellentext(), e.Puls);
    if (Teil(btProzentMaxPuls) && e.Puls > 0 && person.Maximalpuls > 0) {
        Zellentext() += mitPuls ? " ("sv : (ZelleLeer() ? ""sv : "; "sv);
        AppendZahl(Zellentext(), PulsProzent(e.Puls, person.Maximalpuls));
        Zellentext() += mitPuls ? "%)"sv : "%"sv;
    }
    if (Teil(btSchuhe) && !e.Schuh.empty()) {
        Trenner("; ");
        AppendDiaryText(Zellentext(), e.Schuh);
    }
    const bool mitGewicht = Teil(btGewicht) && e.Gewicht > 0;
    if (mitGewicht) {
        Trenner("; ");
        AppendKilogramm(Zellentext(), e.Gewicht);
        Zellentext() += " kg"sv;
    }
    if (Teil(btBmi) && e.Gewicht > 0 && person.Groesse > 0) {
        Zellentext() += mitGewicht ? " ("sv : (ZelleLeer() ? ""sv : "; "sv);
        Zellentext() += "BMI: "sv;
        Zellentext() += BmiText(person.Groesse, e.Gewicht / 1000.0);
        if (mitGewicht) Zellentext() += ')';
    }
    if (Teil(btGreifpunkte)) {
        const std::int32_t gp = tagebuch_.GreifPunkteDerEinheit(i);
        if (gp > 0) {
            const bool nachAnderem = !ZelleLeer();
            Trenner("; ");
            AppendZahl(Zellentext(), gp);
            if (nachAnderem) Zellentext() += " GP"sv;
        }
    }
}

void TBerichtSchreiber::Bemerkung(const TEinheit& e)
{
    if (Teil(btBefinden) && !e.Befinden.empty()) AppendDiaryText(Zellentext(), e.Befinden);
    if (Teil(btBemerkungen) && !e.Bemerkung.empty()) {
        Trenner(kCrLf);
        AppendDiaryText(Zellentext(), e.Bemerkung);
    }
}

// The values of the selected free fields of this group, each on a line of its own in the
// cell (in the table the line holds the whole row, so every value starts a new line).
void TBerichtSchreiber::FreieWerte(int gruppe, const TEinheit& e)
{
    for (const int k : felder_[static_cast<std::size_t>(gruppe)]) {
        const TFreieEinheit& f = tagebuch_.FreieFelder[k];
        const double wert = e.Frei[k];
        if (wert == 0) continue;
        if (!t_.empty()) t_ += kCrLf;
        if (f.Zeitformat == 0) {
            AppendKurzzahl(t_, wert);
        } else if (f.Zeitformat == 1) {
            const std::int32_t sekunden = RoundToInt32(wert);
            if (f.OhneSekunden == 0)
                AppendDauer(t_, sekunden);
            else
                AppendStundenMinuten(t_, sekunden);
        }
        if (!f.Einheit.empty()) {
            t_ += ' ';
            AppendDiaryText(t_, f.Einheit);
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

void BerichtsAnfang(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl, const TZeilenZiel& zeile)
{
    zeile("{*<h1>*}{F+}{U+}" + BerichtsUeberschrift(auswahl.Ueberschrift, auswahl.Von, auswahl.Bis) +
          "{F-}{U-}{*</h1>*}");
    TBerichtSchreiber(tagebuch, auswahl, zeile).Kopf();
}

void BerichtsEinheiten(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl,
                       const TFilterEinstellungen& filter, std::size_t von, std::size_t bis, const TZeilenZiel& zeile)
{
    TBerichtSchreiber schreiber(tagebuch, auswahl, zeile);
    const TFilterPruefung pruefung(filter);
    for (std::size_t i = von; i < bis && i < tagebuch.Einheiten.size(); ++i) {
        const TEinheit& e = tagebuch.Einheiten[i];
        if (!DateInRange(e.Datum, auswahl.Von, auswahl.Bis)) continue;
        if (!EinheitAusgewaehlt(e, auswahl.Filter, auswahl.Art)) continue;
        if (!pruefung.Passt(tagebuch, i)) continue;
        schreiber.Einheit(i);
    }
}

void BerichtsEnde(const TBerichtsAuswahl& auswahl, const TZeilenZiel& zeile)
{
    zeile(auswahl.Stil == kStilJournal ? ".ze" : ".et");
}

void BerichtSchreiben(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl,
                      const TFilterEinstellungen& filter, const TZeilenZiel& zeile)
{
    BerichtsAnfang(tagebuch, auswahl, zeile);
    BerichtsEinheiten(tagebuch, auswahl, filter, 0, tagebuch.Einheiten.size(), zeile);
    BerichtsEnde(auswahl, zeile);
}

}  // namespace pendrix
