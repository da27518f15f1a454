#include "database/kopftraeger/Kopftrlauf.h"

#include "core/SeqText.h"

namespace torvel::database {

namespace fs = std::filesystem;

namespace {

void löschen(const fs::path& datei) {
    std::error_code fehler;
    fs::remove(datei, fehler);
}

bool auftragschreiben(const fs::path& datei, const std::vector<std::string>& zeilen) {
    core::SeqWriter schreiber(datei);
    if (!schreiber.isOpen()) return false;
    for (const std::string& z : zeilen) schreiber.line(z);
    return schreiber.close();
}

}  // namespace

Motorlauf::Motorlauf(const Motorordner& ordner, std::string auftrag, std::string ergebnis)
    : ordner_(ordner), auftrag_(std::move(auftrag)), ergebnis_(std::move(ergebnis)) {}

bool Motorlauf::starten(const std::vector<std::string>& zeilen) {
    std::error_code fehler;
    fs::create_directories(ordner_.pathben, fehler);
    löschen(ergebnis());
    return auftragschreiben(auftrag(), zeilen) && starten();
}

bool Motorlauf::starten() {
    löschen(ergebnis());
    const fs::path programm = ordner_.exefiles / "TORVELCALC";
    gestartet_ = prozess_.start(programm.string(),
                                {platform::blanksToQuestionMarks(auftrag().string()),
                                 platform::blanksToQuestionMarks(ergebnis().string())},
                                ordner_.exefiles.string(), platform::WindowMode::Hidden);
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

bool kastenspeichern(const Motorordner& ordner, const Kastenkopftr& k, const fs::path& satzdatei) {
    Motorlauf kasten(ordner, "Übergabe0.dat", "Übergabe1.dat");
    Motorlauf dschnitt(ordner, "Übergabe2.dat", "Übergabe3.dat");
    const bool zweiter = mitDLauf(k);
    // Both engines run at the same time on their own exchange files.
    bool ok = kasten.starten(kastenauftrag(k));
    if (zweiter) ok = dschnitt.starten(dauftrag(k)) && ok;
    ok = kasten.abwarten() && ok;
    if (zweiter) ok = dschnitt.abwarten() && ok;
    if (!ok) {
        löschen(kasten.auftrag());
        if (zweiter) löschen(dschnitt.auftrag());
        return false;
    }
    if (zweiter) dschnitt.beenden();
    const Motorausgabe kastenwerte = leseMotorausgabe(kasten.ergebnis());
    const Motorausgabe dwerte = zweiter ? leseMotorausgabe(dschnitt.ergebnis()) : Motorausgabe{};
    const std::optional<Satz> satz = kastensatz(k, kastenwerte, zweiter ? &dwerte : nullptr);
    if (!satz || !satzschreiben(satzdatei, *satz)) return false;
    löschen(kasten.ergebnis());
    löschen(dschnitt.ergebnis());
    return true;
}

bool hprofspeichern(const Motorordner& ordner, const Hprofkopftr& k, const fs::path& satzdatei) {
    Motorlauf lauf(ordner, "Übergabe0.dat", "Übergabe1.dat");
    if (!lauf.starten(hprofauftrag(k)) || !lauf.abwarten()) {
        löschen(lauf.auftrag());
        return false;
    }
    const std::optional<Satz> satz = hprofsatz(k, leseMotorausgabe(lauf.ergebnis()));
    return satz && satzschreiben(satzdatei, *satz);
}

bool hängespeichern(const Motorordner& ordner, const Hängekopftr& k, const Profilwerte& profilwerte,
                    const fs::path& satzdatei) {
    // The order is kept as Übergabe0.dat; the engine takes a copy of it.
    Motorlauf lauf(ordner, "Übergabe2.dat", "Übergabe1.dat");
    const fs::path auftrag0 = ordner.pathben / "Übergabe0.dat";
    std::error_code fehler;
    fs::create_directories(ordner.pathben, fehler);
    if (!auftragschreiben(auftrag0, hängeauftrag(k)) ||
        !fs::copy_file(auftrag0, lauf.auftrag(), fs::copy_options::overwrite_existing, fehler))
        return false;
    if (!lauf.starten() || !lauf.abwarten()) return false;
    const std::optional<Satz> satz = hängesatz(k, profilwerte, leseMotorausgabe(lauf.ergebnis()));
    return satz && satzschreiben(satzdatei, *satz);
}

}  // namespace torvel::database
