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

Beulgrenze kastenfelddrucken(float x0, const Kastenfeld& f, bool& versagt) {
    umbruch();
    float y = 0;
    if (f.ungültig) {
        beulzeileungültig(y, x0, f.zeile.von, f.zeile.bis, "Abs(Sigma-x) = ", ">  ", versagt);
        return {};
    }
    if (f.programmierfehler) kragplattenfehler();
    beulzeiledrucken(y, x0, f.zeile, versagt);
    return f.grenze;
}

void querfelddrucken(float x0, float xversagt, const Querfeld& q, bool& versagt) {
    umbruch();
    float y = 0;
    if (q.ungültig) {
        beulzeileungültig(y, x0, q.P, q.U, "Abs(sigma - y) = ", ">     ", versagt);
        interaktionszeile(q.V, x0 - 18, xversagt, versagt);
        return;
    }
    if (q.grenze.programmierfehler) querbeulfehler();
    beulvergleichszeile(y, x0, q.P, q.U, "Abs(sigma - y) = ", q.sigmay, q.grenze.R, ">     ",
                        versagt);
    interaktionszeile(q.V, x0 - 18, xversagt, versagt);
}

Beulgrenze Kastenbeulzeilen::feld(int16_t von, int16_t bis, float breite, float fy, float t,
                                  bool zugfrei) {
    const std::optional<Kastenfeld> f = felder_.feld(von, bis, breite, fy, t, zugfrei);
    if (!f) return {};
    return kastenfelddrucken(x0_, *f, versagt_);
}

Beulgrenze Kastenbeulzeilen::gleichfeld(int16_t von, int16_t bis, float breite, float fy, float t) {
    return kastenfelddrucken(x0_, felder_.gleichfeld(von, bis, breite, fy, t), versagt_);
}

void Kastenbeulzeilen::kragfeld(int16_t anschluss, int16_t rand, float breite, float fy, float t) {
    kastenfelddrucken(x0_, felder_.kragfeld(anschluss, rand, breite, fy, t), versagt_);
}

Querbeulgrenze Kastenbeulzeilen::querzeile(float sigmay, int16_t P, int16_t U, float breite,
                                           float fy, float t, float c, float a,
                                           const Kopffeld& kopf, float xversagt) {
    const Querfeld q = felder_.querfeld(sigmay, P, U, breite, fy, t, c, a, kopf);
    querfelddrucken(x0_, xversagt, q, versagt_);
    if (q.ungültig) return {};
    return q.grenze;
}

}  // namespace torvel::project
