#pragma once
// The library's one global context behind the C interface, its set-up when
// the library is loaded and its tear-down when it is unloaded.

#include "Canvas.h"
#include "Framebuffer.h"
#include "Keypad.h"
#include "Windows.h"

#include <csignal>
#include <memory>

namespace Pixdlg
{
// Owns what is in its slots. The keypad is shared with the dialog and the
// menu that were made while it was in its slot.
struct context
{
    std::unique_ptr<CFramebuffer> pFramebuffer;
    std::unique_ptr<CCanvas> pCanvas;
    std::unique_ptr<CDialog> pDialog;
    std::unique_ptr<CMenu> pMenu;
    std::unique_ptr<CProgress> pProgress;
    std::shared_ptr<CKeypad> pKeypad;
};

extern context* pContext;

// A context that exists and holds a mapped frame buffer.
bool IsContextValid(const context* pCtx);

// Run by the loader: crash report handlers for SIGSEGV and SIGABRT, and an
// empty context.
void PixdlgInit();
// Run at unloading: everything in the context, then the context; the
// previous signal handlers are put back, since ours goes with the library.
void PixdlgCleanup();

// The crash report on standard error; then the signal's previous handling,
// so the process ends by it instead of faulting again.
void handler(int iSignal, siginfo_t* pInfo, void* pContextData);

}  // namespace Pixdlg
