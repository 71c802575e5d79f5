#include "core/diary_file.h"

#include "core/conversions.h"
#include "core/encoding.h"
#include "core/files.h"
#include "core/report_error.h"

#include <sys/mman.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

namespace pendrix {
namespace {

constexpr std::string_view kVersion = "1";
// Longer key lines of multi-line texts are cut into pieces of this many characters.
constexpr std::size_t kLineLimit = 1900;
// Positions in the shoe and pulse tables beyond this are damage, not data: growing a list
// to them would take all memory.
constexpr std::int32_t kMaxPosition = 10000;
// A file of any other kind may have no line break for gigabytes: the first line is looked at
// only this far, and a message shows only the beginning of it.
constexpr std::size_t kFirstLineLimit = 256;
constexpr std::size_t kShownKennung = 40;

// ---- writing ---------------------------------------------------------------------------

// Position of the first CR or LF, or the length; most texts have none and are copied whole.
std::size_t FindBreak(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
    return i;
}

// Position of the first character a multi-line text escapes ("~", CR, LF), or the length.
std::size_t FindSpecial(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] != '~' && text[i] != '\r' && text[i] != '\n') ++i;
    return i;
}

// Puts the file's text together in a buffer of fixed size and hands it on whenever the
// buffer is full, so that saving a large diary needs no second copy of it in memory. Most
// pieces are a few bytes long; copying them by hand beats the checks of std::string.
class DiaryWriter {
public:
    explicit DiaryWriter(std::function<void(std::string_view)> sink)
            : sink_(std::move(sink)), buffer_(std::make_unique<char[]>(kBufferSize))
    {}
    DiaryWriter(const DiaryWriter&) = delete;
    DiaryWriter& operator=(const DiaryWriter&) = delete;

    // Hands on what is still in the buffer.
    void Finish() { Drain(); }

    void Line(std::string_view text)
    {
        Put(text);
        Put("\r\n");
    }

    // A single-line text: a line break that got into it would end the line in the file and
    // turn the rest into a key line of its own, so it becomes a blank.
    void TextAlways(std::string_view key, std::string_view value)
    {
        Put(key);
        Put('=');
        for (;;) {
            const std::size_t brk = FindBreak(value);
            Put(value.substr(0, brk));
            if (brk == value.size()) break;
            Put(' ');
            const bool pair = value[brk] == '\r' && brk + 1 < value.size() && value[brk + 1] == '\n';
            value.remove_prefix(brk + (pair ? 2 : 1));
        }
        Put("\r\n");
    }

    void Text(std::string_view key, std::string_view value)
    {
        if (!value.empty()) TextAlways(key, value);
    }

    void IntAlways(std::string_view key, std::int32_t value)
    {
        Put(key);
        Put('=');
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        Put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
        Put("\r\n");
    }

    void Int(std::string_view key, std::int32_t value)
    {
        if (value != 0) IntAlways(key, value);
    }

    void Flag(std::string_view key, bool value)
    {
        if (!value) return;
        Put(key);
        Put("=+\r\n");
    }

    void Float(std::string_view key, double value)
    {
        if (value == 0) return;
        Put(key);
        Put('=');
        Line(FloatToStrSep(value, 4, '.'));
    }

    // "~" becomes "~t" and every line break "~n" (a lone CR or LF too, which would otherwise
    // end the line in the file); a line of 1900 characters or more is cut into pieces, each
    // but the last ending in "~e".
    void MultiLine(std::string_view key, std::string_view value)
    {
        if (value.empty()) return;
        line_.assign(key);
        line_ += '=';
        for (;;) {
            const std::size_t special = FindSpecial(value);
            line_ += value.substr(0, special);
            if (special == value.size()) break;
            const char c = value[special];
            line_ += c == '~' ? "~t" : "~n";
            const bool pair = c == '\r' && special + 1 < value.size() && value[special + 1] == '\n';
            value.remove_prefix(special + (pair ? 2 : 1));
        }
        std::string_view rest = line_;
        while (rest.size() > kLineLimit) {
            Put(rest.substr(0, kLineLimit));
            Put("~e\r\n");
            rest.remove_prefix(kLineLimit);
        }
        Line(rest);
    }

