#include "recording/NMStreamSource.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
uint32_t readU32(const uint8_t* p)
{
    uint32_t u32 = 0;
    std::memcpy(&u32, p, sizeof(u32));
    return u32;
}

void writeU32(uint8_t* p, uint32_t u32)
{
    std::memcpy(p, &u32, sizeof(u32));
}

uint64_t monotonicSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec);
}
}  // namespace

CNMStreamSource::CNMStreamSource(CStreamingChannelId::Enum eChannel, const char* pszFileTypeName)
    : CDataStreamingCtrl(REC, eChannel),
      m_pszFileTypeName(pszFileTypeName)
{
}

CNMStreamSource::~CNMStreamSource()
{
    closeHeaderDescriptor();
}

uint64_t CNMStreamSource::nowSeconds() const
{
    return m_fnNowSeconds ? m_fnNowSeconds() : monotonicSeconds();
}

// Writer core.

bool CNMStreamSource::openHeaderDescriptor()
{
    closeHeaderDescriptor();
    m_hfd = ::open(RuntimeEnv::path(recordingPathname()).c_str(), O_RDWR | O_CLOEXEC);
    return m_hfd >= 0;
}

void CNMStreamSource::closeHeaderDescriptor()
{
    if (m_hfd < 0)
        return;
    ::fsync(m_hfd);
    ::close(m_hfd);
    m_hfd = -1;
}

void CNMStreamSource::resetWriter()
{
    m_u32BlockCount = 0;
    m_u32DataBytes = 0;
    m_u32CacheFill = 0;
    m_u32LatestOffset = 0;
    m_u32PreviousOffset = 0;
    m_u64LastWriteS = nowSeconds();
    m_bDebugFlush = false;
}

bool CNMStreamSource::writeHeaders(int fd)
{
    return fd >= 0 && ::pwrite(fd, &m_Header, sizeof(m_Header), 0) == static_cast<ssize_t>(sizeof(m_Header));
}

bool CNMStreamSource::rewriteHeaders()
{
    if (!writeHeaders(m_hfd))
        return false;
    ::fsync(m_hfd);
    return true;
}

void CNMStreamSource::updateHeaderSizes(unsigned bytes)
{
    m_u32DataBytes += bytes;
    m_Header.riffSize = NMRecFileTypes::headerRegionSize - 8 + m_u32DataBytes;
    m_Header.dataSize = m_u32DataBytes;
    // Only the blocks that are whole on disk: a power loss must not leave a
    // header that promises blocks the file lacks.
    const uint32_t u32BlockSize = m_Header.dfmt.blockSize;
    m_Header.fact.count = u32BlockSize != 0 ? m_u32DataBytes / u32BlockSize : 0;
}

bool CNMStreamSource::writeData(int fd, const void* pData, unsigned size)
{
    if (fd < 0)
        return false;
    const off_t pos = static_cast<off_t>(NMRecFileTypes::headerRegionSize + m_u32DataBytes);
    if (::pwrite(fd, pData, size, pos) != static_cast<ssize_t>(size))
        return false;
    ::fsync(fd);
    updateHeaderSizes(size);
    rewriteHeaders();
    CNMStreamRunDataBase& rd = streamingRunData();
    if (rd.isRunningOrSuspended() && rd.getHistoryIsLiveState())
        rd.m_bCacheWrittenToFile = true;
    m_u64LastWriteS = nowSeconds();
    return true;
}

bool CNMStreamSource::pushChannelData(const void* pBlock, unsigned size)
{
    if (m_u32CacheFill + size > CACHE_SIZE && !flushCache())
        return false;
    std::memcpy(m_au8Cache + m_u32CacheFill, pBlock, size);
    m_u32CacheFill += size;
    CNMStreamRunDataBase& rd = streamingRunData();
    if (rd.isRunningOrSuspended() && rd.getHistoryIsLiveState())
        rd.m_bCacheUpdated = true;
    return m_u32CacheFill > CACHE_THRESHOLD;
}

