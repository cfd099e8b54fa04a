#include "threads/msgtrace/TraceMsg.h"

#include "CParams.h"
#include "ZelLog.h"
#include "threads/ThreadBaseData.h"
#include "threads/msgtrace/MsgTracingItf.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
namespace
{
// Where a parameter's payload holds a secret: byte offset and length in the
// payload record.
struct SSecretField
{
    CParams::Enum eParam;
    uint32_t u32Offset;
    uint32_t u32Length;
};
constexpr uint32_t kTextRecordSize = 116;          // CString
constexpr uint32_t kHiddenNetworkPasswordAt = 236;  // CWIFIHiddenNetwork: SECURITY, SSID, USERNAME, PASSWORD
constexpr SSecretField kaSecretFields[] = {
    {CParams::WEB_ADMIN_PWD_HASH, 0, kTextRecordSize},
    {CParams::NM_WIFI_PSK, 0, kTextRecordSize},
    {CParams::SENSOR_ADJUSTMENT_PASSWORD, 0, kTextRecordSize},
    {CParams::NM_HIDDEN_NETWORK_CONNECT, kHiddenNetworkPasswordAt, kTextRecordSize},
};
constexpr uint8_t kMaskByte = '*';

constexpr uint32_t kDumpWords = 8;
constexpr uint32_t kDumpWordsExtended = 24;

void appendWords(std::string& str, const uint32_t* pu32)
{
    char sz[80];
    std::snprintf(sz, sizeof(sz), "%08X  %08X  %08X  %08X %08X  %08X  %08X  %08X\n", pu32[0], pu32[1], pu32[2],
                  pu32[3], pu32[4], pu32[5], pu32[6], pu32[7]);
    str += sz;
}
}  // namespace

uint64_t CTraceMsg::getTimestamp()
{
    return MsgTracingItf::GetTraceMsgTimeStamp();
}

void CTraceMsg::setMessage(const CStdMsg& msg)
{
    uint32_t au32[6];
    msg.storeWords(au32);
    m_u32Id = au32[0];
    m_u32Ctrl = au32[1];
    m_u32Source = au32[2];
    m_u32Client = au32[3];
    m_u32Value0 = au32[4];
    m_u32Value1 = au32[5];
}

hheapobj_t CTraceMsg::getPreTracingPayloadDataBuffer(hheapobj_t h)
{
    if (h == 0 || h == INVALID_PAYLOAD_HEAPOBJECT)
        return hheapobj_t();
    return h.tracecopy();
}

void CTraceMsg::setTracingPayloadDataBuffer(hheapobj_t h)
{
    const hheapobj_t hCopy = getPreTracingPayloadDataBuffer(h);
    maskSecretPayload(m_u32Id, hCopy);
    m_u32Handle = hCopy;
}

void CTraceMsg::freeTracingPayloadDataBuffer()
{
    if (!hasPayloadCopy())
        return;
    hheapobj_t(m_u32Handle).free();
    m_u32Handle = INVALID_PAYLOAD_HEAPOBJECT;
}

void CTraceMsg::maskSecretPayload(uint32_t u32ParamId, hheapobj_t hCopy)
{
    auto* pData = static_cast<uint8_t*>(hCopy.dataptr());
    if (pData == nullptr)
        return;
    const uint32_t u32Size = hCopy.getAllocatedSize();
    for (const SSecretField& field : kaSecretFields)
    {
        if (field.eParam != u32ParamId || field.u32Offset >= u32Size)
            continue;
        // A copy holds only the start of a payload; what lies beyond it never
        // reaches a trace.
        std::memset(pData + field.u32Offset, kMaskByte, std::min(field.u32Length, u32Size - field.u32Offset));
    }
}

