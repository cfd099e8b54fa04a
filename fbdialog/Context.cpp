/*
 * Loading the library runs PixdlgInit, which installs one handler for two signals and creates an
 * empty context; unloading runs PixdlgCleanup, which undoes both. The saved actions and their
 * installed flags are the state these share with the handler: set-up fills them, the handler reads
 * them to choose what takes the signal next, and cleanup reads them to put the old actions back.
 * The report is built from small writers that use only stack buffers and write().
 */
#include "Context.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <unistd.h>

namespace Pixdlg
{
context* pContext = nullptr;

namespace
{
constexpr int kaiCaught[] = {SIGSEGV, SIGABRT};
// Indexed like kaiCaught and slotOf: 0 is SIGSEGV, 1 is SIGABRT. An entry means something only
// while its installed flag is true.
struct sigaction g_aPrevious[2];
bool g_abInstalled[2] = {false, false};

int slotOf(int iSignal)
{
    return iSignal == SIGSEGV ? 0 : iSignal == SIGABRT ? 1 : -1;
}

// Only async-signal-safe calls below: no stdio, no allocation.
void say(const char* psz)
{
    size_t uLeft = std::strlen(psz);
    while (uLeft > 0)
    {
        // write() may take only part of the text, so the loop goes on from the first byte not yet
        // written.
        const ssize_t n = ::write(STDERR_FILENO, psz, uLeft);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        psz += n;
        uLeft -= static_cast<size_t>(n);
    }
}

void sayNumber(long lValue)
{
    // Digits are filled in from the end. The longest 64-bit value needs 19 digits, a sign and the
    // terminator, 21 bytes.
    char ac[24];
    char* p = ac + sizeof(ac);
    *--p = '\0';
    const bool bNegative = lValue < 0;
    // Negating as unsigned keeps the smallest long defined, where -lValue would overflow. For -11
    // this gives 11, and the sign is added last.
    unsigned long u = bNegative ? 0ul - static_cast<unsigned long>(lValue) : static_cast<unsigned long>(lValue);
    do
        *--p = static_cast<char>('0' + u % 10);
    while ((u /= 10) != 0);
    if (bNegative)
        *--p = '-';
    say(p);
}

void sayHex(uintptr_t u)
{
    // "0x", two digits per byte and the terminator: 19 bytes with 64-bit pointers.
    char ac[2 + 2 * sizeof(uintptr_t) + 1];
    char* p = ac + sizeof(ac);
    *--p = '\0';
    // The body runs once before the test, so a null address prints as 0x0.
    do
        *--p = "0123456789abcdef"[u & 0xF];
    while ((u >>= 4) != 0);
    *--p = 'x';
    *--p = '0';
    say(p);
}
}  // namespace

void handler(int iSignal, siginfo_t* pInfo, void*)
{
    const int iSavedErrno = errno;
    say("Signal caught!\n");
    say("\tSignal number: ");
    sayNumber(iSignal);
    say("\n\tError number:  ");
    sayNumber(pInfo != nullptr ? pInfo->si_errno : 0);
    say("\n\tSignal code:   ");
    sayNumber(pInfo != nullptr ? pInfo->si_code : 0);
    say("\n");
    if (iSignal == SIGABRT)
        say("Abort!\n");
    else if (iSignal == SIGSEGV)
    {
        say("Segmentation fault!\n");
        say("Offending address: ");
        sayHex(reinterpret_cast<uintptr_t>(pInfo != nullptr ? pInfo->si_addr : nullptr));
        say("\n");
    }
    else
    {
        say("Signal: ");
        sayNumber(iSignal);
        say("\n");
    }
    // Returning alone would run the faulting instruction again for ever.
    // The signal stays blocked until we return, so the raise takes effect
    // then, with the handling the host had before (or the default).
    const int iSlot = slotOf(iSignal);
    struct sigaction previous{};
    if (iSlot >= 0 && g_abInstalled[iSlot])
        previous = g_aPrevious[iSlot];
    const bool bPreviousIsOurs = (previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction == handler;
    // An ignored signal would return to the faulting instruction, and our own handler would report
    // again without end; both fall back to the default action.
    if (iSlot < 0 || !g_abInstalled[iSlot] || previous.sa_handler == SIG_IGN || bPreviousIsOurs)
    {
        previous = {};
        previous.sa_handler = SIG_DFL;
    }
    ::sigaction(iSignal, &previous, nullptr);
    ::raise(iSignal);
    errno = iSavedErrno;
}

bool IsContextValid(const context* pCtx)
{
    return pCtx != nullptr && pCtx->pFramebuffer != nullptr && pCtx->pFramebuffer->isMapped();
}

void PixdlgInit()
{
    struct sigaction current{};
    ::sigaction(SIGSEGV, nullptr, &current);
    // Saving our own handler as the previous one would lose the host's.
    const bool bAlreadyOurs = (current.sa_flags & SA_SIGINFO) != 0 && current.sa_sigaction == handler;
    if (!bAlreadyOurs)
    {
        struct sigaction action{};
        action.sa_sigaction = handler;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        for (int i = 0; i < 2; ++i)
            g_abInstalled[i] = ::sigaction(kaiCaught[i], &action, &g_aPrevious[i]) == 0;
    }
    // If allocation fails the pointer stays null, which IsContextValid and PixdlgCleanup both
    // accept.
    pContext = new (std::nothrow) context;
}

void PixdlgCleanup()
{
    if (pContext != nullptr)
    {
        pContext->pFramebuffer.reset();
        pContext->pCanvas.reset();
        pContext->pDialog.reset();
        pContext->pProgress.reset();
        pContext->pMenu.reset();
        pContext->pKeypad.reset();
        delete pContext;
        pContext = nullptr;
    }
    // The handler's code leaves with the library: a later fault must not
    // jump into unmapped memory.
    for (int i = 0; i < 2; ++i)
    {
        struct sigaction current{};
        // Put back only where ours is still in place, so a handler the host installed later
        // survives.
        if (g_abInstalled[i] && ::sigaction(kaiCaught[i], nullptr, &current) == 0 &&
            (current.sa_flags & SA_SIGINFO) != 0 && current.sa_sigaction == handler)
            ::sigaction(kaiCaught[i], &g_aPrevious[i], nullptr);
        g_abInstalled[i] = false;
    }
}

namespace
{
__attribute__((constructor)) void loaded()
{
    PixdlgInit();
}

__attribute__((destructor)) void unloaded()
{
    PixdlgCleanup();
}
}  // namespace
}  // namespace Pixdlg
