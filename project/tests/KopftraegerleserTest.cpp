#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/NumberFormat.h"
#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "project/compute/Kopftraegertransport.h"
#include "project/files/Kopftraegerleser.h"
#include "project/files/Transportsaetze.h"
#include "project/tests/Dateitext.h"

namespace fs = std::filesystem;
using namespace torvel::project;
using torvel::core::test::TempDir;
using torvel::project::test::lies;
using torvel::project::test::schreibe;

namespace {

const fs::path db = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK";

// Line n (from 1) of a record replaced.
std::string mitZeile(const std::string& satz, int n, const std::string& neu) {
    std::string aus;
    std::size_t anfang = 0;
    for (int zeile = 1; anfang < satz.size(); ++zeile) {
        const std::size_t ende = satz.find('\n', anfang);
        const std::string alt = satz.substr(anfang, ende - anfang + 1);
        aus += zeile == n ? neu + "\r\n" : alt;
        anfang = ende == std::string::npos ? satz.size() : ende + 1;
    }
    return aus;
}

// The lines of a seed record, line `zeile` replaced by `neu`, cut after `bis` lines.
struct Satzschnitt {
    const char* satz;
    int zeile = 0;
    const char* neu = "";

    std::vector<std::string> zeilen() const {
        std::vector<std::string> z = torvel::project::test::zeilen(lies(db / satz));
        if (zeile > 0) z.at(static_cast<std::size_t>(zeile - 1)) = neu;
        return z;
    }
    void schreiben(const fs::path& datei, std::size_t bis) const {
        std::string text;
        const std::vector<std::string> z = zeilen();
        for (std::size_t n = 0; n < bis && n < z.size(); ++n) text += z[n] + "\r\n";
        schreibe(datei, text);
    }
};

// What a reader took from a record, "-" for nothing.
using Leser = std::function<std::string(const fs::path&)>;

std::string zahlen(std::initializer_list<double> werte) {
    std::string text;
    for (const double wert : werte)
        text += " " + torvel::core::numberTextSingle(static_cast<float>(wert));
    return text;
}

const Leser hkt = [](const fs::path& p) {
    float gesamt = 10;
    const auto h = hktlesen(p, 3000, 1, gesamt);
    return h ? zahlen({h->masse, gesamt, h->ktnaht[1], h->fyktnaht.value_or(-1), h->q.zsmp,
                       h->ehskt.back()[6]}) +
                   "|" + h->werkstoffkt1
             : "-";
};
const Leser hprof = [](const fs::path& p) {
    float gesamt = 10;
    const auto h = HProfktlesenET(p, 3000, 1, gesamt);
    return h ? zahlen({h->masse, gesamt, h->Drad, h->kopfplatte, h->q.zsmp, h->ehskt.back()[6]}) +
                   "|" + h->werkstoffkt
             : "-";
};
const Leser kasten = [](const fs::path& p) {
    float gesamt = 10;
    const auto k = kastenkopftrlesen(p, 3000, 1, false, gesamt);
    return k ? zahlen({k->w.masse, gesamt, k->w.Drad, k->w.fyktnaht.value_or(-1), k->d,
                       k->w.ktnaht[1], static_cast<double>(k->w.ktnahttyp[0])}) +
                   (k->flagA ? "|A" : "|") + (k->flagB ? "B" : "") + "|" + k->w.werkstoffkt
             : "-";
};
const Leser kastentransportwerte = [](const fs::path& p) {
    const auto s = kastentransportlesen(p);
    return s ? zahlen({s->o, s->h, s->breite, s->hc, s->m1, s->m2, s->mf, s->A}) +
                   (s->optionB ? "|B" : "|")
             : "-";
};
const Leser hängetransport = [](const fs::path& p) {
    const auto s = hängekopftrlesen(p);
    return s ? zahlen({static_cast<double>(s->k), s->o, s->v, s->h, s->w, s->a, s->b, s->m1, s->m4,
                       s->A})
             : "-";
};
const Leser hproftransport = [](const fs::path& p) {
    const auto t = ktlesenHProfTG(p, 3000);
    return t ? zahlen({t->lx, t->LZ, t->ktrbreite, t->gewicht, t->gewichtFR}) : "-";
};
const Leser hkttransport = [](const fs::path& p) {
    const auto t = ktlesenHKTTG(p, 3000, 1);
    return t ? zahlen({t->lx, t->LZ, t->ktrbreite, t->gewicht}) : "-";
};

}  // namespace

