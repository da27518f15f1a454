#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/Motorlauf.h"
#include "core/tests/TempDir.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "duo/compute/traeger/Traeger.h"
#include "duo/report/statik/Statikausgabe.h"
#include "duo/report/statik/tests/Beispielprojekt.h"
#include "project/tests/Druckprobe.h"
#include "sectionengine/TORVELCALC.h"

namespace torvel::duo::statik {
namespace {

namespace fs = std::filesystem;

// The sample double-girder project with the shipped database and the built frame solver,
// its chapter run on a recorder.
class Statiklauf : public project::test::Druckprobe {
  public:
    void SetUp() override {
        Druckprobe::SetUp();
        const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data";
        fs::copy(quelle / "ZPROJEKTE" / "Zweiträger", akt, fs::copy_options::recursive);
        fs::copy(quelle / "DATENBANK", db, fs::copy_options::recursive);
        fs::create_directories(wurzel / "exefiles");
        fs::create_symlink(fs::path(TORVEL_BUILD_DIR) / "exefiles" / "NETSOLVE",
                           wurzel / "exefiles" / "NETSOLVE");
        fs::create_directories(ben);
        common::combodateisetzen(quelle / "TEXTE" / "Combo.D");
        zustand();
    }
    // The report state as the report window hands it to the chapter.
    void zustand() {
        const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data";
        z = Berichtszustand{};
        deltasumme = 0;
        z.projekt.pathakt = akt;
        z.projekt.pathdb = db;
        z.projekt.pathtext = quelle / "TEXTE";
        z.projekt.path00 = wurzel;
        z.projekt.pathben = ben;
        z.projekt.V2025 = true;
        z.krantyp = core::Krantyp::zweiträger;
        for (int i : {0, 1, 2, 4, 5}) z.statusvektor[static_cast<std::size_t>(i)] = true;
        z.infofenster = &info;
    }
    void lauf() { statikausgabe(z, deltasumme, tabellen); }
    // The titles the chapter added after its own entry in slot 8.
    std::vector<std::string> titel() const {
        std::vector<std::string> t;
        for (int i = 9; i <= 8 + deltasumme; ++i) t.push_back(z.inhaltstitel.at(std::size_t(i)));
        return t;
    }
    std::string anschluss(int b) const { return "  " + t(189) + " " + std::to_string(b); }
    std::string träger(int b) const { return "  " + t(38) + " " + std::to_string(b); }
    std::string kopfträger(int b) const { return "  " + t(151) + " " + std::to_string(b); }
    void ersetze(const std::string& datei, const std::string& alt, const std::string& neu) {
        test::zeileersetzen(akt / datei, alt, neu);
    }
    // Every file below a folder with its content.
    static std::map<fs::path, std::string> inhalt(const fs::path& ordner) {
        std::map<fs::path, std::string> m;
        for (const auto& e : fs::recursive_directory_iterator(ordner))
            if (e.is_regular_file()) {
                std::ifstream ein(e.path(), std::ios::binary);
                m[e.path()] = std::string((std::istreambuf_iterator<char>(ein)), {});
            }
        return m;
    }

