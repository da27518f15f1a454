#include "project/report/Kastenbeulen.h"

#include "common/Module1.h"
#include "common/Module2.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

void umbruch() {
    float y = 0;
    common::seitenumbruch(258, y);
}

}  // namespace

Beulgrenze Kastenbeulzeilen::drucken(const Kastenfeld& f) {
    float y = 0;
    if (f.ungültig) {
        beulzeileungültig(y, x0_, f.zeile.von, f.zeile.bis, "Abs(Sigma-x) = ", ">  ", versagt_);
        return {};
    }
    if (f.programmierfehler) kragplattenfehler();
    beulzeiledrucken(y, x0_, f.zeile, versagt_);
    return f.grenze;
}

Beulgrenze Kastenbeulzeilen::feld(int16_t von, int16_t bis, float breite, float fy, float t,
                                  bool zugfrei) {
    const std::optional<Kastenfeld> f = felder_.feld(von, bis, breite, fy, t, zugfrei);
    if (!f) return {};
    umbruch();
    return drucken(*f);
}

Beulgrenze Kastenbeulzeilen::gleichfeld(int16_t von, int16_t bis, float breite, float fy, float t) {
    const Kastenfeld f = felder_.gleichfeld(von, bis, breite, fy, t);
    umbruch();
    return drucken(f);
}

void Kastenbeulzeilen::kragfeld(int16_t anschluss, int16_t rand, float breite, float fy, float t) {
    const Kastenfeld f = felder_.kragfeld(anschluss, rand, breite, fy, t);
    umbruch();
    drucken(f);
}

Querbeulgrenze Kastenbeulzeilen::querzeile(float sigmay, int16_t P, int16_t U, float breite,
                                           float fy, float t, float c, float a,
                                           const Kopffeld& kopf, float xversagt) {
    const Querfeld q = felder_.querfeld(sigmay, P, U, breite, fy, t, c, a, kopf);
    umbruch();
    float y = 0;
    if (q.ungültig) {
        beulzeileungültig(y, x0_, P, U, "Abs(sigma - y) = ", ">     ", versagt_);
        interaktionszeile(q.V, x0_ - 18, xversagt, versagt_);
        return {};
    }
    if (q.grenze.programmierfehler) querbeulfehler();
    beulvergleichszeile(y, x0_, P, U, "Abs(sigma - y) = ", sigmay, q.grenze.R, ">     ", versagt_);
    interaktionszeile(q.V, x0_ - 18, xversagt, versagt_);
    return q.grenze;
}

}  // namespace torvel::project
