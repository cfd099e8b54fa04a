#pragma once
// Board support of the two display programs: keypad and touch panel (a
// thread each), the display, the console, and the flags they share through
// SlaveInfo. Keypad, touch, console and flags are one code for both; which
// program owns the input at a time is the form's (BspForm.h). The display is
// each program's own: Frontis's double-height frame buffer flipped by
// panning (BspDisplay.cpp), the system display's shared frame
// (SlaveDisplay.h).

#include "kit/Kit.h"

#include <cstdint>
#include <string>

struct DisplayInfo
{
    void* FrameBuffer = nullptr;
    void* DoubleBuffer = nullptr;
    int32_t BufferWidth = 0;
    int32_t BufferHeight = 0;
    int32_t DisplayWidth = 0;
    int32_t DisplayHeight = 0;
    int32_t UpdateMode = 0;   // always the normal full off-screen mode
    void* Context = nullptr;
};

// Keypad.
void EwBspKeyPadInit();
void EwBspKeyPadDone();
uint8_t EwBspGetKey();
bool Keypad_SlaveView_IsAlive();

// Touch.
struct TouchEvent
{
    int32_t X;
    int32_t Y;
    int32_t Finger;
    int32_t State;   // 1 press, 2 move, 3 release
};
void EwBspTouchInit(int32_t iGuiWidth, int32_t iGuiHeight, int32_t iTouchWidth, int32_t iTouchHeight);
void EwBspTouchDone();
int EwBspTouchGetEvents(TouchEvent** ppEvents);
bool Touch_SlaveView_IsAlive();
// True while the system display is alive and shown (word 1 is 1).
bool EwBspTouchSlaveAliveAndActive();

// Display.
bool EwBspDisplayInit(DisplayInfo* pInfo);
void EwBspDisplayDone();
// Frontis only: bands of a dirty rectangle for partial update modes.
bool EwBspDisplayGetUpdateArea(KitRect* pRect);
// The frame-buffer device in use, resolved; both programs take their
// drawing lock on it.
const std::string& EwBspDisplayDevicePath();

// Console.
void EwBspConsoleInit();
void EwBspConsoleDone();

// The GUI thread's wake-up. The readers raise it whenever they hand the GUI
// a key, a release or a contact, so that an idle main loop sleeps on its
// queue and its next timer instead of looking for input at a fixed rate.
// Raising is safe from any thread and from a signal handler.
void EwBspWakeGui();
// GUI thread, before a pass looks at the input: what is raised after this
// call wakes the next wait.
void EwBspWakeClear();
// GUI thread: waits until the wake-up is raised, the queue (when not
// negative) holds a message, a signal arrives, or iTimeoutMs (negative:
// none) passed. True when it did not time out.
bool EwBspWaitForWork(int iQueue, int32_t iTimeoutMs);

// Shared flags.
void SetGlobalShutdown();
int32_t GetGlobalShutdownVal();
void DeviceScreenLock_set(int32_t iLocked);
int32_t DeviceScreenLock_get();
bool DeviceBacklight_set(int32_t iOn);
int32_t DeviceBacklight_get();
