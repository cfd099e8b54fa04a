// Every screen of the measurement display in the frame the root gives it,
// and every popup it opens, in each colour scheme: each text view that shows
// must fit its box (the advance of each row as the kit draws it, its ink
// inside the view and every owner that clips it) and stand out from what is
// under it (a contrast of at least 3:1). Each picture goes into the gallery.
#include "Application/ApplicationContentContainer.h"
#include "Application/ApplicationPopupClasses.h"
#include "Components/ComponentsChart.h"
#include "Components/ComponentsGroup.h"
#include "Components/ComponentsTextView.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Frontis.h"
#include "FrontisPopupTable.h"
#include "Utils/UtilsScreen.h"
#include "PopupBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace text_fit_walk_test
{
namespace
{
using namespace displaytest;

constexpr double kMinContrast = 3.0;
// A disabled control dims its text on purpose; it must still be seen.
constexpr double kMinDisabledContrast = 1.5;
// Glyph edges rounded to whole pixels may stand one pixel over a box that
// was made for the ink exactly.
constexpr int32_t kInkTolerance = 1;

struct SScheme
{
    const char* Name;
    uint32_t Style;
};
// The style bits of the schemes; no bit is the light one.
constexpr SScheme kaSchemes[] = {{"light", 0x4}, {"blue-dark", 0x1}, {"black-dark", 0x2}};
constexpr uint32_t kSchemeBits = 0x7;

// Offenders the walk knows: where (a picture's name, without "TextWalk-",
// begins so; empty: any), the view (its path holds this), the text (begins
// so; empty: any), whether only a contrast fault is meant, and why. Each row
// is printed when it matches, so that none is forgotten.
struct SKnownOffender
{
    const char* Where;
    const char* View;
    const char* Text;
    bool ContrastOnly;
    const char* Why;
};
constexpr SKnownOffender kaKnownOffenders[] = {
    // The keyboards keep the OK key touchable while the entry is not yet a
    // value, and show that it takes no press by the disabled grey face: its
    // caption stands at 2.4:1 there, over the 1.5:1 of a disabled text,
    // which the walk cannot know from the key's view state.
    {"popup", "KeyBoardKey/Views::Text", "OK", true, "the OK key's disabled look while the entry is no value"},
};

double channel(uint8_t u8)
{
    const double c = u8 / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const SRgb& rgb)
{
    return 0.2126 * channel(rgb.R) + 0.7152 * channel(rgb.G) + 0.0722 * channel(rgb.B);
}

double contrast(const SRgb& a, const SRgb& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string path(CoreView* pView)
{
    std::vector<std::string> names;
    for (CoreView* p = pView; p; p = p->Owner())
    {
        const char* pszName = p->GetClass()->TypeName;
        names.emplace_back(pszName);
        if (std::strncmp(pszName, "Application::", 13) == 0 || std::strncmp(pszName, "Popups::", 8) == 0)
            break;
    }
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        out += (out.empty() ? "" : "/") + *it;
    return out;
}

struct SOffender
{
    std::string Where;
    std::string View;
    std::string Text;
    std::string Fault;
};

// Walks a drawn tree: views in root coordinates, clipped as the groups clip
// their children.
class CTextWalk
{
public:
    CTextWalk(const KitPngImage& image, std::string strWhere, std::vector<SOffender>& offenders, std::vector<SOffender>& known)
        : m_Image(image), m_strWhere(std::move(strWhere)), m_Offenders(offenders), m_Known(known)
    {
    }

    // bScrolled: the view is content a slide scrolls through a window, which
    // cuts the rows at its edges on purpose; such a text must fit its own box.
    void Walk(CoreView* pView, KitPoint origin, KitRect clip, int32_t iOpacity, bool bEnabled = true, bool bScrolled = false)
    {
        if (!pView->HasState(KitViewStateVisible))
            return;
        bEnabled = bEnabled && pView->HasState(KitViewStateEnabled);
        if (auto* pText = EwCastObject<ViewsText>(pView))
        {
            check(*pText, origin, clip, iOpacity, bEnabled, bScrolled);
            return;
        }
        auto* pGroup = EwCastObject<CoreGroup>(pView);
        if (!pGroup || !pGroup->Visible)
            return;
        const KitRect bounds = KitMoveRect(pGroup->Bounds, origin);
        const KitRect inside = KitIntersectRect(clip, bounds);
        if (KitIsRectEmpty(inside))
            return;
        const int32_t iHere = iOpacity * pGroup->Opacity / 255;
        CoreOutline* pOutline = nullptr;
        for (CoreView* p = pGroup->FirstView(); p; p = p->Next())
        {
            if (auto* pIsOutline = EwCastObject<CoreOutline>(p))
                pOutline = pIsOutline;
            const bool bSlid = pOutline && pOutline->SlideHandler && p->HasState(KitViewStateEmbedded);
            Walk(p, bounds.Point1, inside, iHere, bEnabled, bScrolled || bSlid);
        }
    }

private:
    struct SRow
    {
        KitString Text;
        int32_t Advance = 0;
        ResourcesFont* Font = nullptr;
        // A row with sub- or superscripts draws them in the smaller script
        // face: its ink across, from the row's start, by each segment's face.
        bool HasInkAcross = false;
        int32_t InkLeft = 0;
        int32_t InkRight = 0;
    };

    void offend(ViewsText& text, const KitString& shown, const std::string& strFault)
    {
        const std::string strText = shown.ToUtf8();
        const std::string strView = path(&text);
        const bool bContrastOnly = strFault.rfind("contrast", 0) == 0;
        const std::string strWhere = m_strWhere.substr(std::strlen("TextWalk-"));
        for (const SKnownOffender& known : kaKnownOffenders)
            if (strWhere.rfind(known.Where, 0) == 0 && strView.find(known.View) != std::string::npos &&
                strText.rfind(known.Text, 0) == 0 && (!known.ContrastOnly || bContrastOnly))
            {
                m_Known.push_back({m_strWhere, strView, strText, strFault + " [" + known.Why + "]"});
                return;
            }
        m_Offenders.push_back({m_strWhere, strView, strText, strFault});
    }

    std::vector<SRow> rowsOf(ViewsText& text)
    {
        std::vector<SRow> rows;
        auto* pComponents = EwCastObject<ComponentsTextView>(&text);
        if (pComponents && pComponents->HasScripts())
        {
            for (const ComponentsTextView::Row& row : pComponents->Rows())
            {
                SRow shown{{}, pComponents->getTextAdvance(row), text.Font};
                int32_t iPen = 0;
                for (const ComponentsTextView::SSegment& segment : row)
                {
                    shown.Text += segment.Text;
                    ResourcesFont* pFont = pComponents->getFont(segment.Kind);
                    std::u16string drawn(segment.Text.View());
                    std::erase(drawn, char16_t{0xFEFF});
                    if (!pFont || drawn.empty())
                        continue;
                    const KitRect extent = pFont->GetTextExtent(KitString(drawn));
                    if (!KitIsRectEmpty(extent))
                    {
                        shown.InkLeft = shown.HasInkAcross ? std::min(shown.InkLeft, iPen + extent.Point1.X) : iPen + extent.Point1.X;
                        shown.InkRight = shown.HasInkAcross ? std::max(shown.InkRight, iPen + extent.Point2.X) : iPen + extent.Point2.X;
                        shown.HasInkAcross = true;
                    }
                    iPen += pFont->GetTextAdvance(KitString(drawn));
                }
                rows.push_back(shown);
            }
            return rows;
        }
        const int32_t iAvail = text.Bounds.Point2.X - text.Bounds.Point1.X - 2 * text.Padding;
        for (int32_t r = 0; r < text.GetNoOfRows(); ++r)
        {
            KitString s = text.GetRowString(r);
            int32_t w = text.Font->GetTextAdvance(s);
            // The kit's draw-time cut, as ViewsText draws it.
            if (text.Ellipsis && w > iAvail)
            {
                const KitString dots("...");
                while (!s.IsEmpty() && text.Font->GetTextAdvance(s) + text.Font->GetTextAdvance(dots) > iAvail)
                    s = s.Left(s.Length() - 1);
                s += dots;
                w = text.Font->GetTextAdvance(s);
            }
            rows.push_back({s, w, text.Font});
        }
        return rows;
    }

    // The commonest colour of the render inside the area: what the text
    // stands on, its thin strokes being the minority.
    SRgb under(KitRect area) const
    {
        std::map<uint32_t, int32_t> counts;
        area = KitIntersectRect(area, EwNewRect(0, 0, m_Image.Width, m_Image.Height));
        for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
            for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            {
                const uint8_t* p = m_Image.At(x, y);
                ++counts[static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]];
            }
        uint32_t u32Best = 0;
        int32_t iBest = -1;
        for (const auto& [u32Rgb, iCount] : counts)
            if (iCount > iBest)
            {
                iBest = iCount;
                u32Best = u32Rgb;
            }
        return SRgb{static_cast<uint8_t>(u32Best >> 16), static_cast<uint8_t>(u32Best >> 8), static_cast<uint8_t>(u32Best)};
    }

    void check(ViewsText& text, KitPoint origin, KitRect clip, int32_t iOpacity, bool bEnabled, bool bScrolled)
    {
        if (!text.Font || text.String.IsEmpty())
            return;
        const int32_t iAlpha = text.Color.Alpha * iOpacity / 255 * text.Opacity / 255;
        if (iAlpha == 0)
            return;
        const KitRect bounds = KitMoveRect(text.Bounds, origin);
        const KitRect inside = KitIntersectRect(clip, bounds);
        if (KitIsRectEmpty(inside))
            return;
        auto* pComponents = EwCastObject<ComponentsTextView>(&text);
        // A marquee scrolls what is wider than its view: that is its purpose.
        const bool bScrolls = pComponents && pComponents->Scrolling && !pComponents->WrapText;
        const KitRect content = KitMoveRect(text.GetContentArea(), origin);
        const std::vector<SRow> rows = rowsOf(text);
        const int32_t iPitch = text.RowDistance > 0 ? text.RowDistance : text.Font->Ascent + text.Font->Descent + text.Font->Leading;
        int32_t iTop = content.Point1.Y;
        for (const SRow& row : rows)
        {
            const int32_t iTopHere = iTop;
            iTop += iPitch;
            // Spaces at the ends carry no ink.
            std::u16string s(row.Text.View());
            int32_t iLead = 0;
            while (!s.empty() && (s.back() == u' ' || s.back() == 0xFEFF))
                s.pop_back();
            size_t uFirst = 0;
            while (uFirst < s.size() && (s[uFirst] == u' ' || s[uFirst] == 0xFEFF))
                iLead += row.Font->GetGlyphAdvance(s[uFirst++]);
            if (uFirst >= s.size())
                continue;
            int32_t x = content.Point1.X;
            if (text.Alignment & KitTextAlignRight)
                x = content.Point2.X - row.Advance;
            else if (text.Alignment & KitTextAlignHorzCenter)
                x = content.Point1.X + (content.Point2.X - content.Point1.X - row.Advance) / 2;
            // The glyphs' ink from the pen position of the first one that
            // has any: a box may be as narrow as the ink of a colon, which
            // its advance overhangs.
            const KitRect extent = row.Font->GetTextExtent(KitString(s.substr(uFirst)));
            if (KitIsRectEmpty(extent))
                continue;   // no glyph with ink, as a no-break space
            const int32_t iPen = x + iLead;
            const int32_t iBaseline = iTopHere + text.Font->Ascent;
            const KitRect ink{{row.HasInkAcross ? x + row.InkLeft : iPen + extent.Point1.X, iBaseline + extent.Point1.Y},
                              {row.HasInkAcross ? x + row.InkRight : iPen + extent.Point2.X, iBaseline + extent.Point2.Y}};
            // What the row stands on: its whole line, where the ink is a
            // minority.
            const KitRect line = KitIntersectRect(KitRect{{x, iTopHere}, {x + row.Advance, iTopHere + iPitch}}, inside);
            const KitRect seen = KitIntersectRect(ink, inside);
            // What the text must fit: its box as its owners cut it, or, for
            // scrolled content, its own box.
            const KitRect fit = bScrolled ? bounds : inside;
            if (KitIsRectEmpty(seen))
            {
                if (!bScrolls && !bScrolled)
                    offend(text, row.Text, "not shown: outside its box");
                continue;
            }
            std::ostringstream fault;
            if (!bScrolls && (ink.Point1.X + kInkTolerance < fit.Point1.X || ink.Point2.X - kInkTolerance > fit.Point2.X))
                fault << "wider than its box: ink " << ink.Point1.X << ".." << ink.Point2.X << ", box " << fit.Point1.X << ".."
                      << fit.Point2.X << "; ";
            if (ink.Point1.Y + kInkTolerance < fit.Point1.Y || ink.Point2.Y - kInkTolerance > fit.Point2.Y)
                fault << "cut at top or bottom: ink " << ink.Point1.Y << ".." << ink.Point2.Y << ", box " << fit.Point1.Y << ".."
                      << fit.Point2.Y << "; ";
            const SRgb background = under(KitIsRectEmpty(line) ? seen : line);
            const SRgb ink8{text.Color.Red, text.Color.Green, text.Color.Blue};
            const auto blend = [&](uint8_t f, uint8_t b) { return static_cast<uint8_t>((f * iAlpha + b * (255 - iAlpha) + 127) / 255); };
            const SRgb shown{blend(ink8.R, background.R), blend(ink8.G, background.G), blend(ink8.B, background.B)};
            const double fContrast = contrast(shown, background);
            if (fContrast < (bEnabled ? kMinContrast : kMinDisabledContrast))
                fault << "contrast " << std::round(fContrast * 100) / 100 << ":1 (text " << std::hex << int{shown.R} << "," << int{shown.G}
                      << "," << int{shown.B} << " on " << int{background.R} << "," << int{background.G} << "," << int{background.B}
                      << std::dec << "); ";
            if (!fault.str().empty())
                offend(text, row.Text, fault.str());
        }
    }

    const KitPngImage& m_Image;
    std::string m_strWhere;
    std::vector<SOffender>& m_Offenders;
    std::vector<SOffender>& m_Known;
};

// The frame the root gives a screen, by its type and function.
const KitClass* frameOf(int32_t iScreen)
{
    const KitRef<EnumsE_SCREENS> screen = KitNew<EnumsE_SCREENS>();
    screen->OnSetID(iScreen);
    const int32_t iType = screen->OnGetScreenType();
    const int32_t iFunction = screen->OnGetMeasFunction();
    switch (iType)
    {
    case 0:
    case 1:
        switch (iFunction)
        {
        case 0: return ApplicationContentContainerWithSLMControlBar::Class();
        case 1: return ApplicationContentContainerWithSIControlbar::Class();
        case 2: return ApplicationContentContainerWithRT60ControlBar::Class();
        case 3: return ApplicationContentContainerWithSTIPAControlBar::Class();
        default: return nullptr;
        }
    case 2: return iFunction == 1 ? ApplicationContentContainerWithSIControlbar::Class() : ApplicationContentContainerDefault::Class();
    case 3: return ApplicationContentContainerMeasFunctionSettings::Class();
    case 4:
    case 5: return ApplicationContentContainerSettings::Class();
    case 8: return ApplicationContentContainerOnboard::Class();
    default: return ApplicationContentContainerDefault::Class();
    }
}

class TextFitWalkTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        m_SavedScreens = UtilsScreenClasses;
        m_SavedPopups = ApplicationPopupClasses;
        m_SavedMenus = EnumsTopMenuProviderClasses;
        m_SavedBars = ApplicationControlBarClasses;
        m_SavedBranches = EnumsMenuBranches;
        m_pSavedTooltip = DeviceTooltipClass;
        m_pfnSavedReason = ComponentsDisabledReason;
        m_pSavedCycles = ComponentsCyclesPositionsPopupClass;
        m_u32SavedStyles = KitGetStyles();
        FrontisChooseClasses();
        AddPopupLayer();
        Settle();
    }
    void TearDown() override
    {
        CloseAllPopups();
        EwGetAutoObject(UtilsScreenManager)->CloseScreen();
        EwGetAutoObject(UtilsScreenManager)->ScreenContainer = nullptr;
        KitSetStyles(m_u32SavedStyles);
        UtilsScreenClasses = m_SavedScreens;
        ApplicationPopupClasses = m_SavedPopups;
        EnumsTopMenuProviderClasses = m_SavedMenus;
        ApplicationControlBarClasses = m_SavedBars;
        EnumsMenuBranches = m_SavedBranches;
        DeviceTooltipClass = m_pSavedTooltip;
        ComponentsDisabledReason = m_pfnSavedReason;
        ComponentsCyclesPositionsPopupClass = m_pSavedCycles;
        PopupBench::TearDown();
    }

    void scheme(const SScheme& s)
    {
        KitSetStyles((KitGetStyles() & ~kSchemeBits) | s.Style);
        Settle();
    }

    void walk(CoreView* pFrom, const std::string& strWhere)
    {
        const KitPngImage& image = Gallery(strWhere);
        CTextWalk walk(image, strWhere, m_Offenders, m_Known);
        KitPoint origin;
        for (CoreGroup* p = pFrom->Owner(); p; p = p->Owner())
            origin = KitPoint{origin.X + p->Bounds.Point1.X, origin.Y + p->Bounds.Point1.Y};
        walk.Walk(pFrom, origin, EwNewRect(0, 0, WIDTH, HEIGHT), 255);
    }

    std::vector<SOffender> m_Offenders;
    std::vector<SOffender> m_Known;

private:
    UtilsScreenClassTable m_SavedScreens{};
    ApplicationPopupClassTable m_SavedPopups{};
    SEnumsTopMenuClasses m_SavedMenus{};
    SApplicationControlBarClasses m_SavedBars{};
    SEnumsMenuBranches m_SavedBranches{};
    const KitClass* m_pSavedTooltip = nullptr;
    KitString (*m_pfnSavedReason)(uint32_t) = nullptr;
    const KitClass* m_pSavedCycles = nullptr;
    uint32_t m_u32SavedStyles = 0;
};

