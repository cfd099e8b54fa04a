#pragma once
// A frame buffer as the display programs and the screenshot writers see it:
// the real device through its ioctls when the path is a character device,
// otherwise a file frame. A file frame is a plain file holding the pixels
// with a small text description beside it ("<path>.info": resolution, bits
// per pixel, colour field offsets, virtual resolution, pan offset), which
// answers the same queries and records panning, so that a reader knows which
// frame is shown. A program that opens it for writing rewrites the pan offset
// in place at each pan (its digits take a fixed width) and the rest of the
// description only when that changes. Paths given here are already resolved (RuntimeEnv::path).

#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include <linux/fb.h>
#include <sys/types.h>

namespace Qor_Engine
{
class CFrameBufferDevice
{
public:
    CFrameBufferDevice() = default;
    ~CFrameBufferDevice();
    CFrameBufferDevice(const CFrameBufferDevice&) = delete;
    CFrameBufferDevice& operator=(const CFrameBufferDevice&) = delete;

    // Opens read-write (or read-only); false when the path cannot be opened
    // or a file frame has no readable description.
    bool open(const std::string& strPath, bool bWritable = true);
    void close();
    bool isOpen() const { return m_iFd >= 0; }
    bool isFileFrame() const { return m_bFile; }
    int fd() const { return m_iFd; }

    bool getFixedInfo(fb_fix_screeninfo& fix) const;
    bool getVariableInfo(fb_var_screeninfo& var) const;
    // A file frame grows to hold the virtual resolution.
    bool putVariableInfo(const fb_var_screeninfo& var);
    bool pan(const fb_var_screeninfo& var);
    bool waitForVsync();

private:
    // Writes the description and keeps it open for the pans.
    bool keepInfo(const std::map<std::string, uint32_t>& info);
    int m_iFd = -1;
    bool m_bFile = false;
    std::string m_strPath;
    // A file frame opened for writing: its description as written, the
    // description file and where the pan offset's digits lie in it.
    std::map<std::string, uint32_t> m_Info;
    int m_iInfoFd = -1;
    off_t m_PanAt = -1;
};

// The description file of a file frame.
std::string fileFrameInfoPath(const std::string& strPath);

// Creates (or replaces) a file frame of w x h pixels: 32 bits are the kit's
// native words 0xAARRGGBB (blue at bit 0), 16 bits RGB565; one frame high
// until a program asks for more.
bool createFileFrame(const std::string& strPath, uint32_t uWidth, uint32_t uHeight, uint32_t uBitsPerPixel);

// The frame that is shown (the one at the pan offset), as 8-bit R, G, B, A
// per pixel; false when the frame buffer cannot be read or has no colour
// format this understands. Holds an exclusive advisory lock on the frame
// buffer while it reads, the lock a display program takes while it draws.
struct SShownFrame
{
    uint32_t uWidth = 0;
    uint32_t uHeight = 0;
    std::vector<uint8_t> rgba;
};
bool readShownFrame(const std::string& strPath, SShownFrame& frame, std::string& strError);
}  // namespace Qor_Engine
