/*
 * Checks the table of parameter defaults from three sides: the accessors that read a default as a
 * word, a float, a pointer or a byte copy, the size and class of the object behind each entry, and
 * the values themselves. One member number indexes the name table, the data-type table and the
 * table of default objects, so the checks read these tables side by side. Members from DFLT_N
 * upwards have no default object, and the accessors must still answer for them. Enumerated
 * defaults are turned back into text by their data type and compared with a keyword.
 */
#include "CParams.h"
#include "DefaultValue.h"
#include "DefaultValueObjects.h"
#include "ParamDataTypes.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <typeinfo>

namespace default_value_test
{

using namespace Qor_Engine;

namespace
{
// The cast is needed because DFLT_N is a count and not a parameter. Valid indices of the default
// table run from 0 to 414.
constexpr auto BEYOND = static_cast<CParams::Enum>(CParams::DFLT_N);  // 415, the first member without a default

unsigned int dataTypeSize(unsigned int member)
{
    // Two lookups: the member gives its data-type index, and that index gives the type object.
    // Neither step is checked here, so the member must lie inside the data-type table.
    return CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[member])->getSizeOfBasicType();
}

// The class-name rule, written independently of the generated names: each
// part of the parameter's name between underscores, first letter upper case,
// the rest lower case.
std::string dvoClassName(const std::string& strParamName)
{
    std::string strName = "CDvo";
    bool bWordStart = true;
    for (char c : strParamName)
    {
        // An underscore is dropped and only marks the next character as the start of a part.
        // SLM_GLIDLEQ_1 thus becomes CDvoSlmGlidleq1.
        if (c == '_')
        {
            bWordStart = true;
            continue;
        }
        // A digit uses up the word start without changing, so the letter behind it is lowered:
        // STIPA_AN_SPEC_8K ends in Spec8k, not Spec8K. The casts to unsigned char matter because
        // toupper and tolower are undefined for negative character values.
        strName += static_cast<char>(bWordStart ? std::toupper(static_cast<unsigned char>(c))
                                                : std::tolower(static_cast<unsigned char>(c)));
        bWordStart = false;
    }
    return strName;
}
}  // namespace

TEST(DefaultValueAccessors, ReadTheFirstWordTheFloatThePointerAndTheBytes)
{
    // The word accessor returns the first four bytes of a default as an unsigned number, whatever
    // its type. For an enumerated parameter that is the member number, as with 283 for the time
    // zone.
    EXPECT_EQ(CDefaultValue::get(CParams::UNITS_LEVEL_HYSTERESIS), 1u);
    EXPECT_EQ(CDefaultValue::get(CParams::UNDEF), 18u);
    EXPECT_EQ(CDefaultValue::get(CParams::PARAM_REQUEST), 45u);  // SENSOR_MODEL_SELECT
    EXPECT_EQ(CDefaultValue::get(CParams::TIME_ZONE), 283u);
    EXPECT_EQ(CDefaultValue::get(CParams::SLM_TIMER_SET_REPEAT), 1800000u);
    EXPECT_EQ(CDefaultValue::get(CParams::SENSOR_CALIB_TIME_UPPER), 0x7FFFFFFFu);

    // Exact comparison is sound here, since both sides are the same literal rounded to the nearest
    // float and no arithmetic is done on them.
    EXPECT_EQ(CDefaultValue::getFloat(CParams::SENSOR_SENSITIVITY), 0.02f);
    EXPECT_EQ(CDefaultValue::getFloat(CParams::STIPA_AN_SPEC_250), 80.5f);
    EXPECT_EQ(CDefaultValue::getFloat(CParams::SENSOR_CALIBRATOR_LEVEL), 114.0f);
    // The undefined float is minus zero. Compared as floats it would also equal a plain 0.0, so
    // the test looks at the bits.
    EXPECT_EQ(std::bit_cast<uint32_t>(CDefaultValue::getFloat(CParams::SENSOR_FACTORY_SENSITIVITY)), 0x80000000u);

    // A text default: the characters, then zeros up to the text size.
    const auto* pText = static_cast<const char*>(CDefaultValue::getPtr(CParams::FW_VERSION_STR));
    // An assertion that ends the test, because the comparison below would otherwise read through a
    // null pointer.
    ASSERT_NE(pText, nullptr);
    // The empty braces zero the whole array, so after the copy it holds 7 characters and 109
    // zeros. Comparing all 116 bytes proves the padding as well as the text.
    std::array<char, 116> aExpected{};
    std::memcpy(aExpected.data(), "unknown", 7);
    EXPECT_EQ(std::memcmp(pText, aExpected.data(), aExpected.size()), 0);
    // Building the expected word from the characters themselves keeps the check independent of the
    // machine's byte order.
    const uint32_t u32FirstChars = std::bit_cast<uint32_t>(std::array<char, 4>{'u', 'n', 'k', 'n'});
    EXPECT_EQ(CDefaultValue::get(CParams::FW_VERSION_STR), u32FirstChars);

    // The undefined double: high word 0x80000000, low word 0.
    uint64_t u64Latitude = 0x0123456789ABCDEFull;
    // The variable starts with a pattern that has no zero half, so a copy of only 4 of the 8 bytes
    // would leave part of it behind and fail.
    CDefaultValue::get(CParams::GPS_LATITUDE, &u64Latitude, 8);
    EXPECT_EQ(u64Latitude, 0x8000000000000000ull);
    // As a number the undefined double equals 0.0, and just the sign bit tells the two apart. Code
    // that asks for "undefined" must therefore look at the sign or the bits, not compare with
    // zero.
    EXPECT_EQ(std::bit_cast<double>(u64Latitude), 0.0);
    EXPECT_TRUE(std::signbit(std::bit_cast<double>(u64Latitude)));

    int64_t i64PushLock = 0;
    CDefaultValue::get(CParams::PUSH_LOCK_TIME, &i64PushLock, 8);
    EXPECT_EQ(i64PushLock, 0x7FFFFFFFFFFFFFFFll);
}

