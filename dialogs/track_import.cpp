/*
 * Reads GPS activity files and turns them into diary units. Trainingsdateien expands folders into
 * their GPX, TCX and FIT files. TrainingsdateiLesen maps a file and passes it to the FIT or XML
 * reader, chosen by its first bytes; TrainingsdateienLesen reads a list through a callback that
 * can stop it. TrainingsdateienUebernehmen builds one unit per activity, drops units that match a
 * run of the same day, and imports the rest in one call.
 */
#include "dialogs/track_import.h"

#include "core/conversions.h"
#include "core/encoding.h"
#include "core/files.h"
#include "dialogs/fit_reader.h"
#include "dialogs/track_xml.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <unordered_map>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pendrix {

namespace {

namespace fs = std::filesystem;

// Compares the last four characters without regard to case, so "run.Gpx" qualifies and a name
// shorter than four characters never does.
bool IstTrainingsdateiName(const std::string& name)
{
    if (name.size() < 4) return false;
    const std::string endung = UpperText(std::string_view(name).substr(name.size() - 4));
    return endung == ".GPX" || endung == ".TCX" || endung == ".FIT";
}

// A listing error ends the walk quietly with the files found so far, and entries whose type cannot
// be read are skipped. The result is sorted by full path, so the import order does not depend on
// the directory's order.
std::vector<std::string> DateienImOrdner(const std::string& ordner)
{
    std::vector<std::string> dateien;
    std::error_code ec;
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        std::error_code artFehler;
        if (!it->is_regular_file(artFehler)) continue;
        const std::string name = it->path().filename().string();
        if (IstTrainingsdateiName(name)) dateien.push_back(it->path().string());
    }
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

// The file's bytes, mapped read-only: a large file costs address space, not memory.
class TAbbild {
public:
    // Each failure leaves an errno code in fehler_ and bytes_ empty. An empty regular file leaves
    // both at zero, so it reads as zero bytes without an error.
    explicit TAbbild(const std::string& datei)
    {
        // Non-blocking, so that a named pipe without a writer does not hold the reading up.
        const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            fehler_ = errno;
            return;
        }
        struct stat st{};
        if (::fstat(fd, &st) != 0) {
            fehler_ = errno;
        } else if (S_ISDIR(st.st_mode)) {
            fehler_ = EISDIR;
        } else if (st.st_size > 0) {
            void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p == MAP_FAILED)
                fehler_ = errno;
            else
                bytes_ = std::string_view(static_cast<const char*>(p), static_cast<std::size_t>(st.st_size));
        }
        ::close(fd);
    }
    // An empty view means nothing was mapped, so nothing is unmapped.
    ~TAbbild()
    {
        if (!bytes_.empty()) ::munmap(const_cast<char*>(bytes_.data()), bytes_.size());
    }
    // Copying is deleted so that two objects never unmap the same region.
    TAbbild(const TAbbild&) = delete;
    TAbbild& operator=(const TAbbild&) = delete;

    int Fehler() const { return fehler_; }
    std::string_view Bytes() const { return bytes_; }

private:
    std::string_view bytes_;
    int fehler_ = 0;
};

// A FIT header carries ".FIT" at bytes 8 to 11; shorter input never matches.
bool IstFit(std::string_view bytes) { return bytes.size() >= 12 && bytes.substr(8, 4) == ".FIT"; }

// Skips a UTF-8 byte order mark and leading whitespace, then requires '<'; an empty or blank file
// is not XML.
bool IstXml(std::string_view bytes)
{
    if (bytes.starts_with("\xef\xbb\xbf")) bytes.remove_prefix(3);
    const std::size_t erstes = bytes.find_first_not_of(" \t\r\n");
    return erstes != std::string_view::npos && bytes[erstes] == '<';
}

// Rounds for the int32 fields of a unit: zero, negative values and NaN give 0, values at or above
// the int32 maximum are capped, and 3599.5 s gives 3600.
std::int32_t Gerundet(double wert)
{
    if (!(wert > 0)) return 0;  // also NaN
    if (wert >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::lround(wert));
}

