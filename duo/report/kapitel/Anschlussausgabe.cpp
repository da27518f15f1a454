/*
 * Turns the stored connection files into printed sheets: AnschlussAusgabe fills one
 * Anschlussblattform per file and hands it to project::anschlussblatt. The end carriage's
 * connection type comes from the crane record and is looked up once for both sheets. The section
 * code is read per girder and kept in z.trägerqtyp, which the form copies, so it has to be set
 * before the form is filled.
 */
#include "duo/report/kapitel/Anschlussausgabe.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/FileLookup.h"
#include "core/Girderkopf.h"
#include "duo/files/Krandatenleser.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "platform/Drawing.h"
#include "project/files/Girderpfad.h"
#include "project/report/Anschlussblatt.h"

namespace torvel::duo::bericht {

namespace fs = std::filesystem;

namespace {

// The error_code overload makes a path that cannot be queried count as absent instead of throwing.
bool vorhanden(const fs::path& datei) {
    std::error_code fehler;
    return fs::exists(core::resolveNoCase(datei), fehler);
}

// The section type as the girder's values are read by it; Girder as the run read it.
core::Querschnittscode trägercode(const fs::path& girder, const Berichtsdateien& dateien) {
    const auto datei = girderdatei(dateien, girder);
    if (!datei || !datei->code)
        throw std::runtime_error("girder file unreadable: " + girder.string());
    return *datei->code;
}

// The result stays 0 when the reader leaves dateiflag at 0, because the lookup by ktname is
// skipped then.
int16_t kopfträgeranschluss(const Berichtszustand& z) {
    std::string ktname;
    int16_t dateiflag = 1, führung = 0;
    float r0 = 0, r1 = 0;
    krandatenwertelesen(laufdateien(z)->kransatz, ktname, dateiflag, führung, r0, r1);
    int16_t anschluss = 0;
    if (dateiflag != 0)
        sucheKtAtyp(datenbank(z), z.kranform(), ktname, anschluss, berichtsbytes(z));
    return anschluss;
}

}  // namespace

void AnschlussAusgabe(Berichtszustand& z, int16_t /*fall*/) {
    const fs::path& akt = z.projekt.pathakt;
    const int16_t anschluss = kopfträgeranschluss(z);
    if (!vorhanden(akt / "KtAnschluss")) {
        common::ausgabe().Print(common::drucktext(176));
        return;
    }
    // Reached only with KtAnschluss present; a KtAnschluss2 on its own prints no sheet.
    const bool zwei = vorhanden(akt / "KtAnschluss2");
    const auto dateien = laufdateien(z);
    z.trägerqtyp = trägercode(project::girderpfad(akt), *dateien);
    for (int16_t träger = 1; träger <= (zwei ? 2 : 1); ++träger) {
        if (träger == 2) {
            float y = 0;
            common::seitenumbruch(0, y);
            // Without a Girder2 file the second sheet keeps the section code read for girder 1.
            if (const fs::path girder2 = project::girderpfad(akt, "Girder2"); vorhanden(girder2))
                z.trägerqtyp = trägercode(girder2, *dateien);
        }
        project::Anschlussblattform f;
        // A single sheet gets a blank in place of a number; with two, the headings end in 1 and 2.
        f.überschriftzusatz = !zwei ? " " : träger == 1 ? " 1" : " 2";
        f.sprache = z.projekt.printersprache;
        f.krantyp = z.krantyp;
        f.ktanschluss = anschluss;
        f.qtyp = z.trägerqtyp;
        f.v2025 = z.projekt.V2025;
        f.schnittversatz = 72;
        f.tcnurpositiv = true;
        f.tcabstand = false;
        f.nachrichtung = true;
        f.unvollständigwerfen = true;
        f.geschweisstverweis = 413;
        f.zeichnungen = z.rufendeform ? z.rufendeform->anschlusszeichnungen() : nullptr;
        // Without a girder file the welds print as stored, without the note on the limits.
        const fs::path girder = project::trägerpfad(akt, träger);
        // f.girder stays empty without the file, and nahthinweis below follows from that.
        if (vorhanden(girder)) {
            f.girder = girder;
            f.dicken = trägerdicken(*dateien, girder);
        }
        f.nahthinweis = f.girder.has_value();
        f.bytequelle = berichtsbytes(z);
        project::anschlussblatt(akt / (träger == 1 ? "KtAnschluss" : "KtAnschluss2"), f);
    }
}

}  // namespace torvel::duo::bericht
