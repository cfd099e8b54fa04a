// File frames: the queries a display program makes of a frame buffer, the
// flip by panning, and what a screenshot reader sees of it.
#include "fb/FrameBufferDevice.h"
#include "PollUntil.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace frame_buffer_device_test
{
namespace
{
using namespace Qor_Engine;

// True while some process waits for a lock on the file: the kernel lists a
// blocked waiter in /proc/locks as "N: -> FLOCK ... MAJ:MIN:INODE ...".
bool waitsForLock(const std::string& strPath)
{
    struct stat st{};
    if (::stat(strPath.c_str(), &st) != 0)
        return false;
    const std::string strInode = ":" + std::to_string(st.st_ino) + " ";
    std::ifstream locks("/proc/locks");
    std::string strLine;
    while (std::getline(locks, strLine))
        if (strLine.find(" -> ") != std::string::npos && strLine.find(strInode) != std::string::npos)
            return true;
    return false;
}

class FileFrameTest : public ::testing::Test
{
protected:
    std::string framePath() const { return (m_Root.path() / "fb0").string(); }

    // Writes one 32-bit word at (x, y) of the virtual frame, as a program
    // drawing through its mapping would.
    void poke(uint32_t x, uint32_t y, uint32_t u32Word, uint32_t uWidth = 4)
    {
        const int iFd = ::open(framePath().c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(iFd, 0);
        ASSERT_EQ(::pwrite(iFd, &u32Word, 4, static_cast<off_t>((y * uWidth + x) * 4)), 4);
        ::close(iFd);
    }

    // Opens the frame at framePath() and gives it room for two frames of
    // its height, as a drawing program does before its first pan.
    void openWithTwoFrames(CFrameBufferDevice& device, fb_var_screeninfo& var)
    {
        ASSERT_TRUE(device.open(framePath()));
        ASSERT_TRUE(device.getVariableInfo(var));
        var.yres_virtual = 2 * var.yres;
        ASSERT_TRUE(device.putVariableInfo(var));
    }

    zeltest::CTempRoot m_Root;
};

// A fresh root has no dev folder: the frame makes it.
TEST_F(FileFrameTest, IsMadeInAFolderThatDoesNotExistYet)
{
    const std::string strPath = (m_Root.path() / "dev/fb0").string();
    ASSERT_TRUE(createFileFrame(strPath, 4, 3, 32));
    CFrameBufferDevice device;
    ASSERT_TRUE(device.open(strPath));
    EXPECT_TRUE(device.isFileFrame());
}

TEST_F(FileFrameTest, AnswersTheDeviceQueriesFromItsDescription)
{
    ASSERT_TRUE(createFileFrame(framePath(), 480, 800, 32));
    struct stat st{};
    ASSERT_EQ(::stat(framePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 480 * 800 * 4);

    CFrameBufferDevice device;
    ASSERT_TRUE(device.open(framePath()));
    EXPECT_TRUE(device.isFileFrame());
    fb_var_screeninfo var{};
    fb_fix_screeninfo fix{};
    ASSERT_TRUE(device.getVariableInfo(var));
    ASSERT_TRUE(device.getFixedInfo(fix));
    EXPECT_EQ(var.xres, 480u);
    EXPECT_EQ(var.yres, 800u);
    EXPECT_EQ(var.bits_per_pixel, 32u);
    EXPECT_EQ(var.red.offset, 16u);
    EXPECT_EQ(var.green.offset, 8u);
    EXPECT_EQ(var.blue.offset, 0u);
    EXPECT_EQ(var.transp.offset, 24u);
    EXPECT_EQ(fix.line_length, 480u * 4);
    EXPECT_EQ(fix.smem_len, 480u * 4 * 800);
    EXPECT_TRUE(device.waitForVsync());

    // Twice as high for two frames: the file grows with it.
    var.yres_virtual = 1600;
    ASSERT_TRUE(device.putVariableInfo(var));
    ASSERT_EQ(::stat(framePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 480 * 1600 * 4);
    ASSERT_TRUE(device.getFixedInfo(fix));
    EXPECT_EQ(fix.smem_len, 480u * 4 * 1600);

    struct SPanCase
    {
        uint32_t uX, uY;
        bool bAccepted;
    };
    for (const SPanCase& c : {SPanCase{0, 800, true}, SPanCase{0, 801, false}, SPanCase{1, 0, false}, SPanCase{0, 0, true}})
    {
        SCOPED_TRACE(c.uY);
        var.xoffset = c.uX;
        var.yoffset = c.uY;
        EXPECT_EQ(device.pan(var), c.bAccepted);
    }
    // The screen's own size and format are not the program's to change.
    var.xoffset = 0;
    var.xres_virtual = 960;
    EXPECT_FALSE(device.putVariableInfo(var));
}

TEST_F(FileFrameTest, AReaderSeesTheFrameAtThePanOffsetInRgba)
{
    ASSERT_TRUE(createFileFrame(framePath(), 4, 3, 32));
    CFrameBufferDevice device;
    fb_var_screeninfo var{};
    ASSERT_NO_FATAL_FAILURE(openWithTwoFrames(device, var));
    poke(0, 0, 0xFF112233);   // frame 1: opaque R 11, G 22, B 33
    poke(3, 5, 0x80AABBCC);   // frame 2, last pixel: half transparent

    SShownFrame frame;
    std::string strError;
    ASSERT_TRUE(readShownFrame(framePath(), frame, strError)) << strError;
    EXPECT_EQ(frame.uWidth, 4u);
    EXPECT_EQ(frame.uHeight, 3u);
    ASSERT_EQ(frame.rgba.size(), 4u * 3 * 4);
    EXPECT_EQ(std::vector<uint8_t>(frame.rgba.begin(), frame.rgba.begin() + 4), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0xFF}));
    EXPECT_EQ(std::vector<uint8_t>(frame.rgba.end() - 4, frame.rgba.end()), (std::vector<uint8_t>{0, 0, 0, 0}));

    var.yoffset = 3;
    ASSERT_TRUE(device.pan(var));
    ASSERT_TRUE(readShownFrame(framePath(), frame, strError)) << strError;
    EXPECT_EQ(std::vector<uint8_t>(frame.rgba.begin(), frame.rgba.begin() + 4), (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(frame.rgba.end() - 4, frame.rgba.end()), (std::vector<uint8_t>{0xAA, 0xBB, 0xCC, 0x80}));
}

// A pan comes with every frame: it rewrites the offset in the description the
// readers already read, not a new file each time, and readers of both kinds
// follow it back and forth.
TEST_F(FileFrameTest, APanRewritesTheOffsetInPlaceAndEveryReaderFollowsIt)
{
    ASSERT_TRUE(createFileFrame(framePath(), 4, 3, 32));
    // A description written in the short form of another writer.
    std::ofstream(fileFrameInfoPath(framePath()))
        << "xres 4\nyres 3\nxres_virtual 4\nyres_virtual 3\nxoffset 0\nyoffset 0\nbits_per_pixel 32\n"
           "blue_offset 0\ngreen_offset 8\nred_offset 16\ntransp_offset 24\n";
    CFrameBufferDevice device;
    fb_var_screeninfo var{};
    ASSERT_NO_FATAL_FAILURE(openWithTwoFrames(device, var));
    poke(0, 0, 0xFF112233);
    poke(0, 3, 0xFF445566);
    struct stat before{};
    ASSERT_EQ(::stat(fileFrameInfoPath(framePath()).c_str(), &before), 0);

    CFrameBufferDevice reader;
    ASSERT_TRUE(reader.open(framePath(), false));
    for (uint32_t uOffset : {3u, 0u, 3u, 3u, 0u})
    {
        SCOPED_TRACE(uOffset);
        var.yoffset = uOffset;
        ASSERT_TRUE(device.pan(var));
        fb_var_screeninfo seen{};
        ASSERT_TRUE(reader.getVariableInfo(seen));
        EXPECT_EQ(seen.yoffset, uOffset);
        EXPECT_EQ(seen.yres_virtual, 6u);
        EXPECT_EQ(seen.bits_per_pixel, 32u);
        SShownFrame frame;
        std::string strError;
        ASSERT_TRUE(readShownFrame(framePath(), frame, strError)) << strError;
        EXPECT_EQ(frame.rgba[0], uOffset == 0 ? 0x11 : 0x44);
        struct stat after{};
        ASSERT_EQ(::stat(fileFrameInfoPath(framePath()).c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the description was replaced for a pan";
        EXPECT_EQ(after.st_size, before.st_size);
    }
}

TEST_F(FileFrameTest, AReaderWaitsForTheLockOfTheDrawingProgram)
{
    ASSERT_TRUE(createFileFrame(framePath(), 4, 3, 32));
    const int iDrawing = ::open(framePath().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(iDrawing, 0);
    ASSERT_EQ(::flock(iDrawing, LOCK_EX), 0);
    std::atomic<bool> bRead{false};
    std::thread reader([&] {
        SShownFrame frame;
        std::string strError;
        bRead = readShownFrame(framePath(), frame, strError);
    });
    // The reader is seen waiting in the kernel's lock table, not guessed to
    // have got there after some time.
    EXPECT_TRUE(zeltest::pollUntil([&] { return waitsForLock(framePath()); }))
        << "the reader never waited for the lock";
    EXPECT_FALSE(bRead);   // still composing: no half-drawn picture
    ::flock(iDrawing, LOCK_UN);
    reader.join();
    EXPECT_TRUE(bRead);
    ::close(iDrawing);
}

TEST_F(FileFrameTest, WhatCannotBeReadSaysWhy)
{
    SShownFrame frame;
    std::string strError;
    // No frame at all.
    EXPECT_FALSE(readShownFrame(framePath(), frame, strError));
    EXPECT_NE(strError.find("cannot open frame buffer"), std::string::npos) << strError;

    // A file without its description is no frame buffer.
    ASSERT_TRUE(createFileFrame(framePath(), 4, 3, 32));
    std::filesystem::remove(fileFrameInfoPath(framePath()));
    CFrameBufferDevice device;
    EXPECT_FALSE(device.open(framePath()));
    EXPECT_FALSE(device.isOpen());

    // 16 bits per pixel describe themselves as RGB565, which the reader does
    // not turn into a picture.
    ASSERT_TRUE(createFileFrame(framePath(), 4, 3, 16));
    ASSERT_TRUE(device.open(framePath()));
    fb_var_screeninfo var{};
    ASSERT_TRUE(device.getVariableInfo(var));
    EXPECT_EQ(var.bits_per_pixel, 16u);
    EXPECT_EQ(var.red.offset, 11u);
    EXPECT_EQ(var.green.length, 6u);
    EXPECT_FALSE(readShownFrame(framePath(), frame, strError));
    EXPECT_NE(strError.find("16 bits per pixel"), std::string::npos) << strError;
}
}  // namespace
}  // namespace frame_buffer_device_test
