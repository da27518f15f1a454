#pragma once
// The rule panel of the single-girder optimisation tab: per section form the width, thickness
// and dependency rules, fixed values, stiffeners, materials, welds and rail that bound the
// optimisers, read from and stored as the project's rule set QuRegel.<n>, and written as the
// optimisers' rule files. Three panel kinds: equal webs (codes 1 to 9), webs TS1/TS2 (11 to
// 19, 111 to 119) and two cells (211 to 219, 221 to 229). The page owns the section-form
// list and the save and discard buttons, which the panel finds on the window by name.
#include <cstdint>
#include <string>

#include "project/pages/Regelrahmen.h"
#include "rules/QuRegel.h"
#include "solo/files/Regelwertedatei.h"

namespace torvel::solo {

using project::Regelprojekt;

class Optimierungsregeln : public project::Regelrahmen {
  public:
    // Builds the panel inside `container` of the window (empty: the window itself), which
    // already holds the page's Querschnitt_Regeln, Regelspeichercommand and
    // Regellöschencommand; `änderung` is the page's changed flag (none: the panel's own).
    Optimierungsregeln(platform::Form& fenster, const std::string& container, Regelprojekt projekt,
                       bool* änderung = nullptr);
    ~Optimierungsregeln() override;

    // Lays out the panel kind of `code` with its presets and fills it from the project's
    // QuRegel.<code>, else from the rules folder's.
    void formwählen(int16_t code);
    // "Übernahme": QuRegel.<qtyp>, then regelwerte<qtyp>.dat and regelWstwerte<qtyp>.dat; on a
    // refusal the panel stays open with its inputs and false is returned.
    bool speichern();
    // QuRegel.<qtyp> in the project folder; false (message 102) leaves the old one.
    bool quregelschreiben();
    // What the rule-values writer reads of the panel.
    Regelseite seite() const;

    void ASchieneOP_Click();
    void schienemittragendregel_Click();
    // Enter or down in a fixed value: the next one of the chain.
    void Festwert_KeyUp(int index, int KeyCode);

  private:
    rules::Prüfung abhängigkeitenprüfen(const std::string& text) const override;
    const rules::Regelsprache& regelsprache() const override;
    int16_t steifendatenmeldung() const override;

    void steuerelementeanlegen(const std::string& container);
    void ereignisseverbinden();
    void festwertverbinden(int i);
    void layout();
    void zeichnen() const;
    void laden();
    rules::Regelsatz regelsatz() const;

    // The rule record's date as its file keeps it; the panel shows it in the desktop's form.
    std::string datum_;
};

// Message of a missing stiffener table (the page's 8 means something else).
inline constexpr int16_t keinesteifendaten = 330;

}  // namespace torvel::solo
