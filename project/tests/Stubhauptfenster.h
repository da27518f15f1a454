#pragma once
// A main window for print tests: no window, no tabs, no trolleys; its drawings are the common
// ones unless a test overrides one.
#include <string>

#include "project/pages/Hauptfenster.h"

namespace torvel::project::test {

struct Stubhauptfenster : Hauptfenster {
    Projektzustand pz;
    Projektzustand& zustand() override { return pz; }
    QWidget* fenster() override { return nullptr; }
    std::string fenstername() const override { return "ZProjekt"; }
    void tastenreihe_Click(int16_t) override {}
    std::span<const Tastenplatz> tastenplätze() const override { return {}; }
    void fertigvektorout(int16_t, int16_t) override {}
    Katzenwahl suchekatze() override { return {}; }
    void seiteabgeschlossen(int16_t) override {}
};

}  // namespace torvel::project::test
