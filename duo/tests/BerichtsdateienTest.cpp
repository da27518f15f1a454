#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Feldfolge.h"
#include "duo/files/Berichtsdateien.h"
#include "duo/files/Kastenkopftraeger.h"
#include "duo/files/Katzlesen.h"
#include "duo/files/Katzradleser.h"
#include "duo/files/Krandatenleser.h"
#include "duo/files/Raddateien.h"
#include "duo/files/Traeger.h"
#include "duo/files/Traeger2bildung.h"
#include "duo/files/Traegerdatensatz.h"
#include "duo/tests/Duoinstallation.h"
#include "project/files/Basisdatei.h"
#include "project/files/Girderpfad.h"
#include "project/files/Transportsaetze.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

// A project with two trolleys around an empty slot, one point mass of 500 kg and 200 kg/m
// from 1000 to 6000 mm, guide rollers 2, and base data with a span of 18000 mm.
struct Berichtsprojekt {
    test::Duoinstallation inst;
    Datenbankordner db{inst.datenbank()};
    fs::path katzordner = db.katzordner(core::Krantyp::zweiträger);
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
    const Berichtsdateien d =
        berichtsdateienlesen(p.inst.projekt(), p.db, core::Krantyp::zweiträger);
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

// Krandaten written where letter case is ignored is the run's crane data in any spelling, the
// one lookup of it that the chapters and the runway loads take; the name as written wins.
TEST(Berichtsdateien, CraneDataNamedInOtherLetterCaseAreTheRunsCraneData) {
    for (const char* name : {"krandaten", "KRANDATEN"}) {
        SCOPED_TRACE(name);
        Berichtsprojekt p;
        const fs::path akt = p.inst.projekt();
        fs::rename(akt / "Krandaten", akt / name);
        const Berichtsdateien d = berichtsdateienlesen(akt, p.db, core::Krantyp::zweiträger);
        ASSERT_TRUE(d.kransatz);
        ASSERT_TRUE(d.kran.gelesen);
        EXPECT_FLOAT_EQ(d.kran.wert0, 1000);
        EXPECT_EQ(d.kran.kopfträger, "ZKT2 450x300");

        Krandaten anders;
        anders.wert = {"3000", "200", "", "", "", "", "", ""};
        for (Katzplatz& platz : anders.katze) platz = {"0", true, false};
        anders.kopfträger = "0";
        ASSERT_TRUE(krandatenschreiben(akt / "Krandaten", anders));
        const Berichtsdateien beide = berichtsdateienlesen(akt, p.db, core::Krantyp::zweiträger);
        EXPECT_FLOAT_EQ(beide.kran.wert0, 3000);
    }
}

// A chapter takes the run's record when it was read for its project and trolley folder, even
// after the files changed; for anything else the files are read again.
TEST(Berichtsdateien, TheRunsRecordServesOnlyTheProjectItWasReadFor) {
    Berichtsprojekt p;
    const Berichtsdateien lauf =
        berichtsdateienlesen(p.inst.projekt(), p.db, core::Krantyp::zweiträger);
    fs::remove(p.inst.projekt() / "Krandaten");
    fs::remove(p.inst.projekt() / "Basisdaten");
    EXPECT_TRUE(lauf.für(p.inst.projekt(), p.katzordner));

    struct Fall {
        fs::path projekt, katzordner;
    };
    for (const Fall& f : {Fall{p.inst.projekt(), p.inst.datenbank() / "ZHKatze"},
                          Fall{p.inst.daten() / "ZPROJEKTE" / "anderes", p.katzordner}})
        EXPECT_FALSE(lauf.für(f.projekt, f.katzordner)) << f.projekt << " " << f.katzordner;

    // Read again now, the files are gone.
    const Berichtsdateien neu =
        berichtsdateienlesen(p.inst.projekt(), p.db, core::Krantyp::zweiträger);
    EXPECT_FALSE(neu.kran.gelesen);
    EXPECT_EQ(neu.basisdatenlesung.stand, project::Dateilesung::Stand::fehlt);
}

// The report's readers of Krandaten give from the run's fields what the file held when the run
// read it; the same readers on the file find it gone.
TEST(Berichtsdateien, TheCraneDataReadersTakeTheRunsFields) {
    Berichtsprojekt p;
    const Berichtsdateien lauf =
        berichtsdateienlesen(p.inst.projekt(), p.db, core::Krantyp::zweiträger);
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

    bericht::krandatenwertelesen(kransatzlesen(p.inst.projekt()), ktname, dateiflag, führung, r0,
                                 r1);
    EXPECT_EQ(dateiflag, 0);
    bericht::katzenanzahllesen(p.inst.projekt(), anzahl, namen, minusY);
    EXPECT_EQ(anzahl, 0);
}

// The run's records of Girder and Girder2 serve its own files only, even after they changed:
// another project's Girder or a call without the run's record read the file as it is now.
TEST(Berichtsdateien, TheRunsGirderRecordsServeOnlyItsOwnGirder) {
    Berichtsprojekt p;
    const fs::path girder = p.inst.projekt() / "Girder";
    const fs::path girder2 = p.inst.projekt() / "Girder2";
    const fs::path anderes = p.inst.daten() / "ZPROJEKTE" / "anderes";
    fs::create_directories(anderes);
    for (const fs::path& datei : {girder, girder2, anderes / "Girder"})
        std::ofstream(datei, std::ios::binary) << "101\r\n0\r\n";
    const Berichtsdateien lauf =
        berichtsdateienlesen(p.inst.projekt(), p.db, core::Krantyp::zweiträger);
    for (const auto& gelesen : {lauf.girder, lauf.girder2}) {
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->bytes, "101\r\n0\r\n");
        EXPECT_EQ(gelesen->kopf.code, "101");
        EXPECT_EQ(gelesen->kasten.satz.code, 101);
    }
    for (const fs::path& datei : {girder, girder2, anderes / "Girder"})
        std::ofstream(datei, std::ios::binary) << "12\r\n5\r\n";

