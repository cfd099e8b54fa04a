/*
 * Turns String into rows, measures them, draws them and maps between pixels, rows and string
 * positions. Setters that affect the layout end in Invalidate, which marks the rows stale and
 * posts a reparse. GetContentArea forces that reparse at once when something needs the geometry
 * sooner. The rows live in RowCache as a packed flow string that RowsOf unpacks on each use, and
 * their measured extent is kept in TextSize, where a zero point means not measured yet.
 */
#include "kit/views/Views.h"

#include <algorithm>

namespace
{
// The rows of a flow string: (start in the flow string, length).
std::vector<std::pair<int32_t, int32_t>> RowsOf(const KitString& flow)
{
    // The first unit of the flow string is the row count, and each row is led by one unit holding
    // its length plus one. With the units 2, 3, a, b, 2, c the rows are (2, 2) and (5, 1). An
    // empty flow string has no rows.
    std::vector<std::pair<int32_t, int32_t>> rows;
    const int32_t n = flow.Length() > 0 ? flow[0] : 0;
    int32_t at = 1;
    for (int32_t r = 0; r < n && at < flow.Length(); ++r)
    {
        const int32_t len = flow[at] - 1;
        rows.emplace_back(at + 1, len);
        at += len + 1;
    }
    return rows;
}
}   // namespace

// A positive RowDistance replaces the font's own line height. With neither that nor a font the
// result is 0, so callers that divide by it must check first.
int32_t ViewsText::Pitch()
{
    if (RowDistance > 0)
        return RowDistance;
    return Font ? Font->Ascent + Font->Descent + Font->Leading : 0;
}

void ViewsText::Invalidate()
{
    Reparsed = false;
    TextSize = KitPoint{};
    InvalidateOwnArea();
    // Posted and not called, so several setters in a row can share one parse: the first slot to
    // run sets Reparsed, and preReparseSlot then skips the rest.
    EwPostSignal(KitSlot(this, &ViewsText::preReparseSlot), this);
}

void ViewsText::preReparseSlot(KitObject*)
{
    if (!Reparsed)
        reparseSlot(this);
}

void ViewsText::preOnUpdateSlot(KitObject*)
{
    EwPostSignal(OnUpdate, this);
}

void ViewsText::reparseSlot(KitObject*)
{
    if (!Font || String.IsEmpty())
        RowCache = KitString();
    else
    {
        // A WrapWidth above zero wins over the view's width. Otherwise the rows get the bounds
        // less the padding on both sides: a view 100 wide with Padding 4 wraps at 92. Without
        // wrapping the width passed is -1.
        const int32_t iWidth = WrapText ? (WrapWidth > 0 ? WrapWidth : Bounds.Point2.X - Bounds.Point1.X - 2 * Padding) : -1;
        RowCache = Font->ParseFlowString(String, 0, iWidth, -1, nullptr);
    }
    // Must be set before GetContentArea below, which would otherwise signal this slot again and
    // recurse. TextSize is cleared for the same reason of order: the old measure belongs to the
    // old rows.
    Reparsed = true;
    TextSize = KitPoint{};
    const KitRect content = GetContentArea();
    if (AutoSize && !RowCache.IsEmpty())
    {
        // The flag is up only around this call. It tells OnSetBounds that the new width comes from
        // the layout itself, so it does not invalidate the rows just parsed.
        m_u32ViewState |= KitViewStateUpdatingLayout;
        OnSetBounds(KitRect{{content.Point1.X - Padding, content.Point1.Y}, {content.Point2.X + Padding, content.Point2.Y}});
        m_u32ViewState &= ~KitViewStateUpdatingLayout;
    }
    InvalidateOwnArea();
    EwPostSignal(KitSlot(this, &ViewsText::preOnUpdateSlot), this);
}

