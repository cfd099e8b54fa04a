// The menu providers: captions, screens, switched parameters and the global
// state that disables entries, with the state words arriving over the link
// from a raw peer on the measurement program's path.
#include "DisplayLinkFixture.h"
#include "Menus/Menus.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsGlobalStateDescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace menus_test
{
namespace
{
using namespace displaytest;

// The ids handed to receive() with each state word. They have to match the ids the two state
// parameters are bound to, or the words never reach the device and the asserts in globalState
// fail.
constexpr uint32_t kGlobalStateA = 8;
constexpr uint32_t kGlobalStateB = 9;

// Turns a provider class into a plain function pointer, so the tables below can name the class per
// row and the loop builds a new object when it reaches that row. No entry index set by one row
// carries over to the next.
template <class T>
DeviceMenuProvider* make()
{
    return KitNew<T>();
}

// Keeps the two state parameters wired to the device for the length of a test. A test calls
// globalState first and then questions providers, which take their disabling bits from the
// device's two words.
class MenusTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the wiring below already uses device().
        DisplayLinkFixture::SetUp();
        // The state words reach the device as the root wires them.
        m_A = EwGetAutoObject(ParametersGLOBAL_STATE_SET_A);
        m_B = EwGetAutoObject(ParametersGLOBAL_STATE_SET_B);
        // A received word changes the parameter's value, the parameter tells its object observers,
        // and this slot copies the word into the device. A word equal to the stored one notifies
        // nobody, which is harmless here: the device still holds it from the earlier change.
        EwAttachObjObserver(KitSlot(device(), &DeviceDeviceClass::UpdateGlobalStateASlot), m_A, 0);
        EwAttachObjObserver(KitSlot(device(), &DeviceDeviceClass::UpdateGlobalStateBSlot), m_B, 0);
    }
    void TearDown() override
    {
        // The same slot and parameter pairs as in SetUp, taken off while device() can still be
        // used, so before the base tears down.
        EwDetachObjObserver(KitSlot(device(), &DeviceDeviceClass::UpdateGlobalStateASlot), m_A, 0);
        EwDetachObjObserver(KitSlot(device(), &DeviceDeviceClass::UpdateGlobalStateBSlot), m_B, 0);
        DisplayLinkFixture::TearDown();
    }
    // Sends both words through the link and checks at once that the device took them, so a broken
    // route shows up here and not as a wrong menu result. The function returns void because ASSERT
    // needs that; a failed ASSERT leaves only this helper, and the calling test goes on.
    void globalState(uint32_t u32A, uint32_t u32B)
    {
        receive(kGlobalStateA, le32(u32A));
        receive(kGlobalStateB, le32(u32B));
        ASSERT_EQ(device()->GlobalStateA, u32A);
        ASSERT_EQ(device()->GlobalStateB, u32B);
    }
    // Asks for exactly as many captions as the provider reports. A wrong entry count therefore
    // shows as a list of the wrong length, while the text behind the last entry is checked
    // separately.
    static std::vector<std::string> captions(DeviceMenuProvider* p)
    {
        std::vector<std::string> all;
        for (int32_t i = 0; i < p->GetNumbersOfEntries(); ++i)
            all.push_back(p->GetTextByEnum(i).ToUtf8());
        return all;
    }

    KitRef<ParameterTypeUint32> m_A;
    KitRef<ParameterTypeUint32> m_B;
};

// Takes a bit number within one word, 0 to 31; the unsigned 1 keeps bit 31 well defined. Disabling
// bits are numbered across both words, B following A, so number 40 is written as bit(8) in word B.
constexpr uint32_t bit(int iBit)
{
    return 1u << iBit;
}

