#pragma once
// The kit's graphics: pixel surfaces and bitmaps, fonts, vector paths, the
// drawing operations (fill, text, copy, warp, paths), the canvas that views
// draw on, and the viewport over the display's two frames. Drawn with cairo
// and FreeType; their headers stay in the .cpp files. Conventions: "kit/Kit.h".
//
// Pixels are cairo's ARGB32 words, premultiplied: an opaque pixel of a frame
// is the word 0xFFRRGGBB. Colours of the kit are 0xAABBGGRR words (KitColor),
// converted at the drawing call. Every draw and copy is clipped to its clip
// rectangle and to its destination and never writes outside them.

#include "kit/rte/Rte.h"

#include <cstdint>
#include <vector>

struct KitSurface;
struct KitFont;

// A surface of w x h pixels, cleared to transparent black; null for a size
// of 0 or less.
KitSurface* KitCreateSurface(int32_t iWidth, int32_t iHeight);
// An 8-bit coverage surface (alpha only); drawn, its pixels take the colour
// of the drawing call.
KitSurface* KitCreateAlphaSurface(int32_t iWidth, int32_t iHeight);
// A surface over memory the caller owns and keeps: pixel step 4, rows of
// iPitch bytes (at least w x 4, a multiple of 4).
KitSurface* KitCreateConstSurface(int32_t iWidth, int32_t iHeight, void* pMemory, int32_t iPitch);
void KitFreeSurface(KitSurface* pSurface);
KitPoint KitGetSurfaceSize(const KitSurface* pSurface);
// The first byte of row y (its pixels are 32-bit words, or bytes for an
// alpha surface); null outside the surface.
uint8_t* KitGetSurfaceRow(KitSurface* pSurface, int32_t y);
bool KitIsAlphaSurface(const KitSurface* pSurface);
// Tells the drawing code that pixels were written through KitGetSurfaceRow.
void KitMarkSurfaceDirty(KitSurface* pSurface);
// Writes the surface as PNG (colour with alpha, not premultiplied).
bool KitWriteSurfacePng(KitSurface* pSurface, const char* pszPath);

// A bitmap: NoOfFrames frames of FrameSize pixels, each on a surface of its
// own. An animated bitmap shows frame after frame, FrameDelay ms each.
struct KitBitmap
{
    KitPoint FrameSize;
    int32_t NoOfFrames = 0;
    int32_t FrameDelay = 0;
    std::vector<KitSurface*> Frames;
    bool OwnsFrames = true;
};
KitBitmap* KitCreateBitmap(KitPoint frameSize, int32_t iNoOfFrames, bool bAlphaOnly = false);
// A one-frame bitmap over a surface it does not own; Frames[0] may be
// switched to another surface of the same size at any time.
KitBitmap* KitCreateBitmapOver(KitSurface* pSurface);
void KitFreeBitmap(KitBitmap* pBitmap);
// The surface of a frame, null for a frame that does not exist.
KitSurface* KitGetFrame(const KitBitmap* pBitmap, int32_t iFrame);

// Rectangles (right and bottom exclusive).
KitRect EwNewRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
KitRect EwSetRectPoint2(KitRect rect, KitPoint point2);
bool KitIsRectEmpty(const KitRect& rect);
KitRect KitIntersectRect(const KitRect& a, const KitRect& b);
// The bounding rectangle; an empty rectangle contributes nothing.
KitRect KitUnionRect(const KitRect& a, const KitRect& b);
KitRect KitMoveRect(const KitRect& rect, KitPoint offset);
bool KitIsPointInRect(const KitRect& rect, KitPoint point);
KitPoint KitRectSize(const KitRect& rect);

// Four corner colours, top-left, top-right, bottom-right, bottom-left: a
// gradient over the drawn rectangle, or one colour when all are equal.
struct KitColors
{
    KitColor Corner[4];
    KitColors(KitColor c = KitColor::FromWord(0xFFFFFFFF)) : Corner{c, c, c, c} {}
    KitColors(KitColor tl, KitColor tr, KitColor br, KitColor bl) : Corner{tl, tr, br, bl} {}
    bool IsSolid() const { return Corner[0] == Corner[1] && Corner[0] == Corner[2] && Corner[0] == Corner[3]; }
    // Every alpha scaled by iOpacity / 255.
    KitColors WithOpacity(int32_t iOpacity) const;
};

// Fills rect with the colours; blend mixes with what is there (source over),
// otherwise the pixels are replaced.
void KitFillRectangle(KitBitmap* pDst, int32_t iFrame, KitRect clip, KitRect rect, const KitColors& colors, bool bBlend);
// Copies the source area at srcPos, of the size of dstRect, to dstRect. Each
// source pixel is multiplied by the colours (opaque white copies it
// unchanged); an alpha-only source takes their colour.
void EwCopyBitmap(KitBitmap* pDst, int32_t iDstFrame, KitBitmap* pSrc, int32_t iSrcFrame, KitRect clip, KitRect dstRect, KitPoint srcPos,
                  const KitColors& colors, bool bBlend);
