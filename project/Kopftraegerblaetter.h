#pragma once
// The report pages of box, H-profile and suspension-crane end carriages that both project
// programs print:
// dimensions, masses, welds, section values beside a scaled section sketch, the unit stresses
// and the principle sketch, from the database editor's record. The caller has begun the page
// and loaded the database program's print texts. Any fault ends the page with "Printererror";
// the origin is as on entry and the report goes on.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "database/kopftraeger/Kopftrzeichnungen.h"

namespace torvel::project {

// Where the programs' pages differ.
struct Kopftrblattform {
    int16_t ktform = 1;  // figure of the box: 1 single-girder, 2 two wheels, 3 four wheels
    const char* ysmaske = "###,###0.0#0";         // box YS
    const char* zsmaske = "###,###0.0#0";         // box ZS and PSI
    const char* spannungsmaske = "0.0####0e+#0";  // box stresses
    int16_t fytext = 229;  // label of the weld metal's yield strength (2025 edition)
    // H profile: the mass per metre placed so that its one-decimal form ends at x 50 (a second
    // decimal reaches past), else its printed form.
    bool hprofmasseeinstellig = false;
    bool V2025 = true;
    // H profile: the shear centre of a record that carries one; suspension crane: that or 0.
    float* ysmp = nullptr;
    float* zsmp = nullptr;
    // Runs once the text part is printed, before the figure (the footer text of fall 0).
    std::function<void()> textende;
};

// The box record datei: title with kname, fall3 1 for guide rollers, radstand the crane's
// wheel base (0: the record's range).
void kastenkopftrblatt(const std::filesystem::path& datei, const std::string& kname, int16_t fall3,
                       float radstand, const Kopftrblattform& form);

// The H-profile record datei (nothing: missing, the page keeps its title).
void hprofkopftrblatt(const std::optional<std::filesystem::path>& datei, const std::string& kname,
                      int16_t fall3, float radstand, const Kopftrblattform& form);

// The suspension-crane record datei (HKopftr) in its position, the figure as skizze says.
void hängekopftrblatt(const std::optional<std::filesystem::path>& datei, const std::string& kname,
                      int16_t fall3, float radstand, const Kopftrblattform& form,
                      const database::Hängeskizze& skizze);

}  // namespace torvel::project
