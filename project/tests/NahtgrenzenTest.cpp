// The connection welds limited by the girder plates: plated and rolled girder files, girder 2
// with and without its own file, the web-connection weld, and a project without girder.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "core/tests/TempDir.h"
#include "project/compute/Nahtgrenzen.h"
#include "project/tests/Dateitext.h"

namespace fs = std::filesystem;
using namespace torvel;
using project::Nahtmaße;

namespace {

std::string zeilen(std::initializer_list<const char*> werte) {
    std::string t;
    for (const char* w : werte) t += std::string(w) + "\r\n";
    return t;
}

// Box: flanges 20 and 16, webs 8 and 10 (code, angle, top width and thickness, bottom width
// and thickness, web height and thickness, diaphragm width, second web).
const std::string kasten =
    zeilen({"11", "0", "500", "20", "500", "16", "1200", "8", "450", "10", "1", "0"});
// The same girder, rail over the outer web.
const std::string kastenaußen =
    zeilen({"-11", "0", "500", "20", "500", "16", "1200", "8", "450", "10", "1", "0"});
// One web of 6 between flanges 12 and 14; position 10 is the stiffener count 3.
const std::string einsteg =
    zeilen({"5", "0", "400", "12", "400", "14", "800", "6", "300", "3", "0", "0", "0"});
// Rolled profiles: height, flange width, web, flange, then other data (positions 8 and 10
// small, as a box reading would take them for webs).
const std::string walz103 = zeilen({"103", "0", "300", "300", "11.5", "19", "0", "2", "0", "1"});
const std::string walz102 = zeilen({"102", "0", "240", "240", "10", "17", "0", "3", "0", "2"});
const std::string walz110 = zeilen({"110", "0", "400", "300", "13.5", "24", "0", "1", "0", "1"});
// Girder 2: flanges 30 and 25, webs 12 and 14.
const std::string kasten2 =
    zeilen({"11", "0", "500", "30", "500", "25", "1200", "12", "450", "14", "1", "0"});

}  // namespace

TEST(Nahtreduktionanschluss, LimitsByTheGirderPlates) {
    struct Fall {
        const char* name;
        std::map<std::string, std::string> dateien;
        int16_t brindex, qtyp;
        float wc;
        Nahtmaße vorher, nachher;
    } fälle[] = {
        // 0.7·16 = 11.2; 0.7·min(8, 10) = 5.6: 12 is cut, 5 stays.
        {"box", {{"Girder", kasten}}, 1, 11, 0, {12, 5}, {11.2f, 5}},
        {"box web cut", {{"Girder", kasten}}, 1, 11, 0, {12, 7}, {11.2f, 5.6f}},
        // The web-connection weld 12 raises tW: 0.7·12 = 8.4.
        {"web-connection weld", {{"Girder", kasten}}, 1, 11, 12, {12, 10}, {11.2f, 8.4f}},
        // Equal sizes and limits stay.
        {"equal", {{"Girder", kasten}}, 1, 11, 0, {11.2f, 5.6f}, {11.2f, 5.6f}},
        // A size below its limit is never raised.
        {"small", {{"Girder", kasten}}, 1, 11, 0, {3, 2}, {3, 2}},
        // The sign only moves the rail: still two webs.
        {"rail outside", {{"Girder", kastenaußen}}, 1, -11, 0, {12, 7}, {11.2f, 5.6f}},
        // 103: 0.7·19 = 13.3, 1.4·11.5 = 16.1.
        {"103", {{"Girder", walz103}}, 1, 103, 0, {14, 17}, {13.3f, 16.1f}},
        // 102 and 110 read like 103: 0.7·17 = 11.9, 1.4·10 = 14; 0.7·24 = 16.8, 1.4·13.5 = 18.9.
        {"102", {{"Girder", walz102}}, 1, 102, 0, {12, 13}, {11.9f, 13}},
        {"102 web cut", {{"Girder", walz102}}, 1, 102, 0, {12, 15}, {11.9f, 14}},
        {"110", {{"Girder", walz110}}, 1, 110, 0, {20, 20}, {16.8f, 18.9f}},
        // Below code 10 the one web counts twice: 0.7·12 = 8.4, 0.7·6 = 4.2.
        {"one web", {{"Girder", einsteg}}, 1, 5, 0, {9, 5}, {8.4f, 4.2f}},
        // Girder 2 takes Girder2: 0.7·25 = 17.5, 0.7·12 = 8.4; without it Girder.
        {"girder 2", {{"Girder", kasten}, {"Girder2", kasten2}}, 2, 11, 0, {20, 10}, {17.5f, 8.4f}},
        {"girder 2 from Girder", {{"Girder", kasten}}, 2, 11, 0, {20, 10}, {11.2f, 5.6f}},
        {"girder 1 beside Girder2",
         {{"Girder", kasten}, {"Girder2", kasten2}},
         1,
         11,
         0,
         {20, 10},
         {11.2f, 5.6f}},
        // Lower-case names as the chapter writes them.
        {"lower case", {{"girder", kasten}}, 1, 11, 0, {12, 7}, {11.2f, 5.6f}},
        // Without a girder file the sizes stay as stored.
        {"no girder", {}, 1, 11, 4, {6, 5}, {6, 5}},
        {"no girder, girder 2", {}, 2, 11, 4, {6, 5}, {6, 5}},
    };
    for (const Fall& f : fälle) {
        core::test::TempDir ordner;
        for (const auto& [name, text] : f.dateien)
            project::test::schreibe(ordner.path() / name, text);
        Nahtmaße n = f.vorher;
        project::Nahtreduktionanschluss(ordner.path(), f.brindex, f.qtyp, f.wc, n);
        EXPECT_FLOAT_EQ(n.aF, f.nachher.aF) << f.name;
        EXPECT_FLOAT_EQ(n.aW, f.nachher.aW) << f.name;
    }
}

