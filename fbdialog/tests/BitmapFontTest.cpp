/*
 * Exercises CBitmapFont with small font files: which ones it accepts, which message a refusal
 * carries, and what the glyph lookups answer afterwards. The tests write their files under a
 * temporary root of their own, starting from the bytes of one three-glyph font and damaging them
 * where a refusal is wanted. readError turns the exception into text, so one comparison serves
 * accepted and refused files alike. The patches rely on the file layout: count at offset 12,
 * height at 16, width at 20, codes from 24, then pixels.
 */
#include "BitmapFont.h"
#include "PixdlgTesting.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <cstring>
#include <stdexcept>

namespace bitmap_font_test
{

using namespace Pixdlg;
using pixdlgtest::STestFont;

namespace
{
// Three glyphs of 3 x 2; code 65 stands twice, so its first index wins.
STestFont threeGlyphs()
{
    STestFont font;
    font.i32Width = 3;
    font.i32Height = 2;
    font.au32Codes = {65, 66, 65};
    // The value tells glyph and position apart: pixel 5 of glyph 2 is 10 * 2 + 5 = 25. A read from
    // the wrong offset therefore gives a wrong number.
    for (uint8_t g = 0; g < 3; ++g)
        for (uint8_t i = 0; i < 6; ++i)
            font.au8Pixels.push_back(static_cast<uint8_t>(10 * g + i));
    return font;
}

// Overwrites four bytes in place without a bounds check, so offset + 4 must lie within the vector.
void setLe32(std::vector<uint8_t>& bytes, size_t offset, uint32_t u)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(u >> (8 * i));
}

// Catches std::runtime_error and lets other exceptions through. A std::bad_alloc from a header
// with huge counts would thus fail the test instead of passing as a refusal.
std::string readError(const char* pszPath)
{
    CBitmapFont font;
    try
    {
        font.ReadFont(pszPath);
    }
    catch (const std::runtime_error& e)
    {
        return e.what();
    }
    return "";
}
}  // namespace

