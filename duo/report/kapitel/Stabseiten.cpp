/*
 * Prints the two bar chapters, each as heading, sketch, dimensions and section values. Both run
 * through the same helpers in the same order: kopf prints the title and reads the bar file, skizze
 * draws, körper sets the text position, then abmessung and querschnittswerte write the lines. All
 * of them share the one current output object, so each step depends on the margins and position
 * the step before has left.
 */
#include <stdexcept>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "database/kopftraeger/Kopftrzeichnungen.h"
#include "duo/files/Komponentenleser.h"
#include "duo/files/Stabdateien.h"
#include "duo/report/Stabskizzen.h"
#include "duo/report/kapitel/Haengeseiten.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "platform/Drawing.h"

namespace torvel::duo::bericht {

namespace {

using common::ausgabe;

std::string maske(float wert, const char* m) {
    return core::formatMaskSingle(wert, m, common::systemZahlenformat());
}

// Title at the heading margin after two empty lines; the file when it is there.
std::optional<Stabdatei> kopf(const Berichtszustand& z, const std::string& titel,
                              const char* name) {
    // The heading comes before the file lookup, so a project without the bar file still gets the
    // title, and the caller stops after it. A file that is there but cannot be read throws
    // instead.
    kapitelüberschrift(titel, 2);
    const auto datei = satzpfad(z.projekt.pathakt, name);
    if (!datei) return std::nullopt;
    auto inhalt = stabdateilesen(*datei, berichtsbytes(z));
    if (!inhalt) throw std::runtime_error(std::string(name) + " damaged");
    return inhalt;
}

// The sketch with its origin moved down and right.
template <class Skizze>
void skizze(double tiefer, double links, Skizze zeichnen) {
    auto& a = ausgabe();
    a.setScaleTop(a.ScaleTop() - tiefer);
    a.setScaleLeft(links);
    a.Print();
    common::skizzeamrand(zeichnen);
    // Only the top is put back; the left margin stays at links until körper sets it to -20. Text
    // printed after a sketch therefore needs körper first.
    a.setScaleTop(a.ScaleTop() + tiefer);
}

// Body margin, size 14, at y.
void körper(double y) {
    auto& a = ausgabe();
    a.setScaleLeft(-20);
    a.setFontSize(14);
    a.setCurrentX(0);
    a.setCurrentY(y);
}

// Label and number share one line: PrintOnLine leaves the line open, the number is set with its
// right end at rechts, and the closing Print moves on. The text from the file becomes a number
// first, so the mask decides the decimals.
void abmessung(const std::string& label, const std::string& text, double rechts, const char* m) {
    auto& a = ausgabe();
    a.setCurrentX(0);
    a.PrintOnLine(label);
    rechtsbündig(float(rechts), maske(core::textzuzahl(text), m));
    a.Print();
}

void querschnittswerte(const Querschnittswerte& w) {
    constexpr const char* flächenmaske = "###,###,###.0";
    constexpr const char* großmaske = "###,###,###,###,###.0";
    auto& a = ausgabe();
    a.Print();
    a.Print();
    database::wertzeile(common::drucktext(4) + " = ", float(w.A), flächenmaske, " [mm**2]");
    database::wertzeile("IY    = ", float(w.IY), großmaske, " [mm**4]");
    database::wertzeile("IZ    = ", float(w.IZ), großmaske, " [mm**4]");
    database::wertzeile("IT    = ", float(w.IT), großmaske, " [mm**4]");
    a.Print(common::drucktext(6));
    database::wertzeile("AY    = ", float(w.AY), großmaske, " [mm**2]");
    database::wertzeile("AZ    = ", float(w.AZ), großmaske, " [mm**2]");
}

}  // namespace

void endstabausgabe(Berichtszustand& z) {
    const auto s = kopf(z, common::drucktext(TEXT_ENDSTAB), "Endstab");
    if (!s) return;
    // The sketch counts its kinds from one higher than the file: art 1 draws sketch 2.
    skizze(30, -3, [&] { Zeichneendstab(float(s->art + 1)); });
    körper(90);
    auto& a = ausgabe();
    // Kind 1 carries two texts that print as stored; the other kinds carry four dimensions that go
    // through the number mask.
    if (s->art == 1) {
        a.Print();
        a.Print();
        a.Print(s->feld[0] + "  " + s->feld[1]);
    } else {
        a.Print();
        a.Print(common::drucktext(371));
        a.Print();
        // The file holds the web thickness ts before the flange thickness tg.
        constexpr const char* m = "###,###,###.0";
        abmessung("tg = ", s->feld[1], 30, m);
        abmessung("ts = ", s->feld[0], 30, m);
        abmessung("H  = ", s->feld[2], 30, m);
        abmessung("B  = ", s->feld[3], 30, m);
    }
    querschnittswerte(s->werte);
}

void koppelausgabe(Berichtszustand& z) {
    const auto k = kopf(z, common::drucktext(370), "Koppel");
    if (!k) return;
    skizze(22, -14, [&] { zeichnekoppel(k->art); });
    körper(60);
    auto& a = ausgabe();
    a.Print();
    a.Print(common::drucktext(371));
    a.Print();
    // Labels stand in the order of the file's fields, since the loop pairs label i with feld[i].
    // Kind 1 has three fields, the others four; a label added or moved here shifts the values
    // beside the rest.
    static const std::vector<std::string> stange{"LS", "t", "H", "B"}, blech{"LS", "BP", "TP"};
    const auto& zeilen = k->art == 1 ? blech : stange;
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        abmessung(zeilen[i] + "   =", k->feld[i], 38, "###,###,###0.0");
    querschnittswerte(k->werte);
}

}  // namespace torvel::duo::bericht