bool CNMStreamSource::flushCache()
{
    while (m_u32CacheFill > 0)
    {
        const unsigned n = std::min(m_u32CacheFill, WRITE_PIECE);
        if (!writeData(dataFd(), m_au8Cache, n))
            return false;
        std::memmove(m_au8Cache, m_au8Cache + n, m_u32CacheFill - n);
        m_u32CacheFill -= n;
    }
    return true;
}

bool CNMStreamSource::writeChannelData(const void* pBlock, unsigned size)
{
    if (size > 0)
    {
        m_u32PreviousOffset = m_u32LatestOffset;
        m_u32LatestOffset = readU32(static_cast<const uint8_t*>(pBlock));
        if (m_u32CacheFill + size > CACHE_SIZE && !flushCache())
            return false;
        pushChannelData(pBlock, size);
        ++m_u32BlockCount;
        if (m_bLiveStreaming && isChannelActive())
        {
            std::memcpy(m_au8StreamDataBlock, pBlock, std::min<unsigned>(size, STREAM_BLOCK_SIZE));
            rebaseStreamBlock();
            if (!streamChannelData())
            {
                doTerminateStream(false);
                ZEL_LOG(ERROR, "Life data streaming (%s): Internal buffer limit exceeded - streaming stopped!",
                        m_pszFileTypeName);
            }
        }
    }
    if (m_bDebugFlush)
    {
        m_bDebugFlush = false;
        const bool bOk = flushCache();
        CNMStreamRunDataBase& rd = streamingRunData();
        if (rd.isRunningOrSuspended() && rd.getHistoryIsLiveState())
            rd.m_bLiveFileClosed = true;
        return bOk;
    }
    if (m_u32CacheFill <= CACHE_THRESHOLD && nowSeconds() - m_u64LastWriteS <= FLUSH_INTERVAL_S)
        return true;
    const unsigned n = std::min(m_u32CacheFill, WRITE_PIECE);
    if (n == 0)
        return true;
    if (!writeData(dataFd(), m_au8Cache, n))
        return false;
    std::memmove(m_au8Cache, m_au8Cache + n, m_u32CacheFill - n);
    m_u32CacheFill -= n;
    return true;
}

void CNMStreamSource::suspendHistoryBeforeClose(const std::string& strFinalPath)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    if (m_bLiveStreaming || !rd.isRunningOrSuspended())
        return;
    rd.suspendStreaming();
    if (rd.getHistoryIsLiveState())
    {
        rd.m_bLiveFileClosed = true;
        rd.setReopenFilePathname(strFinalPath.c_str());
    }
}

void CNMStreamSource::resumeHistoryAfterClose(const char* pszErrorText)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    if (rd.m_eState != CNMStreamRunDataBase::suspended)
        return;
    const bool bWasLive = rd.m_bWasLiveWhenSuspended;
    bool bOk = rd.resumeStreaming();
    if (bOk && bWasLive)
    {
        bOk = rd.readHeader();
        if (bOk)
        {
            // The closed file's header is complete: every block is on disk.
            rd.m_u32BytesOnDisk = rd.m_Header.dataSize;
            rd.m_u32BlocksAvailable = rd.m_Header.fact.count;
            rd.m_bReadFromCache = false;
        }
    }
    if (!bOk)
    {
        streamError(10012, pszErrorText);
        doTerminateStream(false);
    }
}

// Streaming core.

void CNMStreamSource::reset_streaming_buffer(unsigned recordsPerMessage)
{
    m_u32StreamOutputFill = 0;
    m_u32RecordsInBuffer = 0;
    m_u32RecordsPerMessage = recordsPerMessage == 0 ? 1 : recordsPerMessage;
}

