// The measurement program's screenshot asks the file frame for its screen
// information through the runtime environment: it must read the frame
// createFileFrame made as the frame's own device does.
#include "RuntimeEnv.h"
#include "TempRoot.h"
#include "fb/FrameBufferDevice.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fb.h>
#include <unistd.h>

namespace file_frame_ioctl_test
{
namespace
{
using namespace Qor_Engine;

// Asks the same frame twice, once through CFrameBufferDevice and once through
// RuntimeEnv::frameBufferIoctl, and compares the answers field by field.
TEST(FileFrameIoctl, TheScreenInformationOfAFileFrameIsTheFramesOwn)
{
    struct SCase
    {
        uint32_t uWidth, uHeight, uBits;
    };
    // The two depths take both branches of createFileFrame and both sets of field lengths in
    // toVariable.
    for (const SCase& c : {SCase{480, 800, 32}, SCase{320, 240, 16}})
    {
        SCOPED_TRACE(c.uBits);
        zeltest::CTempRoot root;
        const std::string strPath = RuntimeEnv::path("/dev/fb0");
        ASSERT_TRUE(createFileFrame(strPath, c.uWidth, c.uHeight, c.uBits));
        CFrameBufferDevice device;
        ASSERT_TRUE(device.open(strPath, false));
        fb_var_screeninfo own{};
        fb_fix_screeninfo ownFix{};
        ASSERT_TRUE(device.getVariableInfo(own));
        ASSERT_TRUE(device.getFixedInfo(ownFix));

        // A descriptor of its own, so the second set of answers does not pass through the device
        // object. The call below is given the plain "/dev/fb0", not the resolved path that was
        // opened here.
        const int iFd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(iFd, 0);
        fb_var_screeninfo var{};
        fb_fix_screeninfo fix{};
        EXPECT_EQ(RuntimeEnv::frameBufferIoctl(iFd, "/dev/fb0", FBIOGET_VSCREENINFO, &var), 0);
        EXPECT_EQ(RuntimeEnv::frameBufferIoctl(iFd, "/dev/fb0", FBIOGET_FSCREENINFO, &fix), 0);
        ::close(iFd);
        EXPECT_EQ(var.xres, c.uWidth);
        EXPECT_EQ(var.yres, c.uHeight);
        EXPECT_EQ(var.bits_per_pixel, c.uBits);
        for (const auto& [mine, theirs] : {std::pair{var.red, own.red}, std::pair{var.green, own.green},
                                           std::pair{var.blue, own.blue}})
        {
            EXPECT_EQ(mine.offset, theirs.offset);
            EXPECT_EQ(mine.length, theirs.length);
        }
        EXPECT_EQ(var.xres_virtual, own.xres_virtual);
        EXPECT_EQ(var.yres_virtual, own.yres_virtual);
        EXPECT_EQ(var.yoffset, own.yoffset);
        EXPECT_EQ(fix.line_length, ownFix.line_length);
        // Computed from the case itself, 1920 and 640 bytes, so the test also fails if both sides
        // agree on a wrong length.
        EXPECT_EQ(fix.line_length, c.uWidth * c.uBits / 8);
    }
}
}  // namespace
}  // namespace file_frame_ioctl_test
