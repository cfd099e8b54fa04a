/*
 * Serves two kinds of frame buffer through one class: a character device, whose requests go on as
 * ioctls, and a plain file, whose answers come from key and number pairs in a text beside it.
 * createFileFrame makes the file and its text; open tells the kinds apart and, for a writable
 * file, has keepInfo rewrite the text and hold it open. Queries on a file read the text afresh, so
 * they see what another object has panned, while a writer's pan relies on its own copy.
 * readShownFrame builds on this: it locks the buffer, copies the rows at the pan offset and turns
 * them into RGBA.
 */
#include "fb/FrameBufferDevice.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
using InfoMap = std::map<std::string, uint32_t>;

// Reading stops at the first pair that does not parse and keeps the pairs before it; a repeated
// key takes its last value. Only the three keys that give the frame its size are required, the
// others read as 0 through value().
bool readInfo(const std::string& strPath, InfoMap& info)
{
    std::ifstream in(fileFrameInfoPath(strPath));
    if (!in)
        return false;
    std::string strKey;
    uint32_t uValue = 0;
    while (in >> strKey >> uValue)
        info[strKey] = uValue;
    return info.count("xres") && info.count("yres") && info.count("bits_per_pixel");
}

// The pan offset's digits take a fixed width, so that a pan rewrites them in
// place (trailing blanks are white space to every reader of the format).
constexpr int kPanDigits = 10;

std::string panDigits(uint32_t uOffset)
{
    char acDigits[kPanDigits + 1] = {};
    // 800 becomes "800" and seven blanks. The largest 32-bit value, 4294967295, has exactly ten
    // digits, so no offset is cut.
    std::snprintf(acDigits, sizeof(acDigits), "%-10u", uOffset);
    return std::string(acDigits, kPanDigits);
}

// Written beside and renamed over, so a reader never sees half a description.
// pPanAt: where the pan offset's digits begin in the file.
bool writeInfo(const std::string& strPath, const InfoMap& info, off_t* pPanAt = nullptr)
{
    std::string strText;
    for (const auto& [strKey, uValue] : info)
    {
        strText += strKey + ' ';
        if (strKey == "yoffset")
        {
            // The keys come out in sorted order, and those before this one (xres, for instance)
            // vary in width, so the position holds only for the text built here. Without a yoffset
            // key it is left as the caller set it.
            if (pPanAt)
                *pPanAt = static_cast<off_t>(strText.size());
            strText += panDigits(uValue);
        }
        else
            strText += std::to_string(uValue);
        strText += '\n';
    }
    const std::string strInfo = fileFrameInfoPath(strPath);
    const std::string strTemp = strInfo + ".new";
    {
        // The block closes the stream before the rename, and the flush brings a write error to
        // light while the former description is still in place.
        std::ofstream out(strTemp, std::ios::trunc);
        if (!out)
            return false;
        out << strText;
        if (!out.flush())
            return false;
    }
    return std::rename(strTemp.c_str(), strInfo.c_str()) == 0;
}

uint32_t value(const InfoMap& info, const char* pszKey)
{
    const auto it = info.find(pszKey);
    return it == info.end() ? 0 : it->second;
}

void toVariable(const InfoMap& info, fb_var_screeninfo& var)
{
    var = fb_var_screeninfo{};
    var.xres = value(info, "xres");
    var.yres = value(info, "yres");
    var.xres_virtual = value(info, "xres_virtual");
    var.yres_virtual = value(info, "yres_virtual");
    var.xoffset = value(info, "xoffset");
    var.yoffset = value(info, "yoffset");
    var.bits_per_pixel = value(info, "bits_per_pixel");
    // The description holds only the offsets of the colour fields; their lengths follow from the
    // depth: 8 bits each from 32 bits up, otherwise 5, 6 and 5 with no alpha.
    const bool b32 = var.bits_per_pixel >= 32;
    var.red = {value(info, "red_offset"), b32 ? 8u : 5u, 0};
    var.green = {value(info, "green_offset"), b32 ? 8u : 6u, 0};
    var.blue = {value(info, "blue_offset"), b32 ? 8u : 5u, 0};
    var.transp = {value(info, "transp_offset"), b32 ? 8u : 0u, 0};
}

