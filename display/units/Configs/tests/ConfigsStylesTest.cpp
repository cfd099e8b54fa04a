// The widget styles: their values under each colour scheme, what a class
// takes from its bases, how often they load and tell their widgets, and the
// fields nobody else may set.
#include "Configs/ConfigsStyles.h"
#include "Components/ComponentsGroup.h"
#include "WidgetBench.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace configs_styles_test
{
namespace
{
// The colour-scheme styles.
constexpr uint32_t kLight = 4;  // BLUE_LIGHT
constexpr uint32_t kBlue = 1;   // BLUE_DARK
constexpr uint32_t kDark = 2;   // BLACK_DARK
// The order, not the value, links a scheme to its expected colours: index 0 is BLUE_LIGHT although
// its style is 4. It must stay the order of the Schemes arrays.
constexpr uint32_t kaSchemes[] = {kLight, kBlue, kDark};

// A field's value as one number: a colour as #RRGGBBAA, a font or bitmap
// as its object's address (0 none).
int64_t Held(KitColor c)
{
    // Each channel is widened before the shift. In a 32-bit int a red of 0x80 or more would run
    // into the sign bit; here white stays the positive 0xFFFFFFFF and equals the literal in the
    // tables.
    return int64_t{c.Red} << 24 | int64_t{c.Green} << 16 | int64_t{c.Blue} << 8 | int64_t{c.Alpha};
}
// Keeps the sign, so a frame of -1 stays apart from every colour, which is never negative in this
// form.
int64_t Held(int32_t i)
{
    return i;
}
int64_t Held(uint8_t u)
{
    return u;
}
// Lets the tables write flags such as ShowRoundedRect as Each(0) and Each(1).
int64_t Held(bool b)
{
    return b ? 1 : 0;
}
template <class T>
int64_t Held(const KitRef<T>& object)
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(object.get()));
}
// Called while a table is being built, before the first scheme of the loop is set. The one address
// is then expected under all three schemes.
int64_t Font(const KitFontResource& font)
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(KitLoadFont(font)));
}
int64_t Bitmap(const KitBitmapResource& bitmap)
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(KitLoadBitmap(bitmap)));
}

using Schemes = std::array<int64_t, 3>;  // BLUE_LIGHT, BLUE_DARK, BLACK_DARK
// For values that must not change with the scheme, such as fonts, frames and durations.
Schemes Each(int64_t v)
{
    return {v, v, v};
}

// One field of one instance: loaded under the current styles, then read
// (a field or an accessor).
struct SField
{
    std::string Where;
    // Run once per scheme, not when the table is built. It loads the style afresh each time, so no
    // row depends on what an earlier row or scheme left in the fields.
    std::function<int64_t()> Read;
    // Indexed like kaSchemes.
    Schemes Expected;
};
template <class T, class F>
std::function<int64_t()> Loaded(const KitAutoObject<T>& instance, F field)
{
    // The instance is captured by reference and must outlive the returned function, which holds
    // for the global instances named in the tables. The field is copied, because the parameter is
    // gone once Loaded returns.
    return [&instance, field] {
        T* pStyle = EwGetAutoObject(instance);
        // Loads by hand, so the value is current without a pass of the kit and without a widget
        // that uses the style.
        pStyle->OnStyleChanged(nullptr);
        // std::invoke takes a pointer to a data member as well as one to an accessor. That is why
        // rows can mix &PB::FaceTintPressed with &PB::OnGetFaceTintDisabled.
        return Held(std::invoke(field, *pStyle));
    };
}

// Sets one scheme, reads all rows under it, then goes on to the next. A mismatch does not stop the
// run, and the last scheme, BLACK_DARK, is still set on return.
void ExpectUnderEachScheme(const std::vector<SField>& aFields)
{
    for (size_t i = 0; i < std::size(kaSchemes); ++i)
    {
        KitSetStyles(kaSchemes[i]);
        for (const SField& f : aFields)
        {
            SCOPED_TRACE(testing::Message() << f.Where << " under styles " << kaSchemes[i]);
            const int64_t got = f.Read();
            // Both numbers are printed in hex, where colours read as #RRGGBBAA. A frame of -1
            // shows as sixteen f digits, and fonts and bitmaps show as addresses.
            EXPECT_EQ(got, f.Expected[i]) << std::hex << "0x" << got << " instead of 0x" << f.Expected[i];
        }
    }
}

using PB = ConfigsPushButtonConfigClass;
using LI = ConfigsListItemConfig;

