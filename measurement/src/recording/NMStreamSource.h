#pragma once
// What the writers of the noise-monitoring stream files share (level log,
// report and weather): the 4096-byte header region kept in memory and
// rewritten through a second descriptor after every disk write, the write
// cache of 20480 bytes written in pieces of 16384, and the streaming of the
// file they write, live or from a stored time, under the window of
// unacknowledged messages. The writer that derives from it supplies the
// data descriptor, the records and the begin header. Recording thread only.

#include "recording/DataStreamingCtrl.h"
#include "recording/NMStreamFile.h"
#include "recording/NMStreamRunData.h"
#include "recording/NMStreamingHistory.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Qor_Engine
{
class CNMStreamSource : public CDataStreamingCtrl
{
public:
    static constexpr unsigned CACHE_SIZE = 20480;
    static constexpr unsigned WRITE_PIECE = 16384;
    static constexpr unsigned CACHE_THRESHOLD = 16383;  // more than this in the cache is written
    static constexpr unsigned FLUSH_INTERVAL_S = 900;
    static constexpr unsigned STREAM_BUFFER_SIZE = 2048;
    static constexpr unsigned STREAM_BLOCK_SIZE = 3828;

    CNMStreamSource(CStreamingChannelId::Enum eChannel, const char* pszFileTypeName);
    ~CNMStreamSource() override;

    const NMRecFileTypes::RIFF_NMSD_HEADER& header() const { return m_Header; }
    uint32_t blockCount() const { return m_u32BlockCount; }
    uint32_t dataBytesOnDisk() const { return m_u32DataBytes; }
    unsigned cacheFill() const { return m_u32CacheFill; }
    const uint8_t* cache() const { return m_au8Cache; }
    uint32_t latestBlockOffset() const { return m_u32LatestOffset; }
    uint64_t startTime() const { return m_u64StartTime; }
    const char* fileTypeName() const { return m_pszFileTypeName; }

    // The writer's clock for the 900 s flush, in monotonic seconds (tests
    // give their own).
    void setMonotonicClock(std::function<uint64_t()> fnNowSeconds) { m_fnNowSeconds = std::move(fnNowSeconds); }

    // Streaming, driven by the recording thread's stream handlers.
    bool isLiveStreaming() const { return m_bLiveStreaming; }
    bool isStreamActive() const { return isChannelActive(); }
    virtual void continueStreamHistoryData(uint32_t blockId);
    virtual void stopStreamChannel();
    void closeStreamChannel() override;
    virtual void onStreamChannelClosed();
    virtual CNMStreamRunDataBase& streamingRunData() = 0;
    const CNMStreamRunDataBase& streamingRunData() const
    {
        return const_cast<CNMStreamSource*>(this)->streamingRunData();
    }

protected:
    // The writer's data descriptor, and whether a file is open.
    virtual int dataFd() const = 0;
    // The full path of the open file under its recording (hidden) name.
    virtual std::string recordingPathname() const = 0;
    // A record of the block in m_au8StreamDataBlock sent through
    // pushStreamData; false when the window has no room.
    virtual bool streamChannelData() = 0;
    virtual void streamBeginHeader(long long startMs, unsigned intervalMs) = 0;
    // Nationalizes the run data's header and builds the records of the
    // request; false when it has sent an error and closed the channel.
    virtual bool prepareStream(const CNMStreamingHistory& history, bool bFromWriter) = 0;
    // Where a history stream starts in the found file (index, offset base,
    // base time, first byte); false when it has handled the request.
    virtual bool streamHistoryFileData(const CNMStreamingHistory& history, const CDataStreamOpenData& open,
                                       bool bIsLive) = 0;
    // The interval of the begin header and the attribute flag of a live stream.
    virtual unsigned liveInterval() const = 0;
    virtual uint32_t liveBlockAttributeFlag() const = 0;

    // Writer core.
    bool openHeaderDescriptor();
    void closeHeaderDescriptor();
    void resetWriter();
    bool writeHeaders(int fd);
    bool rewriteHeaders();
    bool writeData(int fd, const void* pData, unsigned size);
    // Appends a complete block to the cache, streams it live, writes the
    // cache when it is full enough or old enough; size 0 only flushes.
    bool writeChannelData(const void* pBlock, unsigned size);
    bool pushChannelData(const void* pBlock, unsigned size);
    bool flushCache();
    void updateHeaderSizes(unsigned bytes);
    uint64_t nowSeconds() const;
    // After the file was closed and finalized: a history stream of the file
    // goes on from its final name.
    void suspendHistoryBeforeClose(const std::string& strFinalPath);
    void resumeHistoryAfterClose(const char* pszErrorText);

    // Streaming core.
    bool pushStreamData(const void* pData, unsigned size);
    void reset_streaming_buffer(unsigned recordsPerMessage);
    void setRunLiveData();
    void doTerminateStream(bool bFlush);
    void streamHistoryData(const CNMStreamingHistory& history, const CDataStreamOpenData& open);
    void streamImmediateLiveData(const CNMStreamingHistory& history, const CDataStreamOpenData& open);
    void handlePositionOutOfRange(const CNMStreamingHistory& history, const CDataStreamOpenData& open, bool bIsLive);
    void setFilePosAndBeginHistoryStream(const CNMStreamingHistory& history, const CDataStreamOpenData& open,
                                         bool bIsLive);
    bool setFilePosition(bool bIsLive);
    bool getFilePosToContinue();
    bool doStreamHistoryData(bool& bError);
    // After a pass of reading: live, terminate or wait for acknowledgements.
    void decideAfterHistoryPass(bool bDone, bool bError);
    // The block at the read position, from the file and, for the live file,
    // the writer's cache; false with bError on a read failure.
    bool readBlockForStream(bool bIsLive, bool& bError, bool& bEnd);
    void rebaseStreamBlock();

    NMRecFileTypes::RIFF_NMSD_HEADER m_Header{};
    int m_hfd = -1;
    uint32_t m_u32BlockCount = 0;     // blocks appended, cached ones included
    uint32_t m_u32DataBytes = 0;      // bytes on disk behind the header region
    uint64_t m_u64StartTime = 0;
    uint32_t m_u32LatestOffset = 0;
    uint32_t m_u32PreviousOffset = 0;
    uint8_t m_au8Cache[CACHE_SIZE] = {};
    unsigned m_u32CacheFill = 0;
    uint64_t m_u64LastWriteS = 0;
    std::function<uint64_t()> m_fnNowSeconds;

    char m_acStreamOutputBuffer[STREAM_BUFFER_SIZE] = {};
    unsigned m_u32StreamOutputFill = 0;
    unsigned m_u32RecordsPerMessage = 1;
    unsigned m_u32RecordsInBuffer = 0;
    uint8_t m_au8StreamDataBlock[STREAM_BLOCK_SIZE] = {};
    bool m_bLiveStreaming = false;
    bool m_bDebugFlush = false;
    const char* m_pszFileTypeName;
};
}  // namespace Qor_Engine
