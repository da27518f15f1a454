// Every command button of TorvelSolo's windows answers a click, on a sample project.
#include "project/tests/Projekttasten.h"
#include "solo/pages/EProjekt.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

TEST(EProjektTasten, EveryCommandButtonOfEveryWindowHasItsClick) {
    test::Soloinstallation inst("sample");
    EProjekt fenster;
    project::test::jedeTasteHatIhrenClick(fenster,
                                          {"EProjekt", "Form0", "Form1", "Form3", "Form4"});
}

TEST(EProjektTasten, PageWindowsRepeatTheMainWindowsRowInItsOrder) {
    test::Soloinstallation inst("sample");
    EProjekt fenster;
    project::test::seitenreihenwiehauptfenster(fenster, core::Krantyp::einträgerWinkelkatze);
}

}  // namespace
}  // namespace torvel::solo
