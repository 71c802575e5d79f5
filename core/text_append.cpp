#include "core/text_append.h"

#include "core/conversions.h"
#include "core/metrics.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

namespace pendrix {

namespace {

// Each text of a row is short: it is put together here and joins the row at once, which
// costs less than growing the row by a character at a time.
class TKurztext {
public:
    TKurztext& Zahl(std::int64_t n)
    {
        at_ = std::to_chars(at_, std::end(text_), n).ptr;
        return *this;
    }
    TKurztext& Zwei(int n)
    {
        *at_++ = static_cast<char>('0' + n / 10);
        *at_++ = static_cast<char>('0' + n % 10);
        return *this;
    }
    TKurztext& Zeichen(char c)
    {
        *at_++ = c;
        return *this;
    }
    TKurztext& Text(std::string_view t)
    {
        at_ = std::copy(t.begin(), t.end(), at_);
        return *this;
    }
    void AnhaengenAn(std::string& out) const { out.append(text_, static_cast<std::size_t>(at_ - text_)); }

private:
    // The longest text: a 19-digit number with " min/km" or ":00:00" behind it.
    char text_[48];
    char* at_ = text_;
};

// value / 10^decimals, rounded half away from zero, for a value that has exactly three
// decimals; a negative value falls back to the general conversion.
void AppendTausendstel(std::string& out, std::int32_t wert, int stellen)
{
    if (wert < 0) {
        out += FloatToStrSep(wert / 1000.0, stellen, ',');
        return;
    }
    const std::int64_t teiler = stellen == 2 ? 10 : 100;
    const std::int64_t gerundet = (wert + teiler / 2) / teiler;
    const std::int64_t einheit = stellen == 2 ? 100 : 10;
    TKurztext text;
    text.Zahl(gerundet / einheit).Zeichen(',');
    if (stellen == 2)
        text.Zwei(static_cast<int>(gerundet % einheit));
    else
        text.Zeichen(static_cast<char>('0' + gerundet % einheit));
    text.AnhaengenAn(out);
}

// The weekday names with their lengths, looked up once.
std::string_view Wochentag(int tag)
{
    static const std::array<std::string_view, 7> kNamen = [] {
        std::array<std::string_view, 7> namen{};
        for (std::size_t i = 0; i < namen.size(); ++i) namen[i] = Wochentage[i];
        return namen;
    }();
    return kNamen[static_cast<std::size_t>(tag)];
}

// Seconds per kilometre, rounded to the nearest second, from whole numbers. The general
// conversion divides in long double, whose error stays far below the distance of any such
// quotient from a half: both agree except at an exact half, which is left to it.
bool SekundenProKm(std::int32_t dauer, std::int32_t meter, std::int64_t& sekunden)
{
    if (dauer < 0 || meter < 1) return false;
    const std::int64_t zaehler = std::int64_t{dauer} * 1000;
    const std::int64_t rest = zaehler % meter;
    if (2 * rest == meter) return false;
    sekunden = zaehler / meter + (2 * rest > meter ? 1 : 0);
    return true;
}

}  // namespace

void AppendZahl(std::string& out, std::int64_t n)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    out.append(buffer, result.ptr);
}

void AppendKilometer(std::string& out, std::int32_t meter) { AppendTausendstel(out, meter, 2); }

void AppendKilogramm(std::string& out, std::int32_t gramm) { AppendTausendstel(out, gramm, 1); }

void AppendKurzzahl(std::string& out, double wert)
{
    // Most free values are whole numbers: their short form is the decimal number. Below a
    // billion the value is exact and its fraction all zeros, which the short form drops.
    constexpr double kGanzBis = 1e9;
    if (wert > -kGanzBis && wert < kGanzBis && wert == static_cast<double>(static_cast<std::int64_t>(wert))) {
        AppendZahl(out, static_cast<std::int64_t>(wert));
        return;
    }
    // Most others have one decimal, as typed. Such a value is the double nearest to n / 10,
    // whose 15 significant digits are n / 10 and zeros; below 10000 the short form keeps at
    // least one decimal, so it is n / 10 with its one decimal.
    constexpr double kZehntelBis = 1e4;
    if (wert > -kZehntelBis && wert < kZehntelBis) {
        const std::int64_t zehntel = std::llround(wert * 10);
        if (static_cast<double>(zehntel) / 10 == wert) {
            const std::int64_t betrag = zehntel < 0 ? -zehntel : zehntel;
            TKurztext text;
            if (zehntel < 0) text.Zeichen('-');
            text.Zahl(betrag / 10).Zeichen(',').Zeichen(static_cast<char>('0' + betrag % 10)).AnhaengenAn(out);
            return;
        }
    }
    out += FloatToStrShort(wert, 7, ',');
}

