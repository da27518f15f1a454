#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/SeqText.h"
#include "core/tests/TempDir.h"
#include "database/kopftraeger/Kopftrlauf.h"
#include "database/tests/Dateien.h"
#include "database/tests/Kopftrtest.h"
#include "platform/Application.h"
#include "sectionengine/tests/Ausgabevarianten.h"

namespace torvel::database {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> zeilenvon(const fs::path& datei) {
    std::vector<std::string> zeilen;
    core::SeqReader leser(datei);
    std::string feld;
    while (leser.readField(feld)) zeilen.push_back(feld);
    return zeilen;
}

float zahl(const std::string& text) { return std::stof(text); }

// Records keep single-precision values with seven digits.
void gleich(float satz, float erwartet) { EXPECT_NEAR(satz, erwartet, 1e-6f * std::abs(erwartet)); }

// An installation whose exefiles hold the built engine, and a user folder with a blank.
class KopftrlaufTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        ordner.exefiles = tmp.path() / "inst dir" / "exefiles";
        ordner.pathben = tmp.path() / "Daten" / "Anna Meier";
        fs::create_directories(ordner.exefiles);
        fs::create_directories(ordner.pathben);
        fs::copy_file(fs::path(TORVEL_BUILD_DIR) / "exefiles" / "TORVELCALC",
                      ordner.exefiles / "TORVELCALC");
    }
    // What the engine itself gives for an order written by hand.
    std::vector<std::string> motor(const std::vector<std::string>& auftrag) {
        const fs::path ein = tmp.path() / "hand.dat", aus = tmp.path() / "hand.out";
        {
            std::ofstream out(ein);
            for (const auto& z : auftrag) out << z << "\n";
        }
        Motorordner hand{ordner.exefiles, tmp.path()};
        Motorlauf lauf(hand, "hand.dat", "hand.out");
        EXPECT_TRUE(lauf.starten());
        EXPECT_TRUE(lauf.abwarten());
        std::vector<std::string> werte = zeilenvon(aus);
        werte.erase(werte.begin(), werte.begin() + 2);  // code and tangent
        return werte;
    }
    // Compares record lines from "ab" with engine values, as numbers.
    static void gleichab(const std::vector<std::string>& satz, std::size_t ab,
                         const std::vector<std::string>& werte, std::size_t anzahl) {
        ASSERT_GE(satz.size(), ab + anzahl);
        ASSERT_GE(werte.size(), anzahl);
        for (std::size_t i = 0; i < anzahl; ++i) gleich(zahl(satz[ab + i]), zahl(werte[i]));
    }

    core::test::TempDir tmp;
    Motorordner ordner;
};

Kastenkopftr kasten(const std::string& d) {
    Kastenkopftr k;
    k.bearbeiter = "Meier, Anna";
    k.datum = "16.12.2026";
    k.abmessung = {"250", "300", d, "400", "200", "12", "12", "8", "8", "350", "120", "250"};
    k.rmin = "1500";
    k.rmax = "4000";
    k.massen = {"150", "20", ""};
    k.werkstoff = "S355J2 , EN 10025";
    k.naht1 = "4";
    k.naht2 = "5";
    k.durch1 = true;
    return k;
}

