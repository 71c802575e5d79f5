/*
 * Builds the training-plan view and writes edited plan days back into the diary. For each week
 * from a Monday it makes seven day rows and a sum row, showing what the diary's units ran on each
 * day and what its plan entries set. A TPlanIndex is built once per diary and turns a week's date
 * range into positions in the unit and plan lists by binary search, so many weeks share one sort;
 * WochenBerechnen, PlanMarkup and PlanHtml each build one index and call WocheBerechnen once per
 * week. PlanTage flattens shown weeks into day records, and PlanSpeichern compares them position
 * by position with the edited ones. The rest renders the weeks as markup or an HTML page and keeps
 * the planned period and a one-time hint flag in an INI file.
 */
#include "dialogs/training_plan.h"

#include "core/files.h"
#include "html/diary_text.h"
#include "html/page.h"
#include "shell/bettermem.h"

#include <algorithm>
#include <cmath>

namespace pendrix {

namespace {

constexpr const char* kTrainingsplanung = "Trainingsplanung";
constexpr const char* kVerschiedenes = "Verschiedenes";

// At most the first eight characters, the day part of a date string; a shorter text is returned
// whole.
std::string_view Tag8(std::string_view datum) { return datum.substr(0, std::min<std::size_t>(8, datum.size())); }

std::string Zahl(std::int64_t n) { return IntToStrZero(n, 0); }

std::string Km(std::int64_t meter) { return FloatToStrShort(static_cast<double>(meter) / 1000, 7, ','); }

// Days since 1 March of year 0 of the proleptic Gregorian calendar.
std::int64_t Tagesnummer(const TDateTime& t)
{
    // The same day count as on days since 1970 but without the shift, so results compare and
    // subtract only with each other. 146097 is the number of days in 400 Gregorian years. Example:
    // 2024-03-01 gives 5 * 146097 + 24 * 365 + 6 - 0 + 0 = 739251.
    const std::int64_t y = t.Jahr - (t.Monat <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (t.Monat + (t.Monat > 2 ? -3 : 9)) + 2) / 5 + t.Tag - 1;
    return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy;
}

std::optional<std::int64_t> TagesnummerVon(std::string_view datum)
{
    // The day part is padded with a zero time so that DateTimeFromDateStr sees a full date string;
    // a text that is no day gives nothing.
    const std::optional<TDateTime> t = DateTimeFromDateStr(std::string(Tag8(datum)) + "000000");
    if (!t) return std::nullopt;
    return Tagesnummer(*t);
}

// The type as the day row shows it: at most 20 characters, a longer one cut with ">".
std::string KurzeArt(const std::string& art)
{
    if (art.empty()) return "./.";
    // Cut to 19 characters plus ">", 20 characters in all.
    if (art.size() > 20) return art.substr(0, 19) + ">";
    return art;
}

struct TTagLauf {
    std::int32_t Anzahl = 0;
    std::int64_t Meter = 0;
    std::int64_t Sekunden = 0;
};

std::string Gelaufen(const TTagLauf& tag, const std::string& art)
{
    // A single unit shows its type; several units on one day show only their count, as in "3x".
    std::string text = tag.Anzahl > 1 ? Zahl(tag.Anzahl) + "x" : KurzeArt(art);
    if (tag.Meter > 0) text += "; " + Km(tag.Meter) + " km";
    if (tag.Sekunden > 0) text += "; " + SecondsToHMS(tag.Sekunden, ":") + " h";
    return text;
}

std::string CountdownText(const std::string& sonntag, const TCountdown& c)
{
    const std::optional<std::int64_t> rennen = TagesnummerVon(c.Datum);
    const std::optional<std::int64_t> ende = TagesnummerVon(sonntag);
    if (!rennen || !ende) return "Summe";
    // d is the number of days from the week's Sunday to the race. The countdown applies only while
    // the race is not before that Sunday and at most Wochen weeks plus one day after it. Traces
    // with Wochen 12: d = 17 gives round(2.43) = 2, "Noch 2 Wochen"; d = 10 gives "Noch eine
    // Woche"; d = 3 rounds to 0, "Summe".
    const std::int64_t d = *rennen - *ende;
    if (d - 1 > static_cast<std::int64_t>(c.Wochen) * 7 || d < 0) return "Summe";
    const auto n = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(d) / 7));
    if (n > 1) return "Noch " + Zahl(n) + " Wochen";
    if (n == 1) return "Noch eine Woche";
    return "Summe";
}

