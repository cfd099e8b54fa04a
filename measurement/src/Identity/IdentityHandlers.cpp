#include "Identity/IdentityHandlers.h"

#include "Core/CoreOutbox.h"
#include "Core/ParamMemory/ParamData.h"
#include "Identity/TaManager.h"
#include "Identity/ZelEEprom.h"
#include "ZelLog.h"
#include "threads/MsgPayloadHeap.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace Qor_Engine
{
CSerialNoHandler SerialNoHandler;
CHardwareLevelHandler HardwareLevelHandler;
CProjectsFolderHandler ProjectsFolderHandler;
CSerialNoStringHandler SerialNoStringHandler;
CFirmwareVersionHandler FirmwareVersionHandler;

namespace
{
bool hasSerialNumber()
{
    return EEprom().isRead() && EEprom().getSerialNumber() != CZelEEprom::NO_SERIAL;
}

// The identity is read once, so a missing serial number stays missing: every
// request for a text made from it (displays, recording, system service, at
// each start-up sync) would repeat the same error. The first one is the
// error; the repeats are DEBUG.
void logMissingSerialNumber(const char* pszWhat)
{
    static std::atomic<bool> s_bLogged{false};
    const bool bFirst = !s_bLogged.exchange(true);
    ZEL_LOG(bFirst ? ERROR : DEBUG, "Zel EEprom: Invalid serial number in %s (the identity reads as placeholders)",
            pszWhat);
}

// snprintf into the buffer; false (nothing kept) when the text does not fit.
template <class... TArgs>
bool format(char* pszBuffer, uint32_t u32Length, const char* pszFormat, TArgs... args)
{
    if (pszBuffer == nullptr || u32Length == 0)
        return false;
    const int iLen = std::snprintf(pszBuffer, u32Length, pszFormat, args...);
    if (iLen < 0 || static_cast<uint32_t>(iLen) >= u32Length)
    {
        std::memset(pszBuffer, 0, u32Length);
        return false;
    }
    return true;
}
}  // namespace

void CEEpromParamHandlerBase::answer(CCoreOutbox::ETarget eTarget, CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg msg;
    msg.setup(eId, MFCORE, u32Client);
    if (fillValueIntoMsg(msg))
        CoreOutbox.send(eTarget, msg);
}

void CEEpromParamHandlerBase::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    answer(CCoreOutbox::UI, eId, u32Client);
}

void CEEpromParamHandlerBase::handleAsciiRemoteCtrlRequest(CParams::Enum eId)
{
    answer(CCoreOutbox::ASCII_REMOTE_CONTROL, eId, CCoreOutbox::CLIENT_ALL);
}

void CEEpromParamHandlerBase::handlePavoCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    answer(CCoreOutbox::PAVO_CORE, eId, u32Client);
}

bool CEEpromStringHandlerBase::fillValueIntoMsg(CStdMsg& msg)
{
    hheapobj_t hPayload = hheapobj_t::alloc(TEXT_SIZE);
    auto* pszText = static_cast<char*>(hPayload.dataptr());
    if (pszText == nullptr)
        return false;
    std::memset(pszText, 0, TEXT_SIZE);
    if (!getText(pszText, TEXT_SIZE))
    {
        hPayload.free();
        return false;
    }
    msg.setHHeapobj(hPayload);
    return true;
}

bool CSerialNoHandler::fillValueIntoMsg(CStdMsg& msg)
{
    msg.setUInt(hasSerialNumber() ? EEprom().getSerialNumber() : CZelEEprom::NO_SERIAL);
    return true;
}

bool CHardwareLevelHandler::fillValueIntoMsg(CStdMsg& msg)
{
    const std::string strLevel = EEprom().getHardwareLevel();
    msg.setUInt(static_cast<uint32_t>(static_cast<uint8_t>(strLevel[0])) |
                static_cast<uint32_t>(static_cast<uint8_t>(strLevel[1])) << 8);
    return true;
}

bool CProjectsFolderHandler::getString(char* pszBuffer, uint32_t u32Length)
{
    if (!hasSerialNumber())
    {
        logMissingSerialNumber("the projects folder");
        return format(pszBuffer, u32Length, "%s", "B7R-XXXXX_Projects");
    }
    return format(pszBuffer, u32Length, "B7R-%05u_Projects", EEprom().getSerialNumber());
}

bool CSerialNoStringHandler::registerObjectToDispatcher()
{
    char szText[TEXT_SIZE] = {};
    if (getString(szText, sizeof(szText)))
        ParamData.setValue(CParams::SERIAL_NUMBER_STR, szText, sizeof(szText));
    return registerMyParam(CParams::SERIAL_NO_STRING);
}

bool CSerialNoStringHandler::getString(char* pszBuffer, uint32_t u32Length)
{
    const std::string strLevel = EEprom().getHardwareLevel();
    const uint32_t u32Room = u32Length < MAX_CHARS + 1 ? u32Length : MAX_CHARS + 1;
    if (!hasSerialNumber())
    {
        logMissingSerialNumber("the serial-number text");
        return format(pszBuffer, u32Room, "B7R-XXXXX-%s", strLevel.c_str());
    }
    return format(pszBuffer, u32Room, "B7R-%05u-%s", EEprom().getSerialNumber(), strLevel.c_str());
}

std::string& CFirmwareVersionHandler::version()
{
    static std::string s_strVersion = "VersionNotInitialized";
    return s_strVersion;
}

// The core thread sets the version; the sensor data thread reads it for the
// history files.
std::mutex& CFirmwareVersionHandler::versionLock()
{
    static std::mutex s_Lock;
    return s_Lock;
}

void CFirmwareVersionHandler::handlePavoCoreParam(CStdMsg& msg)
{
    const char* pszText = msg.hasPayload() ? static_cast<const char*>(msg.hheapobj().dataptr()) : nullptr;
    if (pszText == nullptr)
        return;
    const std::string strVersion = TaManagerObj.isTaMode()
                                       ? TaManagerObj.getFirmwareVersion()
                                       : std::string(pszText, strnlen(pszText, msg.hheapobj().getAllocatedSize()));
    {
        std::lock_guard lock(versionLock());
        version() = strVersion;
    }
    char szText[TEXT_SIZE] = {};
    std::snprintf(szText, sizeof(szText), "%s", strVersion.c_str());
    ParamData.setValue(CParams::FW_VERSION, szText, sizeof(szText));
}

bool CFirmwareVersionHandler::getString(char* pszBuffer, uint32_t u32Length)
{
    std::lock_guard lock(versionLock());
    if (pszBuffer == nullptr || version().size() >= u32Length)
        return false;
    std::memset(pszBuffer, 0, u32Length);
    std::memcpy(pszBuffer, version().c_str(), version().size());
    return true;
}
}  // namespace Qor_Engine
