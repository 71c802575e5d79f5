/*
 * Reads and writes the unit report's settings and turns them into the report's choices. Reading
 * replaces any number outside its range with a default, and dates missing from the file fall back
 * to the days given by TagDerEinheit. Writing stores the same keys, but "Artfilter" is stored only
 * when there is a list of training types to limit it. BerichtsAuswahlAus then turns the two days
 * into midnight date strings and the type position into a type name.
 */
#include "reports/report_settings.h"

#include "shell/bettermem.h"

#include <algorithm>

namespace pendrix {

namespace {

constexpr const char* kBericht = "Bericht";
constexpr const char* kTeile = "Berichtsbestandteile";
// The literal is split so that the hex escape ends before the next letter; a hex escape would
// otherwise take in any following hex digit such as "b".
constexpr const char* kUeberschrift = "\xdc" "berschrift";

// Keeps wert only within 0..hoechstens; for example a stored Stil of 2 with hoechstens 1 gives 0,
// and a Filter of -1 gives 3.
int ImBereich(int wert, int hoechstens, int sonst) { return wert >= 0 && wert <= hoechstens ? wert : sonst; }

}  // namespace

TDateTime TagDerEinheit(const TLauftagebuch& tagebuch, bool letzte)
{
    if (tagebuch.Einheiten.empty()) return Jetzt();
    const TEinheit& e = letzte ? tagebuch.Einheiten.back() : tagebuch.Einheiten.front();
    return DateTimeFromDateStr(e.Datum).value_or(Jetzt());
}

TBerichtEinstellungen BerichtEinstellungenLesen(const TBetterMemIniFile& ini, const TLauftagebuch& tagebuch,
                                                std::size_t anzahlArten)
{
    TBerichtEinstellungen b;
    b.Von = ReadDateSetting(ini, kBericht, "Von", TagDerEinheit(tagebuch, false));
    b.Bis = ReadDateSetting(ini, kBericht, "Bis", TagDerEinheit(tagebuch, true));
    b.Stil = ImBereich(ini.ReadInteger(kBericht, "Stil", 0), 1, 0);
    // std::clamp needs its low bound not above its high bound, and with no types the high bound
    // would be -1, so the field then keeps its default 0. With 3 types a stored 7 becomes 2.
    if (anzahlArten > 0)
        b.Artfilter = std::clamp(ini.ReadInteger(kBericht, "Artfilter", 0), 0, static_cast<int>(anzahlArten) - 1);
    const TBerichtsteile standard = StandardBerichtsteile();
    // Each part's key is its index as decimal text, starting at "0"; a missing key takes the
    // part's standard tick.
    for (std::size_t i = 0; i < kBerichtsteile; ++i) b.Teile[i] = ini.ReadBool(kTeile, std::to_string(i), standard[i]);
    b.Titel = ini.ReadString(kBericht, "Titel", "\xdc" "bungseinheiten");
    b.Ueberschrift = ini.ReadString(kBericht, kUeberschrift, "L\xe4ufe von &von bis &bis");
    b.Filter = ImBereich(ini.ReadInteger(kBericht, "Filter", 3), 5, 3);
    b.MitWochentag = ini.ReadBool(kBericht, "MitWochentag", true);
    return b;
}

void BerichtEinstellungenSchreiben(TBetterMemIniFile& ini, const TBerichtEinstellungen& b, std::size_t anzahlArten)
{
    WriteDateSetting(ini, kBericht, "Von", b.Von);
    WriteDateSetting(ini, kBericht, "Bis", b.Bis);
    ini.WriteInteger(kBericht, "Stil", b.Stil);
    if (anzahlArten > 0) ini.WriteInteger(kBericht, "Artfilter", b.Artfilter);
    ini.WriteString(kBericht, "Titel", b.Titel);
    ini.WriteString(kBericht, kUeberschrift, b.Ueberschrift);
    ini.WriteInteger(kBericht, "Filter", b.Filter);
    ini.WriteBool(kBericht, "MitWochentag", b.MitWochentag);
    for (std::size_t i = 0; i < kBerichtsteile; ++i) ini.WriteBool(kTeile, std::to_string(i), b.Teile[i]);
}

std::string BerichtsDatum(const TDateTime& tag)
{
    // A copy is made so that the caller's value keeps its time of day.
    TDateTime t = tag;
    t.Stunde = t.Minute = t.Sekunde = 0;
    return DateStrFromDateTime(t);
}

TBerichtsAuswahl BerichtsAuswahlAus(const TBerichtEinstellungen& einstellungen, const std::vector<std::string>& arten)
{
    TBerichtsAuswahl a;
    a.Von = BerichtsDatum(einstellungen.Von);
    a.Bis = BerichtsDatum(einstellungen.Bis);
    a.Stil = einstellungen.Stil;
    a.Teile = einstellungen.Teile;
    a.Filter = einstellungen.Filter;
    // The sign is checked before the cast, because a negative int cast to size_t would wrap to a
    // huge position.
    if (einstellungen.Artfilter >= 0 && static_cast<std::size_t>(einstellungen.Artfilter) < arten.size())
        a.Art = arten[static_cast<std::size_t>(einstellungen.Artfilter)];
    a.Titel = einstellungen.Titel;
    a.Ueberschrift = einstellungen.Ueberschrift;
    a.MitWochentag = einstellungen.MitWochentag;
    return a;
}

}  // namespace pendrix
