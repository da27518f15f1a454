// The installed TorvelSect ends its process on its way out.
#include "launcher/tests/Programmende.h"

TEST(TorvelSectEnde, TheWayOutEndsTheProcessAndStartsTheLauncher) {
    torvel::launcher::test::wegheraus("TorvelSect", "Querschnitte");
}
