/*
 * Builds box cross-sections plate by plate and has their section values and unit stresses computed
 * into w and ESP. Each public member gathers its stiffener records and a list of stress points and
 * hands both to one of three builders, one per rail arrangement. A builder walks from the middle
 * of the bottom flange up web 1, across the top flange, down web 2 and back to its start, and
 * plates are numbered in the order of these calls. The point lists name plates by those numbers,
 * so a plate added, dropped or moved in a builder shifts the lists of the members that use it.
 */
#include "sectionengine/TORVELCALCFORM.h"

#include "sectionengine/TORVELRQUERKERN1.h"

namespace torvel::section {

namespace {

// Stiffener records of a member by input row: St1 upper and St3 lower on web 1,
// St2 upper and St4 lower on web 2, St5 under the middle of the top flange.
struct Steifen {
    // Borrowed pointers to the caller's records, used only during the call. Null means no
    // stiffener in that place; its plates are then left out and the plates after it get lower
    // numbers.
    const Steife* St1 = nullptr;
    const Steife* St2 = nullptr;
    const Steife* St3 = nullptr;
    const Steife* St4 = nullptr;
    // Last in order, so a positional initialiser reaches it only with a nullptr in an unused St4,
    // as K31STMSA does.
    const Steife* St5 = nullptr;
};

// Web stiffener nodes in chain order: level HB % of HSV above the bottom flange's top face,
// y moved outwards by z·TANW from the web foot (aussen = +1 on the +y web, -1 on the other).
Knotenreihe stegknoten(std::initializer_list<const Steife*> reihe, float HSV, float TU, float yFuss,
                       float TANW, float aussen) {
    Knotenreihe knoten;
    for (const Steife* R : reihe) {
        // Absent stiffeners leave no gap in the chain, so the builders can pass the same list for
        // each member. With no node at all the web stays one plate.
        if (!R) continue;
        // z counts from the mid-thickness of the bottom flange, hence TU / 2. With HB 25, HSV 1000
        // and TU 20 the node sits at 260; TANW 0.1 then moves it outwards by 26.
        const float z = (*R)[0] / 100 * HSV + TU / 2;
        const float dy = z * TANW;
        knoten.anhaengen(aussen > 0 ? yFuss + dy : yFuss - dy, z, *R);
    }
    // Nodes keep the order of the list passed in, which therefore has to follow the direction in
    // which the web is walked.
    return knoten;
}

// Rail over web 1 (codes 11 to 19).
void schieneUeberSteg(const Kastenmasse& k, const Steifen& st, float SB, float SH, int SEITE,
                      float TANW, std::initializer_list<int> ipunkt, Einheitsspannungen& ESP,
                      Querschnittswerte& w, float SEKFL, float SCHOTTAB, Kernversion version) {
    // AS is the clear width between the webs at their feet, so half a web thickness more leads to
    // the centre line: AS 500, TS1 10 and TS2 8 give y1 = 255 and y2 = -254.
    const float y1 = k.AS / 2 + k.TS1 / 2;
    const float y2 = -(k.AS / 2 + k.TS2 / 2);
    // Sideways travel of a leaning web over its full height. Both webs lean outwards, so HSV 1000
    // with TANW 0.1 makes the box 200 wider at the top than at the foot.
    const float d = k.HSV * TANW;
    // zT is the centre line of the top flange and zO its underside, where the webs end. TU 20, HSV
    // 1000 and TO 30 give 1025 and 1010.
    const float zT = k.TO / 2 + k.HSV + k.TU / 2;
    const float zO = zT - k.TO / 2;

    Querschnittsmodell m;
    Plattenfolge p(m);
    p.ring(k.TU, 0, 0, y1, 0);
    p.offen(-k.TU, k.BU / 2, 0, y1, 0);
    // Web 1 is walked upwards, so the lower St3 comes before St1. Each stiffener adds three
    // plates: two of its own and one more web segment.
    p.stegkette(k.TS1, y1, k.TU / 2, stegknoten({st.St3, st.St1}, k.HSV, k.TU, y1, TANW, 1), y1 + d,
                zO, 1);
    // The number is kept for AZWB because it depends on the stiffeners of web 1: this overhang is
    // plate 4 without any, 7 with one and 10 with two. The rail follows directly as the next
    // plate.
    const int IOA = p.offen(-k.TO, k.BO / 2, zT, y1 + d, zT);
    // The rail enters as one upright plate from its head down to the top face of the flange, with
    // its width SB as the thickness.
    const int ISCH = p.neuerAst(-SB, y1 + d, zT + k.TO / 2 + SH, y1 + d, zT + k.TO / 2);
    // St5 needs a node at y = 0 to hang from, so the flange is split there. Split and stiffener
    // together add three plates, which moves web 2 and all that follows by three numbers.
    if (st.St5) {
        p.ring(k.TO, y1 + d, zT, 0, zT);
        // The second value of the record is the depth below the flange: with the underside at 1010
        // and a depth of 100 the stiffener reaches from 910 to 1010.
        p.haengend(zT - k.TO / 2 - (*st.St5)[1], zT - k.TO / 2, *st.St5);
        p.ring(k.TO, 0, zT, y2 - d, zT);
    } else {
        p.ring(k.TO, y1 + d, zT, y2 - d, zT);
    }
    p.offen(-k.TO, -k.BO / 2, zT, y2 - d, zT);
    // Web 2 is walked downwards from its leaning top, so the upper St2 comes before St4, the
    // reverse of web 1.
    p.stegkette(k.TS2, y2 - d, zO, stegknoten({st.St2, st.St4}, k.HSV, k.TU, y2, TANW, -1), y2,
                k.TU / 2, -1);
    p.offen(-k.TU, -k.BU / 2, 0, y2, 0);
    p.ring(k.TU, y2, 0, 0, 0);
    p.fertig();

    // A negative entry means the first end of the plate with that number, a positive one its
    // second end; the order of the coordinates in the calls above therefore matters as well as
    // their sequence.
    m.punkte.setze(ipunkt);
    m.punkte.flanschflaechen(k.TU, k.TO, k.TO);
    // The geometry above is written for a rail on the +y side only. Mirroring has to come before
    // AZWB and querschnittRechnen so that both work on the side asked for.
    if (SEITE != 1) m.BLECH.spiegeln();
    float ISTEG = 0;
    AZWB(SEKFL, SCHOTTAB, m.BLECH, m.punkte, ISTEG, ESP, k.BO, k.BU, IOA, ISCH);
    querschnittRechnen(m, w, ESP, version);
}

// Half H profile on top of web 1, carrying the rail (codes 111 to 119).
void halbesHProfil(const Kastenmasse& k, const Steifen& st, float SB, float SH, int SEITE,
                   std::initializer_list<int> ipunkt, Einheitsspannungen& ESP, Querschnittswerte& w,
                   float SEKFL, float SCHOTTAB, Kernversion version, const Walzprofil& profil) {
    const float H = profil.HPROF, B = profil.BPROF, S = profil.SPROF, T = profil.TPROF;
    const float y1 = k.AS / 2 + k.TS1 / 2;
    const float y2 = -(k.AS / 2 + k.TS2 / 2);
    const float zT = k.TO / 2 + k.HSV + k.TU / 2;
    // The profile's flange shares the centre line zT with the top plate, and zK lies half the
    // profile height below the profile's top face. With zT 1025, H 300 and T 15 that is 882.5,
    // while zG, the underside of the flange, is 1017.5.
    const float zK = zT + T / 2 - H / 2;
    const float zG = zT - T / 2;
    const float yE = y1 - B / 2;

    Querschnittsmodell m;
    Plattenfolge p(m);
    p.ring(k.TU, 0, 0, y1, 0);
    p.offen(-k.TU, k.BU / 2, 0, y1, 0);
    // The web plate ends at zK, where the profile's own web takes over, so the level of St1 has to
    // lie below zK for the chain to keep rising.
    p.stegkette(k.TS1, y1, k.TU / 2, stegknoten({st.St3, st.St1}, k.HSV, k.TU, y1, 0, 1), y1, zK,
                1);
    // This plate number and the root radius tell the model where the rolled fillets sit; the other
    // two builders set neither.
    m.IKEHLE = p.ring(S, y1, zK, y1, zG);
    m.RKEHLE = profil.RKEHLE;
    const int IOA = p.offen(-T, y1 + B / 2, zT, y1, zT);
    const int ISCH = p.neuerAst(-SB, y1, zT + T / 2 + SH, y1, zT + T / 2);
    p.ring(T, y1, zT, yE, zT);
    // The top plate starts at the profile's inner edge yE, so a stiffener at y = 0 presumes that
    // yE is positive.
    if (st.St5) {
        p.ring(k.TO, yE, zT, 0, zT);
        p.haengend(zT - k.TO / 2 - (*st.St5)[1], zT - k.TO / 2, *st.St5);
        p.ring(k.TO, 0, zT, y2, zT);
    } else {
        p.ring(k.TO, yE, zT, y2, zT);
    }
    // BO is the whole width of the plate beside the profile, counted from yE, and not a width
    // centred on the box. With y1 255, B 200 and BO 600, yE is 155 and the free edge lies at -445.
    p.offen(-k.TO, yE - k.BO, zT, y2, zT);
    p.stegkette(k.TS2, y2, zT - k.TO / 2, stegknoten({st.St2, st.St4}, k.HSV, k.TU, y2, 0, -1), y2,
                k.TU / 2, -1);
    p.offen(-k.TU, -k.BU / 2, 0, y2, 0);
    p.ring(k.TU, y2, 0, 0, 0);
    p.fertig();

    m.punkte.setze(ipunkt);
    // The top has two thicknesses here, T at the profile and TO at web 2; the other builders pass
    // TO twice.
    m.punkte.flanschflaechen(k.TU, T, k.TO);
    if (SEITE != 1) m.BLECH.spiegeln();
    float ISTEG = 0;
    // The full top width is the profile flange plus the plate joined to it, 800 for B 200 and BO
    // 600.
    AZWB(SEKFL, SCHOTTAB, m.BLECH, m.punkte, ISTEG, ESP, B + k.BO, k.BU, IOA, ISCH);
    querschnittRechnen(m, w, ESP, version);
}

// Rail on the middle of the top flange (codes 31 to 39): web stiffener levels on both webs,
// the rail stiffener under the rail or none.
void schieneMitte(const Kastenmasse& k, std::initializer_list<const Steife*> stegsteifen,
                  const Steife* schienensteife, float SB, float SH, float TANW,
                  std::initializer_list<int> ipunkt, Einheitsspannungen& ESP, Querschnittswerte& w,
                  float QSTAB, float SCHOTTAB) {
    const float e = k.HSV * TANW;
    const float zU = k.TU / 2;
    const float zT = k.TO / 2 + k.HSV + k.TU / 2;
    const float zO = zT - k.TO / 2;
    const float yU1 = k.TS1 / 2 + k.AS / 2;
    const float yO1 = e + yU1;
    const float yU2 = -(k.AS / 2) - k.TS2 / 2;
    const float yO2 = yU2 - e;
    const Knotenreihe positiv = stegknoten(stegsteifen, k.HSV, k.TU, yU1, TANW, 1);
    Knotenreihe negativ = stegknoten(stegsteifen, k.HSV, k.TU, yU2, TANW, -1);
    // Both rows are computed from the bottom up with the same levels; only web 2 is walked
    // downwards, so its row is turned round.
    negativ.umkehren();

    Querschnittsmodell m;
    Plattenfolge p(m);
    p.ring(k.TU, 0, 0, yU1, 0);
    p.offen(-k.TU, k.BU / 2, 0, yU1, 0);
    p.stegkette(k.TS1, yU1, zU, positiv, yO1, zO, 1);
    p.offen(-k.TO, k.BO / 2, zT, yO1, zT);
    p.ring(k.TO, yO1, zT, 0, zT);
    // The flange is split at y = 0 in any case to carry the rail, so this stiffener adds just two
    // plates, not three as St5 does in the other builders.
    if (schienensteife) p.haengend(zT - (*schienensteife)[1] - k.TO / 2, zO, *schienensteife);
    p.neuerAst(-SB, 0, zT + k.TO / 2 + SH, 0, zT + k.TO / 2);
    p.ring(k.TO, 0, zT, yO2, zT);
    p.offen(-k.TO, -k.BO / 2, zT, yO2, zT);
    p.stegkette(k.TS2, yO2, zO, negativ, yU2, zU, -1);
    p.offen(-k.TU, -k.BU / 2, 0, yU2, 0);
    p.ring(k.TU, yU2, 0, 0, 0);
    p.fertig();

    m.punkte.setze(ipunkt);
    // The kernel steps are called singly here. QUER1 must precede QUER2, which works on the
    // coordinates it leaves behind, and EINHSP needs the values of both.
    QUER1(m, w);
    QUER2(m, w);
    m.punkte.flanschflaechen(k.TU, k.TO, k.TO);
    EINHSP(m, w, ESP);
    // Zero-initialised record passed on when there is no rail stiffener, as the argument cannot be
    // left out.
    const Steife ohne{};
    // The closer of the two supports governs: QSTAB 600 and SCHOTTAB 2000 give 600. The width
    // passed below is twice web 1's distance from the axis at the top.
    const float LQ = QSTAB < SCHOTTAB ? QSTAB : SCHOTTAB;
    QUERSPANNUNG(k.TO, schienensteife ? *schienensteife : ohne, SB, SH, 2 * yO1, ESP,
                 m.punkte.NPUNKT, LQ);
}

}  // namespace

// The eight points open the list of each member in this file in the same order: on the +y side the
// bottom flange edge, web foot, web top and top flange edge, then the same four on the other side.
// Points at stiffeners and joints follow.
void KOSTMSA(const Kastenmasse& k, float SB, float SH, int SEITE, float TANW,
             Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL, float SCHOTTAB,
             Kernversion version) {
    schieneUeberSteg(k, {}, SB, SH, SEITE, TANW, {-2, -3, 3, -4, -9, 8, -8, -7}, ESP, w, SEKFL,
                     SCHOTTAB, version);
}

// St1 splits web 1 into plates 3 and 6 with the stiffener as 4 and 5, so -6, the lower end of the
// upper segment, is the stiffener's node.
void K1STMSA(const Kastenmasse& k, const Steife& R1, float SB, float SH, int SEITE, float TANW,
             Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL, float SCHOTTAB,
             Kernversion version) {
    Steifen st;
    st.St1 = &R1;
    schieneUeberSteg(k, st, SB, SH, SEITE, TANW, {-2, -3, 6, -7, -12, 11, -11, -10, -6}, ESP, w,
                     SEKFL, SCHOTTAB, version);
}

// Web 2 now starts at plate 11 and is split at St2, so 11 stands for its end at that node.
void K2STMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, float SB, float SH,
             int SEITE, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL,
             float SCHOTTAB, Kernversion version) {
    schieneUeberSteg(k, {&R1, &R2}, SB, SH, SEITE, TANW, {-2, -3, 6, -7, -15, 14, -11, -10, -6, 11},
                     ESP, w, SEKFL, SCHOTTAB, version);
}

