#include "database/anschluss/Anschlussdatenblatt.h"

#include <algorithm>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "database/Datenbank.h"
#include "database/Tabellendatei.h"
#include "database/anschluss/Anschlussdaten.h"
#include "database/anschluss/Anschlusszeichnungen.h"
#include "platform/Drawing.h"

namespace torvel::database {

namespace {

// Lines of labels with their values right-aligned at a given x, from a given y down.
class Blatt {
  public:
    Blatt(const Anschlusssatz& satz, int m)
        : a_(common::ausgabe()),
          satz_(satz),
          köpfe_(maßköpfe(satz.code.art(), m > 0, satz.code.variante)),
          format_(common::systemZahlenformat()) {}

    std::string zahl(const std::string& text) const {
        return core::formatMaskSingle(zahlwert(text), "###,###,###0.#0", format_);
    }
    float wert(const std::string& name) const {
        const int spalte = maßspalte(köpfe_, name);
        return spalte < 0 || spalte >= static_cast<int>(satz_.maße.size())
                   ? 0.0f
                   : zahlwert(satz_.maße[spalte]);
    }
    std::string maß(const std::string& name) const {
        const int spalte = maßspalte(köpfe_, name);
        return spalte < 0 || spalte >= static_cast<int>(satz_.maße.size())
                   ? zahl("0")
                   : zahl(satz_.maße[spalte]);
    }

    void text(double x, double y, const std::string& t) const {
        common::druckexy(static_cast<float>(x), static_cast<float>(y), t);
    }
    void rechts(double x, double y, const std::string& t) const { text(x - a_.TextWidth(t), y, t); }
    double zeile() const { return a_.TextHeight(); }

    // "label" at x 20, its value ending at x 60; the line moves down.
    void wertzeile(double& y, const std::string& beschriftung, const std::string& name) const {
        text(20, y, beschriftung);
        rechts(60, y, maß(name));
        y += zeile();
    }

    // A sketch drawn with its origin at (x, y) of the page.
    template <class F>
    void skizze(double x, double y, F zeichnen) const {
        const double links = a_.ScaleLeft(), oben = a_.ScaleTop();
        a_.setScaleLeft(links - x);
        a_.setScaleTop(oben - y);
        zeichnen();
        a_.setScaleLeft(links);
        a_.setScaleTop(oben);
    }

    const std::vector<std::string>& köpfe() const { return köpfe_; }

    platform::DrawingOutput& a_;

  private:
    const Anschlusssatz& satz_;
    std::vector<std::string> köpfe_;
    core::NumberLocale format_;
};

std::string lochbeschriftung(const std::string& vorsatz, int i) {
    return vorsatz + std::to_string(i) + "  =";
}

}  // namespace

bool anschlussseite(Datenbank& fenster, const std::string& name) {
    const Anschlusslesung l = leseAnschluss(fenster.pathdbanschluss / name);
    if (l.stand != Lesestand::vollständig) return false;
    const Anschlusssatz& s = l.satz;
    const int16_t richtung = s.code.richtung;
    const bool seitlich = richtung == 0;
    const int m = static_cast<int>(s.löcher2.size());
    const int n = static_cast<int>(s.löcher.size());
    Blatt b(s, m);
    platform::DrawingOutput& a = b.a_;

    a.setFontName("Times New Roman");
    a.setFontSize(20);
    a.setFontBold(false);
    a.setFontItalic(false);
    double y = b.zeile();
    b.text(18, y, common::drucktext(174));
    y += b.zeile();
    b.text(18, y, name);

    b.skizze(100, 10, [&] {
        if (seitlich) {
            zeichneanschluss();
        } else {
            zeichneanschlussB(richtung, fenster.Oberflächensprache);
        }
    });

    a.setFontSize(14);
    y = 30;
    b.text(20, y, common::drucktext(2));
    y += b.zeile();
    b.wertzeile(y, "BL =", "BL");
    if (m > 0) b.wertzeile(y, "BLm=", "BLm");
    if (seitlich) b.wertzeile(y, "HS =", "HS");

    y += 2;
    b.text(20, y, common::drucktext(175));
    y += b.zeile();
    double yzweite = y;
    for (int i = m; i >= 1; --i) {
        b.text(60, yzweite, lochbeschriftung("mZ", i));
        b.rechts(95, yzweite, b.zahl(s.löcher2[i - 1]));
        yzweite += b.zeile();
    }
    const std::string vorsatz = seitlich ? (m > 0 ? "nZ" : "Z") : (richtung == 1 ? "Y" : "X");
    for (int i = n; i >= 1; --i) {
        b.text(20, y, lochbeschriftung(vorsatz, i));
        b.rechts(55, y, b.zahl(s.löcher[i - 1]));
        y += b.zeile();
    }
    y = std::max(y, yzweite);
    if (richtung == 1 && s.nureineSpalte == 1) {
        b.text(20, y, common::drucktext(197));
        y += b.zeile();
    }

    const int16_t variante = s.code.variante;
    b.skizze(variante == varianteC ? 70 : 100, 76,
             [&] { zeichneanschluss1(variante, s.code.gewinde); });

    // Bolt, plates, washer and spacer: the dimension row from M on; Tc only where it is set.
    y = std::max(95.0, y + 5);
    const std::vector<std::string>& köpfe = b.köpfe();
    for (auto kopf = std::find(köpfe.begin(), köpfe.end(), "M"); kopf != köpfe.end(); ++kopf) {
        if (*kopf == "Tc" && !(b.wert("Tc") > 0)) continue;
        b.wertzeile(y, *kopf + " =", *kopf);
    }
    a.setCurrentY(y);
    return true;
}

void anschlussdatenblatt(Datenbank& fenster, const std::string& name) {
    if (leseAnschluss(fenster.pathdbanschluss / name).stand != Lesestand::vollständig) return;
    fenster.drucktastenwert = druckartAnschluss;
    common::ausgabestart(500, fenster.testansicht, fenster);
    fenster.seitenzähler = 0;
    anschlussseite(fenster, name);
    common::ausgabeende(fenster.testansicht);
    fenster.seitenzahl = 0;
    fenster.seitenzähler = 0;
}

}  // namespace torvel::database
