#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/Querschnittscode.h"

namespace torvel::core {
namespace {

// Whether a code lies in a band, named for the failure.
using Band = std::pair<const char*, bool (*)(Querschnittscode)>;
// A code and, in the order of the bands checked, whether each holds it.
using Bandzeile = std::pair<int, std::vector<bool>>;

void bänderprüfen(const std::vector<Band>& bänder, const std::vector<Bandzeile>& zeilen) {
    for (const auto& [code, gilt] : zeilen) {
        ASSERT_EQ(gilt.size(), bänder.size()) << code;
        for (std::size_t i = 0; i < bänder.size(); ++i)
            EXPECT_EQ(bänder[i].second(code), gilt[i]) << bänder[i].first << " " << code;
    }
}

// Each family holds its band of codes and none beside it: the codes at both ends of each band
// and those just outside.
TEST(Querschnittscode, EachFamilyHoldsItsBandOfCodes) {
    bänderprüfen({{"untergurtkasten", untergurtkasten},
                  {"zweistegig", zweistegig},
                  {"gleichstegig", gleichstegig},
                  {"hProfilObergurt", hProfilObergurt},
                  {"mitHProfil", mitHProfil},
                  {"mitZweiterSchiene", mitZweiterSchiene},
                  {"zweizellig", zweizellig},
                  {"gewalzterSteg", gewalzterSteg}},
                 {{0, {false, false, false, false, false, false, false, false}},
                  {1, {true, false, false, false, false, false, false, false}},
                  {9, {true, false, false, false, false, false, false, false}},
                  {10, {false, false, false, false, false, false, false, false}},
                  {11, {false, true, false, false, false, false, false, false}},
                  {29, {false, true, false, false, false, false, false, false}},
                  {30, {false, false, false, false, false, false, false, false}},
                  {31, {false, false, true, false, false, false, false, false}},
                  {49, {false, false, true, false, false, false, false, false}},
                  {51, {false, false, false, false, false, false, false, true}},
                  {59, {false, false, false, false, false, false, false, true}},
                  {110, {false, false, false, false, false, false, false, false}},
                  {111, {false, true, false, true, true, false, false, false}},
                  {119, {false, true, false, true, true, false, false, false}},
                  {120, {false, false, false, false, false, false, false, false}},
                  {201, {false, false, false, false, false, true, false, false}},
                  {219, {false, false, false, false, false, true, false, false}},
                  {220, {false, false, false, false, false, false, false, false}},
                  {221, {false, false, false, false, true, true, false, false}},
                  {229, {false, false, false, false, true, true, false, false}},
                  {230, {false, false, false, false, false, false, false, false}},
                  {300, {false, false, false, false, false, false, false, false}},
                  {311, {false, false, false, false, false, false, true, false}},
                  {-11, {false, false, false, false, false, false, false, false}}});
}

// The plain families and the forms beyond them: each code of the lists in exactly the bands it
// belongs to; no section (0) only in the tests below 10 and below 30, which take it.
TEST(Querschnittscode, PlainFamiliesAndTheFormsBeyondThem) {
    bänderprüfen({{"grundkasten", grundkasten},
                  {"blechkasten", blechkasten},
                  {"jenseitsBlechkasten", jenseitsBlechkasten},
                  {"walzprofil", walzprofil},
                  {"winkelkatzträger", winkelkatzträger},
                  {"untergurtkastenOderKeiner", untergurtkastenOderKeiner},
                  {"einfacherKasten", einfacherKasten},
                  {"eigeneStegdicken", eigeneStegdicken}},
                 {{-5, {false, false, false, false, false, true, true, true}},
                  {0, {false, false, false, false, false, true, true, true}},
                  {6, {false, true, false, false, false, true, true, true}},
                  {11, {true, true, false, false, false, false, true, true}},
                  {19, {true, true, false, false, false, false, true, true}},
                  {29, {true, true, false, false, false, false, true, true}},
                  {30, {false, true, false, false, false, false, false, false}},
                  {31, {false, true, false, false, false, false, false, false}},
                  {56, {false, true, false, false, false, false, false, false}},
                  {101, {false, false, true, true, false, false, false, false}},
                  {110, {false, false, true, true, false, false, false, false}},
                  {111, {false, false, true, false, false, false, false, true}},
                  {121, {false, false, true, false, false, false, false, false}},
                  {211, {false, false, true, false, true, false, false, false}},
                  {229, {false, false, true, false, true, false, false, false}},
                  {311, {false, false, true, false, false, false, false, true}}});
}

// The bands the proofs take between the families, at both ends and just outside: the codes 10,
// 50, 60, 120, 200, 220 and 300 name no form and fall where each band's comparison puts them.
TEST(Querschnittscode, BandsBetweenTheFamilies) {
    bänderprüfen({{"einzellig", einzellig},
                  {"überUntergurtkästen", überUntergurtkästen},
                  {"walzprofilMitSchiene", walzprofilMitSchiene},
                  {"hProfilband", hProfilband},
                  {"vorHProfilband", vorHProfilband},
                  {"unterWinkelkatzträgern", unterWinkelkatzträgern},
                  {"winkelkatzform", winkelkatzform},
                  {"walzstegbandende", walzstegbandende}},
                 {{0, {true, false, false, false, true, true, false, false}},
                  {9, {true, false, false, false, true, true, false, false}},
                  {10, {true, false, false, false, true, true, false, false}},
                  {11, {true, true, false, false, true, true, false, false}},
                  {49, {true, true, false, false, true, true, false, false}},
                  {50, {true, true, false, false, true, true, false, true}},
                  {51, {true, true, false, false, true, true, false, false}},
                  {60, {true, true, false, false, true, true, false, true}},
                  {61, {true, true, false, false, true, true, false, false}},
                  {102, {true, true, false, false, true, true, false, false}},
                  {103, {true, true, true, false, true, true, false, false}},
                  {109, {true, true, false, false, true, true, false, false}},
                  {110, {true, true, false, true, false, true, false, false}},
                  {119, {true, true, false, true, false, true, false, false}},
                  {120, {true, true, false, true, false, true, false, false}},
                  {121, {true, true, false, false, false, true, false, false}},
                  {199, {true, true, false, false, false, true, false, false}},
                  {200, {true, true, false, false, false, false, false, false}},
                  {201, {true, true, false, false, false, false, true, false}},
                  {220, {true, true, false, false, false, false, true, false}},
                  {229, {true, true, false, false, false, false, true, false}},
                  {230, {true, true, false, false, false, false, false, false}},
                  {299, {true, true, false, false, false, false, false, false}},
                  {300, {false, true, false, false, false, false, false, false}},
                  {311, {false, true, false, false, false, false, false, false}}});
    // No section yet: the code a record starts with.
    EXPECT_EQ(Querschnittscode{}.wert(), 0);
}

// The bands the files and the optimisers take beside the families, at both ends and just
// outside: 7 is no lower-flange box of the lists, 30 neither a plain box nor above them, 20 no
// two-web box of the lists, 110 the rolled H-profile alone, 120 the end of the top-chord band and
// 210 the last angle-trolley code of the plate outstands.
TEST(Querschnittscode, BandsOfTheFilesAndTheOptimisers) {
    bänderprüfen({{"überEinfachenKästen", überEinfachenKästen},
                  {"zweistegkasten", zweistegkasten},
                  {"gewalztesHProfil", gewalztesHProfil},
                  {"überGewalztemHProfil", überGewalztemHProfil},
                  {"obergurtprofilband", obergurtprofilband},
                  {"winkelkatzblechgurt", winkelkatzblechgurt},
                  {"winkelkatzzweisteg", winkelkatzzweisteg},
                  {"untergurtkastenform", untergurtkastenform},
                  {"winkelkatzHProfil", winkelkatzHProfil}},
                 {{-1, {false, false, false, false, false, false, false, false, false}},
                  {0, {false, false, false, false, false, false, false, false, false}},
                  {1, {false, false, false, false, false, false, false, true, false}},
                  {6, {false, false, false, false, false, false, false, true, false}},
                  {7, {false, false, false, false, false, false, false, false, false}},
                  {10, {false, false, false, false, false, false, false, false, false}},
                  {11, {false, true, false, false, false, false, false, false, false}},
                  {19, {false, true, false, false, false, false, false, false, false}},
                  {20, {false, false, false, false, false, false, false, false, false}},
                  {29, {false, false, false, false, false, false, false, false, false}},
                  {30, {false, false, false, false, false, false, false, false, false}},
                  {31, {true, false, false, false, false, false, false, false, false}},
                  {109, {true, false, false, false, false, false, false, false, false}},
                  {110, {true, false, true, false, false, false, false, false, false}},
                  {111, {true, false, false, true, true, false, false, false, false}},
                  {119, {true, false, false, true, true, false, false, false, false}},
                  {120, {true, false, false, true, true, false, false, false, false}},
                  {121, {true, false, false, true, false, false, false, false, false}},
                  {200, {true, false, false, true, false, false, false, false, false}},
                  {201, {true, false, false, true, false, true, false, false, false}},
                  {210, {true, false, false, true, false, true, false, false, false}},
                  {211, {true, false, false, true, false, false, true, false, false}},
                  {219, {true, false, false, true, false, false, true, false, false}},
                  {220, {true, false, false, true, false, false, false, false, false}},
                  {221, {true, false, false, true, false, false, false, false, true}},
                  {229, {true, false, false, true, false, false, false, false, true}},
                  {230, {true, false, false, true, false, false, false, false, false}},
                  {311, {true, false, false, true, false, false, false, false, false}},
                  {-111, {false, false, false, false, false, false, false, false, false}}});
}

// The open bands above and below a family's edge, at the edge and on both sides of it: 100, 120,
// 200 and 220 name no form and fall where each comparison puts them.
TEST(Querschnittscode, OpenBandsAtTheFamiliesEdges) {
    bänderprüfen({{"bisZweistegkästen", bisZweistegkästen},
                  {"vorWalzprofilen", vorWalzprofilen},
                  {"bisHProfilObergurt", bisHProfilObergurt},
                  {"abWinkelkatzträgern", abWinkelkatzträgern},
                  {"abWinkelkatzHProfil", abWinkelkatzHProfil}},
                 {{-5, {true, true, true, false, false}},
                  {0, {true, true, true, false, false}},
                  {19, {true, true, true, false, false}},
                  {20, {false, true, true, false, false}},
                  {99, {false, true, true, false, false}},
                  {100, {false, false, true, false, false}},
                  {101, {false, false, true, false, false}},
                  {119, {false, false, true, false, false}},
                  {120, {false, false, false, false, false}},
                  {200, {false, false, false, false, false}},
                  {201, {false, false, false, true, false}},
                  {220, {false, false, false, true, false}},
                  {221, {false, false, false, true, true}},
                  {311, {false, false, false, true, true}}});
}

// A rolled top chord's form and a two-cell form take the plain box of their stiffeners; every
// other form, the rolled profiles among them, is its own.
TEST(Querschnittscode, PlainBoxOfTheSameStiffeners) {
    const struct {
        int code, grund;
    } fälle[] = {{111, 11},  {119, 19},  {311, 11}, {319, 19}, {110, 110},
                 {120, 120}, {221, 221}, {16, 16},  {3, 3},    {0, 0}};
    for (const auto& f : fälle) EXPECT_EQ(grundform(f.code).wert(), f.grund) << f.code;
}

// The rolled profiles of the girder files: 102 and 110 in both programs, 103 (a rail on the
// profile) only in the double girder's.
TEST(Querschnittscode, RolledProfileCodesOfEachProgram) {
    for (const int code : {102, 110}) {
        EXPECT_TRUE(walzträgercode(code, true)) << code;
        EXPECT_TRUE(walzträgercode(code, false)) << code;
    }
    EXPECT_TRUE(walzträgercode(103, true));
    EXPECT_FALSE(walzträgercode(103, false));
    for (const int code : {101, 104, 111, -102, 1})
        EXPECT_FALSE(walzträgercode(code, true)) << code;
}

// The bands the pages take, at both ends and just outside: 10 ends the lower-flange band, 20
// falls below the codes above the two-web boxes, 30 lies among the top-running boxes, 59 is no
// rolled-web form of the lists, 100 opens the rolled-profile band, and 30, 110, 120 and 300 take
// no diaphragms.
TEST(Querschnittscode, BandsOfThePages) {
    const struct {
        int code;
        bool kein, bisUgEnde, überZweisteg, obenlauf, zweistegBand, walzsteg, walzband, einfachWalz,
            zwischenH, zweizellform, ohneSteifen, ohneSchotte;
    } fälle[] = {
        {-1, false, true, false, false, false, false, false, false, false, false, false, false},
        {0, true, true, false, false, false, false, false, false, false, false, false, false},
        {1, false, true, false, false, false, false, false, false, false, false, true, false},
        {2, false, true, false, false, false, false, false, false, false, false, false, false},
        {9, false, true, false, false, false, false, false, false, false, false, false, false},
        {10, false, true, false, false, true, false, false, false, false, false, false, false},
        {11, false, false, false, true, true, false, false, false, false, false, true, false},
        {12, false, false, false, true, true, false, false, false, false, false, false, false},
        {19, false, false, false, true, true, false, false, false, false, false, false, false},
        {20, false, false, false, true, false, false, false, false, false, false, false, false},
        {21, false, false, true, true, false, false, false, false, false, false, false, false},
        {30, false, false, true, true, false, false, false, false, false, false, false, true},
        {49, false, false, true, true, false, false, false, false, false, false, false, false},
        {50, false, false, true, false, false, false, false, false, false, false, false, false},
        {51, false, false, true, false, false, true, false, false, false, false, true, false},
        {58, false, false, true, false, false, true, false, false, false, false, false, false},
        {59, false, false, true, false, false, false, false, false, false, false, false, false},
        {99, false, false, true, false, false, false, false, false, false, false, false, false},
        {100, false, false, true, false, false, false, true, false, false, false, false, false},
        {101, false, false, true, false, false, false, true, false, false, false, false, false},
        {102, false, false, true, false, false, false, true, true, false, false, true, false},
        {103, false, false, true, false, false, false, true, false, false, false, false, false},
        {110, false, false, true, false, false, false, true, false, false, false, true, true},
        {111, false, false, true, false, false, false, false, false, false, false, true, false},
        {120, false, false, true, false, false, false, false, false, false, false, false, true},
        {121, false, false, true, false, false, false, false, false, true, false, false, false},
        {211, false, false, true, false, false, false, false, false, true, false, true, false},
        {219, false, false, true, false, false, false, false, false, true, false, false, false},
        {220, false, false, true, false, false, false, false, false, false, false, false, false},
        {221, false, false, true, false, false, false, false, false, false, false, true, false},
        {300, false, false, true, false, false, false, false, false, false, false, false, true},
        {310, false, false, true, false, false, false, false, false, false, false, false, false},
        {311, false, false, true, false, false, false, false, false, false, true, false, false},
        {319, false, false, true, false, false, false, false, false, false, true, false, false},
        {320, false, false, true, false, false, false, false, false, false, false, false, false},
        {-102, false, true, false, false, false, false, false, false, false, false, false, false},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.code);
        const Querschnittscode q = f.code;
        EXPECT_EQ(keinQuerschnitt(q), f.kein);
        EXPECT_EQ(bisUntergurtbandende(q), f.bisUgEnde);
        EXPECT_EQ(überZweistegkästen(q), f.überZweisteg);
        EXPECT_EQ(obenlaufkasten(q), f.obenlauf);
        EXPECT_EQ(zweistegkastenband(q), f.zweistegBand);
        EXPECT_EQ(walzstegform(q), f.walzsteg);
        EXPECT_EQ(walzprofilband(q), f.walzband);
        EXPECT_EQ(einfachesWalzprofil(q), f.einfachWalz);
        EXPECT_EQ(zwischenHProfilbändern(q), f.zwischenH);
        EXPECT_EQ(zweizellform(q), f.zweizellform);
        EXPECT_EQ(ohneSteifen(q), f.ohneSteifen);
        EXPECT_EQ(ohneSchotte(q), f.ohneSchotte);
    }
}

// The rail positions' bands, each with the code before it that names no form (10 to 29 and 30
// to 49), and the lower-flange boxes with a fifth stiffener, 3, 5 and 6, among 2 to 7.
TEST(Querschnittscode, RailPositionBandsAndTheFifthStiffener) {
    const struct {
        int code;
        bool grundband, gleichband, st5;
    } fälle[] = {
        {2, false, false, false},   {3, false, false, true},   {4, false, false, false},
        {5, false, false, true},    {6, false, false, true},   {7, false, false, false},
        {9, false, false, false},   {10, true, false, false},  {29, true, false, false},
        {30, false, true, false},   {49, false, true, false},  {50, false, false, false},
        {103, false, false, false}, {-3, false, false, false}, {-10, false, false, false},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.code);
        const Querschnittscode q = f.code;
        EXPECT_EQ(grundkastenband(q), f.grundband);
        EXPECT_EQ(gleichstegband(q), f.gleichband);
        EXPECT_EQ(untergurtkastenMitSt5(q), f.st5);
    }
}

