#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "duo/files/Berichtsdateien.h"
#include "duo/files/Krandatenleser.h"
#include "duo/files/Traegerdatensatz.h"
#include "duo/tests/Duoinstallation.h"
#include "project/files/Basisdatei.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

// A project with two trolleys around an empty slot, one point mass of 500 kg and 200 kg/m
// from 1000 to 6000 mm, guide rollers 2, and base data with a span of 18000 mm.
struct Berichtsprojekt {
    test::Duoinstallation inst;
    fs::path katzordner = inst.datenbank() / "ZKatze";
    Berichtsprojekt() {
        Krandaten d;
        d.wert = {"1000", "200", "", "", "", "", "", ""};
        d.katze[0] = {"ZK 10t", false, true};
        d.katze[1] = {"0", true, false};
        d.katze[2] = {"ZK 20t", true, false};
        d.einzelmassen = {{"Kabine", {"1", "500", "0", "2000", "0"}}};
        d.streckenmassen = {{"Laufsteg", {"1", "200", "0", "1000", "6000", "0"}}};
        d.kopfträger = "ZKT2 450x300";
        d.führung = {false, false, true};
        EXPECT_TRUE(krandatenschreiben(inst.projekt() / "Krandaten", d));
        project::Basisdaten b;
        b.typbool = {true, false};
        b.wert[1] = "18000";
        b.Ptext = "P3";
        EXPECT_TRUE(project::basisdatenschreiben(inst.projekt() / "Basisdaten", b));
    }
};

// The record holds what the chapters' readers give: the base values and the crane data with
// the trolleys closed up over the empty slot and the masses summed.
TEST(Berichtsdateien, HoldTheBaseAndCraneDataAsTheReadersGiveThem) {
    Berichtsprojekt p;
    const Berichtsdateien d = berichtsdateienlesen(p.inst.projekt(), p.katzordner);
    ASSERT_TRUE(d.basisdatenlesung.ok());
    EXPECT_EQ(d.basisdaten.wert[1], "18000");
    EXPECT_EQ(d.basisdaten.Ptext, "P3");
    ASSERT_TRUE(d.kran.gelesen);
    EXPECT_EQ(d.kran.anzahlkatzen, 2);
    EXPECT_EQ(d.kran.katzname[1], "ZK 20t");
    // 500 kg at a point and 200 kg/m over 6000 − 1000 mm: 500 + 200 · 5.0 = 1500 kg.
    EXPECT_FLOAT_EQ(d.kran.zusatzmasse, 1500);
    EXPECT_EQ(d.kran.kopfträger, "ZKT2 450x300");
    EXPECT_EQ(d.kran.führung, 2);
    EXPECT_FLOAT_EQ(d.kran.wert0, 1000);
}

// A chapter takes the run's record when it was read for its project and trolley folder, even
// after the files changed; for anything else it gets none and reads the files itself.
TEST(Berichtsdateien, TheRunsRecordServesOnlyTheProjectItWasReadFor) {
    Berichtsprojekt p;
    const Berichtsdateien lauf = berichtsdateienlesen(p.inst.projekt(), p.katzordner);
    fs::remove(p.inst.projekt() / "Krandaten");
    fs::remove(p.inst.projekt() / "Basisdaten");
    EXPECT_EQ(berichtsdateien(&lauf, p.inst.projekt(), p.katzordner), &lauf);

    struct Fall {
        const Berichtsdateien* gelesen;
        fs::path projekt, katzordner;
    };
    for (const Fall& f : {Fall{nullptr, p.inst.projekt(), p.katzordner},
                          Fall{&lauf, p.inst.projekt(), p.inst.datenbank() / "ZHKatze"},
                          Fall{&lauf, p.inst.daten() / "ZPROJEKTE" / "anderes", p.katzordner}})
        EXPECT_EQ(berichtsdateien(f.gelesen, f.projekt, f.katzordner), nullptr)
            << f.projekt << " " << f.katzordner;

    // Read again now, the files are gone.
    const Berichtsdateien neu = berichtsdateienlesen(p.inst.projekt(), p.katzordner);
    EXPECT_FALSE(neu.kran.gelesen);
    EXPECT_EQ(neu.basisdatenlesung.stand, project::Dateilesung::Stand::fehlt);
}