bool CNMStreamSource::pushStreamData(const void* pData, unsigned size)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    bool bSend = pData == nullptr && m_u32StreamOutputFill > 0;
    if (pData != nullptr)
    {
        if (m_u32StreamOutputFill + size > STREAM_BUFFER_SIZE)
            ZEL_LOG(ERROR,
                    "%s: Attempt to write beyond of m_streamOutputBuffer boundaries: stream data lost (at %u, size %u, "
                    "bcnt %u, bmax %u)",
                    m_pszFileTypeName, m_u32StreamOutputFill, size, m_u32RecordsInBuffer, m_u32RecordsPerMessage);
        else
        {
            std::memcpy(m_acStreamOutputBuffer + m_u32StreamOutputFill, pData, size);
            m_u32StreamOutputFill += size;
            ++m_u32RecordsInBuffer;
        }
        bSend = m_u32RecordsInBuffer >= m_u32RecordsPerMessage && m_u32StreamOutputFill > 0;
    }
    if (bSend)
    {
        streamData(m_acStreamOutputBuffer, m_u32StreamOutputFill, rd.m_BlockMgr.getNewDataBlockId(),
                   CStreamingContentId::DATA);
        ++rd.m_u32MessagesSent;
        m_u32StreamOutputFill = 0;
        m_u32RecordsInBuffer = 0;
    }
    return rd.moreBlocksAllowed();
}

void CNMStreamSource::setRunLiveData()
{
    CNMStreamRunDataBase& rd = streamingRunData();
    rd.setLiveWindow();
    m_bLiveStreaming = true;
    m_u32RecordsPerMessage = 1;
}

void CNMStreamSource::doTerminateStream(bool bFlush)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    if (bFlush && isChannelActive())
        pushStreamData(nullptr, 0);
    rd.m_eState = CNMStreamRunDataBase::idle;
    rd.setHistoryWindow();
    m_bLiveStreaming = false;
    closeStreamChannel();
    rd.closeFile();
}

void CNMStreamSource::closeStreamChannel()
{
    if (isChannelActive())
        CDataStreamingCtrl::closeStreamChannel();
    streamingRunData().closeFile();
}

void CNMStreamSource::stopStreamChannel()
{
    CNMStreamRunDataBase& rd = streamingRunData();
    if (rd.isRunningOrSuspended() && isChannelActive())
        CDataStreamingCtrl::closeStreamChannel();
    rd.stopStreaming();
    m_bLiveStreaming = false;
}

void CNMStreamSource::onStreamChannelClosed()
{
    if (isChannelActive())
        setStreamingState(streamingIsIdle);
    streamingRunData().stopStreaming();
    m_bLiveStreaming = false;
}

void CNMStreamSource::rebaseStreamBlock()
{
    const CNMStreamRunDataBase& rd = streamingRunData();
    const uint32_t u32Offset = readU32(m_au8StreamDataBlock);
    writeU32(m_au8StreamDataBlock, u32Offset >= rd.m_u32OffsetBase ? u32Offset - rd.m_u32OffsetBase : 0);
}

void CNMStreamSource::streamHistoryData(const CNMStreamingHistory& history, const CDataStreamOpenData& open)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    rd.stream_reset();
    rd.m_pHistory = const_cast<CNMStreamingHistory*>(&history);
    rd.m_ePackaging = open.packagingMode;
    rd.setHistoryWindow();
    rd.m_i32MessageLimit = history.messageLimit();
    m_bLiveStreaming = false;
    reset_streaming_buffer(1);
    if (history.result() != NMStreamingHistoryBase::FOUND)
        return;
    if (history.goLiveAtOnce())
    {
        streamImmediateLiveData(history, open);
        return;
    }
    if (!rd.openDataFile() || !rd.readHeader() || !prepareStream(history, false))
    {
        rd.closeFile();
        return;
    }
    const bool bIsLive = history.isLive();
    rd.m_u32BlocksAvailable = bIsLive ? m_u32BlockCount : rd.m_Header.fact.count;
    if (rd.m_u32BlocksAvailable == 0)
    {
        if (bIsLive)
        {
            rd.closeFile();
            streamImmediateLiveData(history, open);
            return;
        }
        openStreamChannel(open);
        streamErrorF(10000, "NO DATA FOUND ERROR %u", unsigned{NMStreamingHistoryBase::EMPTY_FILE});
        closeStreamChannel();
        return;
    }
    if (!streamHistoryFileData(history, open, bIsLive))
        return;
    setFilePosAndBeginHistoryStream(history, open, bIsLive);
}

void CNMStreamSource::handlePositionOutOfRange(const CNMStreamingHistory& history, const CDataStreamOpenData& open,
                                               bool bIsLive)
{
    streamingRunData().closeFile();
    if (bIsLive)
    {
        streamImmediateLiveData(history, open);
        return;
    }
    openStreamChannel(open);
    streamError(10015, "FILE ERROR: pos out of range");
    closeStreamChannel();
}

