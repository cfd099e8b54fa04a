#pragma once
// The core's way out: every message that a core handler or the run-status
// manager sends leaves through this one object, to one target of its table.
// Each row names the receiver and the check that comes first; a message that
// the check refuses is freed and goes nowhere.
//
// Every send sets the sender to MFCORE and consumes the message's payload (it
// goes on with the message or is freed). Core thread only.

#include "CParams.h"
#include "Payloads/LevelSpectrum.h"
#include "ThreadIdsMeasurement.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "threads/StdMsg.h"

#include <bit>
#include <cstdint>
#include <type_traits>

namespace Qor_Engine
{
class CCoreOutbox
{
public:
    enum ETarget : uint8_t
    {
        // The displays, by the message's client: one display, every display,
        // every display but the one the message came from.
        UI,
        ALL_UIS,
        ALL_UIS_EXCEPT_CLIENT,
        // The program's threads.
        DSP,  // only for a set that was not refused and a parameter for the DSP
        DSP_BYPASS_CHECKS,
        POST_PROC,  // only for a parameter for the DSP
        POST_PROC_BYPASS_CHECKS,
        RECORDING,        // a full queue stops the measurement first
        RECORDING_QUEUE,  // straight into the queue, whatever its fill
        VMD,              // the sensor-data thread
        M8_ONE_WIRE,
        VOICE_NOTE_REC,
        ACCESSORY_EXPLORER,
        // The other programs.
        ASCII_REMOTE,  // the remote service's data channel
        ASCII_REMOTE_CONTROL,
        ASCII_REMOTE_CONFIG,
        KOLT_CORE,
        PAVO_CORE,
        ROOT_SERVICE,  // through the system service; a loss is logged at INFO
        SW_TEST,
        NOISE_LOC,
        TARGET_N,
    };

    // The recording queue holds 1536 messages; above this fill a record that
    // is sent stops the running measurement: the disk does not keep up.
    static constexpr long RECORDING_QUEUE_STOP_FILL = 1386;
    static constexpr uint32_t CLIENT_ALL = 0;

    // 0 sent; -1 refused by the target's check or lost on the way.
    int send(ETarget eTarget, CStdMsg& msg);
    // A message of the id with the value to the client.
    template <class T>
    int send(ETarget eTarget, CParams::Enum eId, T value, uint32_t u32Client = CLIENT_ALL)
    {
        CStdMsg msg = makeMsg(eId, value, u32Client);
        return send(eTarget, msg);
    }

    // The names the handlers know, one line each into the table.
    void sendToUi(CStdMsg& msg) { send(UI, msg); }
    void sendToAllUis(CStdMsg& msg) { send(ALL_UIS, msg); }
    // A message that nobody misses when no display is there yet.
    void sendToAllUisSilently(CStdMsg& msg);
    void sendToAllUisExceptClient(CStdMsg& msg) { send(ALL_UIS_EXCEPT_CLIENT, msg); }
    // A displayed value: an undefined one shows no result state.
    void sendToUi(CParams::Enum eId, const CMeasVal::SData* pValue, uint32_t u32Client);
    void sendToAllUis(CParams::Enum eId, const CMeasVal::SData* pValue) { sendToUi(eId, pValue, CLIENT_ALL); }
    void sendToDsp(CStdMsg& msg) { send(DSP, msg); }
    void sendToDspBypassChecks(CStdMsg& msg) { send(DSP_BYPASS_CHECKS, msg); }
    void sendToPostProc(CStdMsg& msg) { send(POST_PROC, msg); }
    void sendToPostProcBypassChecks(CStdMsg& msg) { send(POST_PROC_BYPASS_CHECKS, msg); }
    void sendToRecording(CStdMsg& msg) { send(RECORDING, msg); }
    void sendToVmd(CStdMsg& msg) { send(VMD, msg); }
    void sendToM8OneWire(CStdMsg& msg) { send(M8_ONE_WIRE, msg); }
    void sendToVoiceNoteRec(CStdMsg& msg) { send(VOICE_NOTE_REC, msg); }
    void sendToAccessoryExplorer(CStdMsg& msg) { send(ACCESSORY_EXPLORER, msg); }
    void sendToAsciiRemote(CStdMsg& msg) { send(ASCII_REMOTE, msg); }
    void sendToAsciiRemoteControl(CStdMsg& msg) { send(ASCII_REMOTE_CONTROL, msg); }
    void sendToAsciiRemoteConfig(CStdMsg& msg) { send(ASCII_REMOTE_CONFIG, msg); }
    void sendToKoltCore(CStdMsg& msg) { send(KOLT_CORE, msg); }
    void sendToPavoCore(CStdMsg& msg) { send(PAVO_CORE, msg); }
    void sendToRootService(CStdMsg& msg) { send(ROOT_SERVICE, msg); }
    void sendToSwTest(CStdMsg& msg) { send(SW_TEST, msg); }
    void sendToNoiseLoc(CStdMsg& msg) { send(NOISE_LOC, msg); }
    // REMOTE_SET_RESPONSE with the code in the high word to the data channel.
    void sendAsciiRemoteSetResponse(CParams::Enum eId, CRemoteResponseError::Enum eCode);

