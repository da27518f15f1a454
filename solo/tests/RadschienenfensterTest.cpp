// The wheels and rails window of TorvelSolo opened from the main window's tabs 12 and 13 on
// the three sample projects: what each crane type shows, the accept checks and the files
// written and read back, refused input, equal-named trolleys, the rail condition of the base
// data, the tab and close questions, and the shipped wheel files.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "platform/PictureBox.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/LayoutCheck.h"
#include "project/files/Basisdatei.h"
#include "project/pages/Radeingaben.h"
#include "solo/pages/EProjekt.h"
#include "solo/pages/Radschienenfenster.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Soloinstallation;
using test::writeBytes;

std::string T(int16_t n) { return Soloinstallation::text(n); }

int zeilenzahl(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Something other than the background was drawn into the sketch box.
bool gezeichnet(const platform::PictureBox* p) {
    const QImage& bild = p->output().image();
    if (bild.isNull()) return false;
    const QRgb grund = bild.pixel(bild.width() - 1, bild.height() - 1);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != grund) return true;
    return false;
}

QPushButton* knopf(const Form4& p, int i) { return p.control<QPushButton>("tastenreihe", i); }

// A sample project without wheel files, its main window opened on tab 12 or 13.
class Form4_ : public ::testing::Test {
  protected:
    explicit Form4_(const std::string& projekt = "sample") : inst(projekt) {
        fs::remove(inst.projekt() / "Kranrad");
        fs::remove(inst.projekt() / "Katzrad");
    }

    Form4& öffnen(int16_t tab) {
        if (!f) {
            f = std::make_unique<EProjekt>();
            EXPECT_TRUE(f->laden()) << ::testing::PrintToString(inst.dialoge.texts());
            f->show();
        }
        bedienung::press(f->tastenreihe(1));
        bedienung::press(f->tastenreihe(tab));
        EXPECT_NE(f->Form4(), nullptr);
        return *f->Form4();
    }
    Form4& s() { return *f->Form4(); }
    std::string wert(int i) { return s().Abmessung[i]->text().toStdString(); }
    std::string label(int i) { return s().abmessungslabel[i]->text().toStdString(); }
    bool sichtbar(QWidget* w) { return w->isVisibleTo(&s()); }
    bool feldsichtbar(int i) { return sichtbar(s().Abmessung[i]); }
    // Typed into a field and left as the user does.
    void eingeben(int i, const std::string& t) { bedienung::typeInto(s().Abmessung[i], t); }
    void wählen(QComboBox* c, int i) { c->setCurrentIndex(i); }
    std::vector<std::string> meldungen() { return inst.dialoge.texts(); }
    // A complete crane-wheel page under line contact.
    void kranradvollständig() {
        eingeben(2, "5");
        eingeben(3, "45");
        wählen(s().QuMatCombo[0], 1);
        wählen(s().QuMatCombo[1], 1);
    }
    void basisdatenändern(const std::function<void(project::Basisdaten&)>& ändern) {
        project::Basisdaten b;
        const fs::path datei = inst.projekt() / "Basisdaten";
        ASSERT_TRUE(project::basisdatenlesen(datei, b, project::einträgerformat).ok());
        ändern(b);
        ASSERT_TRUE(project::basisdatenschreiben(datei, b, project::einträgerformat));
    }

    Soloinstallation inst;
    std::unique_ptr<EProjekt> f;
};

class Form4Winkel : public Form4_ {
  protected:
    Form4Winkel() : Form4_("Winkelkatzkran") {}
};

class Form4Haenge : public Form4_ {
  protected:
    Form4Haenge() : Form4_("Hängekran") {}
    // The crane data name this end carriage in place of the sample's.
    void kopfträger(const std::string& name) {
        std::string kd = bytesOf(inst.projekt() / "Krandaten");
        const std::string alt = "\"HK HEB 240\"";
        ASSERT_NE(kd.find(alt), std::string::npos);
        kd.replace(kd.find(alt), alt.size(), "\"" + name + "\"");
        writeBytes(inst.projekt() / "Krandaten", kd);
    }
};

// ------------------------------------------------------------------------------- per type

struct Typfall {
    const char* projekt;
    int16_t krantyp;
    const char* label1;
    bool bhfest;  // field 1 filled from the base data, not editable
    int kontakt;  // preset contact option of the crane wheel
    bool führungsrollen;
    bool rollenkontakt;  // contact options of the guide rollers shown
    std::vector<std::string> katzen;
    bool schienenblock;                  // the angle trolley's own rail
    std::vector<std::string> katzlabel;  // labels of fields 23 to 25 under line contact
};

class Form4Typen : public ::testing::TestWithParam<Typfall> {};

