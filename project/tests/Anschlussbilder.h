#pragma once
// What a person cannot see of the connection page's two drawings.
#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/LayoutFaults.h"
#include "platform/PictureBox.h"
#include "project/pages/Anschlussseitenbasis.h"

namespace torvel::project::test {

// The picture boxes of the page that are shown, and what of them a person cannot see whole: a
// sketch that runs to a box's right or bottom edge is cut there, and a box must lie inside the
// page's frame and, where the screen has the room, inside the window.
inline std::vector<std::string> skizzenschnitte(const QWidget& fenster,
                                                const Anschlussseitenbasis& s,
                                                const std::string& wo) {
    std::vector<std::string> v;
    const QRect rahmen = s.Frame_Anschluss->rect();
    for (const platform::PictureBox* bild : {s.Picture3, s.Picture4}) {
        if (!bild->isVisibleTo(&fenster)) continue;
        const std::string name = wo + " " + bild->objectName().toStdString();
        const QImage& b = bild->output().image();
        if (b.size() != bild->size()) v.push_back(name + ": picture not the box's size");
        const QRgb grund = b.pixel(0, 0);
        for (int y = 0; y < b.height(); ++y)
            if (b.pixel(b.width() - 1, y) != grund) {
                v.push_back(name + ": cut at the right, y " + std::to_string(y));
                break;
            }
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, b.height() - 1) != grund) {
                v.push_back(name + ": cut at the bottom, x " + std::to_string(x));
                break;
            }
        if (!rahmen.contains(bild->geometry())) v.push_back(name + ": beyond the frame");
    }
    if (fenster.screen()->availableGeometry().width() >= 1024)
        for (const std::string& f : platform::outsideFaults(&fenster)) v.push_back(wo + " " + f);
    return v;
}

// The page's variants clicked through as a person does: each bolted variant with nut and thread,
// in both directions where the page lays out by direction; what of the drawings cannot be seen
// each time. With TORVEL_SCREENSHOTS set the window is kept as a picture each time.
inline std::vector<std::string> skizzenwege(QWidget& fenster, Anschlussseitenbasis& s,
                                            const std::string& vor) {
    std::vector<std::string> v;
    const bool richtungen = s.Frame_Schraubenrichtung->isVisibleTo(&fenster);
    for (int variante : {1, 2, 3}) {
        if (!s.AnschlussOption1[variante]->isVisibleTo(&fenster)) continue;
        s.AnschlussOption1[variante]->click();
        for (int gewinde : {0, 1}) {
            if (variante != 3) s.SchraubOption[gewinde]->click();
            for (int richtung : {1, 2}) {
                if (richtungen) s.Schraubenrichtungsoption[richtung]->click();
                QApplication::processEvents();
                const std::string wo = vor + " variant " + std::to_string(variante) + " thread " +
                                       std::to_string(gewinde) + " direction " +
                                       std::to_string(richtung);
                for (std::string& f : skizzenschnitte(fenster, s, wo)) v.push_back(std::move(f));
                if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
                    fenster.grab().save(QString::fromStdString(
                        (std::filesystem::path(ordner) / (wo + ".png")).string()));
            }
        }
    }
    return v;
}

}  // namespace torvel::project::test
