// The C interface over the global context. Nothing is thrown to the host:
// every entry point catches what the C++ core may raise and answers a code.

#include "Pixdlg.h"

#include "Context.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Marks a function as callable from C under its plain name and keeps it visible even when the
// library is built with hidden symbols by default.
#define PIXDLG_EXPORT extern "C" __attribute__((visibility("default")))

using namespace Pixdlg;

namespace
{
constexpr float kfKeyInterval = 0.2f;  // seconds a menu or dialog waits per key poll
// Upper bound on one read in copyFile, and so on the bytes copied between two checks of the
// progress threshold.
constexpr size_t kCopyChunk = 1048576;

// Runs f, answering iOnException for anything it throws.
template <typename F>
auto guarded(int iOnException, F&& f) noexcept -> int
{
    // The function is noexcept, so an exception that got past the catch-all would end the process.
    // The lambdas passed here mix literal codes with results of calls, and each of their returns
    // has to be an int for the type to be deduced.
    try
    {
        return f();
    }
    catch (...)
    {
        return iOnException;
    }
}

// Dereferences without a check, so callers run IsContextValid(pContext) first.
CFramebuffer& fb()
{
    return *pContext->pFramebuffer;
}

// 0 is the regular font and 1 the bold one. For other numbers the answer is null, and callers that
// dereference it reject those numbers beforehand.
const CBitmapFont* fontOf(int iFont)
{
    if (iFont == 0)
        return &fb().getRegularFont();
    if (iFont == 1)
        return &fb().getBoldFont();
    return nullptr;
}

// Shared body of the four Write functions. It only adds a text object to the canvas; Update later
// refreshes the canvas and passes it to the frame buffer. A missing context, canvas or text
// answers 0 and adds nothing, an unknown font answers -1, and an exception -2.
int addText(int iX, int iY, const char* pszText, uint32_t u32Foreground, uint32_t u32Background, int iFont,
            int iAlignment)
{
    // Tested ahead of the context, so a bad font number answers -1 even before InitFramebuffer. It
    // also guarantees that fontOf below does not return null.
    if (iFont != 0 && iFont != 1)
        return -1;
    return guarded(-2, [&] {
        if (!IsContextValid(pContext) || pContext->pCanvas == nullptr || pszText == nullptr)
            return 0;
        auto pText = std::make_unique<CAsciiText>(pszText, *fontOf(iFont), CPoint(iX, iY), CRGBA24(u32Foreground),
                                                  CRGBA24(u32Background));
        // The enum has int as its fixed underlying type, so converting any number from the host is
        // well defined.
        pText->setAlignment(static_cast<eAlignMode>(iAlignment));
        pContext->pCanvas->AddObject(std::move(pText));
        return 0;
    });
}

// Owns one file descriptor and closes it at the end of its scope; a negative number means it holds
// none. Copying is deleted because two owners would close the same number twice, and by then it
// could belong to another open file.
class CFd
{
public:
    explicit CFd(int iFd = -1) : m_iFd(iFd) {}
    ~CFd() { reset(); }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int get() const { return m_iFd; }
    // Gives the descriptor up without closing it. CTempFile::commit needs this to call close
    // itself and see its result.
    int release()
    {
        const int iFd = m_iFd;
        m_iFd = -1;
        return iFd;
    }
    // Can be called repeatedly: after the first call the member is -1, so the destructor has
    // nothing left to close.
    void reset()
    {
        if (m_iFd >= 0)
            ::close(m_iFd);
        m_iFd = -1;
    }

private:
    int m_iFd;
};

// The copy goes to a file beside the destination that takes its name only
// when complete, so a failed copy leaves the old destination as it was.
class CTempFile
{
public:
    // m_strPath is declared before m_Fd and so is built first. mkostemp then replaces the six X in
    // that string, which afterwards holds the real name for rename and unlink. Being in the
    // destination's directory normally keeps both names on one file system, which rename requires.
    explicit CTempFile(const std::string& strDestination)
        : m_strPath(strDestination + ".pixdlg-XXXXXX"), m_Fd(::mkostemp(m_strPath.data(), O_CLOEXEC))
    {
        // mkostemp creates the file readable by its owner only. The copy gets mode 0644 whatever
        // the umask or the mode of the source.
        if (m_Fd.get() >= 0)
            ::fchmod(m_Fd.get(), 0644);
    }
    ~CTempFile()
    {
        // Every early return in copyFile ends here, so an uncommitted file is closed and removed
        // without further code there.
        m_Fd.reset();
        if (!m_bKept)
            ::unlink(m_strPath.c_str());
    }
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;

