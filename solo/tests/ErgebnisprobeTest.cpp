// The proof the optimisation page makes of a result girder: the report's set-up and its
// trolley-wheel static proof on the shipped angle-trolley sample by hand, with and without
// struts, and the proof of a result file on a copy that leaves the project as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "core/Krantyp.h"
#include "core/tests/Dateigrenze.h"
#include "project/report/Katzradnachweis.h"
#include "solo/files/Raddaten.h"
#include "solo/pages/Ergebnisprobe.h"
#include "solo/report/statik/StatikNachweis.h"
#include "solo/tests/Solodruckprobe.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Soloinstallation;
using test::writeBytes;

// The sample's folders as the report run passes them.
Ergebnisprobeauftrag auftrag(const Soloinstallation& inst, int16_t krantyp) {
    Ergebnisprobeauftrag a;
    statik::Statikauftrag& b = a.bericht;
    b.pathakt = inst.projekt();
    b.pathtext = inst.daten() / "TEXTE";
    b.pathdbmaterial = inst.daten() / "DATENBANK" / "Material";
    b.db = Datenbankpfade(inst.daten() / "DATENBANK");
    b.krantyp = torvel::core::einträgerkrantyp(krantyp);
    b.heute = "29.12.2026";
    b.listentext = common::combotextlesen;
    a.girderdatei =
        krantyp == 1 ? project::Girderdatei::winkelkatze : project::Girderdatei::einträger;
    a.werkstoffdaten = b.pathdbmaterial / "Werkstoffdaten";
    a.arbeitsordner = inst.daten() / "probe";
    fs::create_directories(a.arbeitsordner);
    return a;
}

const statik::Katzradkombination* kombination(const statik::Katzradprobe& p, int g, int n,
                                              float s) {
    const auto c = std::find_if(p.kombinationen.begin(), p.kombinationen.end(), [&](const auto& k) {
        return k.gruppe == g && k.nummer == n && k.s == s;
    });
    return c == p.kombinationen.end() ? nullptr : &*c;
}

// The trolley record WK 5t: wheel loads [kN] of wheels 1 and 2, dead load 5.518125 and
// 3.310875, hoist load 37.11859 and 12.37286 or 24.74573 and 24.74573; with struts their
// moments [kN mm] 2483.156 and 1489.894, 22271.15 and 7423.718, 14847.44 and 14847.44;
// φ2 1.104533, φ2,c 1.145333; γ n 1.
constexpr double R11 = 5.518125, R12 = 3.310875, R21 = 37.11859, R22 = 12.37286, R31 = 24.74573;
constexpr double M11 = 2483.156, M21 = 22271.15, M31 = 14847.44;
constexpr double fi2 = 1.104533, fi2c = 1.145333;

// F_Rd of the sample's wheel (D 200, line contact, W 40) on the rail 50 wide with edge radius
// r3 5 of HBW 146 (below the wheel's 210, so the rail governs): b = 50 - 2·5 = 40, f1 =
// 0.85 + 0.15·(5/40 - 0.1)/0.7 = 0.855357, f2 0.9 (class 1, rail rigidly supported):
// 0.9·0.855357·(1 - 0.3²)·40·200·π·(7·146)²/1.1/210000/1000 = 79.61 kN, as printed.
// Without struts the trolley has no lever: no shares of the accelerations, one sign per
// combination. A1 +X wheel 1: 1.22·1.1·5.518125 + 1.34·1.104533·37.11859 = 62.34, 78.31 % of
// F_Rd; wheel 2: 1.22·1.1·3.310875 + 1.34·1.104533·24.74573 (the larger hoist case) = 41.07.
TEST(Ergebnisprobe, WinkelkatzeVonHand) {
    Soloinstallation inst("Winkelkatzkran");
    const auto r = katzradprobe(auftrag(inst, 1).bericht);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->katzen.size(), 1u);
    ASSERT_TRUE(r->katzen[0].probe);
    const statik::Katzradprobe& p = *r->katzen[0].probe;
    const double f1 = 0.85 + 0.15 * (5.0 / 40 - 0.1) / 0.7;
    const double FRd =
        0.9 * f1 * 0.91 * 40 * 200 * 3.141592 * (7.0 * 146) * (7.0 * 146) / 1.1 / 210000 / 1000;
    EXPECT_NEAR(FRd, 79.61, 0.005);
    EXPECT_NEAR(p.FRd, FRd, 0.005);
    EXPECT_EQ(p.hebel, 0);
    for (const auto& c : p.kombinationen) EXPECT_EQ(c.s, 1) << c.gruppe << " " << c.nummer;
    const auto* a1 = kombination(p, 1, 1, 1);
    ASSERT_TRUE(a1);
    const double L1 = 1.22 * 1.1 * R11 + 1.34 * fi2 * R21;
    EXPECT_NEAR(a1->tafel(1, 6), L1, 1e-3);
    EXPECT_NEAR(a1->tafel(2, 6), 1.22 * 1.1 * R12 + 1.34 * fi2 * R31, 1e-3);
    EXPECT_NEAR(100 * a1->urteil.Fmax / p.FRd, 78.31, 0.005);
    EXPECT_TRUE(a1->urteil.bestanden());
    EXPECT_TRUE(r->bestanden());
}

