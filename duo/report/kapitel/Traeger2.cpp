#include "duo/report/kapitel/Traeger2.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/Module2.h"
#include "core/Checked.h"
#include "core/FileBytes.h"
#include "core/SeqText.h"
#include "project/files/Projektstatus.h"

namespace fs = std::filesystem;

namespace torvel::duo::bericht {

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

struct Kurz {};  // Girder ends before its section type requires, or holds no number there

// Writes the mirror image field by field: numbers keep the text they were stored with, so a
// value is carried over in its own precision; a negated number only changes its sign.
class Spiegelkopie {
  public:
    explicit Spiegelkopie(std::vector<std::string> felder) : f_(std::move(felder)) {}

    const std::string& feld() {
        if (i_ >= f_.size()) throw Kurz{};
        return f_[i_++];
    }
    static double wert(const std::string& f) {
        if (!f.empty() && f[0] == '"') throw Kurz{};
        core::SeqReader z = core::SeqReader::fromBytes(f);
        double v = 0;
        if (!z.readDouble(v) || !std::isfinite(v)) throw Kurz{};
        return v;
    }
    static std::string negiert(const std::string& f) {
        if (f[0] == '-') return f.substr(1);
        if (wert(f) == 0) return f;
        return "-" + (f[0] == '+' ? f.substr(1) : f);
    }
    double zahl(bool negieren = false) {
        const std::string& f = feld();
        const double v = wert(f);
        zeilen_.push_back(negieren ? negiert(f) : f);
        return v;
    }
    void zahlen(int n) {
        for (int i = 0; i < n; ++i) zahl();
    }
    // Texts, and items some files store quoted: copied as they stand.
    void felder(int n) {
        for (int i = 0; i < n; ++i) zeilen_.push_back(feld());
    }
    // Strength, flag, flag: a stored x >= 0 is the flag itself with the default strength.
    void nahtwerkstoff() {
        const std::string x = feld();
        const double v = wert(x);
        if (v >= 0) {
            zeilen_.push_back("-235");
            zeilen_.push_back(std::to_string(std::lround(v)));
        } else {
            zeilen_.push_back(x);
            zahl();
        }
        zahl();
    }
    // The shear-centre pair on one line, its first value negated.
    void paar() {
        const std::string& a = feld();
        const std::string a2 = negiert(a);
        const std::string& b = feld();
        wert(b);
        zeilen_.push_back(a2 + "," + b);
    }
    bool ende() const { return i_ >= f_.size(); }
    std::string text() const {
        std::string t;
        for (const std::string& z : zeilen_) t += z + "\r\n";
        return t;
    }

  private:
    std::vector<std::string> f_;
    std::size_t i_ = 0;
    std::vector<std::string> zeilen_;
};

// Plated sections: dimensions, stiffeners, diaphragms and welds, then the materials.
void plattiertvorspann(Spiegelkopie& k, int h) {
    k.zahlen(9);  // the code with its own sign and eight dimensions
    if (h > 10) {
        k.zahl();
        if (std::lround(k.zahl()) == 1) k.zahlen(3);
    }
    if (h > 110 && h < 120) k.zahlen(5);
    if (h > 300) k.zahlen(5);
    const long steifen = std::lround(k.zahl());
    if (steifen < 0 || steifen > 5) throw Kurz{};
    k.zahlen(static_cast<int>(5 * steifen));
    k.zahlen(8);
    if (h > 10) {
        k.zahl();
        k.felder(h > 300 ? 7 : 5);  // materials and the weld spacing
        k.nahtwerkstoff();
    } else {
        k.felder(2);
        k.nahtwerkstoff();
        k.felder(2);
    }
    if (h > 110 && h < 120) k.felder(3);
}

// The rolled section with a welded bottom flange: the engine input up to TU, then profile
// series, size, name, type, two materials and the parallel-flange flag.
void gewalztvorspann(Spiegelkopie& k) {
    k.zahlen(11);
    k.felder(7);
}

std::string gespiegelt(const std::string& girder, int h) {
    Spiegelkopie k(rohfelder(girder));
    if (h == 110) {
        gewalztvorspann(k);
    } else {
        plattiertvorspann(k, h);
    }
    k.felder(3);  // editor, date, girder name
    k.zahl();     // the engine's code
    for (int i = 1; i <= 10; ++i) k.zahl(i == 8 || i == 10);
    k.paar();
    k.zahlen(5);
    while (!k.ende())
        for (int i = 1; i <= 7; ++i) k.zahl(i == 3 || i == 4 || i == 6);
    return k.text();
}

}  // namespace

bool girder2bilden(const fs::path& projekt) {
    const auto girder = core::readFileBytes(projekt / "Girder");
    if (!girder) return false;
    const std::vector<std::string> felder = rohfelder(*girder);
    double code = 0;
    try {
        if (felder.empty()) return false;
        code = Spiegelkopie::wert(felder[0]);
    } catch (const Kurz&) {
        return false;
    }
    const int h = core::roundAwayTo<int>(std::abs(code)).value_or(0);
    std::string inhalt;
    if ((h >= 31 && h <= 109) || (h >= 121 && h <= 299)) {
        inhalt = *girder;
    } else {
        try {
            inhalt = gespiegelt(*girder, h);
        } catch (const Kurz&) {
            return false;
        }
    }
    core::SeqWriter w(projekt / "Girder2", core::SeqWriter::Mode::Atomic);
    w.bytes(inhalt);
    return w.close();
}

void träger2schreiben(Berichtszustand& z) {
    if (!girder2bilden(z.projekt.pathakt)) {
        common::messagemittextausgeben(330, (z.projekt.pathakt / "Girder2").string());
        return;
    }
    fertigflagschreiben(z, 6, 1);
}

bool fertigflagschreiben(Berichtszustand& z, int16_t index, int16_t wert) {
    if (index < 0 || index >= static_cast<int16_t>(z.statusvektor.size())) return false;
    z.statusvektor[static_cast<std::size_t>(index)] = wert != 0;
    return project::fertigschreiben(
        z.projekt.pathakt / "fertig",
        std::vector<bool>(z.statusvektor.begin(), z.statusvektor.end()));
}

}  // namespace torvel::duo::bericht
