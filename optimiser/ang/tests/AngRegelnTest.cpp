#include <gtest/gtest.h>

#include <string>

#include "AngFaelle.h"
#include "optimiser/ang/AngRegeln.h"
#include "optimiser/common/RunFrame.h"

namespace torvel::optimiser::ang {
namespace {

using test::AngRegelbau;
using test::AngRegelOptionen;

void lies(const std::string& regeln, const std::string& werkstoffe, AngRegelwerte& r) {
    auto a = core::ListInput::fromString(regeln);
    auto b = core::ListInput::fromString(werkstoffe);
    REGELWERTELESEN(a, b, r);
}

std::string mit(void (*aendern)(AngRegelOptionen&)) {
    AngRegelOptionen o;
    aendern(o);
    return test::regeldatei(o);
}

TEST(AngRegelwerte, SevenListsLinkSlotRailAndFourMaterialGroups) {
    AngRegelwerte r;
    lies(test::regeldatei(), test::werkstoffdatei(), r);
    EXPECT_EQ(r.querschnittstyp.wert(), 15);
    const int anfang[] = {0, 4, 7, 12, 15, 20, 24}, laenge[] = {4, 3, 5, 3, 5, 4, 3};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(r.listenanfang(i), anfang[i - 1]) << i;
        EXPECT_EQ(r.listenlaenge(i), laenge[i - 1]) << i;
    }
    // The link slot follows the last value of list 7 (cell 27) with length 1.
    EXPECT_EQ(r.listenanfang(8), 27);
    EXPECT_EQ(r.listenlaenge(8), 1);
    EXPECT_EQ(r.listenanfang(9), 28);
    EXPECT_EQ(r.listenlaenge(9), 12);
    EXPECT_EQ(r.listenwerte(27), 8.0f);  // last TS2
    EXPECT_EQ(r.wert(7, 1), 5.0f);
    EXPECT_EQ(r.listenwerte(28), 60.0f);
    EXPECT_EQ(r.listenwerte(39), 15.0f);

    EXPECT_EQ(r.zwbieg, 50.0f);
    EXPECT_EQ(r.ueberstandunten, 25.0f);
    EXPECT_EQ(r.schienemittragend, 1);
    EXPECT_EQ(r.tragschienenhoehe, 40.0f);
    EXPECT_EQ(r.tragschienenbreite, 50.0f);
    EXPECT_FLOAT_EQ(r.ausbreitungsfaktor, 1.2f);  // 1 + 20/100 below code 200

