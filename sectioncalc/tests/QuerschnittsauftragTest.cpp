#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "sectioncalc/Querschnittsauftrag.h"

namespace fs = std::filesystem;
using namespace torvel::sectioncalc;

namespace {

const fs::path shippedTexts = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
const std::string meldung2 = "Bitte ergänzen:";

void steife(Querschnittseingabe& e, int row, const std::string& ort) {
    e.steifen[row] = {ort, "60", "20", "6", true};
}

Querschnittseingabe eingabe(int16_t option, int16_t qtyp,
                            std::initializer_list<std::pair<int, const char*>> werte) {
    Querschnittseingabe e;
    e.option = option;
    e.qtyp = qtyp;
    e.abmessung[14] = "0";
    for (int i = 0; i < 25; ++i) e.abmessungslabel[i] = "label" + std::to_string(i);
    e.abmessungslabel[13] = "Steghöhe2";
    e.abmessungslabel[19] = "H-Prof.";
    e.hlabel = {"H =", "B =", "S =", "T =", "R ="};
    e.steifenlabel = {"%HS", "L1:", "L2:", "t:"};
    for (auto [i, text] : werte) e.abmessung[i] = text;
    return e;
}

// A box girder without rail, stiffeners St1 and St3 (code 4).
Querschnittseingabe kasten() {
    auto e = eingabe(
        0, 4, {{0, "500"}, {1, "20"}, {2, "500"}, {3, "20"}, {4, "1000"}, {5, "8"}, {7, "400"}});
    steife(e, 0, "80");
    steife(e, 2, "50");
    return e;
}

// A box with the rail over web 1 (code 11).
Querschnittseingabe überSteg() {
    return eingabe(1, 11,
                   {{0, "500"},
                    {1, "20"},
                    {2, "500"},
                    {3, "20"},
                    {4, "1000"},
                    {5, "8"},
                    {7, "400"},
                    {10, "50"},
                    {11, "60"}});
}

// An angle-trolley girder with St1 and St2 (code 213).
Querschnittseingabe winkelkatze() {
    auto e = eingabe(4, 213,
                     {{0, "500"},
                      {1, "20"},
                      {2, "450"},
                      {3, "20"},
                      {4, "1000"},
                      {5, "10"},
                      {6, "8"},
                      {7, "400"},
                      {10, "50"},
                      {11, "60"},
                      {13, "900"},
                      {15, "40"},
                      {16, "30"}});
    e.stegwinkelsichtbar = false;
    steife(e, 0, "80");
    steife(e, 1, "60");
    return e;
}

// A two-cell girder with St1 and St2 (code 313).
Querschnittseingabe zweizeller() {
    auto e = eingabe(7, 313,
                     {{0, "600"},
                      {1, "20"},
                      {2, "1000"},
                      {3, "20"},
                      {4, "1000"},
                      {5, "10"},
                      {6, "10"},
                      {7, "500"},
                      {10, "50"},
                      {11, "60"},
                      {20, "300"},
                      {21, "15"},
                      {22, "800"},
                      {23, "10"},
                      {24, "250"}});
    e.stegwinkelsichtbar = false;
    steife(e, 0, "80");
    steife(e, 1, "50");
    return e;
}

// A box with a half HEB 300 under the rail (code 112, St1).
Querschnittseingabe halbesProfil() {
    auto e = eingabe(6, 112,
                     {{0, "500"},
                      {1, "20"},
                      {2, "600"},
                      {3, "20"},
                      {4, "1000"},
                      {5, "10"},
                      {7, "400"},
                      {10, "50"},
                      {11, "60"}});
    e.stegwinkelsichtbar = false;
    e.profilserie = "HEB";
    e.profilgröße = "300";
    e.hwert = {"300", "300", "11", "19", "27"};
    steife(e, 0, "50");
    return e;
}

Querschnittsauftrag rechne(Querschnittseingabe& e) {
    return rechnequerschnitt(e, 1, shippedTexts, meldung2);
}

}  // namespace

