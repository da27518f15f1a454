#include <gtest/gtest.h>

#include <memory>

#include "DuoFaelle.h"
#include "core/tests/TempDir.h"
#include "optimiser/common/tests/Prozess.h"
#include "optimiser/duo/Endstufe.h"
#include "optimiser/duo/Suche.h"

using torvel::optimiser::test::suchauftrag;
using torvel::optimiser::test::suchregeln13;
using torvel::optimiser::test::suchwerkstoffe;

namespace torvel::optimiser::duo {
namespace {

struct Fall {
    std::unique_ptr<Regelwerte> r = std::make_unique<Regelwerte>();
    std::unique_ptr<Auftragswerte> a = std::make_unique<Auftragswerte>();
    Fall(const std::string& regeln, const std::string& wst, const std::string& auftrag) {
        auto ein = core::ListInput::fromString(regeln);
        auto w = core::ListInput::fromString(wst);
        REGELWERTELESEN(ein, w, *r);
        auto au = core::ListInput::fromString(auftrag);
        AUFTRAGSWERTELESEN(au, *r, *a);
    }
};

// Variables that step, and those that follow their leader, by section family.
TEST(Suche, StepsAndCouplingsByCode) {
    auto r = std::make_unique<Regelwerte>();
    for (int k = 1; k <= 7; ++k) r->LISTENLAENGE(k) = 3;
    for (int k = 1; k <= 4; ++k) r->ANZAHLWST(k) = 3;
    struct Fall {
        int code;
        bool stufbar[12];  // variables 1 to 11
    };
    const Fall faelle[] = {
        {15, {false, true, true, true, true, true, true, true, true, true, true, true}},
        {35, {false, true, true, true, true, true, true, false, true, true, true, false}},
        {5, {false, true, true, true, true, true, true, false, true, true, false, false}},
        {113, {false, true, true, true, true, true, true, true, true, true, true, true}},
    };
    for (const Fall& f : faelle) {
        r->QUERSCHNITTSTYP = f.code;
        for (int v = 1; v <= 16; ++v) {
            Auswahl p;
            for (int i = 1; i <= 16; ++i) p(i) = 1;
            const bool erwartet = v <= 11 && f.stufbar[v];
            EXPECT_EQ(schritt(*r, p, v), erwartet) << f.code << " variable " << v;
            if (!erwartet) continue;
            EXPECT_EQ(p(v), 2);
            const bool gleicheStege = f.code < 10 || (f.code > 30 && f.code <= 110);
            if (v == 2) {
                EXPECT_EQ(p(7), gleicheStege ? 2 : 1) << f.code;
            }
            if (v == 8) {
                EXPECT_EQ(p(10) + p(11), f.code < 10 ? 4 : 2) << f.code;
            }
            if (v == 10) {
                EXPECT_EQ(p(11), f.code > 30 && f.code <= 110 ? 2 : 1) << f.code;
            }
        }
        Auswahl ende;
        for (int i = 1; i <= 16; ++i) ende(i) = 3;
        for (int v = 1; v <= 11; ++v) EXPECT_FALSE(schritt(*r, ende, v)) << "list end " << v;
    }
}

// A start far from admissible: several passes; one worker and eight give the same design,
// the same objective and the same number of evaluations, and so does a second run.
TEST(Suche, SameResultForAnyWorkerCount) {
    test::AuftragOptionen o;
    o.durchbiegung = "1e16,0,2e15";
    const std::string auftrag = suchauftrag(o);
    Fall f(suchregeln13(), suchwerkstoffe(), auftrag);
    Laufwerte lw(*f.r, *f.a);
    Suchergebnis e[3];
    const int arbeiter[3] = {1, 8, 8};
    for (int i = 0; i < 3; ++i) {
        Werkbank wb(arbeiter[i]);
        Auswerter aw(lw, wb);
        e[i] = OPTIMIERE(lw, aw);
    }
    ASSERT_TRUE(e[0].gefunden);
    EXPECT_GT(e[0].LAEUFE, 3);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(e[i].gefunden, e[0].gefunden);
        EXPECT_EQ(e[i].ERGEBNISWERT, e[0].ERGEBNISWERT);
        EXPECT_EQ(e[i].LAEUFE, e[0].LAEUFE);
        EXPECT_EQ(e[i].BEWERTUNGEN, e[0].BEWERTUNGEN);
        for (int v = 1; v <= 16; ++v) EXPECT_EQ(e[i].BASIS(v), e[0].BASIS(v)) << v;
    }
    // The result is admissible and no single step from it is both admissible and cheaper.
    Kandidat k(lw);
    Auswahl b = e[0].BASIS;
    float ok = 0;
    RESTRIKTION(*f.r, b, k.AS, k.ASU, ok);
    ASSERT_TRUE(BEWERTE(lw, b, k));
    EXPECT_EQ(k.VERLETZUNGSSUMME, 0.0f);
    EXPECT_EQ(k.ZIEL, e[0].ERGEBNISWERT);
    for (int v = 1; v <= anzahlVariablen(*f.r); ++v) {
        Auswahl s = e[0].BASIS;
        if (!schritt(*f.r, s, v)) continue;
        RESTRIKTION(*f.r, s, k.AS, k.ASU, ok);
        if (ok == 0.0f || !BEWERTE(lw, s, k)) continue;
        EXPECT_FALSE(k.VERLETZUNGSSUMME == 0.0f && k.ZIEL < e[0].ERGEBNISWERT) << v;
    }
}

// A start the rules reject, or that no step improves, ends without a result.
TEST(Suche, NoAdmissibleSection) {
    test::AuftragOptionen o;
    o.durchbiegung = "1e19,0,2e18";
    const std::string auftrag = suchauftrag(o);
    Fall f(suchregeln13(), suchwerkstoffe(), auftrag);
    Laufwerte lw(*f.r, *f.a);
    Werkbank wb(2);
    Auswerter aw(lw, wb);
    const Suchergebnis e = OPTIMIERE(lw, aw);
    EXPECT_FALSE(e.gefunden);
    EXPECT_EQ(e.ERGEBNISWERT, 0.0f);
}

// The trolley wheels' proof of the order on the rules' rail (head 50, contact width 42): a
// steel wheel D 400 of HBW 300 on a rail of HBW 210, limit FRd,f 87.79 kN by hand (the statics
// test's case). A force of 85 kN leaves the search's answer as it is without the proof; 100 kN
// fails every candidate, so the form offers none.
TEST(Suche, TrolleyWheelsFailingOnTheRailLeaveNoSection) {
    const std::string rad = ",1,0,300,210,400,52,2,0,4,0,10,2000,0,0,0.4,0.5\r\n";
    test::AuftragOptionen o;
    o.durchbiegung = "1e16,0,2e15";
    Suchergebnis ohne;
    {
        Fall f(suchregeln13(), suchwerkstoffe(), suchauftrag(o));
        Laufwerte lw(*f.r, *f.a);
        Werkbank wb(2);
        Auswerter aw(lw, wb);
        ohne = OPTIMIERE(lw, aw);
    }
    ASSERT_TRUE(ohne.gefunden);
    for (const char* F : {"85", "100"}) {
        SCOPED_TRACE(F);
        o.katzräder = std::string("1\r\n1,") + F + rad;
        Fall f(suchregeln13(), suchwerkstoffe(), suchauftrag(o));
        ASSERT_EQ(f.a->KATZRADNACHWEISE.size(), 1u);
        Laufwerte lw(*f.r, *f.a);
        Werkbank wb(2);
        Auswerter aw(lw, wb);
        const Suchergebnis e = OPTIMIERE(lw, aw);
        const bool trägt = std::string(F) == "85";
        EXPECT_EQ(lw.KATZRADFEHLER, !trägt);
        EXPECT_EQ(e.gefunden, trägt);
        if (trägt) {
            EXPECT_EQ(e.ERGEBNISWERT, ohne.ERGEBNISWERT);
        }
    }
}

// A space the final neighbourhood covers whole: HS, BO and BU of three values, the rest of two,
// one steel, no rule that raises a position (the flanges are wide enough for every web
// spacing), rail percentage and weld flag 0. The run's result is the cheapest admissible design
// of an evaluation of every combination.
TEST(Suche, ResultIsTheCheapestOfTheWholeSpace) {
    std::string regeln = suchregeln13();
    const std::string bo = "3\r\n300,400,500\r\n";
    const auto stelleBO = regeln.find(bo);
    regeln.replace(stelleBO, bo.size(), "3\r\n400,450,500\r\n");
    const auto stelleBU = regeln.find(bo);
    regeln.replace(stelleBU, bo.size(), "3\r\n300,350,400\r\n");
    test::AuftragOptionen o;
    o.durchbiegung = "1e16,0,2e15";
    const std::string auftrag = suchauftrag(o);
    Fall f(regeln, suchwerkstoffe(), auftrag);
    Laufwerte lw(*f.r, *f.a);

    Kandidat k(lw);
    float bester = 0;
    int zulaessig = 0;
    Auswahl p;
    for (int i = 1; i <= 16; ++i) p(i) = 1;
    const int laengen[8] = {0, 3, 2, 3, 2, 3, 2, 2};
    int n[8];
    for (n[1] = 1; n[1] <= laengen[1]; ++n[1])
        for (n[2] = 1; n[2] <= laengen[2]; ++n[2])
            for (n[3] = 1; n[3] <= laengen[3]; ++n[3])
                for (n[4] = 1; n[4] <= laengen[4]; ++n[4])
                    for (n[5] = 1; n[5] <= laengen[5]; ++n[5])
                        for (n[6] = 1; n[6] <= laengen[6]; ++n[6])
                            for (n[7] = 1; n[7] <= laengen[7]; ++n[7]) {
                                for (int v = 1; v <= 7; ++v) p(v) = n[v];
                                Auswahl q = p;
                                float ok = 0;
                                RESTRIKTION(*f.r, q, k.AS, k.ASU, ok);
                                ASSERT_EQ(ok, 1.0f);
                                for (int v = 1; v <= 7; ++v) ASSERT_EQ(q(v), p(v)) << "raised";
                                if (!BEWERTE(lw, q, k) || k.VERLETZUNGSSUMME > 0.0f) continue;
                                ++zulaessig;
                                if (zulaessig == 1 || k.ZIEL < bester) bester = k.ZIEL;
                            }
    ASSERT_GT(zulaessig, 1);
    ASSERT_LT(zulaessig, 432);

    for (int arbeiter : {1, 8}) {
        Werkbank wb(arbeiter);
        Auswerter aw(lw, wb);
        const Suchergebnis e = OPTIMIERE(lw, aw);
        ASSERT_TRUE(e.gefunden);
        core::test::TempDir dir;
        const float wert = ENDSTUFE(lw, aw, e, dir.path() / "Girder13.dat");
        EXPECT_EQ(wert, bester) << arbeiter << " workers";
    }
}

// A suspension crane with the trolley on the bottom flanges (code 5): the search and the final
// stage run through the bottom-flange branches and write the single-web block.
TEST(Suche, SuspensionCraneWithCode5) {
    test::AuftragOptionen o;
    o.krantyp = 3;
    o.code = 5;
    o.durchbiegung = "1e16,0,2e14";
    std::string auftrag = suchauftrag(o);
    for (const char* krag : {"5e17,0,0", "6e17,0,0"})
        auftrag.replace(auftrag.find(krag), 8, "1e14,0,0");  // cantilever terms of a real crane
    auftrag.replace(auftrag.find("1,2,3,4\r\n5,6,7,8"), 16, "1,2,0.3,0.4\r\n1,2,0.3,0.4");
    Fall f(test::suchregeln5(), suchwerkstoffe(), auftrag);
    Laufwerte lw(*f.r, *f.a);
    Werkbank wb(2);
    Auswerter aw(lw, wb);
    const Suchergebnis e = OPTIMIERE(lw, aw);
    ASSERT_TRUE(e.gefunden);
    EXPECT_GT(e.LAEUFE, 2);             // the start point is not admissible
    EXPECT_EQ(e.BASIS(7), e.BASIS(2));  // web 2 follows web 1
    EXPECT_EQ(e.BASIS(10), e.BASIS(8));
    core::test::TempDir dir;
    const float wert = ENDSTUFE(lw, aw, e, dir.path() / "Girder5.dat");
    EXPECT_GT(wert, 0.0f);
    EXPECT_LE(wert, e.ERGEBNISWERT);
    const std::string datei = test::liesDatei(dir.path() / "Girder5.dat");
    EXPECT_EQ(datei.substr(0, 7), "    5\r\n");
    EXPECT_NE(datei.find("\r\n    0\r\n    0\r\n"), std::string::npos);
    EXPECT_NE(datei.find("\r\n \"Z35/Z25 (EN10164)\"\r\n \"1.10\"\r\n"), std::string::npos);
}

}  // namespace
}  // namespace torvel::optimiser::duo
