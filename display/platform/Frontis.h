#pragma once
// Frontis, the measurement display program: start-up, the main loop and
// teardown on the GUI thread.

#include "BoardSupport.h"
#include "DisplayLoop.h"

#include <cstdint>

int FrontisMain();
bool EwInit();
int EwProcess();
void EwDone();
void EwPrintSystemInfo();
// The classes of the screens, bars, popups and providers the program shows;
// EwInit calls it before it makes the root, a benchmark of the real frame
// too. False, with a line naming each, when a screen, a control bar or a
// popup id has no class: EwInit then refuses to start.
bool FrontisChooseClasses();

// The loop's root, created by EwInit; tests may put their own in its place.
extern CoreRoot* RootObject;
// Tests replace the clock of the key repeat and the idle sleep (nullptr:
// the real ones).
void FrontisSetClock(uint64_t (*pfnMillis)());
void FrontisSetSleep(void (*pfnSleepMs)(int32_t));
// Tests give the loop the receive queue of a link they set up themselves.
void FrontisSetQueue(int iQueue);
