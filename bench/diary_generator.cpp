// The generator draws from its own small random source (splitmix64) rather than the standard
// distributions, whose results differ between library implementations.
#include "bench/diary_generator.h"

#include "core/conversions.h"
#include "core/diary_file.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace pendrix::bench {
namespace {

// A deterministic random source: the same seed always yields the same sequence. Every diary
// depends on the order of the calls made on it.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // lo..hi, both included.
    std::int32_t Range(std::int32_t lo, std::int32_t hi)
    {
        // The span is computed in 64 bits so that hi - lo + 1 cannot overflow. For Range(-3000,
        // 9000) the span is 12001 and the result is -3000 + Next() % 12001.
        const auto span = static_cast<std::uint64_t>(std::int64_t{hi} - lo + 1);
        return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(Next() % span));
    }
    // True for 0..percent-1 out of 100 values. Chance(30) holds for 30 of them, Chance(0) never
    // and Chance(100) always.
    bool Chance(int percent) { return Range(0, 99) < percent; }
    template <typename T, std::size_t N>
    const T& Pick(const std::array<T, N>& items)
    {
        // A uniform index 0..N-1; N must be at least 1.
        return items[static_cast<std::size_t>(Range(0, static_cast<std::int32_t>(N) - 1))];
    }

private:
    std::uint64_t state_;
};

constexpr std::array<const char*, 8> kArten = {
    "Lockerer DL", "Tempodauerlauf", "Intervalle", "Langer Lauf",
    "Wettkampf",   "Regeneration",   "Fahrtspiel", "H\xfcgellauf",
};
constexpr std::array<const char*, 4> kProfile = {"flach", "h\xfcgelig", "wellig", "bergig"};
constexpr std::array<const char*, 6> kWetter = {
    "sonnig", "bew\xf6lkt", "Regen", "Schnee", "teils heiter, teils wolkig", "schw\xfcl",
};
constexpr std::array<const char*, 6> kSchuhe = {
    "Asics Gel 1", "Asics Gel 2", "Brooks Ghost", "Saucony Kinvara", "Mizuno Wave", "Adidas Boston",
};
constexpr std::array<const char*, 8> kSaetze = {
    "Gleichm\xe4\xdfig gelaufen",
    "Die letzten 3 km z\xfcgig",
    "10 x 400 m in 1:30, Trabpause 200 m",
    "Am Flu\xdf entlang bis zur Br\xfc" "cke",
    "Seitenstiche nach 5 km",
    "Mit Lauftreff, Tempo ~5:10",
    "R\xfc" "ckenwind auf dem Heimweg",
    "\xd6" "fter Gehpausen wegen \xdc" "belkeit",
};
constexpr std::array<const char*, 5> kBefinden = {
    "gut", "m\xfc" "de", "sehr gut, locker", "schwere Beine", "erk\xe4ltet",
};

// One to three sentences, joined by a blank or, sometimes, a CR LF line break.
std::string Text(Random& random)
{
    std::string text = random.Pick(kSaetze);
    // Gives one to three sentences. Each joint is CR LF with 30 % chance, otherwise ". ".
    const int more = random.Range(0, 2);
    for (int k = 0; k < more; ++k) {
        text += random.Chance(30) ? "\r\n" : ". ";
        text += random.Pick(kSaetze);
    }
    return text;
}

// Longer than one line of the diary file may be, so that a writer has to split it.
std::string LongText(Random& random)
{
    std::string text;
    // Appends until at least 2500 characters, so the text always ends with a separator, CR LF (20
    // %) or " ~ ".
    while (text.size() < 2500) {
        text += random.Pick(kSaetze);
        text += random.Chance(20) ? "\r\n" : " ~ ";
    }
    return text;
}

void FillPerson(TPerson& person)
{
    person.Vorname = "J\xfcrgen";
    person.Nachname = "M\xfcller-L\xfc" "denscheid";
    person.Gewicht = 72500;
    person.Groesse = 178;
    person.Geburtsdatum = "19650412000000";
    person.Maximalpuls = 188;
    person.Wettkampfdatum = "19901014000000";
    person.Warnwochen = 8;
    person.CountdownAktiv = true;
}

