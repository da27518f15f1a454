// The report window's number boxes met by a person at a real X server
// (project/tests/Berichtsperson.h).
#include <gtest/gtest.h>

#include "project/tests/Berichtsperson.h"
#include "solo/pages/EProjekt.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

TEST(SoloBerichtUnterX, ReportWindowLogoSizeAndStartPage) {
    test::Soloinstallation inst;
    EProjekt haupt;
    ASSERT_TRUE(haupt.laden());
    project::test::berichtsfensterprüfen(haupt, inst.projekt(), inst.daten() / "logoxy");
}

}  // namespace
}  // namespace torvel::solo
