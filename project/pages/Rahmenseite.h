#pragma once
// A frame page of a project program's main window as the button row and the accept/discard
// row reach it.

namespace torvel::project {

class Rahmenseite {
  public:
    virtual ~Rahmenseite() = default;
    // Entry of the tab.
    virtual void starten() = 0;
    // Leave: false refuses the switch (the page has shown its message).
    virtual bool verlassen() = 0;
    // Accept: false keeps the page open and writes no log line.
    virtual bool übernehmen() = 0;
    virtual void verwerfen() = 0;
    // Discard of a frame opened over the page: true when only that frame closed.
    virtual bool teilverwerfen() { return false; }
    // The view button of the tab.
    virtual void ansicht() {}
};

}  // namespace torvel::project