void PlanTagSpeichern(TLauftagebuch& tagebuch, const TPlanTag& tag)
{
    const auto vomTag = [&tag](const TPlan& p) { return p.Datum.starts_with(tag.Schluessel); };
    // A day with all three fields empty loses every plan entry of that day, as does no other edit.
    if (tag.Km.empty() && tag.Zeit.empty() && tag.Art.empty()) {
        std::erase_if(tagebuch.Plan, vomTag);
        return;
    }
    // Kilometres become whole metres, rounded. Every existing entry whose date starts with the day
    // key is overwritten; a new entry is appended only when none matched.
    const std::int32_t laenge = RoundToInt32(static_cast<long double>(StrToFloatTolerant(tag.Km)) * 1000);
    const std::int32_t zeit = HMSToSeconds(tag.Zeit, true);
    bool gefunden = false;
    for (TPlan& p : tagebuch.Plan) {
        if (!vomTag(p)) continue;
        p.Laenge = laenge;
        p.Zeit = zeit;
        p.Art = tag.Art;
        gefunden = true;
    }
    if (!gefunden) tagebuch.Plan.push_back(TPlan{tag.Schluessel, zeit, laenge, tag.Art});
}

// A date string that cannot be read falls back to the current moment.
TDateTime AlsTag(const std::string& datum) { return DateTimeFromDateStr(datum).value_or(Jetzt()); }

// "DDMMYYYY" as a day; nothing for a text that is no calendar day.
std::optional<TDateTime> TagAusTTMMJJJJ(const std::string& text)
{
    if (text.size() != 8) return std::nullopt;
    // Reorders "DDMMYYYY" into the form DateTimeFromDateStr reads, e.g. "12032024" to
    // "20240312000000"; any other length gives nothing.
    return DateTimeFromDateStr(text.substr(4, 4) + text.substr(2, 2) + text.substr(0, 2) + "000000");
}

TDateTime Vorgabe(const TLauftagebuch& tagebuch, bool letzte)
{
    // Takes the date of the first or last unit by list position; an empty diary or a blank date
    // falls back to now.
    if (tagebuch.Einheiten.empty()) return Jetzt();
    const std::string& datum = letzte ? tagebuch.Einheiten.back().Datum : tagebuch.Einheiten.front().Datum;
    if (Trim(datum).empty()) return Jetzt();
    return AlsTag(datum);
}

}  // namespace

const char* const kTrainingHinweis =
    "Wenn alle \xc4nderungen \xfc" "bernommen werden sollen, mu\xdf das Fenster\r\n" "durck Klick auf den gr\xfcnen Haken oben links geschlossen\r\n" "werden. Das \"normale\" Schlie\xdf" "en verwirft alle \xc4nderungen\r\n" "seit dem letzten Bl\xe4ttervorgang.";

std::optional<TCountdown> PersonCountdown(const TPerson& person)
{
    if (!person.CountdownAktiv) return std::nullopt;
    // The window's race-day field shows today for a blank date and for one that is no day.
    const std::optional<TDateTime> rennen =
        Trim(person.Wettkampfdatum).empty() ? std::nullopt : DateTimeFromDateStr(person.Wettkampfdatum);
    // An inactive countdown gives nothing; otherwise the race date is carried as a date string.
    return TCountdown{DateStrFromDateTime(rennen.value_or(Jetzt())), person.Warnwochen};
}