// Colours of the schemes (BLUE_LIGHT, BLUE_DARK, BLACK_DARK).
constexpr Schemes kItemDisabledText{0xA2A2A2FF, 0x3C3C3CFF, 0x5B5B5BFF};
// Differs from kItemDisabledBg in BLUE_LIGHT only, #A2A2A2 against #E3E3E3, so that scheme alone
// tells the two greys apart in a row.
constexpr Schemes kBtnDisabledBg{0xA2A2A2FF, 0xA7A7A7FF, 0xA7A7A7FF};
// The caption that goes with a face in kBtnNormalBg: dark blue on light blue under BLUE_DARK,
// white on a stronger blue under the other two.
constexpr Schemes kBtnNormalText{0xFFFFFFFF, 0x003366FF, 0xFFFFFFFF};
// The black-dark faces a shade under #4B9DFF, where white captions read
// 2.8:1; they read 3.3:1 on #3F8FF2.
constexpr Schemes kBtnNormalBg{0x0060A9FF, 0xB5E9FFFF, 0x3F8FF2FF};
constexpr Schemes kBtnFocusedBg{0x1DADD2FF, 0x42CDF7FF, 0x42CDF7FF};
constexpr Schemes kScreenText{0x000000FF, 0xFFFFFFFF, 0xFFFFFFFF};
// Also expected as a text colour: the table's highlighted text takes the screen's background.
constexpr Schemes kScreenBg{0xFFFFFFFF, 0x034D86FF, 0x1C1C1CFF};
// Equal to kItemPressedBg under BLUE_LIGHT, both #E2F7FF. Only the two dark schemes show which of
// them a style took.
constexpr Schemes kItemSelectedBg{0xE2F7FFFF, 0x003366FF, 0x2E2E2EFF};
constexpr Schemes kItemDisabledBg{0xE3E3E3FF, 0xA7A7A7FF, 0xA7A7A7FF};
constexpr Schemes kItemPressedBg{0xE2F7FFFF, 0xB5E9FFFF, 0x417CFFFF};
// The light scheme's subtitle grey reads 4.5:1 on white; the former #C7C7C7
// read 1.7:1.
constexpr Schemes kSubText{0x767676FF, 0xC9DDE5FF, 0xE3E3E3FF};
constexpr Schemes kRTABars{0x0060A9FF, 0xFFFFFFFF, 0xFFFFFFFF};
// Shared by unlike things: the progress bar's second bar and the table's header and border are all
// expected in this colour.
constexpr Schemes kMenuTopBar{0x034D86FF, 0x0060A9FF, 0x434343FF};

// Counts how often a style tells its observers. The tests compare the count before and after a
// settle, which shows several changes arriving as one call.
class CObserver : public KitObject
{
    KIT_CLASS(CObserver, KitObject, "Test::Observer")
public:
    void Changed(KitObject*) { ++iCalls; }
    int32_t iCalls = 0;
};

// Works with real widgets on a bench, since the test below is about a scheme change that reaches
// styles in use, without any call of OnStyleChanged by the test.
class ConfigsSchemeTest : public displaytest::WidgetBench
{
};

TEST_F(ConfigsSchemeTest, ASchemeChangeRecoloursTheStylesOfTheWidgetsAndAnEqualSetReloadsNothing)
{
    KitSetStyles(kLight);
    auto* pButton = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 200, 60));
    auto* pEntry = AddWidget<ComponentsGroup>(EwNewRect(0, 100, 200, 160));
    ConfigsPushButtonMainConfigClass* pMain = EwGetAutoObject(ConfigsPushButtonMainConfig);
    ConfigsEntryConfigClass* pEntryStyle = EwGetAutoObject(ConfigsEntryConfig);
    pButton->OnSetAppearance(pMain);
    pEntry->OnSetAppearance(pEntryStyle);
    // Lets the first loads and their notifications run out. The observer is attached only after
    // this, so its count starts with the scheme change.
    Settle();
    EXPECT_EQ(Held(pMain->OnGetFaceTintDefault()), 0x0060A9FF);
    EXPECT_EQ(Held(pEntryStyle->TextColorDefault), 0x000000FF);

    const KitRef<CObserver> observer = KitNew<CObserver>();
    EwAttachObjObserver(KitSlot(observer.get(), &CObserver::Changed), pMain, 0);
    KitSetStyles(kDark);
    // Read before the next Settle: the styles must hold the new colours as soon as KitSetStyles
    // returns, while the observers may be told later.
    EXPECT_EQ(Held(pMain->OnGetFaceTintDefault()), 0x3F8FF2FF);
    EXPECT_EQ(Held(pEntryStyle->TextColorDefault), 0xFFFFFFFF);
    Settle();
    // Exactly one call, although loading sets many fields of the style.
    EXPECT_EQ(observer->iCalls, 1);

    // An event whose old and new styles are equal, sent straight from the root. The count must
    // stay at 1, which shows that the style compares the two before it tells anybody.
    const KitRef<CoreStylesEvent> same = KitNew<CoreStylesEvent>();
    same->OldStyles = same->NewStyles = kDark;
    Root()->BroadcastEvent(same);
    Settle();
    EXPECT_EQ(observer->iCalls, 1);
}

