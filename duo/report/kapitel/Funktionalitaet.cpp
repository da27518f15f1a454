/*
 * Prints the serviceability chapter: for girders 1 and 2 in turn, five deflections and two
 * frequencies with their limits. funktionalität collects span, crane record, drive choice,
 * end-carriage width and trolleys into one Durchbiegungseingabe, and project::durchbiegungen
 * computes the results from it. Input missing before the girder loop ends the chapter with message
 * 21 below the heading; a girder that cannot be computed, or a frequency below its limit, goes to
 * the error list.
 */
#include "duo/report/kapitel/Funktionalitaet.h"

#include <cmath>
#include <optional>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Feldfolge.h"
#include "core/Krantyp.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "duo/files/Basisdatenleser.h"
#include "duo/files/Kastenkopftraeger.h"
#include "duo/files/Katzlesen.h"
#include "duo/files/Komponentenleser.h"
#include "duo/files/Krandatenleser.h"
#include "duo/files/Stabangaben.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "duo/report/kapitel/Kapitel.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "platform/Drawing.h"
#include "project/compute/Durchbiegung.h"
#include "project/files/Antriebsdatei.h"
#include "project/files/Girderpfad.h"
#include "project/files/Kopftraegerleser.h"

namespace torvel::duo::bericht {

using core::Krantyp;

// A missing or unreadable record yields the default Antriebswahl. Both members are set after the
// check of n, so a record with one bad field never leaves a half-filled result.
Antriebswahl antriebswahl(const std::filesystem::path& pathakt, const core::Bytequelle& bytes) {
    Antriebswahl w;
    const auto p = satzpfad(pathakt, "Antriebsdaten");
    const auto felder = p ? project::antriebsfelderlesen(bytes(*p)) : std::nullopt;
    if (!felder) return w;
    core::Feldnahme n;
    // The load guidance with its fraction dropped; beyond 16 bits it is unreadable.
    const auto lf = n.ganzzahl<int16_t>(felder->feld(project::Antriebsstelle::lastführung));
    const float art = n.zahl(felder->feld(project::Antriebsstelle::antriebsart));
    if (!n.gut()) return w;
    w.lastführung = lf;
    // Any drive type other than exactly 1 leaves satzB false; the flag later selects the frequency
    // limits.
    w.satzB = art == 1;
    return w;
}

namespace {

using common::ausgabe;
using common::drucktext;
namespace fs = std::filesystem;

// Width of the end carriage by the reader of the crane type; nothing without its record.
std::optional<float> kopfträgerbreite(const Datenbankordner& db, core::Krantyp typ,
                                      const std::string& name, float radstand, int16_t führung,
                                      const core::Bytequelle& bytes) {
    // Needed only as an argument of the readers; its value is dropped here.
    float gesamtmasse = 0;
    if (core::hängekran(typ)) {
        const auto p = satzpfad(db.pathdbHKkt, name);
        const auto t = p ? ktlesenHKTTG(*p, radstand, führung, bytes) : std::nullopt;
        if (!t) return std::nullopt;
        return t->ktrbreite;
    }
    // The record in the Zkt folder goes first, and the HProfKT folder is tried only if no such
    // record exists. A record that is found but cannot be read gives nothing and does not fall
    // through to the other folder.
    if (const auto p =
            satzpfad(typ == Krantyp::zweiträgerAchtrad ? db.pathdbZkt4 : db.pathdbZkt2, name)) {
        const auto k = ktlesen4R(*p, typ, radstand, führung, gesamtmasse, bytes);
        if (!k) return std::nullopt;
        return k->ktrbreite;
    }
    // The eight-wheel crane has no second folder to fall back on.
    if (typ == Krantyp::zweiträgerAchtrad) return std::nullopt;
    const auto p = satzpfad(db.pathdbHProfKT, name);
    const auto h =
        p ? project::HProfktlesenET(*p, radstand, führung, gesamtmasse, bytes) : std::nullopt;
    if (!h) return std::nullopt;
    return h->ktrbreite;
}

void teilüberschrift(const std::string& text) {
    auto& a = ausgabe();
    a.setScaleLeft(-20);
    a.Print();
    a.setFontSize(16);
    a.Print(text);
    a.setScaleLeft(-22);
    a.Print();
    a.setFontSize(14);
}

// Label and value share one line: Print moves the position down, so y is saved first and restored
// before the value is set at 100.
void wertzeile(int text, const std::string& symbol, int16_t code, float wert,
               const std::string& einheit) {
    auto& a = ausgabe();
    const double y = a.CurrentY();
    a.Print(drucktext(text));
    a.setCurrentY(y);
    a.setCurrentX(100);
    common::druckewert(130, code, wert, symbol, einheit);
}

// The span-to-deflection ratio beside a deflection line; none for a deflection of 0.
void verhältnis(double y, float L, float f) {
    // Rounded down, so L = 20000 and f = 30 give 1/666. A zero f makes the quotient infinite or
    // NaN, which the next line drops before the cast to long long could meet it.
    const double r = std::floor(static_cast<double>(L) / f);
    if (f == 0 || !std::isfinite(r)) return;
    auto& a = ausgabe();
    a.setCurrentY(y);
    a.setCurrentX(150);
    a.Print("( 1/" + std::to_string(static_cast<long long>(r)) + " )");
}

// Frequency line against its limit; true when it holds.
bool frequenzzeile(int text, const std::string& symbol, float f, float grenze) {
    auto& a = ausgabe();
    // A value equal to the limit holds and prints with ">"; a NaN fails.
    const bool ok = f >= grenze;
    const std::string g = core::formatMaskSingle(grenze, "##0.00", common::systemZahlenformat());
    wertzeile(text, symbol, 4, f, std::string(ok ? " > " : " < ") + g + " [Hz] ");
    if (!ok) {
        a.setForeColor(255);
        a.Print(drucktext(49));
        // Back to colour 0, or the lines that follow would print in the failure colour.
        a.setForeColor(0);
    }
    return ok;
}

}  // namespace

void funktionalität(Berichtszustand& z) {
    kapitelüberschrift(218);
    const core::Krantyp typ = z.kranform();
    const Datenbankordner db = datenbank(z);
    const auto unvollständig = [] { common::messageausgeben(21); };
    std::string last, spantext;
    bdlesendeckblatt(z, last, spantext);
    float L = core::textzuzahl(spantext);
    Krandatenausgabe k;
    const bool gelesen = krandatenlesenausgabe(z.projekt.pathakt, laufdateien(z)->kran, k);
    // A suspension crane computes with the span less wert1 and wert2: 20000 with 1500 and 1500
    // gives 17000. The trolley reading, the deflection ratios and the frequency limits below all
    // use this shortened L, while the two lengths go separately into e.a1 and e.a2.
    if (core::hängekran(typ)) L = L - k.wert1 - k.wert2;
    if (!gelesen) return unvollständig();
    const Antriebswahl antrieb = antriebswahl(z.projekt.pathakt, berichtsbytes(z));
    const auto ktrbreite =
        kopfträgerbreite(db, typ, k.ktname, k.wert0, k.führung, berichtsbytes(z));
    if (!ktrbreite) return unvollständig();

    Katzauftrag auftrag{typ, {}, {}, L, *ktrbreite, k.pufferzeile};
    // At most three trolleys are taken, even if the record counts more.
    for (std::size_t j = 0; j < static_cast<std::size_t>(k.anzahl) && j < 3; ++j) {
        auftrag.katzname.push_back(k.namen[j]);
        auftrag.katzrichtung.push_back(k.richtung[j]);
    }
    Massensummen summen;
    summen.gesamtmasse = k.zusatzmasse;
    auto katzen = katzlesen(db, auftrag, summen, *laufdateien(z));
    if (!katzen) return unvollständig();
    // Has to run before the list is copied into e.katzen, or the calculation would use the
    // unshifted loads.
    project::lastanteilverschieben(katzen->katzen);

    project::Durchbiegungseingabe e;
    e.krantyp = typ;
    e.L = L;
    if (core::hängekran(typ)) {
        e.a1 = k.wert1;
        e.a2 = k.wert2;
        // Needs katzspur, so it can only follow the reading of the trolleys.
        e.ms = endstabhälfte(z.projekt.pathakt, katzen->katzspur, berichtsbytes(z));
    }
    e.einzelmassen = k.einzelmassen;
    e.streckenmassen = k.streckenmassen;
    e.katzen = katzen->katzen;
    e.lastführung = antrieb.lastführung;
    if (!satzpfad(z.projekt.pathakt, "Girder")) return unvollständig();

    auto& a = ausgabe();
    // Declared outside the loop, so a failed fv of girder 1 is still known while girder 2 is
    // checked.
    bool fvfehler = false;
    for (int16_t i = 1; i <= 2; ++i) {
        teilüberschrift(drucktext(219) + " " + std::to_string(i));
        const auto q = project::metergewichtlesen(project::trägerpfad(z.projekt.pathakt, i),
                                                  z.projekt.pathtext, berichtsbytes(z));
        // e is shared by both passes; only the girder number and its q change.
        e.träger = i;
        if (q) e.q = *q;
        const auto r = q ? project::durchbiegungen(e) : std::nullopt;
        // Ends the whole chapter: if girder 1 fails here, girder 2 is not printed either.
        if (!r) {
            z.fehlereintragen(drucktext(218));
            return;
        }
        const struct {
            int text;
            const char* symbol;
            float wert;
        } zeilen[] = {{220, " f0 = ", r->f0},
                      {221, " f1 = ", r->f1},
                      {222, " f2 = ", r->f2},
                      {223, " f3 =  ", r->f3},
                      {224, " f4 = ", r->f4}};
        for (std::size_t n = 0; n < 5; ++n) {
            if (n > 0) a.Print();
            // Taken after the blank line, so that the ratio lands beside its own value.
            const double y = a.CurrentY();
            wertzeile(zeilen[n].text, zeilen[n].symbol, 0, zeilen[n].wert, " [mm]");
            // Only f3 and f4 get a ratio to the span.
            if (n >= 3) verhältnis(y, L, zeilen[n].wert);
        }
        teilüberschrift(drucktext(225));
        if (!frequenzzeile(226, " fv =", r->fv, project::fvgrenze(L, antrieb.satzB))) {
            fvfehler = true;
            z.fehlereintragen(drucktext(218));
        }
        a.Print();
        if (!frequenzzeile(227, " fh =", r->fh, project::fhgrenze(L, antrieb.satzB))) {
            // A failed fh marks the report as faulty in any case, but adds its own list entry only
            // while no fv has failed, in this girder or the one before.
            z.fehlervermerkt = true;
            if (!fvfehler) z.fehlereintragen(drucktext(218));
        }
    }
}

}  // namespace torvel::duo::bericht
