#include "launcher/Benutzerdatei.h"

#include <sodium.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <system_error>

#include "core/SeqText.h"

namespace torvel::launcher {
namespace {

// Format constants. Index cycle 950..2499 with step 7 (1550 = 2 * 5^2 * 31 shares no divisor
// with 7); markers m*2 >= 1900 and m*4 <= 9996 stay four digits and above every filler
// (1000..1899) and character group (at most 255 * 7 = 1785).
constexpr int kIndexVon = 950;
constexpr int kIndexAnzahl = 1550;
constexpr int kSchritt = 7;
constexpr int kStartFaktor = 2;
constexpr int kTrennerFaktor = 3;
constexpr int kEndeFaktor = 4;
constexpr int kZeichenFaktor = 7;
constexpr int kFüllVon = 1000;
constexpr int kFüllAnzahl = 900;
constexpr int kSätze = 100;
// Records 98 to 100 never take a user.
constexpr int kLetzterBelegbarerSatz = 97;

constexpr std::string_view kHashKennung = "$argon2id$";

using Gruppen = std::vector<int>;

int nachfolger(int index) {
    index += kSchritt;
    if (index >= kIndexVon + kIndexAnzahl) index -= kIndexAnzahl;
    return index;
}
int startmarke(int index) { return index * kStartFaktor; }
int trenner(int index) { return index * kTrennerFaktor; }
int endemarke(int index) { return index * kEndeFaktor; }

int zufall(int anzahl) { return static_cast<int>(randombytes_uniform(anzahl)); }
int füllgruppe() { return kFüllVon + zufall(kFüllAnzahl); }

void sodiumStarten() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

void anhängen(Gruppen& ziel, const Gruppen& quelle) {
    ziel.insert(ziel.end(), quelle.begin(), quelle.end());
}

Gruppen kodieren(std::string_view text) {
    Gruppen g;
    for (char c : text) g.push_back(static_cast<unsigned char>(c) * kZeichenFaktor);
    return g;
}

std::string dekodieren(Gruppen::const_iterator von, Gruppen::const_iterator bis) {
    std::string bytes;
    for (auto it = von; it != bis; ++it) {
        const long code = std::lround(static_cast<double>(*it) / kZeichenFaktor);
        if (code < 0 || code > 255) throw BenutzerdateiKorrupt();
        bytes += static_cast<char>(code);
    }
    return core::fromLegacyBytes(bytes);
}

// Groups of four decimal digits; anything else makes the file corrupt.
Gruppen alsGruppen(std::string_view ziffern) {
    if (ziffern.size() % 4 != 0) throw BenutzerdateiKorrupt();
    Gruppen g;
    for (size_t i = 0; i < ziffern.size(); i += 4) {
        int v = 0;
        for (char c : ziffern.substr(i, 4)) {
            if (c < '0' || c > '9') throw BenutzerdateiKorrupt();
            v = v * 10 + (c - '0');
        }
        g.push_back(v);
    }
    return g;
}

std::string alsZiffern(const Gruppen& g) {
    std::string s;
    s.reserve(g.size() * 4);
    char buf[8];
    for (int v : g) {
        std::snprintf(buf, sizeof buf, "%04d", v);
        s += buf;
    }
    return s;
}

// One record: its index and its groups, the start marker first.
struct Satz {
    int index = 0;
    Gruppen gruppen;

