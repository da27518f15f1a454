#pragma once
// Where the trolley stands while the crane travels its path step by step, and the crane's
// phase at that step. The crane-wheel walks of both project programs call it once a step.
// Plain C++; lengths mm, speeds mm/s, accelerations mm/s², times s.
#include <array>
#include <cstdint>

namespace torvel::project {

// The travel laws of crane and trolley that the caller prepares once a run.
struct Fahrgesetz {
    float vK = 0, aK = 0;    // crane top speed and acceleration
    float vT = 0, aT = 0;    // trolley top speed and acceleration
    float tcK = 0, taK = 0;  // crane constant-speed and acceleration time
    float taT = 0;           // trolley acceleration time
    float saK = 0, saT = 0;  // acceleration distances
    float scK = 0;           // crane constant-speed distance
};

struct Kranfahrtpunkt {
    float x = 0;          // trolley position
    int16_t zeichen = 0;  // crane acceleration sign, positive in the loaded direction
};

// Step i of n (step length delta) of trip 1 (loaded, trolley q[1] -> q[2]) or any other trip
// (empty, q[2] -> q[3]); q[0] is not used, q holds start, end and empty end from index 1.
Kranfahrtpunkt rechnekranfahrt(int16_t fahrt, int32_t i, int32_t n, const std::array<float, 5>& q,
                               const Fahrgesetz& g, float delta);

}  // namespace torvel::project
