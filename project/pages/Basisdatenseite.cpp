/*
 * Fills, checks and stores a crane project's basic figures: crane type, load capacity, span, duty
 * classes, path lengths, rail, site and wind. The constructor builds the controls and connects the
 * events; Basisdatenstart must follow, since it reads the project's Basisdaten and shows the
 * frames. Each number box is checked on leaving it, and a number typed there and the class list
 * beside it set each other, with noentry stopping the echo. A second frame over the page works out
 * kQ from load steps. Übernehmen checks everything again, writes the files, sets status entry 0
 * and hands the main values to the main window.
 */
#include "project/pages/Basisdatenseite.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "common/Bereichsbefund.h"
#include "common/Eingabe.h"
#include "common/Fragefenster.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Checked.h"
#include "core/Namensliste.h"
#include "core/Zahltext.h"
#include "platform/Control.h"
#include "platform/Twips.h"
#include "project/files/Massenloeschen.h"
#include "project/files/Projektstatus.h"
#include "project/pages/Seitenhilfen.h"

namespace torvel::project {

namespace fs = std::filesystem;
using platform::ControlKind;

namespace {

// The position k ties three things together: the prefix, the list DCombo[k] and the number box
// Basisdatenwert[4 + k]. Position 1, for instance, is "Dt" with box 5.
const char* const dpräfix[3] = {"Dc", "Dt", "Dh"};

// Applied to the step texts when they are written; on reading they pass through Listformat again,
// so the lists show one layout whatever the file holds.
std::string ohneleer(const std::string& t) { return core::entferneleerzeichen(t); }

// A class list's text: its entry, or the bare class letter shown without one.
std::string klassentext(const QComboBox* c) {
    // The counterpart of wählen, which shows a bare letter as placeholder text with index -1.
    // Reading both cases here lets an undecided "U" go into the file and come back as the same
    // "U".
    return st(c->currentIndex() >= 0 ? c->currentText() : c->placeholderText());
}

}  // namespace

// The order of the steps matters. The controls must exist before eingaben_ and the events can take
// their pointers, and the default options are checked while no click handler is connected yet. The
// project's values are not read here but in Basisdatenstart.
Form0::Form0(Hauptfenster& haupt, const Seitenvariante& variante)
    : rufendeform(haupt), variante_(variante) {
    setObjectName("Form0");
    setCaption("Projekt:");
    setFormSize(13695, 11115);
    steuerelementeanlegen();
    // The limits are worked out when a check runs, not at registration, because grenzen looks at
    // the span box as it stands at that moment.
    for (int i = 0; i < static_cast<int>(Basisdatenwert.size()); ++i)
        eingaben_.eintragen(Basisdatenwert[i],
                            [this, i](float wert) { return befund(i, grenzen(i, wert)); });
    // A load step's share is a percentage.
    eingaben_.eintragen(netwert[0], [](float v) -> int16_t { return v < 0 ? 2 : 0; });
    // The share has a ceiling as well: -5 gives message 2, 120 gives message 32, and 0 and 100
    // both pass. The load in box 0 has a floor alone.
    eingaben_.eintragen(netwert[1], [](float v) -> int16_t {
        return v > 100 ? 32 : v < 0 ? 2 : 0;
    });
    ereignisseverbinden();
    laden();
}

// Adds the controls in groups, fetches typed pointers to them, fills the class lists and sets the
// defaults. A control's name and index are the key by which it is fetched afterwards, so both must
// agree with the lookups further down.
void Form0::steuerelementeanlegen() {
    constexpr int b = 1215, h = 420;
    tastenreiheanlegen(*this, rufendeform.tastenplätze(), 0);
    addControls({
        {ControlKind::BorderlessFrame, "Frame_Bauform", "", "", 0, 480, 13695, 480},
        {ControlKind::Label, "basislabel1", "Frame_Bauform", "Kranbauform", 120, 60, 2200, 330},
    });
    // A button's position comes from k but its index from krantypnummer, so the indices may have
    // gaps or another order than the buttons on screen. The second button stands at 2400 + 2600 =
    // 5000 twips.
    const auto typen = variante_.krantypen();
    for (std::size_t k = 0; k < typen.size(); ++k)
        addControl({ControlKind::OptionButton, "Bauform", "Frame_Bauform", typen[k].caption,
                    2400 + static_cast<int>(k) * 2600, 30, 2500, 375,
                    core::krantypnummer(typen[k].krantyp)});

    // The index of a number box is also its place in the stored values. Labels 0 to 8 and 10 to 16
    // share the index of the box they caption, and befund and basisdatenprüfen take the name for
    // their messages from there; renumbering one without the other would name the wrong value.
    // Frame_Kollektivrechnen further down has the same position and size as Frame_Basisdaten,
    // which lets it cover the page.
    addControls({
        {ControlKind::BorderlessFrame, "Frame_Basisdaten", "", "", 0, 1000, 13695, 8300},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "Tragfähigkeit", 120, 180, 2100,
         330, 0},
        {ControlKind::TextBox, "Basisdatenwert", "Frame_Basisdaten", "", 2300, 120, b, h, 0},
        {ControlKind::Label, "Einheitlabel", "Frame_Basisdaten", "[kN]", 3560, 180, 900, 330, 0},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "Spannweite", 6900, 180, 2100,
         330, 1},
        {ControlKind::TextBox, "Basisdatenwert", "Frame_Basisdaten", "", 9100, 120, b, h, 1},
        {ControlKind::Label, "Einheitlabel", "Frame_Basisdaten", "[mm]", 10360, 180, 900, 330, 1},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "Betriebsbedingungen", 120, 700,
         4500, 330, 32},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "(ISO 4301-1)", 6900, 700, 2400,
         330, 17},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "Arbeitsspiele", 120, 1160,
         2100, 330, 2},
        {ControlKind::TextBox, "Basisdatenwert", "Frame_Basisdaten", "", 2300, 1100, b, h, 2},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "*1000", 3560, 1160, 900, 330,
         33},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "Klasse U", 6900, 1160, 2100,
         330, 23},
        {ControlKind::DropDownList, "UCombo", "Frame_Basisdaten", "", 9100, 1100, b, h},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "Lastkollektiv", 120, 1660,
         2100, 330, 3},
        {ControlKind::TextBox, "Basisdatenwert", "Frame_Basisdaten", "", 2300, 1600, b, h, 3},
        {ControlKind::CommandButton, "Kollektivrechnen", "Frame_Basisdaten", "Rechne", 3560, 1600,
         1300, h},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "Klasse Q", 6900, 1660, 2100,
         330, 24},
        {ControlKind::DropDownList, "Qcombo", "Frame_Basisdaten", "", 9100, 1600, b, h},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "Lastpositionieren", 120, 2160,
         2100, 330, 22},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "Klasse P", 2300, 2160, 1200,
         330, 25},
        {ControlKind::DropDownList, "Pcombo", "Frame_Basisdaten", "", 3560, 2100, 1000, h},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "Klasse A", 6900, 2160, 2100,
         330, 9},
        {ControlKind::DropDownList, "ACombo", "Frame_Basisdaten", "", 9100, 2100, b, h},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "Durchschnittliche Wege", 120,
         2700, 4500, 330, 29},
    });
    const char* wege[3] = {"Kranweg", "Katzweg", "Hubwerk"};
    for (int k = 0; k < 3; ++k) {
        // Column starts are 120, 4600 and 9080, the same as in the row of risk and test loads
        // below, so the two rows line up.
        const int x = 120 + k * 4480;
        addControl({ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", wege[k], x, 3160,
                    1500, 330, 4 + k});
        addControl({ControlKind::TextBox, "Basisdatenwert", "Frame_Basisdaten", "", x + 1550, 3100,
                    1000, h, 4 + k});
        addControl({ControlKind::Label, "Einheitlabel", "Frame_Basisdaten", "[m]", x + 2600, 3160,
                    450, 330, 4 + k});
        addControl({ControlKind::DropDownList, "DCombo", "Frame_Basisdaten", "", x + 3100, 3100,
                    1000, h, k});
    }
    addControls({
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "Risiko", 120, 3700, 1500, 330,
         7},
        {ControlKind::TextBox, "Basisdatenwert", "Frame_Basisdaten", "1.0", 1670, 3640, 1000, h, 7},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "Stat. Prüflast", 4600, 3700,
         1500, 330, 10},
        {ControlKind::TextBox, "Basisdatenwert", "Frame_Basisdaten", "125", 6150, 3640, 1000, h,
         10},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "%", 7200, 3700, 300, 330, 26},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "Dyn. Prüflast", 9080, 3700,
         1500, 330, 11},
        {ControlKind::TextBox, "Basisdatenwert", "Frame_Basisdaten", "110", 10630, 3640, 1000, h,
         11},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Basisdaten", "%", 11680, 3700, 300, 330, 27},

        {ControlKind::BorderlessFrame, "Frame_Kranschienen", "Frame_Basisdaten", "", 120, 4300,
         8500, 1450},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Kranschienen", "Kranschiene", 0, 0, 2500,
         330, 28},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Kranschienen", "Schienenkopf=", 0, 480, 1850,
         330, 8},
        {ControlKind::TextBox, "Basisdatenwert", "Frame_Kranschienen", "", 1900, 420, 1000, h, 8},
        {ControlKind::Label, "basisdatenlabel19", "Frame_Kranschienen", "[mm]", 2950, 480, 600,
         330},
        {ControlKind::Label, "Label2", "Frame_Kranschienen", "m0=", 4300, 480, 600, 330},
        {ControlKind::TextBox, "Basisdatenwert", "Frame_Kranschienen", "0.3", 4950, 420, 800, h, 9},
        {ControlKind::OptionButton, "schienenzustand", "Frame_Kranschienen", "sauber", 0, 1000,
         2300, 375, 0},
        {ControlKind::OptionButton, "schienenzustand", "Frame_Kranschienen", "schmutzig", 2500,
         1000, 2600, 375, 1},
        {ControlKind::OptionButton, "schienenzustand", "Frame_Kranschienen", "sphäroguss", 5300,
         1000, 3000, 375, 2},
        {ControlKind::BorderlessFrame, "Frame_Ortsdaten", "Frame_Basisdaten", "", 8900, 4300, 4700,
         1450},
        {ControlKind::OptionButton, "Ortsoption", "Frame_Ortsdaten", "Halle", 0, 420, 2600, 375, 0},
        {ControlKind::OptionButton, "Ortsoption", "Frame_Ortsdaten", "Im Freien", 0, 1000, 2600,
         375, 1},

        {ControlKind::BorderlessFrame, "Frame_Winddaten", "Frame_Basisdaten", "", 120, 5900, 13400,
         1700},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Winddaten", "Wind im Betrieb", 0, 40, 2500,
         330, 30},
        {ControlKind::OptionButton, "Windoption", "Frame_Winddaten", "Leich", 2600, 0, 1600, 375,
         0},
        {ControlKind::OptionButton, "Windoption", "Frame_Winddaten", "Norma", 4300, 0, 1600, 375,
         1},
        {ControlKind::OptionButton, "Windoption", "Frame_Winddaten", "Schwe", 6000, 0, 1600, 375,
         2},
        {ControlKind::OptionButton, "Windoption", "Frame_Winddaten", "direkte Eingabe", 7700, 0,
         3600, 375, 3},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Winddaten", "Vconst ", 0, 620, 1200, 330,
         12},
        {ControlKind::TextBox, "Basisdatenwert", "Frame_Winddaten", "", 1300, 560, 1000, h, 12},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Winddaten", "[m/sec]", 2350, 620, 1000, 330,
         34},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Winddaten", "V(3)", 3600, 620, 700, 330, 13},
        {ControlKind::TextBox, "Basisdatenwert", "Frame_Winddaten", "", 4350, 560, 1000, h, 13},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Winddaten", "[m/sec]", 5400, 620, 1000, 330,
         35},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Winddaten", "Ca", 6600, 620, 500, 330, 16},
        {ControlKind::TextBox, "Basisdatenwert", "Frame_Winddaten", "2.2", 7150, 560, 1000, h, 16},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Winddaten", "Hublast (Fläche und Beiwert)",
         0, 1220, 4100, 330, 31},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Winddaten", "Ag", 4200, 1220, 500, 330, 14},
        {ControlKind::TextBox, "Basisdatenwert", "Frame_Winddaten", "", 4750, 1160, 1000, h, 14},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Winddaten", "[m**2]", 5800, 1220, 800, 330,
         36},
        {ControlKind::Label, "Basisdatenlabel", "Frame_Winddaten", "Ca", 6600, 1220, 500, 330, 15},
        {ControlKind::TextBox, "Basisdatenwert", "Frame_Winddaten", "2.4", 7150, 1160, 1000, h, 15},

        {ControlKind::BorderlessFrame, "Frame_Kollektivrechnen", "", "", 0, 1000, 13695, 8300},
        {ControlKind::Label, "KollektivLabel1", "Frame_Kollektivrechnen", "Berechnung Kollektiv",
         120, 120, 5000, 330},
        {ControlKind::Label, "KollektivLabel2", "Frame_Kollektivrechnen", "Nettolast", 120, 660,
         1500, 330, 0},
        {ControlKind::TextBox, "netwert", "Frame_Kollektivrechnen", "", 1700, 600, b, h, 0},
        {ControlKind::TextBox, "netwert", "Frame_Kollektivrechnen", "", 3200, 600, b, h, 1},
        {ControlKind::Label, "KollektivLabel3", "Frame_Kollektivrechnen", "%", 4450, 660, 300, 330},
        {ControlKind::CommandButton, "KollektivCommand1", "Frame_Kollektivrechnen", "Übernahme",
         5000, 600, 1900, h},
        {ControlKind::TextBox, "netwert", "Frame_Kollektivrechnen", "", 9100, 600, b, h, 4},
        {ControlKind::Label, "KollektivLabel2", "Frame_Kollektivrechnen", "[kN]max", 10360, 660,
         1300, 330, 1},
        {ControlKind::ListBox, "KollektivList1", "Frame_Kollektivrechnen", "", 1700, 1200, b, 630},
        {ControlKind::ListBox, "KollektivList2", "Frame_Kollektivrechnen", "", 3200, 1200, b, 630},
        {ControlKind::Label, "KollektivLabel4", "Frame_Kollektivrechnen", "kQ =", 8200, 1260, 850,
         330},
        {ControlKind::TextBox, "netwert", "Frame_Kollektivrechnen", "", 9100, 1200, b, h, 2},
        {ControlKind::ListBox, "KollektivList3", "Frame_Kollektivrechnen", "", 0, 0, 100, 100},
        {ControlKind::ListBox, "KollektivList4", "Frame_Kollektivrechnen", "", 0, 0, 100, 100},
        {ControlKind::TextBox, "netwert", "Frame_Kollektivrechnen", "", 0, 0, 100, 100, 3},

        {ControlKind::BorderlessFrame, "Frame_Zusatztext", "", "", 0, 9400, 13695, 500},
        {ControlKind::Label, "Zusatzlabell", "Frame_Zusatztext", "Optional:", 120, 60, 1300, 330,
         1},
        {ControlKind::Label, "Zusatzlabell", "Frame_Zusatztext", "Auftrag:", 1500, 60, 1300, 330,
         2},
        {ControlKind::TextBox, "ZusatzText", "Frame_Zusatztext", "", 2850, 0, 4000, h, 1},
        {ControlKind::Label, "Zusatzlabell", "Frame_Zusatztext", "Zeichnung:", 7000, 60, 1400, 330,
         3},
        {ControlKind::TextBox, "ZusatzText", "Frame_Zusatztext", "", 8450, 0, 4000, h, 2},

        {ControlKind::BorderlessFrame, "Frame_Übernahme", "", "", 0, 10050, 13695, 600},
        {ControlKind::CommandButton, "Verwerfen", "Frame_Übernahme", "Verwurf", 120, 60, 1900, h},
        {ControlKind::CommandButton, "Übernehmen", "Frame_Übernahme", "Übernahme", 2200, 60, 1900,
         h},
        {ControlKind::Label, "Datum", "Frame_Übernahme", "", 4400, 120, 2000, 330},
        {ControlKind::Label, "bearbeiter", "Frame_Übernahme", "", 6600, 120, 5000, 330},
    });

    for (int i = 0; i < 17; ++i) {
        Basisdatenwert[i] = control<QLineEdit>("Basisdatenwert", i);
        Basisdatenwert[i]->setAlignment(Qt::AlignRight);
    }
    // Numbers 18 to 21 are given to no label above, hence the lookup that allows for gaps, unlike
    // the one used for the boxes.
    for (int i = 0; i < 37; ++i) Basisdatenlabel[i] = controlIfAny<QLabel>("Basisdatenlabel", i);
    // The friction value is not typed: schienenzustand_Click derives it from the chosen rail
    // condition. Being disabled, the box is also passed over by fokus.
    Basisdatenwert[9]->setEnabled(false);
    UCombo = control<QComboBox>("UCombo");
    Qcombo = control<QComboBox>("Qcombo");
    Pcombo = control<QComboBox>("Pcombo");
    ACombo = control<QComboBox>("ACombo");
    for (int k = 0; k < 3; ++k) DCombo[k] = control<QComboBox>("DCombo", k);
    // The U, Q, P and path lists start at digit 0 and have no gaps, so an entry's index equals its
    // class digit.
    for (int z = 0; z <= 9; ++z) UCombo->addItem(qs("U" + std::to_string(z)));
    for (int z = 0; z <= 5; ++z) Qcombo->addItem(qs("Q" + std::to_string(z)));
    for (int z = 0; z <= 3; ++z) Pcombo->addItem(qs("P" + std::to_string(z)));
    for (const auto& a : aklassen()) ACombo->addItem(qs(a));
    for (int k = 0; k < 3; ++k)
        for (int z = 0; z <= 9; ++z) DCombo[k]->addItem(qs(dpräfix[k] + std::to_string(z)));
    // "U" is not an entry, so the list shows the bare letter and counts as not chosen; "Q" and the
    // three path prefixes work the same way. "P0" on the other hand is a real entry, so a new
    // project starts with a P class.
    wählen(UCombo, "U");
    wählen(Qcombo, "Q");
    wählen(Pcombo, "P0");
    wählen(ACombo, "A03");
    for (int k = 0; k < 3; ++k) wählen(DCombo[k], dpräfix[k]);

    // The array is indexed by type number, and a type the variant does not offer gets no button.
    // Go through bauform() rather than indexing directly.
    for (const auto& t : variante_.krantypen()) {
        const int k = core::krantypnummer(t.krantyp);
        Bauform[k] = control<QRadioButton>("Bauform", k);
    }
    // The variant has to offer at least one crane type, since the first one is the default here
    // and the focus target when none is chosen.
    bauform(variante_.krantypen().front().krantyp)->setChecked(true);
    for (int i = 0; i < 2; ++i) Ortsoption[i] = control<QRadioButton>("Ortsoption", i);
    for (int i = 0; i < 3; ++i) schienenzustand[i] = control<QRadioButton>("schienenzustand", i);
    for (int i = 0; i < 4; ++i) Windoption[i] = control<QRadioButton>("Windoption", i);
    Ortsoption[0]->setChecked(true);
    schienenzustand[0]->setChecked(true);
    for (int i = 0; i < 5; ++i) {
        netwert[i] = control<QLineEdit>("netwert", i);
        netwert[i]->setAlignment(Qt::AlignRight);
    }
    // Box 2 shows the computed kQ and box 4 the capacity it refers to; both are results and
    // therefore read-only.
    netwert[2]->setReadOnly(true);
    netwert[4]->setReadOnly(true);
    // Hidden store for the kQ that belongs to the steps last read; Verwerfen_Click copies it back
    // to box 2. KollektivList3 and KollektivList4 do the same for the loads and shares of those
    // steps.
    netwert[3]->hide();
    KollektivList1 = control<QListWidget>("KollektivList1");
    KollektivList2 = control<QListWidget>("KollektivList2");
    KollektivList3 = control<QListWidget>("KollektivList3");
    KollektivList4 = control<QListWidget>("KollektivList4");
    KollektivList3->hide();
    KollektivList4->hide();
    // The visible lists are for display. A step is changed through the two entry boxes above them,
    // so that kollektivstufeeintragen recalculates kQ each time.
    KollektivList1->setEnabled(false);
    KollektivList2->setEnabled(false);
    ZusatzText[1] = control<QLineEdit>("ZusatzText", 1);
    ZusatzText[2] = control<QLineEdit>("ZusatzText", 2);
    bearbeiter = control<QLabel>("bearbeiter");
    Datum = control<QLabel>("Datum");
    tastedown = control<QLabel>("tastedown");
    tastedown->setAlignment(Qt::AlignCenter);
    tastedown->setStyleSheet("background-color: #FFFF80; border: 1px solid black;");
    basislabel1 = control<QLabel>("basislabel1");
    basisdatenlabel19 = control<QLabel>("basisdatenlabel19");
    Übernehmen = control<QPushButton>("Übernehmen");
    Verwerfen = control<QPushButton>("Verwerfen");
    Kollektivrechnen = control<QPushButton>("Kollektivrechnen");
    KollektivCommand1 = control<QPushButton>("KollektivCommand1");
    Frame_Basisdaten = findControl("Frame_Basisdaten");
    Frame_Kollektivrechnen = findControl("Frame_Kollektivrechnen");
    Frame_Winddaten = findControl("Frame_Winddaten");
    Frame_Übernahme = findControl("Frame_Übernahme");
    Frame_Zusatztext = findControl("Frame_Zusatztext");
    // The spectrum frame covers the base data.
    Frame_Kollektivrechnen->setAutoFillBackground(true);
    // Nothing is shown before the values are in. Basisdatenstart shows the base data,
    // Ortsoption_Click the wind frame and Kollektivrechnen_Click the spectrum.
    for (QWidget* f : {Frame_Basisdaten, Frame_Kollektivrechnen, Frame_Winddaten, Frame_Übernahme,
                       Frame_Zusatztext})
        f->hide();
    // The wind speeds open for typing when a Windvorgabe with eingebbar is chosen; the other
    // choices fill them in.
    for (int i : {12, 13}) Basisdatenwert[i]->setEnabled(false);
}

