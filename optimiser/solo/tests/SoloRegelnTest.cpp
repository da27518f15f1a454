#include <gtest/gtest.h>

#include <cmath>

#include "SoloFaelle.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/solo/SoloRegeln.h"

namespace torvel::optimiser::solo {
namespace {

using test::Regelbau;
using test::RegelOptionen;

void lies(const std::string& regeln, const std::string& werkstoffe, SoloRegelwerte& r) {
    auto a = core::ListInput::fromString(regeln);
    auto b = core::ListInput::fromString(werkstoffe);
    REGELWERTELESEN(a, b, r);
}

TEST(SoloRegelwerte, ListStartsLinkSlotAndStiffenerCells) {
    SoloRegelwerte r;
    lies(test::regeldatei(), test::werkstoffdatei(), r);
    EXPECT_EQ(r.querschnittstyp.wert(), 2);
    const int anfang[] = {0, 5, 9, 15, 19, 25}, laenge[] = {5, 4, 6, 4, 6, 5};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(r.listenanfang(i), anfang[i - 1]) << i;
        EXPECT_EQ(r.listenlaenge(i), laenge[i - 1]) << i;
    }
    EXPECT_EQ(r.listenanfang(8), 26);
    EXPECT_EQ(r.listenlaenge(8), 5);
    EXPECT_EQ(r.listenanfang(9), 31);
    EXPECT_EQ(r.listenlaenge(9), 12);
    EXPECT_EQ(r.listenwerte(30), 20.0f);  // last value of list 6
    const float steifen[] = {60, 6, 0, 10, 80, 8, 0, 12, 100, 10, 0, 15};
    for (int c = 31; c <= 42; ++c) EXPECT_EQ(r.listenwerte(c), steifen[c - 31]) << c;
    EXPECT_EQ(r.steifenlistenzahl, 1);
    EXPECT_EQ(r.steifennummer(1), 1);
    EXPECT_EQ(r.steifenlage(1), 25.0f);
    EXPECT_EQ(r.steifenwertzahl, 12);

    EXPECT_EQ(r.zguete, "Z25");
    EXPECT_EQ(r.gammasug, 1.0f);
    EXPECT_EQ(r.anahtug, 4.0f);
    EXPECT_EQ(r.doppelkehl, 1);
    EXPECT_EQ(r.schotthmass, 100.0f);
    EXPECT_EQ(r.tanstegwinkel, 0.0f);
    EXPECT_EQ(r.cosstegwinkel, 1.0f);
    EXPECT_EQ(r.materialzahl1, 2.0f);
    EXPECT_EQ(r.materialname1(2), "S355J2");
    EXPECT_EQ(r.materialanfang2(1), 5);
    EXPECT_EQ(r.materialwerte(25), 12.0f);  // line 7
    EXPECT_EQ(r.materialwerte(28), 1.35f);
    EXPECT_EQ(r.regeln(1), 0.0f);

