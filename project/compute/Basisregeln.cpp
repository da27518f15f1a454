#include "project/compute/Basisregeln.h"

#include <algorithm>
#include <cmath>

#include "core/Gewichtskraft.h"
#include "core/Krantyp.h"
#include "core/NumberFormat.h"
#include "core/Zahlbereich.h"
#include "database/katzen/Katzdaten.h"

namespace torvel::project {

namespace {

// Compared in single precision, so a typed bound equals it.
std::optional<int> ziffer(float wert, const float* grenzen, int anzahl) {
    int z = 0;
    while (z < anzahl && wert > grenzen[z]) ++z;
    if (z == anzahl) return std::nullopt;
    return z;
}

// The widest span a girder of the shipped rule tables can carry: webs of at most 2000 mm at a
// span of 25 web heights.
constexpr float größtespannweite = 50000;
// The heaviest capacity the pages take: 20 000 kN (about 2 000 t), beyond the heaviest overhead
// travelling cranes built; a typed extra zero is caught.
constexpr float größtetragfähigkeit = 20000;
// The highest test-load coefficient a crane is tested with: 1.5, the Machinery Directive's static
// test of hand-driven machines (EN 13001-2 asks at least 1.25 static and 1.1 dynamic).
constexpr float größteprüflast = 150;

constexpr float ugrenzen[] = {16, 31.5f, 63, 125, 250, 500, 1000, 2000, 4000, 8000};
constexpr float qgrenzen[] = {0.0313f, 0.0625f, 0.125f, 0.25f, 0.5f, 1};
constexpr float dgrenzen[] = {0.63f, 1.25f, 2.5f, 5, 10, 20, 40, 80, 160, 320};

float zahl(const std::string& text) {
    std::string t;
    for (char c : text)
        if (c != ' ') t += c;
    if (t.empty()) return 0;
    return static_cast<float>(core::parseFileNumber(t).value_or(0));
}

}  // namespace

std::optional<int> uziffer(float c) { return ziffer(c, ugrenzen, 10); }
std::optional<int> qziffer(float kQ) { return ziffer(kQ, qgrenzen, 6); }
std::optional<int> dziffer(float s) { return ziffer(s, dgrenzen, 10); }

float uwert(int z) {
    if (z == 0) return 16;
    if (z <= 2) return 15.75f * static_cast<float>(1 << z);
    return 125.0f * static_cast<float>(1 << (z - 3));
}
float qwert(int z) { return z == 0 ? 0.0313f : 0.0625f * static_cast<float>(1 << (z - 1)); }
float dwert(int z) { return z == 0 ? 0.63f : 1.25f * static_cast<float>(1 << (z - 1)); }

int klassenziffer(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
    int z = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        z = z * 10 + (text[i++] - '0');
    return z;
}

const std::vector<std::string>& aklassen() {
    static const std::vector<std::string> liste = {"A03", "A02", "A01", "A0",  "A1",
                                                   "A2",  "A3",  "A4",  "A5",  "A6",
                                                   "A7",  "A8",  "A9",  "A10", "A11"};
    return liste;
}

std::string aklasse(const std::string& utext, const std::string& qtext) {
    const int pos = std::clamp(klassenziffer(utext) + klassenziffer(qtext), 0, 14);
    return aklassen()[pos];
}

Windvorgabe windvorgabe(int option) {
    switch (option) {
        case 0:
            return {"9.4", "14.0", false};
        case 1:
            return {"13.3", "20.0", false};
        case 2:
            return {"18.9", "28.0", false};
        default:
            return {"", "", true};
    }
}

float reibwert(int schienenzustand) { return schienenzustand == 0 ? 0.3f : 0.2f; }

Wertprüfung basiswertgrenzen(int i, float e, float spanMm) {
    // Refused by message 2, with the range the box takes and the floor it is set to, if any.
    auto nein = [](core::Zahlbereich b, std::string_view einheit, std::string ersatz = {}) {
        return Wertprüfung{false, 2, std::move(ersatz), false, core::bereichstext(b, einheit)};
    };
    auto bis = [](float oben) { return core::Zahlbereich{0, oben, false, true}; };
    auto ab = [](float unten, float oben) { return core::Zahlbereich{unten, oben, true, true}; };
    if (e <= 0) return Wertprüfung{false, 12, {}, true, {}};
    switch (i) {
        case 0:
            return e > größtetragfähigkeit ? nein(bis(größtetragfähigkeit), "kN") : Wertprüfung{};
        case 1:
            return e > größtespannweite ? nein(bis(größtespannweite), "mm") : Wertprüfung{};
        case 2:
            return e > 8000 ? nein(bis(8000), "") : Wertprüfung{};
        case 3:
            return e > 1 ? nein(bis(1), "") : Wertprüfung{};
        case 4:
        case 5:
        case 6: {
            // The trolley travels at most the span.
            const float oben = i == 5 && spanMm > 0 ? std::min(320.f, spanMm / 1000) : 320.f;
            return e > oben ? nein(bis(oben), "m") : Wertprüfung{};
        }
        case 7:
            return e < 1 ? nein({1, 0, true, false}, "", "1.0") : Wertprüfung{};
        case 10:
            if (e > größteprüflast) return nein(ab(125, größteprüflast), "%");
            return e < 125 ? nein(ab(125, größteprüflast), "%", "125") : Wertprüfung{};
        case 11:
            if (e > größteprüflast) return nein(ab(110, größteprüflast), "%");
            return e < 110 ? nein(ab(110, größteprüflast), "%", "110") : Wertprüfung{};
        case 14:
            return e < 0.8f ? nein({0.8f, 0, true, false}, "m²") : Wertprüfung{};
        case 16:
            return e <= 1 ? nein({1, 0, true, false, true}, "") : Wertprüfung{};
        default:
            return {};
    }
}

float kollektivfaktor(const std::vector<float>& lasten, const std::vector<float>& anteile,
                      float qmax) {
    if (!(qmax > 0)) return 0;
    float kQ = 0;
    const std::size_t n = std::min(lasten.size(), anteile.size());
    for (std::size_t i = 0; i < n; ++i) {
        const float r = lasten[i] / qmax;
        kQ = static_cast<float>(kQ + std::pow(static_cast<double>(r), 3) * anteile[i] / 100);
    }
    return kQ;
}

std::string kQtext(float kQ) {
    if (kQ >= 1) return "1.0";
    return core::formatMaskSingle(kQ, "0.0###");
}

std::string Listformat(std::string& wert) {
    wert.erase(std::remove(wert.begin(), wert.end(), ' '), wert.end());
    std::string t = wert;
    if (t.find('.') == std::string::npos) t += ".0";
    const int p = static_cast<int>(t.find('.')) + 1;
    return std::string(static_cast<std::size_t>(std::max(0, 20 - 2 * p)), ' ') + t;
}

int16_t Kollektivliste::eintragen(std::string last, std::string anteil) {
    const float q = zahl(last), p = zahl(anteil);
    int gleich = -1;
    for (std::size_t i = 0; i < lasten.size(); ++i) {
        if (zahl(lasten[i]) == q) {
            gleich = static_cast<int>(i);
            break;
        }
    }
    const float übrige = anteilsumme() - (gleich >= 0 ? zahl(anteile[gleich]) : 0.0f);
    const std::size_t andere = lasten.size() - (gleich >= 0 ? 1 : 0);
    if (q != 0 && p != 0 && andere > 0 && übrige + p > 100) return 32;
    if (gleich >= 0) {
        lasten.erase(lasten.begin() + gleich);
        anteile.erase(anteile.begin() + gleich);
    }
    if (q == 0 || p == 0) return 0;
    std::size_t j = 0;
    while (j < lasten.size() && !(zahl(lasten[j]) < q)) ++j;
    lasten.insert(lasten.begin() + static_cast<long>(j), Listformat(last));
    anteile.insert(anteile.begin() + static_cast<long>(j), Listformat(anteil));
    return 0;
}

float Kollektivliste::anteilsumme() const {
    float s = 0;
    for (const auto& a : anteile) s += zahl(a);
    return s;
}

float Kollektivliste::kQ(float qmax) const {
    std::vector<float> q, p;
    for (const auto& l : lasten) q.push_back(zahl(l));
    for (const auto& a : anteile) p.push_back(zahl(a));
    return kollektivfaktor(q, p, qmax);
}

std::optional<Katzenquelle> zweiträgerkatzenquelle(core::Krantyp krantyp,
                                                   const std::filesystem::path& pathdbZk,
                                                   const std::filesystem::path& pathdbZHKk) {
    if (core::mitObenlaufkatze(krantyp))
        return Katzenquelle{pathdbZk, database::Katzenart::zweischienen};
    if (core::mitHängekatze(krantyp))
        return Katzenquelle{pathdbZHKk, database::Katzenart::hängekran};
    return std::nullopt;
}

std::optional<float> katzlasten(const Katzenwahl& katzen,
                                const std::optional<Katzenquelle>& quelle) {
    float summe = 0;
    if (!quelle) return summe;
    const int n = std::clamp<int>(katzen.anzahlkatzen, 0, 3);
    for (int i = 0; i < n; ++i) {
        const std::string& name = katzen.katzname[i];
        if (name.empty() || name == "0") continue;
        // A record name is one file of its folder, nothing else.
        const std::filesystem::path teil(name);
        if (name == "." || name == ".." || teil.has_parent_path() || !teil.has_filename())
            return std::nullopt;
        const auto satz = database::leseKatze(quelle->ordner / teil, quelle->art);
        if (!satz) return std::nullopt;
        summe += satz->werte[3];
    }
    return core::kNAusKg(summe);
}

int16_t tragfähigkeitsmeldung(float tragfähigkeit, float lastsumme, int anzahlkatzen) {
    if (!(tragfähigkeit < lastsumme)) return 0;
    return anzahlkatzen > 1 ? 29 : 28;
}

float phi7(float xi) { return 1.25f + 0.7f * (xi - 0.5f); }

std::string phi5(int k, bool erheblich) {
    static const char* tabelle[4][2] = {
        {"1.20", "1.50"}, {"1.60", "2.0"}, {"1.80", "2.20"}, {"2.0", "2.40"}};
    if (k < 1 || k > 4) return {};
    return tabelle[k - 1][erheblich ? 1 : 0];
}

}  // namespace torvel::project
