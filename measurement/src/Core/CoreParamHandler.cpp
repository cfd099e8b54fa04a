/*
 * Gives parameter handlers their common behaviour: a message is routed by its sender's thread id
 * to one operation, and operations that a handler does not supply just log. handleParam dispatches
 * first and then, for mirrored parameters, sends the stored value to the remote control channel.
 * Around this stand the helpers that operations use to check, store, read back and send values,
 * with CoreOutbox as the way out. The response code and the current client are static, shared by
 * all handlers and reset at each dispatch, so messages must be handled one after the other. Sets
 * from the configuration channel go by default to the shadow data instead of ParamData.
 */
#include "Core/CoreParamHandler.h"

#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/CoreCollaborators.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/ThreadAccessors.h"
#include "DefaultValue.h"
#include "MeasFcnOfParams.h"
#include "ParamDataTypes.h"
#include "ZelLog.h"
#include "threads/ParamDispatchTable.h"

#include <cstring>
#include <vector>

namespace Qor_Engine
{
// Constant initialisation lets handler objects in other source files register while globals are
// being built, whatever the order of those files.
constinit CParamDispatchTable ParamDispatchTabObj;

// Operations leave their verdict here; the remote answer and the outbox's DSP check both read it.
CRemoteResponseError::Enum CCoreParamHandler::m_RemoteResponseError = CRemoteResponseError::OK;
uint32_t CCoreParamHandler::m_CurrentClient = 0;

namespace
{
using C = CCoreParamHandler;

// Sender thread id -> operation. Constant-initialised: handler objects copy
// it while the program's globals are being built.
constexpr std::array<C::PfnSourceHandler, C::SOURCE_TABLE_SIZE> kaSourceHandlerTable = {
    &C::doNotHandleThis,               // 0 MAIN
    &C::doNotHandleThis,               // 1 MFCORE
    &C::handleDspParam,                // 2 DSP
    &C::handleVoiceNoteRecParam,       // 3 VOICNOTREC
    &C::handleRecordingParam,          // 4 REC
    &C::doNotHandleThis,               // 5 MTRACE
    &C::doNotHandleThis,               // 6 MTRACESOCK
    &C::handleUiParam,                 // 7 LOCALUI
    &C::handleUiParam,                 // 8 REMOTEUI
    &C::doNotHandleThis,               // 9 XLRPLUGDET
    &C::doNotHandleThis,               // 10 XLRPHANDET
    &C::handleHardwareParam,           // 11 SENSORDATA
    &C::handlePeriodicParam,           // 12 PEVENT
    &C::handleSwTestParam,             // 13 SWTEST
    &C::handleAsciiRemoteParam,        // 14 KOLT
    &C::handleAsciiRemoteCtrlParam,    // 15 KOLTCTL
    &C::handlePavoCoreParam,           // 16 PAVOCORE
    &C::handleWeatherSensorParam,      // 17 WEATHER
    &C::handleAsciiRemoteConfigParam,  // 18 KOLTCONFIG
    &C::doNotHandleThis,               // 19 HPJEVENT
    &C::handlePostProcParam,           // 20 POSTPROC
    &C::doNotHandleThis,               // 21 REMSTREAM
    &C::handleKoltRemoteCoreParam,     // 22 REMCORSOCK
    &C::handleSohAdcDataParam,         // 23 SOHADC
    &C::doNotHandleThis,               // 24 TANDPDATA
    &C::handleLumexLivaDataParam,      // 25 LIVEDATA
    &C::handleNoiseLocParam,           // 26 NOISELOC
    &C::handleM8OneWireParam,          // 27 M8ONEWIRE
    &C::handleAccessoryExplParam,      // 28 ACCESSEXPL
    &C::doNotHandleThis,               // 29 DSPWORKER
    &C::doNotHandleThis,               // 30 UNKNOWN
};

// Both ends belong to the range. Types outside it have no disable mask in
// getGlobalStateADisableMask.
constexpr uint32_t kEnumeratedTypesFirst = 4;  // data-type indices of the enumerated sets
constexpr uint32_t kEnumeratedTypesLast = 266;

const char* nameOf(uint32_t u32Id)
{
    return u32Id < CParams::ENUM_N ? CParams::m_pi8ParamNameTable[u32Id] : "---";
}

// An id beyond the table counts as belonging to all measurement functions, so the validity checks
// below let it pass.
uint32_t measFunctionOf(CParams::Enum eId)
{
    return eId < CParams::ENUM_N ? CMeasFcnOfParams::m_MeasFunctionTable[eId] : CMeasFcnOfParams::ALL_MEAS_FUNCTIONS;
}

// Indexes the type table directly; fillValueToMsg asks hasValue before it calls this.
uint32_t valueSizeOf(uint32_t u32Id)
{
    return CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[u32Id])->getSizeOfBasicType();
}

}  // namespace

