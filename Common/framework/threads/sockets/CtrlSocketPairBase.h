#pragma once
// A socket pair that carries standard messages: every datagram is a
// CtrlDatagramHeader followed by the parameter's payload in wire form. The
// base of every link between two programs of the system.
//
// A derived pair supplies what a received message becomes (handleReception,
// normally receiveBase() and a send to the core thread), how the peer's client
// ids map to its own, and, where its peer needs them, other id conversions
// and the undefined-float-to-NaN conversion.

#include "CParams.h"
#include "DataTypeBase.h"
#include "threads/MsgQueue.h"
#include "threads/sockets/UDPUnixSocketPair.h"
#include "threads/sockets/UdpSocketException.h"

#include <atomic>
#include <cstdint>

namespace Qor_Engine
{
class CtrlSocketPairBase : public UDPUnixSocketPair, public CLostMessagesMarker
{
public:
    CtrlSocketPairBase(EThreadXID xid, const char* pszTxPath, const char* pszRxPath);

    // Any thread. 0 when sent, -1 when lost; a loss is counted and logged
    // here, and the payload is freed either way.
    int send(CStdMsg& msg) override;
    // The send itself; throws udpsocket_exception on every failure. Converts a
    // heap payload in place.
    void sendBase(const CStdMsg& msg);
    // The datagram in the receive buffer as a message from this pair's thread
    // id; a payload above 8 bytes arrives in a new heap buffer that starts
    // with the received header. Throws udpsocket_exception or
    // CDataTypeException for a datagram that cannot be one.
    bool receiveBase(CStdMsg& msg);

    // "unknown" from 1094 on.
    static const char* getMsgParamName(unsigned u32Id);
    // Messages that send() could not deliver.
    uint32_t getLostMessagesCount() const { return m_u32LostMsgs.load(std::memory_order_relaxed); }

protected:
    // The peer's client id as this program counts its clients.
    virtual unsigned externalToLocalClientId(unsigned u32ClientId) = 0;
    // Touches the lost-messages marker.
    virtual void onDatagramSendFailed();
    virtual unsigned convertParamToId(CParams::Enum eId);
    virtual CParams::Enum convertIdToParam(unsigned u32WireId);
    virtual void convertPayloadParamToId(CParams::Enum eId, const CDataTypeBase* pType, void* pData,
                                         unsigned u32Size);
    virtual void convertPayloadIdToParam(CParams::Enum eId, const CDataTypeBase* pType, void* pData,
                                         unsigned u32Size);
    // Nothing here: undefined floats leave as -0.0. The pairs whose peers
    // read NaN as undefined override it with the data type's conversion.
    virtual void convertPayloadFloatUndefToNan(const CDataTypeBase* pType, void* pData, unsigned u32Size);

    // Set by a derived pair's constructor: sends then never wait for room in
    // the peer's socket (MSG_DONTWAIT).
    bool m_bNonBlockingSend = false;

private:
    // Logs the first failure after a success (or a silent failure) and
    // enters the send-failed state. Under the pair mutex.
    void noteSendFailure(const CStdMsg& msg, const char* pszReason);

    // Under the pair mutex.
    bool m_bSendFailed = false;
    std::atomic<uint32_t> m_u32LostMsgs{0};
};
}  // namespace Qor_Engine
