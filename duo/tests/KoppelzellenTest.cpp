// The coupling tab of the sample Zweiträger8 met at the keyboard: a refused cell leaves the grid
// as it stood, and Accept after nothing accepted writes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "duo/pages/Koppelseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/Grid.h"
#include "platform/tests/Bedienung.h"
#include "project/pages/Zelleneditor.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Duoinstallation;

std::vector<std::string> zeile1(const platform::Grid& g) {
    std::vector<std::string> texte;
    for (int spalte = 0; spalte < g.Cols(); ++spalte) texte.push_back(g.TextMatrix(1, spalte));
    return texte;
}

TEST(Koppelzellen, RefusedCellKeepsTheGridAndAcceptWritesNothingNew) {
    Duoinstallation inst("Zweiträger8");
    inst.übergeben("Torvel");
    const fs::path datei = inst.projekt() / "Koppel";
    const std::string gespeichert = bytesOf(datei);
    ZProjekt f;
    ASSERT_TRUE(f.laden());
    f.show();
    QApplication::setActiveWindow(&f);
    f.z.krantyp = core::Krantyp::zweiträgerAchtrad;
    platform::test::press(f.tastenreihe(5));
    platform::test::press(f.tastenreihe(55));
    auto& koppel = *dynamic_cast<Koppelseite*>(f.seite(55));
    platform::Grid& gitter = *koppel.Flexgrid2;
    ASSERT_TRUE(koppel.KoppelOption1[0]->isChecked());
    const std::vector<std::string> zellen{"1000", "12", "250", "200"};
    ASSERT_EQ(zeile1(gitter), zellen);

    project::Zelleneditor& editor = f.zelleneditor();
    QLineEdit* box = editor.textfeld();
    // Each cell is checked key by key: these are refused at their first key.
    // A click on the LS cell lays the box over it.
    const auto lsklicken = [&] {
        platform::test::clickCell(editor.gitter(2), 1, 0);
        ASSERT_TRUE(box->isVisible());
    };
    for (const char* eingabe : {"abc", "nan", "x"}) {
        SCOPED_TRACE(eingabe);
        inst.dialoge.clear();
        lsklicken();
        box->selectAll();
        QTest::keyClicks(box, eingabe);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_FALSE(inst.dialoge.shown().empty());
        EXPECT_EQ(gitter.FormatString(), "LS|t|H|B");
        EXPECT_EQ(gitter.Cols(), 4);
        EXPECT_EQ(zeile1(gitter), zellen);
        // The LS column stays in view.
        EXPECT_EQ(gitter.horizontalScrollBar()->value(), 0);
        EXPECT_EQ(gitter.columnViewportPosition(0), 0);
        EXPECT_FALSE(f.z.change);
    }
    // Enter through the row to its last cell: the grid shows all four columns still.
    lsklicken();
    for (int spalte = 0; spalte < 3; ++spalte) QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(gitter.Col(), 3);
    EXPECT_EQ(gitter.columnViewportPosition(0), 0);
    EXPECT_FALSE(f.z.change);
    inst.dialoge.clear();
    f.Übernehmen->click();
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_EQ(bytesOf(datei), gespeichert);
}

}  // namespace
}  // namespace torvel::duo
