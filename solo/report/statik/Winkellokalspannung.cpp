#include "solo/report/statik/Winkellokalspannung.h"

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "platform/Drawing.h"
#include "project/report/Lokalspannungen.h"

namespace torvel::solo {

namespace {
constexpr int kÜberschrift = 301;
constexpr int kFehlereintrag = 3;
const char* const kRandpunkt = "2:  sigma-vm (Sigma; 0.75*Sigma-X2) = ";
}  // namespace

void winkellokalzeilen(const Winkellokalbefund& b, project::Berichtsziel& ziel) {
    auto& a = common::ausgabe();
    a.setFontSize(10);
    project::lokalumbruch();
    a.Print(common::drucktext(kÜberschrift));
    for (int p : {2, 1, 0, 3}) {
        if (p == 3 && !b.mitsteg) continue;
        if (p != 2) project::lokalumbruch();
        const auto i = static_cast<std::size_t>(p);
        project::lokalpunktzeile(p, b.P[i], b.grenze[i], p == 2 ? kRandpunkt : nullptr);
    }
    if (b.versagt) project::nachweisfehlerblock(ziel, kFehlereintrag);
}

}  // namespace torvel::solo
