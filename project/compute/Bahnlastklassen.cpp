#include "project/compute/Bahnlastklassen.h"

#include <cctype>
#include <cmath>

#include "core/Checked.h"
#include "core/Zahltext.h"

namespace torvel::project {

Bahnlastbasis bahnlastbasis(std::span<const std::string> wert, const std::string& stufen,
                            const std::string& utext, const std::string& qtext) {
    Bahnlastbasis b;
    b.span = core::textzuzahl(wert[1]);
    b.schienenkopf = core::textzuzahl(wert[8]);
    b.reibwert0 = core::textzuzahl(wert[9]);
    b.kq = wert[3];
    b.stufen = stufen;
    b.utext = utext;
    b.qtext = qtext;
    return b;
}

int16_t klassennummer(const std::string& text) {
    int n = 0;
    for (std::size_t i = 1; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
         ++i) {
        n = n * 10 + (text[i] - '0');
        if (n > 32767) return 32767;
    }
    return static_cast<int16_t>(n);
}

std::string cklassebahnlasten(const std::string& utext, const std::string& qtext) {
    const int c = klassennummer(utext) + klassennummer(qtext) - 5;
    if (c >= 0) return "C" + std::to_string(c);
    return "C0" + std::to_string(std::min(-c, 2));
}

float spektrumfaktormitlast(float kq, float lamfaktor) {
    const double l = lamfaktor;
    return static_cast<float>(
        std::pow((l + std::pow(static_cast<double>(kq), 1.0 / 3.0)) / (l + 1), 3));
}

int16_t spektrumklasse(float kq) {
    static constexpr float grenze[] = {0.0313f, 0.0625f, 0.125f, 0.25f, 0.5f};
    int16_t q = 0;
    for (float g : grenze)
        if (kq > g) ++q;
    return q;
}

std::string sklassebahnlasten(const Bahnlastbasis& b, float lamfaktor) {
    int q = klassennummer(b.qtext);
    const auto stufen = core::truncateTo<long>(core::textzuzahl(b.stufen));  // none: not 0
    if (!(static_cast<double>(lamfaktor) < 0.01 && stufen == 0))
        q = spektrumklasse(spektrumfaktormitlast(core::textzuzahl(b.kq), lamfaktor));
    const int s = klassennummer(b.utext) + q - 5;
    return "S" + std::to_string(std::max(s, 0));
}

}  // namespace torvel::project
