/*
 * Keeps a rectangle of 32-bit pixels in memory, draws into it and copies it to a framebuffer.
 * m_Frame holds inclusive screen corners, whereas drawing uses canvas coordinates that start at 0,
 * 0, and fillClipped takes right and bottom as one past the end. Objects wait in a list until
 * Refresh has them draw themselves in turn. To show and remove a canvas, call SaveBackground, then
 * Paint, then RestoreBackground, before the frame moves or changes size. m_bDirty marks changes
 * that no full Paint has copied yet.
 */
#include "Canvas.h"

#include <algorithm>
#include <climits>

namespace Pixdlg
{
namespace
{
// Sums and differences of coordinates are formed in 64 bits and brought back here, so extreme
// values stick at the int limits instead of overflowing.
int clampToInt(int64_t i64)
{
    return static_cast<int>(std::clamp<int64_t>(i64, INT_MIN, INT_MAX));
}

// A frame one pixel or more in each direction, corners in order.
CFrame orderedFrame(int iX, int iY, int iWidth, int iHeight)
{
    // The far corner is inclusive: x = 10 and width 5 give 14. A size below 1 counts as 1, and a
    // frame that would pass INT_MAX is cut there, so it can end up smaller than asked.
    const int64_t i64X2 = static_cast<int64_t>(iX) + std::max(iWidth, 1) - 1;
    const int64_t i64Y2 = static_cast<int64_t>(iY) + std::max(iHeight, 1) - 1;
    return CFrame(std::min<int64_t>(iX, i64X2), std::min<int64_t>(iY, i64Y2), clampToInt(std::max<int64_t>(iX, i64X2)),
                  clampToInt(std::max<int64_t>(iY, i64Y2)));
}
}  // namespace

// Sorts the corners, so the frame may be given by either diagonal. getSize and Draw rely on top
// left never lying beyond bottom right.
CRectangle::CRectangle(const CFrame& frame, const CRGBA24& foreground, const CRGBA24& background)
    : CGObj(foreground, background),
      m_Frame(std::min(frame.topLeft.x, frame.bottomRight.x), std::min(frame.topLeft.y, frame.bottomRight.y),
              std::max(frame.topLeft.x, frame.bottomRight.x), std::max(frame.topLeft.y, frame.bottomRight.y))
{
}

int CRectangle::Draw(CCanvas& canvas)
{
    // Plus one turns the inclusive corner into the exclusive end fillClipped expects, in 64 bits
    // because the corner may be INT_MAX.
    canvas.fillClipped(m_Frame.topLeft.x, m_Frame.topLeft.y, static_cast<int64_t>(m_Frame.bottomRight.x) + 1,
                       static_cast<int64_t>(m_Frame.bottomRight.y) + 1, m_Background);
    return 0;
}

int CRectangle::getSize(int& iWidth, int& iHeight)
{
    iWidth = clampToInt(static_cast<int64_t>(m_Frame.bottomRight.x) - m_Frame.topLeft.x + 1);
    iHeight = clampToInt(static_cast<int64_t>(m_Frame.bottomRight.y) - m_Frame.topLeft.y + 1);
    return 0;
}

int CRectangle::getPosition(CPoint& position)
{
    position = m_Frame.topLeft;
    return 0;
}

int CRectangle::setPosition(const CPoint& position)
{
    int iWidth = 0;
    int iHeight = 0;
    // The size is read before the frame is replaced, since it is derived from the old corners.
    getSize(iWidth, iHeight);
    m_Frame = orderedFrame(position.x, position.y, iWidth, iHeight);
    return 0;
}

// Equal corners make a frame of 1 x 1, not an empty one, so code that touches pixels must check
// the buffer size as well.
CCanvas::CCanvas() : m_Frame(-1, -1, -1, -1) {}

CCanvas::CCanvas(int iX, int iY, int iWidth, int iHeight) : m_Frame(orderedFrame(iX, iY, iWidth, iHeight))
{
    setSize(getWidth(), getHeight());
    // setSize has just set the flag, but a new canvas has nothing drawn that needs painting.
    m_bDirty = false;
}

CCanvas::~CCanvas() = default;

int CCanvas::getWidth() const
{
    return clampToInt(static_cast<int64_t>(m_Frame.bottomRight.x) - m_Frame.topLeft.x + 1);
}

int CCanvas::getHeight() const
{
    return clampToInt(static_cast<int64_t>(m_Frame.bottomRight.y) - m_Frame.topLeft.y + 1);
}

// Finds the smallest box around all objects. Right and bottom are position plus size, so one past
// the last pixel: an object at 10 that is 20 wide gives 30. Without objects the result is -1 and a
// zero frame.
int CCanvas::getFootprint(CFrame& footprint)
{
    if (m_apObjects.empty())
    {
        footprint = CFrame(0, 0, 0, 0);
        return -1;
    }
    // Starting from the opposite extremes lets the first object set all four edges.
    int64_t i64X1 = INT64_MAX, i64Y1 = INT64_MAX, i64X2 = INT64_MIN, i64Y2 = INT64_MIN;
    for (const auto& pObject : m_apObjects)
    {
        CPoint position;
        int iWidth = 0;
        int iHeight = 0;
        pObject->getPosition(position);
        pObject->getSize(iWidth, iHeight);
        i64X1 = std::min<int64_t>(i64X1, position.x);
        i64Y1 = std::min<int64_t>(i64Y1, position.y);
        i64X2 = std::max<int64_t>(i64X2, static_cast<int64_t>(position.x) + iWidth);
        i64Y2 = std::max<int64_t>(i64Y2, static_cast<int64_t>(position.y) + iHeight);
    }
    footprint = CFrame(clampToInt(i64X1), clampToInt(i64Y1), clampToInt(i64X2), clampToInt(i64Y2));
    return 0;
}

bool CCanvas::Contains(int iX, int iY) const
{
    return iX >= 0 && iY >= 0 && iX < getWidth() && iY < getHeight();
}

int CCanvas::setPoint(int iX, int iY, const CRGBA24& colour)
{
    // A default canvas has a 1 x 1 frame but no buffer yet.
    if (!Contains(iX, iY) || iX >= m_iBufferWidth || iY >= m_iBufferHeight)
        return -2;
    // The row stride is the buffer's width, not the frame's, as the two can differ after
    // setOffset.
    m_au32Pixels[static_cast<size_t>(iY) * static_cast<size_t>(m_iBufferWidth) + static_cast<size_t>(iX)] =
        colour.word();
    m_bDirty = true;
    return 0;
}

int CCanvas::setLine(const CPoint&, const CPoint&, int, const CRGBA24&)
{
    return -2;
}

int CCanvas::setGlyph(const CPoint&, const unsigned int*, int, int, const CRGBA24&)
{
    return 0;
}

// The upper limits are W and H themselves, so the result may lie one past the last pixel.
void CCanvas::NormalizePoint(int& iX, int& iY) const
{
    iX = std::clamp(iX, 0, getWidth());
    iY = std::clamp(iY, 0, getHeight());
}

// Orders the corners and cuts them to the canvas. An area wholly beyond the right edge comes out
// reversed: with W = 100, x from 120 to 150 becomes left 120 and right 100, which fillClipped
// takes as empty.
void CCanvas::NormalizeRectangle(int& iX1, int& iY1, int& iX2, int& iY2) const
{
    const int iW = getWidth();
    const int iH = getHeight();
    const int iLeft = std::max(0, std::min(iX1, iX2));
    const int iRight = std::min(iW, std::max(iX1, iX2));
    const int iTop = std::max(0, std::min(iY1, iY2));
    const int iBottom = std::min(iH, std::max(iY1, iY2));
    iX1 = iLeft;
    iX2 = iRight;
    iY1 = iTop;
    iY2 = iBottom;
}

void CCanvas::fillClipped(int64_t i64X1, int64_t i64Y1, int64_t i64X2, int64_t i64Y2, const CRGBA24& colour)
{
    const int64_t i64Left = std::max<int64_t>(i64X1, 0);
    const int64_t i64Top = std::max<int64_t>(i64Y1, 0);
    // The smaller of frame and buffer counts: the frame may be larger, as in a default canvas, or
    // smaller, when setOffset cut it at the edge of int space.
    const int64_t i64Right = std::min<int64_t>(i64X2, std::min(getWidth(), m_iBufferWidth));
    const int64_t i64Bottom = std::min<int64_t>(i64Y2, std::min(getHeight(), m_iBufferHeight));
    // Nothing visible to fill, so the canvas doesn't become dirty either.
    if (i64Left >= i64Right || i64Top >= i64Bottom)
        return;
    for (int64_t y = i64Top; y < i64Bottom; ++y)
    {
        auto itRow = m_au32Pixels.begin() + static_cast<ptrdiff_t>(y * m_iBufferWidth);
        std::fill(itRow + i64Left, itRow + i64Right, colour.word());
    }
    m_bDirty = true;
}

// Corner b is exclusive here: from 2, 3 to 5, 6 fills columns 2 to 4 and rows 3 to 5. A CRectangle
// with the same corners includes its last column and row.
int CCanvas::setRectangle(const CPoint& a, const CPoint& b, const CRGBA24& colour)
{
    int iX1 = a.x, iY1 = a.y, iX2 = b.x, iY2 = b.y;
    NormalizeRectangle(iX1, iY1, iX2, iY2);
    fillClipped(iX1, iY1, iX2, iY2, colour);
    return 0;
}

int CCanvas::setRectangleFrame(const CPoint& a, const CPoint& b, const CRGBA24& colour)
{
    int iX1 = a.x, iY1 = a.y, iX2 = b.x, iY2 = b.y;
    NormalizeRectangle(iX1, iY1, iX2, iY2);
    // The normalised right and bottom may be W and H, one past the canvas:
    // those lines fall outside and are skipped like any other point.
    fillClipped(iX1, iY1, iX1 + 1, static_cast<int64_t>(iY2) + 1, colour);
    fillClipped(iX2, iY1, static_cast<int64_t>(iX2) + 1, static_cast<int64_t>(iY2) + 1, colour);
    fillClipped(iX1, iY1, static_cast<int64_t>(iX2) + 1, iY1 + 1, colour);
    fillClipped(iX1, iY2, static_cast<int64_t>(iX2) + 1, static_cast<int64_t>(iY2) + 1, colour);
    return 0;
}

// Gives copyRow, for each row on the screen, the start index in the canvas buffer, the start index
// in the framebuffer and the pixel count. A canvas 10 wide at x = -3 starts at its column 3 and
// copies 7 pixels to screen column 0. Saving and restoring share it, so both clip alike.
template <typename F>
void CCanvas::forVisibleRows(int iFbWidth, int iFbHeight, F&& copyRow) const
{
    // The canvas's screen columns [x1, x1 + W) cut to [0, fbWidth).
    const int64_t i64X1 = m_Frame.topLeft.x;
    const int64_t i64Y1 = m_Frame.topLeft.y;
    const int64_t i64From = std::max<int64_t>(0, -i64X1);
    const int64_t i64To = std::min<int64_t>(m_iBufferWidth, static_cast<int64_t>(iFbWidth) - i64X1);
    if (i64From >= i64To)
        return;
    for (int64_t y = std::max<int64_t>(0, -i64Y1); y < m_iBufferHeight && i64Y1 + y < iFbHeight; ++y)
        copyRow(static_cast<size_t>(y * m_iBufferWidth + i64From),
                static_cast<size_t>((i64Y1 + y) * iFbWidth + i64X1 + i64From), static_cast<size_t>(i64To - i64From));
}

// Copies the part between a and b, in canvas coordinates with the far corner exclusive. It returns
// -2 if that part is empty on the canvas, but 0 if there is no framebuffer or the part lies off
// the screen, so 0 doesn't prove that pixels were copied. The flags stay as they are.
int CCanvas::Paint(const CPoint& a, const CPoint& b, uint32_t* pFb, int iFbWidth, int iFbHeight)
{
    const int iW = std::min(getWidth(), m_iBufferWidth);
    const int iH = std::min(getHeight(), m_iBufferHeight);
    const int iX1 = std::clamp(std::min(a.x, b.x), 0, iW);
    const int iX2 = std::clamp(std::max(a.x, b.x), 0, iW);
    const int iY1 = std::clamp(std::min(a.y, b.y), 0, iH);
    const int iY2 = std::clamp(std::max(a.y, b.y), 0, iH);
    if (iX1 >= iX2 || iY1 >= iY2)
        return -2;
    if (pFb == nullptr || iFbWidth <= 0 || iFbHeight <= 0)
        return 0;
    const int64_t i64ScreenX1 = m_Frame.topLeft.x;
    const int64_t i64ScreenY1 = m_Frame.topLeft.y;
    // Columns left of the screen are skipped and those past its right edge cut, still counted in
    // canvas coordinates.
    const int64_t i64From = std::max<int64_t>(iX1, -i64ScreenX1);
    const int64_t i64To = std::min<int64_t>(iX2, static_cast<int64_t>(iFbWidth) - i64ScreenX1);
    if (i64From >= i64To)
        return 0;
    for (int64_t y = std::max<int64_t>(iY1, -i64ScreenY1); y < iY2 && i64ScreenY1 + y < iFbHeight; ++y)
        std::copy_n(m_au32Pixels.begin() + static_cast<ptrdiff_t>(y * m_iBufferWidth + i64From),
                    static_cast<size_t>(i64To - i64From),
                    pFb + (i64ScreenY1 + y) * iFbWidth + i64ScreenX1 + i64From);
    return 0;
}

// Only a full paint clears m_bDirty. With a null framebuffer it is cleared too, but the canvas
// doesn't count as shown.
int CCanvas::Paint(uint32_t* pFb, int iFbWidth, int iFbHeight)
{
    const int iResult = Paint(CPoint(0, 0), CPoint(getWidth(), getHeight()), pFb, iFbWidth, iFbHeight);
    if (iResult == 0)
    {
        m_bDirty = false;
        m_bShown = pFb != nullptr;
    }
    return iResult;
}

// Must run before Paint; afterwards the framebuffer holds the canvas's own pixels and those would
// be saved. Parts off the screen keep what m_au32Restore held before.
void CCanvas::SaveBackground(const uint32_t* pFb, int iFbWidth, int iFbHeight)
{
    if (pFb == nullptr || m_au32Restore.empty())
        return;
    forVisibleRows(iFbWidth, iFbHeight, [&](size_t uCanvas, size_t uScreen, size_t uCount) {
        std::copy_n(pFb + uScreen, uCount, m_au32Restore.begin() + static_cast<ptrdiff_t>(uCanvas));
    });
    m_bShown = false;
}

// Writes to where the frame is now, not to where the background was saved, so call it before
// setOffset. It also has to precede a change of size, which zeroes the saved pixels.
void CCanvas::RestoreBackground(uint32_t* pFb, int iFbWidth, int iFbHeight)
{
    if (pFb == nullptr || m_au32Restore.empty())
        return;
    forVisibleRows(iFbWidth, iFbHeight, [&](size_t uCanvas, size_t uScreen, size_t uCount) {
        std::copy_n(m_au32Restore.begin() + static_cast<ptrdiff_t>(uCanvas), uCount, pFb + uScreen);
    });
    m_bShown = false;
}

// Rebuilds the pixels from the object list in the order of adding, so later objects cover earlier
// ones. Anything drawn directly, such as by setPoint, is lost.
void CCanvas::Refresh()
{
    std::fill(m_au32Pixels.begin(), m_au32Pixels.end(), m_ClearColour.word());
    m_bDirty = true;
    for (const auto& pObject : m_apObjects)
        pObject->Draw(*this);
}

void CCanvas::Clear()
{
    std::fill(m_au32Pixels.begin(), m_au32Pixels.end(), m_ClearColour.word());
    m_bDirty = true;
    deleteObjects();
}

// Ends the life of the objects, and with it the references AddObject returned. The pixels they
// drew stay until the next Refresh or Clear.
void CCanvas::deleteObjects()
{
    m_apObjects.clear();
}

void CCanvas::setSize(int iWidth, int iHeight)
{
    iWidth = std::max(iWidth, 1);
    iHeight = std::max(iHeight, 1);
    m_Frame = orderedFrame(m_Frame.topLeft.x, m_Frame.topLeft.y, iWidth, iHeight);
    iWidth = getWidth();  // a frame at the far edge of int space is cut there
    iHeight = getHeight();
    const size_t uWords = static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight);
    // An unchanged size keeps both the pixels and the saved background. A new size starts with
    // zero words, not with m_ClearColour, until Refresh or Clear fills them.
    if (iWidth != m_iBufferWidth || iHeight != m_iBufferHeight || m_au32Pixels.size() != uWords)
    {
        m_au32Pixels.assign(uWords, 0);
        m_au32Restore.assign(uWords, 0);
        m_iBufferWidth = iWidth;
        m_iBufferHeight = iHeight;
        m_bShown = false;  // the screen under the new area has not been saved
    }
    m_bDirty = true;
}