// Returns the rectangle around all rows, in the same coordinates as Bounds and moved by
// ScrollOffset. It also brings RowCache up to date while there is a font and a text, which is why
// other methods call it and ignore the result.
KitRect ViewsText::GetContentArea()
{
    if (String.IsEmpty() || !Font)
        return KitRect{};
    if (!Reparsed)
        EwSignal(KitSlot(this, &ViewsText::reparseSlot), this);
    const auto rows = RowsOf(RowCache);
    if (rows.empty())
        return KitRect{};
    if (TextSize == KitPoint{})
    {
        int32_t iWidest = 0;
        for (const auto& [at, len] : rows)
            iWidest = std::max(iWidest, Font->GetTextAdvance(RowCache, at, len));
        // The last row does not count its Leading: three rows at a pitch of 20 with a Leading of 2
        // are 58 high.
        TextSize = KitPoint{iWidest, Pitch() * static_cast<int32_t>(rows.size()) - Font->Leading};
    }
    const KitRect box{{Bounds.Point1.X + Padding, Bounds.Point1.Y}, {Bounds.Point2.X - Padding, Bounds.Point2.Y}};
    const KitPoint boxSize = KitRectSize(box);
    // Left and top need no test, since they are the starting point. A text larger than the box
    // gets a negative centring offset and sticks out on both sides.
    KitPoint at = box.Point1;
    if (Alignment & KitTextAlignRight)
        at.X = box.Point2.X - TextSize.X;
    else if (Alignment & KitTextAlignHorzCenter)
        at.X = box.Point1.X + (boxSize.X - TextSize.X) / 2;
    if (Alignment & KitTextAlignBottom)
        at.Y = box.Point2.Y - TextSize.Y;
    else if (Alignment & KitTextAlignVertCenter)
        at.Y = box.Point1.Y + (boxSize.Y - TextSize.Y) / 2;
    return KitMoveRect(KitRect{at, {at.X + TextSize.X, at.Y + TextSize.Y}}, ScrollOffset);
}

void ViewsText::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool)
{
    const KitRect content = GetContentArea();
    if (KitIsRectEmpty(content))
        return;
    const KitRect inside = KitIntersectRect(clip, KitMoveRect(Bounds, offset));
    // Multiplies the two opacities on a scale of 0 to 255 and rounds to nearest: 200 and 150 give
    // 30127 / 255 = 118, where plain division would give 117.
    const int32_t iOpacityHere = (iOpacity * Opacity + 127) / 255;
    const KitColors colors = KitColors(Color).WithOpacity(iOpacityHere);
    const int32_t iAvail = Bounds.Point2.X - Bounds.Point1.X - 2 * Padding;
    int32_t y = content.Point1.Y + offset.Y;
    const int32_t iPitch = Pitch();
    for (const auto& [at, len] : RowsOf(RowCache))
    {
        KitString row = RowCache.Mid(at, len);
        int32_t w = Font->GetTextAdvance(row);
        if (Ellipsis && w > iAvail)
        {
            // Shortened until the row and its "..." fit.
            const KitString dots("...");
            while (!row.IsEmpty() && Font->GetTextAdvance(row) + Font->GetTextAdvance(dots) > iAvail)
                row = row.Left(row.Length() - 1);
            row += dots;
            // Measured again because the alignment below must use the shortened row. If not even
            // the dots fit, the row is emptied and the dots are drawn alone.
            w = Font->GetTextAdvance(row);
        }
        // Each row is aligned inside the content area, which is as wide as the widest row: a row
        // of 40 centred in 100 starts 30 in. RowCol2Position repeats this arithmetic, so the two
        // must change together.
        int32_t x = content.Point1.X + offset.X;
        if (Alignment & KitTextAlignRight)
            x = content.Point2.X + offset.X - w;
        else if (Alignment & KitTextAlignHorzCenter)
            x = content.Point1.X + offset.X + (content.Point2.X - content.Point1.X - w) / 2;
        // Glyphs always blend: their edges are partly covered pixels.
        pCanvas->DrawText(inside, Font->Handle(), row, 0, -1, KitRect{{x, y}, {x + w + iPitch, y + iPitch}}, KitPoint{}, colors, true);
        y += iPitch;
    }
}