// Each reader on a seed record cut after every line: nothing before the line that holds the
// last field it needs, what the whole record gives from there on.
TEST(Kopftraegerleser, CutRecordsReadFromTheLineEachReaderNeedsOn) {
    const TempDir dir;
    const fs::path datei = dir / "satz";
    const struct {
        Satzschnitt satz;
        Leser leser;
        std::size_t ab;  // the first cut that reads
    } fälle[] = {
        {{"HKopftr/HK HEB 240"}, hkt, 89},
        {{"HKopftr/HK Kasten 300x250"}, hkt, 103},
        {{"HKopftr/HK U 180"}, hkt, 103},
        {{"HProfKopftr/HP HEB 300"}, hprof, 79},
        {{"Kopftr/KT 300x200"}, kasten, 70},
        {{"Kopftr/KT 300x200"}, kastentransportwerte, 30},
        {{"HKopftr/HK HEB 240"}, hängetransport, 32},
        {{"HKopftr/HK U 180"}, hängetransport, 32},
        {{"HProfKopftr/HP HEB 300"}, hproftransport, 22},
        {{"HKopftr/HK U 180"}, hkttransport, 32},
    };
    for (const auto& fall : fälle) {
        const std::size_t zeilen = fall.satz.zeilen().size();
        fall.satz.schreiben(datei, zeilen);
        const std::string ganz = fall.leser(datei);
        EXPECT_NE(ganz, "-") << fall.satz.satz;
        for (std::size_t n = 0; n < zeilen; ++n) {
            fall.satz.schreiben(datei, n);
            const std::string gelesen = fall.leser(datei);
            if (n < fall.ab)
                EXPECT_EQ(gelesen, "-") << fall.satz.satz << " cut " << n;
            else
                EXPECT_EQ(gelesen, ganz) << fall.satz.satz << " cut " << n;
        }
    }
}

