#pragma once

// The program's π: ten significant digits, not the full double value. Every angle conversion,
// distance and bearing uses it, so results match those of logs scored before.
constexpr double PI = 3.141592653;
constexpr double DEG_TO_RAD = PI / 180.0;
