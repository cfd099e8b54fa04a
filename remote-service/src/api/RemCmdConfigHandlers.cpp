// The configuration handlers of the control API and the configuration loads
// and backups that PavoCore asks for: whole configurations as JSON documents
// (CConfigDoc) and configuration files (CfgFileTools, ConfigFileHeader).

#include "ZelLog.h"
#include "api/CmdParserErrNo.h"
#include "api/OutputBuffer.h"
#include "api/RemCmdApiHandlers.h"
#include "api/RemoteCmdGuard.h"
#include "codec/Base64.h"
#include "configfile/CfgFileTools.h"
#include "configfile/ConfigFileHeader.h"
#include "configuration/ConfigDoc.h"
#include "links/AnswerSyncs.h"
#include "links/RemCmdHandlers.h"
#include "parser/RemoteParser.h"

#include <chrono>
#include <cstring>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Qor_Engine
{
namespace
{
using SParsedData = CParserCmdTypes::SParsedData;

constexpr int64_t CONFIG_LOAD_FINISH_TIMEOUT_MS = 50000;
constexpr uint32_t REMOTE_ERR_INVALID_BASE64 = 352;
// A backup whose settings could not all be read: the answer of a time-out.
constexpr uint32_t REMOTE_ERR_BACKUP_INCOMPLETE = 1018;

// The text of the last SYSTem:CONFiguration:JStream load; the server runs
// one command at a time.
std::string g_strLastLoadErrorText;

// CConfigurationLoadStartParam bytes 0, 0, 1, 0, 0, 0, 0, 0.
constexpr CConfigurationLoadStartParam::SData kRemoteLoadStart = {0, 1, 0};

uint32_t stringParam(const SParsedData& parsed, uint32_t u32Type, const char*& pText, uint32_t& u32Length)
{
    const uint32_t u32Err = CRemoteParser::doTranslateString(0, parsed, pText, u32Length);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    return parsed.aParams[0].u32Type == u32Type ? REMOTE_ERR_NONE : CParserCmdTypes::ERR_WRONG_TYPE;
}

std::string encodeBase64(const std::string& strText)
{
    std::string strOut((strText.size() + 2) / 3 * 4 + 1, '\0');
    const unsigned n = CBase64::encodeData(CBase64::m_lpszBase64Table,
                                             reinterpret_cast<const unsigned char*>(strText.data()),
                                             static_cast<unsigned>(strText.size()), strOut.data(),
                                             static_cast<unsigned>(strOut.size() - 1));
    strOut.resize(n);
    return strOut;
}

uint32_t doSystemConfigurationLoad(const char* pText, uint32_t u32Length, bool bBase64, EThreadXID eSender,
                                   std::string& strError)
{
    try
    {
        std::string strText(pText, u32Length);
        if (bBase64)
        {
            std::vector<unsigned char> decoded(u32Length / 4 * 3 + 3);
            const unsigned n = CBase64::decodeString(pText, static_cast<int>(u32Length), decoded.data(),
                                                     static_cast<unsigned>(decoded.size()));
            if (n == 0 && u32Length != 0)
                return REMOTE_ERR_INVALID_BASE64;
            strText = CConfigDoc::trimPrettyConfigString(std::string(decoded.begin(), decoded.begin() + n));
        }
        return CRemCmdApiHandlers::doConfigurationSetup(strText, eSender, strError, kRemoteLoadStart);
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "unexpected exception while loading configuration: %s", ex.what());
        return REMOTE_ERR_UNSPECIFIED;
    }
}

uint32_t appendConfigDoc(sRemCmdCtlData& ctl, uint32_t u32Type, EThreadXID eSender)
{
    ctl.u8AnsweredLocally = 1;
    std::string strDoc;
    const uint32_t u32Err = CRemCmdApiHandlers::getConfigDoc(strDoc, u32Type, eSender);
    if (u32Err == REMOTE_ERR_NONE)
        remoteOutputBuffer.append(strDoc.data(), strDoc.size());
    return u32Err;
}
}  // namespace

bool CRemCmdApiHandlers::isPlainConfigName(const char* pszName, std::size_t length)
{
    if (pszName == nullptr || length == 0)
        return false;
    const std::string strName(pszName, length);
    if (strName == "." || strName == "..")
        return false;
    return strName.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

uint32_t CRemCmdApiHandlers::getConfigDoc(std::string& strOut, uint32_t u32Type, EThreadXID eSender, bool* pbFailed,
                                          CConfigDoc::EDefaults eDefaults)
{
    try
    {
        CConfigDoc doc(eSender);
        strOut = doc.serializeConfigDoc(u32Type == 0 ? 0 : 1, eDefaults);
        if (u32Type == 2)
            strOut = encodeBase64(strOut);
        if (pbFailed != nullptr)
            *pbFailed = doc.hasQueryFailures();
        return REMOTE_ERR_NONE;
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "unexpected exception while creating configuration response: %s", ex.what());
        return REMOTE_ERR_UNSPECIFIED;
    }
}

