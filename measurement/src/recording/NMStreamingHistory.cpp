#include "recording/NMStreamingHistory.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "files/Directory.h"
#include "recording/RecordingDateTime.h"
#include "recording/RecordingPath.h"
#include "time/SystemTime.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr long long MS_PER_S = 1000;

CSystemTime utcOf(long long ms)
{
    CSystemTime t;
    t.fromSecondsSinceInternalEpoch(ms / MS_PER_S + CSystemTime::SECONDS_1900_TO_1970);
    t.m_u16Milliseconds = static_cast<uint16_t>(ms % MS_PER_S);
    return t;
}

// The listing of a folder's sub-folders or files, sorted as the stream
// files are: a leading "." does not count.
bool listFolder(CDirectory& dir, const std::string& strRealPath, bool bFolders, const char* pszSuffix)
{
    unsigned flags = CDirectory::SCAN_SKIP_PARENT | CDirectory::SCAN_SORT_STREAMING;
    flags |= bFolders ? CDirectory::SCAN_FOLDERS_ONLY : CDirectory::SCAN_FILES_ONLY;
    if (pszSuffix != nullptr)
        flags |= CDirectory::SCAN_SUFFIX;
    return dir.scandir(strRealPath, flags, pszSuffix);
}

const char* withoutLeadingDot(const char* pszName)
{
    return pszName[0] == '.' ? pszName + 1 : pszName;
}

std::string isoOf(long long ms)
{
    return utcOf(ms).toIso8601FormatString(CSystemTime::DTF_YMD_HMS_MS_DOT);
}
}  // namespace

long long NMStreamingHistoryBase::nowMs()
{
    return static_cast<long long>(CSystemTime::nowSinceEpoch());
}

std::string NMStreamingHistoryBase::real(const std::string& strPath)
{
    return RuntimeEnv::path(strPath);
}

void NMStreamingHistoryBase::setupRootPath(const char* pszPath, unsigned length)
{
    const std::size_t n = pszPath == nullptr ? 0 : strnlen(pszPath, length);
    m_strRootPath.assign(pszPath == nullptr ? "" : pszPath, n < ROOT_PATH_MAX ? n : ROOT_PATH_MAX);
}

void NMStreamingHistoryBase::resetSearch(long long ts)
{
    m_u32Result = NO_FILE;
    m_strFoundPath.clear();
    m_bIsLive = false;
    m_bGoLiveAtOnce = false;
    m_i64Ts = ts;
    m_i64FileSize = 0;
}

void NMStreamingHistoryBase::removeLiveFileIndication(const char* pszPath)
{
    m_strFoundPath = pszPath;
    m_bIsLive = false;
}

void NMStreamingHistoryBase::setResumeLiveFileIndication(const char* pszPath)
{
    m_strFoundPath = pszPath;
    m_bIsLive = true;
}

unsigned NMStreamingHistoryBase::findLive(const std::string& strLiveName, const std::string& strLivePath)
{
    if (!strLiveName.empty() && readFileHeader(strLivePath))
    {
        m_u32Result = FOUND;
        m_strFoundPath = strLivePath;
        m_bIsLive = true;
        m_bGoLiveAtOnce = true;
    }
    else
        m_u32Result = NO_LIVE_FILE;
    return m_u32Result;
}

unsigned NMStreamingHistoryBase::__findNextFile(long long ts, const std::string& strLiveName,
                                                const std::string& strLivePath)
{
    resetSearch(ts);
    if (ts >= nowMs())
        return findLive(strLiveName, strLivePath);

    const std::string strTop = m_strRootPath + CRecordingPath::m_pszNoiseMonitoringFolderName;
    CDirectory years;
    if (!listFolder(years, real(strTop), true, nullptr))
        return m_u32Result;
    const CSystemTime requested = utcOf(ts);
    char szYear[12];
    std::snprintf(szYear, sizeof(szYear), "%04u", unsigned{requested.m_u16Year});
    unsigned u32YearResult = NO_FILE;
    for (std::size_t y = 0; y < years.count(); ++y)
    {
        const char* pszYear = years[y].m_szName;
        if (strncasecmp(pszYear, szYear, std::strlen(szYear)) < 0)
            continue;
        CSystemTime search = requested;
        if (strncasecmp(pszYear, szYear, std::strlen(szYear)) > 0 &&
            !search.injectYearAndSetToJanuaryMidnight(pszYear, static_cast<unsigned>(std::strlen(pszYear))))
            return m_u32Result = BAD_FOLDER_NAME;
        u32YearResult = NO_FILE;
        const std::string strYear = strTop + "/" + pszYear;
        CDirectory months;
        if (!listFolder(months, real(strYear), true, nullptr))
            continue;
        for (std::size_t m = 0; m < months.count(); ++m)
        {
            const char* pszMonth = months[m].m_szName;
            char szMonth[12];
            std::snprintf(szMonth, sizeof(szMonth), "%02u", unsigned{search.m_u16Month});
            const int iCompare = strncasecmp(pszMonth, szMonth, std::strlen(szMonth));
            if (iCompare < 0)
                continue;
            CSystemTime monthSearch = search;
            if (iCompare > 0 &&
                !monthSearch.injectMonthAndSetToFirstMidnight(pszMonth, static_cast<unsigned>(std::strlen(pszMonth))))
            {
                u32YearResult = BAD_FOLDER_NAME;
                break;
            }
            char szDate[24];
            std::snprintf(szDate, sizeof(szDate), "%04u-%02u-%02u", unsigned{monthSearch.m_u16Year},
                          unsigned{monthSearch.m_u16Month}, unsigned{monthSearch.m_u16Day});
            const std::string strMonth = strYear + "/" + pszMonth;
            CDirectory folders;
            if (!listFolder(folders, real(strMonth), true, nullptr))
                continue;
            for (std::size_t f = 0; f < folders.count(); ++f)
            {
                const char* pszFolder = folders[f].m_szName;
                if (strncasecmp(withoutLeadingDot(pszFolder), szDate, std::strlen(szDate)) < 0)
                    continue;
                if (findFileByTime(strMonth + "/" + pszFolder, ts, strLiveName) == FOUND)
                    return m_u32Result = FOUND;
            }
        }
    }
    return m_u32Result = u32YearResult;
}

