#pragma once
// The section-type code of a girder: its family and the forms within. The files store it as a
// number (girder, rules and order files), which becomes a code where it is read.
#include <array>
#include <cstdint>

namespace torvel::core {

class Querschnittscode {
  public:
    // No section chosen yet: the files hold 0 then.
    constexpr Querschnittscode() = default;
    // The number as the files store it.
    constexpr Querschnittscode(int code) : code_(code) {}
    constexpr int wert() const { return code_; }

  private:
    int code_ = 0;
};

// Box girders of the lower-flange trolleys (single girder, suspension crane): 1 to 9.
bool untergurtkasten(Querschnittscode q);
// The lower-flange box forms of the lists (1 to 6).
bool untergurtkastenform(Querschnittscode q);
// A lower-flange box or no section yet (below 10): the files hold 0 before a section is
// chosen, and the forms below 10 are taken alike.
bool untergurtkastenOderKeiner(Querschnittscode q);
// The plain boxes below 30: the lower-flange boxes and those with the rail over web 1, or no
// section yet.
bool einfacherKasten(Querschnittscode q);
// The forms whose webs take thicknesses of their own: the plain boxes below 30, those with a
// rolled top chord and the two-cell boxes.
bool eigeneStegdicken(Querschnittscode q);
// Double-girder box forms with two web thicknesses, TS1 under the rail (11 to 29, 111 to 119).
bool zweistegig(Querschnittscode q);
// Box forms with equal webs and the rail over the middle of the top flange (31 to 49).
bool gleichstegig(Querschnittscode q);
// Box forms with a rolled top chord (111 to 119).
bool hProfilObergurt(Querschnittscode q);
// Forms with a rolled H-profile (111 to 119, 221 to 229).
bool mitHProfil(Querschnittscode q);
// Angle-trolley forms with a second rail (201 to 219, 221 to 229).
bool mitZweiterSchiene(Querschnittscode q);
// Two-cell box girders (above 300).
bool zweizellig(Querschnittscode q);
// The one-cell forms below 300, no section included. Code 300 names no form and is neither
// one- nor two-cell.
bool einzellig(Querschnittscode q);
// Every form above the lower-flange boxes, from 11 on. Code 10 names no form and falls on
// neither side: it is no lower-flange box either.
bool überUntergurtkästen(Querschnittscode q);
// Every form above the plain boxes, from 31 on. Code 30 names no form and falls on neither
// side: it is no plain box either.
bool überEinfachenKästen(Querschnittscode q);
// The box forms with two web thicknesses of the lists (11 to 19).
bool zweistegkasten(Querschnittscode q);
// Every code up to the two-web boxes of the lists (19 and below), no section included.
bool bisZweistegkästen(Querschnittscode q);
// Girders with a rolled web (51 to 59).
bool gewalzterSteg(Querschnittscode q);
// The two ends of the rolled-web band, 50 and 60, which name no form.
bool walzstegbandende(Querschnittscode q);
// The plain box forms with the rail over web 1 (11 to 29), without the rolled top chord.
bool grundkasten(Querschnittscode q);
// The welded box forms of plates, the engine's first families (1 to 99).
bool blechkasten(Querschnittscode q);
// Every form beyond the plate boxes: rolled, angle-trolley and two-cell (above 100).
bool jenseitsBlechkasten(Querschnittscode q);
// Every code below the rolled profiles (below 100), no section included. Code 100 names no form
// and is neither below them nor beyond the plate boxes.
bool vorWalzprofilen(Querschnittscode q);
// The open and rolled profiles themselves (101 to 110).
bool walzprofil(Querschnittscode q);
// The double girder's rolled profile with a rail on it (103).
bool walzprofilMitSchiene(Querschnittscode q);
// The rolled H-profile (110).
bool gewalztesHProfil(Querschnittscode q);
// Every code above the rolled H-profile (above 110): the rolled top chords and the forms
// beyond them.
bool überGewalztemHProfil(Querschnittscode q);
// The forms with a rolled top chord and 120, which names no form (111 to 120).
bool obergurtprofilband(Querschnittscode q);
// Every code up to the rolled top chords (below 120), no section included.
bool bisHProfilObergurt(Querschnittscode q);
// The band 110 to 120, both ends included: the rolled H-profile 110, the forms with a rolled
// top chord (111 to 119) and 120, which names no form.
bool hProfilband(Querschnittscode q);
// Every code below the band 110 to 120 (below 110), no section included.
bool vorHProfilband(Querschnittscode q);
// Angle-trolley girders (201 to 299).
bool winkelkatzträger(Querschnittscode q);
// Every code below the angle-trolley girders (below 200), no section included. Code 200 names no
// form and is neither below them nor one of them.
bool unterWinkelkatzträgern(Querschnittscode q);
// The angle-trolley girders and every code beyond them (above 200). Code 200 is not among them.
bool abWinkelkatzträgern(Querschnittscode q);
// The angle-trolley forms with an H-profile and every code beyond them (above 220).
bool abWinkelkatzHProfil(Querschnittscode q);
// The angle-trolley forms of the lists, 201 to 229; 220 among them names no form.
bool winkelkatzform(Querschnittscode q);
// The angle-trolley codes 201 to 210, whose top flange stands out as a plate box's does.
bool winkelkatzblechgurt(Querschnittscode q);
// The angle-trolley boxes with two web thicknesses (211 to 219).
bool winkelkatzzweisteg(Querschnittscode q);
// The angle-trolley forms with an H-profile (221 to 229).
bool winkelkatzHProfil(Querschnittscode q);
// No section chosen yet (0).
bool keinQuerschnitt(Querschnittscode q);
// Every code up to the end of the lower-flange band, 10 included, no section included.
bool bisUntergurtbandende(Querschnittscode q);
// Every code above the two-web boxes of the lists, from 21 on. Code 20 names no form and falls
// below.
bool überZweistegkästen(Querschnittscode q);
// The box forms of the top-running trolleys, 11 to 49; 30 among them names no form.
bool obenlaufkasten(Querschnittscode q);
// The two-web boxes of the lists and 10 before them (10 to 19), as the strut forms take them.
bool zweistegkastenband(Querschnittscode q);
// The plain boxes with the rail over web 1 and 10 before them (10 to 29).
bool grundkastenband(Querschnittscode q);
// The equal-web boxes and 30 before them (30 to 49).
bool gleichstegband(Querschnittscode q);
// The rolled-web forms of the single girder's lists (51 to 58); 59 is not among them.
bool walzstegform(Querschnittscode q);
// The rolled profiles and 100, which names no form (100 to 110).
bool walzprofilband(Querschnittscode q);
// The plain rolled profile (102).
bool einfachesWalzprofil(Querschnittscode q);
// The codes between the top-chord band and the angle trolley's H-profile forms (121 to 219).
bool zwischenHProfilbändern(Querschnittscode q);
// The lower-flange box forms of the lists with a fifth stiffener (3, 5 and 6).
bool untergurtkastenMitSt5(Querschnittscode q);
// The two-cell forms of the lists (311 to 319).
bool zweizellform(Querschnittscode q);
// The forms without stiffeners: the first of each family (1, 11, 51, 111, 211, 221) and the
// rolled profiles 102 and 110.
bool ohneSteifen(Querschnittscode q);
// The codes whose girders take no diaphragms: the rolled H-profile 110, and 30, 120 and 300,
// which name no form.
bool ohneSchotte(Querschnittscode q);
// The plain box with the same stiffeners: the forms with a rolled top chord (111 to 119) and
// the two-cell forms (311 to 319) name theirs 100 and 300 lower, every other form is its own.
Querschnittscode grundform(Querschnittscode q);
// Whether a code of the program's girder file is a rolled profile's (102 and 110; the double
// girder's 103, a rail on the profile).
bool walzträgercode(Querschnittscode q, bool zweiträger);

// The rolled-web band, 50 to 60 with both ends: the rolled-web forms and the two ends, which name
// no form.
bool walzstegband(Querschnittscode q);
// The band of the rolled profiles' hundred, 100 to 200 with both ends: the rolled profiles, the
// rolled top chords and the codes up to the angle-trolley girders, which name no form.
bool walzprofilfamilie(Querschnittscode q);
// The band 220 to 230, both ends included: the angle-trolley forms with an H-profile (221 to
// 229) and 220 and 230, which name no form.
bool winkelkatzHProfilband(Querschnittscode q);
// The equal-web forms of the lists, with the rail over the middle of the top flange (31, 33, 35
// to 37 and 39).
bool gleichstegform(Querschnittscode q);
// The rolled-web girders and every code beyond them (above 50). Code 50 is not among them.
bool abGewalztemSteg(Querschnittscode q);
// The boxes on a rolled web with a top-flange stiffener St5 (53, 55 and 56), as the
// lower-flange boxes 3, 5 and 6 they are built like.
bool walzstegformMitSt5(Querschnittscode q);
// The boxes standing on a rolled H-profile (51 to 56), built as the lower-flange box forms 1 to
// 6 of the lists.
bool hProfilkastenform(Querschnittscode q);
// Every code up to the plain rolled profile (102 and below), no section included.
bool bisEinfachesWalzprofil(Querschnittscode q);
// The rolled and open profiles of the lists (101, 102, 103 and 110); 104 to 109 name no form.
bool walzprofilform(Querschnittscode q);
// Every code above the top-chord band (above 120): the angle-trolley and two-cell girders and
// the codes between, which name no form.
bool überObergurtprofilband(Querschnittscode q);
// The plate box forms of the lower-flange, two-web, equal-web and two-cell lists without a
// stiffener: the first form of each, 1, 11, 31 and 311.
bool kastenformOhneSteifen(Querschnittscode q);
// Which stiffeners St1 to St5 a form uses (index 0 unused): St1 and St3 on web 1 (on both
// webs where they are equal), St2 and St4 on web 2 of the two-web forms, St5 in the middle of
// the top flange.
using Steifenbelegung = std::array<bool, 6>;
Steifenbelegung steifenInGebrauch(Querschnittscode q);

}  // namespace torvel::core
