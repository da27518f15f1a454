#include <gtest/gtest.h>

#include "duo/compute/traeger/Querschnittspruefung.h"

namespace torvel::duo {
namespace {

using Art = Feld::Art;

Feld abm(int i) { return {Art::Abmessung, i}; }
Feld hw(int i) { return {Art::hwert, i}; }

std::string name(const Feld& f) {
    static const char* namen[] = {"Abmessung", "Stort", "StLang1", "StLang2", "StDick", "hwert"};
    const int art = static_cast<int>(f.art);
    return (art < 6 ? namen[art] : "control") + std::string("(") + std::to_string(f.index) + ")";
}

// The limits a box is left and written with: the message that refuses a value, 0 for one it
// takes (the number check before them is the common input rule).
TEST(Querschnittspruefung, LimitsOfEachBox) {
    const struct {
        Feld feld;
        float v;
        int16_t qtyp;
        int16_t meldung;
    } fälle[] = {
        {abm(0), 12.5f, 15, 0},
        {abm(0), 0, 15, 12},
        {abm(4), -5, 15, 12},
        {abm(10), 0, 15, 12},
        {abm(14), -30, 15, 0},
        {abm(14), 31, 15, 0},  // a warning only
        {abm(15), 150, 35, 0},
        {abm(15), -5, 35, 0},
        {abm(15), 150, 15, 2},
        {abm(15), 100, 115, 2},
        {abm(15), 99.9f, 315, 0},
        {abm(15), -5, 15, 13},
        {abm(18), 0, 15, 0},
        {abm(18), -1, 15, 13},
        {abm(18), -1, 35, 0},
        {abm(17), -3, 15, 0},
        {{Art::Stort, 0}, 2, 15, 2},
        {{Art::Stort, 1}, 98, 15, 2},
        {{Art::Stort, 2}, 2.5f, 15, 0},
        {{Art::Stort, 4}, 97.9f, 15, 0},
        {{Art::StLang1, 0}, 1, 15, 2},
        {{Art::StLang1, 0}, 1.1f, 15, 0},
        {{Art::StLang2, 3}, 0, 15, 0},
        {{Art::StLang2, 3}, -1, 15, 2},
        {{Art::StDick, 0}, 1, 15, 0},
        {{Art::StDick, 0}, 0.5f, 15, 2},
        {hw(2), 0, 102, 4},
        {hw(2), -3, 102, 4},
        {hw(2), 11.5f, 102, 0},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(feldgrenze(f.feld, f.v, f.qtyp), f.meldung)
            << name(f.feld) << " " << f.v << " " << f.qtyp;
}

// What a value taken brings: a web angle beyond 30 degrees warns with message 26; the bottom
// flange thickness below code 10 shows or resets the through-thickness quality; only the two
// rail dimensions take the rail out of the catalogue list.
TEST(Querschnittspruefung, WhatATakenValueBringsWithIt) {
    EXPECT_EQ(feldfolgen(abm(14), 31, 15).warnung, 26);
    EXPECT_EQ(feldfolgen(abm(14), -30.5f, 15).warnung, 26);
    EXPECT_EQ(feldfolgen(abm(14), 30, 15).warnung, 0);
    EXPECT_EQ(feldfolgen(abm(3), 15, 5).zqualität, true);
    EXPECT_EQ(feldfolgen(abm(3), 14.9f, 5).zqualität, false);
    EXPECT_FALSE(feldfolgen(abm(3), 15, 15).zqualität.has_value());
    EXPECT_FALSE(feldfolgen(hw(3), 15, 5).zqualität.has_value());
    EXPECT_EQ(feldfolgen(hw(14), 40, 102).warnung, 0);
    EXPECT_TRUE(schienenmaß(abm(10)));
    EXPECT_TRUE(schienenmaß(abm(11)));
    EXPECT_FALSE(schienenmaß(abm(12)));
    EXPECT_FALSE(schienenmaß(hw(10)));
}

// A girder name that reads as a date is refused with message 2 and emptied.
TEST(Querschnittspruefung, GirderNameThatReadsAsADate) {
    const struct {
        const char* name;
        bool tagZuerst;
        bool datum;
    } fälle[] = {
        {"1.2", true, true},    {"1.2.", true, true},    {"31.12.2024", true, true},
        {"12/3", true, true},   {"1-2-23", true, true},  {"31.2", true, false},
        {"13.13", true, false}, {"12/31", true, false},  {"12/31", false, true},
        {"HT1", true, false},   {"HT 1.2", true, false}, {"1.5.2.2", true, false},
        {"1.2/3", true, false}, {"", true, false},       {"Träger 2", true, false},
    };
    for (const auto& f : fälle) {
        const Feldprüfung p = namensänderung(f.name, f.tagZuerst);
        EXPECT_EQ(p.meldung, f.datum ? 2 : 0) << f.name;
        EXPECT_EQ(p.text, f.datum ? "" : f.name) << f.name;
    }
}

TEST(Querschnittspruefung, NavigationTargets) {
    Feldsichtbarkeit alle;
    alle.abmessung6 = alle.abmessung17 = alle.abmessung18 = true;
    alle.stort = {true, true, true, true, true};
    Feldsichtbarkeit code35;  // St1 and St3, box 18 only
    code35.abmessung18 = true;
    code35.stort = {true, false, true, false, false};
    const Feld st0{Art::Stort, 0};

    const struct {
        Feld feld;
        Feldsichtbarkeit sichtbar;
        std::optional<Feldziele> ziele;
    } fälle[] = {
        {abm(0), alle, Feldziele{abm(1), abm(1), abm(0), abm(12), abm(2)}},
        {abm(5), alle, Feldziele{abm(6), abm(6), abm(4), abm(3), abm(8)}},
        {abm(5), code35, Feldziele{abm(14), abm(5), abm(4), abm(3), abm(8)}},
        {abm(11), alle, Feldziele{abm(17), abm(17), abm(10), abm(17), abm(17)}},
        {abm(11), code35, Feldziele{abm(18), abm(18), abm(10), abm(18), abm(18)}},
        {abm(11), Feldsichtbarkeit{}, std::nullopt},
        {abm(17), alle, Feldziele{st0, abm(17), abm(11), abm(17), abm(17)}},
        {abm(18), code35, Feldziele{st0, abm(18), abm(11), abm(18), abm(18)}},
        {abm(19), alle, Feldziele{abm(12), abm(12), abm(19), abm(19), abm(12)}},
        {abm(24), alle, Feldziele{abm(7), abm(24), abm(23), abm(6), abm(24)}},
        {{Art::Stort, 3},
         alle,
         Feldziele{{Art::StLang1, 3},
                   {Art::StLang1, 3},
                   {Art::Stort, 3},
                   {Art::Stort, 2},
                   {Art::Stort, 3}}},
        {{Art::StLang1, 3},
         alle,
         Feldziele{{Art::StLang2, 3},
                   {Art::StLang2, 3},
                   {Art::Stort, 3},
                   {Art::StLang1, 2},
                   {Art::StLang1, 4}}},
        {{Art::StDick, 2},
         code35,
         Feldziele{{Art::StDick, 2},
                   {Art::StDick, 2},
                   {Art::StLang2, 2},
                   {Art::StDick, 0},
                   {Art::StDick, 2}}},
        {{Art::StLang2, 0},
         code35,
         Feldziele{{Art::StDick, 0},
                   {Art::StDick, 0},
                   {Art::StLang1, 0},
                   {Art::StLang2, 0},
                   {Art::StLang2, 2}}},
        {hw(0), alle, Feldziele{hw(1), hw(1), hw(0), hw(0), hw(1)}},
        {hw(6), alle, Feldziele{hw(6), hw(6), hw(5), hw(4), hw(6)}},
        {hw(11), alle, Feldziele{hw(7), hw(11), hw(3), hw(10), hw(7)}},
        {{Art::Trägername, 0}, alle, std::nullopt},
    };
    for (const auto& f : fälle) EXPECT_EQ(feldziele(f.feld, f.sichtbar), f.ziele) << name(f.feld);
}

}  // namespace
}  // namespace torvel::duo
