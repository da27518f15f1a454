// TORVELOPTSOLO on the sample projects' optimiser inputs, and the search with the real
// evaluation against a complete enumeration.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <filesystem>
#include <memory>
#include <sstream>

#include "Prozess.h"
#include "SoloBeispiele.h"
#include "SoloFaelle.h"
#include "core/SeqText.h"
#include "core/tests/TempDir.h"
#include "optimiser/SoloAuswertung.h"
#include "sectionengine/tests/Engine.h"

namespace torvel::optimiser::solo {
namespace {

namespace fs = std::filesystem;
using core::test::TempDir;

const fs::path EPROJEKTE = fs::path(TORVEL_EPROJEKTE);

struct Beispiel {
    const char* projekt;
    int code;
};
constexpr Beispiel BEISPIELE[] = {
    {"sample", 1}, {"sample", 2}, {"sample", 5}, {"sample", 6}, {"Hängekran", 3}};

// The shipped inputs are the generator's output (see SoloBeispiele.h for what they describe).
TEST(SoloBeispiel, ShippedInputsAreThePagesLayout) {
    for (const auto& b : BEISPIELE) {
        const fs::path ordner = EPROJEKTE / b.projekt / "optimierung";
        const std::string n = std::to_string(b.code) + ".dat";
        EXPECT_EQ(optimiser::test::liesDatei(ordner / ("regelwerte" + n)),
                  test::beispielregeln(b.code))
            << b.projekt << " " << b.code;
        EXPECT_EQ(optimiser::test::liesDatei(ordner / ("regelWstwerte" + n)),
                  test::beispielwerkstoffe())
            << b.projekt << " " << b.code;
        EXPECT_EQ(optimiser::test::liesDatei(ordner / "auftragswerte0.dat"),
                  test::beispielauftrag(b.code == 3))
            << b.projekt;
    }
}

struct Lauf {
    optimiser::test::Prozessergebnis p;
    std::string rueckgabe, traeger;
};

// One real run on a copy of the project's optimiser folder (a blank in its path).
Lauf starte(const Beispiel& b, int arbeiter) {
    TempDir dir;
    const fs::path ordner = dir.path() / "Opt Daten/";
    fs::create_directories(ordner);
    for (const auto& f : fs::directory_iterator(EPROJEKTE / b.projekt / "optimierung"))
        fs::copy_file(f.path(), ordner / f.path().filename());
    std::string pfad = ordner.string();
    std::replace(pfad.begin(), pfad.end(), ' ', '?');
    optimiser::test::schreibeDatei(ordner / "EOPTÜbergabe.dat",
                                   pfad + "\r\n" + std::to_string(b.code) + "\r\n");
    std::string uebergabe = (ordner / "EOPTÜbergabe.dat").string();
    std::replace(uebergabe.begin(), uebergabe.end(), ' ', '?');
    Lauf l;
    l.p = optimiser::test::starte(TORVELOPTSOLO_EXECUTABLE, {uebergabe}, dir.path(), 10.0,
                                  {"TORVELOPT_WORKERS=" + std::to_string(arbeiter)});
    if (fs::exists(ordner / "EOPTRückgabefile0.dat"))
        l.rueckgabe = optimiser::test::liesDatei(ordner / "EOPTRückgabefile0.dat");
    const fs::path girder = ordner / ("Girder" + std::to_string(b.code));
    if (fs::exists(girder)) l.traeger = optimiser::test::liesDatei(girder);
    return l;
}

using optimiser::test::zeilen;

float zahl(const std::string& s) { return std::stof(s); }

// Stress points of a section code.
int punkte(int code) {
    constexpr int zahl[] = {0, 8, 10, 11, 12, 13, 9};
    return zahl[code];
}

// The cost of the girder file's design by hand: plates 7.85e-9 t/mm³ over the span L, diaphragms
// 6 mm every 2 500 mm over the web height and AS (weight 77.0085e-9 kN/mm³ over the whole
// length G with the cantilevers, top flange factor), stiffener entries by their cost value.
double kostenVonHand(const std::vector<std::string>& z, int code, double L, double G) {
    const double BO = zahl(z[2]), TO = zahl(z[3]), BU = zahl(z[4]), TU = zahl(z[5]),
                 HS = zahl(z[6]), TS1 = zahl(z[7]), AS = zahl(z[8]);
    const int s = std::stoi(z[9]);
    const std::size_t n1 = 10 + 5 * static_cast<std::size_t>(s) + 5;
    auto faktor = [](std::string name) {
        return name == " \"S235JR\"" ? 1.0 : name == " \"S355J2\"" ? 1.15 : 1.2;
    };
    const double kog = faktor(z[n1]), kug = faktor(z[n1 + 1]);
    double steifen = 0;
    for (int k = 0; k < s; ++k) {
        const double L1 = zahl(z[10 + 5 * static_cast<std::size_t>(k) + 2]);
        const double c = L1 == 60 ? 0.004 : L1 == 80 ? 0.007 : 0.011;
        // codes 3: second list once; 5: third list once; 6: its one list once
        const bool einmal = (code == 3 && k == 1) || (code == 5 && k == 2) || code == 6;
        steifen += einmal ? c : 2 * c;
    }
    const double platten = L * (2 * HS * TS1 * kog + BO * TO * kog + BU * TU * kug) * 7.85e-9;
    const double schott = AS * HS * kog * (G * 77.0085e-9 * 6 / 2500) / 9.81;
    return steifen + platten + schott;
}

struct Gebrauch {
    double durchbiegung, durchbiegunglast, fv, fh;
};

// Deflections and frequencies by hand from the area, IY and IZ of the girder file and the
// sample order (5 t + 600 kg at mid-span, no further loads, hoist load not rigidly guided):
// E 206 100 N/mm², span L, whole length G with the cantilevers k1, k2.
Gebrauch gebrauchVonHand(double F, double IY, double IZ, double h, double AS, double L,
                         double k1, double k2) {
    const double G = k1 + L + k2;
    const double eigen = G * 77.0085e-9, schott = eigen * 6 / 2500;
    const double gewicht = F * eigen + h * AS * schott;
    const double Wq = gewicht * L / G;
    const double EI = 206100 * IY, L3 = L * L * L;
    const double biegelast = (49.05f + 5.886f) * 1000.0 * L3 / 48.0;
    const double fq = L3 * Wq * 13.0209 / EI, dl = biegelast / EI;
    double d = fq + dl;
    if (G > L) d -= (k2 * k2 + k1 * k1) * (Wq / L * 1000) / (EI * 32) * L * L;
    const double mq = fq * 384 * EI / (9.81 * 5 * L3), mb = 48 * EI * dl / (L3 * 9.81);
    const double fv = std::sqrt(48 * EI * 1000 / ((0.4857 * mq + mb) * L3)) / 6.28319;
    const double fh = std::sqrt(100 * 206100 * IZ / (0.45 * mq * L3) * 1000) / 6.28319;
    return {d, dl, fv, fh};
}

TEST(SoloBeispiel, RealRunsFindADesignAndRepeatByteForByte) {
    for (const auto& b : BEISPIELE) {
        const Lauf eins = starte(b, 1);
        SCOPED_TRACE(std::string(b.projekt) + " code " + std::to_string(b.code) + ": " +
                     eins.p.konsole);
        ASSERT_EQ(eins.p.exitStatus, 0);
        EXPECT_LT(eins.p.sekunden, optimiser::test::zeitgrenze);
        std::istringstream ein(eins.rueckgabe);
        float status = -9, aufwand = 0;
        ASSERT_TRUE(ein >> status >> aufwand) << eins.rueckgabe;
        EXPECT_GE(status, 0.0f);
        EXPECT_GT(aufwand, 0.0f);
        ASSERT_FALSE(eins.traeger.empty());
        const auto z = zeilen(eins.traeger);
        ASSERT_GT(z.size(), 40u);
        EXPECT_EQ(std::stoi(z[0]), b.code);
        const bool haenge = b.code == 3;
        EXPECT_NEAR(aufwand, kostenVonHand(z, b.code, haenge ? 9000 : 12000, 12000 + 500 * haenge),
                    2e-6 * aufwand);
        // the section block closes the file: code, angle, eleven values, five stiffener
        // numbers, seven values per stress point
        const std::size_t n = 1 + 12 + 5 + 7 * static_cast<std::size_t>(punkte(b.code));
        ASSERT_GE(z.size(), n);
        const std::vector<std::string> block(z.end() - static_cast<std::ptrdiff_t>(n), z.end());
        EXPECT_EQ(std::stoi(block[0]), b.code);
        // the design meets span/800, span/1000, 3 Hz and 4 Hz by hand
        const double L = haenge ? 9000 : 12000;
        const Gebrauch g =
            gebrauchVonHand(zahl(block[2]), zahl(block[6]), zahl(block[7]), zahl(z[6]),
                            zahl(z[8]), L, haenge ? 2000 : 0, haenge ? 1500 : 0);
        EXPECT_LE(g.durchbiegung, L / 800 * (1 + 1e-5));
        EXPECT_LE(g.durchbiegunglast, L / 1000 * (1 + 1e-5));
        EXPECT_GE(g.fv, 3 * (1 - 1e-5));
        EXPECT_GE(g.fh, 4 * (1 - 1e-5));
        EXPECT_GT(g.durchbiegung, 0);
        // TORVELCALC on the same plates and stiffeners: section values and unit stresses alike,
        // but for code 6 the value 5 of point 9, which the optimiser takes without the offset
        std::ostringstream o;
        o << b.code << "\r\n0\r\n";
        for (int i = 2; i <= 8; ++i) o << zahl(z[static_cast<std::size_t>(i)]) << "\r\n";
        const int s = std::stoi(z[9]);
        if (b.code != 1) o << s << "\r\n";
        for (int i = 0; i < 5 * s; ++i) o << zahl(z[10 + static_cast<std::size_t>(i)]) << "\r\n";
        const auto e = section::test::engineLauf(o.str());
        ASSERT_EQ(e.size(), n);
        const std::size_t punkt9wert5 = 18 + 7 * 8 + 4;
        for (std::size_t i = 2; i < n; ++i) {
            if (i >= 13 && i < 18) continue;  // stiffener numbers
            if (b.code == 6 && i == punkt9wert5)
                EXPECT_NE(block[i], e[i]);
            else
                EXPECT_EQ(block[i], e[i]) << "line " << i;
        }
        const Lauf wieder = starte(b, 1);
        EXPECT_EQ(wieder.rueckgabe, eins.rueckgabe);
        EXPECT_EQ(wieder.traeger, eins.traeger);
        const Lauf acht = starte(b, 8);
        EXPECT_EQ(acht.p.exitStatus, 0);
        EXPECT_EQ(acht.rueckgabe, eins.rueckgabe);
        EXPECT_EQ(acht.traeger, eins.traeger);
    }
}

// Code 1 with HS and BU of three values, TS1, BO, TO and TU of two, one steel per group, only
// the web spacing rule and given accelerations: the search and its refinement end at the cheapest design an
// evaluation of all 144 admits.
TEST(SoloBeispiel, ExhaustiveCodeOneSpace) {
    test::Regelbau bau(1);
    bau.liste(1, {550, 650, 750})
        .liste(2, {5, 6})
        .liste(3, {300, 350})
        .liste(4, {10, 12})
        .liste(5, {350, 400, 450})
        .liste(6, {15, 20})
        .regel(1, 2, {7, 0, 1, 5, -2, 2, -200, 0});  // AS = BU - 2·TS1 - 200
    SoloRegelwerte& r = bau.r;
    r.schottdicke = 6;
    r.schottabstand = 2500;
    r.schotthmass = 100;
    r.zielbiegung1 = 800;
    r.zielbiegung2 = 1000;
    r.zielfrequenz1 = 3;
    r.zielfrequenz2 = 4;
    r.gammasug = 1;
    r.anahtug = r.anahtog = 4;
    r.frdnaht = 213.63635f;
    for (float t : {5.0f, 6.0f, 10.0f, 12.0f, 15.0f, 20.0f}) {
        static int z = 1;
        for (float v : {t, 355.0f, 0.0f, 1.0f}) r.materialwerte(z++) = v;
    }
    r.materialanfang1(1) = r.materialanfang2(1) = 1;
    r.materialzeilen1(1) = r.materialzeilen2(1) = 6;

    auto a = std::make_unique<Auftragswertesatz>();
    auto text = core::ListInput::fromString(test::beispielauftrag(false));
    AUFTRAGSWERTELESEN(text, *a);
    a->auftragsbeschleunigung1 = a->auftragsbeschleunigung2 = 0.3f;
    const auto bewertung = auswertungAus(r, *a);
    const auto k = bewertung->kontext();

    // every design, formed by the restrictions as the search forms it
    float billigst = std::numeric_limits<float>::infinity();
    Indexvektor bester;
    int zulaessig = 0;
    Indexvektor t;
    for (int i = 1; i <= 8; ++i) t(i) = 1;
    for (t(1) = 1; t(1) <= 3; ++t(1))
        for (t(2) = 1; t(2) <= 2; ++t(2))
            for (t(3) = 1; t(3) <= 2; ++t(3))
                for (t(4) = 1; t(4) <= 2; ++t(4))
                    for (t(5) = 1; t(5) <= 3; ++t(5))
                        for (t(6) = 1; t(6) <= 2; ++t(6)) {
                            Indexvektor v = t;
                            float AS = 0, ok = 0;
                            RESTRIKTION(r, v, AS, ok);
                            if (ok == 0) continue;
                            Entwurf e;
                            GRNAM(r, v, AS, e);
                            // the search's penalty form and the refinement's pass/fail
                            // form agree, at one cost
                            float strafe = 0, kosten = 0, aufwand = 0;
                            ASSERT_TRUE(k->strafform(e, strafe, kosten));
                            const bool zugelassen = k->pruefform(
                                e, std::numeric_limits<float>::infinity(), aufwand);
                            EXPECT_EQ(zugelassen, strafe == 0.0f);
                            EXPECT_EQ(aufwand, kosten);
                            if (!zugelassen) continue;
                            ++zulaessig;
                            if (aufwand < billigst) billigst = aufwand, bester = v;
                        }
    ASSERT_GT(zulaessig, 0);
    ASSERT_LT(zulaessig, 144);  // the space holds designs that fail

    for (int arbeiter : {1, 8}) {
        Werkbank wb(arbeiter);
        Auswerter aw(*bewertung, wb);
        Suchergebnis s = OPTIMIERE(r, aw);
        ASSERT_GE(s.optstatus, 0.0f);
        ABOPTIMIERUNG(r, aw, s.bestindex, s.optaufwand, s.AS);
        EXPECT_EQ(s.optaufwand, billigst) << arbeiter;
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(s.bestindex(i), bester(i)) << i;
    }
}

}  // namespace
}  // namespace torvel::optimiser::solo

