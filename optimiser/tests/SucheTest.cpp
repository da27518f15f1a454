#include <gtest/gtest.h>

#include <memory>

#include "DuoFaelle.h"
#include "optimiser/Suche.h"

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

// Code 13 with short lists, one steel per plate kind with every listed thickness, AS = BU - 100
// and one stiffener type per web.
std::string regeln13() {
    return "13,7\r\n"
           "3\r\n800,1000,1200\r\n"
           "2\r\n6,8\r\n"
           "3\r\n300,400,500\r\n"
           "2\r\n10,12\r\n"
           "3\r\n300,400,500\r\n"
           "2\r\n10,12\r\n"
           "2\r\n6,8\r\n"
           "0,20,8,2000\r\n"
           "500,700,2.5,3\r\n"
           "0,60,50\r\n"
           "4,0,5,0,5,0\r\n"
           "20\r\n"
           "1\r\n\"S355J2\",4,1\r\n"
           "1\r\n\"S355J2\",4,5\r\n"
           "1\r\n\"S355J2\",4,9\r\n"
           "1\r\n\"S355J2\",4,13\r\n"
           "2\r\n8\r\n0\r\n1\r\n5\r\n0\r\n0\r\n-100\r\n0\r\n"
           "0\r\n"
           "2\r\n"
           "1\r\n80\r\n1\r\n1\r\n"
           "2\r\n80\r\n2\r\n1\r\n"
           "8\r\n"
           "60,60,6,0.01,60,60,6,0.01\r\n"
           "355\r\n";
}

std::string werkstoffe() {
    std::string s;
    for (int art = 1; art <= 4; ++art)
        for (int t : {6, 8, 10, 12})
            s += std::to_string(t) + ",355,0," + (t > 8 ? "1.1" : "1") + "\r\n";
    return s;
}

// The sample order with deflection numerators of a real trolley.
std::string auftrag(const test::AuftragOptionen& o = {}) {
    std::string s = test::auftragswerte(o);
    for (std::size_t p; (p = s.find("1e18,2e18,3e18")) != std::string::npos;)
        s.replace(p, 14, "1e15,0,2e14");
    return s;
}

TEST(Suche, Erkundung) {
    Fall f(regeln13(), werkstoffe(), auftrag());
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
