#include "Framebuffer.h"

#include "RuntimeEnv.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pixdlg
{
namespace
{
constexpr const char* kpszWho = "CFramebuffer";
constexpr const char* kpszRegularFont = "/usr/share/fonts/pixdlg/lr.tf";
constexpr const char* kpszBoldFont = "/usr/share/fonts/pixdlg/lb.tf";

// A file standing in for the device: the geometry comes from the runtime
// environment, laid out as the board's driver reports it.
void fileScreenInfo(fb_var_screeninfo& var, fb_fix_screeninfo& fix)
{
    const auto geometry = Qor_Engine::RuntimeEnv::frameBufferGeometry();
    var = fb_var_screeninfo{};
    var.xres = var.xres_virtual = geometry.uWidth;
    var.yres = var.yres_virtual = geometry.uHeight;
    var.bits_per_pixel = geometry.uBitsPerPixel;
    if (geometry.uBitsPerPixel == 32)
    {
        var.blue = {0, 8, 0};
        var.green = {8, 8, 0};
        var.red = {16, 8, 0};
    }
    fix = fb_fix_screeninfo{};
    std::strncpy(fix.id, "file", sizeof(fix.id) - 1);
    fix.type = FB_TYPE_PACKED_PIXELS;
    fix.visual = FB_VISUAL_TRUECOLOR;
    fix.line_length = geometry.uWidth * ((geometry.uBitsPerPixel + 7) / 8);
    fix.smem_len = fix.line_length * geometry.uHeight;
}
}  // namespace

CFramebuffer::CFramebuffer(const char* pszDevice)
{
    open(pszDevice);
    if (!isMapped())
        return;
    try
    {
        m_RegularFont.ReadFont(Qor_Engine::RuntimeEnv::path(kpszRegularFont).c_str());
        m_BoldFont.ReadFont(Qor_Engine::RuntimeEnv::path(kpszBoldFont).c_str());
    }
    catch (...)
    {
        release();  // the destructor does not run for a throwing constructor
        throw;
    }
}

CFramebuffer::~CFramebuffer()
{
    release();
}

size_t CFramebuffer::mappedBytes() const
{
    return static_cast<size_t>(m_iBytesPerPixel) * m_VarInfo.xres_virtual * m_VarInfo.yres_virtual;
}

void CFramebuffer::open(const char* pszDevice)
{
    if (pszDevice == nullptr)
        return;
    const std::string strPath = Qor_Engine::RuntimeEnv::path(pszDevice);
    // Close-on-exec from the start: a host that forks and execs must not
    // hand the screen to its child.
    const int iFd = ::open(strPath.c_str(), O_RDWR | O_CLOEXEC);
    if (iFd < 0)
    {
        // The path opened, under the root: the name alone hides where it was looked for.
        std::printf("%s: can't access frame buffer device at %s\n", kpszWho, strPath.c_str());
        std::fflush(stdout);
        return;
    }
    struct stat st{};
    const bool bFile = ::fstat(iFd, &st) == 0 && S_ISREG(st.st_mode);
    if (bFile)
        fileScreenInfo(m_VarInfo, m_FixInfo);
    else
    {
        int iResult = ::ioctl(iFd, FBIOGET_VSCREENINFO, &m_VarInfo);
        if (iResult < 0)
        {
            std::printf("%s: cannot access variable screen info from %s: %d\n", kpszWho, strPath.c_str(), iResult);
            std::fflush(stdout);
            ::close(iFd);
            m_VarInfo = {};
            return;
        }
        iResult = ::ioctl(iFd, FBIOGET_FSCREENINFO, &m_FixInfo);
        if (iResult < 0)
        {
            std::printf("%s: cannot access fixed screen info from %s: %d\n", kpszWho, strPath.c_str(), iResult);
            std::fflush(stdout);
            ::close(iFd);
            m_VarInfo = {};
            m_FixInfo = {};
            return;
        }
    }
    // Every drawing operation writes 32-bit words with a stride of
    // xres_virtual: a narrower pixel would put them past the mapping.
    if (m_VarInfo.bits_per_pixel != 32)
    {
        std::printf("%s: frame buffer %s has %u bits per pixel, only 32 can be drawn\n", kpszWho, strPath.c_str(),
                    m_VarInfo.bits_per_pixel);
        std::fflush(stdout);
        ::close(iFd);
        m_VarInfo = {};
        m_FixInfo = {};
        return;
    }
    m_iBytesPerPixel = static_cast<int>((m_VarInfo.bits_per_pixel + 7) / 8);
    m_strDevice = pszDevice;
    const uint64_t u64Bytes = 4ull * m_VarInfo.xres_virtual * m_VarInfo.yres_virtual;
    const bool bSizeFits = u64Bytes > 0 && u64Bytes <= SIZE_MAX && m_VarInfo.xres_virtual <= INT_MAX &&
                           m_VarInfo.yres_virtual <= INT_MAX;
    const size_t uBytes = bSizeFits ? static_cast<size_t>(u64Bytes) : 0;
    // A file shorter than the screen would fault on the first pixel past its
    // end instead of failing here.
    void* p = MAP_FAILED;
    if (bSizeFits && (!bFile || static_cast<uint64_t>(st.st_size) >= u64Bytes))
        p = ::mmap(nullptr, uBytes, PROT_READ | PROT_WRITE, MAP_SHARED, iFd, 0);
    if (p == MAP_FAILED)
    {
        std::printf("%s: cannot map frame buffer %s to memory\n", kpszWho, strPath.c_str());
        std::fflush(stdout);
        m_strDevice.clear();
        m_VarInfo = {};
        m_FixInfo = {};
        ::close(iFd);
        return;
    }
    m_iFd = iFd;
    m_pu32Memory = static_cast<uint32_t*>(p);
}

void CFramebuffer::release()
{
    if (m_pu32Memory != nullptr)
        ::munmap(m_pu32Memory, mappedBytes());
    m_pu32Memory = nullptr;
    m_strDevice.clear();
    if (m_iFd >= 0)
        ::close(m_iFd);
    m_iFd = -1;
    m_VarInfo = {};
    m_FixInfo = {};
}

std::unique_ptr<CCanvas> CFramebuffer::CreateCanvas(int iX, int iY, int iWidth, int iHeight)
{
    auto pCanvas = std::make_unique<CCanvas>(iX, iY, iWidth, iHeight);
    pCanvas->SaveBackground(m_pu32Memory, getWidth(), getHeight());
    return pCanvas;
}

int CFramebuffer::Refresh(CCanvas& canvas)
{
    if (!isMapped())
        return -2;
    canvas.Refresh();
    if (!canvas.isShown())
        canvas.SaveBackground(m_pu32Memory, getWidth(), getHeight());
    return canvas.Paint(m_pu32Memory, getWidth(), getHeight());
}
}  // namespace Pixdlg
