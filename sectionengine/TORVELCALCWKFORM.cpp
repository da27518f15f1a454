#include "sectionengine/TORVELCALCWKFORM.h"

#include "sectionengine/TORVELRQUERKERN1.h"

namespace torvel::section {

namespace {

// The records of a member by place: web stiffeners St1 .. St4 (null where the
// member has none) and St5 under the top flange.
struct Steifen {
    std::array<const Steife*, 4> steg{};
    const Steife* mitte = nullptr;
};

struct Schiene {
    float SB, SH, SB2, SH2;  // rail, track bar
};

// Level of a web stiffener above the centre line of the bottom flange.
float hoehe(const Steife& R, float HS2, float a) { return R[0] / 100 * HS2 + a; }

// A web from zVon to zBis in pieces, split at its stiffeners in the given order
// (web 1 upwards at St3, St1; web 2 downwards at St2, St4), each stiffener's
// legs after the piece that ends at it. Keeps, by stiffener number, the piece
// that ends at its level and the piece that starts there.
struct Stegteile {
    int erstes = 0, letztes = 0;
    std::array<int, 4> endetBei{}, beginntBei{};
};

Stegteile steg(Plattenfolge& f, const Steifen& st, float t, float y, float zVon, float zBis,
               float HS2, float a, std::array<int, 2> reihenfolge, float richtung) {
    Stegteile s;
    float z = zVon;
    int vorige = 0;
    for (int nr : reihenfolge) {
        const Steife* R = st.steg[nr - 1];
        if (!R) continue;
        const float zk = hoehe(*R, HS2, a);
        const int teil = f.ring(t, y, z, y, zk);
        if (!s.erstes) s.erstes = teil;
        s.endetBei[nr - 1] = teil;
        if (vorige) s.beginntBei[vorige - 1] = teil;
        f.winkel(y, zk, *R, richtung);
        z = zk;
        vorige = nr;
    }
    s.letztes = f.ring(t, y, z, y, zBis);
    if (!s.erstes) s.erstes = s.letztes;
    if (vorige) s.beginntBei[vorige - 1] = s.letztes;
    return s;
}

// One angle-trolley section: plates, stress points, AZWB, QUER1, QUER2, EINHSP.
// Coordinates with web 1 on +y, negated before the kernel runs.
void winkelkatze(const Winkelkatzmasse& k, const Steifen& st, bool mitProfil, const Schiene& s,
                 Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
                 Kernversion version, const Walzprofil& P = {}) {
    const float a = k.TU / 2;
    const float b = k.TO / 2;
    const float zTO = k.TO / 2 + k.HS2 + k.TU / 2;
    const float zU = mitProfil ? k.HS2 + k.TU / 2 : zTO - b;
    const float zC = P.TPROF / 2 + zTO - P.HPROF / 2;  // cut edge of the half profile
    const float y1w = k.TS1 / 2 + k.AS / 2;
    const float y2w = -k.AS / 2 - k.TS2 / 2;

    Querschnittsmodell m;
    Plattenfolge f(m, 1);
    f.ring(k.TU, 0, 0, k.AS / 2, 0);
    const int fuss = mitProfil ? f.offen(-k.TS1, y1w, k.HS2 - P.HPROF / 2 - k.HSV + a, y1w, a)
                               : f.offen(-k.TS1, y1w, k.HS2 - k.HSV + a, y1w, 0);
    f.neuerAst(-s.SB2, k.TS1 / 2 + y1w + s.SH2, 0, k.TS1 / 2 + y1w, 0);
    const Stegteile steg1 =
        steg(f, st, k.TS1, y1w, mitProfil ? a : 0, mitProfil ? zC : zU, k.HS2, a, {3, 1}, 1);

    int profilsteg = 0, aussen = 0, schiene = 0, innen = 0;
    float yFlansch = y1w;           // where the top-flange plate starts
    float yUeberstand = -k.BO / 2;  // free edge of the top flange beyond web 2
    if (mitProfil) {
        profilsteg = f.ring(P.SPROF, y1w, zC, y1w, zTO - P.TPROF / 2);
        aussen = f.offen(-P.TPROF, y1w + P.BPROF / 2, zTO, y1w, zTO);
        schiene = f.neuerAst(-s.SB, y1w, zTO + P.TPROF / 2 + s.SH, y1w, zTO + P.TPROF / 2);
        innen = f.ring(P.TPROF, y1w, zTO, y1w - P.BPROF / 2, zTO);
        yFlansch = y1w - P.BPROF / 2;
        yUeberstand = y1w - P.BPROF / 2 - k.BO;
    } else {
        aussen = f.offen(-k.TO, k.BO / 2, zTO, y1w, zTO);
        schiene = f.neuerAst(-s.SB, y1w, zTO + b + s.SH, y1w, zTO + b);
    }
    int mitte = 0;
    if (st.mitte) {
        const Steife& R = *st.mitte;
        mitte = f.ring(k.TO, yFlansch, zTO, 0, zTO);
        f.haengend(zU - R[1], zU, R);
        f.ring(k.TO, 0, zTO, y2w, zTO);
    } else {
        f.ring(k.TO, yFlansch, zTO, y2w, zTO);
    }
    const int ueberstand2 = f.offen(-k.TO, yUeberstand, zTO, y2w, zTO);
    const Stegteile steg2 = steg(f, st, k.TS2, y2w, zU, a, k.HS2, a, {2, 4}, -1);
    const int untenUeber = f.offen(-k.TU, k.AS / 2 - k.BU, 0, y2w, 0);
    f.ring(k.TU, y2w, 0, 0, 0);
    f.fertig();
    m.BLECH.spiegeln();
    m.IKEHLE = profilsteg;
    m.RKEHLE = P.RKEHLE;

    // The family's eight fixed points, one per web stiffener in record order,
    // the top flange at St5, then web 1 at the profile's cut edge and the inner
    // edge of the profile flange.
    Spannungspunkte& p = m.punkte;
    p.setze({-fuss, -steg1.erstes, mitProfil ? profilsteg : steg1.letztes, -aussen, -untenUeber,
             steg2.letztes, -steg2.erstes, -ueberstand2});
    auto punkt = [&p](int ip) { p.IPUNKT(++p.NPUNKT) = ip; };
    for (int nr = 1; nr <= 4; ++nr) {
        if (!st.steg[nr - 1]) continue;
        const bool aufSteg1 = nr % 2 == 1;
        if (aufSteg1 && !mitProfil)
            punkt(-steg1.beginntBei[nr - 1]);
        else
            punkt(aufSteg1 ? steg1.endetBei[nr - 1] : steg2.endetBei[nr - 1]);
    }
    if (mitte) punkt(mitte);
    if (mitProfil) {
        punkt(steg1.letztes);
        punkt(innen);
    }
    p.ZPUNKT(1) = 1.0e-6f;
    p.ZPUNKT(4) = mitProfil ? P.TPROF / 2 : k.TO / 2;
    p.ZPUNKT(5) = -k.TU / 2;
    p.ZPUNKT(8) = k.TO / 2;

    float ISTR = 0;
    AZWB(SEKFLBR, ABSTAND, m.BLECH, p, ISTR, ESP, mitProfil ? P.BPROF + k.BO : k.BO, k.BU, aussen,
         schiene);
    querschnittRechnen(m, w, ESP, version);
}

}  // namespace

// Angle-trolley box (codes 211 to 219).

void K0STWK(const Winkelkatzmasse& k, float SB, float SH, float SB2, float SH2,
            Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
            Kernversion version) {
    winkelkatze(k, {}, false, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND, version);
}

void K1STWK(const Winkelkatzmasse& k, const Steife& ST1, float SB, float SH, float SB2, float SH2,
            Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
            Kernversion version) {
    winkelkatze(k, {{&ST1}}, false, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND, version);
}

void K2STWK(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, float SB, float SH,
            float SB2, float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
            float ABSTAND, Kernversion version) {
    winkelkatze(k, {{&ST1, &ST2}}, false, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND, version);
}

void K30STWK(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
             float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
             Querschnittswerte& w, float SEKFLBR, float ABSTAND, Kernversion version) {
    winkelkatze(k, {{&ST1, &ST2, &ST3}}, false, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND,
                version);
}

void K4STWK(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
            const Steife& ST4, float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
            Querschnittswerte& w, float SEKFLBR, float ABSTAND, Kernversion version) {
    winkelkatze(k, {{&ST1, &ST2, &ST3, &ST4}}, false, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND,
                version);
}

void K11STWK(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST5, float SB, float SH,
             float SB2, float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
             float ABSTAND, Kernversion version) {
    winkelkatze(k, {{&ST1}, &ST5}, false, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND, version);
}

void K21STWK(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST5,
             float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
             Querschnittswerte& w, float SEKFLBR, float ABSTAND, Kernversion version) {
    winkelkatze(k, {{&ST1, &ST2}, &ST5}, false, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND,
                version);
}

void K31STWK(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
             const Steife& ST5, float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
             Querschnittswerte& w, float SEKFLBR, float ABSTAND, Kernversion version) {
    winkelkatze(k, {{&ST1, &ST2, &ST3}, &ST5}, false, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND,
                version);
}

void K41STWK(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
             const Steife& ST4, const Steife& ST5, float SB, float SH, float SB2, float SH2,
             Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
             Kernversion version) {
    winkelkatze(k, {{&ST1, &ST2, &ST3, &ST4}, &ST5}, false, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR,
                ABSTAND, version);
}

// With half a rolled H-profile on web 1 (codes 221 to 229).

void K0STWKHPR(const Winkelkatzmasse& k, float SB, float SH, float SB2, float SH2,
               Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
               Kernversion version, const Walzprofil& profil) {
    winkelkatze(k, {}, true, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND, version, profil);
}

void K1STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, float SB, float SH, float SB2,
               float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
               float ABSTAND, Kernversion version, const Walzprofil& profil) {
    winkelkatze(k, {{&ST1}}, true, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND, version, profil);
}

