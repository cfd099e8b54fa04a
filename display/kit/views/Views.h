#pragma once
// The kit's drawing views: rectangle, border, line, image, frame, wallpaper,
// text, warp image and group, filled and stroked path. Conventions: "kit/Kit.h".

#include "kit/core/Core.h"
#include "kit/effects/Effects.h"
#include "kit/resources/Resources.h"

class ViewsRectangle : public CoreRectView
{
    KIT_CLASS(ViewsRectangle, CoreRectView, "Views::Rectangle")
public:
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    void OnSetColor(KitColor color);
    KitColor OnGetColor() { return Color; }
    KitColor Color = KitColor::FromWord(0xFFFFFFFF);
};

// A frame of Width pixels along the inner edge of the bounds.
class ViewsBorder : public CoreRectView
{
    KIT_CLASS(ViewsBorder, CoreRectView, "Views::Border")
public:
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    void OnSetColor(KitColor color);
    void OnSetWidth(int32_t iWidth);
    KitColor Color = KitColor::FromWord(0xFFFFFFFF);
    int32_t Width = 1;
};

// A straight line from Point1 (Width1 wide) to Point2 (Width2 wide).
class ViewsLine : public CoreLineView
{
    KIT_CLASS(ViewsLine, CoreLineView, "Views::Line")
public:
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    KitRect GetExtent() override;
    void OnSetColor(KitColor color);
    void OnSetWidth(int32_t iWidth);   // both ends
    void OnSetWidth1(int32_t iWidth);
    void OnSetWidth2(int32_t iWidth);
    KitColor Color = KitColor::FromWord(0xFFFFFFFF);
    int32_t Width1 = 1;
    int32_t Width2 = 1;
};

// Image alignment bits: as the text alignment for the position, and
// KitImageScaleToFit to scale it into the bounds keeping its proportions.
inline constexpr int32_t KitImageScaleToFit = 0x40;
inline constexpr int32_t KitImageScaleToFill = 0x80;

// A frame of a bitmap, aligned in the bounds, tinted by Color (opaque white
// shows it as it is); an animated image steps through its frames.
class ViewsImage : public CoreRectView
{
    KIT_CLASS(ViewsImage, CoreRectView, "Views::Image")
public:
    ViewsImage();
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    void OnSetBitmap(ResourcesBitmap* pBitmap);
    void OnSetFrameNumber(int32_t iFrame);
    void OnSetColor(KitColor color);
    void OnSetAlignment(int32_t iAlignment);
    void OnSetAnimated(bool bAnimated);
    void OnSetScrollOffset(KitPoint offset);
    // Where the frame is drawn, in the view's owner's coordinates.
    KitRect GetContentArea();

    KitRef<ResourcesBitmap> Bitmap;
    int32_t FrameNumber = 0;
    KitColor Color = KitColor::FromWord(0xFFFFFFFF);
    int32_t Alignment = 0x12;
    bool Animated = false;
    KitPoint ScrollOffset;

private:
    void OnAnimationTick(KitObject* pSender);
    CoreTimer m_AnimationTimer;
};

// A bitmap frame stretched over the bounds in nine parts: corners as they
// are, edges stretched along, the interior both ways.
class ViewsFrame : public CoreRectView
{
    KIT_CLASS(ViewsFrame, CoreRectView, "Views::Frame")
public:
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    void OnSetBitmap(ResourcesBitmap* pBitmap);
    void OnSetFrameNumber(int32_t iFrame);
    void OnSetColor(KitColor color);
    void OnSetEdges(int32_t iEdges);

    // Parts drawn: 1 left, 2 top, 4 right, 8 bottom, 16 interior.
    static constexpr int32_t kAllEdgesAndInterior = 31;
    KitRef<ResourcesBitmap> Bitmap;
    int32_t FrameNumber = 0;
    KitColor Color = KitColor::FromWord(0xFFFFFFFF);
    int32_t Edges = kAllEdgesAndInterior;
};

// A bitmap frame repeated over the bounds.
class ViewsWallpaper : public CoreRectView
{
    KIT_CLASS(ViewsWallpaper, CoreRectView, "Views::Wallpaper")
public:
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    void OnSetBitmap(ResourcesBitmap* pBitmap);
    void OnSetFrameNumber(int32_t iFrame);
    void OnSetColor(KitColor color);
    KitRef<ResourcesBitmap> Bitmap;
    int32_t FrameNumber = 0;
    KitColor Color = KitColor::FromWord(0xFFFFFFFF);
};

// Text alignment bits.
inline constexpr int32_t KitTextAlignLeft = 0x01;
inline constexpr int32_t KitTextAlignHorzCenter = 0x02;
inline constexpr int32_t KitTextAlignRight = 0x04;
inline constexpr int32_t KitTextAlignTop = 0x08;
inline constexpr int32_t KitTextAlignVertCenter = 0x10;
inline constexpr int32_t KitTextAlignBottom = 0x20;
inline constexpr int32_t KitTextAlignJustified = 0x40;
inline constexpr int32_t KitTextAlignAuto = 0x80;

// A text in rows: laid out lazily by the font's flow parser (wrapped at the
// view's width when WrapText), aligned inside the bounds less Padding,
// scrolled by ScrollOffset; with Ellipsis a row that does not fit ends in
// "...". Any change that affects the layout clears the reparsed flag and
// posts the reparse; OnUpdate is posted after each reparse.
class ViewsText : public CoreRectView
{
    KIT_CLASS(ViewsText, CoreRectView, "Views::Text")
public:
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    void OnSetBounds(KitRect bounds) override;
    // The slots of the method table after the kit's view slots.
    virtual void reparseSlot(KitObject* pSender);
    virtual KitRect GetContentArea();

