#include <gtest/gtest.h>

#include <vector>

#include "core/Krantyp.h"
#include "solo/compute/kopftraeger/Kopftraegerbeweis.h"
#include "solo/compute/statik/tests/Kombinationsprobe.h"

using namespace torvel::solo;
using namespace torvel::solo::statik;

namespace {

constexpr int N = 0, My = 4;

// A box end carriage (four points) of a crane indoors; point 1 takes 0.001 N/mm² per N and
// 10⁻⁶ per N·m of My.
Kopfträgernachweisdaten kasten(int16_t Ktwahl) {
    Kopfträgernachweisdaten d;
    d.Ktwahl = Ktwahl;
    d.querschnitt.ehskt.assign(4, {});
    d.querschnitt.ehskt[0][0] = 0.001f, d.querschnitt.ehskt[0][4] = 1e-6f;
    return d;
}

// Both sides carry the dead load N 10 kN, My 1 000 N·m.
struct Tafeln {
    Schnittkrafttabelle A[3], B[3];
    Tafeln() {
        for (Schnittkrafttabelle* t : {&A[1], &A[2], &B[1], &B[2]})
            (*t)(N, 1) = 10, (*t)(My, 1) = 1000;
    }
};

TEST(Kopftraegerbeweis, PunktspannungAusA1) {
    Tafeln t;
    const Kopfträgerbeweis e = kopfträgerbeweis(kasten(0), test::kombinationsprobe(0), t.A, t.B);
    EXPECT_EQ(e.punkte, 4);
    const Kopfträgerende& ende = e.enden[1];
    ASSERT_TRUE(ende.gewählt);
    ASSERT_FALSE(ende.kombinationen.empty());
    const Kopfträgerkombination& a1 = ende.kombinationen.front();
    EXPECT_EQ(a1.z.gruppe, 1);
    EXPECT_EQ(a1.z.lfindex, 1);
    // A1 takes the dead load 1.1·1.22 = 1.342 times: N 13.42, My 1 342;
    // σ1 = 1000·(0.001·13.42 + 10⁻⁶·1 342) = 13.42 + 1.342 = 14.762 N/mm², on both sides.
    EXPECT_NEAR(a1.A.T(N, 15), 13.42, 1e-4);
    ASSERT_EQ(a1.A.s.σ.size(), 5u);
    EXPECT_NEAR(a1.A.s.σ[1], 14.762, 1e-3);
    EXPECT_NEAR(a1.B.s.σ[1], 14.762, 1e-3);
    EXPECT_FLOAT_EQ(a1.A.s.σ[2], 0);
    // The tables the proof was handed carry the last combination.
    EXPECT_FLOAT_EQ(t.A[1](N, 15), ende.kombinationen.back().A.T(N, 15));
}

TEST(Kopftraegerbeweis, NurDerGewaehlteKopftraeger) {
    Tafeln t;
    const Kopfträgerbeweis e = kopfträgerbeweis(kasten(2), test::kombinationsprobe(0), t.A, t.B);
    EXPECT_FALSE(e.enden[1].gewählt);
    EXPECT_TRUE(e.enden[1].kombinationen.empty());
    EXPECT_FLOAT_EQ(t.A[1](N, 15), 0);  // end carriage 1's table is left alone
    EXPECT_TRUE(e.enden[2].gewählt);
    // Indoors on wheel flanges: A1, A3; B5 (B9 of the loop) with the guide force on either
    // rail, first its own, in both lateral senses; C3 to C8 without C1, C2.
    const auto& k = e.enden[2].kombinationen;
    ASSERT_EQ(k.size(), 2u + 4u + 6u);
    struct Variante {
        int16_t führungskraft, zeile, sinn;
    };
    const Variante erwartet[] = {{2, 9, 1}, {1, 17, 1}, {2, 9, -1}, {1, 17, -1}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(k[2 + i].z.gruppe, 2);
        EXPECT_EQ(k[2 + i].z.lfindex, 9);
        EXPECT_EQ(k[2 + i].z.rolle.führungskraft, erwartet[i].führungskraft);
        EXPECT_EQ(k[2 + i].z.rolle.zeile, erwartet[i].zeile);
        EXPECT_EQ(k[2 + i].z.rolle.sinn, erwartet[i].sinn);
    }
}

// With the tables of the far trolley position each B5 variant follows once more with them,
// the rest of the loop on the own tables. Indoors on wheel flanges, end carriage 2; its
// skewing rows: own position row 9 Qy 1, row 17 Qy 2, far position 10 and 20 (a guiding end
// carriage passes on the other rail's wheel force, larger with the trolleys far away). B5
// takes 1.16 × the dead load and ±1.16 × its skewing row: Qy 1.16, 11.6, 2.32, 23.2.
TEST(Kopftraegerbeweis, SchraeglaufMitDenKatzenAnBeidenEnden) {
    Tafeln t, f;
    constexpr int Qy = 1, andere = Schnittkrafttabelle::schräglaufandererail;
    for (Schnittkrafttabelle* T : {&t.A[2], &t.B[2]}) (*T)(Qy, 9) = 1, (*T)(Qy, andere) = 2;
    for (Schnittkrafttabelle* T : {&f.A[2], &f.B[2]}) (*T)(Qy, 9) = 10, (*T)(Qy, andere) = 20;
    const Kopfträgerbeweis e =
        kopfträgerbeweis(kasten(2), test::kombinationsprobe(0), t.A, t.B, true, {&f.A, &f.B});
    const auto& k = e.enden[2].kombinationen;
    ASSERT_EQ(k.size(), 2u + 8u + 6u);
    struct Variante {
        int16_t führungskraft, sinn, katzen;
        double qy;
    };
    const Variante erwartet[] = {{2, 1, 0, 1.16},   {2, 1, 1, 11.6},   {1, 1, 0, 2.32},
                                 {1, 1, 1, 23.2},   {2, -1, 0, -1.16}, {2, -1, 1, -11.6},
                                 {1, -1, 0, -2.32}, {1, -1, 1, -23.2}};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const Kopfträgerkombination& b5 = k[2 + i];
        EXPECT_EQ(b5.z.gruppe, 2);
        EXPECT_EQ(b5.z.lfindex, 9);
        EXPECT_EQ(b5.z.rolle.führungskraft, erwartet[i].führungskraft);
        EXPECT_EQ(b5.z.rolle.sinn, erwartet[i].sinn);
        EXPECT_EQ(b5.z.rolle.katzen, erwartet[i].katzen);
        EXPECT_NEAR(b5.A.T(Qy, 15), erwartet[i].qy, 1e-5);
        EXPECT_NEAR(b5.B.T(Qy, 15), erwartet[i].qy, 1e-5);
        EXPECT_NEAR(b5.A.T(N, 15), 11.6, 1e-5);
    }
    // A1 before and C3 after stay on the own position's tables.
    EXPECT_FLOAT_EQ(t.A[2](N, 15), k.back().A.T(N, 15));
    EXPECT_EQ(k.back().z.rolle.katzen, 0);
}