void ViewsText::OnSetBounds(KitRect bounds)
{
    // Compared before the base class receives the new bounds, while Bounds still holds the old
    // ones.
    const bool bWidthChanged = bounds.Point2.X - bounds.Point1.X != Bounds.Point2.X - Bounds.Point1.X;
    CoreRectView::OnSetBounds(bounds);
    // A wrapped text lays out again at its new width; autosize must not
    // start a loop.
    if (bWidthChanged && WrapText && WrapWidth <= 0 && !(m_u32ViewState & KitViewStateUpdatingLayout))
        Invalidate();
    else
        TextSize = KitPoint{};
}

void ViewsText::OnSetString(const KitString& text)
{
    if (text == String)
        return;
    String = text;
    Invalidate();
}

void ViewsText::OnSetFont(ResourcesFont* pFont)
{
    if (pFont == Font)
        return;
    Font = pFont;
    Invalidate();
}

// Colour has no part in the layout, so a redraw is enough and the parsed rows stay valid.
void ViewsText::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    InvalidateOwnArea();
}

void ViewsText::OnSetAlignment(int32_t iAlignment)
{
    if (iAlignment == Alignment)
        return;
    Alignment = iAlignment;
    Invalidate();
}

void ViewsText::OnSetEllipsis(bool bEllipsis)
{
    if (bEllipsis == Ellipsis)
        return;
    Ellipsis = bEllipsis;
    // A derived view may cut its rows in the layout.
    Invalidate();
}

void ViewsText::OnSetWrapText(bool bWrap)
{
    if (bWrap == WrapText)
        return;
    WrapText = bWrap;
    Invalidate();
}

void ViewsText::OnSetWrapWidth(int32_t iWidth)
{
    if (iWidth == WrapWidth)
        return;
    WrapWidth = iWidth;
    Invalidate();
}

void ViewsText::OnSetRowDistance(int32_t iDistance)
{
    if (iDistance == RowDistance)
        return;
    RowDistance = iDistance;
    Invalidate();
}

void ViewsText::OnSetPadding(int32_t iPadding)
{
    if (iPadding == Padding)
        return;
    Padding = iPadding;
    Invalidate();
}

void ViewsText::OnSetScrollOffset(KitPoint offset)
{
    if (offset == ScrollOffset)
        return;
    // Called once with the old offset and once with the new one, so that both places of the text
    // are covered.
    InvalidateOwnArea();
    ScrollOffset = offset;
    InvalidateOwnArea();
}

void ViewsText::OnSetAutoSize(bool bAutoSize)
{
    if (bAutoSize == AutoSize)
        return;
    AutoSize = bAutoSize;
    Invalidate();
}

void ViewsText::OnSetOpacity(int32_t iOpacity)
{
    // Clamped before the comparison, so 300 on a view already at 255 changes nothing.
    iOpacity = std::clamp(iOpacity, 0, 255);
    if (iOpacity == Opacity)
        return;
    Opacity = iOpacity;
    InvalidateOwnArea();
}

int32_t ViewsText::GetNoOfRows()
{
    GetContentArea();
    return static_cast<int32_t>(RowsOf(RowCache).size());
}

KitString ViewsText::GetRowString(int32_t iRow)
{
    GetContentArea();
    const auto rows = RowsOf(RowCache);
    if (iRow < 0 || iRow >= static_cast<int32_t>(rows.size()))
        return KitString();
    return RowCache.Mid(rows[static_cast<size_t>(iRow)].first, rows[static_cast<size_t>(iRow)].second);
}

