#include "database/kopftraeger/Kopftrlauf.h"

namespace torvel::database {

namespace fs = std::filesystem;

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
        kasten.auftraglöschen();
        if (zweiter) dschnitt.auftraglöschen();
        return false;
    }
    if (zweiter) dschnitt.beenden();
    const Motorausgabe kastenwerte = leseMotorausgabe(kasten.ergebnis());
    const Motorausgabe dwerte = zweiter ? leseMotorausgabe(dschnitt.ergebnis()) : Motorausgabe{};
    const std::optional<Satz> satz = kastensatz(k, kastenwerte, zweiter ? &dwerte : nullptr);
    if (!satz || !satzschreiben(satzdatei, *satz)) return false;
    kasten.ergebnislöschen();
    dschnitt.ergebnislöschen();
    return true;
}

bool hprofspeichern(const Motorordner& ordner, const Hprofkopftr& k, const fs::path& satzdatei) {
    Motorlauf lauf(ordner, "Übergabe0.dat", "Übergabe1.dat");
    if (!lauf.starten(hprofauftrag(k)) || !lauf.abwarten()) {
        lauf.auftraglöschen();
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
    if (!common::auftragschreiben(auftrag0, hängeauftrag(k)) ||
        !fs::copy_file(auftrag0, lauf.auftrag(), fs::copy_options::overwrite_existing, fehler))
        return false;
    if (!lauf.starten() || !lauf.abwarten()) return false;
    const std::optional<Satz> satz = hängesatz(k, profilwerte, leseMotorausgabe(lauf.ergebnis()));
    return satz && satzschreiben(satzdatei, *satz);
}

}  // namespace torvel::database
