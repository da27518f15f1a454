// TorvelStore: the component database editor, started by the launcher.
#include "common/DesktopMain.h"
#include "database/Datenbank.h"

int main(int argc, char* argv[]) {
    using namespace torvel;
    return common::desktopprogramm<database::Datenbank>(argc, argv, common::Hintergrund::weiß);
}
