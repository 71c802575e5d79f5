/*
 * Moves the runner's data between the stored person and the person window's fields, and builds the
 * new-diary window's text. PersonAnzeigen turns grams into kilograms and the date string into a
 * day; PersonUebernehmen rounds back, and its three-argument form keeps an untouched birth date.
 */
#include "dialogs/person_data.h"

namespace pendrix {

TPersonEingabe PersonAnzeigen(const TPerson& person)
{
    TPersonEingabe e;
    e.Vorname = person.Vorname;
    e.Nachname = person.Nachname;
    // The weight is stored in grams: 72500 shows as 72.5 kg, and the long double division keeps
    // the fraction.
    e.GewichtKg = static_cast<long double>(person.Gewicht) / 1000;
    e.GroesseCm = person.Groesse;
    e.Geburtsdatum = DateTimeFromDateStr(person.Geburtsdatum).value_or(Jetzt());
    e.Maximalpuls = person.Maximalpuls;
    return e;
}

void PersonUebernehmen(const TPersonEingabe& e, TPerson& person)
{
    person.Vorname = Trim(e.Vorname);
    person.Nachname = Trim(e.Nachname);
    person.Gewicht = RoundToInt32(e.GewichtKg * 1000);
    person.Groesse = RoundToInt32(e.GroesseCm);
    // Only the day is kept; the time of day is written as zero.
    person.Geburtsdatum = DateStrFromDateTime({e.Geburtsdatum.Jahr, e.Geburtsdatum.Monat, e.Geburtsdatum.Tag, 0, 0, 0});
    person.Maximalpuls = RoundToInt32(e.Maximalpuls);
}

void PersonUebernehmen(const TPersonEingabe& eingabe, const TPersonEingabe& gezeigt, TPerson& person)
{
    // Saved before the two-argument form overwrites it, so that it can be put back when the shown
    // day was left unchanged.
    const std::string geburtsdatum = person.Geburtsdatum;
    PersonUebernehmen(eingabe, person);
    if (eingabe.Geburtsdatum == gezeigt.Geburtsdatum) person.Geburtsdatum = geburtsdatum;
}

std::string NeuesTagebuchText(const TLauftagebuch& tagebuch)
{
    const TPerson& p = tagebuch.Person;
    return "Zur Zeit geladen:\r\nName: " + Trim(p.Vorname + " " + p.Nachname) + "\r\n" +
           IntToStrZero(static_cast<std::int64_t>(tagebuch.Einheiten.size()), 0) + " \xdc" "bungseinheiten\r\n" +
           IntToStrZero(static_cast<std::int64_t>(tagebuch.Plan.size()), 0) + " Trainingseinheiten";
}

void NeuesTagebuchAnlegen(TTagebuchDokument& dokument)
{
    dokument.Tagebuch = TLauftagebuch{};
    dokument.Dateiname = kUnbekannt;
}

}  // namespace pendrix
