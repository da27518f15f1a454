#include <gtest/gtest.h>

#include <memory>

#include "DuoFaelle.h"
#include "optimiser/Suche.h"

using torvel::optimiser::test::suchauftrag;
using torvel::optimiser::test::suchregeln13;
using torvel::optimiser::test::suchwerkstoffe;

namespace torvel::optimiser::duo {
namespace {

struct Fall {
    std::unique_ptr<Regelwerte> r = std::make_unique<Regelwerte>();
    std::unique_ptr<Auftragswerte> a = std::make_unique<Auftragswerte>();
    Fall(const std::string& regeln, const std::string& wst, const std::string& auftrag) {
        auto ein = core::ListInput::fromString(regeln);
        auto w = core::ListInput::fromString(wst);
        REGELWERTELESEN(ein, w, *r);
        auto au = core::ListInput::fromString(auftrag);
        AUFTRAGSWERTELESEN(au, *r, *a);
    }
};

TEST(Suche, Erkundung) {
    Fall f(suchregeln13(), suchwerkstoffe(), suchauftrag());
    Laufwerte lw(*f.r, *f.a);
    Werkbank wb(1);
    const auto e = OPTIMIERE(lw, wb);
    std::cerr << "gefunden " << e.gefunden << " wert " << e.ERGEBNISWERT << " laeufe " << e.LAEUFE
              << " bewertungen " << e.BEWERTUNGEN << "\n";
    Kandidat k(lw);
    Auswahl p;
    for (int i = 1; i <= 16; ++i) p(i) = 1;
    float ok = 0;
    RESTRIKTION(*f.r, p, k.AS, k.ASU, ok);
    std::cerr << "ok " << ok << " bewerte " << BEWERTE(lw, p, k) << " VS " << k.VERLETZUNGSSUMME
              << " Z " << k.ZIEL << " F " << k.Q.F << " IY " << k.Q.IY << " QEIG " << k.QEIG
              << "\n";
    for (int i = 1; i <= 25; ++i) std::cerr << k.VERLETZUNGEN(i) << " ";
    std::cerr << "\nf " << k.FUNKTION[0].DURCHBIEGUNG << " " << k.FUNKTION[0].FV << " "
              << k.FUNKTION[0].FH << " grenzen " << lw.DURCHBIEGUNGSGRENZE1 << " "
              << f.r->FREQUENZGRENZE1 << " " << f.r->FREQUENZGRENZE2;
    std::cerr << "\nMy1 " << k.LFSCHNITTGROESSEN(1, 5, 1) << " My2 " << k.LFSCHNITTGROESSEN(2, 5, 1)
              << " case2 " << k.LFSCHNITTGROESSEN(1, 5, 2) << "\n";
}

}  // namespace
}  // namespace torvel::optimiser::duo
