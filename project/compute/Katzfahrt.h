#pragma once
// Timing of a trolley travel and the crane's phase at that time, for the trolley-wheel
// spectra of both project programs. Plain C++.

namespace torvel::project {

// Motion quantities of the crane and of the trolley: lengths in mm, times in s, speeds in
// mm/s, accelerations in mm/s² (accka as the drives hold it, m/s²).
struct Fahrkennwerte {
    float W = 0;                             // crane path
    float vK = 0, aK = 0, taK = 0, saK = 0;  // crane
    float scK = 0, tcK = 0;                  // crane constant-speed distance and time
    float vT = 0, aT = 0, taT = 0, saT = 0;  // trolley
    float accka = 0;                         // trolley acceleration [m/s²]
};

// From the crane path [m], the top speeds [m/min] and the accelerations [m/s²]. A crane path
// too short for the top speed gives a crane that accelerates and brakes at once.
Fahrkennwerte fahrkennwerte(float kranweg, float vmax, float acc, float vmaxka, float accka);

// Time [s] at which the trolley, from rest, has covered x = delta × i of its travel s; 0 for
// i = 0 and beyond the end of the travel. Braking mirrors the acceleration.
float rechnekatzfahrt(float s, float delta, float accka, float vT, float saT, float taT, long i);

// The crane's phase at time x: +1 accelerating, 0 constant speed or standing, -1 braking;
// b its acceleration time, d its constant-speed time.
int bestimmefahrzone(float x, float b, float d);

}  // namespace torvel::project
