#pragma once
// The report's chapter "Kopfträgerdaten": the page of the crane's box end carriage, or of its
// H-profile end carriage, or of a suspension crane's end carriage, on the current output
// object with the database editor's print texts.
#include <cstdint>
#include <string>

#include "project/pages/Hauptfenster.h"
#include "solo/files/Berichtsdateien.h"

namespace torvel::solo {

// What the page hands back to the main window.
struct Kopftrblattziel {
    float ysmp = 0, zsmp = 0;  // shear centre, set by an H-profile record that carries one
    std::string datum;         // footer text of fall 0: editor and this date
};

// The box record kname of Kopftr; without one the H-profile record of HProfKopftr. fall3 1
// for guide rollers, radstand the crane's wheel base (0: the record's range). fall 0 sets
// z.projektname for the footer. A fault ends the page with "Printererror"; the report goes on.
// The records come through dateien, the project's files (the run's record or read once).
void KT1Datenausgabe(project::Projektzustand& z, int16_t fall, const std::string& kname,
                     int16_t fall3, float radstand, Kopftrblattziel& ziel,
                     const Berichtsdateien& dateien);
void HProfKTDatenausgabe(project::Projektzustand& z, const std::string& kname, int16_t fall3,
                         float radstand, Kopftrblattziel& ziel, const Berichtsdateien& dateien);

// The suspension-crane record kname of HKopftr in its position; the figure with the guide
// rollers for fall3 1. ziel takes the record's shear centre, 0 when it has none.
void HKTDatenausgabe(project::Projektzustand& z, const std::string& kname, int16_t fall3,
                     float radstand, Kopftrblattziel& ziel, const Berichtsdateien& dateien);

}  // namespace torvel::solo