// The bands with both ends included, at each end and just outside: 50 to 60 around the
// rolled-web forms, 100 to 200 of the rolled profiles' hundred, 220 to 230 around the angle
// trolley's H-profile forms.
TEST(Querschnittscode, BandsWithBothEnds) {
    const struct {
        int code;
        bool walzsteg, walzfamilie, winkelHBand;
    } fälle[] = {
        {49, false, false, false},   {50, true, false, false},   {51, true, false, false},
        {59, true, false, false},    {60, true, false, false},   {61, false, false, false},
        {99, false, false, false},   {100, false, true, false},  {110, false, true, false},
        {111, false, true, false},   {200, false, true, false},  {201, false, false, false},
        {219, false, false, false},  {220, false, false, true},  {221, false, false, true},
        {229, false, false, true},   {230, false, false, true},  {231, false, false, false},
        {0, false, false, false},    {-55, false, false, false}, {-150, false, false, false},
        {-225, false, false, false}, {320, false, false, false},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.code);
        const Querschnittscode q = f.code;
        EXPECT_EQ(walzstegband(q), f.walzsteg);
        EXPECT_EQ(walzprofilfamilie(q), f.walzfamilie);
        EXPECT_EQ(winkelkatzHProfilband(q), f.winkelHBand);
    }
}

