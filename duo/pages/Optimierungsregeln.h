#pragma once
// The rule frame of the optimisation tab: per section form the width, thickness and
// dependency rules, fixed values, stiffeners, materials, welds and rail that bound the
// optimiser, loaded from and saved to the project's rule set and the optimiser's files.
// The tab page places it on its window and owns the section-form list, the rail positions
// and the save and discard buttons, which the frame finds on the window by name.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "duo/files/Regeldatei.h"
#include "project/pages/Regelrahmen.h"
#include "statics/Schienenliste.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace torvel::platform {
class Form;
class PictureBox;
}  // namespace torvel::platform

namespace torvel::duo {

using project::Regelprojekt;

class Optimierungsregeln : public project::Regelrahmen {
  public:
    // Adds the controls to the window inside `container` (empty: the window itself). The
    // window holds Querschnitt_Regeln, Regelspeichercommand and Regellöschencommand already.
    // `änderung`: the window's page-changed flag (none: the frame's own).
    Optimierungsregeln(platform::Form& fenster, const std::string& container, Regelprojekt projekt,
                       bool* änderung = nullptr);
    ~Optimierungsregeln() override;

    // Opens the rule set of a form offered in the list: the project's own, else the database's.
    void formwählen(int16_t code);
    // "Übernahme": project copy, then the optimiser's files; false when these were refused.
    bool speichern();

    // The page as the writer reads it.
    Regelseite seite() const;

    // The rail: "A-Sch" clears height and width, a rail of the list fills them.
    void ASchieneOP_Click();
    void regelmittragend_Click();
    // Enter or down in a fixed value: the next one of the chain.
    void festwert_KeyUp(int index, int KeyCode);

    int schienenort = überSteg;

  private:
    rules::Prüfung abhängigkeitenprüfen(const std::string& text) const override;
    const rules::Regelsprache& regelsprache() const override { return duo::regelsprache(); }
    void steuerelementeanlegen(const std::string& container);
    void ereignisseverbinden();
    void festwertverbinden(int i);
    void layout();
    void laden();
    void schreibeQuRegel();
    void schieneverbinden();
    // Half the chosen rail's foot fits within festwert(4) (forms below 30).
    bool schienenfußpasst() const;
};

}  // namespace torvel::duo