class ConfigsStylesTest : public ::testing::Test
{
protected:
    // No widgets here: these tests load styles by hand or through passes of the kit.
    KitHarness m_Kit;
};

TEST_F(ConfigsStylesTest, AClassHoldsItsOwnValuesAndItsBasesWhereItSetsNone)
{
    // What Held gives for an empty reference, so Each(none) means that the style names no face.
    const int64_t none = 0;
    // The rows of a style are chosen along its chain of bases, written with the most derived class
    // first. The outline of the on/off button, for example, has its own disabled grey, while its
    // fonts must come through unchanged. A class that loaded its base after its own values would
    // lose them and fail here.
    ExpectUnderEachScheme({
        // On/off outline <- selected enumeration item <- outline <- push button.
        // In its outline's grey: the disabled item text read 1.3:1 on the
        // blue-dark screen.
        {"OnOffButtonOutline.TextColorDisabled", Loaded(ConfigsOnOffButtonOutline, &PB::TextColorDisabled),
         kBtnDisabledBg},
        {"OnOffButtonOutline.FaceTintDisabled", Loaded(ConfigsOnOffButtonOutline, &PB::OnGetFaceTintDisabled),
         kBtnDisabledBg},
        {"OnOffButtonOutline.TextColorPressed", Loaded(ConfigsOnOffButtonOutline, &PB::TextColorPressed),
         kBtnNormalText},
        {"OnOffButtonOutline.FaceTintPressed", Loaded(ConfigsOnOffButtonOutline, &PB::FaceTintPressed), kBtnNormalBg},
        {"OnOffButtonOutline.FaceFramePressed", Loaded(ConfigsOnOffButtonOutline, &PB::FaceFramePressed), Each(1)},
        {"OnOffButtonOutline.FaceFrameFocused", Loaded(ConfigsOnOffButtonOutline, &PB::FaceFrameFocused), Each(0)},
        {"OnOffButtonOutline.TextColorDefault", Loaded(ConfigsOnOffButtonOutline, &PB::TextColorDefault), kBtnNormalBg},
        {"OnOffButtonOutline.FaceTintFocused", Loaded(ConfigsOnOffButtonOutline, &PB::FaceTintFocused), kBtnFocusedBg},
        {"OnOffButtonOutline.FaceTintDefault", Loaded(ConfigsOnOffButtonOutline, &PB::OnGetFaceTintDefault),
         kBtnNormalBg},
        {"OnOffButtonOutline.FaceDisabled", Loaded(ConfigsOnOffButtonOutline, &PB::FaceDisabled),
         Each(Bitmap(ResButton))},
        {"OnOffButtonOutline.LabelFont", Loaded(ConfigsOnOffButtonOutline, &PB::LabelFont), Each(Font(ResFontH4))},
        {"OnOffButtonOutline.ScriptFont", Loaded(ConfigsOnOffButtonOutline, &PB::ScriptFont), Each(Font(ResFontT6))},
        {"OnOffButtonOutline.ShowRoundedRect", Loaded(ConfigsOnOffButtonOutline, &PB::ShowRoundedRect), Each(0)},
        // Drop-down menu <- menu expander <- standard <- push button.
        {"DropDownMenuConfig.LabelFont", Loaded(ConfigsDropDownMenuConfig, &PB::LabelFont), Each(Font(ResFontT5))},
        {"DropDownMenuConfig.ScriptFont", Loaded(ConfigsDropDownMenuConfig, &PB::ScriptFont), Each(Font(ResFontT9))},
        {"DropDownMenuConfig.TextColorDisabled", Loaded(ConfigsDropDownMenuConfig, &PB::TextColorDisabled),
         kItemDisabledText},
        {"DropDownMenuConfig.FaceTintDisabled", Loaded(ConfigsDropDownMenuConfig, &PB::OnGetFaceTintDisabled),
         kItemDisabledBg},
        {"DropDownMenuConfig.FaceTintPressed", Loaded(ConfigsDropDownMenuConfig, &PB::FaceTintPressed),
         kItemSelectedBg},
        {"DropDownMenuConfig.ShowRoundedRect", Loaded(ConfigsDropDownMenuConfig, &PB::ShowRoundedRect), Each(1)},
        {"DropDownMenuConfig.FaceFrameDefault", Loaded(ConfigsDropDownMenuConfig, &PB::FaceFrameDefault), Each(1)},
        {"DropDownMenuConfig.FacePressed", Loaded(ConfigsDropDownMenuConfig, &PB::FacePressed),
         Each(Bitmap(ResButton))},
        // Check box on a dark background <- check box <- text <- push button.
        {"CheckboxButtonOnDarkBg.TextColorDefault", Loaded(ConfigsCheckboxButtonOnDarkBg, &PB::TextColorDefault),
         Each(0xFFFFFFFF)},
        {"CheckboxButtonOnDarkBg.FaceTintPressed", Loaded(ConfigsCheckboxButtonOnDarkBg, &PB::FaceTintPressed),
         Each(0xFFFFFFFF)},
        {"CheckboxButtonOnDarkBg.TextColorDisabled", Loaded(ConfigsCheckboxButtonOnDarkBg, &PB::TextColorDisabled),
         kItemDisabledText},
        {"CheckboxButtonOnDarkBg.FaceDefault", Loaded(ConfigsCheckboxButtonOnDarkBg, &PB::FaceDefault),
         Each(Bitmap(ResCheckBox36))},
        {"CheckboxButtonOnDarkBg.FaceFramePressed", Loaded(ConfigsCheckboxButtonOnDarkBg, &PB::FaceFramePressed),
         Each(1)},
        {"CheckboxButtonOnDarkBg.FaceFocused", Loaded(ConfigsCheckboxButtonOnDarkBg, &PB::FaceFocused), Each(none)},
        {"CheckboxButtonOnDarkBg.FaceFrameFocused", Loaded(ConfigsCheckboxButtonOnDarkBg, &PB::FaceFrameFocused),
         Each(-1)},
        {"CheckboxButtonOnDarkBg.TextColorFocused", Loaded(ConfigsCheckboxButtonOnDarkBg, &PB::TextColorFocused),
         kBtnFocusedBg},
        {"CheckboxButtonOnDarkBg.LabelFont", Loaded(ConfigsCheckboxButtonOnDarkBg, &PB::LabelFont),
         Each(Font(ResFontT4))},
        // Entry <- text <- push button: the disabled grey is the same in
        // every scheme; the tints stay the base's.
        {"EntryConfig.TextColorDisabled", Loaded(ConfigsEntryConfig, &PB::TextColorDisabled), Each(0xC7C7C7FF)},
        {"EntryConfig.TextColorPressed", Loaded(ConfigsEntryConfig, &PB::TextColorPressed), kScreenText},
        {"EntryConfig.FaceTintDefault", Loaded(ConfigsEntryConfig, &PB::OnGetFaceTintDefault), Each(0xFFFFFF00)},
        {"EntryConfig.FaceDefault", Loaded(ConfigsEntryConfig, &PB::FaceDefault), Each(none)},
        // List items on their base.
        {"MenuItemMainMenuSettingsConfig.BackgroundColorPressed",
         Loaded(ConfigsMenuItemMainMenuSettingsConfig, &LI::OnGetBackgroundColorPressed), kBtnNormalBg},
        {"MenuItemMainMenuSettingsConfig.TextColorDisabled",
         Loaded(ConfigsMenuItemMainMenuSettingsConfig, &LI::TextColorDisabled), kSubText},
        {"MenuItemMainMenuSettingsConfig.TextColorDefault",
         Loaded(ConfigsMenuItemMainMenuSettingsConfig, &LI::TextColorDefault), Each(0xFFFFFFFF)},
        {"MenuItemMainMenuSettingsConfig.LabelFont", Loaded(ConfigsMenuItemMainMenuSettingsConfig, &LI::LabelFont),
         Each(Font(ResFontT3))},
        {"MenuItemMainMenuSettingsConfig.DescrFont", Loaded(ConfigsMenuItemMainMenuSettingsConfig, &LI::DescrFont),
         Each(Font(ResFontT4))},
        {"ListItemSelectableConfig.LabelFont", Loaded(ConfigsListItemSelectableConfig, &LI::LabelFont),
         Each(Font(ResFontH2))},
        {"ListItemSelectableConfig.TextColorDisabled", Loaded(ConfigsListItemSelectableConfig, &LI::TextColorDisabled),
         kSubText},
        {"FileExplorerItemConfig.BackgroundColorFocused",
         Loaded(ConfigsFileExplorerItemConfig, &LI::OnGetBackgroundColorFocused), kItemPressedBg},
        {"PopupTabListConfig.DescrFont", Loaded(ConfigsPopupTabListConfig, &LI::DescrFont), Each(Font(ResFontT6))},
    });
}

