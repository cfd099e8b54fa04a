/*
 * Answers a menu's questions about its current entry from constant tables. Each table pairs an
 * array of entries with its length and the screen and sub-function given for an index outside it.
 * A provider holds a reference to one table, and its accessors look up ID anew on each call, so
 * the provider caches nothing. Whether an entry is disabled is read from the device's two
 * global-state words at that moment. An entry's position in its array is its ID, so inserting or
 * reordering entries renumbers those that follow.
 */
#include "Menus/Menus.h"

#include "Parameters/Parameters.h"
#include "Strings/Strings.h"

#include <iterator>

namespace
{
// The global-state bits the menus name.
constexpr int8_t kNoiseMonitorFolderActive = 13;          // A13
constexpr int8_t kMeasSeriesActive = 16;                  // A16
constexpr int8_t kMeasSeriesEnabled = 18;                 // A18
// Word B bits are stored with 32 added, so B1 is 33 and B13 is 45. OnGetDisable splits the number
// again into word and bit.
constexpr int8_t kRunning = kMenusWordB + 1;              // B1
constexpr int8_t kNetworkNotAvailable = kMenusWordB + 5;  // B5
constexpr int8_t kConfigurationLocked = kMenusWordB + 8;  // B8
constexpr int8_t kLoggingIntervalOff = kMenusWordB + 13;  // B13

// One function is generated per parameter, because a function's address is a constant the tables
// can hold. The object itself is fetched only when OnGetMenuParameter calls the function.
template <auto& entry>
ParameterParameter* parameterOf()
{
    return EwGetAutoObject(entry);
}

// Taking the array by reference lets the compiler deduce n, so Count follows the entries. The
// result keeps only a pointer, so the array must outlive it, as those below do. Left out, the
// defaults are screen 0, which opens none, and sub-function 4.
template <size_t n>
constexpr SMenusTable table(const SMenusEntry (&aEntries)[n], int32_t iDefaultScreen = 0,
                            int32_t iDefaultSubFunction = 4)
{
    return {aEntries, static_cast<int32_t>(n), iDefaultScreen, iDefaultSubFunction};
}

// clang-format off
// What a series or a running measurement owns cannot be switched.
#define MENUS_SERIES_LOCKS {kConfigurationLocked, kMeasSeriesActive, kRunning, kNoiseMonitorFolderActive}

constexpr SMenusEntry kaTopMenuSlm[] = {
    {.Text = &StringsTXT_SCREEN_NUMERICAL, .Screen = 1},
    {.Text = &StringsTXT_SLM_XT_CHART, .Screen = 32},
    {.Text = &StringsTXT_SCREEN_RTA, .Screen = 2},
    {.Text = &StringsTXT_SLM_SETINGS, .Screen = 3},
};
constexpr SMenusEntry kaTopMenuRt[] = {
    {.Text = &StringsTXT_MENU_RT_SPECTRUM, .Screen = 10},
    {.Text = &StringsTXT_MENU_RT_TIME, .Screen = 18},
    {.Text = &StringsTXT_RT60_TABLE_RESULTS, .Screen = 21},
    {.Text = &StringsTXT_RT_SETTINGS, .Screen = 19},
};
// The tab bar draws these from their screens: no captions.
constexpr SMenusEntry kaTopMenuSoundIns[] = {
    {.Text = &StringsEMPTY, .Screen = 22, .SubMeasFunction = 0},
    {.Text = &StringsEMPTY, .Screen = 23, .SubMeasFunction = 2},
    {.Text = &StringsEMPTY, .Screen = 24, .SubMeasFunction = 2},
    {.Text = &StringsEMPTY, .Screen = 25, .SubMeasFunction = 2},
    {.Text = &StringsEMPTY, .Screen = 26, .SubMeasFunction = 1},
    {.Text = &StringsEMPTY, .Screen = 27, .SubMeasFunction = 1},
    {.Text = &StringsEMPTY, .Screen = 28, .SubMeasFunction = 1},
    {.Text = &StringsEMPTY, .Screen = 30, .SubMeasFunction = 0},
    {.Text = &StringsEMPTY, .Screen = 31, .SubMeasFunction = 2},
};
constexpr SMenusEntry kaTopMenuStipa[] = {
    {.Text = &StringsTXT_STIPA_NUMERICAL, .Screen = 33},
    {.Text = &StringsTXT_STIPA_MF_TABLE, .Screen = 34},
    {.Text = &StringsTXT_STIPA_AMBIENT_NOISE, .Screen = 35},
    {.Text = &StringsTXT_STIPA_SETTINGS, .Screen = 36},
};
constexpr SMenusEntry kaTopMenuNoiseCurves[] = {
    {.Text = &StringsTXT_NC_SCREEN_LIVE_CHART_TITLE, .Screen = 45},
};

// The measurement series entry, index 6, names no screen and is switched in place through its
// parameter. The markers entry lists two bits: with both set, OnGetDisable reports 18 and not 45,
// as the first match wins.
constexpr SMenusEntry kaSlmSettings[] = {
    {.Text = &StringsTXT_SLM_SET_REPORT_RECORDING, .SubTitle = &StringsTXT_MENU_SUB_REPORT_LOGGING, .Screen = 4},
    {.Text = &StringsTXT_SLM_MARKERS_CONFIG, .SubTitle = &StringsTXT_MENU_SUB_MARKERS, .Screen = 37,
     .DisableBits = {kMeasSeriesEnabled, kLoggingIntervalOff}},
    {.Text = &StringsTXT_SLM_SET_GLIDING_EQ, .SubTitle = &StringsTXT_MENU_SUB_GLIDING_EQ, .Screen = 5},
    {.Text = &StringsTXT_SLM_SET_LEVEL_STAT, .SubTitle = &StringsTXT_MENU_SUB_LEVEL_STAT, .Screen = 6},
    {.Text = &StringsTXT_SLM_SET_K_SET, .SubTitle = &StringsTXT_MENU_SUB_K_SET, .Screen = 7},
    {.Text = &StringsTXT_PANEL_MENU_LAYOUT_SETTING, .SubTitle = &StringsTXT_MENU_SUB_DISPLAY_LAYOUT, .Screen = 8,
     .DisableBits = {kConfigurationLocked}},
    {.Text = &StringsTXT_MENU_MEAS_SERIES, .SubTitle = &StringsTXT_MENU_SUB_MEAS_SERIES,
     .DisableBits = MENUS_SERIES_LOCKS, .MenuParameter = &parameterOf<ParametersSLM_MEAS_SERIES_ENABLED>},
    {.Text = &StringsTXT_MENU_CIC, .SubTitle = &StringsTXT_MENU_SUB_CIC, .Screen = 43},
};
// The series locks fill all four DisableBits slots, so no 0 ends that list and the loop stops at
// the end of the array. A fifth lock would need a larger array in SMenusEntry.
constexpr SMenusEntry kaSlmSettingsEvents[] = {
    {.Text = &StringsTXT_MENU_MARKER_MANUAL, .SubTitle = &StringsTXT_MENU_SUB_MARKER_MANUAL, .Screen = 38},
    {.Text = &StringsTXT_MENU_LEVEL, .SubTitle = &StringsTXT_MENU_SUB_MARKER_LEVEL, .Screen = 39,
     .DisableBits = MENUS_SERIES_LOCKS, .MenuParameter = &parameterOf<ParametersSLM_MARKER_LVL_ACTIVE>},
    {.Text = &StringsTXT_MENU_MARKER_PERIODIC, .SubTitle = &StringsTXT_MENU_SUB_MARKER_PERIODIC, .Screen = 40,
     .DisableBits = MENUS_SERIES_LOCKS, .MenuParameter = &parameterOf<ParametersSLM_MARKER_PERIODIC_ACTIVE>},
};
constexpr SMenusEntry kaMainMenu[] = {
    {.Text = &StringsTXT_MIC_CALIBRATION, .Screen = 9},
    {.Text = &StringsTXT_MEASUREMENT_EXPLORER, .Screen = 20},
    {.Text = &StringsTXT_SYS_SETTINGS, .Screen = 11},
};
// Connections alone has a DisabledText here, given for as long as its entry is current, whatever
// the state of B5.
constexpr SMenusEntry kaSystemSettingsTop[] = {
    {.Text = &StringsTXT_SETTINGS, .SubTitle = &StringsTXT_MENU_SUB_SYS_GENERAL, .Screen = 15},
    {.Text = &StringsTXT_SYS_SETTINGS_CONNECTIONS, .SubTitle = &StringsTXT_MENU_SUB_SYS_CONNECTIONS, .Screen = 12,
     .DisableBits = {kNetworkNotAvailable}, .DisabledText = &StringsTXT_MENU_STARTING},
    {.Text = &StringsTXT_BATTERY_MANAGEMENT, .SubTitle = &StringsTXT_MENU_SUB_SYS_BATTERY, .Screen = 14},
    {.Text = &StringsTXT_SCREEN_SETTINGS_ACCESSORY_LIST, .SubTitle = &StringsTXT_MENU_SUB_SYS_ACCESSORIES, .Screen = 41},
    {.Text = &StringsTXT_SYS_SETTINGS_ABOUTTHIS, .SubTitle = &StringsTXT_MENU_SUB_SYS_ABOUT, .Screen = 17},
};
// No entry names a screen, so OnGetScreen gives 0 for each of them and the index alone tells the
// layouts apart.
constexpr SMenusEntry kaLayoutSettings[] = {
    {.Text = &StringsTXT_MENU_LAYOUT_SMALL, .SubTitle = &StringsTXT_MENU_SUB_LAYOUT_SMALL, .DisableBits = {kConfigurationLocked}},
    {.Text = &StringsTXT_MENU_LAYOUT_MEDIUM, .SubTitle = &StringsTXT_MENU_SUB_LAYOUT_MEDIUM, .DisableBits = {kConfigurationLocked}},
    {.Text = &StringsTXT_MENU_LAYOUT_LARGE, .SubTitle = &StringsTXT_MENU_SUB_LAYOUT_LARGE, .DisableBits = {kConfigurationLocked}},
};

constexpr SMenusEntry kaPanelSettingsMenuTop[] = {
    {.Text = &StringsTXT_MENU_LEVEL},
    {.Text = &StringsTXT_MENU_LIMIT},
};
constexpr SMenusEntry kaRtaSettingsLeft[] = {
    {.Text = &StringsTXT_MENU_LEVEL, .DisableBits = {kRunning}, .MenuParameter = &parameterOf<ParametersSLM_SPECTRUM_FWTW>},
    {.Text = &StringsEMPTY},
    {.Text = &StringsEMPTY},
};
// Shared by two providers. Text is set even without a caption of its own, because OnGetText and
// GetTextByEnum follow the pointer without testing it.
constexpr SMenusEntry kaTwoUntitledTabs[] = {
    {.Text = &StringsEMPTY},
    {.Text = &StringsEMPTY},
};
// clang-format on

#undef MENUS_SERIES_LOCKS
}  // namespace

