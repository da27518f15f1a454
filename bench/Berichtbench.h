#pragma once
// A sample project's report window, and one report run, from its main window's output tab into a
// PDF file, timed per iteration. Shared by the double- and single-girder report benches.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "platform/Dialogs.h"

namespace torvel::bench {

// Opens the installation's project and its report window; nothing after the error.
template <class Hauptfenster>
auto berichtöffnen(benchmark::State& state, Hauptfenster& fenster) -> decltype(fenster.Form1()) {
    if (!fenster.laden()) {
        state.SkipWithError("the sample project does not open");
        return nullptr;
    }
    fenster.tastenreihe_Click(6);
    auto* bericht = fenster.Form1();
    if (!bericht) state.SkipWithError("no report window");
    return bericht;
}

template <class Hauptfenster, class Installation>
void berichtmessen(benchmark::State& state, Hauptfenster& fenster, Installation& inst) {
    auto* bericht = berichtöffnen(state, fenster);
    if (!bericht) return;
    bericht->ausdruckframeoption[2]->click();
    bericht->Ausgabencheck[15]->setChecked(true);
    const std::filesystem::path pdf = inst.daten() / "Bericht.pdf";
    for (auto _ : state) {
        inst.dialoge.queueText(pdf.string());
        bericht->Ausgabentaste->click();
    }
    if (!std::filesystem::exists(pdf)) state.SkipWithError("no PDF written");
    for (const auto& d : inst.dialoge.shown())
        if (d.kind == platform::ScriptedDialogs::Kind::Message) {
            state.SkipWithError(d.text.c_str());
            break;
        }
}

}  // namespace torvel::bench
