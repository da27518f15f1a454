#pragma once
// Report data-sheet tests: the recorder fixture with the database program's print texts and
// a fresh installation of a sample project with its database.
#include <filesystem>
#include <memory>
#include <string>

#include "common/Programmumgebung.h"
#include "project/pages/Hauptfenster.h"
#include "project/tests/Druckprobe.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo::test {

class Datenblattprobe : public project::test::Druckprobe {
  protected:
    void SetUp() override {
        Druckprobe::SetUp();
        const std::filesystem::path texte =
            std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
        common::drucktextelesen(texte / "DatenbankPrinttxt.D");
        // The program sets the list texts at its start.
        common::combodateisetzen(texte / "Combo.D");
        r->setCurrentY(0);
    }
    void projekt(const std::string& name, int16_t krantyp) {
        // Scripted boxes nest: the old installation goes first.
        inst.reset();
        inst = std::make_unique<Soloinstallation>(name);
        z.krantyp = core::einträgerkrantyp(krantyp);
        z.pathdb = inst->daten() / "DATENBANK";
        z.pathakt = inst->projekt();
        z.pathtext = inst->daten() / "TEXTE";
        z.printersprache = "D";
    }
    const platform::DrawOp* text(const std::string& s) const { return r->findText(s); }

    std::unique_ptr<Soloinstallation> inst;
    project::Projektzustand z;
};

}  // namespace torvel::solo::test
