// The system, user-interface, popup, time-zone and result-code enumerations
// by the family's common rules, and the texts that the screens show of them.
#include "Enums/Enums.h"

#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace enums_family_test
{
namespace
{
// One row of expectations per class. Two tests walk the whole table, so a class gets the common
// checks by a row here and needs no test of its own.
struct SClass
{
    const char* pszName;                 // the class without "EnumsE_"
    // A plain function pointer: lambdas without captures convert to it, and the static_cast in
    // CLASS gives them all the same return type.
    ParameterTypeEnum* (*pfnNew)();
    int32_t iCount;                      // members
    int32_t iDefault;                    // the id a new object holds
    int32_t iLastId;                     // the highest id
};

// CLASS(HW_KEY, 3, 0, 2) becomes the string "HW_KEY", a lambda around KitNew<EnumsE_HW_KEY>() and
// the three numbers. One argument feeds both the expected name and the class that is built, so the
// two cannot drift apart.
#define CLASS(Name, Count, Default, LastId) \
    {#Name, [] { return static_cast<ParameterTypeEnum*>(KitNew<EnumsE_##Name>()); }, Count, Default, LastId}

// Ids run without a gap where LastId is Count - 1. Two rows differ: POPUP_WINDOW spans 72 ids of
// which 15..27 are unused, 72 - 13 = 59, and REMOTE_RESPONSE_ERROR spans 59 ids without id 10,
// which leaves 58.
const SClass kaClasses[] = {
    CLASS(BOOLEAN, 2, 0, 1),
    CLASS(SHUT_DOWN_ACTION, 4, 0, 3),
    CLASS(WORKING_MESSAGE, 5, 0, 4),
    CLASS(HPJACK_STATUS, 2, 0, 1),
    CLASS(GPS_STATUS_UI, 3, 0, 2),
    CLASS(APPERANCE_LANGUAGE, 7, 0, 6),
    CLASS(APPERANCE_COLOR_SCHEME, 3, 0, 2),
    CLASS(DECIMAL_SEPARATOR, 2, 0, 1),
    CLASS(KEYBOARD_LAYOUT, 3, 0, 2),
    CLASS(DISPLAY_BRIGHTNESS, 7, 4, 6),
    CLASS(DISPLAY_OFF_TIMES, 7, 1, 6),
    CLASS(POWER_SOURCE, 3, 0, 2),
    CLASS(CHARGING_STATUS, 6, 0, 5),
    CLASS(STATE_OF_CHARGE_INFO, 3, 0, 2),
    CLASS(BATTERY_EXCEPTIONS, 8, 0, 7),
    CLASS(BATTERY_TEMPERATURE_EXCEPTION, 5, 0, 4),
    CLASS(STORAGE_DEVICE_TYPE, 3, 0, 2),
    CLASS(DISK_DEVICE_STATE, 8, 0, 7),
    CLASS(EXPLORER_ENTRY_TYPE, 9, 0, 8),
    CLASS(EXPLORER_ENTRY_SORT_TYPE, 4, 0, 3),
    CLASS(EXPLORER_ENTRY_ACTION, 8, 0, 7),
    CLASS(CLOUD_FILE_SYNC_STATUS, 4, 0, 3),
    CLASS(FW_UPDATE_STATUS_UI, 15, 0, 14),
    CLASS(FW_UPDATE_BUTTON_STATUS, 5, 0, 4),
    CLASS(FW_UPDATE_LOCK_STATUS, 3, 0, 2),
    CLASS(NETWORK_CONFIG_MODE, 2, 0, 1),
    CLASS(NM_ACTIVE_CONNECTION_STATE, 13, 0, 12),
    CLASS(NM_ICON_STATE, 8, 0, 7),
    CLASS(NM_INTERNET_STATUS, 2, 0, 1),
    CLASS(NM_QOR_CONNECT_STATUS, 3, 0, 2),
    CLASS(WIFI_SECURITY, 8, 0, 7),
    CLASS(WIFI_SIGNAL_STRENGTH, 4, 0, 3),
    CLASS(ACCESSORY_DEVICE_TYPE, 6, 0, 5),
    CLASS(ACCESSORY_EXPLORER_ENTRY_ACTION, 1, 0, 0),
    CLASS(ACCESSORY_DETAILED_VIEW_ITEM, 26, 0, 25),
    CLASS(POPUPS, 172, 0, 171),
    CLASS(POPUP_WINDOW, 59, 0, 71),
    CLASS(POPUP_BUTTON, 12, 1, 11),
    CLASS(HW_KEY, 3, 0, 2),
    CLASS(TIME_ZONE, 374, 0, 373),
    CLASS(REMOTE_RESPONSE_ERROR, 58, 0, 58),
};
#undef CLASS

class EnumsFamilyTest : public ::testing::Test
{
protected:
    // Holds one object at a time: storing the next one gives up the reference to the previous, so
    // a pointer from an earlier call must not be used after it. The loops below are done with an
    // object by then.
    ParameterTypeEnum* keep(ParameterTypeEnum* p)
    {
        m_Keep = p;
        return p;
    }

    // Declared before m_Keep and so destroyed after it: the last object is released while the
    // harness still exists.
    KitHarness m_Kit;
    KitRef<ParameterTypeEnum> m_Keep;
};

TEST_F(EnumsFamilyTest, EveryClassStartsAtItsDefaultAndListsItsMembers)
{
    for (const SClass& c : kaClasses)
    {
        // All classes run through the same lines, so this trace is what tells which one a failure
        // belongs to.
        SCOPED_TRACE(c.pszName);
        ParameterTypeEnum* p = keep(c.pfnNew());
        EXPECT_EQ(std::string(p->GetClass()->TypeName), std::string("Enums::E_") + c.pszName);
        EXPECT_EQ(p->ID, c.iDefault);
        EXPECT_EQ(p->NoOfEntries, c.iCount);
        EXPECT_EQ(p->GetNumbersOfValidEntry(), c.iCount);
        EXPECT_EQ(p->GetTypeByEnum(c.iDefault), KitString("MEMBER_DEFAULT"));
        // The index order lists every member once; every other id is none.
        std::set<int32_t> listed;
        for (int32_t iIndex = 0; iIndex < c.iCount; ++iIndex)
        {
            const int32_t iId = p->GetIDByIndex(iIndex);
            // An id out of range ends the test before the lookups below are made with it.
            ASSERT_GE(iId, 0) << iIndex;
            ASSERT_LE(iId, c.iLastId) << iIndex;
            EXPECT_NE(p->GetEnumName(iId), KitString("Name Not Found")) << iId;
            // Just one id may carry MEMBER_DEFAULT: for DISPLAY_BRIGHTNESS that is id 4, while
            // 0..3, 5 and 6 must give MEMBER.
            EXPECT_EQ(p->GetTypeByEnum(iId), KitString(iId == c.iDefault ? "MEMBER_DEFAULT" : "MEMBER")) << iId;
            EXPECT_FALSE(p->GetHideByEnum(iId)) << iId;
            // insert reports false for an id already present. With iCount indexes and no repeat,
            // the listing holds iCount different ids.
            EXPECT_TRUE(listed.insert(iId).second) << "listed twice: " << iId;
        }
        // For BOOLEAN these are the indexes -1, 2 and 3: all outside the listing, and answered
        // with -1 rather than with the nearest entry.
        for (int32_t iIndex : {-1, c.iCount, c.iCount + 1})
            EXPECT_EQ(p->GetIDByIndex(iIndex), -1) << iIndex;
        // Directly below, directly above and far above the range; 1000 is outside even for
        // TIME_ZONE, whose last id 373 is the highest in the table.
        for (int32_t iId : {-1, c.iLastId + 1, 1000})
        {
            SCOPED_TRACE(iId);
            EXPECT_EQ(p->GetTextByEnum(iId), KitString("Name Not Found"));
            EXPECT_EQ(p->GetTextShortByEnum(iId), KitString("Name Not Found"));
            EXPECT_EQ(p->GetTypeByEnum(iId), KitString("Name Not Found"));
            EXPECT_EQ(p->GetEnumName(iId), KitString("Name Not Found"));
            EXPECT_FALSE(p->GetHideByEnum(iId));
            EXPECT_FALSE(p->GetDisableByEnum(iId));
        }
        // Without global state set nothing is disabled.
        for (int32_t iId = 0; iId <= c.iLastId; ++iId)
            EXPECT_FALSE(p->GetDisableByEnum(iId)) << iId;
    }
}

TEST_F(EnumsFamilyTest, ClassesInIdOrderListIdIAtIndexI)
{
    for (const SClass& c : kaClasses)
    {
        // A class with unused ids cannot have id i at index i throughout: POPUP_WINDOW has 71 !=
        // 59 - 1 and is left out, TIME_ZONE has 373 == 374 - 1 and is checked in full.
        if (c.iLastId != c.iCount - 1)
            continue;
        SCOPED_TRACE(c.pszName);
        ParameterTypeEnum* p = keep(c.pfnNew());
        for (int32_t i = 0; i < c.iCount; ++i)
            EXPECT_EQ(p->GetIDByIndex(i), i);
    }
}

TEST_F(EnumsFamilyTest, TextsAreTheScreensTexts)
{
    struct SCase
    {
        ParameterTypeEnum* (*pfnNew)();
        int32_t iId;
        const char* pszName;
        const char16_t* pszText;
        const char16_t* pszShort;
    };
#define NEW(Name) [] { return static_cast<ParameterTypeEnum*>(KitNew<EnumsE_##Name>()); }
    // Texts are compared exactly as stored: § and the doubled %% stay unformatted, and trailing
    // blanks count, as in "Pre charging ". An empty short text means the member is known but has
    // none; "Name Not Found" is the answer for unknown ids.
    const SCase aCases[] = {
        {NEW(BOOLEAN), 1, "TRUE", u"true", u""},
        {NEW(SHUT_DOWN_ACTION), 3, "ALSA_ERROR", u"ALSA Shutdown", u""},
        {NEW(WORKING_MESSAGE), 1, "SAVING", u"SAVING", u""},
        {NEW(APPERANCE_LANGUAGE), 2, "FRENCH", u"Français", u""},
        {NEW(APPERANCE_LANGUAGE), 5, "CHINESE", u"简体中文", u""},
        {NEW(APPERANCE_LANGUAGE), 6, "KOREAN", u"한국어", u""},
        {NEW(APPERANCE_COLOR_SCHEME), 2, "BLUE_LIGHT", u"light", u""},
        {NEW(DECIMAL_SEPARATOR), 1, "COMMA", u",", u","},
        {NEW(KEYBOARD_LAYOUT), 2, "AZERTY", u"Français - AZERTY", u"Français"},
        {NEW(DISPLAY_BRIGHTNESS), 4, "LEVEL_5", u"", u""},
        {NEW(DISPLAY_OFF_TIMES), 0, "SECONDS5", u"5\"", u"5\""},
        {NEW(DISPLAY_OFF_TIMES), 5, "HOURS1", u"60'", u"60'"},
        {NEW(DISPLAY_OFF_TIMES), 6, "NEVER", u"never", u"never"},
        {NEW(POWER_SOURCE), 0, "NONE", u"None", u"-"},
        {NEW(POWER_SOURCE), 2, "WALL_ADAPTER", u"Power Adapter", u"Wall"},
        {NEW(CHARGING_STATUS), 0, "NO", u"", u"No charg"},
        {NEW(CHARGING_STATUS), 4, "WARNING", u"Warning", u"Warning"},
        {NEW(CHARGING_STATUS), 5, "PRECHARGE", u"Pre charging ", u"Pre charging "},
        {NEW(STATE_OF_CHARGE_INFO), 2, "CRITICAL", u"Critical battery charge", u""},
        {NEW(BATTERY_EXCEPTIONS), 0, "NOEXCEPTION", u"", u""},
        {NEW(BATTERY_EXCEPTIONS), 7, "PACKCODE_IS_NEWER_EXCP", u"Battery pack not supported.\nUpdate Zel firmware!", u""},
        {NEW(BATTERY_TEMPERATURE_EXCEPTION), 3, "NO_CHARGE_TMAX", u"Temperature too high for battery charging ", u""},
        {NEW(STORAGE_DEVICE_TYPE), 2, "SDCARD", u"SdCard", u""},
        {NEW(DISK_DEVICE_STATE), 7, "FORMATTING", u"", u""},
        {NEW(EXPLORER_ENTRY_TYPE), 8, "STIPA", u"", u""},
        {NEW(EXPLORER_ENTRY_SORT_TYPE), 0, "BY_NAME", u"by name", u""},
        {NEW(EXPLORER_ENTRY_ACTION), 7, "RESTRICTED_DELETE", u"", u""},
        {NEW(CLOUD_FILE_SYNC_STATUS), 3, "RCLONE_FAIL", u"", u""},
        {NEW(FW_UPDATE_STATUS_UI), 3, "DOWNLOADING", u"Downloading firmware §%%", u""},
        {NEW(FW_UPDATE_STATUS_UI), 9, "READY_TO_INSTALL_BATTERY_LOW", u"Battery charge < 10%%\nConnect power supply", u""},
        {NEW(FW_UPDATE_STATUS_UI), 14, "FW_UPDATE_IS_LOCKED", u"Firmware update disabled", u""},
        {NEW(FW_UPDATE_BUTTON_STATUS), 0, "INVISIBLE", u" ", u""},
        {NEW(FW_UPDATE_LOCK_STATUS), 2, "LOCKABLE", u"", u""},
        {NEW(NETWORK_CONFIG_MODE), 1, "STATIC", u"static", u""},
        {NEW(NM_ACTIVE_CONNECTION_STATE), 2, "UNAVAILABLE", u"off", u""},
        {NEW(NM_ACTIVE_CONNECTION_STATE), 8, "IP_CHECK", u"IP Config", u""},
        {NEW(NM_ICON_STATE), 7, "MOBILE_POOR", u"", u""},
        {NEW(NM_INTERNET_STATUS), 0, "DISCONNECTED", u"---", u""},
        {NEW(NM_QOR_CONNECT_STATUS), 2, "THROTTLED", u"Limited", u""},
        {NEW(WIFI_SECURITY), 3, "WPA2WPA3", u"WPA2/WPA3", u""},
        {NEW(WIFI_SIGNAL_STRENGTH), 3, "WIFI_POOR", u"", u""},
        {NEW(ACCESSORY_DEVICE_TYPE), 5, "NOISE_LOCATOR", u"Noise Locator RI1", u""},
        {NEW(ACCESSORY_EXPLORER_ENTRY_ACTION), 0, "SHOW_DETAILS", u"", u""},
        {NEW(ACCESSORY_DETAILED_VIEW_ITEM), 17, "DIGITAL_IO_IN_OUT", u"In[1..4] / Out[1..4]", u""},
        {NEW(ACCESSORY_DETAILED_VIEW_ITEM), 25, "RAIN_SCORE", u"Rain Score", u""},
    };
#undef NEW
    for (const SCase& c : aCases)
    {
        ParameterTypeEnum* p = keep(c.pfnNew());
        SCOPED_TRACE(std::string(p->GetClass()->TypeName) + " " + c.pszName);
        EXPECT_EQ(p->GetEnumName(c.iId), KitString(c.pszName));
        EXPECT_EQ(p->GetTextByEnum(c.iId), KitString(c.pszText));
        EXPECT_EQ(p->GetTextShortByEnum(c.iId), KitString(c.pszShort));
        // OnGetText takes no id and answers for the one the object holds, so the id is set first.
        // The lookups above get theirs as an argument and work while the object still holds its
        // default.
        p->OnSetID(c.iId);
        EXPECT_EQ(p->OnGetText(), KitString(c.pszText));
    }
}

// The texts have no translations yet: every language shows the English one.
TEST_F(EnumsFamilyTest, ALanguageWithoutItsVariantShowsTheEnglishText)
{
    KitRef<EnumsE_POWER_SOURCE> source = KitNew<EnumsE_POWER_SOURCE>();
    KitRef<EnumsE_TIME_ZONE> zone = KitNew<EnumsE_TIME_ZONE>();
    for (int32_t iLanguage : {1, 5, 6})
    {
        // Both objects were built before the first switch, so the texts are read by objects older
        // than the language in force.
        KitSetLanguage(iLanguage);
        EXPECT_EQ(source->GetTextByEnum(2), KitString("Power Adapter")) << iLanguage;
        EXPECT_EQ(zone->GetTextByEnum(289), KitString("Europe/Berlin")) << iLanguage;
    }
    // Puts the language back to 0 for whatever runs next. The checks above are EXPECTs, so a
    // mismatch does not skip this line.
    KitSetLanguage(0);
}
}  // namespace
}  // namespace enums_family_test
