#include "project/report/Spannungsnachweise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

using common::ausgabe;
using common::drucktext;

constexpr int kUngültig = 399;  // print text: value cannot be proved

}  // namespace

namespace {

// The line of a von Mises point.
void vergleichsdruck(int i, const Vergleichspunkt& p, double taux, const char* anteilmaske) {
    const float y = umbruchzeile(258);
    const int mehr = fehlstellen(p.svm, p.grenze, "##,##0.0", anteilmaske);
    const std::string vm = genauer("##,##0.0", mehr);
    druckebei(0, y, "Pt " + std::to_string(i));
    druckebei(12, y, "Sigma =");
    rechtsbündigbei(35, y, nachweismaske(p.sigma, "##,##0.0"));
    druckebei(taux, y, "Tau =");
    rechtsbündigbei(65, y, nachweismaske(p.tau, "##,##0.0"));
    druckebei(79, y, "Sigma-vm =");
    rechtsbündigbei(108, y, nachweismaske(p.svm, vm.c_str()));
    druckebei(115, y, p.versagt ? " > " : " <= ");
    if (p.gültig) {
        const std::string grenztext = nachweismaske(p.grenze, vm.c_str());
        auto& a = ausgabe();
        a.setCurrentY(y);
        a.setCurrentX(132 - a.TextWidth(grenztext));
        a.Print(grenztext + "   (" +
                nachweismaske(100.0 * p.svm / p.grenze, genauer(anteilmaske, mehr).c_str()) + "%)");
    } else {
        druckebei(132, y, drucktext(kUngültig));
    }
}

}  // namespace

bool vergleichszeile(int i, float sigma, float tau, float grenze, double taux,
                     const char* anteilmaske) {
    const Vergleichspunkt p = vergleichspunkt(sigma, tau, grenze);
    vergleichsdruck(i, p, taux, anteilmaske);
    return p.versagt;
}

void vergleichsblock(const Vergleichsbefund& b, Berichtsziel& ziel) {
    for (std::size_t i = 1; i < b.punkte.size(); ++i) {
        if (!b.gedruckt[i]) continue;
        vergleichsdruck(static_cast<int>(i), b.punkte[i], 46, "###.0");
        if (b.sekundär && i + 1 == b.punkte.size()) {
            const float yk = static_cast<float>(ausgabe().CurrentY());
            druckebei(12, yk, "sigma-sec = " + nachweismaske(b.sigmasek, "##,##0.0"));
            if (b.ugültig) {
                common::druckexy(72, yk, drucktext(62) + "   " + nachweismaske(b.U, "#0.0##"));
                druckebei(115, yk, b.U <= 1 ? " <=          1.0" : " >           1.0");
            } else {
                druckebei(72, yk, drucktext(kUngültig));
            }
        }
    }
    if (b.versagt) nachweisfehlerblock(ziel, 3);
}

namespace {

std::string mitanteil(float grenze, double anteil) {
    return nachweismaske(grenze, "##,##0.0") + "   (" + nachweismaske(anteil, "##0.0") + "%)";
}

void anteilrechts(double kante, float y, float grenze, double anteil) {
    auto& a = ausgabe();
    a.setCurrentY(y);
    a.setCurrentX(kante - a.TextWidth(nachweismaske(grenze, "##,##0.0")));
    a.Print(mitanteil(grenze, anteil));
}

}  // namespace