namespace {

// The first eight characters of a date as a number that sorts as they do as text (a shorter
// date is padded with zero bytes, which sort first).
std::uint64_t TagesSchluessel(std::string_view datum)
{
    // Packs the eight bytes big-endian as unsigned values, so comparing keys as integers orders
    // them as the texts' first eight bytes would be ordered.
    std::uint64_t schluessel = 0;
    for (std::size_t i = 0; i < 8; ++i)
        schluessel = schluessel << 8 | (i < datum.size() ? static_cast<unsigned char>(datum[i]) : 0u);
    return schluessel;
}

template <typename Liste>
std::vector<std::pair<std::uint64_t, std::uint32_t>> NachTagen(const Liste& liste)
{
    // Each entry pairs a day key with the entry's position in the diary list, so the list itself
    // is never reordered.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> eintraege(liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i)
        eintraege[i] = {TagesSchluessel(liste[i].Datum), static_cast<std::uint32_t>(i)};
    // A diary kept in date order (the usual case) needs no sort; any other order is sorted
    // so that the entries of one day keep their order and the last plan unit stays last.
    const auto frueher = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(eintraege.begin(), eintraege.end(), frueher))
        std::stable_sort(eintraege.begin(), eintraege.end(), frueher);
    return eintraege;
}

TPlanIndex::TBereich Bereich(const std::vector<std::pair<std::uint64_t, std::uint32_t>>& eintraege,
                             std::string_view von, std::string_view bis)
{
    // Both partition_point calls need eintraege sorted by key, which NachTagen ensures. The range
    // covers keys from von's up to and including bis's, and both bounds use only the first eight
    // characters.
    const std::uint64_t anfang = TagesSchluessel(von);
    const std::uint64_t ende = TagesSchluessel(bis);
    const auto erster =
        std::partition_point(eintraege.begin(), eintraege.end(), [anfang](const auto& e) { return e.first < anfang; });
    const auto letzter =
        std::partition_point(erster, eintraege.end(), [ende](const auto& e) { return e.first <= ende; });
    return {erster, letzter};
}

}  // namespace

// The index holds positions into the diary's lists, taken once here; a diary whose units or plan
// change afterwards needs a new index before these positions are used again.
TPlanIndex::TPlanIndex(const TLauftagebuch& tagebuch)
        : tagebuch_(tagebuch), einheiten_(NachTagen(tagebuch.Einheiten)), plan_(NachTagen(tagebuch.Plan))
{}

TPlanIndex::TBereich TPlanIndex::Einheiten(std::string_view von, std::string_view bis) const
{
    return Bereich(einheiten_, von, bis);
}

TPlanIndex::TBereich TPlanIndex::Plan(std::string_view von, std::string_view bis) const
{
    return Bereich(plan_, von, bis);
}

TPlanWoche WocheBerechnen(const TLauftagebuch& tagebuch, const std::string& montag,
                          const std::optional<TCountdown>& countdown)
{
    return WocheBerechnen(TPlanIndex(tagebuch), montag, countdown);
}

