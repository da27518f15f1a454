// TorvelCodex: the design-rules editor, started by the launcher.
#include "common/DesktopMain.h"
#include "rules/Regeln.h"

int main(int argc, char* argv[]) {
    using namespace torvel;
    return common::desktopprogramm<rules::Regeln>(argc, argv, common::Hintergrund::fensterfarbe);
}
