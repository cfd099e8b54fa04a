// The cursor value viewers on the test clock: the text a received record
// or float gives, the unit that replaces the parameter's own, where the
// overload mark sits, and what the frequency viewer shows on a wideband bar.
#include "Components/ComponentsValueViewer.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

namespace components_value_viewer_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kDark = 1;
constexpr int32_t kVolt = 1;
constexpr int32_t kWidebandZ = 10;
constexpr int32_t kWidebandEmpty = 12;
constexpr uint8_t kUnderload = 1;
constexpr uint8_t kOverload = 2;
const float kNaN = std::nanf("");
constexpr float kInf = std::numeric_limits<float>::infinity();

Bytes measVal(float fValue, uint8_t u8Range = 0)
{
    const uint32_t u32 = std::bit_cast<uint32_t>(fValue);
    return Bytes{static_cast<uint8_t>(u32),       static_cast<uint8_t>(u32 >> 8), static_cast<uint8_t>(u32 >> 16),
                 static_cast<uint8_t>(u32 >> 24), u8Range,                        0,
                 0,                               4};
}
Bytes enumId(int32_t iId)
{
    const uint32_t u32 = static_cast<uint32_t>(iId);
    return Bytes{static_cast<uint8_t>(u32), static_cast<uint8_t>(u32 >> 8), static_cast<uint8_t>(u32 >> 16),
                 static_cast<uint8_t>(u32 >> 24)};
}

int32_t heightOf(ResourcesFont* pFont, const KitString& text)
{
    const KitRect r = pFont->GetTextExtent(text);
    return r.Point2.Y - r.Point1.Y;
}

class ComponentsValueViewerTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        KitSetStyles(kDark);
        auto* pBackground = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
        pBackground->OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    }

    ComponentsValueViewer* addDashViewer()
    {
        auto* p = AddWidget<ComponentsValueViewer>(EwNewRect(190, 0, 315, 55));
        p->OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
        p->OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
        p->OnSetParameter(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_DASH_VALUE));
        Settle();
        return p;
    }
    ComponentsValueViewerForCursorFrequency* addFrequencyViewer()
    {
        auto* p = AddWidget<ComponentsValueViewerForCursorFrequency>(EwNewRect(371, 0, 471, 55));
        p->OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
        p->OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
        p->OnSetParameter(EwGetAutoObject(ParametersCURSOR_FREQUENCY));
        p->OnSetParameter1(EwGetAutoObject(ParametersSPECTRUM_CURSOR_WB_LABEL));
        Settle();
        return p;
    }
    static std::string textOf(ComponentsValueViewer* p) { return p->Text.String.ToUtf8(); }
};

TEST_F(ComponentsValueViewerTest, ANewCursorValueShowsInTheNextPassWithItsUnit)
{
    ComponentsValueViewer* p = addDashViewer();
    struct SCase
    {
        float Value;
        const char* Text;
    };
    // Level units have four digits and the global single decimal.
    for (const SCase& c : {SCase{94.27f, "94.3 dB"}, SCase{-12.0f, "-12.0 dB"}, SCase{kNaN, "--.- dB"},
                           SCase{kInf, ""}, SCase{-kInf, ""}})
    {
        SCOPED_TRACE(c.Value);
        Receive(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_DASH_VALUE), measVal(c.Value));
        Pass();
        if (*c.Text)
            EXPECT_EQ(textOf(p), c.Text);
        else
            EXPECT_FALSE(textOf(p).empty());   // infinite: any text, but no crash
        Settle();
    }
}

TEST_F(ComponentsValueViewerTest, ADisplayUnitReplacesTheParametersOwn)
{
    ComponentsValueViewer* p = addDashViewer();
    Receive(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_DASH_VALUE), measVal(50.0f));
    Settle();
    EXPECT_EQ(textOf(p), "50.0 dB");
    p->DisplayUnit = kVolt;
    Receive(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_DASH_VALUE), measVal(1.5f));
    Settle();
    EXPECT_NE(textOf(p).find("Volt"), std::string::npos) << textOf(p);
    EXPECT_EQ(textOf(p).find("dB"), std::string::npos) << textOf(p);
}