void AppendDauer(std::string& out, std::int64_t sekunden)
{
    if (sekunden < 0) {
        out += SecondsToHMS(sekunden, ":");
        return;
    }
    TKurztext()
        .Zahl(sekunden / 3600)
        .Zeichen(':')
        .Zwei(static_cast<int>(sekunden % 3600 / 60))
        .Zeichen(':')
        .Zwei(static_cast<int>(sekunden % 60))
        .AnhaengenAn(out);
}

void AppendStundenMinuten(std::string& out, std::int64_t sekunden)
{
    if (sekunden < 0) {
        out += SecondsToHM(sekunden);
        return;
    }
    TKurztext().Zahl(sekunden / 3600).Zeichen(':').Zwei(static_cast<int>(sekunden % 3600 / 60)).AnhaengenAn(out);
}

void AppendTempo(std::string& out, std::int32_t dauer, std::int32_t meter)
{
    if (std::int64_t sekunden = 0; SekundenProKm(dauer, meter, sekunden)) {
        TKurztext()
            .Zahl(sekunden / 60)
            .Zeichen(':')
            .Zwei(static_cast<int>(sekunden % 60))
            .Text(" min/km")
            .AnhaengenAn(out);
        return;
    }
    const TPace pace = PaceOf(dauer, meter);
    if (pace.Minuten < 0 || pace.Sekunden < 0) {
        out += PaceText(dauer, meter);
        return;
    }
    TKurztext().Zahl(pace.Minuten).Zeichen(':').Zwei(pace.Sekunden).Text(" min/km").AnhaengenAn(out);
}

namespace {

struct TDatum {
    int Jahr = 0;
    int Monat = 0;
    int Tag = 0;
    bool Kalendertag() const
    {
        return Jahr >= 1 && Monat >= 1 && Monat <= 12 && Tag >= 1 && Tag <= DaysInMonth(Monat, Jahr);
    }
};

// The fields of a date string whose first eight characters are digits.
std::optional<TDatum> Ziffern(std::string_view datum)
{
    if (datum.size() < 8) return std::nullopt;
    for (std::size_t i = 0; i < 8; ++i)
        if (datum[i] < '0' || datum[i] > '9') return std::nullopt;
    const auto ziffer = [&datum](std::size_t i) { return datum[i] - '0'; };
    return TDatum{ziffer(0) * 1000 + ziffer(1) * 100 + ziffer(2) * 10 + ziffer(3), ziffer(4) * 10 + ziffer(5),
                  ziffer(6) * 10 + ziffer(7)};
}

// The day as "Mo, 03.01.05", or without the weekday for wochentag -1.
void TagSchreiben(std::string& out, const TDatum& d, int wochentag)
{
    TKurztext text;
    if (wochentag >= 0) text.Text(Wochentag(wochentag)).Text(", ");
    text.Zwei(d.Tag).Zeichen('.').Zwei(d.Monat).Zeichen('.').Zwei(d.Jahr % 100).AnhaengenAn(out);
}

}  // namespace

void AppendTag(std::string& out, std::string_view datum, bool weekday)
{
    const std::optional<TDatum> d = Ziffern(datum);
    if (!d) {
        out += DateStrDisplay(datum, ".", 1, weekday);
        return;
    }
    TagSchreiben(out, *d, weekday && d->Kalendertag() ? DayOfWeek(d->Jahr, d->Monat, d->Tag) : -1);
}

void TTagesschreiber::Append(std::string& out, std::string_view datum, bool weekday)
{
    const std::optional<TDatum> d = Ziffern(datum);
    if (!d || !weekday) {
        AppendTag(out, datum, weekday);
        return;
    }
    if (!d->Kalendertag()) {
        TagSchreiben(out, *d, -1);
        return;
    }
    if (wochentag_ >= 0 && d->Jahr == jahr_ && d->Monat == monat_)
        wochentag_ = ((wochentag_ + d->Tag - tag_) % 7 + 7) % 7;
    else
        wochentag_ = DayOfWeek(d->Jahr, d->Monat, d->Tag);
    jahr_ = d->Jahr;
    monat_ = d->Monat;
    tag_ = d->Tag;
    TagSchreiben(out, *d, wochentag_);
}

}  // namespace pendrix
