#pragma once
// Single lines of bitmap text: a glyph draws one character cell, a text
// object a line of them placed on its canvas.

#include "BitmapFont.h"
#include "Graphics.h"

#include <optional>
#include <string>

namespace Pixdlg
{
// Horizontal placement of a line on its canvas; the bit 0x10 adds a stripe
// in the background colour across the whole canvas behind the line. Hosts
// pass plain ints: every other value places the line at its x.
enum eAlignMode : int
{
    ALIGN_LEFT = 1,
    ALIGN_CENTER = 2,
    ALIGN_RIGHT = 3,
    ALIGN_BACKGROUND = 0x10,
    ALIGN_LEFT_WITH_BACKGROUND = 17,
    ALIGN_CENTER_WITH_BACKGROUND = 18,
    ALIGN_RIGHT_WITH_BACKGROUND = 19,
};

class CGlyph : public CGObj
{
public:
    CGlyph(const CBitmapFont& font, int iCode, const CPoint& position, const CRGBA24& foreground,
           const CRGBA24& background);

    // -2 when the font has no glyph for the code; nothing is drawn then.
    int Draw(CCanvas& canvas) override;
    int getSize(int& iWidth, int& iHeight) override;
    int getPosition(CPoint& position) override;
    int setPosition(const CPoint& position) override;

private:
    const CBitmapFont& m_Font;
    int m_iCode;
    CPoint m_Position;
};

class CAsciiText : public CGObj
{
public:
    // The font is not owned and must outlive the text.
    explicit CAsciiText(const CBitmapFont& font);
    CAsciiText(const char* pszText, const CBitmapFont& font);
    CAsciiText(const char* pszText, const CBitmapFont& font, const CPoint& position);
    CAsciiText(const char* pszText, const CBitmapFont& font, const CPoint& position, const CRGBA24& foreground);
    CAsciiText(const char* pszText, const CBitmapFont& font, const CPoint& position, const CRGBA24& foreground,
               const CRGBA24& background);

    int Draw(CCanvas& canvas) override;
    // (W x len, H), or (0, 0) without text.
    int getSize(int& iWidth, int& iHeight) override;
    int getPosition(CPoint& position) override;
    int setPosition(const CPoint& position) override;
    virtual eAlignMode getAlignment();
    virtual int setAlignment(eAlignMode eMode);

    // A null text leaves the object without text.
    void setText(const char* pszText);
    bool hasText() const { return m_strText.has_value(); }
    const CBitmapFont& getFont() const { return m_Font; }

    // Paints the unaligned cells of the line in the background colour.
    int Clear(CCanvas& canvas);

private:
    const CBitmapFont& m_Font;
    std::optional<std::string> m_strText;
    CPoint m_Position;
    eAlignMode m_eAlign = ALIGN_LEFT;
};
}  // namespace Pixdlg
