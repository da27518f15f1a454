// TORVELOPTSOLO on the sample projects' optimiser inputs, and the search with the real
// evaluation against a complete enumeration.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "SoloBeispiele.h"
#include "SoloFaelle.h"
#include "core/Krantyp.h"
#include "core/SeqText.h"
#include "core/tests/TempDir.h"
#include "optimiser/common/tests/Prozess.h"
#include "optimiser/solo/SoloAuswertung.h"
#include "sectionengine/tests/Engine.h"

namespace torvel::optimiser::solo {
namespace {

namespace fs = std::filesystem;
using core::test::TempDir;

const fs::path EPROJEKTE = fs::path(TORVEL_EPROJEKTE);

// The rule and material files of a code as the optimiser reads them.
std::unique_ptr<SoloRegelwerte> regelnAus(const fs::path& ordner, int code) {
    auto r = std::make_unique<SoloRegelwerte>();
    const std::string n = std::to_string(code) + ".dat";
    auto regeln =
        core::ListInput::fromString(optimiser::test::liesDatei(ordner / ("regelwerte" + n)));
    auto werte =
        core::ListInput::fromString(optimiser::test::liesDatei(ordner / ("regelWstwerte" + n)));
    REGELWERTELESEN(regeln, werte, *r);
    return r;
}

struct Beispiel {
    const char* projekt;
    int code;
    float spannweite;  // between the supports
    int kragarmtabellen;
};
constexpr Beispiel BEISPIELE[] = {{"sample", 1, 16000, 0},   {"sample", 2, 16000, 0},
                                  {"sample", 5, 16000, 0},   {"sample", 6, 16000, 0},
                                  {"Hängekran", 3, 9000, 0}, {"Hängekran Kragarm", 3, 7500, 1}};

// Each sample ships what the optimisation page writes (its rule panel and order-file writer
// hold them byte for byte); the optimiser's readers take them.
TEST(SoloBeispiel, ShippedInputs) {
    for (const auto& b : BEISPIELE) {
        SCOPED_TRACE(std::string(b.projekt) + " " + std::to_string(b.code));
        const fs::path ordner = EPROJEKTE / b.projekt / "optimierung";
        const auto r = regelnAus(ordner, b.code);
        EXPECT_EQ(r->querschnittstyp.wert(), b.code);
        Auftragswertesatz a;
        leseAuftrag(ordner.string() + "/", a);
        EXPECT_EQ(a.krantyp, b.code == 3 ? core::Krantyp::einträgerHängekran
                                         : core::Krantyp::einträgerUntergurtkatze);
        EXPECT_EQ(a.spannweite, b.spannweite);
        EXPECT_EQ(a.kragarmdaten, b.kragarmtabellen);
        // The cantilever sample: both tables, the left one without wheel checks.
        if (b.kragarmtabellen == 1) {
            EXPECT_EQ(a.kragarm1daten, 1);
            EXPECT_EQ(a.kragarm2daten, 1);
            EXPECT_EQ(a.kragarm1ohnerad, 0);
            EXPECT_EQ(a.kragarm2ohnerad, 1);
        }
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

// The cost factor of a material group's steel (the girder file's name) for a plate: the first
// row of the material file with its thickness whose width limit (0: none) lies above the width.
double kostenfaktor(const SoloRegelwerte& r, int gruppe, std::string name, double dicke,
                    double breite) {
    name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
    name.erase(0, name.find_first_not_of(' '));
    const int zahl = static_cast<int>(gruppe == 1 ? r.materialzahl1 : r.materialzahl2);
    for (int m = 1; m <= zahl; ++m) {
        if ((gruppe == 1 ? r.materialname1(m) : r.materialname2(m)) != name) continue;
        const int anfang = gruppe == 1 ? r.materialanfang1(m) : r.materialanfang2(m);
        const int zeilen = gruppe == 1 ? r.materialzeilen1(m) : r.materialzeilen2(m);
        for (int z = anfang; z < anfang + zeilen; ++z) {
            const double grenze = r.materialwerte(4 * z - 1);
            if (r.materialwerte(4 * z - 3) == dicke && (grenze == 0 || grenze > breite))
                return r.materialwerte(4 * z);
        }
    }
    ADD_FAILURE() << "no material row for " << name << " " << dicke;
    return 0;
}

// The cost of the girder file's design by hand: plates 7.85e-9 t/mm³ over the span L weighted
// by the material rows' cost factors, diaphragms of the rule file's thickness and spacing over
// the web height and AS (weight 77.0085e-9 kN/mm³ over the whole length G with the
// cantilevers, top flange factor), stiffener entries by the cost value of their list entry.
double kostenVonHand(const std::vector<std::string>& z, int code, const SoloRegelwerte& r, double L,
                     double G) {
    const double BO = zahl(z[2]), TO = zahl(z[3]), BU = zahl(z[4]), TU = zahl(z[5]),
                 HS = zahl(z[6]), TS1 = zahl(z[7]), AS = zahl(z[8]);
    const int s = std::stoi(z[9]);
    const std::size_t n1 = 10 + 5 * static_cast<std::size_t>(s) + 5;
    const double kog = kostenfaktor(r, 1, z[n1], TO, BO), ks = kostenfaktor(r, 1, z[n1], TS1, HS),
                 kug = kostenfaktor(r, 2, z[n1 + 1], TU, BU);
    double steifen = 0;
    for (int k = 0; k < s; ++k) {
        const std::size_t i = 10 + 5 * static_cast<std::size_t>(k) + 2;
        double c = -1;
        for (int slot = 9; slot <= 11 && c < 0; ++slot)
            for (int p = 0; p < r.steifeneintraege(slot); ++p) {
                // an entry: L1, L2, t, cost
                auto eintrag = [&](int j) {
                    return r.listenwerte(r.listenanfang(slot) + 4 * p + j);
                };
                if (eintrag(0) == zahl(z[i]) && eintrag(1) == zahl(z[i + 1]) &&
                    eintrag(2) == zahl(z[i + 2]))
                    c = eintrag(3);
            }
        EXPECT_GE(c, 0) << "stiffener " << k + 1 << " not in the lists";
        // codes 3: second list once; 5: third list once; 6: its one list once
        const bool einmal = (code == 3 && k == 1) || (code == 5 && k == 2) || code == 6;
        steifen += einmal ? c : 2 * c;
    }
    const double platten = L * (2 * HS * TS1 * ks + BO * TO * kog + BU * TU * kug) * 7.85e-9;
    const double schott = AS * HS * kog * (G * 77.0085e-9 * r.schottdicke / r.schottabstand) / 9.81;
    return steifen + platten + schott;
}

struct Gebrauch {
    double durchbiegung, durchbiegunglast, fv, fh;
};

// Deflections and frequencies by hand from the area, IY and IZ of the girder file and the
// order's numerators (hoist load not rigidly guided): E 206 100 N/mm², span L, whole length G
// with the cantilevers, diaphragms of the rule file.
Gebrauch gebrauchVonHand(double F, double IY, double IZ, double h, double AS,
                         const SoloRegelwerte& r, const Auftragswertesatz& a) {
    const double L = a.spannweite, k1 = a.kragarm1, k2 = a.kragarm2, G = k1 + L + k2, g = 9.81;
    const double eigen = G * 77.0085e-9, schott = eigen * r.schottdicke / r.schottabstand;
    const double gewicht = F * eigen + h * AS * schott;
    const double Wq = gewicht * L / G;
    const double EI = 206100 * IY, L3 = L * L * L, K = 48 * EI;
    const double zusatz = a.biegezusatzlast, einzel = a.biegeeinzellast;
    const double fq = (L3 * Wq * 13.0209 + zusatz) / EI, fa = einzel / EI, dl = a.biegelast / EI;
    double d = fq + fa + dl;
    if (G > L) d -= (k2 * k2 + k1 * k1) * (Wq / L * 1000) / (EI * 32) * L * L;
    const double mq = fq * 384 * EI / (g * 5 * L3), ma = K * fa / (L3 * g), mb = K * dl / (L3 * g);
    const double fv = std::sqrt(K * 1000 / ((0.4857 * mq + ma + mb) * L3)) / 6.28319;
    const double mz = zusatz / (L3 * g * 13.020833) * 1000, me = einzel * 48 / (L3 * g);
    const double fh =
        std::sqrt(100 * 206100 * IZ / ((0.45 * (mz + mq) + me) * L3) * 1000) / 6.28319;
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
        const fs::path ordner = EPROJEKTE / b.projekt / "optimierung";
        const auto r = regelnAus(ordner, b.code);
        Auftragswertesatz a;
        leseAuftrag(ordner.string() + "/", a);
        ASSERT_EQ(a.starrefuehrung, 0);
        const double L = a.spannweite;
        EXPECT_NEAR(aufwand, kostenVonHand(z, b.code, *r, L, a.kragarm1 + L + a.kragarm2),
                    2e-6 * aufwand);
        // the section block closes the file: code, angle, eleven values, five stiffener
        // numbers, seven values per stress point
        const std::size_t n = 1 + 12 + 5 + 7 * static_cast<std::size_t>(punkte(b.code));
        ASSERT_GE(z.size(), n);
        const std::vector<std::string> block(z.end() - static_cast<std::ptrdiff_t>(n), z.end());
        EXPECT_EQ(std::stoi(block[0]), b.code);
        // the design meets the rule file's deflection and frequency limits by hand
        const Gebrauch g = gebrauchVonHand(zahl(block[2]), zahl(block[6]), zahl(block[7]),
                                           zahl(z[6]), zahl(z[8]), *r, a);
        EXPECT_LE(g.durchbiegung, L / r->zielbiegung1 * (1 + 1e-5));
        EXPECT_LE(g.durchbiegunglast, L / r->zielbiegung2 * (1 + 1e-5));
        EXPECT_GE(g.fv, r->zielfrequenz1 * (1 - 1e-5));
        EXPECT_GE(g.fh, r->zielfrequenz2 * (1 - 1e-5));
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
// the web spacing rule and given accelerations: the search and its refinement end at the cheapest
// design an evaluation of all 144 admits.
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

    // The sample order with both accelerations given as 0.3 m/s².
    std::string auftrag = test::beispielauftrag(false);
    const std::string ohne = "3000,5000,0,0,0,";
    const auto massen = auftrag.find(ohne);
    ASSERT_NE(massen, std::string::npos);
    auftrag.replace(massen, ohne.size(), "3000,5000,0,0.3,0.3,");
    auto text = core::ListInput::fromString(auftrag);
    const auto bewertung = soloauswertung(r, text);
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
                            const bool zugelassen =
                                k->pruefform(e, std::numeric_limits<float>::infinity(), aufwand);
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
        for (int j = 1; j <= 7; ++j)
            EXPECT_EQ(a.q.spannungspunkte(j, p), b.q.spannungspunkte(j, p));
    EXPECT_NE(c.q.IY, a.q.IY);
    EXPECT_EQ(a.bearbeiter, "Torvel");
    EXPECT_EQ(a.datum, "18.12.2026");
}

}  // namespace
}  // namespace torvel::optimiser::solo