// The report's readers of Krandaten give from the run's fields what the file held when the run
// read it; the same readers on the file find it gone.
TEST(Berichtsdateien, TheCraneDataReadersTakeTheRunsFields) {
    Berichtsprojekt p;
    const Berichtsdateien lauf = berichtsdateienlesen(p.inst.projekt(), p.katzordner);
    fs::remove(p.inst.projekt() / "Krandaten");

    std::string ktname;
    int16_t dateiflag = 1, führung = 0;
    float r0 = 0, r1 = 0;
    bericht::krandatenwertelesen(lauf.kransatz, ktname, dateiflag, führung, r0, r1);
    EXPECT_EQ(dateiflag, 1);
    EXPECT_EQ(ktname, "ZKT2 450x300");
    EXPECT_EQ(führung, 1);  // the wheel flanges' flag is not set
    EXPECT_FLOAT_EQ(r0, 1000);
    EXPECT_FLOAT_EQ(r1, 200);

    int16_t anzahl = 0;
    bericht::Katzennamen namen;
    std::array<int16_t, 3> minusY{};
    bericht::katzenanzahllesen(lauf.kransatz, anzahl, namen, minusY);
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(namen, (bericht::Katzennamen{"ZK 10t", "0", "ZK 20t"}));
    EXPECT_EQ(minusY, (std::array<int16_t, 3>{1, 0, 0}));

    const auto geladen = krandatenladen(lauf.kransatz);
    ASSERT_TRUE(geladen);
    EXPECT_EQ(geladen->wert[0], "1000");
    EXPECT_EQ(geladen->kopfträger, "ZKT2 450x300");

    bericht::krandatenwertelesen(p.inst.projekt(), ktname, dateiflag, führung, r0, r1);
    EXPECT_EQ(dateiflag, 0);
    bericht::katzenanzahllesen(p.inst.projekt(), anzahl, namen, minusY);
    EXPECT_EQ(anzahl, 0);
}

// The run's bytes of Girder serve its own Girder only, even after the file changed: Girder2,
// another project's Girder or a call without the run's record read the file as it is now.
TEST(Berichtsdateien, TheRunsGirderBytesServeOnlyItsOwnGirder) {
    Berichtsprojekt p;
    const fs::path girder = p.inst.projekt() / "Girder";
    const fs::path anderes = p.inst.daten() / "ZPROJEKTE" / "anderes";
    fs::create_directories(anderes);
    for (const fs::path& datei : {girder, p.inst.projekt() / "Girder2", anderes / "Girder"})
        std::ofstream(datei, std::ios::binary) << "101\r\n0\r\n";
    const Berichtsdateien lauf = berichtsdateienlesen(p.inst.projekt(), p.katzordner);
    EXPECT_EQ(lauf.girder, "101\r\n0\r\n");
    for (const fs::path& datei : {girder, p.inst.projekt() / "Girder2", anderes / "Girder"})
        std::ofstream(datei, std::ios::binary) << "12\r\n5\r\n";

    EXPECT_EQ(girderbytes(&lauf, girder), "101\r\n0\r\n");
    EXPECT_EQ(girderbytes(nullptr, girder), "12\r\n5\r\n");
    EXPECT_EQ(girderbytes(&lauf, p.inst.projekt() / "Girder2"), "12\r\n5\r\n");
    EXPECT_EQ(girderbytes(&lauf, anderes / "Girder"), "12\r\n5\r\n");

    // A project without Girder: the run holds none, and so does a later read.
    fs::remove(girder);
    EXPECT_EQ(berichtsdateienlesen(p.inst.projekt(), p.katzordner).girder, std::nullopt);
    EXPECT_EQ(girderbytes(nullptr, girder), std::nullopt);
}

// The section chapter's reader of a girder file takes the run's read of Girder: the sample's
// box (code 11, web angle 0) after the file was cut to its head; without the run's read the
// cut file has no girder record.
TEST(Berichtsdateien, TheSectionReaderTakesTheRunsGirder) {
    Berichtsprojekt p;
    const fs::path girder = p.inst.projekt() / "Girder";
    fs::copy_file(fs::path(TORVEL_SOURCE_DIR) / "data/ZPROJEKTE/Zweiträger/Girder", girder,
                  fs::copy_options::overwrite_existing);
    const Berichtsdateien lauf = berichtsdateienlesen(p.inst.projekt(), p.katzordner);
    std::ofstream(girder, std::ios::binary) << "101\r\n0\r\n";

    const auto imlauf = trägerdatensatzlesen(girderbytes(&lauf, girder), {}, 20000101);
    ASSERT_TRUE(imlauf);
    EXPECT_EQ(imlauf->c, 11);
    EXPECT_FLOAT_EQ(imlauf->alfa, 0);
    EXPECT_FALSE(trägerdatensatzlesen(girder, {}, 20000101));
    EXPECT_FALSE(trägerdatensatzlesen(std::optional<std::string>(), {}, 20000101));
}