// Connects each control to its handler. The lambdas take index and pointer by value, because they
// run long after this method and its loop variables are gone.
void Form0::ereignisseverbinden() {
    for (int i = 0; i < 17; ++i) {
        connectEvents(Basisdatenwert[i],
                      {.gotFocus = [this, i] { Basisdatenwert_GotFocus(i); },
                       .lostFocus = [this, i] { färben(Basisdatenwert[i], Eingabefarbe::weiß); },
                       .validate = [this, i](bool& cancel) { Basisdatenwert_Validate(i, cancel); },
                       .keyPress =
                           [](int& k) {
                               // Enter is dropped as a typed character. The move to the next box
                               // happens when the key is released, in Basisdatenwert_KeyUp.
                               if (k == 13) k = 0;
                           },
                       .keyUp = [this, i](int& k, int) { Basisdatenwert_KeyUp(i, k); }});
    }
    for (const auto& t : variante_.krantypen()) {
        const int k = core::krantypnummer(t.krantyp);
        connectEvents(Bauform[k], {.click = [this, k] { Bauform_Click(k); }});
    }
    for (int i = 0; i < 2; ++i)
        connectEvents(Ortsoption[i], {.click = [this, i] { Ortsoption_Click(i); }});
    for (int i = 0; i < 3; ++i)
        connectEvents(schienenzustand[i], {.click = [this, i] { schienenzustand_Click(i); }});
    for (int i = 0; i < 4; ++i)
        connectEvents(Windoption[i], {.click = [this, i] { Windoption_Click(i); }});

    // Common wiring of the class lists. The text on entering is kept in fokustext_, and a
    // different text on leaving marks the page as changed. One string serves them all, and the
    // extra texts too, because one control has the focus at a time.
    auto klassenliste = [this](QComboBox* c, std::function<void()> klick) {
        connectEvents(c, {.click = std::move(klick),
                          .gotFocus =
                              [this, c] {
                                  fokustext_ = st(c->currentText());
                                  // Remembers the Q class in force, so that Qcombo_Click can go
                                  // back to it when the user keeps the load steps.
                                  if (c == Qcombo) qindex_ = c->currentIndex();
                              },
                          .lostFocus =
                              [this, c] {
                                  if (st(c->currentText()) != fokustext_) change = true;
                              }});
    };
    klassenliste(UCombo, [this] { UCombo_Click(); });
    klassenliste(Qcombo, [this] { Qcombo_Click(); });
    // P and A set no other value when clicked. A new choice is still noticed, through the text
    // comparison on losing the focus.
    klassenliste(Pcombo, [] {});
    klassenliste(ACombo, [] {});
    for (int k = 0; k < 3; ++k) klassenliste(DCombo[k], [this, k] { DCombo_Click(k); });

    connectEvents(Übernehmen, {.click = [this] { Übernehmen_Click(); }});
    connectEvents(Verwerfen, {.click = [this] { Verwerfen_Click(); }});
    connectEvents(Kollektivrechnen, {.click = [this] { Kollektivrechnen_Click(); }});
    connectEvents(KollektivCommand1, {.click = [this] { KollektivCommand1_Click(); }});
    // Moving on from the share box into the read-only result enters the step just typed, as the
    // button beside it does; the focus then returns to the first entry box for the next step.
    connectEvents(netwert[2], {.gotFocus = [this] { kollektivstufeeintragen(); }});
    for (int i = 0; i < 2; ++i) {
        connectEvents(netwert[i],
                      {.gotFocus = [this, i] { färben(netwert[i], Eingabefarbe::fokus); },
                       .lostFocus = [this, i] { netwert_LostFocus(i); },
                       .keyPress =
                           [](int& k) {
                               if (k == 13) k = 0;
                           },
                       .keyUp =
                           [this, i](int& k, int) {
                               common::pfeiltastenfokus(
                                   change, k, netwert[i], i == 0 ? netwert[1] : nullptr,
                                   i == 0 ? netwert[1] : nullptr, i == 1 ? netwert[0] : nullptr,
                                   i == 1 ? netwert[0] : nullptr, i == 0 ? netwert[1] : nullptr);
                           }});
    }
    for (int i = 1; i <= 2; ++i) {
        connectEvents(ZusatzText[i], {.gotFocus =
                                          [this, i] {
                                              färben(ZusatzText[i], Eingabefarbe::fokus);
                                              fokustext_ = st(ZusatzText[i]->text());
                                          },
                                      .lostFocus =
                                          [this, i] {
                                              färben(ZusatzText[i], Eingabefarbe::weiß);
                                              change = true;
                                          },
                                      .keyPress =
                                          [](int& k) {
                                              if (k == 13) k = 0;
                                          },
                                      .keyUp = [this, i](int& k, int) { ZusatzText_KeyUp(i, k); }});
    }
    for (int index : {1, 2, 3, 4, 5, 6, 9}) {
        if (auto* t = control<QPushButton>("tastenreihe", index))
            connectEvents(t, {.click = [this, index] { tastenreihe_Click(index); }});
    }
}

