// Every number cell of TorvelDuo's grids met at the keyboard: a text that is no number or not
// finite, or one out of its column's range, leaves the cell with its own value, and Accept then
// writes the project's files as an Accept of the values typed again wrote them.
#include <gtest/gtest.h>

#include <QApplication>

#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/Grid.h"
#include "project/tests/Zahlfeldprobe.h"

namespace torvel::duo {
namespace {

using Tasten = std::vector<int16_t>;

struct Fall {
    std::string projekt;
    Tasten tasten;
};

class DuoZahlzellen : public ::testing::TestWithParam<Fall> {};

TEST_P(DuoZahlzellen, RefusedEntriesLeaveEveryCellAndFileAsItWas) {
    const Fall& fall = GetParam();
    test::Duoinstallation inst(fall.projekt);
    inst.übergeben("Torvel");
    ZProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    // The coupling tab belongs to the crane type with a coupled girder.
    if (fall.tasten.back() == 55) haupt.z.krantyp = core::Krantyp::zweiträgerAchtrad;
    project::test::tabprüfen(haupt, inst.dialoge, inst.projekt(), fall.tasten,
                             project::test::zellenprobe);
}

INSTANTIATE_TEST_SUITE_P(Grids, DuoZahlzellen,
                         ::testing::Values(Fall{"Zweiträger", {5, 52}}, Fall{"Zweiträger", {5, 54}},
                                           Fall{"Zweiträger8", {5, 55}}),
                         [](const auto& info) {
                             std::string name = project::test::tabname(info.param.tasten);
                             return name + (info.param.projekt == "Zweiträger8" ? "_8" : "");
                         });

// A value outside its column's range: nothing of it written.
struct Grenzfall {
    Tasten tasten;
    const char* gitter;
    int spalte;
    const char* eingabe;
    int16_t meldung;
};

class DuoZellengrenzen : public ::testing::TestWithParam<Grenzfall> {};

TEST_P(DuoZellengrenzen, OutOfRangeCellKeepsItsValueAndIsNeverWritten) {
    const Grenzfall& fall = GetParam();
    test::Duoinstallation inst("Zweiträger");
    inst.übergeben("Torvel");
    ZProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    const project::test::Probe grenzen =
        project::test::grenzprobe(fall.gitter, fall.spalte, fall.eingabe, fall.meldung);
    project::test::tabprüfen(haupt, inst.dialoge, inst.projekt(), fall.tasten, grenzen);
}

// The bolt data take no negative value.
INSTANTIATE_TEST_SUITE_P(Grids, DuoZellengrenzen,
                         ::testing::Values(Grenzfall{{5, 52}, "Flexgrid(7)", -1, "-5", 12},
                                           Grenzfall{{5, 54}, "Flexgrid(7)", -1, "-0.5", 12}),
                         [](const auto& info) {
                             return project::test::tabname(info.param.tasten);
                         });

}  // namespace
}  // namespace torvel::duo
