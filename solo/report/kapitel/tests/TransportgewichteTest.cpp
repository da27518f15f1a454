#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "core/tests/TempDir.h"
#include "platform/Drawing.h"
#include "project/files/Anschlussdatei.h"
#include "project/files/Transportsaetze.h"
#include "project/tests/Dateitext.h"
#include "solo/report/kapitel/Transportgewichte.h"
#include "solo/tests/Solodruckprobe.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";

// A drive file with the drive option, crane and trolley buffer masses and drive weight.
std::string antriebsdaten(const std::string& option, float kranpuffer, float katzpuffer,
                          float antrieb) {
    std::string t = "Meier\r\n16.12.2026\r\n" + option + "\r\n";
    for (int i = 4; i <= 10; ++i) t += "0\r\n";
    for (int i = 0; i <= 26; ++i) {
        float w = i == 15 ? kranpuffer : i == 20 ? katzpuffer : i == 23 ? antrieb : 1;
        t += std::to_string(w) + "\r\n";
    }
    return t + "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
}

TEST(TransportleserTest, DriveAndBufferMasses) {
    core::test::TempDir ordner;
    for (const auto& [option, antr] :
         std::vector<std::pair<int, float>>{{0, 600}, {1, 300}, {2, 300}}) {
        project::test::schreibe(ordner.path() / "Antriebsdaten",
                                antriebsdaten(std::to_string(option), 20, 5, 150));
        float pf = -1, a = -1;
        antriebTG(ordner.path(), pf, a);
        EXPECT_FLOAT_EQ(a, antr) << option;
        EXPECT_FLOAT_EQ(pf, 4 * 20 + 2 * 5);
    }
    fs::remove(ordner.path() / "Antriebsdaten");
    float pf = -1, a = -1;
    antriebTG(ordner.path(), pf, a);
    EXPECT_EQ(pf, 0);
    EXPECT_EQ(a, 0);
}

// A drive option beyond 16 bits is a damaged file, read as none: 2.1e8 would otherwise end as
// some 16-bit option other than 0.
TEST(TransportleserTest, DriveOptionBeyondSixteenBitsIsDamage) {
    core::test::TempDir ordner;
    for (const char* option : {"2.1e8", "-2.1e8", "32768"}) {
        project::test::schreibe(ordner.path() / "Antriebsdaten", antriebsdaten(option, 20, 5, 150));
        EXPECT_FALSE(project::antriebtransportlesen(ordner.path())) << option;
        float pf = -1, a = -1;
        antriebTG(ordner.path(), pf, a);
        EXPECT_EQ(pf, 0) << option;
        EXPECT_EQ(a, 0) << option;
    }
    project::test::schreibe(ordner.path() / "Antriebsdaten", antriebsdaten("32767", 20, 5, 150));
    const auto t = project::antriebtransportlesen(ordner.path());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->option, 32767);
}

TEST(TransportleserTest, BoxEndCarriage) {
    core::test::TempDir ordner;
    // radstand 3000, overhang 250, area 6000 mm², masses 40 and 12 kg, guide rollers 9 kg.
    const std::string satz =
        "\"KT\"\r\n\"x\"\r\n0\r\n0\r\n250\r\n0\r\n400\r\n300\r\n10\r\n10\r\n8\r\n300\r\n100\r\n"
        "60\r\n\"a\"\r\n\"b\"\r\n#TRUE#\r\n#FALSE#\r\n40\r\n12\r\n9\r\n\"S355\"\r\n4\r\n4\r\n1\r\n"
        "1\r\n6000\r\n";
    project::test::schreibe(ordner.path() / "KT", satz);
    const auto t = ktlesenETTG(ordner.path() / "KT", 3000);
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(t->lx, 3500);
    EXPECT_NEAR(t->gewicht, 2 * 52 + 3500 * 6000 * 7.85 / 1e6, 1e-3);  // 268.85
    EXPECT_NEAR(t->gewicht, 268.85, 1e-3);
    // One guide-roller set, Mf = 9 kg; the chapter puts one at each end of the guided carriage.
    EXPECT_FLOAT_EQ(t->gewichtFR, 9);
    EXPECT_FLOAT_EQ(t->ktrbreite, 300);
    EXPECT_FLOAT_EQ(t->LZ, 400 + 60);
    EXPECT_FALSE(ktlesenETTG(ordner.path() / "fehlt", 3000));
}