namespace {

// Where the two ratio layouts differ: box and profile welds print |σz| and test it by its
// amount, the web welds under a local load print and test it with its sign.
struct Verhältnislayout {
    double wertkante, testx;
    const char* querlabel;
    bool vorzeichen;
    const char* uerfüllt;
    const char* uversagt;
};
constexpr Verhältnislayout kastenlayout{
    42, 47, "Abs(Sig-Z) =", false, " <=          1.0", " >           1.0"};
constexpr Verhältnislayout steglayout{
    45, 48, "Sigma-Z =", true, " <=        1.0", " >         1.0"};

// The lines of one ratio point from the line at y on.
void verhältniszeilen(int16_t i, float y, float s, const Nahtverhältnis& n, bool quer,
                      const Verhältnislayout& L) {
    druckebei(0, y, "Pt " + std::to_string(i));
    if (!n.gültig) {
        druckebei(12, y, drucktext(kUngültig));
        return;
    }
    druckebei(12, y, "Abs(Tau) =");
    rechtsbündigbei(L.wertkante, y, nachweismaske(n.tauw, "##,##0.0"));
    druckebei(L.testx, y, n.tauw > n.tauR ? " > " : " <= ");
    anteilrechts(65, y, n.tauR, 100.0 * n.tauw / n.tauR);
    druckebei(90, y, "Abs(Sigma-X) =          " + nachweismaske(std::abs(s), "##,##0.0"));
    druckebei(132, y, std::abs(s) > n.sigmaR ? " > " : " <= ");
    anteilrechts(148, y, n.sigmaR, 100.0 * std::abs(s) / n.sigmaR);
    if (!quer) return;
    y = static_cast<float>(ausgabe().CurrentY());
    const float z = L.vorzeichen ? n.sigmaz : std::abs(n.sigmaz);
    druckebei(12, y, L.querlabel);
    rechtsbündigbei(L.wertkante, y, nachweismaske(z, "##,##0.0"));
    druckebei(L.testx, y, z > n.sigmazR ? " > " : " <= ");
    anteilrechts(65, y, n.sigmazR, 100.0 * std::abs(n.sigmaz) / n.sigmazR);
    common::druckexy(90, y, drucktext(62) + "   " + nachweismaske(n.U, "#0.0##"));
    druckebei(132, y, n.U > 1 ? L.uversagt : L.uerfüllt);
}

// "Tau =", τ∥ right-aligned, the equivalent stress and its limit, the tail of a 2025 line;
// each at its place or behind the text before it, which ends at ende.
void vergleichsteil(float y, double taux, double taukante, const Naht2025& n, float fw,
                    double ende) {
    ende = druckehinter(taux, ende, y, "Tau =");
    ende = rechtsbündighinter(taukante, ende, y, nachweismaske(n.parallel, "##,##0.0"));
    ende = druckehinter(110, ende, y, drucktext(62) + "  " + nachweismaske(n.sigmav, "###0.0##"));
    druckehinter(155, ende, y, (n.sigmav <= fw ? " <= " : " >   ") + nachweismaske(fw, "##,##0.0"));
}

// A label joined from its pieces; a "_" under each " |" piece, at x plus the width of the
// text in front of it, makes the perpendicular sign. Returns the label's right end without
// its trailing blanks, which a value behind it may cover.
double senkrechtlabel(double x, float y, const std::vector<std::string>& stücke) {
    std::string text;
    for (const std::string& s : stücke) text += s;
    druckebei(x, y, text);
    const double ende = x + ausgabe().TextWidth(text.substr(0, text.find_last_not_of(' ') + 1));
    text.clear();
    for (const std::string& s : stücke) {
        if (s == " |") druckebei(x + ausgabe().TextWidth(text), y, "_");
        text += s;
    }
    return ende;
}

void verhältnisblock(const Nahtblock& n) {
    const Verhältnisbefund& b = n.verhältnis;
    switch (n.art) {
        case Nahtblock::Art::kasten:
            umbruchzeile(258);
            for (const Verhältnispunkt& p : b.punkte)
                verhältniszeilen(p.punkt, static_cast<float>(ausgabe().CurrentY()), p.sigma, p.n,
                                 b.quer, kastenlayout);
            break;
        case Nahtblock::Art::profil: {
            umbruchzeile(258);
            const Verhältnispunkt& p = b.punkte.front();
            verhältniszeilen(p.punkt, static_cast<float>(ausgabe().CurrentY()), p.sigma, p.n,
                             b.quer, kastenlayout);
            break;
        }
        case Nahtblock::Art::steg:
            for (const Verhältnispunkt& p : b.punkte)
                verhältniszeilen(p.punkt, umbruchzeile(258), p.sigma, p.n, b.quer, steglayout);
            break;
    }
}

void profil2025block(const Naht2025befund& b, float fw, bool mitKlammerabstand) {
    const float y = umbruchzeile(258);
    const Naht2025& n = b.punkte.front().n;
    druckebei(0, y, "Pt " + std::to_string(b.punkte.front().punkt));
    if (n.gültig) {
        const std::vector<std::string> label{"Sigma", " |", "  = "};
        double ende = senkrechtlabel(9, y, label);
        ende = rechtsbündighinter(35, ende, y, nachweismaske(n.senkrecht, "##,##0.0"));
        const bool über = std::abs(n.senkrecht) > n.grenze;
        const std::vector<std::string> vergleich{
            "Abs(Sigma", " |",
            std::string(mitKlammerabstand ? " )" : ")") + (über ? "  >" : "  <=")};
        ende = senkrechtlabel(common::hinter(38, ende), y, vergleich);
        ende = rechtsbündighinter(75, ende, y, nachweismaske(n.grenze, "##,##0.0"));
        vergleichsteil(y, 84, 102, n, fw, ende);
    } else {
        druckebei(12, y, drucktext(kUngültig));
    }
}

void steg2025block(const Naht2025befund& b, float fw) {
    const std::vector<std::string> label{"Sigma", " |", "  =  Tau", " |", "  = "};
    for (const Naht2025punkt& p : b.punkte) {
        const float y = umbruchzeile(258);
        const Naht2025& n = p.n;
        druckebei(0, y, "Pt " + std::to_string(p.punkt));
        if (!n.gültig) {
            druckebei(12, y, drucktext(kUngültig));
            continue;
        }
        double ende = 0;
        if (b.senkrecht) {
            ende = senkrechtlabel(9, y, label);
            ende = rechtsbündighinter(45, ende, y, nachweismaske(n.senkrecht, "##,##0.0"));
            ende = druckehinter(50, ende, y, n.senkrecht > n.grenze ? ">" : "<=");
            ende = rechtsbündighinter(65, ende, y, nachweismaske(n.grenze, "##,##0.0"));
        }
        vergleichsteil(y, 80, 100, n, fw, ende);
    }
}

}  // namespace

