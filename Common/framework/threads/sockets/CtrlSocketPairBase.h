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
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace Qor_Engine
{
class CtrlSocketPairBase : public UDPUnixSocketPair, public CLostMessagesMarker
{
public:
    CtrlSocketPairBase(EThreadXID xid, const char* pszTxPath, const char* pszRxPath);

    // Any thread but the signal processing's. 0 when sent, -1 when lost; a
    // loss is counted and logged here, and the payload is freed either way.
    // A full socket is waited on only as waitForRoom() says.
    int send(CStdMsg& msg) override;
    // The send itself; throws udpsocket_exception on every failure, which it
    // logs. The message stays as it was, sent or not, so that it can be
    // tried again or sent elsewhere; the caller keeps the payload.
    void sendBase(const CStdMsg& msg);
    // The send of the signal-processing thread: no exception, no log line.
    // No lock and no allocation for a value, a payload of up to 116 bytes,
    // or one whose buffer has room for its wire form behind the data; a
    // larger payload that fills more than half its buffer borrows a buffer
    // from the payload heap for the send. 0 when sent; -1 when dropped (full
    // socket, peer away, a message that cannot take wire form), which is
    // counted and reported later by reportDrops(). The caller keeps the
    // payload, as it was.
    virtual int sendOrDrop(const CStdMsg& msg) noexcept;
    // Logs the drops of sendOrDrop() since the last report in one line and
    // marks the lost messages, at most once per DROP_REPORT_INTERVAL; does
    // nothing while there are none. Any thread but the signal processing's.
    void reportDrops();
    // The datagram in the receive buffer as a message from this pair's thread
    // id; a payload above 8 bytes arrives in a new heap buffer that starts
    // with the received header. Throws udpsocket_exception or
    // CDataTypeException for a datagram that cannot be one.
    bool receiveBase(CStdMsg& msg);

    // "unknown" from 1094 on.
    static const char* getMsgParamName(unsigned u32Id);
    // Messages that send() could not deliver.
    uint32_t getLostMessagesCount() const { return m_u32LostMsgs.load(std::memory_order_relaxed); }
    // Messages that sendOrDrop() dropped, reported or not.
    uint32_t getDroppedCount() const { return m_u32Dropped.load(std::memory_order_relaxed); }

    static constexpr std::chrono::seconds DROP_REPORT_INTERVAL{10};
    // How long a blocking send waits for room in the peer's socket, unless
    // the pair says otherwise (waitForRoom): a peer that stops reading must
    // never hold the sender for good, or an orderly stop could not end.
    static constexpr std::chrono::milliseconds DEFAULT_ROOM_WAIT{1000};
    static constexpr std::chrono::microseconds DEFAULT_STALLED_ROOM_WAIT{1000};

protected:
    // The peer's client id as this program counts its clients.
    virtual unsigned externalToLocalClientId(unsigned u32ClientId) = 0;
    // Touches the lost-messages marker.
    virtual void onDatagramSendFailed();
    virtual unsigned convertParamToId(CParams::Enum eId);
    virtual CParams::Enum convertIdToParam(unsigned u32WireId);
    // Whether the parameter has an id on this pair's wire (convertParamToId
    // would not throw): a wire id by default. No lock, no exception.
    virtual bool hasIdOnWire(CParams::Enum eId) const noexcept;
    virtual void convertPayloadParamToId(CParams::Enum eId, const CDataTypeBase* pType, void* pData,
                                         unsigned u32Size);
    virtual void convertPayloadIdToParam(CParams::Enum eId, const CDataTypeBase* pType, void* pData,
                                         unsigned u32Size);
    // Nothing here: undefined floats leave as -0.0. The pairs whose peers
    // read NaN as undefined override it with the data type's conversion.
    virtual void convertPayloadFloatUndefToNan(const CDataTypeBase* pType, void* pData, unsigned u32Size);

    // One try of a send that never waits, without a log line or a count: 0,
    // or the udpsocket_exception cause of the failure. For a sender that
    // tries again when the peer's socket is full (RESOURCE_UNAVAILABLE).
    int trySend(const CStdMsg& msg) noexcept;

    // For a pair that hands everything it receives to the core thread: one
    // received message to the core unchanged; a failed send frees its
    // payload. Failures log at ERROR "<socket name> socket (<thread>)
    // receive error: ...", "<pair name> (<thread>): DatatypeEx in receive()
    // : ..." and "<pair name>: Failed to send message to Core". True when
    // the message went.
    bool forwardToCore(CThreadCommBase& core, const char* pszSocketName, const char* pszPairName);

    // Set by a derived pair's constructor: sends then never wait for room in
    // the peer's socket (MSG_DONTWAIT).
    bool m_bNonBlockingSend = false;

    // Blocking sends wait up to room for space in the peer's socket; once
    // one has failed they wait only stalled, until one goes through again,
    // so a peer that stops reading costs the sender one wait and then only
    // messages, each a loss by the rule of send() (a stalled wait of zero:
    // no wait at all while it is stalled). Every pair starts with
    // DEFAULT_ROOM_WAIT and DEFAULT_STALLED_ROOM_WAIT; a derived pair whose
    // peer needs other waits sets them from its constructor.
    void waitForRoom(std::chrono::microseconds room, std::chrono::microseconds stalled);
    // After each send that did not go through send(): true when this send
    // is the first of a run of failures. send() notes its own sends.
    bool noteSent(bool bSent);
    // Set by the pair to a peer outside the system (root service, network
    // manager), which a PC or a bench lacks for the program's whole life:
    // the first loss of a run of failures is reported as for any pair, the
    // losses after it only at DEBUG.
    bool m_bQuietRepeatedSendFailures = false;

    // A message that did not leave, for reportDrops() to summarise: iCause a
    // udpsocket_exception cause, iErrno the system's reason or 0. No lock, no
    // exception.
    void countDrop(int iCause, int iErrno) noexcept;

private:
    bool m_bWaitsForRoom = false;  // set by waitForRoom(), which every pair calls
    std::chrono::microseconds m_RoomWait{0};
    std::chrono::microseconds m_StalledRoomWait{0};
    std::atomic<bool> m_bPeerStalled{false};

    // Why a message did not leave, gathered without allocating; the text is
    // made only by those who log it.
    struct SSendFailure
    {
        enum ETranslation : uint8_t
        {
            NOT_TRANSLATED,      // the failure came before or after the translation
            NO_MEMBER,           // no parameter of that id
            NOT_FOR_PEERS,       // an internal parameter
            NEEDS_HEAP_BUFFER,   // a payload beyond 8 bytes without its buffer
            BUFFER_TOO_SMALL,    // a payload larger than its buffer
            CONVERSION_FAILED,   // the data type refused the payload (szWhat)
        };
        udpsocket_exception::ECause eCause = udpsocket_exception::NO_EXCEPTION;
        int iNumber = 0;  // errno, or the bytes that did leave
        int iBytes = 0;   // the bytes the datagram should have had
        ETranslation eTranslation = NOT_TRANSLATED;
        unsigned u32Size = 0;
        unsigned u32Buffer = 0;
        uint64_t u64Timestamp = 0;  // the tracer's time of the attempt
        char szWhat[96] = {};
    };

    // Translates a copy of the message into its datagram and sends it once;
    // 0, or -1 with the failure. Traces the message either way. No
    // exception; a lock and an allocation only as sendOrDrop() says.
    int transmit(const CStdMsg& msg, int iFlags, SSendFailure& failure) noexcept;
    int translateAndSend(const CStdMsg& msg, int iFlags, SSendFailure& failure) noexcept;
    // The translation failure as the log line's reason.
    void formatTranslationFailure(const CStdMsg& msg, const SSendFailure& failure, char* pszText,
                                  std::size_t size) const;
    // Logs the first failure after a success (or a silent failure) and
    // enters the send-failed state.
    void noteSendFailure(const CStdMsg& msg, const char* pszReason);

    std::atomic<bool> m_bSendFailed{false};
    std::atomic<uint32_t> m_u32LostMsgs{0};
    // sendOrDrop(): every drop, those not reported yet, the cause of the
    // last one, and when the last report was logged (steady clock, ns).
    std::atomic<uint32_t> m_u32Dropped{0};
    std::atomic<uint32_t> m_u32DropsToReport{0};
    std::atomic<int> m_iLastDropCause{udpsocket_exception::NO_EXCEPTION};
    std::atomic<int> m_iLastDropErrno{0};
    std::atomic<int64_t> m_i64LastReportNs{std::numeric_limits<int64_t>::min()};
};
}  // namespace Qor_Engine
