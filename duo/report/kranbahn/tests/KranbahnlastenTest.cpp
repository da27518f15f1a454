// The runway-load chapter on the sample double-girder crane, worked by hand from the file
// values: dead masses, girder-end loads, trolley rows, result rows, hook approaches, drive
// moments, buffer and skewing forces; the printout on the recorder; compute-only mode;
// missing files and impossible geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "common/tests/Pdfdruck.h"
#include "core/Zahltext.h"
#include "core/tests/TempDir.h"
#include "database/katzen/Katzdaten.h"
#include "duo/compute/kranbahn/Kranbahndaten.h"
#include "duo/report/Berichtsablauf.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "duo/report/kranbahn/Kranbahnlasten.h"
#include "duo/tests/Stabdateifaelle.h"
#include "platform/Drawing.h"
#include "project/tests/Dateitext.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using bericht::test::gedruckt;
using bericht::test::Kapiteltest;
using bericht::test::zeilen;
using bericht::test::zeilentext;
using platform::DrawOp;
using project::test::lies;
using project::test::schreibe;

// Relative tolerance of the hand values: the code keeps single precision.
constexpr double toleranz = 2e-5;
#define EXPECT_HAND(wert, hand) EXPECT_NEAR((wert), (hand), std::fabs(hand) * toleranz + 1e-4)

// The sample with one point mass of 1 000 kg on girder 1 at a quarter of the span and no
// connection file (its plates then add nothing).
struct Beispiel : Kapiteltest {
    Beispiel() : Kapiteltest("Zweiträger", 1) {
        auto z = zeilen(lies(akt() / "Krandaten"));
        z[15] = " 1 ";
        z.insert(z.begin() + 16, {"\"Last\"", "1", "1000", "0", "4500", "0"});
        schreibe(akt() / "Krandaten", zeilentext(z));
        fs::remove(akt() / "KtAnschluss");
    }
    Kranbahnwerte rechnen(int16_t fall, bool& ok) {
        Kranbahnwerte w;
        letzte = &drucken([&](Berichtszustand& b) { Kranbahnlasten(b, ok, fall, w); });
        return w;
    }
    platform::RecorderOutput* letzte = nullptr;
};

// The sample's values, from its files: span 18 000, rail head 65, μ0 0.3; wheel base 4 000,
// clearance 20, end stops 300 and 250; end carriage ZKT2 450x300: guide overhang 150,
// l2 350, width 300, wheel 120 kg, end plate 30 kg, section 20 200 mm²; girder code 11:
// web 1 200, diaphragm width 450, diaphragms 10 mm every 2 500, rail in the section,
// A = 37 800 mm², ys = 32.904762; drives 1.1 + 2.1: buffer 10 kg, trolley buffer 5 kg,
// drive 250 kg, crane 40 m/min, 0.2 and 0.25 m/s², emergency 30 kN, buffer 60 kN /
// 100 mm / ξ 0.5; trolley 20 m/min, 0.15 and 0.2 m/s², buffer 20 kN / 60 mm / ξ 0.5; 70 %.
struct Hand {
    double radlast[5][19] = {};
    double brückenmasse = 0, hak1 = 0, hak2 = 0;
    double mdreh[7] = {};
    double puffer[4] = {}, pufferweg[4] = {};
    double fantr = 0, fbrems = 0, fantrkatz = 0, fbremskatz = 0, alpha = 0;
    double ykraft[3][6] = {};
};

