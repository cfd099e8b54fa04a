#include "recording/NMAudioStreaming.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "files/Directory.h"
#include "recording/RecordingDateTime.h"
#include "recording/RecordingWaveFile.h"
#include "recording/WaveFileCtrl.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr long long START_TOLERANCE_MS = 50;

uint64_t u64At(const uint8_t* p)
{
    uint64_t u64 = 0;
    std::memcpy(&u64, p, 8);
    return u64;
}

bool listWaves(CDirectory& dir, const std::string& strFolder)
{
    return dir.scandir(RuntimeEnv::path(strFolder),
                       CDirectory::SCAN_SKIP_PARENT | CDirectory::SCAN_FILES_ONLY | CDirectory::SCAN_SUFFIX |
                           CDirectory::SCAN_SORT_STREAMING,
                       ".wav");
}
}  // namespace

// The stored header.

unsigned CAudioWaveHeader::readWaveHeader(int fd)
{
    if (fd < 0 || ::pread(fd, m_au8Header, HEADER_SIZE, 0) != static_cast<ssize_t>(HEADER_SIZE) || !validateReadHeader())
        return 0;
    extractTimes();
    const uint8_t* pWsid = getWsidChunk();
    m_bWsid = pWsid != nullptr;
    if (m_bWsid)
        std::memcpy(m_au8Wsid, pWsid, sizeof(m_au8Wsid));
    return HEADER_SIZE;
}

bool CAudioWaveHeader::readFileHeader(const std::string& strPath)
{
    const int fd = ::open(RuntimeEnv::path(strPath).c_str(), O_RDONLY | O_CLOEXEC);
    const bool bOk = readWaveHeader(fd) == HEADER_SIZE;
    if (fd >= 0)
        ::close(fd);
    return bOk;
}

bool CAudioWaveHeader::validateReadHeader()
{
    m_eKind = INVALID;
    if (!isRiffWaveFile())
        return false;
    if (isImaAdPcmFormat())
        m_eKind = IMA_ADPCM, m_u32SamplesPerBlock = 505, m_u32BlockAlign = 256;
    else if (isIntPcmFormat())
        m_eKind = INT_PCM, m_u32SamplesPerBlock = 1, m_u32BlockAlign = 3;
    else if (isFloatPcmFormat())
        m_eKind = FLOAT_PCM, m_u32SamplesPerBlock = 1, m_u32BlockAlign = 4;
    else
        return false;
    m_u32Rate = sampleRate();
    if (m_u32Rate < 1000)
        return false;
    m_u32Samples = m_eKind == INT_PCM ? dataSize() / m_u32BlockAlign : factSamples();
    return true;
}

