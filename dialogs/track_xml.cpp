// The one entry for GPX and TCX files: the guarding scan, the parse, and the choice of reader
// by the root element; and the small readers of times, numbers and names both formats share.
#include "dialogs/track_xml.h"

#include "dialogs/track_xml_parts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <new>

namespace pendrix {

namespace {

// The four white-space characters XML itself knows; no other character counts as a blank in names,
// numbers or times.
bool IstLeerraum(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view OhneLeerraum(std::string_view text)
{
    while (!text.empty() && IstLeerraum(text.front())) text.remove_prefix(1);
    while (!text.empty() && IstLeerraum(text.back())) text.remove_suffix(1);
    return text;
}

// Walks the markup as a parser would, without building anything: comments, processing
// instructions and CDATA sections are skipped whole, quoted attribute values too, so that a
// '<' or '>' inside them counts for nothing.
class TVorpruefung {
public:
    // p_ is the cursor and ende_ one past the last byte; every read below is bounded by ende_, so
    // the scan never leaves the buffer, even for a cut-off file.
    explicit TVorpruefung(std::string_view bytes) : p_(bytes.data()), ende_(bytes.data() + bytes.size()) {}

    // Alternates text runs and markup and stops at the first refusal, so a file past a limit is
    // refused as soon as the limit is crossed rather than after a full walk.
    TXmlVorpruefung Pruefen()
    {
        while (p_ < ende_) {
            if (*p_ != '<') {
                Text();
                continue;
            }
            const TXmlVorpruefung schritt = Markup();
            if (schritt != TXmlVorpruefung::Gut) return schritt;
        }
        // An element left open is a document cut short.
        return tiefe_ == 0 ? TXmlVorpruefung::Gut : TXmlVorpruefung::Unbekannt;
    }

private:
    // Text up to the next '<' or the end.
    void Text()
    {
        const char* start = p_;
        const void* lt = std::memchr(p_, '<', static_cast<std::size_t>(ende_ - p_));
        p_ = lt ? static_cast<const char*>(lt) : ende_;
        // A run of blanks only is not counted, as pugixml by default builds no node for
        // white-space-only text; only runs with content count toward kXmlMaxKnoten.
        if (std::any_of(start, p_, [](char c) { return !IstLeerraum(c); })) ++knoten_;
    }

    bool Beginnt(std::string_view s) const
    {
        // The length check comes first so that memcmp never reads past the end when fewer bytes
        // remain than s has.
        return static_cast<std::size_t>(ende_ - p_) >= s.size() && std::memcmp(p_, s.data(), s.size()) == 0;
    }

    // Moves past the next occurrence of s; false when there is none.
    bool Hinter(std::string_view s)
    {
        const std::string_view rest(p_, static_cast<std::size_t>(ende_ - p_));
        const std::size_t pos = rest.find(s);
        if (pos == std::string_view::npos) return false;
        // On failure p_ is left where it was; each caller then refuses the file, so the position
        // no longer matters.
        p_ += pos + s.size();
        return true;
    }

    TXmlVorpruefung Markup()
    {
        // A comment builds no node, so it is skipped without being counted.
        if (Beginnt("<!--")) return Hinter("-->") ? TXmlVorpruefung::Gut : TXmlVorpruefung::Unbekannt;
        if (Beginnt("<![CDATA[")) {
            // CDATA is counted because parse_cdata makes pugixml keep each section as a node.
            ++knoten_;
            return Hinter("]]>") ? Zaehlung() : TXmlVorpruefung::Unbekannt;
        }
        // <!DOCTYPE, <!ENTITY and every other declaration: an activity file has none.
        if (Beginnt("<!")) return TXmlVorpruefung::Unbekannt;
        if (Beginnt("<?")) return Hinter("?>") ? TXmlVorpruefung::Gut : TXmlVorpruefung::Unbekannt;
        if (Beginnt("</")) {
            // Names are not matched here; a stray end tag at depth 0 leaves the depth at 0, and
            // mismatched tags are left for the parse to judge.
            if (tiefe_ > 0) --tiefe_;
            return Hinter(">") ? TXmlVorpruefung::Gut : TXmlVorpruefung::Unbekannt;
        }
        return StartTag();
    }

    TXmlVorpruefung StartTag()
    {
        // Steps over the '<' and counts the element. Each '=' outside quotes counts one attribute,
        // and a quoted value is jumped whole. For <trkpt lat="1" lon="2"/> this counts one node
        // and two attributes, and the depth stays unchanged because the last character before '>'
        // is '/'.
        ++p_;
        ++knoten_;
        char vorher = 0;
        while (p_ < ende_ && *p_ != '>') {
            if (*p_ == '"' || *p_ == '\'') {
                const void* zu = std::memchr(p_ + 1, *p_, static_cast<std::size_t>(ende_ - p_ - 1));
                if (!zu) return TXmlVorpruefung::Unbekannt;
                p_ = static_cast<const char*>(zu);
            } else if (*p_ == '=') {
                ++attribute_;
            }
            vorher = *p_++;
        }
        if (p_ == ende_) return TXmlVorpruefung::Unbekannt;
        ++p_;
        // Only a tag that is not self-closing deepens the nesting; the 65th open level is the
        // first one refused.
        if (vorher != '/' && ++tiefe_ > kXmlMaxTiefe) return TXmlVorpruefung::Unbekannt;
        return Zaehlung();
    }

    TXmlVorpruefung Zaehlung() const
    {
        // Checked after every counted node or attribute, so a refusal comes at the first element
        // past a limit.
        return knoten_ > kXmlMaxKnoten || attribute_ > kXmlMaxAttribute ? TXmlVorpruefung::ZuGross
                                                                        : TXmlVorpruefung::Gut;
    }

    const char* p_;
    const char* ende_;
    std::size_t knoten_ = 0;
    std::size_t attribute_ = 0;
    std::size_t tiefe_ = 0;
};

// A reading that carries no activity, only the reason it failed.
TTrackLesung Grund(const char* grund) { return {std::nullopt, grund}; }

// Reads a run of digits of exactly the given count at text[pos].
std::optional<int> Ziffern(std::string_view text, std::size_t pos, std::size_t anzahl)
{
    // The bounds check comes before any index, so a short text yields nothing instead of a read
    // past its end; with at most four digits the int cannot overflow.
    if (pos + anzahl > text.size()) return std::nullopt;
    int wert = 0;
    for (std::size_t i = pos; i < pos + anzahl; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        wert = wert * 10 + (text[i] - '0');
    }
    return wert;
}

// Days from 1970-01-01 to the given day of the proleptic Gregorian calendar.
std::int64_t TageSeit1970(std::int64_t jahr, int monat, int tag)
{
    // January and February count as months 11 and 12 of the previous year, so a leap day falls
    // last in the counted year. The era division rounds toward minus infinity for negative years,
    // and 146097 is the number of days in 400 Gregorian years. Trace for 1970-01-01: jahr 1969,
    // era 4, jahrInEra 369, tagImJahr 306, tagInEra 135080, 4 * 146097 + 135080 = 719468, minus
    // 719468 gives 0.
    jahr -= monat <= 2 ? 1 : 0;
    const std::int64_t era = (jahr >= 0 ? jahr : jahr - 399) / 400;
    const std::int64_t jahrInEra = jahr - era * 400;
    const std::int64_t tagImJahr = (153 * (monat + (monat > 2 ? -3 : 9)) + 2) / 5 + tag - 1;
    const std::int64_t tagInEra = jahrInEra * 365 + jahrInEra / 4 - jahrInEra / 100 + tagImJahr;
    return era * 146097 + tagInEra - 719468;
}

int TageImMonat(int jahr, int monat)
{
    static constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    // monat must lie in 1..12; XmlZeit checks that range before it calls here, and the ||
    // short-circuit keeps a bad month away from the table.
    return monat == 2 && schaltjahr ? 29 : kTage[monat - 1];
}

// The zone part after the seconds: "" (UTC), "Z", "+hh:mm", "+hhmm" or "+hh"; its offset east
// of UTC in seconds.
std::optional<int> Zonenversatz(std::string_view zone)
{
    // Traces: "+01:00" gives 3600, "-0530" gives -19800, and "+01" (three characters) gives 3600
    // with zero minutes. A six-character zone without ':' matches no branch and is refused.
    if (zone.empty() || zone == "Z" || zone == "z") return 0;
    if (zone[0] != '+' && zone[0] != '-') return std::nullopt;
    const auto stunden = Ziffern(zone, 1, 2);
    std::optional<int> minuten = 0;
    if (zone.size() == 6 && zone[3] == ':')
        minuten = Ziffern(zone, 4, 2);
    else if (zone.size() == 5)
        minuten = Ziffern(zone, 3, 2);
    else if (zone.size() != 3)
        return std::nullopt;
    if (!stunden || !minuten || *stunden > 23 || *minuten > 59) return std::nullopt;
    const int versatz = *stunden * 3600 + *minuten * 60;
    return zone[0] == '-' ? -versatz : versatz;
}

}  // namespace

TXmlVorpruefung XmlVorpruefen(std::string_view bytes)
{
    // The size is checked before the scan, so no byte of an oversized buffer is walked.
    if (bytes.size() > kXmlMaxBytes) return TXmlVorpruefung::ZuGross;
    return TVorpruefung(bytes).Pruefen();
}

std::optional<double> XmlZeit(std::string_view text)
{
    // Each Ziffern call checks its own bounds, so once all six succeed the text has at least 19
    // characters, and the separator checks below index within it.
    text = OhneLeerraum(text);
    // YYYY-MM-DDThh:mm:ss
    const auto jahr = Ziffern(text, 0, 4), monat = Ziffern(text, 5, 2), tag = Ziffern(text, 8, 2);
    const auto stunde = Ziffern(text, 11, 2), minute = Ziffern(text, 14, 2), sekunde = Ziffern(text, 17, 2);
    if (!jahr || !monat || !tag || !stunde || !minute || !sekunde) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != 't' && text[10] != ' ') ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // A second of 60 is let through for a leap second; it simply counts as one more second.
    // Example: "2024-02-30..." is refused because TageImMonat gives 29 for February 2024.
    if (*jahr < 1 || *monat < 1 || *monat > 12 || *tag < 1 || *tag > TageImMonat(*jahr, *monat) || *stunde > 23 ||
        *minute > 59 || *sekunde > 60)
        return std::nullopt;

