#include "wheelrail/Radbilder.h"

#include <QPainter>
#include <QPainterPath>

namespace torvel::wheelrail {

namespace {

void pfeil(QPainter& p, QPointF von, QPointF bis) {
    p.drawLine(von, bis);
    const QPointF d = (bis - von) / std::max(1.0, std::hypot((bis - von).x(), (bis - von).y()));
    const QPointF n(-d.y(), d.x());
    p.drawLine(bis, bis - 7 * d + 3 * n);
    p.drawLine(bis, bis - 7 * d - 3 * n);
}

void maß(QPainter& p, double x1, double x2, double y, const QString& text) {
    pfeil(p, {(x1 + x2) / 2, y}, {x1, y});
    pfeil(p, {(x1 + x2) / 2, y}, {x2, y});
    p.drawText(QRectF(x1, y - 16, x2 - x1, 14), Qt::AlignCenter, text);
}

// Wheel seen along the rail on a rail head; crowned with a radius for point contact.
void radaufschiene(QPainter& p, double x, double breiteRad, double breiteSchiene, bool gewölbt,
                   bool radLinks) {
    const double oben = 40, kopf = 175;
    p.drawRect(QRectF(x, oben, breiteRad, kopf - oben - (gewölbt ? 6 : 0)));
    const double sx = x + (breiteRad - breiteSchiene) / 2;
    QPainterPath schiene;
    schiene.moveTo(sx, 250);
    schiene.lineTo(sx, kopf + 8);
    if (gewölbt) {
        schiene.quadTo(sx + breiteSchiene / 2, kopf - 12, sx + breiteSchiene, kopf + 8);
    } else {
        schiene.quadTo(sx, kopf, sx + 8, kopf);
        schiene.lineTo(sx + breiteSchiene - 8, kopf);
        schiene.quadTo(sx + breiteSchiene, kopf, sx + breiteSchiene, kopf + 8);
    }
    schiene.lineTo(sx + breiteSchiene, 250);
    p.drawPath(schiene);
    pfeil(p, {x + breiteRad / 2, 5}, {x + breiteRad / 2, oben - 2});
    p.drawText(QPointF(x + breiteRad / 2 + 5, 20), QStringLiteral("F"));
    p.drawText(QPointF(x + 4, 80), QStringLiteral("Dw/2"));
    p.drawText(QPointF(sx + breiteSchiene - 4, kopf - 4), QStringLiteral("r3"));
    if (radLinks)
        maß(p, sx, sx + breiteSchiene, 268, QStringLiteral("br"));
    else
        maß(p, x, x + breiteRad, 268, QStringLiteral("bw"));
}

}  // namespace

QImage radbild(int nummer) {
    static const QSize größen[] = {{345, 280}, {347, 280}, {295, 217}, {300, 289}};
    const QSize größe = größen[std::clamp(nummer, 1, 4) - 1];
    QImage bild(größe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    QFont schrift(QStringLiteral("Times New Roman"));
    schrift.setPixelSize(13);
    p.setFont(schrift);
    switch (nummer) {
        case 1:  // line contact: br decides left, bw right
            radaufschiene(p, 20, 130, 110, false, true);
            radaufschiene(p, 195, 100, 130, false, false);
            break;
        case 2:  // point contact on a crowned head
            radaufschiene(p, 20, 130, 110, true, true);
            radaufschiene(p, 195, 100, 130, true, false);
            p.drawText(QPointF(80, 160), QStringLiteral("rk"));
            p.drawText(QPointF(240, 160), QStringLiteral("rk"));
            break;
        case 3: {  // shear stress over depth
            const double x0 = 40, y0 = 20, h = 180;
            pfeil(p, {x0, y0}, {x0 + 240, y0});
            pfeil(p, {x0, y0}, {x0, y0 + h});
            p.drawText(QPointF(x0 + 230, y0 - 5), QStringLiteral("τ"));
            p.drawText(QPointF(x0 - 15, y0 + h), QStringLiteral("z"));
            const double spitzen[3][2] = {{180, 60}, {140, 90}, {100, 120}};
            for (int k = 0; k < 3; ++k) {
                QPainterPath kurve;
                kurve.moveTo(x0 + 40 * (k + 1) / 3.0, y0);
                kurve.quadTo(x0 + spitzen[k][0] * 1.3, y0 + spitzen[k][1], x0 + 20, y0 + h - 10);
                p.drawPath(kurve);
                p.drawText(QPointF(x0 + spitzen[k][0] + 12, y0 + spitzen[k][1] + 4),
                           QString::number(k + 1));
            }
            p.setPen(QPen(Qt::black, 1, Qt::DashLine));
            p.drawLine(QPointF(x0, y0 + 60), QPointF(x0 + 200, y0 + 60));
            p.drawLine(QPointF(x0, y0 + 90), QPointF(x0 + 170, y0 + 90));
            p.drawText(QPointF(x0 + 4, y0 + 56), QStringLiteral("z_ml"));
            p.drawText(QPointF(x0 + 4, y0 + 86), QStringLiteral("z_mp"));
            break;
        }
        default: {  // edge of the rail head: r3 and the width w
            for (int k = 0; k < 2; ++k) {
                const double x = 20 + k * 145, kopf = 120;
                p.drawRect(QRectF(x + (k == 0 ? 20 : 0), 30, 100, kopf - 30));
                QPainterPath schiene;
                schiene.moveTo(x, 260);
                schiene.lineTo(x, kopf + 30);
                schiene.quadTo(x, kopf, x + 30, kopf);
                schiene.lineTo(x + 120, kopf);
                schiene.lineTo(x + 120, 260);
                p.drawPath(schiene);
                p.drawText(QPointF(x + 4, kopf + 22), QStringLiteral("r3"));
                maß(p, x + (k == 0 ? 20 : 0), x + 120, kopf + 60, QStringLiteral("w"));
            }
            break;
        }
    }
    return bild;
}

}  // namespace torvel::wheelrail
