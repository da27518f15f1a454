#pragma once
// Pass search and refinement of the single-girder optimisers, written once for both programs.
// A program describes itself by a type P:
//   P::Regeln, P::Index, P::Entwurf and P::Kontext (strafform, kosten, pruefform);
//   P::variablenzahl(r); P::schritt(r, t, j): one step up of search variable j (false when j
//   is not stepped); P::RESTRIKTION(r, t, AS, ok); P::GRNAM(r, t, AS, e);
//   P::ABSTIEGSSLOTS: the slots the descent steps down; P::kastenform(r, e): the design as
//   the box search proves it.
// The search's candidates are formed by the restrictions on the calling thread in the order the
// sequential search forms them and evaluated by any worker; the box forms its trials on all
// workers as the loop in order would (Kastenpruefung.h). Every worker count gives the same
// result.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "optimiser/common/Kastenpruefung.h"
#include "optimiser/common/Werkbank.h"

namespace torvel::optimiser {

inline constexpr float SUCHSTARTSTRAFE = 1000.0f;
inline constexpr int SUCHLETZTERLAUF = 500;

template <class Index>
struct Suchstand {
    float optstatus = -1.0f;  // pass of the first admissible design, -1 none
    float optaufwand = 0.0f;
    Index bestindex;
    float AS = 0.0f;  // AS after the last candidate formed
    long bewertungen = 0;
};

template <class P>
struct Suchlauf {
    using R = typename P::Regeln;
    using I = typename P::Index;
    using E = typename P::Entwurf;
    using K = typename P::Kontext;
    using Bank = Kontextbank<K>;

    struct Platz {
        E e;
        float ASnach = 0;  // AS after the restrictions of this candidate
        bool geformt = false, gueltig = false;
        float strafe = 0, aufwand = 0;
    };

    static void forme(const R& r, Platz& p, const I& index, float& AS) {
        I t = index;
        float ok = 0.0f;
        P::RESTRIKTION(r, t, AS, ok);
        p.ASnach = AS;
        p.geformt = ok != 0.0f;
        p.gueltig = false;
        if (p.geformt) P::GRNAM(r, t, AS, p.e);
    }

    static void strafformen(Bank& aw, std::vector<Platz*>& offen, long& bewertungen) {
        aw.fuehreAus(static_cast<int>(offen.size()), [&](K& k, int job) {
            Platz& p = *offen[static_cast<std::size_t>(job)];
            p.gueltig = k.strafform(p.e, p.strafe, p.aufwand);
        });
        bewertungen += static_cast<long>(offen.size());
    }

    // From every variable's first entry, or from `start`.
    static Suchstand<I> OPTIMIERE(const R& r, Bank& aw, float AS, const I* start = nullptr) {
        const int n = P::variablenzahl(r);
        Suchstand<I> e;
        I bestindex, schrittindex;
        for (int i = 1; i <= n; ++i) bestindex(i) = schrittindex(i) = 1;
        if (start) bestindex = schrittindex = *start;
        float beststrafe = SUCHSTARTSTRAFE, optaufwand = 0.0f, bestequote = 0.0f;
        float schrittstrafe = 0.0f, schrittaufwand = 0.0f;

        // The acceptance of one evaluated candidate; true when bestindex moved.
        auto annehmen = [&](const Platz& p) {
            if (!p.geformt || !p.gueltig) return false;
            const float strafe = p.strafe, aufwand = p.aufwand;
            // A value that is not finite rejects the candidate.
            if (!std::isfinite(strafe) || !std::isfinite(aufwand)) return false;
            if (strafe > beststrafe) return false;
            if (strafe <= 0.0f) {
                if (beststrafe > 0.0f) {
                    beststrafe = 0.0f;
                } else if (!(aufwand < optaufwand)) {
                    return false;
                }
                optaufwand = aufwand;
                bestindex = p.e.index;
                return true;
            }
            // A lower penalty at the base's cost gives an infinite ratio, which wins.
            const float quote = (beststrafe - strafe) / (aufwand - optaufwand);
            if (quote > bestequote) {
                bestequote = quote;
                schrittaufwand = aufwand;
                schrittstrafe = strafe;
                schrittindex = p.e.index;
            }
            return false;
        };

        std::vector<Platz> plaetze(static_cast<std::size_t>(n));
        std::vector<Platz*> offen;
        offen.reserve(plaetze.size());
        for (int pass = 0; pass <= SUCHLETZTERLAUF; ++pass) {
            bestequote = 0.0f;
            if (pass == 0) {
                Platz& p = plaetze[0];
                forme(r, p, bestindex, AS);
                offen.clear();
                if (p.geformt) offen.push_back(&p);
                strafformen(aw, offen, e.bewertungen);
                annehmen(p);
            } else {
                // Candidates of the pass in variable order; when one moves the base, the later
                // ones are formed again from it, with the AS its restrictions left.
                int anfang = 1;
                while (anfang <= n) {
                    offen.clear();
                    for (int j = anfang; j <= n; ++j) {
                        Platz& p = plaetze[static_cast<std::size_t>(j - 1)];
                        p.geformt = false;
                        I t = bestindex;
                        if (!P::schritt(r, t, j)) {
                            p.ASnach = AS;
                            continue;
                        }
                        forme(r, p, t, AS);
                        if (p.geformt) offen.push_back(&p);
                    }
                    strafformen(aw, offen, e.bewertungen);
                    int weiter = n + 1;
                    for (int j = anfang; j <= n; ++j) {
                        const Platz& p = plaetze[static_cast<std::size_t>(j - 1)];
                        if (annehmen(p) && j < n) {
                            weiter = j + 1;
                            AS = p.ASnach;
                            break;
                        }
                    }
                    anfang = weiter;
                }
            }
            if (beststrafe <= 0.0f) {
                e.optstatus = static_cast<float>(pass);
                e.optaufwand = optaufwand;
                e.bestindex = bestindex;
                e.AS = AS;
                return e;
            }
            if (bestequote == 0.0f) break;
            bestindex = schrittindex;
            optaufwand = schrittaufwand;
            beststrafe = schrittstrafe;
        }
        e.optstatus = -1.0f;
        e.optaufwand = 0.0f;
        e.AS = AS;
        return e;
    }

