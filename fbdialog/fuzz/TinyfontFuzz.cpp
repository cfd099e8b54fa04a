// libFuzzer target: every input is a "tinyfont" file as the dialog library
// loads it (its own bitmap fonts, found under the root like every other
// file it reads), and a line drawn with what was read: the header checks,
// the glyph codes and pixels of a file that may lie about its counts, and
// the lookup of glyphs by code. The reader takes the path of a regular file
// (it follows no link): one file under the run's root, rewritten for each
// input.

#include "BitmapFont.h"
#include "Canvas.h"
#include "RuntimeEnv.h"
#include "Text.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <fcntl.h>
#include <unistd.h>

namespace
{
int g_iFd = -1;
std::string g_strPath;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_strPath = Qor_Engine::RuntimeEnv::pathForCreate("/fonts/TinyfontFuzz.tf");
    g_iFd = ::open(g_strPath.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (g_iFd < 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    // Overwritten, then cut to the input's length: emptying the file first
    // would cost the file system a new allocation for every input.
    if (::pwrite(g_iFd, pData, uSize, 0) != static_cast<ssize_t>(uSize) ||
        ::ftruncate(g_iFd, static_cast<off_t>(uSize)) != 0)
        std::abort();
    Pixdlg::CBitmapFont font;
    try
    {
        font.ReadFont(g_strPath.c_str());
    }
    catch (const std::runtime_error&)
    {
        // Refused: what a bad font file must come to.
    }
    (void)font.getGlyphFromCode('A');
    (void)font.getGlyphFromIndex(font.getGlyphCount() - 1);
    // A line that reaches past the canvas on both sides, with a code the
    // font may not have.
    Pixdlg::CCanvas canvas(0, 0, 64, 32);
    Pixdlg::CAsciiText text("Ag\x7f", font, Pixdlg::CPoint(-3, -2), Pixdlg::kWhite);
    (void)text.setAlignment(Pixdlg::ALIGN_CENTER_WITH_BACKGROUND);
    (void)text.Draw(canvas);
    return 0;
}