TEST(BitmapFont, ReadsWhatTheFileHoldsAndRefusesWhatItDoesNot)
{
    zeltest::CTempRoot root;
    // The whole file is 24 header bytes, 3 * 4 for the codes and 3 * 6 for the pixels: 54 bytes.
    // The free bytes are non-zero to show that their content does not matter.
    const std::vector<uint8_t> good = pixdlgtest::tinyfontBytes(threeGlyphs(), "\xAA\xBB\xCC");
    struct SCase
    {
        const char* pszName;
        std::vector<uint8_t> bytes;
        const char* pszError;  // "" when accepted
    };
    // Works on a fresh copy, so damage from one case does not reach the next.
    auto with = [&](auto change) {
        std::vector<uint8_t> bytes = good;
        change(bytes);
        return bytes;
    };
    // Cutting to 20 bytes removes the width, and 24 + 10 ends in the middle of the third code.
    // 0xFFFFFFFF reads as -1 in a signed field. The huge glyphs would need about 1.4e19 pixel
    // bytes, more than a signed 64-bit number holds.
    const SCase aCases[] = {
        {"three free bytes after the NUL", good, ""},
        {"a ninth letter", with([](auto& b) { b[8] = 's'; }), "Cannot read font"},
        {"another magic", with([](auto& b) { b[0] = 'T'; }), "Cannot read font"},
        {"width 0", with([](auto& b) { setLe32(b, 20, 0); }), "Cannot read font"},
        {"negative height", with([](auto& b) { setLe32(b, 16, 0xFFFFFFFF); }), "Cannot read font"},
        {"no glyphs", with([](auto& b) { setLe32(b, 12, 0); }), "Cannot read font"},
        {"short header", with([](auto& b) { b.resize(20); }), "Cannot read font"},
        {"ends in the code table", with([](auto& b) { b.resize(24 + 10); }), "Unable to read glyph codes"},
        {"ends in the pixels", with([](auto& b) { b.pop_back(); }), "Unable to read glyphs"},
        // A header that claims far more than the file has fails on the
        // missing bytes, not by trying to allocate them.
        {"huge glyphs", with([](auto& b) { setLe32(b, 16, 0x7FFFFFFF), setLe32(b, 20, 0x7FFFFFFF); }),
         "Unable to read glyphs"},
        {"huge count", with([](auto& b) { setLe32(b, 12, 0x7FFFFFFF); }), "Unable to read glyph codes"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const std::string strPath = (root.path() / "font.tf").string();
        pixdlgtest::writeFile(strPath, c.bytes);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(readError(strPath.c_str()), c.pszError);
        // The time limit catches a reader that works through the claimed size instead of the real
        // one.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
    EXPECT_EQ(readError(nullptr), "Undefined font file name");
    EXPECT_EQ(readError(""), "Undefined font file name");
    const std::string strMissing = (root.path() / "missing.tf").string();
    EXPECT_EQ(readError(strMissing.c_str()), "Cannot open font file " + strMissing);
}

// A font is a file of the font folder: a link there is not followed, and a
// pipe, whose open would wait for a writer for good, is not waited for.
TEST(BitmapFont, ALinkOrAPipeInPlaceOfTheFontIsRefusedAtOnce)
{
    zeltest::CTempRoot root;
    const std::string strGood = (root.path() / "good.tf").string();
    // The link points to a font that is valid, so its refusal cannot come from the content.
    pixdlgtest::writeFile(strGood, pixdlgtest::tinyfontBytes(threeGlyphs()));
    const std::string strLink = (root.path() / "link.tf").string();
    ASSERT_EQ(::symlink(strGood.c_str(), strLink.c_str()), 0);
    const std::string strPipe = (root.path() / "pipe.tf").string();
    ASSERT_EQ(::mkfifo(strPipe.c_str(), 0600), 0);
    for (const std::string& strPath : {strLink, strPipe})
    {
        SCOPED_TRACE(strPath);
        std::promise<std::string> result;
        std::future<std::string> error = result.get_future();
        // Runs on a thread of its own because a blocked open cannot be given a time limit from
        // inside.
        std::thread reader([&] { result.set_value(readError(strPath.c_str())); });
        if (error.wait_for(std::chrono::seconds(2)) != std::future_status::ready)
        {
            // Records the failure without leaving the test: returning here would destroy a thread
            // still joinable, which ends the process.
            ADD_FAILURE() << "still waiting after 2 s";
            // A writer that comes and goes lets the open return.
            const int iWriter = ::open(strPipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            // With no reader on the pipe, a non-blocking open for writing fails, and there is
            // nothing to close.
            if (iWriter >= 0)
                ::close(iWriter);
        }
        // The thread holds references to strPath and result, so it has to finish before this round
        // of the loop ends.
        reader.join();
        EXPECT_EQ(error.get(), "Cannot open font file " + strPath);
    }
}

TEST(BitmapFont, GlyphsByCodeAndIndex)
{
    zeltest::CTempRoot root;
    const std::string strPath = (root.path() / "font.tf").string();
    pixdlgtest::writeFile(strPath, pixdlgtest::tinyfontBytes(threeGlyphs()));
    const CBitmapFont font(strPath.c_str());

    EXPECT_EQ(font.getWidth(), 3);
    EXPECT_EQ(font.getHeight(), 2);
    EXPECT_EQ(font.getGlyphCount(), 3);
    EXPECT_EQ(font.getFileName(), strPath);
    EXPECT_EQ(font.getIndexFromCode(65), 0);
    EXPECT_EQ(font.getIndexFromCode(66), 1);
    EXPECT_EQ(font.getIndexFromCode(67), -1);
    // A negative code must miss; taken as unsigned, -5 would be 0xFFFFFFFB.
    EXPECT_EQ(font.getIndexFromCode(-5), -1);
    ASSERT_NE(font.getGlyphFromIndex(0), nullptr);
    EXPECT_EQ(font.getGlyphFromIndex(0)[0], 0);
    EXPECT_EQ(font.getGlyphFromIndex(2)[5], 25);
    EXPECT_EQ(font.getGlyphFromIndex(3), nullptr);
    EXPECT_EQ(font.getGlyphFromIndex(-1), nullptr);
    // Compares addresses, not pixels: both lookups must lead to the same stored glyph.
    EXPECT_EQ(font.getGlyphFromCode(66), font.getGlyphFromIndex(1));
    EXPECT_EQ(font.getGlyphFromCode(67), nullptr);
    EXPECT_EQ(font.getGlyphFromCode(-5), nullptr);

    const CBitmapFont empty;
    EXPECT_EQ(empty.getIndexFromCode(0), -1);
    EXPECT_EQ(empty.getGlyphFromIndex(0), nullptr);
}

TEST(BitmapFont, AFileThatEndsEarlyLeavesNoGlyphsBehind)
{
    zeltest::CTempRoot root;
    const std::string strPath = (root.path() / "font.tf").string();
    std::vector<uint8_t> bytes = pixdlgtest::tinyfontBytes(threeGlyphs());
    pixdlgtest::writeFile(strPath, bytes);
    CBitmapFont font(strPath.c_str());
    // Shows that the glyph was there, so the null below is the work of the failed read.
    ASSERT_NE(font.getGlyphFromCode(65), nullptr);

    bytes.resize(bytes.size() - 3);  // codes complete, pixels not
    pixdlgtest::writeFile(strPath, bytes);
    // Reading again into a loaded font must drop the old glyphs too when it fails. Otherwise a
    // code could still lead to an index whose pixels are incomplete.
    EXPECT_THROW(font.ReadFont(strPath.c_str()), std::runtime_error);
    EXPECT_EQ(font.getIndexFromCode(65), -1);
    EXPECT_EQ(font.getGlyphFromCode(65), nullptr);
    EXPECT_EQ(font.getGlyphCount(), 0);
}
}  // namespace bitmap_font_test
