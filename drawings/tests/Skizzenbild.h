#pragma once
// Fingerprints of sketches as the programs show and print them: drawn into a window's picture
// box at screen resolution and on a 300-dpi printer, each picture's pixels hashed. A test
// keeps the fingerprints of its sketches in a file "name hash" a line, with the fingerprint of
// the labels' font under "Schriftprobe": the pixels of a label rest on the machine's fonts, so
// on a machine that draws the font otherwise the comparison is skipped.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "drawings/Querschnittsskizzen.h"
#include "platform/Application.h"
#include "platform/PictureBox.h"
#include "platform/PreviewOutput.h"

namespace torvel::drawings::probe {

struct Bildfenster : common::Druckfenster {
    void druckertaste() override {}
};

inline std::string pixelhash(const QImage& bild) {
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (int y = 0; y < rgb.height(); ++y)
        h.addData(
            QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4));
    return h.result().toHex().left(16).toStdString();
}

// "screen/printer": the hashes of the sketch in a 320 x 300 pixel picture box and on an
// 85 x 80 mm page at 300 dpi.
inline std::string skizzenbild(const std::function<void()>& skizze) {
    platform::ensureApplication();
    Bildfenster fenster;
    platform::PictureBox box;
    box.resize(320, 300);
    fenster.picturename = &box;
    common::bildzielsetzen(fenster);
    box.output().Cls();
    skizze();
    const std::string schirm = pixelhash(box.output().image());

    auto blatt = std::make_unique<platform::PreviewOutput>(85, 80, 300);
    const platform::PreviewOutput& papier = *blatt;
    common::druckersetzen(std::move(blatt));
    common::ausgabestart(80, false, fenster);
    skizze();
    const std::string druck = pixelhash(papier.image());
    common::druckersetzen(nullptr);
    return schirm + "/" + druck;
}

// The sketches' labels in their font.
inline void schriftprobe() {
    skizzenanfang();
    common::druckexy(5, 5, "TS1 TS2 BO BU TO TU HS AS St1 St5 UO HB 0123456789");
}

using Skizzen = std::vector<std::pair<std::string, std::function<void()>>>;

// Every sketch draws the picture stored under its name in the file (in the source tree);
// a differing or missing one is reported with its present line.
inline void vergleiche(const std::filesystem::path& datei, const Skizzen& skizzen) {
    std::map<std::string, std::string> gespeichert;
    std::ifstream ein(std::filesystem::path(TORVEL_SOURCE_DIR) / datei);
    ASSERT_TRUE(ein) << datei;
    for (std::string name, hash; ein >> name >> hash;) gespeichert[name] = hash;
    const std::string schrift = skizzenbild(schriftprobe);
    ASSERT_TRUE(gespeichert.count("Schriftprobe")) << "Schriftprobe " << schrift;
    if (gespeichert["Schriftprobe"] != schrift)
        GTEST_SKIP() << "this machine draws the labels' font otherwise: Schriftprobe " << schrift;
    for (const auto& [name, skizze] : skizzen) {
        const std::string jetzt = skizzenbild(skizze);
        EXPECT_EQ(gespeichert[name], jetzt) << "Skizzenbild: " << name << " " << jetzt;
    }
}

}  // namespace torvel::drawings::probe
