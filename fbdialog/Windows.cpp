/*
 * Implements the menu, dialog and progress windows, plus the frame buffer functions that create
 * them. Each window is a canvas: its objects are drawn into it, it saves the screen beneath,
 * paints itself over that and later restores it. A dialog lays a horizontal menu over its corner
 * and leaves the key handling to CMenu::QueryMenu, which blocks until a key ends it. The progress
 * window does not wait for keys; its setters redraw the bar or caption in the canvas, and a
 * separate paint call brings them to the screen.
 */
#include "Windows.h"

#include "Framebuffer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace Pixdlg
{
namespace
{
constexpr int kMenuMargin = 3;
constexpr int kItemStart = 5;
constexpr int kVerticalGap = 8;
constexpr int kHorizontalGap = 15;

// Keeps the bar's value within 0 to 100, so the filled part cannot grow past the outer frame: 150
// becomes 100 and -5 becomes 0.
float clampProgress(float fValue)
{
    if (!(fValue > 0.0f))  // NaN too
        return 0.0f;
    return fValue < 100.0f ? fValue : 100.0f;
}
}  // namespace

CMenuItem::CMenuItem(const CBitmapFont& font, int iId) : CAsciiText(font), m_iId(iId) {}

CMenuItem::CMenuItem(const char* pszText, const CBitmapFont& font, int iId) : CAsciiText(pszText, font), m_iId(iId)
{
}

CMenu::CMenu(const CBitmapFont& font, std::shared_ptr<CKeypad> pKeypad) : m_Font(font), m_pKeypad(std::move(pKeypad))
{
}

// A menu is a canvas and can hold other objects too, so these are filtered out. m_iSelected is an
// index into this filtered list. The pointers are not owned and hold only while the objects stay
// in the menu.
std::vector<CMenuItem*> CMenu::items() const
{
    std::vector<CMenuItem*> apItems;
    for (const auto& pObject : getObjects())
        if (auto* pItem = dynamic_cast<CMenuItem*>(pObject.get()))
            apItems.push_back(pItem);
    return apItems;
}

// Null when the index does not match an item, as in an empty menu.
CMenuItem* CMenu::getSelected()
{
    const std::vector<CMenuItem*> apItems = items();
    if (m_iSelected < 0 || static_cast<size_t>(m_iSelected) >= apItems.size())
        return nullptr;
    return apItems[static_cast<size_t>(m_iSelected)];
}

int CMenu::AddItem(int iId, const char* pszText, bool bSelected)
{
    auto pItem = std::make_unique<CMenuItem>(pszText, m_Font, iId);
    pItem->setAlignment(m_eItemAlign);
    AddObject(std::move(pItem));
    // Computed after AddObject, so the count includes the new item.
    if (bSelected)
        m_iSelected = static_cast<int>(items().size()) - 1;
    return 0;
}

// Lays the items out and draws them into the menu's own canvas, not onto the screen. With a font
// height of 16, vertical items start at y 5, 29 and 53. Horizontally each starts 15 columns after
// the end of the one before.
int CMenu::Draw()
{
    const std::vector<CMenuItem*> apItems = items();
    if (apItems.empty())
        return -1;
    if (m_eOrientation != MENU_VERTICAL && m_eOrientation != MENU_HORIZONTAL)
        return 0;
    CPoint position(kItemStart, kItemStart);
    for (CMenuItem* pItem : apItems)
    {
        pItem->setPosition(position);
        pItem->Draw(*this);
        int iWidth = 0;
        int iHeight = 0;
        pItem->getSize(iWidth, iHeight);
        if (m_eOrientation == MENU_VERTICAL)
            position.y += iHeight + kVerticalGap;
        else
            position.x += iWidth + kHorizontalGap;
    }
    return 0;
}

int CMenu::AdjustColors()
{
    const std::vector<CMenuItem*> apItems = items();
    // Falls back to the first item when nothing valid is selected, so QueryMenu begins its key
    // handling with a usable index.
    if (getSelected() == nullptr && !apItems.empty())
        m_iSelected = 0;
    for (size_t i = 0; i < apItems.size(); ++i)
    {
        // The selected item is shown in swapped colours.
        const bool bSelected = static_cast<int>(i) == m_iSelected;
        apItems[i]->setForeground(bSelected ? kBlack : kWhite);
        apItems[i]->setBackground(bSelected ? kWhite : kBlack);
    }
    return 0;
}

// Answers the id of the chosen item, 0 for cancel, -4 for leave, -3 for quit, -1 for an empty menu
// and -2 without an open keypad. fTimeout is only the length of one wait, not a limit on the whole
// query: after a time-out the loop waits again.
int CMenu::QueryMenu(uint32_t* pFb, int iFbWidth, int iFbHeight, float fTimeout)
{
    const int iCount = static_cast<int>(items().size());
    if (iCount == 0)
        return -1;
    // Without a keypad that is open no key can ever end the loop below.
    if (m_pKeypad == nullptr || !m_pKeypad->isOpen())
        return -2;
    // Must come before the first Paint. Saving while the menu is already shown would take its own
    // pixels for the background.
    if (!isShown())
        SaveBackground(pFb, iFbWidth, iFbHeight);
    int iAnswer = 0;
    for (bool bRedraw = true, bDone = false; !bDone;)
    {
        // Painting happens at the start and after a change of selection, not on every time-out.
        if (bRedraw)
        {
            AdjustColors();
            Draw();
            Paint(pFb, iFbWidth, iFbHeight);
            bRedraw = false;
        }
        switch (m_pKeypad->WaitKeyEvent(fTimeout))
        {
        case kKeyPrevious:
            // Adding iCount before the modulo keeps the result from going negative: from item 0 of
            // 3, (0 + 3 - 1) % 3 selects 2.
            m_iSelected = (m_iSelected + iCount - 1) % iCount;
            bRedraw = true;
            break;
        case kKeyNext:
            m_iSelected = (m_iSelected + 1) % iCount;
            bRedraw = true;
            break;
        case kKeyChoose:
        case kKeyChooseToo:
            iAnswer = getSelected() != nullptr ? getSelected()->getId() : 0;
            bDone = true;
            break;
        case kKeyCancel:
            iAnswer = 0;
            bDone = true;
            break;
        case kKeyLeave:
            iAnswer = -4;
            bDone = true;
            break;
        case kKeyQuit:
            iAnswer = -3;
            bDone = true;
            break;
        default:  // a time-out or a key the menu does not know
            break;
        }
    }
    RestoreBackground(pFb, iFbWidth, iFbHeight);
    return iAnswer;
}

CDialog::CDialog(int iX, int iY, int iWidth, int iHeight, std::shared_ptr<CKeypad> pKeypad, const CBitmapFont& font,
                 eDialogType eType)
    : CCanvas(iX, iY, iWidth, iHeight), m_pKeypad(std::move(pKeypad)), m_Font(font), m_eType(eType)
{
}

CDialog::~CDialog() = default;

// Builds the buttons afresh from the type. In the two-button types the second, Cancel or No, is
// preselected, so choosing without moving declines. A type not listed yields an empty menu, for
// which QueryMenu answers -1.
int CDialog::CreateMenu()
{
    m_pButtons = std::make_unique<CMenu>(m_Font, m_pKeypad);
    m_pButtons->setOrientation(MENU_HORIZONTAL);
    switch (m_eType)
    {
    case DIALOG_OK:
        m_pButtons->AddItem(1, "Ok", true);
        break;
    case DIALOG_OK_CANCEL:
        m_pButtons->AddItem(1, "Ok", false);
        m_pButtons->AddItem(2, "Cancel", true);
        break;
    case DIALOG_YES_NO:
        m_pButtons->AddItem(1, "Yes", false);
        m_pButtons->AddItem(2, "No", true);
        break;
    default:
        break;
    }
    m_pButtons->Draw();
    m_pButtons->Autoresize(kMenuMargin);
    // Places the buttons in the dialog's bottom right corner, which needs the size set by
    // Autoresize. With a corner at (299, 199) and a menu of 100 by 30 the offset is (199, 169).
    m_pButtons->setOffset(getFrame().bottomRight.x - m_pButtons->getWidth(),
                          getFrame().bottomRight.y - m_pButtons->getHeight());
    return 0;
}

int CDialog::QueryDialog(uint32_t* pFb, int iFbWidth, int iFbHeight, float fTimeout)
{
    if (m_eType != DIALOG_NO_BUTTONS)
        CreateMenu();
    // The order matters: the objects are drawn into the canvas, the screen beneath is saved, and
    // only then is it painted over.
    Refresh();
    if (!isShown())
        SaveBackground(pFb, iFbWidth, iFbHeight);
    Paint(pFb, iFbWidth, iFbHeight);
    // A dialog without buttons has no key to wait for. It returns at once and stays on the screen
    // until its background is restored.
    if (m_eType == DIALOG_NO_BUTTONS)
        return 0;
    // The menu saves the dialog's painted pixels as its background and puts them back before
    // returning; the dialog then restores the screen beneath itself.
    const int iAnswer = m_pButtons->QueryMenu(pFb, iFbWidth, iFbHeight, fTimeout);
    RestoreBackground(pFb, iFbWidth, iFbHeight);
    return iAnswer;
}

CProgressBar::CProgressBar(int iX, int iY, int iWidth, int iHeight) : CGObj(kWhite, kBlack)
{
    // The corners are inclusive, hence the -1: x 5 and width 100 end at column 104. Sizes below 1
    // count as 1, and the sums are made in 64 bits and capped so that they cannot overflow.
    const int64_t i64X2 = static_cast<int64_t>(iX) + std::max(iWidth, 1) - 1;
    const int64_t i64Y2 = static_cast<int64_t>(iY) + std::max(iHeight, 1) - 1;
    m_Outer = CFrame(iX, iY, static_cast<int>(std::min<int64_t>(i64X2, INT32_MAX)),
                     static_cast<int>(std::min<int64_t>(i64Y2, INT32_MAX)));
    m_Filled = CFrame(m_Outer.topLeft.x, m_Outer.topLeft.y, m_Outer.topLeft.x, m_Outer.bottomRight.y);
}

void CProgressBar::setProgress(float fValue)
{
    m_fValue = clampProgress(fValue);
}

int CProgressBar::Draw(CCanvas& canvas)
{
    // Background first, then the outline, then the filled part, so a lower value also erases the
    // longer fill drawn before it.
    canvas.setRectangle(m_Outer.topLeft, m_Outer.bottomRight, m_Background);
    canvas.setRectangleFrame(m_Outer.topLeft, m_Outer.bottomRight, m_Foreground);
    if (m_fValue > 0.0f)
    {
        int iWidth = 0;
        int iHeight = 0;
        getSize(iWidth, iHeight);
        // Fractions of a column are dropped. A bar 190 wide at 45 gives 85.5, so 85 columns, and
        // from x 5 the fill ends at column 89.
        const auto i64Filled = static_cast<int64_t>(std::trunc(static_cast<double>(iWidth) * m_fValue / 100.0));
        m_Filled.bottomRight.x =
            static_cast<int>(std::clamp<int64_t>(m_Filled.topLeft.x + i64Filled - 1, INT32_MIN, INT32_MAX));
        // Below one column the right edge lies left of the left one, and the
        // rectangle, its corners put in order, would fill the column outside
        // the bar instead of nothing.
        if (m_Filled.bottomRight.x > m_Filled.topLeft.x)
            canvas.setRectangle(m_Filled.topLeft, m_Filled.bottomRight, m_Foreground);
    }
    return 0;
}

int CProgressBar::getSize(int& iWidth, int& iHeight)
{
    // The inverse of the constructor: inclusive corners need + 1 to give a width.
    iWidth = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(m_Outer.bottomRight.x) - m_Outer.topLeft.x + 1,
                                                INT32_MAX));
    iHeight = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(m_Outer.bottomRight.y) - m_Outer.topLeft.y + 1,
                                                 INT32_MAX));
    return 0;
}

