#include "project/pages/Anschlusseingaben.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Eingabe.h"
#include "core/Checked.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"

namespace torvel::project {

namespace {

using database::Prüfeintrag;

bool leer(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }
bool leeroderNull(const std::string& text) { return leer(text) || core::textzuzahl(text) == 0; }

class Datenprüfung {
  public:
    Datenprüfung(Anschlussseite& s, const Anschlussregeln& r)
        : s_(s), r_(r), V_(spaltenversatz(s)) {}

    Anschlussbefund ausführen() {
        if (s_.variante == 4) {
            geschweißt();
        } else if (r_.zahlenprüfen && !zweiteSpalte() && s_.löcher && s_.löcher->size() == 1) {
            return {67, {}, {}};
        } else if (!geschraubt()) {
            return {155, {{53, ""}}, {}};
        }
        if (liste_.empty()) return {};
        return {155, std::move(liste_), {}};
    }

  private:
    float wert(int spalte) const {
        if (spalte < 0 || spalte >= static_cast<int>(s_.maße.size())) return 0;
        return core::textzuzahl(s_.maße[spalte]);
    }
    void melde(int16_t meldung, std::string zusatz = {}) {
        liste_.push_back({meldung, std::move(zusatz)});
    }
    void naht(int i, const std::string& label) {
        if (leeroderNull(s_.daten[i])) melde(47, " " + label);
    }
    bool zweiteSpalte() const { return V_ == 1; }

    void geschweißt() {
        if (!core::hängekran(s_.krantyp) && s_.ktanschluss != 1) {
            naht(2, s_.gurtlabel);
            naht(3, s_.steglabel);
            if (s_.v2025) naht(8, s_.materiallabel);
        } else if (r_.nahtmaterialOhneNähte && s_.v2025) {
            naht(8, s_.materiallabel);
        }
    }

    // False for an empty dimension cell, which ends the check at once.
    bool geschraubt() {
        lochreihenvorhanden();
        if (std::any_of(s_.maße.begin(), s_.maße.end(), leer)) return false;
        nullmaße();
        if (r_.zahlenprüfen) zahlen();
        // The welds, and in the 2025 edition the weld material, where the page shows them.
        if (s_.ktanschluss != 1) {
            naht(2, s_.gurtlabel);
            naht(3, s_.steglabel);
            if (s_.v2025) naht(8, s_.materiallabel);
        }
        const float d = wert(V_ + 2);
        if (reihe(s_.löcher, d) && zweiteSpalte() && reihe(s_.löcher2, d)) {
            if (std::fabs(wert(1) - wert(0)) < d) melde(66);
        }
        reihenhöhe(d);
        klemmlänge();
        durchmesser(d);
        if (wert(V_ + 6) < wert(V_ + 5)) melde(183);
        if (sucheSpannungsquerschnitt(d) == 0) melde(49);
        return true;
    }

    void lochreihenvorhanden() {
        if (!s_.löcher) liste_ = {{52, ""}};
        if (zweiteSpalte() && !s_.löcher2) liste_ = {{52, " m"}};
        if (liste_.empty() && s_.löcher && std::any_of(s_.löcher->begin(), s_.löcher->end(), leer))
            melde(52, " n");
        if (liste_.empty() && zweiteSpalte() && s_.löcher2 &&
            std::any_of(s_.löcher2->begin(), s_.löcher2->end(), leer))
            melde(52, " m");
    }

    // Cells that are no number, and an m that does not match the second column's grid.
    void zahlen() {
        const auto keinezahl = [](const std::string& t) {
            return !leer(t) && (!common::prüfezahl(t) || t == "+" || t == "-");
        };
        if (s_.löcher && std::any_of(s_.löcher->begin(), s_.löcher->end(), keinezahl))
            melde(2, " n");
        if (zweiteSpalte()) {
            const std::string& m = s_.daten[1];
            const float v = core::textzuzahl(m);
            const bool ganz = common::prüfeganzzahl(m);
            const float n = s_.löcher ? static_cast<float>(s_.löcher->size()) : 0;
            const bool passt = s_.löcher2 && v == static_cast<float>(s_.löcher2->size());
            if (!ganz || v < 1 || v > n || !passt)
                melde(2, " m");
            else if (std::any_of(s_.löcher2->begin(), s_.löcher2->end(), keinezahl))
                melde(2, " m");
        }
        for (std::size_t i = 0; i < s_.maße.size() && i < s_.köpfe.size(); ++i)
            if (keinezahl(s_.maße[i])) melde(2, " " + s_.köpfe[i]);
    }

    // Every dimension but the last must differ from "0"; Tc may be 0 with a thread.
    void nullmaße() {
        for (std::size_t i = 0; i + 1 < s_.maße.size(); ++i) {
            const bool tc = i < s_.köpfe.size() && s_.köpfe[i] == "Tc";
            if (tc && s_.gewinde) continue;
            if (s_.maße[i] == "0" && liste_.empty()) melde(50);
        }
    }