TEST(Rechnequerschnitt, BoxWithOneStiffenerWritesNineValuesAndOneRecord) {
    auto e = eingabe(
        0, 2, {{0, "500"}, {1, "20"}, {2, "500"}, {3, "20"}, {4, "1000"}, {5, "8"}, {7, "400"}});
    e.abmessung[0] = "500,5";
    steife(e, 0, "80");
    const auto a = rechne(e);
    ASSERT_TRUE(a.ok) << a.fehlliste;
    EXPECT_EQ(a.zeilen, (std::vector<std::string>{"2", "0", "500.5", "20", "500", "20", "1000", "8",
                                                  "400", "1", "1", "80", "60", "20", "6"}));
}

TEST(Rechnequerschnitt, RailOverWebRepeatsWebThicknessAndWritesRailAndMirror) {
    auto e = überSteg();
    auto a = rechne(e);
    ASSERT_TRUE(a.ok) << a.fehlliste;
    EXPECT_EQ(a.zeilen, (std::vector<std::string>{"11", "0", "500", "20", "500", "20", "1000", "8",
                                                  "400", "8", "1", "60", "50", "1", "0"}));
    e.abmessung[6] = "12";
    e.schienemittragend = false;
    a = rechne(e);
    EXPECT_EQ(std::vector<std::string>(a.zeilen.begin() + 9, a.zeilen.end()),
              (std::vector<std::string>{"12", "0", "1", "0"}));
}

TEST(Rechnequerschnitt, AngleTrolleyAndTwoCellAndHalfProfileLinesFollowTheirCodes) {
    auto wk = winkelkatze();
    auto a = rechne(wk);
    ASSERT_TRUE(a.ok) << a.fehlliste;
    EXPECT_EQ(a.zeilen, (std::vector<std::string>{"213", "0",   "500", "20",  "450", "20", "1000",
                                                  "10",  "400", "8",   "900", "1",   "60", "50",
                                                  "30",  "40",  "2",   "1",   "80",  "60", "20",
                                                  "6",   "2",   "60",  "60",  "20",  "6"}));
    auto z2 = zweizeller();
    a = rechne(z2);
    ASSERT_TRUE(a.ok) << a.fehlliste;
    EXPECT_EQ(
        std::vector<std::string>(a.zeilen.begin() + 9, a.zeilen.begin() + 19),
        (std::vector<std::string>{"10", "1", "60", "50", "1", "300", "15", "800", "10", "250"}));
    auto h = halbesProfil();
    a = rechne(h);
    ASSERT_TRUE(a.ok) << a.fehlliste;
    EXPECT_EQ(
        std::vector<std::string>(a.zeilen.begin() + 9, a.zeilen.begin() + 19),
        (std::vector<std::string>{"10", "1", "60", "50", "1", "300", "300", "11", "19", "27"}));
}

TEST(Rechnequerschnitt, BoxOnHProfileTakesTheFlangeOfTheProfileAndEndsWithHSR) {
    auto e = eingabe(5, 52, {{0, "500"}, {1, "20"}, {4, "1000"}, {5, "8"}, {7, "280"}});
    e.profilserie = "HEB";
    e.profilgröße = "300";
    e.hwert = {"300", "300", "11", "19", "27"};
    steife(e, 0, "80");
    auto a = rechne(e);
    ASSERT_TRUE(a.ok) << a.fehlliste;
    EXPECT_EQ(e.abmessung[2], "300");
    EXPECT_EQ(e.abmessung[3], "19");
    EXPECT_EQ(std::vector<std::string>(a.zeilen.end() - 3, a.zeilen.end()),
              (std::vector<std::string>{"300", "11", "27"}));

    e.profilserie.clear();
    a = rechne(e);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.fehlliste, meldung2 + "\r\nH-Prof.");
}

TEST(Rechnequerschnitt, MissingValuesAreListedByTheirCaptionsAndNothingIsWritten) {
    auto e = winkelkatze();
    e.abmessung[13].clear();
    e.steifen[1].lang2.clear();
    const auto a = rechne(e);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.fehlliste, meldung2 + "\r\nSteghöhe2, L2:");
    EXPECT_TRUE(a.meldungen.empty());

    auto h = halbesProfil();
    h.profilgröße.clear();
    const auto b = rechne(h);
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(b.fehlliste, meldung2 + "\r\nH-Prof.");
    EXPECT_TRUE(b.zeilen.empty());
}