// Draws the source area (srcRect) into the parallelogram given by where its
// top-left, top-right and bottom-left corners go; bFilter smooths.
void KitWarpBitmap(KitBitmap* pDst, int32_t iDstFrame, KitBitmap* pSrc, int32_t iSrcFrame, KitRect clip, const float afDstX[4],
                   const float afDstY[4], KitRect srcRect, const KitColors& colors, bool bBlend, bool bFilter);

// Fonts: a face of the embedded DejaVu family at a pixel size. The condensed
// faces fit the texts of fixed boxes that the full-width ones overrun.
enum class EKitFontFace
{
    Sans,
    SansBold,
    SansCondensed,
    SansCondensedBold,
    SansMono,
    SansMonoBold
};
KitFont* KitCreateFont(EKitFontFace eFace, int32_t iPixelSize);
void KitFreeFont(KitFont* pFont);
// Pixels above and below the baseline, and the extra space between rows.
int32_t KitFontAscent(const KitFont* pFont);
int32_t KitFontDescent(const KitFont* pFont);
int32_t KitFontLeading(const KitFont* pFont);
// FreeType's advance of the glyph at the font's size, whole pixels.
int32_t KitFontGlyphAdvance(KitFont* pFont, char16_t ch);
// The sum of the glyph advances of text[start .. start + count); the text is
// drawn with its glyphs at exactly these steps. A count below 0 means all.
int32_t KitFontTextAdvance(KitFont* pFont, const KitString& text, int32_t iStart = 0, int32_t iCount = -1);
// The inked area of the text relative to its origin on the baseline.
KitRect KitFontTextExtent(KitFont* pFont, const KitString& text, int32_t iStart = 0, int32_t iCount = -1);
// Draws text[start .. start + count) with its origin (left end of the
// baseline) at dstRect's top-left + (0, ascent) - srcPos, clipped to dstRect
// and clip.
void KitDrawText(KitBitmap* pDst, int32_t iFrame, KitFont* pFont, const KitString& text, int32_t iStart, int32_t iCount, KitRect clip,
                 KitRect dstRect, KitPoint srcPos, const KitColors& colors, bool bBlend);

// Vector paths: sub-paths of straight edges in float coordinates.
struct KitPath
{
    struct SSubPath
    {
        std::vector<float> Points;   // x, y pairs
        int32_t MaxEdges = 0;
        bool Closed = false;
    };
    std::vector<SSubPath> SubPaths;
};

// How a path is filled: 0 even-odd, 1 non-zero winding.
inline constexpr int32_t KitFillRuleEvenOdd = 0;
inline constexpr int32_t KitFillRuleNonZero = 1;
// Corners of a stroke: 0 miter, 1 bevel, 2 round; ends: 0 flat, 1 square,
// 2 round.
inline constexpr int32_t KitJoinMiter = 0;
inline constexpr int32_t KitJoinBevel = 1;
inline constexpr int32_t KitJoinRound = 2;
inline constexpr int32_t KitCapFlat = 0;
inline constexpr int32_t KitCapSquare = 1;
inline constexpr int32_t KitCapRound = 2;
void KitFillPath(KitBitmap* pDst, int32_t iFrame, const KitPath& path, KitRect clip, float fOffsetX, float fOffsetY, const KitColors& colors,
                 bool bBlend, bool bAntiAliased, int32_t iFillRule);
void KitStrokePath(KitBitmap* pDst, int32_t iFrame, const KitPath& path, KitRect clip, float fOffsetX, float fOffsetY, float fWidth,
                   const KitColors& colors, bool bBlend, bool bAntiAliased, int32_t iJoin, int32_t iStartCap, int32_t iEndCap, float fMiterLimit);

// The kit's vector path object.
class GraphicsPath : public KitObject
{
    KIT_CLASS(GraphicsPath, KitObject, "Graphics::Path")
public:
    // Makes room for iCount sub-paths; existing ones beyond it go.
    bool SetMaxNoOfSubPaths(int32_t iCount);
    int32_t GetMaxNoOfSubPaths() const { return static_cast<int32_t>(m_Path.SubPaths.size()); }
    // Empties sub-path iSubPath and gives it room for iMaxEdges edges.
    bool InitSubPath(int32_t iSubPath, int32_t iMaxEdges);
    void Begin(int32_t iSubPath, float x, float y);
    void AddLine(int32_t iSubPath, float x, float y);
    // An elliptic arc around (cx, cy) from fStartAngle to fEndAngle degrees
    // (0 to the right, clockwise on screen), as iNoOfEdges straight edges;
    // joined to the sub-path's last point by a straight edge.
    void AddArc(int32_t iSubPath, float cx, float cy, float rx, float ry, float fStartAngle, float fEndAngle, int32_t iNoOfEdges);
    void Close(int32_t iSubPath);
    int32_t GetNoOfEdges(int32_t iSubPath) const;
    void Clear();
    const KitPath& Path() const { return m_Path; }

private:
    KitPath::SSubPath* Sub(int32_t iSubPath);
    KitPath m_Path;
};

