#include "duo/report/kranbahn/Bahnlastklassen.h"

#include "duo/report/Berichtsbasisdaten.h"

namespace torvel::duo::kranbahn {

bool bdlesenbahnlasten(Berichtszustand& z, project::Bahnlastbasis& b) {
    Berichtsbasisdaten d;
    const bool gelesen = bdlesenausgabe(z, d);
    b = project::bahnlastbasis(d.wert, d.wert[17], d.U, d.Q);
    return gelesen;
}

void sklassentextbahn(Berichtszustand& z, std::string& klasse, float lamfaktor) {
    project::Bahnlastbasis b;
    bdlesenbahnlasten(z, b);
    klasse = project::sklassebahnlasten(b, lamfaktor);
}

void cklassentext(Berichtszustand& z, std::string& klasse) {
    project::Bahnlastbasis b;
    bdlesenbahnlasten(z, b);
    klasse = project::cklassebahnlasten(b.utext, b.qtext);
}

}  // namespace torvel::duo::kranbahn