// Returns a borrowed pointer into the message or its payload, to be used before the message is
// sent or freed. A value without payload always reports 8 bytes, even when the parameter is
// smaller, so the receiver of the value must apply the parameter's own size. A payload without
// memory gives null and 0.
const void* CCoreParamHandler::valueOf(const CStdMsg& msg, uint32_t& u32Available)
{
    if (msg.hasPayload())
    {
        const hheapobj_t h = msg.hheapobj();
        u32Available = h.dataptr() != nullptr ? h.getAllocatedSize() : 0;
        return h.dataptr();
    }
    u32Available = sizeof(uint64_t);
    return msg.getpValue();
}

CCoreParamHandler::CCoreParamHandler() : m_SourceHandlerTable(kaSourceHandlerTable) {}

CCoreParamHandler::~CCoreParamHandler() = default;

void CCoreParamHandler::dispatchBySource(CStdMsg& msg)
{
    // Without this reset a refusal of the previous message would also block the DSP sends of this
    // one.
    m_RemoteResponseError = CRemoteResponseError::OK;
    const uint32_t u32Source = msg.source();
    // The client word counts just for messages from a display; for other senders the 0 makes
    // storeAndSendToAllUis address every display.
    m_CurrentClient = isSourceUi(u32Source) ? msg.getClient() : 0;
    const PfnSourceHandler pfn =
        u32Source < SOURCE_TABLE_SIZE ? m_SourceHandlerTable[u32Source] : &CCoreParamHandler::doNotHandleThis;
    (this->*pfn)(msg);
}

void CCoreParamHandler::handleParam(CStdMsg& msg)
{
    // Id and source are taken before the dispatch because the operation may send this same message
    // on, and CoreOutbox then overwrites its source with MFCORE.
    const CParams::Enum eId = msg.getParam();
    const uint32_t u32Source = msg.source();
    dispatchBySource(msg);
    // Runs after the dispatch so that the mirror gets the value as stored, also when the set was
    // refused or corrected. Configuration sets are left out: by default they change the shadow
    // data, while the mirror reads ParamData.
    if (m_bMirrored && u32Source != KOLTCONFIG)
        updateAsciiRemoteMirror(eId);
}

bool CCoreParamHandler::registerMyParam(CParams::Enum eId)
{
    return ParamDispatchTabObj.registerParam(eId, this);
}

bool CCoreParamHandler::registerMyParams(const CParams::Enum* peIds, uint32_t u32Count)
{
    bool bAll = true;
    // The call stands left of the && on purpose: after one failure the remaining ids are still
    // registered, and the result stays false.
    for (uint32_t i = 0; i < u32Count; ++i)
        bAll = registerMyParam(peIds[i]) && bAll;
    return bAll;
}

void CCoreParamHandler::writeNotImplementedError(CParams::Enum eId, const char* pszOperation)
{
    ZEL_LOG(WARNING, "%s id not implemented for parameter %s", pszOperation, nameOf(eId));
}