// Takes over the main window's state and the display texts. The project folder is copied here, so
// a folder changed later in the main window does not reach an open page. Editor and today's date
// are placeholders until basisdatenlesen puts in those of the file.
void Form0::laden() {
    auto& z = rufendeform.zustand();
    fenstername_ = rufendeform.fenstername();
    pathakt_ = z.pathakt;
    noentry = z.noentry;
    einleszustand_ = z.einleszustand;
    if (QWidget* haupt = rufendeform.fenster())
        setFormSize(platform::pixelsToTwips(haupt->width()), formHeight());
    const QScreen* bildschirm = screen();
    // Without a known screen the width counts as 0, which keeps the narrow layout.
    breitbildanpassen(bildschirm ? platform::pixelsToTwips(bildschirm->geometry().width()) : 0);
    seitentextesetzen(*this, rufendeform, "Form0");
    bearbeiter->setText(qs(z.bearbeiter));
    Datum->setText(qs(common::datumanzeige(heute())));
    jatext = common::messagetextlesen(1001);
    neintext = common::messagetextlesen(1002);
}

// From 15360 twips on, the frames grow by 1600 and the controls in them are spread out. In the row
// of paths the first group stays at 120, the second moves by 800 to 5400 and the third by 1600 to
// 10680, so the gaps stay equal at 5280. A control added to the middle or right column belongs in
// the matching list here.
void Form0::breitbildanpassen(int bildschirmbreite) {
    if (bildschirmbreite < 15360) return;
    for (const char* name : {"Frame_Basisdaten", "Frame_Bauform", "Frame_Ortsdaten",
                             "Frame_Winddaten", "Frame_Kranschienen", "Frame_Kollektivrechnen"})
        common::verbreitere1600(findControl(name));
    // The casts give the braces one element type; labels, boxes and lists mixed would not form a
    // list to loop over.
    for (QWidget* c :
         {static_cast<QWidget*>(Basisdatenlabel[1]), static_cast<QWidget*>(Basisdatenwert[1]),
          static_cast<QWidget*>(Basisdatenlabel[23]), static_cast<QWidget*>(UCombo),
          static_cast<QWidget*>(Basisdatenlabel[24]), static_cast<QWidget*>(Qcombo),
          static_cast<QWidget*>(Basisdatenlabel[25]), static_cast<QWidget*>(Pcombo),
          static_cast<QWidget*>(Basisdatenlabel[6]), static_cast<QWidget*>(DCombo[2]),
          static_cast<QWidget*>(Basisdatenwert[6]), static_cast<QWidget*>(Basisdatenlabel[9]),
          static_cast<QWidget*>(Basisdatenlabel[17]), static_cast<QWidget*>(ACombo),
          findControl("tastenreihe", 9), findControl("Einheitlabel", 1),
          findControl("Einheitlabel", 6)})
        common::verschiebe1600(c);
    for (QWidget* c : {static_cast<QWidget*>(Basisdatenlabel[5]), static_cast<QWidget*>(DCombo[1]),
                       static_cast<QWidget*>(Basisdatenwert[5]), findControl("Einheitlabel", 5)})
        common::verschiebe800(c);
}