    // The file ends after the stiffener part: weld material 235.
    EXPECT_EQ(r.fynaht, 235.0f);
    EXPECT_EQ(r.frdnaht, 213.63635f);
    EXPECT_EQ(r.frdnaht, 235.0f / 1.1f);
}

TEST(SoloRegelwerte, OptionalWeldMaterialAngleAndMaterialCount) {
    RegelOptionen o;
    o.festwerte = "10 20 6 2500 100\r\n";
    o.werkstoffe1 = "2.9\r\n\"S235JR\" 2 1\r\n\"S355J2\" 2 3\r\n";
    o.steifen = "0\r\n";
    o.schluss = "355\r\n";
    SoloRegelwerte r;
    lies(test::regeldatei(o), test::werkstoffdatei(), r);
    EXPECT_EQ(r.materialzahl1, 2.9f);
    EXPECT_EQ(r.materialname1(2), "S355J2");
    EXPECT_EQ(r.fynaht, 355.0f);
    EXPECT_EQ(r.frdnaht, 355.0f / 1.1f);
    EXPECT_EQ(r.stegwinkelbogen, 0.0174533f * 10.0f);
    EXPECT_EQ(r.tanstegwinkel, std::tan(0.0174533f * 10.0f));
    // No stiffener lists: the slots from 8 on keep 0.
    for (int s = 8; s <= 13; ++s) EXPECT_EQ(r.listenanfang(s) + r.listenlaenge(s), 0) << s;

    // A rule list and a wrong running number in the stiffener directory.
    o.regeln = "2\r\n4\r\n0\r\n1\r\n6\r\n0\r\n0\r\n-5\r\n0\r\n0\r\n";
    o.steifen = "1\r\n1\r\n25\r\n99\r\n3\r\n12\r\n60 6 0 10 80 8 0 12 100 10 0 15\r\n";
    lies(test::regeldatei(o), test::werkstoffdatei(), r);
    const float regel[] = {2, 4, 0, 1, 6, 0, 0, -5, 0};
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(r.regeln(i), regel[i - 1]) << i;
    EXPECT_EQ(r.regeln(21), 0.0f);
    EXPECT_EQ(r.listenanfang(9), 31);

    // A last record that is no readable number counts as the end of the file.
    for (const char* schluss : {"abc\r\n", "1e39\r\n"}) {
        o.schluss = schluss;
        lies(test::regeldatei(o), test::werkstoffdatei(), r);
        EXPECT_EQ(r.fynaht, 235.0f) << schluss;
    }
}

TEST(SoloRegelwerte, FilesTheTablesCannotHoldOrTheSearchCannotUseAreRefused) {
    const std::string regel = "\r\n2\r\n0\r\n1\r\n5\r\n0\r\n0\r\n0\r\n0\r\n";  // TS1 >= BU
    std::string zehn;
    for (int i = 0; i < 10; ++i) zehn += "2" + regel;
    auto mit = [](auto aendern) {
        RegelOptionen o;
        aendern(o);
        return test::regeldatei(o);
    };
    struct Fall {
        const char* was;
        std::string regeln, werkstoffe = test::werkstoffdatei();
    } faelle[] = {
        {"code 7", mit([](auto& o) { o.code = 7; })},
        {"code 0", mit([](auto& o) { o.code = 0; })},
        {"seven lists", mit([](auto& o) { o.listen = "7" + o.listen.substr(1); })},
        {"empty list", mit([](auto& o) { o.listen = "6\r\n0\r\n\r\n" + o.listen.substr(23); })},
        {"list beyond 1000 cells",
         mit([](auto& o) { o.listen = "6\r\n1001\r\n" + o.listen.substr(3); })},
        {"eleven materials", mit([](auto& o) { o.werkstoffe1 = "11\r\n"; })},
        {"2e30 materials", mit([](auto& o) { o.werkstoffe1 = "2e30\r\n"; })},
        {"-2e30 materials", mit([](auto& o) { o.werkstoffe2 = "-2e30\r\n"; })},
        {"no bottom flange material", mit([](auto& o) { o.werkstoffe2 = "0\r\n"; })},
        {"material beyond 125 lines", mit([](auto& o) { o.werkstoffe2 = "1\r\n\"S\" 3 124\r\n"; })},
        {"ten rules", mit([&](auto& o) { o.regeln = zehn + "0\r\n"; })},
        {"nine rules, tenth type not 0", mit([&](auto& o) { o.regeln = zehn; })},
        {"term names TS2",
         mit([](auto& o) { o.regeln = "2\r\n2\r\n0\r\n1\r\n8\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"; })},
        {"target TS2",
         mit([](auto& o) { o.regeln = "2\r\n8\r\n0\r\n1\r\n5\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"; })},
        {"if-then on AS",
         mit([](auto& o) { o.regeln = "1\r\n5\r\n0\r\n400\r\n7\r\n0\r\n0\r\n0\r\n100\r\n0\r\n"; })},
        {"condition names TS2",
         mit([](auto& o) { o.regeln = "1\r\n8\r\n0\r\n400\r\n2\r\n0\r\n0\r\n0\r\n8\r\n0\r\n"; })},
        {"term variable 2147483648", mit([](auto& o) {
             o.regeln = "2\r\n2147483648\r\n0\r\n1\r\n5\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
         })},
        {"if-then target 2147483648", mit([](auto& o) {
             o.regeln = "1\r\n5\r\n0\r\n400\r\n2147483648\r\n0\r\n0\r\n0\r\n100\r\n0\r\n";
         })},
        {"bound on a stiffener",
         mit([](auto& o) { o.regeln = "2\r\n9\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n0\r\n0\r\n"; })},
        {"six stiffener lists", mit([](auto& o) { o.steifen = "6\r\n"; })},
        {"stiffener number 6",
         mit([](auto& o) { o.steifen = "1\r\n6\r\n25\r\n1\r\n1\r\n4\r\n1 2 3 4\r\n"; })},
        {"stiffener values short",
         mit([](auto& o) { o.steifen = "1\r\n1\r\n25\r\n1\r\n3\r\n12\r\n60 6 0 10\r\n"; })},
        {"garbage in a list", mit([](auto& o) { o.listen = "6\r\n5\r\n500 x 600 650 700\r\n"; })},
        {"cut after the limits", mit([](auto&) {}).substr(0, 190)},
        {"empty file", ""},
        {"material file short", mit([](auto&) {}), "8 235 0 1\r\n10 225 0 1\r\n"},
        {"material file garbage", mit([](auto&) {}), "8 235 0 1\r\n10 225 0 a\r\n"},
    };
    for (const auto& f : faelle) {
        SoloRegelwerte r;
        try {
            lies(f.regeln, f.werkstoffe, r);
            ADD_FAILURE() << f.was << ": read";
        } catch (const Laufende& e) {
            EXPECT_EQ(e.FEHLERCODE, Fehlercode::REGELDATEI) << f.was;
        }
    }
}

// Lists HS 500..700, TS1 6 8 10, BO 200..500, TO 8..20, BU 300..500, TU 8..20.
Regelbau basis(int code = 2, float winkel = 0.0f, float ueberstand = 0.0f) {
    Regelbau b(code, winkel, ueberstand);
    b.liste(1, {500, 600, 700})
        .liste(2, {6, 8, 10})
        .liste(3, {200, 300, 400, 500})
        .liste(4, {8, 10, 12, 15, 20})
        .liste(5, {300, 400, 500})
        .liste(6, {8, 10, 12, 15, 20});
    return b;
}

TEST(SoloRestriktion, RulesRaiseSetStiffenersAndAsThenTheWidthRule) {
    struct Fall {
        const char* was;
        Regelbau b;
        Indexvektor vorher;
        float asVorher;
        bool ok;
        Indexvektor nachher;
        float asNachher;
    };
    // "If BU >= 400 then TS1 >= 8"
    auto wenn = [](Regelbau b) { return b.regel(1, 1, {5, 0, 400, 2, 0, 0, 0, 8}); };
    Regelbau kurz = basis();
    kurz.liste(2, {6, 7});
    kurz.liste(3, {200, 300, 400, 500}).liste(4, {8}).liste(5, {300, 400, 500}).liste(6, {8});
    Fall faelle[] = {
        {"if-then applies at equality", wenn(basis()), test::index({1, 1, 1, 1, 2, 1}), 0, true,
         test::index({1, 2, 1, 1, 2, 1}), 0},
        {"if-then below its threshold", wenn(basis()), test::index({1, 1, 1, 1, 1, 1}), 0, true,
         test::index({1, 1, 1, 1, 1, 1}), 0},
        {"if-then fails at the list's end", wenn(kurz), test::index({1, 1, 1, 1, 2, 1}), 0, false,
         test::index({1, 1, 1, 1, 2, 1}), 0},
        // "TO >= TU - 5" with TU 20: the first TO of at least 15 from its current position
        {"bound with a term", basis().regel(1, 2, {4, 0, 1, 6, 0, 0, -5, 0}),
         test::index({1, 1, 1, 2, 1, 5}), 0, true, test::index({1, 1, 1, 4, 1, 5}), 0},
        // "AS = BU - 100 - 2*TS1" before the width rule: 2*8 + 284 = 300
        {"assignment to AS", basis().regel(1, 2, {7, 0, 1, 5, -2, 2, -100, 0}),
         test::index({1, 2, 1, 1, 2, 1}), 0, true, test::index({1, 2, 2, 1, 2, 1}), 284},
        {"without an assignment AS stays", basis(), test::index({1, 1, 1, 1, 1, 1}), 190, true,
         test::index({1, 1, 2, 1, 1, 1}), 190},
        // width rule with an angle: 2*(tan(10 deg)*700 + 30 + 10) + 0 = 326.86
        {"width rule with web angle", basis(2, 10.0f, 30.0f), test::index({3, 3, 1, 1, 1, 1}), 0,
         true, test::index({3, 3, 3, 1, 1, 1}), 0},
        {"width rule beyond the list", basis(), test::index({1, 3, 1, 1, 1, 1}), 500, false,
         test::index({1, 3, 1, 1, 1, 1}), 500},
        // "If AS >= 100 then TU >= 12": AS as a condition reads the current value
        {"AS as a condition", basis().regel(1, 1, {7, 0, 100, 6, 0, 0, 0, 12}),
         test::index({1, 1, 1, 1, 1, 1}), 100, true, test::index({1, 1, 1, 1, 1, 3}), 100},
        {"AS below the condition", basis().regel(1, 1, {7, 0, 100, 6, 0, 0, 0, 12}),
         test::index({1, 1, 1, 1, 1, 1}), 99, true, test::index({1, 1, 1, 1, 1, 1}), 99},
        // a later rule raising TS1 does not run an earlier rule again
        {"single sweep",
         basis().regel(1, 2, {4, 0, 1, 2, 0, 0, 0, 0}).regel(2, 2, {2, 0, 0, 0, 0, 0, 10, 0}),
         test::index({1, 1, 1, 1, 1, 1}), 0, true, test::index({1, 3, 1, 1, 1, 1}), 0},
    };
    for (auto& f : faelle) {
        Indexvektor v = f.vorher;
        v(9) = 0;  // a stiffener slot below its list starts from 1
        float AS = f.asVorher, ok = -1;
        f.b.steifen(9, 25, {60, 6, 0, 10});
        RESTRIKTION(f.b.r, v, AS, ok);
        EXPECT_EQ(ok, f.ok ? 1.0f : 0.0f) << f.was;
        EXPECT_EQ(AS, f.asNachher) << f.was;
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(v(i), f.nachher(i)) << f.was << " slot " << i;
        EXPECT_EQ(v(9), 1) << f.was;
    }
}

TEST(SoloRestriktion, StiffenerTargetsBySectionCode) {
    // "If HS >= 0 then ST<t> >= 2.7": the position 2 goes to the code's slot.
    struct Fall {
        int code, ziel, slot;  // slot 0: no effect
    } faelle[] = {{2, 9, 9},  {5, 9, 9},  {3, 11, 10}, {4, 11, 10}, {3, 13, 10}, {5, 13, 11},
                  {6, 13, 9}, {2, 10, 0}, {5, 12, 0},  {4, 13, 0},  {2, 13, 0}};
    for (const auto& f : faelle) {
        Regelbau b = basis(f.code);
        b.steifen(9, 25, {60, 6, 0, 10, 80, 8, 0, 12})
            .steifen(10, 50, {60, 6, 0, 10, 80, 8, 0, 12})
            .steifen(11, 75, {60, 6, 0, 10, 80, 8, 0, 12})
            .regel(1, 1, {1, 0, 0, static_cast<float>(f.ziel), 0, 0, 0, 2.7f});
        Indexvektor v = test::index({1, 1, 3, 1, 1, 1});
        float AS = 0, ok = 0;
        RESTRIKTION(b.r, v, AS, ok);
        EXPECT_EQ(ok, 1.0f) << f.code << "/" << f.ziel;
        for (int s = 9; s <= 11; ++s)
            EXPECT_EQ(v(s), s == f.slot ? 2 : 1) << f.code << "/" << f.ziel << " slot " << s;
    }
}

TEST(SoloRestriktion, StiffenerSlotsKeepTheCandidatesEntryWithinTheirList) {
    // The search steps a stiffener slot up; the restrictions keep it where no rule sets it,
    // reject it beyond its list and set the slots the code does not use to 1.
    struct Fall {
        int code;
        int32_t vorher9, vorher10;
        float ok;
        int32_t nachher9, nachher10;
    } faelle[] = {{2, 2, 2, 1, 2, 1}, {4, 2, 2, 1, 2, 2}, {2, 3, 1, 0, 3, 1}, {3, 1, 3, 0, 1, 3}};
    for (const auto& f : faelle) {
        Regelbau b = basis(f.code);
        b.steifen(9, 25, {60, 6, 0, 10, 80, 8, 0, 12})
            .steifen(10, 50, {60, 6, 0, 10, 80, 8, 0, 12});
        Indexvektor v = test::index({1, 1, 3, 1, 1, 1});
        v(9) = f.vorher9;
        v(10) = f.vorher10;
        float AS = 0, ok = -1;
        RESTRIKTION(b.r, v, AS, ok);
        EXPECT_EQ(ok, f.ok) << f.code << " " << f.vorher9 << " " << f.vorher10;
        EXPECT_EQ(v(9), f.nachher9) << f.code;
        EXPECT_EQ(v(10), f.nachher10) << f.code;
    }
}

TEST(SoloRestriktion, StiffenerPositionOutsideItsListFailsTheRule) {
    struct Fall {
        float wert;
        bool ok;
    } faelle[] = {{2.0f, true},   {2.9f, true},  {3.0f, false},  {0.5f, false},
                  {-1.0f, false}, {3e9f, false}, {-3e9f, false}, {2e30f, false}};
    for (const auto& f : faelle) {
        Regelbau b = basis(2);
        b.steifen(9, 25, {60, 6, 0, 10, 80, 8, 0, 12}).regel(1, 1, {1, 0, 0, 9, 0, 0, 0, f.wert});
        Indexvektor v = test::index({1, 1, 3, 1, 1, 1});
        float AS = 0, ok = 0;
        RESTRIKTION(b.r, v, AS, ok);
        EXPECT_EQ(ok, f.ok ? 1.0f : 0.0f) << f.wert;
    }
    // A code with a stiffener slot but an empty list admits no candidate.
    Regelbau leer = basis(2);
    leer.steifen(9, 25, {});
    Indexvektor v = test::index({1, 1, 3, 1, 1, 1});
    float AS = 0, ok = 0;
    RESTRIKTION(leer.r, v, AS, ok);
    EXPECT_EQ(ok, 0.0f);
}

TEST(SoloGrnam, PlatesStiffenerRecordsAndStiffenerCostPerCode) {
    // stiffener costs: slot 9 entry 2 costs 12, slot 10 entry 1 costs 20, slot 11 entry 1 30
    struct Fall {
        int code;
        float kosten;
    } faelle[] = {{1, 0}, {2, 24}, {3, 44}, {4, 64}, {5, 94}, {6, 12}};
    for (const auto& f : faelle) {
        Regelbau b = basis(f.code, 10.0f);
        b.steifen(9, 25, {60, 6, 0, 10, 80, 8, 1, 12})
            .steifen(10, 50, {90, 9, 2, 20})
            .steifen(11, 75, {70, 7, 3, 30});
        Indexvektor v = test::index({2, 3, 4, 5, 3, 2, 1, 1, 2, 1, 1});
        Entwurf e;
        GRNAM(b.r, v, 150.0f, e);
        EXPECT_EQ(e.steifenaufwand, f.kosten) << f.code;
        EXPECT_EQ(e.HS, 600.0f);
        EXPECT_EQ(e.TS1, 10.0f);
        EXPECT_EQ(e.BO, 500.0f);
        EXPECT_EQ(e.TO, 20.0f);
        EXPECT_EQ(e.BU, 500.0f);
        EXPECT_EQ(e.TU, 10.0f);
        EXPECT_EQ(e.steghoehe, b.r.cosstegwinkel * 600.0f);
        EXPECT_EQ(e.asoben, 150.0f + 2.0f * e.steghoehe * b.r.tanstegwinkel);
        if (f.code != 1) {
            const float satz[] = {25, 80, 8, 1};
            for (int j = 1; j <= 4; ++j) EXPECT_EQ(e.steifenwerte(j, 1), satz[j - 1]) << f.code;
        }
        if (f.code == 5) {
            EXPECT_EQ(e.steifenwerte(1, 3), 75.0f);
        }
    }
}

}  // namespace
}  // namespace torvel::optimiser::solo
