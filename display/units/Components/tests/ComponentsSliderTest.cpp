// Sliders over integer and enumeration parameters on the test clock,
// through the root: what taps and drags publish, a knob held against
// updates, disabled sliders, parameters of the wrong kind and values out of
// range, and the looks in the gallery.
#include "Components/ComponentsSlider.h"
#include "Parameter/Parameter.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace components_slider_test
{
namespace
{
using namespace displaytest;

// The number and the enumeration parameter get different ids, so an expected entry built by one()
// matches only a publication of the parameter it is meant for.
constexpr int32_t kPid = 640;
constexpr int32_t kEnumPid = 641;

// Members 0..count-1, of which the hidden ones are no valid entry.
class CGappedEnum : public ParameterTypeEnum
{
    KIT_CLASS(CGappedEnum, ParameterTypeEnum, "Test::GappedEnum")
public:
    // Count and mask are stored before GetNoOfValidElements runs, because the overrides below
    // answer from them. Bit i of the mask hides id i: 0b011010 hides 1, 3 and 4, which leaves 0, 2
    // and 5 of six entries.
    void setUp(int32_t iCount, uint32_t u32HiddenMask)
    {
        NoOfEntries = iCount;
        m_u32Hidden = u32HiddenMask;
        LookupValid = false;
        GetNoOfValidElements();
    }
    KitString GetTypeByEnum(int32_t /*iId*/) override { return KitString("MEMBER"); }
    // The range test has to come first, since shifting a 32-bit value by a negative count or by 32
    // and more is undefined. Ids outside 0..31 count as not hidden.
    bool GetHideByEnum(int32_t iId) override { return iId >= 0 && iId < 32 && (m_u32Hidden >> iId & 1u) != 0; }
    // Index and id are the same number here, hidden entries included; -1 stands for an index
    // outside the count.
    int32_t GetIDByIndex(int32_t iIndex) override { return iIndex >= 0 && iIndex < NoOfEntries ? iIndex : -1; }

private:
    uint32_t m_u32Hidden = 0;
};

class ComponentsSliderTest : public WidgetBench
{
protected:
    // The slider at the display's left edge, 300 x 50, so that display x is
    // the slider's x.
    static constexpr KitRect kSlider{{0, 100}, {300, 150}};
    static constexpr int32_t kY = 120;

    // The parameter is bound before the start value arrives, so the slider takes it over like a
    // later update. The closing Sent() drops what the set-up sent, and a test begins with an empty
    // list.
    ComponentsSlider* addSlider(uint32_t u32Start)
    {
        m_Value = KitNew<ParameterTypeUint32>();
        m_Value->OnSetPid(kPid);
        auto* pSlider = AddWidget<ComponentsSlider>(kSlider);
        pSlider->OnSetParameter(m_Value);
        Receive(m_Value, le32(u32Start));
        Settle();
        Sent();
        return pSlider;
    }
    // Reading takes the entries out of the list. That is why a loop can expect exactly one entry
    // per case.
    std::vector<SSent> published() { return WithoutRequests(Sent()); }
    static std::vector<SSent> one(int32_t iPid, uint32_t u32Value) { return {SSent{static_cast<uint32_t>(iPid), le32(u32Value)}}; }

    KitRef<ParameterTypeUint32> m_Value;
};

TEST_F(ComponentsSliderTest, ATapJumpsTheKnobThereAndPublishesThatValueWithinTheRange)
{
    struct SCase
    {
        int32_t X;
        uint32_t Expected;
    };
    // trunc(101 x x / 300): the right-most pixel gives 100, never 101.
    constexpr SCase kaCases[] = {{150, 50}, {299, 100}, {3, 1}, {0, 0}};
    // The start value 7 is none of the expected values, so the first tap is a change too and has
    // something to publish.
    ComponentsSlider* pSlider = addSlider(7);
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.X);
        Tap({c.X, kY});
        Settle();
        EXPECT_EQ(published(), one(kPid, c.Expected));
        EXPECT_EQ(pSlider->Value, static_cast<int32_t>(c.Expected));
        EXPECT_EQ(pSlider->Slider.CurrentValue, static_cast<int32_t>(c.Expected));
    }
    // The value in force again: nothing to publish.
    Tap({150, kY});
    Settle();
    // The loop ended at 0, so the tap before this publishes 50. That entry is dropped here, and
    // the second tap on the same place is the one judged.
    Sent();
    Tap({150, kY});
    Settle();
    EXPECT_TRUE(published().empty());
}