std::string Form0::text(int i) const { return st(Basisdatenwert[i]->text()); }
void Form0::setzen(int i, const std::string& t) { Basisdatenwert[i]->setText(qs(t)); }

// A class set by the program: the list's own click does not run.
void Form0::wählen(QComboBox* combo, const std::string& t) {
    // The former value is put back instead of false. A call made while the page is being filled
    // must leave the handlers silent afterwards as well.
    const bool stumm = noentry;
    noentry = true;
    const int k = combo->findText(qs(t));
    if (k >= 0) {
        combo->setCurrentIndex(k);
    } else {
        // A bare class letter is shown as the list's text without an entry.
        combo->setCurrentIndex(-1);
        combo->setPlaceholderText(qs(t));
    }
    noentry = stumm;
}

// The entry point after construction. Basisdatenset leaves noentry set, so the handlers stay
// silent while the frames appear; clearing it last opens the page for the user, and clearing
// change makes it count as untouched.
void Form0::Basisdatenstart() {
    Basisdatenset();
    Frame_Basisdaten->show();
    Frame_Basisdaten->raise();
    Frame_Übernahme->show();
    Frame_Zusatztext->show();
    Frame_Zusatztext->raise();
    noentry = false;
    change = false;
}

// Fills the page from the project file, or leaves the defaults for a new project. When the file
// can't be read, basisdatenlesen has given its message and touched no control, so the defaults
// stand then too and its result needs no test.
void Form0::Basisdatenset() {
    krantyp = core::Krantyp::keiner;
    std::error_code ec;
    if (fs::exists(pathakt_ / "Basisdaten", ec)) basisdatenlesen();
    // Needed again after reading: the file's rail head value was put into its box even for a
    // suspension crane, and this call clears it.
    schienenkopfzeigen();
    // The loaded texts become what a refused entry falls back to, so this has to follow the
    // reading.
    werteannehmen();
    change = false;
    noentry = true;
}

