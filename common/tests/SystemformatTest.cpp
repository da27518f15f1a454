#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "common/Eingabe.h"
#include "common/Systemformat.h"

namespace torvel::common {
namespace {

class Datumsform : public ::testing::Test {
  protected:
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(Datumsform, FileDatesShowInTodaysForm) {
    struct Fall {
        QLocale::Language sprache;
        QLocale::Territory land;
        const char* gespeichert;
        const char* gezeigt;
    };
    // The German short form is dd.MM.yy, widened to four year digits; the C locale's is
    // d MMM yyyy.
    for (const Fall& f : {Fall{QLocale::German, QLocale::Germany, "17.12.2026", "17.12.2026"},
                          Fall{QLocale::German, QLocale::Germany, "7.3.2026", "07.03.2026"},
                          Fall{QLocale::German, QLocale::Germany, "19 Dec 2026", "19.12.2026"},
                          Fall{QLocale::C, QLocale::AnyTerritory, "17.12.2026", "17 Dec 2026"},
                          Fall{QLocale::C, QLocale::AnyTerritory, "2026-12-17", "17 Dec 2026"},
                          Fall{QLocale::German, QLocale::Germany, "Dezember", "Dezember"},
                          Fall{QLocale::German, QLocale::Germany, "", ""}}) {
        QLocale::setDefault(QLocale(f.sprache, f.land));
        EXPECT_EQ(datumanzeige(f.gespeichert), f.gezeigt) << f.gespeichert;
    }
}

// A number shows with a decimal point and no thousands sign on every desktop, and a box reads
// the text shown back as the same number: the German desktop's "11.728,2" and the English
// one's "11,728.2" each read as another number in the other language.
TEST(Zahlenform, NumbersShowWithAPointAndReadBackOnEveryDesktop) {
    for (const QLocale& gebiet :
         {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
          QLocale(QLocale::German, QLocale::Switzerland)}) {
        QLocale::setDefault(gebiet);
        const std::string wo = gebiet.name().toStdString();
        const core::NumberLocale format = systemZahlenformat();
        // The grouping places of a mask show no sign.
        EXPECT_EQ(core::formatMaskSingle(11728.2f, "###,###,##0.0#", format), "11728.2") << wo;
        EXPECT_EQ(core::formatMask(-1234567.25, "#,##0.00", format), "-1234567.25") << wo;
        EXPECT_EQ(zahlAlsText(0.125f), "0.125") << wo;
        EXPECT_EQ(zahlAlsText(1.5e-5f), "1.5E-05") << wo;
        for (const std::string& gezeigt : {core::formatMaskSingle(11728.2f, "###,##0.0", format),
                                           zahlAlsText(-2.75f), zahlAlsText(1.5e-5f)}) {
            std::string gelesen = gezeigt;
            EXPECT_TRUE(prüfezahleingabe(gelesen)) << gezeigt << " " << wo;
            EXPECT_FLOAT_EQ(core::textzuzahl(gelesen), core::textzuzahl(gezeigt)) << wo;
            EXPECT_NE(core::textzuzahl(gezeigt), 0.0f) << gezeigt << " " << wo;
        }
    }
    QLocale::setDefault(QLocale::c());
}

// Files keep today's date as dd.mm.yyyy on every desktop; a window shows it in its own form.
TEST_F(Datumsform, TodayIsStoredInOneFormWhateverTheLocale) {
    const QDate h = QDate::currentDate();
    const std::string gespeichert = h.toString("dd.MM.yyyy").toStdString();
    for (const QLocale& gebiet :
         {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France)}) {
        QLocale::setDefault(gebiet);
        EXPECT_EQ(heute(), gespeichert) << gebiet.name().toStdString();
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(datumanzeige(heute()), h.toString("d MMM yyyy").toStdString());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(datumanzeige(heute()), h.toString("M/d/yyyy").toStdString());
}

}  // namespace
}  // namespace torvel::common
