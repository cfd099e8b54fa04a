#pragma once
// What the command handlers of this folder share: the first check of every
// handler, the relay of one message to ZelNonTA, and the answer handlers of
// the data socket, which some commands tell what their answer is to look
// like. Folder-private.

#include "CParams.h"
#include "api/CmdParserErrNo.h"
#include "api/RemCmdApiHandlers.h"
#include "threads/StdMsg.h"

#include <cstdint>

namespace Qor_Engine
{
class CRemoteResponseHandlers;

namespace remcmd
{
using SParsedData = CParserCmdTypes::SParsedData;

// The row's translator family; another one is a fault of the table.
inline bool hasListType(const SParsedData& parsed, CRemCmdApiHandlers::EParamListType eType)
{
    return parsed.u32ParamListType == eType;
}

// Sends the message for the server to wait on its answer (time-out in ctl).
// 0 in every case: a message that could not be sent ends in 300 after the
// wait, as one whose answer was lost.
uint32_t relay(CStdMsg& msg, sRemCmdCtlData& ctl, int64_t i64TimeoutMs);
// The message of the parameter with a 32-bit value.
uint32_t relayValue(CParams::Enum eParam, EThreadXID eSender, uint32_t u32Value, sRemCmdCtlData& ctl,
                    int64_t i64TimeoutMs = 0);
// The message of the parameter without a value.
uint32_t relayBare(CParams::Enum eParam, EThreadXID eSender, sRemCmdCtlData& ctl, int64_t i64TimeoutMs = 0);

// The data socket's answer handlers, or nullptr when the program runs
// without them (logged).
CRemoteResponseHandlers* answerHandlers();
}  // namespace remcmd
}  // namespace Qor_Engine
