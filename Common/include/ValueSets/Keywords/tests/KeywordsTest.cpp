// The keyword columns of the value sets: single keywords as the command
// language and the configuration document know them, reading keywords back
// with the case rules of each reader, and the way a set finds its columns.

#include "BasicDataTypes.h"
#include "PayloadStruct.h"
#include "ValueSet.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/Keywords/ConfigStrings.h"
#include "ValueSets/Keywords/KeywordLookup.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/TimeZones.h"
#include "ValueSets/Units.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace keywords_test
{
using namespace Qor_Engine;

namespace
{
// One member with the texts that both columns must answer. An empty string in either field states
// that the member has no keyword there, so a row can also pin down an absence, as for member 6 of
// DisplayOffTimes.
struct SKeywordCase
{
    const CDataTypeBase* pSet;
    const char* pszSet;
    unsigned uMember;
    const char* pszConfig;
    // A hexadecimal escape takes in all hexadecimal digits after it. "\xA7" may be followed
    // directly by "max", "_" or "%", but a text going on with a digit or a letter from a to f
    // needs the literal split after the escape.
    const char* pszRemote;
};

// "\xA7" is the placeholder byte of the command language, not the UTF-8 section sign.
const SKeywordCase kaKeywords[] = {
    {&OffOn, "COffOn", 0, "off", "OFF"},
    {&OffOn, "COffOn", 1, "on", "ON"},
    {&MeasFunction, "CMeasFunction", 4, "noise_curves", "NC"},
    {&MeasFunction, "CMeasFunction", 3, "STIPA", "STIPA"},
    {&RemoteMeasFunction, "CRemoteMeasFunction", 1, "SI", "SI"},
    {&TimerMode, "CTimerMode", 0, "Continuous", "CONTinuous"},
    {&TimerMode, "CTimerMode", 2, "Repeated not synced", "REPEATED_NOSYNC"},
    {&TimerMode, "CTimerMode", 3, "Repeated", "REPEated"},
    {&TwelfthSpectrumOctRes, "CTwelfthSpectrumOctRes", 3, "1/12", "1/12"},
    {&UnitScale, "CUnitScale", 4, "", ""},
    {&UnitScale, "CUnitScale", 2, "u", "u"},
    {&DisplayOffTimes, "CDisplayOffTimes", 0, "5 sec", "5sec"},
    {&DisplayOffTimes, "CDisplayOffTimes", 6, "", ""},
    {&Screens, "CScreens", 10, "RT", "RT"},
    {&Screens, "CScreens", 11, "", ""},
    {&RecordingSpectrum, "CRecordingSpectrum", 2, "eq, max, min", ""},
    {&RecordingLogFileFormat, "CRecordingLogFileFormat", 2, "text_tsv + binary", "TEXTTSV_AND_BINARY"},
    {&SensorAccessoryCorrections, "CSensorAccessoryCorrections", 7, "RV24+2ndRS9 Community", "RV24+2ndRS9 Community"},
    {&DecimalSeparator, "CDecimalSeparator", 0, "Dot", ""},
    {&ZoomResolution, "CZoomResolution", 3, "2.5 dB/div", ""},
    {&SlmLevelType, "CSlmLevelType", 23, "LAeq", "LAeq"},
    {&SlmLevelType, "CSlmLevelType", 24, "LAeq", "LAeq"},
    {&SlmLevelType, "CSlmLevelType", 30, "LAeq_g1", "LAeq_g\xA7"},
    {&SlmLevelType, "CSlmLevelType", 45, "LAeq_g4max+k1", "LAeq_g\xA7max+k1"},
    {&SlmLevelType, "CSlmLevelType", 126, "Lperc7", "L\xA7%"},
    {&SlmLevelType, "CSlmLevelType", 141, "ImpLvlDif", "ImpLvlDif"},
    {&SlmSpectrumSignalSelect, "CSlmSpectrumSignalSelect", 9, "Percentile 2", "\xA7%"},
    {&SlmSpectrumSignalUi, "CSlmSpectrumSignalUi", 15, "Percentile 1", "\xA7%"},
    {&Boolean, "CBoolean", 0, "false", "FALSE"},
    {&Boolean, "CBoolean", 1, "true", "TRUE"},
    {&RemoteResponseError, "CRemoteResponseError", 10, "", ""},
    {&RemoteResponseError, "CRemoteResponseError", 58, "", "Noise Locator operation error"},
    {&DataStreamSignal, "CDataStreamSignal", 0, "", ""},
    {&DataStreamSignal, "CDataStreamSignal", 61, "", "OCT\xA7_AEQ"},
    {&DataStreamSignal, "CDataStreamSignal", 332, "", "3OCT\xA7_ZSINST"},
    {&LegacyEvtStartTrigger, "CLegacyEvtStartTrigger", 1, "on_ext_key_press", ""},
    {&MarkerStopTrigger, "CMarkerStopTrigger", 0, "on_ext_key_press", ""},
    {&NoiseCurvesMeasure, "CNoiseCurvesMeasure", 6, "DIN_15996_GK", "GK"},
    {&NMActiveConnectionState, "CNMActiveConnectionState", 2, "off", "OFF"},
    {&SiBaseMeasurement, "CSiBaseMeasurement", 10, "", "T2"},
    {&Popups, "CPopups", 171, "", ""},
    {&TimeZone, "CTimeZone", 283, "", "UTC"},
    {&TimerSetSingle, "CTimerSetSingle", 44, "", ""},
};

// Stands for a missing text in the lookup tables below; both lookups must find nothing for it
// rather than read through it.
const char* const kpszNull = nullptr;
}  // namespace

TEST(ValueSetKeywords, MembersHaveTheirKeywords)
{
    for (const SKeywordCase& c : kaKeywords)
    {
        SCOPED_TRACE(testing::Message() << c.pszSet << " member " << c.uMember);
        // Compares contents, and counts a null pointer as different from the empty text, so a
        // member without a keyword has to answer "" and not null.
        EXPECT_STREQ(c.pSet->getConfigText(c.uMember), c.pszConfig);
        EXPECT_STREQ(c.pSet->getRemoteText(c.uMember), c.pszRemote);
    }
    // The seven bytes are "LAeq_g" and the placeholder. Encoded as UTF-8, the section sign would
    // take two bytes and make eight.
    EXPECT_EQ(std::strlen(SlmLevelType.getRemoteText(30)), 7u);
    // The cast is needed where char is signed: there the byte reads as -89 and would not equal
    // 0xA7u after conversion.
    EXPECT_EQ(static_cast<unsigned char>(SlmLevelType.getRemoteText(30)[6]), 0xA7u);
}

// One constant serves every table that needs its text.
TEST(ValueSetKeywords, SharedTextsAreOneConstant)
{
    const CDataTypeBase* const apSwitchOff[] = {&OffOn, &AnlgOutXlrinFilter, &LegacyEvtStartTrigger,
                                                &RecordingAudioMode, &RecordingInterval, &RecordingSpectrum};
    // EXPECT_EQ on two char pointers compares addresses, which is the point of this test; a
    // separate constant that also reads "off" would satisfy EXPECT_STREQ.
    for (const CDataTypeBase* pSet : apSwitchOff)
        EXPECT_EQ(pSet->getConfigText(0), ConfigStrings::SWITCH_IS_OFF);
    // The shared constant is tied to the meaning and not to the member number: here "off" is
    // member 2.
    EXPECT_EQ(NMActiveConnectionState.getConfigText(2), ConfigStrings::SWITCH_IS_OFF);
    EXPECT_EQ(RecordingAudioMode.getConfigText(1), ConfigStrings::SWITCH_IS_ON);
    EXPECT_EQ(SlmSpectrumOctRes.getConfigText(1), ConfigStrings::Oct_1_3);
    EXPECT_EQ(TwelfthSpectrumOctRes.getConfigText(1), ConfigStrings::Oct_1_3);
    EXPECT_EQ(UnitScale.getConfigText(4), ConfigStrings::EMPTY);
    // A different choice that happens to read "off" has a constant of its own.
    EXPECT_STREQ(SlmSchedulerMode.getConfigText(0), "off");
    EXPECT_EQ(SlmSchedulerMode.getConfigText(0), ConfigStrings::TXT_SCHEDULER_MODE_OFF);
    // Each number is a level whose running-value variant is the next member, such as 23 and 24.
    // Both table entries have to point at the same text.
    for (unsigned m : {23u, 26u, 77u, 80u, 115u})
        EXPECT_EQ(SlmLevelType.getConfigText(m), SlmLevelType.getConfigText(m + 1)) << "member " << m;
}

namespace
{
// One text looked up twice in one set, first exactly and then without regard to case. std::nullopt
// says that no member may be found, which is different from finding member 0.
struct SLookupCase
{
    const CDataTypeBase* pSet;
    const char* pszText;
    std::optional<unsigned> oExact;       // configuration-file header
    std::optional<unsigned> oIgnoreCase;  // configuration document
};

// A keyword has to match as a whole: a trailing character, as in "LAeq_" or "LAeq ", or missing
// blanks, as in "eq,max,min", find nothing under either rule. "NC" finds nothing because it is the
// remote keyword of that member, and the configuration lookup does not search the remote column.
const SLookupCase kaConfigLookups[] = {
    // The first of two members with one keyword wins.
    {&SlmLevelType, "LAeq", 23, 23},
    {&SlmLevelType, "LAeq+k1", 26, 26},
    {&SlmLevelType, "LCeq", 77, 77},
    {&SlmLevelType, "LCeq+k2", 80, 80},
    {&SlmLevelType, "LZeq", 115, 115},
    {&SlmLevelType, "laeq", std::nullopt, 23},
    {&SlmLevelType, "LAeq_", std::nullopt, std::nullopt},
    {&SlmLevelType, "LAeq ", std::nullopt, std::nullopt},
    // Each set is searched on its own.
    {&LegacyEvtStartTrigger, "on_ext_key_press", 1, 1},
    {&MarkerStopTrigger, "on_ext_key_press", 0, 0},
    {&OffOn, "on", 1, 1},
    {&OffOn, "ON", std::nullopt, 1},
    {&DecimalSeparator, "dot", std::nullopt, 0},
    {&MeasFunction, "noise_curves", 4, 4},
    {&MeasFunction, "NC", std::nullopt, std::nullopt},
    {&RecordingSpectrum, "eq, max, min", 2, 2},
    {&RecordingSpectrum, "eq,max,min", std::nullopt, std::nullopt},
    // "m" and "M" are two prefixes; without regard to case the lower member wins.
    {&UnitScale, "M", 6, 3},
    {&UnitScale, "m", 3, 3},
    // Members without keyword are never found, not even by the empty text.
    {&UnitScale, "", std::nullopt, std::nullopt},
    {&Screens, "", std::nullopt, std::nullopt},
    {&Screens, "RT", 10, 10},
    {&Popups, "", std::nullopt, std::nullopt},
    {&TimeZone, "UTC", std::nullopt, std::nullopt},
    {&Float32, "on", std::nullopt, std::nullopt},
    {&Boolean, "true", 1, 1},
    {&Boolean, "TRUE", std::nullopt, 1},
    {&OffOn, kpszNull, std::nullopt, std::nullopt},
};
}  // namespace

TEST(ValueSetKeywords, ConfigurationKeywordsReadBackToTheFirstMember)
{
    for (const SLookupCase& c : kaConfigLookups)
    {
        // The null row gets a readable label, so a null pointer is never passed on as the text of
        // the trace.
        SCOPED_TRACE(c.pszText == nullptr ? "(null)" : c.pszText);
        // Two optionals are equal when both are empty or both hold the same number, so the one
        // comparison covers hits and misses. Without a third argument the lookup is exact.
        EXPECT_EQ(findMemberByConfigText(*c.pSet, c.pszText), c.oExact);
        EXPECT_EQ(findMemberByConfigText(*c.pSet, c.pszText, EKeywordCase::IGNORE_CASE), c.oIgnoreCase);
    }
    // A parameter that holds the running-value variant is written as the level
    // and comes back as the level.
    EXPECT_EQ(findMemberByConfigText(SlmLevelType, SlmLevelType.getConfigText(24)), 23u);
}

namespace
{
// One text looked up under both keyword forms; case is disregarded in either. The long form is the
// whole keyword. For TimerMode the capitals at the start of the keyword are the short form, so
// "CONTinuous" is accepted as CONT or CONTINUOUS.
struct SRemoteCase
{
    const CDataTypeBase* pSet;
    const char* pszText;
    std::optional<unsigned> oLong;          // the upper-cased command lists
    std::optional<unsigned> oShortOrLong;   // the timer-mode list
};

// Nothing between the two forms is accepted, so "CONTI" fails. "REPE" finds member 3, "REPEated",
// and not member 2, whose keyword "REPEATED_NOSYNC" has no lower-case part and so no shorter form.
// Blanks are part of a keyword, as in "VMD PAGE OUT OF RANGE".
const SRemoteCase kaRemoteLookups[] = {
    {&OffOn, "on", 1, 1},
    {&OffOn, "On", 1, 1},
    {&MeasFunction, "stipa", 3, 3},
    {&MeasFunction, "STI", std::nullopt, std::nullopt},
    {&MeasFunction, "noise_curves", std::nullopt, std::nullopt},
    {&TimerMode, "CONTINUOUS", 0, 0},
    {&TimerMode, "continuous", 0, 0},
    {&TimerMode, "CONT", std::nullopt, 0},
    {&TimerMode, "cont", std::nullopt, 0},
    {&TimerMode, "CONTI", std::nullopt, std::nullopt},
    {&TimerMode, "SING", std::nullopt, 1},
    {&TimerMode, "REPE", std::nullopt, 3},
    {&TimerMode, "repe", std::nullopt, 3},
    {&TimerMode, "REPEATED", 3, 3},
    {&TimerMode, "REPEATED_NOSYNC", 2, 2},
    {&TimerMode, "REPEATED_N", std::nullopt, std::nullopt},
    // A reply names members 23 and 24 alike; the keyword reads back as 23.
    {&SlmLevelType, "LAEQ", 23, 23},
    {&SlmLevelType, "LAEQ_G\xA7", 30, 30},
    // 0x87 is 0xA7 with the case bit cleared; it is no letter and must not match.
    {&SlmLevelType, "LAEQ_G\x87", std::nullopt, std::nullopt},
    {&RunStatus, "RUNNING", 10, 10},
    {&RunStatus, "settling", 1, 1},
    {&RemoteResponseError, "", std::nullopt, std::nullopt},
    {&RemoteResponseError, "VMD PAGE OUT OF RANGE", 8, 8},
    {&Boolean, "true", 1, 1},
    {&TimerSetSingle, "", std::nullopt, std::nullopt},
    {&TimeZone, "europe/berlin", 289, 289},
    {&Uint32, "0", std::nullopt, std::nullopt},
    {&OffOn, kpszNull, std::nullopt, std::nullopt},
};
}  // namespace

TEST(ValueSetKeywords, RemoteKeywordsReadBackWithoutRegardToCase)
{
    for (const SRemoteCase& c : kaRemoteLookups)
    {
        SCOPED_TRACE(c.pszText == nullptr ? "(null)" : c.pszText);
        // The default form takes the whole keyword only, so a row such as "CONT" expects nothing
        // here and member 0 on the next line.
        EXPECT_EQ(findMemberByRemoteText(*c.pSet, c.pszText), c.oLong);
        EXPECT_EQ(findMemberByRemoteText(*c.pSet, c.pszText, EKeywordForm::SHORT_OR_LONG), c.oShortOrLong);
    }
}

namespace
{
// A data type that is a structure and not a value set. It gives the test below a type from another
// branch under CDataTypeBase, next to the plain numbers.
class CKeywordProbePayload : public TPayloadStruct<CKeywordProbePayload>
{
public:
    [[maybe_unused]] static constexpr const char* CLASS_NAME = "CKeywordProbePayload";
    struct SData
    {
        uint32_t u32Value;
    };
};
const CKeywordProbePayload KeywordProbePayload;
}  // namespace

// Types that are no value set, and value sets without keywords, answer the
// empty text for any member.
TEST(ValueSetKeywords, TypesWithoutKeywordsAnswerTheEmptyText)
{
    // UnitSetLevel differs from the others in being a value set; it has neither a table of its own
    // nor one in a trait. The calls go through the base pointer, so each type has to answer
    // without a cast or a test by the caller.
    const CDataTypeBase* const apTypes[] = {&Float32, &Uint32, &Int64, &UnitSetLevel, &KeywordProbePayload};
    for (const CDataTypeBase* pType : apTypes)
    {
        for (unsigned m : {0u, 1u, 5u})
        {
            EXPECT_STREQ(pType->getConfigText(m), "");
            EXPECT_STREQ(pType->getRemoteText(m), "");
        }
    }
}
}  // namespace keywords_test