TEST_F(ConfigsStylesTest, TheAddedFieldsAndTheStylesOfSwitchesBarsTablesAndCharts)
{
    using Spectrum = ConfigsBarDashChartSpectrumConfigClass;
    // Alpha counts in these comparisons as well: the scroll bar's track is black in all schemes
    // and differs only in its last byte, 0x80 in BLUE_LIGHT and 0x7D in the others.
    ExpectUnderEachScheme({
        // A touch shows the pressed look 50 ms at least; the menu key 149
        // activates a focused list item.
        {"PushButtonMainConfig.MinPressedDuration", Loaded(ConfigsPushButtonMainConfig, &PB::MinPressedDuration),
         Each(50)},
        {"DropDownMenuConfig.MinPressedDuration", Loaded(ConfigsDropDownMenuConfig, &PB::MinPressedDuration), Each(50)},
        {"EntryConfig.MinPressedDuration", Loaded(ConfigsEntryConfig, &PB::MinPressedDuration), Each(50)},
        {"ListItemDefaultConfig.KeyCode", Loaded(ConfigsListItemDefaultConfig, &LI::KeyCode), Each(149)},
        {"PopupTabListConfig.KeyCode", Loaded(ConfigsPopupTabListConfig, &LI::KeyCode), Each(149)},
        {"ToggleItemDefaultConfig.SwitchColorOn",
         Loaded(ConfigsToggleItemDefaultConfig, &ConfigsToggleConfig::SwitchColorOn),
         {0x034D86FF, 0x85DBFFFF, 0x417CFFFF}},
        {"ToggleItemDefaultConfig.KnobColorOff",
         Loaded(ConfigsToggleItemDefaultConfig, &ConfigsToggleConfig::KnobColorOff),
         {0xE3E3E3FF, 0xC9DDE5FF, 0xE3E3E3FF}},
        {"ToggleItemDefaultConfig.DisabledAlpha",
         Loaded(ConfigsToggleItemDefaultConfig, &ConfigsToggleConfig::DisabledAlpha), Each(77)},
        {"ToggleItemOnDarkBg.KnobColorOn",
         Loaded(ConfigsToggleItemOnDarkBg, &ConfigsToggleConfig::KnobColorOn),
         {0xE2F7FFFF, 0xB5E9FFFF, 0x3F8FF2FF}},
        {"ToggleItemOnDarkBg.SwitchColorOff", Loaded(ConfigsToggleItemOnDarkBg, &ConfigsToggleConfig::SwitchColorOff),
         kBtnDisabledBg},
        {"VertScrollBarDefaultConfig.TrackColor",
         Loaded(ConfigsVertScrollBarDefaultConfig, &ConfigsVertScrollBarConfig::TrackColor),
         {0x00000080, 0x0000007D, 0x0000007D}},
        {"ProgressBarDefaultConfig.Font", Loaded(ConfigsProgressBarDefaultConfig, &ConfigsProgressBarConfig::Font),
         Each(Font(ResFontT9))},
        {"ProgressBarDefaultConfig.SecondBarColor",
         Loaded(ConfigsProgressBarDefaultConfig, &ConfigsProgressBarConfig::SecondBarColor), kMenuTopBar},
        // The table's colours in their order; the seventh is the screen's
        // background.
        {"TableStandardConfig.HeaderColor",
         Loaded(ConfigsTableStandardConfig, &ConfigsTableStandardConfigClass::HeaderColor), kMenuTopBar},
        {"TableStandardConfig.EvenRowColor",
         Loaded(ConfigsTableStandardConfig, &ConfigsTableStandardConfigClass::EvenRowColor), kScreenBg},
        {"TableStandardConfig.OddRowColor",
         Loaded(ConfigsTableStandardConfig, &ConfigsTableStandardConfigClass::OddRowColor),
         {0xE3E3E3FF, 0x003366FF, 0x2E2E2EFF}},
        {"TableStandardConfig.BorderColor",
         Loaded(ConfigsTableStandardConfig, &ConfigsTableStandardConfigClass::BorderColor), kMenuTopBar},
        {"TableStandardConfig.HeaderTextColor",
         Loaded(ConfigsTableStandardConfig, &ConfigsTableStandardConfigClass::HeaderTextColor), Each(0xFFFFFFFF)},
        {"TableStandardConfig.CellTextColor",
         Loaded(ConfigsTableStandardConfig, &ConfigsTableStandardConfigClass::CellTextColor), kScreenText},
        {"TableStandardConfig.HighlightedTextColor",
         Loaded(ConfigsTableStandardConfig, &ConfigsTableStandardConfigClass::HighlightedTextColor), kScreenBg},
        // The band chart's default keeps no padding; the spectrum style's
        // ten fields in their order.
        {"ChartDefaultConfig.PaddingX", Loaded(ConfigsChartDefaultConfig, &ConfigsChartConfig::PaddingX), Each(0)},
        {"BarDashChartSpectrumConfig.PaddingX", Loaded(ConfigsBarDashChartSpectrumConfig, &Spectrum::PaddingX),
         Each(5)},
        {"BarDashChartSpectrumConfig.PaddingY", Loaded(ConfigsBarDashChartSpectrumConfig, &Spectrum::PaddingY),
         Each(0)},
        {"BarDashChartSpectrumConfig.BarColor", Loaded(ConfigsBarDashChartSpectrumConfig, &Spectrum::BarColor),
         kRTABars},
        {"BarDashChartSpectrumConfig.BarBackgroundColor",
         Loaded(ConfigsBarDashChartSpectrumConfig, &Spectrum::BarBackgroundColor), Each(0x00000000)},
        {"BarDashChartSpectrumConfig.BarSpacing", Loaded(ConfigsBarDashChartSpectrumConfig, &Spectrum::BarSpacing),
         Each(2)},
        {"BarDashChartSpectrumConfig.CursorWidth", Loaded(ConfigsBarDashChartSpectrumConfig, &Spectrum::CursorWidth),
         Each(2)},
        {"BarDashChartSpectrumConfig.BarCursorColor",
         Loaded(ConfigsBarDashChartSpectrumConfig, &Spectrum::BarCursorColor), Each(0xF4AC2FFF)},
        {"BarDashChartSpectrumConfig.DashHeight", Loaded(ConfigsBarDashChartSpectrumConfig, &Spectrum::DashHeight),
         Each(3)},
        {"BarDashChartSpectrumConfig.DashColor", Loaded(ConfigsBarDashChartSpectrumConfig, &Spectrum::DashColor),
         Each(0xF4AC2FFF)},
        {"BarDashChartSpectrumConfig.DashCursorColor",
         Loaded(ConfigsBarDashChartSpectrumConfig, &Spectrum::DashCursorColor), kRTABars},
    });
}