void CAudioWaveHeader::extractTimes()
{
    m_bTimes = false;
    const uint8_t* pBext = getBext();
    const uint8_t* pNmrx = getNMRefExt();
    if (pBext == nullptr || pNmrx == nullptr)
        return;
    for (unsigned i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (pBext[320 + i] < '0' || pBext[320 + i] > '9')
            return;
    const uint64_t u64Midnight = u64At(pNmrx);
    m_u64UtcTimeReference = u64At(pNmrx + 8);
    const uint64_t k = samplesPerMs();
    m_i64FirstSample = static_cast<long long>(u64Midnight + m_u64UtcTimeReference / k);
    const uint64_t u64EndSamples = m_u64UtcTimeReference + m_u32Samples;
    m_i64End = static_cast<long long>(u64Midnight + u64EndSamples / k + (u64EndSamples % k != 0 ? 1 : 0));
    m_bTimes = true;
}

bool CAudioWaveHeader::checkTimeStamp(long long ts, bool) const
{
    if (!m_bTimes)
        return false;
    if (ts > m_i64FirstSample)
        return ts < m_i64End;
    return msAfter(ts, START_TOLERANCE_MS) >= m_i64FirstSample;
}

bool CAudioWaveHeader::createStreamHeader(long long startMs, unsigned long long timeReference, unsigned factSamples,
                                          unsigned dataBytes)
{
    std::memcpy(m_au8Stream, m_au8Header, HEADER_SIZE);
    // Where the chunks lie in the copy, with room for what is written there.
    auto find = [this](const char* pszId, unsigned bytes) -> uint8_t* {
        const uint8_t* p = seekChunkData(pszId, bytes);
        return p == nullptr ? nullptr : m_au8Stream + (p - m_au8Header);
    };
    uint8_t* pBext = find("bext", BEXT_BYTES);
    uint8_t* pNmrx = find("nmrx", NMRX_BYTES);
    uint8_t* pData = find("data", 0);
    if (pBext == nullptr || pNmrx == nullptr || pData == nullptr)
    {
        ZEL_LOG(ERROR, "CAudioWaveHeader::createStreamHeader: bext, timeref or data chunk not found in destination header");
        return false;
    }
    const bool bUtc = pNmrx[20] != 0;
    const uint64_t k = samplesPerMs();
    CWaveFileCtrlBase::updateBroadcastTimeInfo(pBext, pNmrx, startMs, timeReference % k, bUtc, m_u32Rate);
    // The data begin at a block's first sample, which an ADPCM piece may
    // place up to a block before or after the requested ms.
    const uint64_t u64TimeReference = timeReference;
    std::memcpy(pNmrx + 8, &u64TimeReference, 8);
    pNmrx[21] = 1;
    if (uint8_t* pFact = find("fact", FACT_BYTES); pFact != nullptr)
        std::memcpy(pFact, &factSamples, 4);
    std::memcpy(pData - 4, &dataBytes, 4);
    const uint32_t u32Riff = dataBytes + HEADER_SIZE - 8;
    std::memcpy(m_au8Stream + 4, &u32Riff, 4);
    return true;
}

// The search.

unsigned CNMAudioStreamingHistory::findNextDataFile(long long ts, const std::string& strLiveName,
                                                    const std::string& strLivePath, unsigned durationMs)
{
    m_u32DurationMs = durationMs;
    m_u32Subsequent = 0;
    m_strFolder.clear();
    return __findFileAt(ts, strLiveName, strLivePath);
}

unsigned CNMAudioStreamingHistory::findFileByTime(const std::string& strFolder, long long ts, const std::string&)
{
    CDirectory files;
    if (!listWaves(files, strFolder))
        return NO_FILE;
    for (std::size_t i = 0; i < files.count(); ++i)
    {
        const std::string strPath = strFolder + "/" + files[i].m_szName;
        if (!m_Header.readFileHeader(strPath) || !m_Header.checkTimeStamp(ts))
            continue;
        m_strFoundPath = strPath;
        m_bIsLive = files[i].m_szName[0] == '.';
        m_strFolder = strFolder;
        for (std::size_t k = i + 1; k < files.count() && m_u32Subsequent < SUBSEQUENT_N; ++k)
            m_astrSubsequent[m_u32Subsequent++] = strFolder + "/" + files[k].m_szName;
        scanNextDayFolder(strFolder);
        return m_u32Result = FOUND;
    }
    return NO_FILE;
}

void CNMAudioStreamingHistory::scanNextDayFolder(const std::string& strFolder)
{
    RecordingWaveLinkFile link(strFolder);
    std::string strNext;
    if (!link.exist() || !link.readLink(strNext) || ::access(RuntimeEnv::path(strNext).c_str(), F_OK) != 0)
        return;
    CDirectory files;
    if (!listWaves(files, strNext))
        return;
    for (std::size_t k = 0; k < files.count() && m_u32Subsequent < SUBSEQUENT_N; ++k)
        m_astrSubsequent[m_u32Subsequent++] = strNext + "/" + files[k].m_szName;
}

// The run data.

std::string CNMAudioStreamRunData::existingName(const std::string& strPath)
{
    if (::access(RuntimeEnv::path(strPath).c_str(), F_OK) == 0)
        return strPath;
    const std::size_t slash = strPath.rfind('/');
    if (slash != std::string::npos && slash + 1 < strPath.size() && strPath[slash + 1] == '.')
        return strPath.substr(0, slash + 1) + strPath.substr(slash + 2);
    return strPath;
}

void CNMAudioStreamRunData::closeFile()
{
    if (m_rfd >= 0)
        ::close(m_rfd);
    m_rfd = -1;
}

void CNMAudioStreamRunData::stream_reset()
{
    closeFile();
    m_eState = idle;
    m_BlockMgr.reset();
    m_u64ToRead = m_u64Read = m_u64StartByte = 0;
    m_u32BlocksToCome = 0;
    m_u32NextSubsequent = 0;
    m_bLiveFile = m_bClosedForSuspend = false;
    m_iPosErrno = 0;
}

unsigned CNMAudioStreamRunData::perviewSubsequentBlocks(unsigned blocksWanted) const
{
    unsigned blocks = 0;
    for (unsigned i = 0; i < m_pHistory->subsequentCount() && blocks < blocksWanted; ++i)
    {
        CAudioWaveHeader header;
        if (!header.readFileHeader(existingName(m_pHistory->subsequent(i))))
            break;
        blocks += header.dataSize() / header.blockAlign();
    }
    return std::min(blocks, blocksWanted);
}

int CNMAudioStreamRunData::setupStreaming(const CNMAudioStreamingHistory& history, CStreamPackagingMode::Enum ePackaging)
{
    m_pHistory = &history;
    m_ePackaging = ePackaging;
    stream_reset();
    m_strPath = history.foundPath();
    m_rfd = ::open(RuntimeEnv::path(m_strPath).c_str(), O_RDONLY | O_CLOEXEC);
    if (m_rfd < 0)
        return OPEN_FAILED;
    m_bLiveFile = history.isLive();
    if (m_Header.readWaveHeader(m_rfd) != CAudioWaveHeader::HEADER_SIZE)
        return INVALID_HEADER;
    const long long offset = std::max<long long>(0, msBetween(history.requestedTime(), m_Header.firstSampleTime()));
    m_eKind = m_Header.kind();
    std::memcpy(m_au8Wsid, m_Header.wsid(), sizeof(m_au8Wsid));
    const uint64_t k = m_Header.samplesPerMs();
    const uint64_t u64Position = k * static_cast<uint64_t>(offset);
    if (u64Position >= m_Header.numSamples())
        return OUT_OF_RANGE;
    const uint32_t spb = m_Header.samplesPerBlock();
    const uint32_t u32Requested = static_cast<uint32_t>(k * history.durationMs() / spb);
    uint32_t u32StartBlock = static_cast<uint32_t>(u64Position / spb) + (u64Position % spb >= 2 ? 1 : 0);
    const uint32_t u32FileBlocks = m_Header.dataSize() / m_Header.blockAlign();
    const uint32_t u32InFile = u32FileBlocks > u32StartBlock ? u32FileBlocks - u32StartBlock : 0;
    uint32_t u32ToSend = u32Requested;
    uint32_t u32FromThis = u32Requested;
    if (u32InFile < u32Requested)
    {
        u32FromThis = u32InFile;
        u32ToSend = u32InFile + perviewSubsequentBlocks(u32Requested - u32InFile);
    }
    m_u32BlocksToCome = u32ToSend - u32FromThis;
    m_u64ToRead = static_cast<uint64_t>(u32FromThis) * m_Header.blockAlign();
    m_u64StartByte = static_cast<uint64_t>(u32StartBlock) * m_Header.blockAlign();
    if (::lseek(m_rfd, static_cast<off_t>(CAudioWaveHeader::HEADER_SIZE + m_u64StartByte), SEEK_SET) < 0)
    {
        m_iPosErrno = errno;
        return POSITION_FAILED;
    }
    if (!m_Header.createStreamHeader(msAfter(m_Header.firstSampleTime(), offset),
                                     static_cast<unsigned long long>(u32StartBlock) * spb + m_Header.utcTimeReference(),
                                     spb * u32ToSend, m_Header.blockAlign() * u32ToSend))
        return INVALID_HEADER;
    m_BlockMgr.reset();
    m_u32HeaderId = m_BlockMgr.getNewDataBlockId();
    m_eState = running;
    return READY;
}

bool CNMAudioStreamRunData::openSubsequentFile()
{
    if (m_pHistory == nullptr || m_u32NextSubsequent >= m_pHistory->subsequentCount())
        return false;
    closeFile();
    m_strPath = existingName(m_pHistory->subsequent(m_u32NextSubsequent++));
    m_bLiveFile = false;
    m_rfd = ::open(RuntimeEnv::path(m_strPath).c_str(), O_RDONLY | O_CLOEXEC);
    CAudioWaveHeader header;
    if (header.readWaveHeader(m_rfd) != CAudioWaveHeader::HEADER_SIZE || header.kind() != m_eKind ||
        std::memcmp(header.wsid(), m_au8Wsid, sizeof(m_au8Wsid)) != 0)
        return false;
    const uint32_t u32Blocks = std::min(header.dataSize() / header.blockAlign(), m_u32BlocksToCome);
    m_u64ToRead = static_cast<uint64_t>(u32Blocks) * header.blockAlign();
    m_u32BlocksToCome -= u32Blocks;
    m_u64StartByte = 0;
    m_u64Read = 0;
    return ::lseek(m_rfd, CAudioWaveHeader::HEADER_SIZE, SEEK_SET) >= 0;
}

bool CNMAudioStreamRunData::getNextDataBuffer(void* pBuffer, unsigned size, unsigned& bytes, uint32_t& blockId)
{
    bytes = 0;
    blockId = 0;
    if (m_eState != running || pBuffer == nullptr || !m_BlockMgr.moreBlocksAllowed())
        return false;
    const unsigned n = static_cast<unsigned>(std::min<uint64_t>(size, m_u64ToRead));
    const ssize_t got = n > 0 ? ::read(m_rfd, pBuffer, n) : 0;
    if (got != static_cast<ssize_t>(n))
    {
        m_eState = aborted;
        return false;
    }
    m_u64ToRead -= n;
    m_u64Read += n;
    if (m_u64ToRead == 0)
    {
        closeFile();
        if (m_u32BlocksToCome == 0 || !openSubsequentFile())
            m_eState = idle;
    }
    bytes = n;
    blockId = n > 0 ? m_BlockMgr.getNewDataBlockId() : 0;
    return n > 0;
}

void CNMAudioStreamRunData::suspendStreaming()
{
    if (m_eState != running)
        return;
    m_eState = suspended;
    if (m_bLiveFile)
    {
        closeFile();
        m_bClosedForSuspend = true;
    }
}

bool CNMAudioStreamRunData::resumeStreaming()
{
    if (m_eState != suspended)
        return m_eState == running;
    if (m_bClosedForSuspend)
    {
        m_bClosedForSuspend = false;
        m_strPath = existingName(m_strPath);
        m_bLiveFile = false;
        m_rfd = ::open(RuntimeEnv::path(m_strPath).c_str(), O_RDONLY | O_CLOEXEC);
        if (m_rfd < 0 ||
            ::lseek(m_rfd, static_cast<off_t>(CAudioWaveHeader::HEADER_SIZE + m_u64StartByte + m_u64Read), SEEK_SET) < 0)
        {
            m_eState = aborted;
            return false;
        }
    }
    m_eState = running;
    return true;
}

void CNMAudioStreamRunData::stopStreaming()
{
    if (m_eState == running || m_eState == suspended)
    {
        m_eState = idle;
        closeFile();
    }
}
}  // namespace Qor_Engine