    const auto kopfcode = [](const Berichtsdateien& gelesen, const fs::path& datei) {
        const auto g = girderdatei(gelesen, datei);
        return g ? g->kopf.code : std::nullopt;
    };
    // A record that holds no file reads it now.
    const Berichtsdateien keine;
    const std::tuple<const Berichtsdateien&, fs::path, const char*> fälle[] = {
        {lauf, girder, "101"},
        {keine, girder, "12"},
        {lauf, girder2, "101"},
        {keine, girder2, "12"},
        {lauf, anderes / "Girder", "12"}};
    for (const auto& [gelesen, datei, code] : fälle) {
        EXPECT_EQ(kopfcode(gelesen, datei), code) << datei;
        EXPECT_EQ(dateibytes(gelesen, datei), girderdatei(gelesen, datei)->bytes) << datei;
    }

    // A project without Girder: the run holds none, and so does a later read.
    fs::remove(girder);
    EXPECT_FALSE(berichtsdateienlesen(p.inst.projekt(), p.db, core::Krantyp::zweiträger).girder);
    EXPECT_FALSE(girderdatei(Berichtsdateien{}, girder));
}

// A project written where letter case is ignored may hold its girder as girder or GIRDER: the
// run holds that file as its girder, the girder readers take the run's record of it after the
// file was cut to its head, and girder 2 is formed from it into the Girder2 the project
// already spells girder2, with no second file beside it. The samples: a box girder, a
// suspension crane's and a twin-web girder.
TEST(Berichtsdateien, AGirderNamedInOtherLetterCaseIsTheRunsGirder) {
    for (const char* beispiel : {"Zweiträger", "HängeZ", "Zweizeller"})
        for (const char* name : {"girder", "GIRDER"}) {
            SCOPED_TRACE(std::string(beispiel) + " " + name);
            Berichtsprojekt p;
            const fs::path akt = p.inst.projekt();
            const std::string ganz =
                test::bytesOf(fs::path(TORVEL_SOURCE_DIR) / "data/ZPROJEKTE" / beispiel / "Girder");
            Trägerauftrag a;
            a.pathakt = akt;
            a.pathtext = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
            test::writeBytes(akt / "Girder", ganz);
            Trägerwerte erwartet;
            ASSERT_TRUE(trägerlesen(a, erwartet));
            const auto dicken = project::trägerdickenlesen(akt / "Girder");
            ASSERT_TRUE(dicken);
            fs::remove(akt / "Girder");
            test::writeBytes(akt / name, ganz);
            EXPECT_EQ(trägerdateipfad(a), akt / name);

            const Berichtsdateien lauf = berichtsdateienlesen(akt, p.db, core::Krantyp::zweiträger);
            ASSERT_TRUE(lauf.girder);
            EXPECT_EQ(lauf.girder->bytes, ganz);
            test::writeBytes(akt / name, ganz.substr(0, ganz.find('\n') + 1));
            Trägerwerte w;
            ASSERT_TRUE(trägerlesen(a, girderdatei(lauf, trägerdateipfad(a)), w));
            EXPECT_EQ(w.qtyp0.wert(), erwartet.qtyp0.wert());
            EXPECT_FLOAT_EQ(w.Trägerhöhe, erwartet.Trägerhöhe);
            EXPECT_FLOAT_EQ(w.afx, erwartet.afx);
            EXPECT_FLOAT_EQ(w.metergewicht, erwartet.metergewicht);
            const auto imlauf = trägerdicken(lauf, project::girderpfad(akt));
            ASSERT_TRUE(imlauf);
            EXPECT_EQ((std::array{imlauf->a, imlauf->b, imlauf->c, imlauf->d}),
                      (std::array{dicken->a, dicken->b, dicken->c, dicken->d}));

            test::writeBytes(akt / "girder2", "alt\r\n");
            const auto girder2 = girder2bilden(akt, bytequelle(lauf));
            ASSERT_TRUE(girder2);
            EXPECT_EQ(test::bytesOf(akt / "girder2"), *girder2);
            EXPECT_FALSE(fs::exists(akt / "Girder2"));
        }
}

