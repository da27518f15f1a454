#include "project/pages/Querschnittslauf.h"

#include <cmath>
#include <optional>

#include "core/Namensliste.h"
#include "core/NumberFormat.h"
#include "sectioncalc/Querschnittsauftrag.h"
#include "sectionengine/Querschnittsausgabe.h"

namespace torvel::project {

namespace fs = std::filesystem;

namespace {

// The output's values, one a line; blank lines carry none.
class Ausgabezeilen {
  public:
    explicit Ausgabezeilen(const std::vector<std::string>& zeilen) {
        for (const std::string& zeile : zeilen) aufnehmen(zeile);
    }
    bool leer() const { return zeilen_.empty(); }
    bool amEnde() const { return pos_ >= zeilen_.size(); }
    std::string text() { return amEnde() ? std::string() : zeilen_[pos_++]; }
    bool zahl(float& wert) {
        if (amEnde()) return false;
        const auto z = core::parseFileNumber(zeilen_[pos_++]);
        if (!z || !std::isfinite(*z) || std::fabs(*z) > 3.4e38) return false;
        wert = static_cast<float>(*z);
        return true;
    }

  private:
    void aufnehmen(std::string zeile) {
        while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == ' ')) zeile.pop_back();
        if (zeile.find_first_not_of(' ') != std::string::npos) zeilen_.push_back(zeile);
    }
    std::vector<std::string> zeilen_;
    std::size_t pos_ = 0;
};

bool kopfwerte(Ausgabezeilen& l, Querschnittswerte& w, bool schubmittelpunktimmer) {
    float tangens = 0;
    for (float* wert : {&tangens, &w.A, &w.AY, &w.AZ, &w.IT, &w.IY, &w.IZ, &w.ys, &w.zs, &w.apsi})
        if (!l.zahl(*wert)) return false;
    if (schubmittelpunktimmer) {
        if (!l.zahl(w.ysmp) || !l.zahl(w.zsmp)) return false;
        if (w.zs < 0) {
            w.zs = -w.zs;
            return true;
        }
    } else if (w.zs < 0) {
        w.zs = -w.zs;
        return l.zahl(w.ysmp) && l.zahl(w.zsmp);
    }
    w.ysmp = w.ys;
    w.zsmp = w.zs;
    return true;
}

bool steifennummern(Ausgabezeilen& l, Querschnittswerte& w) {
    for (int i = 0; i < 5; ++i) {
        float nummer = 0;
        if (!l.zahl(nummer)) return false;
        const long k = std::lround(nummer);
        // The engine names stiffeners 1 to 5 only; anything else is not its output.
        if (k < 0 || k > 5) return false;
        w.stnummer[static_cast<std::size_t>(i + 1)] = static_cast<int16_t>(k);
        if (k >= 1) w.stvorhanden[static_cast<std::size_t>(k)] = true;
    }
    return true;
}

bool spannungspunkte(Ausgabezeilen& l, Querschnittswerte& w) {
    while (!l.amEnde()) {
        if (w.punkte.size() == höchstzahlSpannungspunkte) return false;
        std::array<float, 7> punkt{};
        for (float& wert : punkt)
            if (!l.zahl(wert)) return false;
        w.punkte.push_back(punkt);
    }
    return !w.punkte.empty();
}

}  // namespace

void Wertausgabe::wert(std::vector<std::string>& zeilen, const std::string& text,
                       const std::string& name) {
    if (text.empty()) {
        ok_ = false;
        if (!name.empty()) fehlt(name);
        return;
    }
    std::string zeile = text;
    for (char& c : zeile)
        if (c == ',') c = '.';
    zeilen.push_back(zeile);
}

void Wertausgabe::fehlt(const std::string& name) {
    ok_ = false;
    liste_ += liste_.empty() ? kopf_ + "\r\n" + name : ", " + name;
}

void Wertausgabe::eintrag(const std::string& text) {
    ok_ = false;
    core::nennen(liste_, text);
}

namespace {

Querschnittswerte lesen(Ausgabezeilen& l, bool schubmittelpunktimmer) {
    Querschnittswerte w;
    const std::string code = l.text();
    if (code.find("Fehler") != std::string::npos) {
        w.stand = Querschnittswerte::Stand::fehler;
        return w;
    }
    w.stand = Querschnittswerte::Stand::unvollständig;
    const auto zahl = core::parseFileNumber(code);
    if (l.leer() || !zahl || std::fabs(*zahl) > 32767) return w;
    w.code = static_cast<int16_t>(std::abs(std::lround(*zahl)));
    if (kopfwerte(l, w, schubmittelpunktimmer) && steifennummern(l, w) && spannungspunkte(l, w))
        w.stand = Querschnittswerte::Stand::gelesen;
    return w;
}

}  // namespace

Querschnittswerte leseQuerschnittswerte(const fs::path& datei, bool schubmittelpunktimmer) {
    std::error_code fehler;
    if (!fs::is_regular_file(datei, fehler)) return {};
    Ausgabezeilen l(section::querschnittsausgabezeilen(datei).value_or(std::vector<std::string>()));
    return lesen(l, schubmittelpunktimmer);
}

Querschnittswerte leseQuerschnittswerte(const std::vector<std::string>& zeilen,
                                        bool schubmittelpunktimmer) {
    Ausgabezeilen l(zeilen);
    return lesen(l, schubmittelpunktimmer);
}

float schwerpunkthöhe(int16_t code, float t, float tu, float zs) {
    return (code == 110 ? tu : t) / 2 + zs;
}

Querschnittslauf querschnittrechnen(const common::Motorordner& ordner,
                                    const std::vector<std::string>& satz,
                                    const std::vector<std::string>& zusatz,
                                    bool schubmittelpunktimmer) {
    Querschnittslauf lauf;
    common::Motorlauf motor(ordner, "Übergabe2.dat", "Übergabe1.dat");
    std::vector<std::string> auftrag = satz;
    auftrag.insert(auftrag.end(), zusatz.begin(), zusatz.end());
    std::error_code fehler;
    fs::create_directories(ordner.pathben, fehler);
    if (!common::auftragschreiben(ordner.pathben / "Übergabe0.dat", satz) ||
        !common::auftragschreiben(motor.auftrag(), auftrag))
        return lauf;
    // starten() removes the last output first, so no older result can pass for this one.
    if (!motor.starten()) {
        lauf.stand = Querschnittslauf::Stand::nichtgestartet;
        return lauf;
    }
    if (!motor.abwarten() && fs::exists(motor.auftrag(), fehler)) {
        motor.beenden();
        motor.auftraglöschen();
        lauf.stand = Querschnittslauf::Stand::nichtabgeholt;
        return lauf;
    }
    lauf.stand = Querschnittslauf::Stand::ausgabe;
    lauf.werte = leseQuerschnittswerte(motor.ergebnis(), schubmittelpunktimmer);
    return lauf;
}

}  // namespace torvel::project
