#include "solo/report/kapitel/Querschnittsdaten.h"

#include "common/Programmumgebung.h"
#include "core/Querschnittscode.h"

namespace torvel::solo {

namespace {

// A result stored in Girder, printed by drucke into the caller's output. A girder file holds
// the shear centre only after a negative centroid line, as every girder reader reads it (the
// angle-trolley optimiser writes a positive one without it).
template <class F>
Blattausgang gespeichertdrucken(const std::vector<std::string>& gespeichert, F&& drucke) {
    Blattausgang aus;
    const project::Querschnittswerte w = project::leseQuerschnittswerte(gespeichert);
    if (w.stand != project::Querschnittswerte::Stand::gelesen) {
        common::messageausgeben(17);
        return aus;
    }
    aus.gerechnet = drucke(w, aus);
    return aus;
}

}  // namespace

Blattausgang trägerergebnis0(const Blattdaten& d, const std::vector<std::string>& gespeichert) {
    return gespeichertdrucken(gespeichert,
                              [&](const project::Querschnittswerte& w, Blattausgang& aus) {
                                  return kastenblattgedruckt(d, w, aus.qudatum);
                              });
}

Blattausgang trägerergebnishprofil(const Blattdaten& d,
                                   const std::vector<std::string>& gespeichert) {
    return gespeichertdrucken(gespeichert, [&](const project::Querschnittswerte& w, Blattausgang&) {
        return profilblattgedruckt(d, w);
    });
}

Blattausgang querschnittsdaten(const Blattdaten& d, const std::vector<std::string>& gespeichert) {
    const project::Querschnittswerte w = project::leseQuerschnittswerte(gespeichert, true);
    return core::walzträgercode(w.code, false) ? trägerergebnishprofil(d, gespeichert)
                                               : trägerergebnis0(d, gespeichert);
}

}  // namespace torvel::solo
