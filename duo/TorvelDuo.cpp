// TorvelDuo: the double-girder project program, started by the launcher.
#include "common/DesktopMain.h"
#include "duo/pages/ZProjekt.h"

int main(int argc, char* argv[]) {
    using namespace torvel;
    return common::desktopprogramm<duo::ZProjekt>(argc, argv,
                                                  common::Hintergrund::weißnachdemstart);
}
