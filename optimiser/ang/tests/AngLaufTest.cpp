#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "AngBeispiele.h"
#include "AngFaelle.h"
#include "core/Querschnittscode.h"
#include "core/Rueckgabezeile.h"
#include "core/tests/TempDir.h"
#include "optimiser/ang/AngAuftrag.h"
#include "optimiser/ang/AngLauf.h"
#include "optimiser/common/tests/Prozess.h"
#include "sectionengine/tests/Engine.h"

namespace torvel::optimiser::ang {
namespace {

namespace fs = std::filesystem;

TEST(AngSuche, StepsPlatesAndMaterialsButNeverTheTopFlangeWidthOrStiffeners) {
    test::AngRegelbau b(15);
    b.liste(1, {1, 2}).liste(2, {1, 2}).liste(3, {1, 2}).liste(4, {1, 2}).liste(5, {1, 2});
    b.liste(6, {1, 2}).liste(7, {1, 2});
    b.r.materialzahl(1) = 2;
    b.r.materialzahl(2) = 1;
    b.r.materialzahl(3) = 3;
    b.r.materialzahl(4) = 2;
    for (int j = 1; j <= 16; ++j) {
        Indexvektor t = test::index({});
        const bool erwartet = j != 3 && j <= 11 && j != 9;  // group 2 has one choice
        EXPECT_EQ(Programm::schritt(b.r, t, j), erwartet) << j;
        if (erwartet) {
            EXPECT_EQ(t(j), 2) << j;
        }
    }
}

// Code 11: HS and BU three values, TS1, TO and TU two, BO and TS2 one, one S355 per group,
// AS set to 300 by an assignment (no raising rule), given accelerations: 72 designs.
TEST(AngSuche, ExhaustiveSpaceEndsAtTheCheapestAdmissibleDesign) {
    test::AngRegelbau b = test::kranregeln(11, {6, 8, 10, 12, 15});
    b.liste(1, {600, 800, 1000}).liste(2, {6, 8}).liste(3, {600}).liste(4, {10, 15});
    b.liste(5, {400, 500, 600}).liste(6, {8, 12}).liste(7, {6});
    b.regel(1, 2, {7, 0, 0, 0, 0, 0, 300, 0});
    test::AngAuftragOptionen o;
    o.kran = true;
    auto a = std::make_unique<Auftragswertesatz>();
    auto ein = core::ListInput::fromString(test::auftragsdatei(o));
    AUFTRAGSWERTELESEN(ein, 40.0f, *a);
    a->auftragsbeschleunigung1 = a->auftragsbeschleunigung2 = 0.3f;
    const Bewertungsregeln br = bewertungsregeln(b.r, *a);

    // Every design evaluated in process.
    auto k = std::make_unique<Bewertungskontext>();
    float billigst = 1e30f;
    Indexvektor bester;
    int zulaessig = 0;
    for (int i1 = 1; i1 <= 3; ++i1)
        for (int i2 = 1; i2 <= 2; ++i2)
            for (int i4 = 1; i4 <= 2; ++i4)
                for (int i5 = 1; i5 <= 3; ++i5)
                    for (int i6 = 1; i6 <= 2; ++i6) {
                        Indexvektor t = test::index({i1, i2, 1, i4, i5, i6});
                        float AS = 0, ok = 0;
                        RESTRIKTION(b.r, t, AS, ok);
                        ASSERT_EQ(ok, 1.0f);
                        Entwurf e;
                        GRNAM(b.r, t, AS, e);
                        if (!BEWERTE(br, e, Bewertungsform::JaNein, *k, 1e9f)) continue;
                        ++zulaessig;
                        if (k->testaufwand < billigst) {
                            billigst = k->testaufwand;
                            bester = t;
                        }
                    }
    ASSERT_GT(zulaessig, 1);
    ASSERT_LT(zulaessig, 72);

    for (int arbeiter : {1, 8}) {
        Werkbank wb(arbeiter);
        Auswerter aw(wb, [&] { return std::make_unique<AngKontext>(br); });
        Suchergebnis s = Suche::OPTIMIERE(b.r, aw, 0.0f);
        ASSERT_GE(s.optstatus, 0.0f) << arbeiter;
        Indexvektor best = s.bestindex;
        float aufwand = s.optaufwand, AS = s.AS;
        Suche::ABOPTIMIERUNG(b.r, aw, best, aufwand, AS);
        EXPECT_EQ(aufwand, billigst) << arbeiter;
        for (int i = 1; i <= 11; ++i) EXPECT_EQ(best(i), bester(i)) << arbeiter << " slot " << i;
    }
}

struct Lauf {
    optimiser::test::Prozessergebnis p;
    std::string rueckgabe, traeger;
};

// Rule inputs of a run: the sample's own, or the generator's (see AngBeispiele.h), whose
// plates, costs and limits the hand computations below take.
enum class Regeln { Beispiel, Erfunden };

// The sample's order file as shipped, or without its wheel record (test::ohneRadsatz).
enum class Auftrag { Beispiel, OhneRadsatz };

// One real run on a copy of the sample's optimiser folder (a blank in its path).
Lauf starte(int code, int arbeiter, const std::string& nachbessern = "",
            const std::string& werkstoffe = "", Regeln regeln = Regeln::Beispiel,
            Auftrag auftrag = Auftrag::OhneRadsatz) {
    core::test::TempDir dir;
    const fs::path ordner = dir.path() / "Opt Daten/";
    fs::create_directories(ordner);
    for (const auto& f :
         fs::directory_iterator(fs::path(TORVEL_EPROJEKTE) / "Winkelkatzkran" / "optimierung"))
        fs::copy_file(f.path(), ordner / f.path().filename());
    const std::string n = std::to_string(code) + ".dat";
    if (auftrag == Auftrag::OhneRadsatz)
        optimiser::test::schreibeDatei(
            ordner / "auftragswerte0.dat",
            test::ohneRadsatz(optimiser::test::liesDatei(ordner / "auftragswerte0.dat")));
    if (regeln == Regeln::Erfunden) {
        optimiser::test::schreibeDatei(ordner / ("regelwerte" + n), test::beispielregeln(code));
        optimiser::test::schreibeDatei(ordner / ("regelWstwerte" + n), test::beispielwerkstoffe());
    }
    if (!nachbessern.empty()) fs::remove(ordner / nachbessern);
    if (!werkstoffe.empty())
        optimiser::test::schreibeDatei(ordner / ("regelWstwerte" + n), werkstoffe);
    std::string pfad = ordner.string();
    std::replace(pfad.begin(), pfad.end(), ' ', '?');
    optimiser::test::schreibeDatei(ordner / "EOPTÜbergabe.dat",
                                   pfad + "\r\n" + std::to_string(code) + "\r\n");
    std::string uebergabe = (ordner / "EOPTÜbergabe.dat").string();
    std::replace(uebergabe.begin(), uebergabe.end(), ' ', '?');
    Lauf l;
    l.p = optimiser::test::starte(TORVELOPTANG_EXECUTABLE, {uebergabe}, dir.path(), 20.0,
                                  {"TORVELOPT_WORKERS=" + std::to_string(arbeiter)});
    if (fs::exists(ordner / "EOPTRückgabefile0.dat"))
        l.rueckgabe = optimiser::test::liesDatei(ordner / "EOPTRückgabefile0.dat");
    const fs::path girder = ordner / ("girder" + std::to_string(code));
    if (fs::exists(girder)) l.traeger = optimiser::test::liesDatei(girder);
    return l;
}

// On the sample's order as shipped, with the report's wheel forces, the forms of its trolley
// (strut flag 0: codes above 200) find a design; 15 and 115, which the page offers only to a
// trolley with struts, find none on it and end with -1. Every run repeats byte for byte.
TEST(AngProzess, SampleRunsFindADesignAndRepeatByteForByte) {
    for (int code : test::BEISPIELCODES) {
        const Lauf eins = starte(code, 1, "", "", Regeln::Beispiel, Auftrag::Beispiel),
                   acht = starte(code, 8, "", "", Regeln::Beispiel, Auftrag::Beispiel);
        EXPECT_EQ(eins.rueckgabe, acht.rueckgabe) << code;
        if (code < 200) {
            EXPECT_EQ(eins.p.exitStatus, 0) << code;
            EXPECT_EQ(eins.rueckgabe.substr(0, 16), "   -1.000000    ") << code;
            EXPECT_TRUE(eins.traeger.empty()) << code;
            continue;
        }
        ASSERT_EQ(eins.p.exitStatus, 0) << code << eins.p.konsole;
        EXPECT_EQ(acht.p.exitStatus, 0) << code;
        EXPECT_LT(eins.p.sekunden, optimiser::test::zeitgrenze) << code;
        EXPECT_GE(std::stof(eins.rueckgabe), 0.0f) << code << " " << eins.rueckgabe;
        const auto seite = core::rückgabezeilelesen(eins.rueckgabe);
        ASSERT_TRUE(seite) << code << " " << eins.rueckgabe;
        EXPECT_GE(seite->status, 0) << code;
        EXPECT_GT(seite->kosten, 0) << code;
        const std::string nummer = std::to_string(code);
        EXPECT_EQ(eins.traeger.substr(0, 7), std::string(5 - nummer.size(), ' ') + nummer + "\r\n")
            << code;
        EXPECT_EQ(eins.rueckgabe, acht.rueckgabe) << code;
        EXPECT_EQ(eins.traeger, acht.traeger) << code;
        EXPECT_EQ(starte(code, 1, "", "", Regeln::Beispiel, Auftrag::Beispiel).traeger,
                  eins.traeger)
            << code;
    }
}

// The return line's cost by hand from the girder file, on the generator's rules with the
// sample's order: plates 7.85e-9 t/mm³ over 14 000 mm with the cost factors S355J2 1.15, S235J2 1,
// the four stiffeners' 0.004 t each (the 60 × 6 entry), diaphragms 8 mm every 2000 mm as HS2 × AS
// weighted by the top flange's factor.
TEST(AngProzess, CostAndServiceabilityFromTheGirderFile) {
    Auftragswertesatz auftrag;
    auto text = core::ListInput::fromString(optimiser::test::liesDatei(
        fs::path(TORVEL_EPROJEKTE) / "Winkelkatzkran" / "optimierung" / "auftragswerte0.dat"));
    AUFTRAGSWERTELESEN(text, 60, auftrag);
    ASSERT_EQ(auftrag.starrefuehrung, 0);
    for (int code : test::BEISPIELCODES) {
        const Lauf l = starte(code, 2, "", "", Regeln::Erfunden);
        ASSERT_EQ(l.p.exitStatus, 0) << code;
        const auto z = optimiser::test::zeilen(l.traeger);
        auto wert = [&](std::size_t i) { return std::stof(z.at(i)); };
        const float BO = wert(2), TO = wert(3), BU = wert(4), TU = wert(5), HS = wert(6);
        const float TS1 = wert(7), AS = wert(8), TS2 = wert(9);
        const bool winkel = code > 200, profil = core::mitHProfil(code);
        const float HS2 = winkel ? wert(10) : HS;
        // flag, rail width and height, then the two track-bar values or the 2, the profile
        std::size_t i = (winkel ? 11 : 10) + 3 + (winkel ? 2 : 1) + (profil ? 5 : 0);
        ASSERT_EQ(z.at(i), "    4") << code;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(wert(i + 3 + 5 * k), 60.0f) << code;
        i += 1 + 20 + 8;
        auto faktor = [&](std::size_t n) { return z.at(n) == " \"S355J2\"" ? 1.15f : 1.0f; };
        const float kug = faktor(i), kog = faktor(i + 1), ks = faktor(i + 2), ks2 = faktor(i + 3);
        EXPECT_EQ(kog, 1.15f) << code;
        const double L = auftrag.spannweite;  // 14 000 mm
        const double platten =
            (HS * TS1 * ks + HS2 * TS2 * ks2 + BU * TU * kug + BO * TO * kog) * L * 7.85e-9;
        const double schott = kog * (L * 77.0085e-9 * 8 / 2000) * HS2 * AS / 9.81;
        const double hand = platten + 4 * 0.004 + schott;
        const std::string r = l.rueckgabe;
        const float kosten = std::stof(r.substr(r.find_first_not_of(' ', 12)));
        EXPECT_NEAR(kosten, hand, 3e-6) << code << " " << r;

        // Deflections and frequencies by hand from the file's area and second moments (E 206 100,
        // the shipped order's three numerators, no rigid guidance) meet span/800, span/1000, 2
        // and 3 Hz.
        const int n = code == 15 || code == 215 ? 12 : 14;
        const std::size_t q = z.size() - 7 * n - 16;
        ASSERT_EQ(z.at(q), z.at(0)) << code;
        const double F = wert(q + 2), IY = wert(q + 6), IZ = wert(q + 7);
        const double g = 9.81, L3 = L * L * L, EI = 206100.0 * IY, K = 48 * EI;
        const double Wq = F * L * 77.0085e-9 + HS2 * AS * (L * 77.0085e-9 * 8 / 2000);
        const double zusatz = auftrag.biegezusatzlast, einzel = auftrag.biegeeinzellast;
        const double fq = (L3 * Wq * 13.0209 + zusatz) / EI, fa = einzel / EI,
                     dL = auftrag.biegelast / EI;
        const double ma = K * fa / (L3 * g), mb = K * dL / (L3 * g);
        const double mq = fq * 384 * EI / (g * 5 * L3);
        const double fv = std::sqrt(K * 1000 / ((0.4857 * mq + ma + mb) * L3)) / 6.28319;
        const double mz = zusatz / (L3 * g * 13.020833) * 1000, me = einzel * 48 / (L3 * g);
        const double fh =
            std::sqrt(100 * 206100.0 * IZ / ((0.45 * (mz + mq) + me) * L3) * 1000) / 6.28319;
        EXPECT_LE(fq + dL + fa, L / 800) << code;
        EXPECT_LE(dL, L / 1000) << code;
        EXPECT_GE(fv, 2.0) << code;
        EXPECT_GE(fh, 3.0) << code;
    }
}

// A thickness a material choice does not list rejects the candidates that need it; the run
// goes on. Without a 10 mm line in S235 (bottom flange, web 1) a design is still found;
// without 8 mm the start design is rejected and the search finds nothing from it, so it starts
// again with every plate at its group's last choice (S355 for the bottom flange) and finds a
// design there.
TEST(AngProzess, AMissingMaterialLineRejectsTheCandidateOnly) {
    struct Fall {
        const char* zeile;
        bool gefunden;
    } faelle[] = {{"10 235 0 1", true}, {"8 235 0 1", true}};
    for (const auto& f : faelle) {
        std::string w = test::beispielwerkstoffe();
        w.replace(w.find(f.zeile), 1, "7");
        const Lauf l = starte(15, 2, "", w, Regeln::Erfunden);
        EXPECT_EQ(l.p.exitStatus, 0) << f.zeile << l.p.konsole;
        EXPECT_EQ(std::stof(l.rueckgabe) >= 0.0f, f.gefunden) << f.zeile << l.rueckgabe;
        EXPECT_EQ(l.traeger.empty(), !f.gefunden) << f.zeile;
    }
}

// A rule file whose code differs from the transfer file's: the girder file takes the rule
// file's code, the run goes on.
TEST(AngProzess, GirderFileNamedByTheRuleFilesCode) {
    core::test::TempDir dir;
    const fs::path ordner = dir.path() / "opt/";
    fs::create_directories(ordner);
    optimiser::test::schreibeDatei(ordner / "regelwerte15.dat", test::beispielregeln(215));
    optimiser::test::schreibeDatei(ordner / "regelWstwerte15.dat", test::beispielwerkstoffe());
    optimiser::test::schreibeDatei(ordner / "auftragswerte0.dat", test::beispielauftrag());
    optimiser::test::schreibeDatei(ordner / "EOPTÜbergabe.dat", ordner.string() + "\r\n15\r\n");
    const auto p = optimiser::test::starte(TORVELOPTANG_EXECUTABLE,
                                           {(ordner / "EOPTÜbergabe.dat").string()}, dir.path());
    EXPECT_EQ(p.exitStatus, 0) << p.konsole;
    EXPECT_TRUE(fs::exists(ordner / "girder215"));
    EXPECT_FALSE(fs::exists(ordner / "girder15"));
}

// The real TORVELCALC reads the girder file's section description as its order (up to the
// intermediate-bending percentage and the diaphragm spacing). Computed for side 1 (codes below
// 200 carry the side in the line after the rail), its values mirrored as the search mirrors
// them are the file's: YS and apsi change sign, ZS stands with its own sign (the engine
// writes -ZS); values 4 and 6 of every point and value 3 of the points but 1, 4, 5 and 8.
TEST(AngProzess, SectionValuesAreTheEnginesMirrored) {
    for (int code : test::BEISPIELCODES) {
        const Lauf l = starte(code, 2);
        ASSERT_EQ(l.p.exitStatus, 0) << code;
        const auto z = optimiser::test::zeilen(l.traeger);
        const bool winkel = code > 200, profil = core::mitHProfil(code);
        const std::size_t seite = 13, ende = (winkel ? 11 : 10) + 3 + (winkel ? 2 : 1) +
                                             (profil ? 5 : 0) + 1 + 20 + 2;
        std::string auftrag;
        for (std::size_t i = 0; i < ende; ++i)
            auftrag += (!winkel && i == seite ? std::string("1") : z.at(i)) + "\r\n";
        if (!winkel) {
            ASSERT_EQ(z.at(seite), "    2") << code;
        }
        const auto e = section::test::engineLauf(auftrag);
        const int n = code == 15 || code == 215 ? 12 : 14;
        ASSERT_EQ(e.size(), 18u + 7u * static_cast<std::size_t>(n)) << code << " " << e.at(0);
        const std::size_t q = z.size() - 7 * static_cast<std::size_t>(n) - 16;
        auto zahl = [](const std::string& t) { return std::stof(t); };
        for (std::size_t i = 2; i <= 7; ++i) EXPECT_EQ(z[q + i], e[i]) << code << " value " << i;
        EXPECT_EQ(zahl(z[q + 8]), -zahl(e[8])) << code;    // YS
        EXPECT_EQ(zahl(z[q + 9]), -zahl(e[9])) << code;    // ZS itself; the engine writes -ZS
        EXPECT_EQ(zahl(z[q + 10]), -zahl(e[10])) << code;  // apsi
        for (int p = 1; p <= n; ++p)
            for (int j = 1; j <= 7; ++j) {
                const bool dreht =
                    j == 4 || j == 6 || (j == 3 && p != 1 && p != 4 && p != 5 && p != 8);
                const float ours = zahl(z[q + 16 + 7 * (p - 1) + (j - 1)]);
                const float engine = zahl(e[18 + 7 * (p - 1) + (j - 1)]);
                EXPECT_EQ(ours, dreht ? -engine : engine)
                    << code << " point " << p << " value " << j;
            }
    }
}

TEST(AngProzess, InputFailuresEndWithTheirRecord) {
    struct Fall {
        const char* fehlt;
        float code;
    } faelle[] = {{"regelwerte15.dat", Fehlercode::REGELDATEI},
                  {"regelWstwerte15.dat", Fehlercode::REGELDATEI},
                  {"auftragswerte0.dat", Fehlercode::AUFTRAGSDATEI}};
    for (const auto& f : faelle) {
        const Lauf l = starte(15, 1, f.fehlt);
        EXPECT_EQ(l.p.exitStatus, AUSGANG_FEHLER) << f.fehlt;
        EXPECT_EQ(std::stof(l.rueckgabe), f.code) << f.fehlt << ": " << l.rueckgabe;
        // The page reads the failure's own code and, from the blank item, no cost.
        const auto seite = core::rückgabezeilelesen(l.rueckgabe);
        ASSERT_TRUE(seite) << f.fehlt << ": " << l.rueckgabe;
        EXPECT_EQ(seite->status, f.code) << f.fehlt;
        EXPECT_EQ(seite->kosten, 0) << f.fehlt;
        EXPECT_TRUE(l.traeger.empty()) << f.fehlt;
    }
}

}  // namespace
}  // namespace torvel::optimiser::ang
