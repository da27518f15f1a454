#include "duo/files/Traeger2bildung.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/Checked.h"
#include "core/FileBytes.h"
#include "core/Girdersatz.h"
#include "core/SeqText.h"
#include "project/files/Girderpfad.h"

namespace fs = std::filesystem;

namespace torvel::duo {

namespace {

// Fields as stored: split at line ends and at commas outside quotes, each kept with its
// quotes, so that a copied value keeps its text and type.
std::vector<std::string> rohfelder(const std::string& bytes) {
    std::vector<std::string> felder;
    std::string feld;
    bool zitat = false, offen = false;
    const auto schliessen = [&] {
        const auto a = feld.find_first_not_of(' ');
        const auto e = feld.find_last_not_of(' ');
        felder.push_back(a == std::string::npos ? std::string() : feld.substr(a, e - a + 1));
        feld.clear();
        offen = false;
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '"') zitat = !zitat;
        if (!zitat && (c == '\r' || c == '\n')) {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            schliessen();
            continue;
        }
        if (!zitat && c == ',') {
            schliessen();
            offen = true;
            continue;
        }
        feld += c;
        offen = true;
    }
    if (offen || !feld.empty()) schliessen();
    return felder;
}

// The number a field holds: none when it is quoted, empty or no finite number.
std::optional<double> zahlwert(const std::string& f) {
    if (f.empty() || f[0] == '"') return std::nullopt;
    core::SeqReader z = core::SeqReader::fromBytes(f);
    double v = 0;
    if (!z.readDouble(v) || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A number's text with the other sign; a zero keeps its text.
std::string negiert(const std::string& f) {
    if (f[0] == '-') return f.substr(1);
    if (zahlwert(f) == 0.0) return f;
    return "-" + (f[0] == '+' ? f.substr(1) : f);
}

// Walks Girder's fields in the file's own layout (the Gang of the girder walks) and keeps
// each as stored, with the record it went to, so that the mirror carries every value over
// in its own text and precision. Every number must be one but `zitiert`, which some files
// store as a quoted text.
class Spiegelgang {
  public:
    static constexpr bool liest = true;
    struct Feld {
        const void* satz;  // the record's member; a value the walk holds itself has none
        std::string text;
    };

    Spiegelgang(std::vector<std::string> felder, const std::string* zitiert)
        : f_(std::move(felder)), zitiert_(zitiert) {}

    bool text(std::string& feld) { return nimm(&feld, feld); }
    bool klartext(std::string& feld) { return text(feld); }
    bool leertext(std::string& feld) { return text(feld); }
    bool zahl(std::string& feld) { return text(feld) && (&feld == zitiert_ || zahlwert(feld)); }
    bool fy(std::string& feld) { return zahl(feld); }
    // Whole numbers as every reader of the file takes them.
    bool ganz(int& wert) {
        std::string t;
        const auto v = nimm(&wert, t) ? zahlwert(t) : std::nullopt;
        const auto w = v ? core::girderganzwert(*v) : std::nullopt;
        if (w) wert = *w;
        return w.has_value();
    }
    bool nummer(int& wert) {
        std::string t;
        const auto v = nimm(&wert, t) ? zahlwert(t) : std::nullopt;
        if (v) wert = core::girdernummerwert(*v);
        return v.has_value();
    }
    bool ende() const { return i_ >= f_.size(); }

    std::vector<Feld> gelesen;

  private:
    bool nimm(const void* satz, std::string& feld) {
        if (ende()) return false;
        feld = f_[i_++];
        gelesen.push_back({satz, feld});
        return true;
    }
    std::vector<std::string> f_;
    const std::string* zitiert_;
    std::size_t i_ = 0;
};

// Where the walk read a record's member (one it read).
std::size_t stelle(const std::vector<Spiegelgang::Feld>& felder, const void* satz) {
    std::size_t i = 0;
    while (felder[i].satz != satz) ++i;
    return i;
}

// The engine's results mirrored: YS and psi negated, the shear centre's y negated and the
// pair on one line, stress-point values 3, 4 and 6 negated.
template <class Satz>
void ergebnisspiegeln(std::vector<Spiegelgang::Feld>& f, const Satz& s) {
    const std::size_t werte = stelle(f, &s.ergebniscode) + 2;
    const std::size_t punkte = werte + s.werte.size() + s.arten.size();
    for (std::size_t p = punkte; p < f.size(); p += 7)
        for (std::size_t k : {2, 3, 5}) f[p + k].text = negiert(f[p + k].text);
    for (std::size_t k : {6, 8}) f[werte + k].text = negiert(f[werte + k].text);
    if (s.werte.size() == 11) {
        f[werte + 9].text = negiert(f[werte + 9].text) + "," + f[werte + 10].text;
        f.erase(f.begin() + static_cast<std::ptrdiff_t>(werte + 10));
    }
}

std::string zeilen(const std::vector<Spiegelgang::Feld>& felder) {
    std::string t;
    for (const Spiegelgang::Feld& f : felder) t += f.text + "\r\n";
    return t;
}

// A plated section mirrored; its weld-material entry always as strength, flag and flag: a
// stored value of 0 or more is the flag itself with the default strength.
std::optional<std::string> plattiertgespiegelt(std::vector<std::string> felder) {
    core::Girdersatz s;
    Spiegelgang g(std::move(felder), &s.naht);
    if (core::girdersatzgang(g, s) != core::Girderstand::ganz) return std::nullopt;
    ergebnisspiegeln(g.gelesen, s);
    if (s.fy.empty()) {
        const std::size_t naht = stelle(g.gelesen, &s.doppelkehlnaht) - 1;
        g.gelesen[naht].text = "-235";
        g.gelesen.insert(g.gelesen.begin() + static_cast<std::ptrdiff_t>(naht + 1),
                         {&s.durchgeschweißt, std::to_string(s.durchgeschweißt)});
    }
    return zeilen(g.gelesen);
}

// The rolled section with a welded bottom flange mirrored.
std::optional<std::string> gewalztgespiegelt(std::vector<std::string> felder) {
    core::Walzträgersatz s;
    Spiegelgang g(std::move(felder), nullptr);
    s.zweiträger = true;
    if (core::walzträgersatzgang(g, s) != core::Girderstand::ganz) return std::nullopt;
    ergebnisspiegeln(g.gelesen, s);
    return zeilen(g.gelesen);
}

}  // namespace

std::optional<std::string> girder2bilden(const fs::path& projekt, const core::Bytequelle& bytes) {
    const auto girder = bytes(project::girderpfad(projekt));
    if (!girder) return std::nullopt;
    std::vector<std::string> felder = rohfelder(*girder);
    const auto code = felder.empty() ? std::nullopt : zahlwert(felder[0]);
    if (!code) return std::nullopt;
    const int h = core::roundAwayTo<int>(std::abs(*code)).value_or(0);
    const std::optional<std::string> inhalt = (h >= 31 && h <= 109) || (h >= 121 && h <= 299)
                                                  ? *girder
                                              : h == 110 ? gewalztgespiegelt(std::move(felder))
                                                         : plattiertgespiegelt(std::move(felder));
    if (!inhalt) return std::nullopt;
    core::SeqWriter w(project::girderpfad(projekt, "Girder2"), core::SeqWriter::Mode::Atomic);
    w.bytes(*inhalt);
    if (!w.close()) return std::nullopt;
    return inhalt;
}

}  // namespace torvel::duo
