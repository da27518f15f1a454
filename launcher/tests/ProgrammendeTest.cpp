// The installed TorvelHub, started by the starter, ends its process on each of its ways out:
// its close box, and a program start from its buttons.
#include "common/Handover.h"
#include "launcher/Programmstart.h"
#include "launcher/tests/Programmende.h"

namespace torvel::launcher::test {
namespace {

struct Ausgang {
    const char* druck;     // what TORVEL_TEST_CLICK presses
    const char* programm;  // the program it starts, or null
};

class TorvelHubEnde : public ::testing::TestWithParam<Ausgang> {};

TEST_P(TorvelHubEnde, TheWayOutEndsTheProcess) {
    const fs::path quelle = fs::path(TORVEL_BUILD_DIR) / "exefiles" / "TorvelHub";
    ASSERT_TRUE(fs::exists(quelle)) << quelle;
    Installation inst;
    inst.standins();
    fs::copy_file(quelle, inst.exefiles / "TorvelHub", fs::copy_options::overwrite_existing);
    inst.mitAdministrator();
    // Back from another program: logged in by the hand-over.
    ASSERT_TRUE(common::writeHandover(inst.daten, {"Administrator", "D", std::nullopt},
                                      common::UserCommas::AsTyped));

    ::setenv("TORVEL_TEST_CLICK", GetParam().druck, 1);
    const bool gestartet = starter(inst.root);
    ::unsetenv("TORVEL_TEST_CLICK");
    ASSERT_TRUE(gestartet);
    const pid_t id = kindprozess("TorvelHub");
    ASSERT_NE(id, 0) << "TorvelHub was not started";

    const std::optional<int> status = endeabwarten(id, std::chrono::seconds(20));
    ASSERT_TRUE(status.has_value()) << "TorvelHub still ran after its way out";
    EXPECT_EQ(*status, 0);
    if (GetParam().programm) {
        const std::string record = inst.aufzeichnung(GetParam().programm);
        EXPECT_NE(record.find("handover=\"Administrator\"\r\n\"D\""), std::string::npos) << record;
    }
}

INSTANTIATE_TEST_SUITE_P(Ausgänge, TorvelHubEnde,
                         ::testing::Values(Ausgang{"close", nullptr},
                                           Ausgang{"Datenbank", "TorvelStore"},
                                           Ausgang{"Querschnitte", "TorvelSect"}),
                         [](const auto& info) { return std::string(info.param.druck); });

}  // namespace
}  // namespace torvel::launcher::test