// The record already read gives what its file gives: the fixture above, the seed records,
// one cut before the area and a missing one.
TEST(TransportleserTest, BoxEndCarriageFromTheRecordAlreadyRead) {
    core::test::TempDir ordner;
    const fs::path kopftr = daten / "DATENBANK" / "Kopftr";
    auto zeilen = project::test::zeilen(project::test::lies(kopftr / "KT 300x200"));
    zeilen.resize(25);  // the area stands in line 30
    project::test::schreibe(ordner.path() / "kurz", project::test::zeilentext(zeilen));
    const auto werte = [](const std::optional<project::Kopftrtransport>& t) {
        return t ? std::vector<float>{t->lx, t->gewicht, t->gewichtFR, t->ktrbreite, t->LZ}
                 : std::vector<float>{};
    };
    for (const fs::path& datei :
         {kopftr / "KT 300x200", kopftr / "KT 300x200 S355", kopftr / "KT 400x250 C",
          ordner.path() / "kurz", ordner.path() / "fehlt"}) {
        const auto erwartet = ktlesenETTG(datei, 2800);
        EXPECT_EQ(werte(ktlesenETTG(database::kopftrfelderlesen(datei), 2800)), werte(erwartet))
            << datei;
        EXPECT_EQ(erwartet.has_value(), datei.parent_path() == kopftr) << datei;
    }
}

TEST(TransportleserTest, SuspensionEndCarriageSeed) {
    const fs::path hk = daten / "DATENBANK" / "HKopftr" / "HK HEB 240";
    const auto s = project::hängekopftrlesen(hk);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->k, 0);
    EXPECT_FLOAT_EQ(s->m1, 40);
    EXPECT_FLOAT_EQ(s->m2, 10);
    EXPECT_FLOAT_EQ(s->m3, 15);
    EXPECT_FLOAT_EQ(s->m4, 12);
    EXPECT_FLOAT_EQ(s->A, 10598.56f);
    // lx = 2 · 200 + 2000; 4 m1 + 2 (2 m3 + m2), 4 m1 more for v = 600, 8 m4 with guide
    // rollers under the rail: as the proofs and the runway count them.
    const double stahl = 2400 * 10598.56 * 7.85 / 1e6;
    for (const auto& [führung, extra] : std::vector<std::pair<int16_t, double>>{{0, 0}, {1, 96}}) {
        const auto t = project::ktlesenHKTTG(hk, 2000, führung);
        ASSERT_TRUE(t);
        EXPECT_FLOAT_EQ(t->lx, 2400);
        EXPECT_FLOAT_EQ(t->ktrbreite, 240);
        EXPECT_FLOAT_EQ(t->LZ, 240 + 80 + 160);
        EXPECT_NEAR(t->gewicht, stahl + 160 + 80 + 160 + extra, 1e-3);
        EXPECT_EQ(t->gewichtFR, 0);
    }
}

// The seed record with its wheel count replaced: one beyond 16 bits is a damaged record.
TEST(TransportleserTest, SuspensionEndCarriageWheelCountBeyondSixteenBitsIsDamage) {
    core::test::TempDir ordner;
    auto z =
        project::test::zeilen(project::test::lies(daten / "DATENBANK" / "HKopftr" / "HK HEB 240"));
    ASSERT_EQ(z[2], "0");
    for (const char* anzahl : {"3e10", "-3e10", "40000"}) {
        z[2] = anzahl;
        project::test::schreibe(ordner / "HK", project::test::zeilentext(z));
        EXPECT_FALSE(project::hängekopftrlesen(ordner / "HK")) << anzahl;
        EXPECT_FALSE(project::ktlesenHKTTG(ordner / "HK", 2000, 0)) << anzahl;
    }
    z[2] = "2.9";  // the fraction dropped
    project::test::schreibe(ordner / "HK", project::test::zeilentext(z));
    const auto s = project::hängekopftrlesen(ordner / "HK");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->k, 2);
}

TEST(TransportleserTest, GirderLengthOneRuleForEveryConnection) {
    struct Fall {
        int16_t krantyp, anschluss;
        float länge;
    };
    for (const Fall& f : std::vector<Fall>{{0, 0, 15700},
                                           {0, 1, 16000},
                                           {0, 2, 15700},
                                           {1, 2, 15700},
                                           {2, 0, 16000},
                                           {2, 2, 16000}})
        EXPECT_FLOAT_EQ(transportlänge(core::einträgerkrantyp(f.krantyp), f.anschluss, 16000, 300),
                        f.länge)
            << f.krantyp << " " << f.anschluss;
}

TEST(TransportleserTest, TrolleyRecord) {
    const auto t = katzlesenTG(daten / "DATENBANK" / "EKatze" / "EK 5t");
    ASSERT_TRUE(t);
    EXPECT_GT(t->gewicht, 0);
    EXPECT_GT(t->lx, 0);
    EXPECT_FALSE(katzlesenTG(daten / "DATENBANK" / "EKatze" / "fehlt"));
}

class TransportgewichteTest : public test::Solodruckprobe {
  protected:
    Berichtszustand z;
    struct Info : common::Infofenster {
    } info;
    void projekt(const fs::path& pathakt, int16_t krantyp) {
        z.projekt.pathakt = pathakt;
        z.projekt.pathtext = daten / "TEXTE";
        const fs::path db = daten / "DATENBANK";
        z.pathdbek = db / "EKatze";
        z.pathdbwk = db / "WKatze";
        z.pathdbkt = db / "Kopftr";
        z.pathdbHprofKt = db / "HProfKopftr";
        z.pathdbhkt = db / "HKopftr";
        z.krantyp = core::einträgerkrantyp(krantyp);
        z.infofenster = &info;
        z.statusvektor.fill(true);
    }
};