namespace torvel::optimiser::solo {
namespace {

// The final design's section, accelerations, buffer deceleration and welds are its own: a
// design evaluated before (another candidate, with other accelerations derived from its mass)
// leaves nothing behind.
TEST(SoloBeispiel, FinalValuesAreTheDesignsOwn) {
    auto r = std::make_unique<SoloRegelwerte>();
    auto regeln = core::ListInput::fromString(test::beispielregeln(5));
    auto werkstoffe = core::ListInput::fromString(test::beispielwerkstoffe());
    REGELWERTELESEN(regeln, werkstoffe, *r);
    auto entwurf = [&](std::initializer_list<int> slots) {
        Indexvektor v = test::index(slots);
        float AS = 0, ok = 0;
        RESTRIKTION(*r, v, AS, ok);
        EXPECT_NE(ok, 0.0f);
        Entwurf e;
        GRNAM(*r, v, AS, e);
        return e;
    };
    const Entwurf klein = entwurf({1, 1, 1, 1, 1, 1}), gross = entwurf({7, 3, 4, 4, 4, 4});
    auto text = [] { return core::ListInput::fromString(test::beispielauftrag(false)); };
    auto t1 = text(), t2 = text();
    const auto frisch = soloauswertung(*r, t1), benutzt = soloauswertung(*r, t2);
    Endwerte a, b, c;
    ASSERT_TRUE(frisch->endwerte(gross, a));
    ASSERT_TRUE(benutzt->endwerte(klein, c));
    Entwurf e = klein;
    float aufwand = 0;
    benutzt->materialpruefung(e, aufwand);
    ASSERT_TRUE(benutzt->endwerte(gross, b));
    EXPECT_EQ(a.anahtug, b.anahtug);
    EXPECT_EQ(a.anahtog, b.anahtog);
    EXPECT_EQ(a.q.IY, b.q.IY);
    EXPECT_EQ(a.q.spannungspunktzahl, 13);
    for (int p = 1; p <= 13; ++p)
        for (int j = 1; j <= 7; ++j) EXPECT_EQ(a.q.spannungspunkte(j, p), b.q.spannungspunkte(j, p));
    EXPECT_NE(c.q.IY, a.q.IY);
    EXPECT_EQ(a.bearbeiter, "Torvel");
    EXPECT_EQ(a.datum, "18.12.2026");
}

}  // namespace
}  // namespace torvel::optimiser::solo
