/*
 * Builds, logs and throws the socket pairs' error. raise makes the object first, so the DEBUG line
 * and the thrown copy show the same cause and the same shortened name.
 */
#include "threads/sockets/UdpSocketException.h"

#include "ZelLog.h"
#include "threads/ThreadBaseData.h"

#include <cstdio>

namespace Qor_Engine
{
// Indexed by ECause, so the order must follow the enum: cause 4 gives "Resource temporarily
// unavailable". A forgotten text would still compile and leave a nullptr at the end.
const std::array<const char*, udpsocket_exception::CAUSE_N> udpsocket_exception::m_whattextlist = {
    "no exception",
    "Failed to send to socket: no receiver",
    "Too less bytes sent to socket",
    "socket error",
    "Resource temporarily unavailable",
    "hheapobj_t error :",
    "received packet does not have the minimum size",
    "received packet does not fit to expected size",
    "rethrown standard type exception",
    // A pair whose sockets could not be made or bound cannot send at all.
    "socket pair is not ready to send",
};

udpsocket_exception::udpsocket_exception(ECause eCause, int iNumber, int iBytes, uint32_t u32ParamId,
                                         const char* pszSocketName)
    : m_eCause(eCause), m_iNumber(iNumber), m_iBytes(iBytes), m_u32ParamId(u32ParamId)
{
    // Copied because the exception may outlive the caller's string.
    std::snprintf(m_szSocketName, sizeof(m_szSocketName), "%s",
                  pszSocketName != nullptr ? pszSocketName : "unknownsocket");
}

void udpsocket_exception::raise(ECause eCause, int iNumber, int iBytes, uint32_t u32ParamId,
                                const char* pszSocketName)
{
    const udpsocket_exception ex(eCause, iNumber, iBytes, u32ParamId, pszSocketName);
    // Ids from ENUM_N upwards name no parameter and must not reach the lookup.
    const char* pszParam = u32ParamId < CParams::ENUM_N ? CThreadBaseData::getParamName(u32ParamId) : "unknown";
    ZEL_LOG(DEBUG, m_strFmtExLog, ex.socketName(), static_cast<int>(eCause), iNumber, iBytes, pszParam);
    throw ex;
}

const char* udpsocket_exception::what() const noexcept
{
    const int iCause = static_cast<int>(m_eCause);
    // A cause outside 0 to 9, CAUSE_N included, gives an empty text instead of reading past the
    // table.
    return iCause >= 0 && iCause < CAUSE_N ? m_whattextlist[static_cast<std::size_t>(iCause)] : "";
}
}  // namespace Qor_Engine