unsigned NMStreamingHistoryBase::__findFileAt(long long ts, const std::string& strLiveName,
                                              const std::string& strLivePath)
{
    resetSearch(ts);
    if (ts >= nowMs())
        return findLive(strLiveName, strLivePath);
    const CSystemTime requested = utcOf(ts);
    char szMonthFolder[24];
    std::snprintf(szMonthFolder, sizeof(szMonthFolder), "/%04u/%02u", unsigned{requested.m_u16Year},
                  unsigned{requested.m_u16Month});
    const std::string strMonth = m_strRootPath + CRecordingPath::m_pszNoiseMonitoringFolderName + szMonthFolder;
    char szDate[24];
    std::snprintf(szDate, sizeof(szDate), "%04u-%02u-%02u", unsigned{requested.m_u16Year},
                  unsigned{requested.m_u16Month}, unsigned{requested.m_u16Day});
    CDirectory folders;
    if (!listFolder(folders, real(strMonth), true, nullptr))
        return m_u32Result;
    for (std::size_t f = 0; f < folders.count(); ++f)
    {
        const char* pszFolder = folders[f].m_szName;
        if (strncasecmp(withoutLeadingDot(pszFolder), szDate, std::strlen(szDate)) != 0)
            continue;
        if (findFileByTime(strMonth + "/" + pszFolder, ts, strLiveName) == FOUND)
            return m_u32Result = FOUND;
    }
    return m_u32Result;
}

CNMStreamingHistory::CNMStreamingHistory(uint32_t u32Form, const char* pszExtension, const char* pszName)
    : m_u32Form(u32Form),
      m_pszExtension(pszExtension),
      m_pszName(pszName)
{
}

