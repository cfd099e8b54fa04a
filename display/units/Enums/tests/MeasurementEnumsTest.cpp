// The measurement enumerations as the display's lists, labels and pickers
// read them: the family's rules, the texts, the hide and disable rules under
// the global state words that the measurement program sends, the derived
// properties and the band tables, and the catalogue objects of these
// classes. The global state arrives as datagrams on the real link.
#include "DisplayLinkFixture.h"
#include "MeasurementEnumsPairs.h"
#include "ParamRegistry.h"
#include "Parameters/Parameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace measurement_enums_test
{
namespace
{
using namespace displaytest;
using enumstest::pairs;
using enumstest::utf8;

// Parameter ids under which state() sends the two words over the link; the device shows them as
// GlobalStateA and GlobalStateB.
constexpr uint32_t kGlobalStateA = 8;
constexpr uint32_t kGlobalStateB = 9;

// Puts the device behind a real link, so that a rule is tested along the whole path: datagram,
// state parameter, observer slot, device word, and then the enumeration that reads the word.
class MeasurementEnumsTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        // The program's wiring makes the device follow the two parameters.
        m_StateA = EwGetAutoObject(ParametersGLOBAL_STATE_SET_A);
        m_StateB = EwGetAutoObject(ParametersGLOBAL_STATE_SET_B);
        // Both observers are attached before ready(), so a word received from then on reaches the
        // device. Without them the parameters would change and the device's words would stay as
        // they were, which the asserts in state() would report.
        EwAttachObjObserver(KitSlot(device(), &DeviceDeviceClass::UpdateGlobalStateASlot), m_StateA.get(), 0);
        EwAttachObjObserver(KitSlot(device(), &DeviceDeviceClass::UpdateGlobalStateBSlot), m_StateB.get(), 0);
        ready();
    }

    // Builds an enumeration object with the given id and returns a bare pointer to it. The
    // reference put in m_aKeep owns the object, so the pointer holds for the rest of the test and
    // the caller must not release it.
    template <class T>
    T* make(int32_t iId)
    {
        T* p = KitNew<T>();
        m_aKeep.emplace_back(p);
        p->OnSetID(iId);
        return p;
    }
    // The measurement program's words, as it sends them.
    void state(uint32_t u32A, uint32_t u32B = 0)
    {
        // Both words go out on each call, so a call replaces the whole state: state(A1) after
        // state(A15) clears bit 15, and leaving out the second argument clears word B. The asserts
        // leave only this helper, not the test that called it.
        receive(kGlobalStateA, le32(u32A));
        receive(kGlobalStateB, le32(u32B));
        ASSERT_EQ(device()->GlobalStateA, u32A);
        ASSERT_EQ(device()->GlobalStateB, u32B);
    }
    // Collects the ids a list would show, in list order. Hidden and legacy members are missing
    // from it, while disabled ones stay in.
    static std::vector<int32_t> valid(ParameterTypeEnum* p)
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0, n = p->GetNoOfValidElements(); i < n; ++i)
            ids.push_back(p->GetValidIDByIndex(i));
        return ids;
    }

    // Held as long as the fixture, because the device follows these two objects through the
    // observers attached in SetUp().
    KitRef<ParameterTypeUint32> m_StateA;
    KitRef<ParameterTypeUint32> m_StateB;
    std::vector<KitRef<ParameterTypeEnum>> m_aKeep;
};

