/*
 * Writes trolley records into a temporary database, reads them back through duo::katzvorgabenlesen
 * and compares the wheel diameter proposed for each trolley. The first test damages one sample
 * record in chosen ways and states the expected diameters by hand. The second runs through
 * generated variants of the records for two crane types and works out the expected diameter from
 * the fields of the file just written. In both, the record must be on disk under the name held in
 * katzname before the read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Feldfolge.h"
#include "core/tests/TempDir.h"
#include "duo/pages/Radschienenfenster.h"
#include "project/tests/Katzvarianten.h"
#include "project/tests/Satzaenderung.h"

namespace fs = std::filesystem;
using namespace torvel;
using project::test::ganz;
using project::test::geändert;
using project::test::schreibe;

namespace {

// The wheel diameter the trolley-wheel page proposes is line 15 of the record, read only when
// the numbers of lines 3 to 15 all read; else it stays 0.
TEST(Katzsatzanfang, WheelDiameterOfACutOrDamagedRecord) {
    const struct {
        const char* fall;
        // ab is the number of lines kept and stelle the zero-based index of the line replaced by
        // ersatz; ganz leaves that kind of damage out. So ab = 15 still holds the diameter at
        // index 14, while ab = 14 ends just before it.
        std::size_t ab, stelle;
        const char* ersatz;
        float durchmesser;
    } fälle[] = {
        {"whole", ganz, ganz, "", 315},
        {"cut behind the diameter", 15, ganz, "", 315},
        {"cut before the diameter", 14, ganz, "", 0},
        {"cut in the head", 1, ganz, "", 0},
        {"empty", 0, ganz, "", 0},
        {"tail damaged", ganz, 30, "x", 315},
        {"editor no number", ganz, 0, "x", 315},
        {"diameter no number", ganz, 14, "x", 0},
        {"arrangement no number", ganz, 2, "x", 0},
        {"diameter with point", ganz, 14, "315.5", 315.5f},
        {"comma in the diameter line", ganz, 14, "315,5", 315},  // two items
        {"diameter empty", ganz, 14, "", 0},
    };
    const fs::path zk20 = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK" / "ZKatze" / "ZK 20t";
    for (const auto& f : fälle) {
        core::test::TempDir dir;
        const duo::Datenbankordner db(dir / "db");
        fs::create_directories(db.pathdbZk);
        schreibe(db.pathdbZk / "K", geändert(zk20, f.ab, f.stelle, f.ersatz));
        project::Katzenwahl katzen;
        katzen.anzahlkatzen = 3;
        katzen.katzname[0] = "K";
        // No record of this name is written, so its diameter must stay 0, and the trolley after it
        // must still get its own.
        katzen.katzname[1] = "fehlt";
        katzen.katzname[2] = "K";
        const duo::Katzvorgaben k = duo::katzvorgabenlesen(dir / "projekt", dir.path(), db,
                                                           core::Krantyp::zweiträger, katzen);
        EXPECT_FLOAT_EQ(k.durchmesser[0], f.durchmesser) << f.fall;
        EXPECT_FLOAT_EQ(k.durchmesser[1], 0) << f.fall;
        EXPECT_FLOAT_EQ(k.durchmesser[2], f.durchmesser) << f.fall;
    }
}

// Every record of both double-girder kinds, cut after each line or with a line replaced: the
// diameter (line 15) only when the numbers of lines 3 to 15 all read.
TEST(Katzsatzanfang, WheelDiameterOfEveryVariant) {
    using database::Katzenart;
    // Each kind of record is paired with the crane type whose database folder it is written to and
    // read from.
    const struct {
        Katzenart art;
        int16_t krantyp;
    } arten[] = {{Katzenart::zweischienen, 1}, {Katzenart::hängekran, 3}};
    core::test::TempDir dir;
    const duo::Datenbankordner db(dir / "db");
    project::Katzenwahl katzen;
    katzen.anzahlkatzen = 1;
    katzen.katzname[0] = "K";
    for (const auto& a : arten) {
        fs::create_directories(db.katzordner(core::zweiträgerkrantyp(a.krantyp)));
        const fs::path datei = db.katzordner(core::zweiträgerkrantyp(a.krantyp)) / "K";
        for (const auto& [name, z] : project::test::katzsätze(a.art, dir.path()))
            for (const auto& v : project::test::katzvarianten(name, z)) {
                SCOPED_TRACE(std::string(katzordner(a.art)) + " " + v.fall);
                schreibe(datei, v.text);
                const std::vector<std::string> felder = *core::felderlesen(datei);
                const float durchmesser = project::test::zahlenlesbar(felder, 2, 14)
                                              ? *project::test::feldzahl(felder, 14)
                                              : 0.0f;
                const duo::Katzvorgaben k = duo::katzvorgabenlesen(
                    dir / "projekt", dir.path(), db, core::zweiträgerkrantyp(a.krantyp), katzen);
                EXPECT_FLOAT_EQ(k.durchmesser[0], durchmesser);
            }
    }
}

}  // namespace
