#pragma once
// The core's own figure: opening and scoring a generated contest of state.range(0) contacts as
// the window opens it, read-only. Closing it again between runs is not timed.

#include <benchmark/benchmark.h>

void openAndScore(benchmark::State& state);
