#pragma once
// The structure page of TorvelSolo's fatigue tab ("Tragwerk", sub-button 42): the shared page
// with the single girder's catalogue filter, its rules-folder default table and the message
// numbers of its stress history.
#include <cstdint>
#include <functional>
#include <memory>

#include "common/Fenster.h"
#include "project/pages/Tragwerksseite.h"
#include "project/report/Berichtslauf.h"
#include "solo/files/Nahtauswahl.h"
#include "solo/report/Berichtszustand.h"

namespace torvel::solo {

class EProjekt;

class Ermuedungsseite : public project::Tragwerksseite, public common::Infofenster {
  public:
    explicit Ermuedungsseite(EProjekt& fenster);

    // Button 4 "Ermüdung": the base data's risk coefficient read (message 177 from 1.2 on);
    // the caller then shows the sub-buttons 41 and 42.
    void ermüdungstart();
    // The page entered, its readers taking one read of the project's files.
    void starten() override;

    // The sm computation of the structure; by default the run from the project's files
    // (tragwerksmwerterechnen). Unset, the boxes keep their values.
    std::function<void(Ermuedungsseite&)> smrechnung;
    // The three sm values from the project's files into the boxes SmWert 1 to 3 with their
    // classes; message 21 when the project cannot give them.
    void tragwerksmwerterechnen();
    // A message of the stress history during a report run (60): set by the report's chapter
    // to enter it in the run's failure list; unset, it is shown.
    std::function<void(int16_t meldung)> berichtsfehler;
    // The fatigue chapter's silent refresh of the page (tragwerkstart 1) during a report run:
    // a stress-history message enters the run's failure list.
    void berichtsstart(project::Berichtslauf& lauf);
    // The chapter "Ermüdungsfestigkeit" of a report run: the status gate (15), the silent
    // refresh with the weld table written back, the record from the files, the chapter.
    void ermüdungsnachweis(Berichtszustand& b);

    float risikowert = 1.0f;
    Nahtfilter filter;  // as read by the last entry

  private:
    static project::Tragwerksvariante variante(EProjekt& fenster, Ermuedungsseite* seite);
    project::Nahtdatenladung nahtdatenlesen();
    // The project's files of the action under way; outside one, read now for the caller.
    std::shared_ptr<const Berichtsdateien> dateien() const;
    // Runs one action with the project's files held for its span: the report run's read lauf
    // when it was read for this project, else read once now. An action inside another takes
    // the outer one's.
    template <class Aktion>
    auto mitdateien(const std::shared_ptr<const Berichtsdateien>& lauf, Aktion aktion);

    EProjekt& f_;
    std::shared_ptr<const Berichtsdateien> dateien_;  // none between actions
};

}  // namespace torvel::solo
