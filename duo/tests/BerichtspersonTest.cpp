// The report window's number boxes met by a person at a real X server
// (project/tests/Berichtsperson.h).
#include <gtest/gtest.h>

#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "project/tests/Berichtsperson.h"

namespace torvel::duo {
namespace {

TEST(DuoFolgenUnterX, ReportWindowLogoSizeAndStartPage) {
    test::Duoinstallation inst("Zweiträger");
    inst.übergeben("Torvel");
    ZProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    project::test::berichtsfensterprüfen(haupt, inst.projekt(), inst.daten() / "logoxy");
}

}  // namespace
}  // namespace torvel::duo