Hand handrechnung(const database::Katzdatensatz& k) {
    Hand h;
    const double l = 18000, a = 4000, g = 9.81, rho = 7.85e-6;
    // Dead mass on each wheel: wheel, end plate, half the end carriage over 4 700 mm,
    // crane and trolley buffer, drive on 1 and 3.
    const double kasten = 20200 * (4000 + 2 * 350) * rho / 2;
    double eigen[5];
    for (int r = 1; r <= 4; ++r) eigen[r] = 120 + 30 + kasten + 10 + 5 + (r % 2 ? 250 : 0);
    // Girder: diaphragms 7.2 × 1 200 × 450 × 10, plates over span − width.
    const double mg = 1200 * 450 * 10 * (l / 2500) * rho + (l - 300) * 37800 * rho;
    const double ys = 32.904762;
    // Girder-end loads: girder 1 with 750 / 250 kg of the point mass, moved to the rail axis.
    const double K11 = mg / 2 + 750, K12 = mg / 2 + 250, K21 = mg / 2, K22 = mg / 2;
    const double M1 = 750 * ys, M2 = 250 * ys;
    const double spur = k.maße[database::spalteSk];
    const double b = (a - spur - 450) / 2;
    const double t1 = b + ys, t2 = b + ys;
    double R[5];
    R[1] = K11 * (a - t1) / a + K21 * t2 / a + M1 / a;
    R[2] = K21 * (a - t2) / a + K11 * t1 / a - M1 / a;
    R[3] = K12 * (a - t1) / a + K22 * t2 / a + M2 / a;
    R[4] = K22 * (a - t2) / a + K12 * t1 / a - M2 / a;
    h.brückenmasse = R[1] + R[2] + R[3] + R[4];
    for (int r = 1; r <= 4; ++r) h.radlast[r][0] = (R[r] + eigen[r]) * g / 1000;
    // Trolley train: axles 350 and 2 550 from the trolley end, the end 300 + 150 from side 1
    // and 250 + 150 from side 2; h = (a − Sk) / 2a.
    const double l1 = k.maße[0], l12 = l1 + k.maße[1], l123 = l12 + k.maße[2];
    const double hv = (a - spur) / (2 * a);
    const auto verteilen = [&](int zeile, int seite, double ort, int gruppe, double x1, double x2) {
        for (int w = 1; w <= 4; ++w) {
            const double F = k.radlasten[static_cast<size_t>(4 * (gruppe - 1) + w)];
            const double d = ort + (w == 1 || w == 3 ? x1 : x2);
            const double nah = F * (l - d) / l, fern = F * d / l;
            const double s1 = seite == 1 ? nah : fern, s2 = seite == 1 ? fern : nah;
            const double f1 = w <= 2 ? 1 - hv : hv;
            h.radlast[1][zeile] += s1 * f1;
            h.radlast[2][zeile] += s1 * (1 - f1);
            h.radlast[3][zeile] += s2 * f1;
            h.radlast[4][zeile] += s2 * (1 - f1);
        }
    };
    for (int gr = 1; gr <= 3; ++gr) {
        verteilen(gr == 1 ? 1 : gr, 1, 450, gr, l1, l12);
        verteilen(gr == 1 ? 8 : gr + 7, 2, 400, gr, l123 - l1, l123 - l12);
    }
    // Hook at L10 (arrangement 0, direction +Y).
    h.hak1 = 450 + k.maße[9];
    h.hak2 = 400 + l123 - k.maße[9];
    // The load-handling device moves to the trolley rows.
    const double lam = k.werte[2] / (k.werte[2] + k.werte[3]);
    for (int w = 1; w <= 4; ++w)
        for (const auto& [r1, r2, ziel] : {std::array<int, 3>{2, 3, 1}, {9, 10, 8}}) {
            const double s = (h.radlast[w][r1] + h.radlast[w][r2]) / 2 * lam;
            h.radlast[w][r1] -= s;
            h.radlast[w][r2] -= s;
            h.radlast[w][ziel] += s;
        }
    for (int w = 1; w <= 4; ++w) {
        const bool s1 = w <= 2;
        const auto& r = h.radlast[w];
        const int nah = s1 ? 1 : 8, fern = s1 ? 8 : 1, hn = s1 ? 2 : 9, hf = s1 ? 9 : 2;
        h.radlast[w][15] = r[0] + r[nah] + std::max(r[hn], r[hn + 1]);
        h.radlast[w][16] = r[0] + r[fern];
        h.radlast[w][17] = r[0] + r[nah] + (r[hn] + r[hn + 1]) / 2;
        h.radlast[w][18] = r[0] + r[fern] + (r[hf] + r[hf + 1]) / 2;
    }
    // Drive moments: whole load of rows 0, 1, 3; side 2 with trolleys at 1 and the smaller
    // hoist row; side 1 likewise with trolleys at 2.
    const auto seite = [&](int s, int r) {
        return s == 1 ? h.radlast[1][r] + h.radlast[2][r] : h.radlast[3][r] + h.radlast[4][r];
    };
    const double S =
        seite(1, 0) + seite(2, 0) + seite(1, 1) + seite(2, 1) + seite(1, 3) + seite(2, 3);
    const double sl2 = seite(2, 0) + seite(2, 1) + std::min(seite(2, 2), seite(2, 3));
    const double sl1 = seite(1, 0) + seite(1, 8) + std::min(seite(1, 9), seite(1, 10));
    const double fa = 0.2 * S / g, fb = 0.25 * S / g;
    const double x1 = l * sl1 / S, x2 = l * sl2 / S;
    h.mdreh[1] = fa * (l / 2 - x1);
    h.mdreh[2] = -fa * (l / 2 - x2);
    h.mdreh[3] = -fb * (l / 2 - x1);
    h.mdreh[4] = fb * (l / 2 - x2);
    h.mdreh[5] = -30 * (l / 2 - x1);
    h.mdreh[6] = 30 * (l / 2 - x2);
    h.fantr = fa / 2;
    h.fbrems = fb / 2;
    // Buffers: ½ m v² at 70 % of the speed into F = k u^(1/ξ − 1); ξ = 0.5 is linear.
    const double katze = k.werte[1], hub = k.werte[2] + k.werte[3];
    const auto linear = [&](double E, double Fmax, double Umax, int i, double mal) {
        const double K = Fmax * 1000 / (Umax / 1000);
        const double u = std::sqrt(2 * E / K);
        h.puffer[i] = K * u / 1000 * mal;
        h.pufferweg[i] = u * 1000;
    };
    const double ek = 0.5 * std::pow(40 * 70 / 6000.0, 2), et = 0.5 * std::pow(20 * 70 / 6000.0, 2);
    linear((h.brückenmasse + katze) * ek / 2, 60, 100, 0, 1);
    const double x = (l123 - l12 + l123 - l1) / 2;  // axles mirrored after the backward pass
    linear((h.brückenmasse / 2 + katze * (l - x) / l) * ek, 60, 100, 2, 1);
    linear(h.brückenmasse / 2 * ek, 60, 100, 3, 1);
    linear(katze * et / 2, 20, 60, 1, 2);
    h.fantrkatz = 0.15 * (katze + hub) / 1000;
    h.fbremskatz = 0.2 * (katze + hub) / 1000;
    // Skewing, flanges: α = 0.001 + 0.75·20/4 000 + 0.1·65/4 000, f = μ0 (1 − e^(−250 α)),
    // direction 1: wheels 1 and 3 at a; without coupling h = Σ Q e² / Σ Q e.
    h.alpha = 0.001 + 15 / a + 6.5 / a;
    const double f = 0.3 * (1 - std::exp(-250 * h.alpha));
    for (int c = 1; c <= 2; ++c) {
        double Q[5];
        for (int w = 1; w <= 4; ++w) Q[w] = h.radlast[w][(w <= 2) == (c == 1) ? 17 : 18];
        const double e[5] = {0, a, 0, a, 0};
        double qe = 0, qe2 = 0;
        for (int w = 1; w <= 4; ++w) qe += Q[w] * e[w], qe2 += Q[w] * e[w] * e[w];
        double summe = 0;
        for (int w = 1; w <= 4; ++w) {
            const double y = f * Q[w] * (1 - e[w] * qe / qe2);
            summe += y;
            h.ykraft[c][w] = c == 1 ? -y : y;
        }
        h.ykraft[c][5] = c == 1 ? summe : -summe;
    }
    return h;
}

