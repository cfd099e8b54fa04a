#pragma once
// The base of every parameter handler of the system service's core thread.
//
// One global object per parameter group; each lists itself at construction
// and claims the dispatch-table slots of its parameters when the core thread
// starts (initDispatchTable). A message is routed to one operation by its
// sender thread through m_SourceHandlerTable, the same for every object: a
// handler changes behaviour by overriding operations, never the table. The
// default operations report that the handler does not serve the sender.
//
// The send operations set the sender to OSCORE and consume the payload of
// the message they are given (it goes on with the message or is freed).
//
// Everything here runs on the core thread, except sendToThread and the
// typed send operations, which only post messages.

#include "CParams.h"
#include "Payloads/LevelSpectrum.h"
#include "ThreadIdsSystemService.h"
#include "threads/ParamDispatchTable.h"
#include "threads/SelfRegistering.h"
#include "threads/StdMsg.h"

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace Qor_Engine
{
class CThreadCommBase;

class CCoreParamHandler : public CParamHandlerBase, public TSelfRegistering<CCoreParamHandler>
{
public:
    using PfnSourceHandler = void (CCoreParamHandler::*)(CStdMsg&);
    static constexpr uint32_t SOURCE_TABLE_SIZE = UNKNOWN + 1;  // one entry per sender thread id

    CCoreParamHandler();
    ~CCoreParamHandler() override = default;

    // Routes by sender through m_SourceHandlerTable.
    void handleParam(CStdMsg& msg) override;
    bool registerObjectToDispatcher() override = 0;

    // Operations by sender (defaults: WARNING "... id not implemented ...").
    virtual void doNotHandleThis(CStdMsg& msg);
    virtual void handleUiParam(CStdMsg& msg);
    virtual void handleMfCoreParam(CStdMsg& msg);
    virtual void handleHardwareParam(CStdMsg& msg);
    virtual void handlePeriodicParam(CStdMsg& msg);
    virtual void handleNwmParam(CStdMsg& msg);
    virtual void handleRootServiceParam(CStdMsg& msg);
    virtual void handleKoltParam(CStdMsg& msg);
    virtual void handleKoltCfgparam(CStdMsg& msg);
    virtual void handleFileExplorerParam(CStdMsg& msg);

    // The stored value read as 32 bits; 0x7FFFFFFF above 414.
    virtual uint32_t getValue(CParams::Enum eId);

    // Answers to PARAM_REQUEST (the request handler calls them).
    // From the parameter memory: 4- and 8-byte values in the value words,
    // larger ones as a payload; nothing above 414.
    virtual void handleUiRequest(CParams::Enum eId, uint32_t u32Client);
    // The same answer, to the measurement program.
    virtual void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client);
    virtual void handleRootServiceRequest(CParams::Enum eId);
    virtual void handleNwmRequest(CParams::Enum eId);
    virtual void handleFileExplorerRequest(CParams::Enum eId);
    // Once, when the root service has come up.
    virtual void initRootService();

    // Whether the measurement program is asked for the parameter at start-up.
    bool isMfCoreSync() const { return m_bMfCoreSync; }

    // Claims the slots of every listed handler; a handler that cannot claim
    // all of its slots is logged with its position in the list.
    static void initDispatchTable();
    // Hands the message to the handler of its parameter; nothing for a
    // parameter without one.
    static void dispatchMessage(CStdMsg& msg);
    // The handler registered for the member; nullptr for an empty slot.
    static CCoreParamHandler* getDispatcherObj(uint32_t u32Id);

    static bool isMsgFromLocalUi(const CStdMsg& msg) { return msg.source() == LOCALUI; }
    static bool isSourceUi(uint32_t u32Xid) { return u32Xid == LOCALUI || u32Xid == REMOTEUI; }

    // WARNING "%s id not implemented for parameter %s"; also on standard output.
    static void writeNotImplementedError(CParams::Enum eId, const char* pszWho);

protected:
    bool registerMyParam(CParams::Enum eId);
    // The AND of all registrations; true for none.
    bool registerMyParams(const CParams::Enum* peIds, uint32_t u32Count);
    template <std::size_t N>
    bool registerMyParams(const CParams::Enum (&aeIds)[N])
    {
        return registerMyParams(aeIds, static_cast<uint32_t>(N));
    }

    // The member's value as the answer to a display: 4 or 8 bytes in the
    // value words, more in a new payload (the value 0 when the heap has no
    // buffer). False above 414.
    static bool fillValueToMsg(CStdMsg& msg);

public:
    // A message of the id from OSCORE to the client carrying the value:
    // 32-bit words for integers and enumerated values, the float's bits, a
    // 64-bit value, or a payload handle (whose buffer goes with the message).
    template <class T>
    static CStdMsg makeMsg(CParams::Enum eId, T value, uint32_t u32Client)
    {
        CStdMsg msg;
        msg.setup(eId, OSCORE, u32Client);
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

    static constexpr uint32_t CLIENT_ALL = 0;

    // The send operations. The displays are the core thread's; any thread
    // may post to the others.
    // To the displays.
    static void sendToUi(CStdMsg& msg);
    static void sendToAllUis(CStdMsg& msg);
    static void sendToAllUisExcept(CStdMsg& msg);
    static void storeAndSendToAllUis(CStdMsg& msg);
    static void storeAndSendToAllUis(CParams::Enum eId, uint32_t u32Value);
    static void storeAndSendToAllUis(CParams::Enum eId, float f32Value);
    static void sendToUi(CParams::Enum eId, const CMeasVal::SData* pValue, uint32_t u32Client);
    static void sendToAllUis(CParams::Enum eId, const CMeasVal::SData* pValue);

    // To the other programs and threads.
    static void sendToMfCore(CStdMsg& msg);
    static void sendToNwm(CStdMsg& msg);
    // The same; false when no network manager took it (no socket of its own).
    static bool sendToNwmReached(CStdMsg& msg);
    // Logs INFO "could not send parameter %s to root service" when it is lost.
    static void sendToRootService(CStdMsg& msg);
    static void sendToFileExplorer(CStdMsg& msg);
    static void sendToKoltSetup(CStdMsg& msg);
    static void sendToThread(CStdMsg& msg, EThreadXID eXid);
    // The member with its stored 32-bit value to the thread; false above 414.
    static bool sendRequestToThread(CParams::Enum eId, CThreadCommBase* pTarget);

    // Value forms: a message of the id from OSCORE with the value, then the
    // message form of the same name.
    template <class T>
    static void sendToUi(CParams::Enum eId, T value, uint32_t u32Client)
    {
        CStdMsg msg = makeMsg(eId, value, u32Client);
        sendToUi(msg);
    }
    template <class T>
    static void sendToAllUis(CParams::Enum eId, T value)
    {
        CStdMsg msg = makeMsg(eId, value, CLIENT_ALL);
        sendToAllUis(msg);
    }
    template <class T>
    static void sendToMfCore(CParams::Enum eId, T value, uint32_t u32Client = CLIENT_ALL)
    {
        CStdMsg msg = makeMsg(eId, value, u32Client);
        sendToMfCore(msg);
    }
    template <class T>
    static void sendToNwm(CParams::Enum eId, T value)
    {
        CStdMsg msg = makeMsg(eId, value, CLIENT_ALL);
        sendToNwm(msg);
    }
    template <class T>
    static void sendToRootService(CParams::Enum eId, T value, uint32_t u32Client = CLIENT_ALL)
    {
        CStdMsg msg = makeMsg(eId, value, u32Client);
        sendToRootService(msg);
    }
    template <class T>
    static void sendToFileExplorer(CParams::Enum eId, T value)
    {
        CStdMsg msg = makeMsg(eId, value, CLIENT_ALL);
        sendToFileExplorer(msg);
    }

protected:
    // Set by derived constructors whose parameter the measurement program owns.
    bool m_bMfCoreSync = false;

private:
    // Sender OSCORE, then the target's send (which consumes the payload);
    // its result. A missing target frees the payload and answers -1.
    static int sendTo(CThreadCommBase* pTarget, CStdMsg& msg);

    std::array<PfnSourceHandler, SOURCE_TABLE_SIZE> m_SourceHandlerTable;
};

// The core thread's dispatch table.
extern CParamDispatchTable CoreDispatchTable;
}  // namespace Qor_Engine
