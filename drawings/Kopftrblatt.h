#pragma once
// Rows of the end-carriage data sheets that the database editor and the reports print:
// label and right-aligned value, value lines with a unit, the table of unit stresses.
#include <array>
#include <string>
#include <vector>

namespace torvel::platform {
class DrawingOutput;
}

namespace torvel::project {

// A value by a number mask in the system's format; a value that is not finite throws
// std::domain_error, so that a sheet never prints inf or NaN.
std::string blattzahl(float wert, const char* maske);

// One entry of a row: label at x0, value right-aligned at rechts.
struct Blatteintrag {
    double x0;
    std::string label;
    double rechts;
    std::string wert;
};

// The entries on one line; the row then takes one line.
void blattzeile(platform::DrawingOutput& o, const std::vector<Blatteintrag>& einträge);

// Label at the line start, value right-aligned at 45, its unit behind it.
void blattwertzeile(platform::DrawingOutput& o, const std::string& label, float wert,
                    const char* maske, const std::string& einheit);

// The section values A, IY, IZ, IT, the shear areas AY, AZ under their heading (print text
// 36), then the centroid heading (print text 37); the centroid lines follow by sheet.
void blattquerschnittswerte(platform::DrawingOutput& o, float A, float IY, float IZ, float IT,
                            float AY, float AZ);

// Heading line at y, then in size 10 one row per point: the first six values times 1000.
void blattspannungen(platform::DrawingOutput& o, double y,
                     const std::vector<std::array<float, 7>>& punkte, const char* maske);

}  // namespace torvel::project
