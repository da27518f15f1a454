/*
 * Tests the readers that take weights and dimensions of girders, end carriages, trolleys and
 * drives from their files for the report. The fixture gives each test its own folder with a copy
 * of the seed database and an empty project. For most girder cases an engine result is turned into
 * the Girder file by the page's writer, and the weight readers are then compared with the section
 * values that the proofs read from the same file. The other components are checked against figures
 * worked out from their records. Lengths are in mm and masses in kg.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/tests/TempDir.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "duo/files/Berichtsdateien.h"
#include "duo/files/Komponentenleser.h"
#include "duo/files/Traeger.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "duo/tests/Traegerfixture.h"
#include "project/compute/Durchbiegung.h"
#include "project/tests/Dateitext.h"

namespace fs = std::filesystem;
using namespace torvel::duo;
namespace core = torvel::core;
using namespace torvel::duo::bericht;
using torvel::core::test::TempDir;
using torvel::duo::bericht::test::zeilen;
using torvel::project::test::lies;
using torvel::project::test::schreibe;
using torvel::project::test::zeilentext;
using namespace torvel::duo::test;

namespace {

const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data";
const fs::path texte = quelle / "TEXTE";
// Density of steel in kg/mm³, so an area in mm² times a length in mm gives kg: 20200 * 4700 * rho
// is about 745.3 kg.
constexpr double rho = 7.85e-6;

class Komponentenleser : public ::testing::Test {
  protected:
    // Runs before each test. db already holds its path by then, but the folder behind it only
    // comes into being with this copy.
    void SetUp() override {
        fs::create_directories(ben);
        fs::create_directories(akt);
        fs::copy(quelle / "DATENBANK", dir / "db", fs::copy_options::recursive);
    }
    // The girder file as the cross-section page writes it after a real engine run.
    void girder(const std::string& übergabe0, const std::string& schott, int16_t qtyp,
                const std::function<void(Trägerseite&)>& seite = {}) {
        // The order matters: the writer takes the engine's result from ben, so that must exist
        // before trägerschreiben runs. The page has to match the result as well, which is why the
        // callers change its fields through seite before it is written.
        engineergebnis(ben, übergabe0, schott);
        Trägerseite s = beispielseite(qtyp);
        // The default is an empty function, and calling that would throw.
        if (seite) seite(s);
        // ASSERT leaves only this helper and not the test that called it. After a failure here the
        // test goes on and its own checks on the file fail too.
        ASSERT_EQ(trägerschreiben(akt / "Girder", ben, texte, s).stand,
                  Trägerschreiben::Stand::geschrieben);
    }
    // A, Iy, Iz by the girder reader of the proofs.
    Trägerwerte werte() const {
        Trägerwerte w;
        // ASSERT cannot be used in a function that returns a value. After a failed read the caller
        // therefore gets the default values.
        EXPECT_TRUE(
            trägerlesen({akt, texte, 1, core::Krantyp::zweiträger, 20000, 300, "17.12.2026"}, w));
        return w;
    }
    std::optional<torvel::project::Metergewichtwerte> meter() const {
        return torvel::project::metergewichtlesen(akt / "Girder", texte);
    }

    // dir must stay ahead of the next two lines: members are initialised in the order of their
    // declaration, and ben, akt and db are built from it.
    TempDir dir;
    fs::path ben = dir / "ben", akt = dir / "projekt";
    Datenbankordner db{dir / "db"};
};

std::string kasten(const std::string& code, const std::string& schiene) {
    // Top flange 600 x 20, bottom flange 500 x 16, webs 1000 high and 10 and 8 thick, 400 apart.
    // This gives the height 20 + 1000 + 16 = 1036 that the tests expect. schiene must end with its
    // own line break, or its last item would run into the next one.
    return code + "\r\n0\r\n600\r\n20\r\n500\r\n16\r\n1000\r\n10\r\n400\r\n8\r\n" + schiene +
           "1\r\n1\r\n70\r\n80\r\n60\r\n8\r\n";
}

}  // namespace

// Box girders: diaphragms 8 x 400 x 1000 every 3000 mm, span 20000, end carriage 300 wide
// with connection A (girder between the end carriages).
TEST_F(Komponentenleser, BoxGirdersOfEveryFamilyGiveSectionDiaphragmsAndWeight) {
    // Volume of one diaphragm, 3,200,000 mm³ or about 25.1 kg.
    const double Vd = 400.0 * 1000 * 8;
    const struct {
        const char* fall;
        std::string übergabe0;
        int16_t code;
        std::function<void(Trägerseite&)> seite;
        double schiene;  // rail area added outside the section
        double höhe, ugurt, zelle;
    } fälle[] = {
        {"co-acting rail", kasten("12", "1\r\n50\r\n30\r\n1\r\n"), 12,
         [](Trägerseite& s) {
             // The co-acting rail, 30 high and 50 wide, is already part of the section area, so no
             // rail area is added outside. Its height still counts: 1036 + 30 = 1066.
             s.Abmessung[10] = "30";
             s.Abmessung[11] = "50";
             s.Schienemittragend = true;
         },
         0, 1036 + 30, 500, 0},
        {"A-rail of the list", kasten("12", "0\r\n1\r\n"), 12,
         [](Trägerseite& s) { s.ASchiene = "A55"; }, 4050, 1036 + 65, 500, 0},
        {"flat rail", kasten("12", "0\r\n1\r\n"), 12,
         [](Trägerseite& s) {
             // This rail does not act with the section. Its area 50 * 60 = 3000 comes on top of
             // the section's, and its height 50 raises the girder to 1086.
             s.Abmessung[10] = "50";
             s.Abmessung[11] = "60";
         },
         3000, 1036 + 50, 500, 0},
        {"two cells",
         "312\r\n0\r\n600\r\n20\r\n500\r\n16\r\n1000\r\n10\r\n400\r\n8\r\n1\r\n50\r\n30\r\n"
         "1\r\n300\r\n15\r\n600\r\n8\r\n250\r\n1\r\n1\r\n70\r\n80\r\n60\r\n8\r\n",
         312,
         [](Trägerseite& s) {
             // The same rail as in the first case, but here the height stays 1036. The second cell
             // widens the bottom to -84 + 400 + 18 + 300 = 634 and adds its own diaphragm of 250 x
             // 600 x 8, or 1,200,000 mm³.
             s.Abmessung[10] = "30";
             s.Abmessung[11] = "50";
             s.Schienemittragend = true;
         },
         0, 1036, (500 - 400 - 250 - 10 - 8) / 2.0 + 400 + 18 + 300, 250.0 * 600 * 8},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        girder(f.übergabe0, "25\r\n3000\r\n", f.code, f.seite);
        const Trägerwerte w = werte();
        const auto m = meter();
        ASSERT_TRUE(m);
        // The proofs' area leaves out a rail that does not act with the section, while the weight
        // reader includes it. The moments of inertia below are the same in both, so such a rail
        // adds weight but no stiffness.
        EXPECT_NEAR(m->A, w.afx + f.schiene, 0.05);
        EXPECT_FLOAT_EQ(m->Iy, w.aiy);
        EXPECT_FLOAT_EQ(m->Iz, w.aiz);
        EXPECT_NEAR(m->Vd, Vd + f.zelle, 1);
        EXPECT_FLOAT_EQ(m->sd, 3000);

        const auto t = trägerlesenTG(akt, texte, core::Krantyp::zweiträger, 1, 20000, 300, 0);
        ASSERT_TRUE(t);
        // The girder's steel is 20000 - 300 = 19700 long, but the diaphragms are counted over the
        // whole span and not rounded: 20000 / 3000 = 6.67. Rounding n would miss the expected
        // weight.
        const double l = 19700, n = 20000 / 3000.0;
        const double G = (w.afx + f.schiene) * l * rho + (Vd + f.zelle) * n * rho;
        // The total mass in kg becomes a force with 9.81 and is spread over the girder's length,
        // which gives N/mm.
        EXPECT_NEAR(t->metergewicht, G * 9.81 / l, 1e-4);
        EXPECT_NEAR(t->Trägerhöhe, f.höhe, 1e-3);
        EXPECT_FLOAT_EQ(t->ogurtbreite, 600);
        EXPECT_NEAR(t->ugurtbreite, f.ugurt, 1e-3);
        // Connection B: the whole span; crane type 3: no rail and two more diaphragms.
        const auto b = trägerlesenTG(akt, texte, core::Krantyp::zweiträger, 1, 20000, 300, 1);
        EXPECT_NEAR(b->metergewicht,
                    ((w.afx + f.schiene) * 20000 * rho + (Vd + f.zelle) * n * rho) * 9.81 / 20000,
                    1e-4);
        const auto h =
            trägerlesenTG(akt, texte, core::Krantyp::zweiträgerHängekran, 1, 20000, 300, 0);
        // The steel length is the whole span here although the connection is A, and n + 2 gives
        // 8.67 diaphragms. The rail area f.schiene is missing from the sum on purpose.
        EXPECT_NEAR(h->metergewicht,
                    (w.afx * 20000 * rho + (Vd + f.zelle) * (n + 2) * rho) * 9.81 / 20000, 1e-4);
    }
}

TEST_F(Komponentenleser, AnARailMissingFromTheListAddsNothing) {
    girder(kasten("12", "0\r\n1\r\n"), "25\r\n3000\r\n", 12,
           [](Trägerseite& s) { s.ASchiene = "A55"; });
    auto z = zeilen(lies(akt / "Girder"));
    // Makes sure that index 20 is still the rail's item before it is overwritten. If the layout
    // moved, the change would damage some other value and the test would prove nothing.
    ASSERT_EQ(z[20], "-55");
    z[20] = "-999";
    schreibe(akt / "Girder", zeilentext(z));
    const Trägerwerte w = werte();
    EXPECT_NEAR(meter()->A, w.afx, 0.05);
    const auto t = trägerlesenTG(akt, texte, core::Krantyp::zweiträger, 1, 20000, 300, 1);
    ASSERT_TRUE(t);
    // Only section and diaphragms remain, over the whole span of 20000 because the last argument
    // chooses connection B.
    EXPECT_NEAR(t->metergewicht,
                (w.afx * 20000 * rho + 400.0 * 1000 * 8 * (20000 / 3000.0) * rho) * 9.81 / 20000,
                1e-4);
}

TEST_F(Komponentenleser, RolledGirdersAndTheGirderTwoFallback) {
    // For code 103 the rail's height comes from the file's own 30, so 300 + 30 = 330, while its
    // area 4050 is that of the listed rail 55. For code 110 the second profile, 200 wide, sets the
    // bottom width but does not add to the height.
    const struct {
        int16_t code;
        std::string nachProfil;
        double schiene, höhe, ugurt;
    } fälle[] = {
        {102, "0\r\n0\r\n", 0, 300, 300},
        {103, "30\r\n-55\r\n", 4050, 330, 300},
        {110, "21\r\n200\r\n200\r\n9\r\n15\r\n", 0, 300, 200},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.code);
        girder(std::to_string(f.code) + "\r\n0\r\n300\r\n300\r\n11\r\n19\r\n27\r\n" + f.nachProfil,
               "", f.code, [](Trägerseite& s) {
                   s.Combo1[0] = "HEB";
                   s.Combo1[1] = "300";
                   s.Typ = "HEB300";
                   s.CheckParallelflansch = true;
               });
        const Trägerwerte w = werte();
        const auto m = meter();
        ASSERT_TRUE(m);
        EXPECT_NEAR(m->A, w.afx + f.schiene, 0.05);
        EXPECT_FLOAT_EQ(m->Iy, w.aiy);
        EXPECT_FLOAT_EQ(m->Iz, w.aiz);
        EXPECT_EQ(m->Vd, 0);
        // Rolled girders have no diaphragms. The distance is 1 rather than 0, so span divided by
        // distance stays finite and, times the volume 0, adds nothing.
        EXPECT_EQ(m->sd, 1);
        // Girder 2 without its own file reads Girder.
        const auto t = trägerlesenTG(akt, texte, core::Krantyp::zweiträger, 2, 20000, 300, 0);
        ASSERT_TRUE(t);
        // Without diaphragms the length cancels out, so the weight per length is just area times
        // density times 9.81.
        EXPECT_NEAR(t->metergewicht, (w.afx + f.schiene) * rho * 9.81, 1e-5);
        EXPECT_FLOAT_EQ(t->Trägerhöhe, f.höhe);
        EXPECT_FLOAT_EQ(t->ogurtbreite, 300);
        EXPECT_FLOAT_EQ(t->ugurtbreite, f.ugurt);
    }
}

TEST_F(Komponentenleser, GirderFileMissingOrShortGivesNothing) {
    EXPECT_FALSE(trägerlesenTG(akt, texte, core::Krantyp::zweiträger, 1, 20000, 300, 0));
    // Four items are too few for a box girder. Both readers then give an empty result and not one
    // filled in part.
    schreibe(akt / "Girder", "-12\r\n0\r\n600\r\n20\r\n");
    EXPECT_FALSE(trägerlesenTG(akt, texte, core::Krantyp::zweiträger, 1, 20000, 300, 0));
    EXPECT_FALSE(meter());
}

TEST_F(Komponentenleser, EndCarriageRecordsByKindAndLayout) {
    // Box ZKT2 450x300: L2 350, H 450, B 300, OS 80, option A, Mr 120, Mk 30, Mf 35, A 20200.
    Kopftrtransport t;
    // Starts at a value that no record gives, so the 0 below must have been written by the reader.
    int16_t anschluss = 5;
    ASSERT_TRUE(ktlesenTG(db, core::Krantyp::zweiträger, "ZKT2 450x300", 4000, 0, 0, t, anschluss));
    EXPECT_EQ(anschluss, 0);
    // 4000 + 2 * 350 = 4700, and the next value is H + OS = 450 + 80 = 530. The fixed 300 kg in
    // the weight are 2 * (120 + 30); the guide roller mass 35 is not in it and is returned by
    // itself.
    EXPECT_FLOAT_EQ(t.lx, 4700);
    EXPECT_FLOAT_EQ(t.LZ, 530);
    EXPECT_FLOAT_EQ(t.ktrbreite, 300);
    EXPECT_NEAR(t.gewicht, 300 + 4700 * 20200 * rho, 1e-3);
    EXPECT_FLOAT_EQ(t.gewichtFR, 35);
    // Crane type 2: L2 + (R - coupling) / 2, from ZKopftr4.
    fs::copy_file(db.pathdbZkt2 / "ZKT2 450x300", db.pathdbZkt4 / "zkt2 450X300");
    // The copy's name differs in its letter case and is still found. The length is 350 + (3000 -
    // 1000) / 2 = 1350.
    ASSERT_TRUE(ktlesenTG(db, core::Krantyp::zweiträgerAchtrad, "ZKT2 450x300", 3000, 0, 1000, t,
                          anschluss));
    EXPECT_FLOAT_EQ(t.lx, 350 + 1000);
    // The oldest layout has its material where the marker stands; a marker 0 precedes it.
    auto z = zeilen(lies(db.pathdbZkt2 / "ZKT2 450x300"));
    auto alt = z;
    // Removes the marker at index 21 and the two lines after it, so the material moves up to the
    // marker's place. The weight must stay the same in both older layouts, which shows that the
    // later fields are found despite the shift.
    alt.erase(alt.begin() + 21, alt.begin() + 24);
    schreibe(db.pathdbZkt2 / "alt", zeilentext(alt));
    alt.insert(alt.begin() + 21, "0");
    schreibe(db.pathdbZkt2 / "null", zeilentext(alt));
    for (const char* name : {"alt", "null"}) {
        ASSERT_TRUE(ktlesenTG(db, core::Krantyp::zweiträger, name, 4000, 0, 0, t, anschluss))
            << name;
        EXPECT_NEAR(t.gewicht, 300 + 4700 * 20200 * rho, 1e-3) << name;
    }
    // No box record: the H-profile record HP HEB 300 (x5 300, H 300, B 300, OS 100, D 250).
    anschluss = 7;
    ASSERT_TRUE(ktlesenTG(db, core::Krantyp::zweiträger, "HP HEB 300", 4000, 0, 0, t, anschluss));
    // The H-profile record leaves the connection as it was, unlike the box record, which set it to
    // 0.
    EXPECT_EQ(anschluss, 7);
    // 4000 + 2 * 300 = 4600, and 300 + 100 = 400 for the height. The weight is 150 kg of fixed
    // masses plus about 538.3 kg of steel.
    EXPECT_FLOAT_EQ(t.lx, 4600);
    EXPECT_FLOAT_EQ(t.LZ, 400);
    EXPECT_NEAR(t.gewicht, 2 * (60 + 15) + 14907.78 * 4600 * rho, 1e-3);
    // Mf = 20 kg, once: the guide rollers of the one end carriage that carries them.
    EXPECT_FLOAT_EQ(t.gewichtFR, 20);
    // OS above D: steel only between the wheels.
    z = zeilen(lies(db.pathdbHProfKT / "HP HEB 300"));
    // 260 is more than the wheel diameter 250. The overall length stays 4600, but the steel is
    // only 4000 - 2 * 300 = 3400 long.
    z[11] = "260";
    schreibe(db.pathdbHProfKT / "hoch", zeilentext(z));
    const auto hoch = torvel::project::ktlesenHProfTG(db.pathdbHProfKT / "hoch", 4000);
    EXPECT_FLOAT_EQ(hoch->lx, 4600);
    EXPECT_NEAR(hoch->gewicht, 150 + 14907.78 * 3400 * rho, 1e-3);
    // Neither record: nothing changes.
    t.lx = -1;
    // The result must be left untouched on failure, which the -1 in lx shows. A name that leads
    // through a folder is not accepted as a record name either.
    EXPECT_FALSE(ktlesenTG(db, core::Krantyp::zweiträger, "fehlt", 4000, 0, 0, t, anschluss));
    EXPECT_FALSE(ktlesenTG(db, core::Krantyp::zweiträger, "../ZKopftr2/ZKT2 450x300", 4000, 0, 0, t,
                           anschluss));
    EXPECT_EQ(t.lx, -1);

    // The project's crane data name no end carriage: its files hold none, the records are read.
    const Berichtsdateien dateien = berichtsdateienlesen(akt, db, core::Krantyp::zweiträger);
    float breite = -1;
    ktlesenpufferstop(db, core::Krantyp::zweiträger, "ZKT2 450x300", breite, dateien);
    EXPECT_FLOAT_EQ(breite, 300);
    ktlesenpufferstop(db, core::Krantyp::zweiträgerKopfträgerUnten, "HP HEB 300", breite, dateien);
    EXPECT_FLOAT_EQ(breite, 300);
    // Set back to -1, since the 300 from the last call would hide whether the failed read changed
    // it.
    breite = -1;
    ktlesenpufferstop(db, core::Krantyp::zweiträger, "fehlt", breite, dateien);
    EXPECT_EQ(breite, -1);
}

// The end stop's readers take the run's end-carriage and trolley records: the box's width 300
// and the trolley's L1 350 and L3 350 as read, though the files now hold no record.
TEST_F(Komponentenleser, EndStopReadersTakeTheRunsRecords) {
    const fs::path kt = db.pathdbZkt2 / "ZKT2 450x300";
    const fs::path katze = db.katzordner(core::Krantyp::zweiträger) / "ZK 20t";
    // Filled by hand in place of a report run. The trolley's record is stored under its full path,
    // so that key must be the path the reader forms from crane type and name.
    Berichtsdateien lauf;
    lauf.kopfträgerdatei = kt;
    lauf.kopfträger = lies(kt);
    lauf.kopfträgersatz = torvel::database::kopftrfelderlesen(kt);
    lauf.katzdateien.dateien[katze] =
        torvel::project::katzdateilesen(lies(katze), torvel::database::Katzenart::zweischienen);
    // Must come after the records were taken above. From here on the files hold nothing usable, so
    // correct values can only come from lauf.
    for (const fs::path& p : {kt, katze}) schreibe(p, "x\r\n");

    float breite = -1, L1 = -1, L3 = -1;
    ktlesenpufferstop(db, core::Krantyp::zweiträger, "ZKT2 450x300", breite, lauf);
    EXPECT_FLOAT_EQ(breite, 300);
    ASSERT_TRUE(katzlesenpufferstop(db, core::Krantyp::zweiträger, "ZK 20t", L1, L3, lauf));
    EXPECT_FLOAT_EQ(L1, 350);
    EXPECT_FLOAT_EQ(L3, 350);
    // Files read now, which hold none: nothing changes.
    const Berichtsdateien jetzt = berichtsdateienlesen(akt, db, core::Krantyp::zweiträger);
    breite = L1 = L3 = -1;
    ktlesenpufferstop(db, core::Krantyp::zweiträger, "ZKT2 450x300", breite, jetzt);
    EXPECT_EQ(breite, -1);
    EXPECT_FALSE(katzlesenpufferstop(db, core::Krantyp::zweiträger, "ZK 20t", L1, L3, jetzt));
    EXPECT_EQ(L1, -1);
}

TEST_F(Komponentenleser, SuspensionEndCarriagesUnderAndBesideTheRail) {
    const struct {
        const char* name;
        int16_t führung;
        // The weight is steel plus the fixed masses. For HK HEB 240 that is about 366.1 + 400 =
        // 766.1 kg, and with guide kind 1 another 8 * 12 = 96 kg for the rollers.
        double lx, LZ, breite, gewicht;
    } fälle[] = {
        // Under the rail: x5 600 adds four wheel masses more; rollers 8 x Mf.
        {"HK HEB 240", 0, 4400, 480, 240, 4400 * 10598.56 * rho + 160 + 80 + 160},
        {"HK HEB 240", 1, 4400, 480, 240, 4400 * 10598.56 * rho + 160 + 80 + 160 + 96},
        // Beside the rail: width 0; rollers 4 x Mf.
        {"HK U 180", 2, 4360, 500, 0, 4360 * 5685.9 * rho + 100 + 56 + 32},
    };
    for (const auto& f : fälle) {
        const auto t = ktlesenHKTTG(db.pathdbHKkt / f.name, 4000, f.führung);
        ASSERT_TRUE(t) << f.name;
        EXPECT_FLOAT_EQ(t->lx, f.lx) << f.name;
        EXPECT_FLOAT_EQ(t->LZ, f.LZ) << f.name;
        EXPECT_FLOAT_EQ(t->ktrbreite, f.breite) << f.name;
        EXPECT_NEAR(t->gewicht, f.gewicht, 1e-3) << f.name;
        // The rollers' mass is already part of gewicht here, so the separate value must be 0 or it
        // would be counted twice.
        EXPECT_EQ(t->gewichtFR, 0);
    }
    EXPECT_FALSE(ktlesenHKTTG(db.pathdbHKkt / "fehlt", 4000, 0));
}

TEST_F(Komponentenleser, TrolleysAndDrives) {
    const auto z = katzlesenTG(db, core::Krantyp::zweiträger, "ZK 20t");
    ASSERT_TRUE(z);
    EXPECT_FLOAT_EQ(z->lx, 350 + 2200 + 350);
    EXPECT_FLOAT_EQ(z->katzspur, 1800);
    EXPECT_FLOAT_EQ(z->ly, 2050);
    EXPECT_FLOAT_EQ(z->gewicht, 3800);
    EXPECT_FLOAT_EQ(z->gewichtlam, 200);
    const auto h = katzlesenTG(db, core::Krantyp::zweiträgerHängekran, "HK 5t");
    ASSERT_TRUE(h);
    EXPECT_FLOAT_EQ(h->katzspur, 1200);
    EXPECT_FLOAT_EQ(h->gewicht, 900);
    EXPECT_FLOAT_EQ(h->gewichtlam, 50);
    // The crane type chooses the folder that is searched, so a double-rail trolley is not found
    // for a suspension crane.
    EXPECT_FALSE(katzlesenTG(db, core::Krantyp::zweiträgerHängekran, "ZK 20t"));
    float L1 = 0, L3 = 0;
    ASSERT_TRUE(katzlesenpufferstop(
        db, core::Krantyp::zweiträgerKopfträgerUnten, "HK 5t", L1, L3,
        berichtsdateienlesen(akt, db, core::Krantyp::zweiträgerKopfträgerUnten)));
    EXPECT_FLOAT_EQ(L1, 250);
    EXPECT_FLOAT_EQ(L3, 250);

    float gp = -1, ga = -1;
    // Without a drive file both values are set to 0; the -1 does not survive, unlike with the
    // end-stop readers.
    antriebTG(akt, core::Krantyp::zweiträger, gp, ga);
    EXPECT_EQ(gp, 0);
    EXPECT_EQ(ga, 0);
    // Crane buffer 20 kg, trolley buffer 1.5 kg, drive 70 kg.
    const auto antrieb = [this](int option) {
        std::string t = "\"x\"\r\n1.1.2026\r\n" + std::to_string(option) + "\r\n";
        for (int i = 4; i <= 10; ++i) t += "0\r\n";
        for (int i = 0; i <= 26; ++i)
            t += (i == 15   ? "20"
                  : i == 20 ? "1.5"
                  : i == 23 ? "70"
                  : i == 3  ? ""
                            : "1") +
                 std::string("\r\n");
        schreibe(akt / "Antriebsdaten", t);
    };
    const struct {
        int option, krantyp;
        float antriebe;
    } fälle[] = {{0, 1, 4 * 70}, {1, 1, 2 * 70}, {0, 3, 4 * 70}, {3, 2, 8 * 70},
                 {0, 2, 4 * 70}, {2, 2, 4 * 70}, {3, 1, 4 * 70}};  // "8 Antr" of 4 wheels: 4
    for (const auto& f : fälle) {
        antrieb(f.option);
        antriebTG(akt, core::zweiträgerkrantyp(f.krantyp), gp, ga);
        // Four crane buffers and two trolley buffers: 80 + 3 = 83 kg, whatever the drive option.
        EXPECT_FLOAT_EQ(gp, 4 * 20 + 2 * 1.5f);
        // Option 1 gives two drives, 140 kg, and option 3 gives eight, 560 kg, but only for crane
        // type 2. The other cases give four, 280 kg.
        EXPECT_FLOAT_EQ(ga, f.antriebe) << f.option << " " << f.krantyp;
    }
}