// An index is a position in the display's order and an id is the value on the wire. The two part
// ways as soon as a class has legacy members or an order of its own, so neither may be used in
// place of the other.
TEST_F(MeasurementEnumsTest, TheFamilyRulesHoldInEveryClass)
{
    struct SIndexCase
    {
        ParameterTypeEnum* pEnum;
        int32_t iIndex;
        int32_t iId;
    };
    auto* pOctRes = make<EnumsE_TWELFTH_SPECTRUM_OCTRES>(0);
    auto* pSingle = make<EnumsE_TIMER_SET_SINGLE>(0);
    auto* pKStatus = make<EnumsE_K_SET_VALUE_STATUS>(0);
    auto* pTopMenu = make<EnumsE_SI_TOP_MENU_SELECT>(0);
    auto* pLong = make<EnumsE_MARKER_LONG_TIME_DURATION>(0);
    // Legacy members take up no index. The octave resolution has five entries with id 1 as legacy,
    // so index 1 gives id 2 and index 4 gives -1. The single timer has 45 entries, ten of them
    // legacy, so index 34 is the last and 35 to 44 give -1. The marker duration shows a reordered
    // class, with ids 9 and 10 right after 0.
    const SIndexCase aIndexes[] = {
        {pOctRes, 0, 0},    {pOctRes, 1, 2},   {pOctRes, 2, 3},   {pOctRes, 3, 4},  {pOctRes, 4, -1},
        {pSingle, 34, 40},  {pSingle, 35, -1}, {pSingle, 44, -1}, {pKStatus, 0, 2}, {pTopMenu, 14, 18},
        {pTopMenu, 20, 14}, {pLong, 0, 0},     {pLong, 1, 9},     {pLong, 2, 10},   {pLong, 3, 1},
    };
    for (const SIndexCase& c : aIndexes)
        EXPECT_EQ(c.pEnum->GetIDByIndex(c.iIndex), c.iId) << c.pEnum->GetClass()->TypeName << " index " << c.iIndex;
    // NoOfEntries counts the legacy members too, so it bounds the ids and not the usable indexes.
    EXPECT_EQ(pOctRes->NoOfEntries, 5);
    EXPECT_EQ(pSingle->NoOfEntries, 45);
    // A legacy member still reports its type, but its texts answer as if it did not exist.
    EXPECT_EQ(utf8(pSingle->GetTypeByEnum(21)), "MEMBER_LEGACY");
    EXPECT_EQ(utf8(pSingle->GetTextByEnum(21)), "Name Not Found");
    EXPECT_EQ(utf8(pSingle->GetTextShortByEnum(21)), "Name Not Found");
    EXPECT_EQ(utf8(pOctRes->GetTextByEnum(1)), "Name Not Found");
    EXPECT_EQ(utf8(pOctRes->GetTypeByEnum(1)), "MEMBER_LEGACY");
    // The level types end at id 141, so 142 is the first id past them.
    EXPECT_EQ(utf8(make<EnumsE_SLM_LEVEL_TYPE>(6)->GetTextByEnum(142)), "Name Not Found");
    // The eight leading blanks belong to the member's name; id 3 of the same class has none.
    EXPECT_EQ(utf8(make<EnumsE_SI_STANDARD>(0)->GetEnumName(1)), "        ISO_140");
    EXPECT_EQ(utf8(make<EnumsE_SI_STANDARD>(0)->GetEnumName(3)), "ASTM");
}

// Without the link, so that the sanitizer build runs it too: every class's
// initial id is its one MEMBER_DEFAULT member, its legacy members never reach
// the list, and an id that is no member answers as none, whatever the state
// words say.
TEST(MeasurementEnumsAloneTest, EveryClassAnswersForItsDefaultItsLegacyAndForNoMember)
{
    KitHarness kit;
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    // The words are written straight into the device, as there is no link here. With all bits set,
    // a rule that hides or disables on a set bit applies, and ids that are no members must still
    // answer false below.
    pDevice->GlobalStateA = 0xFFFFFFFFu;
    pDevice->GlobalStateB = 0xFFFFFFFFu;
    // Does the same as the fixture's valid(), which a plain TEST cannot reach.
    auto valid = [](ParameterTypeEnum* p) {
        std::vector<int32_t> ids;
        for (int32_t i = 0, n = p->GetNoOfValidElements(); i < n; ++i)
            ids.push_back(p->GetValidIDByIndex(i));
        return ids;
    };
    for (const enumstest::SEnumsPair& pair : pairs())
    {
        SCOPED_TRACE(pair.strDisplay);
        const KitRef<ParameterTypeEnum> e = pair.pfnNew();
        int32_t iDefaults = 0;
        std::set<int32_t> legacy;
        // The counter serves as an id here, not as an index: the ids run from 0 to NoOfEntries - 1
        // without gaps, legacy members included. Going by index would miss the legacy ones.
        for (int32_t i = 0; i < e->NoOfEntries; ++i)
        {
            // The comparison adds 0 or 1, so the sum is the number of default members.
            iDefaults += utf8(e->GetTypeByEnum(i)) == "MEMBER_DEFAULT";
            if (utf8(e->GetTypeByEnum(i)) == "MEMBER_LEGACY")
                legacy.insert(i);
        }
        EXPECT_EQ(iDefaults, 1);
        EXPECT_EQ(utf8(e->GetTypeByEnum(e->ID)), "MEMBER_DEFAULT");
        for (int32_t iId : valid(e.get()))
            EXPECT_FALSE(legacy.count(iId)) << iId;
        // NoOfEntries is the first id past the members. The two integer limits catch a lookup that
        // checks only one bound or does arithmetic on the id before checking it.
        for (int32_t iId : {-1, INT_MIN, e->NoOfEntries, 1000, INT_MAX})
        {
            EXPECT_EQ(utf8(e->GetTextByEnum(iId)), "Name Not Found") << iId;
            EXPECT_EQ(utf8(e->GetTextShortByEnum(iId)), "Name Not Found") << iId;
            EXPECT_EQ(utf8(e->GetTypeByEnum(iId)), "Name Not Found") << iId;
            EXPECT_EQ(utf8(e->GetEnumName(iId)), "Name Not Found") << iId;
            EXPECT_FALSE(e->GetHideByEnum(iId)) << iId;
            EXPECT_FALSE(e->GetDisableByEnum(iId)) << iId;
        }
        // Index lookups answer -1 for none, where the text lookups answer with a name.
        for (int32_t iIndex : {-1, INT_MIN, e->NoOfEntries, INT_MAX})
            EXPECT_EQ(e->GetIDByIndex(iIndex), -1) << iIndex;
    }
}

