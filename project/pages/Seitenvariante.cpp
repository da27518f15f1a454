/*
 * Answers, for each of the two programs, the questions in which the shared pages differ. Crane
 * types, flags and trolley folders are worked out from the arguments alone, so neither variant
 * keeps any state. Callers reach the variants through the two accessor functions at the end and
 * then work only with the base class. kranseiteschalten carries a variant's switches over to the
 * main window.
 */
#include "project/pages/Seitenvariante.h"

namespace torvel::project {

using core::Krantyp;

std::vector<Krantypoption> Zweiträgervariante::krantypen() const {
    return {{Krantyp::zweiträger, "Zweiträger"},
            {Krantyp::zweiträgerAchtrad, "Zweiträger8"},
            {Krantyp::zweiträgerHängekran, "Hänge/Z"},
            {Krantyp::zweiträgerKopfträgerUnten, "Ztr/U"}};
}

std::vector<bool> Zweiträgervariante::typflags(Krantyp krantyp) const {
    return zweiträgerflags(krantyp);
}

Krantyp Zweiträgervariante::krantypausflags(const std::vector<bool>& f) const {
    // Both flags are needed to form the type; a shorter vector gives keiner instead of an access
    // past its end.
    if (f.size() < 2) return Krantyp::keiner;
    return zweiträgertyp(f[0], f[1]);
}

std::vector<int> Zweiträgervariante::antriebsanordnungen(Krantyp krantyp) const {
    if (krantyp == Krantyp::zweiträgerAchtrad) return {0, 3};
    return {0, 1, 2};
}

std::optional<Katzenquelle> Zweiträgervariante::katzenquelle(Krantyp krantyp,
                                                             const Projektzustand& z) const {
    return zweiträgerkatzenquelle(krantyp, z.pathdbZk, z.pathdbZHKk);
}

std::vector<Krantypoption> Einträgervariante::krantypen() const {
    return {{Krantyp::einträgerUntergurtkatze, "Einträger/U"},
            {Krantyp::einträgerWinkelkatze, "Einträger/W"},
            {Krantyp::einträgerHängekran, "Hänge/E"}};
}

std::vector<bool> Einträgervariante::typflags(Krantyp krantyp) const {
    return einträgerflags(krantyp);
}

Krantyp Einträgervariante::krantypausflags(const std::vector<bool>& f) const {
    return einträgertyp(f);
}

// The angle trolley has no asymmetric end carriage; the suspension crane's H correction is
// shown from the start. A choice on the page hides "asymm" for the suspension crane too.
Kranseitenschalter Einträgervariante::kranseitenschalter(Krantyp krantyp, bool gelesen) const {
    const bool hänge = krantyp == Krantyp::einträgerHängekran;
    // For the suspension crane, a choice on the page (gelesen false) gives {true, true} and stored
    // data gives {false, true}; the angle trolley gives {true, false} either way.
    return {krantyp == Krantyp::einträgerWinkelkatze || (!gelesen && hänge), hänge};
}

// A false switch makes no call, so what an earlier type hid or showed is not taken back here.
void kranseiteschalten(Hauptfenster& haupt, const Kranseitenschalter& s) {
    if (s.asymktverbergen) haupt.AsymKtverbergen();
    if (s.hkorrekturzeigen) haupt.Hkorrekturzeigen();
}

// The angle trolley's records are in WKatze, the others' in EKatze.
std::optional<Katzenquelle> Einträgervariante::katzenquelle(Krantyp krantyp,
                                                            const Projektzustand& z) const {
    if (krantyp == Krantyp::einträgerWinkelkatze)
        return Katzenquelle{z.pathdb / "WKatze", database::Katzenart::winkel};
    if (krantyp == Krantyp::einträgerUntergurtkatze || krantyp == Krantyp::einträgerHängekran)
        return Katzenquelle{z.pathdbZk, database::Katzenart::einschienen};
    return std::nullopt;
}

const Seitenvariante& einträgervariante() {
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // but never delete it.
    static const Einträgervariante v;
    return v;
}

const Seitenvariante& zweiträgervariante() {
    static const Zweiträgervariante v;
    return v;
}

}  // namespace torvel::project