TEST_P(Form4Typen, BothPagesShowWhatTheCraneTypeNeeds) {
    const Typfall& c = GetParam();
    Soloinstallation inst(c.projekt);
    fs::remove(inst.projekt() / "Kranrad");
    fs::remove(inst.projekt() / "Katzrad");
    EProjekt f;
    ASSERT_TRUE(f.laden());
    f.show();
    ASSERT_EQ(f.z.krantyp, core::einträgerkrantyp(c.krantyp));
    bedienung::press(f.tastenreihe(1));
    bedienung::press(f.tastenreihe(12));
    ASSERT_NE(f.Form4(), nullptr);
    Form4& p = *f.Form4();
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
    EXPECT_TRUE(p.isVisible());
    EXPECT_FALSE(p.change);
    EXPECT_TRUE(knopf(p, 12)->isHidden());
    EXPECT_EQ(p.tastedown->text().toStdString(), "KrRad");
    EXPECT_EQ(p.abmessungslabel[1]->text().toStdString(), c.label1);
    EXPECT_EQ(p.Abmessung[1]->isEnabled(), !c.bhfest);
    EXPECT_EQ(p.Abmessung[1]->text().isEmpty(), !c.bhfest);
    EXPECT_EQ(p.Abmessung[2]->isVisibleTo(&p), c.krantyp != 2);
    EXPECT_EQ(p.DCombo[0]->isVisibleTo(&p), c.krantyp != 2 && c.kontakt == 0);
    EXPECT_FALSE(p.Abmessung[0]->isEnabled());
    EXPECT_FALSE(p.Abmessung[0]->text().isEmpty());  // wheel diameter of the end carriage
    EXPECT_TRUE(p.Option1[c.kontakt]->isChecked());
    EXPECT_EQ(p.Abmessung[4]->isVisibleTo(&p), c.kontakt == 1);
    EXPECT_EQ(p.DCombo[1]->count(), 3);
    EXPECT_GT(p.QuMatCombo[0]->count(), 0);
    EXPECT_GT(p.QuMatCombo[1]->count(), 0);
    EXPECT_TRUE(gezeichnet(p.Prinzip));
    EXPECT_EQ(p.Frame_Führungsrollen->isVisibleTo(&p), c.führungsrollen);
    if (c.führungsrollen) {
        EXPECT_TRUE(gezeichnet(p.Prinzip1));
        EXPECT_EQ(p.Option1[2]->isVisibleTo(&p), c.rollenkontakt);
        EXPECT_EQ(p.Abmessung[11]->isVisibleTo(&p), c.rollenkontakt);
        EXPECT_EQ(p.Abmessung[15]->text().toStdString(), "1");
        EXPECT_GT(p.QuMatCombo[2]->count(), 0);
    }

    bedienung::press(knopf(p, 13));
    ASSERT_EQ(f.Form4(), &p);
    EXPECT_TRUE(p.Frame_RadSchiene->isHidden());
    EXPECT_FALSE(p.Frame_Katzräder->isHidden());
    EXPECT_TRUE(p.Frame_Führungsrollen->isHidden());
    EXPECT_TRUE(knopf(p, 13)->isHidden());
    EXPECT_FALSE(knopf(p, 12)->isHidden());
    EXPECT_EQ(p.tastedown->text().toStdString(), "KaRad");
    EXPECT_TRUE(p.Option1[4]->isChecked());
    EXPECT_TRUE(gezeichnet(p.Prinzip2));
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const bool da = j < static_cast<int>(c.katzen.size());
        EXPECT_EQ(p.Frame_Katzrad[j]->isHidden(), !da);
        if (!da) continue;
        EXPECT_EQ(p.LabelKatzname[j]->text().toStdString(), c.katzen[j]);
        EXPECT_TRUE(p.Label9[j + 1]->text().endsWith(QString::number(j + 1)));
        EXPECT_FALSE(p.Abmessung[22 + 10 * j]->text().isEmpty());
        for (int k = 0; k < 3; ++k) {
            const bool zu = !c.katzlabel[k].empty();
            EXPECT_EQ(p.Abmessung[23 + 10 * j + k]->isVisibleTo(&p), zu) << k;
            if (zu) {
                EXPECT_EQ(p.abmessungslabel[23 + 10 * j + k]->text().toStdString(), c.katzlabel[k]);
            }
        }
    }
    EXPECT_EQ(p.QuMatCombo[3]->isVisibleTo(&p), c.schienenblock);
    EXPECT_EQ(p.Abmessung[16]->isVisibleTo(&p), c.schienenblock);
    EXPECT_EQ(p.control<QLabel>("Label6")->isVisibleTo(&p), !c.schienenblock);
    if (c.schienenblock) {
        EXPECT_FALSE(p.Abmessung[16]->text().isEmpty());  // rail width of the girder
        EXPECT_GT(p.QuMatCombo[3]->count(), 0);
    }
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
    bedienung::press(p.Verwerfen);
    EXPECT_EQ(f.z.tastenindex, -1);
    EXPECT_FALSE(f.tastenreihe(13)->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Krantypen, Form4Typen,
    ::testing::Values(
        Typfall{"sample",
                0,
                "bh =",
                true,
                0,
                true,
                false,
                {"EK 10t Schwinge", "EK 5t"},
                false,
                {"W =", "b =", "r3w ="}},
        Typfall{
            "Winkelkatzkran", 1, "bh =", true, 0, false, false, {"WK 5t"}, true, {"W =", "", ""}},
        // Its end carriage runs under the runway (type 0): no roller contact choice.
        Typfall{"Hängekran",
                2,
                "b  =",
                false,
                1,
                true,
                false,
                {"EK 5t"},
                false,
                {"W =", "b =", "r3w ="}}));