// The level texts by the rule they are written by: "L", the grave accent,
// the weighting letter and the rest with EQ, MAX, MIN, INST, PEAK, _DT and a
// gliding index rewritten; "Prev_" before a previous interval's level; the
// acute accent, a no-break space and "+k1" or "+k2" after a corrected one.
std::string levelText(std::string strName)
{
    // The strict comparison keeps a name that consists of the ending alone from being cut down to
    // nothing.
    auto ends = [&](const std::string& strEnd) {
        return strName.size() > strEnd.size() &&
               strName.compare(strName.size() - strEnd.size(), strEnd.size(), strEnd) == 0;
    };
    // The endings come off from the back: first _LOG_ABS, which leaves no trace in the text, then
    // _K1 or _K2, then _PRE. In another order an ending would still be covered by the one behind
    // it and would stay in the text.
    if (ends("_LOG_ABS"))
        strName.resize(strName.size() - 8);
    std::string correction;
    if (ends("_K1") || ends("_K2"))
    {
        // The digit is read from the end of the name, so this has to come before the resize that
        // cuts it off.
        correction = std::string("\u00B4\u00A0+k") + strName.back();
        strName.resize(strName.size() - 3);
    }
    const bool bPrevious = ends("_PRE");
    if (bPrevious)
        strName.resize(strName.size() - 4);
    // No entry is the beginning of another, so their order does not matter. The gliding entries
    // replace the digit with the section sign, so EQG1 and EQG2 both become eq_g§.
    static const std::pair<std::string, std::string> kaRewrites[] = {
        {"PEAK", "PK"}, {"INST", "inst"}, {"MAX", "max"}, {"MIN", "min"}, {"EQ", "eq"},
        {"_DT", "_dt"}, {"G1", "_g§"},    {"G2", "_g§"},  {"G3", "_g§"},  {"G4", "_g§"},
    };
    // The weighting letter is copied here, outside the rewriting, and the loop therefore starts at
    // the third character. LAFMAX_K1 has become LAFMAX by now: "L`A" is set here, F is copied, MAX
    // turns into max, and the correction follows at the end.
    std::string text = std::string(bPrevious ? "Prev_" : "") + "L`" + strName[1];
    for (size_t u = 2; u < strName.size();)
    {
        // Looks for a rewrite that starts exactly at this position. A hit skips the whole matched
        // piece; otherwise one character is copied, so the loop moves on in either case.
        const auto* pRewrite = std::find_if(std::begin(kaRewrites), std::end(kaRewrites), [&](const auto& r) {
            return strName.compare(u, r.first.size(), r.first) == 0;
        });
        if (pRewrite != std::end(kaRewrites))
        {
            text += pRewrite->second;
            u += pRewrite->first.size();
        }
        else
            text += strName[u++];
    }
    return text + correction;
}

TEST_F(MeasurementEnumsTest, TextsAreTheMembersOwn)
{
    auto* pLevel = make<EnumsE_SLM_LEVEL_TYPE>(6);
    EXPECT_EQ(utf8(pLevel->GetTextByEnum(9)), "L\u0060AFmax\u00B4\u00A0+k1");
    // The value as a string is the text of the id that is set, here 6.
    EXPECT_EQ(utf8(pLevel->GetValueAsString()), "L`AF");
    // Ids 18 and 19 share one text, as do 20 and 21, so a text cannot be turned back into an id.
    EXPECT_EQ(utf8(pLevel->GetTextByEnum(19)), utf8(pLevel->GetTextByEnum(18)));
    EXPECT_EQ(utf8(pLevel->GetTextByEnum(21)), utf8(pLevel->GetTextByEnum(20)));
    for (int32_t iId = 0; iId <= 136; ++iId)
    {
        // Ids 114 to 130 are not written by the rule in levelText(); the table below spells out
        // texts from that range and from 137 on.
        if (iId > 113 && iId < 131)
            continue;
        const std::string strName = pLevel->GetEnumName(iId).ToUtf8();
        EXPECT_EQ(utf8(pLevel->GetTextByEnum(iId)), levelText(strName)) << strName;
        // These level types have an empty short text. That differs from "Name Not Found", which
        // stands for no member.
        EXPECT_EQ(utf8(pLevel->GetTextShortByEnum(iId)), "") << strName;
    }
    struct SCase
    {
        int32_t iId;
        const char* pszText;
    };
    const SCase aOthers[] = {
        {114, "---"},
        {115, "L`AFT5eq\u00B4 \u2212L`Aeq"},
        {116, "L`AIeq\u00B4 \u2212L`Aeq"},
        {117, "L`Ceq\u00B4 \u2212L`Aeq"},
        {118, "L`§%"},
        {124, "L`§%"},
        {125, "k1"},
        {126, "k2"},
        {127, "ImpPenalty"},
        {128, "ImpPen_max"},
        {129, "ImpOnset"},
        {130, "ImpLvlDif"},
        {137, "EvtCount"},
        {138, "L`Ceq_g§\u00B4 \u2212L`Aeq_g§"},
        {141, "L`Ceq_g§\u00B4 \u2212L`Aeq_g§"},
    };
    for (const SCase& c : aOthers)
        EXPECT_EQ(utf8(pLevel->GetTextByEnum(c.iId)), c.pszText) << c.iId;

    EXPECT_EQ(utf8(make<EnumsE_TIMER_MODE>(0)->GetTextByEnum(3)), "Repeated");
    EXPECT_EQ(utf8(make<EnumsE_TIMER_MODE>(0)->GetTextShortByEnum(3)), "Rptd");
    auto* pFormat = make<EnumsE_RECORDING_AUDIO_FORMAT>(0);
    EXPECT_EQ(utf8(pFormat->GetTextByEnum(2)), "compressed");
    EXPECT_EQ(utf8(pFormat->GetTextByEnum(3)), "compressed");
    auto* pAccessory = make<EnumsE_SENSOR_ACCESSORY_CORRECTIONS>(0);
    EXPECT_EQ(utf8(pAccessory->GetTextShortByEnum(8)), "RV24 H");
    EXPECT_EQ(utf8(pAccessory->GetTextByEnum(8)), "RV24 Aircraft (Vertical)");
    EXPECT_EQ(utf8(make<EnumsE_SENSOR_SOUND_FIELD_CORRECTIONS>(0)->GetTextByEnum(1)), "K3xxx Diffuse Field ½\"");
    // Two classes word the same message under different ids; comparing them with each other keeps
    // the wordings equal.
    EXPECT_EQ(utf8(make<EnumsE_CIC_RESULT_STATUS>(0)->GetTextByEnum(9)),
              utf8(make<EnumsE_CIC_AUTO_EXEC_WARNING>(0)->GetTextByEnum(4)));
    EXPECT_EQ(utf8(make<EnumsE_SLM_SPECTRUM_FWTW>(0)->GetTextByEnum(6)), "L``x\u00B4-1\u00B4F");
    EXPECT_EQ(utf8(make<EnumsE_RECORDING_SPECTRUM>(0)->GetTextShortByEnum(4)), "eq, inst");
    // The two trailing blanks are part of the text.
    EXPECT_EQ(utf8(make<EnumsE_RUN_STATUS>(0)->GetTextByEnum(15)), "LOGGING  ");
}