// The box and H-profile readers give from a record already read what they give from its file,
// for every seed record whole and cut after each line, and nothing without a record.
TEST(Kopftraegerleser, ARecordAlreadyReadGivesWhatItsFileGives) {
    const TempDir dir;
    const fs::path datei = dir / "satz";
    const auto kastenwerte = [](const std::optional<Kastenkopftrsatz>& k, float gesamt) {
        return k ? zahlen({k->w.masse, gesamt, k->w.Drad, k->w.fyktnaht.value_or(-1), k->d,
                           k->w.kthöhe, k->querschnitt.punkte[3][6], k->querschnitt.hauptA}) +
                       (k->flagA ? "|A" : "|") + (k->flagB ? "B" : "") + "|" + k->w.werkstoffkt
                 : "-";
    };
    const auto hprofwerte = [](const std::optional<Hprofkopftrwerte>& h, float gesamt) {
        return h ? zahlen({h->masse, gesamt, h->Drad, h->kopfplatte, h->q.zsmp, h->ehskt.back()[6],
                           h->länge}) +
                       "|" + h->werkstoffkt
                 : "-";
    };
    for (const char* satz :
         {"Kopftr/KT 300x200", "Kopftr/KT 300x200 S355", "Kopftr/KT 400x250 C",
          "HProfKopftr/HP HEA 400", "HProfKopftr/HP HEB 300", "HProfKopftr/HP IPE 400"}) {
        const bool kasten = std::string(satz).starts_with("Kopftr/");
        const Satzschnitt schnitt{satz};
        const std::size_t zeilen = schnitt.zeilen().size();
        for (std::size_t n = 0; n <= zeilen; ++n) {
            schnitt.schreiben(datei, n);
            const auto felder = torvel::database::kopftrfelderlesen(datei);
            float ausdatei = 10, aussatz = 10;
            const std::string erwartet =
                kasten
                    ? kastenwerte(kastenkopftrlesen(datei, 2800, 1, n % 2 == 0, ausdatei), ausdatei)
                    : hprofwerte(HProfktlesenET(datei, 2800, 1, ausdatei), ausdatei);
            const std::string gelesen =
                kasten
                    ? kastenwerte(kastenkopftrlesen(felder, 2800, 1, n % 2 == 0, aussatz), aussatz)
                    : hprofwerte(HProfktlesenET(felder, 2800, 1, aussatz), aussatz);
            EXPECT_EQ(gelesen, erwartet) << satz << " cut " << n;
            if (n == zeilen) {
                EXPECT_NE(gelesen, "-") << satz;
            }
        }
    }
    float gesamt = 10;
    EXPECT_FALSE(
        kastenkopftrlesen(std::optional<torvel::database::Kopftrfelder>{}, 2800, 1, false, gesamt));
    EXPECT_FALSE(HProfktlesenET(std::optional<torvel::database::Kopftrfelder>{}, 2800, 1, gesamt));
    EXPECT_EQ(gesamt, 10);
}