// ------------------------------------------------------------------------------- accept

TEST_F(Form4_, PointContactBoundsRkByTheUsableWidth) {
    // bh 50, r3 5, r3w 8: b = 34, so rk lies between 170 and 6800.
    struct Fall {
        const char* rk;
        int16_t meldung;
    };
    for (const Fall fall : {Fall{"169", 240}, Fall{"170", 0}, Fall{"6800", 0}, Fall{"6801", 241}}) {
        SCOPED_TRACE(fall.rk);
        Form4& p = öffnen(12);
        p.Abmessung[1]->setText("50");
        p.Option1[1]->setChecked(true);
        EXPECT_EQ(label(3), "B =");
        EXPECT_TRUE(feldsichtbar(4));
        EXPECT_TRUE(feldsichtbar(5));
        EXPECT_FALSE(sichtbar(p.DCombo[0]));
        kranradvollständig();
        eingeben(5, "8");
        eingeben(4, fall.rk);
        inst.dialoge.clear();
        bedienung::press(p.Übernehmen);
        if (fall.meldung) {
            EXPECT_EQ(meldungen(), std::vector<std::string>{T(fall.meldung)});
            EXPECT_FALSE(fs::exists(inst.projekt() / "Kranrad"));
            // Above 200 b the width and rk are emptied, below 5 b nothing is.
            EXPECT_EQ(wert(3).empty(), fall.meldung == 241);
            EXPECT_EQ(wert(4).empty(), fall.meldung == 241);
            bedienung::press(p.Verwerfen);
        } else {
            EXPECT_EQ(meldungen(), std::vector<std::string>{});
            EXPECT_EQ(f->z.tastenindex, 1);
            fs::remove(inst.projekt() / "Kranrad");
        }
    }
    // An empty field, then r3w eating the whole head: one message for wheel and rail.
    Form4& p = öffnen(12);
    p.Abmessung[1]->setText("50");
    p.Option1[1]->setChecked(true);
    kranradvollständig();
    inst.dialoge.clear();
    bedienung::press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(65)});
    eingeben(4, "500");
    eingeben(5, "25");
    inst.dialoge.clear();
    bedienung::press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(2) + " (r3, r3w)"});
    EXPECT_FALSE(fs::exists(inst.projekt() / "Kranrad"));
}

TEST_F(Form4Haenge, SuspensionCraneBoundsRkByTheEnteredWidth) {
    struct Fall {
        const char* rk;
        int16_t meldung;
    };
    for (const Fall fall : {Fall{"99", 240}, Fall{"100", 0}, Fall{"4000", 0}, Fall{"4001", 241}}) {
        SCOPED_TRACE(fall.rk);
        Form4& p = öffnen(12);
        EXPECT_TRUE(p.Option1[1]->isChecked());
        EXPECT_FALSE(feldsichtbar(3));
        EXPECT_FALSE(feldsichtbar(5));
        eingeben(1, "20");
        eingeben(4, fall.rk);
        wählen(p.QuMatCombo[0], 1);
        wählen(p.QuMatCombo[1], 1);
        inst.dialoge.clear();
        bedienung::press(p.Übernehmen);
        EXPECT_EQ(meldungen(), fall.meldung ? std::vector<std::string>{T(fall.meldung)}
                                            : std::vector<std::string>{});
        if (fall.meldung) {
            bedienung::press(p.Verwerfen);
            continue;
        }
        // 21 lines; empty roller fields write no guide block.
        EXPECT_EQ(zeilenzahl(bytesOf(inst.projekt() / "Kranrad")), 21);
        fs::remove(inst.projekt() / "Kranrad");
    }
}

