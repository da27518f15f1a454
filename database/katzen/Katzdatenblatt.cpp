#include "database/katzen/Katzdatenblatt.h"

#include <QLabel>
#include <array>
#include <optional>
#include <vector>

#include "common/Eingabe.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "database/Datenbank.h"
#include "database/Tabellendruck.h"
#include "database/katzen/Katzdaten.h"
#include "database/katzen/Katzseite.h"
#include "database/katzen/Katzzeichnungen.h"
#include "platform/Drawing.h"

namespace torvel::database {

namespace {

using namespace katzblatt;

const std::string& t(int nummer) { return common::drucktext(nummer); }

platform::DrawingOutput& aus() { return common::ausgabe(); }

void fußzeilesetzen(Datenbank& fenster, int16_t flag) {
    if (flag != 0) return;
    fenster.projektname = common::kommazurück(fenster.namebearbeiter->text().toStdString()) + "  " +
                          fenster.Datum->text().toStdString();
}

}  // namespace

void ekatzdatenblatt(Datenbank& fenster, int16_t flag, const std::string& name, int16_t art) {
    const bool winkel = art == 1;
    const Katzenart katzenart = winkel ? Katzenart::winkel : Katzenart::einschienen;
    const std::optional<Katzdatensatz> gelesen =
        leseKatze((winkel ? fenster.pathdbwk : fenster.pathdbek) / name, katzenart);
    if (!gelesen) return druckfehler();
    const Katzdatensatz& k = *gelesen;
    platform::DrawingOutput& a = aus();
    titel(t(1) + "  " + name);

    const int16_t l10 = k.maße[9] > 0 ? 1 : 0;
    a.setScaleLeft(-15);
    if (winkel) {
        a.setScaleTop(a.ScaleTop() - 17);
        zeichnewkatze(k.anordnung);
        a.setScaleTop(a.ScaleTop() + 10);
    } else {
        a.setScaleTop(a.ScaleTop() - 20);
        zeichneekatze(l10);
        a.setScaleTop(a.ScaleTop() + 20);
    }

    a.setScaleLeft(-20);
    a.setFontName("Times New Roman");
    a.setFontSize(14);
    common::druckexy(0, 60, t(2));
    const auto bezeichnung = [](int n) { return "L" + std::to_string(n) + "    ="; };
    for (int n = 1; n <= 9; n += 2) {
        const float y0 = static_cast<float>(a.CurrentY());
        maßeintrag(0, y0, 35, bezeichnung(n), k.maße[n - 1]);
        if (n < 9 || l10) maßeintrag(80, y0, 115, bezeichnung(n + 1), k.maße[n]);
    }
    // D in the next free cell; an angle trolley's H_max beside it.
    float y0 = static_cast<float>(a.CurrentY());
    if (l10) {
        maßeintrag(0, y0, 35, "D     =", k.maße[spalteD]);
    } else {
        y0 = static_cast<float>(y0 - a.TextHeight());
        maßeintrag(80, y0, 115, "D     =", k.maße[spalteD]);
    }
    if (winkel) {
        maßeintrag(80, y0, 115, "H_max =", k.maße[spalteHmax]);
        if (k.anordnung == 1) {
            y0 = static_cast<float>(a.CurrentY());
            maßeintrag(0, y0, static_cast<float>(15 + a.TextWidth(t(47))), t(47) + " =",
                       k.werte[17]);
            maßeintrag(80, y0, static_cast<float>(100 + a.TextWidth(t(48))), t(48) + " =",
                       k.werte[18]);
        }
    }

    a.Print();
    betriebundwind(k);
    a.Print();
    a.Print(t(3));
    massen(k);
    a.Print();
    hubzeile(k);
    a.Print();
    klassenzeile(k);
    a.Print(t(15));
    beiwerte(k, "###0.####0", "####0.#0");
    if (!kräfte(k, false)) return druckfehler();

    a.Print();
    if (winkel) {
        a.Print(t(k.anordnung == 1 ? 62 : 60));
        radlasttabelle(
            {{36, 72, 108, 144},
             {{38, t(17) + " L1"}, {74, t(17) + " L2"}, {110, t(61) + " L1"}, {146, t(61) + " L2"}},
             5,
             {65, 101, 137, 173},
             {{k.radlasten[1], k.radlasten[2], k.radlasten[7], k.radlasten[8]},
              {k.radlasten[3], k.radlasten[4], k.radlasten[9], k.radlasten[10]},
              {k.radlasten[5], k.radlasten[6], k.radlasten[11], k.radlasten[12]}}});
    } else {
        a.Print(t(63));
        const std::string kopf = t(l10 ? 40 : 17);
        radlasttabelle({{60, 120},
                        {{65, kopf + " L1"}, {125, kopf + " L2"}},
                        20,
                        {95, 155},
                        {{k.radlasten[1], k.radlasten[2]},
                         {k.radlasten[3], k.radlasten[4]},
                         {k.radlasten[5], k.radlasten[6]}}});
    }
    a.Print();
    fußzeilesetzen(fenster, flag);
}

void zkatzdatenblatt(Datenbank& fenster, int16_t flag, const std::string& name, int16_t editor) {
    if (editor != 10 && editor != 12) return druckfehler();
    const bool hängekran = editor == 10;
    zkatzseite((hängekran ? fenster.pathdb2thk : fenster.pathdbzk) / name,
               hängekran ? Katzenart::hängekran : Katzenart::zweischienen, name, {},
               [&] { fußzeilesetzen(fenster, flag); });
}

}  // namespace torvel::database