// Default operations.
void CCoreParamHandler::doNotHandleThis(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "doNotHandleThis");
}
void CCoreParamHandler::handleDspParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleDspParam");
}
void CCoreParamHandler::handleRecordingParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleRecordingParam");
}
void CCoreParamHandler::handleHardwareParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleHardwareParam");
}
void CCoreParamHandler::handleSwTestParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleSwTestParam");
}
void CCoreParamHandler::handleUiParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleUiParam");
    // Makes a remote set of such a parameter fail visibly, since handleAsciiRemoteParam runs this
    // operation and answers with the code.
    m_RemoteResponseError = CRemoteResponseError::NOT_IMPLEMENTED;
}
void CCoreParamHandler::handleNwmParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleNwmParam");
}
void CCoreParamHandler::handlePeriodicParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handlePeriodicParam");
}
void CCoreParamHandler::handleAsciiRemoteCtrlParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleAsciiRemoteControlParam");
}
void CCoreParamHandler::handlePavoCoreParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handlePavoCoreParam");
}
void CCoreParamHandler::handleWeatherSensorParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleWeatherSensorParam");
}
void CCoreParamHandler::handleVoiceNoteRecParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleVoiceNoteRecParam");
}
void CCoreParamHandler::handlePostProcParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handlePostProcParam");
}
void CCoreParamHandler::handleKoltRemoteCoreParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleKoltRemoteCoreParam");
}
void CCoreParamHandler::handleSohAdcDataParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleSohAdcDataParam");
}
void CCoreParamHandler::handleLumexLivaDataParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleLumexLivaDataParam");
}
void CCoreParamHandler::handleNoiseLocParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleNoiseLocParam");
}
void CCoreParamHandler::handleM8OneWireParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleM8OneWireParam");
}
void CCoreParamHandler::handleAccessoryExplParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleAccessoryExplParam");
}
void CCoreParamHandler::handleLegacyLoad(CParams::Enum eId)
{
    writeNotImplementedError(eId, "handleLegacyLoad");
}
void CCoreParamHandler::initGlobalState() {}

void CCoreParamHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    const CParams::Enum eId = msg.getParam();
    // A payload's handle is no value: the handler hands the payload on, which
    // clears the handle without any change of the value.
    const bool bComparable = !msg.hasPayload();
    // A corrected value is recognised by comparing the message before and after the operation. If
    // a remote sends 200 and the handler limits the message to 140, the set is answered
    // OUT_OF_RANGE although 140 is in force.
    const uint32_t u32Before = msg.getUInt();
    (void)CParamData::takeDataBaseWriteFailed();
    // A remote set takes the same path as a set from a display. The write-failure mark was taken
    // just before, so that the one read afterwards belongs to this set.
    handleUiParam(msg);
    // A code that the operation has set itself wins: a value replaced because a measurement runs
    // keeps MEASUREMENT_IS_RUNNING.
    if (bComparable && msg.getUInt() != u32Before && m_RemoteResponseError == CRemoteResponseError::OK)
        m_RemoteResponseError = CRemoteResponseError::OUT_OF_RANGE;
    // The value is in force, but the settings store refused it for now (it
    // is written again until it gets there): not the plain OK of a set that
    // is also safe across a restart.
    if (CParamData::takeDataBaseWriteFailed() && m_RemoteResponseError == CRemoteResponseError::OK)
        m_RemoteResponseError = CRemoteResponseError::INTERNAL_MEMORY_ERROR;
    // One answer goes out for each set, after the code is final. The conversion lets a handler
    // translate its code for the remote side; the default changes nothing.
    CoreOutbox.sendAsciiRemoteSetResponse(eId, convertToRemoteResponse(eId, m_RemoteResponseError));
}

void CCoreParamHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    const CParams::Enum eId = msg.getParam();
    const CRemoteResponseError::Enum eCode = getAsciiRemoteConfigError(eId);
    // A refused set leaves the shadow data untouched but is still answered.
    if (eCode == CRemoteResponseError::OK)
        handleShadowParam(msg);
    sendAsciiRemoteConfigSetResponse(eId, eCode);
}

CRemoteResponseError::Enum CCoreParamHandler::getAsciiRemoteConfigError(CParams::Enum eId)
{
    // The loading state is tested first, so the limit data manager sees just parameters that
    // arrive during a load.
    if (!ConfigurationLoadStatus().isLoading())
        return CRemoteResponseError::CFG_NOT_IN_LOADING_STATE;
    if (!ConfigLimitDataManager().checkNextParam(eId))
        return CRemoteResponseError::CFG_SLM_LIMIT_SETUP_INCOMPLETE;
    return CRemoteResponseError::OK;
}

void CCoreParamHandler::handleShadowParam(CStdMsg& msg)
{
    const uint32_t u32Id = msg.id();
    if (!CParamData::hasValue(u32Id))
        return;
    CEnumParamShadowData& shadow = ShadowParamData.at(u32Id);
    uint32_t u32Available = 0;
    const void* pValue = valueOf(msg, u32Available);
    // The buffer has exactly the shadow's size and starts as zeros. A payload of 6 bytes for an
    // 8-byte parameter is stored with two zero bytes at its end, a longer value is cut, and a
    // missing one is stored as zeros.
    std::vector<uint8_t> au8Value(shadow.getSize(), 0);
    if (pValue != nullptr)
        std::memcpy(au8Value.data(), pValue, std::min<uint32_t>(u32Available, shadow.getSize()));
    shadow.setValue(au8Value.data(), false);
}

