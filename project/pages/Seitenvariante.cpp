#include "project/pages/Seitenvariante.h"

#include "project/files/Antriebsdatei.h"

namespace torvel::project {

std::vector<Krantypoption> Zweiträgervariante::krantypen() const {
    return {{1, "Zweiträger"}, {2, "Zweiträger8"}, {3, "Hänge/Z"}, {4, "Ztr/U"}};
}

std::vector<bool> Zweiträgervariante::typflags(int16_t krantyp) const {
    return zweiträgerflags(krantyp);
}

int16_t Zweiträgervariante::krantypausflags(const std::vector<bool>& f) const {
    if (f.size() < 2) return -1;
    return zweiträgertyp(f[0], f[1]);
}

std::vector<int> Zweiträgervariante::antriebsanordnungen(int16_t krantyp) const {
    if (krantyp == 2) return {0, 3};
    return {0, 1, 2};
}

int16_t Zweiträgervariante::gespeicherteanordnung(int16_t gespeichert, int16_t krantyp) const {
    return anordnungfürkrantyp(gespeichert, krantyp);
}

std::optional<Katzenquelle> Zweiträgervariante::katzenquelle(int16_t krantyp,
                                                             const Projektzustand& z) const {
    return zweiträgerkatzenquelle(krantyp, z.pathdbZk, z.pathdbZHKk);
}

std::vector<Krantypoption> Einträgervariante::krantypen() const {
    return {{0, "Einträger/U"}, {1, "Einträger/W"}, {2, "Hänge/E"}};
}

std::vector<bool> Einträgervariante::typflags(int16_t krantyp) const {
    return einträgerflags(krantyp);
}

int16_t Einträgervariante::krantypausflags(const std::vector<bool>& f) const {
    return einträgertyp(f);
}

// The angle trolley has no asymmetric end carriage; the suspension crane's H correction is
// shown from the start. A choice on the page hides "asymm" for the suspension crane too.
Kranseitenschalter Einträgervariante::kranseitenschalter(int16_t krantyp, bool gelesen) const {
    return {krantyp == 1 || (!gelesen && krantyp == 2), krantyp == 2};
}

void kranseiteschalten(Hauptfenster& haupt, const Kranseitenschalter& s) {
    if (s.asymktverbergen) haupt.AsymKtverbergen();
    if (s.hkorrekturzeigen) haupt.Hkorrekturzeigen();
}

// The angle trolley's records are in WKatze, the others' in EKatze.
std::optional<Katzenquelle> Einträgervariante::katzenquelle(int16_t krantyp,
                                                            const Projektzustand& z) const {
    if (krantyp == 1) return Katzenquelle{z.pathdb / "WKatze", database::Katzenart::winkel};
    if (krantyp == 0 || krantyp == 2)
        return Katzenquelle{z.pathdbZk, database::Katzenart::einschienen};
    return std::nullopt;
}

const Seitenvariante& einträgervariante() {
    static const Einträgervariante v;
    return v;
}

const Seitenvariante& zweiträgervariante() {
    static const Zweiträgervariante v;
    return v;
}

}  // namespace torvel::project
