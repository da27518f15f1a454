// The computing stages on small hand-made cranes: the trolley train against either end,
// the result rows and their sums, the suspension-crane re-split, the rail of the girder.
#include <gtest/gtest.h>

#include <cmath>

#include "duo/compute/kranbahn/Kranbahnrechnung.h"

namespace torvel::duo {
namespace {

// The worked example: span 20 000, end carriage 400 wide, end stops 500, h = 0.25, one
// trolley of direction 1 with axles at 300 and 2 300, length 2 600, own loads 12, 8, 10, 10.
Kranbahndaten beispiel(int16_t krantyp = 1) {
    Kranbahndaten d;
    d.krantyp = core::zweiträgerkrantyp(krantyp);
    d.radanzahl = krantyp == 2 ? 8 : 4;
    d.ktrbreite = 400;
    d.pufferstop = {0, 500, 500};
    d.radverteilung = 0.25f;
    d.anzahlkatzen = 1;
    d.katzrichtung[0] = 1;
    d.katzl1[0] = 300;
    d.katzl12[0] = 2300;
    d.katzl123[0] = 2600;
    d.katzl10[0] = 1300;
    d.katzradlast[0] = {0, 12, 8, 10, 10, 20, 30, 25, 15, 15, 25, 30, 20};
    return d;
}

float zeilensumme(const Kranbahnwerte& w, size_t r) {
    float s = 0;
    for (size_t rad = 1; rad <= 8; ++rad) s += w.radlast[rad][r];
    return s;
}

TEST(Katzenzug, BeispielHinUndZurueck) {
    Kranbahndaten d = beispiel();
    Kranbahnwerte w;
    w.span = 20000;
    katzenzugverteilen(d, w);
    const float hin[] = {18.15f, 18.05f, 1.85f, 1.95f}, zurück[] = {2.15f, 2.05f, 17.85f, 17.95f};
    for (size_t rad = 1; rad <= 4; ++rad) {
        EXPECT_NEAR(w.radlast[rad][1], hin[rad - 1], 1e-5);
        EXPECT_NEAR(w.radlast[rad][8], zurück[rad - 1], 1e-5);
    }
    // Every row keeps its group's load; rows of absent trolleys stay 0.
    for (const auto& [r, summe] : {std::pair{2, 90.0f}, {3, 90.0f}, {9, 90.0f}, {10, 90.0f}})
        EXPECT_NEAR(zeilensumme(w, static_cast<size_t>(r)), summe, 1e-4) << r;
    for (size_t r : {4, 5, 6, 7, 11, 12, 13, 14}) EXPECT_EQ(zeilensumme(w, r), 0);
    EXPECT_FLOAT_EQ(w.hakenanfahrmass[1], 2000);
    EXPECT_FLOAT_EQ(w.hakenanfahrmass[2], 2000);
    // The backward pass leaves the axles mirrored.
    EXPECT_FLOAT_EQ(d.katzl1[0] + d.katzl12[0], 2 * 2600 - (300 + 2300));
}

TEST(Katzenzug, ZweiKatzenUndRandlagen) {
    Kranbahndaten d = beispiel();
    d.anzahlkatzen = 2;
    d.katzl1[1] = 200;
    d.katzl12[1] = 1800;
    d.katzl123[1] = 2000;
    d.katzradlast[1] = {0, 5, 5, 5, 5, 10, 10, 10, 10, 10, 10, 10, 10};
    d.katztyp[1] = 1;
    d.katzl5[1] = 700;
    d.katzl6[1] = 900;
    d.katzrichtung[1] = 2;
    Kranbahnwerte w;
    w.span = 20000;
    katzenzugverteilen(d, w);
    EXPECT_NEAR(zeilensumme(w, 1), 60, 1e-4);
    EXPECT_NEAR(zeilensumme(w, 8), 60, 1e-4);
    for (size_t r : {4, 5, 11, 12}) EXPECT_NEAR(zeilensumme(w, r), 40, 1e-4) << r;
    // The second trolley stands behind the first: its wheels are 2 600 farther from side 1.
    const float d1 = 700 + 2600 + 200;
    EXPECT_NEAR(w.radlast[1][4] + w.radlast[2][4],
                10 * 2 * (20000 - d1) / 20000 + 10 * 2 * (20000 - d1 - 1600) / 20000, 1e-3);
    // Back at side 2 the last trolley (direction 2, two hooks) is nearest: the nearer hook.
    EXPECT_FLOAT_EQ(w.hakenanfahrmass[2], 700 + 700);
    // Radverteilung 0: girder 1 only on the first, girder 2 only on the second wheels.
    Kranbahndaten n = beispiel();
    n.radverteilung = 0;
    Kranbahnwerte v;
    v.span = 20000;
    katzenzugverteilen(n, v);
    EXPECT_NEAR(v.radlast[1][1] + v.radlast[3][1], 20, 1e-4);
    EXPECT_NEAR(v.radlast[2][1] + v.radlast[4][1], 20, 1e-4);
}

TEST(Katzenzug, AchtRaederUndHaengekran) {
    Kranbahndaten d = beispiel(2);
    Kranbahnwerte w;
    w.span = 20000;
    katzenzugverteilen(d, w);
    // Girder 1 (loads 12, 8) on R1.1/R1.2 and R2.1/R2.2, girder 2 (10, 10) on the others.
    EXPECT_NEAR(w.radlast[1][1] + w.radlast[2][1] + w.radlast[5][1] + w.radlast[6][1], 20, 1e-4);
    EXPECT_NEAR(w.radlast[3][1] + w.radlast[4][1] + w.radlast[7][1] + w.radlast[8][1], 20, 1e-4);
    EXPECT_NEAR(w.radlast[3][1], 0.25f * (10 * 19000 + 10 * 17000) / 20000.0f, 1e-4);

    Kranbahndaten h = beispiel(3);
    Kranbahnwerte k;
    k.span = 20000;
    k.kragarm1 = 800;
    k.kragarm2 = 900;
    katzenzugverteilen(h, k);
    // No half end-carriage width, each approach less its cantilever.
    EXPECT_FLOAT_EQ(k.hakenanfahrmass[1], 500 + 1300 - 800);
    EXPECT_FLOAT_EQ(k.hakenanfahrmass[2], 500 + 2600 - 1300 - 900);
}

TEST(Katzenzug, OhneKatzeNichts) {
    Kranbahndaten d = beispiel();
    d.anzahlkatzen = 0;
    Kranbahnwerte w;
    w.span = 20000;
    w.hakenanfahrmass = {0, 7, 8};
    katzenzugverteilen(d, w);
    for (size_t r = 1; r <= 14; ++r) EXPECT_EQ(zeilensumme(w, r), 0);
    EXPECT_EQ(w.hakenanfahrmass[1], 7);
}

// Girder-end loads of a small crane with one trolley's rows already spread.
Kranbahndaten mitmassen(int16_t krantyp) {
    Kranbahndaten d = beispiel(krantyp);
    d.katzspur = 2000;
    d.ktlast1[1] = {0, 3000, -50000, 500};
    d.ktlast2[1] = {0, 2800, -20000, 300};
    d.ktlast1[2] = {0, 2600, 0, 0};
    d.ktlast2[2] = {0, 2600, 0, 0};
    d.querschnittstypen = {0, 11, 11};
    d.trägerbreite = {0, 400, 400};
    d.trägerhöhe = {0, 1000, 1000};
    d.schienenversatz = {0, 30, -30};
    d.lamanteil[0] = 0.1f;
    for (size_t r = 1; r <= 8; ++r) d.radeigenmasse[r] = 100.0f * static_cast<float>(r);
    return d;
}

TEST(Ergebniszeilen, SummenBleibenErhalten) {
    for (const int16_t typ : {1, 2, 3, 4}) {
        for (const float r1 : {0.0f, 1200.0f}) {
            SCOPED_TRACE(testing::Message() << "typ " << typ << " R1 " << r1);
            Kranbahndaten d = mitmassen(typ);
            Kranbahnwerte w;
            w.span = 20000;
            w.radstand = 4000;
            w.radstand1 = typ == 2 ? 1500 : r1;
            w.kragarm1 = typ == 3 ? 800 : 0;
            w.kragarm2 = typ == 3 ? 900 : 0;
            d.radverteilung = (4000 - 2000) / (2 * (typ == 2 ? 1500.0f : 4000.0f));
            katzenzugverteilen(d, w);
            std::array<float, 19> vorher{};
            for (size_t r = 1; r <= 14; ++r) vorher[r] = zeilensumme(w, r);
            ergebniszeilen(d, w, 0);
            double eigen = 0;
            for (size_t rad = 1; rad <= static_cast<size_t>(d.radanzahl); ++rad)
                eigen += d.radeigenmasse[rad];
            EXPECT_NEAR(zeilensumme(w, 0), (d.brückenmasse + eigen) * 9.81 / 1000, 1e-3);
            EXPECT_NEAR(d.brückenmasse, 3000 + 2800 + 2600 + 2600, 0.05);
            // The load-handling share leaves both hook positions and joins the trolley row once.
            EXPECT_NEAR(zeilensumme(w, 1) + (zeilensumme(w, 2) + zeilensumme(w, 3)) / 2,
                        vorher[1] + (vorher[2] + vorher[3]) / 2, 1e-3);
            EXPECT_NEAR(zeilensumme(w, 2), vorher[2] * 0.9f, 1e-3);
            for (size_t rad = 1; rad <= static_cast<size_t>(d.radanzahl); ++rad)
                for (size_t r = 0; r <= 18; ++r) EXPECT_TRUE(std::isfinite(w.radlast[rad][r]));
        }
    }
}

TEST(Ergebniszeilen, AsymmetrieUndExtremzeilen) {
    // radstand1 = radstand / 2 is symmetric: the same as 0.
    Kranbahndaten a = mitmassen(1), b = mitmassen(1);
    Kranbahnwerte wa, wb;
    wa.span = wb.span = 20000;
    wa.radstand = wb.radstand = 4000;
    wb.radstand1 = 2000;
    katzenzugverteilen(a, wa);
    katzenzugverteilen(b, wb);
    ergebniszeilen(a, wa, 0);
    ergebniszeilen(b, wb, 0);
    EXPECT_EQ(wa.radlast, wb.radlast);
    // Maximum: dead, trolleys at this side and the larger hoist row; minimum: far side.
    for (size_t rad = 1; rad <= 4; ++rad) {
        const auto& r = wa.radlast[rad];
        const bool s1 = rad <= 2;
        const float hub = s1 ? std::max(r[2], r[3]) : std::max(r[9], r[10]);
        EXPECT_FLOAT_EQ(r[15], r[0] + r[s1 ? 1 : 8] + hub);
        EXPECT_FLOAT_EQ(r[16], r[0] + r[s1 ? 8 : 1]);
        EXPECT_FLOAT_EQ(r[17], r[0] + r[s1 ? 1 : 8] + (s1 ? r[2] + r[3] : r[9] + r[10]) / 2);
    }
}

TEST(Kragarmradlasten, HebelgesetzAufDieBahnen) {
    Radlasttabelle R{};
    R[1][0] = 10;
    R[2][0] = 20;
    R[3][0] = 30;
    R[4][0] = 40;
    Radlasttabelle ohne = R;
    kragarmradlasten(ohne, 20000, 0, 0, 4000);
    // Without cantilevers each runway keeps its total, both split 40 : 60.
    EXPECT_NEAR(ohne[1][0] + ohne[2][0], 30, 1e-4);
    EXPECT_NEAR(ohne[3][0] + ohne[4][0], 70, 1e-4);
    EXPECT_NEAR(ohne[1][0] / (ohne[1][0] + ohne[2][0]), 0.4, 1e-5);
    kragarmradlasten(R, 20000, 1000, 2000, 4000);
    // Total kept; resultant at 14 000 from end 1 = 13 000 from runway 1 over 17 000.
    EXPECT_NEAR(R[1][0] + R[2][0] + R[3][0] + R[4][0], 100, 1e-4);
    EXPECT_NEAR(R[3][0] + R[4][0], 100 * 13000.0 / 17000, 1e-3);
    EXPECT_EQ(R[1][5], 0);  // a row summing to 0 stays
}

TEST(Schiene, NameIstAMitGroesse) {
    const std::filesystem::path texte = std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
    EXPECT_FLOAT_EQ(schienenfläche(texte, -55), 4050);
    EXPECT_EQ(schienenfläche(texte, -999), 0);
}

}  // namespace
}  // namespace torvel::duo