TEST_F(ComponentsSliderTest, ADragPublishesWhatTheKnobShowsAndAnUpdateDoesNotMoveAHeldKnob)
{
    ComponentsSlider* pSlider = addSlider(0);
    // The press alone, before a movement or a release, already sets the knob: trunc(101 x 150 /
    // 300) = 50.
    Press({150, kY});
    Settle();
    EXPECT_EQ(published(), one(kPid, 50));
    MoveTo({200, kY});
    MoveTo({260, kY});
    Settle();
    // The value after the drag is read and not computed: the test asks that it lies above 50 and
    // that the last publication equals it. Earlier publications of the same drag are not compared.
    const int32_t iDragged = pSlider->Slider.CurrentValue;
    EXPECT_GT(iDragged, 50);
    const std::vector<SSent> sent = published();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), one(kPid, static_cast<uint32_t>(iDragged)).front());

    // The measurement program's value while the finger is down.
    Receive(m_Value, le32(10));
    Settle();
    EXPECT_EQ(pSlider->Slider.CurrentValue, iDragged);
    Release();
    Settle();
    Receive(m_Value, le32(20));
    Settle();
    EXPECT_EQ(pSlider->Slider.CurrentValue, 20);
    // Following the parameter is no change by the user: nothing goes back.
    EXPECT_TRUE(published().empty());
}

TEST_F(ComponentsSliderTest, TapsDragsAndKeysKeepToTheStepSize)
{
    ComponentsSlider* pSlider = addSlider(0);
    pSlider->OnSetStepSize(5);
    Settle();
    struct SCase
    {
        int32_t X;
        uint32_t Expected;
    };
    // trunc(101 x x / 300) to the nearest multiple of 5: 13 gives 15, 1
    // gives 0, and the right edge 100.
    constexpr SCase kaCases[] = {{40, 15}, {150, 50}, {299, 100}, {3, 0}, {20, 5}};
    // x 20 rounds down to a step other than 0: trunc(2020 / 300) is 6, and the nearest multiple of
    // 5 is 5.
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.X);
        Tap({c.X, kY});
        Settle();
        EXPECT_EQ(pSlider->Value, static_cast<int32_t>(c.Expected));
        EXPECT_EQ(m_Value->Value, c.Expected);
    }
    Sent();
    Press({100, kY});
    // Seven pixels are 101 x 7 / 300, about 2.4 units and so less than one step of 5. Many moves
    // therefore end between two steps, where an unrounded value would show.
    for (int32_t x = 105; x <= 200; x += 7)
        MoveTo({x, kY});
    Release();
    Settle();
    for (const SSent& s : published())
    {
        // The next check reads bytes 0 and 1, so a shorter payload has to end the test here. The
        // two low bytes are enough for a value up to 100.
        ASSERT_GE(s.Payload.size(), 2u);
        EXPECT_EQ((s.Payload[0] | s.Payload[1] << 8) % 5, 0) << "dragged to a value off the steps";
    }
    EXPECT_EQ(pSlider->Value % 5, 0);

    // The kit slider's keys move one step.
    Root()->OnSetFocus(Container());
    // The focus is handed down level by level, from the root to the inner kit slider, so that the
    // keys arrive there.
    Container()->OnSetFocus(pSlider);
    pSlider->OnSetFocus(&pSlider->Slider);
    const int32_t iBefore = pSlider->Value;
    Key(KitKeyRight);
    Settle();
    EXPECT_EQ(pSlider->Value, iBefore + 5);
    Key(KitKeyLeft);
    Key(KitKeyLeft);
    Settle();
    EXPECT_EQ(pSlider->Value, iBefore - 5);
}

TEST_F(ComponentsSliderTest, ADisabledSliderIgnoresTapsAndDrags)
{
    ComponentsSlider* pSlider = addSlider(30);
    pSlider->OnSetEnabled(false);
    Settle();
    Tap({150, kY});
    Press({100, kY});
    MoveTo({200, kY});
    MoveTo({280, kY});
    Release();
    Settle();
    EXPECT_TRUE(published().empty());
    EXPECT_EQ(pSlider->Slider.CurrentValue, 30);
    // The tap that works again after enabling shows that the earlier touches were well placed and
    // that the disabled state kept them out.
    pSlider->OnSetEnabled(true);
    Settle();
    Tap({150, kY});
    Settle();
    EXPECT_EQ(published(), one(kPid, 50));
}

