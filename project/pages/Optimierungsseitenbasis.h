#pragma once
// What both programs' "Optimum" tabs share on top of the result frame: the page frame with the
// list of section forms, the rail positions, the list of forms with rule files, the rule frame
// and the discard, start and save buttons; the steps of entry, leave and start alike. The rule
// frame plugs in through the hooks of Regeleditor.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "project/pages/Laufrahmen.h"
#include "project/pages/Rahmenseite.h"

namespace torvel::platform {
struct ControlSpec;
}

namespace torvel::project {

class Projektfenster;

class Optimierungsseitenbasis : public Rahmenseite, public Laufrahmen {
  public:
    Optimierungsseitenbasis(Projektfenster& fenster, Laufvariante v);
    ~Optimierungsseitenbasis() override;

    // The page has no accept row.
    bool übernehmen() override { return true; }
    void verwerfen() override {}

    void optimierungslistefüllen();

    // The rule frame plugs in here.
    struct Regeleditor {
        std::function<void()> listenladen;             // material, stiffener lists, rule tables
        std::function<bool()> offen;                   // the rules of a form are open
        std::function<void(int16_t qtyp)> formwählen;  // opens the rules of a form
        // Project rule set and the optimiser's rule files of the open form; false when they
        // were not written.
        std::function<bool(int16_t qtyp)> speichern;
        std::function<void()> verwerfen;   // the frame forgets its edits
        std::function<void()> schliessen;  // hides the frame, its sketch and its buttons
    } regeleditor;

    // The section code of the case being run; 0 before the first start.
    int16_t optimierungsfall = 0;
    bool listengeladen = false;

    QWidget *Frame_optimierung = nullptr, *Frame_optimierung1 = nullptr, *Regelrahmen = nullptr;
    QComboBox* Querschnitt_Regeln = nullptr;
    std::array<QRadioButton*, 3> SchienenortOption{};
    QListWidget* Optimierungsliste = nullptr;
    QLabel* Auswahllabel = nullptr;
    QPushButton *Regellöschencommand = nullptr, *OpStart = nullptr, *Regelspeichercommand = nullptr;

  protected:
    // Messages both pages show.
    enum Seitenmeldung : int16_t {
        regelnoffen = 9,
        unvollständig = 21,
        laufverlassen = 61,
        keineregeldatei = 185,
        datenfehlen = 235,
        ergebnisfehlt = 318,
    };

    // The page frame: the forms list `breite` wide, the controls `neben` beside it, the list of
    // forms with rule files, the rule frame and the button row.
    void seiteanlegen(int breite, std::initializer_list<platform::ControlSpec> neben);
    // The result frame in the page frame; everything hidden but the forms list.
    void laufrahmenanlegen();
    // Entry: base data, drives and crane data done, else their tab and message 235.
    bool datenvollständig();
    // Start: the first three tabs done, else message 21 with the first missing caption; the
    // user and optimisation folders made.
    bool startbereit();
    // The open form's rules keep the forms list while edited: a pick is undone with message 9
    // (false). Each pick hides the list of forms with rule files and `info`.
    bool formwechsel(QWidget* info, int16_t offeneform);
    // A rail position picked while rules are edited goes back to the one of the open form
    // (`ort` of its code) with message 9 (false).
    bool schienenortwechsel(const std::function<int(int)>& ort);
    // Leave: the page and result frames hidden, the project unchanged.
    void seiteschliessen();
    // The list of forms with rule files stays hidden while it shows (the rules are open).
    virtual bool listeverborgen() const { return false; }

    Projektfenster& fenster_;
    Projektzustand& z_;
};

}  // namespace torvel::project
