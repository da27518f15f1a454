// TorvelSolo: the single-girder project program, started by the launcher.
#include "common/DesktopMain.h"
#include "solo/pages/EProjekt.h"

int main(int argc, char* argv[]) {
    using namespace torvel;
    return common::desktopprogramm<solo::EProjekt>(argc, argv,
                                                   common::Hintergrund::weißnachdemstart);
}