    std::size_t pos = 19;
    double bruch = 0;
    // Each fraction digit adds its value times 0.1, 0.01 and so on. A point or comma followed by
    // no digit, as in "07:15:00.Z", makes the whole time invalid.
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        double stelle = 0.1;
        const std::size_t start = ++pos;
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, stelle /= 10)
            bruch += (text[pos] - '0') * stelle;
        if (pos == start) return std::nullopt;
    }
    const auto versatz = Zonenversatz(text.substr(pos));
    if (!versatz) return std::nullopt;

    const std::int64_t sekunden =
        TageSeit1970(*jahr, *monat, *tag) * 86400 + *stunde * 3600 + *minute * 60 + *sekunde - *versatz;
    return static_cast<double>(sekunden) + bruch;
}

std::optional<double> XmlZahl(std::string_view text)
{
    text = OhneLeerraum(text);
    // from_chars accepts no leading '+', so one is dropped here. "+-3" is refused because
    // from_chars would otherwise take the minus that follows.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // The whole text must be consumed ("12km" gives nothing). from_chars reads "inf" and "nan",
    // which isfinite then rejects, and a value out of double's range comes back as an error.
    if (fehler != std::errc() || ende != text.data() + text.size() || !std::isfinite(wert)) return std::nullopt;
    return wert;
}

