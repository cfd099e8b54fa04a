#include "Identity/TaManager.h"

#include "Core/CoreOutbox.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Time/TimeHandlers.h"
#include "RuntimeEnv.h"
#include "sensor/SensorNeighbours.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace Qor_Engine
{
// The handler before the manager: the unit builds them in this order.
CSimulateTaHandler SimulateTaHandler;
CTaManager TaManagerObj;

std::string CTaManager::readFile(const char* pszPath)
{
    std::ifstream in(RuntimeEnv::path(pszPath));
    std::string strWord;
    in >> strWord;
    return strWord;
}

void CTaManager::checkContainer()
{
    m_strTaList = readFile(m_pszTypeApprovalsFile);
    m_strTaVersion = readFile(m_pszTaVersionFile);
    // No list is no type approval, as "None" is.
    if (!m_strTaList.empty() && m_strTaList != "None")
    {
        m_bTaMode = true;
        assignFirmwareVersion();
    }
    char szText[116] = {};
    std::snprintf(szText, sizeof(szText), "%s", m_strTaVersion.c_str());
    ParamData.setValue(CParams::FW_VERSION_STR, szText, sizeof(szText));
}

std::size_t CTaManager::getStageDotPosition(const std::string& strText)
{
    if (strText.size() <= 4)
        return strText.size();
    const std::size_t uDot = strText.find('.', 4);
    return uDot == std::string::npos ? strText.size() : uDot;
}

uint32_t CTaManager::getStageNumber(const std::string& strText)
{
    const std::size_t uDot = getStageDotPosition(strText);
    if (uDot <= 3 || uDot >= strText.size())
        return 0;
    uint32_t u32Stage = 0;
    for (std::size_t i = uDot + 1; i < strText.size() && strText[i] >= '0' && strText[i] <= '9'; ++i)
        u32Stage = u32Stage * 10 + static_cast<uint32_t>(strText[i] - '0');
    return u32Stage;
}

void CTaManager::assignFirmwareVersion()
{
    m_strFirmwareVersion = getStageNumber(m_strTaVersion) == TA_STAGE
                               ? m_strTaVersion.substr(0, getStageDotPosition(m_strTaVersion)) + "-TA"
                               : m_strTaVersion;
}

bool CTaManager::isLedToSet() const
{
    return m_bTaMode && getCurrentMeasFunction() == CMeasFunction::SLM &&
           InputControlStatusHandler.getValue(CParams::INPUT_CONTROL_STATUS) != 1;
}

void CTaManager::writeToLed(uint8_t u8Value)
{
    const int fd = ::open(RuntimeEnv::path(m_pszLedFile).c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return;
    char szText[8];
    const int iLen = std::snprintf(szText, sizeof(szText), "%u", static_cast<unsigned>(u8Value));
    (void)!::write(fd, szText, static_cast<std::size_t>(iLen));
    ::close(fd);
}

void CTaManager::setLedOn()
{
    const uint32_t u32Index = m_eBrightness < 7 ? static_cast<uint32_t>(m_eBrightness) : 6u;
    writeToLed(static_cast<uint8_t>(CDisplayBrightness::m_u32NetworkLedBrightnessTable[u32Index]));
}

void CTaManager::setLed()
{
    if (isLedToSet())
        setLedOn();
    else
        setLedOff();
}

void CTaManager::setDisplayBrightness(CDisplayBrightness::Enum eBrightness)
{
    m_eBrightness = eBrightness;
    setLed();
}

void CSimulateTaHandler::handleSwTestParam(CStdMsg& msg)
{
    if (msg.getUInt() == 1)
        TaManagerObj.setTaMode(true);
    else
    {
        TaManagerObj.setTaMode(false);
        SensorAdjustmentLock().resetLock();  // the legal lock goes with the approval
    }
    CoreOutbox.sendToPavoCore(msg);
}
}  // namespace Qor_Engine