void CCanvas::setOffset(int iX, int iY)
{
    if (m_Frame.topLeft == CPoint(iX, iY))
        return;
    // Only the frame moves; the pixel buffer and the saved background stay as they are.
    m_Frame = orderedFrame(iX, iY, getWidth(), getHeight());
    m_bDirty = true;
    m_bShown = false;
}

int CCanvas::Resize(CFrame& frame, int iMargin)
{
    // The screen corner is remembered because m_Frame is overwritten below with a frame in canvas
    // coordinates; setOffset puts it back at the end.
    const CPoint corner = m_Frame.topLeft;
    // The margin counts twice, once for each side. The caller's frame is changed even if there are
    // no objects and the canvas keeps its size.
    frame.bottomRight.x = clampToInt(static_cast<int64_t>(frame.bottomRight.x) + 2 * static_cast<int64_t>(iMargin));
    frame.bottomRight.y = clampToInt(static_cast<int64_t>(frame.bottomRight.y) + 2 * static_cast<int64_t>(iMargin));
    if (m_apObjects.empty())
        return 0;
    for (const auto& pObject : m_apObjects)
    {
        CPoint position;
        pObject->getPosition(position);
        // Shifts each object so that the frame's corner lands at the margin: with the corner at 10
        // and a margin of 5, an object at 10 moves to 5 and one at 30 to 25.
        pObject->setPosition(CPoint(clampToInt(static_cast<int64_t>(position.x) - frame.topLeft.x + iMargin),
                                    clampToInt(static_cast<int64_t>(position.y) - frame.topLeft.y + iMargin)));
    }
    m_Frame = frame;
    setSize(clampToInt(static_cast<int64_t>(frame.bottomRight.x) - frame.topLeft.x + 1),
            clampToInt(static_cast<int64_t>(frame.bottomRight.y) - frame.topLeft.y + 1));
    setOffset(corner.x, corner.y);
    return 0;
}

int CCanvas::Autoresize(int iMargin)
{
    CFrame footprint;
    if (getFootprint(footprint) != 0)
        return -1;
    return Resize(footprint, iMargin);
}

// Takes ownership and returns a reference for further use. pObject must not be null, as it is
// dereferenced here. The object shows up in the pixels only after Refresh.
CGObj& CCanvas::AddObject(std::unique_ptr<CGObj> pObject)
{
    m_apObjects.push_back(std::move(pObject));
    m_bDirty = true;
    return *m_apObjects.back();
}
}  // namespace Pixdlg
