#include "core/Girdersatz.h"

#include <cmath>
#include <cstdio>

#include "core/Fortran.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"

namespace torvel::core {

namespace {

std::string ohneLeer(const std::string& text) {
    std::string ohne;
    for (const char c : text)
        if (c != ' ') ohne += c;
    return ohne;
}

std::string ohneEndleer(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

class Leser {
  public:
    static constexpr bool liest = true;
    explicit Leser(SeqReader r) : r_(std::move(r)) {}
    bool zahl(std::string& feld) { return gezählt(r_.readField(feld)); }
    bool text(std::string& feld) { return gezählt(r_.readField(feld)); }
    bool fy(std::string& feld) { return zahl(feld); }
    bool klartext(std::string& feld) { return text(feld); }
    bool leertext(std::string& feld) { return text(feld); }
    bool ganz(int& wert) {
        const auto z = zahl();
        const auto w = z ? girderganzwert(*z) : std::nullopt;
        if (!w) return false;
        wert = *w;
        return gezählt(true);
    }
    bool nummer(int& wert) {
        const auto z = zahl();
        if (!z) return false;
        wert = girdernummerwert(*z);
        return gezählt(true);
    }
    bool ende() const { return r_.atEnd(); }
    std::size_t sätze = 0;

  private:
    bool gezählt(bool gelesen) {
        if (gelesen) ++sätze;
        return gelesen;
    }
    // A number field; an empty one reads as 0.
    std::optional<double> zahl() {
        std::string feld;
        if (!r_.readField(feld)) return std::nullopt;
        const std::string t = ohneLeer(feld);
        if (t.empty()) return 0.0;
        const auto z = parseFileNumber(t);
        if (!z || !std::isfinite(*z)) return std::nullopt;
        return *z;
    }
    SeqReader r_;
};

class Schreiber {
  public:
    static constexpr bool liest = false;
    // The walk ends at `halt`, when one is given.
    Schreiber(Girderform form, const std::string* halt)
        : optimierer_(form == Girderform::optimierer), halt_(halt) {}
    bool zahl(std::string& feld) { return &feld != halt_ && zeile(feld); }
    bool fy(std::string& feld) { return zeile(optimierer_ ? girderzahlform(feld) : feld); }
    bool text(std::string& feld) {
        if (&feld == halt_) return false;
        std::string t = optimierer_ ? ohneEndleer(feld) : feld;
        for (char& c : t)
            if (c == '"') c = '\'';
        return zeile((optimierer_ ? " \"" : "\"") + t + "\"");
    }
    // A text as it stands after a blank; quoted when a comma or a quote would split it.
    bool klartext(std::string& feld) {
        if (!optimierer_ || feld.find_first_of(",\"") != std::string::npos) return text(feld);
        return zeile(" " + feld);
    }
    // An empty line for an empty text.
    bool leertext(std::string& feld) {
        return optimierer_ && feld.empty() ? zeile({}) : text(feld);
    }
    bool ganz(int& wert) { return zeile(optimierer_ ? formatI(wert, 5) : std::to_string(wert)); }
    bool nummer(int& wert) { return ganz(wert); }
    std::vector<std::string> zeilen;

  private:
    bool optimierer_;
    const std::string* halt_;
    bool zeile(std::string z) {
        zeilen.push_back(std::move(z));
        return true;
    }
};

// The fields of the first `sätze` records of a walk, by address.
template <class Satz, class Gang>
std::set<const void*> felder(Satz& s, std::size_t sätze, Gang gang) {
    Girderstellen g(sätze);
    gang(g, s);
    std::set<const void*> f;
    for (const auto& [feld, satz] : g.stelle) f.insert(feld);
    return f;
}

Girderlesung lesen(SeqReader r) {
    Leser l(std::move(r));
    Girderlesung k;
    k.stand = girdersatzgang(l, k.satz);
    k.sätze = l.sätze;
    return k;
}

Einträgerlesung einträgerlesen(SeqReader r, bool winkelkatze) {
    Leser l(std::move(r));
    Einträgerlesung k;
    k.satz.winkelkatze = winkelkatze;
    k.stand = einträgersatzgang(l, k.satz);
    k.sätze = l.sätze;
    return k;
}

Walzträgerlesung walzträgerlesen(SeqReader r, bool zweiträger) {
    Leser l(std::move(r));
    Walzträgerlesung k;
    k.satz.zweiträger = zweiträger;
    k.stand = walzträgersatzgang(l, k.satz);
    k.sätze = l.sätze;
    return k;
}

}  // namespace

float girderzahl(const std::string& feld) {
    const auto wert = parseFileNumber(ohneLeer(feld));
    return wert && std::isfinite(*wert) && std::abs(*wert) < 3.4e38 ? static_cast<float>(*wert)
                                                                    : 0.0f;
}

std::optional<int> girderganzwert(double zahl) {
    const double r = roundHalfEven(zahl);
    if (!(r >= -32768 && r <= 32767)) return std::nullopt;
    return static_cast<int>(r);
}

int girdernummerwert(double zahl) {
    return std::abs(zahl) < 2147483648.0 ? static_cast<int>(std::trunc(zahl)) : 0;
}

int girderganz(const std::string& feld) {
    const double r = roundHalfEven(girderzahl(feld));
    return r < -2147483647.0 || r > 2147483647.0 ? 0 : static_cast<int>(r);
}

std::string girderbetrag(const std::string& feld) {
    std::string t = ohneLeer(feld);
    if (!t.empty() && t[0] == '-') t.erase(0, 1);
    return t;
}

std::string girderzahlform(const std::string& text) {
    std::string t = ohneLeer(text);
    const std::size_t breite = t.find_first_of(".eE") == std::string::npos ? 6 : 8;
    if (t.size() < breite) t.insert(0, breite - t.size(), ' ');
    return t;
}

std::optional<Girderlesung> girdersatzlesen(const std::filesystem::path& datei) {
    SeqReader r(datei);
    if (!r.isOpen()) return std::nullopt;
    return lesen(std::move(r));
}

Girderlesung girdersatzlesen(std::string bytes) {
    return lesen(SeqReader::fromBytes(std::move(bytes)));
}

std::set<const void*> girderfelder(Girderlesung& l) {
    return felder(l.satz, l.sätze, [](Girderstellen& g, auto& s) { girdersatzgang(g, s); });
}

std::vector<std::string> girdersatzzeilen(const Girdersatz& s, Girderform form) {
    Girdersatz kopie = s;
    Schreiber w(form, nullptr);
    girdersatzgang(w, kopie);
    return std::move(w.zeilen);
}

std::vector<std::string> girdersatzbeschreibung(const Girdersatz& s, Girderform form) {
    Girdersatz kopie = s;
    Schreiber w(form, &kopie.ergebniscode);
    girdersatzgang(w, kopie);
    return std::move(w.zeilen);
}

std::optional<int32_t> girderdatum(const std::string& t) {
    int d = 0, m = 0, y = 0;
    char p1 = 0, p2 = 0;
    if (std::sscanf(t.c_str(), "%d%c%d%c%d", &d, &p1, &m, &p2, &y) != 5 || p1 != '.' || p2 != '.')
        return std::nullopt;
    static constexpr int tage[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1 || d > tage[m - 1]) return std::nullopt;
    return y * 10000 + m * 100 + d;
}

std::optional<Einträgerlesung> einträgersatzlesen(const std::filesystem::path& datei,
                                                  bool winkelkatze) {
    SeqReader r(datei);
    if (!r.isOpen()) return std::nullopt;
    return einträgerlesen(std::move(r), winkelkatze);
}

Einträgerlesung einträgersatzlesen(std::string bytes, bool winkelkatze) {
    return einträgerlesen(SeqReader::fromBytes(std::move(bytes)), winkelkatze);
}

std::set<const void*> einträgerfelder(Einträgerlesung& l) {
    return felder(l.satz, l.sätze, [](Girderstellen& g, auto& s) { einträgersatzgang(g, s); });
}

std::vector<std::string> einträgersatzzeilen(const Einträgersatz& s) {
    Einträgersatz kopie = s;
    Schreiber w(Girderform::optimierer, nullptr);
    einträgersatzgang(w, kopie);
    return std::move(w.zeilen);
}

std::size_t einträgereingabe(const Einträgersatz& s) {
    Einträgersatz kopie = s;
    Schreiber w(Girderform::optimierer, &kopie.schottdicke);
    einträgersatzgang(w, kopie);
    return w.zeilen.size();
}

std::optional<Walzträgerlesung> walzträgersatzlesen(const std::filesystem::path& datei,
                                                    bool zweiträger) {
    SeqReader r(datei);
    if (!r.isOpen()) return std::nullopt;
    return walzträgerlesen(std::move(r), zweiträger);
}

Walzträgerlesung walzträgersatzlesen(std::string bytes, bool zweiträger) {
    return walzträgerlesen(SeqReader::fromBytes(std::move(bytes)), zweiträger);
}

std::size_t walzträgereingabe(const Walzträgersatz& s) {
    Walzträgersatz kopie = s;
    Schreiber w(Girderform::seite, &kopie.serie);
    walzträgersatzgang(w, kopie);
    return w.zeilen.size();
}

std::set<const void*> walzträgerfelder(Walzträgerlesung& l) {
    return felder(l.satz, l.sätze, [](Girderstellen& g, auto& s) { walzträgersatzgang(g, s); });
}

}  // namespace torvel::core
