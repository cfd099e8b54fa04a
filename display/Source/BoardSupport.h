#pragma once
// Board support of Frontis: keypad and touch panel (a thread each), the
// double-height frame buffer flipped by panning, the console, and the flags
// shared with the system display program through SlaveInfo.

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

// Display.
bool EwBspDisplayInit(DisplayInfo* pInfo);
void EwBspDisplayDone();
bool EwBspDisplayGetUpdateArea(KitRect* pRect);
// The frame-buffer device in use, resolved; the drawing lock is taken on it.
const std::string& EwBspDisplayDevicePath();

// Console.
void EwBspConsoleInit();
void EwBspConsoleDone();

// Shared flags.
void SetGlobalShutdown();
int32_t GetGlobalShutdownVal();
void DeviceScreenLock_set(int32_t iLocked);
int32_t DeviceScreenLock_get();
bool DeviceBacklight_set(int32_t iOn);
int32_t DeviceBacklight_get();
