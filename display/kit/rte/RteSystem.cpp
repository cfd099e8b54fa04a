/*
 * Provides the kit's fatal stops, trace output and millisecond clock. Panic and trace texts leave
 * as UTF-8 through Put, one byte at a time to the board's console function. Both EwThrow forms and
 * a failed index check print their reason first and then end the process in Halt, so they do not
 * return to the caller.
 */
#include "kit/rte/RteInternal.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <unistd.h>

namespace
{
uint32_t (*g_pfnTickSource)() = nullptr;

void Put(std::string_view text)
{
    for (char c : text)
        EwBspConsolePutCharacter(static_cast<unsigned char>(c));
}

[[noreturn]] void Halt()
{
    Put("PANIC: System halted\n");
    // The display may be half drawn and objects half built: no destructors
    // run, only what was printed is flushed.
    std::fflush(nullptr);
    _exit(1);
}
}   // namespace

void EwThrow(const KitString& text)
{
    Put(text.ToUtf8());
    Put("\n");
    Halt();
}

void EwThrow(const char* pszText)
{
    EwThrow(KitString(pszText));
}

int32_t KitCheckIndex(int32_t iIndex, int32_t iSize, const char* pszFile, int iLine)
{
    // Handing the index back lets the check stand directly inside a subscript expression.
    if (iIndex >= 0 && iIndex < iSize)
        return iIndex;
    char line[512];
    std::snprintf(line, sizeof line, "[FATAL ERROR in %s:%d] Array index %d out of bounds %d\n", pszFile, iLine, iIndex, iSize);
    Put(line);
    Halt();
}

void kit_detail::Trace(const char* pszFormat, const KitTraceArg* pArgs, size_t uCount)
{
    std::string out;
    size_t uNext = 0;
    for (const char* p = pszFormat ? pszFormat : ""; *p; ++p)
    {
        // Other letters are no directives: "%d" is printed as written and uses up no argument.
        // Looking at p[1] is fine for a percent sign at the very end, where it reads the
        // terminator.
        const bool bDirective = p[0] == '%' && (p[1] == 's' || p[1] == 'i' || p[1] == '*');
        if (p[0] == '%' && p[1] == '%')
        {
            out.push_back('%');
            ++p;
            continue;
        }
        if (!bDirective)
        {
            out.push_back(*p);
            continue;
        }
        ++p;
        if (uNext >= uCount)
            continue;   // a directive without an argument prints nothing
        // Each argument prints as what it is, whatever letter asked for it.
        const KitTraceArg& arg = pArgs[uNext++];
        switch (arg.Kind)
        {
        case KitTraceArg::EKind::Text:
            out += arg.Text.ToUtf8();
            break;
        case KitTraceArg::EKind::Number:
            out += std::to_string(arg.Number);
            break;
        case KitTraceArg::EKind::Object:
            if (arg.Object)
            {
                char buf[64];
                std::snprintf(buf, sizeof buf, " (%p)", static_cast<const void*>(arg.Object));
                out += arg.Object->GetClass()->TypeName;
                out += buf;
            }
            else
                out += "null";
            break;
        }
    }
    out.push_back('\n');
    Put(out);
}

uint32_t KitGetTicks() noexcept
{
    if (g_pfnTickSource)
        return g_pfnTickSource();
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // The count wraps to 0 after 2^32 ms, about 49.7 days; unsigned subtraction of two readings
    // still gives the right interval across one wrap.
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}

void KitSetTickSource(uint32_t (*pfnSource)())
{
    g_pfnTickSource = pfnSource;
}