    // The first separator or end marker from the second group on, the last group left out.
    enum class Art { Frei, Belegt, Unbestimmt };
    std::pair<Art, size_t> art() const {
        for (size_t k = 1; k + 1 < gruppen.size(); ++k) {
            if (gruppen[k] == trenner(index)) return {Art::Belegt, k};
            if (gruppen[k] == endemarke(index)) return {Art::Frei, k};
        }
        return {Art::Unbestimmt, 0};
    }
    bool belegt() const { return art().first == Art::Belegt; }
    std::string name() const {
        const size_t t = art().second;
        return dekodieren(gruppen.begin() + 1, gruppen.begin() + t);
    }
    std::string passwortteil() const {
        const size_t t = art().second;
        return dekodieren(gruppen.begin() + t + 1, gruppen.end());
    }
    void belegen(std::string_view name, std::string_view passwortteil) {
        Gruppen neu{startmarke(index)};
        anhängen(neu, kodieren(name));
        neu.push_back(trenner(index));
        anhängen(neu, kodieren(passwortteil));
        gruppen = std::move(neu);
    }
    void passwortteilSetzen(std::string_view passwortteil) {
        gruppen.resize(art().second + 1);
        anhängen(gruppen, kodieren(passwortteil));
    }
    void freigeben() {
        const size_t t = art().second;
        gruppen[t] = endemarke(index);
        gruppen.resize(std::min(gruppen.size(), t + 1 + 5));
    }
};

struct Inhalt {
    std::vector<Satz> sätze;
    int schlussmarke = 0;
};

std::optional<std::string> ersteZeile(const std::filesystem::path& datei) {
    core::SeqReader leser(datei);
    std::string zeile;
    if (!leser.isOpen() || !leser.readField(zeile)) return std::nullopt;
    return zeile;
}

Inhalt lesen(const std::filesystem::path& datei) {
    const std::optional<std::string> s = ersteZeile(datei);
    if (!s || s->empty()) throw BenutzerdateiKorrupt();
    const Gruppen g = alsGruppen(*s);
    int index = static_cast<int>(std::lround(static_cast<double>(g[0]) / kStartFaktor));
    if (index < kIndexVon || index >= kIndexVon + kIndexAnzahl || g[0] != startmarke(index))
        throw BenutzerdateiKorrupt();

    Inhalt inhalt;
    size_t start = 0;
    for (;;) {
        const int gesucht = startmarke(nachfolger(index));
        size_t k = start;
        while (k < g.size() && g[k] != gesucht) ++k;
        if (k == g.size()) break;
        inhalt.sätze.push_back({index, Gruppen(g.begin() + start, g.begin() + k)});
        start = k;
        index = nachfolger(index);
    }
    // Intact: exactly 100 records, then the final marker as the last group.
    if (inhalt.sätze.size() != kSätze || start + 1 != g.size()) throw BenutzerdateiKorrupt();
    // A record that is neither free nor in use would lose its user unnoticed.
    for (const Satz& s : inhalt.sätze)
        if (s.art().first == Satz::Art::Unbestimmt) throw BenutzerdateiKorrupt();
    inhalt.schlussmarke = g[start];
    return inhalt;
}

void schreiben(const std::filesystem::path& datei, const Inhalt& inhalt) {
    Gruppen alle;
    for (const Satz& s : inhalt.sätze) anhängen(alle, s.gruppen);
    alle.push_back(inhalt.schlussmarke);
    core::SeqWriter w(datei, core::SeqWriter::Mode::Atomic);
    w.line(alsZiffern(alle));
    if (!w.close()) throw BenutzerdateiNichtGeschrieben();
}

bool istHash(std::string_view teil) { return teil.starts_with(kHashKennung); }

bool passwortPasst(const std::string& teil, std::string_view getippt) {
    if (istHash(teil)) {
        return crypto_pwhash_str_verify(teil.c_str(), getippt.data(), getippt.size()) == 0;
    }
    // A part written in clear by earlier versions: six or more characters.
    return teil.size() >= 6 && teil.size() == getippt.size() &&
           sodium_memcmp(teil.data(), getippt.data(), teil.size()) == 0;
}

}  // namespace

std::string passworthash(std::string_view passwort) {
    sodiumStarten();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, passwort.data(), passwort.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("password hash: out of memory");
    return hash;
}

std::string zufallspasswortteil() {
    sodiumStarten();
    return std::to_string(1000 + zufall(9000));
}

std::string zeichenkodieren(std::string_view text) { return alsZiffern(kodieren(text)); }

std::string zeichendekodieren(std::string_view gruppen) {
    const Gruppen g = alsGruppen(gruppen);
    return dekodieren(g.begin(), g.end());
}

bool Benutzerdatei::existiert() const {
    std::error_code fehler;
    return std::filesystem::is_regular_file(datei_, fehler);
}

void Benutzerdatei::anlegen() const {
    if (existiert()) return;
    sodiumStarten();
    Inhalt inhalt;
    int index = kIndexVon + zufall(kIndexAnzahl);
    for (int i = 0; i < kSätze; ++i) {
        index = nachfolger(index);
        Satz s{index, {startmarke(index)}};
        for (int k = 0; k < 23; ++k) s.gruppen.push_back(füllgruppe());
        s.gruppen.push_back(endemarke(index));
        for (int k = 0; k < 5; ++k) s.gruppen.push_back(füllgruppe());
        inhalt.sätze.push_back(std::move(s));
    }
    inhalt.schlussmarke = startmarke(nachfolger(index));
    schreiben(datei_, inhalt);
}

bool Benutzerdatei::hinzufügen(std::string_view name, std::string_view passwortteil) const {
    sodiumStarten();
    Inhalt inhalt = lesen(datei_);
    const int j = 1 + zufall(kLetzterBelegbarerSatz);
    bool gespeichert = false;
    // Downwards from the draw, then on from the last record that takes users, so that no add
    // is lost while a record is free.
    for (int n = 0; n < kLetzterBelegbarerSatz && !gespeichert; ++n) {
        const int i = j - n >= 1 ? j - n : j - n + kLetzterBelegbarerSatz;
        Satz& s = inhalt.sätze[i - 1];
        if (s.art().first == Satz::Art::Frei) {
            s.belegen(name, passwortteil);
            gespeichert = true;
        }
    }
    schreiben(datei_, inhalt);
    return gespeichert;
}

bool Benutzerdatei::prüfen(std::string_view name, std::string_view getippt) const {
    sodiumStarten();
    Inhalt inhalt = lesen(datei_);
    for (Satz& s : inhalt.sätze) {
        if (!s.belegt() || s.name() != name) continue;
        const std::string teil = s.passwortteil();
        if (!passwortPasst(teil, getippt)) continue;
        if (!istHash(teil)) {
            s.passwortteilSetzen(passworthash(getippt));
            schreiben(datei_, inhalt);
        }
        return true;
    }
    return false;
}

std::vector<Benutzer> Benutzerdatei::benutzer() const {
    std::vector<Benutzer> liste;
    for (const Satz& s : lesen(datei_).sätze)
        if (s.belegt()) liste.push_back({s.name(), s.passwortteil().size() >= 6});
    return liste;
}

void Benutzerdatei::entfernen(std::string_view name) const {
    Inhalt inhalt = lesen(datei_);
    for (Satz& s : inhalt.sätze)
        if (s.belegt() && s.name() == name) s.freigeben();
    schreiben(datei_, inhalt);
}

void Benutzerdatei::passwortsetzen(std::string_view name, std::string_view passwortteil) const {
    Inhalt inhalt = lesen(datei_);
    for (Satz& s : inhalt.sätze)
        if (s.belegt() && s.name() == name) s.passwortteilSetzen(passwortteil);
    schreiben(datei_, inhalt);
}

}  // namespace torvel::launcher
