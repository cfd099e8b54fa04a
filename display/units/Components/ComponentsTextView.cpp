/*
 * Text view that fills a placeholder in a format string, sets sub- and superscript runs in a
 * second font, shortens text with an ellipsis and scrolls a line too long for its box. The setters
 * post updateString, which sets String; reparseSlot then decides whether String holds script
 * markers. Without markers the base class lays out and draws; with them parseFlowString builds
 * m_aRows, applyEllipsis may cut them, and GetContentArea and Draw work from those rows. Scrolling
 * runs beside this: reparseSlot posts startScrolling, onScroll moves the scroll offset, and
 * stopScrolling restores the alignment and ellipsis that were set aside. A scroll held back
 * because the view is not shown is started again by Draw.
 */
#include "Components/ComponentsTextView.h"

#include "Utils/UtilsStrings.h"

#include <algorithm>
#include <deque>
#include <string>

namespace
{
// Stands in for characters the ellipsis has displaced, so that a segment keeps its length while
// its visible text shrinks.
constexpr char16_t kZeroWidth = 0xFEFF;
constexpr char16_t kEllipsis = 0x2026;

// What a segment shows: the zero-width marks of the ellipsis take no room
// and are never handed to the font.
KitString Visible(const KitString& text)
{
    if (text.FindChar(kZeroWidth) < 0)
        return text;
    std::u16string visible;
    for (const char16_t ch : text.View())
        if (ch != kZeroWidth)
            visible.push_back(ch);
    return KitString(visible);
}

// The rows of a kit flow string as texts.
std::vector<KitString> FlowRows(const KitString& flow)
{
    std::vector<KitString> rows;
    // The first character holds the row count, and each row starts with a length that counts
    // itself. For {2, 3,'a','b', 2,'c'} the first row has 3 - 1 = 2 characters, "ab", and the next
    // length stands at index 1 + 3 = 4, giving "c". An empty flow gives no rows.
    const int32_t n = flow.Length() > 0 ? flow[0] : 0;
    int32_t at = 1;
    for (int32_t r = 0; r < n && at < flow.Length(); ++r)
    {
        const int32_t len = flow[at] - 1;
        rows.push_back(flow.Mid(at + 1, len));
        at += len + 1;
    }
    return rows;
}
}   // namespace

ComponentsTextView::ComponentsTextView()
{
    // Only the first character of each script marker is looked at when a text is parsed; the
    // placeholder is used as a whole string.
    ReplacePlaceholder = KitString(u"\u00A7");
    SubscriptMarker = KitString(u"\u0060");
    SuperscriptMarker = KitString(u"\u00B4");
    // The end value and the cycle duration are missing here because they depend on the text's
    // width; startScrolling sets them before each start.
    scrollEffect.Timing = KitTimingLinear;
    scrollEffect.NoOfCycles = 0;
    scrollEffect.Value1 = 0;
    scrollEffect.OnSetInitialDelay(ScrollingDelay);
    scrollEffect.OnSetInterCycleDelay(ScrollingDelay);
    scrollEffect.OnAnimate = KitSlot(this, &ComponentsTextView::onScroll);
}

ComponentsTextView::~ComponentsTextView()
{
    // The effect and the observed reference both hold a slot to this object, so both have to let
    // go before it is gone.
    scrollEffect.OnSetEnabled(false);
    if (Replacement)
        EwDetachRefObserver(KitSlot(this, &ComponentsTextView::updateString), Replacement);
}

// --- Properties ---------------------------------------------------------

void ComponentsTextView::OnSetFormatString(const KitString& text)
{
    if (text == FormatString)
        return;
    FormatString = text;
    // String follows only when the signal is delivered; right after this setter it still holds the
    // previous text.
    EwPostSignal(KitSlot(this, &ComponentsTextView::updateString), this);
}

void ComponentsTextView::OnSetReplacement(const KitPropRef<KitString>& replacement)
{
    if (replacement == Replacement)
        return;
    const KitSlot update(this, &ComponentsTextView::updateString);
    // Detaching needs the old reference, so it comes before the assignment. A null reference ends
    // here, detached and with no update posted.
    if (Replacement)
        EwDetachRefObserver(update, Replacement);
    Replacement = replacement;
    if (!Replacement)
        return;
    EwAttachRefObserver(update, Replacement);
    EwPostSignal(update, this);
}

void ComponentsTextView::OnSetScriptFont(ResourcesFont* pFont)
{
    if (pFont == ScriptFont)
        return;
    ScriptFont = pFont;
    forceReparse();
}

void ComponentsTextView::OnSetScriptPadding(int32_t iPadding)
{
    if (iPadding == ScriptPadding)
        return;
    ScriptPadding = iPadding;
    forceReparse();
}

