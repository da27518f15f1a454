// Every command button of TorvelDuo's windows answers a click, on a sample project.
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "project/tests/Projekttasten.h"

namespace torvel::duo {
namespace {

TEST(ZProjektTasten, EveryCommandButtonOfEveryWindowHasItsClick) {
    test::Duoinstallation inst("Zweiträger");
    ZProjekt fenster;
    project::test::jedeTasteHatIhrenClick(fenster,
                                          {"ZProjekt", "Form0", "Form1", "Form3", "Form4"});
}

TEST(ZProjektTasten, PageWindowsRepeatTheMainWindowsRowInItsOrder) {
    test::Duoinstallation inst("Zweiträger");
    ZProjekt fenster;
    project::test::seitenreihenwiehauptfenster(fenster, core::Krantyp::zweiträger);
}

}  // namespace
}  // namespace torvel::duo