int CProgressBar::getPosition(CPoint& position)
{
    position = m_Outer.topLeft;
    return 0;
}

int CProgressBar::setPosition(const CPoint& position)
{
    // Shifts both corners by the same distance, so a frame keeps its size unless the far corner
    // reaches the limits of int and is held there. The fill moves along with the outline.
    auto move = [&](CFrame& frame) {
        const int64_t i64Dx = static_cast<int64_t>(position.x) - frame.topLeft.x;
        const int64_t i64Dy = static_cast<int64_t>(position.y) - frame.topLeft.y;
        frame.topLeft = position;
        frame.bottomRight.x = static_cast<int>(std::clamp<int64_t>(frame.bottomRight.x + i64Dx, INT32_MIN, INT32_MAX));
        frame.bottomRight.y = static_cast<int>(std::clamp<int64_t>(frame.bottomRight.y + i64Dy, INT32_MIN, INT32_MAX));
    };
    move(m_Outer);
    move(m_Filled);
    return 0;
}

CProgress::CProgress(int iX, int iY, int iWidth, int iHeight, const CBitmapFont& font, const char* pszCaption)
    : CCanvas(iX, iY, iWidth, iHeight), m_Font(font)
{
    // The bar keeps 5 columns free at either side and 5 rows below. In a window of 200 by 60 it
    // starts at (5, 40) and measures 190 by 15. The canvas owns both objects; the members only
    // remember their addresses.
    m_pBar = static_cast<CProgressBar*>(&AddObject(std::make_unique<CProgressBar>(5, iHeight - 20, iWidth - 10, 15)));
    m_pCaption = static_cast<CAsciiText*>(&AddObject(std::make_unique<CAsciiText>(pszCaption, m_Font, CPoint(5, 5))));
}