    // Keys made of a number and a suffix: "0.Gr", "FE.1".
    std::string_view Key(std::string_view prefix, std::int64_t number, std::string_view suffix)
    {
        key_.assign(prefix);
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        key_.append(digits, end);
        key_ += suffix;
        return key_;
    }

private:
    static constexpr std::size_t kBufferSize = 256 * 1024;

    void Put(std::string_view text)
    {
        if (text.size() > kBufferSize - used_) {
            Drain();
            if (text.size() > kBufferSize) {
                sink_(text);
                return;
            }
        }
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
    }

    void Put(char c)
    {
        if (used_ == kBufferSize) Drain();
        buffer_[used_++] = c;
    }

    void Drain()
    {
        if (used_ > 0) sink_(std::string_view(buffer_.get(), used_));
        used_ = 0;
    }

    std::function<void(std::string_view)> sink_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::string line_;
    std::string key_;
};

void WritePerson(DiaryWriter& w, const TPerson& p)
{
    w.Line("#P");
    w.TextAlways("Vorname", p.Vorname);
    w.TextAlways("Nachname", p.Nachname);
    w.IntAlways("Gewicht", p.Gewicht);
    w.IntAlways("Groesse", p.Groesse);
    w.TextAlways("Geburtsdatum", p.Geburtsdatum);
    w.IntAlways("Maximalpuls", p.Maximalpuls);
    w.TextAlways("Wettkampfdatum", p.Wettkampfdatum);
    w.IntAlways("Warnwochen", p.Warnwochen);
    w.Flag("CountdownAktiv", p.CountdownAktiv);
}

void WriteShoes(DiaryWriter& w, const std::vector<TSchuh>& schuhe)
{
    w.Line("#SCHUHE");
    for (std::size_t i = 0; i < schuhe.size(); ++i) {
        const TSchuh& s = schuhe[i];
        const auto n = static_cast<std::int64_t>(i);
        w.TextAlways(w.Key("", n, ""), s.Name);
        w.Text(w.Key("", n, ".Gr"), s.Groesse);
        w.Text(w.Key("", n, ".H"), s.Hersteller);
        w.Text(w.Key("", n, ".Am"), s.GekauftAm);
        w.Text(w.Key("", n, ".Bei"), s.GekauftBei);
        w.Int(w.Key("", n, ".Vor"), s.Vorlauf);
        w.Flag(w.Key("", n, ".Aus"), s.Ausgemustert);
        w.MultiLine(w.Key("", n, ".Bem"), s.Bemerkung);
    }
}

void WritePulseTable(DiaryWriter& w, const std::vector<TGreifArt>& arten)
{
    w.Line("#GREIFART");
    for (std::size_t i = 0; i < arten.size(); ++i) {
        const auto n = static_cast<std::int64_t>(i);
        w.TextAlways(w.Key("", n, ".Art"), arten[i].Art);
        w.IntAlways(w.Key("", n, ".Puls"), arten[i].Prozent);
    }
}

void WriteUnit(DiaryWriter& w, const TEinheit& e)
{
    w.Line("#E");
    // A unit's date always ends in six zeros, so only the day is written.
    w.Text("Dt", std::string_view(e.Datum).substr(0, 8));
    w.Int("D", e.Dauer);
    w.Text("A", e.Art);
    w.MultiLine("De", e.Details);
    w.Int("SL", e.Streckenlaenge);
    w.Text("Pr", e.Profil);
    w.Text("W", e.Wetter);
    w.MultiLine("SB", e.Streckenbeschreibung);
    w.Text("Sch", e.Schuh);
    w.MultiLine("Bf", e.Befinden);
    w.Int("Pu", e.Puls);
    w.Int("G", e.Gewicht);
    w.MultiLine("Bm", e.Bemerkung);
    for (int k = 1; k <= 4; ++k) w.Float(w.Key("FE.", k, ""), e.Frei[k]);
}