database::Katzdatensatz katze(const Kapiteltest& t) {
    const auto k =
        database::leseKatze(t.db() / "ZKatze" / "ZK 20t", database::Katzenart::zweischienen);
    EXPECT_TRUE(k);
    return *k;
}

TEST(Kranbahnlasten, VierRaederVonHandGerechnet) {
    Beispiel t;
    bool ok = false;
    const Kranbahnwerte w = t.rechnen(0, ok);
    ASSERT_TRUE(ok);
    const Hand h = handrechnung(katze(t));
    for (size_t r : {0, 1, 2, 3, 8, 9, 10, 15, 16, 17, 18})
        for (size_t rad = 1; rad <= 4; ++rad)
            EXPECT_HAND(w.radlast[rad][r], h.radlast[rad][r]) << "row " << r << " wheel " << rad;
    for (size_t r : {4, 5, 6, 7, 11, 12, 13, 14})
        for (size_t rad = 1; rad <= 4; ++rad) EXPECT_EQ(w.radlast[rad][r], 0);
    EXPECT_HAND(w.hakenanfahrmass[1], h.hak1);
    EXPECT_HAND(w.hakenanfahrmass[2], h.hak2);
    for (size_t i = 1; i <= 6; ++i) EXPECT_HAND(w.mdreh[i], h.mdreh[i]) << i;
    EXPECT_HAND(w.fantr, h.fantr);
    EXPECT_HAND(w.fbrems, h.fbrems);
    EXPECT_HAND(w.pufferkr1991[1], h.puffer[2]);
    EXPECT_HAND(w.pufferkr1991[2], h.puffer[3]);
    EXPECT_NEAR(w.schräglaufalpha, h.alpha, 1e-7);
    for (size_t c = 1; c <= 2; ++c)
        for (size_t j = 1; j <= 5; ++j) EXPECT_NEAR(w.ykraft[1][c][j], h.ykraft[c][j], 1e-3);
    EXPECT_EQ(w.führung, 0);
    EXPECT_EQ(w.radstand, 4000);
    EXPECT_EQ(w.führungsmass, 4300);
    // The printed values are those of the hand calculation.
    const platform::RecorderOutput& r = *t.letzte;
    EXPECT_TRUE(r.findText("Kranbahnbelastung nach EN 15011"));
    const auto texte = r.texts();
    // The n-th text after the (m+1)-th occurrence of a text.
    const auto nach = [&](const std::string& text, int n, int m = 0) {
        for (size_t i = 0; i + static_cast<size_t>(n) < texte.size(); ++i)
            if (texte[i] == text && m-- == 0) return gedruckt(texte[i + static_cast<size_t>(n)]);
        ADD_FAILURE() << text;
        return 0.0;
    };
    for (int rad = 1; rad <= 4; ++rad) {
        EXPECT_NEAR(nach(common::drucktext(314), rad), h.radlast[rad][0], 0.006);
        EXPECT_NEAR(nach(common::drucktext(329), rad), h.radlast[rad][15], 0.006);
        EXPECT_NEAR(nach(common::drucktext(330), rad), h.radlast[rad][16], 0.006);
    }
    EXPECT_NEAR(nach(common::drucktext(22), 1), -h.mdreh[2] / 4000, 0.006);
    EXPECT_NEAR(nach(common::drucktext(22), 2), -h.mdreh[1] / 4000, 0.006);
    EXPECT_NEAR(nach(common::drucktext(24), 2), -h.mdreh[5] / 4000, 0.006);
    EXPECT_NEAR(nach("Pu = ", 1), h.puffer[0], 0.0006);
    EXPECT_NEAR(nach(common::drucktext(33), 1), h.puffer[1], 0.0006);
    EXPECT_NEAR(nach(common::drucktext(30), 1), h.fantr, 0.0006);
    EXPECT_NEAR(nach(common::drucktext(31), 1), h.fbrems, 0.0006);
    EXPECT_NEAR(nach(common::drucktext(34), 1, 1), h.fantrkatz, 0.0006);
    EXPECT_NEAR(nach(common::drucktext(35), 1, 1), h.fbremskatz, 0.0006);
    for (int j = 1; j <= 5; ++j)
        EXPECT_NEAR(nach(common::drucktext(15), j, 1), h.ykraft[1][j], 0.006) << j;
    // Wheel-load table: header and rows 0, 1, 2, 3, 8, 9, 10, 15, 16.
    EXPECT_TRUE(r.findText(" R2.2"));
    EXPECT_FALSE(r.findText(common::drucktext(318)));
    // The skewing line's μ0 0.3 with its leading zero, in the report's number format.
    EXPECT_TRUE(r.findText("0.3;"));
    for (const DrawOp& op : r.opsOf(DrawOp::Kind::Text)) {
        EXPECT_EQ(op.text.find("nan"), std::string::npos);
        EXPECT_EQ(op.text.find("inf"), std::string::npos);
    }
}

