/*
 * Connects the project name, the displayed measurement name, the name prefix and the index
 * clean-up to the save path. A project name from a display is only passed to the Pavo core and
 * takes effect when a message arrives from there, while a prefix is applied at once. Where a
 * change affects a measurement still waiting to be saved, both follow the same order: return the
 * old index, change the value, or have it stored already, then take a new index and announce the
 * name.
 */
#include "Core/Recording/SavePathHandlers.h"

#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/SavePath.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/StartTime.h"
#include "DefaultValue.h"
#include "ValueSets/RecordingSelections.h"
#include "files/FileName.h"
#include "time/SystemTime.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace Qor_Engine
{

namespace
{
bool isNoiseMonitoringActive()
{
    return GlobalStateA.isSet(CGlobalStateSetA::NM_FOLDER_ACTIVE);
}

// The message's text, or nullptr when it carries no whole text.
CString::SData* textOf(CStdMsg& msg)
{
    // The returned pointer leads into the message itself, so what a caller writes there is what
    // gets sent on. The last byte is forced to zero against an unterminated text.
    uint32_t u32Available = 0;
    const void* pValue = CCoreParamHandler::valueOf(msg, u32Available);
    if (!msg.hasPayload() || pValue == nullptr || u32Available < sizeof(CString::SData))
        return nullptr;
    auto* pText = static_cast<CString::SData*>(const_cast<void*>(pValue));
    pText->String[sizeof(pText->String) - 1] = '\0';
    return pText;
}

void setText(CString::SData& text, const std::string& str)
{
    std::memset(text.String, 0, sizeof(text.String));
    std::memcpy(text.String, str.data(), std::min(str.size(), sizeof(text.String) - 1));
}
}  // namespace

// bOk is false when the allocation fails; the message then has no text, and callers must not send
// it.
CStdMsg textMessage(CParams::Enum eId, const std::string& strText, uint32_t u32Client, bool& bOk)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    bOk = h.dataptr() != nullptr;
    if (bOk)
        setText(*static_cast<CString::SData*>(h.dataptr()), strText);
    return CCoreOutbox::makeMsg(eId, h, u32Client);
}

void CProjectNameHandler::handleUiParam(CStdMsg& msg)
{
    // During noise monitoring a new project name from a display is dropped without an answer.
    if (isNoiseMonitoringActive())
        return;
    CoreOutbox.sendToPavoCore(msg);
}

void CProjectNameHandler::handlePavoCoreParam(CStdMsg& msg)
{
    CString::SData* pName = textOf(msg);
    if (pName == nullptr)
        return;
    // Copied before the text may be overwritten below: the recording thread gets the real project
    // name, the displays the noise monitoring folder. If the copy fails, only the recording thread
    // goes without.
    CStdMsg toRecording;
    const bool bCopied = toRecording.copy(msg);
    const std::string strName = pName->String;
    // The first name only initialises the save path and is not sent to the displays.
    if (SavePathObj.isInitialized())
    {
        setProjectName(strName);
        if (isNoiseMonitoringActive())
            setText(*pName, getNoiseMonitoringProject());
        CoreOutbox.sendToAllUis(msg);
    }
    else
        SavePathObj.init(strName);
    if (bCopied)
        CoreOutbox.sendToRecording(toRecording);
}

void CProjectNameHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    bool bOk = false;
    CStdMsg answer = textMessage(
        eId, isNoiseMonitoringActive() ? getNoiseMonitoringProject() : SavePathObj.projectName(), u32Client, bOk);
    if (bOk)
        CoreOutbox.sendToUi(answer);
}

void CProjectNameHandler::setProjectName(const std::string& strProject)
{
    // The same name again must not cost an unsaved measurement its index.
    if (strProject == SavePathObj.projectName())
        return;
    const bool bUnsaved = ParamData.getValue(CParams::AUTO_SAVE_MODE) == CAutoSaveMode::OFF &&
                          ParamData.getValue(CParams::SAVE_BUTTON_STATE) == CSaveButtonState::SAVE_DATA_AVAILABLE;
    // The index goes back before setup() replaces the remembered key. An unsaved measurement in
    // project A returns its number there and gets the next one of project B.
    if (bUnsaved)
        SavePathObj.decrMeasIdxAtSaveButton();
    SavePathObj.setProjectName(strProject);
    CString::SData folder{};
    setText(folder, strProject);
    ParamData.setValue(CParams::STIPA_AMBIENT_NOISE_IMPORT_FOLDER, &folder, sizeof(folder));
    // Only now, since setup() builds the new key from the project name just set.
    if (bUnsaved)
        SavePathObj.setCreateTimeAtSaveButton();
    bool bOk = false;
    CStdMsg name = textMessage(CParams::CURRENT_MEASUREMENT_NAME, SavePathObj.getCurrentMeasName(), CLIENT_ALL, bOk);
    if (bOk)
        CoreOutbox.sendToUi(name);
}

