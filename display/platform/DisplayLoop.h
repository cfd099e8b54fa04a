#pragma once
// What the main loops of the two display programs share: the start-up
// lines, the key repeat, the touch events, the redraw under the drawing lock,
// the idle sleep and the system information. What differs (the order of the
// start-up steps, whether input is taken in a pass, the link) stays in each
// program (Frontis.cpp, system-display/src/Pavo.cpp). GUI thread only.

#include "BoardSupport.h"

#include <cstdint>

// The start of either program's main: SIGPIPE ignored (its steps go to
// standard output, and a reader of it that went away must not end the
// display without its teardown), the program's instance lock taken (a second
// copy on the same root or IPC prefix would take this one's queue and socket
// files), then SIGTERM and SIGINT handed to pfnTerminate. False, with the
// refusal on standard error, when another copy holds the lock.
bool DisplayLoop_ClaimProgram(const char* pszProgram, void (*pfnTerminate)(int));

// A start-up step's label, padded to iWidth, then its outcome: "[OK]" or
// "[failed]"; bOk is handed back.
void DisplayLoop_Label(const char* pszText, int iWidth);
bool DisplayLoop_Result(bool bOk);

// The key the loop last saw and the time of its last press or repeat.
struct SDisplayLoopKeys
{
    uint8_t Previous = 0;
    uint64_t PressTime = 0;
};
// Hands the key now down (0: none) to the root: a new key is pressed at once,
// a held one again every 750 ms, a key taking over from another releases it
// and is pressed on the first key's rhythm, a key let go is released. True
// when the root did anything with it.
bool DisplayLoop_Keys(CoreRoot* pRoot, SDisplayLoopKeys& keys, uint8_t u8Key, uint64_t u64NowMs);
// Drives the root with the touch events read since the last call.
bool DisplayLoop_Touch(CoreRoot* pRoot);
// When the root needs it, redraws its changed area into the viewport's
// off-screen surface and ends the update, holding an exclusive lock on
// iLockFile (when not negative) for the whole of it. The canvas is made at
// the first redraw of a viewport and kept for the next ones: a new one per
// frame would leave one object to reclaim after every frame.
void DisplayLoop_Redraw(CoreRoot* pRoot, KitViewport* pViewport, int iLockFile);
// Lets go of the kept canvas; before the viewport and the kit's heap go.
void DisplayLoop_DoneRedraw();
// The longest an idle pass sleeps: the words the other display program
// writes into the control block (its global shutdown, the system display's
// keep-alive second) announce nothing, so the loop looks at them this often.
inline constexpr int32_t kDisplayLoopIdleWaitMaxMs = 250;
// How long an idle pass sleeps: until the next timer is due or the held
// key's next repeat, at most kDisplayLoopIdleWaitMaxMs. A key, a touch, a
// message or a signal ends the sleep earlier (EwBspWaitForWork).
int32_t DisplayLoop_IdleWaitMs(const SDisplayLoopKeys& keys, uint64_t u64NowMs);

// Milliseconds of the real-time clock, the key repeat's clock.
uint64_t getMillisTimestamp();
// The kit's system information, as both programs print it after start-up.
void DisplayLoop_PrintSystemInfo(const DisplayInfo& info, const void* pMemory, int32_t iMemorySize, int32_t iScreenWidth,
                                 int32_t iScreenHeight);