    void preReparseSlot(KitObject* pSender);
    void preOnUpdateSlot(KitObject* pSender);

    void OnSetString(const KitString& text);
    void OnSetFont(ResourcesFont* pFont);
    void OnSetColor(KitColor color);
    KitColor OnGetColor() { return Color; }
    void OnSetAlignment(int32_t iAlignment);
    void OnSetEllipsis(bool bEllipsis);
    void OnSetWrapText(bool bWrap);
    void OnSetWrapWidth(int32_t iWidth);
    void OnSetRowDistance(int32_t iDistance);
    void OnSetPadding(int32_t iPadding);
    void OnSetScrollOffset(KitPoint offset);
    void OnSetAutoSize(bool bAutoSize);
    void OnSetOpacity(int32_t iOpacity);

    // The row and column at a position (owner coordinates), and back.
    KitPoint Position2RowCol(KitPoint position);
    KitPoint RowCol2Position(int32_t iRow, int32_t iCol);
    int32_t RowCol2StringIndex(int32_t iRow, int32_t iCol);
    KitPoint StringIndex2RowCol(int32_t iIndex);
    int32_t GetNoOfRows();
    KitString GetRowString(int32_t iRow);
    bool IsBidiText() const { return false; }
    bool IsBaseDirectionRTL() const { return false; }

    KitString String;
    KitRef<ResourcesFont> Font;
    KitColor Color = KitColor::FromWord(0xFFFFFFFF);
    int32_t Alignment = KitTextAlignHorzCenter | KitTextAlignVertCenter;
    bool Ellipsis = false;
    bool WrapText = false;
    int32_t WrapWidth = 0;
    int32_t RowDistance = 0;   // 0: the font's height
    int32_t Padding = 0;
    KitPoint ScrollOffset;
    bool AutoSize = false;
    int32_t Opacity = 255;
    KitSlot OnUpdate;

    // The kit's layout cache: the flow string of the rows, the reparsed
    // flag, the text size (0, 0 until computed).
    KitString RowCache;
    bool Reparsed = false;
    KitPoint TextSize;

protected:
    void Invalidate();
    int32_t Pitch();
};

// A view drawn into the quadrangle of its four points.
class ViewsWarpView : public CoreQuadView
{
    KIT_CLASS(ViewsWarpView, CoreQuadView, "Views::WarpView")
public:
    // Places the content: its SourceAnchor at dstPos, turned by fAngle
    // degrees (counter-clockwise on screen), scaled by the two factors.
    virtual void RotateAndScale(KitPoint dstPos, float fAngle, float fScaleX, float fScaleY);
    KitPoint SourceAnchor;

protected:
    virtual KitPoint ContentSize();
};

class ViewsWarpImage : public ViewsWarpView
{
    KIT_CLASS(ViewsWarpImage, ViewsWarpView, "Views::WarpImage")
public:
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    void OnSetBitmap(ResourcesBitmap* pBitmap);
    void OnSetFrameNumber(int32_t iFrame);
    void OnSetColor(KitColor color);
    KitRef<ResourcesBitmap> Bitmap;
    int32_t FrameNumber = 0;
    KitColor Color = KitColor::FromWord(0xFFFFFFFF);
    bool Quality = true;

protected:
    KitPoint ContentSize() override;
};

// A group drawn off-screen and warped into the quadrangle.
class ViewsWarpGroup : public ViewsWarpView
{
    KIT_CLASS(ViewsWarpGroup, ViewsWarpView, "Views::WarpGroup")
public:
    ~ViewsWarpGroup() override;
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    void OnSetGroup(CoreGroup* pGroup);
    KitRef<CoreGroup> Group;
    bool Quality = true;
    // The part of the group shown, in the group's own coordinates; empty:
    // all of it.
    KitRect SourceArea;
    int32_t Opacity = 255;

protected:
    KitPoint ContentSize() override;

private:
    KitBitmap* m_pBuffer = nullptr;
};

// A path filled (ViewsFillPath) or stroked (ViewsStrokePath) inside the
// bounds; the path's coordinates start at the bounds' top-left plus Offset.
class ViewsFillPath : public CoreRectView
{
    KIT_CLASS(ViewsFillPath, CoreRectView, "Views::FillPath")
public:
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    void OnSetPath(GraphicsPath* pPath);
    void OnSetColor(KitColor color);
    void OnSetOffset(KitPoint offset);
    KitRef<GraphicsPath> Path;
    KitColor Color = KitColor::FromWord(0xFFFFFFFF);
    KitPoint Offset;
    bool AntiAliased = true;
    int32_t FillRule = KitFillRuleNonZero;
};

class ViewsStrokePath : public CoreRectView
{
    KIT_CLASS(ViewsStrokePath, CoreRectView, "Views::StrokePath")
public:
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    void OnSetPath(GraphicsPath* pPath);
    void OnSetColor(KitColor color);
    void OnSetWidth(float fWidth);
    void OnSetOffset(KitPoint offset);
    KitRef<GraphicsPath> Path;
    KitColor Color = KitColor::FromWord(0xFFFFFFFF);
    KitPoint Offset;
    float Width = 1.0f;
    bool AntiAliased = true;
    int32_t JoinPoints = KitJoinMiter;
    int32_t StartCap = KitCapFlat;
    int32_t EndCap = KitCapFlat;
    float MiterLimit = 10.0f;
};