bool CNMStreamSource::setFilePosition(bool bIsLive)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    if (bIsLive && rd.m_i64DataPos >= static_cast<long long>(rd.m_u32BytesOnDisk))
    {
        rd.m_bReadFromCache = true;
        return rd.m_i64DataPos - rd.m_u32BytesOnDisk <= static_cast<long long>(m_u32CacheFill);
    }
    rd.m_bReadFromCache = false;
    return rd.setFilePosToActualDataPos();
}

void CNMStreamSource::setFilePosAndBeginHistoryStream(const CNMStreamingHistory& history,
                                                      const CDataStreamOpenData& open, bool bIsLive)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    if (!setFilePosition(bIsLive))
    {
        const int iErr = errno;
        openStreamChannel(open);
        if (bIsLive)
            streamError(10013, "FILE ERROR: failed to set pos");
        else
            streamFileError(10014, iErr);
        closeStreamChannel();
        return;
    }
    openStreamChannel(open);
    if (!prepareStream(history, true))
        return;
    rd.m_eState = CNMStreamRunDataBase::running;
    streamBeginHeader(rd.m_i64BaseTime, rd.m_u32HeaderInterval);
    bool bError = false;
    const bool bDone = doStreamHistoryData(bError);
    decideAfterHistoryPass(bDone, bError);
    rd.resetUpdateTrackingFlags();
}

void CNMStreamSource::decideAfterHistoryPass(bool bDone, bool bError)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    if (rd.m_eState != CNMStreamRunDataBase::running && rd.m_eState != CNMStreamRunDataBase::suspended)
        return;
    const bool bLimit = rd.limitReached();
    if (!rd.getHistoryIsLiveState())
    {
        if (bDone || bLimit || bError)
            doTerminateStream(!bError);
        return;
    }
    if (bError || bLimit)
        doTerminateStream(false);
    else if (bDone)
        setRunLiveData();
}

bool CNMStreamSource::getFilePosToContinue()
{
    CNMStreamRunDataBase& rd = streamingRunData();
    if (!rd.getHistoryIsLiveState())
        return true;
    // What the writer did since the last pass.
    if (rd.m_bCacheUpdated)
        rd.m_u32BlocksAvailable = m_u32BlockCount;
    if (rd.m_bCacheWrittenToFile)
        rd.m_u32BytesOnDisk = m_u32DataBytes;
    rd.m_u32BlocksAvailable = m_u32BlockCount;
    rd.m_u32BytesOnDisk = m_u32DataBytes;
    return setFilePosition(true);
}

