#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/FileBytes.h"
#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "project/files/Antriebsdatei.h"
#include "project/files/Transportsaetze.h"
#include "project/tests/Antriebsfaelle.h"
#include "project/tests/Dateitext.h"

namespace torvel::project {
namespace {

using core::test::TempDir;
using test::lies;

const char* beispieltext =
    "Meier?? Hans\r\n17.12.2026\r\n 0 \r\n 2 \r\n 5 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 2 \r\n"
    "40\r\n0.3\r\n0.3\r\n\r\n\r\n20\r\n0.2\r\n0.2\r\n\r\n\r\n12\r\n4\r\n80\r\n100\r\n0.55\r\n"
    "3\r\n1.285\r\n40\r\n80\r\n0.9\r\n2\r\n1.53\r\n2.0\r\n180\r\n350\r\n1.1\r\n70\r\n"
    "KF 40, 2x2.2 kW\r\n\r\nDPZ 100\r\n\r\n";

TEST(Antriebsdatei, WritesFortyOneLinesByteForByteAndReadsThemBack) {
    TempDir dir;
    ASSERT_TRUE(antriebsdatenschreiben(dir / "Antriebsdaten", test::antriebsbeispiel()));
    EXPECT_EQ(lies(dir / "Antriebsdaten"), beispieltext);

    Antriebsdaten a;
    ASSERT_TRUE(antriebsdatenlesen(dir / "Antriebsdaten", a).ok());
    EXPECT_EQ(a.bearbeiter, "Meier, Hans");
    EXPECT_EQ(a.anordnung, 0);
    EXPECT_EQ(a.kranpuffer, 2);
    EXPECT_EQ(a.katzpuffer, 5);
    EXPECT_TRUE(a.lastführung);
    EXPECT_FALSE(a.koppelung);
    EXPECT_EQ(a.antriebsart, 2);
    EXPECT_EQ(a.wert[1], "0.3");
    EXPECT_EQ(a.wert[3], "");
    // A record name with a comma is read whole.
    EXPECT_EQ(a.satz[0], "KF 40, 2x2.2 kW");
    EXPECT_FALSE(a.ohneSatznamen);
    EXPECT_EQ(antriebsdatentext(a), beispieltext);
}

TEST(Antriebsdatei, NoArrangementIsMinusOneAndReadsAsNone) {
    Antriebsdaten a = test::antriebsbeispiel();
    a.anordnung = -1;
    const std::string t = antriebsdatentext(a);
    EXPECT_EQ(t.substr(t.find("17.12.2026\r\n") + 12, 5), "-1 \r\n");
    TempDir dir;
    ASSERT_TRUE(antriebsdatenschreiben(dir / "Antriebsdaten", a));
    Antriebsdaten b;
    b.anordnung = 2;
    ASSERT_TRUE(antriebsdatenlesen(dir / "Antriebsdaten", b).ok());
    EXPECT_EQ(b.anordnung, -1);
}

// The arrangement shown and the travel drives counted, by hand: "4 Antr" (0) four drives, a
// pair (1, 2) two; the four-wheel double girder takes 3 as 0, the eight-wheel one 1 and 2 as
// 0 and counts eight for "8 Antr" and four for any other. Every other form takes the
// arrangement as stored: the single-girder suspension crane is no eight-wheel crane.
TEST(Antriebsdatei, ArrangementAndTravelDrivesAsTheCraneTypeTakesThem) {
    using core::Krantyp;
    const struct {
        int16_t gespeichert;
        Krantyp krantyp;
        int16_t gezeigt, antriebe;
    } fälle[] = {
        {0, Krantyp::zweiträger, 0, 4},
        {3, Krantyp::zweiträger, 0, 4},
        {1, Krantyp::zweiträger, 1, 2},
        {2, Krantyp::zweiträger, 2, 2},
        {1, Krantyp::zweiträgerAchtrad, 0, 4},
        {2, Krantyp::zweiträgerAchtrad, 0, 4},
        {3, Krantyp::zweiträgerAchtrad, 3, 8},
        {3, Krantyp::zweiträgerHängekran, 3, 2},
        {2, Krantyp::zweiträgerHängekran, 2, 2},
        {1, Krantyp::zweiträgerKopfträgerUnten, 1, 2},
        {3, Krantyp::zweiträgerKopfträgerUnten, 3, 2},
        {-1, Krantyp::zweiträger, -1, 2},
        {-1, Krantyp::zweiträgerAchtrad, -1, 4},
        {3, Krantyp::einträgerUntergurtkatze, 3, 2},
        {1, Krantyp::einträgerHängekran, 1, 2},
        {2, Krantyp::einträgerHängekran, 2, 2},
        {3, Krantyp::einträgerHängekran, 3, 2},
        {0, Krantyp::keiner, 0, 4},
        {2, Krantyp::keiner, 2, 2},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(std::to_string(f.gespeichert) + " " +
                     std::to_string(static_cast<int>(f.krantyp)));
        EXPECT_EQ(anordnungfürkrantyp(f.gespeichert, f.krantyp), f.gezeigt);
        EXPECT_EQ(fahrantriebszahl(f.gespeichert, f.krantyp), f.antriebe);
    }
}

TEST(Antriebsdatei, FileEndingAfterTheValuesIsComplete) {
    TempDir dir;
    std::string t = beispieltext;
    t = t.substr(0, t.find("KF 40"));
    std::ofstream(dir / "Antriebsdaten", std::ios::binary) << t;
    Antriebsdaten a;
    a.satz = {"x", "y", "z", "w"};
    ASSERT_TRUE(antriebsdatenlesen(dir / "Antriebsdaten", a).ok());
    EXPECT_TRUE(a.ohneSatznamen);
    EXPECT_EQ(a.satz[0], "x");
    EXPECT_EQ(a.wert[26], "70");
}

TEST(Antriebsdatei, BadFilesReportTheLineAndKeepWhatCameBefore) {
    TempDir dir;
    const std::string gut = beispieltext;
    struct Fall {
        std::string text;
        int zeile;
    };
    const Fall fälle[] = {
        {"", 1},
        {"Meier\r\n", 2},
        {"Meier\r\n1.1.2026\r\nvier\r\n", 3},
        {"Meier\r\n1.1.2026\r\n 7 \r\n", 3},
        {"Meier\r\n1.1.2026\r\n 0 \r\n 1 \r\n 1 \r\n", 5},
        {gut.substr(0, gut.find("1.285")), 27},
    };
    for (const auto& f : fälle) {
        std::ofstream(dir / "Antriebsdaten", std::ios::binary) << f.text;
        Antriebsdaten a;
        const auto l = antriebsdatenlesen(dir / "Antriebsdaten", a);
        EXPECT_EQ(l.stand, Dateilesung::Stand::fehlerhaft) << f.text;
        EXPECT_EQ(l.zeile, f.zeile) << f.text;
    }
    Antriebsdaten a;
    EXPECT_EQ(antriebsdatenlesen(dir / "fehlt", a).stand, Dateilesung::Stand::fehlt);

    core::test::Mutator m(41);
    for (int i = 0; i < 300; ++i) {
        std::ofstream(dir / "Antriebsdaten", std::ios::binary) << m.mutate(gut);
        Antriebsdaten b;
        const auto l = antriebsdatenlesen(dir / "Antriebsdaten", b);
        EXPECT_GE(b.anordnung, -1);
        EXPECT_LE(b.anordnung, 3);
        EXPECT_GE(b.kranpuffer, 0);
        EXPECT_LE(b.kranpuffer, 2);
        if (!l.ok()) {
            EXPECT_GT(l.zeile, 0);
        }
    }
}

// The whole reader, from the file and from its bytes as read once, and the transport chapters'
// reader on every sample's and written file, missing, cut after every line and with every line
// replaced; compared with project/tests/Antriebslesungen.txt.
TEST(Antriebsdatei, ReadersOnCutAndDamagedFiles) {
    TempDir dir;
    for (const bool ausbytes : {false, true}) {
        const auto lesen = [&dir, ausbytes] {
            Antriebsdaten a;
            const std::filesystem::path datei = dir / "Antriebsdaten";
            const Dateilesung l = ausbytes ? antriebsdatenlesen(core::readFileBytes(datei), a)
                                           : antriebsdatenlesen(datei, a);
            constexpr const char* stände[] = {"ok", "fehlt", "fehlerhaft"};
            test::Lesung w{{"stand", std::string(stände[static_cast<int>(l.stand)]) + "/" +
                                         std::to_string(l.zeile)},
                           {"bearbeiter", a.bearbeiter},
                           {"datum", a.datum}};
            const int16_t ganze[] = {a.anordnung,   a.kranpuffer, a.katzpuffer,    a.reserviert,
                                     a.lastführung, a.koppelung,  a.getriebespiel, a.antriebsart};
            for (std::size_t i = 0; i < std::size(ganze); ++i)
                w.emplace_back("ganz" + std::to_string(i), std::to_string(ganze[i]));
            for (std::size_t i = 0; i < a.wert.size(); ++i)
                w.emplace_back("wert" + std::to_string(i), a.wert[i]);
            for (std::size_t i = 0; i < a.satz.size(); ++i)
                w.emplace_back("satz" + std::to_string(i), a.satz[i]);
            w.emplace_back("ohneSatznamen", a.ohneSatznamen ? "ja" : "nein");
            const auto t = antriebtransportlesen(dir.path());
            w.emplace_back("transport", t ? std::to_string(t->option) + "/" +
                                                test::zahltext(t->gewichtPF) + "/" +
                                                test::zahltext(t->antrieb)
                                          : "keiner");
            return w;
        };
        const std::string ist = test::antriebslesungen(dir.path(), lesen);
        const std::string fehler = test::listenvergleich(
            std::filesystem::path(TORVEL_SOURCE_DIR) / "project/tests/Antriebslesungen.txt", ist);
        EXPECT_TRUE(fehler.empty()) << (ausbytes ? "from bytes" : "from the file") << fehler;
    }
}

TEST(Antriebsdatei, UnwritableFolderKeepsTheOldFile) {
    TempDir dir;
    ASSERT_TRUE(antriebsdatenschreiben(dir / "Antriebsdaten", test::antriebsbeispiel()));
    EXPECT_FALSE(antriebsdatenschreiben(dir / "fehlt" / "Antriebsdaten", test::antriebsbeispiel()));
    EXPECT_EQ(lies(dir / "Antriebsdaten"), beispieltext);
}

}  // namespace
}  // namespace torvel::project
