#pragma once
// Sixteen bytes looked at together where the processor has SSE2, as every x86-64 one has; the
// readings of the input and of the new file fall back on one byte at a time elsewhere.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ORVALIS_SSE2 1
#endif
