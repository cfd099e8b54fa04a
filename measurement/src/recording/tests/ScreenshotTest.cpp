// Screenshots of a simulated frame buffer, decoded by Python with zlib and
// struct.

#include "recording/RecordingScreenshot.h"
#include "recording/tests/NMStreamTestSupport.h"

#include <gtest/gtest.h>

namespace zeltest
{
namespace screenshot_test
{
namespace
{
namespace fs = std::filesystem;

// Writes simulated frame buffers under a temporary root, has CRecordingScreenshot turn them into
// PNG files and checks the pixels, the names and the refusal of an unsupported depth. A test first
// writes the buffer and its description, then calls write with the shared path setup and looks at
// the path, name or folder the screenshot reports. Tests change fields of that setup between
// writes, so their order matters.
class CScreenshotTest : public testing::Test
{
protected:
    CScreenshotTest()
    {
        fs::create_directories(m_Root / kStreamMount);
        // An ofstream creates no folders, so /dev has to exist before frameBuffer opens its files
        // there.
        fs::create_directories(m_Root / "/dev");
        CRecordingPath::initializeRootFolder();
        m_pSetup = makeNoiseMonitoringSetup({});
        m_pSetup->PathSetup.FolderStructure = 0;
        setText(m_pSetup->PathSetup.DateFolder, "P");
    }

    // A frame buffer of 4 x 2 pixels whose first pixel is the given value.
    void frameBuffer(unsigned bpp, const std::string& strFields, uint32_t u32First, uint32_t u32Second)
    {
        const unsigned bytes = bpp / 8;
        std::string strMemory(4 * 2 * bytes, '\0');
        // Takes the low-order bytes on a little-endian host: 0x102030 at 24 bits lies in memory as
        // 30 20 10.
        std::memcpy(strMemory.data(), &u32First, bytes);
        std::memcpy(strMemory.data() + bytes, &u32Second, bytes);
        std::ofstream(m_Root / "/dev/fb0", std::ios::binary) << strMemory;
        std::ofstream(m_Root / "/dev/fb0.info") << "xres 4\nyres 2\nbpp " << bpp << "\nline " << 4 * bytes << "\n"
                                                << strFields;
    }

    // The RGB bytes of the first two pixels of a PNG file.
    std::string pixelsOf(const std::string& strPath)
    {
        // Prints width, height, bit depth and colour type, then six bytes: "(4, 2, 8, 2)" is 4 x 2
        // pixels of 8-bit RGB. Byte 0 of the unpacked data is the first row's filter type, so the
        // pixels start at byte 1. A failed assert ends the script with a non-zero exit code.
        const SPythonResult r = runPythonScript(R"(
import struct, sys, zlib
b = open(sys.argv[1], "rb").read()
assert b[:8] == b"\x89PNG\r\n\x1a\n"
pos, idat, ihdr = 8, b"", None
while pos < len(b):
    n, = struct.unpack(">I", b[pos:pos + 4]); t = b[pos + 4:pos + 8]; d = b[pos + 8:pos + 8 + n]
    if t == b"IHDR": ihdr = struct.unpack(">IIBB", d[:10])
    if t == b"IDAT": idat += d
    pos += 12 + n
raw = zlib.decompress(idat)
assert raw[0] == 0, "the first row is not filtered"
print(ihdr, list(raw[1:7]))
)",
                                                {strPath});
        // An ASSERT macro cannot be used here because the method returns a value.
        EXPECT_EQ(r.iExitCode, 0) << r.strOutput;
        return r.strOutput;
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    std::unique_ptr<CRecordingSlmSetup::SData> m_pSetup;
};

TEST_F(CScreenshotTest, PixelsBecomeRgbByTheirFields)
{
    struct SCase
    {
        const char* pszName;
        unsigned bpp;
        const char* pszFields;
        uint32_t u32First;
        uint32_t u32Second;
        const char* pszPixels;
    };
    // Full fields must reach 255 whatever their width: 0xF800 >> 11 is 31 of 31. In the 24-bit
    // case red is the lowest byte, so 0x102030 gives 48, 32, 16.
    const SCase cases[] = {
        {"32 bits", 32, "red 16 8\ngreen 8 8\nblue 0 8\n", 0x00FF8040u, 0x00000000u, "[255, 128, 64, 0, 0, 0]"},
        {"RGB565", 16, "red 11 5\ngreen 5 6\nblue 0 5\n", 0xF800u, 0x07E0u, "[255, 0, 0, 0, 255, 0]"},
        {"24 bits", 24, "red 0 8\ngreen 8 8\nblue 16 8\n", 0x102030u, 0x00FF00u, "[48, 32, 16, 0, 255, 0]"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        frameBuffer(c.bpp, c.pszFields, c.u32First, c.u32Second);
        CRecordingScreenshot shot;
        ASSERT_TRUE(shot.write(m_pSetup->PathSetup));
        EXPECT_EQ(pixelsOf((m_Root / shot.finalPathname()).string()), std::string("(4, 2, 8, 2) ") + c.pszPixels + "\n");
    }
}

TEST_F(CScreenshotTest, NamesCountOnAndRefusedBuffersLeaveNoFile)
{
    frameBuffer(32, "red 16 8\ngreen 8 8\nblue 0 8\n", 1, 2);
    m_pSetup->PathSetup.MeasIdxFcn = 0;
    // One object serves all writes below, so a sub-index wrongly carried over would show in the
    // names.
    CRecordingScreenshot shot;
    ASSERT_TRUE(shot.write(m_pSetup->PathSetup));
    EXPECT_NE(shot.fileName().find("_screenshot_01.png"), std::string::npos) << shot.fileName();
    m_pSetup->PathSetup.MeasIdxFcn = 1;
    ASSERT_TRUE(shot.write(m_pSetup->PathSetup));
    EXPECT_NE(shot.fileName().find("_screenshot_02.png"), std::string::npos) << shot.fileName();
    m_pSetup->PathSetup.MeasIdxFcn = 0;
    ASSERT_TRUE(shot.write(m_pSetup->PathSetup));
    EXPECT_NE(shot.fileName().find("_screenshot_01"), std::string::npos) << "a new measurement starts again at 1";

    // MeasIdxFcn is still 0, which gave _01 just before, so the missing number comes from this
    // folder choice.
    m_pSetup->PathSetup.ScreensFolder = 1;
    ASSERT_TRUE(shot.write(m_pSetup->PathSetup));
    EXPECT_NE(shot.folderPath().find("#General_Screenshots"), std::string::npos) << shot.folderPath();
    EXPECT_EQ(shot.fileName().find("screenshot_0"), std::string::npos) << "no sub-index: " << shot.fileName();

    frameBuffer(8, "", 1, 2);
    // Counts folders as well as files, so an empty folder left by the refused write would also
    // fail the test.
    const std::size_t files = std::distance(fs::recursive_directory_iterator(m_Root / kStreamMount),
                                            fs::recursive_directory_iterator());
    EXPECT_FALSE(shot.write(m_pSetup->PathSetup));
    EXPECT_EQ(m_Log.count(WARNING, "writing screenshot failed: bits per pixel not supported"), 1u);
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(m_Root / kStreamMount), fs::recursive_directory_iterator()),
              static_cast<std::ptrdiff_t>(files));
}
}  // namespace
}  // namespace screenshot_test
}  // namespace zeltest