// Each row sets the state words, selects one entry and checks everything the menu would ask about
// it. Rows with several bits set fix the order in which the reasons are considered.
TEST_F(MenusTest, EntriesWithTheirScreenAndTheBitThatDisablesThem)
{
    struct SEntry
    {
        const char* Name;
        DeviceMenuProvider* (*Make)();
        int32_t Entry;
        uint32_t A, B;
        const char* Text;
        int32_t Screen;
        // The expected number counts A as 0 to 31 and B as 32 to 63: bit(1) in B is 33, bit(16) in
        // A is 16. A 0 means the entry is enabled.
        int32_t DisableBit;
    };
    // Measurement Series reports the locked configuration (40) even with 16, 33 and 13 set as
    // well, and measuring (33) before the noise-monitoring folder (13). For Markers, 18 wins over
    // 45 when both are set. The row with bits 18 and 45 on Measurement Series shows that what
    // disables one entry can leave its neighbour enabled.
    const SEntry aCases[] = {
        {"series, free", make<MenusM_SLM_SETTINGS>, 6, 0, 0, "Measurement Series", 0, 0},
        {"series, configuration locked", make<MenusM_SLM_SETTINGS>, 6, 0, bit(8), "Measurement Series", 0, 40},
        {"series, a series active", make<MenusM_SLM_SETTINGS>, 6, bit(16), 0, "Measurement Series", 0, 16},
        {"series, measuring", make<MenusM_SLM_SETTINGS>, 6, 0, bit(1), "Measurement Series", 0, 33},
        {"series, noise-monitoring folder", make<MenusM_SLM_SETTINGS>, 6, bit(13), 0, "Measurement Series", 0, 13},
        {"series, all four: the locked configuration first", make<MenusM_SLM_SETTINGS>, 6, bit(16) | bit(13), bit(8) | bit(1),
         "Measurement Series", 0, 40},
        {"series, measuring in a noise-monitoring folder", make<MenusM_SLM_SETTINGS>, 6, bit(13), bit(1), "Measurement Series", 0, 33},
        {"series, bits that do not lock it", make<MenusM_SLM_SETTINGS>, 6, bit(18) | bit(8), bit(13) | bit(16), "Measurement Series", 0,
         0},
        {"markers, series enabled", make<MenusM_SLM_SETTINGS>, 1, bit(18), bit(13), "Markers", 37, 18},
        {"markers, logging interval off", make<MenusM_SLM_SETTINGS>, 1, 0, bit(13), "Markers", 37, 45},
        {"display layout, configuration locked", make<MenusM_SLM_SETTINGS>, 5, 0, bit(8), "Display Layout", 8, 40},
        {"report and logging", make<MenusM_SLM_SETTINGS>, 0, 0, bit(8) | bit(1), "Report & Logging", 4, 0},
        {"CIC", make<MenusM_SLM_SETTINGS>, 7, 0, 0, "CIC", 43, 0},
        {"level marker, measuring", make<MenusM_SLM_SETTINGS_EVENTS>, 1, 0, bit(1), "Level", 39, 33},
        {"periodic marker, series active", make<MenusM_SLM_SETTINGS_EVENTS>, 2, bit(16), 0, "Periodic", 40, 16},
        {"manual marker, measuring", make<MenusM_SLM_SETTINGS_EVENTS>, 0, 0, bit(1), "Manual", 38, 0},
        {"connections, network not yet there", make<MenusM_SYSTEM_SETTINGS_TOP>, 1, 0, bit(5), "Connections", 12, 37},
        {"about", make<MenusM_SYSTEM_SETTINGS_TOP>, 4, 0, bit(5), "About this Device", 17, 0},
        {"layout small, locked", make<MenusM_LAYOUT_SETTINGS>, 0, 0, bit(8), "Small", 0, 40},
        {"layout medium, locked", make<MenusM_LAYOUT_SETTINGS>, 1, 0, bit(8), "Medium", 0, 40},
        {"layout large, locked", make<MenusM_LAYOUT_SETTINGS>, 2, 0, bit(8), "Large", 0, 40},
        {"layout large, free", make<MenusM_LAYOUT_SETTINGS>, 2, bit(8), bit(9), "Large", 0, 0},
        {"spectrum level tab, measuring", make<MenusM_RTA_SETTINGS_LEFT>, 0, 0, bit(1), "Level", 0, 33},
        {"spectrum second tab, measuring", make<MenusM_RTA_SETTINGS_LEFT>, 1, 0, bit(1), "", 0, 0},
        {"main menu, explorer", make<MenusM_MAIN_MENU>, 1, 0, bit(1), "Measurement Explorer", 20, 0},
        {"level meter tab 2", make<MenusM_TOP_MENU_SLM>, 1, 0, 0, "X(t) Chart", 32, 0},
        {"reverberation tab 2", make<MenusM_TOP_MENU_RT>, 1, 0, 0, "RT Time", 18, 0},
        {"STIPA tab 3", make<MenusM_TOP_MENU_STIPA>, 2, 0, 0, "STIPA noise", 35, 0},
        {"noise curves", make<MenusM_TOP_MENU_NOISE_CURVES>, 0, 0, 0, "NC Live chart", 45, 0},
        {"panel limit tab", make<MenusM_PANEL_SETTINGS_MENU_TOP>, 1, 0, bit(1), "Limit", 0, 0},
    };
    for (const SEntry& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        // The words go out before the provider exists, so the row's state is in place for whatever
        // the provider reads, at its creation or when asked.
        globalState(c.A, c.B);
        const KitRef<DeviceMenuProvider> provider = c.Make();
        provider->OnSetID(c.Entry);
        EXPECT_EQ(provider->OnGetText().ToUtf8(), c.Text);
        EXPECT_EQ(provider->OnGetScreen(), c.Screen);
        EXPECT_EQ(provider->OnGetDisable(), c.DisableBit);
        // Holds for the disabled rows too: a disabled entry stays visible and is not hidden.
        EXPECT_FALSE(provider->OnGetHide());
        EXPECT_EQ(provider->OnGetPopup(), 0);
    }
}

