/*
 * Edits the diary's shoe list and keeps the units in step with it. A renamed shoe is renamed in
 * each unit that names it, and a deleted shoe's name is cleared from its units. Units match a shoe
 * by name without regard to case, so "Trail" and "TRAIL" count as one.
 */
#include "dialogs/shoes.h"

#include "core/conversions.h"

namespace pendrix {

namespace {

// The old name is upper-cased once. Units without a shoe are skipped, so an empty old name changes
// nothing.
void SchuhInEinheitenErsetzen(TLauftagebuch& tagebuch, const std::string& alt, const std::string& neu)
{
    const std::string gross = UpperText(alt);
    for (TEinheit& e : tagebuch.Einheiten)
        if (!e.Schuh.empty() && UpperText(e.Schuh) == gross) e.Schuh = neu;
}

}  // namespace

bool SchuhDetailsSpeichern(TLauftagebuch& tagebuch, std::size_t i, const TSchuh& details)
{
    if (i >= tagebuch.Schuhe.size()) return false;
    TSchuh& schuh = tagebuch.Schuhe[i];
    bool umbenannt = false;
    // The old name is copied before the shoe takes the new one, because the search through the
    // units needs it.
    if (!details.Name.empty() && details.Name != schuh.Name) {
        const std::string alt = schuh.Name;
        schuh.Name = details.Name;
        SchuhInEinheitenErsetzen(tagebuch, alt, schuh.Name);
        umbenannt = true;
    }
    // The other fields are copied whether they changed or not; only the name reaches the units.
    schuh.Groesse = details.Groesse;
    schuh.Hersteller = details.Hersteller;
    schuh.GekauftAm = details.GekauftAm;
    schuh.GekauftBei = details.GekauftBei;
    schuh.Vorlauf = details.Vorlauf;
    schuh.Ausgemustert = details.Ausgemustert;
    schuh.Bemerkung = details.Bemerkung;
    return umbenannt;
}

std::size_t NeuerSchuh(TLauftagebuch& tagebuch)
{
    TSchuh neu;
    neu.Name = kNeuerSchuhName;
    tagebuch.Schuhe.push_back(std::move(neu));
    // The index of the appended shoe, so that the window can select it.
    return tagebuch.Schuhe.size() - 1;
}

void SchuhLoeschen(TLauftagebuch& tagebuch, std::size_t i)
{
    if (i >= tagebuch.Schuhe.size()) return;
    // The units are cleared before the erase, while the name can still be reached through the
    // index.
    SchuhInEinheitenErsetzen(tagebuch, tagebuch.Schuhe[i].Name, "");
    tagebuch.Schuhe.erase(tagebuch.Schuhe.begin() + static_cast<std::ptrdiff_t>(i));
}

std::string SchuhLoeschenFrage(const std::string& name)
{
    return "Sind Sie sicher, da\xdf Sie den ausgew\xe4hlten Schuh\r\n" + name +
           "\r\naus allen Trainingseinheiten und anderen Orten entfernen wollen?";
}

}  // namespace pendrix
