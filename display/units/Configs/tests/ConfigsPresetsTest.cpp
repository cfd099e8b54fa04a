// The transitions, layout rectangles and slider look the screens share.
#include "Configs/ConfigsPresets.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

namespace configs_presets_test
{
namespace
{
// Notes the kit's time at each call of its slot, so one vector answers two questions: when a
// transition reported its end, and how often.
class CWatcher : public KitObject
{
    KIT_CLASS(CWatcher, KitObject, "Test::Watcher")
public:
    void Completed(KitObject*) { aAt.push_back(KitGetTicks()); }
    std::vector<uint32_t> aAt;
};

class ConfigsPresetsTest : public ::testing::Test
{
protected:
    // Made anew for each test. The roll-in test compares an absolute tick with 300, so it needs
    // the harness clock to stand at 0 when the dialog is presented.
    KitHarness m_Kit;
};

TEST_F(ConfigsPresetsTest, EachTransitionHasItsKindDurationDirectionAndPlace)
{
    constexpr int32_t kCentred = 0x12;   // the kit's default
    constexpr int32_t kLeftMiddle = 17;  // left, vertically centred
    struct SPreset
    {
        const char* Name;
        EffectsTransition* Transition;
        const KitClass* Kind;
        int32_t Duration;
        // The rows for scale and fade carry a 0 that is not compared, because the cast in the loop
        // gives null for them.
        int32_t Direction;  // slides only
        int32_t Alignment;
    };
    // The order matters: the check after the loop takes row 5, counted from 0, as RollInQuickMenu.
    // A row put in before it shifts that index.
    const SPreset aPresets[] = {
        {"ShowPopup", EwGetAutoObject(ConfigsShowPopup), EffectsScaleTransition::Class(), 0, 0, kCentred},
        {"HidePopup", EwGetAutoObject(ConfigsHidePopup), EffectsScaleTransition::Class(), 0, 0, kCentred},
        {"ShowPopupDropDown", EwGetAutoObject(ConfigsShowPopupDropDown), EffectsFadeInOutTransition::Class(), 100, 0,
         kCentred},
        {"RollInKeyboard", EwGetAutoObject(ConfigsRollInKeyboard), EffectsSlideTransition::Class(), 0, KitDirectionUp,
         kCentred},
        {"RollOutKeyboard", EwGetAutoObject(ConfigsRollOutKeyboard), EffectsSlideTransition::Class(), 0,
         KitDirectionDown, kCentred},
        {"RollInQuickMenu", EwGetAutoObject(ConfigsRollInQuickMenu), EffectsSlideTransition::Class(), 300,
         KitDirectionDown, kCentred},
        {"RollOutQuickMenu", EwGetAutoObject(ConfigsRollOutQuickMenu), EffectsSlideTransition::Class(), 100,
         KitDirectionUp, kCentred},
        {"SlideRight", EwGetAutoObject(ConfigsSlideRight), EffectsSlideTransition::Class(), 300, KitDirectionRight,
         kLeftMiddle},
        {"SlideLeft", EwGetAutoObject(ConfigsSlideLeft), EffectsSlideTransition::Class(), 100, KitDirectionLeft,
         kLeftMiddle},
    };
    for (const SPreset& p : aPresets)
    {
        SCOPED_TRACE(p.Name);
        // An assertion rather than an expectation, because the lines below read through the
        // pointer.
        ASSERT_NE(p.Transition, nullptr);
        // A wrong kind is reported here and the loop goes on. That matters for slides: if the
        // object were no slide, the Direction check below would be skipped without a word.
        EXPECT_EQ(p.Transition->GetClass(), p.Kind);
        EXPECT_EQ(p.Transition->Duration, p.Duration);
        EXPECT_EQ(p.Transition->Timing, KitTimingEaseInEaseOut);
        EXPECT_EQ(p.Transition->Alignment, p.Alignment);
        if (auto* pSlide = EwCastObject<EffectsSlideTransition>(p.Transition))
        {
            EXPECT_EQ(pSlide->Direction, p.Direction);
        }
    }
    // One object for every user.
    EXPECT_EQ(EwGetAutoObject(ConfigsRollInQuickMenu), aPresets[5].Transition);
}

TEST_F(ConfigsPresetsTest, TheLayoutRectangles)
{
    // Paired by index with aiBottoms. The loop runs over the size of this array, so a new
    // rectangle needs its bottom at the same position there.
    const std::pair<const char*, KitRect> aRects[] = {
        {"ScreenSize", ConfigsScreenSize},
        {"ContentScreenSize", ConfigsContentScreenSize},
        {"SettingsContentScreenSize", ConfigsSettingsContentScreenSize},
        {"ContenSize", ConfigsContenSize},
        {"MeasFuncSettingsSize", ConfigsMeasFuncSettingsSize},
        {"MeasFuncContentSize", ConfigsMeasFuncContentSize},
        {"PanelSizeMiddleBig", ConfigsPanelSizeMiddleBig},
        {"PanelSizeMiddle", ConfigsPanelSizeMiddle},
        {"PanelSizeSmall", ConfigsPanelSizeSmall},
    };
    // Left, top and width are common to the nine, so the bottom is the height: the last entry
    // makes PanelSizeSmall 480 by 112.
    const int32_t aiBottoms[] = {800, 800, 700, 650, 590, 560, 560, 336, 112};
    for (size_t i = 0; i < std::size(aRects); ++i)
        EXPECT_EQ(aRects[i].second, EwNewRect(0, 0, 480, aiBottoms[i])) << aRects[i].first;
}

TEST_F(ConfigsPresetsTest, TheQuickMenuRollsDownFromAboveAndArrivesOnceAt300ms)
{
    const KitRef<CoreRoot> root = KitNew<CoreRoot>();
    root->Initialize(KitPoint{480, 800});
    const KitRef<CWatcher> watcher = KitNew<CWatcher>();
    const KitRef<CoreGroup> menu = KitNew<CoreGroup>();
    // The bounds the menu must come to rest in. They are set before the dialog is presented and
    // compared again after the slide has ended.
    menu->OnSetBounds(ConfigsScreenSize);
    root->PresentDialog(menu, EwGetAutoObject(ConfigsRollInQuickMenu), EwGetAutoObject(ConfigsRollOutQuickMenu),
                        nullptr, nullptr, nullptr, nullptr, KitSlot(watcher.get(), &CWatcher::Completed), KitSlot(),
                        false);
    // No time has passed yet, but the menu is already moved out: a slide down starts about one
    // menu height, 800, above its place.
    EXPECT_LT(menu->Bounds.Point1.Y, -700);
    // Half of the 300 ms. The menu must be strictly between start and goal; how far it has come
    // depends on the easing and is left open.
    m_Kit.RunFor(150);
    EXPECT_LT(menu->Bounds.Point1.Y, 0);
    EXPECT_GT(menu->Bounds.Point1.Y, -800);
    // 150 + 149 = 299 ms, the last tick at which the end must not have been reported.
    m_Kit.RunFor(149);
    EXPECT_TRUE(watcher->aAt.empty());
    m_Kit.RunFor(1);
    EXPECT_EQ(watcher->aAt, std::vector<uint32_t>{300});
    EXPECT_EQ(menu->Bounds, ConfigsScreenSize);
    // Another half second in which a repeated report would add a second entry.
    m_Kit.RunFor(500, 10);
    EXPECT_EQ(watcher->aAt.size(), 1u);
}

TEST_F(ConfigsPresetsTest, TheLargeSliderTakesTheColoursOfTheSchemeItIsMadeIn)
{
    // Set before the slider is fetched, since the colours below are those of this scheme.
    KitSetStyles(1);  // BLUE_DARK
    const KitRef<WidgetSetHorizontalSliderConfig> slider = EwGetAutoObject(ConfigsHorizontalSlider_Large);
    EXPECT_EQ(slider->KeyRepeatPeriod, 100);
    EXPECT_EQ(slider->KeyRepeatDelay, 500);
    EXPECT_TRUE(slider->ThumbUpdateAtTouch);
    EXPECT_EQ(slider->ThumbMarginLeft, 0);
    EXPECT_EQ(slider->ThumbMarginRight, 0);
    EXPECT_EQ(slider->WidgetMinSize, (KitPoint{45, 39}));
    // Thumb tints per state (active, focused, disabled, default), #AABBGGRR.
    const uint32_t au32Thumb[] = {0xFFFFDB85, 0xFFFFE9B5, 0xFFA7A7A7, 0xFFFFE9B5};
    for (int32_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(slider->Thumb[i].Bitmap.get(), KitLoadBitmap(ResKreis_33px));
        EXPECT_EQ(slider->Thumb[i].Frame, 0);
        // Words run alpha, blue, green, red: 0xFFFFDB85 for the active thumb is the opaque colour
        // #85DBFF.
        EXPECT_EQ(slider->Thumb[i].Tint.Word(), au32Thumb[i]);
        EXPECT_EQ(slider->TrackLeft[i].Bitmap.get(), KitLoadBitmap(ResHorizontalSliderTrackMedium));
        // Both sides of the track use one bitmap. Frame and tint tell them apart: frame 1 in white
        // on the left, frame 0 in grey on the right.
        EXPECT_EQ(slider->TrackLeft[i].Frame, 1);
        EXPECT_EQ(slider->TrackLeft[i].Tint.Word(), 0xFFFFFFFFu);  // the screen's text
        EXPECT_EQ(slider->TrackRight[i].Bitmap.get(), KitLoadBitmap(ResHorizontalSliderTrackMedium));
        EXPECT_EQ(slider->TrackRight[i].Frame, 0);
        EXPECT_EQ(slider->TrackRight[i].Tint.Word(), 0xFFA7A7A7u);
    }
}
}  // namespace
}  // namespace configs_presets_test
