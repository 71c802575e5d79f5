/*
 * Converts between the diary's free-field records and the values shown on an options page. It also
 * builds the column choice list and merges edited training types with their percentages into the
 * stored list.
 */
#include "dialogs/options.h"

#include <algorithm>

namespace pendrix {

std::array<std::string, 4> FreieFeldNamen()
{
    std::array<std::string, 4> namen;
    // Index k-1 holds the name for field k, from 1 to 4.
    for (int k = 1; k <= 4; ++k) namen[static_cast<std::size_t>(k - 1)] = IntToStrZero(k, 0) + ". freies Feld";
    return namen;
}

std::vector<std::string> SpaltenAuswahl()
{
    // "Keine" at index 0 shifts every report column by one. A Spalte value i therefore stands for
    // Berichtsspalten[i-1], which is why 0 up to the list size is the valid range.
    std::vector<std::string> spalten{"Keine"};
    spalten.insert(spalten.end(), Berichtsspalten.begin(), Berichtsspalten.end());
    return spalten;
}

TFreiesFeldSeite FreiesFeldLaden(const TFreieEinheit& feld)
{
    TFreiesFeldSeite s;
    s.Verwenden = feld.Verwenden;
    s.Bezeichnung = feld.Bezeichnung;
    s.Einheit = feld.Einheit;
    s.Spalte = feld.Spalte >= 0 && feld.Spalte <= static_cast<int>(Berichtsspalten.size()) ? feld.Spalte : 0;
    s.Spaltentitel = feld.Spaltentitel;
    s.Auswertung = feld.Auswertung >= 0 && feld.Auswertung <= 2 ? feld.Auswertung : 0;
    // OhneSekunden wins over Zeitformat. FreiesFeldAusSeite maps 2 back to both flags set, so a
    // stored Zeitformat 0 with OhneSekunden 1 returns as 1 and 1.
    s.Eingabeformat = feld.OhneSekunden == 1 ? 2 : (feld.Zeitformat == 1 ? 1 : 0);
    s.NegativZulaessig = feld.NegativZulaessig;
    return s;
}

TFreieEinheit FreiesFeldAusSeite(const TFreiesFeldSeite& s)
{
    TFreieEinheit f;
    f.Verwenden = s.Verwenden;
    f.Bezeichnung = Trim(s.Bezeichnung);
    f.Einheit = Trim(s.Einheit);
    f.Spalte = s.Spalte;
    f.Spaltentitel = Trim(s.Spaltentitel);
    f.Auswertung = s.Auswertung;
    f.Zeitformat = s.Eingabeformat == 0 ? 0 : 1;
    f.OhneSekunden = s.Eingabeformat == 2 ? 1 : 0;
    f.NegativZulaessig = s.NegativZulaessig;
    return f;
}

bool FreiesFeldUebernehmen(TLauftagebuch& tagebuch, int k, const TFreiesFeldSeite& seite)
{
    TFreieEinheit neu = FreiesFeldAusSeite(seite);
    // Compared after trimming, so a page that only added spaces reports no change.
    if (tagebuch.FreieFelder[k] == neu) return false;
    tagebuch.FreieFelder[k] = std::move(neu);
    return true;
}

std::vector<TGreifZeile> GreifZeilen(const TLauftagebuch& tagebuch, const std::vector<std::string>& arten)
{
    std::vector<TGreifZeile> zeilen;
    zeilen.reserve(arten.size());
    for (const std::string& art : arten) zeilen.push_back({art, IntToStrZero(tagebuch.GreifProzent(art), 0)});
    return zeilen;
}

std::vector<TGreifArt> GreifArtenNeu(const std::vector<TGreifArt>& bisher, const std::vector<std::string>& arten,
                                     const std::vector<std::string>& prozente)
{
    std::vector<TGreifArt> neu;
    std::vector<std::string> gelistet;
    for (std::size_t i = 0; i < arten.size(); ++i) {
        // A type without a percentage text gets 0.
        neu.push_back({Trim(arten[i]), i < prozente.size() ? StrToIntTolerant(prozente[i]) : 0});
        gelistet.push_back(UpperText(Trim(arten[i])));
    }
    for (const TGreifArt& eintrag : bisher) {
        // Stored entries whose type, trimmed and upper-cased, is not among the edited ones are
        // kept after them. For example, with bisher "Lauf" 80 and "Rad" 50, and arten "lauf " with
        // "90", the result is "lauf" 90 and then "Rad" 50.
        if (std::find(gelistet.begin(), gelistet.end(), UpperText(Trim(eintrag.Art))) == gelistet.end())
            neu.push_back(eintrag);
    }
    return neu;
}

TColor StartFarbe(const std::string& text, const std::string& vorgabe)
{
    // Falls back to the default text, and then to white when neither text parses.
    return HtmlColorToColor(text).value_or(HtmlColorToColor(vorgabe).value_or(0xFFFFFF));
}

}  // namespace pendrix