// The trolley with struts (Y 150 from the outstand's edge): the lever is the girder's,
// AbstandH = (G3 - G9)/2 + G9 + G8/2 - Y with the top flange G3, the diaphragm G9 600 and the
// web G8 8 of the Girder file, and the moments join the wheel loads over it. C1 wheel 1:
// 1.1·1.1·(R11 + M11/AbstandH) + 1.1·φ2,c·max(R21 + M21/AbstandH, R31 + M31/AbstandH).
//   G3  800: AbstandH 554, 1.21·10.00035 + 1.259866·77.31922 = 109.51
//   G3 1000: AbstandH 654, 1.21·9.31500 + 1.259866·71.17234 = 100.94
// Both above F_Rd 79.61: the section fails.
TEST(Ergebnisprobe, StrebenHebelAusDemTraeger) {
    Soloinstallation inst("Winkelkatzkran");
    test::strebeeins(inst.daten() / "DATENBANK");
    const std::string girder = bytesOf(inst.projekt() / "Girder");
    ASSERT_EQ(girder.rfind("213\r\n0\r\n800\r\n", 0), 0u);
    for (const double G3 : {800.0, 1000.0}) {
        SCOPED_TRACE(G3);
        std::string g = girder;
        g.replace(g.find("800"), 3, std::to_string(static_cast<int>(G3)));
        writeBytes(inst.projekt() / "Girder", g);
        const auto r = katzradprobe(auftrag(inst, 1).bericht);
        ASSERT_TRUE(r);
        ASSERT_TRUE(r->katzen[0].probe);
        const statik::Katzradprobe& p = *r->katzen[0].probe;
        const double AbstandH = (G3 - 600) / 2 + 600 + 8.0 / 2 - 150;
        EXPECT_NEAR(p.hebel, AbstandH, 1e-3);
        const auto* c1 = kombination(p, 3, 1, 1);
        ASSERT_TRUE(c1);
        const double F = 1.1 * 1.1 * (R11 + M11 / AbstandH) +
                         1.1 * fi2c * std::max(R21 + M21 / AbstandH, R31 + M31 / AbstandH);
        EXPECT_NEAR(c1->tafel(1, 6), F, 1e-3);
        EXPECT_FALSE(c1->urteil.erfüllt);
        EXPECT_FALSE(r->bestanden());
    }
}

// The page's proof is the chapter's: on the angle-trolley sample as shipped, with struts
// (outdoors, lever 554, so the accelerations enter every force) and with struts in a storm
// of 45 m/s (the wind on crane, trolley and load then slows the drive below its 0.2 m/s²
// in group B), the static chapter printed from the same files shows, in its order, the design
// wheel forces of the page's record, and lists the section as failed exactly when the record
// fails.
class Kapitelgleich : public test::Solodruckprobe {};

TEST_F(Kapitelgleich, DieSeitePrueftWieDasKapitel) {
    struct Fall {
        bool streben, sturm;
    };
    for (const Fall f : {Fall{false, false}, Fall{true, false}, Fall{true, true}}) {
        SCOPED_TRACE(std::to_string(f.streben) + " " + std::to_string(f.sturm));
        Soloinstallation inst("Winkelkatzkran");
        if (f.streben) test::strebeeins(inst.daten() / "DATENBANK");
        if (f.sturm) {
            std::string basis = bytesOf(inst.projekt() / "Basisdaten");
            const auto v3 = basis.find("\r\n20.0\r\n");
            ASSERT_NE(v3, std::string::npos);
            basis.replace(v3 + 2, 4, "30");
            writeBytes(inst.projekt() / "Basisdaten", basis);
            std::string antrieb = bytesOf(inst.projekt() / "Antriebsdaten");
            const auto kräfte = antrieb.find("\r\n0.2\r\n0.2\r\n\r\n\r\n");
            ASSERT_NE(kräfte, std::string::npos);
            antrieb.replace(kräfte, 16, "\r\n0.2\r\n0.2\r\n8\r\n8\r\n");
            writeBytes(inst.projekt() / "Antriebsdaten", antrieb);
        }
        const auto beweis = katzradprobe(auftrag(inst, 1).bericht);
        ASSERT_TRUE(beweis);
        ASSERT_TRUE(beweis->katzen[0].probe);
        const statik::Katzradprobe& p = *beweis->katzen[0].probe;
        EXPECT_EQ(p.hebel != 0, f.streben);
        EXPECT_EQ(beweis->bestanden(), !f.streben);
        const auto* b1 = kombination(p, 2, 1, 1);
        ASSERT_TRUE(b1);
        if (f.sturm) {
            EXPECT_LT(b1->a, 0.2f);
        } else {
            EXPECT_FLOAT_EQ(b1->a, 0.2f);
        }

        common::combodateisetzen(inst.daten() / "TEXTE" / "Combo.D");
        Berichtszustand z;
        z.projekt.pathakt = inst.projekt();
        z.projekt.pathdb = inst.daten() / "DATENBANK";
        z.projekt.pathtext = inst.daten() / "TEXTE";
        z.projekt.V2025 = true;
        z.krantyp = core::Krantyp::einträgerWinkelkatze;
        z.statusvektor.fill(true);
        r->clear();
        int16_t delta = 0;
        statik::StatikNachweis(z, delta, true, 0, {"B", "A", "K", "O", "An", "Q"});
        const std::vector<std::string> texte = r->texts();
        const auto abschnitt = std::find(texte.rbegin(), texte.rend(), t(478));
        ASSERT_NE(abschnitt, texte.rend());
        auto weiter = abschnitt.base();
        for (const statik::Katzradkombination& c : p.kombinationen)
            for (int rad : {1, 2}) {
                const std::string wert = project::radzahl(c.tafel(rad, 6), "#####0.#0");
                weiter = std::find(weiter, texte.end(), wert);
                ASSERT_NE(weiter, texte.end())
                    << c.gruppe << " " << c.nummer << " " << c.s << " wheel " << rad << " " << wert;
                ++weiter;
            }
        const std::string fehler = t(478) + ": " + t(37);
        EXPECT_EQ(std::count(z.fehlerliste.begin(), z.fehlerliste.end(), fehler),
                  f.streben ? 1 : 0);
    }
}