// The file is read completely into a local record first. Both failures leave before a control or
// the main window's state is touched, so the page never shows half of a damaged file.
bool Form0::basisdatenlesen() {
    const fs::path datei = pathakt_ / "Basisdaten";
    const Basisdatenformat format = variante_.basisformat();
    Basisdaten b;
    const Dateilesung l = project::basisdatenlesen(datei, b, format);
    if (l.stand == Dateilesung::Stand::fehlt) {
        common::messagemittextausgeben(meldungDateifehlt, datei.string());
        return false;
    }
    if (!l.ok()) {
        common::messagemittextausgeben(meldungDateifehlerhaft,
                                       datei.string() + " (" + std::to_string(l.zeile) + ")");
        return false;
    }
    auto& z = rufendeform.zustand();
    // From here on basiswertprüfen no longer lets an empty box pass unasked when its class list
    // holds a chosen class.
    einleszustand_ = false;
    z.einleszustand = false;
    // What the stored flags mean depends on the variant. If they give no type, the rule folder and
    // the checked button stay as they were.
    const core::Krantyp typ = variante_.krantypausflags(b.typbool);
    krantyp = typ;
    if (typ != core::Krantyp::keiner) regelordnersetzen(typ);

    // Keeps the click handlers that test it from treating the filling as the user's choice, which
    // would replace stored values by class or wind defaults.
    noentry = true;
    bearbeiter->setText(qs(b.bearbeiter));
    Datum->setText(qs(common::datumanzeige(b.datum)));
    if (QRadioButton* option = bauform(typ)) option->setChecked(true);
    schienenkopfzeigen();
    for (int i = 0; i < 17; ++i) setzen(i, b.wert[i]);
    wählen(UCombo, b.utext);
    wählen(Qcombo, b.qtext);
    wählen(Pcombo, b.Ptext);
    wählen(ACombo, b.atext);
    for (int k = 0; k < 3; ++k) wählen(DCombo[k], b.dtext[k]);
    Ortsoption[b.ortsbool[1] ? 1 : 0]->setChecked(true);
    // Called directly because checking a button that is already checked sends no signal, and the
    // first option is checked from the start. The handler shows or hides the wind frame and has no
    // noentry test, so it works while loading.
    Ortsoption_Click(b.ortsbool[1] ? 1 : 0);
    // Two flags store three conditions: if neither is set the third option is meant.
    // basisdatenschreiben writes the same pair, so {false, false} comes back as option 2.
    const int schiene = b.schienenbool[0] ? 0 : b.schienenbool[1] ? 1 : 2;
    schienenzustand[schiene]->setChecked(true);
    // Runs after the number boxes are filled and so replaces the stored friction value in box 9 by
    // the one belonging to the rail condition.
    schienenzustand_Click(schiene);
    // The stored speeds of a direct input stay; the presets give theirs again.
    for (int w = 0; w < 4; ++w) {
        // If no flag is set, no wind option gets checked and the two speed boxes stay disabled
        // with the values from the file.
        if (!b.windbool[w]) continue;
        Windoption[w]->setChecked(true);
        const Windvorgabe v = windvorgabe(w);
        Basisdatenwert[12]->setEnabled(v.eingebbar);
        Basisdatenwert[13]->setEnabled(v.eingebbar);
        if (!v.eingebbar) {
            setzen(12, v.vconst);
            setzen(13, v.v3);
        }
    }
    if (!b.stufenlast.empty()) {
        // The steps go into the visible lists and the hidden pair. Both kQ boxes take the stored
        // value from box 3, which marks the steps as belonging to it: basisdatenschreiben compares
        // the two before storing steps. The loads and shares run in parallel, one index for both.
        Kollektivliste k;
        for (std::size_t i = 0; i < b.stufenlast.size(); ++i) {
            std::string last = b.stufenlast[i], anteil = b.stufenanteil[i];
            k.lasten.push_back(Listformat(last));
            k.anteile.push_back(Listformat(anteil));
        }
        kollektivlistensetzen(k);
        KollektivList3->clear();
        KollektivList4->clear();
        for (const auto& t : k.lasten) KollektivList3->addItem(qs(t));
        for (const auto& t : k.anteile) KollektivList4->addItem(qs(t));
        netwert[2]->setText(Basisdatenwert[3]->text());
        netwert[3]->setText(Basisdatenwert[3]->text());
    }
    // The main window learns of site, span and type on reading already, not just when the page is
    // accepted.
    z.hallenbetrieb = !b.ortsbool[1];
    z.span = core::textzuzahl(b.wert[1]);
    z.krantyp = typ;

    Zusatzdaten zd;
    // The extra texts are optional, so a missing or unreadable file gives no message. Having read
    // one is remembered, so that emptying both texts later is written as well.
    if (project::zusatzdatenlesen(pathakt_ / "Zusatzdaten", zd).ok()) {
        ZusatzText[1]->setText(qs(zd.auftrag));
        ZusatzText[2]->setText(qs(zd.zeichnung));
        zusatzgelesen_ = true;
    }
    noentry = false;
    return true;
}

void Form0::schienenkopfzeigen() {
    // For a new project no type has been set yet, so the checked button decides.
    const core::Krantyp typ = krantyp != core::Krantyp::keiner ? krantyp : gewählterkrantyp();
    // A suspension crane has no rail head.
    const bool ohne = core::hängekran(typ);
    // The value is dropped, not just hidden: changing to a suspension crane and back leaves the
    // box empty for a new entry.
    if (ohne) Basisdatenwert[8]->clear();
    Basisdatenlabel[8]->setVisible(!ohne);
    Basisdatenwert[8]->setVisible(!ohne);
    basisdatenlabel19->setVisible(!ohne);
}

// Every number box the user can reach holds a number within its limits; the first that does
// not gets its message, yellow and the focus. A refused value is so never written.
bool Form0::werteimrahmen() {
    QLineEdit* abgewiesen = eingaben_.abgewiesen();
    if (abgewiesen) färben(abgewiesen, Eingabefarbe::gelb);
    return !abgewiesen;
}

// The limits of box i, the same on leaving it and before writing.
Wertprüfung Form0::grenzen(int i, float wert) const {
    // Some limits may depend on the span, so its current text goes along, even while a new span is
    // not yet saved.
    return basiswertgrenzen(i, wert, core::textzuzahl(text(1)));
}

// A refusal names box i by its caption and the range it takes.
common::Regelbefund Form0::befund(int i, const Wertprüfung& p) const {
    return common::bereichsbefund(p.meldung, Basisdatenlabel[i]->text(), p.bereich);
}

// Gives two grades of result. False means the type, capacity or span is missing, and message 16
// names the first of them. True with fehlend set means other values are missing: message 15 names
// them together and fehlend is the first. With boxes 2 and 7 empty, for example, the result is
// true, both captions are named and fehlend is box 2. A caller that needs complete data must test
// both.
bool Form0::basisdatenprüfen(QWidget*& fehlend) {
    fehlend = nullptr;
    const core::Krantyp typ = gewählterkrantyp();
    if (typ == core::Krantyp::keiner) {
        common::messagemittextausgeben(16, st(basislabel1->text()));
        fehlend = bauform(variante_.krantypen().front().krantyp);
        return false;
    }
    for (int i = 0; i <= 1; ++i) {
        if (text(i).empty()) {
            common::messagemittextausgeben(16, st(Basisdatenlabel[i]->text()));
            fehlend = Basisdatenwert[i];
            return false;
        }
    }
    std::string fehlt;
    const auto nennen = [&](QWidget* box, int label) {
        core::nennen(fehlt, st(Basisdatenlabel[label]->text()));
        if (!fehlend) fehlend = box;
    };
    // The rail head counts for cranes that have one. The two test loads, boxes 10 and 11, are not
    // asked for.
    for (int i = 2; i <= 9; ++i) {
        if (i == 8 && core::hängekran(typ)) continue;
        if (text(i).empty()) nennen(Basisdatenwert[i], i);
    }
    // Wind values are needed outdoors; in a hall their frame is hidden and they may stay empty.
    if (Ortsoption[1]->isChecked()) {
        for (int i = 12; i <= 16; ++i)
            if (text(i).empty()) nennen(Basisdatenwert[i], i);
    }
    // A bare "P" is the state without a chosen class. It matters just for variants that need the P
    // class.
    if (variante_.pklassenötig() && klassentext(Pcombo) == "P") nennen(Pcombo, 25);
    if (fehlend) common::messagemittextausgeben(15, fehlt);
    return true;
}

// Differs from basisdatenprüfen by its capital letter and by its effects: it also records status
// entry 0, with 1 for complete and 0 for values still missing. After a false result the entry
// keeps its value and the focus goes to the control that lacks its entry.
bool Form0::Basisdatenprüfen() {
    QWidget* fehlend = nullptr;
    const bool ok = basisdatenprüfen(fehlend);
    if (ok)
        rufendeform.fertigvektorout(0, fehlend ? 0 : 1);
    else
        fokusnachabweisung(fehlend, Übernehmen);
    return ok;
}

