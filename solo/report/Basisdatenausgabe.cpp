/*
 * Prints the order data chapter from the base data the run has already read, or from a fresh read
 * if that record does not match the project.
 */
#include "solo/report/Basisdatenausgabe.h"

#include "common/Programmumgebung.h"
#include "project/files/Basisdatei.h"
#include "project/report/Auftragsdaten.h"
#include "solo/report/Berichtsdatenbank.h"

namespace torvel::solo {

namespace {
constexpr int16_t meldungBasisdatenfehlen = 100;
}  // namespace

void basisdatenausgabe(Berichtszustand& z) {
    // The heading goes out before the read result is known, so it stands on the page even when the
    // chapter ends early.
    project::auftragstitel();
    const std::filesystem::path datei = z.projekt.pathakt / "Basisdaten";
    project::Basisdaten d;
    const project::Dateilesung lesung = basisdatenlesen(*laufdateien(z), d);
    project::Auftragswerte w;
    if (lesung.stand == project::Dateilesung::Stand::fehlt)
        common::messagemittextausgeben(meldungBasisdatenfehlen, datei.string());
    else if (!lesung.ok())
        return;
    else
        w = project::auftragswerte(d);
    project::auftragsdatendrucken(w, {z.krantyp != core::Krantyp::einträgerHängekran, ""});
}

}  // namespace torvel::solo