std::string CProjectNameHandler::getNoiseMonitoringProject()
{
    // A valid start time decides the month, so the folder stays the same when a month ends during
    // the measurement. A start in May 2024 UTC gives "NoiseMonitoring/2024/05/".
    const int64_t i64Ms = StartTime.isValid() ? StartTime.get() : static_cast<int64_t>(CSystemTime::nowSinceEpoch());
    const time_t t = static_cast<time_t>(i64Ms / 1000);
    tm fields{};
    gmtime_r(&t, &fields);
    char szProject[48];
    std::snprintf(szProject, sizeof(szProject), "%s/%04u/%02u/", CSavePath::NOISE_MONITORING_PROJECT,
                  static_cast<unsigned>(fields.tm_year + 1900), static_cast<unsigned>(fields.tm_mon + 1));
    return szProject;
}

void CCurrentMeasNameHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    bool bOk = false;
    CStdMsg answer = textMessage(eId, SavePathObj.getCurrentMeasName(), u32Client, bOk);
    if (bOk)
        CoreOutbox.sendToUi(answer);
}

void CCurrentMeasNameHandler::sendToAllUis()
{
    bool bOk = false;
    CStdMsg name = textMessage(CParams::CURRENT_MEASUREMENT_NAME, SavePathObj.getCurrentMeasName(), CLIENT_ALL, bOk);
    if (bOk)
        CoreOutbox.sendToAllUis(name);
}

// When this is false the new prefix is merely stored, and the next setup() picks it up.
bool CMeasNamePrefixHandler::isMeasIdxUpdateNecessary()
{
    if (GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED))
        return true;
    return ParamData.getValue(CParams::AUTO_SAVE_MODE) == CAutoSaveMode::OFF &&
           RunStatusManager.isMeasurementSaving() && SavePathObj.isValid();
}

void CMeasNamePrefixHandler::handleUiParam(CStdMsg& msg)
{
    CString::SData* pPrefix = textOf(msg);
    if (pPrefix == nullptr)
        return;
    CFileName::cleanup(pPrefix);
    // A prefix with nothing left after the clean-up is replaced by the default value.
    if (pPrefix->String[0] == '\0')
        CDefaultValue::get(CParams::MEASUREMENT_NAME_PREFIX, pPrefix, sizeof(*pPrefix));
    // Compared after the clean-up, so a text that differs only in removed characters is no change.
    if (hasValueChanged(msg))
    {
        // Stored first, because setup() reads the prefix from the parameter memory and not from
        // this message.
        storeMsgValue(msg);
        if (isMeasIdxUpdateNecessary())
        {
            SavePathObj.decrMeasIdxAtSaveButton();
            SavePathObj.setCreateTimeAtSaveButton();
            CCurrentMeasNameHandler::sendToAllUis();
        }
    }
    // Sent even without a change, so that the display that sent the prefix sees its cleaned form.
    CoreOutbox.sendToAllUis(msg);
}

void CMeasNamePrefixHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // A resumed measurement keeps the prefix of its stored name, so that one is answered instead
    // of the parameter.
    if (!SavePathObj.isResumeMode())
    {
        CCoreParamHandler::handleUiRequest(eId, u32Client);
        return;
    }
    bool bOk = false;
    CStdMsg answer = textMessage(eId, SavePathObj.getResumePrefix(), u32Client, bOk);
    if (bOk)
        CoreOutbox.sendToUi(answer);
}

bool CCleanUpIndicesHandler::registerObjectToDispatcher()
{
    const bool bOk = registerMyParam(CParams::MEAS_IDX_CLEAN_UP);
    // The first clean-up runs at registration and arms the timer whose event arrives under the
    // parameter registered just before.
    SavePathObj.cleanUpOutdatedIndices();
    return bOk;
}

void CCleanUpIndicesHandler::handlePeriodicParam(CStdMsg&)
{
    // Also arms the next one-shot timer; without this call the daily clean-up would end.
    SavePathObj.cleanUpOutdatedIndices();
}
}  // namespace Qor_Engine