    const float zahl[] = {1, 2, 1, 1};
    for (int g = 1; g <= 4; ++g) EXPECT_EQ(r.materialzahl(g), zahl[g - 1]) << g;
    EXPECT_EQ(r.materialname[1](2), "S235JR");
    EXPECT_EQ(r.materialanfang[1](2), 7);
    EXPECT_EQ(r.materialanfang[3](1), 8);
    EXPECT_EQ(r.materialwerte(40), 1.3f);  // group 4's last line ends the file
    EXPECT_EQ(r.fynaht, 235.0f);
}

TEST(AngRegelwerte, SpreadingFactorCountedRailAndHProfileRecordsByCode) {
    struct Fall {
        int code;
        const char* schiene;
        bool hprofil;
        float faktor, traghoehe, tragbreite;
    } faelle[] = {
        {15, "50 25 20 1 40 50 0 0\r\n", false, 1.2f, 40, 50},
        {215, "50 25 20 1 40 50 0 0\r\n", false, 1.0f, 40, 50},
        {15, "50 25 0 0 65 100 0 0\r\n", false, 1.0f, 0, 0},
        {111, "50 25 10 0 65 100 0 0\r\n", true, 1.1f, 0, 0},
        {119, "50 25 10 0 65 100 0 0\r\n", true, 1.1f, 0, 0},
        {221, "50 25 10 0 65 -1 60 12\r\n", true, 1.0f, 0, 0},
        {229, "50 25 10 0 65 -1 60 12\r\n", true, 1.0f, 0, 0},
        {211, "50 25 10 0 65 -1 60 12\r\n", false, 1.0f, 0, 0},
    };
    for (const auto& f : faelle) {
        AngRegelOptionen o;
        o.code = f.code;
        o.schiene = f.schiene;
        if (f.hprofil) o.hprofil = test::hprofilsaetze();
        AngRegelwerte r;
        lies(test::regeldatei(o), test::werkstoffdatei(), r);
        EXPECT_FLOAT_EQ(r.ausbreitungsfaktor, f.faktor) << f.code;
        EXPECT_EQ(r.tragschienenhoehe, f.traghoehe) << f.code;
        EXPECT_EQ(r.tragschienenbreite, f.tragbreite) << f.code;
        // The rail itself stays for the weight and the levers.
        EXPECT_EQ(r.schienenhoehe, f.schiene[9] == '1' ? 40.0f : 65.0f) << f.code;
        EXPECT_EQ(r.hprofilwerte(2), f.hprofil ? 200.0f : 0.0f) << f.code;
        EXPECT_EQ(r.fyhprofil, f.hprofil ? 235.0f : 0.0f) << f.code;
        EXPECT_EQ(r.hprofiltext1, f.hprofil ? "HEB 200" : "") << f.code;
        EXPECT_EQ(r.hprofilmaterial, f.hprofil ? "S235JR" : "") << f.code;
        EXPECT_EQ(r.materialzahl(2), 2.0f) << f.code;  // the groups follow in place
    }
}

TEST(AngRegelwerte, FilesTheProgramCannotUseAreRefused) {
    const std::string zehn = [] {
        std::string s;
        for (int i = 0; i < 10; ++i) s += "2\r\n2\r\n0\r\n1\r\n5\r\n0\r\n0\r\n0\r\n0\r\n";
        return s;
    }();
    struct Fall {
        const char* was;
        std::string regeln, werkstoffe = test::werkstoffdatei();
    } faelle[] = {
        {"code 5", mit([](auto& o) { o.code = 5; })},
        {"code 20", mit([](auto& o) { o.code = 20; })},
        {"code 110", mit([](auto& o) { o.code = 110; })},
        {"code 120", mit([](auto& o) { o.code = 120; })},
        {"code 220", mit([](auto& o) { o.code = 220; })},
        {"code 230", mit([](auto& o) { o.code = 230; })},
        {"six lists", mit([](auto& o) { o.listen = "6" + o.listen.substr(1); })},
        {"H-profile code without its records", mit([](auto& o) { o.code = 115; })},
        {"no web 2 material", mit([](auto& o) {
             o.werkstoffe = "1\r\n\"S\" 3 1\r\n1\r\n\"S\" 3 1\r\n1\r\n\"S\" 3 1\r\n0\r\n";
         })},
        {"2e30 materials in a group that may be empty",
         mit([](auto& o) { o.werkstoffe = "2e30\r\n0\r\n0\r\n1\r\n\"S\" 3 8\r\n"; })},
        {"material beyond the table",
         mit([](auto& o) { o.werkstoffe = "0\r\n0\r\n0\r\n1\r\n\"S\" 3 249\r\n"; })},
        {"if-then on AS (7)",
         mit([](auto& o) { o.regeln = "1\r\n5\r\n0\r\n400\r\n7\r\n0\r\n0\r\n0\r\n100\r\n0\r\n"; })},
        {"term names variable 14",
         mit([](auto& o) { o.regeln = "2\r\n2\r\n0\r\n1\r\n14\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"; })},
        {"bound on a stiffener",
         mit([](auto& o) { o.regeln = "2\r\n9\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n0\r\n0\r\n"; })},
        {"ten rules",
         [&] {
             AngRegelOptionen o;
             o.regeln = zehn + "0\r\n";
             return test::regeldatei(o);
         }()},
        {"rail record cut", mit([](auto& o) { o.schiene = "50 25 20 1\r\n"; })},
        {"garbage in the rail", mit([](auto& o) { o.schiene = "50 25 x 1 40 50 0 0\r\n"; })},
        {"empty file", ""},
        {"material file short", test::regeldatei(), "8 235 0 1\r\n10 225 0 1\r\n"},
    };
    for (const auto& f : faelle) {
        AngRegelwerte r;
        try {
            lies(f.regeln, f.werkstoffe, r);
            ADD_FAILURE() << f.was << ": read";
        } catch (const Laufende& e) {
            EXPECT_EQ(e.FEHLERCODE, Fehlercode::REGELDATEI) << f.was;
        }
    }
}

TEST(AngRegelwerte, EmptyGroupsBeforeWebTwoAreValid) {
    AngRegelOptionen o;
    o.werkstoffe = "0\r\n0\r\n0\r\n1\r\n\"S355J2+N\" 3 8\r\n";
    AngRegelwerte r;
    lies(test::regeldatei(o), test::werkstoffdatei(), r);
    EXPECT_EQ(r.materialzahl(1), 0.0f);
    EXPECT_EQ(r.materialzahl(4), 1.0f);
    float fy = -1, k = -1;
    // A material that is not there fits no plate.
    EXPECT_FALSE(WSTWERT(r, 1, 1, 8.0f, 400.0f, fy, k));
    EXPECT_EQ(fy, -1.0f);
}

TEST(AngWstwert, FirstLineOfTheThicknessWhoseWidthLimitAdmitsThePlate) {
    AngRegelwerte r;
    lies(test::regeldatei(), test::werkstoffdatei(), r);
    struct Fall {
        const char* was;
        int gruppe, wahl;
        float dicke, breite;
        bool gefunden;
        float fy, faktor;
    } faelle[] = {
        {"12 mm among 8, 10, 12", 1, 1, 12, 400, true, 225, 1},
        {"width 1999 below the limit 2000", 2, 1, 15, 1999, true, 355, 1.2f},
        {"width 2000 is not below 2000", 2, 1, 15, 2000, true, 345, 1.25f},
        {"second choice of group 2", 2, 2, 14, 500, true, 235, 1},
        {"web 2 group", 4, 1, 6, 800, true, 355, 1.3f},
        {"group 0 reads group 1", 0, 1, 10, 400, true, 235, 1},
        {"group 7 reads group 1", 7, 1, 10, 400, true, 235, 1},
        {"13 mm listed nowhere", 1, 1, 13, 400, false, -1, -1},
        {"thickness of another choice", 2, 2, 15, 400, false, -1, -1},
    };
    for (const auto& f : faelle) {
        float fy = -1, k = -1;
        EXPECT_EQ(WSTWERT(r, f.gruppe, f.wahl, f.dicke, f.breite, fy, k), f.gefunden) << f.was;
        EXPECT_EQ(fy, f.fy) << f.was;
        EXPECT_EQ(k, f.faktor) << f.was;
    }
}

// Lists HS 800, TS1 6 8, BO 300..600, TO 10 14 15, BU 400, TU 8 10, TS2 5 6 8.
AngRegelbau basis(int code, float ueberstand = 20.0f) {
    AngRegelbau b(code, ueberstand);
    b.liste(1, {800})
        .liste(2, {6, 8})
        .liste(3, {300, 400, 500, 600})
        .liste(4, {10, 14, 15})
        .liste(5, {400})
        .liste(6, {8, 10})
        .liste(7, {5, 6, 8});
    b.r.ueberstandunten = 25.0f;
    b.r.hprofilwerte(1) = 200.0f;
    b.r.hprofilwerte(2) = 200.0f;
    b.r.hprofilwerte(3) = 9.0f;
    b.r.hprofilwerte(4) = 15.0f;
    return b;
}

TEST(AngGrnam, SecondWebWidthPerFamilyAndOneStiffenerPerSlot) {
    struct Fall {
        int code;
        float HS2, steifenaufwand;
    } faelle[] = {
        {15, 800, 32},                   // HS
        {115, 800, 32}, {215, 767, 32},  // 800 - TU 8 - overhang 25
        {225, 867, 32},                  // + 200 / 2
        {11, 800, 0},                    // no stiffeners, lists or not
        {211, 767, 0},
    };
    for (const auto& f : faelle) {
        AngRegelbau b = basis(f.code);
        b.steifen(1, 25, {60, 6, 0, 10, 80, 8, 0, 12}).steifen(2, 50, {100, 10, 0, 20});
        Entwurf e;
        GRNAM(b.r, test::index({1, 2, 3, 1, 1, 1, 3, 1, 1, 1, 1, 2, 1}), 300.0f, e);
        EXPECT_EQ(e.HS, 800.0f) << f.code;
        EXPECT_EQ(e.TS1, 8.0f) << f.code;
        EXPECT_EQ(e.BO, 500.0f) << f.code;
        EXPECT_EQ(e.TU, 8.0f) << f.code;
        EXPECT_EQ(e.TS2, 8.0f) << f.code;
        EXPECT_EQ(e.HS2, f.HS2) << f.code;
        EXPECT_EQ(e.AS, 300.0f) << f.code;
        EXPECT_EQ(e.asoben, 300.0f) << f.code;
        EXPECT_EQ(e.steifenaufwand, f.steifenaufwand) << f.code;
        if (f.steifenaufwand != 0) {
            const float satz1[] = {25, 80, 8, 0}, satz2[] = {50, 100, 10, 0};
            for (int j = 1; j <= 4; ++j) {
                EXPECT_EQ(e.steifenwerte(j, 1), satz1[j - 1]) << f.code;
                EXPECT_EQ(e.steifenwerte(j, 2), satz2[j - 1]) << f.code;
            }
        }
    }
}

TEST(AngWerkstoffwerte, LimitStressesOfTheFourPlates) {
    // The plates' limits are the report's fy / 1.045 in single precision: 339.712921 and
    // 224.880386, each one below fy · (1 / (1.1 · 0.95)) of a single-precision factor.
    const float S355 = static_cast<float>(355 / 1.045), S235 = static_cast<float>(235 / 1.045);
    struct Fall {
        int code;
        int to;  // TO position: 2 = 14 mm, 3 = 15 mm
        float frdog2, frdprofil, fyprofil;
    } faelle[] = {
        {15, 2, 355 / 1.1f, S355, 0},
        {15, 3, 355 / (1.1f * 1.1f), S355, 0},
        {112, 2, 355 / 1.1f, S235, 235 / 1.1f},
        {225, 3, 355 / (1.1f * 1.1f), S235, 235 / 1.1f},
    };
    for (const auto& f : faelle) {
        AngRegelbau b = basis(f.code);
        b.werkstoff({5, 6, 8, 10, 14, 15}, 355.0f);
        b.r.gammasug = 1.1f;
        b.r.fyhprofil = 235.0f;
        b.r.materialwerte(4 * 2 - 2) = 235.0f;  // 6 mm: web 1 is the weaker plate
        const Laufkonstanten c = laufkonstanten(b.r, 14000.0f);
        Entwurf e;
        GRNAM(b.r, test::index({1, 1, 1, f.to, 1, 1, 3}), 300.0f, e);
        Werkstoffwerte w;
        ASSERT_TRUE(werkstoffwerte(b.r, c, e, w)) << f.code;
        EXPECT_EQ(w.fyug, 355.0f);
        EXPECT_EQ(w.fysteg, 235.0f);
        EXPECT_EQ(w.fysteg2, 355.0f);
        EXPECT_EQ(w.frdug, S355) << f.code;
        EXPECT_EQ(w.frdsteg, S235) << f.code;
        EXPECT_FLOAT_EQ(w.frdog2, f.frdog2) << f.code;
        const bool profil = f.fyprofil != 0;
        EXPECT_EQ(w.frdprofilog, f.frdprofil) << f.code;
        EXPECT_FLOAT_EQ(w.frdprofilsteg, profil ? f.frdprofil : w.frdsteg) << f.code;
        EXPECT_FLOAT_EQ(w.fyprofil, f.fyprofil) << f.code;
        EXPECT_FLOAT_EQ(w.fymin06, 0.6f * 235) << f.code;
        EXPECT_FLOAT_EQ(w.fymin09, 0.9f * 235) << f.code;
    }
    // A plate without a material line rejects the design.
    AngRegelbau b = basis(15);
    b.werkstoff({5, 8, 10, 14, 15}, 355.0f);
    Entwurf e;
    GRNAM(b.r, test::index({1, 1, 1, 1, 1, 1, 2}), 300.0f, e);  // TS1 6 has no line
    Werkstoffwerte w;
    EXPECT_FALSE(werkstoffwerte(b.r, laufkonstanten(b.r, 14000.0f), e, w));
}

TEST(AngAufwand, PlatesWithTheirOwnWebsAndTheDiaphragmRectangle) {
    // 800·6·1.3 + 767·8·1.4 + 400·8·1.1 + 500·10·1.2 = 24350.4 mm², × 14000 × 7.85e-9
    float platten = 0;
    AUFWAND(platten, 1.1f, 1.2f, 1.3f, 1.4f, 14000, 800, 767, 500, 400, 6, 8, 8, 10);
    EXPECT_NEAR(platten, 2.676109f, 2e-6f);

    // Worked design: code 11, HS 800, TS1 = TS2 6, BO 500, TO 10, BU 400, TU 8, AS 300, span
    // 14 000, diaphragms 8 mm every 2000 mm, factors 1: plates 17 800 mm² · 14000 · 7.85e-9
    // = 1.956220 t, diaphragms 14000·77.0085e-9·8/2000 · 800·300 / 9.81 = 0.105504 t.
    AngRegelbau b = basis(11);
    b.liste(1, {800}).liste(2, {6}).liste(3, {500}).liste(4, {10}).liste(5, {400});
    b.liste(6, {8}).liste(7, {6});
    b.werkstoff({6, 8, 10}, 355.0f);
    b.r.schottdicke = 8;
    b.r.schottabstand = 2000;
    b.r.gammasug = 1;
    const Laufkonstanten c = laufkonstanten(b.r, 14000.0f);
    EXPECT_FLOAT_EQ(c.eigengewichtsfaktor, 14000 * 77.0085e-9f);
    Entwurf e;
    GRNAM(b.r, test::index({}), 300.0f, e);
    Werkstoffwerte w;
    ASSERT_TRUE(werkstoffwerte(b.r, c, e, w));
    EXPECT_NEAR(schottaufwand(1, c.schottgewichtsfaktor, e.HS2, e.AS), 0.105504f, 1e-6f);
    EXPECT_NEAR(testaufwand(c, 14000.0f, e, w), 2.061724f, 2e-6f);
}

TEST(AngRestriktion, RulesWithAsAndTs2ThenTheTopFlangeWidthRule) {
    struct Fall {
        const char* was;
        AngRegelbau b;
        Indexvektor vorher;
        float asVorher;
        bool ok;
        Indexvektor nachher;
        float asNachher;
    };
    Fall faelle[] = {
        // box form: 2·(0·800 + 20 + TS1 6 + TS2 5) + 300 = 362 -> BO 400
        {"box width rule holds both webs", basis(15), test::index({1, 1, 1, 1, 1, 1, 1}), 300, true,
         test::index({1, 1, 2, 1, 1, 1, 1}), 300},
        // 2·(20 + 8 + 8) + 300 = 372 -> still 400; with AS 330: 402 -> 500
        {"box width rule with TS2 8", basis(215), test::index({1, 2, 1, 1, 1, 1, 3}), 330, true,
         test::index({1, 2, 3, 1, 1, 1, 3}), 330},
        // H-profile form: 20 + 300 + TS2 8 - (200 + 9)/2 = 223.5 -> BO 300 holds
        {"H-profile width rule", basis(115), test::index({1, 1, 1, 1, 1, 1, 3}), 300, true,
         test::index({1, 1, 1, 1, 1, 1, 3}), 300},
        {"H-profile width rule raises", basis(225), test::index({1, 1, 1, 1, 1, 1, 3}), 400, true,
         test::index({1, 1, 2, 1, 1, 1, 3}), 400},  // 323.5 -> 400
        {"BO beyond its list", basis(15), test::index({1, 1, 1, 1, 1, 1, 1}), 600, false,
         test::index({1, 1, 1, 1, 1, 1, 1}), 600},
        // the page's rule form "TS2 >= k·TO": 0.4·14 = 5.6 -> TS2 6; target 8 is list 7
        {"bound on TS2 (8)", basis(15).regel(1, 2, {8, 0, 0.4f, 4, 0, 0, 0, 0}),
         test::index({1, 1, 1, 2, 1, 1, 1}), 100, true, test::index({1, 1, 1, 2, 1, 1, 2}), 100},
        // "TU >= TS2 + 1": a term naming 8 reads the current TS2
        {"term names TS2 (8)", basis(15).regel(1, 2, {6, 0, 1, 8, 0, 0, 1, 0}),
         test::index({1, 1, 1, 1, 1, 1, 3}), 100, true, test::index({1, 1, 1, 1, 1, 2, 3}), 100},
        // "If TS2 >= 6 then TS1 >= 8"
        {"condition on TS2 (8)", basis(15).regel(1, 1, {8, 0, 6, 2, 0, 0, 0, 8}),
         test::index({1, 1, 1, 1, 1, 1, 2}), 100, true, test::index({1, 2, 1, 1, 1, 1, 2}), 100},
        {"if-then raises TS2 (8)", basis(15).regel(1, 1, {2, 0, 6, 8, 0, 0, 0, 8}),
         test::index({1, 1, 1, 1, 1, 1, 1}), 100, true, test::index({1, 1, 1, 1, 1, 1, 3}), 100},
        // "If AS >= 300 then TU >= 10": 7 reads AS
        {"condition on AS (7)", basis(15).regel(1, 1, {7, 0, 300, 6, 0, 0, 0, 10}),
         test::index({1, 1, 1, 1, 1, 1, 1}), 300, true, test::index({1, 1, 2, 1, 1, 2, 1}), 300},
        {"AS below the condition", basis(15).regel(1, 1, {7, 0, 300, 6, 0, 0, 0, 10}),
         test::index({1, 1, 1, 1, 1, 1, 1}), 299, true, test::index({1, 1, 2, 1, 1, 1, 1}), 299},
        // "AS = BU - 100 - 2·TS1" sets AS: 400 - 100 - 16 = 284, width 2·(20+8+5)+284 = 350
        {"assignment to AS (7)", basis(15).regel(1, 2, {7, 0, 1, 5, -2, 2, -100, 0}),
         test::index({1, 2, 1, 1, 1, 1, 1}), 0, true, test::index({1, 2, 2, 1, 1, 1, 1}), 284},
    };
    for (auto& f : faelle) {
        Indexvektor v = f.vorher;
        v(12) = 3;  // the stiffener slots start again from 1
        float AS = f.asVorher, ok = -1;
        RESTRIKTION(f.b.r, v, AS, ok);
        EXPECT_EQ(ok, f.ok ? 1.0f : 0.0f) << f.was;
        EXPECT_EQ(AS, f.asNachher) << f.was;
        for (int i = 1; i <= 11; ++i) EXPECT_EQ(v(i), f.nachher(i)) << f.was << " slot " << i;
        EXPECT_EQ(v(12), 1) << f.was;
    }
}

// Horizontal wheels n from the edge of the outstand next to web 2 widen the top flange beyond
// its own rule (AS 200, TS1 6; BO list 300 to 600):
//   the flange bending needs (BO - AS)/2 > n and > TS2: BO >= AS + 2·max(n, TS2) + 1;
//   the 2025 weld beside the wheels needs BO (+ half the H-profile's flange, 100) - AS - 2 TS2
//   - 2 n > 0: BO >= AS + 2 (TS2 + n) - 100 + 1.
TEST(AngRestriktion, HorizontalWheelsWidenTheTopFlange) {
    struct Fall {
        const char* was;
        int code;
        float n;
        bool naht2025;
        int TS2;  // list position: 5, 6, 8
        bool ok;
        int BO;  // list position after the rules
    } faelle[] = {
        // 2·(20 + 6 + 5) + 200 = 262: BO 300 without wheels
        {"no wheels", 15, 0, true, 1, true, 1},
        // 200 + 2·148 + 1 = 497: BO 500
        {"flange bending", 15, 148, false, 3, true, 3},
        // weld 200 + 2·(8 + 148) + 1 = 513: BO 600
        {"weld beside the wheels", 15, 148, true, 3, true, 4},
        // weld 200 + 2·(5 + 148) + 1 = 507, flange 497: BO 600
        {"weld with TS2 5", 15, 148, true, 1, true, 4},
        // H-profile: weld 200 + 312 - 100 + 1 = 413, flange 497: BO 500
        {"H-profile gives the weld room", 115, 148, true, 3, true, 3},
        // 200 + 2·250 + 1 = 701 beyond the list
        {"beyond the list", 15, 250, false, 1, false, 1},
        // codes from 200 on carry no horizontal wheels on the outstand
        {"box form above 200", 215, 148, true, 3, true, 1},
    };
    for (const auto& f : faelle) {
        AngRegelbau b = basis(f.code);
        b.r.radrandabstand = f.n;
        b.r.naht2025 = f.naht2025;
        Indexvektor v = test::index({1, 1, 1, 1, 1, 1, f.TS2});
        float AS = 200, ok = -1;
        RESTRIKTION(b.r, v, AS, ok);
        EXPECT_EQ(ok, f.ok ? 1.0f : 0.0f) << f.was;
        if (f.ok) {
            EXPECT_EQ(v(3), f.BO) << f.was;
        }
    }
}

TEST(AngRestriktion, StiffenerTargetsAndStFiveByTheLastDigit) {
    struct Fall {
        int code, ziel, slot;  // slot 0: no effect
    } faelle[] = {
        {15, 9, 12},   {15, 10, 13},  {15, 11, 14},  {15, 12, 15},  {15, 13, 0},   {16, 13, 13},
        {17, 13, 14},  {18, 13, 15},  {19, 13, 16},  {116, 13, 13}, {119, 13, 16}, {216, 13, 13},
        {219, 13, 16}, {226, 13, 13}, {229, 13, 16}, {211, 13, 0},  {225, 13, 0},
    };
    for (const auto& f : faelle) {
        AngRegelbau b = basis(f.code);
        for (int m = 1; m <= 5; ++m) b.steifen(m, 20.0f * m, {1, 1, 0, 1, 2, 2, 0, 2});
        b.regel(1, 1, {1, 0, 0, static_cast<float>(f.ziel), 0, 0, 0, 2});
        Indexvektor v = test::index({1, 1, 4});
        float AS = 0, ok = -1;
        RESTRIKTION(b.r, v, AS, ok);
        EXPECT_EQ(ok, 1.0f) << f.code << " St" << f.ziel - 8;
        for (int s = 12; s <= 16; ++s)
            EXPECT_EQ(v(s), s == f.slot ? 2 : 1) << f.code << " St" << f.ziel - 8 << " slot " << s;
    }
    // A stiffener position outside its list fails the rule.
    AngRegelbau b = basis(16);
    b.steifen(1, 25, {1, 1, 0, 1}).steifen(2, 50, {1, 1, 0, 1});
    b.regel(1, 1, {1, 0, 0, 13, 0, 0, 0, 2});
    Indexvektor v = test::index({1, 1, 4});
    float AS = 0, ok = -1;
    RESTRIKTION(b.r, v, AS, ok);
    EXPECT_EQ(ok, 0.0f);
}

}  // namespace
}  // namespace torvel::optimiser::ang
