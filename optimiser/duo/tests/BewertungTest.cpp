#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "DuoFaelle.h"
#include "core/Krantyp.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/duo/Bewertung.h"

namespace torvel::optimiser::duo {
namespace {

struct Fall {
    std::unique_ptr<Regelwerte> r = std::make_unique<Regelwerte>();
    std::unique_ptr<Auftragswerte> a = std::make_unique<Auftragswerte>();
    explicit Fall(const std::string& wst = test::suchwerkstoffe(),
                  const std::string& auftrag = test::suchauftrag()) {
        auto ein = core::ListInput::fromString(test::suchregeln13());
        auto w = core::ListInput::fromString(wst);
        REGELWERTELESEN(ein, w, *r);
        auto au = core::ListInput::fromString(auftrag);
        AUFTRAGSWERTELESEN(au, *r, *a);
    }
};

Auswahl startpunkt(const Regelwerte& r, float& AS, float& ASU) {
    Auswahl p;
    for (int i = 1; i <= 16; ++i) p(i) = 1;
    float ok = 0;
    RESTRIKTION(r, p, AS, ASU, ok);
    EXPECT_EQ(ok, 1.0f);
    return p;
}

// The plates, limits and objective of the start point worked by hand: HS 800, TS1 6, BO 300
// raised to 400 by the width check (AS = BU - 100 = 200, 2·(20 + 6) + 200 = 252 -> 300 is
// enough), TO 10, BU 300, TU 10, TS2 6; S355 everywhere, factor 1 up to 8 mm and 1.1 above.
TEST(Bewertung, StartPointMaterialsLimitsAndObjective) {
    Fall f;
    Laufwerte lw(*f.r, *f.a);
    Kandidat k(lw);
    const Auswahl p = startpunkt(*f.r, k.AS, k.ASU);
    ASSERT_TRUE(BEWERTE(lw, p, k));
    EXPECT_EQ(k.AS, 200.0f);
    EXPECT_EQ(k.BO, 300.0f);
    EXPECT_EQ(k.FYOG, 355.0f);
    EXPECT_EQ(k.FAKTOROG, 1.1f);
    EXPECT_EQ(k.FAKTORSTEG1, 1.0f);
    // The report's plate limit 355 / 1.045 = 339.712921 in single precision, not the higher
    // 355 · (1 / (0.95 · 1.1)) = 339.712952 of a single-precision factor.
    EXPECT_EQ(k.GRENZUG, static_cast<float>(355 / 1.045));
    EXPECT_NEAR(k.FYDOG, 355 / 1.1, 1e-3);
    EXPECT_NEAR(k.GRENZNAHTSCHUB, 0.6 * 355 / 1.1, 1e-3);
    EXPECT_NEAR(k.GRENZNAHTDRUCK, 0.9 * 355 / 1.1, 1e-3);  // single fillet welds
    EXPECT_EQ(k.NPUNKTE, 10);
    // Plates over the girder length 10000 mm at 7.85 t/m³, weighted.
    const double platten =
        (800 * 6 * 1.0 + 800 * 6 * 1.0 + 300 * 10 * 1.1 + 300 * 10 * 1.1) * 10000 * 7.85e-9;
    EXPECT_NEAR(k.AUFWANDWERT, platten, 1e-5);
    const double schott = 1.0 * (8 * 7.70085e-5 / 2000 * f.a->SPANNWEITE / 1000) * 800 * 200 / 9.81;
    EXPECT_NEAR(k.SCHOTTAUFWAND, schott, 1e-6);
    EXPECT_NEAR(k.ZIEL, platten + 0.02 + schott, 1e-5);  // two stiffeners at 0.01
    EXPECT_NEAR(
        k.QEIG,
        f.r->SCHIENENGEWICHT + 7.70085e-5 * k.Q.F + schott * 9.81 / (f.a->SPANNWEITE / 1000), 1e-5);
}

// A plate whose thickness has no row in the material table is not judged on another plate's
// values; a frame without end carriages is singular and not judged either; an illegal solver
// argument ends the run with the solver's code.
TEST(Bewertung, MissingMaterialSingularFrameAndSolverFault) {
    std::string wst = test::suchwerkstoffe();
    const auto web1 = wst.find("6,355,0,1", wst.find("6,355,0,1", wst.find("6,355") + 1) + 1);
    wst.replace(web1, 1, "7");
    Fall ohne(wst);
    Laufwerte lw(*ohne.r, *ohne.a);
    Kandidat k(lw);
    Auswahl p = startpunkt(*ohne.r, k.AS, k.ASU);
    EXPECT_FALSE(BEWERTE(lw, p, k));
    p(2) = 2;  // web 1 of 8 mm has its row
    p(7) = 2;
    EXPECT_TRUE(BEWERTE(lw, p, k));

    Fall lose;
    lose.a->KOPFFLAECHE = lose.a->KOPFIY = lose.a->KOPFIZ = lose.a->KOPFIT = 0;
    Laufwerte lw2(*lose.r, *lose.a);
    Kandidat k2(lw2);
    const Auswahl p2 = startpunkt(*lose.r, k2.AS, k2.ASU);
    EXPECT_FALSE(BEWERTE(lw2, p2, k2));

    Fall fall;
    Laufwerte lw3(*fall.r, *fall.a);
    lw3.loeserTestfehler = true;
    Kandidat k3(lw3);
    const Auswahl p3 = startpunkt(*fall.r, k3.AS, k3.ASU);
    try {
        BEWERTE(lw3, p3, k3);
        ADD_FAILURE() << "no solver fault";
    } catch (const Laufende& e) {
        EXPECT_EQ(e.FEHLERCODE, Fehlercode::LOESER);
        EXPECT_NE(std::string(e.what()).find("DGESV Parameter  4mit illegalem Wert"),
                  std::string::npos)
            << e.what();
    }
}

// Code 31 without principal-axis angle and a trolley in the middle with equal wheels: both
// girders carry the same bending moment; every load case solved is in equilibrium.
TEST(Rahmenanalyse, SymmetricBridgeAndEquilibriumOfEveryCase) {
    Fall f;
    f.r->QUERSCHNITTSTYP = 31;
    Auftragswerte& a = *f.a;
    a.LAGERHEBEL = 0;
    for (int s = 3; s <= 14; ++s) a.KATZWERTE(1, s) = 20000;
    a.KATZWERTE(1, 1) = a.SPANNWEITE / 2 - 1000;
    a.KATZWERTE(1, 2) = a.SPANNWEITE / 2 + 1000;
    Laufwerte lw(*f.r, a);
    Kandidat k(lw);
    k.HS = k.STEGHOEHE = 1000;
    k.TO = k.TU = 12;
    k.AS = 500;
    k.Q.F = 20000;
    k.Q.IY = 2e9f;
    k.Q.IZ = 1e9f;
    k.Q.IT = 1.5e9f;
    k.Q.ALPHA = 0;
    k.Q.YS = 250;
    k.Q.ZS = 600;
    a.ANSCHLUSSHOEHE = (12 + 1000 + 12 + f.r->SCHIENENHOEHE) - 600;  // lever 0
    ASSERT_TRUE(RAHMENANALYSE(lw, k));
    EXPECT_EQ(k.ANSCHLUSSHEBEL, 0.0f);
    EXPECT_EQ(k.SCHIENENEXZ, 0.0f);
    for (int l = 1; l <= 4; ++l)
        EXPECT_NEAR(k.LFSCHNITTGROESSEN(1, 5, l), k.LFSCHNITTGROESSEN(2, 5, l),
                    1e-5 * std::abs(k.LFSCHNITTGROESSEN(1, 5, l)))
            << "case " << l;
    // Hand check of the trolley case: two 20 kN wheels 1000 mm either side of the middle of a
    // simply supported girder give 20 kN · (L/2 - 1000) at midspan; the frame corners restrain
    // the ends a little.
    const double frei = 20000.0 * (a.SPANNWEITE / 2 - 1000);
    EXPECT_LT(std::abs(k.LFSCHNITTGROESSEN(1, 5, 2)), frei * 1.0001);
    EXPECT_GT(std::abs(k.LFSCHNITTGROESSEN(1, 5, 2)), frei * 0.5);

    // Residuals of the assembled frame, before the lever links, with the solved displacements.
    const Rahmen& rh = lw.rahmen;
    const int n = rh.NMATRIX;
    GESAMTAUFBAU(lw, k);
    const std::vector<double>& kg = k.GESAMTSTEIFIGKEIT;
    auto L = std::make_unique<Lastmatrix>();
    Lastfallschnitt S;
    LASTFALLERZEUGER(a, *f.r, *L, S,
                     Lastfallwerte{k.Q.F, 0, k.Q.ZS, k.GESAMTHOEHE, 0, k.SCHIENENHEBEL, 0});
    for (int l = 1; l <= a.NLF; ++l) {
        std::vector<double> rest(static_cast<std::size_t>(n), 0.0);
        double groesse = 0, last[3] = {0, 0, 0}, reaktion[3] = {0, 0, 0};
        for (int d = 1; d <= n; ++d) {
            double ku = 0;
            for (int j = 1; j <= n; ++j)
                ku += kg[static_cast<std::size_t>((j - 1) * n + d - 1)] *
                      k.VERSCHIEBUNG[static_cast<std::size_t>((l - 1) * n + j - 1)];
            rest[static_cast<std::size_t>(d - 1)] = ku - (*L)(l, d);
            groesse = std::max(groesse, std::abs(static_cast<double>((*L)(l, d))));
            const int c = (d - 1) % 6;
            if (c < 3) {
                last[c] += (*L)(l, d);
                if (rh.GLEICHUNGSNUMMER(d) == 0) reaktion[c] += ku - (*L)(l, d);
            }
        }
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(reaktion[c], -last[c], 1e-9 * std::max(groesse, 1.0) * 96)
                << "case " << l << " direction " << c;
        // A girder end and its connection node share their equation: their sum is free of force.
        for (int d = 1; d <= n; ++d) {
            if (rh.GLEICHUNGSNUMMER(d) <= 0) continue;
            double paar = rest[static_cast<std::size_t>(d - 1)];
            for (int s = 1; s <= n; ++s)
                if (rh.GLEICHUNGSNUMMER(s) == -d) paar += rest[static_cast<std::size_t>(s - 1)];
            EXPECT_LT(std::abs(paar), 1e-6 * std::max(groesse, 1.0))
                << "case " << l << " dof " << d;
        }
    }
}

// Stress coefficients of one unit of Mz at every point: girder 1 in tension, girder 2 in
// compression by the same amount; thin webs that buckle long before they yield.
Nachweisdaten duenneWebs(section::Einheitsspannungen& C) {
    C.leeren();
    for (int p = 1; p <= 8; ++p) C(6, p) = 1.0f;
    Nachweisdaten d;
    d.SPANNUNGSKOEFF = &C;
    d.NPUNKTE = 8;
    d.HS = 2000;
    d.BU = d.BO = 600;
    d.AS = d.LICHTWEITE = 500;
    d.TO = d.TU = 20;
    d.TS1 = d.TS2 = 4;
    d.LASTLAENGE1 = d.LASTLAENGE2 = 100;
    d.GRENZUG = d.GRENZOG = d.GRENZSTEG1 = d.GRENZSTEG2 = d.GRENZOGRAND = d.GRENZSTEG1OBEN = 340;
    d.FYSTEG1 = 355;
    d.FYDSTEG1 = d.FYDSTEG2 = d.FYDOG = d.FYDPROFIL = 322.7f;
    d.GRENZNAHTSCHUB = 193;
    d.GRENZNAHTDRUCK = 290;
    return d;
}

// The final stage checks the buckling of both girders for codes 1 to 6, as the search does.
TEST(Nachweis, BucklingOfEitherGirderFailsBothVariants) {
    Fall f;
    f.r->QUERSCHNITTSTYP = 1;
    f.r->GAMMASSUG = 1;
    f.a->KRANTYP = core::Krantyp::zweiträgerHängekran;
    f.a->NAHTFLAG = 1;
    section::Einheitsspannungen C;
    const Nachweisdaten d = duenneWebs(C);
    for (float mz : {100.0f, -100.0f}) {
        Schnittgroessen F;
        F(1, 6) = F(2, 6) = mz;  // girder 1 gets +mz, girder 2 -mz
        Verletzungen v;
        Pruefer suche(&v);
        NACHWEIS(*f.r, *f.a, F, d, Nachweisart::Suche, suche);
        EXPECT_GT(v(8), 0.0f) << mz;
        EXPECT_GT(v(9), 0.0f) << mz;
        for (int s : {1, 2, 3, 4, 5, 6}) EXPECT_EQ(v(s), 0.0f) << mz << " slot " << s;
        Pruefer ende(nullptr);
        NACHWEIS(*f.r, *f.a, F, d, Nachweisart::Endstufe, ende);
        EXPECT_TRUE(ende.ueberschritten()) << mz;
    }
    Schnittgroessen null;
    Verletzungen v;
    Pruefer p(&v);
    NACHWEIS(*f.r, *f.a, null, d, Nachweisart::Suche, p);
    for (int s = 1; s <= 25; ++s) EXPECT_EQ(v(s), 0.0f) << s;
    EXPECT_FALSE(p.ueberschritten());
}

// Exchanging the girders' forces with the lateral and torsional signs turned leaves the
// point and weld checks unchanged; on a real section of the search.
TEST(Nachweis, GirdersExchangedGiveTheSamePointChecks) {
    Fall f;
    Laufwerte lw(*f.r, *f.a);
    Kandidat k(lw);
    const Auswahl p = startpunkt(*f.r, k.AS, k.ASU);
    ASSERT_TRUE(BEWERTE(lw, p, k));
    const Nachweisdaten d = nachweisdaten(lw, k);
    Schnittgroessen F, G;
    const float w1[7] = {1e4f, 2e5f, 3e5f, 4e7f, -9e8f, 2e8f, 5e4f};
    const float w2[7] = {-2e4f, -1e5f, 2e5f, -3e7f, -6e8f, -1e8f, 4e4f};
    for (int c = 1; c <= 7; ++c) {
        F(1, c) = w1[c - 1];
        F(2, c) = w2[c - 1];
        const float s = c == 3 || c == 4 || c == 6 ? -1.0f : 1.0f;
        G(1, c) = s * w2[c - 1];
        G(2, c) = s * w1[c - 1];
    }
    Verletzungen a, b;
    Pruefer pa(&a), pb(&b);
    NACHWEIS(*f.r, *f.a, F, d, Nachweisart::Suche, pa);
    NACHWEIS(*f.r, *f.a, G, d, Nachweisart::Suche, pb);
    bool irgendeins = false;
    for (int s : {1, 2, 3, 4, 5, 6, 17, 18}) {
        EXPECT_NEAR(a(s), b(s), 1e-5f * std::max(1.0f, a(s))) << "slot " << s;
        irgendeins = irgendeins || a(s) > 0;
    }
    EXPECT_TRUE(irgendeins);  // the forces are large enough to matter
}

// Rail over the middle of the box (code 31, no stiffeners): each web's top panel meets the
// wheel's transverse stress with its own reduction factor, so webs exchanged exchange their
// interactions. Web 1 bent (top -70, bottom +70), web 2 compressed (top -70, bottom -35): the
// two panels have different slenderness and so different factors. Before, web 1 took web 2's.
TEST(Nachweis, RailOverTheMiddleEachWebTakesItsOwnPanelFactor) {
    Fall f;
    f.r->QUERSCHNITTSTYP = 31;
    f.r->SCHOTTABSTAND = 2000;
    f.a->KRANTYP = core::Krantyp::zweiträger;
    section::Einheitsspannungen C;
    Nachweisdaten d = duenneWebs(C);
    C.leeren();
    d.NPUNKTE = 9;
    d.HS = 1000;
    d.TS1 = d.TS2 = 6;
    // Points 2, 3 web 1 bottom and top; 6, 7 web 2 bottom and top, girder 1 only (My row).
    const auto webs = [&](float s2, float s3, float s6, float s7) {
        C.leeren();
        C(5, 2) = s2, C(5, 3) = s3, C(5, 6) = s6, C(5, 7) = s7;
        C(5, 4) = C(5, 8) = C(5, 9) = 0.5f * (s3 + s7);
        Schnittgroessen F;
        F(1, 5) = 1;
        F(1, 7) = 60000;  // wheel load [N]: 0.5 · 60000 / (600 · 6) = 8.3 N/mm² on each web
        Verletzungen v;
        Pruefer p(&v);
        NACHWEIS(*f.r, *f.a, F, d, Nachweisart::Endstufe, p);
        return std::pair{v(8), v(9)};
    };
    const auto [a8, a9] = webs(70, -70, -35, -70);
    const auto [b8, b9] = webs(-35, -70, 70, -70);
    EXPECT_GT(a8 + a9, 0.0f);  // the interaction of the compressed web exceeds 1
    EXPECT_NE(a8, a9);
    EXPECT_NEAR(a8, b9, 1e-5f);
    EXPECT_NEAR(a9, b8, 1e-5f);
}

// Fatigue: a limit of 0 skips its kind; the wheel-load kind 3 is Q7 / (ZUSATZFAKTOR·l·TS1),
// and for codes below 10, which have no load-spread length, it is skipped.
TEST(Ermuedung, WheelLoadKindAndSkippedKinds) {
    Fall f;
    Auftragswerte& a = *f.a;
    Lastfallschnitt lf;
    Lfwahl wahl;
    for (int g = 1; g <= 2; ++g) {
        a.LOKALRADLAST(g, 1) = 1000;
        a.LOKALRADLAST(g, 2) = 2000;
        a.LOKALRADLAST(g, 3) = a.LOKALRADLAST(g, 4) = 0;
    }
    for (int s = 1; s <= 10; ++s) a.KATZDATEN(1, s) = 0;
    a.KATZDATEN(1, 1) = 1.2f;
    a.MASSGKATZE1 = a.MASSGKATZE2 = 1;
    a.ZUSATZFAKTOR = 1;
    a.NERMUEDUNG = 22;
    for (int i = 1; i <= 22; ++i) a.ERMUEDUNGSWERTE(i) = 0;
    a.ERMUEDUNGSWERTE(3) = 3.0f;
    section::Einheitsspannungen C;
    Nachweisdaten d = duenneWebs(C);
    d.TS1 = 10;
    Feld<float, 3> hub;
    Verletzungen v;
    Pruefer p(&v);
    ERMUDNACHWEIS(*f.r, a, lf, wahl, 0.0f, d, hub, Nachweisart::Suche, p);
    // Q7 = 1.2 · 2000 + 1.1 · 1000 = 3500 N over 100 · 10 mm²: 3.5 against 3.0.
    EXPECT_NEAR(v(4), 0.5 / 3.0, 1e-6);
    EXPECT_NEAR(hub(1), 1.2f, 1e-7);
    for (int s : {1, 2, 3, 24}) EXPECT_EQ(v(s), 0.0f);

    f.r->QUERSCHNITTSTYP = 5;
    a.ZUSATZFAKTOR = 0;
    Verletzungen u;
    Pruefer q(&u);
    ERMUDNACHWEIS(*f.r, a, lf, wahl, 0.0f, d, hub, Nachweisart::Suche, q);
    EXPECT_FALSE(q.unendlich());
    EXPECT_EQ(u(4), 0.0f);
}

}  // namespace
}  // namespace torvel::optimiser::duo
