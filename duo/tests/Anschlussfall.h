#pragma once
// A girder connection of the connection-proof tests: crane type 1 in a hall, connection type
// 0, bolted, one trolley, γn 1.1. The frame holds only the self weight (case 1: Qz 10 kN,
// My 20 kNm) and the hoist load of trolley 1 (cases 5 and 6, the ones of either end: Qz 20 kN,
// My 40 kNm) at both girder ends, so that every design row carries My = 2000 · Qz [Nm/kN].
#include <cstddef>
#include <memory>

#include "duo/compute/anschluss/Schraubenrechnung.h"
#include "duo/compute/rahmen/Rahmenargumente.h"
#include "duo/compute/statik/Statikdaten.h"
#include "duo/compute/statik/Statikrechnung.h"
#include "project/compute/Nahtgruppe.h"
#include "project/compute/Statikeingaben.h"

namespace torvel::duo::statik::test {

struct Anschlussfall {
    rahmen::Rahmentabellen& tabellen;
    Statikdaten& d;
    project::Anschlusswerte& anschluss;
    Schraubennachweisergebnis& schrauben;
    project::Nahtgruppe& naht;

    enum { N = 0, QY = 1, QZ = 2, MX = 3, MY = 4, MZ = 5 };

    void fall(int b, int lc, int c, float wert) {
        for (int p : {1, 3}) tabellen.trägerschnittkräfte(b, c, lc, p) = wert;
    }

    void einrichten() {
        for (int b = 1; b <= 2; ++b) {
            fall(b, 1, QZ, 10000), fall(b, 1, MY, 20e6f);
            for (int lc : {5, 6}) fall(b, lc, QZ, 20000), fall(b, lc, MY, 40e6f);
        }
        d.krantyp = core::Krantyp::zweiträger;
        d.basis.span = d.stützweite = 20000;
        d.basis.halle = true;
        d.basis.klassenfaktor = 1;
        d.basis.prüflaststatisch = 1.25f;
        d.basis.prüflastdynamisch = 1.1f;
        d.basis.risikobeiwert = 1.1f;
        d.kran.anzahlkatzen = 1;
        d.katzen.katzen.assign(3, {});
        for (std::size_t t = 0; t < 3; ++t) {
            project::Katzwerte& k = d.katzen.katzen[t];
            k.fi2 = 1.2f, k.katzmasse = 5000, k.lastwert = 8000;
            for (std::size_t s = 1; s <= 3; ++s)
                k.radort[1][s] = 3000.0f * (t + 1), k.radort[2][s] = 3000.0f * (t + 1) + 2500;
        }
        d.summen = {20000, 8000, 5000};
        project::Antriebswerte& w = d.antrieb;
        w.vmax = 60, w.vmaxka = 40, w.vpuffer = 70;
        w.fpumax = 100, w.uMax = 100, w.schi = 0.5f;
        w.fpumaxka = 20, w.umaxka = 50, w.schika = 0.5f;
        w.acc = w.beschleunigung = 0.2f;
        w.verz = 0.2f;
        w.fi5kr = 1.5f, w.fiL = 1, w.notverz = 0.5f;
        for (int b = 1; b <= 2; ++b) d.fy[b] = {235, 235, 235, 235, 235, 235, 235};
        d.anschluss = 0;

        anschluss.variante = 1;
        anschluss.vorspannung = 200;
        anschluss.reibungszahl = 0.5f;
        anschluss.lochfaktor = 1;
        anschluss.naht = {4, 4, 235};
        // Bolt tension 0.001 kN per Nm of My (−0.001 on the −Y side), shear 0.2 kN per kN Qz.
        schrauben.T[1][MY] = 0.001f, schrauben.T[4][MY] = -0.001f;
        schrauben.T[3][QZ] = schrauben.T[6][QZ] = 0.2f;
        schrauben.Q = schrauben.T;
        schrauben.gültig = true;
        schrauben.gammaRs = 1.1;
        schrauben.FtRd = {150, 120};
        schrauben.rdtext = "Ft1,Rd";
        // Point 2 of the weld group: τ 1 N/mm² per kN Qz, σ 1 N/mm² per kNm My; point 1 a
        // tenth of that σ.
        naht.P[2][3] = 1e-3f, naht.P[2][5] = 1e-6f, naht.P[1][5] = 1e-7f;
        naht.gültig = true;
    }
};

// The values Anschlussfall fills, owned by a test fixture, with the run's record pointing to
// the frame tables.
struct Anschlussglieder {
    std::unique_ptr<rahmen::Rahmentabellen> tabellen = std::make_unique<rahmen::Rahmentabellen>();
    Statikrechnung rechnung;
    Statikdaten d;
    project::Anschlusswerte anschluss;
    Schraubennachweisergebnis schrauben;
    project::Nahtgruppe naht;

    Anschlussfall anschlussfall() { return {*tabellen, d, anschluss, schrauben, naht}; }
    void einrichten() {
        rechnung.tabellen = tabellen.get();
        anschlussfall().einrichten();
    }
};

}  // namespace torvel::duo::statik::test
