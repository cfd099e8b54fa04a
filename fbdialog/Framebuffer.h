#pragma once
// The mapped Linux frame buffer and the two fonts the library draws with.
// On a PC the device path under ZEL_ROOT may be a plain file: it is mapped
// the same way, with the geometry the runtime environment gives.

#include "BitmapFont.h"
#include "Canvas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <linux/fb.h>

namespace Pixdlg
{
class CDialog;
class CKeypad;
class CMenu;
class CProgress;
enum eDialogType : int;
enum eMenuOrientation : int;

class CFramebuffer
{
public:
    // Opens and maps the device; failures are printed on standard output and
    // leave the object unmapped. A font that cannot be read throws
    // std::runtime_error (nothing stays open or mapped then).
    explicit CFramebuffer(const char* pszDevice);
    virtual ~CFramebuffer();
    CFramebuffer(const CFramebuffer&) = delete;
    CFramebuffer& operator=(const CFramebuffer&) = delete;

    bool isMapped() const { return m_pu32Memory != nullptr; }
    // The pixels as drawing sees them: xres_virtual x yres_virtual words.
    uint32_t* getPixels() const { return m_pu32Memory; }
    int getWidth() const { return static_cast<int>(m_VarInfo.xres_virtual); }
    int getHeight() const { return static_cast<int>(m_VarInfo.yres_virtual); }
    const fb_var_screeninfo& getVarInfo() const { return m_VarInfo; }
    const fb_fix_screeninfo& getFixInfo() const { return m_FixInfo; }
    const CBitmapFont& getRegularFont() const { return m_RegularFont; }
    const CBitmapFont& getBoldFont() const { return m_BoldFont; }

    // A canvas with the screen under it already saved; the caller owns it.
    std::unique_ptr<CCanvas> CreateCanvas(int iX, int iY, int iWidth, int iHeight);
    // Redraws the canvas and paints it; the screen under it is saved first
    // unless the canvas is on the screen already (then the screen holds its
    // own pixels). -2 without a mapping.
    int Refresh(CCanvas& canvas);

    // The windows of the dialog library (defined with them); the caller owns
    // each. The dialog and the menu wait on the given keypad (may be null:
    // then they cannot be answered) and draw in the regular font.
    std::unique_ptr<CMenu> CreateMenu(std::shared_ptr<CKeypad> pKeypad, int iX, int iY, eMenuOrientation eOrientation);
    // The screen under the dialog is saved at once, so hiding it before it
    // was ever shown puts back the screen and not black.
    std::unique_ptr<CDialog> CreateDialog(std::shared_ptr<CKeypad> pKeypad, int iX, int iY, int iWidth, int iHeight,
                                          eDialogType eType);
    // Bar and caption added, the screen under it saved.
    std::unique_ptr<CProgress> CreateProgress(const CBitmapFont& font, const char* pszText, int iX, int iY, int iWidth,
                                              int iHeight);

private:
    void open(const char* pszDevice);
    void release();
    size_t mappedBytes() const;

    int m_iBytesPerPixel = 0;
    std::string m_strDevice;
    int m_iFd = -1;
    fb_var_screeninfo m_VarInfo{};
    fb_fix_screeninfo m_FixInfo{};
    uint32_t* m_pu32Memory = nullptr;
    CBitmapFont m_RegularFont;
    CBitmapFont m_BoldFont;
};
}  // namespace Pixdlg