// Durations and times of day written out from the member's name.
// "SINGLE_7_SEC", "REPEAT_20_MIN", "SINGLE_2_HOURS" and "SECONDS_300".
std::string durationText(const std::string& strName)
{
    unsigned uValue = 0;
    char szUnit[8] = {};
    unsigned uSeconds = 0;
    const size_t uDigit = strName.find_first_of("0123456789");
    // This form is tried first, as its number comes after the unit and nothing follows it.
    // Searching from position 0 makes rfind a test for the beginning, and 8 is the length of
    // "SECONDS_". SECONDS_300 gives 300 seconds, "00:05:00".
    if (strName.rfind("SECONDS_", 0) == 0 && std::sscanf(strName.c_str() + 8, "%u", &uValue) == 1)
        uSeconds = uValue;
    else if (uDigit != std::string::npos && std::sscanf(strName.c_str() + uDigit, "%u_%7s", &uValue, szUnit) == 2)
    {
        // A unit other than SEC and MIN counts as hours: REPEAT_20_MIN is 20 * 60 = 1200 seconds,
        // "00:20:00", and SINGLE_2_HOURS is 7200, "02:00:00". The %7s above leaves room for the
        // terminator in the eight characters of szUnit.
        const std::string strUnit = szUnit;
        uSeconds = strUnit == "SEC" ? uValue : strUnit == "MIN" ? uValue * 60 : uValue * 3600;
    }
    else
        return "?";
    char sz[16];
    // Hours are not folded into days, so 24 hours read "24:00:00".
    std::snprintf(sz, sizeof(sz), "%02u:%02u:%02u", uSeconds / 3600, uSeconds / 60 % 60, uSeconds % 60);
    return sz;
}