// Values.
uint32_t CCoreParamHandler::getValue(CParams::Enum eId)
{
    return ParamData.getValue(eId);
}

void CCoreParamHandler::getDataBaseValue(CParams::Enum eId, void* pDst, uint32_t u32Len)
{
    // The destination stays as it was for an id without a value, which is why fillValueToMsg
    // clears its buffers first.
    if (!CParamData::hasValue(eId))
        return;
    // Asked first on every read: it also spends the export's one-shot mark.
    const bool bExport = BackupExportHandler().isBackupExportActive();
    // During an export the marked parameters yield their default instead of the stored value. The
    // range test must precede the lookup in the export table.
    if (bExport && eId < CParams::RMBR_N && CParams::m_eExportDefaultTable[eId] != 0)
        CDefaultValue::get(eId, pDst, u32Len);
    else
        ParamData.get(eId, pDst, u32Len);
}

// Puts the stored value into the message in the form its size asks for. On true the message may
// own a new payload, which a send through CoreOutbox consumes.
bool CCoreParamHandler::fillValueToMsg(CStdMsg& msg)
{
    const uint32_t u32Id = msg.id();
    if (!CParamData::hasValue(u32Id))
        return false;
    const auto eId = static_cast<CParams::Enum>(u32Id);
    const uint32_t u32Size = valueSizeOf(u32Id);
    // Just these two sizes travel in the message itself; any other size, smaller ones included,
    // gets a heap payload. A 4-byte value leaves the remaining four bytes zero.
    if (u32Size == 4 || u32Size == 8)
    {
        uint8_t au8Value[8] = {};
        getDataBaseValue(eId, au8Value, u32Size);
        msg.setValue64ByRef(au8Value);
        return true;
    }
    const hheapobj_t h = hheapobj_t::alloc(u32Size);
    void* pData = h.dataptr();
    // Without heap memory the message carries 0 and the result is false, on which
    // sendRequestToThread sends nothing.
    if (pData == nullptr)
    {
        msg.setSInt(0);
        return false;
    }
    std::memset(pData, 0, u32Size);
    getDataBaseValue(eId, pData, u32Size);
    msg.setHHeapobj(h);
    return true;
}

bool CCoreParamHandler::hasValueChanged(const CStdMsg& msg)
{
    // Compares 32-bit words, so a float counts as changed when its bits differ. Ask before
    // storeMsgValue, since afterwards both sides are equal.
    return msg.getUInt() != ParamData.getValue(msg.id());
}

// Checks.
bool CCoreParamHandler::isParamValidForAllUis(CParams::Enum eId)
{
    // Displays also accept parameters of the mapped measurement function; isParamValidForDsp
    // accepts just the current one.
    const uint32_t u32Function = measFunctionOf(eId);
    return u32Function == CMeasFcnOfParams::ALL_MEAS_FUNCTIONS || u32Function == getCurrentMeasFunction() ||
           u32Function == getMappedMeasFunction();
}

bool CCoreParamHandler::isParamValidForDsp(CParams::Enum eId)
{
    const uint32_t u32Function = measFunctionOf(eId);
    return u32Function == CMeasFcnOfParams::ALL_MEAS_FUNCTIONS || u32Function == getCurrentMeasFunction();
}

bool CCoreParamHandler::isParamChangeForbidden(CStdMsg& msg)
{
    const uint32_t u32Function = measFunctionOf(msg.getParam());
    // A parameter of another measurement function has no effect on the current measurement and may
    // change even while it runs.
    if (u32Function != CMeasFcnOfParams::ALL_MEAS_FUNCTIONS && u32Function != getCurrentMeasFunction())
        return false;
    if (RunStatusManager.isMeasurementRunning())
        return true;
    // Between two measurements the settings stay locked while a job that spans several of them is
    // open. In sound insulation the active partition decides and the series bit is not looked at;
    // in the other functions the series bit decides.
    const uint32_t u32WordA = GlobalStateA.getCurrentWord();
    if (isMeasFunctionActive(CMeasFunction::SOUND_INSULATION))
        return (u32WordA & CGlobalStateSetA::SI_PARTITION_ACTIVE) != 0;
    return (u32WordA & CGlobalStateSetA::MEAS_SERIES_ACTIVE) != 0;
}

