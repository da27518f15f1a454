#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/Krantyp.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/solo/SoloAuftrag.h"

namespace torvel::optimiser::solo {
namespace {

// An order file as the page writes it; table cells hold 100·row + column (cantilever
// tables 1000 and 2000 more), so every value shows where it was put.
struct Auftragstext {
    float erster = 12000;  // negative: suspension-crane block follows
    int krantyp = 2;
    int katzen = 1, radkatze = 1;
    int kragarmdaten = 1, kragarm1daten = 1, kragarm2daten = 1;
    int imfreien = 0;
    int nahtdetails = 22;
    std::string puffer = "0,200000,.5,1.25,.125";

    std::string text() const {
        std::ostringstream o;
        const char* nl = "\r\n";
        o << erster << nl;
        if (erster < 0) o << krantyp << nl << "2000,1500,9000,250,300,.2,0,1" << nl;
        o << "400" << nl << katzen << nl;
        for (int k = 1; k <= katzen; ++k)
            o << "1,2," << 1.1 + k << "," << 1.0 + k / 10.0 << ",5,6," << 0.1 * k << "," << 0.2 * k
              << "," << 0.9 + k / 100.0 << ",1.25,1.1,12" << nl;
        o << radkatze << ",60,1.15,1.05,1.3" << nl << "10,20,300,400" << nl;
        for (int k = 1; k <= katzen; ++k) o << 50 + 10 * k << nl;  // wheels from the flange edge
        o << "8000,5000,100,0,.4,12,14,16,1.5,1.15,1.1" << nl << puffer << nl;
        auto tabelle = [&](int plus) {
            for (int r = 1; r <= 7; ++r)
                for (int c = 1; c <= 2 * katzen + 2; ++c) o << 100 * r + c + plus << nl;
        };
        tabelle(0);
        if (erster < 0 && krantyp == 2) {
            o << kragarmdaten << nl;
            if (kragarmdaten == 1) {
                o << kragarm1daten << nl;
                if (kragarm1daten == 1) tabelle(1000);
                o << kragarm2daten << nl;
                if (kragarm2daten == 1) tabelle(2000);
            }
        }
        o << "8.1E13,2E13,1.306692E15" << nl;
        if (erster < 0 && krantyp == 2) o << "3E13,700,0.5" << nl;
        o << imfreien << nl;
        if (imfreien != 0) {
            for (int r = 1; r <= 7; ++r) o << 900 + r << nl;
            o << "3.5,0.004,250" << nl;
        }
        if (erster < 0 && krantyp == 2)
            for (int r = 1; r <= 7; ++r) o << 1000 + r << ", 99 extra" << nl;
        o << "42.5" << nl << "0.3" << nl << "1,2,3,4" << nl << nahtdetails << nl;
        for (int i = 1; i <= nahtdetails; ++i) o << 10 * i << nl;
        o << "1" << nl << "\"Anna Muster\"" << nl << "\"18.12.2026\"" << nl;
        return o.str();
    }
};

std::unique_ptr<Auftragswertesatz> lies(const std::string& text) {
    auto a = std::make_unique<Auftragswertesatz>();
    auto ein = core::ListInput::fromString(text);
    AUFTRAGSWERTELESEN(ein, *a);
    return a;
}

float fehlercode(const std::string& text) {
    try {
        lies(text);
    } catch (const Laufende& e) {
        return e.FEHLERCODE;
    }
    return 0;
}

TEST(SoloAuftrag, UnderslungCraneReadsNoCantileverBlock) {
    Auftragstext t;
    const auto a = lies(t.text());
    EXPECT_EQ(a->krantyp, core::Krantyp::einträgerUntergurtkatze);
    EXPECT_EQ(a->spannweite, 12000);
    EXPECT_EQ(a->kragarm1, 0);
    EXPECT_EQ(a->querkraftort, 400);
    EXPECT_FLOAT_EQ(a->fi2(1), 2.1f);
    EXPECT_FLOAT_EQ(a->fil, 0.91f);
    EXPECT_EQ(a->radrandabstand, 60);
    EXPECT_EQ(a->radrand(1), 60);  // each trolley's own line after the wheel-load values
    EXPECT_EQ(a->momentlast, 400);
    EXPECT_EQ(a->gamman, 1.1f);
    EXPECT_EQ(a->pufferkonstante, 200000);
    EXPECT_EQ(a->stossenergie, 0.125f);
    // one trolley: four columns per row, the rest stays 0
    EXPECT_EQ(a->auftragsschnittgroessen(1, 1), 101);
    EXPECT_EQ(a->auftragsschnittgroessen(7, 4), 704);
    EXPECT_EQ(a->auftragsschnittgroessen(3, 5), 0);
    EXPECT_EQ(a->auftragsschnittgroessen(3, 10), 0);
    EXPECT_EQ(a->biegelast, 1.306692e15f);
    EXPECT_EQ(a->biegekragarm, 0);
    EXPECT_EQ(a->nahtdetailzahl, 22);
    EXPECT_EQ(a->grenzschwingbreite(22), 220);
    EXPECT_EQ(a->nahtoption, 1);
    EXPECT_EQ(a->bearbeiter, "Anna Muster");
    EXPECT_EQ(a->datum, "18.12.2026");
    // derived masses by hand: 48·B/(L³·g) and B/(L³·g·13.020833)·1000
    const double L3 = 12000.0 * 12000.0 * 12000.0;
    EXPECT_NEAR(a->masselast, 48 * 1.306692e15 / (L3 * 9.81), 1e-2);
    EXPECT_NEAR(a->masseeinzellast, 48 * 2e13 / (L3 * 9.81), 1e-3);
    EXPECT_NEAR(a->massezusatzlast, 8.1e13 / (L3 * 9.81 * 13.020833) * 1000, 1e-2);
}

TEST(SoloAuftrag, SuspensionCraneReadsCantileversAndColumnTen) {
    Auftragstext t;
    t.erster = -12500;
    t.katzen = 2;
    t.radkatze = 2;
    t.imfreien = 2;  // any value but 0 reads the wind lines
    const auto a = lies(t.text());
    EXPECT_EQ(a->krantyp, core::Krantyp::einträgerHängekran);
    EXPECT_EQ(a->spannweite, 9000);  // the distance of the suspension points
    EXPECT_EQ(a->kragarm2, 1500);
    EXPECT_EQ(a->kragarmabzug, 250);
    EXPECT_FLOAT_EQ(a->massenexzentrizitaet, 0.2f);
    EXPECT_EQ(a->kragarm2ohnerad, 1);
    EXPECT_FLOAT_EQ(a->fi2(2), 3.1f);
    EXPECT_EQ(a->radrand(2), 70);
    EXPECT_EQ(a->auftragsschnittgroessen(7, 6), 706);
    EXPECT_EQ(a->kragarmschnittgroessen[0](2, 3), 1203);
    EXPECT_EQ(a->kragarmschnittgroessen[1](7, 6), 2706);
    EXPECT_EQ(a->biegekragarm, 3e13f);
    EXPECT_EQ(a->massekragarmfaktor, 0.5f);
    EXPECT_EQ(a->auftragsschnittgroessen(4, 9), 904);
    EXPECT_EQ(a->windmomentrad, 250);
    EXPECT_EQ(a->auftragsschnittgroessen(7, 10), 1007);
    EXPECT_EQ(a->ermuedungsradlast, 42.5f);
    EXPECT_EQ(a->ermmz2, 4);
}

TEST(SoloAuftrag, CantileverTablesFollowTheirFlags) {
    Auftragstext t;
    t.erster = -12500;
    t.kragarm1daten = 0;
    auto a = lies(t.text());
    EXPECT_EQ(a->kragarmschnittgroessen[0](2, 3), 0);
    EXPECT_EQ(a->kragarmschnittgroessen[1](2, 3), 2203);

    t.kragarmdaten = 0;
    a = lies(t.text());
    EXPECT_EQ(a->kragarm1daten, 0);
    EXPECT_EQ(a->kragarm2daten, 0);
    EXPECT_EQ(a->biegekragarm, 3e13f);

    // another crane type behind a negative first value: block read, steps of type 2 not
    t.kragarmdaten = 1;
    t.krantyp = 0;
    a = lies(t.text());
    EXPECT_EQ(a->spannweite, 9000);
    EXPECT_EQ(a->kragarm1, 2000);
    EXPECT_EQ(a->biegekragarm, 0);
    EXPECT_EQ(a->auftragsschnittgroessen(1, 10), 0);
}

TEST(SoloAuftrag, RefusesWhatTheRecordCannotHoldWithTheOrderCode) {
    struct Fall {
        const char* was;
        Auftragstext t;
    };
    std::vector<Fall> faelle;
    auto fall = [&](const char* was, auto aendern) {
        Auftragstext t;
        aendern(t);
        faelle.push_back({was, t});
    };
    fall("no trolley", [](Auftragstext& t) {
        t.katzen = 0;
        t.radkatze = 0;
    });
    fall("four trolleys", [](Auftragstext& t) { t.katzen = 4; });
    fall("governing trolley 0", [](Auftragstext& t) { t.radkatze = 0; });
    fall("governing trolley above the count", [](Auftragstext& t) { t.radkatze = 2; });
    fall("23 weld details", [](Auftragstext& t) { t.nahtdetails = 23; });
    fall("negative weld details", [](Auftragstext& t) { t.nahtdetails = -1; });
    fall("span 0", [](Auftragstext& t) { t.erster = 0; });
    fall("buffer constant 0", [](Auftragstext& t) { t.puffer = "0,0,.5,1.25,.125"; });
    fall("buffer exponent 0", [](Auftragstext& t) { t.puffer = "0,200000,0,1.25,.125"; });
    fall("buffer exponent above 1", [](Auftragstext& t) { t.puffer = "0,200000,1.5,1.25,.125"; });
    for (const auto& f : faelle) EXPECT_EQ(fehlercode(f.t.text()), -3.0f) << f.was;

    // suspension crane with a distance of 0 between the suspension points
    Auftragstext t;
    std::string text = t.text();
    t.erster = -1;
    text = t.text();
    text.replace(text.find("2000,1500,9000"), 14, "2000,1500,0000");
    EXPECT_EQ(fehlercode(text), -3.0f);
}

TEST(SoloAuftrag, CutOrGarbageFilesEndWithTheOrderCode) {
    const std::string ganz = Auftragstext{}.text();
    ASSERT_EQ(fehlercode(ganz), 0.0f);
    for (std::size_t laenge : {std::size_t{0}, ganz.size() / 3, ganz.size() - 14})
        EXPECT_EQ(fehlercode(ganz.substr(0, laenge)), -3.0f) << laenge;
    std::string kaputt = ganz;
    kaputt.replace(kaputt.find("400\r\n"), 3, "abc");
    EXPECT_EQ(fehlercode(kaputt), -3.0f);
    EXPECT_EQ(fehlercode("1e39\r\n"), -3.0f);  // no finite span
}

TEST(SoloAuftrag, MissingFileIsRefusedAndNotCreated) {
    const auto ordner = std::filesystem::temp_directory_path() / "solo_auftrag_fehlt";
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    Auftragswertesatz a;
    try {
        leseAuftrag(ordner.string() + "/", a);
        ADD_FAILURE() << "read a missing file";
    } catch (const Laufende& e) {
        EXPECT_EQ(e.FEHLERCODE, -3.0f);
    }
    EXPECT_FALSE(std::filesystem::exists(ordner / "auftragswerte0.dat"));
    { std::ofstream(ordner / "auftragswerte0.dat", std::ios::binary) << Auftragstext{}.text(); }
    leseAuftrag(ordner.string() + "/", a);
    EXPECT_EQ(a.spannweite, 12000);
    std::filesystem::remove_all(ordner);
}

}  // namespace
}  // namespace torvel::optimiser::solo