TEST(DefaultValueAccessors, AnswerNeutrallyBeyondTheTableAndNeverCopyPastADefault)
{
    // Without a default the word accessor answers 0x7FFFFFFF, the float accessor minus zero and
    // the pointer accessor null. The word answer is not unique: SENSOR_CALIB_TIME_UPPER has the
    // same number as its real default, so it cannot serve as a test for a missing one.
    EXPECT_EQ(CDefaultValue::get(BEYOND), 0x7FFFFFFFu);
    EXPECT_EQ(CDefaultValue::get(CParams::NC_RESULT_NAME), 0x7FFFFFFFu);
    EXPECT_EQ(std::bit_cast<uint32_t>(CDefaultValue::getFloat(static_cast<CParams::Enum>(500))), 0x80000000u);
    EXPECT_EQ(CDefaultValue::getPtr(BEYOND), nullptr);

    // The copying accessor reports nothing when there is no default; it leaves the destination as
    // it was. A caller has to set its variable beforehand or it will read whatever was there.
    uint32_t u32Untouched = 0xA5A5A5A5u;
    CDefaultValue::get(BEYOND, &u32Untouched, 4);
    EXPECT_EQ(u32Untouched, 0xA5A5A5A5u);

    // Asking for 200 bytes of a 116-byte text copies the text and stops.
    std::array<uint8_t, 200> aBuffer;
    // A non-zero filler separates the bytes written as zero padding from those never touched. The
    // text fills bytes 0 to 8, its zeros run to byte 115, and from byte 116 on the filler must
    // survive although 200 bytes were asked for.
    aBuffer.fill(0xEE);
    CDefaultValue::get(CParams::PROJECT_NAME_SAVE, aBuffer.data(), aBuffer.size());
    EXPECT_STREQ(reinterpret_cast<const char*>(aBuffer.data()), "MyProject");
    EXPECT_EQ(aBuffer[115], 0);
    EXPECT_EQ(aBuffer[116], 0xEE);
    EXPECT_EQ(aBuffer[199], 0xEE);
}

TEST(DefaultValueTable, EachDefaultHasItsParametersSizeAndTheSizesAddUp)
{
    // Counts how many defaults there are of each size, to be compared as a whole after the loop.
    std::map<unsigned int, unsigned int> sizeCounts;
    for (unsigned int m = 0; m < CParams::DFLT_N; ++m)
    {
        const CDefaultValBase* pDflt = CParams::m_peDefaultValueObjTable[m];
        // A missing object ends the test here, before getSize is called on it.
        ASSERT_NE(pDflt, nullptr) << CParams::m_pi8ParamNameTable[m];
        // Payload types that are still stand-ins report their size too.
        EXPECT_EQ(pDflt->getSize(), dataTypeSize(m)) << CParams::m_pi8ParamNameTable[m];
        ++sizeCounts[pDflt->getSize()];
    }
    // The counts add up to 379 + 4 + 31 + 1 = 415, which is DFLT_N. A new default changes one of
    // these numbers, and one whose size changes moves from one count to another.
    const std::map<unsigned int, unsigned int> expected = {{4, 379}, {8, 4}, {116, 31}, {500, 1}};
    EXPECT_EQ(sizeCounts, expected);
}

