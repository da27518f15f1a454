#include <gtest/gtest.h>

#include "core/tests/TempDir.h"
#include "platform/Drawing.h"
#include "project/Transportsaetze.h"
#include "project/tests/Dateitext.h"
#include "solo/report/Transportgewichte.h"
#include "solo/tests/Solodruckprobe.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";

// A drive file with the drive option, crane and trolley buffer masses and drive weight.
std::string antriebsdaten(int option, float kranpuffer, float katzpuffer, float antrieb) {
    std::string t = "Meier\r\n16.12.2026\r\n" + std::to_string(option) + "\r\n";
    for (int i = 4; i <= 10; ++i) t += "0\r\n";
    for (int i = 0; i <= 26; ++i) {
        float w = i == 15 ? kranpuffer : i == 20 ? katzpuffer : i == 23 ? antrieb : 1;
        t += std::to_string(w) + "\r\n";
    }
    return t + "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
}

TEST(TransportleserTest, DriveAndBufferMasses) {
    core::test::TempDir ordner;
    for (const auto& [option, antr] : std::vector<std::pair<int, float>>{{0, 600}, {1, 300}, {2, 300}}) {
        project::test::schreibe(ordner.path() / "Antriebsdaten", antriebsdaten(option, 20, 5, 150));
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
    EXPECT_FLOAT_EQ(t->gewichtFR, 18);
    EXPECT_FLOAT_EQ(t->ktrbreite, 300);
    EXPECT_FLOAT_EQ(t->LZ, 400 + 60);
    EXPECT_FALSE(ktlesenETTG(ordner.path() / "fehlt", 3000));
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
    // lx = 2 · 200 + 2000; 4 m1 + 2 (m3 + m2), 4 m1 more for v = 600, 2 m4 with guide rollers.
    const double stahl = 2400 * 10598.56 * 7.85 / 1e6;
    for (const auto& [führung, extra] : std::vector<std::pair<int16_t, double>>{{0, 0}, {1, 24}}) {
        const auto t = ktlesenHKTTG(hk, 2000, führung);
        ASSERT_TRUE(t);
        EXPECT_FLOAT_EQ(t->lx, 2400);
        EXPECT_FLOAT_EQ(t->ktrbreite, 240);
        EXPECT_FLOAT_EQ(t->LZ, 240 + 80 + 160);
        EXPECT_NEAR(t->gewicht, stahl + 160 + 50 + 160 + extra, 1e-3);
        EXPECT_EQ(t->gewichtFR, 0);
    }
}

TEST(TransportleserTest, GirderLengthOneRuleForEveryConnection) {
    struct Fall {
        int16_t krantyp, anschluss;
        float länge;
    };
    for (const Fall& f : std::vector<Fall>{{0, 0, 15700}, {0, 1, 16000}, {0, 2, 15700},
                                           {1, 2, 15700}, {2, 0, 16000}, {2, 2, 16000}})
        EXPECT_FLOAT_EQ(transportlänge(f.krantyp, f.anschluss, 16000, 300), f.länge)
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
    struct Info : common::Infofenster {} info;
    void projekt(const fs::path& pathakt, int16_t krantyp) {
        z.projekt.pathakt = pathakt;
        z.projekt.pathtext = daten / "TEXTE";
        const fs::path db = daten / "DATENBANK";
        z.pathdbek = db / "EKatze";
        z.pathdbwk = db / "WKatze";
        z.pathdbkt = db / "Kopftr";
        z.pathdbHprofKt = db / "HProfKopftr";
        z.pathdbhkt = db / "HKopftr";
        z.krantyp = krantyp;
        z.infofenster = &info;
        z.statusvektor.fill(true);
    }
};

TEST_F(TransportgewichteTest, SamplesPrintTheTable) {
    for (const auto& [name, typ] : std::vector<std::pair<std::string, int16_t>>{
             {"sample", 0}, {"Winkelkatzkran", 1}, {"Hängekran", 2}}) {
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