void ComponentsTextView::OnSetScrolling(bool bScrolling)
{
    if (bScrolling == Scrolling)
        return;
    Scrolling = bScrolling;
    // startScrolling weighs all the conditions again, so one slot serves for switching on,
    // switching off and changing the mode.
    EwPostSignal(KitSlot(this, &ComponentsTextView::startScrolling), this);
}

void ComponentsTextView::OnSetScrollingCircular(bool bCircular)
{
    if (bCircular == ScrollingCircular)
        return;
    ScrollingCircular = bCircular;
    EwPostSignal(KitSlot(this, &ComponentsTextView::startScrolling), this);
}

void ComponentsTextView::OnSetScrollingDelay(int32_t iMs)
{
    if (iMs == ScrollingDelay)
        return;
    ScrollingDelay = iMs;
    scrollEffect.OnSetInitialDelay(iMs);
    scrollEffect.OnSetInterCycleDelay(iMs);
}

void ComponentsTextView::OnSetBounds(KitRect bounds)
{
    // A view that only moves keeps its rows, since GetContentArea places them from the current
    // Bounds each time. While reparseSlot sets the size of an AutoSize view, the layout flag keeps
    // this method from throwing away the rows just built.
    const KitPoint oldSize = KitRectSize(Bounds);
    ViewsText::OnSetBounds(bounds);
    // The kit lays out again only for a wrapped text; rows kept for the
    // height, and the scroll range, depend on the size too.
    if (KitRectSize(Bounds) != oldSize && !(m_u32ViewState & KitViewStateUpdatingLayout) && (hasScripts || Scrolling))
        forceReparse();
}

void ComponentsTextView::forceReparse()
{
    // RowCache belongs to the plain layout and m_aRows to the script layout; both go, because the
    // change may also switch the text from one to the other.
    RowCache = KitString();
    m_aRows.clear();
    Invalidate();
}

void ComponentsTextView::updateString(KitObject* /*pSender*/)
{
    // With no placeholder to look for, the format string is the text itself and the replacement is
    // not read.
    if (ReplacePlaceholder.IsEmpty())
    {
        OnSetString(FormatString);
        return;
    }
    // Without a replacement the placeholder gives way to an empty text. With one, "T = § s" and
    // the value "1.20" become "T = 1.20 s".
    const KitString value = Replacement ? EwOnGetString(Replacement) : KitString();
    OnSetString(EwGetAutoObject(UtilsStrings)->Replace(FormatString, ReplacePlaceholder, value));
}

KitRect ComponentsTextView::GetStringContentArea(const KitString& text)
{
    // Measures by setting the text for a moment, so that font, wrapping and padding are this
    // view's own. GetContentArea must run before the old text is put back, and both changes go
    // through OnSetString with whatever that sets off.
    const KitString previous = String;
    OnSetString(text);
    const KitRect area = GetContentArea();
    OnSetString(previous);
    return area;
}

// --- Scripts --------------------------------------------------------------

bool ComponentsTextView::containScripts()
{
    // With a marker or the script font missing, marker characters are ordinary text and the base
    // class handles the string. A true result also guarantees that both markers have a character
    // 0, which segments() reads without checking.
    if (SubscriptMarker.IsEmpty() || SuperscriptMarker.IsEmpty() || !ScriptFont)
        return false;
    return String.FindChar(SubscriptMarker[0]) >= 0 || String.FindChar(SuperscriptMarker[0]) >= 0;
}

bool ComponentsTextView::containScriptType(int32_t iKind)
{
    if ((iKind != SEGMENT_SUBSCRIPT && iKind != SEGMENT_SUPERSCRIPT) || !containScripts())
        return false;
    // Finding the marker is not enough, as it may be closing a segment of the other kind. In
    // "m´2`" the backtick closes the superscript, so a query for subscript finds it at 3, sees the
    // other marker at 1, goes on from 4 and returns false.
    const char16_t opening = iKind == SEGMENT_SUBSCRIPT ? SubscriptMarker[0] : SuperscriptMarker[0];
    const char16_t other = iKind == SEGMENT_SUBSCRIPT ? SuperscriptMarker[0] : SubscriptMarker[0];
    int32_t at = 0;
    while (at < String.Length())
    {
        const int32_t s = String.FindChar(opening, at);
        if (s < 0)
            return false;
        const int32_t p = String.FindChar(other, at);
        if (p < 0 || p > s)
            return true;
        // A segment of the other kind opens first; the marker found closes it.
        at = s + 1;
    }
    return false;
}

ResourcesFont* ComponentsTextView::getFont(int32_t iKind)
{
    // Can be null when Font is not set; getTextAdvance and drawRow skip a segment in that case.
    return iKind == SEGMENT_NORMAL || !ScriptFont ? static_cast<ResourcesFont*>(Font) : static_cast<ResourcesFont*>(ScriptFont);
}

