/*
 * Turns an item of the wideband signal list, plus a percentile's number, into the level type to
 * ask for. Construction sorts the items once by their keywords into forward, gliding and
 * percentile ones and fills three tables that share the item number as index. getSignal reads the
 * selector first: a forward item is answered from the tables alone, while a gliding or percentile
 * item is also matched with the mirror's settings, read anew at each call. What cannot be resolved
 * comes out as NOT_AVAILABLE.
 */
#include "api/SlmWbSignalHndl.h"

#include "mirror/MirrorData.h"
#include "parser/ParserCmdTypes.h"

#include <cstring>
#include <string>
#include <string_view>

namespace Qor_Engine
{
namespace
{
using L = CSlmLevelType;

// The four level types of each gliding selector, one per gliding slot.
constexpr L::Enum kaaGlidingLevels[CSlmWbSignalHndl::FCN_SELECT_N][CMirrorData::NUM_GLIDING_TIMES] = {
    {},  // forward
    {L::LAEQG1, L::LAEQG2, L::LAEQG3, L::LAEQG4},
    {L::LAEQG1_K1, L::LAEQG2_K1, L::LAEQG3_K1, L::LAEQG4_K1},
    {L::LAEQG1MAX, L::LAEQG2MAX, L::LAEQG3MAX, L::LAEQG4MAX},
    {L::LAEQG1MAX_K1, L::LAEQG2MAX_K1, L::LAEQG3MAX_K1, L::LAEQG4MAX_K1},
    {L::LCEQG1, L::LCEQG2, L::LCEQG3, L::LCEQG4},
    {L::LCEQG1_K2, L::LCEQG2_K2, L::LCEQG3_K2, L::LCEQG4_K2},
    {L::LCEQG1MAX, L::LCEQG2MAX, L::LCEQG3MAX, L::LCEQG4MAX},
    {L::LCEQG1MAX_K2, L::LCEQG2MAX_K2, L::LCEQG3MAX_K2, L::LCEQG4MAX_K2},
    {L::LCEQG1mLAEQG1, L::LCEQG2mLAEQG2, L::LCEQG3mLAEQG3, L::LCEQG4mLAEQG4},
    {},  // percentile
};
// getPercentile adds the slot number to this, so the percentile level types must stay consecutive
// and in slot order.
constexpr L::Enum kFirstPercentile = L::PERZ1;

// The form of a gliding item behind its weighting and gliding time.
struct SGlidingForm
{
    const char* pszHead;  // up to the gliding time
    // In the difference form this stands between two gliding times and not at the end of the
    // keyword, so buildTables searches for it there.
    const char* pszTail;  // after it
    CSlmWbSignalHndl::EFcnSelect eFcn;
};
// Longest tails first: "MAX+K1" before "MAX" and "".
constexpr SGlidingForm kaGlidingForms[] = {
    {"LCEQ_G", "-LAEQ_G", CSlmWbSignalHndl::GLIDING_LCEQ_MINUS_LAEQ},
    {"LAEQ_G", "MAX+K1", CSlmWbSignalHndl::GLIDING_LAEQ_MAX_K1},
    {"LCEQ_G", "MAX+K2", CSlmWbSignalHndl::GLIDING_LCEQ_MAX_K2},
    {"LAEQ_G", "MAX", CSlmWbSignalHndl::GLIDING_LAEQ_MAX},
    {"LCEQ_G", "MAX", CSlmWbSignalHndl::GLIDING_LCEQ_MAX},
    {"LAEQ_G", "+K1", CSlmWbSignalHndl::GLIDING_LAEQ_K1},
    {"LCEQ_G", "+K2", CSlmWbSignalHndl::GLIDING_LCEQ_K2},
    {"LAEQ_G", "", CSlmWbSignalHndl::GLIDING_LAEQ},
    {"LCEQ_G", "", CSlmWbSignalHndl::GLIDING_LCEQ},
};

std::string upper(const char* psz)
{
    std::string str = psz != nullptr ? psz : "";
    for (char& c : str)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return str;
}

bool startsWith(std::string_view str, std::string_view head)
{
    return str.substr(0, head.size()) == head;
}

// The gliding time whose remote keyword is the text, or false.
bool glidingTimeOf(std::string_view text, CGlidingTime::Enum& eTime)
{
    for (uint32_t u = 0; u < CGlidingTime::ENUM_N; ++u)
    {
        if (upper(GlidingTime.getRemoteText(u)) == text)
        {
            eTime = static_cast<CGlidingTime::Enum>(u);
            return true;
        }
    }
    return false;
}

// A percentile in tenths: digits and decimals as the parser gives them.
uint32_t insertionInTenths(uint32_t u32Value, uint32_t u32Decimals)
{
    if (u32Decimals == 0)
        return u32Value * 10;
    if (u32Decimals > 9)
        return 0;
    // The value holds the digits without their point, so the scale is ten to the power of decimals
    // minus one: 95.5 comes as 955 with 1 decimal and stays 955, 95.57 comes as 9557 with 2 and
    // gives (9557 + 5) / 10 = 956.
    uint32_t u32Scale = 1;
    for (uint32_t u = 1; u < u32Decimals; ++u)
        u32Scale *= 10;
    // Rounded to one decimal: half of the dropped digits' unit added first.
    const uint64_t u64Half = u32Decimals >= 2 ? u32Scale / 2 : 0;
    return static_cast<uint32_t>((u32Value + u64Half) / u32Scale);
}
}  // namespace

const CSlmWbSignalHndl SlmWbSignalHndl(remoteMirrorData);

CSlmWbSignalHndl::CSlmWbSignalHndl(const CMirrorData& mirror) : m_Mirror(mirror)
{
    // Filled before buildTables, which leaves the entry of an item it cannot place untouched. The
    // zero of the member initializers would not do, as NOT_AVAILABLE is 130.
    eSignalTable.fill(NOT_AVAILABLE);
    eFcnSelectTable.fill(FORWARD);
    eGlidingTimeTable.fill(CGlidingTime::SECONDS_1);
    buildTables();
}

void CSlmWbSignalHndl::buildTables()
{
    const char* const pszItems = SlmWbSignalSelect::SelectString;
    for (uint32_t u32Item = 0; u32Item < SlmWbSignalSelect::NUM_ITEMS; ++u32Item)
    {
        const std::string_view item = CParserCmdTypes::getKeyword(pszItems, SlmWbSignalSelect::NUM_ITEMS, u32Item);
        if (item.find(CParserCmdTypes::NUM_INSERTION) != std::string_view::npos)
        {
            // The level type stays NOT_AVAILABLE in the table, because it depends on the number
            // the client sends; getPercentile looks it up.
            eFcnSelectTable[u32Item] = PERCENTILE;
            continue;
        }
        bool bGliding = false;
        // A form that splits the keyword wrongly leaves a rest that matches no gliding time, such
        // as "1SECMAX", and the search goes on with the next form.
        for (const SGlidingForm& form : kaGlidingForms)
        {
            const std::string_view head = form.pszHead;
            const std::string_view tail = form.pszTail;
            if (!startsWith(item, head))
                continue;
            std::string_view time;
            if (form.eFcn == GLIDING_LCEQ_MINUS_LAEQ)
            {
                // "LCEQ_G1SEC-LAEQ_G1SEC" names its time twice.
                const std::size_t minus = item.find(tail);
                if (minus == std::string_view::npos)
                    continue;
                // "LCEQ_G" has 6 characters and the tail starts at 10, so substr(6, 4) gives
                // "1SEC"; the second time is not read.
                time = item.substr(head.size(), minus - head.size());
            }
            else
            {
                // The size is tested first: on a keyword shorter than head and tail together the
                // unsigned subtractions would wrap.
                if (item.size() < head.size() + tail.size() || item.substr(item.size() - tail.size()) != tail)
                    continue;
                time = item.substr(head.size(), item.size() - head.size() - tail.size());
            }
            CGlidingTime::Enum eTime = CGlidingTime::SECONDS_1;
            if (glidingTimeOf(time, eTime))
            {
                eFcnSelectTable[u32Item] = form.eFcn;
                eGlidingTimeTable[u32Item] = eTime;
                bGliding = true;
                break;
            }
        }
        if (bGliding)
            continue;
        // A keyword that stands twice names the next level type of the same
        // keyword: count the items before this one that read the same.
        uint32_t u32Earlier = 0;
        for (uint32_t u = 0; u < u32Item; ++u)
            u32Earlier += CParserCmdTypes::getKeyword(pszItems, SlmWbSignalSelect::NUM_ITEMS, u) == item ? 1 : 0;
        for (uint32_t u32Level = 0; u32Level < CSlmLevelType::ENUM_N; ++u32Level)
        {
            if (upper(SlmLevelType.getRemoteText(u32Level)) != item)
                continue;
            // With one equal item before this one, the first matching level type is skipped and
            // the second taken. When the matches run out, the entry stays NOT_AVAILABLE.
            if (u32Earlier == 0)
            {
                eSignalTable[u32Item] = static_cast<CSlmLevelType::Enum>(u32Level);
                break;
            }
            --u32Earlier;
        }
    }
}

CSlmWbSignalHndl::EFcnSelect CSlmWbSignalHndl::fcnSelect(uint32_t u32Item) const
{
    // An item number out of range counts as FORWARD, which leads getSignal to forwardSignal, where
    // the range test gives NOT_AVAILABLE.
    return u32Item < SlmWbSignalSelect::NUM_ITEMS ? eFcnSelectTable[u32Item] : FORWARD;
}

CSlmLevelType::Enum CSlmWbSignalHndl::forwardSignal(uint32_t u32Item) const
{
    if (u32Item >= SlmWbSignalSelect::NUM_ITEMS || eFcnSelectTable[u32Item] != FORWARD)
        return NOT_AVAILABLE;
    return eSignalTable[u32Item];
}

CSlmLevelType::Enum CSlmWbSignalHndl::selectGliding(EFcnSelect eFcn, CGlidingTime::Enum eTime) const
{
    for (uint32_t u = 0; u < CMirrorData::NUM_GLIDING_TIMES; ++u)
    {
        // The four slot parameters must be consecutive in CParams. The first slot set to the time
        // wins: if slot 3 holds the time of a GLIDING_LAEQ_MAX item, u is 2 and the answer
        // LAEQG3MAX.
        if (m_Mirror.getGlidingEqTime(static_cast<CParams::Enum>(CParams::SLM_GLIDLEQ_1 + u)) == eTime)
            return kaaGlidingLevels[eFcn][u];
    }
    return NOT_AVAILABLE;
}

bool CSlmWbSignalHndl::getPercentile(CSlmLevelType::Enum& eLevel, uint32_t u32InsValue, uint32_t u32InsDecimals) const
{
    const uint32_t u32Tenths = insertionInTenths(u32InsValue, u32InsDecimals);
    for (uint32_t u = 0; u < CMirrorData::NUM_PERCENTILES; ++u)
    {
        const float f32Setting = m_Mirror.getPercentileValue(static_cast<CParams::Enum>(CParams::SLM_PERCENTILE_1 + u));
        // Both sides are compared as whole tenths, since a float need not hold a decimal exactly:
        // 95.5 gives 955.5, cut to 955.
        if (static_cast<uint32_t>(f32Setting * 10.0f + 0.5f) == u32Tenths)
        {
            eLevel = static_cast<CSlmLevelType::Enum>(kFirstPercentile + u);
            return true;
        }
    }
    return false;
}

CSlmLevelType::Enum CSlmWbSignalHndl::getSignal(uint32_t u32Item, uint32_t u32InsValue, uint32_t u32InsDecimals) const
{
    const EFcnSelect eFcn = fcnSelect(u32Item);
    switch (eFcn)
    {
    case FORWARD:
        return forwardSignal(u32Item);
    case PERCENTILE:
    {
        CSlmLevelType::Enum eLevel = NOT_AVAILABLE;
        return getPercentile(eLevel, u32InsValue, u32InsDecimals) ? eLevel : NOT_AVAILABLE;
    }
    default:
        // The index is in range here, as fcnSelect gives FORWARD for one that is not.
        return selectGliding(eFcn, eGlidingTimeTable[u32Item]);
    }
}
}  // namespace Qor_Engine