TEST_F(MeasurementEnumsTest, DurationTextsSayWhatTheirNamesSay)
{
    struct SCase
    {
        ParameterTypeEnum* pEnum;
        // Each class brings its own way from name to text, so the loop below needs no special
        // cases.
        std::function<std::string(const std::string&)> text;
    };
    const SCase aCases[] = {
        {make<EnumsE_TIMER_SET_SINGLE>(0), durationText},
        {make<EnumsE_TIMER_SET_REPEAT>(0), durationText},
        {make<EnumsE_STIPA_AN_MEASURE_TIME>(0), durationText},
        {make<EnumsE_SLM_WEATHER_LOG_INTERVAL>(0), durationText},
        {make<EnumsE_DAILY_SPLIT_TIME>(0),
         [](const std::string& strName) {
             // One member counts from the start and has a fixed text. For the others the first
             // nine characters are cut off and the rest is taken as the hour; substr would throw
             // on a name shorter than that.
             return strName == "SPLIT_24_HOURS_AFTER_START" ? std::string("24 hours after start")
                                                            : "at " + strName.substr(9) + ":00";
         }},
    };
    for (const SCase& c : aCases)
        for (int32_t iId = 0; iId < c.pEnum->NoOfEntries; ++iId)
        {
            // A legacy member keeps its name but has no text, so the text derived from its name
            // would not match.
            if (utf8(c.pEnum->GetTypeByEnum(iId)) == "MEMBER_LEGACY")
                continue;
            const std::string strName = c.pEnum->GetEnumName(iId).ToUtf8();
            EXPECT_EQ(utf8(c.pEnum->GetTextByEnum(iId)), c.text(strName)) << strName;
        }
    // The ten legacy members of the single timer are the odd hours 5 to 23.
    auto* pSingle = make<EnumsE_TIMER_SET_SINGLE>(0);
    // Collected in ascending id order, so the comparison checks the order as well as the names.
    std::vector<std::string> legacy;
    for (int32_t iId = 0; iId < pSingle->NoOfEntries; ++iId)
        if (utf8(pSingle->GetTypeByEnum(iId)) == "MEMBER_LEGACY")
            legacy.push_back(pSingle->GetEnumName(iId).ToUtf8());
    EXPECT_EQ(legacy, (std::vector<std::string>{"SINGLE_5_HOURS", "SINGLE_7_HOURS", "SINGLE_9_HOURS", "SINGLE_11_HOURS",
                                                "SINGLE_13_HOURS", "SINGLE_15_HOURS", "SINGLE_17_HOURS",
                                                "SINGLE_19_HOURS", "SINGLE_21_HOURS", "SINGLE_23_HOURS"}));
}

