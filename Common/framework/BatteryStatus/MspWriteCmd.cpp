#include "MspWriteCmd.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr unsigned kReadTries = 3;
constexpr std::size_t kReadSize = 512;  // what the driver may deliver; the record is 336 bytes
}  // namespace

bool MspWriteCmd::readBackStatus(MspBatteryStatus& status)
{
    const int fd = ::open(RuntimeEnv::path(m_pszStatusFileName).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        ZEL_LOG(ERROR, "MspWriteCmd::readBackStatus - can not read Battery Status File");
        return false;
    }
    bool bFound = false;
    for (unsigned uTry = 0; uTry < kReadTries && !bFound; ++uTry)
    {
        if (uTry > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Read into a buffer of the driver's size: a longer delivery must
        // not run past the record, a shorter one is no whole record.
        alignas(MspBatteryStatus::xchg_status) unsigned char au8Buffer[kReadSize];
        const ssize_t n = ::pread(fd, au8Buffer, sizeof(au8Buffer), 0);
        if (n < static_cast<ssize_t>(sizeof(MspBatteryStatus::xchg_status)))
        {
            ZEL_LOG(ERROR, "MspWriteCmd::readBackStatus - can't read Battery Status Contents");
            continue;
        }
        MspBatteryStatus::xchg_status record;
        std::memcpy(&record, au8Buffer, sizeof(record));
        if (record.u32StatusValid == 0)
            continue;
        status.translateBatteryStatus(&record);
        ZEL_LOG(INFO, "MspWriteCmd::readBackStatus - Found Battery Status ");
        bFound = true;
    }
    ::close(fd);
    return bFound;
}

bool MspWriteCmd::writeCommand(unsigned uCommand, unsigned uGuard, unsigned uArgument)
{
    char szLine[48];
    const int iLength = std::snprintf(szLine, sizeof(szLine), m_pszMspCmdFmt, uCommand, uGuard, uArgument);
    const int fd = ::open(RuntimeEnv::path(m_pszMspCmdFileName).c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
    {
        const int iErr = errno;
        ZEL_LOG(ERROR, "MspWriteCmd: cannot open %s: %s", m_pszMspCmdFileName, std::strerror(iErr));
        return false;
    }
    const ssize_t n = ::pwrite(fd, szLine, static_cast<std::size_t>(iLength), 0);
    const int iErr = errno;
    ::close(fd);
    if (n != iLength)
    {
        ZEL_LOG(ERROR, "MspWriteCmd: command %u not taken by %s: %s", uCommand, m_pszMspCmdFileName,
                n < 0 ? std::strerror(iErr) : "short write");
        return false;
    }
    return true;
}

bool MspWriteCmd::enablePackCodeWritePageLock(bool bEnable)
{
    if (!writeCommand(CMD_PACK_CODE_PAGE_LOCK, PACK_CODE_PAGE_LOCK_GUARD, bEnable ? 1u : 0u))
        return false;
    MspBatteryStatus status;
    if (!readBackStatus(status))
        return false;
    return status.isPageLockOnPackCodeWriteEnabled() == bEnable;
}
}  // namespace Qor_Engine