// A text where a number belongs, and the markers that choose a layout.
TEST(Kopftraegerleser, DamagedFieldsAreTakenAsEachReaderTakesThem) {
    const TempDir dir;
    const fs::path datei = dir / "satz";
    const struct {
        Satzschnitt satz;
        Leser leser;
        std::string gelesen;
    } fälle[] = {
        {{"HKopftr/HK HEB 240", 3, "x"}, hkt, "-"},
        {{"HKopftr/HK HEB 240", 3, "2.5"}, hkt, "-"},
        {{"HKopftr/HK HEB 240", 5, ""}, hkt, " 1237.751 1247.751 0 -1 111.5 0|S235JR , EN 10025-2"},
        {{"HKopftr/HK HEB 240", 5, "1 0"},
         hkt,
         " 1557.751 1567.751 0 -1 111.5 0|S235JR , EN 10025-2"},
        {{"HKopftr/HK HEB 240", 5, "x"}, hkt, "-"},
        {{"HKopftr/HK HEB 240", 24, "x"},
         hkt,
         " 1557.751 1567.751 0 -1 111.5 0|S235JR , EN 10025-2"},
        {{"HKopftr/HK HEB 240", 29, "1.9"},
         hkt,
         " 1557.751 1567.751 0 -1 111.5 0|S235JR , EN 10025-2"},
        {{"HKopftr/HK HEB 240", 29, "40000"}, hkt, "-"},
        {{"HKopftr/HK Kasten 300x250", 24, "x"},
         hkt,
         " 1976.006 1986.006 4 213.6364 144 0|S355J2 , EN 10025-2"},
        {{"HKopftr/HK U 180", 30, "0"},
         hkt,
         " 675.9426 685.9426 0 -1 84.49997 0|S235JR , EN 10025-2"},
        {{"HKopftr/HK HEB 240", 40, "x"}, hkt, "-"},
        {{"HProfKopftr/HP HEB 300", 5, "x"}, hprof, "-"},
        {{"HProfKopftr/HP HEB 300", 20, "x"},
         hprof,
         " 1182.588 1192.588 250 15 140.5 0|S235JR , EN 10025-2"},
        {{"HProfKopftr/HP HEB 300", 5, "1e39"}, hprof, "-"},
        {{"Kopftr/KT 300x200", 5, "x"}, kasten, "-"},
        {{"Kopftr/KT 300x200", 5, "1 2"},
         kasten,
         " 701.5462 711.5462 200 322.7273 0 4 0|A|S235JR , EN 10025-2"},
        {{"Kopftr/KT 300x200", 17, "x"}, kasten, "-"},
        {{"Kopftr/KT 300x200", 17, "0"},
         kasten,
         " 770.4192 780.4192 200 322.7273 0 4 0||S235JR , EN 10025-2"},
        {{"Kopftr/KT 300x200", 18, "5"},
         kasten,
         " 770.4192 780.4192 200 322.7273 0 4 0|AB|S235JR , EN 10025-2"},
        {{"Kopftr/KT 300x200", 22, "x"}, kasten, " 264.2198 274.2198 100 -1 0 355 0|A|x"},
        {{"Kopftr/KT 300x200", 24, "0"},
         kasten,
         " 770.4192 780.4192 200 213.6364 0 4 0|A|S235JR , EN 10025-2"},
        {{"Kopftr/KT 300x200", 24, "x"}, kasten, "-"},
        {{"Kopftr/KT 300x200", 28, "x"},
         kasten,
         " 770.4192 780.4192 200 322.7273 0 4 0|A|S235JR , EN 10025-2"},
        {{"Kopftr/KT 300x200", 30, "x"}, kasten, "-"},
        {{"Kopftr/KT 300x200", 5, "x"}, kastentransportwerte, "-"},
        {{"Kopftr/KT 300x200", 5, ""}, kastentransportwerte, " 0 300 200 60 45 12 18 9216|"},
        {{"Kopftr/KT 300x200", 18, "x"}, kastentransportwerte, "-"},
        {{"Kopftr/KT 300x200", 18, "2"}, kastentransportwerte, " 250 300 200 60 45 12 18 9216|B"},
        {{"Kopftr/KT 300x200", 22, "x"}, kastentransportwerte, " 250 300 200 60 45 12 18 4|"},
        {{"Kopftr/KT 300x200", 22, "0"}, kastentransportwerte, " 250 300 200 60 45 12 18 0|"},
        {{"Kopftr/KT 300x200", 30, "1,5"}, kastentransportwerte, " 250 300 200 60 45 12 18 1|"},
        {{"HKopftr/HK HEB 240", 3, "x"}, hängetransport, "-"},
        {{"HKopftr/HK HEB 240", 3, "1.5"},
         hängetransport,
         " 1 200 600 240 240 80 160 40 12 10598.56"},
        {{"HKopftr/HK HEB 240", 3, "2.5"},
         hängetransport,
         " 2 200 600 240 240 200 0 40 12 10598.56"},
        {{"HKopftr/HK HEB 240", 3, "40000"}, hängetransport, "-"},
        {{"HKopftr/HK HEB 240", 10, "x"},
         hängetransport,
         " 0 200 600 240 240 80 160 40 12 10598.56"},
        {{"HProfKopftr/HP HEB 300", 8, "x"}, hproftransport, "-"},
        {{"HProfKopftr/HP HEB 300", 12, "9999"}, hproftransport, " 3600 10299 300 430.8625 20"},
        {{"HKopftr/HK U 180", 3, "3"}, hkttransport, " 3360 500 0 337.9713"},
    };
    for (const auto& fall : fälle) {
        fall.satz.schreiben(datei, fall.satz.zeilen().size());
        EXPECT_EQ(fall.leser(datei), fall.gelesen)
            << fall.satz.satz << ", line " << fall.satz.zeile << " \"" << fall.satz.neu << "\"";
    }
}