TEST_F(Form4Haenge, GuideRollerInputsAndTheirBlock) {
    // "HK U 180" is of type 3: rollers beside the runway, line or point contact.
    kopfträger("HK U 180");
    Form4& p = öffnen(12);
    ASSERT_TRUE(sichtbar(p.Frame_Führungsrollen));
    // The roller count: at most 2, not 0; an edge radius of 0 is fine.
    struct Fall {
        int feld;
        const char* text;
        int16_t meldung;
        const char* bleibt;
    };
    for (const Fall fall : {Fall{15, "3", 2, "1"}, Fall{15, "0", 12, "1"}, Fall{15, "2", 0, "2"},
                            Fall{11, "0", 0, "0"}, Fall{9, "0", 12, ""}, Fall{9, "1,5,", 1, ""},
                            Fall{9, "12,5", 0, "12.5"}, Fall{10, "", 0, ""}}) {
        SCOPED_TRACE(std::to_string(fall.feld) + " " + fall.text);
        inst.dialoge.clear();
        eingeben(fall.feld, fall.text);
        EXPECT_EQ(meldungen(), fall.meldung ? std::vector<std::string>{T(fall.meldung)}
                                            : std::vector<std::string>{});
        EXPECT_EQ(wert(fall.feld), fall.bleibt);
    }
    // Point contact of the rollers: rk against the roller's b.
    p.Option1[3]->setChecked(true);
    EXPECT_TRUE(feldsichtbar(13));
    EXPECT_FALSE(feldsichtbar(12));
    eingeben(1, "20");
    eingeben(4, "200");
    wählen(p.QuMatCombo[0], 1);
    wählen(p.QuMatCombo[1], 1);
    eingeben(9, "60");
    eingeben(10, "4");
    eingeben(11, "3");
    eingeben(14, "2");
    eingeben(13, "801");
    inst.dialoge.clear();
    bedienung::press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(65)});  // roller material
    wählen(p.QuMatCombo[2], 0);
    EXPECT_FALSE(wert(8).empty());
    inst.dialoge.clear();
    bedienung::press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(241)});
    EXPECT_EQ(wert(10), "");
    EXPECT_EQ(wert(13), "");
    eingeben(10, "4");
    eingeben(13, "800");
    inst.dialoge.clear();
    bedienung::press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{});
    const std::string text = bytesOf(inst.projekt() / "Kranrad");
    EXPECT_EQ(zeilenzahl(text), 21 + 12);
    EXPECT_NE(text.find("\r\n\r\n\r\n 3\r\n"), std::string::npos);  // the contact line

    // Read back into the same controls, and written again byte for byte.
    Form4& q = öffnen(12);
    EXPECT_TRUE(q.Option1[3]->isChecked());
    for (auto [i, t] :
         {std::pair{9, "60"}, {10, "4"}, {11, "3"}, {13, "800"}, {14, "2"}, {15, "2"}})
        EXPECT_EQ(wert(i), t) << i;
    EXPECT_EQ(q.QuMatCombo[2]->currentIndex(), 0);
    EXPECT_FALSE(q.change);
    bedienung::press(q.Übernehmen);
    EXPECT_EQ(bytesOf(inst.projekt() / "Kranrad"), text);
}

TEST_F(Form4Haenge, RollersOfALowEndCarriageTypeHaveNoContactLine) {
    // The sample's "HK HEB 240" is of type 0: rollers against the runway flange, no contact
    // choice.
    Form4& p = öffnen(12);
    ASSERT_TRUE(sichtbar(p.Frame_Führungsrollen));
    EXPECT_FALSE(sichtbar(p.Option1[2]));
    EXPECT_FALSE(sichtbar(p.Option1[3]));
    for (int i : {11, 13, 14}) EXPECT_FALSE(feldsichtbar(i)) << i;
    EXPECT_TRUE(gezeichnet(p.Prinzip1));
    eingeben(1, "20");
    eingeben(4, "200");
    wählen(p.QuMatCombo[0], 1);
    wählen(p.QuMatCombo[1], 1);
    eingeben(9, "60");
    eingeben(10, "4");
    eingeben(12, "30");
    wählen(p.QuMatCombo[2], 0);
    bedienung::press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{});
    const std::string text = bytesOf(inst.projekt() / "Kranrad");
    EXPECT_EQ(zeilenzahl(text), 21 + 11);
    // Read back: the block starts with the roller hardness.
    Form4& q = öffnen(12);
    EXPECT_EQ(wert(9), "60");
    EXPECT_EQ(wert(12), "30");
    EXPECT_FALSE(q.change);
    bedienung::press(q.Übernehmen);
    EXPECT_EQ(bytesOf(inst.projekt() / "Kranrad"), text);
}

TEST_F(Form4_, CraneWheelFileIsWrittenAndReadBack) {
    Form4& p = öffnen(12);
    EXPECT_EQ(p.Bearbeiter->text().toStdString(), "Meier, Anna");
    kranradvollständig();
    EXPECT_EQ(wert(6), std::to_string(p.QuMatCombo[0]->currentData().toInt()));
    EXPECT_TRUE(p.change);
    wählen(p.DCombo[0], 2);
    wählen(p.DCombo[1], 1);
    bedienung::press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{});
    const std::string text = bytesOf(inst.projekt() / "Kranrad");
    EXPECT_EQ(zeilenzahl(text), 20);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "Meier?? Anna");
    EXPECT_EQ(f->z.tastenindex, 1);
    EXPECT_EQ(f->Form4()->isVisible(), false);
    for (int t : {11, 12, 13}) EXPECT_FALSE(f->tastenreihe(t)->isHidden()) << t;

    Form4& q = öffnen(12);
    EXPECT_EQ(q.Bearbeiter->text().toStdString(), "Meier, Anna");
    EXPECT_EQ(q.QuMatCombo[0]->currentIndex(), 1);
    EXPECT_EQ(q.DCombo[0]->currentIndex(), 2);
    EXPECT_EQ(q.DCombo[1]->currentIndex(), 1);
    EXPECT_EQ(wert(3), "45");
    EXPECT_FALSE(q.change);
    bedienung::press(q.Übernehmen);
    EXPECT_EQ(bytesOf(inst.projekt() / "Kranrad"), text);

    // A garbled file gives the defaults and stays on disk until an accept replaces it.
    writeBytes(inst.projekt() / "Kranrad", "x\r\n");
    Form4& r = öffnen(12);
    EXPECT_TRUE(r.Option1[0]->isChecked());
    EXPECT_EQ(wert(3), "");
    bedienung::press(r.Verwerfen);
    EXPECT_EQ(bytesOf(inst.projekt() / "Kranrad"), "x\r\n");
}

