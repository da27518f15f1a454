#include "project/compute/Kopftraegertransport.h"

#include "database/kopftraeger/Kopftrfelder.h"

namespace torvel::project {

namespace {
constexpr float dichte = 7.85f / 1000000;  // kg per mm³
}  // namespace

Kopftrtransport kastentransport(const Kastentransportsatz& s, float lx) {
    Kopftrtransport t;
    t.lx = lx;
    t.ktrbreite = s.breite;
    t.LZ = s.h + s.hc;
    t.gewicht = 2 * (s.m1 + s.m2) + lx * s.A * dichte;
    t.gewichtFR = s.mf;
    return t;
}

std::optional<Kopftrtransport> ktlesenHProfTG(const std::filesystem::path& filename, float radstand,
                                              const core::Bytequelle& bytes) {
    const auto satz = database::kopftrfelderlesen(filename, bytes);
    if (!satz) return std::nullopt;
    database::Kopftrfolge f(satz);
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
    t.gewichtFR = f.zahl();
    f.überspringen(3);
    const float A = f.zahl();
    t.gewicht += A * 7.85f * stahllänge / 1000000;
    if (!f.gut()) return std::nullopt;
    return t;
}

std::optional<Kopftrtransport> ktlesenHKTTG(const std::filesystem::path& filename, float radstand,
                                            int16_t führung, const core::Bytequelle& bytes) {
    const auto s = hängekopftrlesen(filename, bytes);
    if (!s) return std::nullopt;
    Kopftrtransport t;
    t.lx = 2 * s->o + radstand;
    t.ktrbreite = s->k < 2 ? s->w : 0;
    t.LZ = s->k < 2 ? s->h + s->a + s->b : 2 * s->a + s->h;
    // Four wheels (eight on bogies, v not 0), four Mh and two head plates.
    t.gewicht = t.lx * s->A * dichte + 4 * s->m1 + 2 * (2 * s->m3 + s->m2);
    if (s->v != 0) t.gewicht += 4 * s->m1;
    if (führung != 0) t.gewicht += (s->k < 2 ? 8 : 4) * s->m4;
    return t;
}

}  // namespace torvel::project