uint64_t CTraceMsg::tracingPayloadData() const
{
    if (CStdMsg::isPayloadCtrlFlagSet(m_u32Ctrl))
    {
        if (!hasPayloadCopy())
            return 0;
        const void* pData = hheapobj_t(m_u32Handle).dataptr();
        if (pData == nullptr)
            return 0;
        uint32_t au32[2];
        std::memcpy(au32, pData, sizeof(au32));
        return static_cast<uint64_t>(au32[1]) << 32 | au32[0];
    }
    return static_cast<uint64_t>(m_u32Value1) << 32 | m_u32Value0;
}

int32_t CTraceMsg::natpid2intpid(uint32_t u32Id)
{
    if (u32Id >= CParams::ENUM_N)
        return -1;
    const uint32_t u32Wire = CParams::m_u32IdTable[u32Id];
    return u32Wire == CParams::NO_ID ? -1 : static_cast<int32_t>(u32Wire);
}

std::string CTraceMsg::traceprint(uint64_t u64Previous, bool bExtended) const
{
    char szClient[16];
    if (m_u32Client == CLIENT_ID_NONE)
        std::snprintf(szClient, sizeof(szClient), "UNDEF   ");
    else
        std::snprintf(szClient, sizeof(szClient), "%-8d", static_cast<int>(m_u32Client));

    char szStatus[24];
    if (m_i32Result == NOT_GIVEN)
        std::snprintf(szStatus, sizeof(szStatus), "Q:-------:---");
    else if (m_i32Depth == NOT_GIVEN)
        std::snprintf(szStatus, sizeof(szStatus), "S:%s:---", m_i32Result == 0 ? "success" : " failed");
    else
        std::snprintf(szStatus, sizeof(szStatus), "Q:%s:%3li", m_i32Result == 0 ? "success" : " failed",
                      static_cast<long>(m_i32Depth));

    const char* pszParam = "???";
    if (m_u32Id < CParams::ENUM_N && CParams::m_pi8ParamNameTable[m_u32Id] != nullptr)
        pszParam = CParams::m_pi8ParamNameTable[m_u32Id];

    char szLine[320];
    std::snprintf(szLine, sizeof(szLine),
                  "[%012lld]   %+10lld   <I: %-6d | N: %-6d>  from: %-10s  to: %-10s  CLID= %s  %s  "
                  "PYLD=#%016llX : %s  \"%s\"\n",
                  static_cast<long long>(m_u64Timestamp), static_cast<long long>(m_u64Timestamp - u64Previous),
                  natpid2intpid(m_u32Id), static_cast<int>(m_u32Id),
                  CThreadBaseData::getThreadName(static_cast<EThreadXID>(m_u32Source)),
                  CThreadBaseData::getThreadName(static_cast<EThreadXID>(m_u32Target)), szClient, szStatus,
                  static_cast<unsigned long long>(static_cast<uint64_t>(m_u32Value1) << 32 | m_u32Value0),
                  CStdMsg::getTraceCtrlFlags(m_u32Ctrl).c_str(), pszParam);
    std::string str = szLine;
    if (!hasPayloadCopy())
        return str;

    const hheapobj_t hData(m_u32Handle);
    const uint32_t u32Words = bExtended ? kDumpWordsExtended : kDumpWords;
    if (bExtended)
        ZEL_ASSERT(hData.getAllocatedSize() >= 24*sizeof(uint32_t));  // the texts logged
    else
        ZEL_ASSERT(hData.getAllocatedSize() >= 8*sizeof(uint32_t));
    const void* pData = hData.dataptr();
    if (pData == nullptr || hData.getAllocatedSize() < u32Words * sizeof(uint32_t))
        return str;
    uint32_t au32[kDumpWordsExtended];
    std::memcpy(au32, pData, u32Words * sizeof(uint32_t));
    str += "                 PYLD DATA: ";
    appendWords(str, au32);
    for (uint32_t u32Row = 1; u32Row < u32Words / kDumpWords; ++u32Row)
    {
        str += std::string(28, ' ');
        appendWords(str, au32 + u32Row * kDumpWords);
    }
    return str;
}
}  // namespace Qor_Engine