// With two stiffeners web 1 takes plates 3 to 9: -9 is the node of St1 and -6 that of St3.
void K30STMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3, float SB,
              float SH, int SEITE, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w,
              float SEKFL, float SCHOTTAB, Kernversion version) {
    schieneUeberSteg(k, {&R1, &R2, &R3}, SB, SH, SEITE, TANW,
                     {-2, -3, 9, -10, -18, 17, -14, -13, -9, 14, -6}, ESP, w, SEKFL, SCHOTTAB,
                     version);
}

// St4 splits web 2 once more; 17, the end of its middle segment, is the added point.
void K4STMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3,
             const Steife& R4, float SB, float SH, int SEITE, float TANW, Einheitsspannungen& ESP,
             Querschnittswerte& w, float SEKFL, float SCHOTTAB, Kernversion version) {
    schieneUeberSteg(k, {&R1, &R2, &R3, &R4}, SB, SH, SEITE, TANW,
                     {-2, -3, 9, -10, -21, 20, -14, -13, -9, 14, -6, 17}, ESP, w, SEKFL, SCHOTTAB,
                     version);
}

// The first half of the top flange is plate 9 and ends at y = 0, so 9 is the point at St5.
void K11STMSA(const Kastenmasse& k, const Steife& R1, const Steife& R5, float SB, float SH,
              int SEITE, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL,
              float SCHOTTAB, Kernversion version) {
    Steifen st;
    st.St1 = &R1;
    st.St5 = &R5;
    schieneUeberSteg(k, st, SB, SH, SEITE, TANW, {-2, -3, 6, -7, -15, 14, -14, -13, -6, 9}, ESP, w,
                     SEKFL, SCHOTTAB, version);
}

