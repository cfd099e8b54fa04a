#pragma once
// The text view of every widget. On the kit's text view it adds:
// - a format string whose placeholder ("§" unless set) is replaced by a
//   string property of another object, followed as that property changes;
// - subscript and superscript segments in a smaller script font: the grave
//   accent opens a subscript that the acute accent closes, and the other way
//   round; a symbol with its index wraps as one word;
// - marquee scrolling of a single row wider than the view, while the view
//   is shown (a hidden or clipped-away view starts it at its next draw).
//
// A text without script segments, or a view without a script font, is laid
// out, drawn and measured by the kit's text view alone.
//
// GUI thread only.

#include "kit/Kit.h"

#include <cstdint>
#include <vector>

class ComponentsTextView : public ViewsText
{
    KIT_CLASS(ComponentsTextView, ViewsText, "Components::TextView")
public:
    // Segment kinds.
    static constexpr int32_t SEGMENT_NORMAL = 1;
    static constexpr int32_t SEGMENT_SUBSCRIPT = 2;
    static constexpr int32_t SEGMENT_SUPERSCRIPT = 3;
    // The scroll moves one pixel per this many ms.
    static constexpr int32_t SCROLL_MS_PER_PIXEL = 15;

    ComponentsTextView();
    ~ComponentsTextView() override;

    // The kit's slots it replaces.
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    void reparseSlot(KitObject* pSender) override;
    KitRect GetContentArea() override;
    void OnSetBounds(KitRect bounds) override;

    // Each stores a changed value only.
    void OnSetFormatString(const KitString& text);
    // Follows the property: a change notified for it composes the string
    // again. A null reference only stops following the old one.
    void OnSetReplacement(const KitPropRef<KitString>& replacement);
    void OnSetScriptFont(ResourcesFont* pFont);
    void OnSetScriptPadding(int32_t iPadding);
    void OnSetScrolling(bool bScrolling);
    void OnSetScrollingCircular(bool bCircular);
    // Both the wait before the first cycle and between cycles; a running
    // scroll goes on with its old delays until it starts again.
    void OnSetScrollingDelay(int32_t iMs);

    // Lays the text out again in the next pass; for owners that changed the
    // markers or a font field directly.
    void forceReparse();
    // Composes String from FormatString at once.
    void updateString(KitObject* pSender);
    // The area the text would take in this view; String stays as it was.
    KitRect GetStringContentArea(const KitString& text);

    KitString FormatString;
    KitPropRef<KitString> Replacement;
    KitRef<ResourcesFont> ScriptFont;
    int32_t ScriptPadding = 5;
    bool Scrolling = false;
    bool ScrollingCircular = false;
    int32_t ScrollingDelay = 2000;

    // Fields that owners write directly, then call updateString or
    // forceReparse. An empty placeholder shows FormatString as it is; an
    // empty marker turns scripts off.
    KitString ReplacePlaceholder;
    KitString SubscriptMarker;
    KitString SuperscriptMarker;

    // A laid-out row of a text with scripts: its segments in order.
    struct SSegment
    {
        int32_t Kind = SEGMENT_NORMAL;
        KitString Text;   // as drawn; U+FEFF takes no room
        int32_t SourceBegin = 0;   // where it came from in String
        int32_t SourceEnd = 0;
    };
    using Row = std::vector<SSegment>;
    const std::vector<Row>& Rows() const { return m_aRows; }
    bool HasScripts() const { return hasScripts; }

    // The scroll: linear, endless, from 0 to the range; each frame runs
    // onScroll.
    EffectsInt32Effect scrollEffect;

    // Whether the current text holds a script segment and a script font is
    // set; decided by every layout.
    bool containScripts();
    bool containScriptType(int32_t iKind);
    ResourcesFont* getFont(int32_t iKind);
    int32_t getSubScriptAddHeight();
    int32_t getSuperScriptAddHeight();
    int32_t getScriptAddHeight() { return getSubScriptAddHeight() + getSuperScriptAddHeight(); }
    static bool isWordSeparator(char16_t ch);
    // The advance of a row, each segment in its kind's font.
    int32_t getTextAdvance(const Row& row);

    void startScrolling(KitObject* pSender);
    void stopScrolling(KitObject* pSender);
    void onScroll(KitObject* pSender);

private:
    struct SPiece
    {
        int32_t Kind = SEGMENT_NORMAL;
        int32_t Begin = 0;
        int32_t End = 0;
        bool EndsRow = false;   // a line feed follows it
    };
    std::vector<SPiece> segments() const;
    std::vector<Row> parseFlowString(int32_t iWidth);
    void applyEllipsis(int32_t iWidth, int32_t iHeight);
    void drawRow(GraphicsCanvas* pCanvas, KitRect clip, const Row& row, int32_t x, int32_t iBaseline, const KitColors& colors);
    int32_t pitch();
    int32_t leadingOf();

    std::vector<Row> m_aRows;
    int32_t savedAlignment = 0;
    int32_t savedEllipsis = -1;
    bool hasScripts = false;
    int32_t m_iScrollTextWidth = 0;
    int32_t m_iScrollRange = 0;
    // The text is too wide but was not shown when its scroll would start.
    bool m_bScrollAwaitsDraw = false;
};