TEST_F(ConfigsStylesTest, EveryFaceFrameAStyleNamesIsAFrameOfItsBitmap)
{
    // Pairs a face with its frame through pointers to members, so one loop body serves all four
    // states of each style.
    struct SFace
    {
        KitRef<ResourcesBitmap> PB::*Face;
        int32_t PB::*Frame;
    };
    const SFace aFaces[] = {{&PB::FacePressed, &PB::FaceFramePressed},
                            {&PB::FaceFocused, &PB::FaceFrameFocused},
                            {&PB::FaceDisabled, &PB::FaceFrameDisabled},
                            {&PB::FaceDefault, &PB::FaceFrameDefault}};
    // One style for each face bitmap: the outline's and the filled button,
    // the check box, the radio button, the overload indicator, the drop-down
    // item.
    const std::pair<const char*, KitRef<PB>> aStyles[] = {
        {"PushButtonMainConfig", EwGetAutoObject(ConfigsPushButtonMainConfig)},
        {"EditTextButtonConfig", EwGetAutoObject(ConfigsEditTextButtonConfig)},
        {"CheckboxButton", EwGetAutoObject(ConfigsCheckboxButton)},
        {"RadioButtonConfig", EwGetAutoObject(ConfigsRadioButtonConfig)},
        {"RTAOVLButtonConfig", EwGetAutoObject(ConfigsRTAOVLButtonConfig)},
        {"DropDownItemConfig", EwGetAutoObject(ConfigsDropDownItemConfig)},
    };
    // A new style gets its values in a pass of the kit, not in its constructor. Without this the
    // loop could read fields that are not loaded yet.
    m_Kit.Settle();
    for (const auto& [pszName, pStyle] : aStyles)
        for (const SFace& face : aFaces)
        {
            SCOPED_TRACE(pszName);
            // Null where the style names no face for the state. There is then no upper bound to
            // check, only the lower one.
            const ResourcesBitmap* pBitmap = (pStyle->*face.Face).get();
            const int32_t iFrame = pStyle->*face.Frame;
            if (pBitmap)
            {
                // Frames count from 0: a bitmap with two frames allows 0 and 1, and a frame of 2
                // fails.
                EXPECT_LT(iFrame, pBitmap->NoOfFrames);
            }
            // -1 is a permitted value, as the focused check box on a dark background shows, which
            // has no face and frame -1.
            EXPECT_GE(iFrame, -1);
        }
    // The radio button shows its frame 1 only while pressed.
    auto* pRadio = EwGetAutoObject(ConfigsRadioButtonConfig);
    EXPECT_EQ(pRadio->FaceFramePressed, 1);
    EXPECT_EQ(pRadio->FaceFrameDefault, 0);
    EXPECT_EQ(pRadio->FaceDefault.get(), KitLoadBitmap(ResRadioButton));
}

