#pragma once
// One table editor of the database window. The button row opens it and asks it
// before it switches to another; the accept and discard buttons go to the open one.
#include <optional>

#include "database/Tabellendatei.h"

namespace torvel::database {

class Tabelleneditor {
  public:
    virtual ~Tabelleneditor() = default;

    // Sets the editor up and shows its frame and the accept row.
    virtual void starten() = 0;
    // Leave check: true while unsaved changes refuse the switch (message 9, the editor
    // stays open); otherwise the editor is cleared and hidden.
    virtual bool verlassen() = 0;
    // Accept: checks and saves what the editor shows (the shell has set date and editor).
    virtual void übernehmen() = 0;
    // Discard: clears the editor.
    virtual void verwerfen() = 0;
};

// A damaged table file: message 993 with the file and the record where reading stopped.
// True when there was damage to show.
bool schadenmelden(const std::optional<Tabellenschaden>& schaden);

}  // namespace torvel::database