// A result file proved on a copy of the sample: the sample's own girder passes; with the
// wheels softened in the project's Katzrad it fails, and so does a result the set-up cannot
// read or a missing one. A project without Katzrad is not proved: any result passes. A copy
// that cannot be written in full, as in a full temporary folder, judges nothing. The
// project's girder stays, and no copy is left in the work folder.
TEST(Ergebnisprobe, ErgebnisAufEinerKopie) {
    using enum Ergebnisprobe;
    struct Fall {
        const char* name;
        bool weich, ohneKatzrad, voll;
        const char* ergebnis;  // nullptr: the sample's girder; "": none
        Ergebnisprobe probe;
    };
    const Fall fälle[] = {
        {"sample's girder", false, false, false, nullptr, bestanden},
        {"soft wheels", true, false, false, nullptr, nichtbestanden},
        {"result cut short", false, false, false, "    2\r\n  300\r\n", nichtbestanden},
        {"no result file", false, false, false, "", nichtbestanden},
        {"no Katzrad", false, true, false, "    2\r\n  300\r\n", bestanden},
        {"full work folder", false, false, true, nullptr, ohneKopie},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Soloinstallation inst("sample");
        const Ergebnisprobeauftrag a = auftrag(inst, 0);
        const std::string girder = bytesOf(inst.projekt() / "Girder");
        const fs::path ergebnis = inst.projekt() / "optimierung" / "girder1";
        if (!f.ergebnis)
            writeBytes(ergebnis, girder);
        else if (*f.ergebnis)
            writeBytes(ergebnis, f.ergebnis);
        if (f.weich) {
            Katzraddaten d;
            ASSERT_TRUE(
                katzradrücklesen(inst.projekt(), core::Krantyp::einträgerUntergurtkatze, d).ok());
            for (auto& satz : d.satz)
                if (!satz.hbw.empty()) satz.hbw = "30";
            ASSERT_TRUE(
                katzradschreiben(inst.projekt(), d, core::Krantyp::einträgerUntergurtkatze));
        }
        if (f.ohneKatzrad) fs::remove(inst.projekt() / "Katzrad");
        const std::string katzrad =
            f.ohneKatzrad ? std::string() : bytesOf(inst.projekt() / "Katzrad");
        {
            std::optional<core::test::Dateigrenze> grenze;
            if (f.voll) grenze.emplace(64);
            EXPECT_EQ(katzradbewiesen(a, ergebnis), f.probe);
        }
        EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), girder);
        if (!f.ohneKatzrad) {
            EXPECT_EQ(bytesOf(inst.projekt() / "Katzrad"), katzrad);
        }
        EXPECT_TRUE(fs::is_empty(a.arbeitsordner));
    }
}

// The angle trolley's result in its own layout: the sample's girder passes as shipped and
// fails once the trolley has struts (C1 at 109.51 kN above F_Rd 79.61, worked by hand above).
TEST(Ergebnisprobe, WinkelkatzergebnisMitUndOhneStreben) {
    for (const bool streben : {false, true}) {
        SCOPED_TRACE(streben);
        Soloinstallation inst("Winkelkatzkran");
        if (streben) test::strebeeins(inst.daten() / "DATENBANK");
        const Ergebnisprobeauftrag a = auftrag(inst, 1);
        const std::string girder = bytesOf(inst.projekt() / "Girder");
        const fs::path ergebnis = inst.projekt() / "optimierung" / "girder215";
        writeBytes(ergebnis, girder);
        EXPECT_EQ(katzradbewiesen(a, ergebnis),
                  streben ? Ergebnisprobe::nichtbestanden : Ergebnisprobe::bestanden);
        EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), girder);
        EXPECT_TRUE(fs::is_empty(a.arbeitsordner));
    }
}

}  // namespace
}  // namespace torvel::solo
