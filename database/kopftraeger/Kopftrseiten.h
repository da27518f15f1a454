#pragma once
// The pages of box, H-profile and suspension-crane end carriages that the database editor and
// both project programs' reports print:
// dimensions, masses, welds, section values beside a scaled section sketch, the unit stresses
// and the principle sketch, from the database editor's record. The caller has begun the page
// and loaded the database program's print texts. Any fault ends the page with "Printererror";
// the origin is as on entry and the report goes on.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "database/kopftraeger/Kopftrfelder.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "database/kopftraeger/Kopftrzeichnungen.h"

namespace torvel::database {

// Heading of the welds: the weld metal's yield strength behind it as the 2025 edition prints it
// (the weld kinds then left out), not at all (the older edition), or as the database editor's
// sheets print it.
enum class Nahtkopf { V2025, ohneFestigkeit, Datenbank };

// The unit stresses a box end carriage with an opening in its web is proved with: the closed
// box's away from the opening, those at the opening where it lies.
struct Kastennachweistafeln {
    std::array<Spannungspunkt, 4> kasten{}, öffnung{};
};

// Where the programs' pages differ; the defaults are the double-girder report's.
struct Kopftrblattform {
    int16_t ktform = 1;  // figure of the box: 1 single-girder, 2 two wheels, 3 four wheels
    const char* ysmaske = "###,###0.0#0";         // box YS
    const char* zsmaske = "###,###0.0#0";         // box ZS and PSI
    const char* spannungsmaske = "0.0####0e+#0";  // box stresses
    Nahtkopf nahtkopf = Nahtkopf::V2025;
    int16_t fytext = 229;  // label of the weld metal's yield strength
    // Suspension crane under the rail with a box: heading of its welds.
    int16_t kastennahttext = 46;
    // fy printed as stored: 0 stays 0 and an older box record without it prints 0 (else 235).
    bool fygespeichert = false;
    // H profile: the mass per metre placed so that its one-decimal form ends at x 50 (a second
    // decimal reaches past), else its printed form.
    bool hprofmasseeinstellig = false;
    bool titelverkleinern = true;  // a title wider than 180 mm printed in size 18
    double rand = -20;             // box: ScaleLeft of everything below the title
    bool vorzeichenregel = true;   // box: Sigma-Z of P1 above 0 turns YS and the shear columns
    std::string psieinheit = " [grd]";
    // Box: the editor's figure (the opening for any d other than 0, the short girder break).
    bool editorfigur = false;
    // H profile and suspension crane: the labels "P" and "OS", and the record's R,min and
    // R,max in place of the crane's wheel base.
    bool editorbeschriftung = false;
    // The figure's leftmost stroke at the body's margin, shrunk to the footer frame's width
    // (the reports' pages); false: drawn at the sheet's origin.
    bool amrand = true;
    bool hängeYS = false;  // suspension crane under the rail: the YS line
    // H profile: the shear centre of a record that carries one; suspension crane: that or 0.
    float* ysmp = nullptr;
    float* zsmp = nullptr;
    // The record at a path, as a report run read it; unset: the file read now.
    std::function<std::optional<Kopftrfelder>(const std::filesystem::path&)> satzlesen;
    // Runs once the text part is printed, before the figure (the footer text of fall 0).
    std::function<void()> textende;
    // Box: the proof's tables in place of the record's first block (the run through the
    // opening), with the closed box's section values; the opening's table follows the box's,
    // on a page of its own when this one is full.
    std::optional<Kastennachweistafeln> nachweistafeln;
};

// The database editor's result sheets.
Kopftrblattform datenbankblattform();

// The box record datei (nothing: missing, the page keeps its title): title with kname, fall3 1 for
// guide rollers, radstand the crane's wheel base (0: the record's range).
void kastenkopftrblatt(const std::optional<std::filesystem::path>& datei, const std::string& kname,
                       int16_t fall3, float radstand, const Kopftrblattform& form);

// The H-profile record datei (nothing: missing, the page keeps its title).
void hprofkopftrblatt(const std::optional<std::filesystem::path>& datei, const std::string& kname,
                      int16_t fall3, float radstand, const Kopftrblattform& form);

// The suspension-crane record datei (HKopftr) in its position, the figure as skizze says.
void hängekopftrblatt(const std::optional<std::filesystem::path>& datei, const std::string& kname,
                      int16_t fall3, float radstand, const Kopftrblattform& form,
                      const database::Hängeskizze& skizze);

}  // namespace torvel::database
