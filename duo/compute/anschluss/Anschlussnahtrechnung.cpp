#include "duo/compute/anschluss/Anschlussnahtrechnung.h"

#include "core/Querschnittscode.h"

namespace torvel::duo::statik {

Anschlussspannungswerte anschlussspannungswerte(const Statikdaten& d, int16_t brücke,
                                                const project::Anschlusswerte& a, bool v2025) {
    const auto b = static_cast<std::size_t>(brücke);
    const Trägerwerte& g = d.träger[b];
    Anschlussspannungswerte w;
    w.brindex = brücke;
    w.qtyp = d.qtyp0[b];
    w.krantyp = d.krantyp;
    w.v2025 = v2025;
    w.durchgeschweisst = a.durchgeschweißt;
    project::Anschlussnahtwerte& n = w.naht;
    n.anschlussnaht = a.naht;
    n.ogurtbreite = g.ogurtbreite, n.ugurtbreite = g.ugurtbreite;
    n.ogurtdicke = g.ogurtdicke, n.ugurtdicke = g.ugurtdicke;
    n.anschlusshöhe = a.HS;
    n.schottbreite = g.schottbreite, n.stegdicke = g.stegdicke, n.steg2dicke = g.steg2dicke;
    n.stegwinkel = g.stegwinkel, n.steghöheanschluss = g.steghöhe;
    n.anschlussblechdicke = a.steganschluss;
    w.profilwert = g.hwerte[1][b];
    w.hauptzelle = core::zweizellig(w.qtyp);
    if (w.hauptzelle)
        n.ugurtbreite = project::hauptzellenuntergurt(g.ugurtbreite, g.schottbreite, g.As3,
                                                      g.stegdicke, g.steg2dicke, g.Ts3);
    return w;
}

Anschlussnahtergebnis anschlussnahtrechnung(const Anschlussspannungswerte& w) {
    Anschlussnahtergebnis e;
    e.naht = w.naht;
    if (core::überGewalztemHProfil(w.qtyp)) e.naht.ogurtbreite += w.profilwert;
    project::anschlussquerschnitt(e.naht, w.v2025, e.gruppe);
    // The main cell's group is on the safe side only where it proves something.
    e.hauptzellenhinweis = w.hauptzelle && e.gruppe.gültig;
    return e;
}

}  // namespace torvel::duo::statik
