// The installed TorvelCodex ends its process, and its backdrop with it, on its way out.
#include "launcher/tests/Programmende.h"

TEST(TorvelCodexEnde, TheWayOutEndsTheProcessAndStartsTheLauncher) {
    torvel::launcher::test::wegheraus("TorvelCodex", "Konstruktionsregeln");
}