// The local calendar date of a moment, as a date string; empty when the moment has none
// between the years 1 and 9999.
std::string LokalesDatum(std::int64_t startUtc)
{
    constexpr std::int64_t kGrenze = 253402300799;  // 9999-12-31 23:59:59 UTC
    constexpr std::int64_t kAnfang = -62135596800;  // 0001-01-01 00:00:00 UTC
    // A day of margin at each end keeps a time-zone shift from carrying the local date outside the
    // years 1 to 9999.
    if (startUtc < kAnfang + 86400 || startUtc > kGrenze - 86400) return {};
    const std::time_t t = static_cast<std::time_t>(startUtc);
    std::tm lokal{};
    // The date is the one in the machine's local zone, so a run started late in the UTC day can
    // land on the next local day.
    if (::localtime_r(&t, &lokal) == nullptr) return {};
    TDateTime datum;
    datum.Jahr = lokal.tm_year + 1900;
    datum.Monat = lokal.tm_mon + 1;
    datum.Tag = lokal.tm_mday;
    if (datum.Jahr < 1 || datum.Jahr > 9999) return {};
    return DateStrFromDateTime(datum);
}

// A name fit for a single diary value: valid UTF-8 becomes Windows-1252, control characters
// become blanks, and the length stays that of a line a runner would type.
std::string NameAlsText(const std::string& name)
{
    constexpr std::size_t kHoechstens = 255;
    std::string text = AlsWin1252(name);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    text = Trim(text);
    // Cut to 255 bytes, then the blanks the cut left at the end are removed.
    if (text.size() > kHoechstens) text = TrimRight(std::string_view(text).substr(0, kHoechstens));
    return text;
}

// True when the difference is at most a hundredth of the larger magnitude: 3600 and 3636 match
// (36·100 = 3600 ≤ 3636), 3600 and 3640 do not (4000 > 3640). The 64-bit arithmetic keeps the
// difference and the product from overflowing.
bool InnerhalbEinesProzents(std::int32_t a, std::int32_t b)
{
    const std::int64_t unterschied = std::abs(static_cast<std::int64_t>(a) - b);
    return unterschied * 100 <=
           std::max<std::int64_t>(std::abs(static_cast<std::int64_t>(a)), std::abs(static_cast<std::int64_t>(b)));
}

// What two units must share, besides their day, to be the same run.
struct TMasse {
    std::int32_t Dauer = 0;
    std::int32_t Strecke = 0;
};

TMasse MasseVon(const TEinheit& e) { return {e.Dauer, e.Streckenlaenge}; }

bool GleicheMasse(const TMasse& a, const TMasse& b)
{
    return InnerhalbEinesProzents(a.Dauer, b.Dauer) && InnerhalbEinesProzents(a.Strecke, b.Strecke);
}

}  // namespace

// Folders give their matching files, sorted. Any other path is kept as given, even a missing one,
// so that its read error appears in the results.
std::vector<std::string> Trainingsdateien(const std::vector<std::string>& pfade)
{
    std::vector<std::string> dateien;
    for (const std::string& pfad : pfade) {
        std::error_code ec;
        if (fs::is_directory(pfad, ec)) {
            std::vector<std::string> imOrdner = DateienImOrdner(pfad);
            dateien.insert(dateien.end(), std::make_move_iterator(imOrdner.begin()),
                           std::make_move_iterator(imOrdner.end()));
        } else {
            dateien.push_back(pfad);
        }
    }
    return dateien;
}

// A failed open, stat or mmap reports the system's error text. Otherwise the content decides: the
// FIT header is tested first, then XML.
TTrackLesung TrainingsdateiLesen(const std::string& datei)
{
    const TAbbild abbild(datei);
    if (abbild.Fehler() != 0) return {std::nullopt, SystemErrorText(abbild.Fehler())};
    const std::string_view bytes = abbild.Bytes();
    if (IstFit(bytes)) return FitLesen(bytes);
    if (IstXml(bytes)) return XmlTrackLesen(bytes);
    return {std::nullopt, kTrackUnbekanntesFormat};
}

std::vector<TTrackDatei> TrainingsdateienLesen(const std::vector<std::string>& dateien,
                                               const std::function<bool(std::size_t, std::size_t)>& weiter)
{
    std::vector<TTrackDatei> gelesen;
    gelesen.reserve(dateien.size());
    for (const std::string& datei : dateien) {
        // Asked before each file with the number read so far and the total; false stops the loop,
        // and only the files already read are returned.
        if (weiter && !weiter(gelesen.size(), dateien.size())) break;
        gelesen.push_back({datei, TrainingsdateiLesen(datei)});
    }
    return gelesen;
}