TEST_F(Form4_, TrolleyPageNamesTheMissingValue) {
    // Two trolleys of different names; the first set is checked first.
    struct Schritt {
        int feld;
        const char* text;
        std::string meldung;
    };
    Form4& p = öffnen(13);
    const std::string a = "EK 10t Schwinge", b = "EK 5t";
    const std::vector<Schritt> schritte = {
        {0, "", T(2) + " " + a + " (HBW)"},
        {46, "300", T(2) + " " + a + " (b)"},
        {24, "40", T(2) + " " + a + " (W)"},
        {23, "45", T(2) + " " + a + " (r3w)"},
        {25, "4", T(2) + " " + b + " (HBW)"},
        {56, "300", T(2) + " " + b + " (b)"},
        {34, "40", T(2) + " " + b + " (W)"},
        {33, "45", T(2) + " " + b + " (r3w)"},
        {35, "4", ""},
    };
    for (const Schritt& s : schritte) {
        if (s.feld) eingeben(s.feld, s.text);
        inst.dialoge.clear();
        if (s.meldung.empty()) break;
        bedienung::press(p.Übernehmen);
        EXPECT_EQ(meldungen(), std::vector<std::string>{s.meldung}) << s.feld;
    }
    // Point contact empties rk and bounds it by b.
    p.Option1[5]->setChecked(true);
    EXPECT_EQ(wert(25), "");
    EXPECT_FALSE(feldsichtbar(23));
    EXPECT_EQ(label(25), "rk =");
    inst.dialoge.clear();
    bedienung::press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(2) + " " + a + " (rk)"});
    eingeben(25, "199");
    eingeben(35, "8001");
    inst.dialoge.clear();
    bedienung::press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(240)});
    eingeben(25, "200");
    inst.dialoge.clear();
    bedienung::press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(241)});
    eingeben(35, "8000");
    inst.dialoge.clear();
    bedienung::press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{});
    const std::string text = bytesOf(inst.projekt() / "Katzrad");
    EXPECT_EQ(zeilenzahl(text), 31);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "Meier?? Anna");

    Form4& q = öffnen(13);
    EXPECT_TRUE(q.Option1[5]->isChecked());
    for (auto [i, t] : {std::pair{24, "40"}, {25, "200"}, {35, "8000"}, {46, "300"}, {56, "300"}})
        EXPECT_EQ(wert(i), t) << i;
    EXPECT_FALSE(q.change);
    bedienung::press(q.Übernehmen);
    EXPECT_EQ(bytesOf(inst.projekt() / "Katzrad"), text);
}

TEST_F(Form4Winkel, AngleTrolleyPageWritesWithoutChecks) {
    Form4& p = öffnen(13);
    inst.dialoge.clear();
    bedienung::press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{});
    const std::string text = bytesOf(inst.projekt() / "Katzrad");
    EXPECT_EQ(zeilenzahl(text), 35);
    // Set 1 and 2 carry the defaults: empty fields, kind 0, no list entry.
    EXPECT_NE(text.find("\r\n 1\r\n\r\n\r\n\r\n 0\r\n-1\r\n\r\n\r\n 2\r\n"), std::string::npos);
}

// ------------------------------------------------------------------------------- lists

TEST_F(Form4_, TrolleysOfTheSameNameShareKindMaterialAndDimensions) {
    std::string kd = bytesOf(inst.projekt() / "Krandaten");
    kd.replace(kd.find("\"EK 10t Schwinge\""), 17, "\"EK 5t\"");
    writeBytes(inst.projekt() / "Krandaten", kd);
    Form4& p = öffnen(13);
    ASSERT_FALSE(p.Frame_Katzrad[1]->isHidden());
    EXPECT_EQ(p.LabelKatzname[1]->text(), p.LabelKatzname[0]->text());
    eingeben(23, "4,5");
    EXPECT_EQ(wert(33), "4.5");
    p.WstOption[8]->setChecked(true);
    EXPECT_TRUE(p.WstOption[11]->isChecked());
    EXPECT_EQ(p.QuMatCombo[5]->count(), p.QuMatCombo[4]->count());
    wählen(p.QuMatCombo[4], 2);
    EXPECT_EQ(p.QuMatCombo[5]->currentIndex(), 2);
    EXPECT_EQ(wert(56), wert(46));
    EXPECT_FALSE(wert(46).empty());
    // Editing the second set leaves the first alone.
    eingeben(33, "7");
    EXPECT_EQ(wert(23), "4.5");
    p.WstOption[10]->setChecked(true);
    EXPECT_TRUE(p.WstOption[8]->isChecked());
}

