#include "project/report/Kranplanteile.h"

namespace torvel::project {

void kopfträgerplan(Skizzenzeichner& z, double x, double unten, double xtext,
                    const std::string& oben, const std::string& untentext) {
    z.breite(1);
    z.senkrecht(x, 4, unten);
    z.breite(2);
    z.rechteck(x - 2, x + 2, 4, unten);
    z.breite(3);
    z.senkrecht(x, 4, 0);
    z.senkrecht(x, unten, unten + 8);
    z.text(xtext, 3, oben);
    z.text(xtext, unten - 4, untentext);
}

void achse(Skizzenzeichner& z, double x, double y, double sx, double sy, const std::string& name,
           double tx, double ty, double überstand) {
    z.schritt(x, y, sx, sy);
    using Z = Skizzenzeichner;
    if (sx > 0) z.pfeil(x + sx + überstand, y, Z::rechts);
    if (sx < 0) z.pfeil(x + sx - überstand, y, Z::links);
    if (sy > 0) z.pfeil(x, y + sy + überstand, Z::runter);
    if (sy < 0) z.pfeil(x, y + sy - überstand, Z::hoch);
    z.text(tx, ty, name);
}

void punktmassen(Skizzenzeichner& z, double x0) {
    z.breite(3);
    z.rechteck(85, 93, 8, 11);
    z.text(85.5, 2, "Mp1");
    z.senkrecht(89, 19, 9.5);
    z.rechteck(105, 113, 6, 9);
    z.text(105.5, 0, "Mp2");
    z.senkrecht(109, 19, 7.5);
    z.breite(1);
    z.maß(x0, 9.5, 89, 9.5, "y Mp1", 0);
    z.linie(109, 7.5, 124, 7.5);
    // The text above the girder's top edge.
    z.höhenmaßbei(123, 7.5, 19, 12.1, "x Mp2");
}

void streckenmasse(Skizzenzeichner& z, double x0, const Streckenlage& lage) {
    z.breite(4);
    z.linie(70, lage.last, 130, lage.last);
    z.breite(1);
    z.senkrecht(70, lage.achse, lage.linksende);
    z.text(95, lage.text, "Mu1");
    z.senkrecht(130, lage.achse, lage.last + 7);
    z.maß(x0, lage.last, 70, lage.last, "y0 Mu1", 0);
    z.maß(x0, lage.last + 5, 130, lage.last + 5, "y1 Mu1", 0);
    z.maß(123, lage.achse, 123, lage.last, "-x Mu1", 1);
}

void radstand(Skizzenzeichner& z, double x, double y, double bis, double texty, double ende) {
    z.linie(x, y, bis, y);
    z.pfeil(x, y, Skizzenzeichner::links);
    z.text(172, texty, "R");
    z.linie(176, y, ende, y);
}

void winkelmaß(Skizzenzeichner& z, double x, double y) {
    z.linie(x, y, x + 6, y);
    z.bogen(x, y + 0.3, 5, 0, 1.2);
    z.pfeil(x + 5, y, Skizzenzeichner::hoch);
    z.pfeil(x + 3.5, y - 4, Skizzenzeichner::hoch);
    z.senkrecht(x + 5, y, y + 3);
}

void anschlag(Skizzenzeichner& z, double x, double y, double sy, double sx) {
    z.senkrecht(x, y, y + sy);
    z.linie(x, y + sy, x + sx, y);
}

void höhenpfeil(Skizzenzeichner& z, double x, double spitze, double fuß, double tx, double ty) {
    z.text(tx, ty, "H");
    z.pfeil(x, spitze, Skizzenzeichner::hoch);
    z.senkrecht(x, fuß, spitze);
}

void seitenkopfträger(Skizzenzeichner& z, double x, double oben, double unten, double länge) {
    z.linie(x, oben, x + länge, oben);
    z.linie(x, unten, x + länge, unten);
    z.senkrecht(x, oben, unten);
}

void kopfträgerende(Skizzenzeichner& z, double x, double oben, double unten, double schiene) {
    z.rechteck(x, x + 4, oben, unten);
    z.rechteck(x + 1, x + 3, unten, unten + schiene);
}

}  // namespace torvel::project
