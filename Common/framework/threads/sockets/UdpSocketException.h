#pragma once
// The error of a socket pair's send and receive. Sends never let it reach
// their caller (CtrlSocketPairBase::send logs it and answers -1); a received
// datagram that cannot become a message throws it to the pair's
// handleReception.

#include <array>
#include <cstdint>
#include <exception>

namespace Qor_Engine
{
class udpsocket_exception : public std::exception
{
public:
    enum ECause : int
    {
        NO_EXCEPTION = 0,
        NO_RECEIVER = 1,
        TOO_LESS_BYTES_SENT = 2,
        SOCKET_ERROR = 3,
        RESOURCE_UNAVAILABLE = 4,
        HEAPOBJ_ERROR = 5,
        BELOW_MINIMUM_SIZE = 6,
        UNEXPECTED_SIZE = 7,
        RETHROWN_STD_EXCEPTION = 8,
        PAIR_NOT_READY = 9,
        CAUSE_N = 10,
    };
    static const std::array<const char*, CAUSE_N> m_whattextlist;
    static constexpr const char* m_strFmtExLog =
        "Throwing a udpsocket_exception (%s): cause %d - err/sent %d - bytes %d - pid %s";

    // pszSocketName: the pair's thread name, cut to 15 characters;
    // "unknownsocket" when nullptr.
    udpsocket_exception(ECause eCause, int iNumber, int iBytes, uint32_t u32ParamId, const char* pszSocketName);

    // Logs the exception at DEBUG (m_strFmtExLog), then throws it.
    [[noreturn]] static void raise(ECause eCause, int iNumber, int iBytes, uint32_t u32ParamId,
                                   const char* pszSocketName);

    const char* what() const noexcept override;
    ECause cause() const { return m_eCause; }
    // The system's result or the number of bytes sent.
    int errorcode() const { return m_iNumber; }
    // The bytes the datagram should have had.
    int bytes() const { return m_iBytes; }
    uint32_t paramId() const { return m_u32ParamId; }
    const char* socketName() const { return m_szSocketName; }

private:
    ECause m_eCause;
    int m_iNumber;
    int m_iBytes;
    uint32_t m_u32ParamId;
    char m_szSocketName[16];
};
}  // namespace Qor_Engine
