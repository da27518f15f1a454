#pragma once
// The sample Zweiträger handed over by the launcher and loaded in TorvelDuo's main window, for
// the sequences a person walks at a real X server.
#include <gtest/gtest.h>

#include <QPushButton>
#include <cstdint>
#include <vector>

#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/tests/Person.h"

namespace torvel::duo::test {

class DuoFolgenUnterX : public ::testing::Test {
  protected:
    void SetUp() override {
        inst.übergeben("Torvel");
        ASSERT_TRUE(haupt.laden());
    }
    // The window shown and the tab opened by the person's clicks on its buttons.
    void öffnen(platform::test::Person& p, const std::vector<int16_t>& tasten) {
        haupt.show();
        for (int16_t taste : tasten) p.klicken(haupt.tastenreihe(taste));
    }

    Duoinstallation inst{"Zweiträger"};
    ZProjekt haupt;
};

}  // namespace torvel::duo::test
