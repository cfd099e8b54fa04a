/*
 * Turns a string into pixels on a canvas, one fixed-width cell per byte. CAsciiText::Draw works
 * out the starting column from the alignment, optionally paints a stripe, and builds a short-lived
 * CGlyph for each visible cell. The glyph fetches its bitmap from the font and sets the points
 * that fall on the canvas. Both types refer to a font owned elsewhere. Changing text, position or
 * alignment draws nothing by itself, so callers that change text already drawn call Clear before
 * setText and Draw after it.
 */
#include "Text.h"

#include "Canvas.h"

#include <algorithm>
#include <climits>

namespace Pixdlg
{
CGlyph::CGlyph(const CBitmapFont& font, int iCode, const CPoint& position, const CRGBA24& foreground,
               const CRGBA24& background)
    : CGObj(foreground, background), m_Font(font), m_iCode(iCode), m_Position(position)
{
}

int CGlyph::Draw(CCanvas& canvas)
{
    const uint8_t* pu8Glyph = m_Font.getGlyphFromCode(m_iCode);
    if (pu8Glyph == nullptr)
        return -2;
    const int iW = m_Font.getWidth();
    const int iH = m_Font.getHeight();
    // The whole cell is painted, unset points in the background colour, so new text replaces what
    // was under it.
    for (int r = 0; r < iH; ++r)
    {
        // Summed in 64 bits because a position near INT_MAX plus a row would overflow an int.
        // Points outside the canvas are skipped one by one, so a glyph can be partly visible.
        const int64_t i64Y = static_cast<int64_t>(m_Position.y) + r;
        if (i64Y < 0 || i64Y >= canvas.getHeight())
            continue;
        for (int c = 0; c < iW; ++c)
        {
            const int64_t i64X = static_cast<int64_t>(m_Position.x) + c;
            if (i64X < 0 || i64X >= canvas.getWidth())
                continue;
            // The bitmap holds one byte per point, row after row: at width 8, row 2, column 3 is
            // byte 19.
            canvas.setPoint(static_cast<int>(i64X), static_cast<int>(i64Y),
                            pu8Glyph[r * iW + c] != 0 ? m_Foreground : m_Background);
        }
    }
    return 0;
}

int CGlyph::getSize(int& iWidth, int& iHeight)
{
    iWidth = m_Font.getWidth();
    iHeight = m_Font.getHeight();
    return 0;
}

int CGlyph::getPosition(CPoint& position)
{
    position = m_Position;
    return 0;
}

int CGlyph::setPosition(const CPoint& position)
{
    m_Position = position;
    return 0;
}

CAsciiText::CAsciiText(const CBitmapFont& font) : CGObj(kWhite, kBlack), m_Font(font) {}

CAsciiText::CAsciiText(const char* pszText, const CBitmapFont& font) : CAsciiText(pszText, font, CPoint(0, 0)) {}

CAsciiText::CAsciiText(const char* pszText, const CBitmapFont& font, const CPoint& position)
    : CAsciiText(pszText, font, position, kWhite, kBlack)
{
}

CAsciiText::CAsciiText(const char* pszText, const CBitmapFont& font, const CPoint& position,
                       const CRGBA24& foreground)
    : CAsciiText(pszText, font, position, foreground, kBlack)
{
}

CAsciiText::CAsciiText(const char* pszText, const CBitmapFont& font, const CPoint& position,
                       const CRGBA24& foreground, const CRGBA24& background)
    : CGObj(foreground, background), m_Font(font), m_Position(position)
{
    setText(pszText);
}

// Null and "" differ. Without text Draw and Clear do nothing and the size is (0, 0); an empty
// string still has the font's height and still gets its background stripe.
void CAsciiText::setText(const char* pszText)
{
    if (pszText == nullptr)
        m_strText.reset();
    else
        m_strText = pszText;
}

int CAsciiText::getSize(int& iWidth, int& iHeight)
{
    if (!m_strText)
    {
        iWidth = iHeight = 0;
        return 0;
    }
    // The product is formed in 64 bits and capped, so a very long text reports INT_MAX, not a
    // negative width.
    iWidth = static_cast<int>(
        std::min<int64_t>(static_cast<int64_t>(m_Font.getWidth()) * static_cast<int64_t>(m_strText->size()), INT_MAX));
    iHeight = m_Font.getHeight();
    return 0;
}

int CAsciiText::getPosition(CPoint& position)
{
    position = m_Position;
    return 0;
}

int CAsciiText::setPosition(const CPoint& position)
{
    m_Position = position;
    return 0;
}

eAlignMode CAsciiText::getAlignment()
{
    return m_eAlign;
}

int CAsciiText::setAlignment(eAlignMode eMode)
{
    m_eAlign = eMode;
    return 0;
}

int CAsciiText::Draw(CCanvas& canvas)
{
    if (!m_strText)
        return 0;
    // The meaning of x depends on the mode. On a canvas 320 wide with a line of 80 and x 10, left
    // starts at column 10, centred at 10 + 120 = 130, and right at 320 - 10 - 80 = 230.
    const int64_t i64W = m_Font.getWidth();
    const int64_t i64H = m_Font.getHeight();
    const int64_t i64CanvasWidth = canvas.getWidth();
    const int64_t i64LineWidth = i64W * static_cast<int64_t>(m_strText->size());
    const int iMode = static_cast<int>(m_eAlign);
    // A centred line wider than its canvas starts left of column 0; its cells
    // there are clipped like any point outside the canvas.
    int64_t i64Column = m_Position.x;
    if (iMode == ALIGN_CENTER || iMode == ALIGN_CENTER_WITH_BACKGROUND)
        i64Column = m_Position.x + (i64CanvasWidth - i64LineWidth) / 2;
    else if (iMode == ALIGN_RIGHT || iMode == ALIGN_RIGHT_WITH_BACKGROUND)
        i64Column = i64CanvasWidth - m_Position.x - i64LineWidth;

    // Painted before the glyphs, which it would otherwise cover.
    if ((iMode & ALIGN_BACKGROUND) != 0)
        canvas.fillClipped(0, m_Position.y, i64CanvasWidth, m_Position.y + i64H, m_Background);

    // The cast to unsigned char keeps bytes above 127 from becoming negative glyph codes where
    // char is signed. The column advances for skipped cells too, so later ones keep their place.
    for (const char c : *m_strText)
    {
        // Cells wholly off the canvas are skipped before they are built.
        if (i64Column + i64W > 0 && i64Column < i64CanvasWidth)
            CGlyph(m_Font, static_cast<unsigned char>(c), CPoint(static_cast<int>(i64Column), m_Position.y),
                   m_Foreground, m_Background)
                .Draw(canvas);
        i64Column += i64W;
    }
    return 0;
}

int CAsciiText::Clear(CCanvas& canvas)
{
    if (!m_strText)
        return 0;
    int iWidth = 0;
    int iHeight = 0;
    getSize(iWidth, iHeight);
    canvas.fillClipped(m_Position.x, m_Position.y, static_cast<int64_t>(m_Position.x) + iWidth,
                       static_cast<int64_t>(m_Position.y) + iHeight, m_Background);
    return 0;
}
}  // namespace Pixdlg