TEST_F(Form4_, HardenedSteelTakesSixTenthsOfTheLastRow) {
    // A steel whose last row has 355 as its second number: 0.6 · 355 = 213.
    writeBytes(inst.daten() / "DATENBANK" / "Material" / "Werkstoffdaten",
               "\"S355X\",\"EN 10025-2\",2\r\n\"16\",\"470\",\"355\"\r\n\"40\",\"355\",\"345\"\r\n"
               "\"17.12.2026\",\"Test\"\r\n");
    Form4& p = öffnen(13);
    p.WstOption[8]->setChecked(true);
    ASSERT_EQ(p.QuMatCombo[4]->count(), 1);
    EXPECT_EQ(p.QuMatCombo[4]->itemText(0).toStdString(), "S355X EN 10025-2");
    wählen(p.QuMatCombo[4], 0);
    EXPECT_EQ(wert(46), "213");
    // Back to steel: the wheel materials again, the hardness emptied.
    p.WstOption[6]->setChecked(true);
    EXPECT_GT(p.QuMatCombo[4]->count(), 1);
    EXPECT_EQ(wert(46), "");
}

TEST_F(Form4_, RailConditionComesFromTheBaseData) {
    basisdatenändern([](project::Basisdaten& b) { b.schienenbool = {false, true}; });
    Form4& p = öffnen(13);
    EXPECT_TRUE(p.Option2[3]->isChecked());
    EXPECT_EQ(p.Option2[3]->text().toStdString(), "verschmutzt");  // "Unsauber" in German
    for (int j = 0; j < 2; ++j)
        for (auto [feld, t] : {std::pair{23, "40"}, {24, "30"}, {25, "5"}, {46, "300"}})
            eingeben(feld + 10 * j, t);
    bedienung::press(p.Übernehmen);
    EXPECT_EQ(meldungen(), std::vector<std::string>{});
    const std::string text = bytesOf(inst.projekt() / "Katzrad");
    EXPECT_NE(text.find("\r\n 3\r\n 0\r\n"), std::string::npos);
    // Clean again in the base data: the page shows clean whatever the file holds.
    basisdatenändern([](project::Basisdaten& b) { b.schienenbool = {true, false}; });
    Form4& q = öffnen(13);
    EXPECT_TRUE(q.Option2[2]->isChecked());
    Form4& r = öffnen(12);
    EXPECT_TRUE(r.Option2[0]->isChecked());
}

// ------------------------------------------------------------------------------- navigation

TEST_F(Form4_, TabSwitchWithChangesAsksToAcceptAndCloseBoxAsks) {
    Form4& p = öffnen(12);
    eingeben(3, "40");
    inst.dialoge.clear();
    bedienung::press(knopf(p, 13));
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(9)});
    EXPECT_FALSE(p.Frame_RadSchiene->isHidden());
    bedienung::press(knopf(p, 0));
    EXPECT_EQ(meldungen(), (std::vector<std::string>{T(9), T(9)}));
    bedienung::press(p.Verwerfen);
    EXPECT_FALSE(fs::exists(inst.projekt() / "Kranrad"));
    EXPECT_EQ(f->z.tastenindex, -1);
    // A choice in a list of the trolley page is an edit too.
    Form4& k = öffnen(13);
    EXPECT_FALSE(k.change);
    k.DkCombo[1]->setCurrentIndex(2);
    EXPECT_TRUE(k.change);
    inst.dialoge.clear();
    bedienung::press(knopf(k, 12));
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(9)});
    bedienung::press(k.InfoCommand14);
    EXPECT_EQ(meldungen().back(), T(243));

    // The close box: no keeps everything.
    inst.dialoge.clear();
    inst.dialoge.queueAnswer(platform::vbNo);
    EXPECT_FALSE(k.unload());
    EXPECT_TRUE(k.isVisible());
    EXPECT_EQ(meldungen(), std::vector<std::string>{T(1000)});
    // Yes, then the question on the edits of this tab: no keeps the window.
    inst.dialoge.clear();
    inst.dialoge.queueAnswer(platform::vbYes);
    inst.dialoge.queueAnswer(platform::vbNo);
    EXPECT_FALSE(k.unload());
    ASSERT_EQ(meldungen().size(), 2u);
    EXPECT_NE(meldungen()[1].find(T(10)), std::string::npos);
    EXPECT_NE(meldungen()[1].find("(KaRad)"), std::string::npos);
    EXPECT_NE(meldungen()[1].find(T(11)), std::string::npos);
    EXPECT_TRUE(k.isVisible());
}

