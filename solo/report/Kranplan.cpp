#include "solo/report/Kranplan.h"

#include <string>

#include "drawings/Skizzenzeichner.h"
#include "project/report/Kranplanteile.h"

namespace torvel::solo {

namespace {

using Z = project::Skizzenzeichner;

// Span, end carriage 1 with the crane axes at (12, 19), the girder from y oben 6 wide and end
// carriage 2; "Y" stands at (19, yY).
void brücke(Z& z, double yY, double oben) {
    z.maß(12, 41, 136, 41, "S", 0);
    project::kopfträgerplan(z, 12, 34, 2, "1.2", "1.1");
    z.breite(3);
    project::achse(z, 12, 19, 0, -8, "X", 7, 10);
    project::achse(z, 12, 19, 8, 0, "Y", 19, yY);
    z.breite(2);
    z.rechteck(14, 134, oben, oben + 6);
    project::kopfträgerplan(z, 136, 34, 140, "2.2", "2.1");
}

// The trolleys from x1 on, then their labels: the underslung trolley with its running gear on
// both sides of the girder, the angle trolley as one box beside it.
void katzen(Z& z, int16_t anzahl, double x1, bool winkelkatze) {
    project::katzen(anzahl, x1, [&](int, double x) {
        z.breite(3);
        if (winkelkatze) {
            z.rechteck(x, x + 12, 18, 26);
            return;
        }
        z.rechteck(x, x + 12, 14, 16);
        z.rechteck(x, x + 12, 22, 24);
        z.breite(1);
        z.senkrecht(x, 16, 22);
        z.senkrecht(x + 12, 16, 22);
    });
    const double y = winkelkatze ? 20 : 17;
    project::katzen(anzahl, x1,
                    [&](int k, double x) { z.text(x + 4, y, "T" + std::to_string(k + 1)); });
}

// The point masses with the girder axis at Mp2, and the distributed mass; the dimensions along
// the girder start at x0.
void massen(Z& z, double x0) {
    project::punktmassen(z, x0);
    z.linie(115, 19, 125, 19);
    project::streckenmasse(z, x0, {19, 30, 31, 25});
}

// Wheel 1.1 of the end carriage seen along the girder, its label from textx.
void rad(Z& z, double textx) {
    z.kreis(150, 18, 3);
    z.text(textx, 10.5, "1.1");
}

// End carriage 1 seen along the girder with the girder's section by the connection.
void seitenansicht(Z& z, int16_t ktanschluss) {
    const double d = ktanschluss == 1 ? -3 : 0;
    z.breite(2);
    project::seitenkopfträger(z, 145, 10, 18, 25);
    if (ktanschluss == 0 || ktanschluss == 2) z.rechteck(170, 178, 5, 18);
    if (ktanschluss == 1) z.rechteck(170, 178, 2, 10);
    z.linie(178, 10, 181, 10);
    z.linie(170, 18, 182, 18);
    rad(z, 147);
    z.breite(3);
    project::achse(z, 174, 5 + d, 0, 8, "Z", 172, 13 + d);
    project::achse(z, 174, 5 + d, 7.5, 0, "X", 182, 0);
    z.breite(1);
    z.linie(150, 17, 150, 24);
    project::radstand(z, 150, 23, 171, 20, 180);
}

// The girder end at end carriage 1 seen along the runway, with the slope angle.
void trägerende(Z& z, int16_t ktanschluss) {
    z.breite(2);
    if (ktanschluss == 0) {
        project::kopfträgerende(z, 150, 31, 38, 1);
        z.linie(154, 31, 159, 28);
        z.linie(159, 28, 179, 28);
        z.breite(1);
        project::winkelmaß(z, 154, 31);
        z.symbol(160, 31, "a");
        return;
    }
    if (ktanschluss != 1 && ktanschluss != 2) return;
    // The end carriage's top: below the girder resting on it, else under its reaching end.
    const double kt = ktanschluss == 1 ? 37 : 33;
    project::kopfträgerende(z, 150, kt, kt + 5, 1);
    z.linie(150, 30, 155, 27);
    z.linie(155, 27, 179, 27);
    z.linie(150, 30, 150, kt);
    if (ktanschluss == 1) z.linie(154, 37, 178, 37);
    z.breite(1);
    project::winkelmaß(z, 150, 30);
    z.symbol(156, 30, "a");
}

// The buffer stop under the girder and its distance " P" (resting girder: "P").
void pufferanschlag(Z& z, int16_t ktanschluss) {
    z.breite(2);
    if (ktanschluss == 0 || ktanschluss == 2) {
        z.linie(154, 38, 179, 38);
        project::anschlag(z, 158, 38, -3, -2);
        z.breite(1);
        z.senkrecht(158, 38, 43);
        z.senkrecht(154, 38, 43);
        z.kurzmaß(154, 41.5, 158, 41.5, " P", 0);
    } else if (ktanschluss == 1) {
        project::anschlag(z, 160, 37, -3, -2);
        z.breite(1);
        z.senkrecht(160, 37, 42);
        z.kurzmaß(154, 40, 160, 40, "P", 0);
    }
}

}  // namespace

void ZeichneEKran(int16_t anzahlkatzen, int16_t ktanschluss, bool Hkorrektur, bool KtAsymm) {
    Z z;
    z.planschrift();
    brücke(z, 11, 16);
    katzen(z, anzahlkatzen, 24, false);
    massen(z, 12);
    seitenansicht(z, ktanschluss);
    trägerende(z, ktanschluss);
    pufferanschlag(z, ktanschluss);
    z.breite(1);
    if (Hkorrektur) project::höhenpfeil(z, 168, ktanschluss == 1 ? 37 : 38, 42, 170, 39);
    if (KtAsymm) {
        z.senkrecht(150, 17, 1.5);
        z.senkrecht(174, 8, 1.5);
        z.maß(150, 2.5, 174, 2.5, "R1", 0);
    }
}

void ZeichneWKKran(int16_t anzahlkatzen) {
    Z z;
    z.planschrift();
    brücke(z, 14, 14);
    katzen(z, anzahlkatzen, 24, true);
    project::punktmassen(z, 12);
    project::streckenmasse(z, 12, {19, 30, 31, 25});
    z.linie(12, 19, 134, 19);

    // End carriage 1 seen along the girder, the girder's section on its inner end with the
    // angle of the trolley's rails.
    z.breite(2);
    project::seitenkopfträger(z, 145, 10, 18, 25);
    z.rechteck(170, 178, 7, 20);
    z.linie(178, 10, 181, 10);
    z.linie(178, 18, 182, 18);
    z.rechteck(170.5, 171.5, 6, 7);
    z.rechteck(169, 170, 18.5, 19.5);
    // The wheel's axis runs up to the SR dimension: the label stands right of it.
    rad(z, 151);
    z.breite(3);
    project::achse(z, 171, 7, 0, 8, "Z", 172, 15);
    project::achse(z, 170.5, 7, 10.5, 0, "X", 180, 1, 1);
    z.breite(1);
    z.linie(150, 3, 150, 24);
    z.linie(171, 3, 171, 13);
    z.maß(150, 4, 171, 4, "SR", 0);
    project::radstand(z, 150, 23, 171, 20, 184);

    // The girder end with its buffer stop on top and the height H.
    z.breite(2);
    project::kopfträgerende(z, 150, 32, 39, 2.5);
    z.linie(154, 40, 179, 40);
    z.linie(154, 30, 179, 30);
    z.linie(154, 30, 154, 40);
    z.maß(170, 30, 170, 41.5, "H", 1);
    z.breite(1);
    z.linie(151, 41.5, 171, 41.5);
    z.breite(2);
    project::anschlag(z, 158, 30, -3, -2);
    z.breite(1);
    z.senkrecht(158, 36, 30);
    z.kurzmaß(154, 35, 158, 35, "  P", 0);
}

void ZeichneEHKran(int16_t anzahlkatzen, bool KtAsymm) {
    Z z;
    z.planschrift();
    z.senkrecht(2, 9, 42);
    z.senkrecht(149, 19, 42);
    z.maß(2, 41, 149, 41, "S", 0);
    project::kopfträgerplan(z, 17, 34, 20, "1.2", "1.1");
    z.breite(3);
    project::achse(z, 2, 19, 0, -8, "X", 4, 10);
    project::achse(z, 2, 19, 8, 0, "Y", 11, 16);
    z.breite(2);
    z.rechteck(19, 134, 16, 22);
    z.rechteck(138, 149, 16, 22);
    z.rechteck(2, 15, 16, 22);
    // Buffer stops near both girder ends.
    project::anschlag(z, 5, 16, -2, -2);
    project::anschlag(z, 5, 22, 2, -2);
    project::anschlag(z, 145, 16, -2, 2);
    project::anschlag(z, 145, 22, 2, 2);
    project::kopfträgerplan(z, 136, 34, 140, "2.2", "2.1");

    katzen(z, anzahlkatzen, 29, false);
    massen(z, 2);
    z.maß(2, 26, 17, 26, "S1", 0);
    z.maß(136, 27, 149, 27, "S2", 0);
    z.senkrecht(145, 22, 10);
    z.senkrecht(149, 18, 10);

    // End carriage 1 seen along the girder: wheel on top, the girder hanging below.
    z.breite(2);
    z.linie(155, 13, 187, 13);
    z.linie(155, 21, 179, 21);
    z.senkrecht(155, 13, 21);
    z.kreis(160, 13, 3);
    z.text(158, 16, "1.1");
    z.rechteck(170, 178, 21, 34);
    z.breite(1);
    project::höhenpfeil(z, 171, 17, 21, 167, 15);
    z.breite(3);
    project::achse(z, 174, 21, 0, 8, "Z", 172, 29);
    project::achse(z, 174, 21, 8, 0, "X", 180, 22);
    z.breite(1);
    z.senkrecht(160, 4, 14);
    project::radstand(z, 160, 5, 170, 2.5, 180);
    if (KtAsymm) {
        z.senkrecht(174, 8, 24);
        z.maß(160, 9, 174, 9, "R1", 0);
    }
    z.kurzmaß(145, 11, 149, 11, " P", 0);
}

void ZeichneKranplan(core::Krantyp krantyp, int16_t anzahlkatzen, int16_t ktanschluss,
                     bool Hkorrektur, bool KtAsymm) {
    if (krantyp == core::Krantyp::einträgerUntergurtkatze)
        ZeichneEKran(anzahlkatzen, ktanschluss, Hkorrektur, KtAsymm);
    if (krantyp == core::Krantyp::einträgerWinkelkatze) ZeichneWKKran(anzahlkatzen);
    if (krantyp == core::Krantyp::einträgerHängekran) ZeichneEHKran(anzahlkatzen, KtAsymm);
}

}  // namespace torvel::solo
