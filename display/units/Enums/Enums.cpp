/*
 * Holds the constant member tables for switches, startup, measurement functions and screens, and
 * answers the lookups shared by the table-driven enumerations. A table object starts at its
 * default id; from then on a call takes an id, finds its row by searching, and reads a text, type,
 * name or rule from it. Index lookups go the other way, from a list position to an id. Hide and
 * disable rules are read live from the device's two global state words. Screens and measurement
 * functions add properties through arrays indexed directly by id, so those arrays must stay in
 * step with the tables.
 */
#include "Enums/Enums.h"

#include "Device/Device.h"
#include "Parameters/Parameters.h"
#include "Strings/Strings.h"

namespace
{
using T = EEnumsMemberType;
// Fills the hide and disable columns of a row without rules; ruleHolds() turns this negative value
// into false.
constexpr int8_t N = kEnumsNoRule;

constexpr SEnumsMember kaOffOn[] = {
    {0, "OFF", &StringsSWITCH_IS_OFF, &StringsSWITCH_IS_OFF, T::Default, N, N},
    {1, "ON", &StringsSWITCH_IS_ON, &StringsSWITCH_IS_ON, T::Member, N, N},
};

// The text columns point to a constant instead of being null, so the text lookups return that
// constant's string and not "Name Not Found".
constexpr SEnumsMember kaCoreStartupAction[] = {
    {0, "DO_RESPOND", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "KEEP_QUIET", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};

// The wire carries noise curves as 5; GLOBAL (4) names screens of no single
// function and exists only here.
constexpr SEnumsMember kaMeasFunction[] = {
    {0, "SLM", &StringsTXT_SLM, &StringsEMPTY, T::Default, N, N},
    {1, "SOUND_INSULATION", &StringsTXT_SOUND_INSULATION, &StringsEMPTY, T::Member, N, N},
    {2, "REVERBERATION_TIME", &StringsTXT_REVERB, &StringsTXT_REVERB_SHORT, T::Member, N, N},
    {3, "STIPA", &StringsTXT_STIPA, &StringsEMPTY, T::Member, N, N},
    {4, "GLOBAL", &StringsTXT_GLOBAL, &StringsEMPTY, T::Extended, N, N},
    {5, "NOISE_CURVES", &StringsTXT_NOISE_CURVES, &StringsEMPTY, T::Member, N, N},
};
// Lists the wire functions first and GLOBAL last: index 4 gives id 5 and index 5 gives id 4. A new
// member must be added here too, or no index leads to it.
constexpr int32_t kaiMeasFunctionOrder[] = {0, 1, 2, 3, 5, 4};

constexpr SEnumsMember kaScreenHandling[] = {
    {0, "SCREEN_BACK", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "SCREEN_ALL_BACK", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};

// Has 47 rows for ids 0..47 because id 16 has none, so from id 17 on a row's position is one less
// than its id. That gap is why the table needs an explicit index order. The text and name of id 16
// come back as "Name Not Found".
constexpr SEnumsMember kaScreens[] = {
    {0, "UNDEFINED", &StringsEMPTY, &StringsEMPTY, EEnumsMemberType::Default, -1, -1},
    {1, "SLM_NUMERICAL", &StringsTXT_SCREEN_NUMERICAL, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {2, "SLM_RTA", &StringsTXT_SCREEN_RTA, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {3, "SLM_SETTINGS", &StringsTXT_SLM_SETINGS, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {4, "SLM_SETTINGS_REPORT_RECORDER", &StringsTXT_SLM_SET_REPORT_RECORDING, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {5, "SLM_SETTINGS_GLIDING_EQ", &StringsTXT_SLM_SET_GLIDING_EQ, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {6, "SLM_SETTINGS_LEVEL_STAT", &StringsTXT_SLM_SET_LEVEL_STAT, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {7, "SLM_SETTINGS_K_SET", &StringsTXT_SLM_SET_K_SET, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {8, "SLM_SETTING_LAYOUT", &StringsTXT_PANEL_MENU_LAYOUT_SETTING, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {9, "MIC_CAL", &StringsTXT_MIC_CALIBRATION, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {10, "RT_MAIN_SCREEN", &StringsTXT_REVERB, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {11, "SYSTEM_SETTINGS", &StringsTXT_SYS_SETTINGS, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {12, "SYSTEM_SETTINGS_CONNECTIONS", &StringsTXT_SYS_SETTINGS_CONNECTIONS, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {13, "SYSTEM_SETTINGS_CONNECTIONS_WIFI", &StringsTXT_SYS_CONNECTIONS_WLAN, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {14, "SYSTEM_SETTINGS_BATTERY_MANAGEMENT", &StringsTXT_BATTERY_MANAGEMENT, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {15, "SYSTEM_SETTINGS_GENERAL", &StringsTXT_SETTINGS, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {17, "SYSTEM_SETTINGS_ABOUT", &StringsTXT_SYS_SETTINGS_ABOUTTHIS, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {18, "RT_TIME", &StringsTXT_RT60_TIME_RESULTS, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {19, "RT_SETTINGS_SCREEN", &StringsTXT_RT_SETTINGS, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {20, "FILE_EXPLORER_SCREEN", &StringsTXT_MEASUREMENT_EXPLORER, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {21, "RT_TABLE_RESULTS", &StringsTXT_RT60_TABLE_RESULTS, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {22, "SOUND_INS_SLM_BAR", &StringsTXT_SOUND_INS_SLM, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {23, "SOUND_INS_RT_BAR", &StringsTXT_SOUND_INS_RT_LIVE, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {24, "SOUND_INS_RT_TIME", &StringsTXT_SOUND_INS_RT_TIME, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {25, "SOUND_INS_RT_TABLE", &StringsTXT_SOUND_INS_RT_TABLE, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {26, "SOUND_INS_RESULT_TABLE", &StringsTXT_SOUND_INS_RES_TABLE, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {27, "SOUND_INS_RESULT_CHART", &StringsTXT_SOUND_INS_RES_CHART, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {28, "SOUND_INS_SETTINGS", &StringsTXT_SOUND_INS_SETTINGS, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {29, "BOARDING_SETUP", &StringsTXT_BOARDING_SCREEN, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {30, "SOUND_INS_SETTINGS_SLM", &StringsTXT_SOUND_INS_SETTINGS, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {31, "SOUND_INS_SETTINGS_RT", &StringsTXT_SOUND_INS_SETTINGS, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {32, "SLM_XT_CHART", &StringsTXT_SLM_XT_CHART, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {33, "STIPA_NUMERICAL", &StringsTXT_STIPA_NUMERICAL, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {34, "STIPA_MF_TABLE", &StringsTXT_STIPA_MF_TABLE, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {35, "STIPA_AMBIENT_NOISE", &StringsTXT_STIPA_AMBIENT_NOISE, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {36, "STIPA_SETTINGS", &StringsTXT_STIPA_SETTINGS, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {37, "SLM_SETTINGS_EVENTS", &StringsTXT_SLM_MARKERS_CONFIG, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {38, "SLM_SETTINGS_EVENTS_MANUAL", &StringsTXT_SLM_MARKERS_MANUAL_TITLE, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {39, "SLM_SETTINGS_EVENTS_THRESHOLD", &StringsTXT_SLM_MARKERS_THRESH_TITLE, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {40, "SLM_SETTINGS_EVENTS_PERIODIC", &StringsTXT_SLM_MARKERS_PERIODIC_TITLE, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {41, "SYSTEM_SETTINGS_ACCESSORY_LIST", &StringsTXT_SCREEN_SETTINGS_ACCESSORY_LIST, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {42, "SYSTEM_SETTINGS_ACCESSORY_DETAIL", &StringsTXT_SCREEN_SETTINGS_ACCESSORY_DETAIL, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {43, "SLM_SETTING_CIC", &StringsTXT_SCREEN_SLM_CIC_SETTINGS, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {44, "SYSTEM_SETTINGS_ACCESSORY_IO", &StringsTXT_SCREEN_SETTINGS_ACCESSORY_DETAIL, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {45, "NC_LIVE_CHART", &StringsTXT_NC_SCREEN_LIVE_CHART_TITLE, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {46, "LAST_MAIN_SCREEN", &StringsEMPTY, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
    {47, "LAST_SCREEN", &StringsEMPTY, &StringsEMPTY, EEnumsMemberType::Member, -1, -1},
};
// Skips 16 as the members do: index 15 gives id 15, index 16 gives id 17 and index 46 gives id 47.
// Index 47 lies past the end and gives -1.
constexpr int32_t kaiScreensOrder[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                       17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                       33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47};

// The fixed properties of one screen. Rows carry no id of their own; the position in
// kaScreenProperties is the id, so a row inserted in the middle would shift the properties of the
// screens after it.
struct SScreen
{
    // The code that OnGetScreenType() returns; its values are listed at that method's declaration.
    int8_t i8Type;
    int8_t i8MeasFunction;
    // Set apart from 4 only for screens of function 1, where it tells which measurement the screen
    // serves: screen 23 has function 1 and sub-function 2, the reverberation time.
    int8_t i8SubMeasFunction;
    // Address of the parameter's auto object, not of the parameter itself. The table can therefore
    // be constant data, and the object is fetched only when OnGetStreamData() asks. Screens may
    // share one: 2 and 22 both use ParametersSLM_SPECTRUM_VISIBLE.
    const KitAutoObject<EnumsE_OFF_ON>* pStreamData;
};
// By screen id 0..47; id 16 is none.
const SScreen kaScreenProperties[EnumsE_SCREENS::SCREEN_ID_COUNT] = {
    {9, 4, 4, nullptr},
    {0, 0, 4, &ParametersSLM_PANEL_1_VISIBLE},
    {1, 0, 4, &ParametersSLM_SPECTRUM_VISIBLE},
    {2, 0, 4, nullptr},
    {3, 0, 4, nullptr},
    {3, 0, 4, nullptr},
    {3, 0, 4, nullptr},
    {3, 0, 4, nullptr},
    {3, 0, 4, nullptr},
    {4, 4, 4, nullptr},
    {0, 2, 4, &ParametersRT60_LIVE_VISIBLE},
    {4, 4, 4, nullptr},
    {5, 4, 4, nullptr},
    {5, 4, 4, nullptr},
    {5, 4, 4, nullptr},
    {5, 4, 4, nullptr},
    {9, 4, 4, nullptr},   // 16: no screen
    {5, 4, 4, nullptr},
    {1, 2, 4, &ParametersRT60_TIME_VISIBLE},
    {2, 2, 4, nullptr},
    {4, 4, 4, nullptr},
    {1, 2, 4, &ParametersRT60_TABLE_VISIBLE},
    {0, 1, 0, &ParametersSLM_SPECTRUM_VISIBLE},
    {1, 1, 2, &ParametersRT60_LIVE_VISIBLE},
    {1, 1, 2, &ParametersRT60_TIME_VISIBLE},
    {1, 1, 2, &ParametersRT60_TABLE_VISIBLE},
    {1, 1, 1, &ParametersSI_RATING_VISIBLE},
    {1, 1, 1, &ParametersSI_SPECTRUM_VISIBLE},
    {2, 1, 1, nullptr},
    {8, 4, 4, nullptr},
    {2, 1, 0, nullptr},
    {2, 1, 2, nullptr},
    {1, 0, 4, &ParametersSLM_XT_CHART_VISIBLE},
    {1, 3, 4, &ParametersSTIPA_NUMERIC_SCREEN_VISIBLE},
    {1, 3, 4, &ParametersSTIPA_MTF_SCREEN_VISIBLE},
    {1, 3, 4, &ParametersSTIPA_AMBIENT_NOISE_SCREEN_VISIBLE},
    {2, 3, 4, nullptr},
    {3, 0, 4, nullptr},
    {3, 0, 4, nullptr},
    {3, 0, 4, nullptr},
    {3, 0, 4, nullptr},
    {5, 4, 4, nullptr},
    {5, 4, 4, nullptr},
    {3, 0, 4, nullptr},
    {5, 4, 4, nullptr},
    {0, 5, 4, nullptr},
    {9, 4, 4, nullptr},
    {9, 4, 4, nullptr},
};
// Answers ids outside the array with the same values as rows 0 and 16: type 9, no function and no
// live data.
constexpr SScreen kNoScreen{9, 4, 4, nullptr};

// Returns a reference to constant data that lives as long as the program, so callers may read from
// it freely and need no check of their own for a bad id.
const SScreen& screen(int32_t iId)
{
    // The unsigned comparison covers both ends at once: -1 becomes 4294967295, which is not below
    // 48, and so gets kNoScreen as 48 does.
    if (static_cast<uint32_t>(iId) >= static_cast<uint32_t>(EnumsE_SCREENS::SCREEN_ID_COUNT))
        return kNoScreen;
    return kaScreenProperties[iId];
}

// Reads one bit of the device's 64 rule bits at the moment of the call, so the answer can change
// between two calls for the same member. Bit 15 tests bit 15 of GlobalStateA; bit 40 tests bit 40
// - 32 = 8 of GlobalStateB.
bool ruleHolds(int8_t i8Bit)
{
    // Must come before the shift: -1 % 32 is -1 in C++, and shifting by a negative count is
    // undefined.
    if (i8Bit < 0)
        return false;
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    const uint32_t u32Word = i8Bit < kEnumsWordB ? pDevice->GlobalStateA : pDevice->GlobalStateB;
    // The shift binds tighter than the mask, so the wanted bit is moved to position 0 first and
    // then isolated.
    return (u32Word >> (i8Bit % kEnumsWordB) & 1u) != 0;
}
}  // namespace

// The extern declarations in the header give these constants external linkage; a constexpr at
// namespace scope would otherwise be private to its source file. As they are evaluated at compile
// time, the throw in makeTable() for wrongly numbered ids stops the build.
constexpr SEnumsTable kEnumsOffOn = EnumsTable(kaOffOn);
constexpr SEnumsTable kEnumsCoreStartupAction = EnumsTable(kaCoreStartupAction);
constexpr SEnumsTable kEnumsMeasFunction = EnumsTable(kaMeasFunction, kaiMeasFunctionOrder);
constexpr SEnumsTable kEnumsScreenHandling = EnumsTable(kaScreenHandling);
constexpr SEnumsTable kEnumsScreens = EnumsTable(kaScreens, kaiScreensOrder);

KitString EnumsNameNotFound()
{
    return KitString("Name Not Found");
}

// Keeps a reference to the table and no copy, so the table must outlive the object. The file-scope
// constants do.
EnumsTableClass::EnumsTableClass(const SEnumsTable& table) : m_Table(table)
{
    NoOfEntries = table.EntryCount;
    // The starting value is an id, not an index; for a table whose default row has id 2 the object
    // starts at 2.
    OnSetID(table.DefaultId);
}

// Searches by id because position and id may differ, as they do for screens after 15. If an id
// were listed twice the first row would win. Null means no such member, and the lookups below test
// for it before they read a row.
const SEnumsMember* EnumsTableClass::member(int32_t iId) const
{
    for (int32_t i = 0; i < m_Table.MemberCount; ++i)
        if (m_Table.Members[i].Id == iId)
            return &m_Table.Members[i];
    return nullptr;
}

KitString EnumsTableClass::GetTextByEnum(int32_t iId)
{
    const SEnumsMember* p = member(iId);
    // Two cases share the fallback: an id without a row, and a row whose text pointer is null, as
    // legacy members have.
    return p && p->Text ? p->Text->Get() : EnumsNameNotFound();
}

KitString EnumsTableClass::GetTextShortByEnum(int32_t iId)
{
    const SEnumsMember* p = member(iId);
    return p && p->TextShort ? p->TextShort->Get() : EnumsNameNotFound();
}

KitString EnumsTableClass::GetTypeByEnum(int32_t iId)
{
    const SEnumsMember* p = member(iId);
    if (!p)
        return EnumsNameNotFound();
    switch (p->Type)
    {
    case T::Default:
        return StringsMEMBER_DEFAULT.Get();
    case T::Legacy:
        return StringsMEMBER_LEGACY.Get();
    case T::Extended:
        return StringsMEMBER_EXTD.Get();
    // Plain members leave the switch and get the common text below it.
    case T::Member:
        break;
    }
    return StringsMEMBER.Get();
}

bool EnumsTableClass::GetHideByEnum(int32_t iId)
{
    const SEnumsMember* p = member(iId);
    // An id without a row is answered before the device object is touched.
    return p && ruleHolds(p->HideBit);
}

bool EnumsTableClass::GetDisableByEnum(int32_t iId)
{
    const SEnumsMember* p = member(iId);
    return p && ruleHolds(p->DisableBit);
}

KitString EnumsTableClass::GetEnumName(int32_t iId)
{
    const SEnumsMember* p = member(iId);
    return p ? KitString(p->Name) : EnumsNameNotFound();
}

int32_t EnumsTableClass::GetIDByIndex(int32_t iIndex)
{
    // Bounded by the length of the index order, not by the member count, since an order may leave
    // members out. The unsigned comparison also rejects negative indexes.
    if (static_cast<uint32_t>(iIndex) >= static_cast<uint32_t>(m_Table.IndexCount))
        return -1;
    // Without an order the index is returned as the id. That is correct only because makeTable()
    // insists on ids 0..n-1 for such tables.
    return m_Table.IndexOrder ? m_Table.IndexOrder[iIndex] : iIndex;
}

int32_t EnumsE_SCREENS::OnGetScreenType()
{
    return screen(ID).i8Type;
}

int32_t EnumsE_SCREENS::OnGetMeasFunction()
{
    return screen(ID).i8MeasFunction;
}

int32_t EnumsE_SCREENS::OnGetSubMeasFunction()
{
    return screen(ID).i8SubMeasFunction;
}

// Resolves the parameter object on each call; the null test keeps screens without one, such as the
// settings pages, from dereferencing a null entry.
EnumsE_OFF_ON* EnumsE_SCREENS::OnGetStreamData()
{
    const KitAutoObject<EnumsE_OFF_ON>* pEntry = screen(ID).pStreamData;
    return pEntry ? EwGetAutoObject(*pEntry) : nullptr;
}

// By function id; GLOBAL (4) and every other id open the level meter's.
constexpr int8_t kai8FirstScreen[] = {1, 22, 10, 33, 1, 45};

int32_t EnumsE_MEAS_FUNCTION::OnGetScreen()
{
    // The fallback is written as int8_t because the template deduces one type from both the array
    // and the fallback; a plain 1 would deduce int and not compile. Function 3 opens screen 33,
    // and an id of 6 or -1 opens screen 1.
    return EnumsPropertyOf(kai8FirstScreen, ID, int8_t{1});
}

// Starts with all class pointers null, so OnGetTabMenuProvider() returns null until they are
// assigned.
SEnumsTopMenuClasses EnumsTopMenuProviderClasses{};

DeviceMenuProvider* EnumsE_MEAS_FUNCTION::OnGetTabMenuProvider()
{
    const SEnumsTopMenuClasses& classes = EnumsTopMenuProviderClasses;
    // Preset for ids 0, 4 and unknown ones. A known function replaces it even with a null class,
    // so a function whose class is unset yields null and does not fall back to the level meter's
    // menu.
    const KitClass* pClass = classes.Slm;
    switch (ID)
    {
    case 1:
        pClass = classes.SoundInsulation;
        break;
    case 2:
        pClass = classes.ReverberationTime;
        break;
    case 3:
        pClass = classes.Stipa;
        break;
    case 5:
        pClass = classes.NoiseCurves;
        break;
    default:
        break;
    }
    // The class is tested before the object is created from it; the new object is then cast to the
    // provider type callers expect.
    return pClass ? EwCastObject<DeviceMenuProvider>(EwNewObjectIndirect(pClass, 0)) : nullptr;
}
