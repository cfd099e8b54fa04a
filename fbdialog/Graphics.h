#pragma once
// Value types and the graphic-object base shared by every drawing class of
// the dialog library.

#include <cstdint>

namespace Pixdlg
{
class CCanvas;

class CPoint
{
public:
    CPoint() = default;
    CPoint(int iX, int iY) : x(iX), y(iY) {}
    virtual ~CPoint() = default;
    CPoint(const CPoint&) = default;
    CPoint& operator=(const CPoint&) = default;

    bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }

    int32_t x = 0;
    int32_t y = 0;
};

// Two corners, both inclusive unless an operation says otherwise.
class CFrame
{
public:
    CFrame() = default;
    CFrame(const CPoint& a, const CPoint& b) : topLeft(a), bottomRight(b) {}
    CFrame(int x1, int y1, int x2, int y2) : topLeft(x1, y1), bottomRight(x2, y2) {}

    bool operator==(const CFrame& other) const
    {
        return topLeft == other.topLeft && bottomRight == other.bottomRight;
    }

    CPoint topLeft;
    CPoint bottomRight;
};

// A pixel word in the frame buffer's own layout (blue in the lowest byte,
// then green, red and a zero byte), so it is stored without conversion.
class CRGBA24
{
public:
    constexpr CRGBA24() = default;
    constexpr CRGBA24(uint32_t u32Word) : m_u32Word(u32Word) {}  // NOLINT: colours are passed as plain words
    constexpr uint32_t word() const { return m_u32Word; }
    constexpr bool operator==(const CRGBA24& other) const { return m_u32Word == other.m_u32Word; }

private:
    uint32_t m_u32Word = 0;
};

inline constexpr CRGBA24 kWhite{0xFFFFFFu};
inline constexpr CRGBA24 kBlack{0u};

// Everything a canvas keeps in its list and redraws. Positions are relative
// to the canvas that draws the object.
class CGObj
{
public:
    CGObj(const CRGBA24& foreground, const CRGBA24& background) : m_Foreground(foreground), m_Background(background) {}
    virtual ~CGObj() = default;
    CGObj(const CGObj&) = delete;
    CGObj& operator=(const CGObj&) = delete;

    virtual int Draw(CCanvas& canvas) = 0;
    virtual int getSize(int& iWidth, int& iHeight) = 0;
    virtual int getPosition(CPoint& position) = 0;
    virtual int setPosition(const CPoint& position) = 0;

    const CRGBA24& getForeground() const { return m_Foreground; }
    const CRGBA24& getBackground() const { return m_Background; }
    void setForeground(const CRGBA24& colour) { m_Foreground = colour; }
    void setBackground(const CRGBA24& colour) { m_Background = colour; }

protected:
    CRGBA24 m_Foreground;
    CRGBA24 m_Background;
};

// A filled area in the background colour; the foreground is kept but unused.
class CRectangle : public CGObj
{
public:
    // Corners are put in order, so either pair of opposite corners will do.
    CRectangle(const CFrame& frame, const CRGBA24& foreground, const CRGBA24& background);

    int Draw(CCanvas& canvas) override;
    int getSize(int& iWidth, int& iHeight) override;
    int getPosition(CPoint& position) override;
    int setPosition(const CPoint& position) override;

    const CFrame& getFrame() const { return m_Frame; }

private:
    CFrame m_Frame;
};
}  // namespace Pixdlg