// Bytes per row without padding, the bits rounded up to whole bytes: 480 pixels of 32 bits give
// 1920, 320 of 16 bits give 640.
uint32_t lineLength(const InfoMap& info)
{
    return value(info, "xres") * ((value(info, "bits_per_pixel") + 7) / 8);
}
}  // namespace

std::string fileFrameInfoPath(const std::string& strPath)
{
    return strPath + ".info";
}

CFrameBufferDevice::~CFrameBufferDevice()
{
    close();
}

// An object can be opened again: what it held is closed first, and after a failure it stays
// closed.
bool CFrameBufferDevice::open(const std::string& strPath, bool bWritable)
{
    close();
    const int iFd = ::open(strPath.c_str(), (bWritable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (iFd < 0)
        return false;
    struct stat st{};
    if (::fstat(iFd, &st) != 0)
    {
        ::close(iFd);
        return false;
    }
    m_bFile = !S_ISCHR(st.st_mode);
    InfoMap info;
    if (m_bFile && !readInfo(strPath, info))
    {
        ::close(iFd);
        return false;
    }
    // Both members must be set before keepInfo, which builds the description's path from
    // m_strPath; close() can then undo everything if it fails.
    m_iFd = iFd;
    m_strPath = strPath;
    // The rewrite also brings a description with a short "yoffset 0" to the fixed width; without
    // that, a pan's ten characters would run over the lines after it.
    if (m_bFile && bWritable && !keepInfo(info))
    {
        close();
        return false;
    }
    return true;
}

void CFrameBufferDevice::close()
{
    if (m_iFd >= 0)
        ::close(m_iFd);
    m_iFd = -1;
    if (m_iInfoFd >= 0)
        ::close(m_iInfoFd);
    m_iInfoFd = -1;
    m_Info.clear();
}

// writeInfo renames a new file into place, so a descriptor kept from before would patch a file
// that readers no longer find under the path. That is why it is closed and opened anew at each
// rewrite, together with m_Info and m_PanAt.
bool CFrameBufferDevice::keepInfo(const std::map<std::string, uint32_t>& info)
{
    if (m_iInfoFd >= 0)
        ::close(m_iInfoFd);
    m_iInfoFd = -1;
    off_t panAt = -1;
    if (!writeInfo(m_strPath, info, &panAt) || panAt < 0)
        return false;
    m_iInfoFd = ::open(fileFrameInfoPath(m_strPath).c_str(), O_WRONLY | O_CLOEXEC);
    m_Info = info;
    m_PanAt = panAt;
    return m_iInfoFd >= 0;
}

bool CFrameBufferDevice::getFixedInfo(fb_fix_screeninfo& fix) const
{
    if (m_iFd < 0)
        return false;
    if (!m_bFile)
        return ::ioctl(m_iFd, FBIOGET_FSCREENINFO, &fix) == 0;
    InfoMap info;
    if (!readInfo(m_strPath, info))
        return false;
    fix = fb_fix_screeninfo{};
    std::strncpy(fix.id, "file", sizeof(fix.id) - 1);
    fix.type = FB_TYPE_PACKED_PIXELS;
    fix.visual = FB_VISUAL_TRUECOLOR;
    fix.line_length = lineLength(info);
    // The larger height counts, so a description without yres_virtual still covers the visible
    // rows.
    fix.smem_len = fix.line_length * std::max(value(info, "yres_virtual"), value(info, "yres"));
    return true;
}

bool CFrameBufferDevice::getVariableInfo(fb_var_screeninfo& var) const
{
    if (m_iFd < 0)
        return false;
    if (!m_bFile)
        return ::ioctl(m_iFd, FBIOGET_VSCREENINFO, &var) == 0;
    InfoMap info;
    if (!readInfo(m_strPath, info))
        return false;
    toVariable(info, var);
    return true;
}

bool CFrameBufferDevice::putVariableInfo(const fb_var_screeninfo& var)
{
    if (m_iFd < 0)
        return false;
    if (!m_bFile)
        return ::ioctl(m_iFd, FBIOPUT_VSCREENINFO, &var) == 0;
    InfoMap info;
    if (!readInfo(m_strPath, info))
        return false;
    // Only the virtual resolution and the pan offset change; the screen and
    // its colour format are the file frame's own.
    if (var.xres_virtual < info["xres"] || var.yres_virtual < info["yres"] || var.xres_virtual != info["xres"])
        return false;
    info["xres_virtual"] = var.xres_virtual;
    info["yres_virtual"] = var.yres_virtual;
    // Widened before the multiplication, so the size is not computed in 32 bits. The file only
    // grows, and the rows added read as zero; a smaller virtual height leaves its length alone.
    const off_t size = static_cast<off_t>(lineLength(info)) * var.yres_virtual;
    struct stat st{};
    if (::fstat(m_iFd, &st) != 0 || (st.st_size < size && ::ftruncate(m_iFd, size) != 0))
        return false;
    if (var.yoffset + info["yres"] > var.yres_virtual)
        return false;
    info["xoffset"] = var.xoffset;
    info["yoffset"] = var.yoffset;
    // A writer goes through keepInfo so that its cached copy, descriptor and digit position match
    // the new file.
    if (m_iInfoFd >= 0)
        return keepInfo(info);
    return writeInfo(m_strPath, info);
}

bool CFrameBufferDevice::pan(const fb_var_screeninfo& var)
{
    if (m_iFd < 0)
        return false;
    if (!m_bFile)
        return ::ioctl(m_iFd, FBIOPAN_DISPLAY, &var) == 0;
    // A pan comes with every frame: the writer checks it against the
    // description it wrote and rewrites only the offset's digits, in place.
    // A reader that must see the offset that goes with the pixels takes the
    // frame's lock, which the drawing program holds across its pan.
    InfoMap info;
    if (m_iInfoFd < 0 && !readInfo(m_strPath, info))
        return false;
    InfoMap& shown = m_iInfoFd >= 0 ? m_Info : info;
    const uint32_t uVirtual = std::max(shown["yres_virtual"], shown["yres"]);
    // The whole screen must fit below the offset: with 3 rows shown of 6, offset 3 passes and 4
    // does not. Sideways panning is refused.
    if (var.yoffset + shown["yres"] > uVirtual || var.xoffset != 0)
        return false;
    if (m_iInfoFd < 0)
    {
        info["yoffset"] = var.yoffset;
        return writeInfo(m_strPath, info);
    }
    if (shown["yoffset"] == var.yoffset)
        return true;
    const std::string strDigits = panDigits(var.yoffset);
    if (::pwrite(m_iInfoFd, strDigits.data(), strDigits.size(), m_PanAt) != static_cast<ssize_t>(strDigits.size()))
        return false;
    // Updated only after a full write; otherwise the comparison above would take a repeated
    // request for done after a failed one.
    shown["yoffset"] = var.yoffset;
    return true;
}

bool CFrameBufferDevice::waitForVsync()
{
    if (m_iFd < 0)
        return false;
    // A file has no refresh to wait for, so a caller gets no pacing from this call.
    if (m_bFile)
        return true;
    uint32_t uScreen = 0;
    return ::ioctl(m_iFd, FBIO_WAITFORVSYNC, &uScreen) == 0;
}

bool createFileFrame(const std::string& strPath, uint32_t uWidth, uint32_t uHeight, uint32_t uBitsPerPixel)
{
    InfoMap info{{"xres", uWidth},
                 {"yres", uHeight},
                 {"xres_virtual", uWidth},
                 {"yres_virtual", uHeight},
                 {"xoffset", 0},
                 {"yoffset", 0},
                 {"bits_per_pixel", uBitsPerPixel}};
    if (uBitsPerPixel >= 32)
    {
        info["blue_offset"] = 0;
        info["green_offset"] = 8;
        info["red_offset"] = 16;
        info["transp_offset"] = 24;
    }
    else
    {
        // The fields adjoin from bit 0: blue 5 bits, green 6 from bit 5, red 5 from bit 11. These
        // offsets must agree with the lengths toVariable gives.
        info["blue_offset"] = 0;
        info["green_offset"] = 5;
        info["red_offset"] = 11;
        info["transp_offset"] = 0;
    }
    // A fresh root has no dev folder yet.
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(strPath).parent_path();
    // The error code keeps this from throwing; a folder that could not be made shows as a failed
    // open below.
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    const int iFd = ::open(strPath.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (iFd < 0)
        return false;
    const bool bSized = ::ftruncate(iFd, static_cast<off_t>(lineLength(info)) * uHeight) == 0;
    ::close(iFd);
    return bSized && writeInfo(strPath, info);
}

// On failure strError is set and frame is left as it was.
bool readShownFrame(const std::string& strPath, SShownFrame& frame, std::string& strError)
{
    CFrameBufferDevice device;
    if (!device.open(strPath, false))
    {
        strError = "cannot open frame buffer " + strPath + ": " + std::strerror(errno);
        return false;
    }
    fb_var_screeninfo var{};
    fb_fix_screeninfo fix{};
    if (!device.getVariableInfo(var) || !device.getFixedInfo(fix))
    {
        strError = "cannot read the screen information of " + strPath;
        return false;
    }
    if (var.bits_per_pixel != 32 || var.red.length != 8 || var.green.length != 8 || var.blue.length != 8)
    {
        strError = "frame buffer " + strPath + " has " + std::to_string(var.bits_per_pixel) + " bits per pixel; only 32 are read";
        return false;
    }
    const size_t uLine = fix.line_length;
    std::vector<uint8_t> bytes(uLine * var.yres);
    // The lock the display program takes while it composes a frame: the
    // picture read is never half drawn.
    if (::flock(device.fd(), LOCK_EX) != 0)
    {
        strError = std::string("cannot lock the frame buffer: ") + std::strerror(errno);
        return false;
    }
    // Asked again under the lock, because the drawing program may have panned while this call
    // waited for it.
    fb_var_screeninfo shown{};
    const bool bShown = device.getVariableInfo(shown);
    const off_t offset = static_cast<off_t>(uLine) * (bShown ? shown.yoffset : var.yoffset);
    size_t uDone = 0;
    // pread may deliver less than was asked for, so reading goes on from where it stopped; end of
    // file or an error leaves uDone short, which is checked after unlocking.
    while (uDone < bytes.size())
    {
        const ssize_t n = ::pread(device.fd(), bytes.data() + uDone, bytes.size() - uDone, offset + static_cast<off_t>(uDone));
        if (n <= 0)
            break;
        uDone += static_cast<size_t>(n);
    }
    ::flock(device.fd(), LOCK_UN);
    if (uDone != bytes.size())
    {
        strError = "frame buffer " + strPath + " is shorter than its shown frame";
        return false;
    }
    // The conversion works on the copy, so the drawing program is held up only for the read.
    frame.uWidth = var.xres;
    frame.uHeight = var.yres;
    frame.rgba.assign(static_cast<size_t>(var.xres) * var.yres * 4, 0);
    for (uint32_t y = 0; y < var.yres; ++y)
    {
        for (uint32_t x = 0; x < var.xres; ++x)
        {
            uint32_t uWord = 0;
            // Source rows are uLine bytes apart, which on a device may exceed the pixels' own
            // width; the output is packed.
            std::memcpy(&uWord, &bytes[y * uLine + x * 4], 4);
            uint8_t* pOut = &frame.rgba[(static_cast<size_t>(y) * var.xres + x) * 4];
            // The cast keeps the low 8 bits: 0x80AABBCC shifted by 16 is 0x80AA, which gives red
            // 0xAA. A format without 8 alpha bits comes out opaque.
            pOut[0] = static_cast<uint8_t>(uWord >> var.red.offset);
            pOut[1] = static_cast<uint8_t>(uWord >> var.green.offset);
            pOut[2] = static_cast<uint8_t>(uWord >> var.blue.offset);
            pOut[3] = var.transp.length == 8 ? static_cast<uint8_t>(uWord >> var.transp.offset) : 0xFF;
        }
    }
    return true;
}
}  // namespace Qor_Engine
