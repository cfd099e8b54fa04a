#pragma once
// Console output, fatal errors and the millisecond tick of the kit. Part of
// the rte group; include "kit/rte/Rte.h".

#include "kit/rte/RteObject.h"
#include "kit/rte/RteString.h"

#include <cstdint>
#include <type_traits>

// Supplied by the program (its board support): writes one byte of console
// output. Every line the kit prints goes through it, UTF-8 encoded.
void EwBspConsolePutCharacter(unsigned char ucCharacter);

// Misuse a program cannot go on from: prints the text, a line break and
// "PANIC: System halted", then ends the program with status 1.
[[noreturn]] void EwThrow(const KitString& text);
[[noreturn]] void EwThrow(const char* pszText);

// Index check of the fixed arrays: an index outside 0..iSize-1 prints
// "[FATAL ERROR in <file>:<line>] Array index <i> out of bounds <size>" and
// then halts as EwThrow does.
int32_t KitCheckIndex(int32_t iIndex, int32_t iSize, const char* pszFile, int iLine);
#define KIT_CHECKED_INDEX(index, size) KitCheckIndex((index), (size), __FILE__, __LINE__)

// One argument of EwTrace.
struct KitTraceArg
{
    enum class EKind
    {
        Text,
        Number,
        Object
    };
    KitTraceArg(const char* psz) : Kind(EKind::Text), Text(psz) {}
    KitTraceArg(const KitString& s) : Kind(EKind::Text), Text(s) {}
    template <class N, std::enable_if_t<std::is_integral_v<N>, int> = 0>
    KitTraceArg(N n) : Kind(EKind::Number), Number(static_cast<int64_t>(n))
    {
    }
    template <class O, std::enable_if_t<std::is_base_of_v<KitObject, O>, int> = 0>
    KitTraceArg(O* p) : Kind(EKind::Object), Object(p)
    {
    }

    EKind Kind;
    KitString Text;
    int64_t Number = 0;
    const KitObject* Object = nullptr;
};

namespace kit_detail
{
void Trace(const char* pszFormat, const KitTraceArg* pArgs, size_t uCount);
}

// A trace line: "%s" a text, "%i" a number, "%*" an object (its type name
// and address, or "null"), "%%" a percent sign; a line break follows.
template <class... A>
void EwTrace(const char* pszFormat, const A&... args)
{
    const KitTraceArg aArgs[sizeof...(A) + 1] = {KitTraceArg(args)..., KitTraceArg("")};
    kit_detail::Trace(pszFormat, aArgs, sizeof...(A));
}

// Milliseconds of a monotonic clock, wrapping at 2^32; the kit's timers and
// the touch driver count in them. Tests replace the source.
uint32_t KitGetTicks() noexcept;
// nullptr restores the system's monotonic clock.
void KitSetTickSource(uint32_t (*pfnSource)());