void FillTables(TLauftagebuch& tb, Random& random)
{
    for (std::size_t k = 0; k < kSchuhe.size(); ++k) {
        TSchuh schuh;
        schuh.Name = kSchuhe[k];
        schuh.Groesse = k % 2 == 0 ? "44" : "44,5";
        // The maker is the name up to its first blank. A name with no blank would yield the whole
        // name, since substr then receives npos.
        schuh.Hersteller = std::string(kSchuhe[k]).substr(0, std::string(kSchuhe[k]).find(' '));
        // The purchase month is k + 1 padded to two digits; for example, k = 5 gives month 06.
        schuh.GekauftAm = "1989" + IntToStrZero(static_cast<std::int64_t>(k) + 1, 2) + "15000000";
        schuh.GekauftBei = k % 3 == 0 ? "Laufladen M\xfcnchen" : "";
        schuh.Vorlauf = k == 0 ? 350 : 0;
        // The first two shoes are retired. Only the first has a Vorlauf, and only the second has a
        // multi-line remark.
        schuh.Ausgemustert = k < 2;
        if (k == 1) schuh.Bemerkung = "Sohle abgelaufen\r\nnur noch f\xfcr Regen";
        tb.Schuhe.push_back(std::move(schuh));
    }
    const std::array<std::pair<const char*, std::int32_t>, 6> greif = {{
        {"Lockerer DL", 70},
        {"Tempodauerlauf", 85},
        {"Intervalle", 90},
        {"Langer Lauf", 72},
        {"Regeneration", 65},
        {"H\xfcgellauf", 80},
    }};
    for (const auto& [art, prozent] : greif) tb.GreifArten.push_back({art, prozent});

    tb.FreieFelder[1] = {true, "Ruhepuls", "1/min", 5, "Ruhepuls", 2, 0, 0, false};
    tb.FreieFelder[2] = {true, "Schlaf", "h", 0, "", 1, 1, 1, false};
    tb.FreieFelder[3] = {true, "H\xf6henmeter", "m", 3, "H\xf6he", 1, 0, 0, true};

    tb.Strecken.push_back({"Stadtpark", "flach", 5200, "Zweimal um den Teich"});
    tb.Strecken.push_back({"Waldrunde", "h\xfcgelig", 12750, "Parkplatz Nord\r\nrechts in den Wald\r\n~ 3 Steigungen"});
    tb.Strecken.push_back({"Flu\xdfufer", "flach", 21100, ""});

    // Forty plan entries, each one to three days after the previous one, with 30..120 min stored
    // in seconds and 5..25 km stored in metres.
    std::string datum = "19900901000000";
    for (int k = 0; k < 40; ++k) {
        tb.Plan.push_back({datum, random.Range(30, 120) * 60, random.Range(5, 25) * 1000, random.Pick(kArten)});
        datum = AddDays(datum, random.Range(1, 3));
    }
}

// Random draws follow the order of the lines below. Adding, removing or reordering a draw changes
// every later unit generated from the same seed.
TEinheit MakeUnit(Random& random, const std::string& datum)
{
    TEinheit e;
    e.Datum = datum;
    e.Art = random.Pick(kArten);
    // Duration in seconds ranges from 20:00 to 150:59. Distance uses 240..390 s/km and is
    // truncated to metres: 3000 s at 300 s/km gives 10000 m.
    e.Dauer = random.Range(20, 150) * 60 + random.Range(0, 59);
    const std::int32_t sekundenProKm = random.Range(240, 390);
    e.Streckenlaenge = static_cast<std::int32_t>(std::int64_t{e.Dauer} * 1000 / sekundenProKm);
    if (random.Chance(5)) e.Streckenlaenge = 0;  // a gym or bike session without distance
    if (random.Chance(70)) e.Profil = random.Pick(kProfile);
    if (random.Chance(70)) e.Wetter = random.Pick(kWetter);
    if (random.Chance(80)) e.Schuh = random.Pick(kSchuhe);
    if (random.Chance(60)) e.Puls = random.Range(120, 180);
    if (random.Chance(30)) e.Gewicht = random.Range(69000, 76000);
    if (random.Chance(40)) e.Details = Text(random);
    if (random.Chance(15)) e.Streckenbeschreibung = Text(random);
    if (random.Chance(25)) e.Befinden = random.Pick(kBefinden);
    // About one in 500 remarks is the overlong text.
    if (random.Chance(20)) e.Bemerkung = random.Range(0, 499) == 0 ? LongText(random) : Text(random);
    if (random.Chance(30)) e.Frei[1] = random.Range(40, 60);
    // Frei[2] is 5..9 hours, drawn in minutes and stored in seconds.
    if (random.Chance(20)) e.Frei[2] = random.Range(5 * 60, 9 * 60) * 60;
    // Tenths from -300.0 to 900.0, so this field also takes negative values.
    if (random.Chance(10)) e.Frei[3] = random.Range(-3000, 9000) / 10.0;
    return e;
}

}  // namespace

TLauftagebuch GenerateDiary(const DiaryGeneratorOptions& options)
{
    Random random(options.Seed);
    TLauftagebuch tb;
    FillPerson(tb.Person);
    FillTables(tb, random);

    tb.Einheiten.reserve(options.Einheiten);
    std::string datum = "19900101000000";
    for (std::size_t i = 0; i < options.Einheiten; ++i) {
        tb.Einheiten.push_back(MakeUnit(random, datum));
        // Mostly the next day or two; one in ten days has a second unit.
        if (!random.Chance(10)) datum = AddDays(datum, random.Range(1, 2));
    }

    if (options.Mischen) {
        // A Fisher–Yates shuffle, applied after dates are assigned in order. Each j is drawn from
        // 0..i-1.
        for (std::size_t i = tb.Einheiten.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(random.Next() % i);
            std::swap(tb.Einheiten[i - 1], tb.Einheiten[j]);
        }
    }
    return tb;
}

const TLauftagebuch& LongDiary()
{
    // Seed 11 and 200 000 units, built on first call. Initialising a function-local static is
    // thread-safe.
    static const TLauftagebuch diary = GenerateDiary({200000, 11, false});
    return diary;
}

std::string WriteDiaryFile(const std::string& name, const TLauftagebuch& diary)
{
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    // Writes in binary mode so that CR LF reaches the file unchanged. The temporary stream closes
    // at the end of the statement, so the file is complete before the path is returned.
    std::ofstream(path, std::ios::binary) << TagebuchText(diary);
    return path;
}

}  // namespace pendrix::bench