// The equal-web forms of the lists: 31, 33, 35 to 37 and 39, none of 30, 32, 34, 38 or 40.
TEST(Querschnittscode, EqualWebFormsOfTheLists) {
    for (int code = 28; code <= 51; ++code) {
        const bool form =
            code == 31 || code == 33 || code == 35 || code == 36 || code == 37 || code == 39;
        EXPECT_EQ(gleichstegform(code), form) << code;
    }
    EXPECT_FALSE(gleichstegform(131));
    EXPECT_FALSE(gleichstegform(-31));
}

// The stiffeners of the forms at each family's ends and just outside. In the families of nine
// the last digit names them: 1 none, 2 St1, 3 St1 St2, 4 St1 to St3, 5 St1 to St4, and 6 to 9
// are 2 to 5 with St5.
TEST(Querschnittscode, StiffenersOfEachFormAtTheFamiliesEnds) {
    auto st = [](std::initializer_list<int> nummern) {
        Steifenbelegung b{};
        for (const int n : nummern) b[n] = true;
        return b;
    };
    const std::vector<std::pair<int, Steifenbelegung>> fälle = {
        {0, st({})},
        {1, st({})},
        {2, st({1})},
        {3, st({1, 5})},
        {4, st({1, 3})},
        {5, st({1, 3, 5})},
        {6, st({5})},
        {7, st({})},
        {10, st({})},
        {11, st({})},
        {12, st({1})},
        {13, st({1, 2})},
        {16, st({1, 5})},
        {19, st({1, 2, 3, 4, 5})},
        {30, st({})},
        {31, st({})},
        {33, st({1})},
        {35, st({1, 3})},
        {36, st({5})},
        {37, st({1, 5})},
        {39, st({1, 3, 5})},
        {111, st({})},
        {119, st({1, 2, 3, 4, 5})},
        {200, st({})},
        {211, st({})},
        {219, st({1, 2, 3, 4, 5})},
        {220, st({})},
        {221, st({})},
        {229, st({1, 2, 3, 4, 5})},
        {230, st({})},
        {311, st({})},
    };
    for (const auto& [code, belegung] : fälle) EXPECT_EQ(steifenInGebrauch(code), belegung) << code;
}