TEST_F(KopftrlaufTest, BoxWithoutDHoldsTheBoxValuesTwice) {
    const fs::path satzdatei = tmp.path() / "KT1";
    ASSERT_TRUE(kastenspeichern(ordner, kasten("0"), satzdatei));
    const std::vector<std::string> satz = zeilenvon(satzdatei);
    ASSERT_EQ(satz.size(), 109u);
    EXPECT_EQ(satz[0], "Meier?? Anna");
    EXPECT_EQ(satz[16], "#TRUE#");
    EXPECT_EQ(satz[21], "-2");
    EXPECT_EQ(satz[24], "S355J2 , EN 10025");
    // The closed box by hand: plates 200 x 12, webs 8 with 376 between the plates.
    const auto box =
        motor({"11", "0", "200", "12", "200", "12", "376", "8", "184", "8", "0", "1", "0"});
    EXPECT_FLOAT_EQ(zahl(satz[29]), zahl(box[0]));
    EXPECT_FLOAT_EQ(zahl(satz[30]), zahl(box[4]));
    gleichab(satz, 31, box, 11);
    std::vector<std::string> punkte(box.begin() + 23, box.begin() + 37);
    punkte.insert(punkte.end(), box.begin() + 51, box.begin() + 65);
    gleichab(satz, 42, punkte, 28);
    for (std::size_t i = 0; i < 39; ++i) EXPECT_EQ(satz[31 + i], satz[70 + i]);
    EXPECT_FALSE(fs::exists(ordner.pathben / "Übergabe1.dat"));
    EXPECT_FALSE(fs::exists(ordner.pathben / "Übergabe0.dat"));
}

TEST_F(KopftrlaufTest, BoxWithDTakesTheSectionThroughDIntoTheFirstBlock) {
    const fs::path satzdatei = tmp.path() / "KT2";
    ASSERT_TRUE(kastenspeichern(ordner, kasten("80"), satzdatei));
    const std::vector<std::string> satz = zeilenvon(satzdatei);
    const auto dschnitt = motor({"101", "0", "80", "400", "200", "12", "12", "8", "8"});
    ASSERT_EQ(satz.size(), 31 + dschnitt.size() - 5 + 39);
    gleichab(satz, 31, dschnitt, 11);
    std::vector<std::string> punkte(dschnitt.begin() + 16, dschnitt.end());
    gleichab(satz, 42, punkte, punkte.size());
    const auto box =
        motor({"11", "0", "200", "12", "200", "12", "376", "8", "184", "8", "0", "1", "0"});
    gleichab(satz, satz.size() - 39, box, 11);
    EXPECT_FALSE(fs::exists(ordner.pathben / "Übergabe3.dat"));
}

TEST_F(KopftrlaufTest, HProfileRecordHoldsTheEngineValuesOfItsProfile) {
    Hprofkopftr k;
    k.bearbeiter = "Anna";
    k.datum = "16.12.2026";
    k.abmessung = {"250", "300", "300", "300", "19", "11", "27", "350", "100", "250"};
    k.rmin = "1500";
    k.rmax = "4000";
    k.massen = {"0", "0", "0"};
    k.werkstoff = "S235JR , EN 10025";
    k.serie = "HEB";
    k.größe = "300";
    const fs::path satzdatei = tmp.path() / "HP";
    ASSERT_TRUE(hprofspeichern(ordner, k, satzdatei));
    const std::vector<std::string> satz = zeilenvon(satzdatei);
    ASSERT_EQ(satz.size(), 79u);
    EXPECT_EQ(satz[2], "3");
    EXPECT_EQ(satz[19], "HEB");
    gleichab(satz, 21, motor({"102", "0", "300", "300", "11", "19", "27"}), 58);
}

struct Lagefall {
    int16_t lage;
    std::vector<std::string> abmessung;
    std::vector<std::string> handauftrag;
    std::size_t zeilen;
};

