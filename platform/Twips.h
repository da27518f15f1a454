#pragma once
// Twips are the unit of window layouts: 1440 twips per inch, 15 twips per pixel at 96 dpi.
#include <cmath>

namespace torvel::platform {

inline constexpr int twipsPerPixel = 15;
inline constexpr double twipsPerMm = 1440.0 / 25.4;

constexpr int twipsToPixels(double twips) {
    return static_cast<int>(twips >= 0 ? twips / twipsPerPixel + 0.5 : twips / twipsPerPixel - 0.5);
}
constexpr int pixelsToTwips(int pixels) { return pixels * twipsPerPixel; }
constexpr double mmToTwips(double mm) { return mm * twipsPerMm; }
// Pixels of a 96-dpi screen, the resolution of picture boxes.
constexpr double mmToPixels(double mm) { return mm * 96.0 / 25.4; }

}  // namespace torvel::platform