int32_t ComponentsTextView::getSubScriptAddHeight()
{
    if (!ScriptFont || !Font || !containScriptType(SEGMENT_SUBSCRIPT))
        return 0;
    // drawRow lowers a subscript by ScriptPadding, so it reaches Descent + ScriptPadding below the
    // baseline. Only what exceeds the main font's descent needs room: 4 + 5 - 6 = 3 pixels, but
    // nothing for 4 + 1 - 6.
    return std::max(0, ScriptFont->Descent + ScriptPadding - Font->Descent);
}

int32_t ComponentsTextView::getSuperScriptAddHeight()
{
    if (!ScriptFont || !Font || !containScriptType(SEGMENT_SUPERSCRIPT))
        return 0;
    // The same reckoning upwards, for superscripts raised by ScriptPadding.
    return std::max(0, ScriptFont->Ascent + ScriptPadding - Font->Ascent);
}

bool ComponentsTextView::isWordSeparator(char16_t ch)
{
    // A line may break behind any of these characters. The 0 that lastChar returns for a row
    // without source text is not among them, so it counts as the inside of a word.
    return ch == u' ' || ch == u'\n' || ch == 0x00AD || ch == kZeroWidth || ch == u'^' || ch == u'~';
}

int32_t ComponentsTextView::getTextAdvance(const Row& row)
{
    int32_t iAdvance = 0;
    // Each segment is measured in its own font and without the zero-width marks, which is also how
    // drawRow moves its x position; the two must stay alike or aligned rows shift.
    for (const SSegment& segment : row)
        if (ResourcesFont* pFont = getFont(segment.Kind))
            iAdvance += pFont->GetTextAdvance(Visible(segment.Text));
    return iAdvance;
}

int32_t ComponentsTextView::leadingOf()
{
    if (!Font)
        return 0;
    // With a fixed row distance the leading is what the font leaves over, e.g. 20 - 14 - 4 = 2,
    // and it turns negative when rows are set closer than the font is high.
    return RowDistance > 0 ? RowDistance - Font->Ascent - Font->Descent : Font->Leading;
}

int32_t ComponentsTextView::pitch()
{
    // A fixed row distance is kept even if scripts need more height; otherwise every row, with or
    // without scripts, gets the same extra height.
    if (RowDistance > 0)
        return RowDistance;
    return Font ? Font->Ascent + Font->Descent + Font->Leading + getScriptAddHeight() : 0;
}

// The text in pieces of one kind, split behind each line feed. A marker
// opens a segment that the other marker closes; one left open runs to the
// end. The markers themselves show nowhere.
std::vector<ComponentsTextView::SPiece> ComponentsTextView::segments() const
{
    std::vector<SPiece> aSegments;
    const int32_t n = String.Length();
    const char16_t sub = SubscriptMarker[0];
    const char16_t super = SuperscriptMarker[0];
    int32_t at = 0;
    while (at < n)
    {
        const int32_t s = String.FindChar(sub, at);
        const int32_t p = String.FindChar(super, at);
        if (s < 0 && p < 0)
        {
            aSegments.push_back({SEGMENT_NORMAL, at, n, false});
            break;
        }
        // Whichever marker comes first opens the segment. In "a`b´c´2" the backtick at 1 is closed
        // at 3, giving "a" and subscript "b"; from 4 on, the marker at 5 opens a superscript that
        // nothing closes, giving "c" and superscript "2" up to the end.
        const bool bSub = p < 0 || (s >= 0 && s < p);
        const int32_t iOpen = bSub ? s : p;
        int32_t iClose = String.FindChar(bSub ? super : sub, iOpen + 1);
        if (iClose < 0)
            iClose = n;
        if (iOpen > at)
            aSegments.push_back({SEGMENT_NORMAL, at, iOpen, false});
        aSegments.push_back({bSub ? SEGMENT_SUBSCRIPT : SEGMENT_SUPERSCRIPT, iOpen + 1, iClose, false});
        at = iClose + 1;
    }
    // Line feeds end rows whatever the kind; an escaped one is a character.
    std::vector<SPiece> aPieces;
    for (const SPiece& segment : aSegments)
    {
        int32_t iBegin = segment.Begin;
        for (int32_t i = segment.Begin; i < segment.End; ++i)
        {
            // The percent sign escapes the next character, so that character is passed over and
            // cannot end a row.
            if (String[i] == u'%')
                ++i;
            else if (String[i] == u'\n')
            {
                // Kept even when it is empty, because an empty piece that ends its row stands for
                // a blank line. "a\n\nb" gives "a", an empty piece and "b", hence three rows.
                aPieces.push_back({segment.Kind, iBegin, i, true});
                iBegin = i + 1;
            }
        }
        if (iBegin < segment.End)
            aPieces.push_back({segment.Kind, iBegin, segment.End, false});
    }
    return aPieces;
}