bool CNMStreamSource::readBlockForStream(bool bIsLive, bool& bError, bool& bEnd)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    const unsigned bs = rd.m_block_size;
    const long long pos = rd.m_i64DataPos;
    bEnd = false;
    if (!bIsLive)
    {
        const long n = ::pread(rd.m_rfd, m_au8StreamDataBlock, bs, static_cast<off_t>(rd.getAbsFilePos()));
        if (n == static_cast<long>(bs))
        {
            rd.m_i64DataPos += bs;
            return true;
        }
        const int iErr = n < 0 ? errno : 0;
        streamFileError(10010, iErr);
        ZEL_LOG(ERROR,
                "History Streaming File (%s) Read Error: attempt to read %u bytes - read %i, block index: %u, total: "
                "%u, cache %u bytes, is live: %c, errno: %u",
                m_pszFileTypeName, bs, static_cast<int>(n), rd.m_u32NextBlockIndex, rd.m_u32BlocksAvailable,
                m_u32CacheFill, 'n', static_cast<unsigned>(iErr));
        bError = true;
        return false;
    }
    // The file being recorded: what is on disk from the file, the rest
    // (a block that a 16384-byte write cut, or whole blocks) from the cache.
    const long long disk = rd.m_u32BytesOnDisk;
    unsigned fromFile = 0;
    if (pos < disk)
    {
        fromFile = static_cast<unsigned>(std::min<long long>(bs, disk - pos));
        const long n = ::pread(rd.m_rfd, m_au8StreamDataBlock, fromFile, static_cast<off_t>(rd.getAbsFilePos()));
        if (n != static_cast<long>(fromFile))
        {
            const int iErr = n < 0 ? errno : 0;
            streamFileError(10010, iErr);
            ZEL_LOG(ERROR,
                    "History Streaming File (%s) Read Error: attempt to read %u bytes - read %i, block index: %u, "
                    "total: %u, cache %u bytes, is live: %c, errno: %u",
                    m_pszFileTypeName, fromFile, static_cast<int>(n), rd.m_u32NextBlockIndex,
                    rd.m_u32BlocksAvailable, m_u32CacheFill, 'y', static_cast<unsigned>(iErr));
            bError = true;
            return false;
        }
    }
    const unsigned fromCache = bs - fromFile;
    if (fromCache > 0)
    {
        const long long cachePos = pos + fromFile - disk;
        if (cachePos < 0 || cachePos > static_cast<long long>(m_u32CacheFill))
        {
            ZEL_LOG(ERROR, "Error while streaming from cache: new pos is out of range");
            streamError(10020, "CACHE ERROR: new pos is out of range");
            bError = true;
            return false;
        }
        if (cachePos + fromCache > m_u32CacheFill)
        {
            if (m_u32CacheFill > cachePos)
            {
                ZEL_LOG(ERROR, "Unexpected fragmented data block! (btc=%u, blk=%u, tc=%u): %s",
                        static_cast<unsigned>(m_u32CacheFill - cachePos), bs, m_u32CacheFill, m_pszFileTypeName);
                bError = true;
                return false;
            }
            bEnd = true;
            return false;
        }
        std::memcpy(m_au8StreamDataBlock + fromFile, m_au8Cache + cachePos, fromCache);
        rd.m_bReadFromCache = true;
    }
    rd.m_i64DataPos += bs;
    return true;
}

bool CNMStreamSource::doStreamHistoryData(bool& bError)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    if (!rd.isRunningOrSuspended() || !rd.m_BlockMgr.moreBlocksAllowed())
        return false;
    const bool bIsLive = rd.getHistoryIsLiveState();
    while (rd.m_u32NextBlockIndex < rd.m_u32BlocksAvailable && !rd.limitReached())
    {
        bool bEnd = false;
        if (!readBlockForStream(bIsLive, bError, bEnd))
        {
            if (bError)
                return false;
            break;
        }
        ++rd.m_u32NextBlockIndex;
        rebaseStreamBlock();
        if (!streamChannelData())
            break;
    }
    return rd.m_u32NextBlockIndex >= rd.m_u32BlocksAvailable || rd.limitReached();
}

void CNMStreamSource::continueStreamHistoryData(uint32_t blockId)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    const bool bAtLowMark = rd.m_BlockMgr.removeDataBlockId(blockId);
    if (!bAtLowMark || m_bLiveStreaming || rd.m_eState != CNMStreamRunDataBase::running)
        return;
    getFilePosToContinue();
    bool bError = false;
    const bool bDone = doStreamHistoryData(bError);
    decideAfterHistoryPass(bDone, bError);
    rd.resetUpdateTrackingFlags();
}

void CNMStreamSource::streamImmediateLiveData(const CNMStreamingHistory& history, const CDataStreamOpenData& open)
{
    CNMStreamRunDataBase& rd = streamingRunData();
    rd.m_Header = m_Header;
    if (!prepareStream(history, false))
        return;
    openStreamChannel(open);
    if (!prepareStream(history, true))
        return;
    rd.m_eState = CNMStreamRunDataBase::running;
    setRunLiveData();
    rd.m_i64BaseTime = static_cast<long long>(m_u64StartTime) + m_u32LatestOffset;
    rd.m_u32OffsetBase = m_u32LatestOffset;
    rd.m_u32HeaderInterval = liveInterval();
    rd.m_u32BlockAttributeFlag = liveBlockAttributeFlag();
    rd.m_block_size = m_Header.dfmt.blockSize;
    streamBeginHeader(rd.m_i64BaseTime, rd.m_u32HeaderInterval);
}
}  // namespace Qor_Engine
