#include "common/Motorlauf.h"

#include "core/SeqText.h"

namespace torvel::common {

namespace fs = std::filesystem;

bool auftragschreiben(const std::filesystem::path& datei, const std::vector<std::string>& zeilen) {
    core::SeqWriter schreiber(datei);
    if (!schreiber.isOpen()) return false;
    for (const std::string& zeile : zeilen) schreiber.line(zeile);
    return schreiber.close();
}

void Motorlauf::auftraglöschen() const {
    std::error_code fehler;
    fs::remove(auftrag(), fehler);
}

void Motorlauf::ergebnislöschen() const {
    std::error_code fehler;
    fs::remove(ergebnis(), fehler);
}

Motorlauf::Motorlauf(const Motorordner& ordner, std::string auftrag, std::string ergebnis,
                     platform::WindowMode fenster)
    : ordner_(ordner),
      auftrag_(std::move(auftrag)),
      ergebnis_(std::move(ergebnis)),
      fenster_(fenster) {}

bool Motorlauf::starten(const std::vector<std::string>& zeilen) {
    std::error_code fehler;
    fs::create_directories(ordner_.pathben, fehler);
    ergebnislöschen();
    return auftragschreiben(auftrag(), zeilen) && starten();
}

bool Motorlauf::starten() {
    ergebnislöschen();
    const fs::path programm = ordner_.exefiles / "TORVELCALC";
    gestartet_ = prozess_.start(programm.string(),
                                {platform::blanksToQuestionMarks(auftrag().string()),
                                 platform::blanksToQuestionMarks(ergebnis().string())},
                                ordner_.exefiles.string(), fenster_);
    return gestartet_;
}

bool Motorlauf::abwarten() {
    if (!gestartet_) return false;
    const fs::path datei = auftrag();
    return platform::waitUntil(
               [&] {
                   std::error_code fehler;
                   return !fs::exists(datei, fehler);
               },
               ordner_.frist, &prozess_) == platform::WaitResult::ConditionMet;
}

}  // namespace torvel::common
