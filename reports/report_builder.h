// The unit report as markup: a heading, then one table row (style "Spalten") or one
// paragraph (style "Journal") per training unit of the period that passes the report's
// selection and the record filter. The window only collects the choices; this builds the
// lines the markup engine turns into "BERICHT.HTM".
#pragma once

#include "core/diary.h"
#include "reports/filter.h"
#include "reports/report_columns.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pendrix {

inline constexpr int kStilSpalten = 0;
inline constexpr int kStilJournal = 1;

// The selections of RdGrpFilter.
enum TBerichtsfilter : int {
    bfAlle = 0,
    bfMitStrecke = 1,
    bfMitDauer = 2,
    bfMitStreckeUndDauer = 3,
    bfNurArt = 4,
    bfStreckeDauerOderBefinden = 5,
};

struct TBerichtsAuswahl {
    std::string Von;  // date strings YYYYMMDD000000; both days belong to the period
    std::string Bis;
    int Stil = kStilSpalten;
    TBerichtsteile Teile = StandardBerichtsteile();
    std::vector<std::string> FreieFelder;  // the ticked free-field items (their Bezeichnung)
    int Filter = bfMitStreckeUndDauer;
    std::string Art;           // the training type of "Nur:", compared exactly
    std::string Titel;         // page title
    std::string Ueberschrift;  // heading; "&von" and "&bis" stand for the period's ends
    bool MitWochentag = true;
};

// The heading with every "&von" and "&bis" replaced by the period's ends as "01.01.2005".
std::string BerichtsUeberschrift(std::string_view ueberschrift, std::string_view von, std::string_view bis);

// The unit passes the selection filter (0..5); "Nur:" compares the type exactly.
bool EinheitAusgewaehlt(const TEinheit& e, int filter, const std::string& art);

// Hands the markup lines of the report body (heading, table or journal; without the document
// head and foot) to zeile, one after the other.
using TZeilenZiel = std::function<void(std::string_view)>;
void BerichtSchreiben(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl,
                      const TFilterEinstellungen& filter, const TZeilenZiel& zeile);
// The same lines in three parts: the heading and the table's head, the lines of the units
// with index von up to bis (excluded), the end. Units are written each on its own, so the
// lines of a range split in two are those of the whole range: a long report can write its
// halves on two threads and join them in order.
void BerichtsAnfang(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl, const TZeilenZiel& zeile);
void BerichtsEinheiten(const TLauftagebuch& tagebuch, const TBerichtsAuswahl& auswahl,
                       const TFilterEinstellungen& filter, std::size_t von, std::size_t bis, const TZeilenZiel& zeile);
void BerichtsEnde(const TBerichtsAuswahl& auswahl, const TZeilenZiel& zeile);

}  // namespace pendrix