// The boxes on a rolled H-profile that the engine and the sketches take apart: 51 to 56, not
// 50 or 57 beside them, nor the lower-flange boxes 1 to 6 they are built like.
TEST(Querschnittscode, BoxesOnARolledHProfile) {
    const std::vector<std::pair<int, bool>> fälle = {
        {0, false}, {1, false}, {6, false},  {50, false}, {51, true},
        {53, true}, {56, true}, {57, false}, {59, false}, {111, false}};
    for (const auto& [code, erwartet] : fälle) EXPECT_EQ(hProfilkastenform(code), erwartet) << code;
}

// The bands and forms the proofs' per-form tables take: the rolled webs from 51 on, the boxes on
// a rolled web with St5 (53, 55, 56), every code up to 102, the rolled and open profiles 101 to
// 103 and 110, the codes above 120 and the unstiffened first forms 1, 11, 31 and 311; at both
// ends of each and just outside.
TEST(Querschnittscode, BandsAndFormsOfThePerFormTables) {
    bänderprüfen({{"abGewalztemSteg", abGewalztemSteg},
                  {"walzstegformMitSt5", walzstegformMitSt5},
                  {"bisEinfachesWalzprofil", bisEinfachesWalzprofil},
                  {"walzprofilform", walzprofilform},
                  {"überObergurtprofilband", überObergurtprofilband},
                  {"kastenformOhneSteifen", kastenformOhneSteifen}},
                 {{-1, {false, false, true, false, false, false}},
                  {0, {false, false, true, false, false, false}},
                  {1, {false, false, true, false, false, true}},
                  {2, {false, false, true, false, false, false}},
                  {3, {false, false, true, false, false, false}},
                  {11, {false, false, true, false, false, true}},
                  {12, {false, false, true, false, false, false}},
                  {31, {false, false, true, false, false, true}},
                  {32, {false, false, true, false, false, false}},
                  {50, {false, false, true, false, false, false}},
                  {51, {true, false, true, false, false, false}},
                  {52, {true, false, true, false, false, false}},
                  {53, {true, true, true, false, false, false}},
                  {54, {true, false, true, false, false, false}},
                  {55, {true, true, true, false, false, false}},
                  {56, {true, true, true, false, false, false}},
                  {57, {true, false, true, false, false, false}},
                  {100, {true, false, true, false, false, false}},
                  {101, {true, false, true, true, false, false}},
                  {102, {true, false, true, true, false, false}},
                  {103, {true, false, false, true, false, false}},
                  {104, {true, false, false, false, false, false}},
                  {109, {true, false, false, false, false, false}},
                  {110, {true, false, false, true, false, false}},
                  {111, {true, false, false, false, false, false}},
                  {120, {true, false, false, false, false, false}},
                  {121, {true, false, false, false, true, false}},
                  {211, {true, false, false, false, true, false}},
                  {311, {true, false, false, false, true, true}},
                  {312, {true, false, false, false, true, false}}});
}

}  // namespace
}  // namespace torvel::core
