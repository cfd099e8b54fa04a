// The colours of the three colour schemes, as the helper hands them out and
// as the widget styles name them.
#include "Utils/UtilsColors.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <utility>

namespace utils_colors_test
{
namespace
{
// The colour-scheme styles: BLUE_LIGHT, BLUE_DARK, BLACK_DARK, and none set.
constexpr uint32_t kLight = 4;
// The schemes are single bits, so other style bits can be set beside them.
constexpr uint32_t kBlue = 1;
constexpr uint32_t kDark = 2;

// #RRGGBBAA as the kit's colour word 0xAABBGGRR.
constexpr uint32_t rgba(uint32_t u32) noexcept
{
    // Reverses the four bytes: 0x034D86FF becomes 0xFF864D03.
    return (u32 >> 24) | ((u32 >> 8) & 0xFF00u) | ((u32 << 8) & 0xFF0000u) | (u32 << 24);
}

TEST(UtilsColorsTest, EachSchemeGivesItsColourAndNothingIsCached)
{
    // The harness has to exist before the helper is fetched and the styles are set.
    KitHarness kit;
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    struct SColour
    {
        const char* Name;
        // A pointer to the getter, so that one loop can call each of them on the same helper.
        KitColor (UtilsColorsHelperClass::*Get)();
        uint32_t Light, Blue, Dark;  // #RRGGBBAA
    };
    const SColour aCases[] = {
        {"ColorScreenText", &UtilsColorsHelperClass::OnGetColorScreenText, 0x000000FF, 0xFFFFFFFF, 0xFFFFFFFF},
        {"ColorScreenBg", &UtilsColorsHelperClass::OnGetColorScreenBg, 0xFFFFFFFF, 0x034D86FF, 0x1C1C1CFF},
        {"ColorStatusBar", &UtilsColorsHelperClass::OnGetColorStatusBar, 0x0060A9FF, 0x0170B4FF, 0x5B5B5BFF},
        {"ColorRTABars", &UtilsColorsHelperClass::OnGetColorRTABars, 0x0060A9FF, 0xFFFFFFFF, 0xFFFFFFFF},
        {"ColorBtnDisabledBg", &UtilsColorsHelperClass::OnGetColorBtnDisabledBg, 0xA2A2A2FF, 0xA7A7A7FF, 0xA7A7A7FF},
        {"ItemDisabledText", &UtilsColorsHelperClass::OnGetItemDisabledText, 0xA2A2A2FF, 0x3C3C3CFF, 0x5B5B5BFF},
        {"ColorItemFocusedBg", &UtilsColorsHelperClass::OnGetColorItemFocusedBg, 0xE2FFFDFF, 0xE2F7FFFF, 0xDADADAFF},
        {"SignalAmber", &UtilsColorsHelperClass::OnGetSignalAmber, 0xF4AC2FFF, 0xF4AC2FFF, 0xF4AC2FFF},
        {"ColorTransparent", &UtilsColorsHelperClass::OnGetColorTransparent, 0x00000000, 0x00000000, 0x00000000},
    };
    // Each row under every scheme in turn: a getter that kept an earlier
    // scheme's value shows at the next style.
    for (uint32_t u32Styles : {kLight, kBlue, kDark, 0u, kBlue | 8u | 16u, kLight})
        for (const SColour& c : aCases)
        {
            // Names the row and the styles in a failure, since all cases share one check.
            SCOPED_TRACE(testing::Message() << c.Name << " under styles " << u32Styles);
            KitSetStyles(u32Styles);
            // Follows the order blue, dark, light. No bits at all give the light colour, and kBlue
            // with 8 and 16 added still gives the blue one.
            const uint32_t u32Expected = (u32Styles & kBlue) ? c.Blue : (u32Styles & kDark) ? c.Dark : c.Light;
            EXPECT_EQ((pColors->*c.Get)().Word(), rgba(u32Expected));
        }
    // The setter changes nothing.
    KitSetStyles(kDark);
    // Under the dark scheme the background must still read #1C1C1CFF, the word 0xFF1C1C1C, after
    // an attempt to set it to 0.
    pColors->OnSetColorScreenBg(KitColor::FromWord(0));
    EXPECT_EQ(pColors->OnGetColorScreenBg().Word(), rgba(0x1C1C1CFF));
}

// These resources have no getter in the table above, so they are resolved directly.
TEST(UtilsColorsTest, TheStylesColoursBesideTheHelpers)
{
    KitHarness kit;
    struct SResource
    {
        const char* Name;
        // A reference to the resource, not a colour: which variant applies is decided only when it
        // is resolved in the loop.
        const KitColorResource& Resource;
        uint32_t Light, Blue, Dark;
    };
    const SResource aCases[] = {
        {"ResColorDisabledText", ResColorDisabledText, 0xC7C7C7FF, 0xC7C7C7FF, 0xC7C7C7FF},
        {"ResColorBtnPressedBg", ResColorBtnPressedBg, 0x034D86FF, 0x85DBFFFF, 0x417CFFFF},
        {"ResColorScrollBar", ResColorScrollBar, 0x00000080, 0x0000007D, 0x0000007D},
        {"ResColorItemSelectedText", ResColorItemSelectedText, 0x000000FF, 0x000000FF, 0xFFFFFFFF},
        {"ResToggleThumbOff", ResToggleThumbOff, 0xE3E3E3FF, 0xC9DDE5FF, 0xE3E3E3FF},
    };
    for (const SResource& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        for (auto [u32Styles, u32Expected] :
             {std::pair{kLight, c.Light}, std::pair{kBlue, c.Blue}, std::pair{kDark, c.Dark}})
        {
            // Must come before the lookup, which picks the variant by the styles set at that
            // moment.
            KitSetStyles(u32Styles);
            // The styles are printed on failure because the trace above names only the resource.
            EXPECT_EQ(EwGetVariantOfColor(c.Resource).Word(), rgba(u32Expected)) << u32Styles;
        }
    }
}

}  // namespace
}  // namespace utils_colors_test