void WritePlanUnit(DiaryWriter& w, const TPlan& p)
{
    w.Line("#T");
    w.Text("Dt", p.Datum);
    w.Int("Z", p.Zeit);
    w.Int("L", p.Laenge);
    w.Text("A", p.Art);
}

void WriteRoute(DiaryWriter& w, const TStrecke& s)
{
    w.Line("#S");
    w.Text("N", s.Name);
    w.Text("P", s.Profil);
    w.Int("L", s.Laenge);
    w.MultiLine("B", s.Beschreibung);
}

void WriteFreeField(DiaryWriter& w, int k, const TFreieEinheit& f)
{
    w.Line(w.Key("#F ", k, ""));
    w.Flag("B", f.Verwenden);
    w.Text("Bz", f.Bezeichnung);
    w.Text("E", f.Einheit);
    w.Int("S", f.Spalte);
    w.Text("ST", f.Spaltentitel);
    w.Int("Br", f.Auswertung);
    w.Int("EF", f.Zeitformat);
    w.Int("ZF", f.OhneSekunden);
    w.Flag("NZ", f.NegativZulaessig);
}

void WriteDiary(DiaryWriter& w, const TLauftagebuch& t)
{
    w.Line(kDateiKennung);
    w.Line(kVersion);
    WritePerson(w, t.Person);
    WriteShoes(w, t.Schuhe);
    WritePulseTable(w, t.GreifArten);
    for (const TEinheit& e : t.Einheiten) WriteUnit(w, e);
    for (const TPlan& p : t.Plan) WritePlanUnit(w, p);
    for (const TStrecke& s : t.Strecken) WriteRoute(w, s);
    for (int k = 1; k <= 4; ++k) WriteFreeField(w, k, t.FreieFelder[k]);
}

// ---- reading ---------------------------------------------------------------------------

std::string_view TrimView(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// A key line split the two ways the format knows. The number form cuts the line at the
// first ";" (a comment) and trims key and value; the text form is everything after the
// first "=", untouched. The number form also reads DOS umlauts, which only matters for the
// texts taken from it (digits and flags have none). Long text lines are scanned only as far
// as the first "=".
class KeyLine {
public:
    explicit KeyLine(std::string_view line) : line_(line)
    {
        // Keys are short: one loop finds the "=" and sees a ";" before it, which cuts the
        // "=" off and leaves no key.
        bool comment = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '=') {
                eq_ = i;
                if (!comment) Key = TrimView(line.substr(0, i));
                return;
            }
            comment = comment || line[i] == ';';
        }
    }

    std::string_view Key;

    std::string_view Text() const { return eq_ == std::string_view::npos ? std::string_view{} : line_.substr(eq_ + 1); }
    std::string_view Value() const
    {
        if (Key.empty()) return {};
        std::string_view rest = line_.substr(eq_ + 1);
        for (std::size_t i = 0; i < rest.size(); ++i)
            if (rest[i] == ';') {
                rest = rest.substr(0, i);
                break;
            }
        return TrimView(rest);
    }
    std::int32_t Int() const { return StrToIntTrimmed(Value()); }
    bool Bool() const { return TextToBool(Value()); }
    std::string ValueText(std::size_t length = std::string_view::npos) const
    {
        std::string text(Value().substr(0, length));
        for (char& c : text)
            if (static_cast<unsigned char>(c) >= 0x80) c = OemToAnsiChar(c);
        return text;
    }
    std::string Date() const { return ValueText(14); }
    double Float() const { return StrToFloatTrimmed(Value()); }

private:
    std::string_view line_;
    std::size_t eq_ = std::string_view::npos;
};