// Called by an operation before it stores. A forbidden change is not dropped: the message gets the
// stored value, so storing and sending it on changes nothing and brings the display back to the
// value in force.
void CCoreParamHandler::overwriteWithCurrentValueIfRunning(CStdMsg& msg)
{
    const CParams::Enum eId = msg.getParam();
    if (isParamChangeForbidden(msg))
    {
        // The plain word form holds 32 bits, so larger values must be fetched in full.
        if (msg.hasPayload() || ParamData.getSize(eId) > sizeof(uint32_t))
        {
            // The stored value in full; a payload of the refused value is
            // returned to the heap, not dropped with its handle.
            msg.freePayload();
            // When the full value cannot be supplied, the message still gets the stored 32-bit
            // word and not the refused value.
            if (!fillValueToMsg(msg))
                msg.setUInt(getValue(eId));
        }
        else
        {
            msg.setUInt(getValue(eId));
        }
        // This code also keeps the message from the DSP target, whose check requires OK.
        m_RemoteResponseError = CRemoteResponseError::MEASUREMENT_IS_RUNNING;
    }
    else if (measFunctionOf(eId) == getCurrentMeasFunction())
    {
        // An allowed change to a parameter of the current function invalidates the start time;
        // parameters common to all functions do not reach this branch.
        StartTime.setInvalid();
    }
}

bool CCoreParamHandler::isGlobalStateDisable(const CStdMsg& msg, uint32_t u32Mask)
{
    // True when the new value is disabled by a state that is set now. With a value mask of 0x6, a
    // caller's mask of 0x4 and a state word of 0x5, 0x4 remains and the value is disabled.
    return (getGlobalStateADisableMask(msg, u32Mask) & GlobalStateA.getCurrentWord()) != 0;
}

uint32_t CCoreParamHandler::getGlobalStateADisableMask(const CStdMsg& msg, uint32_t u32Mask)
{
    if (msg.id() >= CParams::ENUM_N)
        return 0;
    const uint32_t u32Type = CParams::m_eDataTypeTable[msg.id()];
    // Disable masks belong to the single values of an enumerated set; for other types the 0 means
    // never disabled.
    if (u32Type < kEnumeratedTypesFirst || u32Type > kEnumeratedTypesLast)
        return 0;
    return u32Mask &
           CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[msg.id()])->getDisableMaskA(msg.getUInt());
}

// Request answers.
void CCoreParamHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    if (!CParamData::hasValue(eId))
        return;
    CStdMsg msg;
    msg.setup(eId, MFCORE, u32Client);
    fillValueToMsg(msg);
    CoreOutbox.sendToUi(msg);
}

void CCoreParamHandler::handlePavoCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    if (!CParamData::hasValue(eId))
        return;
    CStdMsg msg;
    msg.setup(eId, MFCORE, u32Client);
    // This answer carries the 32-bit word read straight from ParamData, so it neither replaces
    // values by export defaults nor spends the export mark.
    msg.setUInt(getValue(eId));
    CoreOutbox.sendToPavoCore(msg);
}

// The result tells whether there was a value to send, not whether it arrived: what the outbox
// reports is not passed on.
bool CCoreParamHandler::sendRequestToThread(CParams::Enum eId, CCoreOutbox::ETarget eTarget)
{
    CStdMsg msg;
    msg.setup(eId, MFCORE, CLIENT_ALL);
    if (!fillValueToMsg(msg))
        return false;
    CoreOutbox.send(eTarget, msg);
    return true;
}

void CCoreParamHandler::handleDspRequest(CParams::Enum eId)
{
    // An answer to a request must not depend on the response code or the measurement function,
    // which the DSP target would check.
    sendRequestToThread(eId, CCoreOutbox::DSP_BYPASS_CHECKS);
}

void CCoreParamHandler::handleRecordingRequest(CParams::Enum eId)
{
    // Goes straight into the queue, because an answer sent to the RECORDING target could stop the
    // measurement when the queue is too full.
    sendRequestToThread(eId, CCoreOutbox::RECORDING_QUEUE);
}

void CCoreParamHandler::handleSwTestRequest(CParams::Enum eId)
{
    sendRequestToThread(eId, CCoreOutbox::SW_TEST);
}

