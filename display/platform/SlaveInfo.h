#pragma once
// The control block at the start of the shared object "ShadowFrameBuffer":
// the words both display programs, and the input tool that plays their
// panels, read and write. Apart from the frame code so that a program
// without the GUI kit can read it.

#include <cstddef>
#include <cstdint>

// Fourteen 32-bit words, shared word by word with another process.
struct SlaveInfo
{
    uint32_t KeepAlive;        // slave's monotonic seconds, 0 = never
    uint32_t Active;           // 1: the slave owns keys and touch
    uint32_t DirtyX1;          // changed area, under "/SEM"
    uint32_t DirtyY1;
    uint32_t DirtyX2;          // exclusive
    uint32_t DirtyY2;          // exclusive
    uint32_t Width;            // the slave's frame size
    uint32_t Height;
    uint32_t CommittedFrame;   // 1 or 2, under "/SEMFB"
    uint32_t Reserved9;
    uint32_t Reserved10;
    uint32_t ScreenLock;       // 1: touch screen and keys locked
    uint32_t Backlight;        // 1: on
    uint32_t GlobalShutdown;   // 1: both display programs end
};
static_assert(sizeof(SlaveInfo) == 56);
static_assert(offsetof(SlaveInfo, DirtyX1) == 8 && offsetof(SlaveInfo, CommittedFrame) == 32);
static_assert(offsetof(SlaveInfo, ScreenLock) == 44 && offsetof(SlaveInfo, GlobalShutdown) == 52);

inline constexpr const char* kShadowFrameBufferName = "ShadowFrameBuffer";

// The slave's keep-alive counts while it is less than 3 s old.
constexpr bool SlaveInfo_KeepAliveIsFresh(uint32_t u32KeepAlive, int64_t i64NowSeconds)
{
    const auto iKeepAlive = static_cast<int32_t>(u32KeepAlive);
    return iKeepAlive > 0 && i64NowSeconds - iKeepAlive <= 2;
}