void K21STMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R5, float SB,
              float SH, int SEITE, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w,
              float SEKFL, float SCHOTTAB, Kernversion version) {
    Steifen st;
    st.St1 = &R1;
    st.St2 = &R2;
    st.St5 = &R5;
    schieneUeberSteg(k, st, SB, SH, SEITE, TANW, {-2, -3, 6, -7, -18, 17, -14, -13, -6, 14, 9}, ESP,
                     w, SEKFL, SCHOTTAB, version);
}

// The nullptr keeps the place of St4 empty; without it R5 would land on web 2.
void K31STMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3,
              const Steife& R5, float SB, float SH, int SEITE, float TANW, Einheitsspannungen& ESP,
              Querschnittswerte& w, float SEKFL, float SCHOTTAB, Kernversion version) {
    schieneUeberSteg(k, {&R1, &R2, &R3, nullptr, &R5}, SB, SH, SEITE, TANW,
                     {-2, -3, 9, -10, -21, 20, -17, -16, -9, 17, -6, 12}, ESP, w, SEKFL, SCHOTTAB,
                     version);
}

void K41STMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3,
              const Steife& R4, const Steife& R5, float SB, float SH, int SEITE, float TANW,
              Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL, float SCHOTTAB,
              Kernversion version) {
    schieneUeberSteg(k, {&R1, &R2, &R3, &R4, &R5}, SB, SH, SEITE, TANW,
                     {-2, -3, 9, -10, -24, 23, -17, -16, -9, 17, -6, 20, 12}, ESP, w, SEKFL,
                     SCHOTTAB, version);
}