// Objects can be removed from the canvas while m_pBar still holds the old address. The address is
// therefore only compared with the present objects, never followed directly; null means the bar is
// gone.
CProgressBar* CProgress::getBar() const
{
    for (const auto& pObject : getObjects())
        if (pObject.get() == m_pBar)
            return dynamic_cast<CProgressBar*>(pObject.get());  // a new object may sit at a freed one's address
    return nullptr;
}

CAsciiText* CProgress::getCaption() const
{
    for (const auto& pObject : getObjects())
        if (pObject.get() == m_pCaption)
            return dynamic_cast<CAsciiText*>(pObject.get());
    return nullptr;
}

int CProgress::setProgress(float fValue)
{
    // Without a bar the value is dropped and the answer is still 0. Drawing goes to the window's
    // canvas; the screen changes with the next paint.
    if (CProgressBar* pBar = getBar())
    {
        pBar->setProgress(fValue);
        pBar->Draw(*this);
    }
    return 0;
}

int CProgress::setText(const char* pszText, eAlignMode eAlign)
{
    CAsciiText* pCaption = getCaption();
    if (pCaption != nullptr)
    {
        // Cleared while the old text is still set, because Clear measures the current one. After
        // setText, a shorter caption would leave the end of the longer one standing.
        pCaption->Clear(*this);
        pCaption->setText(pszText);
    }
    else
    {
        // If the caption was removed from the canvas, a new one takes its place at the same
        // position.
        pCaption = static_cast<CAsciiText*>(&AddObject(std::make_unique<CAsciiText>(pszText, m_Font, CPoint(5, 5))));
        m_pCaption = pCaption;
    }
    pCaption->setAlignment(eAlign);
    pCaption->Draw(*this);
    return 0;
}

