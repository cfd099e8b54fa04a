#pragma once
// Pavo, the system display program: start-up, the main loop and the end on
// the GUI thread. It draws into the shared frame that Frontis shows while the
// system service has handed the screen over, and talks to PavoCore.

#include "BoardSupport.h"
#include "DisplayLoop.h"

#include <cstdint>

int PavoMain();
bool EwInit();
int EwProcess();
void EwDone();
void EwPrintSystemInfo();

// The classes of the program's screens, popups, menus and reasons, which the
// units are handed rather than name; from EwInit, and from tests that open
// the program's popups. False, with a line naming each, when a system
// screen or a popup id up to kPavoLastPopup has no class: EwInit then
// refuses to start.
bool PavoChooseClasses();
// The loop's root, created by EwInit.
extern CoreRoot* RootObject;
// Tests replace the clock of the key repeat and the idle sleep (nullptr:
// the real ones).
void PavoSetClock(uint64_t (*pfnMillis)());
void PavoSetSleep(void (*pfnSleepMs)(int32_t));
