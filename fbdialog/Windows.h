#pragma once
// The three kinds of window: a menu chosen with the keypad, a dialog of
// text lines with a row of buttons (itself a menu), and a progress window.

#include "BitmapFont.h"
#include "Canvas.h"
#include "Keypad.h"
#include "Text.h"

#include <memory>

namespace Pixdlg
{
enum eMenuOrientation : int
{
    MENU_VERTICAL = 0,
    MENU_HORIZONTAL = 1,
};

enum eDialogType : int
{
    DIALOG_NO_BUTTONS = 0,
    DIALOG_OK = 1,
    DIALOG_OK_CANCEL = 2,
    DIALOG_YES_NO = 3,
};

class CMenuItem : public CAsciiText
{
public:
    CMenuItem(const CBitmapFont& font, int iId);
    CMenuItem(const char* pszText, const CBitmapFont& font, int iId);
    int getId() const { return m_iId; }

private:
    int32_t m_iId;  // what the menu answers when the item is chosen
};

// A menu's items are the objects of its canvas, in the order they were
// added. The keypad is shared: a later InitKeypad replaces the context's
// keypad but not the one a menu already waits on.
class CMenu : public CCanvas
{
public:
    CMenu(const CBitmapFont& font, std::shared_ptr<CKeypad> pKeypad);

    int AddItem(int iId, const char* pszText, bool bSelected);
    // Places and draws the items; -1 without items.
    int Draw();
    // The selected item inverted (black on white), the others white on black.
    int AdjustColors();
    // The key loop: the chosen item's id, 0 (cancel), -1 (no items), -3, -4,
    // or -2 without a keypad that could ever answer.
    int QueryMenu(uint32_t* pFb, int iFbWidth, int iFbHeight, float fTimeout);

    void setOrientation(eMenuOrientation eOrientation) { m_eOrientation = eOrientation; }
    void setItemAlignment(eAlignMode eAlign) { m_eItemAlign = eAlign; }
    // The selected item, or null; survives Clear by being an index.
    CMenuItem* getSelected();

private:
    std::vector<CMenuItem*> items() const;

    int m_iSelected = -1;
    const CBitmapFont& m_Font;
    std::shared_ptr<CKeypad> m_pKeypad;
    eMenuOrientation m_eOrientation = MENU_VERTICAL;
    eAlignMode m_eItemAlign = ALIGN_LEFT;
};

class CDialog : public CCanvas
{
public:
    CDialog(int iX, int iY, int iWidth, int iHeight, std::shared_ptr<CKeypad> pKeypad, const CBitmapFont& font,
            eDialogType eType);
    ~CDialog() override;

    // Builds the button row for the dialog's type in its bottom-right corner.
    int CreateMenu();
    // Paints the dialog; type 0 answers 0 and stays, the others run the
    // button row's key loop and put the screen back.
    int QueryDialog(uint32_t* pFb, int iFbWidth, int iFbHeight, float fTimeout);

    void setType(eDialogType eType) { m_eType = eType; }
    const CBitmapFont& getFont() const { return m_Font; }
    const CMenu* getButtons() const { return m_pButtons.get(); }

private:
    std::shared_ptr<CKeypad> m_pKeypad;
    const CBitmapFont& m_Font;
    eDialogType m_eType;
    std::unique_ptr<CMenu> m_pButtons;  // not in the object list
};

class CProgressBar : public CGObj
{
public:
    CProgressBar(int iX, int iY, int iWidth, int iHeight);

    // Clamped to 0..100; NaN counts as 0.
    void setProgress(float fValue);
    float getProgress() const { return m_fValue; }

    int Draw(CCanvas& canvas) override;
    int getSize(int& iWidth, int& iHeight) override;
    int getPosition(CPoint& position) override;
    int setPosition(const CPoint& position) override;

private:
    float m_fValue = 0.0f;
    CFrame m_Outer;
    CFrame m_Filled;
};

class CProgress : public CCanvas
{
public:
    // Bar 5 pixels in from the left and 20 up from the bottom, caption at (5, 5).
    CProgress(int iX, int iY, int iWidth, int iHeight, const CBitmapFont& font, const char* pszCaption);

    int setProgress(float fValue);
    int setText(const char* pszText, eAlignMode eAlign);
    // Redraws and paints the whole window; the screen under it is saved
    // first unless the window is already on it.
    int ShowProgress(uint32_t* pFb, int iFbWidth, int iFbHeight);
    // Paints the bar's area only; -2 once Clear has removed the bar.
    int PaintProgress(uint32_t* pFb, int iFbWidth, int iFbHeight);

    // Null once Clear has removed them.
    CProgressBar* getBar() const;
    CAsciiText* getCaption() const;

private:
    const CBitmapFont& m_Font;
    // Both live in the object list; kept here to find them again, and
    // checked against it because Clear deletes them.
    CProgressBar* m_pBar = nullptr;
    CAsciiText* m_pCaption = nullptr;
};
}  // namespace Pixdlg