    core::test::TempDir ordner;
    fs::path wurzel = ordner.path(), akt = wurzel / "projekt", db = wurzel / "DATENBANK",
             ben = wurzel / "Benutzer";
    common::Infofenster info;
    Berichtszustand z;
    int16_t deltasumme = 0;
    rahmen::Rahmentabellen tabellen;
};

TEST_F(Statiklauf, SampleCraneRunsEveryProofWithItsContentsEntries) {
    lauf();
    for (const auto& s : dialoge.shown()) ADD_FAILURE() << s.text;
    EXPECT_TRUE(info.infotext.empty()) << info.infotext;
    EXPECT_TRUE(tabellen.gefüllt);
    // Girder 2 takes girder 1's section.
    EXPECT_TRUE(fs::exists(akt / "Girder2"));
    EXPECT_EQ(titel(),
              (std::vector<std::string>{träger(1), träger(2), kopfträger(1), kopfträger(2),
                                        anschluss(1), anschluss(2), "  " + t(440), "  " + t(478)}));
    // Each section starts on its page; none before the chapter's first page.
    for (int i = 10; i <= 8 + deltasumme; ++i)
        EXPECT_GE(z.inhaltseite.at(std::size_t(i)), z.inhaltseite.at(std::size_t(i - 1))) << i;
    EXPECT_TRUE(gedruckt(t(440)));
    EXPECT_TRUE(gedruckt(t(478)));
    // The sample crane passes every static proof: nothing in the failure list, nothing red.
    for (const std::string& f : z.fehlerliste) ADD_FAILURE() << f;
    EXPECT_EQ(r->findText(t(49), true), nullptr);
    EXPECT_TRUE(rot().empty());
    keinunendlich();
}

// A copy of the sample with a static test load of 400 % instead of 125 %: the girders fail in
// C3 (stat.), in red with text 49, and the failure list names girder and combination.
TEST_F(Statiklauf, FailingCopyPrintsText49AndNamesTheGirderCombination) {
    const auto girderzeilen = [this] {
        const std::string c3 = t(360) + " 1, " + t(361) + " C3 (stat.)";
        return std::count_if(z.fehlerliste.begin(), z.fehlerliste.end(),
                             [&c3](const std::string& s) { return s.rfind(c3, 0) == 0; });
    };
    lauf();
    EXPECT_EQ(girderzeilen(), 0);
    ersetze("Basisdaten", "125", "400");
    zustand();
    r->clear();
    lauf();
    EXPECT_EQ(girderzeilen(), 2);  // the stress and weld lines, the buckling lines
    const auto rote = rot();
    EXPECT_NE(std::find(rote.begin(), rote.end(), t(49)), rote.end());
    keinunendlich();
}

struct Wahlfall {
    const char* name;
    int16_t brückenwahl;
    std::vector<const char*> ohne;  // project files taken away
    std::vector<std::string> anschlüsse, räder;
};

TEST_F(Statiklauf, BridgeChoiceAndWheelFilesDecideTheSections) {
    const std::string kran = "  " + t(440), katz = "  " + t(478);
    const std::vector<Wahlfall> fälle = {
        {"beide", 0, {}, {anschluss(1), anschluss(2)}, {kran, katz}},
        {"Nur Br. 1", 1, {}, {anschluss(1)}, {kran, katz}},
        {"Nur Br. 2", 2, {}, {anschluss(2)}, {kran, katz}},
        {"ohne Kranrad", 0, {"Kranrad"}, {anschluss(1), anschluss(2)}, {katz}},
        {"ohne Katzrad", 1, {"Katzrad"}, {anschluss(1)}, {kran}},
        {"ohne beide", 2, {"Kranrad", "Katzrad"}, {anschluss(2)}, {}},
    };
    for (const Wahlfall& f : fälle) {
        SCOPED_TRACE(f.name);
        for (const char* datei : f.ohne) fs::rename(akt / datei, wurzel / datei);
        zustand();
        z.brückenwahl = f.brückenwahl;
        r->clear();
        lauf();
        std::vector<std::string> erwartet;
        for (int b = 1; b <= 2; ++b)
            if (f.brückenwahl == 0 || f.brückenwahl == b) erwartet.push_back(träger(b));
        erwartet.insert(erwartet.end(), {kopfträger(1), kopfträger(2)});
        erwartet.insert(erwartet.end(), f.anschlüsse.begin(), f.anschlüsse.end());
        erwartet.insert(erwartet.end(), f.räder.begin(), f.räder.end());
        EXPECT_EQ(titel(), erwartet);
        const auto hat = [&f](const std::string& s) {
            return std::find(f.räder.begin(), f.räder.end(), s) != f.räder.end();
        };
        EXPECT_EQ(gedruckt(t(440)), hat(kran));
        EXPECT_EQ(gedruckt(t(478)), hat(katz));
        for (const char* datei : f.ohne) fs::rename(wurzel / datei, akt / datei);
    }
}

// A failed check: the box or failure-list line it gives, and the project as it was except
// Girder2.
struct Fehlerfall {
    const char* name;
    std::function<void(Statiklauf&)> vorbereiten;
    std::string meldung;  // text of the one box; empty: none
    std::string liste;    // the one failure-list line; empty: none
    bool träger2 = true;  // Girder2 written before the check
};

TEST_F(Statiklauf, EveryMissingInputEndsTheChapterWithItsMessage) {
    const std::string m15 = common::messagetextlesen(15);
    const fs::path material = db / "Material";
    const std::vector<Fehlerfall> fälle = {
        {"Antriebe nicht fertig", [](Statiklauf& s) { s.z.statusvektor[1] = false; }, m15, "",
         false},
        {"Querschnitt 1 nicht fertig", [](Statiklauf& s) { s.z.statusvektor[5] = false; }, m15, "",
         false},
        {"Krandaten fehlen", [](Statiklauf& s) { fs::remove(s.akt / "Krandaten"); }, m15, ""},
        {"Kopfträger fehlt",
         [](Statiklauf& s) { s.ersetze("Krandaten", "\"ZKT2 450x300\"", "\"ZKT2 999\""); }, m15,
         ""},
        {"Katze fehlt", [](Statiklauf& s) { s.ersetze("Krandaten", "\"ZK 20t\"", "\"ZK 99t\""); },
         m15, ""},
        {"Antriebsdaten fehlen", [](Statiklauf& s) { fs::remove(s.akt / "Antriebsdaten"); }, m15,
         ""},
        {"Werkstoffdatei fehlt",
         [&material](Statiklauf&) {
             fs::remove(material / "Werkstoffdaten");
             fs::remove(material / "Werkstoffgrunddaten");
         },
         m15 + " " + (material / "Werkstoffdaten").string() + " fehlt/missing!", ""},
        // 4000 / 2 - 100 = 1900 off the middle: radabstand 1 = 2000 - 1092.1 - 1900 < 0.
        {"Radabstand", [](Statiklauf& s) { s.ersetze("Krandaten", "4000\r\n", "4000\r\n100"); }, "",
         common::messagetextlesen(280)},
    };
    for (const Fehlerfall& f : fälle) {
        SCOPED_TRACE(f.name);
        fs::remove_all(akt);
        fs::remove_all(db);
        fs::copy(fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / "Zweiträger", akt,
                 fs::copy_options::recursive);
        fs::copy(fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK", db,
                 fs::copy_options::recursive);
        zustand();
        f.vorbereiten(*this);
        const auto vorher = inhalt(akt);
        const std::size_t boxen = dialoge.shown().size();
        r->clear();
        lauf();
        std::vector<std::string> gezeigt;
        for (std::size_t i = boxen; i < dialoge.shown().size(); ++i)
            gezeigt.push_back(dialoge.shown()[i].text);
        EXPECT_EQ(gezeigt, f.meldung.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{f.meldung});
        EXPECT_EQ(z.fehlerliste,
                  f.liste.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.liste});
        EXPECT_EQ(z.fehlervermerkt, !f.liste.empty());
        EXPECT_EQ(deltasumme, 0);
        EXPECT_TRUE(r->texts().empty());
        EXPECT_FALSE(tabellen.gefüllt);
        auto nachher = inhalt(akt);
        EXPECT_EQ(nachher.erase(akt / "Girder2"), f.träger2 ? 1u : 0u);
        std::vector<std::string> geändert;
        for (const auto& [datei, text] : nachher)
            if (!vorher.count(datei) || vorher.at(datei) != text)
                geändert.push_back(datei.filename().string());
        EXPECT_TRUE(geändert.empty()) << geändert.front();
        EXPECT_EQ(nachher.size(), vorher.size());
        EXPECT_TRUE(fs::is_empty(ben));
    }
}

// The sample's end carriage ZKT2 450x300 with a wheel opening of d in its outer web: the
// record saved anew from the engine's runs of the closed box and of the section through d, as
// the end-carriage editor saves it.
void öffnungssatz(const fs::path& satzdatei, const fs::path& ordner, const std::string& d) {
    auto k = database::leseKastenkopftr(satzdatei);
    ASSERT_TRUE(k);
    k->abmessung[2] = d;
    const fs::path kasten = ordner / "kasten.dat", kastenaus = ordner / "kasten.out",
                   schnitt = ordner / "d.dat", schnittaus = ordner / "d.out";
    ASSERT_TRUE(common::auftragschreiben(kasten, database::kastenauftrag(*k)));
    ASSERT_TRUE(common::auftragschreiben(schnitt, database::dauftrag(*k)));
    ASSERT_EQ(section::runSectionEngine(kasten, kastenaus), section::NORMAL);
    ASSERT_EQ(section::runSectionEngine(schnitt, schnittaus), section::NORMAL);
    const database::Motorausgabe dwerte = database::leseMotorausgabe(schnittaus);
    const auto satz = database::kastensatz(*k, database::leseMotorausgabe(kastenaus), &dwerte);
    ASSERT_TRUE(satz);
    ASSERT_TRUE(database::satzschreiben(satzdatei, *satz));
}

// The texts of section p (text 280 + p) of end carriage k in the first combination labelled
// kombi, up to the weld lines (text 57).
std::vector<std::string> abschnitt(const std::vector<std::string>& texte, int k,
                                   const std::string& kombi, int p) {
    const auto bei = [&](auto von, const std::string& s) { return std::find(von, texte.end(), s); };
    auto a = bei(texte.begin(), common::drucktext(151) + " " + std::to_string(k));
    a = bei(bei(a, kombi), common::drucktext(280 + p));
    return {a, bei(a, common::drucktext(57))};
}

// σ, τ and σvm of the von Mises row of point n in a section's texts.
std::array<float, 3> misesrow(const std::vector<std::string>& abschnitt, int n) {
    const auto a = std::find(abschnitt.begin(), abschnitt.end(), "Pt " + std::to_string(n));
    std::array<float, 3> w{NAN, NAN, NAN};
    if (std::distance(a, abschnitt.end()) < 7) return w;
    for (int i = 0; i < 3; ++i) {
        std::string zahl = *(a + 2 + 2 * i);
        w[static_cast<std::size_t>(i)] = std::stof(zahl);
    }
    return w;
}

TEST_F(Statiklauf, WheelOpeningCarriesBothSidesOfTheConnectionOnItsNetWeb) {
    // ZKT2 450x300 (H 450, B 300, TO = TU = 20, TI = TA = 10, hw = 410) with d = 120 in the
    // outer web, whose stubs 145 + 145 = 290 mm remain; the opening straddles the girder
    // connection. Net section by plate sums (the engine's model: flange centre lines 430 apart,
    // the webs at y = ±145, each plate with its own inertia):
    //   A  = 2*300*20 + 410*10 + 290*10 = 19000 mm²
    //   Iy = 12000*215² + 2*300*20³/12 + 10*410³/12 + (10*410³/12 - 10*120³/12)
    //      = 6.685283e8 mm⁴
    //   ys = (4100 - 2900)*145/19000 = 9.1579 mm towards the inner web
    //   Iz = 2*20*300³/12 + 7000*145² + 7000*10²/12 - 19000*9.1579² = 2.356399e8 mm⁴
    // Points 3 and 4: outer web, bottom and top, z = ∓205, y = -145 - 9.1579 = -154.158.
    // Shear at them: the outer web's share 10/(10 + 10) of Qz over its net area 290*10,
    // τ/Qz = -0.5/2900 = -1.72414e-4 mm⁻² (the box's junction value -9.62732e-5 raised by
    // 410/290 would give only -1.36111e-4), Qy and the cell's torsion of the box raised by
    // 410/290: τ/Qy = ±1.132496e-4*1.413793 = ±1.601115e-4, τ/Mx = 4.105069e-7*1.413793 =
    // 5.803718e-7 mm⁻³.
    öffnungssatz(db / "ZKopftr2" / "ZKT2 450x300", wurzel, "120");
    const auto q = database::kastenquerschnittaus(
        database::kopftrfelderlesen(db / "ZKopftr2" / "ZKT2 450x300"));
    ASSERT_TRUE(q);
    EXPECT_FLOAT_EQ(q->lauf.A, 19000);
    EXPECT_NEAR(q->lauf.Iy, 6.685283e8, 1e3);
    EXPECT_NEAR(q->lauf.Iz, 2.356399e8, 1e3);
    z.nurmax = false;
    lauf();
    for (const std::string& f : z.fehlerliste) ADD_FAILURE() << f;
    const std::vector<std::string> texte = r->texts();
    const std::string A1 = "A1 (" + t(22) + " + X)";
    // End carriage 1, A1 +X. Section 1, the wheel side of the connection of girder 1:
    //   N -7.397 kN, Qy -17.430 kN, Qz 211.930 kN, Mx -6632.6 Nm, My -190843.6 Nm,
    //   Mz -15864.7 Nm.
    // Point 4: σ = -7397/19000 - 1.908436e8*205/6.685283e8 - 1.586472e7*154.158/2.356399e8
    //            = -0.389 - 58.521 - 10.379 = -69.29
    //          τ = 17430*1.601115e-4 - 211930*1.72414e-4 - 6.632564e6*5.803718e-7
    //            = 2.791 - 36.540 - 3.849 = -37.60;  σvm = √(69.29² + 3*37.60²) = 95.09
    // Point 3: σ = -0.389 + 58.521 - 10.379 = 47.75; τ = -2.791 - 36.540 - 3.849 = -43.18;
    //          σvm = √(47.75² + 3*43.18²) = 88.73
    // (the closed box printed 76.8 at point 4 and 68.5 at the span side, section 2).
    const auto s1 = abschnitt(texte, 1, A1, 1);
    EXPECT_NE(std::find(s1.begin(), s1.end(), "2.119303e+2"), s1.end());
    const std::array<std::array<float, 3>, 2> seite1 = {
        {{47.75f, -43.18f, 88.73f}, {-69.29f, -37.60f, 95.09f}}};
    for (int n : {3, 4})
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(misesrow(s1, n)[i], seite1[static_cast<std::size_t>(n - 3)][i], 0.06)
                << n << " " << i;
    // Section 2, the span side of the same connection: N -2.964, Qy 2.954, Qz -18.152 kN,
    // Mx -3971.8, My -214666.2, Mz 3812.5 Nm. Point 3:
    //   σ = -2964/19000 + 2.146662e8*205/6.685283e8 + 3.812465e6*154.158/2.356399e8
    //     = -0.156 + 65.826 + 2.494 = 68.16
    //   τ = 2954*1.601115e-4 + 18152*1.72414e-4 - 3.971767e6*5.803718e-7
    //     = 0.473 + 3.130 - 2.305 = 1.30;  σvm = 68.20
    const auto s2 = abschnitt(texte, 1, A1, 2);
    const std::array<float, 3> seite2 = {68.16f, 1.30f, 68.20f};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(misesrow(s2, 3)[i], seite2[i], 0.06) << i;
    keinunendlich();
}

// The skew rows of both girders on each sample's solved frame, with the skew forces of its
// runway chapter (trolleys at side 1, +X, kN) in both girders. Cut at mid-span, the half of
// the bridge with one end carriage takes along the girders only the lateral forces at its own
// wheels (and the guide force where its rail's flange guides), so the girders' axial forces
// there balance them: |N1 + N2| = |sum|, whatever the girders' end moments take.
//   Zweiträger, flanges: HS1.1 0, HS1.2 33.18, HS2.1 0, HS2.2 10.59, S 43.77 at the leading
//   wheel 1.2 or 2.2; end carriage 1's half: rail 1 guiding 33.18 - 43.77 = -10.59, rail 2
//   guiding 33.18.
//   Zweiträger Rollen, guide rollers at end carriage 1, which hold the frame: HS1.1 -1.02,
//   HS1.2 28.50, HS2.1 -0.34, HS2.2 9.07; end carriage 2's half: -0.34 + 9.07 = 8.73.
//   Zweiträger8, flanges: HS1.1..1.4 -1.90, -0.12, 6.49, 2.63 (sum 7.10), HS2.1..2.4 -1.62,
//   -0.04, 2.17, 2.23 (sum 2.74), S 9.85 at the leading wheel x.4; end carriage 1's half: rail
//   1 guiding 7.10 - 9.85 = -2.75, rail 2 guiding 7.10.
TEST_F(Statiklauf, GirderSkewRowsCarryTheHalfBridgesLateralForces) {
    const struct {
        const char* projekt;
        core::Krantyp typ;
        std::vector<double> HS;                          // wheels 1.1 .. 2.n, then S
        std::vector<std::pair<int16_t, double>> rollen;  // guiding rail (0 rollers), sum
    } fälle[] = {
        {"Zweiträger",
         core::Krantyp::zweiträger,
         {0, 33.18, 0, 10.59, -43.77},
         {{1, -10.59}, {2, 33.18}}},
        {"Zweiträger Rollen",
         core::Krantyp::zweiträger,
         {-1.02, 28.50, -0.34, 9.07, 0},
         {{0, 8.73}}},
        {"Zweiträger8",
         core::Krantyp::zweiträgerAchtrad,
         {-1.90, -0.12, 6.49, 2.63, -1.62, -0.04, 2.17, 2.23, -9.85},
         {{1, -2.75}, {2, 7.10}}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.projekt);
        fs::remove_all(akt);
        fs::copy(fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / f.projekt, akt,
                 fs::copy_options::recursive);
        zustand();
        z.krantyp = f.typ;
        lauf();
        ASSERT_TRUE(tabellen.gefüllt);
        Schräglauftabelle K{};
        for (int b = 1; b <= 2; ++b)
            for (std::size_t j = 0; j < f.HS.size(); ++j)
                K[1][static_cast<std::size_t>(b)][j + 1] = static_cast<float>(1000 * f.HS[j]);
        for (const auto& [schiene, summe] : f.rollen) {
            SCOPED_TRACE(schiene);
            Trägertafel T1, T2;
            schräglaufzeilenTräger(1, f.typ, schiene, tabellen.trägerschnittkräfte, K, 18000, T1);
            schräglaufzeilenTräger(2, f.typ, schiene, tabellen.trägerschnittkräfte, K, 18000, T2);
            EXPECT_NEAR(std::abs(T1(18, 0) + T2(18, 0)), std::abs(summe), 0.01 * std::abs(summe));
        }
    }
}

TEST_F(Statiklauf, EightWheelCraneWithoutCouplingLeavesForTheBridgeTab) {
    z.krantyp = core::Krantyp::zweiträgerAchtrad;
    lauf();
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown()[0].text,
              common::messagetextlesen(15) + " " + common::messagetextlesen(227));
    EXPECT_EQ(z.verlassen, 5);
    EXPECT_FALSE(fs::exists(akt / "Girder2"));
    EXPECT_EQ(deltasumme, 0);
}