uint32_t CRemCmdApiHandlers::doConfigurationSetup(const std::string& strText, EThreadXID eSender,
                                                  std::string& strError,
                                                  const CConfigurationLoadStartParam::SData& start)
{
    CConfigDoc doc(eSender);
    uint32_t u32Err = doc.parseInStream(strText);
    if (u32Err != REMOTE_ERR_NONE)
    {
        strError = doc.getDeserializationErrorText();
        return u32Err;
    }
    u32Err = CRemCmdHandlers::transferRemoteCmdToMfCore(CParams::CONFIG_LOAD_START, eSender, start);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    const uint32_t u32Load = doc.deserializeConfigDoc();
    if (u32Load != REMOTE_ERR_NONE)
    {
        strError = doc.getDeserializationErrorText();
        if (u32Load != CFGDOC_WARN_SKIPPED)
        {
            CRemCmdHandlers::transferRemoteCmdToMfCore(CParams::CONFIG_LOAD_ABORT, eSender, uint64_t{0}, 0);
            return u32Load;
        }
    }
    u32Err = CRemCmdHandlers::transferRemoteCmdToMfCore(CParams::CONFIG_LOAD_FINISH, eSender, uint64_t{0},
                                                        CONFIG_LOAD_FINISH_TIMEOUT_MS);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return u32Err != REMOTE_ERR_NONE ? u32Err : u32Load;
}

uint32_t CRemCmdApiHandlers::doLoadConfigStream(const std::string& strText, EThreadXID eSender, std::string& strError,
                                                const CConfigurationLoadStartParam::SData& start)
{
    const std::lock_guard<std::mutex> lock(RemoteCmdGuard::m_CfgLoadLock);
    return doConfigurationSetup(strText, eSender, strError, start);
}

uint32_t CRemCmdApiHandlers::doWriteConfiguration(const char* pszName, uint32_t u32Mode, EThreadXID eSender)
{
    const std::lock_guard<std::mutex> lock(RemoteCmdGuard::m_CfgLoadLock);
    if (!isPlainConfigName(pszName, pszName != nullptr ? std::strlen(pszName) : 0))
        return REMOTE_ERR_INVALID_CONFIG_NAME;
    resetRemoteWaitForBackupResponseResponseFromCore();
    CStdMsg mode(CParams::BACKUP_EXPORT, eSender, static_cast<unsigned>(u32Mode & 1u));
    CRemCmdHandlers::sendToZelApp(mode);
    uint32_t u32Err = remoteWaitForBackupResponseResponseFromCore(3000);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    std::string strDoc;
    bool bFailed = false;
    u32Err = getConfigDoc(strDoc, 1, eSender, &bFailed, CConfigDoc::EDefaults::ONLY_MARKED);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    if (bFailed)
    {
        // The marks would be loaded back as settings; the previous backup
        // stays as it was.
        ZEL_LOG(ERROR, "Configuration backup %s not written: settings could not be read", pszName);
        return REMOTE_ERR_BACKUP_INCOMPLETE;
    }
    const ConfigFileHeader header;
    return CfgFileTools::doWriteConfigToFile(strDoc, header.serializeHeader(),
                                             CfgFileTools::appendExtensionToConfigname(pszName));
}

uint32_t CRemCmdApiHandlers::doSystemConfigurationQueryCmdHndl(const SParsedData&, sRemCmdCtlData& ctl,
                                                               EThreadXID eSender, CParams::Enum)
{
    return appendConfigDoc(ctl, 0, eSender);
}

uint32_t CRemCmdApiHandlers::doSystemPrettyConfigurationQueryCmdHndl(const SParsedData&, sRemCmdCtlData& ctl,
                                                                     EThreadXID eSender, CParams::Enum)
{
    return appendConfigDoc(ctl, 2, eSender);
}

uint32_t CRemCmdApiHandlers::doSystemConfigurationSetupCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                               EThreadXID eSender, CParams::Enum)
{
    ctl.u8AnsweredLocally = 1;
    g_strLastLoadErrorText.clear();
    const char* pText = nullptr;
    uint32_t u32Length = 0;
    const uint32_t u32Err = stringParam(parsed, CParserCmdTypes::PT_QUOTED_STRING, pText, u32Length);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    return doSystemConfigurationLoad(pText, u32Length, false, eSender, g_strLastLoadErrorText);
}

