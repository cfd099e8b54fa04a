#pragma once
// What one running stream of a noise-monitoring stream file knows: the file
// it reads, where it reads, its window of unacknowledged messages, its time
// base and the reports of the writer about the file being recorded.
// Recording thread only.

#include "recording/DataStreamingCtrl.h"
#include "recording/NMStreamFile.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class NMStreamingHistoryBase;

class CNMStreamRunDataBase
{
public:
    enum EStreamingState : unsigned
    {
        idle = 0,
        running = 1,
        suspended = 2,
        aborted = 3,
    };
    static constexpr int UNLIMITED = -1;
    static constexpr int DEFAULT_MESSAGE_LIMIT = 1000;

    CNMStreamRunDataBase(unsigned historyMax, unsigned historyLow, unsigned liveMax, unsigned liveLow);
    virtual ~CNMStreamRunDataBase();
    CNMStreamRunDataBase(const CNMStreamRunDataBase&) = delete;
    CNMStreamRunDataBase& operator=(const CNMStreamRunDataBase&) = delete;

    static const char* __getStreamingStatusText(unsigned state);
    const char* __getReadPointerLoc() const { return m_bReadFromCache ? "cache" : "file"; }

    virtual std::string getHistoryFoundFilePathname() const;
    virtual bool getHistoryIsLiveState() const;
    virtual bool isActiveRecFile() const { return getHistoryIsLiveState(); }
    virtual void updateLocalDataFromHeader() {}
    virtual void stream_reset();
    // The 4096 bytes of the open file, upgraded; false on a short read.
    virtual bool readHeader();
    virtual bool openDataFile();
    virtual void closeFile();
    virtual void setReopenFilePathname(const char* pszPath);
    virtual long long getAbsFilePos() const { return NMRecFileTypes::headerRegionSize + m_i64DataPos; }

    bool reopenDataFile();
    bool setFilePosToActualDataPos();
    // Reads and counts; the bytes read or -1.
    long readFileData(void* pBuffer, unsigned size);
    void suspendStreaming();
    bool resumeStreaming();
    void stopStreaming();
    void setReopenLiveFilePathname(const char* pszPath);
    void resetUpdateTrackingFlags();

    void setHistoryWindow() { m_BlockMgr.setMaxMin(m_u32HistoryMax, m_u32HistoryLow); }
    void setLiveWindow() { m_BlockMgr.setMaxMin(m_u32LiveMax, m_u32LiveLow); }
    bool isRunningOrSuspended() const { return m_eState == running || m_eState == suspended; }
    bool moreBlocksAllowed() const { return isRunningOrSuspended() && m_BlockMgr.moreBlocksAllowed(); }
    bool limitReached() const
    {
        return m_i32MessageLimit != UNLIMITED && static_cast<long long>(m_u32MessagesSent) >= m_i32MessageLimit;
    }

    // The search that found the file (its live indication and path).
    NMStreamingHistoryBase* m_pHistory = nullptr;
    int m_rfd = -1;
    long long m_i64DataPos = 0;  // bytes into the data part
    EStreamingState m_eState = idle;
    CStreamPackagingMode::Enum m_ePackaging = CStreamPackagingMode::BINARY;
    CStreamDataBlockMgr m_BlockMgr;
    unsigned m_u32HistoryMax;
    unsigned m_u32HistoryLow;
    unsigned m_u32LiveMax;
    unsigned m_u32LiveLow;

    // Bytes of the live file on disk as the writer last reported them, and
    // whether the read pointer has gone on into the writer's cache.
    uint32_t m_u32BytesOnDisk = 0;
    bool m_bReadFromCache = false;
    uint32_t m_u32NextBlockIndex = 0;
    uint32_t m_u32BlocksAvailable = 0;
    uint32_t m_block_size = 0;
    uint32_t m_u32HeaderInterval = 0;
    long long m_i64BaseTime = 0;       // ms since 1970
    uint32_t m_u32OffsetBase = 0;      // the block offset the base time stands for
    uint32_t m_u32BlockAttributeFlag = 1;
    unsigned m_u32MessagesSent = 0;
    int m_i32MessageLimit = DEFAULT_MESSAGE_LIMIT;
    std::string m_strReopenPath;
    // Set by the writer of the file being streamed.
    bool m_bCacheUpdated = false;
    bool m_bCacheWrittenToFile = true;
    bool m_bLiveFileClosed = false;
    bool m_bWasLiveWhenSuspended = false;
    NMRecFileTypes::RIFF_NMSD_HEADER m_Header{};

protected:
    EStreamingState m_eStateBeforeSuspend = idle;
};

// The level log: history window 8 (low mark 4), live 12 (11).
class CNMDataStreamRunData final : public CNMStreamRunDataBase
{
public:
    CNMDataStreamRunData() : CNMStreamRunDataBase(8, 4, 12, 11) {}
};

// The report: 4 (2) in both.
class CNMReportStreamRunData final : public CNMStreamRunDataBase
{
public:
    CNMReportStreamRunData() : CNMStreamRunDataBase(4, 2, 4, 2) {}
};

// The weather log: as the level log; its header is read without upgrade.
class CNMWeatherStreamRunData final : public CNMStreamRunDataBase
{
public:
    CNMWeatherStreamRunData() : CNMStreamRunDataBase(8, 4, 12, 11) {}
    bool readHeader() override;
};
}  // namespace Qor_Engine
