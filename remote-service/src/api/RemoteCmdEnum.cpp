#include "api/RemoteCmdEnum.h"

#include "ValueSets/AcousticsSets.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/Units.h"

#include <cstring>

namespace Qor_Engine
{
char RemoteCmdEnum::m_szGlidingTimes[GLIDING_TIMES_SIZE];
char RemoteCmdEnum::m_szLogFolderStruct[LIST_SIZE];
char RemoteCmdEnum::m_szLogFileFormat[LIST_SIZE];
char RemoteCmdEnum::m_szVmdEdCalPlace[LIST_SIZE];
char RemoteCmdEnum::m_szRT60TimeMeas[LIST_SIZE];
char RemoteCmdEnum::m_szMeasFunction[LIST_SIZE];
char RemoteCmdEnum::m_szSohItems[SOH_ITEMS_SIZE];
char RemoteCmdEnum::m_szStipaANCorrLvl[LIST_SIZE];
char RemoteCmdEnum::m_szStipaEditions[LIST_SIZE];
char RemoteCmdEnum::m_szStipaUnits[STIPA_UNITS_SIZE];
char RemoteCmdEnum::m_szTimerMode[LIST_SIZE];
uint32_t RemoteCmdEnum::m_au32TimerModeMembers[CTimerMode::ENUM_N];
uint32_t RemoteCmdEnum::m_u32NumTimerModeItems = 0;

// Before the command table could be parsed against, and after the value
// sets' constant tables, which need no initialiser of their own.
RemoteCmdEnum remoteCmdEnum;

namespace
{
constexpr uint32_t kTimerModeNotOffered = 0x400000;

// Collects a list into a buffer of fixed size, cutting what does not fit.
class CListWriter
{
public:
    CListWriter(char* pBuffer, std::size_t size) : m_pBuffer(pBuffer), m_Size(size) { m_pBuffer[0] = '\0'; }

    void add(const char* pszItem, bool bUpper)
    {
        if (m_bFirst) {
            m_bFirst = false;
        } else {
            put('|');
        }
        for (const char* p = pszItem != nullptr ? pszItem : ""; *p != '\0'; ++p) {
            const char c = *p;
            put(bUpper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        }
    }

private:
    void put(char c)
    {
        if (m_Used + 1 < m_Size) {
            m_pBuffer[m_Used++] = c;
            m_pBuffer[m_Used] = '\0';
        }
    }

    char* m_pBuffer;
    std::size_t m_Size;
    std::size_t m_Used = 0;
    bool m_bFirst = true;
};

// Every member of the set, in member order. A local object rather than the
// set's singleton: this runs before main, in no known order with the units
// that build the singletons.
template <class TSet, std::size_t N>
void buildUpperCaseList(char (&buffer)[N])
{
    const TSet set{};
    CListWriter writer(buffer, N);
    for (unsigned u = 0; u < set.getNumOfMembers(); ++u) {
        writer.add(set.getRemoteText(u), true);
    }
}
}  // namespace

RemoteCmdEnum::RemoteCmdEnum()
{
    buildUpperCaseList<CGlidingTime>(m_szGlidingTimes);
    buildUpperCaseList<CRecordingFolderStructure>(m_szLogFolderStruct);
    buildUpperCaseList<CRecordingLogFileFormat>(m_szLogFileFormat);
    buildUpperCaseList<CSensorTedsLightCaldateVisibility>(m_szVmdEdCalPlace);
    buildUpperCaseList<CRT60RemoteTSelect>(m_szRT60TimeMeas);
    buildUpperCaseList<CMeasFunction>(m_szMeasFunction);
    buildUpperCaseList<CSohStreamItem>(m_szSohItems);
    buildUpperCaseList<CStipaANoiseFSpec>(m_szStipaANCorrLvl);
    buildUpperCaseList<CStipaEdition>(m_szStipaEditions);

    const CUnitSetSti stiUnits{};
    CListWriter units(m_szStipaUnits, sizeof(m_szStipaUnits));
    for (unsigned u = 0; u < stiUnits.getNumOfMembers(); ++u) {
        units.add(CUnits::m_pi8RemoteTextTable[stiUnits.getCurrentUnit(u)], true);
    }

    const CTimerMode timerModes{};
    CListWriter modes(m_szTimerMode, sizeof(m_szTimerMode));
    m_u32NumTimerModeItems = 0;
    for (unsigned u = 0; u < timerModes.getNumOfMembers(); ++u) {
        if ((timerModes.getDisableMaskA(u) & kTimerModeNotOffered) != 0) {
            continue;
        }
        modes.add(timerModes.getRemoteText(u), false);
        m_au32TimerModeMembers[m_u32NumTimerModeItems++] = u;
    }
}

CTimerMode::Enum RemoteCmdEnum::translateTimerModeItem(uint32_t u32Item)
{
    if (u32Item >= m_u32NumTimerModeItems) {
        throw RemoteCmdEnumException("RemoteCmdEnum: TimerMode item number is out of range");
    }
    return static_cast<CTimerMode::Enum>(m_au32TimerModeMembers[u32Item]);
}
}  // namespace Qor_Engine