TEST_F(TransportgewichteTest, SamplesPrintTheTable) {
    for (const auto& [name, typ] : std::vector<std::pair<std::string, int16_t>>{
             {"sample", 0}, {"Winkelkatzkran", 1}, {"Hängekran", 2}, {"Hängekran Kragarm", 2}}) {
        projekt(daten / "EPROJEKTE" / name, typ);
        r->clear();
        transportgewichte(z);
        EXPECT_TRUE(info.infotext.empty()) << name << info.infotext;
        for (int n : {360, 473}) EXPECT_TRUE(gedruckt(t(n))) << name << n;
        EXPECT_TRUE(gedruckt(t(119) + " 1")) << name;
        EXPECT_TRUE(gedruckt(t(119) + " 2")) << name;
        EXPECT_TRUE(gedruckt(t(87) + " 1")) << name;
        keinunendlich();
    }
}

TEST_F(TransportgewichteTest, IncompleteProjectPrintsNothingMissingGirderGives21) {
    core::test::TempDir ordner;
    for (const char* d : {"Basisdaten", "Krandaten", "Antriebsdaten"})
        fs::copy_file(daten / "EPROJEKTE" / "sample" / d, ordner.path() / d);
    projekt(ordner.path(), 0);
    z.statusvektor[5] = false;
    transportgewichte(z);
    EXPECT_TRUE(r->ops().empty());
    z.statusvektor[5] = true;
    transportgewichte(z);
    EXPECT_EQ(info.infotext, common::messagetextlesen(21));
    EXPECT_FALSE(gedruckt(t(473)));
}

}  // namespace
}  // namespace torvel::solo

namespace torvel::solo {
namespace {

// The underslung sample's table worked by hand from the records: drives 2 * 120 kg (option
// 1), buffers 4 * 2 + 2 * 1 kg; "KT 300x200" lx = 2 * 250 + 2500, lz = 300 + 60, width 200,
// mass 2 * (45 + 12) + 3000 * 9216 * 7.85e-6 = 331.0368 kg, a guide-roller set Mf = 18 kg at
// each end of end carriage 1 (367.0368 kg); girder (code 5) over Lg = 16000 - 200 (connection not
// B): A 25500 * Lg * 7.85e-6 plus 16000 / 2000 diaphragms 1050 * 190 * 6 * 7.85e-6 each, and twice
// the connection plates (their reader's value); width the top flange's 450, height 1050 + 15 + 12;
// cabin 800 kg and walkway 16 m * 60 kg/m; trolleys 1100 + 80 kg (2500 long) and 650 + 45 kg (2100
// long). Printed to one decimal: tolerance 0.05 kg, 0.005 m.
TEST_F(TransportgewichteTest, UnderslungSampleRowsByHand) {
    projekt(daten / "EPROJEKTE" / "sample", 0);
    transportgewichte(z);
    ASSERT_TRUE(info.infotext.empty()) << info.infotext;
    const auto zeile = [this](const std::string& label) {
        const auto t = r->texts();
        std::vector<double> v;
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i] == label) {
                for (size_t j = i + 1; j < t.size() && !t[j].empty() &&
                                       (std::isdigit(static_cast<unsigned char>(t[j][0])) != 0);
                     ++j) {
                    v.push_back(std::stod(t[j]));
                }
                return v;
            }
        ADD_FAILURE() << label;
        return v;
    };
    const auto prüfe = [&](const std::string& label, std::vector<double> hand) {
        const auto v = zeile(label);
        ASSERT_EQ(v.size(), hand.size()) << label;
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_NEAR(v[i], hand[i], i == 0 ? 0.05 + 1e-6 : 0.005 + 1e-6) << label << " " << i;
    };
    const double mA = project::anschlussmasselesen(z.projekt.pathakt);
    const double Lg = 16000 - 200;
    const double Mg = 2 * mA + 25500 * Lg * 7.85e-6 + 1050.0 * 190 * 6 * (16000 / 2000) * 7.85e-6;
    const double kt = 2 * (45 + 12) + 3000 * 9216 * 7.85e-6;
    prüfe(t(360), {Mg, 15.8, 0.45, 1.077});
    prüfe(t(471), {800 + 16 * 60});
    prüfe(t(474), {240});
    prüfe(t(475), {10});
    prüfe(t(119) + " 1", {kt + 2 * 18, 3.0, 0.2, 0.36});
    prüfe(t(119) + " 2", {kt, 3.0, 0.2, 0.36});
    prüfe(t(87) + " 1", {1100, 2.5});
    prüfe(t(472) + " 1", {80});
    prüfe(t(87) + " 2", {650, 2.1});
    prüfe(t(472) + " 2", {45});
    prüfe(t(473), {2 * kt + 240 + Mg + 1760 + 10 + 2 * 18 + 1100 + 80 + 650 + 45});
    EXPECT_NEAR(kt, 331.0368, 1e-9);
}

}  // namespace
}  // namespace torvel::solo