    struct Probe {
        E e;
        float aufwand = 0;
        bool zulaessig = false;
    };

    static void pruefformen(Bank& aw, std::vector<Probe*>& proben, float grenze) {
        aw.fuehreAus(static_cast<int>(proben.size()), [&](K& k, int job) {
            Probe& p = *proben[static_cast<std::size_t>(job)];
            p.zulaessig = k.pruefform(p.e, grenze, p.aufwand);
        });
    }

    // Descent: per pass every single step down from the same design; the cheapest strictly
    // below the current cost, the lower slot on a tie.
    static void abstieg(const R& r, Bank& aw, I& bestindex, float& optaufwand, float& AS) {
        constexpr int N = static_cast<int>(std::size(P::ABSTIEGSSLOTS));
        std::vector<Probe> proben(N);
        std::vector<Probe*> offen;
        for (;;) {
            offen.clear();
            for (int i = 0; i < N; ++i) {
                const int v = P::ABSTIEGSSLOTS[i];
                I t = bestindex;
                if (t(v) == 1) continue;
                t(v) -= 1;
                float ok = 0.0f;
                P::RESTRIKTION(r, t, AS, ok);
                if (ok == 0.0f) continue;
                Probe& p = proben[static_cast<std::size_t>(i)];
                P::GRNAM(r, t, AS, p.e);
                offen.push_back(&p);
            }
            pruefformen(aw, offen, optaufwand);
            const Probe* bester = nullptr;
            for (const Probe* p : offen)
                if (p->zulaessig && p->aufwand < optaufwand) {
                    optaufwand = p->aufwand;
                    bester = p;
                }
            if (bester == nullptr) return;
            bestindex = bester->e.index;
        }
    }

    // What the restrictions carry from one trial to the next; each trial of the box is kept as
    // they left it.
    struct Zustand {
        I t;
        float AS = 0;
    };

    static bool gleich(const Zustand& a, const Zustand& b) {
        for (int i = 1; i <= I::GROESSE; ++i)
            if (a.t(i) != b.t(i)) return false;
        return std::bit_cast<uint32_t>(a.AS) == std::bit_cast<uint32_t>(b.AS);
    }

    // Box: every design within two positions of the descent's result in slots 1 to 6, formed
    // in loop order with the raised entries carried; the cheapest admissible below the
    // current cost, the first in loop order on a tie. Returns the number of trials in the box.
    static int kasten(const R& r, Bank& aw, I& bestindex, float& optaufwand, float& AS) {
        int u[7], o[7];
        std::size_t groesse = 1;
        for (int v = 1; v <= 6; ++v) {
            u[v] = std::max(bestindex(v) - 2, 1);
            o[v] = std::min(bestindex(v) + 2, static_cast<int>(r.listenlaenge(v)));
            groesse *= static_cast<std::size_t>(std::max(o[v] - u[v] + 1, 0));
        }
        if (groesse == 0) return 0;
        Ablage<Zustand> versuche(groesse);
        // Costs apart, for the sort: set when the restrictions admit a trial that has one. The
        // proofs find the same cost, so the trial taken keeps this one.
        std::vector<float> kosten(groesse);
        std::vector<char> gueltig(groesse);
        auto setze = [](int v, const int z[], Zustand& s) { s.t(v) = z[v]; };
        auto entwurf = [&](const Zustand& v, E& e) {
            P::GRNAM(r, v.t, v.AS, e);
            P::kastenform(r, e);
        };
        auto versuch = [&](K& k, Zustand& s, int platz) {
            float ok = 0.0f;
            P::RESTRIKTION(r, s.t, s.AS, ok);
            if (platz < 0) return;
            versuche.setze(platz, s);
            const auto i = static_cast<std::size_t>(platz);
            gueltig[i] = 0;
            if (ok == 0.0f) return;
            E e;
            entwurf(s, e);
            gueltig[i] = k.kosten(e, kosten[i]);
        };
        AS = kastenschleife(aw, 6, u, o, Zustand{bestindex, AS}, setze, versuch, gleich).AS;

        const int gewaehlt = billigsterZulaessiger(
            aw, static_cast<int>(groesse), optaufwand,
            [&](int i, float& aufwand) {
                aufwand = kosten[static_cast<std::size_t>(i)];
                return gueltig[static_cast<std::size_t>(i)] != 0;
            },
            [&](K& k, int i) {
                E e;
                entwurf(versuche[i], e);
                float aufwand = 0.0f;
                return k.pruefform(e, optaufwand, aufwand);
            });
        if (gewaehlt >= 0) {
            optaufwand = kosten[static_cast<std::size_t>(gewaehlt)];
            bestindex = versuche[gewaehlt].t;
        }
        return static_cast<int>(groesse);
    }

    // Descent, then the box; returns the number of box trials.
    static int ABOPTIMIERUNG(const R& r, Bank& aw, I& bestindex, float& optaufwand, float& AS) {
        abstieg(r, aw, bestindex, optaufwand, AS);
        return kasten(r, aw, bestindex, optaufwand, AS);
    }
};

}  // namespace torvel::optimiser
