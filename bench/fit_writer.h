// A small writer of FIT files for the benchmark's generated activities and for tests that need
// what an encoder library does not write: compressed-timestamp headers, big-endian definitions,
// developer fields of any size, broken definitions. It writes exactly the bytes it is told
// and computes the header and file CRC with the nibble table of the FIT protocol, which the
// decoder does not use, so each checks the other.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pendrix::bench {

// Base types as they stand in a definition.
inline constexpr std::uint8_t kFitEnum = 0x00;
inline constexpr std::uint8_t kFitSint8 = 0x01;
inline constexpr std::uint8_t kFitUint8 = 0x02;
inline constexpr std::uint8_t kFitUint16 = 0x84;
inline constexpr std::uint8_t kFitSint32 = 0x85;
inline constexpr std::uint8_t kFitUint32 = 0x86;
inline constexpr std::uint8_t kFitString = 0x07;
inline constexpr std::uint8_t kFitFloat32 = 0x88;
inline constexpr std::uint8_t kFitFloat64 = 0x89;
inline constexpr std::uint8_t kFitUint32z = 0x8C;
inline constexpr std::uint8_t kFitUint64 = 0x8F;

// Seconds between 1970-01-01 and the FIT epoch, 1989-12-31 00:00 UTC.
inline constexpr std::int64_t kFitEpoche = 631065600;

inline std::uint16_t FitCrc(std::string_view bytes, std::uint16_t crc = 0)
{
    static constexpr std::array<std::uint16_t, 16> kTabelle{0x0000, 0xCC01, 0xD801, 0x1400, 0xF001, 0x3C00,
                                                            0x2800, 0xE401, 0xA001, 0x6C00, 0x7800, 0xB401,
                                                            0x5000, 0x9C01, 0x8801, 0x4400};
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        std::uint16_t tmp = kTabelle[crc & 0xF];
        crc = static_cast<std::uint16_t>(((crc >> 4) & 0x0FFF) ^ tmp ^ kTabelle[byte & 0xF]);
        tmp = kTabelle[crc & 0xF];
        crc = static_cast<std::uint16_t>(((crc >> 4) & 0x0FFF) ^ tmp ^ kTabelle[(byte >> 4) & 0xF]);
    }
    return crc;
}

struct FitFeld {
    std::uint8_t Nummer;
    std::uint8_t Groesse;
    std::uint8_t Basistyp;
};

class FitSchreiber {
public:
    // A definition message for local type lokal (0..15).
    void Definition(unsigned lokal, std::uint16_t global, std::vector<FitFeld> felder, bool bigEndian = false,
                    std::vector<std::uint8_t> entwicklerGroessen = {})
    {
        const bool entwickler = !entwicklerGroessen.empty();
        Byte(0x40 | (entwickler ? 0x20 : 0) | (lokal & 0x0F));
        Byte(0);
        Byte(bigEndian ? 1 : 0);
        Zahl(global, 2, bigEndian);
        Byte(felder.size());
        for (const FitFeld& f : felder) Byte(f.Nummer), Byte(f.Groesse), Byte(f.Basistyp);
        if (entwickler) {
            Byte(entwicklerGroessen.size());
            for (std::size_t i = 0; i < entwicklerGroessen.size(); ++i) Byte(i), Byte(entwicklerGroessen[i]), Byte(0);
        }
        Definitionen_[lokal & 0x0F] = {std::move(felder), bigEndian, std::move(entwicklerGroessen)};
    }

    // A data message with a normal header: one value per field of the definition, each written
    // in the field's size and the definition's byte order; developer fields get filler bytes.
    void Daten(unsigned lokal, std::initializer_list<std::uint64_t> werte)
    {
        Byte(lokal & 0x0F);
        Werte(lokal & 0x0F, werte);
    }

    // A data message with a compressed-timestamp header (local types 0..3): the low five bits
    // of its time.
    void Komprimiert(unsigned lokal, unsigned zeitBits, std::initializer_list<std::uint64_t> werte)
    {
        Byte(0x80 | ((lokal & 0x03) << 5) | (zeitBits & 0x1F));
        Werte(lokal & 0x03, werte);
    }

    void Roh(std::string_view bytes) { Nachrichten_.append(bytes); }
    const std::string& Nachrichten() const { return Nachrichten_; }

    // The whole file: a header of kopf bytes (12, or 14 with a CRC unless kopfCrc is false),
    // the messages and the file CRC.
    std::string Datei(unsigned kopf = 14, bool kopfCrc = true) const
    {
        std::string datei;
        datei.reserve(kopf + Nachrichten_.size() + 2);
        datei += static_cast<char>(kopf);
        datei += static_cast<char>(0x20);
        Anhaengen(datei, 2132, 2, false);
        Anhaengen(datei, Nachrichten_.size(), 4, false);
        datei += ".FIT";
        if (kopf >= 14) Anhaengen(datei, kopfCrc ? FitCrc(datei) : 0, 2, false);
        datei.resize(kopf, '\0');
        datei += Nachrichten_;
        Anhaengen(datei, FitCrc(datei), 2, false);
        return datei;
    }

private:
    struct TDefinition {
        std::vector<FitFeld> Felder;
        bool BigEndian = false;
        std::vector<std::uint8_t> EntwicklerGroessen;
    };

    static void Anhaengen(std::string& ziel, std::uint64_t wert, std::size_t groesse, bool bigEndian)
    {
        for (std::size_t i = 0; i < groesse; ++i) {
            const std::size_t stelle = bigEndian ? groesse - 1 - i : i;
            ziel += static_cast<char>(stelle < 8 ? (wert >> (8 * stelle)) & 0xFF : 0xFF);
        }
    }
    void Byte(std::uint64_t wert) { Nachrichten_ += static_cast<char>(wert & 0xFF); }
    void Zahl(std::uint64_t wert, std::size_t groesse, bool bigEndian)
    {
        Anhaengen(Nachrichten_, wert, groesse, bigEndian);
    }

    void Werte(unsigned lokal, std::initializer_list<std::uint64_t> werte)
    {
        const TDefinition& def = Definitionen_[lokal];
        auto wert = werte.begin();
        for (const FitFeld& f : def.Felder) Zahl(wert != werte.end() ? *wert++ : 0, f.Groesse, def.BigEndian);
        for (const std::uint8_t groesse : def.EntwicklerGroessen) Nachrichten_.append(groesse, '\x05');
    }

    std::array<TDefinition, 16> Definitionen_{};
    std::string Nachrichten_;
};

}  // namespace pendrix::bench
