#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <set>

#include "database/Datenbank.h"
#include "database/antriebe/Antriebseditor.h"
#include "database/antriebe/Puffereditor.h"
#include "database/tests/Dateien.h"
#include "database/tests/Satzdateien.h"
#include "database/tests/Testinstallation.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/Bedienung.h"

namespace torvel::database {
namespace {

using platform::DrawOp;
using test::Satz;
using test::Testinstallation;
using Zeilen = std::vector<Satz>;

std::string zeilen(const Zeilen& sätze) { return test::satzzeilen(sätze); }

Satz antrieb(const std::string& name, const std::string& fahrart, const std::string& v,
             const std::string& beschl, const std::string& antriebssumme) {
    return {name,
            "W",
            "d",
            fahrart,
            "0",
            "2",
            "500",
            "-250",
            v,
            beschl,
            beschl.empty() ? "" : "0.4",
            antriebssumme,
            antriebssumme.empty() ? "" : "9",
            "30",
            "1"};
}

// Every page ends with its footer (the page number and the product) and nothing is
// printed below the page.
void seitenprüfen(const platform::RecorderOutput& d) {
    for (int seite = 1; seite <= d.pageCount(); ++seite) {
        SCOPED_TRACE(seite);
        const auto auf = [&](const std::function<bool(const std::string&)>& passt) {
            return std::any_of(d.ops().begin(), d.ops().end(), [&](const DrawOp& op) {
                return op.kind == DrawOp::Kind::Text && op.page == seite && passt(op.text);
            });
        };
        EXPECT_TRUE(auf([&](const std::string& t) { return t == std::to_string(seite); }));
        EXPECT_TRUE(auf([](const std::string& t) { return t.rfind("Torvel ", 0) == 0; }));
    }
    for (const DrawOp& op : d.opsOf(DrawOp::Kind::Text)) EXPECT_LE(op.pageY, 297) << op.text;
}

class AntriebsdruckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fenster.laden());
        bedienung::press(fenster.tastenreihe(5));
    }
    // The printout as the preview's print button sends it to the printer.
    platform::RecorderOutput& drucken(int16_t art) {
        fenster.drucktastenwert = art;
        fenster.druckertaste();
        return *inst.drucker;
    }
    std::string caption(const char* name, int index) const {
        return fenster.control<QLabel>(name, index)->text().toStdString();
    }

    Testinstallation inst;
    Datenbank fenster;
};

TEST_F(AntriebsdruckTest, CraneDrivesThenTrolleyDrivesWithTheirLines) {
    Satz ohneNotkraft = antrieb("Katz2", "1", "32", "", "");
    ohneNotkraft[13] = "";
    test::writeBytes(
        inst.material() / "Antriebsdaten",
        zeilen({antrieb("Katz", "1", "20", "", "8"), antrieb("Kran", "0", "1234.56", "0.3", ""),
                antrieb("Kran2", "0", "40", "", ""), ohneNotkraft}));
    platform::RecorderOutput& d = drucken(12);
    const std::vector<std::string> texte = d.texts();
    const auto stelle = [&](const std::string& text) {
        return std::find(texte.begin(), texte.end(), text) - texte.begin();
    };
    const std::string kran = fenster.control<QRadioButton>("Motoroption", 0)->text().toStdString();
    const std::string katz = fenster.control<QRadioButton>("Motoroption", 1)->text().toStdString();
    EXPECT_EQ(texte[0], fenster.tastenreihe(5)->text().toStdString());
    EXPECT_LT(stelle(kran), stelle("Kran"));
    EXPECT_LT(stelle("Kran2"), stelle(katz));
    EXPECT_LT(stelle(katz), stelle("Katz"));
    // 1234.56 in the German notation; the acceleration and deceleration follow on its line.
    const std::string v =
        caption("Antriebslabel", 2) + " =   1234.56 " + caption("Antriebslabel0", 1);
    const DrawOp* speed = d.findText(v);
    ASSERT_TRUE(speed) << v;
    EXPECT_DOUBLE_EQ(speed->x, 10);
    const DrawOp* beschl = d.findText(caption("Antriebslabel", 3) + " =   0.30");
    ASSERT_TRUE(beschl);
    EXPECT_DOUBLE_EQ(beschl->y, speed->y);
    EXPECT_DOUBLE_EQ(beschl->x, 55);
    EXPECT_TRUE(
        d.findText(caption("Antriebslabel", 4) + " =   0.40 " + caption("Antriebslabel0", 3)));
    // The mass after its label's width, the motor kind by its code.
    const DrawOp* masse = d.findText("500.00 " + caption("Antriebslabel0", 33));
    ASSERT_TRUE(masse);
    d.setFontSize(masse->fontSize);
    d.setFontName(masse->fontName);
    EXPECT_NEAR(masse->x, 20 + d.TextWidth(caption("Antriebslabel", 0)), 1e-9);
    EXPECT_TRUE(d.findText("-250.00 " + caption("Antriebslabel0", 22)));
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "Mehrstufig"), 2);
    // Without acceleration no acceleration line; without a force sum no sums.
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                            [&](const std::string& t) {
                                return t.rfind(caption("Antriebslabel", 3), 0) == 0;
                            }),
              1);
    EXPECT_TRUE(
        d.findText(caption("Antriebslabel", 5) + " =   8.00 " + caption("Antriebslabel0", 4)));
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                            [&](const std::string& t) {
                                return t.rfind(caption("Antriebslabel", 6), 0) == 0;
                            }),
              1);
    // The emergency-stop force with its value; a trolley drive without one has no line.
    const std::string notkraft = caption("Antriebslabel", 7) + " =   ";
    EXPECT_EQ(
        std::count(texte.begin(), texte.end(), notkraft + "30.00 " + caption("Antriebslabel0", 4)),
        3);
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                            [&](const std::string& t) { return t.rfind(notkraft, 0) == 0; }),
              3);
}

