#pragma once
// The command table of the control API and the parser built over it. The
// parser tries the rows in table order and the first row that matches wins,
// so the order is part of the command language.

#include "api/RemoteCmdEnum.h"
#include "api/SlmWbSignalSelect.h"
#include "parser/RemoteParser.h"

#include <cstdint>

namespace Qor_Engine
{
// The fixed character-data lists of the table; none has a default item.
inline constexpr CParserCmdTypes::SCharDataAttr seBoolean = remote_cmd_detail::list("FALSE|TRUE");
inline constexpr CParserCmdTypes::SCharDataAttr seStartStop = remote_cmd_detail::list("STOP|START");
inline constexpr CParserCmdTypes::SCharDataAttr seOffOn = remote_cmd_detail::list("OFF|ON");
// The last item takes a percentile: "5%", "95.5%".
inline constexpr CParserCmdTypes::SCharDataAttr seMeSpectrumParams =
    remote_cmd_detail::list("LIVE|MIN|MAX|EQ|CAPTure|HOLD3|HOLD5|HOLD10|HLD10|Exposition|\xA7%");
inline constexpr CParserCmdTypes::SCharDataAttr seMeSpectrumDtParams = remote_cmd_detail::list("EQ|Exposition");
inline constexpr CParserCmdTypes::SCharDataAttr seMeSpectrumResolutions =
    remote_cmd_detail::list("1/1|1/3|1/6|1/12|OCT|TERZ");
inline constexpr CParserCmdTypes::SCharDataAttr seMeSpectrumWeightings =
    remote_cmd_detail::list("AF|AS|CF|CS|ZF|ZS|X-1F|X-1S|XF|XS");
inline constexpr CParserCmdTypes::SCharDataAttr seCalMicCicSetting = remote_cmd_detail::list("OFF|F1|F2");
inline constexpr CParserCmdTypes::SCharDataAttr seMeRT60OctaveResolutions = remote_cmd_detail::list("1/1|1/3|OCT|TERZ");
inline constexpr CParserCmdTypes::SCharDataAttr seMeasDecimals = remote_cmd_detail::list("LCD|EXTended");
inline constexpr CParserCmdTypes::SCharDataAttr seSlmWbLevels = remote_cmd_detail::list(SlmWbSignalSelect::SelectString);

class CKoltParser : public CRemoteParser
{
public:
    // 95 commands and the end record.
    static constexpr uint32_t NUM_RECORDS = 96;
    static const RemoteCommandsSpec m_sKoltSpecRemoteCommand[NUM_RECORDS];

    CKoltParser() : CRemoteParser(m_sKoltSpecRemoteCommand) {}

    bool isValidIndex(uint32_t u32Index) const noexcept override { return u32Index < NUM_RECORDS; }
};
}  // namespace Qor_Engine