// Every look of every push-button style under every scheme: where the face
// covers the middle of the button, where the caption stands, the caption's
// colour is not the face's tint, so that the text shows on it. The styles of
// the round buttons are left out: a circle button draws no face but its own
// ring (ComponentsCircleButton).
TEST_F(ConfigsStylesTest, EveryCaptionOnAFilledFaceDiffersFromTheFace)
{
    // Spelled as the macro below turns the instance names into text, with their prefix. A renamed
    // instance must be renamed here too, or it is no longer left out.
    const std::string aCircleOnly[] = {"ConfigsPauseButtonConfig", "ConfigsSetMarkerButtonConfig"};
    // Held, so that the kit's collection between passes keeps them.
    std::vector<std::pair<const char*, KitRef<KitObject>>> styles;
#define ZEL_TEST_STYLE(Cls, Instance) styles.emplace_back(#Instance, KitRef<KitObject>(EwGetAutoObject(Instance)));
    // Takes every instance from the list the styles keep themselves, so a style added there is
    // checked without a change here. The class argument is not used; the cast in the loop picks
    // out the push buttons.
    CONFIGS_STYLE_INSTANCES(ZEL_TEST_STYLE)
#undef ZEL_TEST_STYLE
    int32_t iFilledLooks = 0;
    for (uint32_t u32Scheme : kaSchemes)
    {
        // Scheme first, then a settle, then a fresh load of each style, so that the looks below
        // belong to this scheme.
        KitSetStyles(u32Scheme);
        m_Kit.Settle();
        for (const auto& [pszName, pObject] : styles)
        {
            auto* pStyle = EwCastObject<PB>(pObject.get());
            // The array holds std::string, so the search compares the text of the names and not
            // the addresses of the literals.
            if (!pStyle || std::find(std::begin(aCircleOnly), std::end(aCircleOnly), pszName) != std::end(aCircleOnly))
                continue;
            pStyle->OnStyleChanged(nullptr);
            // The looks bring face, frame, tint and caption colour of one state together, as a
            // button would draw them.
            const std::pair<const char*, SConfigsButtonLook> aLooks[] = {{"pressed", pStyle->PressedLook()},
                                                                         {"focused", pStyle->FocusedLook()},
                                                                         {"disabled", pStyle->DisabledLook()},
                                                                         {"default", pStyle->DefaultLook()}};
            for (const auto& [pszLook, look] : aLooks)
            {
                // Nothing to compare without a face, or if face or caption is fully transparent.
                // The entry style's default tint 0xFFFFFF00, white with alpha 0, drops out here.
                if (!look.pFace || look.Tint.Alpha == 0 || look.Text.Alpha == 0)
                    continue;
                // A frame of -1 cannot index the bitmap, so frame 0 stands in for it.
                KitSurface* pFrame = KitGetFrame(look.pFace->Handle(), std::max(look.iFrame, 0));
                ASSERT_NE(pFrame, nullptr) << pszName;
                const KitPoint size = look.pFace->FrameSize;
                // Takes one sample from the centre of the frame: at 40 by 20 that is entry 20 of
                // row 10. Below 128, half of the byte's range, the face counts as open there, as
                // in an outline.
                if (KitGetSurfaceRow(pFrame, size.Y / 2)[size.X / 2] < 128)
                    continue;   // the caption stands on what is behind the button
                // Counts the comparisons really made. If the conditions above skipped every look,
                // the loop would pass without having checked anything; the expectation at the end
                // rules that out.
                ++iFilledLooks;
                // Setting the low byte to 0xFF on both sides takes alpha out: 0xFFFFFF80 on
                // 0xFFFFFFFF counts as white on white and fails.
                EXPECT_NE(Held(look.Text) | 0xFF, Held(look.Tint) | 0xFF)
                    << pszName << " " << pszLook << " under scheme " << u32Scheme;
            }
        }
    }
    // The loop ends with BLACK_DARK set; 0 is none of the three schemes.
    KitSetStyles(0);
    EXPECT_GT(iFilledLooks, 0);   // the filled faces were seen at all
}

