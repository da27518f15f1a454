/*
 * Runs the crane-wheel calculation of a project from its stored files to the page. After the
 * preconditions it restores the saved page values, collects the inputs from crane data, end
 * carriage, girder, trolley and drive files, computes, and shows and stores each sc. The readers
 * depend on one another: the end carriage gives the width that the girder and trolley readers
 * need, and the mass total grows from reader to reader until the drive file has been read. A
 * missing end-carriage or drive file ends the run with meldung21.
 */
#include "duo/compute/raeder/Kranradlauf.h"

#include <algorithm>
#include <system_error>

#include "core/FileLookup.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "duo/files/Basisdatenleser.h"
#include "duo/files/Kastenkopftraeger.h"
#include "duo/files/Katzlesen.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Raddateien.h"
#include "duo/files/Traeger.h"
#include "project/files/Anschlussdatei.h"
#include "project/files/Antriebsleser.h"
#include "project/files/Kopftraegerleser.h"
#include "rules/Ermuedung.h"

namespace torvel::duo {

using core::Krantyp;

namespace fs = std::filesystem;

namespace {

bool vorhanden(const fs::path& ordner, std::string_view name) {
    return core::findNoCase(ordner, name).has_value();
}

// The first start point of any combination list: a stress history to walk.
bool spannungsverlaufgeladen(const project::Katzwege& wege) {
    // One non-empty first start point in any of the lists is enough; later rows are not looked at.
    for (const auto& liste : wege.kombinationen)
        if (!liste[0].empty() && !liste[0].front().empty()) return true;
    return false;
}

std::array<std::vector<Arbeitsspiel>, 6> arbeitsspiele(const project::Katzwege& wege) {
    std::array<std::vector<Arbeitsspiel>, 6> fahrten;
    for (int c = 0; c < 6; ++c) {
        const auto& l = wege.kombinationen[c];
        // The fourth list sets the number of cycles. Where one of the others is shorter, its value
        // becomes 0 instead of dropping the cycle.
        for (std::size_t r = 0; r < l[3].size(); ++r) {
            Arbeitsspiel q{};
            for (int j = 0; j < 4; ++j) q[j] = r < l[j].size() ? core::textzuzahl(l[j][r]) : 0.0f;
            fahrten[c].push_back(q);
        }
    }
    return fahrten;
}

// The end-carriage record of the crane type; false when it does not exist.
bool kopfträgerlesen(const Kranradauftrag& a, const Krandatenlesung& kd, float radstand,
                     Kranradeingaben& e, int16_t& ktanschluss) {
    const float führung = static_cast<float>(std::max<int16_t>(kd.führung, 0));
    const std::string& name = kd.kopfträger;
    const auto& db = a.db;
    std::error_code f;
    const auto [datei, hprofil] = kopfträgersatz(db, a.krantyp, name);
    // The empty name is tested as well because the path built from it could still name something;
    // the error_code form keeps a file-system error from throwing.
    if (name.empty() || !fs::is_regular_file(datei, f)) return false;
    e.radstand = radstand;
    // A suspension crane returns here, so it gets neither a ktanschluss nor the default wheel
    // diameter below. A record that exists but yields no values still counts as found.
    if (core::hängekran(a.krantyp)) {
        if (const auto k = project::hktlesen(datei, radstand, führung, e.gesamtmasse)) {
            e.führungsweite = k->führungsweite, e.ktrbreite = k->ktrbreite, e.länge = k->ktlänge;
            e.kthöhe = k->kthöhe, e.zhebel1 = k->zhebel1;
            e.ktfläche = k->ktfläche, e.Drad = k->Drad, e.ktl10 = k->ktl10;
        }
        return true;
    }
    if (hprofil) {
        if (const auto k = project::HProfktlesenET(datei, radstand, führung, e.gesamtmasse)) {
            e.führungsweite = k->führungsweite, e.ktrbreite = k->ktrbreite, e.länge = k->länge;
            e.lichtehöhe = k->lichtehöhe, e.kthöhe = k->kthöhe, e.kopfplatte = k->kopfplatte;
            e.ktfläche = k->q.Axkt, e.Drad = k->Drad;
            // An H-section has no connection type of its own in the record; 1 is the value for
            // which hebelarme takes its lever from half the section height.
            ktanschluss = 1;
        }
    } else if (const auto k = ktlesen4R(datei, a.krantyp, radstand, führung, e.gesamtmasse)) {
        e.kranradmasse = k->kranradmasse, e.Drad = k->Drad, e.frmasse = k->frmasse;
        e.führungsweite = k->führungsweite, e.ktrbreite = k->ktrbreite;
        e.lichtehöhe = k->lichtehöhe, e.kthöhe = k->kthöhe, e.länge = k->länge;
        e.kopfplatte = k->kopfplatte, e.ktfläche = k->q.Axkt;
        ktanschluss = k->ktanschluss;
    }
    // The walk over the crane path advances by one wheel circumference, which a diameter of 0
    // would make 0.
    if (e.Drad == 0) e.Drad = 200;
    return true;
}

}  // namespace

// "300.250" gives 300 and 250, "300" gives 300 twice, and in "300.250.7" the third part is
// dropped. The point separates two numbers here and is no decimal point.
std::pair<float, float> pufferlagen(const std::string& text) {
    const auto punkt = text.find('.');
    if (punkt == std::string::npos) return {core::textzuzahl(text), core::textzuzahl(text)};
    const std::string rest = text.substr(punkt + 1);
    return {core::textzuzahl(text.substr(0, punkt)),
            core::textzuzahl(rest.substr(0, rest.find('.')))};
}

// With a wheel base of 3000 and R1 = 1400 the offset is 1500 - 1400 = 100.
float versatz(core::Krantyp krantyp, float wert0, float R1, float wert7) {
    return R1 > 0 && krantyp == Krantyp::zweiträger ? wert0 / 2 - R1 : wert7;
}

// Fills e step by step, so after a false return it holds only part of the inputs and must not be
// computed with.
bool kranradeingaben(const Kranradauftrag& a, Kranradeingaben& e, int16_t& ktanschluss) {
    e.krantyp = a.krantyp;
    e.qtyp = a.qtyp;
    e.span = a.span;
    e.tragfähigkeit = core::textzuzahl(a.Basisdatenwert[0]);
    e.arbeitsspiele = core::textzuzahl(a.Basisdatenwert[2]);
    e.kQ = core::textzuzahl(a.Basisdatenwert[3]);
    e.kranweg = core::textzuzahl(a.Basisdatenwert[4]);
    e.kollektiv.clear();
    // A collective level without a share is kept with share 0, so it has no weight in the mean.
    for (std::size_t j = 0; j < a.KollektivList3.size(); ++j)
        e.kollektiv.emplace_back(
            core::textzuzahl(a.KollektivList3[j]),
            j < a.KollektivList4.size() ? core::textzuzahl(a.KollektivList4[j]) : 0.0f);

    const Krandatenlesung kd = krandatenlesen(a.pathakt, a.db.katzordner(a.krantyp));
    e.R1 = kd.wert1;
    e.H = kd.wert2;
    e.versatz = versatz(a.krantyp, kd.wert0, e.R1, kd.wert7);
    std::tie(e.pufferlage1, e.pufferlage2) = pufferlagen(kd.p1p2);
    e.führung = std::max<int16_t>(kd.führung, 0);
    e.einzelmassen = kd.einzelmassen;
    e.streckenmassen = kd.streckenmassen;
    // The mass total starts with the additional masses; girders, trolleys and drives follow in the
    // steps below.
    e.gesamtmasse = kd.zusatzmasse;
    e.anzahlkatzen = kd.anzahlkatzen;

    // Must come before the girder and trolley readers, which take ktrbreite from it.
    if (!kopfträgerlesen(a, kd, sucheKtname(a.pathakt).radstand1, e, ktanschluss)) return false;

    Trägerwerte t;
    trägerlesen({a.pathakt, a.pathtext, 1, a.krantyp, a.span, e.ktrbreite, a.heute}, t);
    e.Trägerhöhe = t.Trägerhöhe, e.schho = t.schho, e.ugurtdicke = t.ugurtdicke;
    e.metergewicht = t.metergewicht, e.mgwsch = t.mgwsch, e.schottbreite = t.schottbreite;
    e.stegwinkel = t.stegwinkel, e.ys = t.ys, e.zs = t.zs;
    // Both girders: the weight per metre in kN/m times the span in mm gives N, and 9.81 turns that
    // into kg. Two girders of 3 kN/m over 20000 mm are about 12232 kg.
    e.gesamtmasse += a.span * 2 * (t.metergewicht + t.mgwsch) / 9.81f;
    e.anschlussmasse = project::anschlussmasselesen(a.pathakt);

    project::Massensummen summen;
    summen.gesamtmasse = e.gesamtmasse;
    Katzauftrag ka;
    ka.krantyp = a.krantyp;
    for (int t2 = 0; t2 < kd.anzahlkatzen && t2 < 3; ++t2) {
        ka.katzname.push_back(kd.katzname[t2]);
        // Every direction value other than 2 counts as 1.
        ka.katzrichtung.push_back(kd.richtung[t2] == 2 ? 2 : 1);
    }
    ka.span = a.span;
    ka.ktrbreite = e.ktrbreite;
    ka.pufferstoptxt = kd.p1p2;
    if (const auto gruppe =
            katzlesen(a.db, ka, summen, katzdateienlesen(a.db, a.krantyp, ka.katzname))) {
        e.katzspur = gruppe->katzspur;
        for (std::size_t i = 0; i < gruppe->katzen.size() && i < 3; ++i) {
            const auto& k = gruppe->katzen[i];
            auto& z = e.katzen[i];
            z.katzmasse = k.katzmasse, z.katzlam = k.katzlam, z.lastwert = k.lastwert;
            z.katztyp = k.katztyp, z.katzlänge = k.katzlänge, z.katzl4 = k.katzl4;
            z.katzL5 = k.katzL5, z.katzL6 = k.katzL6, z.katzL7 = k.katzL7, z.katzl8 = k.katzl8;
            z.KatzL9 = k.KatzL9, z.katzL10 = k.katzL10;
        }
    }
    e.gesamtmasse = summen.gesamtmasse;

    const fs::path antriebe = a.pathakt / "Antriebsdaten";
    std::error_code f;
    if (!fs::is_regular_file(antriebe, f)) return false;
    project::Antriebswerte aw;
    project::antriebslesen(antriebe, a.krantyp, e.anzahlkatzen, summen.gesamtmasse,
                           summen.gesamtlastmasse, 0, 0, aw);
    // The totals are taken only now, since antriebslesen is handed both sums and its result has to
    // count.
    e.gesamtmasse = summen.gesamtmasse;
    e.gesamtlastmasse = summen.gesamtlastmasse;
    e.vmax = aw.vmax, e.vmaxka = aw.vmaxka, e.acc = aw.acc, e.accka = aw.accka, e.verz = aw.verz;
    e.antriebsindex = aw.antriebsindex, e.antriebsmasse = aw.antriebsmasse;
    e.puffergewicht = aw.puffergewicht;

    e.prozent = a.wege.einheit == 1;
    e.fahrten = arbeitsspiele(a.wege);

    // Cleared first so that a reused e does not keep old rollers; without this block
    // führungsrollensc returns no value.
    e.führungsrollen.reset();
    if (e.führung != 0) {
        if (const auto datei = core::findNoCase(a.pathakt, "Kranrad")) {
            Kranraddaten d;
            kranradlesen(*datei, a.krantyp, true, d);
            if (d.mitFührungsrollen)
                e.führungsrollen = Führungsrollenblock{core::textzuzahl(d.führung.dw),
                                                       core::textzuzahl(d.führung.anzahl)};
        }
    }
    return true;
}

Kranradlauf rechnekranrad(const Kranradauftrag& a, project::Radseite& seite) {
    Kranradlauf lauf;
    // The order of the checks decides what the user sees: without a Kranrad file or the fifth flag
    // the run ends silently, even if base data are missing too.
    if (!vorhanden(a.pathakt, "Kranrad") || !a.fertig[5]) return lauf;
    if (!a.fertig[0] || !a.fertig[1] || !a.fertig[2]) {
        lauf.ausgang = Kranradlauf::Ausgang::meldung21;
        return lauf;
    }
    // Comes after the message check, so missing base data are reported even when there is no
    // stress history.
    if (!spannungsverlaufgeladen(a.wege)) return lauf;

    const project::Radsmclesung gelesen = project::Radsmcrücklesen(a.pathakt);
    if (gelesen.ok) {
        seite.bearbeiter = gelesen.bearbeiter;
        seite.datum = gelesen.datum;
        // Stored values 1 to 7 belong to page rows 4 to 10; rows 4, 5 and 6 are overwritten below
        // by the fresh results.
        for (int i = 1; i <= 7; ++i) {
            // A row stored without sc (read as 0) stays without one.
            const std::string text =
                gelesen.smc[i] > 0 ? core::numberTextSingle(gelesen.smc[i]) : std::string();
            seite.SmWert[i + 3] = text;
            project::smwertübernehmen(seite, i + 3, text);
        }
    }
    for (int i = 1; i <= 3; ++i) seite.ADKrRad[i] = core::numberTextSingle(gelesen.ADKrRadwert[i]);

    Kranradeingaben e;
    e.kranradzahl = gelesen.ADKrRadwert[1];
    e.bahnanteil = gelesen.ADKrRadwert[2];
    if (!kranradeingaben(a, e, lauf.ktanschluss)) {
        lauf.ausgang = Kranradlauf::Ausgang::meldung21;
        return lauf;
    }
    lauf.ausgang = Kranradlauf::Ausgang::gerechnet;
    lauf.ergebnis = rechnekranradwerte(e, lauf.werte);

    // Shows one result and stores the page at once, so the second write already holds the first
    // result. An absent sc leaves its row as it was.
    auto zeige = [&](int index, const std::optional<float>& sc, bool grenze) {
        if (!sc) return;
        seite.SmWert[index] = project::smctext(*sc);
        seite.SCombo[index] = rules::scklassentext(*sc);
        // The limit is tested on the text as shown, so the message agrees with the displayed
        // number and not with hidden digits.
        if (grenze && core::textzuzahl(seite.SmWert[index]) > 8) lauf.meldungen.push_back(2);
        // The write stands left of the && so that it still runs after an earlier one has failed,
        // while one failure keeps gespeichert false.
        lauf.gespeichert =
            project::kranradsmcschreiben(a.pathakt, seite, a.heute) && lauf.gespeichert;
    };
    zeige(4, lauf.ergebnis.kranrad, true);
    zeige(5, lauf.ergebnis.schiene, true);
    zeige(6, lauf.ergebnis.führungsrollen, false);
    return lauf;
}

}  // namespace torvel::duo