TPlanWoche WocheBerechnen(const TPlanIndex& index, const std::string& montag,
                          const std::optional<TCountdown>& countdown)
{
    const TLauftagebuch& tagebuch = index.Tagebuch();
    TPlanWoche w;  // every text starts empty
    std::array<std::string, 7> tage;
    // Rows 0 to 6 are Monday to Sunday; row 7, taken below, is the sum row.
    for (std::size_t i = 0; i < 7; ++i) {
        tage[i] = AddDays(montag, static_cast<int>(i));
        w[i][psTag] = DateStrDisplay(tage[i], ".", 0, true);
        w[i][psSchluessel] = std::string(Tag8(tage[i]));
    }
    std::array<std::string, kPlanSpalten>& summe = w[7];
    summe[psTag] = countdown ? CountdownText(tage[6], *countdown) : "Summe";

    const std::string_view von = Tag8(tage[0]);
    const std::string_view bis = Tag8(tage[6]);
    // The day of a date within the week, or nothing (a date that is no calendar day).
    const auto tagIndex = [&tage](std::string_view datum) -> std::optional<std::size_t> {
        const std::string_view d = Tag8(datum);
        for (std::size_t i = 0; i < 7; ++i)
            if (Tag8(tage[i]) == d) return i;
        return std::nullopt;
    };

    std::array<TTagLauf, 7> laeufe{};
    TTagLauf woche;
    // Units with neither length nor duration are left out entirely. A unit in the key range whose
    // date matches no day of the week is skipped too. The day's text is rebuilt after each unit,
    // so it reflects all units counted so far that day.
    for (const auto& [schluessel, n] : index.Einheiten(von, bis)) {
        const TEinheit& e = tagebuch.Einheiten[n];
        if (e.Streckenlaenge <= 0 && e.Dauer <= 0) continue;
        const std::optional<std::size_t> i = tagIndex(e.Datum);
        if (!i) continue;
        TTagLauf& tag = laeufe[*i];
        ++tag.Anzahl;
        tag.Meter += e.Streckenlaenge;
        tag.Sekunden += e.Dauer;
        ++woche.Anzahl;
        woche.Meter += e.Streckenlaenge;
        woche.Sekunden += e.Dauer;
        w[*i][psGelaufen] = Gelaufen(tag, e.Art);
    }
    if (woche.Anzahl > 0)
        summe[psGelaufen] = "L\xe4ufe: " + Zahl(woche.Anzahl) + "; " + Km(woche.Meter) + " km; " +
                            SecondsToHMS(woche.Sekunden, ":") + " h";

    std::int64_t planMeter = 0;
    std::int64_t planSekunden = 0;
    std::int32_t planAnzahl = 0;
    // A later plan entry of the same day overwrites the earlier one's cells, yet every entry is
    // added to the sums and the count.
    for (const auto& [schluessel, n] : index.Plan(von, bis)) {
        const TPlan& p = tagebuch.Plan[n];
        const std::optional<std::size_t> i = tagIndex(p.Datum);
        if (!i) continue;
        w[*i][psKm] = p.Laenge > 0 ? Km(p.Laenge) : "";
        w[*i][psZeit] = p.Zeit > 0 ? SecondsToHMS(p.Zeit, ":") : "";
        w[*i][psArt] = p.Art;
        if (p.Laenge > 0) planMeter += p.Laenge;
        if (p.Zeit > 0) planSekunden += p.Zeit;
        ++planAnzahl;
    }
    if (planAnzahl > 0) {
        if (planMeter > 0) summe[psKm] = Km(planMeter);
        if (planSekunden > 0) summe[psZeit] = SecondsToHMS(planSekunden, ":");
        summe[psArt] = "L\xe4ufe: " + Zahl(planAnzahl);
    }
    return w;
}

std::vector<TPlanWoche> WochenBerechnen(const TLauftagebuch& tagebuch, const std::string& montag, int wochen,
                                        const std::optional<TCountdown>& countdown)
{
    const TPlanIndex index(tagebuch);
    std::vector<TPlanWoche> ergebnis;
    std::string tag = montag;
    // One index serves every week, so the diary's lists are sorted at most once however many weeks
    // are shown.
    for (int i = 0; i < wochen; ++i, tag = AddDays(tag, 7)) ergebnis.push_back(WocheBerechnen(index, tag, countdown));
    return ergebnis;
}

std::string MontagDerWoche(const std::string& datum)
{
    const std::optional<TDateTime> t = DateTimeFromDateStr(std::string(Tag8(datum)) + "000000");
    if (!t) return datum;
    const int wochentag = DayOfWeek(t->Jahr, t->Monat, t->Tag);  // 0 Sunday
    // (wochentag + 6) % 7 is the number of days since Monday: Sunday (0) goes back 6, Monday (1)
    // goes back 0, Wednesday (3) goes back 2. A date that cannot be read is returned unchanged.
    return AddDays(std::string(Tag8(datum)) + "000000", -((wochentag + 6) % 7));
}