// Follows a disabled entry from the state word to the text shown to the user, using the number
// OnGetDisable returns as the link between the two.
TEST_F(MenusTest, TheReasonOfADisabledEntryIsThatOfItsBit)
{
    const KitRef<DeviceMenuProvider> settings = KitNew<MenusM_SLM_SETTINGS>();
    // The entry is chosen once, before any state word arrives. The four cases then share this
    // provider, so they also show that OnGetDisable follows the current state and does not keep an
    // earlier answer.
    settings->OnSetID(6);
    const std::pair<std::pair<uint32_t, uint32_t>, const char*> aCases[] = {
        {{0, bit(8)}, "Configuration locked"},
        {{bit(16), 0}, "Measurement series active"},
        {{0, bit(1)}, "Ongoing measurement"},
        {{bit(13), 0}, "Noise monitoring folder is active"},
    };
    for (const auto& [words, pszReason] : aCases)
    {
        globalState(words.first, words.second);
        const int32_t iBit = settings->OnGetDisable();
        // Stops the test when the entry is enabled, since a 0 would lead to the text of an
        // unrelated code below.
        ASSERT_GT(iBit, 0);
        // The reason is looked up by four times the bit number plus 2, not by the bit number
        // itself: 40 becomes 162 and 13 becomes 54.
        EXPECT_EQ(UtilsDisabledReason(static_cast<uint32_t>(4 * iBit + 2)).ToUtf8(), pszReason);
    }
}