// A canvas: the frame of a bitmap that views draw on. The drawing
// operations take the kit's argument order: destination clip, then where,
// then what, then how.
class GraphicsCanvas : public KitObject
{
    KIT_CLASS(GraphicsCanvas, KitObject, "Graphics::Canvas")
public:
    virtual void AttachBitmap(KitBitmap* pBitmap);
    virtual void DetachBitmap();
    KitBitmap* Bitmap() const { return m_pBitmap; }
    KitPoint FrameSize() const { return m_pBitmap ? m_pBitmap->FrameSize : KitPoint{}; }

    void FillRectangle(KitRect clip, KitRect rect, const KitColors& colors, bool bBlend);
    void DrawText(KitRect clip, KitFont* pFont, const KitString& text, int32_t iStart, int32_t iCount, KitRect dstRect, KitPoint srcPos,
                  const KitColors& colors, bool bBlend);
    void CopyBitmap(KitRect clip, KitBitmap* pSrc, int32_t iSrcFrame, KitRect dstRect, KitPoint srcPos, const KitColors& colors, bool bBlend);
    void WarpBitmap(KitRect clip, KitBitmap* pSrc, int32_t iSrcFrame, const float afDstX[4], const float afDstY[4], KitRect srcRect,
                    const KitColors& colors, bool bBlend, bool bFilter);
    void FillPath(KitRect clip, GraphicsPath* pPath, float fOffsetX, float fOffsetY, const KitColors& colors, bool bBlend, bool bAntiAliased,
                  int32_t iFillRule);
    void StrokePath(KitRect clip, GraphicsPath* pPath, float fOffsetX, float fOffsetY, float fWidth, const KitColors& colors, bool bBlend,
                    bool bAntiAliased, int32_t iJoin, int32_t iStartCap, int32_t iEndCap, float fMiterLimit);

private:
    KitBitmap* m_pBitmap = nullptr;   // attached, not owned
};

// The engine: fonts and caches. False when FreeType cannot start.
bool EwInitGraphicsEngine(int32_t iArg);
void EwDoneGraphicsEngine();

// Supplied by the program (board support): wait until the display may be
// drawn into, and show a frame.
void EwBspDisplayWaitForCompletion();
void EwBspDisplayCommitBuffer(void* pBuffer);

struct KitViewport;
// A board's end of an update, for boards whose frames are not drawn into
// directly: it gets the area the update changed (x, y, width, height) and
// brings its frames up to date from the viewport's off-screen surface.
using KitViewportUpdateHook = void (*)(KitViewport* pViewport, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight);

// The viewport over the display's two frames: each update is drawn into the
// frame not shown, committed, and copied into the other frame, so both hold
// the same picture after every update. With an update hook, every update is
// drawn into an off-screen surface of the frame size instead, and the hook
// copies and commits.
struct KitViewport
{
    KitPoint Size;
    KitRect Geometry;
    int32_t Orientation = 0;
    int32_t Opacity = 255;
    void* FrameAddress[2] = {nullptr, nullptr};
    KitSurface* Surfaces[2] = {nullptr, nullptr};
    KitBitmap* Bitmaps[2] = {nullptr, nullptr};
    int32_t Back = 1;   // the frame the next update draws into
    KitViewportUpdateHook UpdateHook = nullptr;
    KitSurface* OffScreen = nullptr;          // only with a hook
    KitBitmap* OffScreenBitmap = nullptr;
};
// Null when a frame is missing or the geometry is empty. The display context
// is kept for other boards.
KitViewport* EwInitViewport(KitPoint size, KitRect geometry, int32_t iOrientation, int32_t iOpacity, void* pFrameBuffer, void* pDoubleBuffer,
                            void* pDisplayContext, KitViewportUpdateHook pfnUpdateHook);
// The frame to draw into (the off-screen surface with a hook), after waiting
// for the display (EwBspDisplayWaitForCompletion).
KitBitmap* EwBeginUpdate(KitViewport* pViewport);
// Commits the drawn frame (EwBspDisplayCommitBuffer) and brings the other
// frame up to date inside rect; with a hook, hands rect to the hook.
void EwEndUpdate(KitViewport* pViewport, KitRect rect);
void EwDoneViewport(KitViewport* pViewport);