std::string report(const std::vector<SOffender>& offenders)
{
    std::ostringstream out;
    out << offenders.size() << " texts that do not fit or do not stand out:\n";
    for (const SOffender& o : offenders)
        out << "  " << o.Where << " | " << o.View << " | \"" << o.Text << "\" | " << o.Fault << "\n";
    return out.str();
}

std::string twoDigits(int32_t i)
{
    char sz[16];
    std::snprintf(sz, sizeof sz, "%02d", static_cast<int>(i));
    return sz;
}

TEST_F(TextFitWalkTest, EveryScreenInItsFrameShowsEachTextWholeAndReadableInEveryScheme)
{
    for (const SScheme& s : kaSchemes)
    {
        scheme(s);
        for (int32_t iScreen = 0; iScreen < static_cast<int32_t>(UtilsScreenClasses.size()); ++iScreen)
        {
            const KitClass* pScreen = UtilsScreenClasses[static_cast<size_t>(iScreen)];
            const KitClass* pFrameClass = frameOf(iScreen);
            if (!pScreen || !pFrameClass)
                continue;
            SCOPED_TRACE(testing::Message() << "screen " << iScreen << " " << pScreen->TypeName);
            Device()->OnSetScreen(static_cast<uint8_t>(iScreen));
            KitRef<ApplicationContentContainer> frame = EwCastObject<ApplicationContentContainer>(EwNewObjectIndirect(pFrameClass, 0));
            ASSERT_NE(frame.get(), nullptr);
            frame->OnSetBounds(EwNewRect(0, 0, WIDTH, HEIGHT));
            Container()->AddBehind(frame, Container()->LastView() == frame.get() ? nullptr : Container()->FirstView());
            EwGetAutoObject(UtilsScreenManager)->ScreenContainer = &frame->ScreenContainer;
            frame->OpenContent(iScreen);
            Settle();
            RunFor(300);
            walk(frame, "TextWalk-screen" + twoDigits(iScreen) + "-" + s.Name);
            EwGetAutoObject(UtilsScreenManager)->CloseScreen();
            EwGetAutoObject(UtilsScreenManager)->ScreenContainer = nullptr;
            Container()->Remove(frame);
            Settle();
        }
    }
    EXPECT_TRUE(m_Offenders.empty()) << report(m_Offenders);
    if (!m_Known.empty())
        std::cout << "Known, listed in the walk's table:\n" << report(m_Known);
}

TEST_F(TextFitWalkTest, EveryPopupShowsEachTextWholeAndReadableInEveryScheme)
{
    const ApplicationPopupClassTable& table = ApplicationPopupClasses;
    for (const SScheme& s : kaSchemes)
    {
        scheme(s);
        for (int32_t iId = 0; iId < kApplicationPopupCount; ++iId)
        {
            const KitClass* pClass = table[static_cast<size_t>(iId)].Class;
            if (!pClass)
                continue;
            SCOPED_TRACE(testing::Message() << "popup " << iId << " " << pClass->TypeName);
            std::vector<KitRef<KitObject>> keep;
            auto* pPopup = OpenRow<UtilsPopupView>(table, static_cast<uint16_t>(iId), keep);
            if (!pPopup)
                continue;
            walk(pPopup, "TextWalk-popup" + std::to_string(iId) + "-" + s.Name);
            CloseAllPopups();
        }
    }
    EXPECT_TRUE(m_Offenders.empty()) << report(m_Offenders);
    if (!m_Known.empty())
        std::cout << "Known, listed in the walk's table:\n" << report(m_Known);
}
}  // namespace
}  // namespace text_fit_walk_test