// Collects the controls into one record and writes it. The base data decide the result: after a
// failure the page still counts as changed, while a failed log or extra text gives its message and
// the method still returns true.
bool Form0::basisdatenschreiben() {
    Basisdaten b;
    // Taken once, so that file, label and log carry the same date even when midnight passes in
    // between.
    const std::string datum = heute();
    b.bearbeiter = st(bearbeiter->text());
    b.datum = datum;
    const core::Krantyp typ = gewählterkrantyp();
    b.typbool = variante_.typflags(typ);
    for (int i = 0; i < 17; ++i) b.wert[i] = text(i);
    b.utext = klassentext(UCombo);
    b.qtext = klassentext(Qcombo);
    b.Ptext = klassentext(Pcombo);
    b.atext = klassentext(ACombo);
    for (int k = 0; k < 3; ++k) b.dtext[k] = klassentext(DCombo[k]);
    b.ortsbool = {Ortsoption[0]->isChecked(), Ortsoption[1]->isChecked()};
    b.schienenbool = {schienenzustand[0]->isChecked(), schienenzustand[1]->isChecked()};
    for (int w = 0; w < 4; ++w) b.windbool[w] = Windoption[w]->isChecked();
    // The steps belong to the kQ shown, whichever decimal sign each box shows it with.
    if (core::kommazupunkt(st(netwert[2]->text())) == core::kommazupunkt(text(3))) {
        // The two lists are filled together, so the load and the share of a step have the same row
        // number.
        for (int i = 0; i < KollektivList1->count(); ++i) {
            b.stufenlast.push_back(ohneleer(st(KollektivList1->item(i)->text())));
            b.stufenanteil.push_back(ohneleer(st(KollektivList2->item(i)->text())));
        }
    }
    const fs::path datei = pathakt_ / "Basisdaten";
    if (!project::basisdatenschreiben(datei, b, variante_.basisformat())) {
        common::messagemittextausgeben(meldungNichtgeschrieben, datei.string());
        return false;
    }
    Datum->setText(qs(common::datumanzeige(datum)));
    // Übernehmen_Click uses this member right afterwards for the rule folder and the main window,
    // so it must match the type just written.
    krantyp = typ;
    change = false;
    if (variante_.basisprotokoll()) {
        const auto& z = rufendeform.zustand();
        const fs::path log = pathakt_ / (z.projektname + ".log");
        if (!project::protokollanhängen(log, st(tastedown->text()), b.bearbeiter, datum))
            common::messagemittextausgeben(meldungNichtgeschrieben, log.string());
    }
    // Emptying both texts read from the file is stored too.
    const fs::path zusatz = pathakt_ / "Zusatzdaten";
    const Zusatzdaten zd{st(ZusatzText[1]->text()), st(ZusatzText[2]->text())};
    if ((!zd.auftrag.empty() || !zd.zeichnung.empty() || zusatzgelesen_) &&
        !project::zusatzdatenschreiben(zusatz, zd))
        common::messagemittextausgeben(meldungNichtgeschrieben, zusatz.string());
    return true;
}

// A hidden or disabled target is skipped quietly and the focus stays where it is. This covers the
// rail head of a suspension crane and the wind speeds of a preset.
void Form0::fokus(int i, bool gelb) {
    QLineEdit* ziel = Basisdatenwert[i];
    if (!ziel->isVisible() || !ziel->isEnabled()) return;
    if (gelb) färben(ziel, Eingabefarbe::gelb);
    ziel->setFocus();
}

void Form0::Basisdatenwert_GotFocus(int i) {
    färben(Basisdatenwert[i], Eingabefarbe::fokus);
    if (i == 4) färben(Basisdatenwert[3], Eingabefarbe::weiß);
}

// Moves between the boxes by key: 13 is Enter, 37 to 40 are left, up, right and down. Left and
// right leave a box just at the ends of its text, so they still move the cursor inside it. Keys
// that do not navigate mark the page as changed.
void Form0::Basisdatenwert_KeyUp(int i, int& k) {
    QLineEdit* feld = Basisdatenwert[i];
    const std::string t = text(i);
    // Trailing spaces do not count as text. For an empty text the search gives npos, and adding 1
    // wraps it to 0, so right leaves an empty box at once.
    const auto ende = t.find_last_not_of(' ') + 1;
    auto vorwärts = [&] {
        // There is no next box here, so the value is checked as on leaving. The outcome in cancel
        // is not needed because the focus does not move.
        if (i == 8 || i == 16) {
            // The last input of its group keeps the focus after its check.
            bool cancel = false;
            Basisdatenwert_Validate(i, cancel);
            färben(feld, Eingabefarbe::gelb);
            return;
        }
        // Not simply the next number: after the risk come the two test loads and then the rail
        // head, that is 7, 10, 11, 8. The other boxes go on to i + 1.
        const int ziel = i == 7 ? 10 : i == 11 ? 8 : i + 1;
        fokus(ziel, i < 2 || i > 6);
    };
    switch (k) {
        case 13:
            vorwärts();
            break;
        case 39:
            if (feld->cursorPosition() >= static_cast<int>(ende)) vorwärts();
            break;
        case 37:
            if (i != 0 && feld->cursorPosition() == 0) fokus(i - 1, true);
            break;
        case 40:
            if (i == 0)
                fokus(2, true);
            else if (i == 2)
                fokus(3, false);
            else
                change = true;
            break;
        case 38:
            if (i >= 1)
                fokus(i - 1, true);
            else
                change = true;
            break;
        default:
            change = true;
            break;
    }
    k = 0;
}

// A value that passed becomes the one later refusals return to. That holds for an emptied box too,
// if the check lets it pass.
void Form0::Basisdatenwert_Validate(int i, bool& cancel) {
    basiswertprüfen(i, cancel);
    if (!cancel) common::wertannehmen(Basisdatenwert[i]);
}

// What a refusal of a box goes back to: its own text when last accepted or loaded. From now on
// what the page puts into a box is its value too.
void Form0::werteannehmen() {
    for (QLineEdit* feld : Basisdatenwert) common::wertannehmen(feld);
}

std::string Form0::angenommen(int i) const { return common::eigenerwert(Basisdatenwert[i]); }

// Checks one box on leaving and sets what follows from it. The order counts: empty text, number
// format and hard limits come first, then the questions that may discard other data, then the
// remaining limits, and last the derived class or partner value. An early return without cancel
// means the text stands.
void Form0::basiswertprüfen(int i, bool& cancel) {
    QLineEdit* feld = Basisdatenwert[i];
    färben(feld, Eingabefarbe::weiß);
    // The parameter tells whether the box gets its accepted text back or keeps what was typed.
    // Either way it turns yellow and the event is cancelled.
    auto zurückweisen = [&](bool zurücksetzen) {
        if (zurücksetzen) common::wertzurück(feld);
        färben(feld, Eingabefarbe::gelb);
        cancel = true;
    };
    std::string t = text(i);
    if (t.empty()) {
        // An empty value is questionable for boxes 2 to 6 alone, because these have a class list
        // beside them. A list with a chosen class would contradict an empty number, so the old
        // number comes back; with the bare letter the box may stay empty.
        if (einleszustand_ || i < 2 || i > 6) return;
        QComboBox* liste = i == 2 ? UCombo : i == 3 ? Qcombo : DCombo[i - 4];
        const std::string nur = i == 2 ? "U" : i == 3 ? "Q" : dpräfix[i - 4];
        if (liste->currentIndex() >= 0 && st(liste->currentText()) != nur) {
            common::messageausgeben(12);
            zurückweisen(true);
        }
        return;
    }
    if (!common::prüfezahleingabe(t)) return zurückweisen(true);
    const float e = core::textzuzahl(t);
    common::textsetzen(feld, qs(t));
    const Wertprüfung p = grenzen(i, e);
    if (p.zurück) {
        common::befundausgeben(befund(i, p));
        return zurückweisen(true);
    }
    if (i == 0) {
        if (!p.ok) {
            common::befundausgeben(befund(i, p));
            return zurückweisen(true);
        }
        // With the same text, or with no capacity accepted before, there is nothing to compare. A
        // capacity refused below stays in the box as typed, unlike one outside the limits.
        if (t == angenommen(0) || angenommen(0).empty()) return;
        if (!tragfähigkeitprüfen(e)) zurückweisen(false);
        return;
    }
    // A typed kQ no longer follows from the load steps, so they have to go. The answer 6 is yes;
    // any other restores the old number and keeps the steps.
    if (i == 3 && t != core::kommazupunkt(angenommen(3)) && KollektivList1->count() > 0) {
        if (common::emsgbox(*this, common::messagetextlesen(59), 2) != 6) {
            common::wertzurück(feld);
            cancel = true;
            return;
        }
        kollektivleeren();
        netwert[2]->clear();
    }
    // An unchanged kQ ends here, so passing through the box does not set the Q and A classes anew.
    if (i == 3 && t == core::kommazupunkt(angenommen(3))) return;
    // A number beyond the limits: the box gets its own value back, or the floor it may not go
    // under.
    if (!p.ok) {
        if (!p.ersatz.empty()) setzen(i, p.ersatz);
        common::befundausgeben(befund(i, p));
        return zurückweisen(p.ersatz.empty());
    }
    if (i == 1) {
        if (!spannweitegekürzt(e)) zurückweisen(true);
        return;
    }
    switch (i) {
        case 2:
            // The digit is used without a test of its own, relying on the limits above to have
            // refused numbers that belong to no class. wählen keeps the list's click silent,
            // otherwise UCombo_Click would replace the typed number by the class value. The A
            // class therefore has to be set explicitly.
            wählen(UCombo, "U" + std::to_string(*uziffer(e)));
            aklassesetzen();
            break;
        case 3: {
            const bool stumm = noentry;
            noentry = true;
            wählen(Qcombo, "Q" + std::to_string(*qziffer(e)));
            // Must come before aklassesetzen, which does nothing while noentry is set.
            noentry = stumm;
            aklassesetzen();
            break;
        }
        case 4:
        case 5:
        case 6:
            wählen(DCombo[i - 4], dpräfix[i - 4] + std::to_string(*dziffer(e)));
            break;
        case 12:
            // The two speeds keep the fixed ratio 1.5: entering 20 in box 12 puts 30 into box 13,
            // and entering 30 in box 13 puts 20 into box 12.
            setzen(13, common::zahlAlsText(1.5f * e));
            break;
        case 13:
            setzen(12, common::zahlAlsText(e / 1.5f));
            break;
        default:
            break;
    }
}