// A style that counts its loads.
class CCountedOnOff : public ConfigsOnOffButtonOutlineClass
{
    KIT_CLASS(CCountedOnOff, ConfigsOnOffButtonOutlineClass, "Test::CountedOnOff")
public:
    void OnStyleChanged(KitObject* pSender) override
    {
        // The base call must stay: without it the style would count loads but hold no values, and
        // the colour checks below would fail.
        ConfigsOnOffButtonOutlineClass::OnStyleChanged(pSender);
        ++iLoads;
    }
    int32_t iLoads = 0;
};

TEST_F(ConfigsStylesTest, ConstructionLoadsOnceAndEachLoadTellsTheObserversOnce)
{
    KitSetStyles(kLight);
    const KitRef<CCountedOnOff> style = KitNew<CCountedOnOff>();
    const KitRef<CObserver> observer = KitNew<CObserver>();
    EwAttachObjObserver(KitSlot(observer.get(), &CObserver::Changed), style, 0);
    // The constructor only arranges the load. This leaves room to attach the observer before the
    // first notification.
    EXPECT_EQ(style->iLoads, 0);
    // A single pass is enough for the first load.
    m_Kit.Pass();
    EXPECT_EQ(style->iLoads, 1);
    EXPECT_EQ(Held(style->OnGetFaceTintDisabled()), 0xA2A2A2FF);
    m_Kit.Settle();
    // Settling runs further passes, and none of them may load the style again.
    EXPECT_EQ(style->iLoads, 1);
    // The first load is reported too, since the observer was attached before it.
    EXPECT_EQ(observer->iCalls, 1);

    // Four classes load, one notification follows.
    KitSetStyles(kBlue);
    // Called by hand because no widget uses this style.
    style->OnStyleChanged(nullptr);
    // Still 1: the load has asked for a notification, but it is delivered only when the kit runs
    // on. That delay is what lets the requests of four classes merge into one call.
    EXPECT_EQ(observer->iCalls, 1);
    m_Kit.Settle();
    EXPECT_EQ(observer->iCalls, 2);
    // The disabled grey moves from #A2A2A2 to #A7A7A7, so the load really took the new scheme and
    // did not merely notify.
    EXPECT_EQ(Held(style->OnGetFaceTintDisabled()), 0xA7A7A7FF);
}