    int fd() const { return m_Fd.get(); }
    // Durable under its final name; false when that fails.
    bool commit(const std::string& strDestination)
    {
        // The data is synced before the rename, so the final name is not given to contents still
        // waiting to be written. close runs even after a failed sync, because release has already
        // taken the descriptor from m_Fd.
        const bool bSynced = ::fsync(m_Fd.get()) == 0;
        const bool bClosed = ::close(m_Fd.release()) == 0;
        // Rename happens only if both earlier steps succeeded. On any failure m_bKept stays false
        // and the destructor unlinks the temporary file.
        m_bKept = bSynced && bClosed && ::rename(m_strPath.c_str(), strDestination.c_str()) == 0;
        return m_bKept;
    }

private:
    std::string m_strPath;
    CFd m_Fd;
    bool m_bKept = false;
};

// write may accept fewer bytes than asked. If 4096 of 10000 are taken, the next round starts 4096
// bytes further on with 5904 left. A call interrupted by a signal is repeated.
bool writeAll(int iFd, const uint8_t* pu8, size_t uBytes)
{
    while (uBytes > 0)
    {
        const ssize_t n = ::write(iFd, pu8, uBytes);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, since retrying a write that makes no progress could loop
        // forever.
        if (n <= 0)
            return false;
        pu8 += n;
        uBytes -= static_cast<size_t>(n);
    }
    return true;
}

// A copy works without a progress window; copyFile asks this before each use of it.
bool hasProgressWindow()
{
    return IsContextValid(pContext) && pContext->pProgress != nullptr;
}

// Answers 0, -13 when the source cannot be examined, -1 when a file cannot be opened or read, and
// -5 when writing or committing fails. fSpan is the share of the bar this copy may use: with the
// bar at 20 and a span of 50, half the file shows 45 and the end shows 70. Several copies can thus
// fill one bar in turn.
int copyFile(const char* pszSource, const char* pszDestination, const char* pszText, float fSpan)
{
    struct stat st{};
    if (pszSource == nullptr || ::stat(pszSource, &st) != 0)
    {
        std::fprintf(stderr, "Cannot acquire file stat %s\n", pszSource != nullptr ? pszSource : "(null)");
        return -13;
    }
    const auto u64Size = static_cast<uint64_t>(st.st_size);
    std::vector<uint8_t> au8Buffer(kCopyChunk);
    // Read once, before the first update, because UpdateProgress stores its value in this same
    // bar. Reading it again in the loop would add progress on top of progress.
    const CProgressBar* pBar = hasProgressWindow() ? pContext->pProgress->getBar() : nullptr;
    const float fBase = pBar != nullptr ? pBar->getProgress() : 0.0f;

    const CFd source(::open(pszSource, O_RDONLY | O_CLOEXEC));
    if (source.get() < 0)
    {
        std::fprintf(stderr, "Cannot open input file %s\n", pszSource);
        return source.get();
    }
    // std::string cannot be built from a null pointer, so null becomes an empty string here. The
    // test below still refuses it, and the destructor of temp cleans up.
    const std::string strDestination = pszDestination != nullptr ? pszDestination : "";
    CTempFile temp(strDestination);
    if (pszDestination == nullptr || temp.fd() < 0)
    {
        std::fprintf(stderr, "Cannot open output file %s\n", strDestination.c_str());
        return -1;
    }
    // An empty source skips the loop, and commit then leaves an empty destination.
    if (u64Size > 0)
    {
        // Limits repainting to about a hundred updates. With 300 MiB and full reads the step is 3
        // MiB: updates come after 1 MiB, 4 MiB, 7 MiB and so on. Below 100 bytes the step is 0 and
        // every read updates.
        const uint64_t u64Step = u64Size / 100;
        uint64_t u64Threshold = 0;
        uint64_t u64Copied = 0;
        while (u64Copied < u64Size)
        {
            const ssize_t n = ::read(source.get(), au8Buffer.data(), au8Buffer.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
            {
                std::fprintf(stderr, "Read error: %s\n", pszSource);
                return static_cast<int>(n);
            }
            if (n == 0)
                break;  // a source that ended early is copied as far as it goes
            if (!writeAll(temp.fd(), au8Buffer.data(), static_cast<size_t>(n)))
            {
                std::fprintf(stderr, "Write error: %s\n", pszDestination);
                return -5;
            }
            u64Copied += static_cast<uint64_t>(n);
            if (u64Copied > u64Threshold)
            {
                // The ratio is formed in double because float cannot hold large byte counts
                // exactly. Alignment 1 is ALIGN_LEFT.
                if (hasProgressWindow())
                    UpdateProgress(pszText, 1,
                                   fBase + static_cast<float>(static_cast<double>(u64Copied) /
                                                              static_cast<double>(u64Size) * fSpan));
                u64Threshold += u64Step;
            }
        }
    }
    if (!temp.commit(strDestination))
    {
        std::fprintf(stderr, "Write error: %s\n", pszDestination);
        return -5;
    }
    // Sets the bar to the exact end of its span, which the stepped updates may not reach and which
    // an empty source never approached.
    if (hasProgressWindow())
        UpdateProgress(pszText, 1, fBase + fSpan);
    return 0;
}
}  // namespace

// Returns the global context as the host's handle, or null on failure. The keypad is left alone,
// so it survives a change of frame buffer.
PIXDLG_EXPORT void* InitFramebuffer(const char* device)
{
    if (pContext == nullptr)
    {
        std::fprintf(stderr, "InitFramebuffer: context allocation error\n");
        return nullptr;
    }
    try
    {
        // The windows draw in the old frame buffer's fonts: they go with it.
        pContext->pCanvas.reset();
        pContext->pDialog.reset();
        pContext->pMenu.reset();
        pContext->pProgress.reset();
        pContext->pFramebuffer.reset();
        // The old frame buffer is already gone at this point. If the constructor throws, the
        // assignment does not happen and pFramebuffer stays empty, along with the canvas and
        // windows.
        pContext->pFramebuffer = std::make_unique<CFramebuffer>(device);
    }
    catch (const std::exception& e)
    {
        // Said once, as it is: a missing font is no allocation failure.
        std::fprintf(stderr, "InitFramebuffer: %s\n", e.what());
        return nullptr;
    }
    catch (...)
    {
    }
    // Exceptions not derived from std::exception also arrive here, and this check reports them.
    if (!IsContextValid(pContext))
    {
        std::fprintf(stderr, "InitFramebuffer: allocation failed\n");
        return nullptr;
    }
    return pContext;
}

PIXDLG_EXPORT int InitCanvas(int x, int y, int w, int h)
{
    return guarded(-2, [&] {
        if (!IsContextValid(pContext))
            return -2;
        // Dropping the old canvas first means two never exist at once. If CreateCanvas throws,
        // there is no canvas, and the Write functions add nothing until one is made.
        pContext->pCanvas.reset();
        pContext->pCanvas = fb().CreateCanvas(x, y, w, h);
        return 0;
    });
}

PIXDLG_EXPORT int InitDialog(int x, int y, int w, int h)
{
    return guarded(-2, [&] {
        if (!IsContextValid(pContext))
            return -2;
        pContext->pDialog.reset();
        // The dialog keeps the keypad object that exists now. InitKeypad makes a new one, so it
        // has to run before this for the dialog to use it. The type given here is only a start;
        // ShowDialog sets the real one.
        pContext->pDialog = fb().CreateDialog(pContext->pKeypad, x, y, w, h, DIALOG_YES_NO);
        return 0;
    });
}

// Blocks until a key ends the dialog, unless its type has no buttons. The answer is the button's
// id, 1 or 2, or one of the codes of CMenu::QueryMenu. The array must end with a null pointer, as
// no count is passed.
PIXDLG_EXPORT int ShowDialog(const char** lines, int type, int alignment)
{
    return guarded(-2, [&] {
        if (!IsContextValid(pContext) || lines == nullptr || pContext->pDialog == nullptr)
            return -2;
        CDialog& dialog = *pContext->pDialog;
        const int iLineHeight = dialog.getFont().getHeight();
        for (int i = 0; lines[i] != nullptr; ++i)
        {
            // Lines are stacked from y 2 by the font height: with a height of 16 the third one
            // starts at 34.
            auto pLine = std::make_unique<CAsciiText>(lines[i], dialog.getFont(), CPoint(2, 2 + i * iLineHeight));
            pLine->setAlignment(static_cast<eAlignMode>(alignment));
            dialog.AddObject(std::move(pLine));
        }
        // Must precede QueryDialog, which builds its buttons from the type.
        dialog.setType(static_cast<eDialogType>(type));
        return dialog.QueryDialog(fb().getPixels(), fb().getWidth(), fb().getHeight(), kfKeyInterval);
    });
}

PIXDLG_EXPORT int HideDialog(void)
{
    return guarded(-2, [&] {
        if (!IsContextValid(pContext) || pContext->pDialog == nullptr)
            return -2;
        // Only the screen is put back; the dialog object and its lines remain.
        pContext->pDialog->RestoreBackground(fb().getPixels(), fb().getWidth(), fb().getHeight());
        return 0;
    });
}

PIXDLG_EXPORT int InitMenu(int x, int y)
{
    return guarded(-2, [&] {
        if (!IsContextValid(pContext))
            return -2;
        pContext->pMenu.reset();
        // As with the dialog, the menu holds on to the present keypad, so InitKeypad comes first.
        pContext->pMenu = fb().CreateMenu(pContext->pKeypad, x, y, MENU_VERTICAL);
        return 0;
    });
}

PIXDLG_EXPORT int ShowMenu(const char** items, int orientation, int alignment)
{
    return guarded(-2, [&] {
        if (!IsContextValid(pContext) || pContext->pMenu == nullptr || items == nullptr)
            return -2;
        CMenu& menu = *pContext->pMenu;
        menu.setOrientation(static_cast<eMenuOrientation>(orientation));
        // Set before the loop because AddItem gives each new item the alignment in force at that
        // moment.
        menu.setItemAlignment(static_cast<eAlignMode>(alignment));
        // Ids start at 1, which leaves 0 free to mean cancelled: of the items "A" and "B",
        // choosing "B" answers 2.
        for (int i = 0; items[i] != nullptr; ++i)
            menu.AddItem(i + 1, items[i], false);
        // Drawing gives the items their positions. Until then they all sit at (0, 0), so it comes
        // before Autoresize.
        menu.Draw();
        menu.Autoresize(3);
        return menu.QueryMenu(fb().getPixels(), fb().getWidth(), fb().getHeight(), kfKeyInterval);
    });
}

PIXDLG_EXPORT int InitProgress(int x, int y, int w, int h)
{
    return guarded(-2, [&] {
        if (!IsContextValid(pContext))
            return -2;
        pContext->pProgress.reset();
        // The window starts with this caption, which stays until a call passes a text of its own.
        pContext->pProgress = fb().CreateProgress(fb().getRegularFont(), "Progress:", x, y, w, h);
        return 0;
    });
}

PIXDLG_EXPORT int ShowProgress(const char* text, int alignment, float value)
{
    return guarded(-2, [&] {
        if (!IsContextValid(pContext) || pContext->pProgress == nullptr)
            return -2;
        CProgress& progress = *pContext->pProgress;
        // A null text keeps the current caption, and the alignment is then ignored.
        if (text != nullptr)
            progress.setText(text, static_cast<eAlignMode>(alignment));
        progress.setProgress(value);
        return progress.ShowProgress(fb().getPixels(), fb().getWidth(), fb().getHeight());
    });
}

// Unlike ShowProgress, this does not save the background, so the window should have been shown
// first. copyFile calls it as well.
PIXDLG_EXPORT int UpdateProgress(const char* text, int alignment, float value)
{
    return guarded(-2, [&] {
        if (!IsContextValid(pContext) || pContext->pProgress == nullptr)
            return -2;
        CProgress& progress = *pContext->pProgress;
        progress.setProgress(value);
        // With no new text only the bar's rectangle is repainted; a new caption needs the whole
        // window.
        if (text == nullptr)
            return progress.PaintProgress(fb().getPixels(), fb().getWidth(), fb().getHeight());
        progress.setText(text, static_cast<eAlignMode>(alignment));
        progress.Paint(fb().getPixels(), fb().getWidth(), fb().getHeight());
        return 0;
    });
}

PIXDLG_EXPORT int HideProgress(void)
{
    return guarded(-2, [&] {
        if (!IsContextValid(pContext) || pContext->pProgress == nullptr)
            return -2;
        pContext->pProgress->RestoreBackground(fb().getPixels(), fb().getWidth(), fb().getHeight());
        return 0;
    });
}

// An exception, such as failing to allocate the copy buffer, answers -5, the same code as a write
// error.
PIXDLG_EXPORT int CopyFileWithProgress(const char* source, const char* destination, const char* text, float span)
{
    return guarded(-5, [&] { return copyFile(source, destination, text, span); });
}

PIXDLG_EXPORT int InitKeypad(void)
{
    // Needs the context but no frame buffer. A missing context, an exception and a device that
    // does not open all answer -19.
    return guarded(-19, [&] {
        if (pContext == nullptr)
            return -19;
        pContext->pKeypad.reset();
        // A new object, not a reopened one: menus and dialogs created earlier still hold the
        // previous keypad.
        pContext->pKeypad = std::make_shared<CTCA8418Keypad>();
        return pContext->pKeypad->OpenDevice() == 0 ? 0 : -19;
    });
}

PIXDLG_EXPORT int WaitKey(float timeout)
{
    return guarded(-1, [&] {
        if (pContext == nullptr || pContext->pKeypad == nullptr)
            return -1;
        return pContext->pKeypad->WaitKeyEvent(timeout);
    });
}

PIXDLG_EXPORT int WriteText(int x, int y, const char* text, unsigned int colour, int font)
{
    return addText(x, y, text, colour, kBlack.word(), font, ALIGN_LEFT);
}

PIXDLG_EXPORT int WriteInvText(int x, int y, const char* text, unsigned int colour, int font)
{
    // Inverse text is the same call with the colours swapped: the cell is filled with the given
    // colour and the glyph is black.
    return addText(x, y, text, kBlack.word(), colour, font, ALIGN_LEFT);
}

PIXDLG_EXPORT int WriteTextWithBackground(int x, int y, const char* text, unsigned int foreground,
                                          unsigned int background, int font)
{
    return addText(x, y, text, foreground, background, font, ALIGN_LEFT);
}

PIXDLG_EXPORT int WriteAlignedTextWithBackground(int x, int y, const char* text, unsigned int foreground,
                                                 unsigned int background, int font, int alignment)
{
    return addText(x, y, text, foreground, background, font, alignment);
}

// Either pointer may be null when the host wants only the other size.
PIXDLG_EXPORT int getFontSize(int font, int* width, int* height)
{
    if (!IsContextValid(pContext) || (font != 0 && font != 1))
        return -2;
    const CBitmapFont& chosen = *fontOf(font);
    if (width != nullptr)
        *width = chosen.getWidth();
    if (height != nullptr)
        *height = chosen.getHeight();
    return 0;
}

PIXDLG_EXPORT int Update(void)
{
    return guarded(-2, [&] {
        if (!IsContextValid(pContext) || pContext->pCanvas == nullptr)
            return -2;
        // Two steps: the canvas redraws its objects, then the frame buffer takes over the result.
        pContext->pCanvas->Refresh();
        return fb().Refresh(*pContext->pCanvas);
    });
}

PIXDLG_EXPORT int Restore(void)
{
    return guarded(-2, [&] {
        if (!IsContextValid(pContext))
            return -2;
        uint32_t* pu32 = fb().getPixels();
        const int iW = fb().getWidth();
        const int iH = fb().getHeight();
        // Each window puts back the pixels it saved. Where saved areas overlap the last one wins,
        // so the canvas comes at the end.
        if (pContext->pProgress != nullptr)
            pContext->pProgress->RestoreBackground(pu32, iW, iH);
        if (pContext->pDialog != nullptr)
            pContext->pDialog->RestoreBackground(pu32, iW, iH);
        if (pContext->pMenu != nullptr)
            pContext->pMenu->RestoreBackground(pu32, iW, iH);
        if (pContext->pCanvas != nullptr)
            pContext->pCanvas->RestoreBackground(pu32, iW, iH);
        return 0;
    });
}

PIXDLG_EXPORT int Clear(void)
{
    return guarded(-2, [&] {
        if (!IsContextValid(pContext))
            return 2;
        if (pContext->pProgress != nullptr)
            pContext->pProgress->Clear();
        if (pContext->pDialog != nullptr)
            pContext->pDialog->Clear();
        if (pContext->pMenu != nullptr)
            pContext->pMenu->Clear();
        if (pContext->pCanvas != nullptr)
            pContext->pCanvas->Clear();
        // Its result is ignored: without a canvas Update answers -2, yet Clear still answers 0.
        Update();
        return 0;
    });
}

// length counts source bytes, three to a pixel, and the destination needs four for each pixel. The
// colour bytes are reversed and followed by 0, so 10 20 30 becomes 30 20 10 0. The buffers must
// not overlap, because writing a pixel would overwrite source bytes not yet read.
PIXDLG_EXPORT int RGB_to_RGBA(const unsigned char* source, unsigned char* destination, int length)
{
    if (source == nullptr || destination == nullptr || length < 1)
        return -2;
    const int iPixels = length / 3;
    for (int i = 0; i < iPixels; ++i)
    {
        destination[4 * i] = source[3 * i + 2];
        destination[4 * i + 1] = source[3 * i + 1];
        destination[4 * i + 2] = source[3 * i];
        destination[4 * i + 3] = 0;
    }
    // Widened before multiplying, since length * 4 no longer fits an int from 536870912 on.
    return static_cast<int>(static_cast<int64_t>(length) * 4 / 3);
}
