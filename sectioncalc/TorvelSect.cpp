// TorvelSect: the stand-alone section calculator, started by the launcher.
#include "common/DesktopMain.h"
#include "sectioncalc/NurQuerschnitt.h"

int main(int argc, char* argv[]) {
    using namespace torvel;
    return common::desktopprogramm<sectioncalc::NurQuerschnitt>(argc, argv,
                                                                common::Hintergrund::keiner);
}
