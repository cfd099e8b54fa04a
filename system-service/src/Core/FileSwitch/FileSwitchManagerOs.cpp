/*
 * Scans folders for marker files and turns their names into a bit mask. A scan starts with
 * reset(), then calls findAndSetFileSwitches() for each folder, which ORs the results together,
 * and ends with distributeFileSwitches(). That last step stores and sends the mask before it
 * updates the debug state and the extended precision, which are derived from the switches. A later
 * request from the measurement program is answered from the stored value.
 */
#include "Core/FileSwitch/FileSwitchManagerOs.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "RuntimeEnv.h"
#include "ValueSets/ControlSelections.h"

#include <filesystem>

namespace Qor_Engine
{
CFileSwitchManagerOs FileSwitchManagerOs;

void CFileSwitchManagerOs::findAndSetFileSwitches(const char* pszFolder)
{
    if (pszFolder != nullptr && *pszFolder != '\0')
        m_u32FoundSwitches |= findFileSwitches(pszFolder);
}

uint32_t CFileSwitchManagerOs::findFileSwitches(const char* pszFolder)
{
    m_strFolder = pszFolder != nullptr ? pszFolder : "";
    uint32_t u32Found = SCANNED;
    std::error_code ec;
    std::filesystem::directory_iterator it(RuntimeEnv::path(m_strFolder), ec);
    // A missing or unreadable folder sets the error code and ends the loop, so the result is the
    // scanned bit with whatever was found until then.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    {
        if (it->is_directory(ec))
            continue;
        const EFileSwitch eSwitch = getFileNameEnum(it->path().filename().c_str());
        if (eSwitch < FS_N)
            u32Found |= 1u << eSwitch;
    }
    return u32Found;
}

void CFileSwitchManagerOs::distributeFileSwitches()
{
    CCoreParamHandler::sendToMfCore(CParams::FILE_SWITCH, m_u32FoundSwitches);
    CCoreParamHandler::storeAndSendToAllUis(CParams::FILE_SWITCH, m_u32FoundSwitches);
    maintainGlobalStates();
    CCoreParamHandler::sendToMfCore(CParams::SLM_EXTENDED_PRECISION,
                                    isOn(FS_EXTENDED_PRECISION) ? COffOn::ON : COffOn::OFF);
}

void CFileSwitchManagerOs::maintainGlobalStates()
{
    if (isOn(FS_DEBUG))
        CGlobalStateA::setBit(DEBUG_STATE_BIT);
    else
        CGlobalStateA::clearBit(DEBUG_STATE_BIT);
}

void CFileSwitchHandler::handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    sendToMfCore(eId, ParamData.getUint32Value(eId), u32Client);
    FileSwitchManagerOs.maintainGlobalStates();
}
}  // namespace Qor_Engine