// The column a set finds: its own table first, then the trait's, else none.
namespace Qor_Engine
{
// The probes are declared ahead so that the trait can be specialized for them before their classes
// are defined. A specialization has to be declared before anything instantiates the general
// template for that class. It also has to stand in the namespace of the template, which is why the
// probes are not in keywords_test.
class CKeywordTraitProbe;
class CKeywordOwnTableProbe;
// Has a configuration table only. The absent remote table is part of the test: the set must still
// compile and must answer the empty text for that column.
template <> struct TValueSetKeywords<CKeywordTraitProbe>
{ static const char* const m_pi8ConfigTextTable[]; };
// Has both tables, while the probe class itself brings a configuration table only, so the two
// columns of one set come from different places.
template <> struct TValueSetKeywords<CKeywordOwnTableProbe>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };

// Its ids equal its member numbers, so the two tables below are identity maps and the keyword
// column is the only thing under test.
class CKeywordTraitProbe : public TValueSet<CKeywordTraitProbe>
{
public:
    enum Enum : uint32_t
    {
        FIRST = 0,
        SECOND = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = FIRST;
    static constexpr const char* CLASS_NAME = "CKeywordTraitProbe";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
};
const uint32_t CKeywordTraitProbe::m_u32IdTable[ENUM_N] = {0, 1};
const CKeywordTraitProbe::Enum CKeywordTraitProbe::m_eEnumTable[ID_N] = {FIRST, SECOND};
// The array is declared without a size, so the compiler does not compare its length with ENUM_N;
// an entry for each member has to be ensured here.
const char* const TValueSetKeywords<CKeywordTraitProbe>::m_pi8ConfigTextTable[] = {"first", "second"};

class CKeywordOwnTableProbe : public TValueSet<CKeywordOwnTableProbe>
{
public:
    enum Enum : uint32_t
    {
        ONLY = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = ONLY;
    static constexpr const char* CLASS_NAME = "CKeywordOwnTableProbe";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    // The trait has a table of the same name. This one has to win, although the trait is
    // specialized for the class.
    static const char* const m_pi8ConfigTextTable[ENUM_N];
};
const uint32_t CKeywordOwnTableProbe::m_u32IdTable[ENUM_N] = {0};
const CKeywordOwnTableProbe::Enum CKeywordOwnTableProbe::m_eEnumTable[ID_N] = {ONLY};
const char* const CKeywordOwnTableProbe::m_pi8ConfigTextTable[ENUM_N] = {"own"};
// Reads "trait" where the class reads "own", so the text that comes back shows which table was
// used.
const char* const TValueSetKeywords<CKeywordOwnTableProbe>::m_pi8ConfigTextTable[] = {"trait"};
const char* const TValueSetKeywords<CKeywordOwnTableProbe>::m_pi8RemoteTextTable[] = {"TRAIT"};
}  // namespace Qor_Engine

namespace keywords_test
{
namespace
{
const CKeywordTraitProbe KeywordTraitProbe;
const CKeywordOwnTableProbe KeywordOwnTableProbe;
}  // namespace

TEST(ValueSetKeywords, ASetTakesItsOwnColumnBeforeTheTraitsColumn)
{
    // The base reference makes the calls take the same route as in code that knows a set only as a
    // CDataTypeBase.
    const CDataTypeBase& traitOnly = KeywordTraitProbe;
    EXPECT_STREQ(traitOnly.getConfigText(1), "second");
    EXPECT_STREQ(traitOnly.getRemoteText(1), "");
    // The probe has members 0 and 1, so 2 is the first number past the end and must not reach the
    // trait's table.
    EXPECT_STREQ(traitOnly.getConfigText(2), "");
    // The lookup by keyword must find the trait's column as well, not just the getter.
    EXPECT_EQ(findMemberByConfigText(traitOnly, "second"), 1u);

    const CDataTypeBase& ownTable = KeywordOwnTableProbe;
    EXPECT_STREQ(ownTable.getConfigText(0), "own");
    // The choice is made for each column separately: a configuration table in the class does not
    // hide the remote table of the trait.
    EXPECT_STREQ(ownTable.getRemoteText(0), "TRAIT");
    EXPECT_STREQ(ownTable.getRemoteText(1), "");
}
}  // namespace keywords_test