std::vector<ComponentsTextView::Row> ComponentsTextView::parseFlowString(int32_t iWidth)
{
    // Fills rows from a queue of pieces. The font breaks each piece at the width still free; what
    // fits joins the open row, and the rest, or a word that has to move, returns to the front of
    // the queue for the next row. A negative width means no wrapping.
    std::vector<Row> rows;
    Row row;
    int32_t iRemaining = iWidth;
    const auto closeRow = [&] {
        rows.push_back(std::move(row));
        // A moved-from vector has no specified content, so the row is cleared before it is used
        // again.
        row.clear();
        iRemaining = iWidth;
    };
    // The source text of a range as one unwrapped row of its kind.
    const auto shown = [&](int32_t iKind, int32_t iBegin, int32_t iEnd) {
        const std::vector<KitString> texts = FlowRows(getFont(iKind)->ParseFlowString(String.Mid(iBegin, iEnd - iBegin), 0, -1, -1, nullptr));
        return texts.empty() ? KitString() : texts.front();
    };
    const auto lastChar = [&]() -> char16_t {
        for (auto it = row.rbegin(); it != row.rend(); ++it)
            if (it->SourceEnd > it->SourceBegin)
                return String[it->SourceEnd - 1];
        return 0;
    };
    // Takes the row's last word (all behind its last separator, over any
    // number of segments) off the row, to be laid out again on the next one.
    const auto takeLastWord = [&](std::vector<SPiece>& aMoved) {
        for (size_t s = row.size(); s-- > 0;)
        {
            SSegment& segment = row[s];
            for (int32_t j = segment.SourceEnd - 1; j >= segment.SourceBegin; --j)
            {
                // The separator stays on the old row. For "ab cd`2´" the search runs back over "2"
                // and "cd" to the space at 2; the row keeps "ab " and the pieces "cd" and "2" are
                // handed back. A row without a separator is left untouched and the result is
                // false.
                if (!isWordSeparator(String[j]))
                    continue;
                if (j + 1 < segment.SourceEnd)
                    aMoved.push_back({segment.Kind, j + 1, segment.SourceEnd, false});
                // The row-end mark can be false for all moved pieces: a piece that ends its row
                // closes it at once, so none is left on an open row.
                for (size_t t = s + 1; t < row.size(); ++t)
                    aMoved.push_back({row[t].Kind, row[t].SourceBegin, row[t].SourceEnd, false});
                segment.SourceEnd = j + 1;
                segment.Text = shown(segment.Kind, segment.SourceBegin, segment.SourceEnd);
                row.resize(s + 1);
                return true;
            }
        }
        return false;
    };
    const auto breakBefore = [&](std::deque<SPiece>& queue, const SPiece& piece, bool bMoveWord) {
        std::vector<SPiece> aMoved;
        if (bMoveWord)
            takeLastWord(aMoved);
        closeRow();
        queue.push_front(piece);
        // Pushed to the front in reverse, the moved pieces come out in reading order, followed by
        // the piece that did not fit.
        for (auto it = aMoved.rbegin(); it != aMoved.rend(); ++it)
            queue.push_front(*it);
    };

    const std::vector<SPiece> aPieces = segments();
    std::deque<SPiece> queue(aPieces.begin(), aPieces.end());
    while (!queue.empty())
    {
        const SPiece piece = queue.front();
        queue.pop_front();
        ResourcesFont* pFont = getFont(piece.Kind);
        if (piece.Begin >= piece.End)
        {
            // Closes a blank line, and also a filled row whose line feed follows directly behind a
            // script segment.
            if (piece.EndsRow)
                closeRow();
            continue;
        }
        const bool bHadText = !row.empty();
        if (iWidth >= 0 && bHadText)
        {
            // An escape sign is not measured itself; the character behind it is the one to be
            // shown. On an empty row this test is skipped, so a glyph wider than the whole row is
            // not put off again and again.
            char16_t first = String[piece.Begin];
            if (first == u'%' && piece.Begin + 1 < piece.End)
                first = String[piece.Begin + 1];
            if (pFont->GetGlyphAdvance(first) > iRemaining)
            {
                // A word that runs on into this piece moves with it.
                breakBefore(queue, piece, !isWordSeparator(lastChar()));
                continue;
            }
        }
        std::vector<int32_t> aiEnds;
        const std::vector<KitString> texts =
            FlowRows(pFont->ParseFlowString(String.Mid(piece.Begin, piece.End - piece.Begin), 0, iWidth >= 0 ? iRemaining : -1, -1, nullptr, &aiEnds));
        // The steps below need the source end of the first row, so a result without one end per
        // row is not used.
        if (texts.empty() || aiEnds.size() != texts.size())
            continue;
        if (bHadText && texts.size() > 1 && !isWordSeparator(String[piece.Begin + aiEnds[0] - 1]))
        {
            // The break fell inside a word. A word that starts with this
            // piece goes to the next row whole; one that started earlier in
            // the row goes along with it, unless the row is that one word.
            if (isWordSeparator(lastChar()))
            {
                // The row ends with a separator, so there is no started word to bring along.
                breakBefore(queue, piece, false);
                continue;
            }
            std::vector<SPiece> aMoved;
            // Called directly because the answer matters: with "see cm" on the row, "cm" moves
            // down together with this piece and "see " stays. With only "cm" there is nothing to
            // separate, and the piece is split below where the font broke it.
            if (takeLastWord(aMoved))
            {
                closeRow();
                queue.push_front(piece);
                for (auto it = aMoved.rbegin(); it != aMoved.rend(); ++it)
                    queue.push_front(*it);
                continue;
            }
        }
        row.push_back({piece.Kind, texts.front(), piece.Begin, piece.Begin + aiEnds[0]});
        if (texts.size() > 1)
        {
            // The rest starts a row of its own, at the full width.
            closeRow();
            // The remainder keeps the row-end mark, so a line feed takes effect behind the last
            // part and not behind the first.
            queue.push_front({piece.Kind, piece.Begin + aiEnds[0], piece.End, piece.EndsRow});
            continue;
        }
        if (piece.EndsRow)
        {
            closeRow();
            continue;
        }
        // A full row takes nothing more: the next piece breaks before it.
        if (iWidth > 0)
            iRemaining = std::max(0, iWidth - getTextAdvance(row));
    }
    // A text that ends with a line feed gets no extra row, since its last row is already closed;
    // if nothing was laid out at all, one empty row is returned.
    if (!row.empty() || rows.empty())
        closeRow();
    return rows;
}

