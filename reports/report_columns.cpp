/*
 * Works out the column groups of the unit report: for each of the seven groups, whether the ticked
 * parts or a selected free field put anything there, its title and its width. The free fields
 * selected by GewaehlteFreieFelder, matched by Bezeichnung, are passed to Spaltengruppen. There
 * each one joins the group named by its Spalte, adds its column title to the group's title and
 * makes the group present even when no part is ticked for it.
 */
#include "reports/report_columns.h"

#include <algorithm>

namespace pendrix {

namespace {

// Minimum widths of groups 1..7, indexed by group minus one; for example, group 6 ("Strecke") is
// at least 25 wide.
constexpr std::array<int, 7> kMindestbreite{11, 18, 10, 15, 15, 25, 25};

// The separator goes only between words, so the first word stands bare: "Profil", then
// "Profil/Wetter".
void Anhaengen(std::string& titel, const char* wort, const char* trenner)
{
    if (!titel.empty()) titel += trenner;
    titel += wort;
}

std::string Grundtitel(int gruppe, const TBerichtsteile& t)
{
    std::string titel;
    switch (gruppe) {
    case 1: return "Datum";
    case 2: return t[btArt] || t[btDetails] ? "Art" : "";
    case 3:
        // With both distance and duration the pace adds nothing to the title.
        if (t[btStrecke] && t[btDauer]) return "L\xe4nge/Zeit";
        // Only one of distance and duration is ticked here, because the case with both has already
        // returned, so at most one of these two assignments applies.
        if (t[btStrecke]) titel = "L\xe4nge";
        if (t[btDauer]) titel = "Zeit";
        // The pace is named only behind a distance or duration title; with only btTempo ticked,
        // the title stays empty, although DurchTeileDa still counts the group as present.
        if (!titel.empty() && t[btTempo]) titel += "/Tempo";
        return titel;
    case 4:
        if (t[btProfil]) Anhaengen(titel, "Profil", "/");
        if (t[btWetter]) Anhaengen(titel, "Wetter", "/");
        return titel;
    case 5:
        // For example, ticking pulse and weight gives "Puls, Gewicht".
        if (t[btPuls] || t[btProzentMaxPuls]) Anhaengen(titel, "Puls", ", ");
        if (t[btSchuhe]) Anhaengen(titel, "Schuhe", ", ");
        if (t[btGewicht] || t[btBmi]) Anhaengen(titel, "Gewicht", ", ");
        if (t[btGreifpunkte]) Anhaengen(titel, "GP", ", ");
        return titel;
    case 6: return t[btBeschreibung] ? "Strecke" : "";
    case 7: return t[btBefinden] || t[btBemerkungen] ? "Bemerkung" : "";
    default: return titel;
    }
}

// Whether the ticked parts alone give the group any content; Spaltengruppen can still add the
// group through a free field.
bool DurchTeileDa(int gruppe, const TBerichtsteile& t)
{
    switch (gruppe) {
    case 1: return true;
    case 2: return t[btArt] || t[btDetails];
    case 3: return t[btStrecke] || t[btDauer] || t[btTempo];
    case 4: return t[btProfil] || t[btWetter];
    case 5: return t[btPuls] || t[btProzentMaxPuls] || t[btSchuhe] || t[btGewicht] || t[btBmi] || t[btGreifpunkte];
    case 6: return t[btBeschreibung];
    case 7: return t[btBefinden] || t[btBemerkungen];
    default: return false;
    }
}

}  // namespace

TBerichtsteile StandardBerichtsteile()
{
    // Value-initialised, so every part is off except the nine listed below.
    TBerichtsteile t{};
    for (const TBerichtsteil b :
         {btDauer, btStrecke, btTempo, btPuls, btProzentMaxPuls, btArt, btDetails, btBeschreibung, btBefinden})
        t[b] = true;
    return t;
}

std::vector<std::string> FreieFelderAngebot(const TLauftagebuch& tagebuch)
{
    std::vector<std::string> namen;
    for (const TFreieEinheit& f : tagebuch.FreieFelder)
        if (f.Verwenden && f.Spalte > 0) namen.push_back(f.Bezeichnung);
    return namen;
}

TVierFelder<bool> GewaehlteFreieFelder(const TLauftagebuch& tagebuch, const std::vector<std::string>& angekreuzt)
{
    TVierFelder<bool> gewaehlt;
    for (int k = 1; k <= 4; ++k)
        gewaehlt[k] =
            std::find(angekreuzt.begin(), angekreuzt.end(), tagebuch.FreieFelder[k].Bezeichnung) != angekreuzt.end();
    return gewaehlt;
}

std::vector<TSpaltengruppe> Spaltengruppen(const TLauftagebuch& tagebuch, const TBerichtsteile& teile,
                                           const TVierFelder<bool>& gewaehlt)
{
    std::vector<TSpaltengruppe> gruppen;
    for (int g = 1; g <= 7; ++g) {
        bool da = DurchTeileDa(g, teile);
        std::string titel = Grundtitel(g, teile);
        for (int k = 1; k <= 4; ++k) {
            const TFreieEinheit& f = tagebuch.FreieFelder[k];
            if (!gewaehlt[k] || f.Spalte != g) continue;
            // A selected free field makes the group present even when it has no column title.
            da = true;
            if (f.Spaltentitel.empty()) continue;
            if (!titel.empty()) titel += '/';
            titel += f.Spaltentitel;
        }
        if (!da) continue;
        // The size counts bytes; "L\xe4nge/Zeit" is 10 bytes, so group 3 gets max(10, 10) = 10.
        const int breite = std::max(kMindestbreite[static_cast<std::size_t>(g - 1)], static_cast<int>(titel.size()));
        gruppen.push_back({g, std::move(titel), breite});
    }
    return gruppen;
}

}  // namespace pendrix