TEST(DefaultValueTable, EntryOfEachMemberIsTheObjectNamedAfterIt)
{
    for (unsigned int m = 0; m < CParams::DFLT_N; ++m)
    {
        // The expected class comes from the parameter's name alone, so two swapped table entries
        // are found even if both have the same size and value.
        const std::string strClass = dvoClassName(CParams::m_pi8ParamNameTable[m]);
        // The mangled name of Qor_Engine::<class> ends in <length><class>E.
        const CDefaultValBase& object = *CParams::m_peDefaultValueObjTable[m];
        // The table holds base pointers. Applying typeid to the dereferenced object gives its real
        // class, which works because the base class has virtual methods.
        const std::string strMangled = typeid(object).name();
        // For UNITS_NONE the tail is 13CDvoUnitsNoneE. The length in front keeps a longer class
        // name with the same ending from passing.
        const std::string strTail = std::to_string(strClass.size()) + strClass + "E";
        // The size test must come first: with a mangled name shorter than the tail, the unsigned
        // subtraction would wrap round and compare would throw.
        EXPECT_TRUE(strMangled.size() >= strTail.size() &&
                    strMangled.compare(strMangled.size() - strTail.size(), strTail.size(), strTail) == 0)
            << "member " << m << ": " << strMangled << " is not " << strClass;
    }
    // The rule's own examples.
    EXPECT_EQ(&DvoUnitsNone, CParams::m_peDefaultValueObjTable[CParams::UNITS_NONE]);
    EXPECT_EQ(&DvoSlmGlidleq1, CParams::m_peDefaultValueObjTable[CParams::SLM_GLIDLEQ_1]);
    EXPECT_EQ(&DvoStipaAnSpec8k, CParams::m_peDefaultValueObjTable[CParams::STIPA_AN_SPEC_8K]);
    EXPECT_EQ(&DvoRt60Screen, CParams::m_peDefaultValueObjTable[CParams::RT60_SCREEN]);
    // Value and size are static members of each default's class, so they can be read without going
    // through the table or an object.
    EXPECT_EQ(CDvoStipaAnSpec8k::m_Data, 56.0f);
    EXPECT_EQ(CDvoUnitsNone::m_Size, 4u);
}

TEST(DefaultValueTable, RecordsTextsAndReservedMembersHoldTheirValues)
{
    // The size is that of the whole payload and not of the text: 116 bytes for an ordinary text
    // and 500 for the long one.
    struct STextCase
    {
        CParams::Enum eMember;
        const char* pszText;
        unsigned int u32Size;
    };
    const STextCase aTexts[] = {
        {CParams::FW_VERSION, "", 116},
        {CParams::SERIAL_NO_STRING, "B7R-XXXXX-YY", 116},
        {CParams::SLM_MARKER_BUTTON_6_NAME, "Zel Marker 6", 116},
        {CParams::CONFIG_LOAD_PARSER_ERROR_TEXT, "X", 116},
        {CParams::DOTNETSVR_STATUS_STRING, "Offline", 116},
        {CParams::DOTNETSVR_NXR_STATUS_STRING, "", 500},
    };
    for (const STextCase& c : aTexts)
    {
        SCOPED_TRACE(CParams::m_pi8ParamNameTable[c.eMember]);
        const auto* pText = static_cast<const char*>(CDefaultValue::getPtr(c.eMember));
        ASSERT_NE(pText, nullptr);
        EXPECT_STREQ(pText, c.pszText);
        // Starts at the terminating zero and runs to the end of the payload, so no stray bytes can
        // follow the text. For "Offline" that is bytes 7 to 115; for an empty text it is the whole
        // payload.
        for (unsigned int i = static_cast<unsigned int>(std::strlen(c.pszText)); i < c.u32Size; ++i)
            ASSERT_EQ(pText[i], 0) << "byte " << i;
    }

    std::array<uint8_t, 8> aResponse;
    // Filled with ones first, so the zeros expected below must have been written by the call.
    aResponse.fill(0xFF);
    CDefaultValue::get(CParams::REMOTE_SET_RESPONSE, aResponse.data(), 8);
    EXPECT_EQ(aResponse, (std::array<uint8_t, 8>{}));

    for (CParams::Enum eReserved : {CParams::RESERVED_70, CParams::RESERVED_71, CParams::RESERVED_356})
    {
        // A reserved member still has a real default object, a 4-byte zero, so that the table has
        // no gaps and later members keep their index.
        EXPECT_EQ(CDefaultValue::get(eReserved), 0u);
        EXPECT_EQ(CParams::m_peDefaultValueObjTable[eReserved]->getSize(), 4u);
    }

    // The identifier of the generated tables: 32 lower-case hexadecimal digits.
    const std::string strVersion = static_cast<const char*>(CDefaultValue::getPtr(CParams::GENERATED_CODE_VERSION));
    EXPECT_EQ(strVersion.size(), 32u);
    for (char c : strVersion)
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f')) << strVersion;
}

