#include "project/report/Kastenbeulen.h"

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

void umbruch() {
    float y = 0;
    common::seitenumbruch(258, y);
}

}  // namespace

void kastenfelddrucken(float x0, const Kastenfeld& f, bool& versagt) {
    umbruch();
    float y = 0;
    if (f.ungültig) {
        beulzeileungültig(y, x0, f.zeile.von, f.zeile.bis, "Abs(Sigma-x) = ", ">  ", versagt);
        return;
    }
    if (f.programmierfehler) kragplattenfehler();
    beulzeiledrucken(y, x0, f.zeile, versagt);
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

}  // namespace torvel::project