std::string ErsterTagDieseWoche(const std::string& heute, int wochen)
{
    const std::string montag = MontagDerWoche(heute);
    // A view of more than two weeks starts one week earlier, so the previous week stays in sight.
    return wochen > 2 ? AddDays(montag, -7) : montag;
}

int WochenFuerHoehe(int hoehe, int zeilenhoehe, int linienbreite)
{
    if (hoehe > 33 * zeilenhoehe + 34 * linienbreite) return 4;
    if (hoehe > 25 * zeilenhoehe + 26 * linienbreite) return 3;
    // The smallest height still gives two weeks; no height gives fewer.
    return 2;
}

std::vector<TPlanTag> PlanTage(const std::vector<TPlanWoche>& wochen)
{
    std::vector<TPlanTag> tage;
    for (const TPlanWoche& w : wochen)
        for (std::size_t i = 0; i < 7; ++i) tage.push_back({w[i][psSchluessel], w[i][psKm], w[i][psZeit], w[i][psArt]});
    return tage;
}

bool PlanSpeichern(TLauftagebuch& tagebuch, const std::vector<TPlanTag>& gezeigt, const std::vector<TPlanTag>& jetzt)
{
    bool geaendert = false;
    for (std::size_t i = 0; i < jetzt.size(); ++i) {
        // A record without a key names no day and is never stored. An unchanged record is skipped,
        // so only edited days touch the diary.
        if (jetzt[i].Schluessel.empty()) continue;
        if (i < gezeigt.size() && gezeigt[i] == jetzt[i]) continue;
        PlanTagSpeichern(tagebuch, jetzt[i]);
        geaendert = true;
    }
    return geaendert;
}

std::string PlanUeberschrift(const std::string& von, const std::string& bis)
{
    return "Planung von " + DateStrDisplay(MontagDerWoche(von), ".", 0, false) + " bis " +
           DateStrDisplay(bis, ".", 0, false);
}

namespace {

// The Mondays of the page's weeks: from the Monday of von's week while not later than bis.
std::vector<std::string> Wochenanfaenge(const std::string& von, const std::string& bis)
{
    std::vector<std::string> montage;
    // Compares day parts as text, which for "YYYYMMDD" dates is date order; a week starting on
    // bis's day is still included.
    for (std::string montag = MontagDerWoche(von); Tag8(montag) <= Tag8(bis); montag = AddDays(montag, 7))
        montage.push_back(montag);
    return montage;
}

void KopfZeilen(const std::string& von, const std::string& bis, const MarkupLineTarget& zeile)
{
    zeile("{*<h1>*}{F+}{U+}" + PlanUeberschrift(von, bis) + "{F-}{U-}{*</h1>*}");
    zeile(".tb fetterkopf; csp=-1; geschlossen; s=L | L | R | R | L");
    zeile("Datum{Z}Bereits gelaufen{Z}km{Z}hh:mm:ss{Z}Art");
}

// One line per row of the week: columns 0, 2 to 5, "_" for an empty cell, the sum row's
// cells in italics.
void WochenZeilen(const TPlanWoche& w, const MarkupLineTarget& zeile)
{
    for (std::size_t r = 0; r < w.size(); ++r) {
        const bool summe = r == 7;
        std::string text;
        for (const int c : {psTag, psGelaufen, psKm, psZeit, psArt}) {
            if (c != psTag) text += "{Z}";
            // Types and the like come from the diary: written so that they stay text.
            const std::string zelle = DiaryText(w[r][static_cast<std::size_t>(c)]);
            if (zelle.empty())
                text += "_";
            else if (summe)
                text += "{K+}" + zelle + "{K-}";
            else
                text += zelle;
        }
        zeile(text);
    }
}

}  // namespace

