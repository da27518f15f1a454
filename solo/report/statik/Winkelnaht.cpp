#include "solo/report/statik/Winkelnaht.h"

#include "project/report/Nachweisdruck.h"

namespace torvel::solo {

project::Naht2025 winkelnahtrechnen(const Winkelnahtwerte& w) {
    return project::naht2025grenzrechnen(project::punktwert(w.tau, 3), w.sigmagrenz, w.fybrnaht,
                                         w.nahtdicke, w.blechdicke, w.länge, w.kraft);
}

void spannungsausgabe3(const Winkelnahtwerte& w, project::Berichtsziel& ziel) {
    project::nahtüberschrift();
    const float y = project::umbruchzeile(258);
    const project::Naht2025 n = winkelnahtrechnen(w);
    project::naht2025zeile(3, y, n, w.fybrnaht);
    if (n.versagt) project::nachweisfehlerblock(ziel, 364);
}

}  // namespace torvel::solo