TEST(Hktlesen, EveryPositionOfTheSeedRecordsByHand) {
    // Position 1, box under the rail, guide rollers: strength 355 in the profile line.
    {
        float gesamt = 1000;
        const auto h = hktlesen(db / "HKopftr" / "HK Kasten 300x250", 3000, 1, gesamt);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->hkttyp, 1);
        EXPECT_FLOAT_EQ(h->ktlänge, 3000 + 2 * 200);
        EXPECT_FLOAT_EQ(h->führungsweite, 3000);
        EXPECT_FLOAT_EQ(h->ktrbreite, 250);
        EXPECT_FLOAT_EQ(h->KtrAS, 160);
        EXPECT_FLOAT_EQ(*h->fyktnaht, 355 / 1.1f);
        EXPECT_EQ(h->ktnaht, (std::array<float, 2>{4, 4}));
        EXPECT_EQ(h->ktnahttyp, (std::array<int16_t, 2>{1, 0}));
        // The box is symmetric, so its centroid lies H/2 = 150 below the top face, 80 + 150
        // below the wheels' running level (the engine's zs 144 counts from the bottom
        // flange's middle, 6 above the bottom face).
        EXPECT_FLOAT_EQ(h->zhebel, -(80 + 300 / 2));
        EXPECT_FLOAT_EQ(h->zhebel1, -(80 + 300));
        EXPECT_FLOAT_EQ(h->q.ysmp, 0);
        EXPECT_FLOAT_EQ(h->q.zsmp, 144);
        EXPECT_EQ(h->npukt, 8);
        ASSERT_EQ(h->ehskt.size(), 8u);
        EXPECT_FLOAT_EQ(h->ehskt[0][0], 9.600614E-05f);  // 1 / 10416
        EXPECT_FLOAT_EQ(h->q.Izkt, 6.243285E+07f);
        // 4 Mr doubled (L10 700), 2 Mk, 4 Mh, 8 Mf; body 3400 x 7.85 x 10416 / 10^6.
        const double m = 4 * 60 * 2 + 2 * 15 + 4 * 20 + 8 * 15, mk = 3400 * 7.85 * 10416 / 1e6;
        EXPECT_NEAR(h->masse, 2 * m + 2 * mk, 1e-6);
        EXPECT_NEAR(gesamt, 1000 + 2 * 710 + 2 * 278.00304, 1e-3);
        EXPECT_NEAR(h->radlast[0][1], 9.81 * (m / 2 + mk / 2) / 1000, 1e-6);
        EXPECT_EQ(h->radlast[0][4], h->radlast[0][1]);
        EXPECT_EQ(h->radlast[1][1], 0);
    }
    // Position 3, U beside the rail, guide rollers: no x13, so the lever arm is half the
    // height; no L10, so the wheel mass is not doubled.
    {
        float gesamt = 0;
        const auto h = hktlesen(db / "HKopftr" / "HK U 180", 2000, 1, gesamt);
        ASSERT_TRUE(h);
        EXPECT_FLOAT_EQ(h->führungsweite, 2000 + 2 * 150);
        EXPECT_FLOAT_EQ(h->ktrbreite, 2 * 70 + 100);
        EXPECT_FLOAT_EQ(h->KtrAS, 70 - 8);
        EXPECT_FLOAT_EQ(h->ugurtdickekt, 11);
        EXPECT_FLOAT_EQ(h->stegdickekt, 8);
        EXPECT_FLOAT_EQ(h->stegaussenkt, 0);
        EXPECT_FLOAT_EQ(h->zhebel, 180 / 2.0f);
        EXPECT_FLOAT_EQ(h->zhebel1, -60);
        EXPECT_FALSE(h->fyktnaht);
        EXPECT_NEAR(gesamt,
                    2 * (4 * 25 + 2 * 8 + 4 * 10 + 4 * 8) + 2 * (2360 * 7.85 * 5685.9 / 1e6), 1e-3);
    }
    // Position 2, U with plate, no guide rollers: the second weld line is the strength.
    {
        float gesamt = 0;
        const auto h = hktlesen(db / "HKopftr" / "HK U 200 Platte", 2500, 0, gesamt);
        ASSERT_TRUE(h);
        EXPECT_FLOAT_EQ(h->führungsweite, 2500 + 2 * 150);
        EXPECT_FLOAT_EQ(h->KtrAS, 75 - 8.5f - 10);
        EXPECT_EQ(h->ktnaht, (std::array<float, 2>{4, 355}));
        EXPECT_FLOAT_EQ(*h->fyktnaht, 355 / 1.1f);
        EXPECT_FLOAT_EQ(h->zhebel, 200 / 2.0f - 60);
        EXPECT_FLOAT_EQ(h->zhebel1, -60);
        EXPECT_NEAR(gesamt, 2 * (4 * 30 * 2 + 2 * 8 + 4 * 12) + 2 * (2900 * 7.85 * 10084.14 / 1e6),
                    1e-3);
    }
    // Position 0, rolled H under the rail: six stress points.
    {
        float gesamt = 0;
        const auto h = hktlesen(db / "HKopftr" / "HK HEB 240", 3000, 0, gesamt);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->npukt, 6);
        EXPECT_EQ(h->ehskt.size(), 6u);
        EXPECT_FLOAT_EQ(h->ktrbreite, 240);
        EXPECT_FLOAT_EQ(h->KtrAS, 21);
        EXPECT_FLOAT_EQ(h->zhebel, -(80 + 120));
        EXPECT_FLOAT_EQ(h->zhebel1, -(80 + 240));
        EXPECT_NEAR(gesamt, 2 * (4 * 40 * 2 + 2 * 10 + 4 * 15) + 2 * (3400 * 7.85 * 10598.56 / 1e6),
                    1e-3);
    }
}