TEST_F(KopftrlaufTest, EverySuspensionPositionIsSavedWithItsEngineValues) {
    const std::vector<Lagefall> fälle = {
        {0,
         {"200", "0", "300", "300", "19", "300", "19", "11", "27", "300", "100", "200"},
         {"110", "0", "300", "300", "11", "19", "27", "27", "20", "300", "11", "19", "0"},
         31 + 65},
        {1,
         {"200", "0", "400", "300", "12", "300", "12", "8", "150", "300", "100", "200"},
         // H is the whole section; the engine takes the web: 400 - 12 - 12 = 376.
         {"1", "0", "300", "12", "300", "12", "376", "8", "150", "0"},
         31 + 72},
        {2,
         {"200", "600", "200", "75", "11.5", "8.5", "11.5", "8", "100", "300", "100", "200", "50",
          "40"},
         {"120", "0", "200", "75", "8.5", "11.5", "11.5", "8", "0"},
         31 + 16 + 56},
        {3,
         {"200", "600", "200", "75", "11.5", "8.5", "11.5", "100", "50", "300", "100", "200", "40"},
         {"121", "0", "200", "75", "8.5", "11.5", "11.5", "0"},
         31 + 16 + 56},
    };
    for (const Lagefall& fall : fälle) {
        SCOPED_TRACE(fall.lage);
        Hängekopftr k;
        k.lage = fall.lage;
        k.bearbeiter = "Anna";
        k.datum = "16.12.2026";
        k.abmessung = fall.abmessung;
        k.rmin = "1000";
        k.rmax = "3000";
        k.massen = {"1", "2", "3", "4"};
        k.werkstoff = "S235JR , EN 10025";
        k.naht1 = "4";
        k.naht2 = "4";
        const fs::path satzdatei = tmp.path() / ("HK" + std::to_string(fall.lage));
        ASSERT_TRUE(hängespeichern(ordner, k, {}, satzdatei));
        const std::vector<std::string> satz = zeilenvon(satzdatei);
        ASSERT_EQ(satz.size(), fall.zeilen);
        EXPECT_EQ(satz[2], std::to_string(fall.lage));
        const auto werte = motor(fall.handauftrag);
        if (fall.lage < 2) {
            gleichab(satz, 31, werte, werte.size());
            continue;
        }
        // Two channels: A to IZ doubled, the rest of the head as it is, points halved and
        // mirrored.
        for (std::size_t i = 0; i < 6; ++i) gleich(zahl(satz[31 + i]), 2 * zahl(werte[i]));
        gleichab(satz, 37, std::vector<std::string>(werte.begin() + 6, werte.begin() + 16), 10);
        for (std::size_t p = 0; p < 4; ++p) {
            for (std::size_t j = 0; j < 7; ++j) {
                const float halb = zahl(werte[16 + 7 * p + j]) * 0.5f;
                gleich(zahl(satz[47 + 7 * p + j]), halb);
                gleich(zahl(satz[75 + 7 * p + j]), j == 2 || j == 5 ? -halb : halb);
            }
        }
    }
}

// A stand-in engine that never takes its order.
TEST_F(KopftrlaufTest, FailingHangingOrMissingEngineStoresNothing) {
    const fs::path satzdatei = tmp.path() / "KT";
    test::writeBytes(satzdatei, "alt\r\n");

    // The engine refuses a section without a routine (a real run: the wait of the editors,
    // which a sanitizer build of the engine may need).
    Hprofkopftr leer;
    Motorordner falsch = ordner;
    Motorlauf lauf(falsch, "Übergabe0.dat", "Übergabe1.dat");
    ASSERT_TRUE(lauf.starten({"105", "0", "1", "2", "3"}));
    EXPECT_TRUE(lauf.abwarten());
    EXPECT_NE(leseMotorausgabe(lauf.ergebnis()).stand, Motorausgabe::Stand::Gelesen);

    // Engines that hang are ended at the limit.
    ordner.frist = std::chrono::milliseconds(500);
    test::motorersetzen(ordner.exefiles, "exec sleep 20\n");
    EXPECT_FALSE(kastenspeichern(ordner, kasten("80"), satzdatei));
    EXPECT_FALSE(fs::exists(ordner.pathben / "Übergabe0.dat"));
    EXPECT_FALSE(fs::exists(ordner.pathben / "Übergabe2.dat"));
    EXPECT_FALSE(hprofspeichern(ordner, leer, satzdatei));

    fs::remove(ordner.exefiles / "TORVELCALC");
    EXPECT_FALSE(kastenspeichern(ordner, kasten("0"), satzdatei));
    Hängekopftr h;
    h.abmessung.assign(12, "1");
    EXPECT_FALSE(hängespeichern(ordner, h, {}, satzdatei));
    EXPECT_EQ(test::bytesOf(satzdatei), "alt\r\n");
}

