#include "duo/report/Deckblatt.h"

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Gewichtskraft.h"
#include "core/Zahltext.h"
#include "database/katzen/Katzdaten.h"
#include "duo/files/Krandaten.h"
#include "duo/report/Berichtsbasisdaten.h"

namespace torvel::duo {

namespace fs = std::filesystem;

namespace {

// A number as the default conversion prints it: a blank before one that is not negative.
std::string zahl(float wert) { return (wert < 0 ? "" : " ") + common::zahlAlsText(wert); }

// False after message 21 when a trolley record is missing.
bool lastzeile(Berichtszustand& z) {
    std::string q, l;
    bdlesendeckblatt(z, q, l);
    const float Q = core::textzuzahl(q), L = core::textzuzahl(l);
    const project::Katzenwahl katzen = project::suchekatze(laufdateien(z)->kransatz);
    const int n = katzen.anzahlkatzen;
    std::array<float, 3> t{};
    const bool hänge = core::mitHängekatze(z.kranform());
    for (int k = 0; k < n && k < 3; ++k) {
        const std::string& name = katzen.katzname[k];
        if (name == "0" || name.empty()) continue;
        const fs::path ordner = hänge ? z.projekt.pathdbZHKk : z.projekt.pathdbZk;
        float last = 0;
        const auto art = hänge ? database::Katzenart::hängekran : database::Katzenart::zweischienen;
        if (!project::katzlast(ordner, name, database::katzplätze(art).werte[3] + 1, last,
                               berichtsbytes(z))) {
            common::messageausgeben(21);
            return false;
        }
        t[static_cast<size_t>(k)] = last / 1000;
    }
    std::string zeile =
        common::drucktext(core::hängekran(z.kranform()) ? 72 : 76) + "  " + zahl(core::tonnenAusKN(Q)) + " t ";
    if (n == 2) zeile += "(" + zahl(t[0]) + " + " + zahl(t[1]) + ") ";
    if (n == 3) zeile += "(" + zahl(t[0]) + " + " + zahl(t[1]) + " + " + zahl(t[2]) + ") ";
    zeile += "x " + zahl(L / 1000) + " m ";
    project::deckblattkranzeile(zeile);
    return true;
}

}  // namespace

void deckblatt(Berichtszustand& z, int16_t ersteller) {
    project::deckblattkopf(
        {z.projekt.path0, z.projekt.pathakt, z.logoxy, z.normversiontext, z.projekt.projektname});
    if (!lastzeile(z)) return;
    if (ersteller == 1) project::deckblattersteller(z.projekt.bearbeiter);
}

}  // namespace torvel::duo