TEST(Nahtreduktionanschluss, GirderFileEndingBeforeItsPlatesFails) {
    core::test::TempDir ordner;
    project::test::schreibe(ordner.path() / "Girder", zeilen({"11", "0", "500", "20", "500"}));
    Nahtmaße n{12, 7};
    EXPECT_THROW(project::Nahtreduktionanschluss(ordner.path(), 1, 11, 0, n), std::runtime_error);
    // One web of a code below 10 needs no second web.
    project::test::schreibe(ordner.path() / "Girder",
                            zeilen({"5", "0", "400", "12", "400", "14", "800", "6"}));
    project::Nahtreduktionanschluss(ordner.path(), 1, 5, 0, n);
    EXPECT_FLOAT_EQ(n.aF, 8.4f);
    EXPECT_FLOAT_EQ(n.aW, 4.2f);
}

// The plate values of damaged and cut girder files: the code and the angle must be numbers
// (the code a whole one of 16 bits after rounding; an empty record reads 0); a rolled profile takes
// its web and flange from records 5 and 6, every record up to them a number; a box reads its plates
// as the girder reader does, whatever the code's sign.
TEST(Trägerdickenlesen, DamagedAndCutGirderFiles) {
    using D = std::optional<project::Trägerdicken>;
    const D kasten11 = project::Trägerdicken{20, 16, 8, 10};
    const D profil103 = project::Trägerdicken{19, 19, 11.5f, 11.5f};
    const D keine;
    const auto mit = [](std::initializer_list<const char*> werte) { return zeilen(werte); };
    const struct {
        const char* name;
        std::string text;
        D dicken;
    } fälle[] = {
        {"box", kasten, kasten11},
        {"box, code with blanks around",
         mit({" 11 ", "0", "500", "20", "500", "16", "1200", "8", "450", "10", "1", "0"}),
         kasten11},
        {"box, code no number", mit({"x", "0", "500", "20", "500", "16", "1200", "8"}), keine},
        // An empty code reads 0: one web for both.
        {"box, code empty", mit({"", "0", "500", "20", "500", "16", "1200", "8", "450", "1"}),
         project::Trägerdicken{20, 16, 8, 8}},
        {"box, code beyond 16 bits", mit({"70000", "0", "500", "20", "500", "16"}), keine},
        {"box, code 1E39", mit({"1E39", "0", "500", "20", "500", "16"}), keine},
        {"box, angle no number",
         mit({"11", "x", "500", "20", "500", "16", "1200", "8", "450", "10", "1", "0"}), keine},
        {"box, angle 1E39",
         mit({"11", "1E39", "500", "20", "500", "16", "1200", "8", "450", "10", "1", "0"}), keine},
        {"box, angle missing", mit({"11"}), keine},
        {"empty file", "", keine},
        // 0.7 rounds to 1: one web of 8 for both.
        {"code 0.7", mit({"0.7", "0", "500", "20", "500", "16", "1200", "8", "450", "1", "0"}),
         project::Trägerdicken{20, 16, 8, 8}},
        {"103", walz103, profil103},
        {"-103", mit({"-103", "0", "300", "300", "11.5", "19"}), profil103},
        {"103 ending after the flange", mit({"103", "0", "300", "300", "11.5", "19"}), profil103},
        {"103 ending before the flange", mit({"103", "0", "300", "300", "11.5"}), keine},
        {"103 height no number", mit({"103", "0", "x", "300", "11.5", "19"}), keine},
        {"103 width empty", mit({"103", "0", "300", "", "11.5", "19"}), profil103},
        {"103 flange empty", mit({"103", "0", "300", "300", "11.5", ""}),
         project::Trägerdicken{0, 0, 11.5f, 11.5f}},
        {"103 web 1E39", mit({"103", "0", "300", "300", "1E39", "19"}), keine},
        {"103 flange no number", mit({"103", "0", "300", "300", "11.5", "x"}), keine},
        {"103 flange with blanks around", mit({"103", "0", "300", "300", " 11.5 ", " 19 "}),
         profil103},
        {"102.4 as 102", mit({"102.4", "0", "240", "240", "10", "17"}),
         project::Trägerdicken{17, 17, 10, 10}},
        {"110", walz110, project::Trägerdicken{24, 24, 13.5f, 13.5f}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        core::test::TempDir ordner;
        project::test::schreibe(ordner.path() / "Girder", f.text);
        const D datei = project::trägerdickenlesen(ordner.path() / "Girder");
        // The same from the file's head and records parsed once, as a report run holds them.
        const D gelesen =
            project::trägerdicken(core::girderkopflesen(f.text), core::girdersatzlesen(f.text),
                                  core::walzträgersatzlesen(f.text, true));
        for (const D& d : {datei, gelesen}) {
            ASSERT_EQ(d.has_value(), f.dicken.has_value());
            if (!d) continue;
            EXPECT_FLOAT_EQ(d->a, f.dicken->a);
            EXPECT_FLOAT_EQ(d->b, f.dicken->b);
            EXPECT_FLOAT_EQ(d->c, f.dicken->c);
            EXPECT_FLOAT_EQ(d->d, f.dicken->d);
        }
    }
    core::test::TempDir ordner;
    EXPECT_FALSE(project::trägerdickenlesen(ordner.path() / "Girder"));
}