// Keys of up to three characters packed into one number, so that a section's keys can be
// told apart with one switch.
constexpr std::uint32_t Code(std::string_view key)
{
    if (key.empty() || key.size() > 3) return 0;
    std::uint32_t code = static_cast<std::uint32_t>(key.size());
    for (std::size_t i = 0; i < key.size(); ++i)
        code |= static_cast<std::uint32_t>(static_cast<unsigned char>(key[i])) << (8 * (i + 1));
    return code;
}

// Lines of a text held in memory.
class TextLines {
public:
    explicit TextLines(std::string_view text) : rest_(text) {}
    bool First(std::string_view& line) { return Next(line); }
    bool Next(std::string_view& line)
    {
        if (rest_.empty()) return false;
        const std::size_t lf = rest_.find('\n');
        line = rest_.substr(0, lf);
        rest_ = lf == std::string_view::npos ? std::string_view{} : rest_.substr(lf + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
    }

private:
    std::string_view rest_;
};

// Lines of an open file, read in large pieces.
class FileLines {
public:
    explicit FileLines(TTextFile& file) : file_(file) {}
    bool First(std::string_view& line) { return ReadFirstLine(file_, line, kFirstLineLimit); }
    bool Next(std::string_view& line) { return ReadLine(file_, line); }

private:
    TTextFile& file_;
};

// Asks for 2 MiB pages for the whole 2 MiB blocks of a large list: filling a list of many
// units otherwise costs one page fault per 4 KiB, which takes longer than reading the file.
// Only the blocks that are written to take memory, as with small pages.
void AdviseLargePages(void* data, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kLarge = 2 * 1024 * 1024;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + kLarge - 1) & ~(kLarge - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kLarge - 1);
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

// Makes room for the units a file of this size will likely hold, so that the list is not
// moved again and again while it grows (each move needs the old and the new list at once).
// A unit takes some 150 bytes in a typical file; one per 64 bytes leaves room for files of
// much shorter units, and capacity that stays unused is never touched and takes no memory.
void ReserveUnits(TLauftagebuch& t, std::uintmax_t fileBytes)
{
    try {
        t.Einheiten.reserve(static_cast<std::size_t>(fileBytes / 64));
    } catch (const std::exception&) {
        // Too large to reserve at once: the list grows as the units come.
        return;
    }
    AdviseLargePages(t.Einheiten.data(), t.Einheiten.capacity() * sizeof(TEinheit));
}

enum class Section { None, Person, Unit, Shoes, Plan, Route, FreeField, PulseTable };

std::string Decode(std::string_view encoded)
{
    if (encoded.find('~') == std::string_view::npos) return std::string(encoded);
    std::string out;
    out.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '~' && i + 1 < encoded.size() && (encoded[i + 1] == 'n' || encoded[i + 1] == 't')) {
            out += encoded[i + 1] == 'n' ? "\r\n" : "~";
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

bool EndsInContinuation(std::string_view s) { return s.ends_with("~e"); }

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperChar(a[i]) != UpperChar(b[i])) return false;
    return true;
}

// The beginning of a wrong first line as a message can show it: control bytes become "?",
// and a longer line is cut, with "..." (one character) after it.
std::string ShownKennung(std::string_view line)
{
    std::string shown(line.substr(0, kShownKennung));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    if (line.size() > kShownKennung) shown += '\x85';
    return shown;
}

template <typename Lines>
class DiaryReader {
public:
    DiaryReader(Lines& lines, TLauftagebuch& tagebuch) : lines_(lines), t_(tagebuch) {}

    // False with the message in fehler when the header is wrong.
    bool ReadHeader(std::string& fehler)
    {
        std::string_view line;
        if (!lines_.First(line)) line = {};
        if (line != kDateiKennung) {
            fehler = "Falsche Kennung (" + ShownKennung(line) + " statt " + std::string(kDateiKennung) + ").";
            return false;
        }
        if (!lines_.Next(line)) line = {};
        if (StrToIntTolerant(line) != 1) {
            fehler = "Falsche Version";
            return false;
        }
        return true;
    }

