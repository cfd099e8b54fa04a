/*
 * Keeps the project name consistent between the displays, the measurement program and the file
 * explorer. A name from a display is cleaned, sent to the file explorer, and then either accepted
 * or replaced by the stored one before it is distributed. A name from the measurement program goes
 * to the file explorer first; what the file explorer sends is guarded in the same way and then
 * distributed. Names are edited in place in the message's own buffer, so the order of the steps
 * decides which text each receiver sees.
 */
#include "Core/Explorer/ProjectNameHandlers.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "DefaultValue.h"
#include "ZelLog.h"
#include "files/FileName.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace Qor_Engine
{
CProjectNameHandler ProjectNameHandler;
CProjectNameOnResumeHandler ProjectNameOnResumeHandler;
CStipaAnImportFolderNameHandler StipaAnImportFolderNameHandler;

namespace
{
constexpr const char* kNoiseMonitoring = "NoiseMonitoring";
constexpr uint32_t kRunStatusStopped = 0;
constexpr uint32_t kRunStatusFrozen = 14;
constexpr uint32_t kRunStatusSaving = 16;

// Points into the message's buffer, so writing through it changes the message itself. Null when
// there is no payload.
CString::SData* textOf(CStdMsg& msg)
{
    return msg.hasPayload() ? static_cast<CString::SData*>(msg.hheapobj().dataptr()) : nullptr;
}

// Zeroed before and terminated after the read, so the result is a valid string whatever the store
// delivers.
void storedName(CString::SData& text)
{
    std::memset(&text, 0, sizeof(text));
    ParamData.getValue(CParams::PROJECT_NAME_SAVE, &text, sizeof(text));
    text.String[sizeof(text.String) - 1] = '\0';
}

void setText(CString::SData& text, const char* pszText)
{
    std::memset(&text, 0, sizeof(text));
    // Copies at most one byte less than the buffer; the zeroing above supplies the terminator, and
    // a longer text is cut.
    std::strncpy(text.String, pszText, sizeof(text.String) - 1);
}
}  // namespace

void CProjectNameHandler::checkProjectName(CStdMsg& msg)
{
    CString::SData* pText = textOf(msg);
    if (pText == nullptr)
        return;
    // The text comes from outside and may lack its terminator, which the string functions below
    // depend on.
    pText->String[sizeof(pText->String) - 1] = '\0';
    CFileName::cleanup(pText);
    // Tested after the cleaning, because the cleaning itself may leave nothing or only dots.
    if (pText->String[0] == '\0' || std::strcmp(pText->String, ".") == 0 || std::strcmp(pText->String, "..") == 0)
    {
        std::memset(pText, 0, sizeof(*pText));
        CDefaultValue::get(CParams::PROJECT_NAME_SAVE, pText, sizeof(*pText));
        pText->String[sizeof(pText->String) - 1] = '\0';
    }
}

void CProjectNameHandler::overwriteWithCurrentValueIfIsNoiseMonitoringName(CStdMsg& msg)
{
    CString::SData* pText = textOf(msg);
    // The limit is the whole buffer, so the full name has to match, ignoring case:
    // "noisemonitoring" is replaced by the stored name, "NoiseMonitoring2" is not.
    if (pText != nullptr && ::strncasecmp(pText->String, kNoiseMonitoring, sizeof(pText->String)) == 0)
        storedName(*pText);
}

// Without auto-save the run status decides: 0, 14 and 16 count as not running, any other value as
// running. With auto-save the global state decides instead.
bool CProjectNameHandler::isMeasurementRunning()
{
    if (ParamData.getUint32Value(CParams::AUTO_SAVE_MODE) == 0)
    {
        const uint32_t u32Status = ParamData.getUint32Value(CParams::RUN_STATUS);
        return u32Status != kRunStatusStopped && u32Status != kRunStatusFrozen && u32Status != kRunStatusSaving;
    }
    return CGlobalStateB::isStateActive(CGlobalStateSetB::MEAS_RUNNING);
}

bool CProjectNameHandler::isValueChangeForbidden()
{
    return CGlobalStateA::isStateActive(CGlobalStateSetA::MEAS_SERIES_ACTIVE) ||
           CGlobalStateA::isStateActive(CGlobalStateSetA::SI_PARTITION_ACTIVE) || isMeasurementRunning();
}

// A refused name is not dropped but overwritten with the stored one. The message still goes out,
// so a display that already shows the new name is set back.
void CProjectNameHandler::overwriteWithCurrentValueIfRunning(CStdMsg& msg)
{
    CString::SData* pText = textOf(msg);
    if (pText != nullptr && isValueChangeForbidden())
        storedName(*pText);
}

bool CProjectNameHandler::isNoiseMonitoringActive()
{
    return CGlobalStateA::isStateActive(CGlobalStateSetA::NM_FOLDER_ACTIVE);
}

// March 2024 gives "NoiseMonitoring/2024/03/", 24 characters, which fits the buffer of 48.
std::string CProjectNameHandler::getNoiseMonitorFolderName() const
{
    const IClockSource::SLocalTime local = (m_pClock != nullptr ? *m_pClock : systemClockSource()).localTime();
    char acText[48];
    std::snprintf(acText, sizeof(acText), "%s/%04u/%02u/", kNoiseMonitoring, static_cast<unsigned>(local.u16Year),
                  static_cast<unsigned>(local.u8Month));
    return acText;
}

void CProjectNameHandler::distributeProjectName(CStdMsg& msg)
{
    // The measurement program gets its own copy, and msg remains for the store and the displays.
    // If the copy fails, that is logged and the rest still happens.
    CStdMsg copy;
    if (copy.copy(msg))
        sendToMfCore(copy);
    else
        ZEL_LOG(ERROR, "Could not allocate heap to distribute project name");
    storeAndSendToAllUis(msg);
}

void CProjectNameHandler::guardRefuseAndDistribute(CStdMsg& msg)
{
    if (!msg.hasPayload())
        return;
    overwriteWithCurrentValueIfIsNoiseMonitoringName(msg);
    overwriteWithCurrentValueIfRunning(msg);
    distributeProjectName(msg);
}

void CProjectNameHandler::handleUiParam(CStdMsg& msg)
{
    if (!msg.hasPayload())
        return;
    // Runs before the copy for the file explorer is made, so no folder is requested under the
    // reserved name.
    overwriteWithCurrentValueIfIsNoiseMonitoringName(msg);
    checkProjectName(msg);
    // The file explorer makes the folder of the name even when the name is
    // refused below: the display may use it once the measurement is over.
    CStdMsg copy;
    if (copy.copy(msg))
        sendToFileExplorer(copy);
    else
        ZEL_LOG(ERROR, "Could not allocate heap to send project name to file explorer");
    guardRefuseAndDistribute(msg);
}

// Nothing is stored or distributed here; the name only goes on to the file explorer, with the
// client id raised by 0x20000 to mark where it came from.
void CProjectNameHandler::handleMfCoreParam(CStdMsg& msg)
{
    checkProjectName(msg);
    msg.setClient(msg.getClient() + 0x20000);
    sendToFileExplorer(msg);
}

void CProjectNameHandler::handleFileExplorerParam(CStdMsg& msg)
{
    guardRefuseAndDistribute(msg);
}

hheapobj_t CProjectNameHandler::getProjectNameInHeapBuffer(ERequestSource eSource) const
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    auto* pText = static_cast<CString::SData*>(h.dataptr());
    if (pText == nullptr)
        return h;
    // Only displays are told the noise-monitoring folder. The measurement program and the file
    // explorer get the stored project name even while noise monitoring is active.
    if (eSource == SOURCE_UI && isNoiseMonitoringActive())
        setText(*pText, getNoiseMonitorFolderName().c_str());
    else
        storedName(*pText);
    return h;
}

void CProjectNameHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const hheapobj_t h = getProjectNameInHeapBuffer(SOURCE_UI);
    if (h.dataptr() != nullptr)
        sendToUi(eId, h, u32Client);
}

void CProjectNameHandler::handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    const hheapobj_t h = getProjectNameInHeapBuffer(SOURCE_MF_CORE);
    if (h.dataptr() == nullptr)
        return;
    CStdMsg msg = makeMsg(eId, h, u32Client);
    sendToMfCore(msg);
}

void CProjectNameHandler::handleFileExplorerRequest(CParams::Enum eId)
{
    const hheapobj_t h = getProjectNameInHeapBuffer(SOURCE_FILE_EXPLORER);
    if (h.dataptr() == nullptr)
        return;
    // A request from the file explorer carries no client id, so CLIENT_ALL is filled in.
    CStdMsg msg = makeMsg(eId, h, CLIENT_ALL);
    sendToFileExplorer(msg);
}

void CProjectNameOnResumeHandler::handleMfCoreParam(CStdMsg& msg)
{
    // The id is changed first because the message is stored and sent under the id it carries.
    // Neither the name check nor the refusal during a measurement applies on this path.
    msg.setParam(CParams::PROJECT_NAME_SAVE);
    CProjectNameHandler::distributeProjectName(msg);
}
}  // namespace Qor_Engine