// The load steps are stated against the capacity, so a new one empties them. After that the new
// capacity is compared with the loads of the trolleys chosen. False refuses the value.
bool Form0::tragfähigkeitprüfen(float e) {
    if (KollektivList1->count() > 0) {
        kollektivleeren();
        common::messageausgeben(69);
    }
    // A raised capacity needs no look at the trolleys; the comparison below is for a lowered one.
    if (core::textzuzahl(angenommen(0)) < e) return true;
    const Katzenwahl katzen = rufendeform.suchekatze();
    const auto& z = rufendeform.zustand();
    const auto summe = katzlasten(katzen, variante_.katzenquelle(gewählterkrantyp(), z));
    if (!summe) {
        common::messageausgeben(2);
        return false;
    }
    // A notice that does not refuse: the capacity stands whatever the message says.
    if (const int16_t m = tragfähigkeitsmeldung(e, *summe, katzen.anzahlkatzen))
        common::messageausgeben(m);
    return true;
}

// A reduced span voids the trolley paths and the masses of the crane data. After yes the new
// span stands.
bool Form0::spannweitegekürzt(float e) {
    std::error_code ec;
    const fs::path kran = pathakt_ / "Krandaten", wege = pathakt_ / "katzwege";
    // No earlier span, or a new one that is not smaller, voids nothing. Going from 20000 to 18000
    // goes on to the question, provided crane data or trolley paths exist; going to 22000 returns
    // here.
    if (angenommen(1).empty() || !(e < core::textzuzahl(angenommen(1)))) return true;
    if (!fs::exists(kran, ec) && !fs::exists(wege, ec)) return true;
    focustaste = 2;
    if (common::emsgbox(*this, common::messagetextlesen(262), 2) != 6) return false;
    // The files are changed as soon as the question is answered with yes, not on accepting the
    // page, so Verwerfen_Click does not bring these values back. If the masses can't be written, a
    // message says so and the new span still stands.
    fs::remove(wege, ec);
    if (fs::exists(kran, ec) && !massenlöschen(kran, variante_.krandatenblöcke()))
        common::messagemittextausgeben(meldungNichtgeschrieben, kran.string());
    return true;
}

// The A class follows from U and Q. While the page is being filled nothing happens, which keeps a
// stored A class that differs from the derived one.
void Form0::aklassesetzen() {
    if (noentry) return;
    wählen(ACombo, aklasse(klassentext(UCombo), klassentext(Qcombo)));
}

void Form0::Bauform_Click(int index) {
    if (noentry) return;
    std::error_code ec;
    // Once the base data are stored the crane type is fixed: message 3 appears and the button of
    // the stored type is checked again, with noentry keeping that from running this handler a
    // second time.
    if (fs::exists(pathakt_ / "Basisdaten", ec)) {
        common::messageausgeben(3);
        noentry = true;
        if (QRadioButton* option = bauform(krantyp)) option->setChecked(true);
        noentry = false;
        return;
    }
    krantyp = variante_.kranform(static_cast<int16_t>(index));
    // The type's notice is meant for a user's click, so it is left out while the page is not on
    // screen.
    if (isVisible())
        if (const int16_t m = variante_.krantypmeldung(krantyp)) common::messageausgeben(m);
    schienenkopfzeigen();
    regelordnersetzen(krantyp);
    kranseiteschalten(rufendeform, variante_.kranseitenschalter(krantyp, false));
    change = true;
}

// Null for a type the variant does not offer. Callers that pass a type from the file or from
// krantyp must test for it.
QRadioButton* Form0::bauform(core::Krantyp typ) const {
    for (const auto& t : variante_.krantypen())
        if (t.krantyp == typ) return Bauform[static_cast<std::size_t>(core::krantypnummer(typ))];
    return nullptr;
}

core::Krantyp Form0::gewählterkrantyp() const {
    core::Krantyp typ = core::Krantyp::keiner;
    for (const auto& t : variante_.krantypen())
        if (bauform(t.krantyp)->isChecked()) typ = t.krantyp;
    return typ;
}

// Not every type has a rule folder of its own; without one the previous path and folder stay in
// force.
void Form0::regelordnersetzen(core::Krantyp typ) {
    const auto ordner = variante_.regelordner(typ);
    if (!ordner) return;
    pathdbregeln = rufendeform.zustand().pathdb / *ordner;
    common::wechsleordner(pathdbregeln, true);
}

// Has no noentry test because basisdatenlesen depends on its effect. The change mark it leaves
// while loading is cleared again by Basisdatenset. The main window's state follows at once, before
// the page is accepted.
void Form0::Ortsoption_Click(int index) {
    change = true;
    Frame_Winddaten->setVisible(index == 1);
    rufendeform.zustand().hallenbetrieb = index == 0;
}

void Form0::schienenzustand_Click(int index) { setzen(9, common::zahlAlsText(reibwert(index))); }

void Form0::Windoption_Click(int index) {
    // While the page is filled the stored speeds stand.
    if (noentry) return;
    // A preset overwrites both speeds and locks the boxes; direct input opens them and starts from
    // the values its Windvorgabe gives.
    const Windvorgabe v = windvorgabe(index);
    setzen(12, v.vconst);
    setzen(13, v.v3);
    Basisdatenwert[12]->setEnabled(v.eingebbar);
    Basisdatenwert[13]->setEnabled(v.eingebbar);
    change = true;
}

// The way from class to number, the reverse of the check on box 2. Choosing a class puts its value
// from uwert into the box and the focus with it.
void Form0::UCombo_Click() {
    if (noentry || UCombo->currentIndex() < 0) return;
    aklassesetzen();
    const int z = klassenziffer(st(UCombo->currentText()));
    Basisdatenwert[2]->setFocus();
    // Compared as numbers, so another spelling of the same value is neither rewritten nor counted
    // as a change.
    if (core::textzuzahl(text(2)) != uwert(z)) {
        setzen(2, common::zahlAlsText(uwert(z)));
        change = true;
    }
}

void Form0::Qcombo_Click() {
    if (noentry || Qcombo->currentIndex() < 0) return;
    if (KollektivList1->count() > 0) {
        // As with a typed kQ, choosing a class discards the load steps after a yes. Otherwise the
        // list returns to the class remembered in qindex_, and noentry keeps that step from asking
        // again.
        if (common::emsgbox(*this, common::messagetextlesen(59), 2) != 6) {
            noentry = true;
            Qcombo->setCurrentIndex(qindex_);
            noentry = false;
            return;
        }
        kollektivleeren();
        netwert[2]->clear();
    }
    aklassesetzen();
    const int z = klassenziffer(st(Qcombo->currentText()));
    Basisdatenwert[3]->setFocus();
    if (core::textzuzahl(text(3)) != qwert(z)) {
        noentry = true;
        setzen(3, common::zahlAlsText(qwert(z)));
        noentry = false;
        change = true;
    }
    // The list may be changed again without losing the focus, so the class to go back to is
    // renewed here and not just on entering.
    qindex_ = Qcombo->currentIndex();
}

// List k belongs to number box 4 + k, so 0 to 2 stand for boxes 4 to 6.
void Form0::DCombo_Click(int k) {
    if (noentry || DCombo[k]->currentIndex() < 0) return;
    const int z = klassenziffer(st(DCombo[k]->currentText()));
    Basisdatenwert[4 + k]->setFocus();
    if (core::textzuzahl(text(4 + k)) != dwert(z)) {
        setzen(4 + k, common::zahlAlsText(dwert(z)));
        change = true;
    }
}