    // Sorts the column ascending and checks the pitch of 2 d; false after message 45, which
    // skips the remaining row checks.
    bool reihe(std::optional<std::vector<std::string>>& löcher, float d) {
        if (!löcher) return true;
        std::vector<std::string>& z = *löcher;
        const std::size_t n = z.size();
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = i + 1; j < n; ++j) {
                const float a = core::textzuzahl(z[i]), b = core::textzuzahl(z[j]);
                if (a == b && liste_.empty()) {
                    melde(45);
                    return false;
                }
                if (b < a) {
                    std::swap(z[i], z[j]);
                    i = 0;
                    j = 0;
                }
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = i + 1; j < n; ++j) {
                if (core::textzuzahl(z[j]) - core::textzuzahl(z[i]) < 2.0f * d) {
                    melde(45);
                    return false;
                }
            }
        }
        return true;
    }

    // The outer rows of the first column lie inside HS − d; the first row is its column 1.
    void reihenhöhe(float d) {
        if (!s_.löcher || s_.löcher->size() < 2 || s_.ktanschluss == 1) return;
        const float e = wert(V_ + 1) - d;
        const float z1 = core::textzuzahl(s_.löcher->front());
        const float zn = core::textzuzahl(s_.löcher->back());
        if (2.0f * std::fabs(z1) >= e || 2.0f * std::fabs(zn) >= e) melde(46);
    }

    void klemmlänge() {
        const float P = wert(V_ + 7) + wert(V_ + 8);
        const int tw = s_.variante == 2 ? V_ + 9 : s_.variante == 3 ? V_ + 10 : V_ + 11;
        const float w = s_.gewinde ? wert(tw) : 2.0f * wert(tw);
        const float Lk = wert(V_ + 6);
        const int16_t falsch = s_.gewinde ? 182 : 51;
        if (s_.variante == 1) {
            const float tS = wert(V_ + 10);
            if (Lk - P - w - tS >= 0) melde(51);
            if (P - tS <= 0) melde(falsch);
        } else if (std::fabs(Lk - P - w) > 0.01f) {
            melde(falsch);
        }
    }

    void durchmesser(float d) {
        const float dh = wert(V_ + 3);
        if (dh < d + 0.01f || wert(V_ + 4) < dh + 0.01f) melde(55);
        if ((s_.variante == 1 || s_.variante == 3) && wert(V_ + 9) < dh + 0.01f) melde(55);
    }

    Anschlussseite& s_;
    const Anschlussregeln& r_;
    const int V_;
    std::vector<Prüfeintrag> liste_;
};

}  // namespace

int spaltenversatz(const Anschlussseite& s) {
    return (s.zweiSpalten ? 1 : 0) - (s.ktanschluss == 1 ? 1 : 0);
}

Schraubeneingaben schraubeneingaben(const Anschlussseite& s) {
    Schraubeneingaben e;
    e.maße = schraubenmaße(s.maße, spaltenversatz(s), s.variante);
    e.variante = s.variante;
    e.gewinde = s.gewinde;
    e.güte = s.listen[2];
    e.vorlast = s.listen[3];
    e.lasteinleitung = s.listen[4];
    e.FV = core::textzuzahl(s.daten[4]);
    e.nb =
        core::roundTo<int>(core::textzuzahl(s.daten[0]) + core::textzuzahl(s.daten[1])).value_or(0);
    e.v2025 = s.v2025;
    return e;
}

Anschlussbefund prüfeanschlussdaten(Anschlussseite& s, const Anschlussregeln& regeln) {
    return Datenprüfung(s, regeln).ausführen();
}

Anschlussbefund prüfeanschlussmaße(const Anschlussseite& s) {
    const Schraubeneingaben e = schraubeneingaben(s);
    if (e.FV == 0 || std::any_of(s.listen.begin(), s.listen.end(),
                                 [](const std::string& t) { return t.empty(); })) {
        return {21, {}, {}};
    }
    const Schraubenergebnis<Schraubenwerte> w = rechneschraubenwerte(e);
    if (!w.ok()) return {meldungSchraubenwerte, {}, {}};
    const float FVmax = w.werte.grenzen.FVmax;
    if (e.FV > FVmax) return {31, {}, core::numberTextSingle(FVmax)};
    return {};
}

Anschlussbefund prüfeanschluss(Anschlussseite& s, const Anschlussregeln& regeln) {
    Anschlussbefund b = prüfeanschlussdaten(s, regeln);
    if (!b.bestanden() || s.variante == 4) return b;
    return prüfeanschlussmaße(s);
}

Paarzahlfolge paarzahltaste(const std::string& text, bool enter, bool zweiSpalten) {
    const float v = core::textzuzahl(text);
    const bool ganz = text.find_first_of(".,") == std::string::npos;
    if ((enter && text.empty()) || (!text.empty() && (!ganz || v < 1 || v > 15)))
        return Paarzahlfolge::meldung2;
    if (v == 1 && enter && !zweiSpalten) return Paarzahlfolge::meldung67;
    return v > 1 ? Paarzahlfolge::auslegen : Paarzahlfolge::nichts;
}

std::string befundtext(const Anschlussbefund& b,
                       const std::function<std::string(int16_t)>& meldungstext) {
    std::string text;
    for (const Prüfeintrag& e : b.liste) text += "\r\n" + meldungstext(e.meldung) + e.zusatz;
    return text;
}

}  // namespace torvel::project
