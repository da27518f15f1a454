#include "updater/Entpacken.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>

namespace torvel::updater {

namespace {

// Output is grown as produced, never reserved from the stated size alone.
constexpr std::size_t kStück = 1 << 16;

}  // namespace

std::vector<std::uint8_t> inflateRoh(const std::uint8_t* daten, std::size_t n,
                                     std::size_t erwartet) {
    std::vector<std::uint8_t> aus;
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return aus;
    z.next_in = const_cast<Bytef*>(daten);
    z.avail_in = static_cast<uInt>(std::min<std::size_t>(n, UINT_MAX));
    while (aus.size() < erwartet) {
        const std::size_t alt = aus.size();
        const std::size_t mehr = std::min(kStück, erwartet - alt);
        aus.resize(alt + mehr);
        z.next_out = aus.data() + alt;
        z.avail_out = static_cast<uInt>(mehr);
        const int rc = inflate(&z, Z_NO_FLUSH);
        aus.resize(alt + (mehr - z.avail_out));
        if (rc != Z_OK || aus.size() == alt) break;
    }
    inflateEnd(&z);
    return aus;
}

namespace {

class Bits {
  public:
    Bits(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    // Up to 16 bits, first bit lowest; false when the input ends.
    bool lies(int anzahl, unsigned& wert) {
        wert = 0;
        for (int i = 0; i < anzahl; ++i) {
            if (pos_ >= n_) return false;
            wert |= static_cast<unsigned>((d_[pos_] >> bit_) & 1u) << i;
            if (++bit_ == 8) {
                bit_ = 0;
                ++pos_;
            }
        }
        return true;
    }
    void ausrichten() {
        if (bit_ != 0) {
            bit_ = 0;
            ++pos_;
        }
    }
    bool bytes(std::size_t anzahl, const std::uint8_t*& anfang) {
        if (anzahl > n_ - std::min(pos_, n_)) return false;
        anfang = d_ + pos_;
        pos_ += anzahl;
        return true;
    }

  private:
    const std::uint8_t* d_;
    std::size_t n_;
    std::size_t pos_ = 0;
    int bit_ = 0;
};

constexpr int kMaxBits = 15;

// Canonical Huffman code: codes per length and the symbols in code order.
struct Code {
    std::array<unsigned short, kMaxBits + 1> anzahl{};
    std::array<unsigned short, 320> symbol{};

    // False when the lengths over-subscribe the code.
    bool bauen(const unsigned short* längen, int n) {
        anzahl.fill(0);
        for (int s = 0; s < n; ++s) ++anzahl[längen[s]];
        int frei = 1;
        for (int l = 1; l <= kMaxBits; ++l) {
            frei = (frei << 1) - anzahl[l];
            if (frei < 0) return false;
        }
        std::array<unsigned short, kMaxBits + 2> start{};
        for (int l = 1; l <= kMaxBits; ++l) start[l + 1] = start[l] + anzahl[l];
        for (int s = 0; s < n; ++s)
            if (längen[s] != 0) symbol[start[längen[s]]++] = static_cast<unsigned short>(s);
        return true;
    }

    // The next symbol, or -1 when the input ends or holds no valid code.
    int lies(Bits& bits) const {
        int code = 0, erster = 0, index = 0;
        for (int l = 1; l <= kMaxBits; ++l) {
            unsigned b;
            if (!bits.lies(1, b)) return -1;
            code |= static_cast<int>(b);
            const int n = anzahl[l];
            if (code - erster < n) return symbol[index + (code - erster)];
            index += n;
            erster = (erster + n) << 1;
            code <<= 1;
        }
        return -1;
    }
};

constexpr std::array<unsigned short, 29> kLängeBasis = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                        15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                        67, 83, 99, 115, 131, 163, 195, 227, 3};
constexpr std::array<unsigned char, 29> kLängeExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 16};
constexpr std::array<unsigned, 32> kAbstandBasis = {
    1,    2,    3,    4,    5,    7,     9,     13,    17,    25,   33,
    49,   65,   97,   129,  193,  257,   385,   513,   769,   1025, 1537,
    2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 32769, 49153};
constexpr std::array<unsigned char, 32> kAbstandExtra = {0,  0,  0,  0,  1,  1,  2,  2,  3,  3, 4,
                                                         4,  5,  5,  6,  6,  7,  7,  8,  8,  9, 9,
                                                         10, 10, 11, 11, 12, 12, 13, 13, 14, 14};

// One compressed block; false on damaged data or when the stated size is reached.
bool block(Bits& bits, const Code& längen, const Code& abstände, std::vector<std::uint8_t>& aus,
           std::size_t erwartet) {
    for (;;) {
        const int s = längen.lies(bits);
        if (s < 0) return false;
        if (s < 256) {
            if (aus.size() >= erwartet) return false;
            aus.push_back(static_cast<std::uint8_t>(s));
            continue;
        }
        if (s == 256) return true;
        if (s > 285) return false;
        unsigned extra;
        if (!bits.lies(kLängeExtra[s - 257], extra)) return false;
        std::size_t länge = kLängeBasis[s - 257] + extra;
        const int d = abstände.lies(bits);
        if (d < 0 || d > 31) return false;
        if (!bits.lies(kAbstandExtra[d], extra)) return false;
        const std::size_t abstand = kAbstandBasis[d] + extra;
        if (abstand > aus.size()) return false;
        const bool voll = länge >= erwartet - aus.size();
        länge = std::min(länge, erwartet - aus.size());
        for (std::size_t i = 0; i < länge; ++i) aus.push_back(aus[aus.size() - abstand]);
        if (voll) return false;
    }
}

}  // namespace