TEinheit TrackEinheit(const TTrackAktivitaet& aktivitaet, const std::string& art)
{
    TEinheit einheit;
    einheit.Datum = LokalesDatum(aktivitaet.StartUtc);
    einheit.Dauer = Gerundet(aktivitaet.Dauer);
    einheit.Streckenlaenge = Gerundet(aktivitaet.Strecke);
    einheit.Puls = Gerundet(aktivitaet.Puls);
    einheit.Art = art;
    einheit.Streckenbeschreibung = NameAlsText(aktivitaet.Name);
    return einheit;
}

std::vector<TTrackErgebnis> TrainingsdateienUebernehmen(TLauftagebuch& tagebuch, const TImportListen& listen,
                                                        const std::vector<TTrackDatei>& dateien, const std::string& art)
{
    // Each file's unit, and the days they fall on.
    std::vector<TTrackErgebnis> ergebnisse;
    ergebnisse.reserve(dateien.size());
    std::unordered_map<std::string, std::vector<TMasse>> nachDatum;
    for (const TTrackDatei& datei : dateien) {
        // Each file gets a result entry, in input order, even when it yields no unit.
        TTrackErgebnis& ergebnis = ergebnisse.emplace_back();
        ergebnis.Datei = datei.Datei;
        if (!datei.Lesung.Aktivitaet) {
            ergebnis.Grund = datei.Lesung.Grund;
            continue;
        }
        ergebnis.Einheit = TrackEinheit(*datei.Lesung.Aktivitaet, art);
        // A start with no local date in range gives no unit and counts as having no times.
        if (ergebnis.Einheit.Datum.empty()) {
            ergebnis.Einheit = {};
            ergebnis.Grund = kTrackKeineZeitangaben;
            continue;
        }
        ergebnis.Art = TTrackErgebnisArt::Importiert;
        // try_emplace gives several files of one day a single shared entry.
        nachDatum.try_emplace(ergebnis.Einheit.Datum);
    }
    // The diary's units of those days, so that each file is compared with its own day only.
    for (const TEinheit& e : tagebuch.Einheiten) {
        // Only the day part of a diary date is kept, with a zero time appended, so a unit that
        // carries a time of day is still found under its day's key.
        const auto tag = nachDatum.find(e.Datum.substr(0, 8) + "000000");
        if (tag != nachDatum.end()) tag->second.push_back(MasseVon(e));
    }

    TImportErgebnis neu;
    for (TTrackErgebnis& ergebnis : ergebnisse) {
        if (ergebnis.Art != TTrackErgebnisArt::Importiert) continue;
        std::vector<TMasse>& tag = nachDatum[ergebnis.Einheit.Datum];
        const TMasse masse = MasseVon(ergebnis.Einheit);
        // A file within one percent of a run of its day in both duration and distance counts as
        // doppelt. Accepted files join that day's list, so two copies of one run in the same batch
        // import once.
        if (std::any_of(tag.begin(), tag.end(), [&](const TMasse& m) { return GleicheMasse(m, masse); })) {
            ergebnis.Art = TTrackErgebnisArt::Doppelt;
            ergebnis.Einheit = {};
            continue;
        }
        tag.push_back(masse);
        neu.Einheiten.push_back(ergebnis.Einheit);
    }
    // The new units go into the diary in one call, and only when there is at least one.
    if (!neu.Einheiten.empty()) ImportUebernehmen(tagebuch, listen, std::move(neu), true);
    return ergebnisse;
}

std::string TrackErgebnisZeile(const TTrackErgebnis& ergebnis)
{
    // The path is converted like every other text the program shows; the imported line gives the
    // date, kilometres and h:m:s instead of the path.
    const std::string datei = AlsWin1252(ergebnis.Datei);
    switch (ergebnis.Art) {
    case TTrackErgebnisArt::Importiert:
        return "importiert " + DateStrDisplay(ergebnis.Einheit.Datum, ".", 0, false) + " " +
               FloatToStrSep(ergebnis.Einheit.Streckenlaenge / 1000.0, 2, ',') + " km " +
               SecondsToHMS(ergebnis.Einheit.Dauer, ":") + " h";
    case TTrackErgebnisArt::Doppelt: return "doppelt " + datei;
    case TTrackErgebnisArt::Uebersprungen: break;
    }
    return "\xfc" "bersprungen " + datei + ": " + ergebnis.Grund;
}

}  // namespace pendrix