TEST_F(ComponentsSliderTest, AValueBeyondTheRangeIsLimited)
{
    ComponentsSlider* pSlider = addSlider(0);
    // Read as signed numbers the last two are negative, and a limit applied to them in that form
    // would give 0. The knob has to stand at the upper end instead.
    for (const uint32_t u32 : {150u, 0xFFFFFFFFu, 0x80000000u})
    {
        SCOPED_TRACE(u32);
        // Back to 0 first, so that 100 must come from this case and is not left over from the one
        // before.
        Receive(m_Value, le32(0));
        Settle();
        Receive(m_Value, le32(u32));
        Settle();
        EXPECT_EQ(pSlider->Slider.CurrentValue, 100);
    }
    EXPECT_TRUE(published().empty());
}

TEST_F(ComponentsSliderTest, AParameterThatIsNoNumberTracesAndPublishesNothing)
{
    auto* pSlider = AddWidget<ComponentsSlider>(kSlider);
    KitRef<ParameterTypeFloat> pFloat = KitNew<ParameterTypeFloat>();
    pFloat->OnSetPid(kPid);
    pSlider->OnSetParameter(pFloat);
    Settle();
    Sent();
    m_Kit.ClearConsole();
    Tap({150, kY});
    Settle();
    EXPECT_TRUE(published().empty());
    const std::string strConsole = m_Kit.Console();
    EXPECT_NE(strConsole.find("Cannot Slide"), std::string::npos) << strConsole;
    EXPECT_NE(strConsole.find(" because it is not a Number Value"), std::string::npos) << strConsole;
}

TEST_F(ComponentsSliderTest, AnEnumerationSlidesOverItsValidEntriesOnly)
{
    KitRef<CGappedEnum> pEnum = KitNew<CGappedEnum>();
    pEnum->OnSetPid(kEnumPid);
    pEnum->setUp(6, 0b011010);   // valid: 0, 2, 5
    auto* pSlider = AddWidget<ComponentsEnumSlider>(kSlider);
    pSlider->OnSetParameter(pEnum);
    Receive(pEnum, le32(5));
    Settle();
    Sent();
    // The kit slider counts positions among the valid entries, not ids: 0, 2 and 5 become 0..2,
    // and the received id 5 stands at position 2. A tap goes the other way, so position 1
    // publishes id 2.
    EXPECT_EQ(pSlider->Slider.MinValue, 0);
    EXPECT_EQ(pSlider->Slider.MaxValue, 2);
    EXPECT_EQ(pSlider->Slider.CurrentValue, 2);

    // trunc(3 x x / 300): x 150 is position 1, x 250 position 2.
    Tap({150, kY});
    Settle();
    EXPECT_EQ(published(), one(kEnumPid, 2));
    Tap({250, kY});
    Settle();
    EXPECT_EQ(published(), one(kEnumPid, 5));
    Tap({10, kY});
    Settle();
    EXPECT_EQ(published(), one(kEnumPid, 0));
}

TEST_F(ComponentsSliderTest, AnEnumerationWithoutValidEntriesShowsNoRangeAndPublishesNothing)
{
    KitRef<CGappedEnum> pEnum = KitNew<CGappedEnum>();
    pEnum->OnSetPid(kEnumPid);
    pEnum->setUp(3, 0b111);
    auto* pSlider = AddWidget<ComponentsEnumSlider>(kSlider);
    pSlider->OnSetParameter(pEnum);
    Receive(pEnum, le32(1));
    Settle();
    Sent();
    EXPECT_FALSE(pSlider->Slider.HasState(KitViewStateVisible));
    // One tap near each end and one in the middle, so that no part of the width still answers.
    for (const int32_t x : {10, 150, 290})
        Tap({x, kY});
    Settle();
    EXPECT_TRUE(published().empty());
}

TEST_F(ComponentsSliderTest, Gallery)
{
    ComponentsSlider* pSlider = addSlider(0);
    const KitPngImage atZero = Gallery("Slider-0");
    const KitRect area{{0, 100}, {300, 150}};
    for (const uint32_t u32 : {50u, 100u})
    {
        Receive(m_Value, le32(u32));
        Settle();
        EXPECT_TRUE(Differs(atZero, Gallery("Slider-" + std::to_string(u32)), area)) << u32;
    }
    pSlider->OnSetEnabled(false);
    Settle();
    EXPECT_TRUE(Differs(atZero, Gallery("Slider-disabled"), area));
}
}  // namespace
}  // namespace components_slider_test
