#pragma once
// The base of every parameter handler of the core thread.
//
// One global object per parameter group, registered in the core thread's
// dispatch table (ParamDispatchTabObj) for its parameters when the core
// thread starts. A message is routed to one operation by its sender thread
// through m_SourceHandlerTable, the same for every object: a handler changes
// behaviour by overriding operations, never the table. The defaults log that
// the handler does not serve the sender; a set from the remote service is
// always answered with REMOTE_SET_RESPONSE.
//
// It routes and stores; what it sends leaves through the core's outbox
// (CoreOutbox), which handlers use as well.
//
// Everything here runs on the core thread only.

#include "CParams.h"
#include "Core/CoreOutbox.h"
#include "Payloads/LevelSpectrum.h"
#include "ThreadIdsMeasurement.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "threads/ParamDispatchTable.h"
#include "threads/SelfRegistering.h"
#include "threads/StdMsg.h"
#include "threads/ThreadBase.h"

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace Qor_Engine
{
class CCoreParamHandler : public CParamHandlerBase, public TSelfRegistering<CCoreParamHandler>
{
public:
    using PfnSourceHandler = void (CCoreParamHandler::*)(CStdMsg&);
    static constexpr uint32_t SOURCE_TABLE_SIZE = UNKNOWN + 1;  // one entry per thread id

    CCoreParamHandler();
    ~CCoreParamHandler() override;

    // Routes by sender, then mirrors to the remote control channel when it
    // asked for this object's parameters (not for the configuration channel).
    void handleParam(CStdMsg& msg) override;
    bool registerObjectToDispatcher() override = 0;

    // Operations by sender (defaults: WARNING "... id not implemented ...").
    virtual void doNotHandleThis(CStdMsg& msg);
    virtual void handleDspParam(CStdMsg& msg);
    virtual void handleRecordingParam(CStdMsg& msg);
    virtual void handleHardwareParam(CStdMsg& msg);
    virtual void handleSwTestParam(CStdMsg& msg);
    // A set from a display; the default also answers code 3 to a remote set.
    virtual void handleUiParam(CStdMsg& msg);
    virtual void handleNwmParam(CStdMsg& msg);
    virtual void handlePeriodicParam(CStdMsg& msg);
    // A set from the remote data channel: handled as a display set, then
    // answered with REMOTE_SET_RESPONSE.
    virtual void handleAsciiRemoteParam(CStdMsg& msg);
    virtual void handleAsciiRemoteCtrlParam(CStdMsg& msg);
    // A set from the configuration channel: into the shadow memory while a
    // configuration load is open, answered with REMOTE_SET_RESPONSE.
    virtual void handleAsciiRemoteConfigParam(CStdMsg& msg);
    virtual void handlePavoCoreParam(CStdMsg& msg);
    virtual void handleWeatherSensorParam(CStdMsg& msg);
    virtual void handleVoiceNoteRecParam(CStdMsg& msg);
    virtual void handlePostProcParam(CStdMsg& msg);
    virtual void handleKoltRemoteCoreParam(CStdMsg& msg);
    virtual void handleSohAdcDataParam(CStdMsg& msg);
    virtual void handleLumexLivaDataParam(CStdMsg& msg);
    virtual void handleNoiseLocParam(CStdMsg& msg);
    virtual void handleM8OneWireParam(CStdMsg& msg);
    virtual void handleAccessoryExplParam(CStdMsg& msg);

    // The stored value read as 32 bits; 0x7FFFFFFF above 414.
    virtual uint32_t getValue(CParams::Enum eId);
    virtual void handleLegacyLoad(CParams::Enum eId);

    // Answers to PARAM_REQUEST (the request handler calls them).
    virtual void handleUiRequest(CParams::Enum eId, uint32_t u32Client);
    virtual void handlePavoCoreRequest(CParams::Enum eId, uint32_t u32Client);
    virtual void handleDspRequest(CParams::Enum eId);
    virtual void handleAsciiRemoteRequest(CParams::Enum eId);
    virtual void handleAsciiRemoteCtrlRequest(CParams::Enum eId);
    virtual void handleAsciiRemoteConfigRequest(CParams::Enum eId);
    virtual void handleSwTestRequest(CParams::Enum eId);
    virtual void handleRecordingRequest(CParams::Enum eId);

    // Sets the global-state bits that the stored setting implies (at start).
    virtual void initGlobalState();
    // The stored value to the remote control pair.
    virtual void updateAsciiRemoteMirror(CParams::Enum eId);
    // True when a change of the message's parameter must be refused now.
    virtual bool isParamChangeForbidden(CStdMsg& msg);

    // The list of all core handler objects (firstObj, nextObj) is in
    // construction order.
    // Set once the remote control channel asked for one of the object's
    // parameters; cleared only when the software-test tool resets the mirror.
    void setMirrored() { m_bMirrored = true; }
    void clearMirrored() { m_bMirrored = false; }
    bool isMirrored() const { return m_bMirrored; }

    static bool isSourceUi(uint32_t u32Xid) { return u32Xid == LOCALUI || u32Xid == REMOTEUI; }
    static bool isParamValidForAllUis(CParams::Enum eId);
    static bool isParamValidForDsp(CParams::Enum eId);
    // The bytes that a message carries for its parameter: the payload's data
    // (nullptr for a payload without a buffer), or the two value words.
    static const void* valueOf(const CStdMsg& msg, uint32_t& u32Available);

    // The state of the message in progress.
    static CRemoteResponseError::Enum m_RemoteResponseError;
    static uint32_t m_CurrentClient;

protected:
    // The first two steps of handleParam: reset the state of the message in
    // progress and call the sender's operation.
    void dispatchBySource(CStdMsg& msg);

    bool registerMyParam(CParams::Enum eId);
    // The AND of all registrations; true for none.
    bool registerMyParams(const CParams::Enum* peIds, uint32_t u32Count);
    template <std::size_t N>
    bool registerMyParams(const CParams::Enum (&aeIds)[N])
    {
        return registerMyParams(aeIds, static_cast<uint32_t>(N));
    }

    // Values of the parameter memory.
    // len bytes of the value; the default instead during a backup export of
    // an export-default setting; nothing above 414.
    void getDataBaseValue(CParams::Enum eId, void* pDst, uint32_t u32Len);
    // The message's id's value: 4 or 8 bytes as its 64-bit value, larger
    // values in a new payload. False above 414 or without a buffer (then the
    // value is 0).
    bool fillValueToMsg(CStdMsg& msg);
    bool hasValueChanged(const CStdMsg& msg);
    // The message's value (its payload, or its two value words) into the
    // parameter memory; nothing for an id without an element there.
    void storeMsgValue(const CStdMsg& msg);

    // Replaces a forbidden change by the stored value (code 2).
    void overwriteWithCurrentValueIfRunning(CStdMsg& msg);
    bool isGlobalStateDisable(const CStdMsg& msg, uint32_t u32Mask);
    uint32_t getGlobalStateADisableMask(const CStdMsg& msg, uint32_t u32Mask);

    // The stored value of the id to the target; false when there is none.
    bool sendRequestToThread(CParams::Enum eId, CCoreOutbox::ETarget eTarget);

    // The value stored, then shown on the displays: every display for a
    // parameter valid for all of them, else the client of the message in
    // progress.
    void storeAndSendToAllUis(CStdMsg& msg);
    void storeAndSendToAllUis(CParams::Enum eId, uint32_t u32Value);
    void storeAndSendToAllUis(CParams::Enum eId, float f32Value);

    // Remote responses.
    virtual CRemoteResponseError::Enum convertToRemoteResponse(CParams::Enum eId, CRemoteResponseError::Enum eCode);
    // REMOTE_SET_RESPONSE to the configuration channel; a failed set during a
    // load of every scope ends the load first.
    void sendAsciiRemoteConfigSetResponse(CParams::Enum eId, CRemoteResponseError::Enum eCode);
    CRemoteResponseError::Enum getAsciiRemoteConfigError(CParams::Enum eId);
    // A configuration set into the shadow memory (ids 0..414).
    void handleShadowParam(CStdMsg& msg);

    void writeNotImplementedError(CParams::Enum eId, const char* pszOperation);

    static constexpr uint32_t CLIENT_ALL = 0;

private:
    std::array<PfnSourceHandler, SOURCE_TABLE_SIZE> m_SourceHandlerTable;
    bool m_bMirrored = false;
};

// The core thread's dispatch table.
extern CParamDispatchTable ParamDispatchTabObj;
}  // namespace Qor_Engine
