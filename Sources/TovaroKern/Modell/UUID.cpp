/*
 * Makes, writes and reads 16-byte ids. Random ids take their bytes from the system's random
 * source, name-based ones from a SHA-1 hash over namespace and name; both then overwrite the same
 * six bits with version and variant. Writing and reading agree on where the dashes stand, so an
 * id's text reads back as the same id.
 */
#include "TovaroKern/Modell/UUID.hpp"

#include <random>
#include <vector>

namespace TovaroKern {

namespace {

// Rotates left; n must be 1 to 31, since a shift by 32 is undefined.
std::uint32_t links(std::uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

// SHA-1 of a short message; only name-based ids use it, so clarity beats speed.
std::array<std::uint8_t, 20> sha1(const std::vector<std::uint8_t>& eingabe) {
    std::vector<std::uint8_t> m = eingabe;
    const std::uint64_t bits = static_cast<std::uint64_t>(eingabe.size()) * 8;
    // The padding leaves eight bytes of the last block for the length: 19 bytes fill up to 56,
    // then 64. From 56 input bytes on, the marker no longer fits before them and a further block
    // follows.
    m.push_back(0x80);
    while (m.size() % 64 != 56)
        m.push_back(0);
    // The bit length goes in with its highest byte first, as the words below are read.
    for (int i = 7; i >= 0; --i)
        m.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));

    std::uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    for (std::size_t block = 0; block < m.size(); block += 64) {
        std::uint32_t w[80];
        for (int i = 0; i < 16; ++i)
            w[i] = (std::uint32_t{m[block + 4 * i]} << 24) | (std::uint32_t{m[block + 4 * i + 1]} << 16) |
                   (std::uint32_t{m[block + 4 * i + 2]} << 8) | std::uint32_t{m[block + 4 * i + 3]};
        for (int i = 16; i < 80; ++i)
            w[i] = links(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        for (int i = 0; i < 80; ++i) {
            std::uint32_t f, k;
            if (i < 20)
                f = (b & c) | (~b & d), k = 0x5A827999;
            else if (i < 40)
                f = b ^ c ^ d, k = 0x6ED9EBA1;
            else if (i < 60)
                f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
            else
                f = b ^ c ^ d, k = 0xCA62C1D6;
            // t needs the old values of all five words, so it is formed before they move on; the
            // moves run from e back to a so that none is overwritten before it is copied.
            const std::uint32_t t = links(a, 5) + f + e + k + w[i];
            e = d, d = c, c = links(b, 30), b = a, a = t;
        }
        h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
    }
    std::array<std::uint8_t, 20> aus{};
    for (int i = 0; i < 20; ++i)
        aus[i] = static_cast<std::uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
    return aus;
}

int hexWert(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool istStrich(std::size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

} // namespace

UUID UUID::zufaellig() {
    // One source per thread: opening it costs far more than drawing from it, and a CSV import makes tens of
    // thousands of ids at once.
    thread_local std::random_device quelle;
    UUID u;
    for (std::size_t i = 0; i < 16; i += 4) {
        const std::uint32_t r = quelle();
        for (std::size_t k = 0; k < 4; ++k)
            u.bytes[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
    }
    // Only the upper half of byte 6 and the top two bits of byte 8 are fixed: 0xB7 becomes 0x47,
    // 0xF2 becomes 0xB2. The other 122 bits stay as drawn.
    u.bytes[6] = static_cast<std::uint8_t>((u.bytes[6] & 0x0F) | 0x40);
    u.bytes[8] = static_cast<std::uint8_t>((u.bytes[8] & 0x3F) | 0x80);
    return u;
}

UUID UUID::namensbasiert(const UUID& namensraum, std::string_view name) {
    std::vector<std::uint8_t> eingabe(namensraum.bytes.begin(), namensraum.bytes.end());
    eingabe.insert(eingabe.end(), name.begin(), name.end());
    const auto hash = sha1(eingabe);
    UUID u;
    // The hash has 20 bytes; the last four are dropped.
    for (std::size_t i = 0; i < 16; ++i)
        u.bytes[i] = hash[i];
    u.bytes[6] = static_cast<std::uint8_t>((u.bytes[6] & 0x0F) | 0x50);
    u.bytes[8] = static_cast<std::uint8_t>((u.bytes[8] & 0x3F) | 0x80);
    return u;
}

std::string UUID::text() const {
    static constexpr char ziffern[] = "0123456789ABCDEF";
    std::string t;
    t.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        // Dashes before these bytes land at text positions 8, 13, 18 and 23, the ones istStrich
        // names.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            t.push_back('-');
        t.push_back(ziffern[bytes[i] >> 4]);
        t.push_back(ziffern[bytes[i] & 0x0F]);
    }
    return t;
}

std::optional<UUID> UUID::aus(std::string_view text) {
    if (text.size() != 36)
        return std::nullopt;
    UUID u;
    std::size_t b = 0;
    for (std::size_t i = 0; i < 36;) {
        if (istStrich(i)) {
            if (text[i] != '-')
                return std::nullopt;
            ++i;
            continue;
        }
        // Each group has an even number of digits, so a pair never straddles a dash, and the last
        // pair starts at 34, which keeps i + 1 inside the text. The 32 digits fill exactly 16
        // bytes.
        const int hoch = hexWert(text[i]), tief = hexWert(text[i + 1]);
        if (hoch < 0 || tief < 0)
            return std::nullopt;
        u.bytes[b++] = static_cast<std::uint8_t>(hoch * 16 + tief);
        i += 2;
    }
    return u;
}

} // namespace TovaroKern