bool CNMStreamingHistory::readFileHeader(const std::string& strPath)
{
    const int fd = ::open(real(strPath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bOk = ::read(fd, &m_Header, sizeof(m_Header)) == static_cast<ssize_t>(sizeof(m_Header));
    struct stat st{};
    m_i64FileSize = ::fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : 0;
    ::close(fd);
    if (bOk && m_u32Form != NMRecFileTypes::formNMWD)
        m_Header.nmsd_header_version_update();
    return bOk;
}

bool CNMWeatherStreamingHistory::readFileHeader(const std::string& strPath)
{
    return CNMStreamingHistory::readFileHeader(strPath);
}

uint32_t CNMStreamingHistory::completeBlocks() const
{
    const uint32_t u32BlockSize = m_Header.dfmt.blockSize;
    if (u32BlockSize == 0 || m_i64FileSize < NMRecFileTypes::headerRegionSize)
        return 0;
    return static_cast<uint32_t>((m_i64FileSize - NMRecFileTypes::headerRegionSize) / u32BlockSize);
}

unsigned CNMStreamingHistory::findFileByTime(const std::string& strFolder, long long ts,
                                             const std::string& strLiveName)
{
    CDirectory files;
    if (!listFolder(files, real(strFolder), false, m_pszExtension))
        return NO_FILE;
    for (std::size_t i = 0; i < files.count(); ++i)
    {
        const char* pszName = files[i].m_szName;
        const std::size_t restLength = std::strlen(pszName + 1);
        const bool bIsLive = pszName[0] == '.' && !strLiveName.empty() && restLength == strLiveName.size() &&
                             strncasecmp(pszName + 1, strLiveName.c_str(), restLength) == 0;
        const std::string strPath = strFolder + "/" + pszName;
        if (readFileHeader(strPath) && checkTimeStamp(ts, bIsLive))
        {
            m_strFoundPath = strPath;
            m_bIsLive = bIsLive;
            return m_u32Result = FOUND;
        }
    }
    return NO_FILE;
}

bool CNMStreamingHistory::checkTimeStamp(long long ts, bool bIsLive)
{
    if (!validateHeader())
    {
        ZEL_LOG(ERROR, "%s streaming history: File header validation failed!", m_pszName);
        return false;
    }
    const NMRecFileTypes::NMSD_DATA_DESCRIPTION_CHUNK& d = m_Header.descr.nmsd.descr;
    const long long start = static_cast<long long>(d.startTime);
    long long blocks = m_Header.fact.count;
    if (!bIsLive)
    {
        if (blocks == 0)
        {
            ZEL_LOG(ERROR, "%s streaming: empty file detected with start at %s: skip this file", m_pszName,
                    isoOf(start).c_str());
            return false;
        }
        const long long complete = completeBlocks();
        if (complete != blocks)
        {
            ZEL_LOG(ERROR,
                    "%s streaming: checking broken recording: data blocks: %u, complete %lli blocks: limiting to "
                    "complete blocks",
                    m_pszName, m_Header.fact.count, complete);
            blocks = complete;
        }
    }
    const long long end = msAfter(start, static_cast<long long>(d.interval) * blocks);
    return ts < end || bIsLive;
}

bool CNMStreamingReportHistory::checkTimeStamp(long long ts, bool bIsLive)
{
    if (!validateHeader())
    {
        ZEL_LOG(ERROR, "Splrep streaming history: File header validation failed!");
        return false;
    }
    const NMRecFileTypes::NMSD_DATA_DESCRIPTION_CHUNK& d = m_Header.descr.nmsd.descr;
    const long long start = static_cast<long long>(d.startTime);
    if (m_Header.fact.count == 0)
    {
        ZEL_LOG(ERROR, "Splrep streaming: empty file detected with start at %s: skip this file",
                isoOf(start).c_str());
        return false;
    }
    long long end = msAfter(start, d.latestEndOffset);
    const long long complete = completeBlocks();
    if (complete != m_Header.fact.count)
    {
        ZEL_LOG(ERROR,
                "Splrep streaming: checking broken recording: data blocks: %u, complete %lli blocks: limiting to "
                "complete blocks",
                m_Header.fact.count, complete);
        end = msAfter(start, d.firstDuration + static_cast<long long>(d.timerDuration) * (complete - 1));
    }
    return ts < end || bIsLive;
}

bool CNMWeatherStreamingHistory::checkTimeStamp(long long ts, bool bIsLive)
{
    if (!validateHeader())
    {
        ZEL_LOG(ERROR, "Weather streaming history: File header validation failed!");
        return false;
    }
    const NMRecFileTypes::NMWD_DATA_DESCRIPTION_CHUNK& d = m_Header.descr.nmwd.descr;
    if (m_Header.fact.count == 0)
    {
        ZEL_LOG(ERROR, "Weather streaming: empty file detected with start at %s: skip this file",
                isoOf(static_cast<long long>(d.startTime)).c_str());
        return false;
    }
    long long blocks = m_Header.fact.count;
    const long long complete = completeBlocks();
    if (complete != blocks)
    {
        ZEL_LOG(ERROR,
                "Weather streaming; checking broken recording: blks: %u, complete %lli blocks: limiting to complete "
                "blocks",
                m_Header.fact.count, complete);
        blocks = complete;
    }
    const long long end =
        msAfter(static_cast<long long>(d.firstBlockTime), static_cast<long long>(d.interval) * (blocks - 1));
    return ts < end || bIsLive;
}

unsigned CNMStreamingHistory::findNextDataFileBase(long long ts, const std::string& strLiveName,
                                                   const std::string& strLivePath,
                                                   const CDataStreamSignalSelect::SData* pSignals, unsigned limit)
{
    if (pSignals != nullptr)
        m_Signals = *pSignals;
    else
        m_Signals = CDataStreamSignalSelect::SData{};
    const unsigned u32Result = __findNextFile(ts, strLiveName, strLivePath);
    m_i32MessageLimit = static_cast<int>(limit);
    return u32Result;
}

unsigned CNMStreamingReportHistory::findNextDataFile(long long ts, const std::string& strLiveName,
                                                     const std::string& strLivePath,
                                                     const CDataStreamSignalSelect::SData& signals,
                                                     bool bMeasurementActive, long long /*measurementStart*/,
                                                     unsigned limit)
{
    unsigned u32Result = findNextDataFileBase(ts, strLiveName, strLivePath, &signals, limit);
    if (bMeasurementActive && (u32Result == NO_FILE || u32Result == NO_LIVE_FILE))
        m_u32Result = u32Result = VIRTUAL_LIVE;
    return u32Result;
}

bool CNMStreamingReportHistory::setLiveFileIndicatorFromVirtual(const std::string& strPath)
{
    if (!readFileHeader(strPath))
        return false;
    m_bIsLive = true;
    m_bGoLiveAtOnce = true;
    m_u32Result = FOUND;
    m_strFoundPath = strPath;
    return true;
}
}  // namespace Qor_Engine