// Beyond the eight corner points come the two joints of the profile: 3, where the web plate meets
// the profile web, and 7, where the profile flange meets the top plate.
void KOSTHPR(const Kastenmasse& k, float SB, float SH, int SEITE, Einheitsspannungen& ESP,
             Querschnittswerte& w, float SEKFL, float SCHOTTAB, Kernversion version,
             const Walzprofil& profil) {
    halbesHProfil(k, {}, SB, SH, SEITE, {-2, -3, 4, -5, -11, 10, -10, -9, 3, 7}, ESP, w, SEKFL,
                  SCHOTTAB, version, profil);
}

// The stiffener splits the web below the joint, so 3 is now the node of St1 and the joints become
// 6 and 10.
void K1STHPR(const Kastenmasse& k, const Steife& R1, float SB, float SH, int SEITE,
             Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL, float SCHOTTAB,
             Kernversion version, const Walzprofil& profil) {
    Steifen st;
    st.St1 = &R1;
    halbesHProfil(k, st, SB, SH, SEITE, {-2, -3, 7, -8, -14, 13, -13, -12, 3, 6, 10}, ESP, w, SEKFL,
                  SCHOTTAB, version, profil);
}

void K2STHPR(const Kastenmasse& k, const Steife& R1, const Steife& R2, float SB, float SH,
             int SEITE, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL, float SCHOTTAB,
             Kernversion version, const Walzprofil& profil) {
    halbesHProfil(k, {&R1, &R2}, SB, SH, SEITE, {-2, -3, 7, -8, -17, 16, -13, -12, 3, 13, 6, 10},
                  ESP, w, SEKFL, SCHOTTAB, version, profil);
}