// The section chapter's reader of a girder file takes the run's read of Girder: the sample's
// box (code 11, web angle 0) after the file was cut to its head; without the run's read the
// cut file has no girder record.
TEST(Berichtsdateien, TheSectionReaderTakesTheRunsGirder) {
    Berichtsprojekt p;
    const fs::path girder = p.inst.projekt() / "Girder";
    fs::copy_file(fs::path(TORVEL_SOURCE_DIR) / "data/ZPROJEKTE/Zweiträger/Girder", girder,
                  fs::copy_options::overwrite_existing);
    const Berichtsdateien lauf =
        berichtsdateienlesen(p.inst.projekt(), p.db, core::Krantyp::zweiträger);
    std::ofstream(girder, std::ios::binary) << "101\r\n0\r\n";

    const auto imlauf = trägerdatensatzlesen(girderdatei(lauf, girder), {}, 20000101);
    ASSERT_TRUE(imlauf);
    EXPECT_EQ(imlauf->c.wert(), 11);
    EXPECT_FLOAT_EQ(imlauf->alfa, 0);
    EXPECT_FALSE(trägerdatensatzlesen(girder, {}, 20000101));
    EXPECT_FALSE(trägerdatensatzlesen(std::optional<Girderdatei>(), {}, 20000101));
}

// The run's bytes of Antriebsdaten, the connections, the wheel and the strut files serve that
// file of its project only; a file the run did not read, or a call without the record, is read
// as it is now.
TEST(Berichtsdateien, TheRunsDriveAndConnectionBytesServeOnlyTheirOwnFiles) {
    using Feld = std::optional<std::string> Berichtsdateien::*;
    for (const auto& [name, feld] :
         {std::pair<const char*, Feld>{"Antriebsdaten", &Berichtsdateien::antriebsdaten},
          std::pair<const char*, Feld>{"KtAnschluss", &Berichtsdateien::ktanschluss},
          std::pair<const char*, Feld>{"Kranrad", &Berichtsdateien::kranrad},
          std::pair<const char*, Feld>{"Katzrad", &Berichtsdateien::katzrad},
          std::pair<const char*, Feld>{"KtAnschluss2", &Berichtsdateien::ktanschluss2},
          std::pair<const char*, Feld>{"Endstab", &Berichtsdateien::endstab},
          std::pair<const char*, Feld>{"Koppel", &Berichtsdateien::koppel}}) {
        SCOPED_TRACE(name);
        Berichtsprojekt p;
        const fs::path datei = p.inst.projekt() / name;
        const fs::path anderes = p.inst.daten() / "ZPROJEKTE" / "anderes";
        fs::create_directories(anderes);
        const std::vector<fs::path> dateien{datei, anderes / name, p.inst.projekt() / "Zusatz"};
        for (const fs::path& d : dateien) std::ofstream(d, std::ios::binary) << "Meier\r\n";
        const Berichtsdateien lauf =
            berichtsdateienlesen(p.inst.projekt(), p.db, core::Krantyp::zweiträger);
        EXPECT_EQ(lauf.*feld, "Meier\r\n");
        for (const fs::path& d : dateien) std::ofstream(d, std::ios::binary) << "Huber\r\n";

        EXPECT_EQ(dateibytes(lauf, datei), "Meier\r\n");
        EXPECT_EQ(bytequelle(lauf)(datei), "Meier\r\n");
        EXPECT_EQ(dateibytes(Berichtsdateien{}, datei), "Huber\r\n");
        EXPECT_EQ(bytequelle(Berichtsdateien{})(datei), "Huber\r\n");
        EXPECT_EQ(dateibytes(lauf, anderes / name), "Huber\r\n");
        EXPECT_EQ(dateibytes(lauf, p.inst.projekt() / "Zusatz"), "Huber\r\n");

        fs::remove(datei);
        EXPECT_EQ(berichtsdateienlesen(p.inst.projekt(), p.db, core::Krantyp::zweiträger).*feld,
                  std::nullopt);
    }
}

