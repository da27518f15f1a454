// TorvelPatch: the updater, started by the launcher's "Updates laden" in <install>/exefiles.
#include "common/DesktopMain.h"
#include "updater/Updatefenster.h"

int main(int argc, char* argv[]) {
    using namespace torvel;
    return common::desktopprogramm<updater::Update1>(argc, argv, common::Hintergrund::keiner);
}