// The state letter of a process in /proc ("Z" once ended and not yet reaped); empty when
// it is gone.
std::string prozesszustand(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string zeile;
    std::getline(stat, zeile);
    const std::size_t klammer = zeile.rfind(')');
    return klammer == std::string::npos ? std::string() : zeile.substr(klammer + 2, 1);
}

TEST_F(KopftrlaufTest, SecondEngineOfABoxSaveIsEndedThroughItsOwnProcess) {
    // An engine that computes and then stays on, for the second order only.
    fs::rename(ordner.exefiles / "TORVELCALC", ordner.exefiles / "echt");
    test::motorersetzen(ordner.exefiles,
                        "ordner=$(dirname \"$0\")\n"
                        "case \"$1\" in *Übergabe2*) echo $$ > \"$ordner/zweiter\";; esac\n"
                        "\"$ordner/echt\" \"$1\" \"$2\"\n"
                        "case \"$1\" in *Übergabe2*) exec sleep 30;; esac\n");
    const fs::path satzdatei = tmp.path() / "KT";
    ASSERT_TRUE(kastenspeichern(ordner, kasten("80"), satzdatei));
    EXPECT_EQ(zeilenvon(satzdatei).size(), 109u);
    std::ifstream datei(ordner.exefiles / "zweiter");
    std::string pid;
    datei >> pid;
    ASSERT_FALSE(pid.empty());
    const std::string zustand = prozesszustand(pid);
    EXPECT_TRUE(zustand.empty() || zustand == "Z") << zustand;
}

TEST(Motorausgabe, ErrorMarkerOrShortOutputIsAFailure) {
    core::test::TempDir tmp;
    const fs::path datei = tmp.path() / "aus";
    test::writeBytes(datei, "Fehler in Eingabe\r\n");
    EXPECT_EQ(leseMotorausgabe(datei).stand, Motorausgabe::Stand::Fehler);
    test::writeBytes(datei, " 0.11E+02\r\n 0.0\r\n 1.0\r\n");
    EXPECT_EQ(leseMotorausgabe(datei).stand, Motorausgabe::Stand::Fehler);
    EXPECT_EQ(leseMotorausgabe(tmp.path() / "keine").stand, Motorausgabe::Stand::Fehlt);
}

// A real output cut after every item and with every item damaged: its items as they stand,
// trimmed; the eleven section values and five stiffener values after code and tangent make an
// output, whatever they hold.
TEST(Motorausgabe, CutAndDamagedOutputsOfTheEngine) {
    using section::test::Ausgabevariante;
    core::test::TempDir tmp;
    const fs::path datei = tmp.path() / "aus";
    const auto ganz = section::test::gespeicherteAusgabe();
    ASSERT_EQ(ganz.size(), 18u + 4 * 7);
    for (const Ausgabevariante& v : section::test::ausgabevarianten(ganz)) {
        SCOPED_TRACE(v.name());
        test::writeBytes(datei, core::test::zeilentext(v.zeilen));
        const Motorausgabe a = leseMotorausgabe(datei);
        std::vector<std::string> posten;
        for (const std::string& z : v.zeilen)
            posten.push_back(z.substr(z.find_first_not_of(' ') == std::string::npos
                                          ? z.size()
                                          : z.find_first_not_of(' ')));
        EXPECT_EQ(a.posten, posten);
        EXPECT_EQ(a.stand, v.zeilen.size() >= 18 ? Motorausgabe::Stand::Gelesen
                                                 : Motorausgabe::Stand::Fehler);
    }
}

}  // namespace
}  // namespace torvel::database