TEST_F(MeasurementEnumsTest, RulesFollowTheStateWordsTheProgramSends)
{
    // Letter and number give the word and the bit: A15 is bit 15 of word A, B7 is bit 7 of word B.
    constexpr uint32_t A1 = 1u << 1, A14 = 1u << 14, A15 = 1u << 15, A20 = 1u << 20, A21 = 1u << 21, A23 = 1u << 23;
    constexpr uint32_t B7 = 1u << 7;
    auto* pLevel = make<EnumsE_SLM_LEVEL_TYPE>(6);
    auto* pRate = make<EnumsE_RECORDING_AUDIO_SAMPLE_RATE>(2);
    auto* pMode = make<EnumsE_RECORDING_AUDIO_MODE>(0);
    auto* pAccessory = make<EnumsE_SENSOR_ACCESSORY_CORRECTIONS>(0);
    auto* pField = make<EnumsE_SENSOR_SOUND_FIELD_CORRECTIONS>(0);
    auto* pSplit = make<EnumsE_MEAS_SPLIT_INTERVAL>(0);
    auto* pShort = make<EnumsE_MARKER_SHORT_TIME_DURATION>(1);
    auto* pLong = make<EnumsE_MARKER_LONG_TIME_DURATION>(9);
    auto* pPreRec = make<EnumsE_SLM_MARKER_PRE_REC_TIME_UI>(1);
    // Level types that bit 15 of word A hides; with the bit clear they are back in the list.
    const std::vector<int32_t> hiddenByA15 = {19, 21, 69, 71, 108};

    state(A15);
    for (int32_t iId : hiddenByA15)
        EXPECT_TRUE(pLevel->GetHideByEnum(iId)) << iId;
    std::vector<int32_t> levels = valid(pLevel);
    // Of the 142 level types, five are hidden by bit 15. Five more, 127 to 130 and 137, are
    // missing from the list as well, which leaves 132. With bit 15 clear the count below is 142 -
    // 5 = 137.
    EXPECT_EQ(levels.size(), 132u);
    for (int32_t iId : {19, 21, 69, 71, 108, 127, 128, 129, 130, 137})
        EXPECT_EQ(std::count(levels.begin(), levels.end(), iId), 0) << iId;
    EXPECT_EQ(valid(pShort).front(), 1);
    // With bit 1 of word A clear, id 0 is hidden and the list closes up: valid index 0 gives id 9,
    // although GetIDByIndex(0) gives 0 for this class. The rest keeps the display's own order.
    EXPECT_EQ(valid(pLong), (std::vector<int32_t>{9, 10, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(valid(pPreRec).size(), 6u);

    state(A1);
    for (int32_t iId : hiddenByA15)
        EXPECT_FALSE(pLevel->GetHideByEnum(iId)) << iId;
    EXPECT_EQ(valid(pLevel).size(), 137u);
    EXPECT_EQ(valid(pLong).front(), 0);

    state(0, B7);
    // Disabling differs from hiding: bit 7 of word B disables the rates 0 and 1, yet they stay in
    // the list and do not count as hidden.
    EXPECT_TRUE(pRate->GetDisableByEnum(0));
    EXPECT_TRUE(pRate->GetDisableByEnum(1));
    EXPECT_FALSE(pRate->GetDisableByEnum(2));
    EXPECT_FALSE(pRate->GetDisableByEnum(3));
    EXPECT_EQ(valid(pRate), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_FALSE(pRate->GetHideByEnum(0));
    EXPECT_EQ(valid(pMode), (std::vector<int32_t>{0, 1, 3}));
    // Word B is cleared through the default argument, and the rate can be chosen again without a
    // new object being made.
    state(0);
    EXPECT_FALSE(pRate->GetDisableByEnum(0));

    state(A23);
    EXPECT_EQ(valid(pMode), (std::vector<int32_t>{0}));
    // Bits 20 and 21 split the accessories between them: eight members under one and five under
    // the other, with only id 0 in both. That makes 8 + 5 - 1 = 12, the size of the full list
    // checked at the end with both bits clear.
    state(A20);
    EXPECT_EQ(valid(pAccessory), (std::vector<int32_t>{0, 3, 4, 1, 2, 7, 8, 11}));
    EXPECT_EQ(valid(pField), (std::vector<int32_t>{0, 1}));
    state(A21);
    EXPECT_EQ(valid(pAccessory), (std::vector<int32_t>{0, 5, 6, 9, 10}));
    EXPECT_EQ(valid(pField), (std::vector<int32_t>{0, 2}));
    state(A14);
    EXPECT_EQ(valid(pSplit), (std::vector<int32_t>{0}));
    state(0);
    // The order of the list is the display's index order, not the order of the ids.
    EXPECT_EQ(valid(pSplit), (std::vector<int32_t>{0, 1, 5, 6, 2, 3, 4}));
    EXPECT_EQ(valid(pAccessory).size(), 12u);
}

TEST_F(MeasurementEnumsTest, PropertiesTurnTheMemberIntoItsObjectOrNumber)
{
    // The getters return plain addresses, so that unit sets and parameters of different classes
    // fit one table. A case passes only if the property yields the very same object, not one that
    // looks alike.
    struct SCase
    {
        const char* pszWhat;
        int32_t iId;
        std::function<const void*(int32_t)> get;
        const void* pExpected;
    };
    auto* pLevel = make<EnumsE_SLM_LEVEL_TYPE>(6);
    auto* pPanel = make<EnumsE_SLM_PANEL>(0);
    auto* pTimer = make<EnumsE_TIMER_MODE>(0);
    // The properties are worked out from the id that is set, so each of these helpers sets the id
    // before it asks.
    auto unitSet = [&](int32_t iId) -> const void* {
        pLevel->OnSetID(iId);
        return pLevel->OnGetUnitSet();
    };
    auto signal = [&](int32_t iId) -> const void* {
        pPanel->OnSetID(iId);
        return pPanel->OnGetSignalParam();
    };
    auto value = [&](int32_t iId) -> const void* {
        pPanel->OnSetID(iId);
        return pPanel->OnGetValueParam();
    };
    auto uiTimer = [&](int32_t iId) -> const void* {
        pTimer->OnSetID(iId);
        return pTimer->OnGetSlmUiTimerSetParam();
    };
    auto timer = [&](int32_t iId) -> const void* {
        pTimer->OnSetID(iId);
        return pTimer->OnGetSlmTimerSetParam();
    };
    const void* pSpl = EwGetAutoObject(ParametersUNITS_LEVEL_SLM);
    const void* pSingleUi = EwGetAutoObject(ParametersSLM_TIMER_SET_SINGLE_UI);
    const void* pRepeatUi = EwGetAutoObject(ParametersSLM_TIMER_SET_REPEAT_UI);
    // Ids without an object of their own fall back in different ways. Unit sets fall back to the
    // level units and panels to the first panel, as ids -1, 142 and 7 show, while a timer mode
    // without a timer gives null, which a caller has to expect. Modes 2 and 3 share the repeat
    // timer.
    const SCase aObjects[] = {
        {"unit set", 137, unitSet, EwGetAutoObject(ParametersUNITS_NONE)},
        {"unit set", 127, unitSet, EwGetAutoObject(ParametersUNITS_PROMINENCE)},
        {"unit set", 128, unitSet, EwGetAutoObject(ParametersUNITS_PROMINENCE)},
        {"unit set", 115, unitSet, EwGetAutoObject(ParametersUNITS_DB)},
        {"unit set", 130, unitSet, EwGetAutoObject(ParametersUNITS_DB)},
        {"unit set", 6, unitSet, pSpl},
        {"unit set", -1, unitSet, pSpl},
        {"unit set", 142, unitSet, pSpl},
        {"signal", 0, signal, EwGetAutoObject(ParametersSLM_PANEL_1_SIGNAL)},
        {"signal", 4, signal, EwGetAutoObject(ParametersSLM_PANEL_5_SIGNAL)},
        {"signal", 7, signal, EwGetAutoObject(ParametersSLM_PANEL_1_SIGNAL)},
        {"signal", -1, signal, EwGetAutoObject(ParametersSLM_PANEL_1_SIGNAL)},
        {"value", 2, value, ParametersObjectByName("SLM_PANEL_3_VALUE")},
        {"value", 7, value, ParametersObjectByName("SLM_PANEL_1_VALUE")},
        {"ui timer", 0, uiTimer, nullptr},
        {"ui timer", 1, uiTimer, pSingleUi},
        {"ui timer", 2, uiTimer, pRepeatUi},
        {"ui timer", 3, uiTimer, pRepeatUi},
        {"ui timer", 4, uiTimer, nullptr},
        {"timer", 0, timer, nullptr},
        {"timer", 1, timer, EwGetAutoObject(ParametersSLM_TIMER_SET_SINGLE)},
        {"timer", 3, timer, EwGetAutoObject(ParametersSLM_TIMER_SET_REPEAT)},
        {"timer", -1, timer, nullptr},
    };
    for (const SCase& c : aObjects)
        EXPECT_EQ(c.get(c.iId), c.pExpected) << c.pszWhat << " of " << c.iId;

    // A double holds the log types, screen numbers, flags and zoom values used here exactly, so
    // one table and a plain equality check serve for all of them.
    struct SNumber
    {
        const char* pszWhat;
        int32_t iId;
        std::function<double(int32_t)> get;
        double dExpected;
    };
    auto* pFunction = make<EnumsE_MEAS_FUNCTION>(0);
    auto* pZoom = make<EnumsE_ZOOM_RESOLUTION>(0);
    auto* pStandard = make<EnumsE_SI_STANDARD>(0);
    auto logType = [&](int32_t iId) {
        pLevel->OnSetID(iId);
        return double(pLevel->OnGetLogTypes());
    };
    auto screen = [&](int32_t iId) {
        pFunction->OnSetID(iId);
        return double(pFunction->OnGetScreen());
    };
    auto zoom = [&](int32_t iId) {
        pZoom->OnSetID(iId);
        return double(pZoom->OnGetValue());
    };
    auto facade = [&](int32_t iId) {
        pStandard->OnSetID(iId);
        return double(pStandard->OnGetFacadeAvailable());
    };
    // Ids outside a class answer as a default: log type 0, screen 1, zoom 20. The zoom halves from
    // member to member, 20, 10, 5 and 2.5, and id 4 is back at 20.
    const SNumber aNumbers[] = {
        {"log type", 114, logType, 2}, {"log type", 0, logType, 0},   {"log type", 1, logType, 0},
        {"log type", 2, logType, 1},   {"log type", 19, logType, 3},  {"log type", 133, logType, 0},
        {"log type", 137, logType, 0}, {"log type", 141, logType, 3}, {"log type", -1, logType, 0},
        {"log type", 142, logType, 0}, {"screen", 0, screen, 1},      {"screen", 1, screen, 22},
        {"screen", 2, screen, 10},     {"screen", 3, screen, 33},     {"screen", 4, screen, 1},
        {"screen", 5, screen, 45},     {"screen", 6, screen, 1},      {"screen", -1, screen, 1},
        {"zoom", 0, zoom, 20.0},       {"zoom", 1, zoom, 10.0},       {"zoom", 2, zoom, 5.0},
        {"zoom", 3, zoom, 2.5},        {"zoom", 4, zoom, 20.0},       {"zoom", -1, zoom, 20.0},
    };
    for (const SNumber& c : aNumbers)
        EXPECT_EQ(c.get(c.iId), c.dExpected) << c.pszWhat << " of " << c.iId;
    // The whole chain of comparisons is the condition, as || binds tighter than ?:, so ids 2, 7
    // and 8 give 0 and the rest, -1 included, give 1.
    for (int32_t iId = -1; iId <= 11; ++iId)
        EXPECT_EQ(facade(iId), iId == 2 || iId == 7 || iId == 8 ? 0.0 : 1.0) << "facade of " << iId;
}

// A nominal frequency as the bands are rounded: three significant digits
// when the first is 1 to 4, two from 5 to 9.
double nominal(double dExact)
{
    // The power of ten at or below the value. For 1188.5 it is 1000; the quotient 1.19 asks for
    // three digits, the step is 1000 / 100 = 10, and the result is 1190. For 971.6 it is 100; 9.7
    // asks for two digits, the step is again 10, and the result is 970.
    const double dDecade = std::pow(10.0, std::floor(std::log10(dExact)));
    const int iDigits = dExact / dDecade < 5.0 ? 3 : 2;
    const double dStep = dDecade / std::pow(10.0, iDigits - 1);
    return std::round(dExact / dStep) * dStep;
}

TEST(MeasurementEnumsAloneTest, BandsFollowTheBaseTenRuleRoundedAsNominalFrequencies)
{
    KitHarness kit;
    struct SCase
    {
        EnumsBandClass* pBands;
        int32_t iId;
        float f32Hz;
    };
    const KitRef<EnumsBandClass> b1 = KitNew<EnumsE_MIDBAND_FREQUENCIES_1_1>();
    const KitRef<EnumsBandClass> b3 = KitNew<EnumsE_MIDBAND_FREQUENCIES_1_3>();
    const KitRef<EnumsBandClass> b6 = KitNew<EnumsE_MIDBAND_FREQUENCIES_1_6>();
    const KitRef<EnumsBandClass> b12 = KitNew<EnumsE_MIDBAND_FREQUENCIES_1_12>();
    EnumsBandClass *p1 = b1.get(), *p3 = b3.get(), *p6 = b6.get(), *p12 = b12.get();
    // An id outside the bands reads as band 0: third-octave ids 36 and -1 both give 6.3. Octaves
    // and thirds are checked only by such samples, as their values need not follow nominal():
    // octave band 2 is 31.5, while 10^1.5 = 31.62 would round to 31.6.
    const SCase aCases[] = {
        {p12, 77, 970.0f},  {p12, 78, 1030.0f}, {p12, 79, 1090.0f}, {p6, 39, 1060.0f}, {p6, 40, 1190.0f},
        {p3, 35, 20000.0f}, {p3, 36, 6.3f},     {p3, -1, 6.3f},     {p3, 22, 1000.0f}, {p1, 11, 16000.0f},
        {p1, 12, 8.0f},     {p1, 2, 31.5f},     {p6, -1, 11.9f},    {p12, 132, 11.5f}, {p12, 131, 21800.0f},
    };
    for (const SCase& c : aCases)
    {
        c.pBands->OnSetID(c.iId);
        EXPECT_EQ(c.pBands->OnGetValue(), c.f32Hz) << c.pBands->GetClass()->TypeName << " band " << c.iId;
    }
    // Band i is 1000 Hz x 10^((2i - 77) / 40) in sixth octaves and
    // 1000 Hz x 10^((2i - 155) / 80) in twelfth octaves.
    struct SRule
    {
        EnumsBandClass* pBands;
        int32_t iBands;
        int32_t iOffset;
        double dDivisor;
    };
    // Both offsets are odd, so the exponent is never zero and no band lies on 1000 Hz itself.
    // Sixth-octave band 39 has (78 - 77) / 40 = 0.025, which gives 1059.3 Hz and rounds to 1060.
    for (const SRule& r : {SRule{p6, 66, 77, 40.0}, SRule{p12, 132, 155, 80.0}})
        for (int32_t i = 0; i < r.iBands; ++i)
        {
            r.pBands->OnSetID(i);
            const double dHz = nominal(1000.0 * std::pow(10.0, (2.0 * i - r.iOffset) / r.dDivisor));
            // The bands hold floats, so the computed double is narrowed before the exact
            // comparison; a value such as 11.9 would otherwise differ in its last digits.
            EXPECT_EQ(r.pBands->OnGetValue(), static_cast<float>(dHz))
                << r.pBands->GetClass()->TypeName << " band " << i;
        }
    // No members: the id is a band number only.
    for (EnumsBandClass* p : {p1, p12})
    {
        // A list or picker built from such a class would be empty; only OnSetID() and OnGetValue()
        // are of use here.
        EXPECT_EQ(p->NoOfEntries, 0);
        EXPECT_EQ(p->GetIDByIndex(0), -1);
        EXPECT_EQ(utf8(p->GetTextByEnum(0)), "Name Not Found");
        EXPECT_EQ(p->GetNoOfValidElements(), 0);
    }
}

TEST_F(MeasurementEnumsTest, EveryCatalogueRowOfTheseClassesIsAnObjectThatAsksOnce)
{
    std::set<std::string> classes;
    for (const enumstest::SEnumsPair& pair : pairs())
        classes.insert(pair.strDisplay);
    // The references keep the objects alive to the end of the test, so that the second round of
    // lookups finds them still registered.
    std::vector<KitRef<ParameterParameter>> objects;
    // A multiset keeps duplicates, so a parameter that asked twice would show up as a difference;
    // a set would hide it.
    std::multiset<uint32_t> expected;
    for (const SParametersRow& row : kaParametersCatalogue)
    {
        if (!classes.count(row.ClassName))
            continue;
        SCOPED_TRACE(row.Name);
        // Nothing may be registered under the id yet, or the lookup by name would find an existing
        // object and the request expected for it would not be sent.
        ASSERT_EQ(I_GetRegisteredParameter(row.Pid), nullptr);
        ParameterParameter* pObject = ParametersObjectByName(row.Name);
        ASSERT_NE(pObject, nullptr);
        EXPECT_EQ(enumstest::displayName(pObject->GetClass()), row.ClassName);
        objects.emplace_back(pObject);
        expected.insert(static_cast<uint32_t>(row.Pid));
    }
    std::multiset<uint32_t> asked;
    // The check at the end of the test relies on this call having emptied the record of sent
    // datagrams.
    for (const Bytes& d : sent(true))
    {
        ASSERT_EQ(d.size(), 16u);
        ASSERT_EQ(d[8], 7);
        // The parameter id is in the last four of the sixteen bytes, lowest byte first.
        asked.insert(static_cast<uint32_t>(d[12] | d[13] << 8 | d[14] << 16 | d[15] << 24));
    }
    EXPECT_EQ(asked, expected);
    for (const SParametersRow& row : kaParametersCatalogue)
    {
        if (classes.count(row.ClassName))
        {
            // A second lookup by name must return the registered object and not create another
            // one.
            EXPECT_EQ(ParametersObjectByName(row.Name), I_GetRegisteredParameter(row.Pid)) << row.Name;
        }
    }
    // The repeated lookups must have sent nothing, which shows that only the creation of an object
    // asks for its value.
    EXPECT_TRUE(sent(true).empty());
}
}  // namespace
}  // namespace measurement_enums_test
