#include "optimiser/ang/AngAuftrag.h"

#include <cmath>

#include "core/Krantyp.h"
#include "optimiser/common/Gruppen.h"
#include "optimiser/common/RunFrame.h"

namespace torvel::optimiser::ang {

float lastausbreitung(float katzraddurchmesser, float schienenhoehe) {
    float t = 0.1f * katzraddurchmesser;
    if (t > 50.0f) t = 50.0f;
    return 2.0f * schienenhoehe + t;
}

void AUFTRAGSWERTELESEN(core::ListInput& auftrag, float schienenhoehe, Auftragswertesatz& a) {
    using namespace solo::auftragsteile;
    Gruppenleser g(auftrag, Fehlercode::AUFTRAGSDATEI, "auftragswerte0");

    a.krantyp = core::Krantyp::einträgerWinkelkatze;
    g.lies("Spannweite", a.spannweite);
    g.lies("Radlastschalter", a.radlastschalter);
    // The page writes the span with a minus sign.
    a.spannweite = -a.spannweite;
    if (!(a.spannweite > 0)) g.fehler("Spannweite");
    g.lies("Querkraftort", a.querkraftort);
    katzen(g, a);

    g.lies("Radlasten", a.radkatze, a.radlastzuschlag1, a.radfi2c, a.radlastzuschlag2);
    if (a.radkatze < 1 || a.radkatze > a.katzenzahl) g.fehler("Radkatze");
    g.lies("Radlastwerte", a.radlastkatze, a.radlastlast, a.katzraddurchmesser);
    a.katzradzahl = 0;
    a.radrandabstand = a.katzhebelh = a.katzhebelv = a.lasthebelh = a.lasthebelv = 0;
    if (a.radlastschalter == 1) {
        g.lies("Katzräder", a.katzradzahl, a.radrandabstand, a.katzhebelh, a.katzhebelv,
               a.lasthebelh, a.lasthebelv);
        // The couple force per wheel divides by the wheel count.
        if (a.katzradzahl < 1) g.fehler("Katzradzahl");
    }
    a.lastausbreitung = lastausbreitung(a.katzraddurchmesser, schienenhoehe);

    massenUndPuffer(g, a);
    tabelle(g, a.katzenzahl, a.auftragsschnittgroessen);
    durchbiegung(g, a);
    ersatzmassen(g, a);
    wind(g, a);
    ermuedung(g, a, solo::MAXNAHTDETAILSWINKEL);
    schluss(g, a);
    a.winkelrad = g.liesWennDa("Winkelrad", a.radmomentkatze, a.radmomentlast, a.hebelL7, a.hebelL8,
                               a.hebelL9, a.hebelL10, a.strebenabstand, a.strebenzahl);
    if (a.winkelrad && a.strebenzahl < 1) g.fehler("Strebenzahl");
}

void leseAuftrag(const std::string& ordner, float schienenhoehe, Auftragswertesatz& a) {
    core::ListInput auftrag =
        oeffneEingabe(FILENAME(ordner, 0, "auftragswerte"), Fehlercode::AUFTRAGSDATEI);
    AUFTRAGSWERTELESEN(auftrag, schienenhoehe, a);
}

}  // namespace torvel::optimiser::ang
