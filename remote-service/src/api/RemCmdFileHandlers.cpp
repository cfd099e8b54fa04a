// The file handlers of the control API: a file on a media drive written from
// Base64 data, or read back as Base64. Both answer locally.

#include "api/CmdParserErrNo.h"
#include "api/FileCmdHndl.h"
#include "api/OutputBuffer.h"
#include "api/RemCmdApiHandlers.h"
#include "parser/RemoteParser.h"

#include <string>

namespace Qor_Engine
{
namespace
{
using SParsedData = CParserCmdTypes::SParsedData;

// The row's string parameter of that type; 40 for another type.
uint32_t stringParam(const SParsedData& parsed, uint32_t u32Index, uint32_t u32Type, const char*& pText,
                     uint32_t& u32Length)
{
    const uint32_t u32Err = CRemoteParser::doTranslateString(u32Index, parsed, pText, u32Length);
    if (u32Err != REMOTE_ERR_NONE) {
        return u32Err;
    }
    return parsed.aParams[u32Index].u32Type == u32Type ? REMOTE_ERR_NONE : CParserCmdTypes::ERR_WRONG_TYPE;
}
}  // namespace

uint32_t CRemCmdApiHandlers::doSystemFileWriteCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                      EThreadXID /*eSender*/, CParams::Enum /*eParam*/)
{
    if (parsed.u32ParamListType != PLT_QUOTED_AND_UNQUOTED_STRING) {
        return REMOTE_ERR_PARAM_LIST_TYPE;
    }
    ctl.u8AnsweredLocally = 1;
    const char* pPath = nullptr;
    uint32_t u32PathLength = 0;
    const char* pData = nullptr;
    uint32_t u32DataLength = 0;
    uint32_t u32Err = stringParam(parsed, 0, CParserCmdTypes::PT_QUOTED_STRING, pPath, u32PathLength);
    if (u32Err == REMOTE_ERR_NONE) {
        u32Err = stringParam(parsed, 1, CParserCmdTypes::PT_UNQUOTED_STRING, pData, u32DataLength);
    }
    if (u32Err != REMOTE_ERR_NONE) {
        return u32Err;
    }
    // Before the path: a text of the wrong length touches no folder.
    if (u32DataLength % 4 != 0) {
        return CFileCmdHndl::ERR_INVALID_BASE64;
    }
    CFileCmdHndl file;
    u32Err = file.setPathname(pPath, u32PathLength, true);
    return u32Err != REMOTE_ERR_NONE ? u32Err : file.writeBase64Data(pData, u32DataLength);
}

uint32_t CRemCmdApiHandlers::doSystemFileReadQueryCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                          EThreadXID /*eSender*/, CParams::Enum /*eParam*/)
{
    if (parsed.u32ParamListType != PLT_QUOTED_STRING) {
        return REMOTE_ERR_PARAM_LIST_TYPE;
    }
    ctl.u8AnsweredLocally = 1;
    const char* pPath = nullptr;
    uint32_t u32PathLength = 0;
    uint32_t u32Err = stringParam(parsed, 0, CParserCmdTypes::PT_QUOTED_STRING, pPath, u32PathLength);
    if (u32Err != REMOTE_ERR_NONE) {
        return u32Err;
    }
    CFileCmdHndl file;
    std::string strText;
    u32Err = file.setPathname(pPath, u32PathLength, false);
    if (u32Err == REMOTE_ERR_NONE) {
        u32Err = file.readBase64Data(strText);
    }
    if (u32Err == REMOTE_ERR_NONE) {
        remoteOutputBuffer.append(strText.data(), strText.size());
    }
    return u32Err;
}
}  // namespace Qor_Engine
