#include "solo/report/kapitel/Katzhoehe.h"

#include <array>
#include <cmath>

#include "core/FileLookup.h"
#include "core/SeqText.h"

namespace torvel::solo {

namespace {

struct Leser {
    core::SeqReader r;
    bool gut = true;
    float zahl() {
        float v = 0;
        if (gut && !r.readFloat(v)) gut = false;
        return v;
    }
    int16_t ganz() {
        int16_t v = 0;
        if (gut && !r.readInt16(v)) gut = false;
        return v;
    }
    void überspringen(int n) {
        for (int i = 0; i < n; ++i) zahl();
    }
};

bool offen(int16_t code, int16_t unten, int16_t oben) { return code > unten && code < oben; }

}  // namespace

std::optional<float> winkelkatzhöhe(const std::filesystem::path& pathakt, int16_t anordnung,
                                    float e2, int16_t* qtyp) {
    const auto datei = core::findNoCase(pathakt, "Girder");
    if (!datei) return 0.0f;
    Leser f{core::SeqReader(*datei)};
    if (!f.r.isOpen()) return std::nullopt;
    const int16_t code = f.ganz();
    f.überspringen(1);
    const float A0 = f.zahl(), A1 = f.zahl();
    f.überspringen(1);
    const float A3 = f.zahl();
    f.überspringen(1);
    const float A5 = f.zahl(), A7 = f.zahl();
    f.überspringen(1);
    const float A19 = code > 200 ? f.zahl() : 0;
    const int16_t schiene = f.ganz();
    f.überspringen(2 + (schiene == 1 ? 2 : 0) - (code < 200 ? 1 : 0));
    // The rolled part's H, B, S, T, R as the section page stored them.
    std::array<float, 5> hwert{};
    if (offen(code, 110, 120) || offen(code, 220, 230))
        for (float& w : hwert) w = f.zahl();
    const int16_t steifen = f.ganz();
    if (steifen < 0) return std::nullopt;
    f.überspringen(5 * steifen + 6);
    const float R = f.zahl();
    if (!f.gut) return std::nullopt;
    if (qtyp) *qtyp = code;

    float H = 0;
    if (anordnung == 0)
        H = R + A19 + A1 + A3 / 2;
    else if (anordnung == 1 && (code < 110 || code > 120))
        H = A7 + (A0 - A7) / 2 + A5 / 2 - e2;
    else if (anordnung == 1 && offen(code, 110, 120))
        H = hwert[1] / 2 + A0 - e2;
    if (!std::isfinite(H)) return std::nullopt;
    return H;
}

}  // namespace torvel::solo