// The run's bytes of Antriebsdaten and KtAnschluss serve that file of its project only; a file
// the run did not read, or a call without the record, is read as it is now.
TEST(Berichtsdateien, TheRunsDriveAndConnectionBytesServeOnlyTheirOwnFiles) {
    using Feld = std::optional<std::string> Berichtsdateien::*;
    for (const auto& [name, feld] :
         {std::pair<const char*, Feld>{"Antriebsdaten", &Berichtsdateien::antriebsdaten},
          std::pair<const char*, Feld>{"KtAnschluss", &Berichtsdateien::ktanschluss}}) {
        SCOPED_TRACE(name);
        Berichtsprojekt p;
        const fs::path datei = p.inst.projekt() / name;
        const fs::path anderes = p.inst.daten() / "ZPROJEKTE" / "anderes";
        fs::create_directories(anderes);
        const std::vector<fs::path> dateien{datei, anderes / name, p.inst.projekt() / "Zusatz"};
        for (const fs::path& d : dateien) std::ofstream(d, std::ios::binary) << "Meier\r\n";
        const Berichtsdateien lauf = berichtsdateienlesen(p.inst.projekt(), p.katzordner);
        EXPECT_EQ(lauf.*feld, "Meier\r\n");
        for (const fs::path& d : dateien) std::ofstream(d, std::ios::binary) << "Huber\r\n";

        EXPECT_EQ(dateibytes(&lauf, datei), "Meier\r\n");
        EXPECT_EQ(bytequelle(&lauf)(datei), "Meier\r\n");
        EXPECT_EQ(dateibytes(nullptr, datei), "Huber\r\n");
        EXPECT_EQ(bytequelle(nullptr)(datei), "Huber\r\n");
        EXPECT_EQ(dateibytes(&lauf, anderes / name), "Huber\r\n");
        EXPECT_EQ(dateibytes(&lauf, p.inst.projekt() / "Zusatz"), "Huber\r\n");

        fs::remove(datei);
        EXPECT_EQ(berichtsdateienlesen(p.inst.projekt(), p.katzordner).*feld, std::nullopt);
    }
}

// The run holds the bytes of each trolley record the crane data name, and serves them for that
// path only, even after the records changed: an unnamed record, the same name in another folder
// or a call without the record read the file as it is now. A named record that is missing is
// served as missing.
TEST(Berichtsdateien, TheRunsTrolleyBytesServeOnlyTheNamedRecords) {
    Berichtsprojekt p;
    const fs::path zk10 = p.katzordner / "ZK 10t", zk20 = p.katzordner / "ZK 20t";
    const fs::path ungenannt = p.katzordner / "ZK 5t";
    const fs::path anderer = p.inst.datenbank() / "HK2TKatze" / "ZK 20t";
    const std::vector<fs::path> dateien{zk10, zk20, ungenannt, anderer};
    for (const fs::path& d : dateien) std::ofstream(d, std::ios::binary) << d.filename().string();
    const Berichtsdateien lauf = berichtsdateienlesen(p.inst.projekt(), p.katzordner);
    EXPECT_EQ(lauf.katzen.size(), 2u);
    for (const fs::path& d : dateien) std::ofstream(d, std::ios::binary) << "Huber\r\n";

    EXPECT_EQ(dateibytes(&lauf, zk10), "ZK 10t");
    EXPECT_EQ(bytequelle(&lauf)(zk20), "ZK 20t");
    EXPECT_EQ(dateibytes(nullptr, zk20), "Huber\r\n");
    EXPECT_EQ(dateibytes(&lauf, ungenannt), "Huber\r\n");
    EXPECT_EQ(dateibytes(&lauf, anderer), "Huber\r\n");

    fs::remove(zk20);
    const Berichtsdateien ohne = berichtsdateienlesen(p.inst.projekt(), p.katzordner);
    EXPECT_EQ(dateibytes(&ohne, zk20), std::nullopt);
    std::ofstream(zk20, std::ios::binary) << "neu";
    EXPECT_EQ(dateibytes(&ohne, zk20), std::nullopt);
}

}  // namespace
}  // namespace torvel::duo