TEST(Kranbahnlasten, KatzeImDrittenPlatzZaehlt) {
    Beispiel t;
    bool ok = false;
    const Kranbahnwerte erster = t.rechnen(2, ok);
    auto z = zeilen(lies(t.akt() / "Krandaten"));
    z[6] = "\"0\"";
    z[12] = "\"ZK 20t\"";
    schreibe(t.akt() / "Krandaten", zeilentext(z));
    const Kranbahnwerte dritter = t.rechnen(2, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(dritter.anzahlkatzen, 1);
    EXPECT_EQ(dritter.radlast, erster.radlast);
    EXPECT_EQ(dritter.fi2, erster.fi2);
}

TEST(Kranbahnlasten, NurRechnenLiefertDieselbenWerte) {
    Beispiel t;
    bool ok = false;
    const Kranbahnwerte gedruckt = t.rechnen(0, ok);
    ASSERT_TRUE(ok);
    // Compute-only: nothing drawn, the output object's origin and pages untouched.
    auto recorder = std::make_unique<platform::RecorderOutput>();
    platform::RecorderOutput& r = *recorder;
    common::druckersetzen(std::move(recorder));
    common::ausgabestart(4200, false, t.fenster);
    auto& a = common::ausgabe();
    a.setScaleTop(-7);
    a.setScaleLeft(-3);
    a.setCurrentY(55);
    Kranbahnwerte w;
    ok = false;
    Kranbahnlasten(t.z, ok, 2, w);
    EXPECT_TRUE(ok);
    EXPECT_EQ(a.ScaleTop(), -7);
    EXPECT_EQ(a.ScaleLeft(), -3);
    EXPECT_EQ(a.CurrentY(), 55);
    EXPECT_TRUE(r.texts().empty());
    EXPECT_EQ(r.pageCount(), 1);
    common::ausgabeende(false);
    EXPECT_EQ(w.radlast, gedruckt.radlast);
    EXPECT_EQ(w.ykraft, gedruckt.ykraft);
    EXPECT_EQ(w.mdreh, gedruckt.mdreh);
    EXPECT_EQ(w.pufferkr1991, gedruckt.pufferkr1991);
    EXPECT_EQ(w.fantr, gedruckt.fantr);
    EXPECT_EQ(w.fbrems, gedruckt.fbrems);
    EXPECT_EQ(w.hakenanfahrmass, gedruckt.hakenanfahrmass);
}

TEST(Kranbahnlasten, FehlendeDateiMeldung21) {
    for (const std::string datei : {"Krandaten", "Girder", "Antriebsdaten", "kt", "katze"}) {
        SCOPED_TRACE(datei);
        Beispiel t;
        if (datei == "kt")
            fs::remove(t.db() / "ZKopftr2" / "ZKT2 450x300");
        else if (datei == "katze")
            fs::remove(t.db() / "ZKatze" / "ZK 20t");
        else
            fs::remove(t.akt() / datei);
        bool ok = true;
        t.rechnen(2, ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(t.dialoge.wasShown("Die Angaben sind unvollständig"));
        EXPECT_TRUE(t.letzte->texts().empty());
    }
    // The eight-wheel crane without its coupling file.
    Beispiel t;
    t.z.krantyp = core::Krantyp::zweiträgerAchtrad;
    fs::copy(t.db() / "ZKopftr4" / "ZKT4 600x350", t.db() / "ZKopftr4" / "ZKT2 450x300");
    auto b = zeilen(lies(t.akt() / "Basisdaten"));
    b[2] = "#FALSE#";
    b[3] = "#TRUE#";
    schreibe(t.akt() / "Basisdaten", zeilentext(b));
    bool ok = true;
    t.rechnen(2, ok);
    EXPECT_EQ(t.z.krantyp, core::Krantyp::zweiträgerAchtrad);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(t.dialoge.wasShown("Die Angaben sind unvollständig"));
}

TEST(Kranbahnlasten, SpannweiteOderRadstandNullIstKapitelfehler) {
    for (const int zeile : {-1, 2}) {
        Beispiel t;
        if (zeile < 0) {
            auto b = zeilen(lies(t.akt() / "Basisdaten"));
            b[5] = "0";  // span
            schreibe(t.akt() / "Basisdaten", zeilentext(b));
        } else {
            auto z = zeilen(lies(t.akt() / "Krandaten"));
            z[static_cast<size_t>(zeile)] = "0";  // wheel base
            schreibe(t.akt() / "Krandaten", zeilentext(z));
        }
        bool ok = true;
        Kranbahnwerte w;
        EXPECT_THROW(t.drucken([&](Berichtszustand& b) { Kranbahnlasten(b, ok, 0, w); }),
                     std::domain_error);
        EXPECT_FALSE(ok);
        for (const auto& rad : w.radlast)
            for (const float v : rad) EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(Kranbahnlasten, OhneKatzeNurBrueckenlasten) {
    Beispiel t;
    auto z = zeilen(lies(t.akt() / "Krandaten"));
    z[6] = "\"0\"";
    schreibe(t.akt() / "Krandaten", zeilentext(z));
    bool ok = false;
    const Kranbahnwerte w = t.rechnen(0, ok);
    ASSERT_TRUE(ok);
    const Hand h = handrechnung(katze(t));
    // Without the trolley's buffer mass the dead row is 5 kg lighter per wheel; the girders
    // stand elsewhere without a trolley gauge, the row's sum stays.
    double summe = 0, hand = 0;
    for (size_t rad = 1; rad <= 4; ++rad) {
        summe += w.radlast[rad][0];
        hand += h.radlast[rad][0] - 5 * 9.81 / 1000;
    }
    EXPECT_NEAR(summe, hand, 1e-3);
    for (size_t rad = 1; rad <= 4; ++rad) {
        for (size_t r = 1; r <= 14; ++r) EXPECT_EQ(w.radlast[rad][r], 0);
        EXPECT_EQ(w.radlast[rad][15], w.radlast[rad][0]);
        EXPECT_EQ(w.radlast[rad][16], w.radlast[rad][0]);
    }
    for (const auto& B : w.ykraft)
        for (const auto& c : B)
            for (const float v : c) EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(std::isfinite(w.pufferkr1991[1]));
    // Header and rows 0, 1, 8, 15, 16.
    EXPECT_TRUE(t.letzte->findText(common::drucktext(322)));
    EXPECT_FALSE(t.letzte->findText(common::drucktext(316)));
}

// The sample turned into an eight-wheel crane: end carriage ZKT4 600x350, wheel bases 7 000
// and 2 000, the coupling of the eight-wheel sample, a trolley gauge of 3 400.
struct Achtrad : Kapiteltest {
    Achtrad() : Kapiteltest("Zweiträger", 2) {
        auto b = zeilen(lies(akt() / "Basisdaten"));
        b[2] = "#FALSE#";
        b[3] = "#TRUE#";
        schreibe(akt() / "Basisdaten", zeilentext(b));
        auto z = zeilen(lies(akt() / "Krandaten"));
        z[2] = "7000";
        z[3] = "2000";
        z[17] = "\"ZKT4 600x350\"";
        schreibe(akt() / "Krandaten", zeilentext(z));
        fs::copy(fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / "Zweiträger8" / "Koppel",
                 akt() / "Koppel");
        // A trolley gauge that puts each girder on its own sub-carriage.
        const fs::path katze = db() / "ZKatze" / "ZK 20t";
        auto k = zeilen(lies(katze));
        k[13] = "3400";
        schreibe(katze, zeilentext(k));
    }
    // The project's files as a report run reads them now.
    Berichtsdateien dateien() const {
        return berichtsdateienlesen(akt(), bericht::datenbank(z), z.kranform());
    }
    Kranbahnordner ordner(const Berichtsdateien& dateien) const {
        const Datenbankordner db = bericht::datenbank(z);
        return {akt(),         z.projekt.pathtext,
                db.pathdbZkt2, db.pathdbZkt4,
                db.pathdbHKkt, db.pathdbHProfKT,
                db.pathdbZk,   db.pathdbZHKk,
                false,         0,
                dateien};
    }
    // The runway's reading stage on the files as they stand; false when one is missing.
    bool lesen(Kranbahndaten& d, Kranbahnwerte& v) const {
        d.krantyp = core::Krantyp::zweiträgerAchtrad;
        v.span = 18000;
        const Berichtsdateien gelesen = dateien();
        return kranbahndatenlesen(ordner(gelesen), d, v);
    }
};

TEST(Kranbahnlasten, AchtRaeder) {
    Achtrad t;
    bool ok = false;
    Kranbahnwerte w;
    const auto& r = t.drucken([&](Berichtszustand& b) { Kranbahnlasten(b, ok, 0, w); });
    ASSERT_TRUE(ok);
    const auto katze =
        database::leseKatze(t.db() / "ZKatze" / "ZK 20t", database::Katzenart::zweischienen);
    ASSERT_TRUE(katze);
    ASSERT_EQ(katze->maße[database::spalteSk], 3400);
    for (const char* spalte : {" R1.1", " R1.4", " R2.1", " R2.4", " Y-1.3", " Y-2.4", " Y-F"})
        EXPECT_TRUE(r.findText(spalte)) << spalte;
    // Nine skewing columns: eight wheels and the guide force, all finite.
    const auto texte = r.texts();
    const auto zeile = std::find(texte.begin(), texte.end(), common::drucktext(17));
    ASSERT_NE(zeile, texte.end());
    const auto zweite = std::find(zeile + 1, texte.end(), common::drucktext(17));
    ASSERT_NE(zweite, texte.end());
    ASSERT_GE(texte.end() - zweite, 10);
    double führung = 0, räder = 0;
    for (int j = 1; j <= 9; ++j) (j < 9 ? räder : führung) += gedruckt(*(zweite + j));
    EXPECT_NEAR(führung, -räder, 0.05);  // case 2: the guide force against the wheels
    for (size_t rad = 1; rad <= 8; ++rad) {
        EXPECT_GT(w.radlast[rad][0], 0);
        EXPECT_GE(w.radlast[rad][15], w.radlast[rad][16]);
    }
    // The end plates: each sub-carriage's two plates by the lever rule, 4 P in all.
    const fs::path satz = t.db() / "ZKopftr4" / "ZKT4 600x350";
    const auto masse = [&] {
        Kranbahndaten d;
        Kranbahnwerte v;
        EXPECT_TRUE(t.lesen(d, v));
        return std::accumulate(d.radeigenmasse.begin(), d.radeigenmasse.end(), 0.0);
    };
    const double vorher = masse();
    auto k = zeilen(lies(satz));
    k[19] = std::to_string(std::stod(k[19]) + 100);
    schreibe(satz, zeilentext(k));
    EXPECT_NEAR(masse() - vorher, 400, 0.01);
}

// The girder code as the runway takes it: rounded half to even, as the girder's values and the
// statics read it (10.6 is the box 11 with its rail records, not 10 below the boxes), the sign
// the rail's side; a text, a number beyond 16 bits or two fields spoil it.
TEST(Kranbahnlasten, GirderCodeAsStored) {
    Achtrad t;
    const auto girder = zeilen(lies(t.akt() / "Girder"));
    const auto lesen = [&](const std::string& code) {
        auto z = girder;
        z[0] = code;
        schreibe(t.akt() / "Girder", zeilentext(z));
        Kranbahndaten d;
        Kranbahnwerte v;
        if (!t.lesen(d, v)) return std::string("none");
        std::ostringstream text;
        text << std::hexfloat << d.querschnittstypen[1].wert() << (d.innenschiene[1] ? "+" : "-")
             << " " << d.trägerhöhe[1] << " " << d.schienenversatz[1] << " " << d.ktlast1[1][1];
        return text.str();
    };
    const std::string gut = lesen("11");
    EXPECT_EQ(gut.substr(0, 3), "11+");
    EXPECT_EQ(lesen("-11").substr(0, 3), "11-");
    for (const char* code : {"x", "1E39", "70000", "a,b"}) EXPECT_EQ(lesen(code), "none") << code;
    for (const auto& [code, wie] : {std::pair{"11.9", "12"},
                                    {"", "0"},
                                    {"1.7", "2"},
                                    {"10.6", "11"},
                                    {"-10.6", "-11"},
                                    {"11.5", "12"},
                                    {"12.5", "12"}})
        EXPECT_EQ(lesen(code), lesen(wie)) << code;
}

// Koppel and Antriebsdaten written where letter case is ignored are the runway's in any spelling,
// taken from the run's record: the loads stay those of the files under their own names.
TEST(Kranbahnlasten, CouplingAndDriveDataNamedInOtherLetterCase) {
    Achtrad t;
    const auto lasten = [&] {
        Kranbahndaten d;
        Kranbahnwerte v;
        std::vector<float> werte;
        if (!t.lesen(d, v)) return werte;
        werte.assign(d.radeigenmasse.begin(), d.radeigenmasse.end());
        werte.insert(werte.end(), {d.vkran, d.beschlkran, d.fmaxpuffer, v.fantr, v.fbrems,
                                   static_cast<float>(d.antriebsoption)});
        return werte;
    };
    const std::vector<float> vorher = lasten();
    ASSERT_FALSE(vorher.empty());
    // The drive data's crane speed, 40 m/min.
    EXPECT_EQ(vorher[9], 40);
    fs::rename(t.akt() / "Koppel", t.akt() / "koppel");
    fs::rename(t.akt() / "Antriebsdaten", t.akt() / "ANTRIEBSDATEN");
    EXPECT_EQ(lasten(), vorher);

    // The coupling taken is the file so named: its rod 24 mm thick in place of 12 weighs
    // (250 + 200) · 2 · 12 · 1 000 mm · 7.85e-6 kg/mm³ = 84.78 kg more. There is a coupling on
    // each side; its inner wheels take it by the lever rule and the outer ones give the lever's
    // share back, so the eight wheels carry 2 · 84.78 = 169.56 kg more.
    auto k = zeilen(lies(t.akt() / "koppel"));
    ASSERT_EQ(k[4], "\"12\"");
    k[4] = "\"24\"";
    schreibe(t.akt() / "koppel", zeilentext(k));
    const std::vector<float> dicker = lasten();
    ASSERT_FALSE(dicker.empty());
    const auto summe = [](const std::vector<float>& w) {
        return std::accumulate(w.begin(), w.begin() + 9, 0.0);
    };
    EXPECT_NEAR(summe(dicker) - summe(vorher), 169.56, 0.01);
}

TEST(Kranbahnlasten, Haengekran) {
    Kapiteltest t("HängeZ", 3);
    bool ok = false;
    Kranbahnwerte w;
    const auto& r = t.drucken([&](Berichtszustand& b) { Kranbahnlasten(b, ok, 0, w); });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(r.findText(common::drucktext(375)));
    // End strut 7 808.124 mm² over the girders' mean top flange (300) plus the trolley gauge.
    const auto k =
        database::leseKatze(t.db() / "HK2TKatze" / "HK 5t", database::Katzenart::hängekran);
    ASSERT_TRUE(k);
    EXPECT_NEAR(w.endstablast, 7808.124 * (300 + k->maße[database::spalteSk]) * 7.85 / 2e6, 1e-3);
    // Hook approaches from the runways: the end stop less the cantilever of that side.
    EXPECT_FLOAT_EQ(
        w.hakenanfahrmass[1],
        150 + (k->anordnung == 0 ? k->maße[9] : std::min(k->maße[4], k->maße[5])) - 800);
    for (size_t rad = 1; rad <= 4; ++rad)
        for (size_t zeile = 0; zeile <= 18; ++zeile)
            EXPECT_TRUE(std::isfinite(w.radlast[rad][zeile]));
}

// An asymmetric end carriage of the suspension crane (wheel base R = 5 000, R1 = 1 500): the
// bridge hangs R1 from the carriage's first wheel and R - R1 = 3 500 from its second, that is
// R/2 - R1 = 1 000 nearer the first wheel than on the symmetric carriage. A row's load S on the
// carriage, whose resultant stands e from the symmetric carriage's middle towards wheel 1, gives
// by moments about the second wheel S (R/2 + e) / R to wheel 1 there and S (R/2 + e + 1 000) / R
// here: wheel 1 takes 1 000 / 5 000 S = 0.2 S more, wheel 2 as much less (moments about wheel 1),
// and the two together still S. So in every trolley and lifted-load row (1 to 14), at both end
// carriages (wheels 1 and 2, 3 and 4); the dead-load row also holds the carriage's own masses,
// which stand on its wheels whatever the bridge does.
TEST(Kranbahnlasten, AnAsymmetricEndCarriageSharesTheLoadByItsLevers) {
    Kapiteltest t("HängeZ", 3);
    const auto rechnen = [&](bool asymm) {
        t.z.KtAsymm = asymm;
        t.z.radstand1 = asymm ? 1500 : 0;
        bool ok = false;
        Kranbahnwerte w;
        t.drucken([&](Berichtszustand& b) { Kranbahnlasten(b, ok, 0, w); });
        EXPECT_TRUE(ok);
        return w;
    };
    const Kranbahnwerte symm = rechnen(false), asymm = rechnen(true);
    ASSERT_FLOAT_EQ(asymm.radstand, 5000);
    ASSERT_FLOAT_EQ(asymm.radstand1, 1500);
    int belastet = 0;
    for (size_t zeile = 1; zeile <= 14; ++zeile)
        for (size_t erstes : {1, 3}) {
            SCOPED_TRACE("row " + std::to_string(zeile) + " wheel " + std::to_string(erstes));
            const double S = symm.radlast[erstes][zeile] + symm.radlast[erstes + 1][zeile];
            EXPECT_HAND(asymm.radlast[erstes][zeile], symm.radlast[erstes][zeile] + 0.2 * S);
            EXPECT_HAND(asymm.radlast[erstes + 1][zeile],
                        symm.radlast[erstes + 1][zeile] - 0.2 * S);
            EXPECT_HAND(asymm.radlast[erstes][zeile] + asymm.radlast[erstes + 1][zeile], S);
            if (S != 0) ++belastet;
        }
    EXPECT_GT(belastet, 0);
}

TEST(Kranbahnlasten, BerichtslaufKenntDasKapitel) {
    Beispiel t;
    const Kapitelprozeduren p = kapitelprozeduren();
    ASSERT_TRUE(p.Kranbahnlasten);
    bool ok = false;
    Kranbahnwerte w;
    t.drucken([&](Berichtszustand& b) { p.Kranbahnlasten(b, ok, 0, w); });
    EXPECT_TRUE(ok);
    EXPECT_GT(w.radlast[1][15], 0);
}

TEST(Kranbahnlasten, BeispielAlsPdf) {
    Kapiteltest t("Zweiträger", 1);
    const fs::path pdf = t.ordner.path() / "Kranbahn.pdf";
    bool ok = false;
    Kranbahnwerte w;
    t.pdf([&](Berichtszustand& b) { Kranbahnlasten(b, ok, 0, w); }, pdf);
    ASSERT_TRUE(ok);
    if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
        fs::copy_file(pdf, fs::path(ordner) / "Kranbahn.pdf", fs::copy_options::overwrite_existing);
    const std::string text = common::test::pdftext(pdf);
    for (const char* t : {"Kranbahnbelastung nach EN 15011", "R2.2", "max. Radlast", "Notbremse",
                          "Kranpuffer", "Schräglauf", "Y-F", "μ0", "α"})
        EXPECT_NE(text.find(t), std::string::npos) << t;
    EXPECT_EQ(text.find("nan"), std::string::npos);
}

TEST(Kranbahnlasten, StrutAreaIsTheEighthItemAsStored) {
    core::test::TempDir ordner;
    EXPECT_EQ(endstabfläche(ordner.path()), 0);
    for (const auto& [name, gut] : test::stabbeispiele(ordner.path()))
        for (const test::Stabfall& f : test::stabfälle(name, gut)) {
            SCOPED_TRACE(f.name);
            std::ofstream(ordner.path() / "Endstab", std::ios::binary) << f.inhalt;
            // Items counted across lines: a line of two items moves the area on.
            const std::vector<std::string> posten = f.posten(1);
            EXPECT_EQ(endstabfläche(ordner.path()),
                      posten.size() >= 8 ? core::textzuzahl(posten[7]) : 0);
        }
}

}  // namespace
}  // namespace torvel::duo
