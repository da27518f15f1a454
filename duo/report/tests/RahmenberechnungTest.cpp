#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>

#include "core/tests/TempDir.h"
#include "duo/compute/rahmen/Rahmenberechnung.h"
#include "duo/compute/rahmen/tests/Rahmenfall.h"
#include "duo/report/tests/Loeserinstallation.h"

namespace torvel::rahmen {
namespace {

namespace fs = std::filesystem;
using core::test::TempDir;
using Installation = duo::test::Löserinstallation;

constexpr int QZ = 2, MY = 4;

struct Ergebnis {
    Rahmenlauf lauf;
    std::unique_ptr<Rahmentabellen> t = std::make_unique<Rahmentabellen>();
};

Ergebnis rechnen(Rahmenargumente& a, const Installation& i) {
    Ergebnis e;
    e.lauf = rahmenberechnung(a, *e.t, i.umgebung);
    return e;
}

// The system in Übergabe4.dat is symmetric and positive definite, and the solution read
// back satisfies it.
void systemgeprüft(const Installation& i, int n) {
    const fs::path ben = i.umgebung.löser.pathben;
    const test::Gleichungssystem s = test::systemlesen(ben / "Übergabe4.dat");
    const test::Loesung x = test::loesunglesen(ben / "Übergabe3.dat");
    ASSERT_EQ(s.n, n);
    ASSERT_EQ(s.nrhs, 67);
    ASSERT_EQ(x.n, n);
    double gross = 0;
    for (int r = 1; r <= n; ++r) gross = std::max(gross, std::abs(s.A(r, r)));
    for (int r = 1; r <= n; ++r)
        for (int c = r + 1; c <= n; ++c)
            ASSERT_NEAR(s.A(r, c), s.A(c, r), 1e-13 * gross) << r << "," << c;
    // Cholesky: every pivot positive.
    std::vector<double> l(static_cast<std::size_t>(n * n));
    auto L = [&](int r, int c) -> double& {
        return l[static_cast<std::size_t>((r - 1) * n + c - 1)];
    };
    for (int j = 1; j <= n; ++j) {
        double d = s.A(j, j);
        for (int k = 1; k < j; ++k) d -= L(j, k) * L(j, k);
        ASSERT_GT(d, 0) << "pivot " << j;
        L(j, j) = std::sqrt(d);
        for (int r = j + 1; r <= n; ++r) {
            double v = s.A(r, j);
            for (int k = 1; k < j; ++k) v -= L(r, k) * L(j, k);
            L(r, j) = v / L(j, j);
        }
    }
    // K·X = B to the accuracy of an LU solve: relative to the row's size times the
    // solution's.
    for (int lc = 1; lc <= 67; ++lc) {
        double xmax = 0;
        for (int c = 1; c <= n; ++c) xmax = std::max(xmax, std::abs(x.X(c, lc)));
        for (int r = 1; r <= n; ++r) {
            double kx = 0, zeile = 0;
            for (int c = 1; c <= n; ++c) {
                kx += s.A(r, c) * x.X(c, lc);
                zeile = std::max(zeile, std::abs(s.A(r, c)));
            }
            ASSERT_NEAR(kx, s.B(r, lc), 1e-9 * zeile * xmax + 1e-9 * std::abs(s.B(r, lc)))
                << "case " << lc << " row " << r;
        }
    }
}

// The girders alone: no masses, no drives, no torques, end carriages all but free to twist.
Rahmenargumente frei(int krantyp) {
    Rahmenargumente a = test::beispielkran(krantyp);
    a.kopfträgertorsion = 10;
    a.einzelmassenanzahl = 0;
    a.streckenmassenanzahl = 0;
    a.antriebsmasse = 0;
    a.ktrbreite = 0;
    a.exzentrizität = {0, 0, 0};  // the rail's torque would tilt the end carriages
    return a;
}

TEST(Rahmenberechnung, SymmetricCraneAgainstTheSimpleBeam) {
    TempDir dir;
    const Installation inst(dir.path());
    Rahmenargumente a = frei(1);
    const Ergebnis e = rechnen(a, inst);
    ASSERT_TRUE(e.lauf.rechnungok) << e.lauf.fehler.meldung << e.lauf.fehler.text;
    EXPECT_TRUE(e.t->gefüllt);
    EXPECT_EQ(a.anschlusslänge, 100.0f);
    systemgeprüft(inst, 65);

    const double L = 20000, EI = 206100 * 8e9, EA = 206100 * 20000.0;
    const double q = double(float(20000 * 7.85 * 9.81 / 1e6)) + 0.5;
    const test::Loesung x = test::loesunglesen(inst.umgebung.löser.pathben / "Übergabe3.dat");
    for (int g = 1; g <= 2; ++g) {
        const auto& T = e.t->trägerschnittkräfte;
        // Dead load (downward, so the signed q is negative): the moment of the simply
        // supported span, nothing at its ends; both ends see the same shear.
        EXPECT_NEAR(T(g, MY, 1, 2), -q * L * L / 8, 1e-4 * q * L * L / 8) << g;
        EXPECT_NEAR(T(g, MY, 1, 1), 0, 1e-4 * q * L * L / 8) << g;
        EXPECT_NEAR(T(g, QZ, 1, 1), -q * L / 2, 1e-4 * q * L / 2) << g;
        EXPECT_NEAR(T(g, QZ, 1, 3), -q * L / 2, 1e-4 * q * L / 2) << g;
        // After the release the unit cases leave nothing at the girder end.
        for (int lc : {64, 65})
            for (int c = 0; c <= 5; ++c) EXPECT_NEAR(T(g, c, lc, 3), 0, 0.01) << lc << " " << c;
    }
    // Girder 1 runs from node 3 to node 4: rotation about y at its start, x of both ends.
    EXPECT_NEAR(std::abs(x.X(17, 1)), q * L * L * L / (24 * EI), 1e-4 * q * L * L * L / (24 * EI));
    // Unit cases in the system handed over: the couple of case 47 now acts at the girder
    // ends; case 64 keeps its force and lever at wheel 11; the force of case 45 lies at the
    // held point below wheel 9, so nothing of it is left.
    {
        Rahmenmodell m;
        ASSERT_TRUE(rahmentopologie(m, core::Krantyp::zweiträger, 0, a.kopfträgerlängen));
        std::map<int, int> zeile;  // degree of freedom -> row of the system
        int r = 0;
        for (int d = 1; d <= 96; ++d)
            if (m.gleichungsnummern[static_cast<std::size_t>(d)] != 0 && (d < 25 || d > 48))
                zeile[d] = ++r;
        const test::Gleichungssystem sys =
            test::systemlesen(inst.umgebung.löser.pathben / "Übergabe4.dat");
        auto nur = [&](int lc, std::map<int, double> soll) {
            for (const auto& [d, i] : zeile)
                EXPECT_DOUBLE_EQ(sys.B(i, lc), soll.count(d) ? soll[d] : 0.0)
                    << "case " << lc << " dof " << d;
        };
        nur(47, {{2, 0.5}, {14, 0.5}, {8, -0.5}, {20, -0.5}});
        nur(64, {{61, 1}, {65, -150}});
        nur(45, {});
    }
    // End carriage 1 as a beam on its two wheels 4400 apart with 100 mm ends, the girder
    // ends' q·L/2 at the joints 1200 from the wheels, and its own weight.
    {
        const auto& G = e.t->kopfträgerschnittkräfte;
        const double w = 12000 * 7.85 * 9.81 / 1e6, F = q * L / 2, R = F + w * 2300;
        const struct {
            int punkt;
            double Qz, My;
        } punkte[] = {
            {1, F + w * 1000, R * 1200 - w * 1300 * 1300 / 2},  // beside the joint, wheel side
            {2, w * 1000, R * 1200 - w * 1300 * 1300 / 2},      // beside the joint, inside
            {3, 0, R * 2200 - F * 1000 - w * 2300 * 2300 / 2},  // middle
            {5, F + w * 1000, R * 1200 - w * 1300 * 1300 / 2},
        };
        for (const auto& p : punkte) {
            EXPECT_NEAR(std::abs(G(1, QZ, 1, p.punkt)), p.Qz, 1e-4 * F) << p.punkt;
            EXPECT_NEAR(std::abs(G(1, MY, 1, p.punkt)), p.My, 1e-4 * F * 1200) << p.punkt;
        }
    }
    // A lateral force at a wheel, free body of the bridge held as the release leaves it: x at the
    // wheels 11 and 12 of end carriage 1, y at node 13. Wheels 9 and 11 stand on the girder-2
    // side, 10 and 12 on the girder-1 side, each 1200 from its joint. A unit force at wheel 9
    // (case 45): ΣFy = 0 gives nothing at 13, the moment about 11 nothing at 12, so wheel 11
    // takes -1; it crosses the bridge in the girders (N1 + N2 = 1 in every cut) and enters end
    // carriage 1 through the part from the girder-2 joint to wheel 11: Qy = 1, Mz = 1200 at the
    // joint, nothing beside the girder-1 joint. Case 46 at wheel 10 the same on the girder-1 side.
    // End carriage 2 keeps its supports at 9 and 10: case 64 (a unit force at wheel 11) reaches it
    // beside its girder-2 joint.
    {
        const auto& G = e.t->kopfträgerschnittkräfte;
        const auto& T = e.t->trägerschnittkräfte;
        constexpr int N = 0, QY = 1, MZ = 5;
        const struct {
            int lc, kt, punkt, leer, girderpunkt;
        } fälle[] = {{45, 1, 5, 1, 3}, {46, 1, 1, 5, 3}, {64, 2, 5, 1, 1}};
        for (const auto& f : fälle) {
            SCOPED_TRACE(f.lc);
            EXPECT_NEAR(std::abs(G(f.kt, QY, f.lc, f.punkt)), 1, 1e-4);
            EXPECT_NEAR(std::abs(G(f.kt, MZ, f.lc, f.punkt)), 1200, 0.1);
            EXPECT_NEAR(G(f.kt, QY, f.lc, f.leer), 0, 1e-4);
            EXPECT_NEAR(G(f.kt, MZ, f.lc, f.leer), 0, 0.1);
            EXPECT_NEAR(std::abs(T(1, N, f.lc, f.girderpunkt) + T(2, N, f.lc, f.girderpunkt)), 1,
                        1e-4);
        }
    }
    // The solved values at the girder end numbers belong to the end-carriage nodes; the
    // girder ends lie h = 250 above them: x = x(node) + h·θy.
    auto xende = [&](int knoten) {
        return x.X(6 * knoten - 5, 55) + 250 * x.X(6 * knoten - 1, 55);
    };
    EXPECT_NEAR(xende(4) - xende(3), -L / EA, 1e-4 * L / EA);
    EXPECT_NEAR(xende(2) - xende(1), -L / EA, 1e-4 * L / EA);
}

TEST(Rahmenberechnung, EveryCraneTypeThroughTheSolver) {
    const struct {
        int krantyp, koppelart;
        bool endstab;
        int n;
    } faelle[] = {{2, 0, false, 109}, {2, 1, false, 109}, {3, 0, true, 89},
                  {3, 0, false, 89},  {4, 0, false, 65},  {1, 0, false, 65}};
    for (const auto& f : faelle) {
        TempDir dir;
        Installation inst(dir.path());
        if (f.krantyp == 2) test::koppelschreiben(inst.umgebung.projekt.pathakt, f.koppelart);
        if (f.endstab) test::endstabschreiben(inst.umgebung.projekt.pathakt);
        inst.umgebung.projekt.endstabEingegeben = f.endstab;
        // The suspension crane without masses: the span's dead load is symmetric.
        Rahmenargumente a = f.krantyp == 3 ? frei(3) : test::beispielkran(f.krantyp);
        const Ergebnis e = rechnen(a, inst);
        ASSERT_TRUE(e.lauf.rechnungok) << f.krantyp << " " << e.lauf.fehler.meldung;
        systemgeprüft(inst, f.n);
        const auto& T = e.t->trägerschnittkräfte;
        const auto& G = e.t->kopfträgerschnittkräfte;
        // The release covers the unit lateral cases of every wheel, on every crane type.
        for (int lc : {64, 65})
            for (int c = 0; c <= 5; ++c) {
                EXPECT_NEAR(T(1, c, lc, 3), 0, 0.05) << f.krantyp << " " << lc << " " << c;
                EXPECT_NEAR(G(1, c, lc, 3), 0, 0.05) << f.krantyp << " " << lc << " " << c;
            }
        if (f.krantyp == 2) {
            EXPECT_DOUBLE_EQ(a.kopfträgerlängen[7], 800);
            EXPECT_DOUBLE_EQ(a.kopfträgerlängen[6], 9000 / 2.0 - 1600 - 400);
        }
        if (f.krantyp == 3) {
            EXPECT_NEAR(T(1, QZ, 1, 3), T(1, QZ, 1, 1), 1e-3 * std::abs(T(1, QZ, 1, 1)));
            // Cantilevers of 2000 mm under their own weight: q·Lc at the root, q·Lc²/2.
            const double q = float(20000 * 7.85 * 9.81 / 1e6), Lc = 2000;
            const auto& X = e.t->kragarmschnittkräfte;
            for (int g = 1; g <= 2; ++g) {
                // Cantilever 1 ends at the support, cantilever 2 starts there.
                EXPECT_NEAR(std::abs(X(g, 1, MY, 66, 2)), q * Lc * Lc / 2, 1e-3 * q * Lc * Lc);
                EXPECT_NEAR(std::abs(X(g, 1, QZ, 66, 2)), q * Lc, 1e-3 * q * Lc);
                EXPECT_NEAR(X(g, 1, MY, 66, 1), 0, 1e-3 * q * Lc * Lc);
                EXPECT_NEAR(std::abs(X(g, 2, MY, 66, 1)), q * Lc * Lc / 2, 1e-3 * q * Lc * Lc);
                EXPECT_NEAR(X(g, 2, MY, 66, 2), 0, 1e-3 * q * Lc * Lc);
            }
        }
    }
}

TEST(Rahmenberechnung, SecondCallGivesTheSameTables) {
    TempDir dir;
    const Installation inst(dir.path());
    Rahmenargumente a = test::beispielkran(1);
    const Ergebnis erste = rechnen(a, inst);
    ASSERT_TRUE(erste.lauf.rechnungok);
    Rahmentabellen& t = *erste.t;
    const Trägertafel vorher = t.trägerschnittkräfte;
    const Kopfträgertafel kopf = t.kopfträgerschnittkräfte;
    ASSERT_TRUE(rahmenberechnung(a, t, inst.umgebung).rechnungok);
    EXPECT_TRUE(t.trägerschnittkräfte == vorher);
    EXPECT_TRUE(t.kopfträgerschnittkräfte == kopf);
}

TEST(Rahmenberechnung, CouplingAndLengthsThatLeaveNoFrame) {
    TempDir dir;
    Installation inst(dir.path());
    Rahmenargumente a = test::beispielkran(2);
    // Without the coupling file: no analysis and no message.
    Ergebnis e = rechnen(a, inst);
    EXPECT_FALSE(e.lauf.rechnungok);
    EXPECT_EQ(e.lauf.fehler.meldung, 0);
    EXPECT_TRUE(e.lauf.fehler.text.empty());
    EXPECT_FALSE(e.t->gefüllt);
    // Wheel base = 2 (kl1 + kl3) + coupling length: no room, message by coupling type.
    for (int art : {0, 1}) {
        test::koppelschreiben(inst.umgebung.projekt.pathakt, art);
        a = test::beispielkran(2);
        a.kopfträgerlängen[5] = 2 * (1200 + 400) + 800;
        e = rechnen(a, inst);
        EXPECT_FALSE(e.lauf.rechnungok);
        EXPECT_EQ(e.lauf.fehler.meldung, art == 0 ? 225 : 226);
        EXPECT_FALSE(fs::exists(inst.umgebung.löser.pathben / "Übergabe4.dat"));
    }
    a = test::beispielkran(1);
    a.trägerabstand = 0;
    e = rechnen(a, inst);
    EXPECT_EQ(e.lauf.fehler.meldung, 228);
    EXPECT_FALSE(e.lauf.rechnungok);
}

// Runs the analysis with a stand-in solver; the wait is timed.
struct Standin {
    TempDir dir;
    Installation inst;
    Ergebnis e;
    double sekunden = 0;
    explicit Standin(const std::string& skript) : inst(dir.path(), skript) {}
    void rechnen() {
        Rahmenargumente a = test::beispielkran(1);
        const auto start = std::chrono::steady_clock::now();
        e = rahmen::rechnen(a, inst);
        sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    fs::path ben(const char* name) const { return inst.umgebung.löser.pathben / name; }
};

const char* const EINGABE =
    "ein=$(printf %s \"$1\" | tr '?' ' '); aus=$(printf %s \"$2\" | tr '?' ' ')\n";

TEST(Rahmenberechnung, SolverThatHangsIsEndedAtTheTimeOut) {
    Standin s(std::string("echo $$ > \"$(dirname \"$0\")/pid\"\nexec sleep 60\n"));
    s.rechnen();
    EXPECT_FALSE(s.e.lauf.rechnungok);
    EXPECT_EQ(s.e.lauf.fehler.text, "Fehler 1 in NETSOLVE");
    EXPECT_GT(s.sekunden, 5.0);
    EXPECT_FALSE(fs::exists(s.ben("Übergabe2.dat")));
    std::ifstream pid(s.inst.wurzel / "exefiles" / "pid");
    int id = 0;
    ASSERT_TRUE(pid >> id);
    EXPECT_NE(::kill(id, 0), 0);  // no solver left running
    EXPECT_FALSE(s.e.t->gefüllt);
}

TEST(Rahmenberechnung, SolverFailuresAndForeignSolutions) {
    const struct {
        std::string skript, text;
        bool schnell;
    } faelle[] = {
        {std::string(EINGABE) +
             "printf '%s\\r\\n' ' ** Fehler bei Aufruf DGESV Parameter  3mit illegalem Wert' "
             "> \"$aus\"; rm \"$ein\"\n",
         "Fehler 2 in NETSOLVE: 0", true},
        {"exit 0\n", "Fehler 1 in NETSOLVE", true},
        {std::string(EINGABE) +
             "{ echo ' 64 67'; i=0; while [ $i -lt 4288 ]; do echo 1.5; i=$((i+1)); done; } > "
             "\"$aus\"; rm \"$ein\"\n",
         "Fehler 2 in NETSOLVE: 64", true},
        {std::string(EINGABE) +
             "{ echo ' 65 60'; i=0; while [ $i -lt 3900 ]; do echo 1.5; i=$((i+1)); done; } > "
             "\"$aus\"; rm \"$ein\"\n",
         "Fehler 2 in NETSOLVE: 65", true},
        // Takes its input and writes nothing: the solution of an earlier run is gone.
        {std::string(EINGABE) + "rm \"$ein\"\n", "Fehler 2 in NETSOLVE: 0", true},
    };
    for (const auto& f : faelle) {
        Standin s(f.skript);
        std::ofstream(s.ben("Übergabe3.dat")) << " 65 67\n";
        s.rechnen();
        EXPECT_FALSE(s.e.lauf.rechnungok) << f.text;
        EXPECT_EQ(s.e.lauf.fehler.text, f.text);
        EXPECT_LT(s.sekunden, 3.0) << f.text;
        EXPECT_FALSE(s.e.t->gefüllt);
        EXPECT_FALSE(fs::exists(s.ben("Übergabe2.dat"))) << f.text;
    }
    Standin fehlt("-");
    fehlt.rechnen();
    EXPECT_FALSE(fehlt.e.lauf.rechnungok);
    EXPECT_EQ(fehlt.e.lauf.fehler.meldung, 231);
}

TEST(Rahmenberechnung, StaleSolutionOfAnEarlierRunIsNeverRead) {
    TempDir dir;
    {
        const Installation echt(dir.path());
        Rahmenargumente a = test::beispielkran(1);
        ASSERT_TRUE(rechnen(a, echt).lauf.rechnungok);
        ASSERT_TRUE(fs::exists(echt.umgebung.löser.pathben / "Übergabe3.dat"));
        fs::remove(dir.path() / "exefiles" / "NETSOLVE");
    }
    const Installation standin(dir.path(), std::string(EINGABE) + "rm \"$ein\"\n");
    Rahmenargumente a = test::beispielkran(1);
    const Ergebnis e = rechnen(a, standin);
    EXPECT_FALSE(e.lauf.rechnungok);
    EXPECT_EQ(e.lauf.fehler.text, "Fehler 2 in NETSOLVE: 0");
}

TEST(Rahmenberechnung, BlanksInTheWorkFolder) {
    TempDir dir;
    const Installation inst(dir.path() / "mit Leer zeichen", {}, "Max Muster");
    Rahmenargumente a = test::beispielkran(4);
    const Ergebnis e = rechnen(a, inst);
    EXPECT_TRUE(e.lauf.rechnungok) << e.lauf.fehler.text << e.lauf.fehler.meldung;
    EXPECT_TRUE(e.t->gefüllt);
    EXPECT_FALSE(fs::exists(inst.umgebung.löser.pathben / "Übergabe2.dat"));
}

}  // namespace
}  // namespace torvel::rahmen
