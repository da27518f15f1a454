#include "optimiser/solo/SoloAuswertung.h"

#include <algorithm>
#include <cmath>

#include "optimiser/common/Dickensuche.h"
#include "optimiser/common/Nahtgut.h"
#include "optimiser/solo/SoloNaht.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::optimiser::solo {

void bewertungsregeln(const SoloRegelwerte& r, const Auftragswertesatz& a, Bewertungsregeln& b) {
    b.querschnittstyp = r.querschnittstyp;
    b.tanstegwinkel = r.tanstegwinkel;
    b.cosstegwinkel = r.cosstegwinkel;
    b.schotthmass = r.schotthmass;
    b.anahtug = r.anahtug;
    b.anahtog = r.anahtog;
    b.ugurtdurchgeschweisst = r.ugurtdurchgeschweisst;
    b.fynaht = r.fynaht;
    b.stegwinkel = r.stegwinkel;
    b.schottabstand = r.schottabstand;
    b.steifennummer = r.steifennummer;
    const Gebrauchsgrenzen g = gebrauchsgrenzen(r, a.spannweite);
    b.zielbiegung1 = g.zielbiegung1;
    b.zielbiegung2 = g.zielbiegung2;
    b.zielfrequenz1 = g.zielfrequenz1;
    b.zielfrequenz2 = g.zielfrequenz2;
    laufkonstanten(a, r.schottdicke, r.schottabstand, r.gammasug, b);
    auto& m = b.material;
    m.materialanfang1 = r.materialanfang1;
    m.materialanfang2 = r.materialanfang2;
    m.materialzeilen1 = r.materialzeilen1;
    m.materialzeilen2 = r.materialzeilen2;
    m.materialwerte = r.materialwerte;
}

namespace {

// One worker's context: its own working record, reused for every candidate.
class Kontext : public SoloKontext {
  public:
    Kontext(const Bewertungsregeln& r, const Auftragswertesatz& a)
        : r_(r), a_(a), k_(std::make_unique<Bewertungskontext>()) {}

    bool strafform(const Entwurf& e, float& strafe, float& aufwand) override {
        if (!BEWERTE(r_, a_, e, Bewertungsform::Strafe, *k_)) return false;
        strafe = k_->strafe;
        aufwand = k_->testaufwand;
        return true;
    }

    bool kosten(const Entwurf& e, float& aufwand) override {
        if (!werkstoffe(r_, e, *k_)) return false;
        aufwand = solo::kosten(r_, a_, e, *k_);
        return std::isfinite(aufwand);
    }

    bool pruefform(const Entwurf& e, float grenze, float& aufwand) override {
        // The cost first: a design that is not cheaper needs no proofs.
        if (!kosten(e, aufwand) || !(aufwand < grenze)) return false;
        return BEWERTE(r_, a_, e, Bewertungsform::JaNein, *k_);
    }

  private:
    const Bewertungsregeln& r_;
    const Auftragswertesatz& a_;
    std::unique_ptr<Bewertungskontext> k_;
};

class Auswertung : public SoloBewertung {
  public:
    Auswertung(const SoloRegelwerte& r, std::unique_ptr<Auftragswertesatz> a)
        : a_(std::move(a)),
          r_(std::make_unique<Bewertungsregeln>()),
          k_(std::make_unique<Bewertungskontext>()) {
        bewertungsregeln(r, *a_, *r_);
        naht_.doppelkehl = r.doppelkehl;
        naht_.ugurtdurchgeschweisst = r.ugurtdurchgeschweisst;
    }

    std::unique_ptr<SoloKontext> kontext() const override {
        return std::make_unique<Kontext>(*r_, *a_);
    }

    void materialpruefung(Entwurf& e, float& aufwand) override {
        WSTUGCHECK(*r_, *a_, e, aufwand, *k_);
    }

    // The final design evaluated again, so that its section, accelerations and buffer
    // decelerations are its own; the welds sized from them.
    bool endwerte(const Entwurf& e, Endwerte& w) override {
        Bewertungskontext& k = *k_;
        if (!BEWERTE(*r_, *a_, e, Bewertungsform::Strafe, k)) return false;
        auto& q = w.q;
        q.flaeche = k.q.F;
        q.AY = k.q.AY;
        q.AZ = k.q.AZ;
        q.IT = k.q.IT;
        q.IY = k.q.IY;
        q.IZ = k.q.IZ;
        q.apsi = k.q.ALPHA;
        q.YS = k.q.YS;
        q.ZS = k.q.ZS;
        q.YM = k.q.YM;
        q.ZM = k.q.ZM;
        q.spannungspunktzahl = k.spannungspunktzahl;
        for (int p = 1; p <= k.spannungspunktzahl; ++p)
            for (int j = 1; j <= 7; ++j) q.spannungspunkte(j, p) = k.spannungspunkte(j, p);
        w.anahtug = r_->anahtug;
        w.anahtog = r_->anahtog;
        // The weld metal the welds are proved with is the one the girder file holds.
        w.fynaht = nahtwerkstoff(*r_, e);
        if (a_->nahtoption == 1) {
            w.anahtug = nahtdicke(e);
            w.anahtog = nahtmindestens(std::min(e.TS1 / 2, w.anahtug));
        } else {
            Nahtregeln naht = naht_;
            naht.frdnaht = statics::widerstandsgrenze(w.fynaht);
            NAHTDICKEN(*a_, k.schnittgroessenohnefaktoren, k.beschleunigung,
                       k.puffer.pufferverzoegerung, e.BU, e.AS, k.spannungspunkte, e.TO, e.TU,
                       e.TS1, statics::widerstandsgrenze(k.fysteg), naht, w.anahtug, w.anahtog);
        }
        w.bearbeiter = a_->bearbeiter;
        w.datum = a_->datum;
        return true;
    }

  private:
    // 2025 edition: the thinnest throat of the bottom welds, from the rules' largest down to
    // 3 mm in steps of 0.1, at which the design still passes every proof (the welds under the
    // wheels in the span and at the cantilever roots with them).
    float nahtdicke(const Entwurf& e) {
        Entwurf versuch = e;
        const auto versagt = [&](float dicke) {
            versuch.anahtug = dicke;
            return !BEWERTE(*r_, *a_, versuch, Bewertungsform::Werkstoff, *k_);
        };
        return dickensuche(r_->anahtug, MINDESTNAHTDICKE, versagt, 0.01f, true);
    }

    std::unique_ptr<Auftragswertesatz> a_;
    std::unique_ptr<Bewertungsregeln> r_;
    std::unique_ptr<Bewertungskontext> k_;
    Nahtregeln naht_;
};

}  // namespace

std::unique_ptr<SoloBewertung> soloauswertung(const SoloRegelwerte& r, core::ListInput& auftrag) {
    auto a = std::make_unique<Auftragswertesatz>();
    AUFTRAGSWERTELESEN(auftrag, *a);
    return std::make_unique<Auswertung>(r, std::move(a));
}

}  // namespace torvel::optimiser::solo