    void ReadSections()
    {
        std::string_view line;
        while (lines_.Next(line)) {
            if (line.starts_with("##")) continue;
            if (!line.empty() && line[0] == '#')
                Marker(line);
            else if (section_ != Section::None)
                Assign(KeyLine(line));
        }
    }

private:
    void Marker(std::string_view line)
    {
        if (line == "#E") {
            t_.Einheiten.emplace_back();
            section_ = Section::Unit;
        } else if (line == "#P") {
            section_ = Section::Person;
        } else if (line == "#T") {
            t_.Plan.emplace_back();
            section_ = Section::Plan;
        } else if (line == "#S") {
            t_.Strecken.emplace_back();
            section_ = Section::Route;
        } else if (line == "#SCHUHE") {
            t_.Schuhe.clear();
            section_ = Section::Shoes;
        } else if (line == "#GREIFART") {
            t_.GreifArten.clear();
            section_ = Section::PulseTable;
        } else if (line.starts_with("#F") && FirstWord(line) == "#F") {
            // A number outside 1..4 names no field; its key lines are ignored.
            freeField_ = StrToIntTolerant(RestAfterFirstWord(line));
            section_ = freeField_ >= 1 && freeField_ <= 4 ? Section::FreeField : Section::None;
        }
        // Any other marker leaves the section as it is.
    }

    void Assign(const KeyLine& k)
    {
        switch (section_) {
        case Section::Person: return Person(k);
        case Section::Unit: return Unit(k);
        case Section::Shoes: return Shoe(k);
        case Section::Plan: return PlanUnit(k);
        case Section::Route: return Route(k);
        case Section::FreeField: return FreeField(k);
        case Section::PulseTable: return PulseRow(k);
        case Section::None: return;
        }
    }

    // The text after "=", continued over the following raw lines while a line ends in "~e",
    // then decoded.
    std::string MultiLine(const KeyLine& k)
    {
        const std::string_view text = k.Text();
        if (!EndsInContinuation(text)) return Decode(text);
        std::string encoded(text.substr(0, text.size() - 2));
        std::string_view line;
        while (lines_.Next(line)) {
            if (!EndsInContinuation(line)) {
                encoded += line;
                break;
            }
            encoded += line.substr(0, line.size() - 2);
        }
        return Decode(encoded);
    }

    void Person(const KeyLine& k)
    {
        TPerson& p = t_.Person;
        const std::string_view key = k.Key;
        if (key == "Vorname")
            p.Vorname = k.Text();
        else if (key == "Nachname")
            p.Nachname = k.Text();
        else if (key == "Gewicht")
            p.Gewicht = k.Int();
        else if (key == "Groesse")
            p.Groesse = k.Int();
        else if (key == "Geburtsdatum")
            p.Geburtsdatum = k.Date();
        else if (key == "Maximalpuls")
            p.Maximalpuls = k.Int();
        else if (key == "Wettkampfdatum")
            p.Wettkampfdatum = k.Date();
        else if (key == "Warnwochen")
            p.Warnwochen = k.Int();
        else if (key == "CountdownAktiv")
            p.CountdownAktiv = k.Bool();
    }

    void Unit(const KeyLine& k)
    {
        TEinheit& e = t_.Einheiten.back();
        switch (Code(k.Key)) {
        case Code("Dt"):
            e.Datum = k.Date();
            e.Datum.resize(14, '0');
            break;
        case Code("D"): e.Dauer = k.Int(); break;
        case Code("A"): e.Art = k.Text(); break;
        case Code("De"): e.Details = MultiLine(k); break;
        case Code("SL"): e.Streckenlaenge = k.Int(); break;
        case Code("Pr"): e.Profil = k.Text(); break;
        case Code("W"): e.Wetter = k.Text(); break;
        case Code("SB"): e.Streckenbeschreibung = MultiLine(k); break;
        case Code("Sch"): e.Schuh = k.Text(); break;
        case Code("Bf"): e.Befinden = MultiLine(k); break;
        case Code("Pu"): e.Puls = k.Int(); break;
        case Code("G"): e.Gewicht = k.Int(); break;
        case Code("Bm"): e.Bemerkung = MultiLine(k); break;
        default:
            if (k.Key.starts_with("FE.")) FreeValue(e, k);
        }
    }

