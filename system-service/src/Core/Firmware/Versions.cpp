#include "Core/Firmware/Versions.h"

#include "Core/ClientIds.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupsOs.h"
#include "Core/ThreadAccessors.h"
#include "Payloads/TextTimeNetwork.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace Qor_Engine
{
bool CUpdateSuccessNotifier::m_NotificationDone = false;

CFwVersionHandler FwVersionHandler;
CFwChecksumHandler FwChecksumHandler;
CVersionInfoHandler VersionInfoHandler;
COsVersionInfoHandler OsVersionInfoHandler;
CUbootVersionHandler UbootVersionHandler;
CResumeSetHandler ResumeSetHandler;
CNotifierCloseHandler NotifierCloseHandler;
CUpdateSuccessNotifier UpdateSuccessNotifier;

namespace
{
constexpr std::size_t kMaxTextChars = 114;
constexpr std::size_t kRecordSize = 512;

// The text in a cleared 116-byte payload, cut to 114 characters; nothing is
// sent without a free buffer.
void dispatchStringToThread(CParams::Enum eId, uint32_t u32Client, const std::string& strText,
                            void (*pfnSend)(CStdMsg&))
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    if (h.dataptr() == nullptr)
        return;
    std::memset(h.dataptr(), 0, sizeof(CString::SData));
    std::memcpy(h.dataptr(), strText.data(), std::min(strText.size(), kMaxTextChars));
    CStdMsg msg = CCoreParamHandler::makeMsg(eId, h, u32Client);
    pfnSend(msg);
}

CStdMsg requestFor(CParams::Enum eId, uint32_t u32Client)
{
    return CCoreParamHandler::makeMsg(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
}
}  // namespace

std::size_t CFwVersionHandler::getStageDotPosition(const char* pszVersion)
{
    const std::size_t length = std::strlen(pszVersion);
    for (std::size_t i = 4; i < length; ++i)
        if (pszVersion[i] == '.')
            return i;
    return length;
}

unsigned CFwVersionHandler::getStageNumber(const char* pszVersion)
{
    const std::size_t dot = getStageDotPosition(pszVersion);
    if (pszVersion[dot] != '.')
        return 0;
    unsigned uNumber = 0;
    for (const char* p = pszVersion + dot + 1; *p >= '0' && *p <= '9' && uNumber < 100000; ++p)
        uNumber = uNumber * 10 + static_cast<unsigned>(*p - '0');
    return uNumber;
}

std::string CFwVersionHandler::releaseText(const std::string& strVersion)
{
    if (getStageNumber(strVersion.c_str()) != 99)
        return strVersion;
    return strVersion.substr(0, getStageDotPosition(strVersion.c_str()));
}

void CFwVersionHandler::load()
{
    std::ifstream in(RuntimeEnv::path(VERSION_FILE), std::ios::ate);
    if (!in)
        return;
    if (in.tellg() < 1)
    {
        m_strFull = m_strShort = "version file is empty";
        return;
    }
    in.seekg(0);
    std::getline(in, m_strFull);
    m_strShort = releaseText(m_strFull);
}

void CFwVersionHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    dispatchStringToThread(eId, u32Client, m_strFull, &CCoreParamHandler::sendToUi);
}

void CFwVersionHandler::handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    dispatchStringToThread(eId, u32Client, m_strShort, &CCoreParamHandler::sendToMfCore);
}

void CFwVersionHandler::handleNwmRequest(CParams::Enum eId)
{
    dispatchStringToThread(eId, CLIENT_ALL, m_strFull, &CCoreParamHandler::sendToNwm);
}

void CFwChecksumHandler::handleRootServiceParam(CStdMsg& msg)
{
    if (!msg.hasPayload() || msg.hheapobj().dataptr() == nullptr)
        return;
    const auto* pText = static_cast<const char*>(msg.hheapobj().dataptr());
    m_strChecksum.assign(pText, strnlen(pText, sizeof(CString::SData)));
}

void CFwChecksumHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    dispatchStringToThread(eId, u32Client, m_strChecksum, &CCoreParamHandler::sendToUi);
}

void CVersionInfoHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg request = requestFor(eId, u32Client);
    sendToMfCore(request);
}

bool COsVersionInfoHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {CParams::VERSION_WEBSOCKETSERVER, CParams::VERSION_WEBSITE,
                                              CParams::VERSION_NETWORKMANAGER,  CParams::VERSION_HOSTSERVICE,
                                              CParams::VERSION_DEBIAN,          CParams::VERSION_KERNEL};
    return registerMyParams(kaIds);
}

void COsVersionInfoHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    dispatchStringToThread(eId, u32Client, "", &CCoreParamHandler::sendToRootService);
}

void CUbootVersionHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg request = requestFor(eId, u32Client);
    sendToRootService(request);
}

void CUbootVersionHandler::handleNwmRequest(CParams::Enum eId)
{
    CStdMsg request = requestFor(eId, CLIENT_ID_NWM);
    sendToRootService(request);
}

void CUbootVersionHandler::handleRootServiceParam(CStdMsg& msg)
{
    if (msg.getClient() == CLIENT_ID_NWM)
        sendToNwm(msg);
    else
        sendToUi(msg);
}

void CResumeSetHandler::handleMfCoreParam(CStdMsg& msg)
{
    ParamData.storeParam(msg);
}

bool CUpdateSuccessNotifier::readUpdateInfoFile(unsigned char* pBuffer)
{
    const std::string strFile = RuntimeEnv::path(m_InfoFile);
    std::FILE* pFile = std::fopen(strFile.c_str(), "rb");
    if (pFile == nullptr)
        return false;
    const std::size_t got = std::fread(pBuffer, 1, kRecordSize, pFile);
    const bool bError = std::ferror(pFile) != 0;
    const int iErr = errno;
    std::fclose(pFile);
    if (got == kRecordSize && !bError)
    {
        std::remove(strFile.c_str());
        ZEL_LOG(INFO, "%s removed\n", m_InfoFile);
        return true;
    }
    if (bError)
        ZEL_LOG(ERROR, "Error reading update info file: %s\n", std::strerror(iErr));
    else
        ZEL_LOG(ERROR, "Error reading update info file: size wrong");
    // Set aside, never deleted: the updater's people may want to see it.
    std::rename(strFile.c_str(), RuntimeEnv::path(m_InfoFileCorrupt).c_str());
    ZEL_LOG(INFO, "%s renamed to %s\n", m_InfoFile, m_InfoFileCorrupt);
    return false;
}

void CUpdateSuccessNotifier::checkForSuccessfulUpdate()
{
    if (m_NotificationDone)
        return;
    unsigned char au8Record[kRecordSize] = {};
    if (readUpdateInfoFile(au8Record))
    {
        if (std::memcmp(au8Record + 24, "EMCY_SD_", 8) == 0)
        {
            ZEL_LOG(INFO, "%s: emergency/production update complete\n", m_InfoFile);
        }
        else
        {
            const unsigned char u8Code = au8Record[12];
            const bool bFailed = u8Code == 5 || u8Code == 7 || u8Code == 33;
            const bool bResumes = ParamData.getUint32Value(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME) == 1 ||
                                  ParamData.getUint32Value(CParams::SLM_AUTO_RUN) == 1;
            if (!bResumes)
                openNotificationPopup(bFailed ? CPopupWindow::FW_UPDATE_FAILED : CPopupWindow::FW_UPDATE_SUCCESFUL);
            ZEL_LOG(INFO, "%s: Reporting update %s\n", __func__, bFailed ? "failure" : "success");
        }
    }
    m_NotificationDone = true;
}

void CUpdateSuccessNotifier::openNotificationPopup(CPopupWindow::Enum eWindow)
{
    m_u32PopupId = PopupManager.openPopup(eWindow, &CUpdateSuccessNotifier::onShown,
                                          &CUpdateSuccessNotifier::onConfirmed, *this);
    m_bPopupOpen = true;
    if (CPeriodicEvent* pTimers = PeriodicEventThread())
        pTimers->registerTimer(CParams::CLOSE_UPDATE_SUCCESS_NOTIFIER, CLOSE_AFTER_MS, ICommQSCore(),
                               CPeriodicEvent::TIMER_ONE_SHOT);
}

void CUpdateSuccessNotifier::onConfirmed(CPopupButton::Enum)
{
    m_bPopupOpen = false;
    if (CPeriodicEvent* pTimers = PeriodicEventThread())
        pTimers->removeTimer(CParams::CLOSE_UPDATE_SUCCESS_NOTIFIER);
}

void CUpdateSuccessNotifier::closePopup()
{
    if (m_bPopupOpen)
        PopupManager.closePopup(m_u32PopupId);
    m_bPopupOpen = false;
    if (CPeriodicEvent* pTimers = PeriodicEventThread())
        pTimers->removeTimer(CParams::CLOSE_UPDATE_SUCCESS_NOTIFIER);
}

void CNotifierCloseHandler::handlePeriodicParam(CStdMsg&)
{
    UpdateSuccessNotifier.closePopup();
}
}  // namespace Qor_Engine
