#include "threads/sockets/CtrlSocketPairBase.h"

#include "ParamDataTypes.h"
#include "ZelLog.h"
#include "threads/ThreadBaseData.h"
#include "threads/msgtrace/MsgTracingItf.h"
#include "threads/msgtrace/TraceMsg.h"
#include "threads/sockets/CtrlDatagramHeader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cxxabi.h>
#include <stdexcept>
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
}  // namespace

CtrlSocketPairBase::CtrlSocketPairBase(EThreadXID xid, const char* pszTxPath, const char* pszRxPath)
    : UDPUnixSocketPair(xid, pszTxPath, pszRxPath)
{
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
    if (m_bSendFailed)
        return;  // already reported; send() still logs each loss at ERROR
    if (msg.hasSilentSendFailure())
    {
        ZEL_LOG(INFO, "Silently failed to send datagram in %s (message not sent is %s): %s", threadName(),
                getMsgParamName(msg.id()), pszReason);
        return;
    }
    m_bSendFailed = true;
    onDatagramSendFailed();
    ZEL_LOG(CRIT, "Failed to send datagram in %s (message lost is %s): %s", threadName(), getMsgParamName(msg.id()),
            pszReason);
}

void CtrlSocketPairBase::sendBase(const CStdMsg& msg)
{
    const uint64_t u64Timestamp = traceTimestamp();
    std::lock_guard lock(m_PairMutex);
    const hheapobj_t hTraceCopy = msgTraceBeforeSend(msg);
    const uint32_t u32Id = msg.id();
    const char* pszName = threadName();

    // A pair without its sockets loses the message like a failed send; it
    // must not pass for delivered.
    if (m_eState != PAIR_READY)
    {
        msgTraceAfterSend(msg, getThreadXID(), hTraceCopy, -1, u64Timestamp);
        noteSendFailure(msg, udpsocket_exception::m_whattextlist[udpsocket_exception::PAIR_NOT_READY]);
        udpsocket_exception::raise(udpsocket_exception::PAIR_NOT_READY, 0, 0, u32Id, pszName);
    }

    // A heap payload is sent in place: its buffer's reserve takes the header.
    uint8_t* pDatagram = m_au8TxBuffer;
    uint32_t u32BufferSize = sizeof(m_au8TxBuffer);
    if (msg.hasPayload())
    {
        const hheapobj_t hPayload = msg.hheapobj();
        pDatagram = static_cast<uint8_t*>(hPayload.datagramptr());
        if (pDatagram == nullptr)
        {
            CZelLog::safe_printf("CtrlSocketPairBase::sendBase: pTransferBuffer is nullptr, haspayload is %s for "
                                 "param %u\n",
                                 "true", u32Id);
            msgTraceAfterSend(msg, getThreadXID(), hTraceCopy, -1, u64Timestamp);
            noteSendFailure(msg, udpsocket_exception::m_whattextlist[udpsocket_exception::HEAPOBJ_ERROR]);
            udpsocket_exception::raise(udpsocket_exception::HEAPOBJ_ERROR, 0, 0, u32Id, pszName);
        }
        u32BufferSize = hPayload.getTrueBufferSize();
    }
    else
    {
        msg.getValue64(m_au8TxBuffer + kHeaderSize);
    }

    unsigned u32Size = 0;
    try
    {
        requireMember(u32Id);
        const auto eId = static_cast<CParams::Enum>(u32Id);
        const CDataTypeBase* pType = dataTypeOf(eId);
        u32Size = pType->getSizeOfBasicType();
        // The datagram must not reach past what the message carries.
        if (!msg.hasPayload() && u32Size > sizeof(uint64_t))
            throw std::length_error("a payload of " + std::to_string(u32Size) + " bytes needs a heap buffer");
        if (kHeaderSize + u32Size > u32BufferSize)
            throw std::length_error("a payload of " + std::to_string(u32Size) + " bytes does not fit its buffer of " +
                                    std::to_string(u32BufferSize - kHeaderSize));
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
        msgTraceAfterSend(msg, getThreadXID(), hTraceCopy, -1, u64Timestamp);
        ZEL_LOG(ERROR, "[%lld] Exception in %s during message translation to datagram %s: %s",
                static_cast<long long>(u64Timestamp), pszName, getMsgParamName(u32Id), ex.what());
        onDatagramSendFailed();
        udpsocket_exception::raise(udpsocket_exception::RETHROWN_STD_EXCEPTION, 0, 0, u32Id, pszName);
    }

    const std::size_t length = kHeaderSize + u32Size;
    const ssize_t iSent = send_socket(pDatagram, length, m_bNonBlockingSend ? MSG_DONTWAIT : 0);
    if (iSent < 0)
    {
        const int iErr = errno;
        msgTraceAfterSend(msg, getThreadXID(), hTraceCopy, -1, u64Timestamp);
        noteSendFailure(msg, std::strerror(iErr));
        udpsocket_exception::raise(iErr == EAGAIN ? udpsocket_exception::RESOURCE_UNAVAILABLE
                                                  : udpsocket_exception::SOCKET_ERROR,
                                   static_cast<int>(iSent), static_cast<int>(length), u32Id, pszName);
    }
    msgTraceAfterSend(msg, getThreadXID(), hTraceCopy, 0, u64Timestamp);
    if (m_bSendFailed)
    {
        ZEL_LOG(DEBUG, "First successful attempt to send datagram after failure in %s: %s", pszName,
                getMsgParamName(u32Id));
        m_bSendFailed = false;
    }
    if (static_cast<std::size_t>(iSent) != length)
        udpsocket_exception::raise(udpsocket_exception::TOO_LESS_BYTES_SENT, static_cast<int>(iSent),
                                   static_cast<int>(length), u32Id, pszName);
}

int CtrlSocketPairBase::send(CStdMsg& msg)
{
    int iResult = 0;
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
        std::fprintf(stderr, "%s\n", ex.what());
        ZEL_LOG(ERROR, "Send to tx socket of socket pair (%s) error: %s", threadName(), ex.what());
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
}  // namespace Qor_Engine
