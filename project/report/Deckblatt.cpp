#include "project/report/Deckblatt.h"

#include <QImage>
#include <optional>
#include <utility>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Feldfolge.h"
#include "core/PathName.h"
#include "core/Zahltext.h"
#include "platform/Drawing.h"
#include "project/files/Basisdatei.h"
#include "project/report/Berichtsinhalt.h"

namespace torvel::project {

namespace fs = std::filesystem;

namespace {

constexpr float mitte = 85;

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

void logodrucken(const Deckblattkopf& k) {
    float w = core::textzuzahl(k.logoxy[0]);
    float h = core::textzuzahl(k.logoxy[1]);
    const fs::path datei = firmenlogo(k.path0);
    if (datei.empty() || !(w > 0) || !(h > 0)) return;
    const QImage bild(QString::fromStdString(datei.string()));
    if (bild.isNull() || bild.width() <= 0 || bild.height() <= 0) return;
    logomass(static_cast<float>(bild.width()), static_cast<float>(bild.height()), w, h);
    common::ausgabe().PaintPicture(bild, mitte - w / 2, 18, w, h);
}

void zusatztexte(const fs::path& pathakt) {
    Zusatzdaten texte;
    if (!zusatzdatenlesen(pathakt / "Zusatzdaten", texte).ok()) return;
    if (texte.auftrag.empty()) return;
    zentriertverkleinert(common::drucktext(390) + "      " + texte.auftrag);
    if (!texte.zeichnung.empty())
        zentriertverkleinert(common::drucktext(391) + "      " + texte.zeichnung);
    platform::DrawingOutput& a = common::ausgabe();
    a.setCurrentY(a.CurrentY() + 10);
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

bool katzlast(const fs::path& ordner, const std::string& name, int feld, float& last,
              const core::Bytequelle& bytes) {
    if (!core::isSinglePathComponent(name)) return false;
    const fs::path datei = ordner / name;
    std::error_code fehler;
    if (!fs::is_regular_file(datei, fehler)) return false;
    auto inhalt = bytes(datei);
    const auto felder = inhalt ? std::optional(core::bytefelder(std::move(*inhalt))) : std::nullopt;
    if (feld >= 1 && felder && felder->size() >= static_cast<std::size_t>(feld))
        last = core::textzuzahl((*felder)[static_cast<std::size_t>(feld) - 1]);
    return true;
}

void deckblattkopf(const Deckblattkopf& k) {
    platform::DrawingOutput& a = common::ausgabe();
    kapitelschrift(20, 20);
    logodrucken(k);
    a.setCurrentY(100);
    zentriert(common::drucktext(75));
    a.setFontSize(14);
    a.setCurrentX(mitte - a.TextWidth(k.normversiontext) / 2);
    a.Print("(" + k.normversiontext + ")");
    a.setFontSize(20);
    const std::string projekt = common::drucktext(77) + "  " + k.projektname;
    a.setCurrentY(120);
    if (a.TextWidth(projekt) < 180) {
        zentriert(projekt);
    } else {
        zentriert(common::drucktext(77));
        zentriertverkleinert(k.projektname);
    }
    zusatztexte(k.pathakt);
}

void deckblattkranzeile(const std::string& zeile) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setCurrentY(a.CurrentY() + 20);
    zentriert(zeile);
}

void deckblattersteller(const std::string& bearbeiter) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontSize(12);
    a.setCurrentY(250);
    zentriert(common::heute() + "     " + bearbeiter);
}

}  // namespace torvel::project