void ComponentsTextView::applyEllipsis(int32_t iWidth, int32_t iHeight)
{
    const int32_t iLeading = leadingOf();
    const int32_t iRowHeight = Font->Ascent + Font->Descent + iLeading + getScriptAddHeight();
    // The last row needs no leading below it, so one leading is added to the height. With rows of
    // 14 + 4 + 2 = 20 pixels, a height of 58 holds (58 + 2) / 20 = 3 rows. One row stays however
    // low the box is.
    const int32_t iMaxRows = std::max(1, iRowHeight > 0 ? (iHeight + iLeading) / iRowHeight : 1);
    const int32_t n = static_cast<int32_t>(m_aRows.size());
    bool bDroppedAbove = false;
    bool bDroppedBelow = false;
    if (n > iMaxRows)
    {
        // The rows kept are those at the aligned edge. Centred, an odd surplus falls below: of 5
        // rows with room for 2, one is dropped above and two below.
        int32_t iFirst = 0;
        if (Alignment & KitTextAlignBottom)
            iFirst = n - iMaxRows;
        else if (Alignment & KitTextAlignVertCenter)
            iFirst = (n - iMaxRows) / 2;
        bDroppedAbove = iFirst > 0;
        bDroppedBelow = iFirst + iMaxRows < n;
        m_aRows = std::vector<Row>(m_aRows.begin() + iFirst, m_aRows.begin() + iFirst + iMaxRows);
        // Room for the ellipsis at the marked end (enlargeRowForEllipsis).
        if (bDroppedAbove && !m_aRows.front().empty())
            m_aRows.front().front().Text = KitString(std::u16string(1, kZeroWidth)) + m_aRows.front().front().Text;
        if (bDroppedBelow && !m_aRows.back().empty())
            m_aRows.back().back().Text += KitString(std::u16string(1, kZeroWidth));
    }
    const int32_t iAvail = WrapText && WrapWidth > 0 ? WrapWidth : iWidth - 2 * Padding;
    int32_t iAlign = Alignment;
    // Automatic alignment without an explicit side is settled by the reading direction, since the
    // side decides which end is cut.
    if ((iAlign & KitTextAlignAuto) && !(iAlign & (KitTextAlignLeft | KitTextAlignHorzCenter | KitTextAlignRight)))
        iAlign |= IsBaseDirectionRTL() ? KitTextAlignRight : KitTextAlignLeft;
    for (size_t r = 0; r < m_aRows.size(); ++r)
    {
        Row& row = m_aRows[r];
        bool bCutStart = r == 0 && bDroppedAbove;
        bool bCutEnd = r + 1 == m_aRows.size() && bDroppedBelow;
        // The cut falls opposite the aligned edge: right-aligned text loses its start,
        // left-aligned text its end and centred text both.
        if (!WrapText && getTextAdvance(row) > iAvail)
        {
            if (iAlign & KitTextAlignRight)
                bCutStart = true;
            else if (iAlign & KitTextAlignHorzCenter)
                bCutStart = bCutEnd = true;
            else
                bCutEnd = true;
        }
        if (!bCutStart && !bCutEnd)
            continue;
        // The row's characters across its segments, replaced in place so
        // that every segment keeps its length.
        std::vector<std::u16string> texts;
        for (const SSegment& segment : row)
            texts.emplace_back(segment.Text.View());
        // Maps a running character number to its segment and place in it, so the cut can cross
        // segment borders. "ab" and "2" give (0,0), (0,1), (1,0).
        std::vector<std::pair<size_t, size_t>> at;
        for (size_t s = 0; s < texts.size(); ++s)
            for (size_t i = 0; i < texts[s].size(); ++i)
                at.emplace_back(s, i);
        // A row of empty segments has no character that could turn into the ellipsis.
        if (at.empty())
            continue;
        const auto ch = [&](int32_t k) -> char16_t& { return texts[at[static_cast<size_t>(k)].first][at[static_cast<size_t>(k)].second]; };
        const auto store = [&] {
            for (size_t s = 0; s < texts.size(); ++s)
                row[s].Text = KitString(texts[s]);
        };
        // The ends as they are: a zero-width mark put there for the
        // ellipsis becomes it, so a row that then fits loses nothing.
        int32_t iStart = 0;
        int32_t iEnd = static_cast<int32_t>(at.size()) - 1;
        if (bCutStart)
            ch(iStart) = kEllipsis;
        if (bCutEnd)
            ch(iEnd) = kEllipsis;
        store();
        bool bEndsTurn = true;
        // Each turn blanks the present ellipsis and puts it one visible character further in:
        // "abcde…" becomes "abcd…". When both ends are cut they take turns, the end first. The
        // loop stops once the row fits or the two ends meet, so a very narrow box still shows one
        // ellipsis.
        while (getTextAdvance(row) > iAvail && iStart < iEnd)
        {
            const bool bMoveEnd = bCutEnd && (!bCutStart || bEndsTurn);
            // Inwards past the marks already made zero-width.
            if (bMoveEnd)
            {
                ch(iEnd) = kZeroWidth;
                do
                    --iEnd;
                while (iEnd > iStart && ch(iEnd) == kZeroWidth);
                ch(iEnd) = kEllipsis;
            }
            else
            {
                ch(iStart) = kZeroWidth;
                do
                    ++iStart;
                while (iStart < iEnd && ch(iStart) == kZeroWidth);
                ch(iStart) = kEllipsis;
            }
            bEndsTurn = !bEndsTurn;
            // getTextAdvance reads the row and not the working copies, so they are written back
            // before the next test.
            store();
        }
    }
}

