#pragma once
// What the display shows, stored as a PNG file in the measurement folder (or
// in "#General_Screenshots" for the general screens): the frame buffer is
// mapped, every pixel turned into 8-bit RGB by its field offsets and
// lengths, and the image written through libpng. Recording thread only.

#include "recording/FileCtrl.h"
#include "recording/LockFile.h"

#include <cstdint>
#include <exception>
#include <linux/fb.h>
#include <string>

namespace Qor_Engine
{
class CScreenShotException : public std::exception
{
public:
    explicit CScreenShotException(const char* pszText) : m_pszText(pszText) {}
    const char* what() const noexcept override { return m_pszText; }

private:
    const char* m_pszText;
};

class CRecordingScreenshot : public CFileCtrlBase, public CLockFile
{
public:
    static constexpr const char* FRAME_BUFFER = "/dev/fb0";

    ~CRecordingScreenshot() override { unmapFrameBuffer(); }

    std::string getIndividualFileName() const override { return "screenshot"; }
    std::string getFileNameExtension() const override { return "png"; }
    using CFileCtrlBase::getSubIndexSelector;
    ESubIndexSel getSubIndexSelector(const CRecordingPathSetup::SData& setup) const
    {
        return setup.ScreensFolder != 0 ? SUBIDX_NONE : SUBIDX_SCREENSHOT;
    }

    bool write(const CRecordingPathSetup::SData& setup);
    void mmapFrameBuffer();
    void writePngFile(const CRecordingPathSetup::SData& setup);
    void unmapFrameBuffer();

    // The 8-bit value of a colour field of a pixel.
    static uint8_t colourOf(uint32_t u32Pixel, const fb_bitfield& field);

private:
    int m_iFd = -1;
    uint8_t* m_pMap = nullptr;
    std::size_t m_MapLength = 0;
    fb_fix_screeninfo m_Fix{};
    fb_var_screeninfo m_Var{};
};
}  // namespace Qor_Engine
