#pragma once
// The character-data lists of the control API that come from enumerated value
// sets: each item is a member's remote keyword, so the item index is the
// member. They are filled once before main (the global remoteCmdEnum), before
// any command can be parsed; the command table points at their buffers.

#include "ValueSets/ControlSelections.h"
#include "parser/ParserCmdTypes.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace Qor_Engine
{
class RemoteCmdEnumException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class RemoteCmdEnum
{
public:
    // Sizes of the list buffers, terminating zero included; a longer list is cut.
    static constexpr std::size_t GLIDING_TIMES_SIZE = 256;
    static constexpr std::size_t SOH_ITEMS_SIZE = 512;
    static constexpr std::size_t STIPA_UNITS_SIZE = 64;
    static constexpr std::size_t LIST_SIZE = 128;

    // Builds every list.
    RemoteCmdEnum();

    // The CTimerMode member of an item of the timer-mode list, which leaves
    // out the members that the control API does not offer. Throws
    // RemoteCmdEnumException for an index beyond the list.
    static CTimerMode::Enum translateTimerModeItem(uint32_t u32Item);

    // Upper-cased remote keywords, so that these items have no short form.
    static char m_szGlidingTimes[GLIDING_TIMES_SIZE];
    static char m_szLogFolderStruct[LIST_SIZE];
    static char m_szLogFileFormat[LIST_SIZE];
    static char m_szVmdEdCalPlace[LIST_SIZE];
    static char m_szRT60TimeMeas[LIST_SIZE];
    static char m_szMeasFunction[LIST_SIZE];
    static char m_szSohItems[SOH_ITEMS_SIZE];
    static char m_szStipaANCorrLvl[LIST_SIZE];
    static char m_szStipaEditions[LIST_SIZE];
    // The remote texts of the units of CUnitSetSti's members.
    static char m_szStipaUnits[STIPA_UNITS_SIZE];
    // Keeps the keywords' own capitals, so "REP" and "REPEATED" both work.
    static char m_szTimerMode[LIST_SIZE];

private:
    static uint32_t m_au32TimerModeMembers[CTimerMode::ENUM_N];
    static uint32_t m_u32NumTimerModeItems;
};

extern RemoteCmdEnum remoteCmdEnum;

// The lists as the command table names them; none has a default item.
namespace remote_cmd_detail
{
constexpr CParserCmdTypes::SCharDataAttr list(const char* pszItems)
{
    return {pszItems, CParserCmdTypes::NO_DEFAULT_ITEM, CParserCmdTypes::PT_NONE, nullptr};
}
}  // namespace remote_cmd_detail

inline constexpr CParserCmdTypes::SCharDataAttr seSlmGlidEqTimes = remote_cmd_detail::list(RemoteCmdEnum::m_szGlidingTimes);
inline constexpr CParserCmdTypes::SCharDataAttr seLogFolderStructSetting =
    remote_cmd_detail::list(RemoteCmdEnum::m_szLogFolderStruct);
inline constexpr CParserCmdTypes::SCharDataAttr seLogFileFormatSetting =
    remote_cmd_detail::list(RemoteCmdEnum::m_szLogFileFormat);
inline constexpr CParserCmdTypes::SCharDataAttr seVmdEdCalPlace = remote_cmd_detail::list(RemoteCmdEnum::m_szVmdEdCalPlace);
inline constexpr CParserCmdTypes::SCharDataAttr seMeRT60TimeMeas = remote_cmd_detail::list(RemoteCmdEnum::m_szRT60TimeMeas);
inline constexpr CParserCmdTypes::SCharDataAttr seMeasFunction = remote_cmd_detail::list(RemoteCmdEnum::m_szMeasFunction);
inline constexpr CParserCmdTypes::SCharDataAttr seMeTimerMode = remote_cmd_detail::list(RemoteCmdEnum::m_szTimerMode);
inline constexpr CParserCmdTypes::SCharDataAttr seSystemSohItems = remote_cmd_detail::list(RemoteCmdEnum::m_szSohItems);
inline constexpr CParserCmdTypes::SCharDataAttr seStipaANCorrLvlItems =
    remote_cmd_detail::list(RemoteCmdEnum::m_szStipaANCorrLvl);
inline constexpr CParserCmdTypes::SCharDataAttr seStipaEditionsItems =
    remote_cmd_detail::list(RemoteCmdEnum::m_szStipaEditions);
inline constexpr CParserCmdTypes::SCharDataAttr seStipaUnitsItems = remote_cmd_detail::list(RemoteCmdEnum::m_szStipaUnits);
}  // namespace Qor_Engine
