// The installed TorvelStore ends its process, and its backdrop with it, on its way out.
#include "launcher/tests/Programmende.h"

TEST(TorvelStoreEnde, TheWayOutEndsTheProcessAndStartsTheLauncher) {
    torvel::launcher::test::wegheraus("TorvelStore", "Datenbank");
}