TEST_F(Form4_, KeysMoveAlongTheTable) {
    // Field: Enter, Right, Left, Up, Down.
    struct Zeile {
        int feld;
        std::array<int, 5> ziel;
    };
    for (const Zeile& z :
         {Zeile{2, {3, 3, 2, 2, 3}}, Zeile{4, {5, 5, 3, 4, 5}}, Zeile{10, {11, 11, 9, 10, 13}},
          Zeile{11, {12, 11, 10, 11, 14}}, Zeile{12, {13, 13, 12, 9, 12}},
          Zeile{34, {35, 35, 33, 34, 34}}, Zeile{45, {45, 45, 44, 45, 45}}}) {
        const auto ziel = project::radnachbarnET(z.feld);
        ASSERT_TRUE(ziel) << z.feld;
        EXPECT_EQ(*ziel, z.ziel) << z.feld;
    }
    EXPECT_FALSE(project::radnachbarnET(15));
    EXPECT_FALSE(project::radnachbarnET(46));

    Form4& p = öffnen(12);
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    bedienung::press(p.Option1[1]);
    bedienung::enter(p.Abmessung[3]);
    QTest::keyClick(p.Abmessung[3], Qt::Key_Return);
    EXPECT_TRUE(p.Abmessung[4]->hasFocus());
    // The Enter is taken: the box does not see it.
    bedienung::enter(p.Abmessung[3]);
    int taste = 13;
    p.Abmessung_KeyUp(3, taste);
    EXPECT_EQ(taste, 0);
    // Line contact hides rk: the focus stays.
    bedienung::press(p.Option1[0]);
    bedienung::enter(p.Abmessung[3]);
    QTest::keyClick(p.Abmessung[3], Qt::Key_Return);
    EXPECT_TRUE(p.Abmessung[3]->hasFocus());
}

TEST_F(Form4_, NoEndCarriageGives180AndTheCranePage) {
    std::string kd = bytesOf(inst.projekt() / "Krandaten");
    kd.replace(kd.find("\"KT 300x200 S355\""), 17, "\"0\"");
    writeBytes(inst.projekt() / "Krandaten", kd);
    öffnen(12);
    EXPECT_EQ(meldungen().front(), T(180));
    EXPECT_EQ(f->z.tastenindex, 2);
    EXPECT_FALSE(f->Form4()->isVisible());
}

TEST_F(Form4_, MissingFilesAreNamedAndLeaveTheirFieldsEmpty) {
    // The main window's start copies missing records back: they go after it.
    bedienung::press(öffnen(12).Verwerfen);
    const fs::path material = inst.daten() / "DATENBANK" / "Material";
    fs::remove(material / "RadWstdaten");
    fs::remove(inst.daten() / "TEXTE" / "RadWstgrunddaten");
    fs::remove(inst.daten() / "DATENBANK" / "EKatze" / "EK 5t");
    inst.dialoge.clear();
    Form4& p = öffnen(13);
    const auto texte = meldungen();
    EXPECT_TRUE(std::any_of(texte.begin(), texte.end(), [](const std::string& t) {
        return t.find("RadWstgrunddaten") != std::string::npos;
    }));
    EXPECT_TRUE(std::any_of(texte.begin(), texte.end(), [](const std::string& t) {
        return t.find("EK 5t") != std::string::npos && t.find("fehlt/missing") != std::string::npos;
    }));
    EXPECT_EQ(p.QuMatCombo[4]->count(), 0);
    EXPECT_FALSE(wert(22).empty());  // the other trolley's record is there
    EXPECT_EQ(wert(32), "");
}

// Every crane type's pages in every language: no control cut or overlapping, and the
// window's messages all there.
class Form4Sprachen : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(Form4Sprachen, BothPagesFitInTheirLanguage) {
    const auto [projekt, sprache] = GetParam();
    Soloinstallation inst(projekt);
    inst.übergeben("Meier, Anna", sprache);
    EProjekt f;
    ASSERT_TRUE(f.laden());
    for (int16_t tab : {12, 13}) {
        bedienung::press(f.tastenreihe(1));
        bedienung::press(f.tastenreihe(tab));
        Form4& p = *f.Form4();
        for (int16_t kontakt : {0, 1}) {
            p.Option1[tab == 12 ? kontakt : kontakt + 4]->setChecked(true);
            EXPECT_EQ(platform::test::layoutFaults(&p), std::vector<std::string>{}) << tab;
        }
        if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
            p.grab().save(QString::fromStdString(std::string(ordner) + "/eform4_" + projekt + "_" +
                                                 std::to_string(tab) + "_" + sprache + ".png"));
        bedienung::press(p.Verwerfen);
    }
    for (int16_t n : {1, 2, 9, 10, 11, 12, 65, 180, 240, 241, 243, 1000, 1001, 1002})
        EXPECT_EQ(Soloinstallation::text(n).find("missing"), std::string::npos) << n;
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Form4Sprachen,
                         ::testing::Combine(::testing::Values("sample", "Winkelkatzkran",
                                                              "Hängekran"),
                                            ::testing::Values("D", "E", "F")));