TEST(ConfigsStylesHaltTest, SettingAReadOnlyFieldFromOutsideHaltsTheProgram)
{
    // In this style googletest starts the test program anew for each death test instead of only
    // forking. It must be set before the first EXPECT_EXIT.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A local harness rather than a fixture, so it is built after the flag is set.
    KitHarness kit;
    const KitRef<ConfigsPushButtonConfigClass> button = EwGetAutoObject(ConfigsPushButtonMainConfig);
    const KitRef<ConfigsListItemConfig> item = EwGetAutoObject(ConfigsListItemDefaultConfig);
    // Opaque red in the order alpha, blue, green, red. The value plays no part, since the setters
    // must halt whatever they are given.
    const KitColor red = KitColor::FromWord(0xFF0000FF);
    // The setters are wrapped in functions so that building the table calls none of them. Each one
    // ends the process, so each needs a death test of its own.
    const std::pair<const char*, std::function<void()>> aSetters[] = {
        {"FaceTintDisabled", [&] { button->OnSetFaceTintDisabled(red); }},
        {"FaceTintDefault", [&] { button->OnSetFaceTintDefault(red); }},
        {"BackgroundColorPressed", [&] { item->OnSetBackgroundColorPressed(red); }},
        {"BackgroundColorDisabled", [&] { item->OnSetBackgroundColorDisabled(red); }},
        {"BackgroundColorDefault", [&] { item->OnSetBackgroundColorDefault(red); }},
        {"BackgroundColorSelected", [&] { item->OnSetBackgroundColorSelected(red); }},
        {"BackgroundColorFocused", [&] { item->OnSetBackgroundColorFocused(red); }},
    };
    for (const auto& [pszName, set] : aSetters)
    {
        SCOPED_TRACE(pszName);
        // The setter runs in a child process, so the parent lives on to try the next one. The
        // child must exit by itself with code 1, not die from a signal, and the anchors ^ and $
        // demand that its error output is these two lines and nothing else.
        EXPECT_EXIT(set(), ::testing::ExitedWithCode(1),
                    "^ERROR: AutoObject property can only be set inside the class definition OnStyleChanged\n"
                    "PANIC: System halted\n$");
    }
}
}  // namespace
}  // namespace configs_styles_test