TEST_F(AntriebsdruckTest, DriveRecordsAreNotSplitAcrossPagesInEitherPass) {
    std::vector<Satz> sätze;
    for (int i = 1; i <= 10; ++i) {
        sätze.push_back(antrieb("Kran" + std::to_string(i), "0", "40", "0.3", "8"));
        sätze.push_back(antrieb("Katz" + std::to_string(i), "1", "20", "0.2", "4"));
    }
    test::writeBytes(inst.material() / "Antriebsdaten", zeilen(sätze));
    platform::RecorderOutput& d = drucken(12);
    EXPECT_GE(d.pageCount(), 3);
    seitenprüfen(d);
    // A record's name and its last line, the emergency-stop force, share a page.
    const std::string notkraft = caption("Antriebslabel", 7) + " =   ";
    const std::vector<DrawOp> texte = d.opsOf(DrawOp::Kind::Text);
    std::set<int> seiten;
    for (auto name = texte.begin(); name != texte.end(); ++name) {
        if (name->fontSize != 18) continue;
        const auto letzte = std::find_if(
            name, texte.end(), [&](const DrawOp& op) { return op.text.rfind(notkraft, 0) == 0; });
        ASSERT_NE(letzte, texte.end()) << name->text;
        EXPECT_EQ(letzte->page, name->page) << name->text;
        seiten.insert(name->page);
    }
    EXPECT_EQ(seiten.size(), static_cast<std::size_t>(d.pageCount()));
    const std::string katz = fenster.control<QRadioButton>("Motoroption", 1)->text().toStdString();
    EXPECT_GT(d.findText(katz)->page, 1);
    EXPECT_LT(d.findText(katz)->page, d.findText("Katz10")->page);
}

TEST_F(AntriebsdruckTest, EmptyTablesPrintTheirHeadingsAndMissingOnesNothing) {
    // The headings, then nothing but the page footer.
    const auto anfang = [](const std::vector<std::string>& texte, std::size_t n) {
        return std::vector<std::string>(texte.begin(), texte.begin() + std::min(n, texte.size()));
    };
    const auto ohneWerte = [](const std::vector<std::string>& texte) {
        return std::none_of(texte.begin(), texte.end(), [](const std::string& t) {
            return t.find(" = ") != std::string::npos;
        });
    };
    test::writeBytes(inst.material() / "Antriebsdaten", "");
    const std::vector<std::string> antriebe = drucken(12).texts();
    EXPECT_EQ(anfang(antriebe, 3),
              (std::vector<std::string>{
                  fenster.tastenreihe(5)->text().toStdString(),
                  fenster.control<QRadioButton>("Motoroption", 0)->text().toStdString(),
                  fenster.control<QRadioButton>("Motoroption", 1)->text().toStdString()}));
    EXPECT_TRUE(ohneWerte(antriebe));
    inst.drucker->clear();
    test::writeBytes(inst.material() / "Pufferdaten", "");
    const std::vector<std::string> puffer = drucken(13).texts();
    EXPECT_EQ(anfang(puffer, 1),
              (std::vector<std::string>{fenster.tastenreihe(4)->text().toStdString()}));
    EXPECT_TRUE(ohneWerte(puffer));
    EXPECT_EQ(antriebe.size() - 3, puffer.size() - 1);
    // A missing table prints nothing of its own.
    inst.drucker->clear();
    std::filesystem::remove(inst.material() / "Antriebsdaten");
    EXPECT_FALSE(drucken(12).findText(fenster.tastenreihe(5)->text().toStdString()));
}

TEST_F(AntriebsdruckTest, BufferLinesAlignTheirNumbersAndBreakPages) {
    std::vector<Satz> sätze;
    for (int i = 1; i <= 30; ++i) {
        sätze.push_back({"P" + std::to_string(i), "W", "d", " " + std::to_string(i % 3), "1234.5",
                         "80", "0.75", "12", "9"});
    }
    test::writeBytes(inst.material() / "Pufferdaten", zeilen(sätze));
    platform::RecorderOutput& d = drucken(13);
    const std::string typ = caption("Pufferlabel", 14);
    const DrawOp* kopf =
        d.findText("P2 :  " + typ + "  " +
                   fenster.control<QRadioButton>("Kranpuffer", 2)->text().toStdString());
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->fontSize, 18);
    const DrawOp* fmax = d.findText("1234.50 " + caption("Pufferlabel", 10));
    ASSERT_TRUE(fmax);
    d.setFontName(fmax->fontName);
    d.setFontSize(fmax->fontSize);
    EXPECT_NEAR(fmax->x + d.TextWidth("1234.50"), 42, 1e-9);
    const DrawOp* xi = d.findText("ξ = ");
    ASSERT_TRUE(xi);
    EXPECT_EQ(xi->fontName, "Symbol");
    EXPECT_DOUBLE_EQ(xi->x, 110);
    const DrawOp* wert = d.findText("0.75");
    ASSERT_TRUE(wert);
    EXPECT_EQ(wert->fontName, "Symbol");
    EXPECT_DOUBLE_EQ(wert->y, xi->y);
    const DrawOp* masse = d.findText("12.00 " + caption("Antriebslabel0", 0));
    ASSERT_TRUE(masse);
    EXPECT_EQ(masse->fontName, "Times New Roman");
    // Thirty records do not fit on one page; the last one starts on the next.
    EXPECT_GE(d.pageCount(), 2);
    EXPECT_GT(d.findText("P30", true)->page, 1);
    seitenprüfen(d);
}

}  // namespace
}  // namespace torvel::database
