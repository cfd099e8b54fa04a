#include "recording/NMStreamRunData.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "recording/NMStreamingHistory.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Qor_Engine
{
CNMStreamRunDataBase::CNMStreamRunDataBase(unsigned historyMax, unsigned historyLow, unsigned liveMax,
                                           unsigned liveLow)
    : m_BlockMgr(historyMax, historyLow),
      m_u32HistoryMax(historyMax),
      m_u32HistoryLow(historyLow),
      m_u32LiveMax(liveMax),
      m_u32LiveLow(liveLow)
{
}

CNMStreamRunDataBase::~CNMStreamRunDataBase()
{
    closeFile();
}

const char* CNMStreamRunDataBase::__getStreamingStatusText(unsigned state)
{
    switch (state)
    {
    case idle:
        return "idle";
    case running:
        return "running";
    case suspended:
        return "suspended";
    case aborted:
        return "aborted";
    default:
        return "unknown";
    }
}

std::string CNMStreamRunDataBase::getHistoryFoundFilePathname() const
{
    return m_pHistory != nullptr ? m_pHistory->foundPath() : std::string();
}

bool CNMStreamRunDataBase::getHistoryIsLiveState() const
{
    return m_pHistory != nullptr && m_pHistory->isLive();
}

void CNMStreamRunDataBase::stream_reset()
{
    closeFile();
    m_eState = idle;
    m_BlockMgr.reset();
    m_i64DataPos = 0;
    m_u32BytesOnDisk = 0;
    m_bReadFromCache = false;
    m_u32NextBlockIndex = 0;
    m_u32BlocksAvailable = 0;
    m_block_size = 0;
    m_u32HeaderInterval = 0;
    m_i64BaseTime = 0;
    m_u32OffsetBase = 0;
    m_u32MessagesSent = 0;
    m_i32MessageLimit = DEFAULT_MESSAGE_LIMIT;
    m_strReopenPath.clear();
    m_bCacheUpdated = false;
    m_bCacheWrittenToFile = true;
    m_bLiveFileClosed = false;
    m_bWasLiveWhenSuspended = false;
}

bool CNMStreamRunDataBase::openDataFile()
{
    closeFile();
    m_rfd = ::open(RuntimeEnv::path(getHistoryFoundFilePathname()).c_str(), O_RDONLY | O_CLOEXEC);
    m_i64DataPos = 0;
    return m_rfd >= 0;
}

bool CNMStreamRunDataBase::reopenDataFile()
{
    closeFile();
    m_rfd = ::open(RuntimeEnv::path(m_strReopenPath).c_str(), O_RDONLY | O_CLOEXEC);
    return m_rfd >= 0;
}

void CNMStreamRunDataBase::closeFile()
{
    if (m_rfd >= 0)
        ::close(m_rfd);
    m_rfd = -1;
}

bool CNMStreamRunDataBase::readHeader()
{
    if (m_rfd < 0 || ::pread(m_rfd, &m_Header, sizeof(m_Header), 0) != static_cast<ssize_t>(sizeof(m_Header)))
        return false;
    m_Header.nmsd_header_version_update();
    m_u32BlockAttributeFlag = m_Header.descr.nmsd.descr.blockAttributeFlag;
    return true;
}

bool CNMWeatherStreamRunData::readHeader()
{
    return m_rfd >= 0 && ::pread(m_rfd, &m_Header, sizeof(m_Header), 0) == static_cast<ssize_t>(sizeof(m_Header));
}

void CNMStreamRunDataBase::setReopenFilePathname(const char* pszPath)
{
    m_strReopenPath = pszPath;
    if (m_pHistory != nullptr)
        m_pHistory->removeLiveFileIndication(pszPath);
}

void CNMStreamRunDataBase::setReopenLiveFilePathname(const char* pszPath)
{
    m_strReopenPath = pszPath;
    if (m_pHistory != nullptr)
        m_pHistory->setResumeLiveFileIndication(pszPath);
}

void CNMStreamRunDataBase::resetUpdateTrackingFlags()
{
    m_bCacheWrittenToFile = true;
    m_bCacheUpdated = false;
    m_bLiveFileClosed = false;
}

bool CNMStreamRunDataBase::setFilePosToActualDataPos()
{
    return m_rfd >= 0 && ::lseek(m_rfd, static_cast<off_t>(getAbsFilePos()), SEEK_SET) >= 0;
}

long CNMStreamRunDataBase::readFileData(void* pBuffer, unsigned size)
{
    if (m_rfd < 0)
    {
        ZEL_ASSERT(false, "m_rfd > 0");
        errno = EBADF;
        return -1;
    }
    const ssize_t n = ::read(m_rfd, pBuffer, size);
    if (n > 0)
        m_i64DataPos += n;
    return static_cast<long>(n);
}

void CNMStreamRunDataBase::suspendStreaming()
{
    if (m_eState == running)
    {
        m_eState = suspended;
        m_bWasLiveWhenSuspended = getHistoryIsLiveState();
    }
    else
        m_bWasLiveWhenSuspended = false;
}

bool CNMStreamRunDataBase::resumeStreaming()
{
    if (m_eState != suspended)
        return m_eState == running;
    if (!m_bWasLiveWhenSuspended)
    {
        m_eState = running;
        return true;
    }
    const long long i64Pos = m_i64DataPos;
    if (!reopenDataFile())
    {
        m_eState = aborted;
        return false;
    }
    m_i64DataPos = i64Pos;
    m_eState = running;
    return true;
}

void CNMStreamRunDataBase::stopStreaming()
{
    if (m_eState == running || m_eState == suspended)
    {
        m_eState = idle;
        closeFile();
    }
}
}  // namespace Qor_Engine