// Out of range: the first screen of each function's tab bar, the first page
// of each overview.
const SMenusTable kMenusTopMenuSlm = table(kaTopMenuSlm, 1);
const SMenusTable kMenusTopMenuRt = table(kaTopMenuRt, 10);
// The only table with a default sub-function other than 4: an index outside its nine entries gives
// screen 22 with sub-function 0, the same pair as entry 0.
const SMenusTable kMenusTopMenuSoundIns = table(kaTopMenuSoundIns, 22, 0);
const SMenusTable kMenusTopMenuStipa = table(kaTopMenuStipa, 33);
const SMenusTable kMenusTopMenuNoiseCurves = table(kaTopMenuNoiseCurves);
const SMenusTable kMenusSlmSettings = table(kaSlmSettings, 4);
const SMenusTable kMenusSlmSettingsEvents = table(kaSlmSettingsEvents);
const SMenusTable kMenusMainMenu = table(kaMainMenu);
const SMenusTable kMenusSystemSettingsTop = table(kaSystemSettingsTop, 15);
const SMenusTable kMenusLayoutSettings = table(kaLayoutSettings);
const SMenusTable kMenusPanelSettingsMenuTop = table(kaPanelSettingsMenuTop);
const SMenusTable kMenusRtaSettingsLeft = table(kaRtaSettingsLeft);
const SMenusTable kMenusRt60SettingsLeft = table(kaTwoUntitledTabs);
const SMenusTable kMenusXtChartSettingsLeft = table(kaTwoUntitledTabs);

