// The on-screen key bar on the test clock, through the root: the keys a key
// handler at the root sees, what the screen-lock and power buttons publish,
// the long press and repeat timing, and the pressed face.
#include "Components/ComponentsHardwareButtons.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace components_hardware_buttons_test
{
namespace
{
using namespace displaytest;

// The wire ids of the service program.
constexpr uint32_t kPidScreenLockToggle = 653;
constexpr uint32_t kPidShutDownRequest = 332;

struct SKey
{
    int32_t Code = 0;
    bool Down = false;
    friend bool operator==(const SKey&, const SKey&) = default;
};
[[maybe_unused]] void PrintTo(const SKey& key, std::ostream* pOut)
{
    *pOut << key.Code << (key.Down ? " down" : " up");
}

// Writes down every key that reaches the root, with the time it came.
class CKeyRecorder : public KitObject
{
    KIT_CLASS(CKeyRecorder, KitObject, "Test::KeyRecorder")
public:
    void attach(CoreGroup* pRoot)
    {
        Handler.Filter = KitKeyCategoryAnyKey;
        Handler.OnPress = KitSlot(this, &CKeyRecorder::onKey);
        Handler.OnRelease = KitSlot(this, &CKeyRecorder::onKey);
        Handler.OnSetOwner(pRoot);
    }
    void detach() { Handler.OnSetOwner(nullptr); }
    void onKey(KitObject*)
    {
        Keys.push_back({Handler.Code, Handler.Down});
        if (Handler.Down)
            DownTimes.push_back(KitGetTicks());
    }
    CoreKeyPressHandler Handler;
    std::vector<SKey> Keys;
    std::vector<uint32_t> DownTimes;
};

class ComponentsHardwareButtonsTest : public WidgetBench
{
protected:
    static constexpr int32_t Y0 = 700;

    void SetUp() override
    {
        WidgetBench::SetUp();
        m_pBar = AddWidget<ComponentsHardwareButtons>(EwNewRect(0, Y0, 480, Y0 + 100));
        m_Keys = KitNew<CKeyRecorder>();
        m_Keys->attach(Root());
        Settle();
        Sent();
    }
    void TearDown() override
    {
        m_Keys->detach();
        WidgetBench::TearDown();
    }
    // The middle of button i (0..7, in the order added) on the display.
    KitPoint middleOf(int32_t i) const
    {
        const KitRect b = m_pBar->Buttons[i].Bounds;
        return {(b.Point1.X + b.Point2.X) / 2, Y0 + (b.Point1.Y + b.Point2.Y) / 2};
    }
    std::vector<SSent> published() { return WithoutRequests(Sent()); }
    static SSent value(uint32_t u32Pid, uint32_t u32Value) { return {u32Pid, le32(u32Value)}; }
    bool pressedFace(int32_t i) const
    {
        return m_pBar->Buttons[i].Face.Bitmap.get() != m_NormalFace.get();
    }

    ComponentsHardwareButtons* m_pBar = nullptr;
    KitRef<CKeyRecorder> m_Keys;
    KitRef<ResourcesBitmap> m_NormalFace;
};

TEST_F(ComponentsHardwareButtonsTest, EachButtonSendsItsKeyOrItsRequestAtTheRelease)
{
    enum class EGesture
    {
        Tap,
        LiftOutside,   // pressed, moved up off the bar, lifted there
        LongPress,     // held 1200 ms
    };
    struct SCase
    {
        const char* What;
        int32_t Button;
        EGesture Gesture;
        std::vector<SKey> Keys;
        std::vector<SSent> Published;
    };
    // The rows run in order: the long press of button 1 leaves its next tap
    // to send 152 again.
    const SCase aCases[] = {
        {"button 7", 6, EGesture::Tap, {{150, true}, {150, false}}, {}},
        {"button 7 lifted outside", 6, EGesture::LiftOutside, {{150, true}, {150, false}}, {}},
        {"button 8", 7, EGesture::Tap, {{149, true}, {149, false}}, {}},
        {"button 2", 1, EGesture::Tap, {{50, true}, {50, false}}, {}},
        {"button 5", 4, EGesture::Tap, {{7, true}, {7, false}}, {}},
        {"button 6", 5, EGesture::Tap, {{53, true}, {53, false}}, {}},
        {"long press on button 1", 0, EGesture::LongPress, {}, {value(kPidScreenLockToggle, 0)}},
        {"tap on button 1 after it", 0, EGesture::Tap, {{152, true}, {152, false}}, {}},
        {"power", 2, EGesture::Tap, {}, {value(kPidShutDownRequest, 1)}},
        {"power, the request already 1", 2, EGesture::Tap, {}, {value(kPidShutDownRequest, 1)}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.What);
        m_Keys->Keys.clear();
        const KitPoint at = middleOf(c.Button);
        Press(at);
        Settle();
        EXPECT_TRUE(m_Keys->Keys.empty()) << "nothing before the finger lifts";
        if (c.Gesture == EGesture::LiftOutside)
        {
            MoveTo({at.X, Y0 - 60});
            Settle();
        }
        RunFor(c.Gesture == EGesture::LongPress ? 1200 : 20);
        Release();
        RunFor(100);
        EXPECT_EQ(m_Keys->Keys, c.Keys);
        EXPECT_EQ(published(), c.Published);
    }
}

TEST_F(ComponentsHardwareButtonsTest, AScreenLockToggleThatIsNotZeroIsSetToZero)
{
    // Left at 1 by an earlier message; set straight into the field, as a
    // received 1 also locks the screen.
    EwGetAutoObject(ParametersSCREEN_LOCK_TOGGLE)->Value = 1;
    Press(middleOf(0));
    RunFor(1200);
    Release();
    RunFor(100);
    EXPECT_EQ(published(), (std::vector<SSent>{value(kPidScreenLockToggle, 0)}));
    EXPECT_TRUE(m_Keys->Keys.empty());
}

TEST_F(ComponentsHardwareButtonsTest, HeldArrowKeysRepeatEveryHalfSecondAfterTheLongPress)
{
    for (const auto& [iButton, iCode] : {std::pair{3, 6}, std::pair{4, 7}})
    {
        SCOPED_TRACE(iCode);
        m_Keys->Keys.clear();
        m_Keys->DownTimes.clear();
        const uint32_t u32Down = KitGetTicks();
        Press(middleOf(iButton));
        RunFor(2600, 10);
        Release();
        Settle();
        // Nothing before the long press has passed (500 ms after the first
        // hold notification); from then one key per 500 ms, and the
        // release's key at the end.
        const std::vector<uint32_t>& times = m_Keys->DownTimes;
        ASSERT_EQ(times.size(), 5u);
        EXPECT_GE(times[0] - u32Down, 1000u);
        EXPECT_LE(times[0] - u32Down, 1100u);
        for (size_t i = 1; i + 1 < times.size(); ++i)
            EXPECT_EQ(times[i] - times[i - 1], 500u);
        EXPECT_EQ(times.back() - u32Down, 2600u);
        for (size_t i = 0; i < m_Keys->Keys.size(); ++i)
            EXPECT_EQ(m_Keys->Keys[i], (SKey{iCode, i % 2 == 0}));
        EXPECT_TRUE(published().empty());
    }
}

TEST_F(ComponentsHardwareButtonsTest, ThePressedFaceShowsWhileDownAndForTheMinimumPressedTime)
{
    m_NormalFace = m_pBar->Buttons[6].Face.Bitmap;
    // The face lies on the bar's background: its colour beside the icon,
    // the background in the 2-pixel gap above the upper row; the icon in
    // the bar's text colour.
    Render();
    EXPECT_TRUE(ShowsColour(EwNewRect(120, Y0 + 2, 140, Y0 + 50), RgbOf(EwGetVariantOfColor(ResColorBtnFocusedBg))));
    EXPECT_EQ(Rgb(130, Y0), RgbOf(EwGetVariantOfColor(ResColorScreenBg)));
    EXPECT_TRUE(ShowsColour(EwNewRect(164, Y0 + 10, 196, Y0 + 42), RgbOf(EwGetVariantOfColor(ResColorBarText))));

    const uint32_t u32Down = KitGetTicks();
    Press(middleOf(6));
    Settle();
    EXPECT_TRUE(pressedFace(6));
    EXPECT_FALSE(pressedFace(7));
    RunFor(10);
    Release();
    Settle();
    EXPECT_TRUE(pressedFace(6)) << "kept after a quick tap";
    while (pressedFace(6) && KitGetTicks() - u32Down < 200)
        RunFor(1, 1);
    EXPECT_EQ(KitGetTicks() - u32Down, 50u);

    // Held longer than the minimum: normal at the release.
    Press(middleOf(6));
    RunFor(300);
    EXPECT_TRUE(pressedFace(6));
    Release();
    Settle();
    EXPECT_FALSE(pressedFace(6));
}

TEST_F(ComponentsHardwareButtonsTest, Gallery)
{
    constexpr KitRect kBar{{0, Y0}, {480, Y0 + 100}};
    const KitPngImage normal = Gallery("HardwareButtons-normal");
    Press(middleOf(6));
    Settle();
    // The pressed face differs from the normal one only in its bitmap,
    // which has placeholder pixels for now.
    Gallery("HardwareButtons-pressed");
    Release();
    RunFor(100);
    Container()->Remove(m_pBar);
    Settle();
    EXPECT_TRUE(Differs(normal, Render(), kBar));
}
}  // namespace
}  // namespace components_hardware_buttons_test
