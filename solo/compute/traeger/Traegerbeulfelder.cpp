/*
 * Sets up the girder's buckling proof and sends it down one of two routes. Rolled sections go as
 * an I-section to iprofilbeulen; other codes have their plates, stiffeners and wheel force
 * gathered into Stegbeulwerte for stegbeulen. The result records the route in gewalzt, which
 * decides whose verdict versagt() reads.
 */
#include "solo/compute/traeger/Traegerbeulfelder.h"

#include "core/Querschnittscode.h"
#include "core/Zahltext.h"

namespace torvel::solo::statik {

bool gewalzterträger(core::Querschnittscode qtyp) {
    return core::walzprofilfamilie(qtyp) && !core::hProfilObergurt(qtyp);
}

Stegbeulwerte stegbeulwerte(const Statikkontext& k, float radkraft) {
    const Trägerdaten& g = k.träger;
    Stegbeulwerte w;
    w.krantyp = k.krantyp;
    w.fysteg1 = k.fy12;
    w.fysteg2 = k.fy15;
    w.fygurt = k.fy10;
    w.fyzusatz = k.fyr;
    w.steghöhe = g.steghöhe;
    w.stegdicke1 = k.t12;
    w.stegdicke2 = k.t15;
    w.stegdicke3 = k.r3;
    w.zusatzdicke = k.r4;
    if (core::mitHProfil(k.qtyp)) w.profilbreite = core::textzuzahl(k.hwert[1]);
    w.lichteweite = g.schottbreite;
    w.feldlänge = g.schottabstand;
    w.gurtdicke = k.t10;
    for (std::size_t i = 0; i < 5; ++i) {
        // The target arrays start at 1, so st0[0] goes to slot 1 and st0[4] to slot 5; slot 0
        // stays unset here. The cast drops any fraction of the kind.
        w.steifen.art[i + 1] = static_cast<int16_t>(g.st0[i][0]);
        w.steifen.lage[i + 1] = g.st0[i][1];
    }
    w.querschnittscode = k.qtyp;
    // The flange stiffener is the section's last point (the group steps back past a profile).
    w.steifenpunkt = g.npu;
    w.stegneigung = g.stegwinkel;
    w.gurtbreite = g.ogurtbreite;
    w.lastlänge = k.Lw;
    w.radkraft = radkraft;
    return w;
}

Trägerbeulbefund trägerbeulen(const Statikkontext& k, std::span<const float> sigma,
                              float radkraft) {
    Trägerbeulbefund b;
    b.gewalzt = gewalzterträger(k.qtyp);
    // Only this route uses radkraft; on the rolled one it has no effect.
    if (!b.gewalzt) {
        b.steg = stegbeulen(stegbeulwerte(k, radkraft), sigma);
        return b;
    }
    const Trägerdaten& g = k.träger;
    project::Iprofilbeulen p;
    p.fysteg = k.fy12;
    p.fygurt = k.fy10;
    p.steghöhe = g.steghöhe;
    p.stegdicke = k.t12;
    p.gurtdicke = k.t10;
    p.gurtbreite = g.ogurtbreite;
    b.profil = project::iprofilbeulen(p, sigma, project::einträgerbeulen);
    return b;
}

}  // namespace torvel::solo::statik