// --- Layout, content area, drawing ---------------------------------------

void ComponentsTextView::reparseSlot(KitObject* pSender)
{
    // A new text, font or size can make scrolling necessary or needless, so it is decided anew
    // after each layout.
    EwPostSignal(KitSlot(this, &ComponentsTextView::startScrolling), this);
    hasScripts = containScripts();
    if (!hasScripts)
    {
        m_aRows.clear();
        ViewsText::reparseSlot(pSender);
        return;
    }
    const KitPoint size = KitRectSize(Bounds);
    int32_t iWidth = -1;
    if (WrapText)
    {
        iWidth = WrapWidth > 0 ? WrapWidth : (AutoSize ? size.X : size.X - 2 * Padding);
        // Negative widths mean no wrapping to parseFlowString, so a box narrower than its padding,
        // such as 8 - 2 * 5 = -2, wraps at 1 pixel instead.
        if (iWidth <= 0)
            iWidth = 1;
    }
    // Must be set before GetContentArea is called below, which would otherwise signal this slot
    // again.
    Reparsed = true;
    RowCache = KitString();
    m_aRows.clear();
    if (!String.IsEmpty() && Font)
        m_aRows = parseFlowString(iWidth);
    // A zero size means not measured yet; GetContentArea works it out from the rows on its next
    // call, hence after any ellipsis has been applied.
    TextSize = KitPoint{};
    if (Ellipsis && !m_aRows.empty() && !AutoSize)
        applyEllipsis(size.X, size.Y);
    if (AutoSize && !m_aRows.empty())
    {
        // The bounds are the content area with its insets added back. The scroll offset is taken
        // out first, or a scrolled view would move away with each layout.
        const KitRect content = KitMoveRect(GetContentArea(), KitPoint{-ScrollOffset.X, -ScrollOffset.Y});
        const int32_t iExtra = (Alignment & KitTextAlignBottom) ? getSubScriptAddHeight() : getSuperScriptAddHeight();
        m_u32ViewState |= KitViewStateUpdatingLayout;
        OnSetBounds(KitRect{{content.Point1.X - Padding, content.Point1.Y - iExtra}, {content.Point2.X + Padding, content.Point2.Y + iExtra}});
        m_u32ViewState &= ~KitViewStateUpdatingLayout;
    }
    InvalidateOwnArea();
    EwPostSignal(KitSlot(static_cast<ViewsText*>(this), &ViewsText::preOnUpdateSlot), this);
}