    // Value forms of the same names (the checks of the message forms apply).
    template <class T>
    void sendToUi(CParams::Enum eId, T value, uint32_t u32Client)
    {
        send(UI, eId, value, u32Client);
    }
    template <class T>
    void sendToAllUis(CParams::Enum eId, T value)
    {
        send(ALL_UIS, eId, value);
    }
    template <class T>
    void sendToDsp(CParams::Enum eId, T value)
    {
        send(DSP, eId, value);
    }
    template <class T>
    void sendToDspBypassChecks(CParams::Enum eId, T value)
    {
        send(DSP_BYPASS_CHECKS, eId, value);
    }
    template <class T>
    void sendToPostProc(CParams::Enum eId, T value)
    {
        send(POST_PROC, eId, value);
    }
    template <class T>
    void sendToPostProcBypassChecks(CParams::Enum eId, T value)
    {
        send(POST_PROC_BYPASS_CHECKS, eId, value);
    }
    template <class T>
    void sendToAsciiRemote(CParams::Enum eId, T value)
    {
        send(ASCII_REMOTE, eId, value);
    }
    template <class T>
    void sendToSwTest(CParams::Enum eId, T value)
    {
        send(SW_TEST, eId, value);
    }
    template <class T>
    void sendToPavoCore(CParams::Enum eId, T value)
    {
        send(PAVO_CORE, eId, value);
    }
    // Straight to the recording queue: never looks at its fill.
    template <class T>
    void sendToRecording(CParams::Enum eId, T value)
    {
        send(RECORDING_QUEUE, eId, value);
    }

    bool isRecordingQueueFull() const;

    // A message of the id from MFCORE to the client carrying the value:
    // 32-bit words for integers and enumerated values, the float's bits, a
    // 64-bit value, or a payload handle.
    template <class T>
    static CStdMsg makeMsg(CParams::Enum eId, T value, uint32_t u32Client)
    {
        CStdMsg msg;
        msg.setup(eId, MFCORE, u32Client);
        if constexpr (std::is_same_v<T, hheapobj_t>)
            msg.setHHeapobj(value);
        else if constexpr (std::is_same_v<T, float>)
            msg.setUInt(std::bit_cast<uint32_t>(value));
        else if constexpr (std::is_integral_v<T> && sizeof(T) == 8)
            msg.setUInt64(static_cast<uint64_t>(value));
        else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && sizeof(T) <= 4))
            msg.setUInt(static_cast<uint32_t>(value));
        else
            static_assert(sizeof(T) == 0, "no message form for this value type");
        return msg;
    }
};

extern CCoreOutbox CoreOutbox;
}  // namespace Qor_Engine