    // "FE.k" with k 1..4; other numbers, or none, are ignored.
    static void FreeValue(TEinheit& e, const KeyLine& k)
    {
        std::string_view number = k.Key.substr(3);
        number = number.substr(0, number.find('.'));
        const std::int32_t field = StrToIntTolerant(number);
        if (field >= 1 && field <= 4) e.Frei[field] = k.Float();
    }

    void PlanUnit(const KeyLine& k)
    {
        TPlan& p = t_.Plan.back();
        switch (Code(k.Key)) {
        case Code("Dt"): p.Datum = k.Date(); break;
        case Code("Z"): p.Zeit = k.Int(); break;
        case Code("L"): p.Laenge = k.Int(); break;
        case Code("A"): p.Art = k.Text(); break;
        }
    }

    void Route(const KeyLine& k)
    {
        TStrecke& s = t_.Strecken.back();
        switch (Code(k.Key)) {
        case Code("N"): s.Name = k.Text(); break;
        case Code("P"): s.Profil = k.Text(); break;
        case Code("L"): s.Laenge = k.Int(); break;
        case Code("B"): s.Beschreibung = MultiLine(k); break;
        }
    }

    void FreeField(const KeyLine& k)
    {
        TFreieEinheit& f = t_.FreieFelder[freeField_];
        switch (Code(k.Key)) {
        case Code("B"): f.Verwenden = k.Bool(); break;
        case Code("Bz"): f.Bezeichnung = k.Text(); break;
        case Code("E"): f.Einheit = k.Text(); break;
        case Code("S"): f.Spalte = StrToIntTolerant(k.Text()); break;
        case Code("ST"): f.Spaltentitel = k.Text(); break;
        case Code("Br"): f.Auswertung = k.Int(); break;
        case Code("EF"): f.Zeitformat = static_cast<std::uint8_t>(k.Int()); break;
        case Code("ZF"): f.OhneSekunden = static_cast<std::uint8_t>(k.Int()); break;
        case Code("NZ"): f.NegativZulaessig = k.Bool(); break;
        }
    }

    // Shoe and pulse-table keys: a position, then "." and a field name. A position the
    // program cannot have written (negative, or absurdly large) and a line without a key are
    // ignored; the list grows to hold the position, gaps allowed.
    template <typename Row>
    static Row* Position(std::vector<Row>& rows, const KeyLine& k, std::string_view& field, bool& hasField)
    {
        if (k.Key.empty()) return nullptr;
        const std::size_t dot = k.Key.find('.');
        const std::int32_t i = StrToIntTolerant(k.Key.substr(0, dot));
        if (i < 0 || i >= kMaxPosition) return nullptr;
        const auto index = static_cast<std::size_t>(i);
        if (rows.size() <= index) rows.resize(index + 1);
        hasField = dot != std::string_view::npos;
        field = hasField ? TrimView(k.Key.substr(dot + 1)) : std::string_view{};
        return &rows[index];
    }