// Antriebsdaten and Koppel written where letter case is ignored are held as found, the file the
// runway loads take; a reader that takes the name as written, and the range check before
// printing, find no such file, as on disk.
TEST(Berichtsdateien, DriveDataAndCouplingAreHeldAsFoundInAnyLetterCase) {
    using Bytes = std::optional<std::string> Berichtsdateien::*;
    using Pfad = fs::path Berichtsdateien::*;
    const struct {
        const char *name, *anders;
        Bytes bytes;
        Pfad pfad;
    } fälle[] = {
        {"Antriebsdaten", "ANTRIEBSDATEN", &Berichtsdateien::antriebsdaten,
         &Berichtsdateien::antriebsdatenpfad},
        {"Koppel", "koppel", &Berichtsdateien::koppel, &Berichtsdateien::koppelpfad},
    };
    // A number out of range wherever the check reads it.
    const std::string falsch = "Meier\r\n1.1.2026\r\n1E30\r\n1E30\r\n";
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        Berichtsprojekt p;
        const fs::path akt = p.inst.projekt();
        std::ofstream(akt / f.anders, std::ios::binary) << falsch;
        const Berichtsdateien lauf =
            berichtsdateienlesen(akt, p.db, core::Krantyp::zweiträgerAchtrad);
        EXPECT_EQ(lauf.*f.pfad, akt / f.anders);
        EXPECT_EQ(lauf.*f.bytes, falsch);
        std::ofstream(akt / f.anders, std::ios::binary) << "Huber\r\n";
        EXPECT_EQ(dateibytes(lauf, akt / f.anders), falsch);
        EXPECT_EQ(dateibytes(lauf, akt / f.name), std::nullopt);
        std::ofstream(akt / f.anders, std::ios::binary) << falsch;
        EXPECT_FALSE(wertefehler(lauf, core::Krantyp::zweiträgerAchtrad));

        fs::rename(akt / f.anders, akt / f.name);
        const Berichtsdateien genau =
            berichtsdateienlesen(akt, p.db, core::Krantyp::zweiträgerAchtrad);
        EXPECT_EQ(genau.*f.pfad, akt / f.name);
        const auto fehler = wertefehler(genau, core::Krantyp::zweiträgerAchtrad);
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->satz, f.name);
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
    const Berichtsdateien lauf =
        berichtsdateienlesen(p.inst.projekt(), p.db, core::Krantyp::zweiträger);
    EXPECT_EQ(lauf.katzdateien.dateien.size(), 2u);
    for (const fs::path& d : dateien) std::ofstream(d, std::ios::binary) << "Huber\r\n";

    EXPECT_EQ(dateibytes(lauf, zk10), "ZK 10t");
    EXPECT_EQ(bytequelle(lauf)(zk20), "ZK 20t");
    EXPECT_EQ(dateibytes(Berichtsdateien{}, zk20), "Huber\r\n");
    EXPECT_EQ(dateibytes(lauf, ungenannt), "Huber\r\n");
    EXPECT_EQ(dateibytes(lauf, anderer), "Huber\r\n");

    fs::remove(zk20);
    const Berichtsdateien ohne =
        berichtsdateienlesen(p.inst.projekt(), p.db, core::Krantyp::zweiträger);
    EXPECT_EQ(dateibytes(ohne, zk20), std::nullopt);
    std::ofstream(zk20, std::ios::binary) << "neu";
    EXPECT_EQ(dateibytes(ohne, zk20), std::nullopt);
}

