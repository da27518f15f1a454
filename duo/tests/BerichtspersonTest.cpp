// The report window's number boxes met by a person at a real X server
// (project/tests/Berichtsperson.h).
#include <gtest/gtest.h>

#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duofolgen.h"
#include "duo/tests/Duoinstallation.h"
#include "project/tests/Berichtsperson.h"

namespace torvel::duo {
namespace {

using test::DuoFolgenUnterX;

TEST_F(DuoFolgenUnterX, ReportWindowLogoSizeAndStartPage) {
    project::test::berichtsfensterprüfen(haupt, inst.projekt(), inst.daten() / "logoxy");
}

}  // namespace
}  // namespace torvel::duo