void naht2025zeile(int16_t i, float y, const Naht2025& n, float fw) {
    static const std::vector<std::string> label{"Abs(Sigma", " |", " ) = Abs(Tau", " |", " ) = "};
    druckebei(0, y, "Pt " + std::to_string(i));
    if (!n.gültig) {
        druckebei(12, y, drucktext(kUngültig));
        return;
    }
    // A wide value pushes the texts after it to the right.
    double ende = senkrechtlabel(9, y, label);
    ende = rechtsbündighinter(58, ende, y, nachweismaske(std::abs(n.senkrecht), "##,##0.0"));
    ende = druckehinter(60, ende, y,
                        (std::abs(n.senkrecht) > n.grenze ? " >   " : " <= ") +
                            nachweismaske(n.grenze, "##,##0.0"));
    vergleichsteil(y, 83, 102, n, fw, ende);
}

void nahtblockausgabe(const Nahtblock& n, Berichtsziel& ziel, bool mitKlammerabstand) {
    if (n.überschrift) nahtüberschrift();
    if (!n.v2025) {
        verhältnisblock(n);
    } else if (n.art == Nahtblock::Art::kasten) {
        for (const Naht2025punkt& p : n.naht2025.punkte)
            naht2025zeile(p.punkt, umbruchzeile(258), p.n, n.fw);
    } else if (n.art == Nahtblock::Art::profil) {
        profil2025block(n.naht2025, n.fw, mitKlammerabstand);
    } else {
        steg2025block(n.naht2025, n.fw);
    }
    if (n.versagt()) nachweisfehlerblock(ziel, 364);
}

void steifenmeldung(std::optional<double> verhältnis, int text, Berichtslauf& lauf) {
    auto& a = ausgabe();
    lauf.fehlereintragen(drucktext(text));
    a.setForeColor(platform::vbRed);
    a.Print((verhältnis ? nachweismaske(*verhältnis, "0.###") : drucktext(kUngültig)) + " (" +
            drucktext(text) + ")");
    a.setForeColor(platform::vbBlack);
}

}  // namespace torvel::project
