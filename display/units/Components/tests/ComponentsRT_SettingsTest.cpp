// The reverberation-time bar and reading block on the test clock: the bar's
// halves open nothing but tell why they are locked; the reading block lists
// the evaluations, enables those switched on and highlights one choice
// without publishing it.
#include "Components/ComponentsRT_Settings.h"
#include "CompilerQuirks.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

namespace components_rt_settings_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kDark = 1;
constexpr uint32_t kConfigurationActive = 0x100;   // bit 8 of word B
constexpr int32_t kTop = 300;

Bytes word(uint32_t u32)
{
    return Bytes{static_cast<uint8_t>(u32), static_cast<uint8_t>(u32 >> 8), static_cast<uint8_t>(u32 >> 16),
                 static_cast<uint8_t>(u32 >> 24)};
}
// Built whole: GCC 12 at -O3 warns of an insert into the short vector.
Bytes measVal(float fValue)
{
    const uint32_t u32 = std::bit_cast<uint32_t>(fValue);
    // The float's bit pattern, least significant byte first, then four fixed bytes. 500.0f is
    // 0x43FA0000 and so gives 00 00 FA 43 00 00 00 04.
    return Bytes{static_cast<uint8_t>(u32), static_cast<uint8_t>(u32 >> 8), static_cast<uint8_t>(u32 >> 16),
                 static_cast<uint8_t>(u32 >> 24), 0, 0, 0, 4};
}

class ComponentsRT_SettingsTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        KitSetStyles(kDark);
        auto* pBackground = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
        pBackground->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        // Start with all four evaluations switched on. A reading block disables the button of an
        // evaluation that is off, so without this the taps would depend on what the parameters
        // held before.
        for (ParameterParameter* p : onOffs())
            Receive(p, word(1));
    }
    static std::vector<ParameterParameter*> onOffs()
    {
        return {EwGetAutoObject(ParametersRT60_RESULT_SELECT_EDT), EwGetAutoObject(ParametersRT60_RESULT_SELECT_T15),
                EwGetAutoObject(ParametersRT60_RESULT_SELECT_T20), EwGetAutoObject(ParametersRT60_RESULT_SELECT_T30)};
    }
    // A reading block bound to its own setting, as the popup binds one.
    ComponentsRT60MeasPopupSelector* addSelector(int32_t iSetting)
    {
        auto* p = AddWidget<ComponentsRT60MeasPopupSelector>(EwNewRect(40, kTop, 440, kTop + 180));
        m_Setting = KitNew<EnumsE_RT60_T_MEAS>();
        m_Setting->SetIDPure(iSetting);
        p->OnSetParameter(m_Setting);
        Settle();
        Sent();
        return p;
    }
    // A label without a button records a failure and the first button is returned, so the caller
    // can go on without a null pointer. Choices must not be empty, as front() needs an element.
    static ComponentsEnumOnOff* button(ComponentsRT60MeasPopupSelector* p, const char* pLabel)
    {
        for (auto& choice : p->Choices)
            if (choice.Button->Label.ToUtf8() == pLabel)
                return choice.Button;
        ADD_FAILURE() << "no button " << pLabel;
        return p->Choices.front().Button;
    }
    // Returns all marked labels in the order of Choices rather than the first found, so that
    // comparing with a one-element list also proves that no second button is highlighted.
    static std::vector<std::string> highlighted(ComponentsRT60MeasPopupSelector* p)
    {
        std::vector<std::string> a;
        for (auto& choice : p->Choices)
            if (choice.Button->Selected)
                a.push_back(choice.Button->Label.ToUtf8());
        return a;
    }
    // On the bench: the button's bounds lie in the selector's.
    static KitPoint centre(ComponentsEnumOnOff* pView)
    {
        const KitRect r = pView->Bounds;
        // Just one level of owner is added: a button at 0..100 in a selector at x 40 is touched at
        // 40 + 50 = 90. If the selector itself sat in a shifted group, the point would be off by
        // that shift.
        const KitPoint origin = static_cast<ComponentsGroup*>(pView->Owner())->Bounds.Point1;
        return KitPoint{origin.X + (r.Point1.X + r.Point2.X) / 2, origin.Y + (r.Point1.Y + r.Point2.Y) / 2};
    }
    KitRef<EnumsE_RT60_T_MEAS> m_Setting;
};

