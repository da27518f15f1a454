// TorvelTrack: the stand-alone wheel/rail contact calculator, started by the launcher.
#include "common/DesktopMain.h"
#include "wheelrail/RadSchiene.h"

int main(int argc, char* argv[]) {
    using namespace torvel;
    return common::desktopprogramm<wheelrail::RadSchiene>(argc, argv, common::Hintergrund::keiner);
}
