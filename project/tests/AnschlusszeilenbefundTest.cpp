// One design row of the connection proof as both programs carry it: its bolt and weld checks
// and their verdicts, without any print.
#include <gtest/gtest.h>

#include "project/compute/Anschlusszeilenbefund.h"

using namespace torvel::project;

namespace {

enum { N = 0, QY = 1, QZ = 2, MX = 3, MY = 4, MZ = 5 };

// Corner bolts in two rows: the first bolt takes a quarter of the axial force (component 2 of
// this layout) and 0.002 kN per N·m of My; the other corners are unloaded.
Schraubenlinienwerte eckbild() {
    Schraubenlinienwerte w;
    w.K1[1][QZ] = 0.25f, w.K1[1][MY] = 0.002f;
    w.Fpd = 100, w.mue = 0.5f, w.gammaRs = 1.25f, w.FtRd = 25, w.rdtext = "Ft1,Rd";
    return w;
}

TEST(Anschlusszeilenbefund, SchraubenzugMitGezogenerNormalkraft) {
    struct Fall {
        const char* name;
        float axial;
        float Fextern;
        bool versagt;
    };
    // My = 10 000 N·m: 0.002 · 10 000 = 20 kN. A pulling axial force of 40 kN adds
    // 0.25 · 40 = 10 kN: 30 > 25 fails. A pressing one is not set against the moment:
    // 20 <= 25 passes.
    for (const Fall& f : {Fall{"gezogen", 40, 30, true}, Fall{"gedrückt", -40, 20, false}}) {
        Anschlusszeilenbefund b;
        b.F[QZ] = f.axial, b.F[MY] = 10000;
        b.geschraubt = true;
        schraubenprüfen(b, eckbild(), true);
        ASSERT_TRUE(b.schraubengeprüft) << f.name;
        EXPECT_TRUE(b.ecken) << f.name;
        EXPECT_FLOAT_EQ(b.schraubenwerte.F[MY], 10000) << f.name;
        EXPECT_EQ(b.schrauben.maßgebend, 1) << f.name;
        EXPECT_FLOAT_EQ(b.schrauben.zug.wert, f.Fextern) << f.name;
        EXPECT_FLOAT_EQ(b.schrauben.zug.grenze, 25) << f.name;
        EXPECT_EQ(b.schraubenversagt(), f.versagt) << f.name;
        EXPECT_EQ(b.versagt(), f.versagt) << f.name;
    }
}

TEST(Anschlusszeilenbefund, SchraubenOhneFaktorenVersagen) {
    Anschlusszeilenbefund geschraubt;
    geschraubt.geschraubt = true;  // a pattern without factor tables is not proved
    EXPECT_TRUE(geschraubt.schraubenversagt());
    EXPECT_TRUE(geschraubt.versagt());
    const Anschlusszeilenbefund geschweißt;
    EXPECT_FALSE(geschweißt.schraubenversagt());
    EXPECT_FALSE(geschweißt.versagt());
}

// Point 1 in the bottom flange's weld: σ from N, τ from Qy.
struct Nahtfall {
    Nahttafel P{};
    Anschlusspunktwerte w;
    Nahtfall() {
        P[1][1] = 0.001f, P[1][2] = 0.001f;
        w.fysteg1 = 235, w.fyug = 235, w.fyog = 235;
        w.durchgeschweisst[1] = 1;
    }
};

TEST(Anschlusszeilenbefund, NahtpunkteAusDerEigenenTafel) {
    const Nahtfall f;
    Anschlusszeilenbefund b;
    b.F[N] = 100, b.F[QY] = 50;
    nahtprüfen(b, f.w, &f.P, false);
    // The record keeps its own copy of the table: a copy's values point into the copy.
    const Anschlusszeilenbefund kopie = b;
    ASSERT_TRUE(kopie.nahtgeprüft);
    EXPECT_EQ(kopie.punktwerte().P.data(), kopie.nahttafel.data());
    // σ = 1000 · 100 · 0.001 = 100, τ = 1000 · 50 · 0.001 = 50; τRd = 0.6 · 235 / 1.1 =
    // 128.18, σ limit 235 / 1.1 = 213.64: (50/128.18)² + (100/213.64)² = 0.152 + 0.219 = 0.371.
    const Punktprüfung& p = kopie.punkte.punkte[1];
    EXPECT_FLOAT_EQ(p.sigma, 100);
    EXPECT_FLOAT_EQ(p.tau, 50);
    EXPECT_NEAR(p.wert, 0.3712, 1e-4);
    EXPECT_FALSE(kopie.nahtversagt());

    // Without a table no point can be proved.
    Anschlusszeilenbefund ohne;
    ohne.F = b.F;
    nahtprüfen(ohne, f.w, nullptr, false);
    EXPECT_FALSE(ohne.punkte.punkte[1].gültig);
    EXPECT_TRUE(ohne.nahtversagt());
    EXPECT_TRUE(ohne.versagt());
}

}  // namespace