// The run parses each trolley record it holds once, for the kind of its folder: the readers
// take that record, another kind's layout reads the held bytes, and a record the run did not
// read is read now. A damaged record is none, its bytes still held for the range check.
TEST(Berichtsdateien, TheRunsTrolleyRecordsAreParsedOnce) {
    Berichtsprojekt p;
    const fs::path zk10 = p.katzordner / "ZK 10t", zk20 = p.katzordner / "ZK 20t";
    const fs::path ungenannt = p.katzordner / "ZK 5t";
    const auto art = database::Katzenart::zweischienen, hänge = database::Katzenart::hängekran;
    const auto zk10satz = database::leseKatze(zk10, art);
    ASSERT_TRUE(zk10satz);
    const auto zk10bytes = core::readFileBytes(zk10);
    // ZK 20t with a text where its first dimension, the fourth line, belongs.
    std::string schaden = *core::readFileBytes(zk20);
    std::size_t zeile = 0;
    for (int i = 0; i < 3; ++i) zeile = schaden.find('\n', zeile) + 1;
    schaden.insert(zeile, "x");
    std::ofstream(zk20, std::ios::binary) << schaden;
    fs::copy_file(zk10, ungenannt, fs::copy_options::overwrite_existing);
    const Berichtsdateien lauf =
        berichtsdateienlesen(p.inst.projekt(), p.db, core::Krantyp::zweiträger);
    EXPECT_EQ(lauf.katzdateien.art, art);
    ASSERT_TRUE(lauf.katzdateien.dateien.at(zk10));
    EXPECT_EQ(lauf.katzdateien.dateien.at(zk10)->satz, zk10satz);
    ASSERT_TRUE(lauf.katzdateien.dateien.at(zk20));
    EXPECT_FALSE(lauf.katzdateien.dateien.at(zk20)->satz);
    EXPECT_EQ(lauf.katzdateien.dateien.at(zk20)->bytes, schaden);
    for (const fs::path& d : {zk10, zk20, ungenannt}) std::ofstream(d, std::ios::binary) << "0";

    EXPECT_EQ(project::katzsatz(&lauf.katzdateien, zk10, art), zk10satz);
    EXPECT_FALSE(project::katzsatz(nullptr, zk10, art));
    EXPECT_FALSE(project::katzsatz(&lauf.katzdateien, zk20, art));
    EXPECT_FALSE(project::katzsatz(&lauf.katzdateien, ungenannt, art));
    EXPECT_EQ(project::katzsatz(&lauf.katzdateien, zk10, hänge),
              database::leseKatze(zk10, hänge, [&](const fs::path&) { return zk10bytes; }));
    const auto felder = [](const std::optional<database::Katzfelder>& f) {
        return f ? f->felder : std::vector<std::string>{"keine"};
    };
    EXPECT_EQ(felder(project::katzfelder(&lauf.katzdateien, zk10, art)),
              core::bytefelder(*zk10bytes));
    EXPECT_EQ(felder(project::katzfelder(&lauf.katzdateien, ungenannt, art)),
              std::vector<std::string>{"0"});
    EXPECT_EQ(felder(project::katzfelder(nullptr, zk10, art)), std::vector<std::string>{"0"});

    // The proofs' trolley reader takes the run's records: ZK 10t alone reads, ZK 20t is none.
    Katzauftrag a;
    a.katzname = {"ZK 10t"};
    a.katzrichtung = {1};
    a.span = 18000;
    Massensummen summen;
    const auto gruppe = katzlesen(p.db, a, summen, lauf);
    ASSERT_TRUE(gruppe);
    ASSERT_EQ(gruppe->katzen.size(), 1u);
    EXPECT_FLOAT_EQ(gruppe->katzspur, zk10satz->maße[database::spalteSk]);
    EXPECT_FALSE(katzlesen(
        p.db, a, summen, berichtsdateienlesen(p.inst.projekt(), p.db, core::Krantyp::zweiträger)));
    a.katzname = {"ZK 20t"};
    EXPECT_FALSE(katzlesen(p.db, a, summen, lauf));
}

