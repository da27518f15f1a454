// The suspension-crane sample's base data, crane data and end strut: each page opened and
// accepted as it stands writes the files shipped with the sample.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "duo/pages/Endstabseite.h"
#include "duo/pages/Krandatenseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/tests/Bedienung.h"
#include "project/pages/Basisdatenseite.h"
#include "project/tests/Projektdateien.h"

using torvel::platform::test::press;

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Duoinstallation;

TEST(HaengeZSeiten, BaseDataCraneDataAndEndStrutAcceptedUnchangedWriteTheShippedFiles) {
    Duoinstallation inst{"HängeZ"};
    // The sample's editor, so that only the dates of writing differ.
    inst.übergeben("Torvel");
    const auto geliefert = project::test::projektdateien(inst.projekt(), {});
    for (const char* datei : {"Basisdaten", "Zusatzdaten", "Krandaten", "Endstab"})
        ASSERT_TRUE(geliefert.count(datei)) << datei;
    // An old date in the copies shows which files the pages wrote again.
    const char* seitendateien[] = {"Basisdaten", "Krandaten", "Endstab"};
    for (const char* datei : seitendateien) {
        std::string text = bytesOf(inst.projekt() / datei);
        const auto a = text.find("\r\n") + 2;
        text.replace(a, text.find("\r\n", a) - a, "01.01.2000");
        test::writeBytes(inst.projekt() / datei, text);
    }
    ZProjekt f;
    ASSERT_TRUE(f.laden());
    f.show();
    ASSERT_EQ(f.z.krantyp, core::Krantyp::zweiträgerHängekran);
    struct Seite {
        std::vector<int> tasten;
        std::function<void()> übernehmen;
    };
    // The frame pages write only what their user touched: the wheel base typed again as it
    // stands, the strut's profile size chosen again.
    const std::vector<Seite> seiten = {
        {{0}, [&] { press(f.Form0()->Übernehmen); }},
        {{2},
         [&] {
             QLineEdit* radstand = f.krandatenseite().Krandaten[0];
             bedienung::typeInto(radstand, radstand->text().toStdString());
             press(f.Übernehmen);
         }},
        {{5, 56},
         [&] {
             auto* endstab = dynamic_cast<Endstabseite*>(f.seite(56));
             ASSERT_NE(endstab, nullptr);
             bedienung::choose(endstab->Combo1_7, endstab->Combo1_7->currentText().toStdString());
             press(f.Übernehmen);
         }},
    };
    for (const Seite& s : seiten) {
        SCOPED_TRACE(s.tasten.back());
        inst.dialoge.clear();
        for (const int t : s.tasten) press(f.tastenreihe(t));
        if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS")) {
            QWidget* seite = s.tasten.front() == 0 ? static_cast<QWidget*>(f.Form0()) : &f;
            seite->grab().save(QString::fromStdString(std::string(ordner) + "/haengez_" +
                                                      std::to_string(s.tasten.back()) + ".png"));
        }
        s.übernehmen();
        for (const std::string& m : inst.dialoge.texts()) ADD_FAILURE() << m;
    }
    if (const char* ordner = std::getenv("TORVEL_BEISPIELDATEIEN"))
        for (const char* datei : seitendateien)
            fs::copy_file(inst.projekt() / datei, fs::path(ordner) / datei,
                          fs::copy_options::overwrite_existing);
    project::test::gleicheprojektdateien(geliefert,
                                         project::test::projektdateien(inst.projekt(), {}));
}

}  // namespace
}  // namespace torvel::duo