// Web 1 has three segments, 3, 6 and 9, below the profile web 10. Hence 6 is St1, 3 is St3 and 9
// the weld to the profile.
void K30STHPR(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3, float SB,
              float SH, int SEITE, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL,
              float SCHOTTAB, Kernversion version, const Walzprofil& profil) {
    halbesHProfil(k, {&R1, &R2, &R3}, SB, SH, SEITE,
                  {-2, -3, 10, -11, -20, 19, -16, -15, 6, 16, 3, 9, 13}, ESP, w, SEKFL, SCHOTTAB,
                  version, profil);
}

void K40STHPR(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3,
              const Steife& R4, float SB, float SH, int SEITE, Einheitsspannungen& ESP,
              Querschnittswerte& w, float SEKFL, float SCHOTTAB, Kernversion version,
              const Walzprofil& profil) {
    halbesHProfil(k, {&R1, &R2, &R3, &R4}, SB, SH, SEITE,
                  {-2, -3, 10, -11, -23, 22, -16, -15, 6, 16, 3, 19, 9, 13}, ESP, w, SEKFL,
                  SCHOTTAB, version, profil);
}

// Plate 11 is the top plate from the profile edge to y = 0, so its end is the point at St5.
void K11STHPR(const Kastenmasse& k, const Steife& R1, const Steife& R5, float SB, float SH,
              int SEITE, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL, float SCHOTTAB,
              Kernversion version, const Walzprofil& profil) {
    Steifen st;
    st.St1 = &R1;
    st.St5 = &R5;
    halbesHProfil(k, st, SB, SH, SEITE, {-2, -3, 7, -8, -17, 16, -16, -15, 3, 11, 6, 10}, ESP, w,
                  SEKFL, SCHOTTAB, version, profil);
}