KitRect ComponentsTextView::GetContentArea()
{
    if (String.IsEmpty() || !Font)
        return KitRect{};
    // Signalled and not posted, because the rows and hasScripts are needed in the next lines.
    if (!Reparsed)
        EwSignal(KitSlot(this, &ComponentsTextView::reparseSlot), this);
    if (!hasScripts)
        return ViewsText::GetContentArea();
    if (m_aRows.empty())
        return KitRect{};
    const int32_t iSub = getSubScriptAddHeight();
    const int32_t iSuper = getSuperScriptAddHeight();
    if (TextSize == KitPoint{})
    {
        int32_t iWidest = 0;
        for (const Row& row : m_aRows)
            iWidest = std::max(iWidest, getTextAdvance(row));
        // The last row's leading and the script height of one row lie outside the block. With
        // ascent 14, descent 4, leading 2, superscript height 3 and no fixed row distance, two
        // rows measure 2 * 23 - 2 - 3 = 41.
        TextSize = KitPoint{iWidest, pitch() * static_cast<int32_t>(m_aRows.size()) - leadingOf() - (iSub + iSuper)};
    }
    // Reserves room for scripts that stick out at the aligned edge: subscripts when aligned to the
    // bottom, superscripts otherwise.
    const int32_t e = (Alignment & KitTextAlignBottom) ? iSub : iSuper;
    const KitRect box{{Bounds.Point1.X + Padding, Bounds.Point1.Y + e}, {Bounds.Point2.X - Padding, Bounds.Point2.Y - e}};
    const KitPoint boxSize = KitRectSize(box);
    KitPoint block = TextSize;
    // Justified text takes up at least the wrapping width, even when its widest row is shorter.
    if (Alignment & KitTextAlignJustified)
        block.X = std::max(block.X, WrapWidth > 0 ? WrapWidth : std::max(0, KitRectSize(Bounds).X - 2 * Padding));
    KitPoint at = box.Point1;
    if (Alignment & KitTextAlignRight)
        at.X = box.Point2.X - block.X;
    else if (Alignment & KitTextAlignHorzCenter)
        at.X = box.Point1.X + (boxSize.X - block.X) / 2;
    // A block larger than the box is not limited; centred, it overhangs evenly, e.g. a height of
    // 140 in 100 starts at -20.
    if (Alignment & KitTextAlignBottom)
        at.Y = box.Point2.Y - block.Y;
    else if (Alignment & KitTextAlignVertCenter)
        at.Y = box.Point1.Y + (boxSize.Y - block.Y) / 2;
    return KitMoveRect(KitRect{at, {at.X + block.X, at.Y + block.Y}}, ScrollOffset);
}

void ComponentsTextView::drawRow(GraphicsCanvas* pCanvas, KitRect clip, const Row& row, int32_t x, int32_t iBaseline, const KitColors& colors)
{
    for (const SSegment& segment : row)
    {
        ResourcesFont* pFont = getFont(segment.Kind);
        if (!pFont)
            continue;
        const KitString text = Visible(segment.Text);
        const int32_t iAdvance = pFont->GetTextAdvance(text);
        int32_t y = iBaseline;
        if (segment.Kind == SEGMENT_SUBSCRIPT)
            y += ScriptPadding;
        else if (segment.Kind == SEGMENT_SUPERSCRIPT)
            y -= ScriptPadding;
        const int32_t iHeight = pFont->Ascent + pFont->Descent;
        // Room beyond the advance for glyphs that overhang it.
        const KitRect dst{{x, y - pFont->Ascent}, {x + iAdvance + iHeight, y + pFont->Descent}};
        if (!text.IsEmpty())
            pCanvas->DrawText(clip, pFont->Handle(), text, 0, -1, dst, KitPoint{}, colors, true);
        x += iAdvance;
    }
}

void ComponentsTextView::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend)
{
    if (m_bScrollAwaitsDraw)
    {
        m_bScrollAwaitsDraw = false;
        // Posted, because startScrolling changes the alignment, which should not happen halfway
        // through drawing.
        EwPostSignal(KitSlot(this, &ComponentsTextView::startScrolling), this);
    }
    if (!hasScripts)
    {
        ViewsText::Draw(pCanvas, clip, offset, iOpacity, bBlend);
        return;
    }
    // Comes before the test for rows, since this call may be the one that lays them out.
    const KitRect content = GetContentArea();
    if (m_aRows.empty() || !Font)
        return;
    const KitRect inside = KitIntersectRect(clip, KitMoveRect(Bounds, offset));
    // Combines both opacities with rounding: 128 and 128 give (16384 + 127) / 255 = 64, and 255
    // leaves the other value unchanged.
    const int32_t iOpacityHere = (iOpacity * Opacity + 127) / 255;
    const KitColors colors = KitColors(Color).WithOpacity(iOpacityHere);
    const int32_t iPitch = pitch();
    const int32_t iAreaWidth = content.Point2.X - content.Point1.X;
    int32_t iTop = content.Point1.Y + offset.Y;
    for (const Row& row : m_aRows)
    {
        // Rows run downwards, so the first one below the visible part ends the loop, while those
        // above it are only skipped.
        if (iTop >= inside.Point2.Y)
            break;
        if (iTop + iPitch > inside.Point1.Y)
        {
            const int32_t w = getTextAdvance(row);
            int32_t x = content.Point1.X + offset.X;
            if (Alignment & KitTextAlignRight)
                x = content.Point2.X + offset.X - w;
            else if (Alignment & KitTextAlignHorzCenter)
                x = content.Point1.X + offset.X + iAreaWidth / 2 - w / 2;
            drawRow(pCanvas, inside, row, x, iTop + Font->Ascent, colors);
        }
        iTop += iPitch;
    }
}

