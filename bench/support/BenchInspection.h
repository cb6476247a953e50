// The large inspection the report benches work on: an options row, one
// "4 Column" inspection type, a "Standard" rating type, and inspection 1 of
// 40 categories sharing `steps` steps (25 each by default), every
// (steps / pictures)-th step naming the picture "\My Documents\photo<n>.jpg"
// (n from 0 to pictures - 1; the bench writes the files).
#pragma once

#include "bench/support/BenchDevice.h"

constexpr int BENCH_CATEGORIES = 40;
constexpr int BENCH_STEPS_PER_CATEGORY = 25;
constexpr int BENCH_PICTURES = 20;

void SeedBenchInspection(const BenchDatabases& databases, int steps = BENCH_CATEGORIES * BENCH_STEPS_PER_CATEGORY,
                         int pictures = BENCH_PICTURES);