std::optional<double> XmlGrad(std::string_view text, double grenze)
{
    const auto grad = XmlZahl(text);
    // Both bounds are inclusive: a latitude of exactly 90 or a longitude of -180 is kept.
    if (!grad || *grad < -grenze || *grad > grenze) return std::nullopt;
    return grad;
}

std::optional<double> XmlPuls(std::string_view text)
{
    const auto puls = XmlZahl(text);
    if (!puls || *puls <= 0 || *puls > 300) return std::nullopt;
    return puls;
}

std::optional<double> XmlMenge(std::string_view text)
{
    const auto menge = XmlZahl(text);
    // Zero is allowed and 10^12 is not; the open upper bound keeps sums of many values finite.
    if (!menge || *menge < 0 || *menge >= 1e12) return std::nullopt;
    return menge;
}

double GrosskreisMeter(double breite1, double laenge1, double breite2, double laenge2)
{
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    const double sinBreite = std::sin((breite2 - breite1) * kRad / 2);
    const double sinLaenge = std::sin((laenge2 - laenge1) * kRad / 2);
    const double a =
        sinBreite * sinBreite + std::cos(breite1 * kRad) * std::cos(breite2 * kRad) * sinLaenge * sinLaenge;
    // Rounding can push a slightly above 1 or below 0 for near-antipodal or identical points,
    // which would make sqrt or asin return NaN; the clamp prevents that. Example: one degree of
    // latitude gives 2 * 6371000 * asin(sin(0.5 deg)), about 111195 m.
    return 2 * kErdradiusMeter * std::asin(std::sqrt(std::clamp(a, 0.0, 1.0)));
}

void TPulsMittel::Dazu(double puls, double sekunden)
{
    // A point held for no time adds nothing to the weighted sum but still counts toward the plain
    // mean.
    if (sekunden > 0) {
        Summe_ += puls * sekunden;
        Gewicht_ += sekunden;
    }
    Einfach_ += puls;
    ++Anzahl_;
}

