#include "sectionengine/TORVELCALCZ2Form.h"

#include "sectionengine/TORVELRQUERKERN1.h"

namespace torvel::section {

namespace {

// The second cell is cell 1 (Plattenfolge::ring), the main cell between web 1
// and the middle web cell 2.
constexpr int HAUPTZELLE = 2;
constexpr int GLIED_316 = 5;  // index of K2Z11ST among the members

// Stress points of the members in code order (311 .. 319); 316 .. 319 carry
// the top flange at the St5 line as point NPUNKT - 4.
constexpr std::array<std::array<int, 17>, 9> IPUNKTE = {{
    {-13, 12, -12, -11, -2, -3, 8, -9, 3, -4, 7, -7},
    {-16, 15, -12, -11, -2, -3, 8, -9, 12, 3, -4, 7, -7},
    {-19, 18, -15, -14, -2, -3, 11, -12, 15, 8, 3, -4, 7, -7},
    {-22, 21, -15, -14, -2, -3, 11, -12, 15, 8, 18, 3, -4, 7, -7},
    {-25, 24, -18, -17, -2, -3, 14, -15, 18, -14, 21, 8, 3, -4, 7, -7},
    {-19, 18, -15, -14, -2, -3, 8, -9, 15, 10, 3, -4, 7, -7},
    {-22, 21, -18, -17, -2, -3, 11, -12, 18, 8, 13, 3, -4, 7, -7},
    {-25, 24, -18, -17, -2, -3, 11, -12, 18, 8, 21, 13, 3, -4, 7, -7},
    {-28, 27, -21, -20, -2, -3, 14, -15, 21, -14, 24, 8, 16, 3, -4, 7, -7},
}};

// The records of a member by place: St1 .. St4 on the webs (null where the
// member has none), St5 under the main top flange.
struct Steifen {
    std::array<const Steife*, 4> steg{};
    const Steife* mitte = nullptr;
};

// A web of the main cell from zVon to zBis, split at its stiffeners in the
// given order, each stiffener's legs after the piece that ends at it.
void hauptzellensteg(Plattenfolge& f, Querschnittsmodell& m, const Steifen& st,
                     std::array<int, 2> reihenfolge, float t, float y, float yFlaeche,
                     float richtung, float zVon, float zBis, float HSV, float a) {
    float z = zVon;
    for (int nr : reihenfolge) {
        const Steife* R = st.steg[nr - 1];
        if (!R) continue;
        const float zk = (*R)[0] / 100 * HSV + a;
        m.IZELL(f.ring(t, y, z, y, zk), 1) = HAUPTZELLE;
        f.winkel(yFlaeche, zk, *R, richtung);
        z = zk;
    }
    m.IZELL(f.ring(t, y, z, y, zBis), 1) = HAUPTZELLE;
}

void zweizeller(int glied, const Kastenmasse& k, const Steifen& st, float SB, float SH, int MIRROR,
                Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
                const Zelle2& z2) {
    const float a = k.TU / 2;
    const float b = k.TO / 2;
    const float zTO = b + k.HSV + a;
    const float zU = zTO - b;
    const float z3 = z2.TO3 / 2 + z2.HS3 + a;
    const float zR = z2.TO3 + z2.HS3 + a;
    const float y1 = -k.AS - (k.TS1 + k.TS2) / 2;
    const float y3 = k.TS2 / 2 + z2.AS3 + z2.TS3 / 2;
    const float u = (k.BU - k.AS - z2.AS3 - k.TS2 - k.TS1 / 2 - z2.TS3 / 2) / 2;
    const float o = (k.BO - k.AS - k.TS1 - k.TS2) / 2;
    const float yM = (y3 + u) - k.BU / 2;

    Querschnittsmodell m;
    Plattenfolge f(m, 2);
    f.ring(k.TU, 0, 0, y3, 0);
    f.offen(-k.TU, y3 + u, 0, y3, 0);
    f.ring(z2.TS3, y3, a, y3, z2.HS3 + a);
    f.offen(-z2.TO3, z2.BO3 + k.TS2 / 2, z3, y3, z3);
    f.neuerAst(-SB, y3, zR + SH, y3, zR);
    f.ring(z2.TO3, y3, z3, k.TS2 / 2, z3);
    const int geteilt = f.neuerAst(-k.TS2, 0, a, 0, z3);  // wall of both cells
    m.IZELL(geteilt, 2) = HAUPTZELLE;

    hauptzellensteg(f, m, st, {4, 2}, k.TS2, 0, -k.TS2 / 2, 1, z3, zU, k.HSV, a);
    f.offen(-k.TO, k.TS2 / 2 + o, zTO, 0, zTO);
    if (st.mitte) {
        // St5 line in the middle of the main cell; 316 measures it from web 1's centre line.
        const Steife& R = *st.mitte;
        const float y5 =
            glied == GLIED_316 ? -(k.AS / 2 + k.TS1 / 2 + k.TS2 / 2) : -(k.AS / 2 + k.TS2 / 2);
        m.IZELL(f.ring(k.TO, 0, zTO, y5, zTO), 1) = HAUPTZELLE;
        f.offen(-R[3], y5 + R[2], zU - R[1], y5, zU - R[1]);
        f.offen(-R[3], y5, zU - R[1], y5, zU);
        m.IZELL(f.ring(k.TO, y5, zTO, y1, zTO), 1) = HAUPTZELLE;
    } else {
        m.IZELL(f.ring(k.TO, 0, zTO, y1, zTO), 1) = HAUPTZELLE;
    }
    f.offen(-k.TO, y1 - k.TS1 / 2 - o, zTO, y1, zTO);
    hauptzellensteg(f, m, st, {1, 3}, k.TS1, y1, y1 + k.TS1 / 2, -1, zU, a, k.HSV, a);
    f.offen(-k.TU, y1 - u, 0, y1, 0);
    m.IZELL(f.ring(k.TU, y1, 0, 0, 0), 1) = HAUPTZELLE;
    f.fertig();
    if (MIRROR != 1) m.BLECH.spiegeln();

    Spannungspunkte& p = m.punkte;
    p.setze({});
    for (int ip : IPUNKTE[glied]) {
        if (ip == 0) break;
        p.IPUNKT(++p.NPUNKT) = ip;
    }
    const int NPUNKT = p.NPUNKT;

    float ISTR = 0;
    AZWB2Z(SEKFLBR, ABSTAND, m.BLECH, NPUNKT, ISTR, ESP, 0);
    QUER1(m, w);
    QUER2(m, w);
    p.ZPUNKT(1) = -k.TU / 2;
    p.ZPUNKT(4) = k.TO / 2;
    p.ZPUNKT(5) = -k.TU / 2;
    p.ZPUNKT(8) = k.TO / 2;
    p.ZPUNKT(NPUNKT - 2) = z2.TO3 / 2;
    EINHSP(m, w, ESP);

    // Centroid from the middle of the bottom flange, which mirrors with the section.
    w.YS = w.YS - (MIRROR != 1 ? -yM : yM);
}

}  // namespace

void K2Z0ST(const Kastenmasse& k, float SB, float SH, int MIRROR, Einheitsspannungen& ESP,
            Querschnittswerte& w, float SEKFLBR, float ABSTAND, const Zelle2& zelle) {
    zweizeller(0, k, {}, SB, SH, MIRROR, ESP, w, SEKFLBR, ABSTAND, zelle);
}

void K2Z1ST(const Kastenmasse& k, const Steife& ST1, float SB, float SH, int MIRROR,
            Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
            const Zelle2& zelle) {
    zweizeller(1, k, {{&ST1}}, SB, SH, MIRROR, ESP, w, SEKFLBR, ABSTAND, zelle);
}

void K2Z2ST(const Kastenmasse& k, const Steife& ST1, const Steife& ST2, float SB, float SH,
            int MIRROR, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
            const Zelle2& zelle) {
    zweizeller(2, k, {{&ST1, &ST2}}, SB, SH, MIRROR, ESP, w, SEKFLBR, ABSTAND, zelle);
}

void K2Z3ST(const Kastenmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3, float SB,
            float SH, int MIRROR, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
            float ABSTAND, const Zelle2& zelle) {
    zweizeller(3, k, {{&ST1, &ST2, &ST3}}, SB, SH, MIRROR, ESP, w, SEKFLBR, ABSTAND, zelle);
}

void K2Z4ST(const Kastenmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
            const Steife& ST4, float SB, float SH, int MIRROR, Einheitsspannungen& ESP,
            Querschnittswerte& w, float SEKFLBR, float ABSTAND, const Zelle2& zelle) {
    zweizeller(4, k, {{&ST1, &ST2, &ST3, &ST4}}, SB, SH, MIRROR, ESP, w, SEKFLBR, ABSTAND, zelle);
}

void K2Z11ST(const Kastenmasse& k, const Steife& ST1, const Steife& ST5, float SB, float SH,
             int MIRROR, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
             float ABSTAND, const Zelle2& zelle) {
    zweizeller(5, k, {{&ST1}, &ST5}, SB, SH, MIRROR, ESP, w, SEKFLBR, ABSTAND, zelle);
}

void K2Z21ST(const Kastenmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST5,
             float SB, float SH, int MIRROR, Einheitsspannungen& ESP, Querschnittswerte& w,
             float SEKFLBR, float ABSTAND, const Zelle2& zelle) {
    zweizeller(6, k, {{&ST1, &ST2}, &ST5}, SB, SH, MIRROR, ESP, w, SEKFLBR, ABSTAND, zelle);
}

void K2Z31ST(const Kastenmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
             const Steife& ST5, float SB, float SH, int MIRROR, Einheitsspannungen& ESP,
             Querschnittswerte& w, float SEKFLBR, float ABSTAND, const Zelle2& zelle) {
    zweizeller(7, k, {{&ST1, &ST2, &ST3}, &ST5}, SB, SH, MIRROR, ESP, w, SEKFLBR, ABSTAND, zelle);
}

void K2Z41ST(const Kastenmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
             const Steife& ST4, const Steife& ST5, float SB, float SH, int MIRROR,
             Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
             const Zelle2& zelle) {
    zweizeller(8, k, {{&ST1, &ST2, &ST3, &ST4}, &ST5}, SB, SH, MIRROR, ESP, w, SEKFLBR, ABSTAND,
               zelle);
}

}  // namespace torvel::section
