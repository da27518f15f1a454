#pragma once
// One run of the section engine: the order written into the user's work folder,
// TORVELCALC started in exefiles, the wait for its order to disappear. The wait runs on a
// monotonic clock and ends early when the engine exits; an engine past its limit is ended
// through its own handle.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Process.h"

namespace torvel::common {

// Writes the lines of an engine input; false when the file cannot be written.
bool auftragschreiben(const std::filesystem::path& datei, const std::vector<std::string>& zeilen);

// Where the engine lives and where its exchange files go.
struct Motorordner {
    std::filesystem::path exefiles;
    std::filesystem::path pathben;
    std::chrono::milliseconds frist{3000};  // per run
};

// One engine run on an order file and its output file, both in pathben.
class Motorlauf {
  public:
    Motorlauf(const Motorordner& ordner, std::string auftrag, std::string ergebnis,
              platform::WindowMode fenster = platform::WindowMode::Hidden);
    // Writes the order (a stale output is removed first) and starts the engine; false when
    // either fails.
    bool starten(const std::vector<std::string>& zeilen);
    // Starts the engine on an order already written; a stale output is removed first.
    bool starten();
    // True when the engine has taken its order away within the limit; an engine that
    // ends without doing so, or runs past the limit, fails (it is then ended).
    bool abwarten();
    // Ends the engine through its own process handle; errors are of no concern.
    void beenden() { prozess_.end(); }
    bool läuft() const { return prozess_.isRunning(); }
    // Remove the exchange files; a missing file is of no concern.
    void auftraglöschen() const;
    void ergebnislöschen() const;
    std::filesystem::path auftrag() const { return ordner_.pathben / auftrag_; }
    std::filesystem::path ergebnis() const { return ordner_.pathben / ergebnis_; }

  private:
    Motorordner ordner_;
    std::string auftrag_, ergebnis_;
    platform::WindowMode fenster_;
    platform::Process prozess_;
    bool gestartet_ = false;
};

}  // namespace torvel::common