TEST_F(ComponentsValueViewerTest, TheOverloadMarkIsLiftedByHalfTheHeightDifference)
{
    ComponentsValueViewer* p = addDashViewer();
    EXPECT_EQ(p->Text.ScriptPadding, ComponentsValueViewer::PADDING_IN_RANGE);
    Receive(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_DASH_VALUE), measVal(140.0f, kOverload));
    Settle();
    const int32_t iLift = -2 - (heightOf(p->Text.Font, p->Text.String) - heightOf(p->Text.ScriptFont, KitString("!"))) / 2;
    EXPECT_EQ(p->Text.ScriptPadding, iLift);
    EXPECT_NE(iLift, ComponentsValueViewer::PADDING_IN_RANGE);
    Gallery("ValueViewer-overload");

    Receive(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_DASH_VALUE), measVal(12.0f, kUnderload));
    Settle();
    EXPECT_EQ(p->Text.ScriptPadding, ComponentsValueViewer::PADDING_UNDERLOAD);
    Receive(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_DASH_VALUE), measVal(60.0f));
    Settle();
    EXPECT_EQ(p->Text.ScriptPadding, ComponentsValueViewer::PADDING_IN_RANGE);
    Gallery("ValueViewer-value");
}

TEST_F(ComponentsValueViewerTest, AFloatIsScaledAndAnyOtherObjectLeavesTheText)
{
    auto* p = AddWidget<ComponentsValueViewer>(EwNewRect(0, 100, 200, 155));
    KitRef<ParameterTypeFloat> value = KitNew<ParameterTypeFloat>();
    value->OnSetValue(12500.0f);
    p->Decimals = 1;
    p->DisplayUnit = kVolt;
    p->OnSetParameter(value);
    Settle();
    EXPECT_NE(textOf(p).find("12.5"), std::string::npos) << textOf(p);
    EXPECT_NE(textOf(p).find("k"), std::string::npos) << textOf(p);

    const std::string strBefore = textOf(p);
    p->OnSetParameter(EwGetAutoObject(ParametersRT60_RESULT_SELECT_EDT));
    Settle();
    EXPECT_EQ(textOf(p), strBefore);
}

TEST_F(ComponentsValueViewerTest, TheFrequencyViewerNamesTheWidebandLevelWhereNoBandIs)
{
    ComponentsValueViewerForCursorFrequency* p = addFrequencyViewer();
    Receive(EwGetAutoObject(ParametersSPECTRUM_CURSOR_WB_LABEL), enumId(kWidebandZ));
    Receive(EwGetAutoObject(ParametersCURSOR_FREQUENCY), measVal(1000.0f));
    Settle();
    EXPECT_NE(textOf(p).find("Hz"), std::string::npos) << textOf(p);
    EXPECT_NE(textOf(p).find("1"), std::string::npos) << textOf(p);
    Gallery("ValueViewerForCursorFrequency-band");

    Receive(EwGetAutoObject(ParametersCURSOR_FREQUENCY), measVal(kNaN));
    Settle();
    EXPECT_EQ(textOf(p), "L`Z");
    EXPECT_EQ(p->Text.ScriptPadding, ComponentsValueViewer::PADDING_IN_RANGE);
    EXPECT_EQ(p->Text.ScriptFont.get(), KitLoadFont(ResFontT6));
    // The "Z" is drawn as a subscript: ink in its segment's box, right of
    // the "L" and in the lower half of the text.
    const auto& rows = p->Text.Rows();
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(rows[0][1].Kind, ComponentsTextView::SEGMENT_SUBSCRIPT);
    EXPECT_EQ(rows[0][1].Text.ToUtf8(), "Z");
    Render();
    const int32_t iLeft = 421 - p->Text.getTextAdvance(rows[0]) / 2 + TextAdvance(ResFontT4, KitString("L"));
    const SRgb background = RgbOf(EwGetVariantOfColor(ResColorTopBar));
    bool bInk = false;
    for (int32_t x = iLeft; x < 471 && !bInk; ++x)
        for (int32_t y = 28; y < 55 && !bInk; ++y)
            bInk = Rgb(x, y) != background;
    EXPECT_TRUE(bInk);
    Gallery("ValueViewerForCursorFrequency-wideband");

    Receive(EwGetAutoObject(ParametersSPECTRUM_CURSOR_WB_LABEL), enumId(kWidebandEmpty));
    Settle();
    EXPECT_EQ(textOf(p), "--.-- Hz");   // frequencies have two decimals
}
}  // namespace
}  // namespace components_value_viewer_test