// The run holds the bytes of the end-carriage record the crane data name, in the folder its crane
// type looks in: the box record (the H-profile record where no box record has the name) for
// types 1 and 4, the four-wheel box for 2, the suspension crane's for 3. It serves that path
// only, even after the record changed; no name ("0") reads none.
TEST(Berichtsdateien, TheRunsEndCarriageBytesServeOnlyTheRecordTheCraneTypeFinds) {
    struct Fall {
        int16_t krantyp;
        std::string name, ordner;
    };
    for (const Fall& f : {Fall{1, "ZKT2 450x300", "ZKopftr2"}, Fall{4, "ZKT2 450x300", "ZKopftr2"},
                          Fall{1, "HP HEB 300", "HProfKopftr"}, Fall{2, "ZKT4", "ZKopftr4"},
                          Fall{3, "HK U 180", "HKopftr"}}) {
        SCOPED_TRACE(f.name + " " + std::to_string(f.krantyp));
        Berichtsprojekt p;
        Krandaten d = *krandatenladen(kransatzlesen(p.inst.projekt()));
        d.kopfträger = f.name;
        ASSERT_TRUE(krandatenschreiben(p.inst.projekt() / "Krandaten", d));
        // The crane data's trolleys in the trolley folder of the crane type.
        if (p.db.katzordner(core::zweiträgerkrantyp(f.krantyp)) != p.katzordner)
            for (const char* katze : {"ZK 10t", "ZK 20t"})
                fs::copy_file(p.katzordner / katze,
                              p.db.katzordner(core::zweiträgerkrantyp(f.krantyp)) / katze,
                              fs::copy_options::overwrite_existing);
        const fs::path satz = p.inst.datenbank() / f.ordner / f.name;
        // The same name in the other folders, which the crane type does not look in.
        std::vector<fs::path> andere;
        for (const char* o : {"ZKopftr2", "ZKopftr4", "HKopftr"})
            if (o != f.ordner && !(f.ordner == "HProfKopftr" && std::string(o) == "ZKopftr2"))
                andere.push_back(p.inst.datenbank() / o / f.name);
        std::ofstream(satz, std::ios::binary) << "Meier\r\n";
        for (const fs::path& a : andere) std::ofstream(a, std::ios::binary) << "Meier\r\n";
        const Berichtsdateien lauf =
            berichtsdateienlesen(p.inst.projekt(), p.db, core::zweiträgerkrantyp(f.krantyp));
        EXPECT_EQ(lauf.kopfträgerdatei, satz);
        EXPECT_EQ(lauf.kopfträger, "Meier\r\n");
        std::ofstream(satz, std::ios::binary) << "Huber\r\n";
        for (const fs::path& a : andere) std::ofstream(a, std::ios::binary) << "Huber\r\n";

        EXPECT_EQ(dateibytes(lauf, satz), "Meier\r\n");
        EXPECT_EQ(dateibytes(Berichtsdateien{}, satz), "Huber\r\n");
        for (const fs::path& a : andere) EXPECT_EQ(dateibytes(lauf, a), "Huber\r\n") << a;
        // Its fields likewise, read once with the run.
        const auto felder = [](const std::optional<database::Kopftrfelder>& k) {
            return k ? k->felder : std::vector<std::string>{"keine"};
        };
        EXPECT_EQ(felder(kopftrfelder(lauf, satz)), std::vector<std::string>{"Meier"});
        EXPECT_EQ(felder(kopftrfelder(Berichtsdateien{}, satz)), std::vector<std::string>{"Huber"});
        for (const fs::path& a : andere)
            EXPECT_EQ(felder(kopftrfelder(lauf, a)), std::vector<std::string>{"Huber"}) << a;
    }

    Berichtsprojekt p;
    Krandaten d = *krandatenladen(kransatzlesen(p.inst.projekt()));
    d.kopfträger = "0";
    ASSERT_TRUE(krandatenschreiben(p.inst.projekt() / "Krandaten", d));
    const Berichtsdateien ohne =
        berichtsdateienlesen(p.inst.projekt(), p.db, core::Krantyp::zweiträger);
    EXPECT_TRUE(ohne.kopfträgerdatei.empty());
    EXPECT_EQ(ohne.kopfträger, std::nullopt);
    EXPECT_FALSE(ohne.kopfträgersatz);
}

