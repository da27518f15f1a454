#pragma once
// Material and physical constants that every computation of the system shares.

namespace torvel::core {

inline constexpr float EMODUL = 206100.0f;         // modulus of elasticity of steel [N/mm²]
inline constexpr float GMODUL = 79461.0f;          // shear modulus of steel [N/mm²]
inline constexpr double STAHLDICHTE = 7.85;        // density of steel [kg/dm³ = t/m³]
inline constexpr double ERDBESCHLEUNIGUNG = 9.81;  // g [m/s²]; a mass in kg times g / 1000 is kN

}  // namespace torvel::core