TEST(HProfktlesenET, EverySeedRecordByHand) {
    const struct {
        const char* name;
        float v1, v2, A, m1, m2, m3, zs;
    } fälle[] = {
        {"HP HEB 300", 250, 300, 14907.78f, 60, 15, 20, 140.5f},
        {"HP HEA 400", 200, 250, 15897.78f, 50, 20, 20, 185.5f},
        {"HP IPE 400", 220, 280, 8446.357f, 40, 12, 15, 193.25f},
    };
    for (const auto& f : fälle) {
        for (const float führung : {0.0f, 1.0f}) {
            float gesamt = 0;
            const auto h = HProfktlesenET(db / "HProfKopftr" / f.name, 3000, führung, gesamt);
            ASSERT_TRUE(h) << f.name;
            EXPECT_FLOAT_EQ(h->führungsweite, 3000 + 2 * f.v1) << f.name;
            EXPECT_FLOAT_EQ(h->länge, 2 * f.v2 + 3000) << f.name;
            EXPECT_FLOAT_EQ(h->q.Axkt, f.A) << f.name;
            EXPECT_FLOAT_EQ(h->q.zs, f.zs) << f.name;
            EXPECT_FLOAT_EQ(h->q.zsmp, f.zs) << f.name;
            EXPECT_EQ(h->ktanschluss, 1);
            const double m = (f.m1 + f.m2) * 2 + (führung != 0 ? f.m3 : 0) +
                             (2 * f.v2 + 3000) * 7.85 * f.A / 1e6;
            EXPECT_NEAR(gesamt, 2 * m, 1e-3) << f.name;
            EXPECT_NEAR(h->kranradlast[0][3], m / 2 * 9.81 / 1000, 1e-5) << f.name;
        }
    }
    float gesamt = 0;
    const auto h = HProfktlesenET(db / "HProfKopftr" / "HP HEB 300", 3000, 0, gesamt);
    EXPECT_FLOAT_EQ(h->kthöhe, 300);
    EXPECT_FLOAT_EQ(h->steghöhekt, 300 - 2 * 19);
    EXPECT_FLOAT_EQ(h->stegdickekt, 11);
    EXPECT_FLOAT_EQ(h->pufferhöhe, 350);
    EXPECT_FLOAT_EQ(h->lichtehöhe, 100);
    EXPECT_FLOAT_EQ(h->Drad, 250);
    EXPECT_FLOAT_EQ(h->kopfplatte, 15);
    EXPECT_EQ(h->werkstoffkt, "S235JR , EN 10025-2");
    EXPECT_FLOAT_EQ(h->q.Iykt, 2.516535E+08f);
    EXPECT_FLOAT_EQ(h->q.Itkt, 1375496);
    EXPECT_FLOAT_EQ(h->ehskt[0][0], 6.707907E-05f);
    EXPECT_FLOAT_EQ(h->ehskt[5][6], 0);
    // Read twice into the same sum: both carriages twice.
    const float einmal = gesamt;
    ASSERT_TRUE(HProfktlesenET(db / "HProfKopftr" / "HP HEB 300", 3000, 0, gesamt));
    EXPECT_FLOAT_EQ(gesamt, 2 * einmal);
}