// Only the reference is kept, so the table must live as long as the provider. The tables above
// have static storage.
MenusTableProvider::MenusTableProvider(const SMenusTable& table) : m_Table(table) {}

// The one place where an index is checked; the accessors rely on its null to choose their
// fallback. With the three entries of the main menu, 0 to 2 give an entry, while -1 and 3 give
// null.
const SMenusEntry* MenusTableProvider::entry(int32_t iId) const
{
    return iId >= 0 && iId < m_Table.Count ? &m_Table.Entries[iId] : nullptr;
}

// The result is the number of the bit that disables the entry, not just a yes or no, so a caller
// can tell the reasons apart. An index outside the table counts as enabled.
int32_t MenusTableProvider::OnGetDisable()
{
    const SMenusEntry* pEntry = entry(ID);
    if (!pEntry)
        return 0;
    const DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    for (const int8_t i8Bit : pEntry->DisableBits)
    {
        // Unused slots are zero, so the first one ends the search. Stopping at negative values too
        // keeps the shift below in range.
        if (i8Bit <= 0)
            break;
        const uint32_t u32Word = i8Bit < kMenusWordB ? pDevice->GlobalStateA : pDevice->GlobalStateB;
        // The remainder is the bit within the chosen word: 45 picks word B and 45 % 32 = 13, while
        // 18 picks word A and stays 18. The shift binds tighter than the &, so the tested bit is
        // moved down before it is masked.
        if ((u32Word >> (i8Bit % kMenusWordB) & 1u) != 0)
            return i8Bit;
    }
    return 0;
}

