#include "core/Krantyp.h"

#include <algorithm>
#include <array>
#include <span>

namespace torvel::core {

namespace {

// Each program's forms at the place of their stored number.
constexpr std::array zweiträgerformen{Krantyp::keiner, Krantyp::zweiträger,
                                      Krantyp::zweiträgerAchtrad, Krantyp::zweiträgerHängekran,
                                      Krantyp::zweiträgerKopfträgerUnten};
constexpr std::array einträgerformen{Krantyp::einträgerUntergurtkatze,
                                     Krantyp::einträgerWinkelkatze, Krantyp::einträgerHängekran};

Krantyp form(std::span<const Krantyp> formen, int nummer) {
    if (nummer < 0 || static_cast<std::size_t>(nummer) >= formen.size()) return Krantyp::keiner;
    return formen[static_cast<std::size_t>(nummer)];
}

int16_t nummer(std::span<const Krantyp> formen, Krantyp typ) {
    return static_cast<int16_t>(std::find(formen.begin(), formen.end(), typ) - formen.begin());
}

}  // namespace

Krantyp zweiträgerkrantyp(int nummer) { return form(zweiträgerformen, nummer); }
Krantyp einträgerkrantyp(int nummer) { return form(einträgerformen, nummer); }

int16_t krantypnummer(Krantyp typ) {
    const bool einträger = std::ranges::find(einträgerformen, typ) != einträgerformen.end();
    return einträger ? nummer(einträgerformen, typ) : nummer(zweiträgerformen, typ);
}

bool hängekran(Krantyp typ) {
    return typ == Krantyp::zweiträgerHängekran || typ == Krantyp::einträgerHängekran;
}

bool mitHängekatze(Krantyp typ) {
    return typ == Krantyp::zweiträgerHängekran || typ == Krantyp::zweiträgerKopfträgerUnten;
}

bool mitObenlaufkatze(Krantyp typ) {
    return typ == Krantyp::zweiträger || typ == Krantyp::zweiträgerAchtrad;
}

bool vierradstehend(Krantyp typ) {
    return typ == Krantyp::zweiträger || typ == Krantyp::zweiträgerKopfträgerUnten;
}

}  // namespace torvel::core