TEST(Rechnequerschnitt, TopBulkheadWidthIsWrittenAsBottomWidthAndComesBackWhenItsChecksFail) {
    auto e = eingabe(2, 31,
                     {{0, "500"},
                      {1, "20"},
                      {2, "500"},
                      {3, "20"},
                      {4, "1000"},
                      {5, "8"},
                      {7, "400"},
                      {10, "50"},
                      {11, "60"},
                      {14, "5"}});
    auto a = rechne(e);
    ASSERT_TRUE(a.ok) << a.fehlliste;
    EXPECT_NEAR(std::stof(a.zeilen[8]), 400 - 2000 * std::sin(5 * 3.14159265 / 180), 0.05);
    EXPECT_EQ(a.schottbreitesave, "400");
    EXPECT_EQ(e.abmessung[7], a.zeilen[8]);

    e.abmessung[7] = "490";  // 2 x 8 + 490 + 10 > 500
    a = rechne(e);
    EXPECT_EQ(a.meldungen, std::vector<int16_t>{20});
    EXPECT_EQ(e.abmessung[7], "490");

    EXPECT_NEAR(schottbreiteunten(400, 1000, 5), 225.69f, 0.01f);
}

struct Refusal {
    const char* name;
    std::function<Querschnittseingabe()> eingabe;
    std::vector<int16_t> meldungen;
};

void PrintTo(const Refusal& refusal, std::ostream* os) { *os << refusal.name; }

class RechnequerschnittRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(RechnequerschnittRefusal, ShowsItsMessagesAndRefuses) {
    auto e = GetParam().eingabe();
    const auto a = rechne(e);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.meldungen, GetParam().meldungen);
}

INSTANTIATE_TEST_SUITE_P(Checks, RechnequerschnittRefusal,
                         testing::Values(Refusal{"NoForm",
                                                 [] {
                                                     auto e = kasten();
                                                     e.qtyp = 0;
                                                     return e;
                                                 },
                                                 {2}},
                                         Refusal{"St3AboveSt1",
                                                 [] {
                                                     auto e = kasten();
                                                     e.steifen[2].ort = "90";
                                                     return e;
                                                 },
                                                 {19}},
                                         Refusal{"St4AboveSt2",
                                                 [] {
                                                     auto e = zweizeller();
                                                     steife(e, 3, "60");
                                                     return e;
                                                 },
                                                 {19}},
                                         Refusal{"WebsWiderThanTop",
                                                 [] {
                                                     auto e = kasten();
                                                     e.abmessung[7] = "490";
                                                     return e;
                                                 },
                                                 {20}},
                                         Refusal{"BottomNarrowerThanBulkhead",
                                                 [] {
                                                     auto e = kasten();
                                                     e.abmessung[2] = "300";
                                                     return e;
                                                 },
                                                 {20}},
                                         Refusal{"InwardWebsMeetAtTop",
                                                 [] {
                                                     auto e = kasten();
                                                     e.abmessung[14] = "-30";
                                                     e.abmessung[7] = "100";
                                                     return e;
                                                 },
                                                 {20}},
                                         Refusal{"HalfProfileTooNarrow",
                                                 [] {
                                                     auto e = halbesProfil();
                                                     e.abmessung[0] = "100";
                                                     e.abmessung[7] = "380";
                                                     return e;
                                                 },
                                                 {20}},
                                         Refusal{"TopBulkheadNegativeAtBottom",
                                                 [] {
                                                     auto e = eingabe(2, 31,
                                                                      {{0, "900"},
                                                                       {1, "20"},
                                                                       {2, "900"},
                                                                       {3, "20"},
                                                                       {4, "1000"},
                                                                       {5, "8"},
                                                                       {7, "100"},
                                                                       {10, "50"},
                                                                       {11, "60"},
                                                                       {14, "10"}});
                                                     return e;
                                                 },
                                                 {20}},
                                         Refusal{"AngleTrolleyWeb2NotShorter",
                                                 [] {
                                                     auto e = winkelkatze();
                                                     e.abmessung[13] = "1000";
                                                     return e;
                                                 },
                                                 {21}},
                                         Refusal{"AngleTrolleyProfileWeb2TooHigh",
                                                 [] {
                                                     auto e = winkelkatze();
                                                     e.qtyp = 223;
                                                     e.profilserie = "HEB";
                                                     e.profilgröße = "300";
                                                     e.hwert = {"300", "300", "11", "19", "27"};
                                                     e.abmessung[13] = "1150";
                                                     return e;
                                                 },
                                                 {21}},
                                         Refusal{"RailWiderThanTopOverhang",
                                                 [] {
                                                     auto e = überSteg();
                                                     e.schienemittragend = false;
                                                     e.aschiene = "A150";
                                                     return e;
                                                 },
                                                 {25}},
                                         Refusal{"RailWiderThanProfile",
                                                 [] {
                                                     auto e = halbesProfil();
                                                     e.schienemittragend = false;
                                                     e.aschiene = "A150";
                                                     e.hwert[1] = "200";
                                                     return e;
                                                 },
                                                 {25}},
                                         Refusal{"RailWiderThanSecondCellCover",
                                                 [] {
                                                     auto e = zweizeller();
                                                     e.schienemittragend = false;
                                                     e.aschiene = "A150";
                                                     e.abmessung[20] = "270";
                                                     return e;
                                                 },
                                                 {25}},
                                         Refusal{"St1AboveProfileWeb",
                                                 [] {
                                                     auto e = halbesProfil();
                                                     e.steifen[0].ort = "95";
                                                     return e;
                                                 },
                                                 {27}},
                                         Refusal{"St5UnderWideProfile",
                                                 [] {
                                                     auto e = halbesProfil();
                                                     e.qtyp = 116;
                                                     steife(e, 4, "50");
                                                     e.abmessung[7] = "250";
                                                     return e;
                                                 },
                                                 {28}},
                                         Refusal{"SecondCellCoverTooNarrow",
                                                 [] {
                                                     auto e = zweizeller();
                                                     e.abmessung[20] = "255";
                                                     return e;
                                                 },
                                                 {30}},
                                         Refusal{"SecondCellWebTooHigh",
                                                 [] {
                                                     auto e = zweizeller();
                                                     e.abmessung[22] = "1000";
                                                     return e;
                                                 },
                                                 {31}},
                                         Refusal{"St2AboveSecondCell",
                                                 [] {
                                                     auto e = zweizeller();
                                                     e.steifen[1].ort = "90";
                                                     return e;
                                                 },
                                                 {32}},
                                         Refusal{"CellsWiderThanBottom",
                                                 [] {
                                                     auto e = zweizeller();
                                                     e.abmessung[2] = "700";
                                                     return e;
                                                 },
                                                 {33}}),
                         [](const testing::TestParamInfo<Refusal>& info) {
                             return std::string(info.param.name);
                         });

