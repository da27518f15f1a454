#pragma once
// Report print tests of the single-girder program: the shared recorder fixture with the print
// texts of the single-girder main window.
#include <filesystem>
#include <string>

#include "common/Programmumgebung.h"
#include "project/report/Berichtslauf.h"
#include "project/tests/Druckprobe.h"

namespace torvel::solo::test {

class Solodruckprobe : public project::test::Druckprobe {
  protected:
    void SetUp() override {
        Druckprobe::SetUp();
        const auto texte = std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
        common::drucktextelesen(texte / "EProjektPrinttxt.D");
        common::messagedateisetzen(texte / "EProjektMessages.D");
    }
    project::Berichtslauf lauf;
    std::string fehlertext0 = "A1 Träger";
};

}  // namespace torvel::solo::test
