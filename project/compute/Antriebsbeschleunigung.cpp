#include "project/compute/Antriebsbeschleunigung.h"

namespace torvel::project {

namespace {
// 1000 (F − Fgegen) / m for a given force, else the drive data's value.
float ausKraft(float kraft, float Fgegen, float masse, float vorgabe) {
    if (kraft == 0 || !(masse > 0)) return vorgabe;
    return static_cast<float>(1000.0 * (static_cast<double>(kraft) - Fgegen) / masse);
}
}  // namespace

Fahrbeschleunigungen antriebsbeschleunigung(float a1max, float amax, float a2def, float Fantr,
                                            float Fbrems, float Fgegen, float m1, float m2) {
    const float masse = m1 + m2;
    Fahrbeschleunigungen b;
    b.a1 = ausKraft(Fantr, Fgegen, masse, a1max);
    b.a2 = ausKraft(Fbrems, Fgegen, masse, a2def);
    // a follows the unlimited a1; a1 is limited last.
    b.a = b.a1;
    if (b.a2 > b.a1) b.a = b.a2;
    if (b.a > amax) b.a = amax;
    if (b.a1 > a1max) b.a1 = a1max;
    return b;
}

}  // namespace torvel::project