// Enumerated defaults are internal members: the member each one holds must be
// the member whose text the table of defaults names. Defaults named by a
// configuration keyword only are left out here: those keywords belong to the
// system-service and remote-service builds of the sets.
TEST(DefaultValueTable, EnumeratedDefaultsAreTheMembersTheirKeywordsName)
{
    // Pairs a parameter with the text its default must show. The expected value is given as text,
    // so a renumbered set is caught even when the stored number has not changed.
    struct SKeywordCase
    {
        CParams::Enum eMember;
        const char* pszKeyword;
    };
    // clang-format off
    const SKeywordCase aCases[] = {
    {CParams::MEAS_FUNCTION, "SLM"},
    {CParams::NM_WEB_HIDE_IN_LOCAL_NETWORK, "off"},
    {CParams::NM_CONNECTION_WATCHDOG_ACTIVE, "off"},
    {CParams::SENSOR_SENSITIVITY_SOURCE, "Please calibrate!"},
    {CParams::SENSOR_FACTORY_SENSITIVITY_SOURCE, "Please calibrate!"},
    {CParams::SENSOR_USER_SENSITIVITY_SOURCE, "Please calibrate!"},
    {CParams::SENSOR_ACCESSORY_CORRECTION, "No Accessory"},
    {CParams::SENSOR_SOUND_FIELD_CORRECTIONS, "Free Field"},
    {CParams::DISPLAY_BRIGHTNESS_AUTO, "true"},
    {CParams::WEB_OFF_ON, "off"},
    {CParams::PHANTOM_POWER, "on"},
    {CParams::TIME_ZONE, "UTC"},
    {CParams::TRIGGER_POWER_LOSS_MEAS_RESUME, "false"},
    {CParams::LOCK_PASSWORD, "false"},
    {CParams::ONBOARDING_COMPLETED, "false"},
    {CParams::SOH_CLOCK_SOURCE_STATUS, "Internal"},
    {CParams::SLM_AUTO_RUN, "off"},
    {CParams::SLM_SPECTRUM_SIGNAL_SELECT_DASH, "eq"},
    {CParams::SLM_SPECTRUM_SIGNAL_SELECT_BAR, "live"},
    {CParams::SLM_PANEL_1_SIGNAL, "LAF"},
    {CParams::SLM_PANEL_1_LIMIT_ON, "off"},
    {CParams::SLM_PANEL_2_SIGNAL, "LAeq"},
    {CParams::SLM_PANEL_2_LIMIT_ON, "off"},
    {CParams::SLM_PANEL_3_SIGNAL, "LCPK"},
    {CParams::SLM_PANEL_3_LIMIT_ON, "off"},
    {CParams::SLM_PANEL_4_SIGNAL, "LAFmin"},
    {CParams::SLM_PANEL_4_LIMIT_ON, "off"},
    {CParams::SLM_PANEL_5_SIGNAL, "LAFmax"},
    {CParams::SLM_PANEL_5_LIMIT_ON, "off"},
    {CParams::SLM_LIMIT_DB_SIGNAL_1, "LAF"},
    {CParams::SLM_LIMIT_DB_SIGNAL_2, "LAeq"},
    {CParams::SLM_LIMIT_DB_SIGNAL_3, "LCPK"},
    {CParams::SLM_LIMIT_DB_SIGNAL_4, "LAFmin"},
    {CParams::SLM_LIMIT_DB_SIGNAL_5, "LAFmax"},
    {CParams::SLM_TRAFFIC_LIGHT_ON, "off"},
    {CParams::SLM_XT_CHART_GRAPH_1_SIGNAL, "LAF"},
    {CParams::SLM_XT_CHART_GRAPH_2_SIGNAL, "---"},
    {CParams::SLM_K_SET_K2_SELECT, "LCPK"},
    {CParams::SLM_RECORDING_ON, "on"},
    {CParams::SLM_RECORDING_UTC_IN_TEXT_FILES, "off"},
    {CParams::SLM_RECORDING_SIGNAL_SEL_1, "LAeq"},
    {CParams::SLM_RECORDING_SIGNAL_SEL_2, "LCPKmax"},
    {CParams::SLM_RECORDING_SIGNAL_SEL_3, "LAFmax"},
    {CParams::SLM_RECORDING_SIGNAL_SEL_4, "LAFmin"},
    {CParams::SLM_RECORDING_SIGNAL_SEL_5, "---"},
    {CParams::SLM_RECORDING_SIGNAL_SEL_6, "---"},
    {CParams::SLM_RECORDING_SIGNAL_SEL_7, "---"},
    {CParams::SLM_RECORDING_SIGNAL_SEL_8, "---"},
    {CParams::SLM_RECORDING_SIGNAL_SEL_9, "---"},
    {CParams::SLM_RECORDING_SIGNAL_SEL_10, "---"},
    {CParams::SLM_RECORDING_AUDIO_MODE, "off"},
    {CParams::SLM_RECORDING_AUDIO_ADPCM_0DBFS, "AGC"},
    {CParams::SLM_TIMER_MODE, "Continuous"},
    {CParams::SLM_MEAS_SERIES_ENABLED, "off"},
    {CParams::SLM_LEGACY_EVT_START_TRIGGER, "off"},
    {CParams::SLM_MARKER_BUTTON_TREAT_ALL_AS_ONE, "off"},
    {CParams::SLM_MARKER_BUTTON_MODE, "Toggle"},
    {CParams::SLM_MARKER_BUTTON_SOURCE, "Keypad"},
    {CParams::SLM_MARKER_BUTTON_1_ACTIVE, "on"},
    {CParams::SLM_MARKER_BUTTON_2_ACTIVE, "on"},
    {CParams::SLM_MARKER_BUTTON_3_ACTIVE, "on"},
    {CParams::SLM_MARKER_BUTTON_4_ACTIVE, "on"},
    {CParams::SLM_MARKER_BUTTON_5_ACTIVE, "off"},
    {CParams::SLM_MARKER_BUTTON_6_ACTIVE, "off"},
    {CParams::SLM_MARKER_LVL_ACTIVE, "off"},
    {CParams::SLM_MARKER_LVL_TRIG_SIGNAL, "LAF"},
    {CParams::SLM_MARKER_LVL_TRIG_SIGNAL_DIFF, "LAeq"},
    {CParams::SLM_MARKER_PERIODIC_ACTIVE, "off"},
    {CParams::REUSE_4, "off"},
    {CParams::REUSE_5, "off"},
    {CParams::REUSE_6, "off"},
    {CParams::SLM_DAILY_MEAS_POWER_SAVE, "off"},
    {CParams::SLM_CIC_AUTO_MEAS_ON, "off"},
    {CParams::RT60_SCREEN, "RT"},
    {CParams::RT60_T_MEAS_DASH, "---"},
    {CParams::RT60_T_MEAS_BAR, "T20"},
    {CParams::RT60_RESULT_SELECT_T30, "off"},
    {CParams::RT60_RESULT_SELECT_T20, "on"},
    {CParams::RT60_RESULT_SELECT_T15, "off"},
    {CParams::RT60_RESULT_SELECT_EDT, "off"},
    {CParams::RT60_RECORDING_AUDIO_MODE, "off"},
    {CParams::RT60_MEAS_SERIES_ENABLED, "off"},
    {CParams::SI_TOP_MENU_SELECT, "L1-1"},
    {CParams::SI_STANDARD, "ISO 16283"},
    {CParams::SI_NUM_OF_SPEAKER_POSITIONS, "2"},
    {CParams::SI_MEAS_DURATION, "15s"},
    {CParams::SI_RT_MODE, "T20"},
    {CParams::SI_PARTITION_TYPE, "Airborne"},
    {CParams::STIPA_MEAS_SERIES_ENABLED, "off"},
    {CParams::STIPA_EDITION, "ed5.0 2020"},
    {CParams::STIPA_NOISE_ADDED, "off"},
    {CParams::STIPA_AMBIENT_NOISE_SOURCE, "default"},
    {CParams::WIFI_PERMANENTLY_DISABLED, "off"},
    {CParams::SENSOR_DETECTED, "false"},
    {CParams::SENSOR_ACCESSORY_CORRECTION_LOAD, "No Accessory"},
    {CParams::SENSOR_SOUND_FIELD_CORRECTIONS_LOAD, "Free Field"},
    {CParams::SENSOR_WASTE_VISIBLE, "off"},
    {CParams::RUN_STATUS, "Stopped"},
    {CParams::SLM_EXTENDED_PRECISION, "off"},
    {CParams::AUDIO_REC_PERMANENTLY_DISABLED, "off"},
    {CParams::VOICE_NOTE_REC, "off"},
    {CParams::VOICE_NOTE_PLAY, "off"},
    {CParams::FW_UPDATE_STATUS_UI, "Offline"},
    {CParams::FW_UPDATE_BUTTON_DISABLE, "false"},
    {CParams::WEATHER_SENSOR_CONNECTION_STATUS, "None"},
    {CParams::DOTNETSVR_STATUS, "Offline"},
    {CParams::MF_POPUP_PENDING, "false"},
    {CParams::BACKUP_EXPORT, "off"},
    {CParams::NOISELOC_CONNECTION_STATUS, "off"},
    {CParams::SLM_WB_LIMIT_SIGNAL, "LAF"},
    {CParams::SLM_PANEL_1_VISIBLE, "off"},
    {CParams::SLM_PANEL_2_VISIBLE, "off"},
    {CParams::SLM_PANEL_3_VISIBLE, "off"},
    {CParams::SLM_PANEL_4_VISIBLE, "off"},
    {CParams::SLM_PANEL_5_VISIBLE, "off"},
    {CParams::SLM_LUMEX_LIVE_DATA_ACTIVE, "off"},
    {CParams::SLM_MARKER_UI_BUTTON_1_STATUS, "off"},
    {CParams::SLM_MARKER_UI_BUTTON_2_STATUS, "off"},
    {CParams::SLM_MARKER_UI_BUTTON_3_STATUS, "off"},
    {CParams::SLM_MARKER_UI_BUTTON_4_STATUS, "off"},
    {CParams::SLM_MARKER_UI_BUTTON_5_STATUS, "off"},
    {CParams::SLM_MARKER_UI_BUTTON_6_STATUS, "off"},
    {CParams::SLM_MARKER_LVL_STATUS, "off"},
    {CParams::SLM_MARKER_PERIODIC_STATUS, "off"},
    {CParams::RT60_T_GUIDE, "---"},
    {CParams::DOTNETSVR_NXR_CALC_STATUS, "Offline"},
    {CParams::STIPA_NUMERIC_SCREEN_VISIBLE, "off"},
    {CParams::STIPA_MTF_SCREEN_VISIBLE, "off"},
    {CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE, "off"},
    {CParams::STIPA_MEAS_AVRG_ACTIVE, "false"},
    {CParams::STIPA_RESULT_IS_AVERAGE, "false"},
    };
    // clang-format on
    for (const SKeywordCase& c : aCases)
    {
        // The member's own data type supplies the texts, so a wrong entry in the data-type table
        // can make a case fail just as a wrong default can.
        const CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[c.eMember]);
        const unsigned int u32Value = CDefaultValue::get(c.eMember);
        const std::string strKeyword = c.pszKeyword;
        // A set may spell a member differently in its configuration, report and remote texts, as
        // CBoolean does with "false", "True" and "TRUE", so a match with one of them is enough.
        // Having the keyword as a std::string makes these comparisons go by characters; two plain
        // character pointers would be compared by address.
        EXPECT_TRUE(strKeyword == pType->getConfigText(u32Value) || strKeyword == pType->getReportText(u32Value) ||
                    strKeyword == pType->getRemoteText(u32Value))
            << CParams::m_pi8ParamNameTable[c.eMember] << " holds member " << u32Value << ", texts \""
            << pType->getConfigText(u32Value) << "\" / \"" << pType->getReportText(u32Value) << "\" / \""
            << pType->getRemoteText(u32Value) << "\", expected \"" << strKeyword << "\"";
    }
}
}  // namespace default_value_test