TEST_F(Statiklauf, FailedFrameAnalysisEndsTheChapterWithoutProofs) {
    fs::remove(wurzel / "exefiles" / "NETSOLVE");
    lauf();
    // The analysis's own message in the information box.
    EXPECT_EQ(info.infotext, common::messagetextlesen(231));
    EXPECT_EQ(info.itanzahl, 2);
    EXPECT_FALSE(tabellen.gefüllt);
    EXPECT_EQ(deltasumme, 0);
    for (const std::string& titel : z.inhaltstitel) EXPECT_EQ(titel, "");
    EXPECT_TRUE(r->texts().empty());
    EXPECT_TRUE(z.fehlerliste.empty());
}

TEST_F(Statiklauf, WeldedConnectionOfABridgeCraneHasOneEntryForBridge1) {
    // Variant 4 of crane type 1: the section's entry only, not a second one for the proof.
    ersetze("KtAnschluss", "2", "4");
    z.brückenwahl = 1;
    lauf();
    EXPECT_EQ(std::count(z.inhaltstitel.begin(), z.inhaltstitel.end(), anschluss(1)), 1);
    EXPECT_EQ(titel(), (std::vector<std::string>{träger(1), kopfträger(1), kopfträger(2),
                                                 anschluss(1), "  " + t(440), "  " + t(478)}));
}

}  // namespace
}  // namespace torvel::duo::statik