TEST(Kopftraegerleser, AZsStoredPositiveStillReadsTheShearCentrePairAndPutsItInTheCentroid) {
    const TempDir dir;
    // zs is line 29 of an H-profile record, line 39 of a suspension-crane record.
    schreibe(dir / "hp", mitZeile(lies(db / "HProfKopftr" / "HP HEB 300"), 29, "140.5"));
    schreibe(dir / "hk", mitZeile(lies(db / "HKopftr" / "HK U 180"), 39, "84.5"));
    float gesamt = 0;
    const auto hp = HProfktlesenET(dir / "hp", 3000, 0, gesamt);
    const auto hpgespeichert = HProfktlesenET(db / "HProfKopftr" / "HP HEB 300", 3000, 0, gesamt);
    ASSERT_TRUE(hp && hpgespeichert);
    EXPECT_FALSE(hp->q.schubmittelpunktgespeichert);
    EXPECT_FLOAT_EQ(hp->q.ysmp, hp->q.ys);
    EXPECT_FLOAT_EQ(hp->q.zsmp, 140.5f);
    EXPECT_EQ(hp->ehskt, hpgespeichert->ehskt);

    const auto hk = hktlesen(dir / "hk", 2000, 0, gesamt);
    const auto hkgespeichert = hktlesen(db / "HKopftr" / "HK U 180", 2000, 0, gesamt);
    ASSERT_TRUE(hk && hkgespeichert);
    EXPECT_FLOAT_EQ(hk->q.ysmp, -15.02212f);
    EXPECT_FLOAT_EQ(hk->q.zsmp, 84.5f);
    EXPECT_FLOAT_EQ(hkgespeichert->q.ysmp, -55.4633f);
    EXPECT_EQ(hk->ehskt, hkgespeichert->ehskt);
}

TEST(Kopftraegerleser, MissingShortOrDamagedRecordsGiveNothingAndLeaveTheSum) {
    const TempDir dir;
    float gesamt = 123;
    EXPECT_FALSE(hktlesen(dir / "fehlt", 3000, 0, gesamt));
    EXPECT_FALSE(HProfktlesenET(dir / "fehlt", 3000, 0, gesamt));
    EXPECT_FALSE(hktlesen(dir.path(), 3000, 0, gesamt));  // a folder
    EXPECT_EQ(gesamt, 123);

    torvel::core::test::Mutator m(1802);
    const std::string sätze[] = {lies(db / "HKopftr" / "HK Kasten 300x250"),
                                 lies(db / "HProfKopftr" / "HP IPE 400")};
    for (int i = 0; i < 400; ++i) {
        const bool hänge = i % 2 == 0;
        schreibe(dir / "satz", m.mutate(sätze[hänge ? 0 : 1]));
        float summe = 5;
        const bool gelesen = hänge ? hktlesen(dir / "satz", 3000, 1, summe).has_value()
                                   : HProfktlesenET(dir / "satz", 3000, 1, summe).has_value();
        if (gelesen)
            EXPECT_TRUE(std::isfinite(summe)) << i;
        else
            EXPECT_EQ(summe, 5) << i;
    }
}
