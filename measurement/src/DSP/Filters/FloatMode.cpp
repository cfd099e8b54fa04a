/*
 * Switches the calling thread's floating-point control register to flush subnormals to zero, and
 * reads it back to report the mode. The register is chosen when compiling: MXCSR with SSE2, FPCR
 * or FPSCR on ARM. On other targets the setter does nothing and the query returns false.
 */
#include "DSP/Filters/FloatMode.h"

#include <cstdint>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace Qor_Engine
{
namespace DspFloatMode
{
namespace
{
#if defined(__SSE2__)
// MXCSR: flush-to-zero (bit 15) and denormals-are-zero (bit 6).
constexpr uint32_t FLUSH_BITS = (1u << 15) | (1u << 6);
#elif defined(__aarch64__) || (defined(__arm__) && defined(__ARM_FP))
// FPCR / FPSCR: flush-to-zero (bit 24); NEON flushes on 32-bit ARM anyway.
constexpr uint64_t FLUSH_BITS = 1u << 24;
#endif
}  // namespace

void FlushSubnormals()
{
#if defined(__SSE2__)
    // OR-ing into the current value keeps the thread's rounding mode and exception masks.
    _mm_setcsr(_mm_getcsr() | FLUSH_BITS);
#elif defined(__aarch64__)
    uint64_t u64Fpcr = 0;
    asm volatile("mrs %0, fpcr" : "=r"(u64Fpcr));
    asm volatile("msr fpcr, %0" : : "r"(u64Fpcr | FLUSH_BITS));
#elif defined(__arm__) && defined(__ARM_FP)
    uint32_t u32Fpscr = 0;
    asm volatile("vmrs %0, fpscr" : "=r"(u32Fpscr));
    asm volatile("vmsr fpscr, %0" : : "r"(u32Fpscr | static_cast<uint32_t>(FLUSH_BITS)));
#endif
}

bool FlushesSubnormals()
{
#if defined(__SSE2__)
    // Both bits are required, as one covers results and the other inputs.
    return (_mm_getcsr() & FLUSH_BITS) == FLUSH_BITS;
#elif defined(__aarch64__)
    uint64_t u64Fpcr = 0;
    asm volatile("mrs %0, fpcr" : "=r"(u64Fpcr));
    return (u64Fpcr & FLUSH_BITS) != 0;
#elif defined(__arm__) && defined(__ARM_FP)
    uint32_t u32Fpscr = 0;
    asm volatile("vmrs %0, fpscr" : "=r"(u32Fpscr));
    return (u32Fpscr & FLUSH_BITS) != 0;
#else
    return false;
#endif
}
}  // namespace DspFloatMode
}  // namespace Qor_Engine