// ------------------------------------------------------------------------------- samples

// The shipped samples hold the wheel files as the pages write them.
class Form4Beispiele : public ::testing::TestWithParam<int> {};

void material(QComboBox* c, const char* text) {
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text;
    c->setCurrentIndex(i);
}

TEST_P(Form4Beispiele, SampleWheelFilesAreTheOnesThePagesWrite) {
    const char* projekte[] = {"sample", "Winkelkatzkran", "Hängekran", "Hängekran Kragarm"};
    const std::string projekt = projekte[GetParam()];
    const fs::path beispiel = fs::path(TORVEL_SOURCE_DIR) / "data" / "EPROJEKTE" / projekt;
    Soloinstallation inst(projekt);
    fs::remove(inst.projekt() / "Kranrad");
    fs::remove(inst.projekt() / "Katzrad");
    inst.übergeben("Torvel");
    EProjekt f;
    ASSERT_TRUE(f.laden());
    f.show();
    auto öffnen = [&f](int16_t tab) -> Form4& {
        bedienung::press(f.tastenreihe(1));
        bedienung::press(f.tastenreihe(tab));
        return *f.Form4();
    };
    auto eingeben = [&f](int i, const std::string& t) {
        bedienung::typeInto(f.Form4()->Abmessung[i], t);
    };
    Form4& p = öffnen(12);
    if (GetParam() >= 2) {
        // The runway flange: running width 20, crowned wheel rk 400; two guide rollers.
        eingeben(1, "20");
        eingeben(4, "400");
        material(p.QuMatCombo[0], "C45E 1.1191 vergütet");
        material(p.QuMatCombo[1], "S355J2 EN 10025-2");
        // Both end carriages run under the runway: their rollers take Dw, b, W and the count
        // only. The short crane's rollers 10 wide: its heavier end carriages skew with 10.49
        // in B5, above FRd,s 8.79 of 80 mm rollers.
        eingeben(9, "125");
        eingeben(10, GetParam() == 3 ? "8" : "10");
        eingeben(12, "30");
        eingeben(15, "2");
        material(p.QuMatCombo[2], "C45E 1.1191 vergütet");
    } else {
        // The rail head of the base data, corner radius 5; a flanged wheel 50 wide.
        eingeben(2, "5");
        eingeben(3, GetParam() == 0 ? "55" : "60");
        // Crane wheels harder than C45E (HBW 210), whose fatigue limit is below the design
        // wheel force: 42CrMo4 for the angle trolley's, 33NiCrMoV14-5 for the underslung's.
        material(p.QuMatCombo[0],
                 GetParam() == 1 ? "42CrMo4 1.7225 vergütet" : "33NiCrMoV14-5 vergütet");
        material(p.QuMatCombo[1], "A65 DIN 536");
        p.DCombo[0]->setCurrentIndex(1);
        if (GetParam() == 0) {
            // Two guide rollers of 125 mm, 40 wide, on 20 mm of the rail head's side.
            eingeben(9, "125");
            eingeben(10, "20");
            eingeben(12, "40");
            eingeben(15, "2");
            material(p.QuMatCombo[2], "C45E 1.1191 vergütet");
        }
    }
    bedienung::press(p.Übernehmen);
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
    Form4& k = öffnen(13);
    if (GetParam() == 1) {
        material(k.QuMatCombo[3], "S355J2 EN 10025-2");
        eingeben(17, "5");
        eingeben(23, "40");
        material(k.QuMatCombo[4], "C45E 1.1191 vergütet");
    } else {
        const int sätze = GetParam() == 0 ? 2 : 1;
        // The underslung sample's second trolley on 50 mm wheels, 40 of them bearing: on 30
        // the flange's fatigue limit is below its wheel force.
        for (int j = 0; j < sätze; ++j) {
            eingeben(23 + 10 * j, j == 1 ? "50" : "40");
            eingeben(24 + 10 * j, j == 1 ? "40" : "30");
            eingeben(25 + 10 * j, "5");
            material(k.QuMatCombo[4 + j], "C45E 1.1191 vergütet");
        }
    }
    bedienung::press(k.Übernehmen);
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
    for (const char* datei : {"Kranrad", "Katzrad"}) {
        SCOPED_TRACE(datei);
        // Line 2 is the date of writing.
        const auto ohneDatum = [](std::string t) {
            const auto a = t.find("\r\n");
            return a == std::string::npos ? t : t.erase(a + 2, t.find("\r\n", a + 2) - a - 2);
        };
        EXPECT_EQ(ohneDatum(bytesOf(inst.projekt() / datei)), ohneDatum(bytesOf(beispiel / datei)));
        test::beispielzurückschreiben(inst.projekt() / datei, projekt, datei);
    }
}

INSTANTIATE_TEST_SUITE_P(Projekte, Form4Beispiele, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace torvel::solo