TEST(Kopftraegerbeweis, ZuWenigPunkteBleibenNull) {
    Tafeln t;
    Kopfträgernachweisdaten d = kasten(0);
    d.querschnitt.ehskt.resize(3);  // four points proved, three given
    const Kopfträgerbeweis e = kopfträgerbeweis(d, test::kombinationsprobe(0), t.A, t.B);
    EXPECT_FLOAT_EQ(e.enden[1].kombinationen.front().A.s.σ[1], 0);
}

// The lines of the box end carriage's A1 on S235 webs: point 1 carries σ1 14.762 (above) and
// no shear, points 2 to 4 nothing. σvm = 14.762 <= 235/1.045 = 224.88 (6.6 %); the limits of
// both webs are equal, so "Nur  Max" keeps point 1 alone. Under a yield strength of 10 the
// point fails: 10/1.045 = 9.569 < 14.762.
TEST(Kopftraegerbeweis, LinienDerKombinationA1) {
    Tafeln t;
    Kopfträgernachweisdaten d = kasten(1);
    d.querschnitt.fyktsteg = d.querschnitt.fyktstegaussen = 235;
    const Kopfträgerbeweis e = kopfträgerbeweis(d, test::kombinationsprobe(0), t.A, t.B);
    const Kopfträgerlinien& a1 = e.enden[1].kombinationen.front().A.linien;
    ASSERT_EQ(a1.mises.punkte.size(), 5u);
    const torvel::project::Kopfträgermisespunkt& p1 = a1.mises.punkte[1];
    EXPECT_NEAR(p1.svm, 14.762, 1e-3);
    EXPECT_NEAR(p1.fRd, 224.880, 1e-3);
    EXPECT_FALSE(p1.versagt);
    EXPECT_EQ(a1.mises.gedruckt, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_FALSE(a1.mises.versagt);
    // Before the 2025 edition the ratio welds (none here: no block), the box panels (all in
    // tension or without stress: no row), no I-section proof.
    ASSERT_TRUE(a1.verhältnis.has_value());
    EXPECT_FALSE(a1.verhältnis->gedruckt);
    EXPECT_FALSE(a1.schub.has_value());
    ASSERT_TRUE(a1.beulen.has_value());
    EXPECT_TRUE(a1.beulen->felder.empty());
    EXPECT_FALSE(a1.iprofil.has_value());

    // Every point without "Nur  Max"; the 2025 edition proves the welds in shear.
    d.v2025 = true;
    const Kopfträgerlinien alle = kopfträgerbeweis(d, test::kombinationsprobe(0), t.A, t.B, false)
                                      .enden[1]
                                      .kombinationen.front()
                                      .A.linien;
    EXPECT_EQ(alle.mises.gedruckt, (std::vector<bool>(5, true)));
    EXPECT_FALSE(alle.verhältnis.has_value());
    EXPECT_TRUE(alle.schub.has_value());

    d.querschnitt.fyktsteg = d.querschnitt.fyktstegaussen = 10;
    const Kopfträgerlinien schwach = kopfträgerbeweis(d, test::kombinationsprobe(0), t.A, t.B)
                                         .enden[1]
                                         .kombinationen.front()
                                         .A.linien;
    EXPECT_NEAR(schwach.mises.punkte[1].fRd, 9.569, 1e-3);
    EXPECT_TRUE(schwach.mises.punkte[1].versagt);
    EXPECT_TRUE(schwach.mises.versagt);
}

// The rolled H-profile's I-section proof reads points 1 to 6; a suspension end carriage of
// kind 0 with four points has none (its chapter stops there).
TEST(Kopftraegerbeweis, IProfilNurMitSeinenPunkten) {
    Tafeln t;
    Kopfträgernachweisdaten d = kasten(1);
    d.kttyp = 3;
    d.querschnitt.ehskt.resize(6);
    const Kopfträgerbeweis h = kopfträgerbeweis(d, test::kombinationsprobe(0), t.A, t.B);
    const Kopfträgerlinien& l = h.enden[1].kombinationen.front().A.linien;
    EXPECT_TRUE(l.iprofil.has_value());
    EXPECT_FALSE(l.beulen.has_value());
    EXPECT_FALSE(l.verhältnis.has_value());

    d = kasten(1);
    d.krantyp = torvel::core::Krantyp::einträgerHängekran;
    const Kopfträgerbeweis k = kopfträgerbeweis(d, test::kombinationsprobe(2), t.A, t.B);
    ASSERT_FALSE(k.enden[1].kombinationen.empty());
    EXPECT_FALSE(k.enden[1].kombinationen.front().A.linien.iprofil.has_value());
}

// A suspension end carriage of kind 1: web 522 − 10 − 12 = 500 × 5, 200 between the webs, top
// flange 510 × 10, 235 N/mm²; flange and outstand (points 3, 4, 7, 8) take c per N·m of My,
// the web's far end (point 2) nothing.
Kopfträgernachweisdaten hängekasten(float c) {
    Kopfträgernachweisdaten d = kasten(1);
    d.krantyp = torvel::core::Krantyp::einträgerHängekran, d.hkttyp = 1, d.indexe = 8;
    Kopfträgerquerschnitt& q = d.querschnitt;
    q.ehskt.assign(8, {});
    for (int i : {2, 3, 6, 7}) q.ehskt[static_cast<std::size_t>(i)][My] = c;
    q.kthöhe = 522, q.ogurtdickekt = 10, q.ugurtdickekt = 12;
    q.stegdickekt = q.stegaussenkt = 5;
    q.KtrAS = 200, q.ktrbreite = 510;
    q.fyktog = q.fyktsteg = q.fyktug = q.fyktstegaussen = 235;
    return d;
}

// A1 takes My 1.1·1.22·1 000 = 1 342 N·m: under c = −5·10⁻⁵ the flange carries
// σ3 = 1000·(−5·10⁻⁵)·1 342 = −67.1 N/mm², the web runs from 0 to −67.1.
// Flange 200 × 10, ψ 1: kσ 4, σe = 190 000·(10/200)² = 475, λ = √(235/4/475) = 0.3517, ρ 1.05,
// R = 235·1.05/1.1 = 224.32. Web 500 × 5, ψ 0: kσ 7.81, σe = 190 000·(5/500)² = 19,
// λ = √(235/7.81/19) = 1.2584, ρ = 1.474 − 0.677·1.2584 = 0.6220, R = 235·0.6220/1.1 = 132.89.
// Under c = −10⁻⁴ the web's 134.2 exceeds 132.89: the block fails.
TEST(Kopftraegerbeweis, HaengekopftraegerDerArt1BeultWieDerKasten) {
    Tafeln t;
    const Kopfträgerbeweis e =
        kopfträgerbeweis(hängekasten(-5e-5f), test::kombinationsprobe(2), t.A, t.B);
    ASSERT_FALSE(e.enden[1].kombinationen.empty());
    const Kopfträgerlinien& a1 = e.enden[1].kombinationen.front().A.linien;
    EXPECT_FALSE(a1.beulen.has_value());
    EXPECT_FALSE(a1.iprofil.has_value());
    ASSERT_TRUE(a1.steg.has_value());
    const Stegbeulergebnis& b = *a1.steg;
    ASSERT_EQ(b.felder.size(), 3u);
    const torvel::project::Beulzeile& gurt = b.felder[0].zeile;
    EXPECT_EQ(gurt.von, 7);
    EXPECT_EQ(gurt.bis, 3);
    EXPECT_NEAR(gurt.wert, -67.1, 1e-3);
    EXPECT_NEAR(gurt.R, 224.32, 0.01);
    const torvel::project::Beulzeile& steg = b.felder[2].zeile;
    EXPECT_EQ(steg.von, 2);
    EXPECT_EQ(steg.bis, 3);
    EXPECT_NEAR(steg.R, 132.89, 0.01);
    EXPECT_FALSE(b.querprüfung);
    EXPECT_FALSE(b.versagt());

    const Kopfträgerlinien schwach =
        kopfträgerbeweis(hängekasten(-1e-4f), test::kombinationsprobe(2), t.A, t.B)
            .enden[1]
            .kombinationen.front()
            .A.linien;
    ASSERT_TRUE(schwach.steg.has_value());
    EXPECT_NEAR(schwach.steg->felder[2].zeile.wert, -134.2, 1e-3);
    EXPECT_TRUE(schwach.steg->felder[2].zeile.versagt);
    EXPECT_TRUE(schwach.steg->versagt());

    // Four points: the panels read point 7, which the section lacks; no finding.
    Kopfträgernachweisdaten vier = hängekasten(-5e-5f);
    vier.indexe = 4;
    vier.querschnitt.ehskt.resize(4);
    EXPECT_FALSE(kopfträgerbeweis(vier, test::kombinationsprobe(2), t.A, t.B)
                     .enden[1]
                     .kombinationen.front()
                     .A.linien.steg.has_value());
}

}  // namespace