TEST_F(MenusTest, SubtitlesSwitchedParametersAndDisabledTexts)
{
    // Sets number 37 for the whole test. It matters for the Connections entry further down, which
    // needs it to have a disabled text.
    globalState(0, bit(5));
    const KitRef<DeviceMenuProvider> settings = KitNew<MenusM_SLM_SETTINGS>();
    settings->OnSetID(6);
    EXPECT_EQ(settings->OnGetSubTitleText().ToUtf8(), "Collect & Average Results");
    EXPECT_EQ(settings->OnGetMenuParameter(), EwGetAutoObject(ParametersSLM_MEAS_SERIES_ENABLED));
    EXPECT_EQ(settings->OnGetMenuParameter1(), nullptr);
    // Moving the same provider to another entry must also drop the parameter of the previous one,
    // hence the null expected below.
    settings->OnSetID(2);
    EXPECT_EQ(settings->OnGetSubTitleText().ToUtf8(), "Averaging Time for Leq_g");
    EXPECT_EQ(settings->OnGetMenuParameter(), nullptr);

    const KitRef<DeviceMenuProvider> markers = KitNew<MenusM_SLM_SETTINGS_EVENTS>();
    // Parameters are compared by address: the provider has to hand out the very object that
    // EwGetAutoObject returns, because a switch acting on a different object would not change the
    // real setting.
    const std::pair<int32_t, ParameterParameter*> aSwitches[] = {
        {0, nullptr}, {1, EwGetAutoObject(ParametersSLM_MARKER_LVL_ACTIVE)}, {2, EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_ACTIVE)}};
    for (const auto& [iEntry, pParameter] : aSwitches)
    {
        markers->OnSetID(iEntry);
        EXPECT_EQ(markers->OnGetMenuParameter(), pParameter) << iEntry;
    }
    const KitRef<DeviceMenuProvider> spectrum = KitNew<MenusM_RTA_SETTINGS_LEFT>();
    // No entry was selected here, so this is the answer for the index a new provider starts with.
    EXPECT_EQ(spectrum->OnGetMenuParameter(), EwGetAutoObject(ParametersSLM_SPECTRUM_FWTW));

    const KitRef<DeviceMenuProvider> system = KitNew<MenusM_SYSTEM_SETTINGS_TOP>();
    system->OnSetID(1);
    EXPECT_EQ(system->OnGetDisabledText().ToUtf8(), "Starting");
    EXPECT_EQ(system->OnGetSubTitleText().ToUtf8(), "LAN, Wi-Fi, Web Server");
    // Bit 37 is still set, yet the General entry has no disabled text: the text belongs to the
    // entry and not to the state alone.
    system->OnSetID(0);
    EXPECT_TRUE(system->OnGetDisabledText().IsEmpty());
    EXPECT_EQ(system->OnGetSubTitleText().ToUtf8(), "Language, Saving, Color Scheme, \u2026");
    // Tabs have no second line.
    const KitRef<DeviceMenuProvider> tabs = KitNew<MenusM_TOP_MENU_SLM>();
    EXPECT_TRUE(tabs->OnGetSubTitleText().IsEmpty());
}