int CProgress::ShowProgress(uint32_t* pFb, int iFbWidth, int iFbHeight)
{
    Refresh();
    if (!isShown())
        SaveBackground(pFb, iFbWidth, iFbHeight);
    Paint(pFb, iFbWidth, iFbHeight);
    return 0;
}

// Repaints just the bar's rectangle, which is cheaper than the whole window when only the value
// has changed. Answers -2 if the bar is no longer there.
int CProgress::PaintProgress(uint32_t* pFb, int iFbWidth, int iFbHeight)
{
    CProgressBar* pBar = getBar();
    if (pBar == nullptr)
        return -2;
    CPoint position;
    int iWidth = 0;
    int iHeight = 0;
    pBar->getPosition(position);
    pBar->getSize(iWidth, iHeight);
    Paint(position, CPoint(position.x + iWidth, position.y + iHeight), pFb, iFbWidth, iFbHeight);
    return 0;
}
std::unique_ptr<CMenu> CFramebuffer::CreateMenu(std::shared_ptr<CKeypad> pKeypad, int iX, int iY,
                                               eMenuOrientation eOrientation)
{
    // No background is saved here, unlike for the other two windows; QueryMenu does that once the
    // items have given the menu its size.
    auto pMenu = std::make_unique<CMenu>(m_RegularFont, std::move(pKeypad));
    pMenu->setOrientation(eOrientation);
    pMenu->setOffset(iX, iY);
    return pMenu;
}

std::unique_ptr<CDialog> CFramebuffer::CreateDialog(std::shared_ptr<CKeypad> pKeypad, int iX, int iY, int iWidth,
                                                    int iHeight, eDialogType eType)
{
    auto pDialog = std::make_unique<CDialog>(iX, iY, iWidth, iHeight, std::move(pKeypad), m_RegularFont, eType);
    // Taken at creation, so what is on the screen now is what a later restore brings back.
    pDialog->SaveBackground(m_pu32Memory, getWidth(), getHeight());
    return pDialog;
}

std::unique_ptr<CProgress> CFramebuffer::CreateProgress(const CBitmapFont& font, const char* pszText, int iX, int iY,
                                                        int iWidth, int iHeight)
{
    auto pProgress = std::make_unique<CProgress>(iX, iY, iWidth, iHeight, font, pszText);
    pProgress->SaveBackground(m_pu32Memory, getWidth(), getHeight());
    return pProgress;
}
}  // namespace Pixdlg