// Returns the column in X and the row in Y. Positions above or below the text fall to the first or
// last row, and those past a row's end give its length as the column.
KitPoint ViewsText::Position2RowCol(KitPoint position)
{
    const KitRect content = GetContentArea();
    const auto rows = RowsOf(RowCache);
    const int32_t iPitch = Pitch();
    if (rows.empty() || iPitch <= 0)
        return KitPoint{};
    const int32_t iRow = std::clamp((position.Y - content.Point1.Y) / iPitch, 0, static_cast<int32_t>(rows.size()) - 1);
    const auto [at, len] = rows[static_cast<size_t>(iRow)];
    int32_t x = RowCol2Position(iRow, 0).X;
    int32_t iCol = 0;
    for (; iCol < len; ++iCol)
    {
        const int32_t w = Font->GetGlyphAdvance(RowCache[at + iCol]);
        // The middle of a glyph decides the side. For a glyph 10 wide starting at 50, position 54
        // is the column before it and 55 moves on to the next.
        if (position.X < x + w / 2)
            break;
        x += w;
    }
    return KitPoint{iCol, iRow};
}

KitPoint ViewsText::RowCol2Position(int32_t iRow, int32_t iCol)
{
    const KitRect content = GetContentArea();
    const auto rows = RowsOf(RowCache);
    if (iRow < 0 || iRow >= static_cast<int32_t>(rows.size()))
        return KitPoint{};
    const auto [at, len] = rows[static_cast<size_t>(iRow)];
    const int32_t w = Font->GetTextAdvance(RowCache, at, len);
    int32_t x = content.Point1.X;
    if (Alignment & KitTextAlignRight)
        x = content.Point2.X - w;
    else if (Alignment & KitTextAlignHorzCenter)
        x = content.Point1.X + (content.Point2.X - content.Point1.X - w) / 2;
    // A column outside the row is clamped, so its length or more gives the row's end. A row that
    // does not exist gave the zero point above.
    return KitPoint{x + Font->GetTextAdvance(RowCache, at, std::clamp(iCol, 0, len)), content.Point1.Y + iRow * Pitch()};
}

int32_t ViewsText::RowCol2StringIndex(int32_t iRow, int32_t iCol)
{
    // Walks String as the flow parser did: escapes and break marks take no
    // column, a row ends where the next begins.
    GetContentArea();
    const auto rows = RowsOf(RowCache);
    int32_t iIndex = 0;
    for (int32_t r = 0; r < static_cast<int32_t>(rows.size()); ++r)
    {
        const int32_t len = rows[static_cast<size_t>(r)].second;
        int32_t c = 0;
        while (iIndex < String.Length() && c < len)
        {
            const char16_t ch = String[iIndex];
            // Tested before any mark is skipped, so in "a^b" column 1 gives index 1, the mark, and
            // not the b behind it.
            if (r == iRow && c == iCol)
                return iIndex;
            if (ch == u'%' && iIndex + 1 < String.Length())
                iIndex += 2, ++c;
            else if (ch == u'^' || ch == u'~' || ch == 0x00AD)
                ++iIndex;
            else
                ++iIndex, ++c;
        }
        // A column past the end of the row gives the index just behind its last character. A row
        // number that is never met ends in String.Length().
        if (r == iRow)
            return iIndex;
        // Skip what separated this row from the next.
        while (iIndex < String.Length() && (String[iIndex] == u' ' || String[iIndex] == u'\n' || String[iIndex] == u'^' || String[iIndex] == u'~' ||
                                            String[iIndex] == 0x00AD))
            ++iIndex;
    }
    return String.Length();
}

KitPoint ViewsText::StringIndex2RowCol(int32_t iIndex)
{
    const int32_t n = GetNoOfRows();
    // Rows start at rising indices, so going backwards the first start not beyond iIndex belongs
    // to the right row. For "ab cd" broken at the space, index 4 lies past the start 3 of row 1
    // and becomes column 1. Index 2, the space itself, becomes column 2 of row 0.
    for (int32_t r = n - 1; r >= 0; --r)
    {
        const int32_t iStart = RowCol2StringIndex(r, 0);
        if (iIndex >= iStart)
        {
            int32_t c = 0;
            while (RowCol2StringIndex(r, c) < iIndex && c < GetRowString(r).Length())
                ++c;
            return KitPoint{c, r};
        }
    }
    return KitPoint{};
}