// Falls back to entry 0, so a table needs at least one entry.
KitString MenusTableProvider::OnGetText()
{
    const SMenusEntry* pEntry = entry(ID);
    return (pEntry ? pEntry : &m_Table.Entries[0])->Text->Get();
}

// The default serves only an index outside the table. In the SLM settings, ID 6 gives 0 because
// that entry has no screen, while ID 8, one past the end, gives 4.
int32_t MenusTableProvider::OnGetScreen()
{
    const SMenusEntry* pEntry = entry(ID);
    return pEntry ? pEntry->Screen : m_Table.DefaultScreen;
}

KitString MenusTableProvider::OnGetSubTitleText()
{
    const SMenusEntry* pEntry = entry(ID);
    return pEntry && pEntry->SubTitle ? pEntry->SubTitle->Get() : KitString();
}

// Null means either no such entry or one that switches nothing; callers must expect both.
ParameterParameter* MenusTableProvider::OnGetMenuParameter()
{
    const SMenusEntry* pEntry = entry(ID);
    return pEntry && pEntry->MenuParameter ? pEntry->MenuParameter() : nullptr;
}

// Works on the index passed in and leaves ID alone, so a caller can walk the entries without
// moving the current one. For the five system settings, 0 to 4 give captions and 5 gives the end
// mark.
KitString MenusTableProvider::GetTextByEnum(int32_t iId)
{
    const SMenusEntry* pEntry = entry(iId);
    return pEntry ? pEntry->Text->Get() : EnumsNameNotFound();
}

// Does not look at the disable bits; whether the text applies is for OnGetDisable to tell.
KitString MenusTableProvider::OnGetDisabledText()
{
    const SMenusEntry* pEntry = entry(ID);
    return pEntry && pEntry->DisabledText ? pEntry->DisabledText->Get() : KitString();
}

// In the sound insulation tab bar, ID 4 is screen 26 and gives 1, while ID 9 is past the end and
// gives the table's 0.
int32_t MenusTableProvider::OnGetSubMeasFunction()
{
    const SMenusEntry* pEntry = entry(ID);
    return pEntry ? pEntry->SubMeasFunction : m_Table.DefaultSubMeasFunction;
}

// The classes are matched to the members of SEnumsTopMenuClasses by position. Sound insulation
// comes before RT here, unlike in the provider declarations, so keep this order in step with that
// struct.
SEnumsTopMenuClasses MenusTopMenuClasses()
{
    return {MenusM_TOP_MENU_SLM::Class(), MenusM_TOP_MENU_SOUND_INS::Class(), MenusM_TOP_MENU_RT::Class(),
            MenusM_TOP_MENU_STIPA::Class(), MenusM_TOP_MENU_NOISE_CURVES::Class()};
}