// Checks the caption table of each listed provider from both ends, including the text that stands
// for "no such entry".
TEST_F(MenusTest, EveryProviderListsItsEntriesAndEndsAtTheTerminator)
{
    struct SList
    {
        const char* Name;
        DeviceMenuProvider* (*Make)();
        std::vector<std::string> Captions;
    };
    // The number of captions is also the expected number of entries. An empty string is a real
    // entry without a caption, as in the nine sound insulation tabs, and differs from "Name Not
    // Found", which marks an index that is no entry.
    const SList aCases[] = {
        {"TOP_MENU_SLM", make<MenusM_TOP_MENU_SLM>, {"Numerical", "X(t) Chart", "Spectrum", "SLM Settings"}},
        {"TOP_MENU_RT", make<MenusM_TOP_MENU_RT>, {"RT Spectrum", "RT Time", "Table time results", "RT Settings"}},
        {"TOP_MENU_SOUND_INS", make<MenusM_TOP_MENU_SOUND_INS>, std::vector<std::string>(9, "")},
        {"TOP_MENU_STIPA", make<MenusM_TOP_MENU_STIPA>, {"STIPA Numerical", "STIPA table", "STIPA noise", "STIPA settings"}},
        {"TOP_MENU_NOISE_CURVES", make<MenusM_TOP_MENU_NOISE_CURVES>, {"NC Live chart"}},
        {"SLM_SETTINGS", make<MenusM_SLM_SETTINGS>,
         {"Report & Logging", "Markers", "Gliding Leq Levels", "Level Statistics", "Correction values", "Display Layout",
          "Measurement Series", "CIC"}},
        {"SLM_SETTINGS_EVENTS", make<MenusM_SLM_SETTINGS_EVENTS>, {"Manual", "Level", "Periodic"}},
        {"MAIN_MENU", make<MenusM_MAIN_MENU>, {"Calibration", "Measurement Explorer", "System Settings"}},
        {"SYSTEM_SETTINGS_TOP", make<MenusM_SYSTEM_SETTINGS_TOP>,
         {"General", "Connections", "Battery", "Accessory list", "About this Device"}},
        {"LAYOUT_SETTINGS", make<MenusM_LAYOUT_SETTINGS>, {"Small", "Medium", "Large"}},
        {"PANEL_SETTINGS_MENU_TOP", make<MenusM_PANEL_SETTINGS_MENU_TOP>, {"Level", "Limit"}},
        {"RTA_SETTINGS_LEFT", make<MenusM_RTA_SETTINGS_LEFT>, {"Level", "", ""}},
        {"RT60_SETTINGS_LEFT", make<MenusM_RT60_SETTINGS_LEFT>, {"", ""}},
        {"XT_CHART_SETTINGS_LEFT", make<MenusM_XT_CHART_SETTINGS_LEFT>, {"", ""}},
    };
    for (const SList& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        const KitRef<DeviceMenuProvider> provider = c.Make();
        EXPECT_EQ(captions(provider), c.Captions);
        // The first index behind the list: SLM_SETTINGS has eight captions, so index 8 must give
        // the terminator text.
        EXPECT_EQ(provider->GetTextByEnum(static_cast<int32_t>(c.Captions.size())).ToUtf8(), "Name Not Found");
        EXPECT_EQ(provider->GetTextByEnum(-1).ToUtf8(), "Name Not Found");
    }
}

TEST_F(MenusTest, TheSoundInsulationTabsOpenTheirScreensWithTheirSubFunction)
{
    const KitRef<DeviceMenuProvider> tabs = KitNew<MenusM_TOP_MENU_SOUND_INS>();
    // Each pair is the screen and the sub-function of the tab at that index. The screens are not
    // simply 22 plus the index: tab 6 opens 28 but tab 7 opens 30, so the provider has to map
    // them.
    const std::pair<int32_t, int32_t> aScreens[] = {{22, 0}, {23, 2}, {24, 2}, {25, 2}, {26, 1}, {27, 1}, {28, 1}, {30, 0}, {31, 2}};
    for (int32_t i = 0; i < 9; ++i)
    {
        tabs->OnSetID(i);
        EXPECT_EQ(tabs->OnGetScreen(), aScreens[i].first) << i;
        EXPECT_EQ(tabs->OnGetSubMeasFunction(), aScreens[i].second) << i;
    }
    const KitRef<DeviceMenuProvider> levelMeter = KitNew<MenusM_TOP_MENU_SLM>();
    // A menu outside sound insulation answers 4, a value that none of the nine tabs above returns.
    EXPECT_EQ(levelMeter->OnGetSubMeasFunction(), 4);
}

