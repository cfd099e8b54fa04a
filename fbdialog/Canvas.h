#pragma once
// An off-screen rectangle of 32-bit pixels with a place on the screen. It
// owns the graphic objects it redraws, keeps a copy of the screen under it,
// and reaches the frame buffer only through Paint and RestoreBackground.

#include "Graphics.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Pixdlg
{
class CCanvas
{
public:
    // Frame (-1, -1) to (-1, -1) and no buffers: nothing can be drawn until
    // setSize gives it some.
    CCanvas();
    // A width or height below 1 counts as 1; the buffers are sized from the
    // resulting frame and start black.
    CCanvas(int iX, int iY, int iWidth, int iHeight);
    virtual ~CCanvas();
    CCanvas(const CCanvas&) = delete;
    CCanvas& operator=(const CCanvas&) = delete;

    // The bounding box of the objects: top-left is the smallest position,
    // bottom-right one past the largest extent. -1 and (0,0)-(0,0) when empty.
    virtual int getFootprint(CFrame& footprint);

    bool Contains(int iX, int iY) const;
    bool Contains(const CPoint& point) const { return Contains(point.x, point.y); }

    // 0, or -2 for a point outside the canvas (nothing changes then).
    int setPoint(int iX, int iY, const CRGBA24& colour);
    int setPoint(const CPoint& point, const CRGBA24& colour) { return setPoint(point.x, point.y, colour); }
    int clearPoint(const CPoint& point) { return setPoint(point, m_ClearColour); }
    // Lines are not drawn by this library: always -2.
    int setLine(const CPoint& a, const CPoint& b, int iWidth, const CRGBA24& colour);
    // Draws nothing; glyphs are drawn by CGlyph. Always 0.
    int setGlyph(const CPoint& position, const unsigned int* puGlyph, int iWidth, int iHeight, const CRGBA24& colour);

    // Clamp to 0..W and 0..H, both ends included.
    void NormalizePoint(int& iX, int& iY) const;
    void NormalizePoint(CPoint& point) const { NormalizePoint(point.x, point.y); }
    void NormalizeRectangle(int& iX1, int& iY1, int& iX2, int& iY2) const;

    // Fills x1 <= x < x2, y1 <= y < y2 of the normalised corners.
    int setRectangle(const CPoint& a, const CPoint& b, const CRGBA24& colour);
    // The closed outline of the normalised corners.
    int setRectangleFrame(const CPoint& a, const CPoint& b, const CRGBA24& colour);

    // Copies the region between the two points (upper bounds excluded) to
    // the frame buffer, clipped to both; -2 for an empty region.
    int Paint(const CPoint& a, const CPoint& b, uint32_t* pFb, int iFbWidth, int iFbHeight);
    // The whole canvas; clears the dirty flag when it succeeds.
    int Paint(uint32_t* pFb, int iFbWidth, int iFbHeight);
    void SaveBackground(const uint32_t* pFb, int iFbWidth, int iFbHeight);
    void RestoreBackground(uint32_t* pFb, int iFbWidth, int iFbHeight);

    // Clear colour, then every object in list order.
    void Refresh();
    // Clear colour, and every object deleted.
    void Clear();
    // Keeps the top-left corner; new sizes get new black buffers.
    void setSize(int iWidth, int iHeight);
    void setOffset(int iX, int iY);
    int Resize(CFrame& frame, int iMargin);
    int Autoresize(int iMargin);

    // The canvas owns the object from now on and draws it in list order.
    CGObj& AddObject(std::unique_ptr<CGObj> pObject);
    const std::vector<std::unique_ptr<CGObj>>& getObjects() const { return m_apObjects; }

    const CFrame& getFrame() const { return m_Frame; }
    int getWidth() const;   // W = x2 - x1 + 1
    int getHeight() const;  // H = y2 - y1 + 1
    bool isDirty() const { return m_bDirty; }
    const CRGBA24& getClearColour() const { return m_ClearColour; }
    const std::vector<uint32_t>& getPixels() const { return m_au32Pixels; }
    const std::vector<uint32_t>& getRestoreBuffer() const { return m_au32Restore; }

    // Whether the canvas is on the screen: painted whole since the screen
    // under it was last saved or put back. While it is, its area on the
    // screen holds its own pixels, which must never be saved as background.
    bool isShown() const { return m_bShown; }

    // Fills the clipped area [x1, x2) x [y1, y2) with one colour; the
    // per-point rule of setPoint without a call per pixel.
    void fillClipped(int64_t i64X1, int64_t i64Y1, int64_t i64X2, int64_t i64Y2, const CRGBA24& colour);

protected:
    void deleteObjects();

private:
    // Walks the canvas pixels that lie on the frame buffer, row by row.
    template <typename F>
    void forVisibleRows(int iFbWidth, int iFbHeight, F&& copyRow) const;

    CFrame m_Frame;
    std::vector<uint32_t> m_au32Pixels;
    std::vector<uint32_t> m_au32Restore;
    bool m_bDirty = false;
    CRGBA24 m_ClearColour = kBlack;
    std::vector<std::unique_ptr<CGObj>> m_apObjects;
    // Size of the buffers, which setSize compares against: the frame may
    // already have been given the new size when it is called.
    int m_iBufferWidth = 0;
    int m_iBufferHeight = 0;
    bool m_bShown = false;
};
}  // namespace Pixdlg