// --- Scrolling --------------------------------------------------------------

void ComponentsTextView::startScrolling(KitObject* /*pSender*/)
{
    const KitSlot stop(this, &ComponentsTextView::stopScrolling);
    m_bScrollAwaitsDraw = false;
    // Wrapped text has no single line to move. Stopping is posted even if nothing runs, as
    // stopScrolling then does nothing.
    if (!Scrolling || !Font || WrapText)
    {
        EwPostSignal(stop, this);
        return;
    }
    const int32_t iTextWidth = Font->GetTextAdvance(String);
    const int32_t iBoundsWidth = KitRectSize(Bounds).X;
    if (iBoundsWidth >= iTextWidth)
    {
        EwPostSignal(stop, this);
        return;
    }
    // A scroll nobody sees would only wake the loop every 15 ms; the next
    // draw of the view starts it.
    if (!IsShown())
    {
        m_bScrollAwaitsDraw = true;
        EwPostSignal(stop, this);
        return;
    }
    // Zero means that nothing is set aside. A second start during a run must not save the left
    // alignment made below, or the original would be lost. Left is needed because the offset is
    // counted from the left edge.
    if (savedAlignment == 0)
    {
        savedAlignment = Alignment;
        int32_t iAlign = Alignment;
        if (iAlign & KitTextAlignHorzCenter)
            iAlign = (iAlign & ~(KitTextAlignLeft | KitTextAlignHorzCenter)) | KitTextAlignLeft;
        if (iAlign & KitTextAlignRight)
            iAlign = (iAlign & ~(KitTextAlignLeft | KitTextAlignRight)) | KitTextAlignLeft;
        OnSetAlignment(iAlign);
    }
    if (savedEllipsis == -1)
        savedEllipsis = Ellipsis ? 1 : 0;
    m_iScrollTextWidth = iTextWidth;
    // For a text of 140 pixels in a box of 100, the circular run covers 140 out to the left and
    // 100 back in from the right, 240 in all; the other run goes the 40 hidden pixels there and
    // back, 80. The duration grows with the range, so the speed stays the same.
    m_iScrollRange = ScrollingCircular ? iBoundsWidth + iTextWidth : 2 * (iTextWidth - iBoundsWidth);
    scrollEffect.Value2 = m_iScrollRange;
    scrollEffect.OnSetCycleDuration(SCROLL_MS_PER_PIXEL * m_iScrollRange);
    scrollEffect.OnSetEnabled(true);
}

void ComponentsTextView::onScroll(KitObject* /*pSender*/)
{
    if (!IsShown())
    {
        // Marks the scroll for the next Draw; stopScrolling leaves this mark alone.
        m_bScrollAwaitsDraw = true;
        stopScrolling(this);
        return;
    }
    const int32_t v = scrollEffect.Value;
    int32_t x = 0;
    // With the widths 140 and 100, circular values up to 140 give -v, 141 jumps to 99 at the right
    // edge and 240 ends at 0. Back and forth, 40 gives -40, 60 gives -20 and 80 is at the start
    // again.
    if (ScrollingCircular)
        x = v <= m_iScrollTextWidth ? -v : KitRectSize(Bounds).X - (v - m_iScrollTextWidth);
    else
        x = v <= m_iScrollRange / 2 ? -v : v - m_iScrollRange;
    if (Alignment & KitTextAlignRight)
        x = -x;
    OnSetScrollOffset(KitPoint{x, ScrollOffset.Y});
    // The ellipsis shows only while the text stands at its start, and only if it was on before
    // scrolling.
    OnSetEllipsis(x == 0 && savedEllipsis == 1);
}

void ComponentsTextView::stopScrolling(KitObject* /*pSender*/)
{
    // startScrolling enables the effect after setting the values aside, so with the effect off
    // there is nothing to restore, and repeated stops change nothing.
    if (!scrollEffect.Enabled)
        return;
    scrollEffect.OnSetEnabled(false);
    const bool bEllipsis = savedEllipsis != 0;
    const int32_t iAlign = savedAlignment;
    // Marked as empty before the setters run, so that the next start saves the restored values
    // afresh.
    savedEllipsis = -1;
    savedAlignment = 0;
    OnSetAlignment(iAlign);
    OnSetEllipsis(bEllipsis);
    OnSetScrollOffset(KitPoint{0, ScrollOffset.Y});
}
