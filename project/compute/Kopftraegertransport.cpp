#include "project/compute/Kopftraegertransport.h"

#include "project/files/Krandatenfolge.h"

namespace torvel::project {

std::optional<Kopftrtransport> ktlesenHProfTG(const std::filesystem::path& filename,
                                              float radstand) {
    auto datei = krandatei(filename);
    if (!datei) return std::nullopt;
    Krandatenfolge f{*datei};
    Kopftrtransport t;
    f.überspringen(4);
    const float x5 = f.zahl();
    t.lx = 2 * x5 + radstand;
    t.LZ = f.zahl();
    t.ktrbreite = f.zahl();
    float zeile12 = 0;
    for (int z = 8; z <= 12; ++z) zeile12 = f.zahl();
    t.LZ += zeile12;
    const float x13 = f.zahl();
    f.überspringen(2);
    // Steel only between the wheels when the clear height exceeds the wheel.
    const float stahllänge = zeile12 > x13 ? radstand - 2 * x5 : t.lx;
    const float m16 = f.zahl();
    const float m17 = f.zahl();
    t.gewicht = 2 * (m16 + m17);
    // Mf is the guide rollers of one end carriage, as the record's editor defines it.
    t.gewichtFR = f.zahl();
    f.überspringen(3);
    const float A = f.zahl();
    t.gewicht += A * 7.85f * stahllänge / 1000000;
    if (!f.gut) return std::nullopt;
    return t;
}

}  // namespace torvel::project
