#include "duo/report/Deckblatt.h"

#include <QImage>
#include <QImageReader>

#include "common/Eingabe.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Systemformat.h"
#include "core/SeqText.h"
#include "duo/Krandaten.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "platform/Drawing.h"
#include "project/Basisdatei.h"
#include "project/Berichtsinhalt.h"

namespace torvel::duo {

namespace fs = std::filesystem;

namespace {

constexpr float mitte = 85;

// A number as the default conversion prints it: a blank before one that is not negative.
std::string zahl(float wert) { return (wert < 0 ? "" : " ") + common::zahlAlsText(wert); }

void zentriert(const std::string& text) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setCurrentX(mitte - a.TextWidth(text) / 2);
    a.Print(text);
}

// Centred on the next line, in size 16 when it would reach the left margin.
void zentriertverkleinert(const std::string& text) {
    platform::DrawingOutput& a = common::ausgabe();
    const double größe = a.FontSize();
    if (mitte - a.TextWidth(text) / 2 <= 18) a.setFontSize(16);
    zentriert(text);
    a.setFontSize(größe);
}

// The capacity of a trolley record [kg]: item 20 (ZKatze) or 22 (HK2TKatze).
bool katzlast(const fs::path& datei, int feld, float& last) {
    std::error_code fehler;
    if (!fs::is_regular_file(datei, fehler)) return false;
    core::SeqReader leser(datei);
    std::string wert;
    for (int i = 1; i <= feld; ++i)
        if (!leser.readField(wert)) return true;
    last = common::textzuzahl(wert);
    return true;
}

void logodrucken(const Berichtszustand& z) {
    float w = common::textzuzahl(z.logoxy[0]);
    float h = common::textzuzahl(z.logoxy[1]);
    const fs::path datei = firmenlogo(z.projekt.path0);
    if (datei.empty() || !(w > 0) || !(h > 0)) return;
    const QImage bild(QString::fromStdString(datei.string()));
    if (bild.isNull() || bild.width() <= 0 || bild.height() <= 0) return;
    logomass(static_cast<float>(bild.width()), static_cast<float>(bild.height()), w, h);
    common::ausgabe().PaintPicture(bild, mitte - w / 2, 18, w, h);
}

void zusatztexte(const Berichtszustand& z) {
    project::Zusatzdaten texte;
    if (!project::zusatzdatenlesen(z.projekt.pathakt / "Zusatzdaten", texte).ok()) return;
    if (texte.auftrag.empty()) return;
    zentriertverkleinert(common::drucktext(390) + "      " + texte.auftrag);
    if (!texte.zeichnung.empty())
        zentriertverkleinert(common::drucktext(391) + "      " + texte.zeichnung);
    platform::DrawingOutput& a = common::ausgabe();
    a.setCurrentY(a.CurrentY() + 10);
}

// False after message 21 when a trolley record is missing.
bool lastzeile(Berichtszustand& z) {
    std::string q, l;
    bdlesendeckblatt(z, q, l);
    const float Q = common::textzuzahl(q), L = common::textzuzahl(l);
    const project::Katzenwahl katzen = suchekatze(z.projekt.pathakt);
    const int n = katzen.anzahlkatzen;
    std::array<float, 3> t{};
    const bool hänge = z.krantyp == 3 || z.krantyp == 4;
    for (int k = 0; k < n && k < 3; ++k) {
        const std::string& name = katzen.katzname[k];
        if (name == "0" || name.empty()) continue;
        const fs::path ordner = hänge ? z.projekt.pathdbZHKk : z.projekt.pathdbZk;
        float last = 0;
        if (!katzlast(ordner / name, hänge ? 22 : 20, last)) {
            common::messageausgeben(21);
            return false;
        }
        t[static_cast<size_t>(k)] = last / 1000;
    }
    std::string zeile = common::drucktext(z.krantyp == 3 ? 72 : 76) + "  " + zahl(Q / 10) + " t ";
    if (n == 2) zeile += "(" + zahl(t[0]) + " + " + zahl(t[1]) + ") ";
    if (n == 3) zeile += "(" + zahl(t[0]) + " + " + zahl(t[1]) + " + " + zahl(t[2]) + ") ";
    zeile += "x " + zahl(L / 1000) + " m ";
    platform::DrawingOutput& a = common::ausgabe();
    a.setCurrentY(a.CurrentY() + 20);
    zentriert(zeile);
    return true;
}

}  // namespace

fs::path firmenlogo(const fs::path& path0) {
    fs::path gefunden;
    std::error_code fehler;
    for (const char* endung : {"bmp", "ico", "jpg", "gif"}) {
        const fs::path datei = path0 / (std::string("Firmenlogo.") + endung);
        if (fs::is_regular_file(datei, fehler)) gefunden = datei;
    }
    return gefunden;
}

void logomass(float pw, float ph, float& w, float& h) {
    float s = pw / w;
    if (ph / s > h) {
        s = ph / h;
        w = pw / s;
    } else {
        h = ph / s;
    }
}

void deckblatt(Berichtszustand& z, int16_t ersteller) {
    platform::DrawingOutput& a = common::ausgabe();
    project::kapitelschrift(20, 20);
    logodrucken(z);
    a.setCurrentY(100);
    zentriert(common::drucktext(75));
    a.setFontSize(14);
    const std::string edition = z.normversiontext;
    a.setCurrentX(mitte - a.TextWidth(edition) / 2);
    a.Print("(" + edition + ")");
    a.setFontSize(20);
    const std::string projekt = common::drucktext(77) + "  " + z.projekt.projektname;
    a.setCurrentY(120);
    if (a.TextWidth(projekt) < 180) {
        zentriert(projekt);
    } else {
        zentriert(common::drucktext(77));
        zentriertverkleinert(z.projekt.projektname);
    }
    zusatztexte(z);
    if (!lastzeile(z)) return;
    if (ersteller == 1) {
        a.setFontSize(12);
        a.setCurrentY(250);
        zentriert(common::heute() + "     " + z.projekt.bearbeiter);
    }
}

}  // namespace torvel::duo
