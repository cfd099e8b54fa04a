#include "BoardSupport.h"

#include "fb/FrameBufferDevice.h"

#include <algorithm>
#include <cstdio>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
Qor_Engine::CFrameBufferDevice g_FbDev;
fb_fix_screeninfo g_FixInfo{};
fb_var_screeninfo g_VarInfo{};
int32_t g_DisplayWidth = 0;
int32_t g_DisplayHeight = 0;
uint8_t* g_pMapping = nullptr;
size_t g_uMapped = 0;
void* g_DoubleBufferAddr = nullptr;
// The band splitter of the partial update modes.
int32_t g_BandRows = 0;
int32_t g_RowsLeft = 0;
KitRect g_BandRect{};
}  // namespace

bool EwBspDisplayInit(DisplayInfo* pInfo)
{
    if (!g_FbDev.open(EwBspDisplayDevicePath()))
    {
        std::printf("EwBspDisplayInit: failed to open framebuffer device.\n");
        return false;
    }
    g_FbDev.getFixedInfo(g_FixInfo);
    g_FbDev.getVariableInfo(g_VarInfo);
    g_VarInfo.xoffset = 0;
    g_VarInfo.yoffset = 0;
    g_FbDev.pan(g_VarInfo);
    if (g_VarInfo.bits_per_pixel < 32 || g_VarInfo.bits_per_pixel > 39)
    {
        std::printf("EwBspDisplayInit: Color format of Graphics Engine does not fit to framebuffer!");
        g_FbDev.close();
        return false;
    }
    g_VarInfo.xres_virtual = g_VarInfo.xres;
    g_VarInfo.yres_virtual = g_VarInfo.yres * 2;
    g_FbDev.putVariableInfo(g_VarInfo);
    g_FbDev.getFixedInfo(g_FixInfo);
    g_uMapped = static_cast<size_t>(g_FixInfo.line_length) * g_VarInfo.yres * 2;
    // Both frames are drawn into from the first frame on: mapped in at once,
    // not a fault per page as the first frames reach them.
    void* p = ::mmap(nullptr, g_uMapped, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, g_FbDev.fd(), 0);
    if (p == MAP_FAILED || p == nullptr)
    {
        std::printf("EwBspDisplayInit: Cannot access framebuffer!");
        g_FbDev.close();
        return false;
    }
    g_pMapping = static_cast<uint8_t*>(p);
    g_DoubleBufferAddr = g_pMapping + static_cast<size_t>(g_FixInfo.line_length) * g_VarInfo.yres;
    g_DisplayWidth = static_cast<int32_t>(g_VarInfo.xres);
    g_DisplayHeight = static_cast<int32_t>(g_VarInfo.yres);
    pInfo->FrameBuffer = g_pMapping;
    pInfo->DoubleBuffer = g_DoubleBufferAddr;
    pInfo->BufferWidth = g_DisplayWidth;
    pInfo->BufferHeight = g_DisplayHeight;
    pInfo->DisplayWidth = g_DisplayWidth;
    pInfo->DisplayHeight = g_DisplayHeight;
    pInfo->UpdateMode = 0;
    pInfo->Context = nullptr;
    return true;
}

void EwBspDisplayDone()
{
    if (g_pMapping)
        ::munmap(g_pMapping, g_uMapped);
    g_pMapping = nullptr;
    g_FbDev.close();
}

void EwBspDisplayCommitBuffer(void* pBuffer)
{
    g_VarInfo.yoffset = pBuffer == g_DoubleBufferAddr ? static_cast<uint32_t>(g_DisplayHeight) : 0;
    g_FbDev.pan(g_VarInfo);
}

void EwBspDisplayWaitForCompletion()
{
    g_FbDev.waitForVsync();
}

bool EwBspDisplayGetUpdateArea(KitRect* pRect)
{
    // Bands of about 28800 pixels for the partial update modes; the normal
    // mode this display reports never asks.
    if (g_RowsLeft <= 0)
    {
        const int32_t iWidth = pRect->Point2.X - pRect->Point1.X;
        if (iWidth <= 0 || pRect->Point2.Y <= pRect->Point1.Y)
            return false;
        g_BandRect = *pRect;
        g_BandRows = std::max<int32_t>(1, 28800 / iWidth);
        g_RowsLeft = pRect->Point2.Y - pRect->Point1.Y;
    }
    const int32_t iRows = std::min(g_BandRows, g_RowsLeft);
    const int32_t iTop = g_BandRect.Point2.Y - g_RowsLeft;
    *pRect = EwNewRect(g_BandRect.Point1.X, iTop, g_BandRect.Point2.X, iTop + iRows);
    g_RowsLeft -= iRows;
    return true;
}
