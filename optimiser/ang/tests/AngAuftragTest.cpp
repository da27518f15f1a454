#include <gtest/gtest.h>

#include <memory>

#include "AngFaelle.h"
#include "core/Krantyp.h"
#include "optimiser/ang/AngAuftrag.h"
#include "optimiser/common/RunFrame.h"

namespace torvel::optimiser::ang {
namespace {

using test::AngAuftragOptionen;

std::unique_ptr<Auftragswertesatz> lies(const AngAuftragOptionen& o, float schiene = 40.0f) {
    auto a = std::make_unique<Auftragswertesatz>();
    auto ein = core::ListInput::fromString(test::auftragsdatei(o));
    AUFTRAGSWERTELESEN(ein, schiene, *a);
    return a;
}

TEST(AngAuftrag, WheelDataSpreadingAndTheCommonRecords) {
    auto a = lies({});
    EXPECT_EQ(a->spannweite, 14000.0f);  // written with a minus sign
    EXPECT_EQ(a->krantyp, core::Krantyp::einträgerWinkelkatze);
    EXPECT_EQ(a->querkraftort, 400.0f);
    EXPECT_EQ(a->radlastschalter, 1);
    EXPECT_EQ(a->radkatze, 1);
    EXPECT_EQ(a->radlastzuschlag1, 1.15f);
    EXPECT_EQ(a->radlastzuschlag2, 1.3f);
    EXPECT_EQ(a->radlastkatze, 10.0f);
    EXPECT_EQ(a->radlastlast, 20.0f);
    EXPECT_EQ(a->katzraddurchmesser, 250.0f);
    EXPECT_EQ(a->katzradzahl, 4);
    EXPECT_EQ(a->radrandabstand, 30.0f);
    EXPECT_EQ(a->katzhebelh, 500.0f);
    EXPECT_EQ(a->katzhebelv, 600.0f);
    EXPECT_EQ(a->lasthebelh, 700.0f);
    EXPECT_EQ(a->lasthebelv, 800.0f);
    EXPECT_EQ(a->lastausbreitung, 105.0f);  // 250 mm wheel on a 40 mm rail: 2·40 + 25
    EXPECT_EQ(a->kranmasse, 8000.0f);
    EXPECT_EQ(a->gamman, 1.1f);
    EXPECT_EQ(a->stossenergie, 0.125f);
    EXPECT_EQ(a->auftragsschnittgroessen(1, 1), 101.0f);
    EXPECT_EQ(a->auftragsschnittgroessen(7, 4), 704.0f);
    EXPECT_EQ(a->auftragsschnittgroessen(3, 9), 0.0f);  // indoors
    EXPECT_EQ(a->biegelast, 1.306692e15f);
    // derived masses with the span's magnitude: 48·2e13 / (14000³·9.81)
    EXPECT_FLOAT_EQ(a->masseeinzellast, 48 * 2e13f / (14000.0f * 14000.0f * 14000.0f * 9.81f));
    EXPECT_EQ(a->nahtdetailzahl, 23);
    EXPECT_EQ(a->grenzschwingbreite(23), 230.0f);
    EXPECT_EQ(a->nahtoption, 1);
    EXPECT_EQ(a->bearbeiter, "Ingenieur");
    EXPECT_EQ(a->datum, "18.12.2026");
}

TEST(AngAuftrag, WithoutWheelDataTheMassRecordFollowsTheWheelLoads) {
    AngAuftragOptionen o;
    o.radlastschalter = 0;
    o.katzen = 2;
    o.radkatze = 2;
    o.imfreien = 1;
    o.nahtdetails = 22;
    auto a = lies(o, 30.0f);
    EXPECT_EQ(a->radlastschalter, 0);
    EXPECT_EQ(a->katzradzahl, 0);
    EXPECT_EQ(a->radrandabstand, 0.0f);
    EXPECT_EQ(a->katzhebelh + a->katzhebelv + a->lasthebelh + a->lasthebelv, 0.0f);
    EXPECT_EQ(a->lastausbreitung, 85.0f);  // computed all the same
    EXPECT_EQ(a->kranmasse, 8000.0f);
    EXPECT_EQ(a->fi2(2), 3.1f);
    // two trolleys: six values a row
    EXPECT_EQ(a->auftragsschnittgroessen(1, 6), 106.0f);
    EXPECT_EQ(a->auftragsschnittgroessen(7, 6), 706.0f);
    EXPECT_EQ(a->auftragsschnittgroessen(7, 9), 907.0f);
    EXPECT_EQ(a->windmomentrad, 250.0f);  // read, not used
    EXPECT_EQ(a->nahtdetailzahl, 22);
}

// The wheel record after the date is read where it stands; an older file without it reads as
// before and leaves the optimiser on its own couple of the trolley's levers.
TEST(AngAuftrag, WheelRecordAfterTheDateIsOptional) {
    EXPECT_FALSE(lies({})->winkelrad);
    AngAuftragOptionen o;
    o.winkelrad = "120.5,-40,500,600,700,800,30,2";
    auto a = lies(o);
    ASSERT_TRUE(a->winkelrad);
    EXPECT_EQ(a->radmomentkatze, 120.5f);
    EXPECT_EQ(a->radmomentlast, -40.0f);
    EXPECT_EQ(a->hebelL7, 500.0f);
    EXPECT_EQ(a->hebelL8, 600.0f);
    EXPECT_EQ(a->hebelL9, 700.0f);
    EXPECT_EQ(a->hebelL10, 800.0f);
    EXPECT_EQ(a->strebenabstand, 30.0f);
    EXPECT_EQ(a->strebenzahl, 2);
    EXPECT_EQ(a->datum, "18.12.2026");
}

TEST(AngAuftrag, SpreadingLengthOfTheWheelLoad) {
    struct Fall {
        float durchmesser, schiene, laenge;
    } faelle[] = {{400, 30, 100}, {600, 30, 110}, {500, 30, 110}, {250, 40, 105}, {0, 40, 80}};
    for (const auto& f : faelle)
        EXPECT_EQ(lastausbreitung(f.durchmesser, f.schiene), f.laenge) << f.durchmesser;
}

TEST(AngAuftrag, FilesThatGiveNoUsableOrderAreRefused) {
    auto mit = [](auto aendern) {
        AngAuftragOptionen o;
        aendern(o);
        return test::auftragsdatei(o);
    };
    struct Fall {
        const char* was;
        std::string text;
    } faelle[] = {
        {"positive first value", mit([](auto& o) { o.erster = 14000; })},
        {"span 0", mit([](auto& o) { o.erster = 0; })},
        {"no trolley", mit([](auto& o) { o.katzen = 0; })},
        {"four trolleys", mit([](auto& o) { o.katzen = 4; })},
        {"governing trolley 2 of 1", mit([](auto& o) { o.radkatze = 2; })},
        {"wheel data without wheels", mit([](auto& o) { o.katzradzahl = 0; })},
        {"24 weld details", mit([](auto& o) { o.nahtdetails = 24; })},
        {"wheel record without wheels", mit([](auto& o) { o.winkelrad = "1,2,3,4,5,6,7,0"; })},
        {"buffer without a finite force",
         mit([](auto& o) { o.puffer = "0,200000,1.5,1.25,.125"; })},
        {"cut in the table", mit([](auto&) {}).substr(0, 200)},
        {"garbage", "-14000\r\n1\r\nx\r\n"},
        {"empty", ""},
    };
    for (const auto& f : faelle) {
        Auftragswertesatz a;
        auto ein = core::ListInput::fromString(f.text);
        try {
            AUFTRAGSWERTELESEN(ein, 40.0f, a);
            ADD_FAILURE() << f.was << ": read";
        } catch (const Laufende& e) {
            EXPECT_EQ(e.FEHLERCODE, Fehlercode::AUFTRAGSDATEI) << f.was;
        }
    }
}

}  // namespace
}  // namespace torvel::optimiser::ang
