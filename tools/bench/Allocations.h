#pragma once

#include <cstdint>

/// How many times the program has asked for memory so far, so that a benchmark can show what a step allocates.
std::uint64_t AllocationCount();