void CCoreParamHandler::handleAsciiRemoteCtrlRequest(CParams::Enum eId)
{
    sendRequestToThread(eId, CCoreOutbox::ASCII_REMOTE_CONTROL);
}

void CCoreParamHandler::handleAsciiRemoteRequest(CParams::Enum eId)
{
    // The refusal names PARAM_REQUEST, not the requested id, so the remote side can tell it from
    // the answer to a set.
    if (!sendRequestToThread(eId, CCoreOutbox::ASCII_REMOTE))
        CoreOutbox.sendAsciiRemoteSetResponse(CParams::PARAM_REQUEST, CRemoteResponseError::REQUEST_FORBIDDEN);
}

void CCoreParamHandler::handleAsciiRemoteConfigRequest(CParams::Enum eId)
{
    // Must precede the read: filling the message asks whether an export is active and then picks
    // the default or the stored value.
    BackupExportHandler().setBackupExportPending();
    if (!sendRequestToThread(eId, CCoreOutbox::ASCII_REMOTE_CONFIG))
        sendAsciiRemoteConfigSetResponse(CParams::PARAM_REQUEST, CRemoteResponseError::REQUEST_FORBIDDEN);
}

void CCoreParamHandler::updateAsciiRemoteMirror(CParams::Enum eId)
{
    CStdMsg msg;
    msg.setup(eId, MFCORE, CLIENT_ALL);
    // The value is read back from the store because the handled message may have lost its payload
    // or carried a refused value.
    if (fillValueToMsg(msg))
        CoreOutbox.sendToAsciiRemoteControl(msg);
}

void CCoreParamHandler::storeMsgValue(const CStdMsg& msg)
{
    uint32_t u32Available = 0;
    const void* pValue = valueOf(msg, u32Available);
    // Passes the size at hand along with the pointer, which is 8 for a value without payload,
    // whatever the parameter's size.
    ParamData.setValue(msg.getParam(), pValue, u32Available);
}

void CCoreParamHandler::storeAndSendToAllUis(CStdMsg& msg)
{
    const CParams::Enum eId = msg.getParam();
    // Stored before the send, which consumes the payload.
    storeMsgValue(msg);
    // A parameter of a measurement function that is neither current nor mapped goes back just to
    // the display that set it. If the set came from no display, the client is 0 and every display
    // gets it.
    msg.setClient(isParamValidForAllUis(eId) ? CLIENT_ALL : m_CurrentClient);
    CoreOutbox.sendToUi(msg);
}

void CCoreParamHandler::storeAndSendToAllUis(CParams::Enum eId, uint32_t u32Value)
{
    // The client given here is provisional; the message form chooses the final one.
    CStdMsg msg = CCoreOutbox::makeMsg(eId, u32Value, CLIENT_ALL);
    storeAndSendToAllUis(msg);
}

void CCoreParamHandler::storeAndSendToAllUis(CParams::Enum eId, float f32Value)
{
    CStdMsg msg = CCoreOutbox::makeMsg(eId, f32Value, CLIENT_ALL);
    storeAndSendToAllUis(msg);
}

// Remote responses.
CRemoteResponseError::Enum CCoreParamHandler::convertToRemoteResponse(CParams::Enum /*eId*/,
                                                                      CRemoteResponseError::Enum eCode)
{
    return eCode;
}

void CCoreParamHandler::sendAsciiRemoteConfigSetResponse(CParams::Enum eId, CRemoteResponseError::Enum eCode)
{
    // A failed set during a load that replaces every scope ends the load with
    // the defaults rather than with a half-loaded configuration.
    if (eCode != CRemoteResponseError::OK && ConfigurationLoadStatus().isLoading() &&
        ConfigurationLoadStatus().getSetupMode() == CConfigurationLoadStatusItf::SETUP_MODE_ALL_SCOPES)
    {
        // The defaults are restored before the load is finished, and the error answer follows
        // last, when the load has already been ended. As a refused request also comes through
        // here, it ends such a load in the same way.
        AsciiRemConfigLoadStartHandler().resetAllScopesToDefault();
        AsciiRemConfigLoadFinishedHandler().doFinishing();
    }
    CStdMsg msg(CParams::REMOTE_SET_RESPONSE, MFCORE, (static_cast<uint64_t>(eCode) << 32) | eId);
    CoreOutbox.sendToAsciiRemoteConfig(msg);
}
}  // namespace Qor_Engine