uint32_t CRemCmdApiHandlers::doSystemPrettyConfigurationSetupCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                                     EThreadXID eSender, CParams::Enum)
{
    ctl.u8AnsweredLocally = 1;
    const char* pText = nullptr;
    uint32_t u32Length = 0;
    const uint32_t u32Err = stringParam(parsed, CParserCmdTypes::PT_UNQUOTED_STRING, pText, u32Length);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    if (u32Length % 4 != 0)
        return REMOTE_ERR_INVALID_BASE64;
    std::string strDiscarded;
    return doSystemConfigurationLoad(pText, u32Length, true, eSender, strDiscarded);
}

uint32_t CRemCmdApiHandlers::doSystemConfigSetupLastErrorTextQueryCmdHndl(const SParsedData&, sRemCmdCtlData& ctl,
                                                                          EThreadXID, CParams::Enum)
{
    ctl.u8AnsweredLocally = 1;
    std::string strText = "'" + g_strLastLoadErrorText + "'";
    for (char& c : strText)
        if (c == '\n')
            c = '|';
    remoteOutputBuffer.append(strText.data(), strText.size());
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doSystemLoadConfigurationFromFileCmdHndl(const SParsedData& parsed, sRemCmdCtlData& ctl,
                                                                      EThreadXID, CParams::Enum)
{
    ctl.u8AnsweredLocally = 1;
    const char* pText = nullptr;
    uint32_t u32Length = 0;
    uint32_t u32Err = stringParam(parsed, CParserCmdTypes::PT_QUOTED_STRING, pText, u32Length);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    // The name becomes a path here and in PavoCore.
    if (!isPlainConfigName(pText, u32Length))
        return REMOTE_ERR_INVALID_CONFIG_NAME;
    const std::string strName(pText, u32Length);
    std::string strConfig;
    std::string strHeaderText;
    u32Err = CfgFileTools::doReadConfigFromFile(strConfig, strHeaderText,
                                                CfgFileTools::appendExtensionToConfigname(strName.c_str()));
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    ConfigFileHeader header;
    u32Err = header.parseAndDeserializeInStream(strHeaderText);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    ctl.u32PostExecCode = CRemCmdPostExecHandlers::POST_EXEC_CONFIG_FILE_LOAD;
    return REMOTE_ERR_NONE;
}

uint32_t CRemCmdApiHandlers::doSystemSavePrettyConfigDocuToFileCmdHndl(const SParsedData&, sRemCmdCtlData& ctl,
                                                                       EThreadXID eSender, CParams::Enum)
{
    ctl.u8AnsweredLocally = 1;
    return savePrettyConfigDocumentationToFile(eSender);
}

uint32_t CRemCmdApiHandlers::savePrettyConfigDocumentationToFile(EThreadXID eSender)
{
    const std::lock_guard<std::mutex> lock(RemoteCmdGuard::m_CfgDocuGen);
    std::string strDocu;
    try
    {
        strDocu = CConfigDoc(eSender).serializeConfigDocumentationDoc();
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "unexpected exception while creating configuration documentation response: %s", ex.what());
        return REMOTE_ERR_UNSPECIFIED;
    }
    return CfgFileTools::doWriteConfigDocuToFile(strDocu, CfgFileTools::getFullConfigDocumentationFilename());
}

uint32_t CRemCmdApiHandlers::savePrettyConfigDefaultValuesDocumentationToFile(EThreadXID eSender)
{
    const std::lock_guard<std::mutex> lock(RemoteCmdGuard::m_CfgDefaultDocuGen);
    std::string strDocu;
    try
    {
        strDocu = CConfigDoc(eSender).serializeConfigDefaultValueDocumentationDoc();
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "unexpected exception while creating default value configuration documentation response: %s",
                ex.what());
        return REMOTE_ERR_UNSPECIFIED;
    }
    const ConfigFileHeader header(ConfigFileHeader::getDefaultMeasurementFunction());
    return CfgFileTools::doWriteConfigToFile(strDocu, header.serializeHeader(),
                                             CfgFileTools::getFullConfigDefaultValueDocFilename());
}

uint32_t CRemCmdPostExecHandlers::doSystemLoadConfigurationFromFilePostExecHndl(const SParsedData& parsed,
                                                                               EThreadXID eSender)
{
    const char* pText = nullptr;
    uint32_t u32Length = 0;
    const uint32_t u32Err = stringParam(parsed, CParserCmdTypes::PT_QUOTED_STRING, pText, u32Length);
    if (u32Err != REMOTE_ERR_NONE)
        return u32Err;
    return CRemoteCmdSendAndSync::load_configuration_by_name(pText, u32Length, eSender);
}
}  // namespace Qor_Engine