// A provider may be given an index that is no entry. It then has to fall back to a usable screen
// and caption, and must report neither a disabling bit nor a parameter.
TEST_F(MenusTest, AnIndexOutsideTheEntriesGivesTheDefaultScreenAndTheFirstCaption)
{
    struct SDefault
    {
        const char* Name;
        DeviceMenuProvider* (*Make)();
        int32_t Screen;
        int32_t SubFunction;
        const char* Text;
    };
    const SDefault aCases[] = {
        {"SLM_SETTINGS", make<MenusM_SLM_SETTINGS>, 4, 4, "Report & Logging"},
        {"SYSTEM_SETTINGS_TOP", make<MenusM_SYSTEM_SETTINGS_TOP>, 15, 4, "General"},
        {"TOP_MENU_SLM", make<MenusM_TOP_MENU_SLM>, 1, 4, "Numerical"},
        {"TOP_MENU_RT", make<MenusM_TOP_MENU_RT>, 10, 4, "RT Spectrum"},
        {"TOP_MENU_SOUND_INS", make<MenusM_TOP_MENU_SOUND_INS>, 22, 0, ""},
        {"TOP_MENU_STIPA", make<MenusM_TOP_MENU_STIPA>, 33, 4, "STIPA Numerical"},
    };
    // With every bit set, any entry that can be disabled would report it, so the 0 expected below
    // proves that the fallback does not borrow the lock of the first entry.
    globalState(0xFFFFFFFF, 0xFFFFFFFF);
    for (const SDefault& c : aCases)
        for (int32_t iOutside : {-1, 9, 500})
        {
            SCOPED_TRACE(testing::Message() << c.Name << " entry " << iOutside);
            const KitRef<DeviceMenuProvider> provider = c.Make();
            provider->OnSetID(iOutside);
            EXPECT_EQ(provider->OnGetScreen(), c.Screen);
            EXPECT_EQ(provider->OnGetSubMeasFunction(), c.SubFunction);
            // OnGetText falls back to the first caption, unlike GetTextByEnum, which answers "Name
            // Not Found" for the same index.
            EXPECT_EQ(provider->OnGetText().ToUtf8(), c.Text);
            // No entry there to disable.
            EXPECT_EQ(provider->OnGetDisable(), 0);
            EXPECT_EQ(provider->OnGetMenuParameter(), nullptr);
        }
}

TEST_F(MenusTest, EveryMeasurementFunctionHasItsTabMenu)
{
    // The class table is global and has to be filled before the helper is asked for a provider.
    EnumsTopMenuProviderClasses = MenusTopMenuClasses();
    struct SUnchoose
    {
        // Empties the table again when the test is left, also when an ASSERT returns early, so
        // that later tests do not find these classes in it.
        ~SUnchoose() { EnumsTopMenuProviderClasses = {}; }
    } unchoose;
    DeviceMeasFunctionHelperClass* pHelper = EwGetAutoObject(DeviceMeasFunctionHelper);
    const KitRef<DeviceMenuProvider> rt = pHelper->GetMenuProvider(10);
    // Checked with ASSERT because the next line already uses the object.
    ASSERT_NE(EwCastObject<MenusM_TOP_MENU_RT>(rt), nullptr);
    EXPECT_EQ(rt->GetNumbersOfEntries(), 4);
    // Maps a screen to the exact class of its tab menu. Most rows use the first screen of a menu;
    // screen 11 shows that a screen which is not the default of any menu above still gets the
    // level meter tabs.
    const std::pair<int32_t, const KitClass*> aCases[] = {
        {1, MenusM_TOP_MENU_SLM::Class()},  {22, MenusM_TOP_MENU_SOUND_INS::Class()}, {33, MenusM_TOP_MENU_STIPA::Class()},
        {45, MenusM_TOP_MENU_NOISE_CURVES::Class()}, {11, MenusM_TOP_MENU_SLM::Class()},
    };
    for (const auto& [iScreen, pClass] : aCases)
    {
        const KitRef<DeviceMenuProvider> provider = pHelper->GetMenuProvider(iScreen);
        ASSERT_NE(provider.get(), nullptr) << iScreen;
        EXPECT_EQ(provider->GetClass(), pClass) << iScreen;
    }
}
}  // namespace
}  // namespace menus_test