// The sample's box end carriage whole, cut after its first 40 lines, and with its web height
// no number.
std::vector<std::pair<std::string, std::string>> kopfträgerfälle() {
    std::ifstream in(fs::path(TORVEL_SOURCE_DIR) / "data/DATENBANK/ZKopftr2/ZKT2 450x300",
                     std::ios::binary);
    const std::string ganz((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t pos = 0;
    for (int i = 0; i < 40 && pos != std::string::npos; ++i) pos = ganz.find('\n', pos + 1);
    const std::string kurz = ganz.substr(0, pos);
    std::string schaden = ganz;
    const std::size_t zeile = schaden.find("\n450\r");
    EXPECT_NE(zeile, std::string::npos);
    schaden.replace(zeile + 1, 3, "x5y");
    return {{"ganz", ganz}, {"kurz", kurz}, {"schaden", schaden}};
}

// The readers of an end-carriage record give from the run's bytes what they give from the file
// holding the same bytes, whole, cut short or damaged, while the file itself holds another record.
TEST(Berichtsdateien, EndCarriageReadersTakeTheRunsBytesAsTheyTakeTheFile) {
    Berichtsprojekt p;
    const fs::path satz = p.inst.datenbank() / "ZKopftr2" / "ZKT2 450x300";
    for (const auto& [fall, inhalt] : kopfträgerfälle()) {
        SCOPED_TRACE(fall);
        std::ofstream(satz, std::ios::binary) << inhalt;
        float massedatei = 10;
        const auto datei = ktlesen4R(satz, core::Krantyp::zweiträger, 2500, 0, massedatei);
        int16_t anschlussdatei = 7;
        const bool gefundendatei =
            sucheKtAtyp(p.db, core::Krantyp::zweiträger, satz.filename(), anschlussdatei);
        const auto transportdatei = project::kastentransportlesen(satz);

        std::ofstream(satz, std::ios::binary) << "Huber\r\n1\r\n";
        const core::Bytequelle lauf = [&](const fs::path& d) -> std::optional<std::string> {
            if (d == satz) return inhalt;
            return core::readFileBytes(d);
        };
        float masselauf = 10;
        const auto imlauf = ktlesen4R(satz, core::Krantyp::zweiträger, 2500, 0, masselauf, lauf);
        ASSERT_EQ(imlauf.has_value(), datei.has_value());
        EXPECT_FLOAT_EQ(masselauf, massedatei);
        if (datei) {
            EXPECT_FLOAT_EQ(imlauf->kthöhe, datei->kthöhe);
            EXPECT_FLOAT_EQ(imlauf->ktrbreite, datei->ktrbreite);
            EXPECT_FLOAT_EQ(imlauf->q.Axkt, datei->q.Axkt);
            EXPECT_EQ(imlauf->ehskt, datei->ehskt);
            EXPECT_EQ(imlauf->ktanschluss, datei->ktanschluss);
            EXPECT_DOUBLE_EQ(imlauf->masse, datei->masse);
        }
        int16_t anschlusslauf = 7;
        EXPECT_EQ(
            sucheKtAtyp(p.db, core::Krantyp::zweiträger, satz.filename(), anschlusslauf, lauf),
            gefundendatei);
        EXPECT_EQ(anschlusslauf, anschlussdatei);
        const auto transportlauf = project::kastentransportlesen(satz, lauf);
        ASSERT_EQ(transportlauf.has_value(), transportdatei.has_value());
        if (transportdatei) {
            EXPECT_FLOAT_EQ(transportlauf->o, transportdatei->o);
            EXPECT_FLOAT_EQ(transportlauf->A, transportdatei->A);
            EXPECT_EQ(transportlauf->optionB, transportdatei->optionB);
        }
    }
    // The whole record reads; the cut and the damaged one do not.
    const auto fälle = kopfträgerfälle();
    const core::Bytequelle quelle = [&](const fs::path&) { return fälle[0].second; };
    float masse = 0;
    EXPECT_TRUE(ktlesen4R(satz, core::Krantyp::zweiträger, 2500, 0, masse, quelle));
    for (std::size_t i = 1; i < fälle.size(); ++i) {
        const core::Bytequelle q = [&, i](const fs::path&) { return fälle[i].second; };
        EXPECT_FALSE(ktlesen4R(satz, core::Krantyp::zweiträger, 2500, 0, masse, q))
            << fälle[i].first;
    }
}

// The wheel files' readers give from the run's bytes what they give from the file holding the
// same bytes: the sample's files whole, cut after five lines and with a code out of its table.
TEST(Berichtsdateien, WheelFileReadersTakeTheRunsBytesAsTheyTakeTheFile) {
    Berichtsprojekt p;
    for (const char* name : {"Kranrad", "Katzrad"}) {
        std::ifstream in(fs::path(TORVEL_SOURCE_DIR) / "data/ZPROJEKTE/Zweiträger" / name,
                         std::ios::binary);
        const std::string ganz((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        std::size_t fünf = 0;
        for (int i = 0; i < 5; ++i) fünf = ganz.find('\n', fünf + 1);
        std::string schaden = ganz;
        // The third line is a code of a table (the contact's kind, the tolerance class).
        std::size_t dritte = schaden.find('\n', schaden.find('\n') + 1) + 1;
        schaden.replace(dritte, schaden.find('\r', dritte) - dritte, "99");
        for (const auto& [fall, inhalt] : {std::pair<std::string, std::string>{"ganz", ganz},
                                           {"kurz", ganz.substr(0, fünf)},
                                           {"schaden", schaden}}) {
            SCOPED_TRACE(std::string(name) + " " + fall);
            const fs::path datei = p.inst.projekt() / name;
            std::ofstream(datei, std::ios::binary) << inhalt;
            const core::Bytequelle lauf = [&](const fs::path& d) -> std::optional<std::string> {
                if (d == datei) return inhalt;
                return core::readFileBytes(d);
            };
            const fs::path ausdatei = p.inst.projekt() / "ausdatei";
            const fs::path auslauf = p.inst.projekt() / "auslauf";
            project::Dateilesung l1, l2;
            if (std::string(name) == "Kranrad") {
                Kranraddaten d1, d2;
                l1 = kranradlesen(datei, core::Krantyp::zweiträger, true, d1);
                std::ofstream(datei, std::ios::binary) << "Huber\r\n";
                l2 = kranradlesen(datei, core::Krantyp::zweiträger, true, d2, lauf);
                ASSERT_TRUE(kranradschreiben(ausdatei, d1, core::Krantyp::zweiträger));
                ASSERT_TRUE(kranradschreiben(auslauf, d2, core::Krantyp::zweiträger));
                EXPECT_EQ(d2.mitFührungsrollen, d1.mitFührungsrollen);
            } else {
                Katzraddaten d1, d2;
                l1 = katzradlesen(datei, d1);
                std::ofstream(datei, std::ios::binary) << "Huber\r\n";
                l2 = katzradlesen(datei, d2, lauf);
                ASSERT_TRUE(katzradschreiben(ausdatei, d1));
                ASSERT_TRUE(katzradschreiben(auslauf, d2));
            }
            EXPECT_EQ(l2.stand, l1.stand);
            EXPECT_EQ(l2.zeile, l1.zeile);
            EXPECT_EQ(core::readFileBytes(auslauf), core::readFileBytes(ausdatei));
            EXPECT_EQ(l1.ok(), fall == "ganz");
        }
    }
}

// The suspension crane's rail material from the run's bytes of Girder is what the file holding
// the same bytes gives, whole, cut in its head and cut before its material, while the file
// itself holds another girder.
TEST(Berichtsdateien, RailMaterialTakesTheRunsGirderAsItTakesTheFile) {
    Berichtsprojekt p;
    const fs::path projekt = p.inst.daten() / "ZPROJEKTE" / "HängeZ";
    const fs::path material = p.inst.datenbank() / "Material";
    const fs::path girder = projekt / "Girder";
    const auto ganz = core::readFileBytes(girder);
    ASSERT_TRUE(ganz);
    for (const auto& [fall, inhalt] : std::vector<std::pair<std::string, std::string>>{
             {"ganz", *ganz},
             {"kopf", ganz->substr(0, 2)},
             {"kurz", ganz->substr(0, ganz->find('"'))}}) {
        SCOPED_TRACE(fall);
        std::ofstream(girder, std::ios::binary) << inhalt;
        const bericht::Schienenwerkstoff datei = bericht::schienenwerkstofflesen(
            projekt, material,
            berichtsdateienlesen(projekt, Datenbankordner(p.inst.datenbank()),
                                 core::Krantyp::zweiträgerHängekran));
        std::ofstream(girder, std::ios::binary) << "35\r\n0\r\n";
        Berichtsdateien lauf;
        lauf.pathakt = projekt;
        lauf.girder = girderdateilesen(inhalt);
        lauf.girderpfad = girder;
        const bericht::Schienenwerkstoff imlauf =
            bericht::schienenwerkstofflesen(projekt, material, lauf);
        EXPECT_EQ(imlauf.girder, datei.girder);
        EXPECT_EQ(imlauf.qtyp.wert(), datei.qtyp.wert());
        EXPECT_EQ(imlauf.werkstoff, datei.werkstoff);
        EXPECT_FLOAT_EQ(imlauf.hbw, datei.hbw);
        EXPECT_EQ(imlauf.materialdatei, datei.materialdatei);
        EXPECT_EQ(datei.hbw > 0, fall == "ganz");
    }
}

}  // namespace
}  // namespace torvel::duo
