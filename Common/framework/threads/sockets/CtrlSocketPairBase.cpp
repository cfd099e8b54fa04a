#include "threads/sockets/CtrlSocketPairBase.h"

#include "ParamDataTypes.h"
#include "ZelLog.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/ThreadBaseData.h"
#include "threads/msgtrace/MsgTracingItf.h"
#include "threads/msgtrace/TraceMsg.h"
#include "threads/sockets/CtrlDatagramHeader.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cxxabi.h>
#include <limits>
#include <string>
#include <sys/socket.h>

namespace Qor_Engine
{
namespace
{
constexpr unsigned kHeaderSize = CtrlDatagramHeader::SIZE;

// Microseconds of the monotonic clock, the message tracer's time base.
uint64_t traceTimestamp()
{
    return MsgTracingItf::GetTraceMsgTimeStamp();
}

// Hook points of the message tracer: the payload copy is taken before the
// send, the record posted after it with the result (0 sent, -1 failed) and
// no queue depth. While tracing is off they cost one flag test.
inline hheapobj_t msgTraceBeforeSend(const CStdMsg& msg)
{
    return MsgTracingItf::PreTraceMessagePEx(msg);
}
inline void msgTraceAfterSend(const CStdMsg& msg, uint32_t u32Target, hheapobj_t hCopy, int iResult,
                              uint64_t u64Timestamp)
{
    MsgTracingItf::TraceMessagePEx(msg, u32Target, hCopy, iResult, CTraceMsg::NOT_GIVEN, u64Timestamp);
}

const CDataTypeBase* dataTypeOf(CParams::Enum eId)
{
    return CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[eId]);
}

void requireMember(unsigned u32Id)
{
    // The per-parameter tables are read only below their length.
    if (u32Id >= CParams::ENUM_N)
        throw CDataTypeException("CParams: EnumMember >= " + std::to_string(CParams::ENUM_N));
}

// A second buffer of the payload heap that lives as long as one send.
struct SScratchBuffer
{
    hheapobj_t h;
    SScratchBuffer() = default;
    SScratchBuffer(const SScratchBuffer&) = delete;
    SScratchBuffer& operator=(const SScratchBuffer&) = delete;
    ~SScratchBuffer() { h.free(); }
};

constexpr int64_t kNeverReported = std::numeric_limits<int64_t>::min();

int64_t steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

CtrlSocketPairBase::CtrlSocketPairBase(EThreadXID xid, const char* pszTxPath, const char* pszRxPath)
    : UDPUnixSocketPair(xid, pszTxPath, pszRxPath)
{
    waitForRoom(DEFAULT_ROOM_WAIT, DEFAULT_STALLED_ROOM_WAIT);
}

const char* CtrlSocketPairBase::getMsgParamName(unsigned u32Id)
{
    return u32Id < CParams::ENUM_N ? CThreadBaseData::getParamName(u32Id) : "unknown";
}

unsigned CtrlSocketPairBase::convertParamToId(CParams::Enum eId)
{
    return Params.getIdFromEnum(eId);
}

CParams::Enum CtrlSocketPairBase::convertIdToParam(unsigned u32WireId)
{
    return static_cast<CParams::Enum>(Params.getEnumFromId(u32WireId));
}

bool CtrlSocketPairBase::hasIdOnWire(CParams::Enum eId) const noexcept
{
    return CParams::m_u32IdTable[eId] != CParams::NO_ID;
}

void CtrlSocketPairBase::convertPayloadParamToId(CParams::Enum /*eId*/, const CDataTypeBase* pType, void* pData,
                                                 unsigned u32Size)
{
    pType->getIdFromEnum(pData, u32Size);
}

void CtrlSocketPairBase::convertPayloadIdToParam(CParams::Enum /*eId*/, const CDataTypeBase* pType, void* pData,
                                                 unsigned u32Size)
{
    pType->getEnumFromId(pData, u32Size);
}

void CtrlSocketPairBase::convertPayloadFloatUndefToNan(const CDataTypeBase* /*pType*/, void* /*pData*/,
                                                       unsigned /*u32Size*/)
{
}

void CtrlSocketPairBase::onDatagramSendFailed()
{
    notifyMessageLost();
}

void CtrlSocketPairBase::noteSendFailure(const CStdMsg& msg, const char* pszReason)
{
    if (m_bSendFailed.load())
        return;  // already reported; send() still logs each loss at ERROR
    if (msg.hasSilentSendFailure())
    {
        ZEL_LOG(INFO, "Silently failed to send datagram in %s (message not sent is %s): %s", threadName(),
                getMsgParamName(msg.id()), pszReason);
        return;
    }
    m_bSendFailed.store(true);
    onDatagramSendFailed();
    ZEL_LOG(CRIT, "Failed to send datagram in %s (message lost is %s): %s", threadName(), getMsgParamName(msg.id()),
            pszReason);
}

int CtrlSocketPairBase::translateAndSend(const CStdMsg& msg, int iFlags, SSendFailure& failure) noexcept
{
    const uint32_t u32Id = msg.id();
    // A pair without its sockets loses the message like a failed send; it
    // must not pass for delivered.
    if (getState() != PAIR_READY)
    {
        failure.eCause = udpsocket_exception::PAIR_NOT_READY;
        return -1;
    }

    // The buffer the message's data is in: a value's eight bytes, or a heap
    // payload's buffer behind its reserve.
    alignas(8) uint8_t au8Value[sizeof(uint64_t)];
    const uint8_t* pSource = au8Value;
    uint8_t* pPayloadBuffer = nullptr;
    uint32_t u32BufferSize = kHeaderSize + sizeof(au8Value);
    if (msg.hasPayload())
    {
        const hheapobj_t hPayload = msg.hheapobj();
        pPayloadBuffer = static_cast<uint8_t*>(hPayload.datagramptr());
        if (pPayloadBuffer == nullptr)
        {
            failure.eCause = udpsocket_exception::HEAPOBJ_ERROR;
            return -1;
        }
        pSource = pPayloadBuffer + kHeaderSize;
        u32BufferSize = hPayload.getTrueBufferSize();
    }
    else
    {
        msg.getValue64(au8Value);
    }

    const auto translationFailed = [&failure](SSendFailure::ETranslation eWhy) {
        failure.eCause = udpsocket_exception::RETHROWN_STD_EXCEPTION;
        failure.eTranslation = eWhy;
        return -1;
    };
    if (u32Id >= CParams::ENUM_N)
        return translationFailed(SSendFailure::NO_MEMBER);
    const auto eId = static_cast<CParams::Enum>(u32Id);
    const CDataTypeBase* pType = dataTypeOf(eId);
    const unsigned u32Size = pType->getSizeOfBasicType();
    failure.u32Size = u32Size;
    failure.u32Buffer = u32BufferSize - kHeaderSize;
    // The datagram must not reach past what the message carries.
    if (!msg.hasPayload() && u32Size > sizeof(uint64_t))
        return translationFailed(SSendFailure::NEEDS_HEAP_BUFFER);
    if (kHeaderSize + u32Size > u32BufferSize)
        return translationFailed(SSendFailure::BUFFER_TOO_SMALL);
    // Internal parameters have no wire id; checked here, the id conversion
    // below would throw.
    if (!hasIdOnWire(eId))
        return translationFailed(SSendFailure::NOT_FOR_PEERS);
    // The wire form is built in a copy, never in the parameter's data: after
    // a failed send a caller may try the same message again (or send it
    // elsewhere), and data left in wire form would be converted twice.
    // Undoing the conversion instead is not exact: a set may give two
    // members one wire id, and a real NaN cannot be told from an undefined
    // float turned NaN. The copy goes, without allocating or locking, into
    // this call's small buffer, or into the payload buffer's room past the
    // parameter's data, which carries nothing; only a payload that fills
    // more than half of its buffer borrows a second one from the heap.
    alignas(8) uint8_t au8Small[CMsgPayloadHeapDefs::TRUE_SIZE_SMALL];
    uint8_t* pDatagram = au8Small;
    SScratchBuffer scratch;
    if (kHeaderSize + u32Size > sizeof(au8Small))
    {
        // A multiple of 8, so that the copy's data is aligned as the data is.
        const uint32_t u32SpareOffset = (kHeaderSize + u32Size + 7u) & ~7u;
        if (u32SpareOffset + kHeaderSize + u32Size <= u32BufferSize)
        {
            pDatagram = pPayloadBuffer + u32SpareOffset;
        }
        else
        {
            int iErr = 0;
            scratch.h = hheapobj_t::alloc(u32Size, &iErr);
            pDatagram = static_cast<uint8_t*>(scratch.h.datagramptr());
            if (pDatagram == nullptr)
            {
                failure.eCause = udpsocket_exception::HEAPOBJ_ERROR;
                failure.iNumber = iErr == 0 ? CMsgPayloadHeapDefs::RESULT_INTERNAL_FAULT : iErr;
                return -1;
            }
        }
    }
    std::memcpy(pDatagram + kHeaderSize, pSource, u32Size);

    try
    {
        const CtrlDatagramHeader header = {
            msg.getClient(),
            msg.isForced() ? 1u : static_cast<uint32_t>(CParams::m_eForceToUiTable[eId]),
            convertParamToId(eId),
        };
        header.store(pDatagram);
        convertPayloadParamToId(eId, pType, pDatagram + kHeaderSize, u32Size);
        convertPayloadFloatUndefToNan(pType, pDatagram + kHeaderSize, u32Size);
    }
    catch (const std::exception& ex)
    {
        // A data type that refuses its own payload; the text is the type's.
        std::snprintf(failure.szWhat, sizeof(failure.szWhat), "%s", ex.what());
        return translationFailed(SSendFailure::CONVERSION_FAILED);
    }
    catch (...)
    {
        std::snprintf(failure.szWhat, sizeof(failure.szWhat), "unknown exception");
        return translationFailed(SSendFailure::CONVERSION_FAILED);
    }

    const std::size_t length = kHeaderSize + u32Size;
    const ssize_t iSent = send_socket(pDatagram, length, iFlags);
    if (iSent < 0)
    {
        const int iErr = errno;
        failure.eCause = iErr == EAGAIN ? udpsocket_exception::RESOURCE_UNAVAILABLE : udpsocket_exception::SOCKET_ERROR;
        failure.iNumber = iErr;
        failure.iBytes = static_cast<int>(length);
        return -1;
    }
    if (static_cast<std::size_t>(iSent) != length)
    {
        failure.eCause = udpsocket_exception::TOO_LESS_BYTES_SENT;
        failure.iNumber = static_cast<int>(iSent);
        failure.iBytes = static_cast<int>(length);
        return -1;
    }
    return 0;
}

int CtrlSocketPairBase::transmit(const CStdMsg& msg, int iFlags, SSendFailure& failure) noexcept
{
    failure.u64Timestamp = traceTimestamp();
    const hheapobj_t hTraceCopy = msgTraceBeforeSend(msg);
    const int iResult = translateAndSend(msg, iFlags, failure);
    msgTraceAfterSend(msg, getThreadXID(), hTraceCopy, iResult, failure.u64Timestamp);
    return iResult;
}

void CtrlSocketPairBase::formatTranslationFailure(const CStdMsg& msg, const SSendFailure& failure, char* pszText,
                                                  std::size_t size) const
{
    switch (failure.eTranslation)
    {
    case SSendFailure::NO_MEMBER:
        std::snprintf(pszText, size, "CParams: EnumMember >= %u", static_cast<unsigned>(CParams::ENUM_N));
        break;
    case SSendFailure::NOT_FOR_PEERS:
        std::snprintf(pszText, size, "%s is not allowed to send to UI", getMsgParamName(msg.id()));
        break;
    case SSendFailure::NEEDS_HEAP_BUFFER:
        std::snprintf(pszText, size, "a payload of %u bytes needs a heap buffer", failure.u32Size);
        break;
    case SSendFailure::BUFFER_TOO_SMALL:
        std::snprintf(pszText, size, "a payload of %u bytes does not fit its buffer of %u", failure.u32Size,
                      failure.u32Buffer);
        break;
    case SSendFailure::CONVERSION_FAILED:
        std::snprintf(pszText, size, "%s", failure.szWhat);
        break;
    case SSendFailure::NOT_TRANSLATED:
        std::snprintf(pszText, size, "%s", "");
        break;
    }
}

void CtrlSocketPairBase::sendBase(const CStdMsg& msg)
{
    SSendFailure failure;
    // A stalled peer of a pair without a stalled wait: no wait at all until
    // a message goes through again.
    const bool bDontWait = m_bNonBlockingSend || (m_bWaitsForRoom && m_StalledRoomWait.count() == 0 && m_bPeerStalled.load());
    const int iResult = transmit(msg, bDontWait ? MSG_DONTWAIT : 0, failure);
    const uint32_t u32Id = msg.id();
    const char* pszName = threadName();
    if (iResult == 0)
    {
        if (m_bSendFailed.exchange(false))
            ZEL_LOG(DEBUG, "First successful attempt to send datagram after failure in %s: %s", pszName,
                    getMsgParamName(u32Id));
        return;
    }

    const udpsocket_exception::ECause eCause = failure.eCause;
    switch (eCause)
    {
    case udpsocket_exception::RETHROWN_STD_EXCEPTION:
    {
        char szReason[160];
        formatTranslationFailure(msg, failure, szReason, sizeof(szReason));
        ZEL_LOG(ERROR, "[%lld] Exception in %s during message translation to datagram %s: %s",
                static_cast<long long>(failure.u64Timestamp), pszName, getMsgParamName(u32Id), szReason);
        onDatagramSendFailed();
        udpsocket_exception::raise(eCause, 0, 0, u32Id, pszName);
    }
    case udpsocket_exception::HEAPOBJ_ERROR:
        // Without a number the message's own handle named no buffer; with
        // one, the payload heap had no buffer for the wire form.
        if (failure.iNumber == 0)
            CZelLog::safe_printf("CtrlSocketPairBase::sendBase: pTransferBuffer is nullptr, haspayload is %s for "
                                 "param %u\n",
                                 "true", u32Id);
        noteSendFailure(msg, udpsocket_exception::m_whattextlist[eCause]);
        udpsocket_exception::raise(eCause, failure.iNumber, 0, u32Id, pszName);
    case udpsocket_exception::PAIR_NOT_READY:
        noteSendFailure(msg, udpsocket_exception::m_whattextlist[eCause]);
        udpsocket_exception::raise(eCause, 0, 0, u32Id, pszName);
    case udpsocket_exception::TOO_LESS_BYTES_SENT:
        udpsocket_exception::raise(eCause, failure.iNumber, failure.iBytes, u32Id, pszName);
    default:
        // The result of sendto() is what the exception carries.
        noteSendFailure(msg, std::strerror(failure.iNumber));
        udpsocket_exception::raise(eCause, -1, failure.iBytes, u32Id, pszName);
    }
}

void CtrlSocketPairBase::waitForRoom(std::chrono::microseconds room, std::chrono::microseconds stalled)
{
    m_bWaitsForRoom = true;
    m_RoomWait = room;
    m_StalledRoomWait = stalled;
    m_bNonBlockingSend = false;
    setSendTimeout(room);
}

bool CtrlSocketPairBase::noteSent(bool bSent)
{
    if (!m_bWaitsForRoom)
        return false;
    if (bSent)
    {
        if (m_bPeerStalled.exchange(false))
            setSendTimeout(m_RoomWait);
        return false;
    }
    if (m_bPeerStalled.exchange(true))
        return false;
    if (m_StalledRoomWait.count() > 0)
        setSendTimeout(m_StalledRoomWait);
    return true;
}

int CtrlSocketPairBase::trySend(const CStdMsg& msg) noexcept
{
    SSendFailure failure;
    return transmit(msg, MSG_DONTWAIT, failure) == 0 ? 0 : static_cast<int>(failure.eCause);
}

int CtrlSocketPairBase::sendOrDrop(const CStdMsg& msg) noexcept
{
    SSendFailure failure;
    if (transmit(msg, MSG_DONTWAIT, failure) == 0)
        return 0;
    countDrop(failure.eCause, failure.iNumber);
    return -1;
}

void CtrlSocketPairBase::countDrop(int iCause, int iErrno) noexcept
{
    m_iLastDropCause.store(iCause, std::memory_order_relaxed);
    m_iLastDropErrno.store(iErrno, std::memory_order_relaxed);
    m_u32Dropped.fetch_add(1, std::memory_order_relaxed);
    m_u32DropsToReport.fetch_add(1, std::memory_order_release);
}

void CtrlSocketPairBase::reportDrops()
{
    if (m_u32DropsToReport.load(std::memory_order_acquire) == 0)
        return;
    const int64_t i64Now = steadyNs();
    int64_t i64Last = m_i64LastReportNs.load();
    const int64_t i64IntervalNs = std::chrono::nanoseconds(DROP_REPORT_INTERVAL).count();
    if (i64Last != kNeverReported && i64Now - i64Last < i64IntervalNs)
        return;
    // Of two threads that report at once, one does.
    if (!m_i64LastReportNs.compare_exchange_strong(i64Last, i64Now))
        return;
    const uint32_t u32Drops = m_u32DropsToReport.exchange(0, std::memory_order_acq_rel);
    if (u32Drops == 0)
        return;
    const int iCause = m_iLastDropCause.load(std::memory_order_relaxed);
    const int iErr = m_iLastDropErrno.load(std::memory_order_relaxed);
    const bool bSystemError =
        iErr != 0 && (iCause == udpsocket_exception::SOCKET_ERROR || iCause == udpsocket_exception::RESOURCE_UNAVAILABLE);
    const char* pszCause = bSystemError ? std::strerror(iErr)
                           : iCause >= 0 && iCause < udpsocket_exception::CAUSE_N
                               ? udpsocket_exception::m_whattextlist[static_cast<std::size_t>(iCause)]
                               : "";
    ZEL_LOG(WARNING, "%s: %u messages dropped since the last report (last: %s)", threadName(), u32Drops, pszCause);
    onDatagramSendFailed();
}

int CtrlSocketPairBase::send(CStdMsg& msg)
{
    int iResult = 0;
    bool bFull = false;
    const bool bQuiet = m_bQuietRepeatedSendFailures && m_bSendFailed.load();
    try
    {
        sendBase(msg);
    }
    catch (abi::__forced_unwind&)
    {
        // The calling thread is being cancelled inside sendto.
        msg.freePayload();
        throw;
    }
    catch (const udpsocket_exception& ex)
    {
        if (!bQuiet)
            std::fprintf(stderr, "%s\n", ex.what());
        ZEL_LOG(bQuiet ? DEBUG : ERROR, "Send to tx socket of socket pair (%s) error: %s", threadName(), ex.what());
        bFull = ex.cause() == udpsocket_exception::RESOURCE_UNAVAILABLE;
        iResult = -1;
    }
    catch (const CDataTypeException& ex)
    {
        std::fprintf(stderr, "%s\n", ex.what());
        ZEL_LOG(ERROR, "DatatypeException in send to tx socket of socket pair (%s) : %s", threadName(), ex.what());
        iResult = -1;
    }
    catch (...)
    {
        ZEL_LOG(ERROR, "Unknown exception in send to tx socket of socket pair (%s)", threadName());
        iResult = -1;
    }
    // Only a full socket tells of a peer that does not read.
    if (iResult == 0 || bFull)
        noteSent(iResult == 0);
    if (iResult != 0)
        m_u32LostMsgs.fetch_add(1, std::memory_order_relaxed);
    msg.freePayload();
    return iResult;
}

bool CtrlSocketPairBase::receiveBase(CStdMsg& msg)
{
    const ssize_t iLength = m_iRxLength;
    const char* pszName = threadName();
    if (iLength < static_cast<ssize_t>(CtrlDatagramHeader::MIN_DATAGRAM_SIZE))
        udpsocket_exception::raise(udpsocket_exception::BELOW_MINIMUM_SIZE, 0, 0, CParams::UNDEF, pszName);

    const CtrlDatagramHeader header = CtrlDatagramHeader::load(m_au8RxBuffer);
    const CParams::Enum eId = convertIdToParam(header.u32ParamId);
    requireMember(eId);
    msg.setup(eId, getThreadXID(), externalToLocalClientId(header.u32ClientId));

    const CDataTypeBase* pType = dataTypeOf(eId);
    const unsigned u32Size = pType->getSizeOfBasicType();
    if (iLength != static_cast<ssize_t>(kHeaderSize + u32Size))
        udpsocket_exception::raise(udpsocket_exception::UNEXPECTED_SIZE, static_cast<int>(iLength),
                                   static_cast<int>(kHeaderSize + u32Size), eId, pszName);

    uint8_t* pPayload = m_au8RxBuffer + kHeaderSize;
    convertPayloadIdToParam(eId, pType, pPayload, u32Size);
    if (u32Size <= sizeof(uint32_t))
    {
        uint32_t u32Value = 0;
        std::memcpy(&u32Value, pPayload, u32Size);
        msg.setUInt(u32Value);
    }
    else if (u32Size <= sizeof(uint64_t))
    {
        uint64_t u64Value = 0;
        std::memcpy(&u64Value, pPayload, u32Size);
        msg.setUInt64(u64Value);
    }
    else
    {
        int iErr = 0;
        const hheapobj_t hPayload = hheapobj_t::alloc(u32Size, &iErr);
        if (hPayload == INVALID_PAYLOAD_HEAPOBJECT)
            udpsocket_exception::raise(udpsocket_exception::HEAPOBJ_ERROR, iErr, 0, CParams::UNDEF, pszName);
        std::memcpy(hPayload.datagramptr(), m_au8RxBuffer, kHeaderSize + u32Size);
        msg.setHHeapobj(hPayload);
    }
    return true;
}
bool CtrlSocketPairBase::forwardToCore(CThreadCommBase& core, const char* pszSocketName, const char* pszPairName)
{
    CStdMsg msg;
    try
    {
        if (!receiveBase(msg))
            return false;
    }
    catch (const udpsocket_exception& ex)
    {
        ZEL_LOG(ERROR, "%s socket (%s) receive error: %s %s", pszSocketName, threadName(), ex.what(),
                hheapobj_t::excodeErrorText(ex.errorcode()));
        return false;
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "%s (%s): DatatypeEx in receive() : %s", pszPairName, threadName(), ex.what());
        return false;
    }
    if (core.send(msg) == 0)
        return true;
    msg.freePayload();
    ZEL_LOG(ERROR, "%s: Failed to send message to Core", pszPairName);
    return false;
}
}  // namespace Qor_Engine
