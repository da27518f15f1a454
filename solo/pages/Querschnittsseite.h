#pragma once
// The cross-section page "Querschn" of TorvelSolo, a frame of the main window: the section
// types the crane type offers, the layout of the chosen type, the inputs and their checks, the
// project's Girder loaded on entry, the engine run of the view button and the accept into
// Girder, the result sheet of a computed run and the input sketches.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Eingabe.h"
#include "core/Querschnittscode.h"
#include "project/pages/Querschnittslauf.h"
#include "project/pages/Querschnittsseitenbasis.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/pages/Querschnittlesen.h"
#include "solo/pages/Querschnittssatz.h"
#include "solo/report/Querschnittsblatt.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace torvel::solo {

class EProjekt;

class Querschnittsseite : public project::Querschnittsseitenbasis {
  public:
    explicit Querschnittsseite(EProjekt& fenster);

    // Tab 51 of the button row.
    void starten() override { querschnittsstart(0); }
    bool verlassen() override;
    bool übernehmen() override;
    void verwerfen() override { querschnittleeren(); }
    void ansicht() override;
    // The take-over's accept: the optimiser's Girder read into the page, computed by the engine
    // and written back as Accept writes it, under the name of the girder it replaced when it
    // names none. The page stays hidden; false (its messages shown) when it was not written.
    bool übernahmeschreiben(const std::string& vorigername);

    // fall 0 enters the page; 1 loads the stored section for an output without showing it.
    // lauf: the report run's read of the project's files; none, the page reads them once.
    void querschnittsstart(int16_t fall, const std::shared_ptr<const Berichtsdateien>& lauf = {});
    // False when the file is damaged (a message said so; the page keeps what was read).
    bool querschnittlesen(const std::filesystem::path& pfad, int16_t fall,
                          const Berichtsdateien& dateien);
    void querschnitt1verlassen(bool& abbruch);
    void querschnittleeren();
    void nahtmassbegrenzen();

    // The page's inputs as the record, the sheets and the girder writer read them.
    Querschnittseingaben eingaben() const;

    // Events.
    void Querschnitt_Click();
    void Abmessung_LostFocus(int i);
    void Abmessung_KeyUp(int i, int& keyCode);
    void hwert_LostFocus(int i);
    void Steife_LostFocus(QLineEdit* feld);
    void Steife_KeyUp(QLineEdit* feld, int& keyCode);
    void ASchiene_Click();
    void schienemittragend_Click();
    void HUGCheck_Click();
    void Combo1_Click(int k);
    void ComboUG_Click();
    void doppelkehlnaht_Click();
    void Trägername_Change();

    core::Querschnittscode qtyp;
    std::string qudatum;
    // The last run's values, and with fall 1 the stored result lines of Girder.
    project::Querschnittswerte werte;
    std::vector<std::string> ergebniszeilen;

    // The page as the result sheets read it, from its inputs s.
    Blattdaten blattdaten(const Querschnittseingaben& s) const;
    // The report's chapter "Querschnittsdaten" of the stored result of Girder (after
    // querschnittsstart(1)), on the caller's output.
    Blattausgang gespeichertesblatt() const;

    // Of Combo1 the page uses 0 to 3 and 6.
    QCheckBox *schienemittragend, *doppelkehlnaht, *ugurtnaht;
    std::array<QLineEdit*, 22> Abmessung{};
    std::array<QLabel*, 31> Abmessungslabel{};
    std::array<QLabel*, 12> Hlabel{};
    std::array<QComboBox*, 7> QuMatCombo{};
    std::array<QLabel*, 4> Wstlabel{};
    std::array<QLabel*, 6> Werkstofflabel{};
    QPushButton *Infocommand2, *Infocommand10, *InfoCommand16;

  private:
    void steuerelementeanlegen();
    void eingabeneintragen();
    void ereignisseverbinden();
    void winkelkatzlayout(int16_t orientierung);
    void zqualitätzeigen(bool zeigen);
    void eingabenanwenden(const Querschnittseingaben& s, const Querschnittsinhalt& inhalt);
    void laufende(const Kastenlauf& lauf);
    // The engine run of the view button with its messages; the inputs run when computed.
    std::optional<Querschnittseingaben> rechnen();
    // Accept's write of Girder and of its status flag; false (message shown) when refused.
    bool schreiben();
    void ergebnisblatt(const Querschnittseingaben& s);
    void skizze(core::Querschnittscode q);
    std::string meldungstext(int16_t nummer) const;

    EProjekt& f_;
    int16_t orientierung_ = 0;
    // The number boxes with their limits: the check on leaving one and before the page is
    // written.
    common::Eingabeliste eingaben_;
};

}  // namespace torvel::solo
