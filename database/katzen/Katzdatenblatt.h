#pragma once
// The one-page data sheets of the trolley records with their drawings, read from the
// saved record file, on the current output object.
#include <cstdint>
#include <string>

namespace torvel::database {

class Datenbank;

// Single-rail trolley (kind 0 or 2, EKatze) or angle trolley (kind 1, WKatze). With flag
// 0 the page footer names the editor and the date shown in the window.
void ekatzdatenblatt(Datenbank& fenster, int16_t flag, const std::string& name, int16_t art);
// Double-rail trolley (12, ZKatze) or trolley of a two-girder suspension crane (10, HK2TKatze).
void zkatzdatenblatt(Datenbank& fenster, int16_t flag, const std::string& name, int16_t editor);

}  // namespace torvel::database