TEST(Profilauftrag, WritesCodeZeroValuesAndTheVariantLines) {
    Profileingabe e;
    e.hwert = {"300", "300", "11", "19", "27", "", "", "", "", "", "", ""};
    auto a = profilauftrag(e);
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.zeilen,
              (std::vector<std::string>{"102", "0", "300", "300", "11", "19", "27", "0"}));

    e.schiene = true;
    e.hwert[5] = "50";
    e.hwert[6] = "60,5";
    a = profilauftrag(e);
    EXPECT_EQ(a.zeilen, (std::vector<std::string>{"103", "0", "300", "300", "11", "19", "27", "50",
                                                  "60.5", "0"}));

    e.schiene = false;
    e.untergurt = true;
    e.hwert = {"300", "300", "11", "19", "27", "", "", "12", "295", "400", "10", "20"};
    a = profilauftrag(e);
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.zeilen, (std::vector<std::string>{"110", "0", "300", "300", "11", "19", "27", "12",
                                                  "295", "400", "10", "20", "0"}));
}

TEST(Profilauftrag, RefusesMissingValuesAndALowerPartHigherThanTheProfile) {
    Profileingabe e;
    e.hwert = {"300", "300", "11", "", "27", "", "", "", "", "", "", ""};
    EXPECT_EQ(profilauftrag(e).meldung, 2);
    e.hwert[3] = "19";
    e.schiene = true;
    EXPECT_EQ(profilauftrag(e).meldung, 2);
    e.schiene = false;
    e.untergurt = true;
    e.hwert = {"300", "300", "11", "19", "27", "", "", "12", "296", "400", "10", "20"};
    const auto a = profilauftrag(e);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.meldung, 2);
    EXPECT_EQ(a.zusatz, "HU");
    e.hwert[11] = "";
    EXPECT_EQ(profilauftrag(e).zusatz, "");
}