TEST_F(ComponentsRT_SettingsTest, TheMainBarOpensNothingButTellsWhyItIsLocked)
{
    auto* p = AddWidget<ComponentsRT_Settings>(EwNewRect(0, kTop, 480, kTop + 55));
    Receive(EwGetAutoObject(ParametersRT60_LIVE_CURSOR_VALUE), measVal(58.4f));
    Receive(EwGetAutoObject(ParametersCURSOR_FREQUENCY), measVal(500.0f));
    Settle();
    EXPECT_EQ(p->LiveValue.Text.String.ToUtf8(), "58.4 dB");
    Gallery("RT_Settings-values");
    for (KitPoint touch : {KitPoint{100, kTop + 27}, KitPoint{400, kTop + 27}})
    {
        Sent();
        Tap(touch, 80);
        RunFor(100);
        EXPECT_TRUE(PopupRequests(Sent()).empty());
    }
    ReceiveGlobalState(0, kConfigurationActive);
    EXPECT_FALSE(p->LeftSettingsButton.HasState(KitViewStateEnabled));
    EXPECT_FALSE(p->RightSettingsButton.HasState(KitViewStateEnabled));
    ClearTooltips();
    Tap(KitPoint{100, kTop + 27}, 80);
    RunFor(100);
    EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{{KitString("Configuration locked"), KitPoint{100, kTop + 27}}}));
    EXPECT_TRUE(PopupRequests(Sent()).empty());
}

TEST_F(ComponentsRT_SettingsTest, TheReadingBlockListsTheEvaluationsInColumnsLastFirst)
{
    ComponentsRT60MeasPopupSelector* p = addSelector(3);
    std::vector<std::string> labels;
    for (auto& choice : p->Choices)
        labels.push_back(choice.Button->Label.ToUtf8());
    // The ids run EDT 1, T15 2, T20 3 and T30 4, as the other tests show, so the list goes down
    // from 4 to 1 and ends with the off entry.
    EXPECT_EQ(labels, (std::vector<std::string>{"T30", "T20", "T15", "EDT", "---"}));
    EXPECT_EQ(p->Title.TextToShow.ToUtf8(), "Reading");
    // Columns from the left, each from the top.
    const KitRect first = p->Choices[0].Button->Bounds, second = p->Choices[1].Button->Bounds;
    EXPECT_EQ(first.Point2.X - first.Point1.X, ComponentsRT60MeasPopupSelector::BUTTON_WIDTH);
    EXPECT_EQ(first.Point1.X, second.Point1.X);
    EXPECT_EQ(second.Point1.Y, first.Point2.Y + 10);
    EXPECT_GT(p->Choices[4].Button->Bounds.Point1.X, first.Point1.X);
}

TEST_F(ComponentsRT_SettingsTest, TheSettingIsHighlightedAndATapChoosesWithoutPublishing)
{
    ComponentsRT60MeasPopupSelector* p = addSelector(3);
    EXPECT_EQ(highlighted(p), (std::vector<std::string>{"T20"}));
    Gallery("RT60MeasPopupSelector-T20");

    Sent();
    Tap(centre(button(p, "EDT")), 80);
    RunFor(200);
    EXPECT_EQ(highlighted(p), (std::vector<std::string>{"EDT"}));
    // The tap changes SelectedId to 1 while the bound setting stays at 3: the choice lives in the
    // block alone and nothing is sent.
    EXPECT_EQ(p->SelectedId, 1);
    EXPECT_EQ(m_Setting->ID, 3);
    EXPECT_TRUE(Sent().empty());
    Gallery("RT60MeasPopupSelector-EDT-chosen");

    // The next update of the setting takes the highlight back.
    m_Setting->OnSetID(4);
    Settle();
    EXPECT_EQ(highlighted(p), (std::vector<std::string>{"T30"}));
}

TEST_F(ComponentsRT_SettingsTest, ASwitchedOffEvaluationCannotBeChosenAndKeepsItsHighlight)
{
    ComponentsRT60MeasPopupSelector* p = addSelector(2);
    EXPECT_EQ(highlighted(p), (std::vector<std::string>{"T15"}));
    Receive(EwGetAutoObject(ParametersRT60_RESULT_SELECT_T15), word(0));
    Settle();
    ComponentsEnumOnOff* pT15 = button(p, "T15");
    EXPECT_FALSE(pT15->HasState(KitViewStateEnabled));
    EXPECT_TRUE(pT15->Selected);

    Tap(centre(button(p, "T30")), 80);
    RunFor(200);
    // Choosing T30 moves the mark over the enabled buttons only, so T15 and T30 are highlighted
    // together here. Read SelectedId, not the highlight, to learn the choice.
    EXPECT_TRUE(button(p, "T30")->Selected);
    EXPECT_TRUE(pT15->Selected);   // disabled: left as it was
    Tap(centre(pT15), 80);
    RunFor(200);
    // Still T30's id; had the tap on the disabled button counted, it would be 2.
    EXPECT_EQ(p->SelectedId, 4);
    // The off entry has no setting and stays enabled.
    EXPECT_TRUE(button(p, "---")->HasState(KitViewStateEnabled));
}

TEST_F(ComponentsRT_SettingsTest, ASettingOutsideTheEvaluationsHighlightsNothing)
{
    for (int32_t iId : {5, -1, 1000})
    {
        SCOPED_TRACE(iId);
        ComponentsRT60MeasPopupSelector* p = addSelector(iId);
        EXPECT_TRUE(highlighted(p).empty());
        // Taken off again so that the next round's block is not laid over this one in the same
        // rectangle.
        Container()->Remove(p);
    }
}
}  // namespace
}  // namespace components_rt_settings_test
