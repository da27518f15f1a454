#include "database/anschluss/Anschlusspruefung.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "database/Tabellendatei.h"
#include "database/Zellenregeln.h"

namespace torvel::database {

namespace {

bool leer(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

class Prüfung {
  public:
    explicit Prüfung(Anschlusseingaben& e)
        : e_(e),
          köpfe_(maßköpfe(e.art, e.zweiSpalten && e.art == Anschlussart::seitlich, e.variante)) {}

    Prüfergebnis ausführen() {
        lochreihenvorhanden();
        lochzellengefüllt();
        if (std::any_of(e_.maße.begin(), e_.maße.end(), leer) || e_.maße.size() < köpfe_.size()) {
            return {true, {}};
        }
        nullmaße();
        const float m = wert("M");
        if (reiheordnen(e_.löcher, m) && zweiteReihe() && reiheordnen(e_.löcher2, m)) {
            if (m > std::fabs(wert("BLm") - wert("BL"))) melde(66);
        }
        randabstand(m);
        klemmlänge();
        durchmesser(m);
        if (wert("Lk") < wert("L2")) melde(60);
        if (spannungsquerschnitt(m) == 0) melde(49);
        return {false, std::move(einträge_)};
    }

  private:
    bool zweiteReihe() const { return e_.zweiSpalten && e_.art == Anschlussart::seitlich; }

    float wert(const std::string& name) const {
        const int spalte = maßspalte(köpfe_, name);
        return spalte < 0 ? 0.0f : zahlwert(e_.maße[spalte]);
    }

    void melde(int16_t meldung, std::string zusatz = {}) {
        einträge_.push_back({meldung, std::move(zusatz)});
    }

    void lochreihenvorhanden() {
        if (!e_.löcher) einträge_ = {{52, ""}};
        if (zweiteReihe() && !e_.löcher2) einträge_ = {{52, " m"}};
    }

    void lochzellengefüllt() {
        if (!einträge_.empty()) return;
        if (e_.löcher && std::any_of(e_.löcher->begin(), e_.löcher->end(), leer)) {
            melde(52, " n");
        } else if (zweiteReihe() && e_.löcher2 &&
                   std::any_of(e_.löcher2->begin(), e_.löcher2->end(), leer)) {
            melde(52, " m");
        }
    }

    // Every dimension but the last (tw) must differ from "0"; Tc may be 0 with a thread.
    void nullmaße() {
        if (!einträge_.empty()) return;
        for (std::size_t i = 0; i + 1 < e_.maße.size(); ++i) {
            if (köpfe_[i] == "Tc" && e_.gewinde) continue;
            if (e_.maße[i] == "0") {
                melde(50);
                return;
            }
        }
    }

    // Sorts the row ascending and checks the pitch of 2 M; false after finding 45, which
    // ends the row checks.
    bool reiheordnen(std::optional<std::vector<std::string>>& reihe, float m) {
        if (!reihe) return true;
        std::vector<std::string>& zellen = *reihe;
        const std::size_t n = zellen.size();
        bool getauscht = true;
        while (getauscht) {
            getauscht = false;
            for (std::size_t i = 0; i < n && !getauscht; ++i) {
                for (std::size_t j = i + 1; j < n; ++j) {
                    const float a = zahlwert(zellen[i]), b = zahlwert(zellen[j]);
                    if (einträge_.empty() && a == b) {
                        melde(45);
                        return false;
                    }
                    if (b < a) {
                        std::swap(zellen[i], zellen[j]);
                        getauscht = true;
                        break;
                    }
                }
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = i + 1; j < n; ++j) {
                const float abstand = zahlwert(zellen[j]) - zahlwert(zellen[i]);
                if (abstand < 2.0f * m) {
                    melde(45);
                    return false;
                }
            }
        }
        return true;
    }

    // Kind "Seitl": the outermost bolts of the first row lie strictly inside HS.
    void randabstand(float m) {
        if (e_.art != Anschlussart::seitlich || !e_.löcher || e_.löcher->empty()) return;
        const float grenze = wert("HS") - m;
        const float erste = zahlwert(e_.löcher->front()), letzte = zahlwert(e_.löcher->back());
        if (2.0f * std::fabs(erste) >= grenze || 2.0f * std::fabs(letzte) >= grenze) melde(46);
    }

    void klemmlänge() {
        const float tw = wert("tw");
        const float w = e_.gewinde ? tw : 2.0f * tw;
        const float s = wert("Tc") + (e_.variante == varianteC ? wert("LS") : wert("TI"));
        const float lk = wert("Lk");
        const int16_t falsch = e_.gewinde ? 59 : 51;
        if (e_.variante == varianteB) {
            const float ts = wert("tS");
            const float überstand = lk - s - w - ts;
            if (überstand >= 0) melde(51);
            const float platten = s - ts;
            if (platten <= 0) melde(falsch);
        } else {
            const float abweichung = lk - s - w;
            if (std::fabs(abweichung) > 0.01f) melde(falsch);
        }
    }

    void durchmesser(float m) {
        const float dh = wert("dh");
        if (dh < m + 0.01f || wert("dw") < dh + 0.01f) melde(55);
        if (e_.variante != varianteA && wert("dS") < dh + 0.01f) melde(55);
    }

    Anschlusseingaben& e_;
    const std::vector<std::string> köpfe_;
    std::vector<Prüfeintrag> einträge_;
};

}  // namespace

Prüfergebnis prüfeanschluss(Anschlusseingaben& e) { return Prüfung(e).ausführen(); }

}  // namespace torvel::database