double TPulsMittel::Mittel() const
{
    if (Anzahl_ == 0) return 0;
    // Example: 120 held for 10 s and 150 held for 20 s give (1200 + 3000) / 30 = 140; the plain
    // mean is used only when no positive time was counted at all.
    return Gewicht_ > 0 ? Summe_ / Gewicht_ : Einfach_ / static_cast<double>(Anzahl_);
}

// Adds another mean's sums and counts, so merged means weigh exactly as if all their points had
// been fed to one.
void TPulsMittel::Dazu(const TPulsMittel& andere)
{
    Summe_ += andere.Summe_;
    Gewicht_ += andere.Gewicht_;
    Einfach_ += andere.Einfach_;
    Anzahl_ += andere.Anzahl_;
}

void TSpurSumme::Punkt(const TSpurPunkt& punkt)
{
    HatPunkte = true;
    // breite_ and laenge_ are always set and cleared together, so checking breite_ is enough
    // before dereferencing both. Distance is added only between consecutive positioned points of
    // one segment.
    if (punkt.Breite && punkt.Laenge) {
        if (breite_) Strecke += GrosskreisMeter(*breite_, *laenge_, *punkt.Breite, *punkt.Laenge);
        breite_ = punkt.Breite;
        laenge_ = punkt.Laenge;
    }
    if (punkt.Zeit) {
        // Erste is the first time in file order, not the smallest one, and Letzte the last one.
        if (!Erste) Erste = punkt.Zeit;
        Letzte = punkt.Zeit;
        // The previous timed point's pulse is weighted by the time to this point. A time running
        // backwards counts as 0 s, and a timed point without a pulse ends the chain, because puls_
        // takes its empty value.
        if (puls_) Puls.Dazu(*puls_, std::max(0.0, *punkt.Zeit - *zeit_));
        zeit_ = punkt.Zeit;
        puls_ = punkt.Puls;
    }
}

void TSpurSumme::SegmentEnde()
{
    // The segment's last pulse has no following time, so it enters with weight 0, which counts it
    // only in the plain mean. Clearing the state keeps distance and weights from bridging two
    // segments.
    if (puls_) Puls.Dazu(*puls_, 0);
    breite_ = laenge_ = zeit_ = puls_ = std::nullopt;
}

double TSpurSumme::Spanne() const { return Erste ? std::max(0.0, *Letzte - *Erste) : 0.0; }

std::string XmlName(std::string_view text)
{
    std::string name;
    // Because the text is trimmed first, the first character is never a blank, so name is
    // non-empty whenever back() is reached. Example: "  Morning \n\t Run " gives "Morning Run".
    for (char c : OhneLeerraum(text)) {
        if (!IstLeerraum(c))
            name += c;
        else if (name.back() != ' ')
            name += ' ';
    }
    return name;
}

TTrackLesung XmlTrackLesen(std::string_view bytes)
{
    // UTF-16 and UTF-32 files would slip past the byte scan; activity files are UTF-8.
    if (bytes.substr(0, 4).find('\0') != std::string_view::npos || bytes.starts_with("\xfe\xff") ||
        bytes.starts_with("\xff\xfe"))
        return Grund(kTrackUnbekanntesFormat);
    switch (XmlVorpruefen(bytes)) {
    case TXmlVorpruefung::ZuGross: return Grund(kTrackZuGross);
    case TXmlVorpruefung::Unbekannt: return Grund(kTrackUnbekanntesFormat);
    case TXmlVorpruefung::Gut: break;
    }

    try {
        // Text of an element without children stays in the element itself: half the nodes.
        constexpr unsigned kOptionen =
            pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_embed_pcdata;
        pugi::xml_document dokument;
        const pugi::xml_parse_result ergebnis = dokument.load_buffer(bytes.data(), bytes.size(), kOptionen);
        // pugixml reports a failed allocation as a status; it is mapped to the same "too big"
        // reason as a bad_alloc thrown elsewhere in the reading.
        if (ergebnis.status == pugi::status_out_of_memory) return Grund(kTrackZuGross);
        if (!ergebnis) return Grund(kTrackUnbekanntesFormat);
        const pugi::xml_node wurzel = dokument.document_element();
        // A document without a root element gives an empty name and so ends in the unknown-format
        // reason.
        const std::string_view name = wurzel ? LokalerName(wurzel.name()) : std::string_view();
        if (name == "gpx") return GpxLesen(wurzel);
        if (name == "TrainingCenterDatabase") return TcxLesen(wurzel);
        return Grund(kTrackUnbekanntesFormat);
    } catch (const std::bad_alloc&) {
        return Grund(kTrackZuGross);
    }
}

}  // namespace pendrix