void K21STHPR(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R5, float SB,
              float SH, int SEITE, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL,
              float SCHOTTAB, Kernversion version, const Walzprofil& profil) {
    Steifen st;
    st.St1 = &R1;
    st.St2 = &R2;
    st.St5 = &R5;
    halbesHProfil(k, st, SB, SH, SEITE, {-2, -3, 7, -8, -20, 19, -16, -15, 3, 16, 11, 6, 10}, ESP,
                  w, SEKFL, SCHOTTAB, version, profil);
}

void K31STHPR(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3,
              const Steife& R5, float SB, float SH, int SEITE, Einheitsspannungen& ESP,
              Querschnittswerte& w, float SEKFL, float SCHOTTAB, Kernversion version,
              const Walzprofil& profil) {
    halbesHProfil(k, {&R1, &R2, &R3, nullptr, &R5}, SB, SH, SEITE,
                  {-2, -3, 10, -11, -23, 22, -19, -18, 6, 19, 3, 14, 9, 13}, ESP, w, SEKFL,
                  SCHOTTAB, version, profil);
}

void K41STHPR(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3,
              const Steife& R4, const Steife& R5, float SB, float SH, int SEITE,
              Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL, float SCHOTTAB,
              Kernversion version, const Walzprofil& profil) {
    halbesHProfil(k, {&R1, &R2, &R3, &R4, &R5}, SB, SH, SEITE,
                  {-2, -3, 10, -11, -26, 25, -19, -18, 6, 19, 3, 22, 14, 9, 13}, ESP, w, SEKFL,
                  SCHOTTAB, version, profil);
}

// The ninth point, 5, is the flange middle under the rail; all members with a central rail have
// it, with or without a stiffener there.
void K00STMMSA(const Kastenmasse& k, float SB, float SH, float TANW, Einheitsspannungen& ESP,
               Querschnittswerte& w, float QSTAB, float SCHOTTAB) {
    schieneMitte(k, {}, nullptr, SB, SH, TANW, {-2, -3, 3, -4, -10, 9, -9, -8, 5}, ESP, w, QSTAB,
                 SCHOTTAB);
}

void K10STMMSA(const Kastenmasse& k, const Steife& R1, float SB, float SH, float TANW,
               Einheitsspannungen& ESP, Querschnittswerte& w, float QSTAB, float SCHOTTAB) {
    schieneMitte(k, {&R1}, nullptr, SB, SH, TANW, {-2, -3, 6, -7, -16, 15, -12, -11, -6, 12, 8},
                 ESP, w, QSTAB, SCHOTTAB);
}

// The builder expects levels from the bottom up, so R2 goes first and has to be the lower one.
void K20STMMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, float SB, float SH,
               float TANW, Einheitsspannungen& ESP, Querschnittswerte& w, float QSTAB,
               float SCHOTTAB) {
    schieneMitte(k, {&R2, &R1}, nullptr, SB, SH, TANW,
                 {-2, -3, 9, -10, -22, 21, -15, -14, -9, 15, -6, 18, 11}, ESP, w, QSTAB, SCHOTTAB);
}

// The single record is the rail stiffener here, not a web stiffener; its two plates raise web 2
// from number 9 to 11.
void K01STMMSA(const Kastenmasse& k, const Steife& R1, float SB, float SH, float TANW,
               Einheitsspannungen& ESP, Querschnittswerte& w, float QSTAB, float SCHOTTAB) {
    schieneMitte(k, {}, &R1, SB, SH, TANW, {-2, -3, 3, -4, -12, 11, -11, -10, 5}, ESP, w, QSTAB,
                 SCHOTTAB);
}

void K11STMMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, float SB, float SH,
               float TANW, Einheitsspannungen& ESP, Querschnittswerte& w, float QSTAB,
               float SCHOTTAB) {
    schieneMitte(k, {&R1}, &R2, SB, SH, TANW, {-2, -3, 6, -7, -18, 17, -14, -13, -6, 14, 8}, ESP, w,
                 QSTAB, SCHOTTAB);
}

void K21STMMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3, float SB,
               float SH, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w, float QSTAB,
               float SCHOTTAB) {
    schieneMitte(k, {&R2, &R1}, &R3, SB, SH, TANW,
                 {-2, -3, 9, -10, -24, 23, -17, -16, -9, 17, -6, 20, 11}, ESP, w, QSTAB, SCHOTTAB);
}

}  // namespace torvel::section
