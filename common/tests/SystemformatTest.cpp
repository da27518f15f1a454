#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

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