    void Shoe(const KeyLine& k)
    {
        std::string_view f;
        bool hasField = false;
        TSchuh* s = Position(t_.Schuhe, k, f, hasField);
        if (!s) return;
        if (!hasField)
            s->Name = k.Text();
        else if (SameIgnoringCase(f, "Gr"))
            s->Groesse = k.Text();
        else if (SameIgnoringCase(f, "H"))
            s->Hersteller = k.Text();
        else if (SameIgnoringCase(f, "Am"))
            s->GekauftAm = k.Text().substr(0, 14);
        else if (SameIgnoringCase(f, "Bei"))
            s->GekauftBei = k.Text();
        else if (SameIgnoringCase(f, "Vor"))
            s->Vorlauf = k.Int();
        else if (SameIgnoringCase(f, "Aus"))
            s->Ausgemustert = k.Bool();
        else if (SameIgnoringCase(f, "Bem"))
            s->Bemerkung = MultiLine(k);
    }

    void PulseRow(const KeyLine& k)
    {
        std::string_view f;
        bool hasField = false;
        TGreifArt* g = Position(t_.GreifArten, k, f, hasField);
        if (!g) return;
        if (SameIgnoringCase(f, "Art"))
            g->Art = k.ValueText();
        else if (SameIgnoringCase(f, "Puls"))
            g->Prozent = k.Int();
    }

    Lines& lines_;
    TLauftagebuch& t_;
    Section section_ = Section::None;
    int freeField_ = 0;
};

}  // namespace

std::string TagebuchText(const TLauftagebuch& tagebuch)
{
    std::string text;
    DiaryWriter writer([&text](std::string_view piece) { text += piece; });
    WriteDiary(writer, tagebuch);
    writer.Finish();
    return text;
}

bool TagebuchAusText(std::string_view text, TLauftagebuch& tagebuch, std::string& fehler)
{
    TextLines lines(text);
    TLauftagebuch neu;
    ReserveUnits(neu, text.size());
    DiaryReader reader(lines, neu);
    if (!reader.ReadHeader(fehler)) return false;
    reader.ReadSections();
    neu.SchuheBereinigen();
    tagebuch = std::move(neu);
    return true;
}

bool Speichern(TTagebuchDokument& dokument, const std::string& fileName)
{
    const auto body = [&dokument](TTextFile& file) {
        DiaryWriter writer([&file](std::string_view piece) { WriteText(file, piece); });
        WriteDiary(writer, dokument.Tagebuch);
        writer.Finish();
    };
    if (!WriteFileSafely(fileName, body, "Konnte & nicht anlegen.")) return false;
    dokument.Dateiname = AbsoluteFileName(fileName);
    dokument.Geaendert = false;
    return true;
}

bool Laden(TTagebuchDokument& dokument, const std::string& fileName)
{
    const std::string cannotRead = "Konnte & nicht lesen";
    const auto withName = [&fileName](std::string message) {
        return message.replace(message.find('&'), 1, Utf8ToWin1252(fileName));
    };
    TTextFile file;
    if (!OpenForRead(file, fileName, cannotRead)) return false;

    // The new diary is read beside the old one and takes its place only when the whole file
    // was read: a read error must not leave a fragment under the old file's name.
    FileLines lines(file);
    TLauftagebuch neu;
    DiaryReader reader(lines, neu);
    std::string fehler;
    const bool headerOk = reader.ReadHeader(fehler);
    if (headerOk) {
        std::error_code sizeError;
        const std::uintmax_t size = std::filesystem::file_size(fileName, sizeError);
        if (!sizeError) ReserveUnits(neu, size);
        reader.ReadSections();
    }
    const int error = file.Error();
    const bool cut = file.EndedMidLine();
    CloseFile(file);
    if (error != 0) {
        ReportError(withName(cannotRead));
        return false;
    }
    if (!headerOk) {
        ReportError(fehler);
        return false;
    }
    neu.SchuheBereinigen();
    dokument.Tagebuch = std::move(neu);
    // A relative name would name another file once the current folder changes.
    dokument.Dateiname = AbsoluteFileName(fileName);
    // What is there is loaded, but the user should know before a save makes the loss final.
    if (cut) ReportError(withName("Die Datei & endet mitten in einer Zeile und ist vielleicht unvollst\xe4ndig."));
    return true;
}

}  // namespace pendrix
