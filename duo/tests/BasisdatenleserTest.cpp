/*
 * Checks how a project folder's base-data file is read and how the result turns into order data.
 * The text of a sample project is the starting point: it is read as it stands, rewritten with
 * single lines exchanged, cut short or mutated, and the altered text goes into a temporary folder
 * as "Basisdaten". basisdatenlesen takes the folder, not the file, and gives an optional result;
 * auftragsbasisdaten takes a pointer to that result, and null is a valid argument. The sample in
 * the source tree is only read, so the tests don't affect each other through it.
 */
#include <gtest/gtest.h>

#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "duo/files/Basisdatenleser.h"
#include "duo/tests/Duoinstallation.h"

namespace torvel::duo {
namespace {

using test::bytesOf;
using test::writeBytes;
using test::zeilen;
namespace fs = std::filesystem;

const fs::path beispiel = fs::path(TORVEL_SOURCE_DIR) / "data/ZPROJEKTE/Zweiträger";

// The sample's base data with lines replaced (1-based).
std::string basisdaten(std::initializer_list<std::pair<int, std::string>> ersatz) {
    std::string text = bytesOf(beispiel / "Basisdaten");
    std::vector<std::string> zeilen;
    // Only text closed by CRLF becomes a line; a remainder after the last CRLF is dropped.
    for (std::size_t von = 0, bis; (bis = text.find("\r\n", von)) != std::string::npos;
         von = bis + 2)
        zeilen.push_back(text.substr(von, bis - von));
    // Line numbers must lie between 1 and the file's line count, as the index is not checked: {3,
    // "#TRUE#"} overwrites element 2.
    for (const auto& [zeile, wert] : ersatz) zeilen[static_cast<std::size_t>(zeile - 1)] = wert;
    std::string aus;
    for (const auto& z : zeilen) aus += z + "\r\n";
    return aus;
}

TEST(Basisdatenlesen, SampleProject) {
    const auto b = basisdatenlesen(beispiel);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name, "Torvel");
    EXPECT_EQ(b->krantyp, core::Krantyp::zweiträger);
    EXPECT_FLOAT_EQ(b->span, 18000);
    EXPECT_FLOAT_EQ(b->tragfähigkeit, 200);
    EXPECT_EQ(b->utext, "U6");
    EXPECT_EQ(b->qtext, "Q4");
    EXPECT_EQ(b->atext, "A7");
    EXPECT_EQ(b->dtext, (std::array<std::string, 3>{"Dc6", "Dt4", "Dh4"}));
    EXPECT_TRUE(b->hallenbetrieb);
    EXPECT_EQ(b->textf[15], "2.4");
    const Auftragsbasisdaten a = auftragsbasisdaten(&*b);
    EXPECT_FLOAT_EQ(a.prüflaststatisch, 1.25f);
    EXPECT_FLOAT_EQ(a.prüflastdynamisch, 1.1f);
    EXPECT_FLOAT_EQ(a.risikofaktor, 1);
    EXPECT_FLOAT_EQ(a.schienenkopf, 65);
    EXPECT_FLOAT_EQ(a.reibwert, 0.3f);
    // Indoors the wind values stay untouched.
    EXPECT_FLOAT_EQ(a.wind15, 0);
}

TEST(Basisdatenlesen, TypeFlagsRailStatesAndClasses) {
    struct Fall {
        const char *flag1, *flag2;
        core::Krantyp krantyp;
    };
    for (const Fall fall : {Fall{"#TRUE#", "#FALSE#", core::Krantyp::zweiträger},
                            Fall{"#FALSE#", "#TRUE#", core::Krantyp::zweiträgerAchtrad},
                            Fall{"#FALSE#", "#FALSE#", core::Krantyp::zweiträgerHängekran},
                            Fall{"#TRUE#", "#TRUE#", core::Krantyp::zweiträgerKopfträgerUnten}}) {
        core::test::TempDir ordner;
        writeBytes(ordner / "Basisdaten", basisdaten({{3, fall.flag1}, {4, fall.flag2}}));
        EXPECT_EQ(basisdatenlesen(ordner.path())->krantyp, fall.krantyp);
    }
    const std::pair<const char*, double> klassen[] = {{"P2", 1.15}, {"P3", 1.3}, {"P0", 1},
                                                      {"P1", 1},    {"p2", 1},   {"", 1}};
    for (const auto& [p, faktor] : klassen) {
        core::test::TempDir ordner;
        writeBytes(ordner / "Basisdaten", basisdaten({{19, p}}));
        const auto b = basisdatenlesen(ordner.path());
        ASSERT_TRUE(b) << p;
        EXPECT_DOUBLE_EQ(auftragsbasisdaten(&*b).positionierfaktor, faktor) << p;
    }
    core::test::TempDir ordner;
    // Neither clean nor dirty: the third rail state. Outdoors: the wind values 13, 14, 16, 15.
    writeBytes(ordner / "Basisdaten", basisdaten({{26, "#FALSE#"},
                                                  {24, "#FALSE#"},
                                                  {25, "#TRUE#"},
                                                  {6, "12500.5"},
                                                  {5, ""},
                                                  {33, "20"},
                                                  {34, "3"},
                                                  {35, "2.4"},
                                                  {36, "2.2"}}));
    const auto b = basisdatenlesen(ordner.path());
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->schienenbool[2]);
    EXPECT_FALSE(b->hallenbetrieb);
    EXPECT_FLOAT_EQ(b->span, 12500.5f);
    EXPECT_FLOAT_EQ(b->tragfähigkeit, 0);
    const Auftragsbasisdaten a = auftragsbasisdaten(&*b);
    EXPECT_FLOAT_EQ(a.wind13, 20);
    EXPECT_FLOAT_EQ(a.wind14, 3);
    EXPECT_FLOAT_EQ(a.wind16, 2.2f);
    EXPECT_FLOAT_EQ(a.wind15, 2.4f);
}

TEST(Basisdatenlesen, MissingShortOrDamagedFile) {
    core::test::TempDir ordner;
    EXPECT_FALSE(basisdatenlesen(ordner.path()));
    // Without base data the order data still hold usable defaults: no crane type, factor 1 and
    // indoor operation.
    const Auftragsbasisdaten ohne = auftragsbasisdaten(nullptr);
    EXPECT_EQ(ohne.krantyp, core::Krantyp::keiner);
    EXPECT_DOUBLE_EQ(ohne.positionierfaktor, 1);
    EXPECT_TRUE(ohne.hallenbetrieb);
    const std::string gut = bytesOf(beispiel / "Basisdaten");
    // The cut falls just before three successive flag lines. If the sample lost that sequence,
    // find would give npos, substr would keep the whole file and the expectation below would fail.
    writeBytes(ordner / "Basisdaten", gut.substr(0, gut.find("#TRUE#\r\n#FALSE#\r\n#TRUE#")));
    EXPECT_FALSE(basisdatenlesen(ordner.path()));
    core::test::Mutator mutator(3);
    for (int i = 0; i < 200; ++i) {
        writeBytes(ordner / "Basisdaten", mutator.mutate(gut));
        // A mutated file may be refused or read, and both pass; but a result that is returned must
        // carry a real crane type.
        if (const auto b = basisdatenlesen(ordner.path())) {
            EXPECT_NE(b->krantyp, core::Krantyp::keiner);
        }
    }
}

}  // namespace
}  // namespace torvel::duo