void K2STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, float SB, float SH,
               float SB2, float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
               float ABSTAND, Kernversion version, const Walzprofil& profil) {
    winkelkatze(k, {{&ST1, &ST2}}, true, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND, version,
                profil);
}

void K30STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
                float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
                Querschnittswerte& w, float SEKFLBR, float ABSTAND, Kernversion version,
                const Walzprofil& profil) {
    winkelkatze(k, {{&ST1, &ST2, &ST3}}, true, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND,
                version, profil);
}

void K4STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
               const Steife& ST4, float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
               Querschnittswerte& w, float SEKFLBR, float ABSTAND, Kernversion version,
               const Walzprofil& profil) {
    winkelkatze(k, {{&ST1, &ST2, &ST3, &ST4}}, true, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND,
                version, profil);
}

void K11STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST5, float SB, float SH,
                float SB2, float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
                float ABSTAND, Kernversion version, const Walzprofil& profil) {
    winkelkatze(k, {{&ST1}, &ST5}, true, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND, version,
                profil);
}

void K21STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST5,
                float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
                Querschnittswerte& w, float SEKFLBR, float ABSTAND, Kernversion version,
                const Walzprofil& profil) {
    winkelkatze(k, {{&ST1, &ST2}, &ST5}, true, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND,
                version, profil);
}

void K31STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
                const Steife& ST5, float SB, float SH, float SB2, float SH2,
                Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
                Kernversion version, const Walzprofil& profil) {
    winkelkatze(k, {{&ST1, &ST2, &ST3}, &ST5}, true, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR, ABSTAND,
                version, profil);
}

void K41STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
                const Steife& ST4, const Steife& ST5, float SB, float SH, float SB2, float SH2,
                Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
                Kernversion version, const Walzprofil& profil) {
    winkelkatze(k, {{&ST1, &ST2, &ST3, &ST4}, &ST5}, true, {SB, SH, SB2, SH2}, ESP, w, SEKFLBR,
                ABSTAND, version, profil);
}

}  // namespace torvel::section