std::vector<std::string> PlanMarkup(const TLauftagebuch& tagebuch, const std::string& von, const std::string& bis,
                                    const std::optional<TCountdown>& countdown)
{
    // Nothing is produced unless von's day comes strictly before bis's day.
    if (!(Tag8(von) < Tag8(bis))) return {};
    std::vector<std::string> zeilen;
    const MarkupLineTarget zeile = [&zeilen](std::string_view z) { zeilen.emplace_back(z); };
    KopfZeilen(von, bis, zeile);
    const TPlanIndex index(tagebuch);
    for (const std::string& montag : Wochenanfaenge(von, bis))
        WochenZeilen(WocheBerechnen(index, montag, countdown), zeile);
    // Closes the table opened by KopfZeilen.
    zeile(".et");
    return zeilen;
}

std::optional<std::string> PlanHtml(const TLauftagebuch& tagebuch, const std::string& von, const std::string& bis,
                                    const std::optional<TCountdown>& countdown, const TGlobalSettings& layout)
{
    // Since MontagDerWoche(von) is not after von and von is before bis, montage has at least one
    // Monday here, so the body has at least one step.
    if (!(Tag8(von) < Tag8(bis))) return std::nullopt;
    const PageFrame frame{layout.Bg, layout.TabBg, layout.TabHeaderBg, PlanUeberschrift(von, bis),
                          layout.Stilanweisungen};
    const TPlanIndex index(tagebuch);
    const std::vector<std::string> montage = Wochenanfaenge(von, bis);
    // The steps are the weeks; the heading comes with the first, the table's end with the last.
    const PageBody body{montage.size(), [&](std::size_t erste, std::size_t ende, const MarkupLineTarget& zeile) {
                            // The body is written in steps over the range [erste, ende) of weeks:
                            // only the step starting at 0 writes the heading, and only the step
                            // reaching the last week closes the table.
                            if (erste == 0) KopfZeilen(von, bis, zeile);
                            for (std::size_t i = erste; i < ende; ++i)
                                WochenZeilen(WocheBerechnen(index, montage[i], countdown), zeile);
                            if (ende == montage.size()) zeile(".et");
                        }};
    std::string html;
    // A guess of about 200 bytes for each of a week's eight rows, plus room for the page frame.
    html.reserve(montage.size() * 8 * 200 + 4096);
    CrLfBytes seite(html);
    WritePage(frame, body, {}, seite);
    return html;
}

bool PlanDateiSchreiben(const std::string& fileName, const std::string& html)
{
    return WriteFileSafely(fileName, html, "Konnte & nicht anlegen.", Backup::None);
}

TPlanZeitraum PlanZeitraumLesen(const TBetterMemIniFile& ini, const TLauftagebuch& tagebuch)
{
    TPlanZeitraum z;
    // A missing or unreadable INI value falls back to the date of the diary's first unit for Von
    // and its last unit for Bis, or to now.
    z.Von = TagAusTTMMJJJJ(ini.ReadString(kTrainingsplanung, "Von", "")).value_or(Vorgabe(tagebuch, false));
    z.Bis = TagAusTTMMJJJJ(ini.ReadString(kTrainingsplanung, "Bis", "")).value_or(Vorgabe(tagebuch, true));
    return z;
}

void PlanZeitraumSchreiben(TBetterMemIniFile& ini, const TPlanZeitraum& z)
{
    // Writes each day as "DDMMYYYY", the form TagAusTTMMJJJJ reads back.
    for (const auto& [schluessel, tag] : {std::pair{"Von", z.Von}, std::pair{"Bis", z.Bis}})
        ini.WriteString(kTrainingsplanung, schluessel,
                        IntToStrZero(tag.Tag, 2) + IntToStrZero(tag.Monat, 2) + IntToStrZero(tag.Jahr, 4));
}

bool TrainingHinweisFaellig(TBetterMemIniFile& ini)
{
    // The flag is written on the first call, so only that call returns true and every later one
    // returns false.
    if (ini.ReadBool(kVerschiedenes, "Traininghinweis", false)) return false;
    ini.WriteBool(kVerschiedenes, "Traininghinweis", true);
    return true;
}

}  // namespace pendrix