std::vector<std::uint8_t> inflate64(const std::uint8_t* daten, std::size_t n,
                                    std::size_t erwartet) {
    std::vector<std::uint8_t> aus;
    Bits bits(daten, n);
    unsigned letzter = 0;
    while (letzter == 0 && aus.size() < erwartet) {
        unsigned typ;
        if (!bits.lies(1, letzter) || !bits.lies(2, typ)) break;
        if (typ == 0) {
            bits.ausrichten();
            const std::uint8_t* kopf;
            if (!bits.bytes(4, kopf)) break;
            const std::size_t länge = kopf[0] | (kopf[1] << 8);
            if ((länge ^ 0xFFFF) != static_cast<std::size_t>(kopf[2] | (kopf[3] << 8))) break;
            const std::uint8_t* anfang;
            if (!bits.bytes(länge, anfang)) break;
            const std::size_t nimm = std::min(länge, erwartet - aus.size());
            aus.insert(aus.end(), anfang, anfang + nimm);
        } else if (typ == 1) {
            static const auto fest = [] {
                std::array<unsigned short, 288> l{};
                std::fill(l.begin(), l.begin() + 144, 8);
                std::fill(l.begin() + 144, l.begin() + 256, 9);
                std::fill(l.begin() + 256, l.begin() + 280, 7);
                std::fill(l.begin() + 280, l.end(), 8);
                std::array<unsigned short, 32> d{};
                d.fill(5);
                std::pair<Code, Code> codes;
                codes.first.bauen(l.data(), 288);
                codes.second.bauen(d.data(), 32);
                return codes;
            }();
            if (!block(bits, fest.first, fest.second, aus, erwartet)) break;
        } else if (typ == 2) {
            unsigned hlit, hdist, hclen;
            if (!bits.lies(5, hlit) || !bits.lies(5, hdist) || !bits.lies(4, hclen)) break;
            const int nl = static_cast<int>(hlit) + 257, nd = static_cast<int>(hdist) + 1;
            static constexpr std::array<int, 19> reihe = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                          11, 4,  12, 3, 13, 2, 14, 1, 15};
            std::array<unsigned short, 19> cl{};
            bool gut = true;
            for (unsigned i = 0; i < hclen + 4 && gut; ++i) {
                unsigned v;
                gut = bits.lies(3, v);
                cl[reihe[i]] = static_cast<unsigned short>(v);
            }
            Code lc;
            if (!gut || !lc.bauen(cl.data(), 19)) break;
            std::array<unsigned short, 320> längen{};
            int i = 0;
            while (gut && i < nl + nd) {
                const int s = lc.lies(bits);
                unsigned wdh = 0;
                unsigned short wert = 0;
                if (s < 0) {
                    gut = false;
                } else if (s < 16) {
                    längen[i++] = static_cast<unsigned short>(s);
                    continue;
                } else if (s == 16) {
                    if (i == 0 || !bits.lies(2, wdh)) gut = false;
                    wert = i > 0 ? längen[i - 1] : 0;
                    wdh += 3;
                } else if (s == 17) {
                    gut = bits.lies(3, wdh);
                    wdh += 3;
                } else {
                    gut = bits.lies(7, wdh);
                    wdh += 11;
                }
                if (!gut || i + static_cast<int>(wdh) > nl + nd) {
                    gut = false;
                    break;
                }
                for (unsigned k = 0; k < wdh; ++k) längen[i++] = wert;
            }
            Code lit, abst;
            if (!gut || längen[256] == 0 || !lit.bauen(längen.data(), nl) ||
                !abst.bauen(längen.data() + nl, nd))
                break;
            if (!block(bits, lit, abst, aus, erwartet)) break;
        } else {
            break;
        }
    }
    return aus;
}

}  // namespace torvel::updater
