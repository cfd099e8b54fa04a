/*
 * Runs CFramebuffer in the test process on an ordinary file that takes the place of the screen
 * device, so that whatever is drawn can be read back as bytes. The fixture puts fonts and a frame
 * buffer file in place before each test, and a test then opens a device path such as /dev/fb0,
 * which is looked up under the temporary root. Results are checked through the mapping, through
 * the file itself and against a golden picture. The failure tests search /proc/self for
 * descriptors and mappings left behind. The geometry comes from an environment variable, so
 * RuntimeEnv has to be reloaded whenever a test changes it.
 */
#include "Framebuffer.h"
#include "PixdlgTesting.h"
#include "TempRoot.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace framebuffer_test
{

using namespace Pixdlg;
namespace fs = std::filesystem;

namespace
{
constexpr int kWidth = 480;
constexpr int kHeight = 800;

// Whether this process still holds the file open or mapped.
bool processHolds(const fs::path& file)
{
    // The entries in /proc show resolved paths, so a root reached through a symbolic link would
    // never match without this. The file must exist, because canonical throws otherwise.
    const fs::path target = fs::canonical(file);
    for (const auto& entry : fs::directory_iterator("/proc/self/fd"))
    {
        // With an error code, a descriptor that has gone by the time it is read gives an empty
        // path, which matches nothing, instead of an exception.
        std::error_code ec;
        if (fs::read_symlink(entry.path(), ec) == target)
            return true;
    }
    // A mapping outlives the descriptor it was made from, so finding no open descriptor does not
    // prove that the file was let go.
    std::ifstream maps("/proc/self/maps");
    std::string strLine;
    while (std::getline(maps, strLine))
        if (strLine.find(target.string()) != std::string::npos)
            return true;
    return false;
}

class FileFramebuffer : public testing::Test
{
protected:
    void SetUp() override
    {
        pixdlgtest::installTestFonts();
        m_File = pixdlgtest::makeFileFramebuffer(kWidth, kHeight);
    }
    void TearDown() override
    {
        ::unsetenv("ZEL_FB_GEOMETRY");
        // Reloading after the variable is removed keeps a geometry set by one test from reaching
        // the next.
        Qor_Engine::RuntimeEnv::reload();
    }

    // Squares of two greys, so that what is put back can be told from black.
    static void paintBackdrop(CFramebuffer& fb)
    {
        // The square at the origin has sum 0 and gets 0x505050; at x = 40, y = 0 the sum is 1 and
        // gives 0x303030. Rows are taken to follow each other without padding, so the stride is
        // the width.
        for (int y = 0; y < fb.getHeight(); ++y)
            for (int x = 0; x < fb.getWidth(); ++x)
                fb.getPixels()[y * fb.getWidth() + x] = ((x / 40 + y / 40) % 2) != 0 ? 0x303030u : 0x505050u;
    }

    // Members are built before SetUp and destroyed after TearDown, so the root is there for the
    // whole time that fonts, file and settings are in use.
    zeltest::CTempRoot m_Root;
    fs::path m_File;
};
}  // namespace

TEST_F(FileFramebuffer, MapsTheFileWithTheGeometryOfTheEnvironment)
{
    CFramebuffer fb("/dev/fb0");
    ASSERT_TRUE(fb.isMapped());
    EXPECT_EQ(fb.getWidth(), kWidth);
    EXPECT_EQ(fb.getHeight(), kHeight);
    EXPECT_EQ(fb.getVarInfo().bits_per_pixel, 32u);
    EXPECT_EQ(fb.getRegularFont().getWidth(), 8);
    EXPECT_EQ(fb.getBoldFont().getHeight(), 24);
    // Row 2, column 3 is pixel 963, which is byte 3852 of the file. Finding the value there shows
    // that the mapping is shared with the file and that rows are 480 pixels apart.
    fb.getPixels()[kWidth * 2 + 3] = 0x123456u;
    const std::vector<uint8_t> bytes = pixdlgtest::readFile(m_File);
    uint32_t u = 0;
    std::memcpy(&u, bytes.data() + (kWidth * 2 + 3) * 4, 4);
    EXPECT_EQ(u, 0x123456u);
}

// Two canvases, one hanging over the right edge, painted onto a backdrop.
// The snapshot is kept in test-output/ for a person to look at; set
// PIXDLG_WRITE_GOLDEN=1 to take it as the new golden picture.
TEST_F(FileFramebuffer, PaintsCanvasesAsTheGoldenPictureAndPutsTheScreenBack)
{
    CFramebuffer fb("/dev/fb0");
    ASSERT_TRUE(fb.isMapped());
    paintBackdrop(fb);
    // Copied before the first canvas is painted, because this is what the screen must equal at the
    // end.
    const std::vector<uint32_t> backdrop(fb.getPixels(), fb.getPixels() + kWidth * kHeight);

    auto pMain = fb.CreateCanvas(20, 40, 320, 140);
    pMain->AddObject(std::make_unique<CAsciiText>("Regular font 0123", fb.getRegularFont(), CPoint(6, 6)));
    auto pBold = std::make_unique<CAsciiText>("Bold centred", fb.getBoldFont(), CPoint(0, 40), CRGBA24(0xFFFF00u),
                                              CRGBA24(0x0000A0u));
    pBold->setAlignment(ALIGN_CENTER_WITH_BACKGROUND);
    pMain->AddObject(std::move(pBold));
    pMain->AddObject(std::make_unique<CRectangle>(CFrame(10, 80, 150, 130), kWhite, CRGBA24(0xC00000u)));
    // This canvas covers columns 400 to 559 but the screen ends at 479, so only its left 80
    // columns can show. Without clipping, the rest would run on into the start of the following
    // rows.
    auto pEdge = fb.CreateCanvas(400, 300, 160, 90);
    pEdge->AddObject(std::make_unique<CRectangle>(CFrame(0, 0, 159, 89), kWhite, CRGBA24(0x008000u)));
    pEdge->AddObject(std::make_unique<CAsciiText>("Over the edge", fb.getRegularFont(), CPoint(4, 30)));

    EXPECT_EQ(fb.Refresh(*pMain), 0);
    EXPECT_EQ(fb.Refresh(*pEdge), 0);
    // Painting again must not take the canvases' own pixels for background.
    EXPECT_EQ(fb.Refresh(*pMain), 0);

    // The snapshot is taken from the file, as the tool a person uses does.
    std::vector<uint32_t> shown(static_cast<size_t>(kWidth * kHeight));
    const std::vector<uint8_t> bytes = pixdlgtest::readFile(m_File);
    // Must stop the test on a mismatch: the copy below takes its length from the bytes read, and
    // the target holds exactly 480 x 800 pixels.
    ASSERT_EQ(bytes.size(), shown.size() * 4);
    std::memcpy(shown.data(), bytes.data(), bytes.size());
    fs::create_directories(PIXDLG_TEST_OUTPUT_DIR);
    ASSERT_TRUE(pixdlgtest::writePng(fs::path(PIXDLG_TEST_OUTPUT_DIR) / "canvases.png", shown.data(), kWidth, kHeight));
    const fs::path golden = fs::path(PIXDLG_TEST_SOURCE_DIR) / "golden" / "canvases.png";
    // The new golden picture is written before it is read back, so a run with the variable set
    // compares the picture with itself.
    if (const char* psz = std::getenv("PIXDLG_WRITE_GOLDEN"); psz != nullptr && std::string(psz) == "1")
    {
        ASSERT_TRUE(pixdlgtest::writePng(golden, shown.data(), kWidth, kHeight));
    }
    std::vector<uint32_t> expected;
    int iWidth = 0, iHeight = 0;
    ASSERT_TRUE(pixdlgtest::readPng(golden, expected, iWidth, iHeight)) << golden;
    ASSERT_EQ(iWidth, kWidth);
    ASSERT_EQ(iHeight, kHeight);
    // Differing pixels are counted rather than the vectors compared, which keeps a failure message
    // to one number. The size checks above come first because the loop indexes both vectors alike.
    size_t uDiffering = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        uDiffering += shown[i] != expected[i] ? 1 : 0;
    EXPECT_EQ(uDiffering, 0u) << "compare " << PIXDLG_TEST_OUTPUT_DIR << "/canvases.png with " << golden;

    // Taken away in the reverse order, the screen is the backdrop again.
    pEdge->RestoreBackground(fb.getPixels(), fb.getWidth(), fb.getHeight());
    pMain->RestoreBackground(fb.getPixels(), fb.getWidth(), fb.getHeight());
    EXPECT_TRUE(std::equal(backdrop.begin(), backdrop.end(), fb.getPixels()));
}

TEST_F(FileFramebuffer, ADeviceThatCannotBeUsedIsReportedAndLeftUnmapped)
{
    // A FIFO exists but cannot answer the screen query, and 100 bytes are far fewer than the
    // 1536000 that 480 x 800 x 4 needs. The two files therefore fail at different steps, the query
    // and the mapping.
    const fs::path fifo = Qor_Engine::RuntimeEnv::path("/dev/fbfifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    pixdlgtest::writeFile(Qor_Engine::RuntimeEnv::path("/dev/fbshort"), std::vector<uint8_t>(100, 0));
    struct SCase
    {
        const char* pszDevice;
        const char* pszGeometry;
        const char* pszOutput;
    };
    const SCase aCases[] = {
        {"/dev/fb7", "480x800x32", "CFramebuffer: can't access frame buffer device at /dev/fb7\n"},
        // Not a regular file, so it is asked as a device would be.
        {"/dev/fbfifo", "480x800x32", "CFramebuffer: cannot access variable screen info from /dev/fbfifo: -1\n"},
        {"/dev/fbshort", "480x800x32", "CFramebuffer: cannot map frame buffer /dev/fbshort to memory\n"},
        {"/dev/fb0", "480x800x16", "CFramebuffer: frame buffer /dev/fb0 has 16 bits per pixel, only 32 can be drawn\n"},
        {"/dev/fb0", "480x800x24", "CFramebuffer: frame buffer /dev/fb0 has 24 bits per pixel, only 32 can be drawn\n"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszDevice);
        ::setenv("ZEL_FB_GEOMETRY", c.pszGeometry, 1);
        Qor_Engine::RuntimeEnv::reload();
        testing::internal::CaptureStdout();
        CFramebuffer fb(c.pszDevice);
        // The line names the path opened, under the root.
        std::string strExpected = c.pszOutput;
        // Each expected text has to contain its device path, since replace throws when find comes
        // back with npos.
        strExpected.replace(strExpected.find(c.pszDevice), std::strlen(c.pszDevice),
                            Qor_Engine::RuntimeEnv::path(c.pszDevice));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), strExpected);
        EXPECT_FALSE(fb.isMapped());
        EXPECT_EQ(fb.getPixels(), nullptr);
        // This matters in the cases with 16 and 24 bits, where the usual file is the one opened
        // and then refused.
        EXPECT_FALSE(processHolds(m_File));
        // A canvas can still be created without a mapping; it is Refresh that refuses, with -2.
        EXPECT_EQ(fb.Refresh(*fb.CreateCanvas(0, 0, 4, 4)), -2);
    }
    testing::internal::CaptureStdout();
    // A null device name is refused silently, unlike a name that cannot be opened.
    CFramebuffer none(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(none.isMapped());
}

TEST_F(FileFramebuffer, AFontThatCannotBeReadThrowsAndLeavesNothingOpen)
{
    // An object whose constructor throws never has its own destructor run, so whatever was opened
    // by then must be released in another way. The check after the catch covers that.
    fs::remove(Qor_Engine::RuntimeEnv::path("/usr/share/fonts/pixdlg/lb.tf"));
    try
    {
        CFramebuffer fb("/dev/fb0");
        ADD_FAILURE() << "no exception";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_EQ(e.what(), "Cannot open font file " + Qor_Engine::RuntimeEnv::path("/usr/share/fonts/pixdlg/lb.tf"));
    }
    EXPECT_FALSE(processHolds(m_File));
}

TEST_F(FileFramebuffer, TheLibrarysOwnFontsLoad)
{
    // These copies replace the test fonts that SetUp installed, and must be in place before the
    // constructor runs, because it reads the fonts.
    const fs::path fontDir = Qor_Engine::RuntimeEnv::path("/usr/share/fonts/pixdlg");
    for (const char* pszName : {"lr.tf", "lb.tf"})
        fs::copy_file(fs::path(PIXDLG_BUILT_FONT_DIR) / pszName, fontDir / pszName,
                      fs::copy_options::overwrite_existing);
    CFramebuffer fb("/dev/fb0");
    ASSERT_TRUE(fb.isMapped());
    for (const CBitmapFont* pFont : {&fb.getRegularFont(), &fb.getBoldFont()})
    {
        SCOPED_TRACE(pFont->getFileName());
        EXPECT_EQ(pFont->getWidth(), 12);
        EXPECT_EQ(pFont->getHeight(), 24);
        // Printable ASCII and Latin-1 text bytes all have glyphs.
        for (int iCode = 0x20; iCode <= 0xFF; ++iCode)
        {
            if (iCode < 0x7F || iCode >= 0xA0)
            {
                EXPECT_GE(pFont->getIndexFromCode(iCode), 0) << iCode;
            }
        }
        const uint8_t* pu8A = pFont->getGlyphFromCode('A');
        // Stops here on null, since the count below reads 288 bytes from the pointer, one for each
        // pixel of a 12 x 24 glyph.
        ASSERT_NE(pu8A, nullptr);
        EXPECT_GT(std::count_if(pu8A, pu8A + 12 * 24, [](uint8_t u) { return u != 0; }), 20);
        const uint8_t* pu8Space = pFont->getGlyphFromCode(' ');
        EXPECT_EQ(std::count_if(pu8Space, pu8Space + 12 * 24, [](uint8_t u) { return u != 0; }), 0);
    }
    // The bold face is heavier than the regular one.
    auto lit = [](const CBitmapFont& font) {
        const uint8_t* p = font.getGlyphFromCode('M');
        return std::count_if(p, p + 12 * 24, [](uint8_t u) { return u != 0; });
    };
    EXPECT_GT(lit(fb.getBoldFont()), lit(fb.getRegularFont()));
}
}  // namespace framebuffer_test
