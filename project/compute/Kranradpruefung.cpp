#include "project/compute/Kranradpruefung.h"

namespace torvel::project {

bool kranradkombinationläuft(const Kranradgang& g, int gruppe, int nummer, int pass) {
    if (nummer == 2) return false;
    if (gruppe == 1) return nummer <= 3;
    if (gruppe == 2) {
        if (nummer == 9) return g.rollen && pass == 15;
        return (nummer == 1 || nummer == 3) && !g.hallenbetrieb;
    }
    if (nummer == 6 || nummer > 8 || (nummer == 1 && !g.mitC1)) return false;
    return pass == 15 || !(nummer == 1 || nummer == 3 || nummer == 8);
}

bool kranradgruppeläuft(const Kranradgang& g, int gruppe) {
    return !(gruppe == 2 && g.hallenbetrieb && !g.rollen);
}

int kranradletztekombination(const Kranradgang& g, int gruppe) {
    return gruppe == 3 ? 8 : gruppe == 2 && g.rollen ? 9 : 3;
}

float kranradkontaktbreite(bool hängekran, float laufbreite, float bh, float r3, float W, float r3w,
                           int kontakt) {
    if (hängekran) return laufbreite;
    const float b = bh - 2 * r3;
    const float punktbreite = W - 2 * r3w;
    return kontakt == 1 && punktbreite < b ? punktbreite : b;
}

Kontaktvergleich kontaktvergleich(float F, float FRd, bool nurUnterhalbErfüllt) {
    Kontaktvergleich v;
    v.F = F;
    v.auslastung = F / FRd * 100;
    v.versagt = nurUnterhalbErfüllt ? !(F < FRd) : F >= FRd;
    return v;
}

Radkraftzeile radkraftzeile(const Radkrafttafel& t, int zeile) {
    Radkraftzeile z{};
    for (std::size_t i = 0; i < z.size(); ++i) z[i] = t.w[i][static_cast<std::size_t>(zeile)];
    return z;
}

void kranradprüfen(const Kranradnachweisauftrag& a, const Radkrafttafel& t,
                   std::optional<float> rolle, Kranradkombinationsnachweis& k) {
    k.F = radkraftzeile(t, k.pass);
    float Fmax = 0;
    for (int i = 1; i <= a.räder; ++i) {
        const float F = k.F[static_cast<std::size_t>(i)];
        if (F > Fmax) Fmax = F;
        if (F < 0) k.abgehoben = true;
    }
    k.rad = kontaktvergleich(Fmax, a.FRdRad, a.nurUnterhalbErfüllt);
    if (a.FRdFR != 0 && rolle) k.rolle = kontaktvergleich(*rolle, a.FRdFR, a.nurUnterhalbErfüllt);
}

Kranradnachweis kranradnachweis(
    const Kranradnachweisauftrag& a, Radkrafttafel& t,
    const std::function<Kranradlastwerte(int gruppe, int nummer)>& werte,
    const std::function<std::optional<float>(const Radkrafttafel& t, int pass)>& rolle) {
    Kranradnachweis n;
    n.gang = a.gang;
    for (int gruppe = 1; gruppe <= 3; ++gruppe) {
        if (!kranradgruppeläuft(a.gang, gruppe)) continue;
        for (int nummer = 1; nummer <= kranradletztekombination(a.gang, gruppe); ++nummer)
            for (int pass = 15; pass <= 16; ++pass) {
                if (!kranradkombinationläuft(a.gang, gruppe, nummer, pass)) continue;
                Kranradkombinationsnachweis k;
                k.gruppe = gruppe, k.nummer = nummer, k.pass = pass;
                k.werte = werte(gruppe, nummer);
                if (gruppe == 2 && nummer == 9) {
                    k.rolle = kontaktvergleich(a.führungskraft, a.FRdFR, a.nurUnterhalbErfüllt);
                } else {
                    kranradkombination(gruppe, nummer, t, k.werte);
                    kranradprüfen(a, t, rolle(t, pass), k);
                }
                n.versagt = n.versagt || k.rad.versagt || (k.rolle && k.rolle->versagt);
                n.abgehoben = n.abgehoben || k.abgehoben;
                n.kombinationen.push_back(k);
            }
    }
    return n;
}

}  // namespace torvel::project
