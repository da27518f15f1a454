#pragma once
// The section-engine runs of the end-carriage saves: the order written into the user's
// work folder, TORVELCALC started hidden in exefiles, the wait for its order to
// disappear, and the record written only from a complete output.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "database/kopftraeger/Kopftrsaetze.h"
#include "platform/Process.h"

namespace torvel::database {

// Where the engine lives and where its exchange files go.
struct Motorordner {
    std::filesystem::path exefiles;
    std::filesystem::path pathben;
    std::chrono::milliseconds frist{3000};  // per run
};

// One engine run on an order file and its output file.
class Motorlauf {
  public:
    Motorlauf(const Motorordner& ordner, std::string auftrag, std::string ergebnis);
    // Writes the order (a stale output is removed first) and starts the engine; false when
    // either fails.
    bool starten(const std::vector<std::string>& zeilen);
    // Starts the engine on an order already written.
    bool starten();
    // True when the engine has taken its order away within the limit; an engine that
    // ends without doing so, or runs past the limit, fails (it is then ended).
    bool abwarten();
    // Ends the engine through its own process handle; errors are of no concern.
    void beenden() { prozess_.end(); }
    std::filesystem::path auftrag() const { return ordner_.pathben / auftrag_; }
    std::filesystem::path ergebnis() const { return ordner_.pathben / ergebnis_; }

  private:
    Motorordner ordner_;
    std::string auftrag_, ergebnis_;
    platform::Process prozess_;
    bool gestartet_ = false;
};

// The three saves. Each writes the record only after a complete run and returns false
// when the run failed (the caller shows message 30); an older record stays as it was.
bool kastenspeichern(const Motorordner& ordner, const Kastenkopftr& k,
                     const std::filesystem::path& satzdatei);
bool hprofspeichern(const Motorordner& ordner, const Hprofkopftr& k,
                    const std::filesystem::path& satzdatei);
bool hängespeichern(const Motorordner& ordner, const Hängekopftr& k, const Profilwerte& profilwerte,
                    const std::filesystem::path& satzdatei);

}  // namespace torvel::database