// Enter, or right at the end of the text, leads from the first text to the second; left at the
// start leads back. In other positions the arrows stay inside the text.
void Form0::ZusatzText_KeyUp(int i, int& k) {
    QLineEdit* feld = ZusatzText[i];
    const std::string t = st(feld->text());
    const auto ende = static_cast<int>(t.find_last_not_of(' ') + 1);
    if (i == 1 && (k == 13 || (k == 39 && feld->cursorPosition() >= ende))) {
        färben(ZusatzText[2], Eingabefarbe::gelb);
        ZusatzText[2]->setFocus();
    } else if (i == 2 && k == 37 && feld->cursorPosition() == 0) {
        ZusatzText[1]->setFocus();
    }
    change = true;
    k = 0;
}

// Load spectrum.

void Form0::kollektivleeren() {
    // The hidden copies are emptied too, so discarding in the spectrum view can't bring back steps
    // that no longer apply.
    for (QListWidget* l : {KollektivList1, KollektivList2, KollektivList3, KollektivList4})
        l->clear();
}

Kollektivliste Form0::kollektiv() const {
    Kollektivliste k;
    for (int i = 0; i < KollektivList1->count(); ++i) {
        k.lasten.push_back(st(KollektivList1->item(i)->text()));
        k.anteile.push_back(st(KollektivList2->item(i)->text()));
    }
    return k;
}

// Sets the visible pair alone. The hidden pair keeps the steps last read until they are read anew
// or emptied, which is what Verwerfen_Click falls back on.
void Form0::kollektivlistensetzen(const Kollektivliste& k) {
    KollektivList1->clear();
    KollektivList2->clear();
    for (const auto& t : k.lasten) KollektivList1->addItem(qs(t));
    for (const auto& t : k.anteile) KollektivList2->addItem(qs(t));
    listenhöhe();
}

void Form0::listenhöhe() {
    // 330 twips for each row and one row spare: 3 steps give 1320 and 14 give 4950. With 15 steps
    // it would be 5280, over the bound of 5000, so the lists keep the height they had.
    const int höhe = KollektivList1->count() * 330 + 330;
    if (höhe >= 5000) return;
    platform::Control(KollektivList1).setHeight(höhe);
    platform::Control(KollektivList2).setHeight(höhe);
}

void Form0::Kollektivrechnen_Click() {
    // Without a capacity there is nothing to relate the loads to. The full check names what is
    // missing; the second test catches a capacity entered as 0, which the check accepts as filled
    // in.
    if (core::textzuzahl(text(0)) == 0 && !Basisdatenprüfen()) return;
    if (core::textzuzahl(text(0)) == 0) return;
    netwert[4]->setText(Basisdatenwert[0]->text());
    Frame_Kollektivrechnen->show();
    Frame_Kollektivrechnen->raise();
    Frame_Zusatztext->raise();
}

// Takes the two entry boxes as one step and recalculates kQ against the capacity in box 4. The
// step is tried on a copy of the spectrum, so a refusal leaves the lists and kQ as they were. The
// entry boxes are emptied in either case, and if both were empty already only the focus moves.
void Form0::kollektivstufeeintragen() {
    const std::string last = st(netwert[0]->text()), anteil = st(netwert[1]->text());
    if (!last.empty() || !anteil.empty()) {
        Kollektivliste k = kollektiv();
        if (const int16_t m = k.eintragen(last, anteil)) {
            common::messageausgeben(m);
        } else {
            kollektivlistensetzen(k);
            if (k.leer())
                netwert[2]->clear();
            else
                netwert[2]->setText(qs(kQtext(k.kQ(common::textzuzahl(netwert[4]->text())))));
        }
    }
    netwert[0]->clear();
    netwert[1]->clear();
    netwert[0]->setFocus();
}

void Form0::KollektivCommand1_Click() { kollektivstufeeintragen(); }

void Form0::netwert_LostFocus(int i) {
    färben(netwert[i], Eingabefarbe::weiß);
    eingaben_.verlassen(netwert[i]);
}

// Page row.

void Form0::seiteverlassen() {
    auto& z = rufendeform.zustand();
    Frame_Basisdaten->hide();
    Frame_Übernahme->hide();
    Frame_Zusatztext->hide();
    z.tastenindex = -1;
    // Tells queryUnload that the decision has been made, so closing asks nothing more. It must be
    // set before unload(), which comes last; both callers do nothing after this method.
    noentry = true;
    z.mausclick = false;
    z.einleszustand = false;
    rufendeform.seiteabgeschlossen(0);
    unload();
}

void Form0::Übernehmen_Click() {
    // While the spectrum is open the button accepts the spectrum and returns to the base data,
    // without writing a file. A step still standing in the entry boxes is taken in first.
    if (Frame_Kollektivrechnen->isVisible()) {
        kollektivstufeeintragen();
        const Kollektivliste k = kollektiv();
        // A sum of shares below 100 is pointed out but accepted.
        if (!k.leer() && k.anteilsumme() < 100) common::messageausgeben(140);
        noentry = true;
        Basisdatenwert[3]->setText(netwert[2]->text());
        const auto z = qziffer(common::textzuzahl(netwert[2]->text()));
        // A kQ for which qziffer finds no class is shown as Q5.
        wählen(Qcombo, "Q" + std::to_string(z.value_or(5)));
        // Makes the computed kQ the accepted value of box 3. Otherwise leaving that box would look
        // like a typed change and ask to discard the steps just taken over.
        werteannehmen();
        Frame_Kollektivrechnen->hide();
        Basisdatenwert[3]->setFocus();
        noentry = false;
        // Has to wait until noentry is false again, since it returns at once while it is set.
        aklassesetzen();
        change = true;
        return;
    }
    if (!werteimrahmen()) return;
    // Values missing are named and nothing is written: the page stays with its values, the file
    // and the status entry keep what they held; the first box named gets the focus.
    QWidget* fehlend = nullptr;
    if (!basisdatenprüfen(fehlend) || fehlend) return fokusnachabweisung(fehlend, Übernehmen);
    // Not written: the page stays with its values and the status entry as it was.
    if (!basisdatenschreiben()) return;
    // The status entry is set after the file is written, so a 1 stands for data that are on disk.
    // The main window's values are taken next, while the controls can still be read.
    rufendeform.fertigvektorout(0, 1);
    regelordnersetzen(krantyp);
    hauptfensterbelegen();
    seiteverlassen();
}

// The main values go to the main window; a bare P class keeps its digit there.
void Form0::hauptfensterbelegen() {
    auto& z = rufendeform.zustand();
    z.krantyp = krantyp;
    const std::string p = klassentext(Pcombo);
    // "P2" gives 2. A bare "P" has no digit to read, so the main window's value is left alone.
    if (p.size() > 1)
        z.pklasse = core::truncateTo<int16_t>(core::textzuzahl(p.substr(1))).value_or(0);
    z.span = core::textzuzahl(text(1));
    z.kqwert = core::textzuzahl(text(3));
    z.tragfähigkeit = core::textzuzahl(text(0));
    z.kranweg0 = core::textzuzahl(text(4));
    z.csumme = core::textzuzahl(text(2));
    // False on this path, because basisdatenschreiben has cleared the mark after writing.
    z.change = change;
}

void Form0::Verwerfen_Click() {
    if (Frame_Kollektivrechnen->isVisible()) {
        // The steps go back to those last read, with the result that belongs to them.
        Frame_Kollektivrechnen->hide();
        Kollektivliste k;
        for (int i = 0; i < KollektivList3->count(); ++i) {
            k.lasten.push_back(st(KollektivList3->item(i)->text()));
            k.anteile.push_back(st(KollektivList4->item(i)->text()));
        }
        kollektivlistensetzen(k);
        netwert[2]->setText(netwert[3]->text());
        netwert[0]->clear();
        netwert[1]->clear();
        Kollektivrechnen->setFocus();
        return;
    }
    // Clears the mark of unsaved changes in the main window before leaving; nothing is written.
    rufendeform.zustand().change = false;
    seiteverlassen();
}

void Form0::tastenreihe_Click(int index) {
    seitewechseln(*this, rufendeform, change, noentry, index);
}

bool Form0::queryUnload(int) {
    // Set by seiteverlassen, after accepting or discarding; then the page closes without a
    // question. Returning true would keep it open.
    if (noentry) return false;
    return schließenabbrechen(*this, rufendeform, change, st(tastedown->text()));
}

}  // namespace torvel::project
