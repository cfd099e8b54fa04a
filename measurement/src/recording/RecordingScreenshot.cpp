#include "recording/RecordingScreenshot.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <png.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace Qor_Engine
{
namespace
{
// The PNG structures and the file, released whatever way the write ends.
struct SPngWrite
{
    png_structp pPng = nullptr;
    png_infop pInfo = nullptr;
    FILE* pFile = nullptr;
    ~SPngWrite()
    {
        if (pPng != nullptr)
            png_destroy_write_struct(&pPng, pInfo != nullptr ? &pInfo : nullptr);
        if (pFile != nullptr)
            std::fclose(pFile);
    }
};
}  // namespace

uint8_t CRecordingScreenshot::colourOf(uint32_t u32Pixel, const fb_bitfield& field)
{
    if (field.offset >= 32 || field.length >= 32 || field.length == 0)
        return 0;
    const uint32_t u32Mask = (1u << field.length) - 1u;
    const uint32_t u32Value = (u32Pixel >> field.offset) & (u32Mask & 0xFF);
    return static_cast<uint8_t>(u32Value * 255u / u32Mask);
}

void CRecordingScreenshot::mmapFrameBuffer()
{
    m_iFd = ::open(RuntimeEnv::path(FRAME_BUFFER).c_str(), O_RDWR | O_CLOEXEC);
    if (m_iFd < 0)
        throw CScreenShotException("could not open frame buffer");
    if (RuntimeEnv::frameBufferIoctl(m_iFd, FRAME_BUFFER, FBIOGET_FSCREENINFO, &m_Fix) != 0)
        throw CScreenShotException("could not get frame buffer fix info");
    if (RuntimeEnv::frameBufferIoctl(m_iFd, FRAME_BUFFER, FBIOGET_VSCREENINFO, &m_Var) != 0)
        throw CScreenShotException("could not get frame buffer var info");
    if (m_Var.bits_per_pixel != 16 && m_Var.bits_per_pixel != 24 && m_Var.bits_per_pixel != 32)
        throw CScreenShotException("bits per pixel not supported");
    void* p = ::mmap(nullptr, m_Fix.smem_len, PROT_READ | PROT_WRITE, MAP_SHARED, m_iFd, 0);
    if (p == MAP_FAILED)
        throw CScreenShotException("could not map frame buffer to memeory");
    m_pMap = static_cast<uint8_t*>(p);
    m_MapLength = m_Fix.smem_len;
}

void CRecordingScreenshot::unmapFrameBuffer()
{
    if (m_pMap != nullptr)
        ::munmap(m_pMap, m_MapLength);
    m_pMap = nullptr;
    m_MapLength = 0;
    if (m_iFd >= 0)
        ::close(m_iFd);
    m_iFd = -1;
}

void CRecordingScreenshot::writePngFile(const CRecordingPathSetup::SData& setup)
{
    SPngWrite png;
    png.pPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png.pPng == nullptr)
        throw CScreenShotException("could not allocate PNG write structure");
    png.pInfo = png_create_info_struct(png.pPng);
    if (png.pInfo == nullptr)
        throw CScreenShotException("could not allocate PNG info structure");
    if (setup.MeasIdxFcn == 0)
        m_subIndices[SUBIDX_SCREENSHOT] = 1;
    const std::string strPathname = createRecordingPathname(setup, getSubIndexSelector(setup), 0);
    if (!strPathname.empty())
        png.pFile = std::fopen(RuntimeEnv::path(strPathname).c_str(), "wb");
    if (png.pFile == nullptr)
        throw CScreenShotException("could not open file");

    const uint32_t width = m_Var.xres;
    const uint32_t height = m_Var.yres;
    const uint32_t bytesPerPixel = m_Var.bits_per_pixel / 8;
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    volatile bool bLocked = false;
    // libpng reports its errors by a long jump back here; nothing below
    // owns a resource that the jump would skip.
    if (setjmp(png_jmpbuf(png.pPng)) != 0)
    {
        if (bLocked)
            ::flock(m_iFd, LOCK_UN);
        throw CScreenShotException("error creating PNG");
    }
    png_init_io(png.pPng, png.pFile);
    png_set_IHDR(png.pPng, png.pInfo, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png.pPng, png.pInfo);
    ::flock(m_iFd, LOCK_EX);
    bLocked = true;
    for (uint32_t y = 0; y < height; ++y)
    {
        for (uint32_t x = 0; x < width; ++x)
        {
            const std::size_t pos = static_cast<std::size_t>(bytesPerPixel) * m_Var.xoffset +
                                    static_cast<std::size_t>(m_Fix.line_length) * (m_Var.yoffset + y) +
                                    static_cast<std::size_t>(x) * bytesPerPixel;
            uint32_t u32Pixel = 0;
            if (pos + bytesPerPixel <= m_MapLength)
            {
                if (bytesPerPixel == 2)
                {
                    uint16_t u16 = 0;
                    std::memcpy(&u16, m_pMap + pos, 2);
                    u32Pixel = u16;
                }
                else if (bytesPerPixel == 3)
                    u32Pixel = m_pMap[pos] | (m_pMap[pos + 1] << 8) | (static_cast<uint32_t>(m_pMap[pos + 2]) << 16);
                else
                    std::memcpy(&u32Pixel, m_pMap + pos, 4);
            }
            row[3 * x] = colourOf(u32Pixel, m_Var.red);
            row[3 * x + 1] = colourOf(u32Pixel, m_Var.green);
            row[3 * x + 2] = colourOf(u32Pixel, m_Var.blue);
        }
        png_write_row(png.pPng, row.data());
    }
    ::flock(m_iFd, LOCK_UN);
    bLocked = false;
    png_write_end(png.pPng, nullptr);
    png_destroy_write_struct(&png.pPng, &png.pInfo);
    png.pPng = nullptr;
    png.pInfo = nullptr;
    std::fclose(png.pFile);
    png.pFile = nullptr;
    finalizeFilename();
    CLockFile::PushFile(finalPathname());
}

bool CRecordingScreenshot::write(const CRecordingPathSetup::SData& setup)
{
    try
    {
        mmapFrameBuffer();
        writePngFile(setup);
        unmapFrameBuffer();
        return true;
    }
    catch (const CScreenShotException& e)
    {
        ZEL_LOG(WARNING, "writing screenshot failed: %s", e.what());
        unmapFrameBuffer();
        return false;
    }
}
}  // namespace Qor_Engine
