#pragma once
// A piece of recorded noise-monitoring audio for the audio stream channel:
// the file that holds the requested time (and the files that follow it, in
// its folder and in the next day's folder), the stored header read back,
// and the run data that reads the piece across those files. Recording
// thread only.

#include "recording/AudioWaveHeader.h"
#include "recording/DataStreamingCtrl.h"
#include "recording/NMStreamingHistory.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CAudioWaveHeader : public CNMAudioWaveHeaderBase
{
public:
    enum EKind : unsigned
    {
        INVALID = 0,
        IMA_ADPCM = 1,
        INT_PCM = 2,
        FLOAT_PCM = 3,
    };

    // 1024 when the header was read and is one of this program's, else 0.
    unsigned readWaveHeader(int fd);
    bool readFileHeader(const std::string& strPath);
    // Whether the file holds ts (a start up to 50 ms before its first
    // sample counts).
    bool checkTimeStamp(long long ts, bool bUnused = false) const;
    bool createStreamHeader(long long startMs, unsigned long long timeReference, unsigned factSamples,
                            unsigned dataBytes);

    EKind kind() const { return m_eKind; }
    uint32_t rate() const { return m_u32Rate; }
    uint32_t samplesPerMs() const { return m_u32Rate / 1000; }
    uint32_t numSamples() const { return m_u32Samples; }
    uint32_t samplesPerBlock() const { return m_u32SamplesPerBlock; }
    uint32_t blockAlign() const { return m_u32BlockAlign; }
    long long firstSampleTime() const { return m_i64FirstSample; }
    long long endTime() const { return m_i64End; }
    uint64_t utcTimeReference() const { return m_u64UtcTimeReference; }
    bool hasTimes() const { return m_bTimes; }
    const uint8_t* wsid() const { return m_au8Wsid; }
    const uint8_t* getStreamHdrBuffer() const { return m_au8Stream; }
    static constexpr unsigned getStreamHdrLength() { return HEADER_SIZE; }

private:
    bool validateReadHeader();
    void extractTimes();

    EKind m_eKind = INVALID;
    uint32_t m_u32Rate = 0;
    uint32_t m_u32Samples = 0;
    uint32_t m_u32SamplesPerBlock = 1;
    uint32_t m_u32BlockAlign = 1;
    long long m_i64FirstSample = 0;
    long long m_i64End = 0;
    uint64_t m_u64UtcTimeReference = 0;
    bool m_bTimes = false;
    uint8_t m_au8Wsid[16] = {};
    bool m_bWsid = false;
    uint8_t m_au8Stream[HEADER_SIZE] = {};
};

class CNMAudioStreamingHistory : public NMStreamingHistoryBase
{
public:
    static constexpr unsigned SUBSEQUENT_N = 10;

    unsigned findNextDataFile(long long ts, const std::string& strLiveName, const std::string& strLivePath,
                              unsigned durationMs);
    unsigned findFileByTime(const std::string& strFolder, long long ts, const std::string& strLiveName) override;
    bool readFileHeader(const std::string& strPath) override { return m_Header.readFileHeader(strPath); }

    const CAudioWaveHeader& header() const { return m_Header; }
    unsigned durationMs() const { return m_u32DurationMs; }
    unsigned subsequentCount() const { return m_u32Subsequent; }
    // The full path of a following file.
    const std::string& subsequent(unsigned i) const { return m_astrSubsequent[i]; }

private:
    void scanNextDayFolder(const std::string& strFolder);

    CAudioWaveHeader m_Header;
    unsigned m_u32DurationMs = 0;
    std::string m_strFolder;
    std::string m_astrSubsequent[SUBSEQUENT_N];
    unsigned m_u32Subsequent = 0;
};

class CNMAudioStreamRunData
{
public:
    enum EResult : int
    {
        READY = 0,
        OPEN_FAILED = 1,
        INVALID_HEADER = 2,
        POSITION_FAILED = 3,
        OUT_OF_RANGE = 4,
    };
    enum EState : unsigned
    {
        idle = 0,
        running = 1,
        suspended = 2,
        aborted = 3,
    };

    ~CNMAudioStreamRunData() { closeFile(); }

    int setupStreaming(const CNMAudioStreamingHistory& history, CStreamPackagingMode::Enum ePackaging);
    // The next piece of data and its new block id; false when none.
    bool getNextDataBuffer(void* pBuffer, unsigned size, unsigned& bytes, uint32_t& blockId);
    const uint8_t* getStreamHdrBuffer() const { return m_eState == running ? m_Header.getStreamHdrBuffer() : nullptr; }
    unsigned getStreamHdrLength() const { return m_eState == running ? CAudioWaveHeader::getStreamHdrLength() : 0; }
    uint32_t getStreamHdrBlockId() const { return m_u32HeaderId; }
    CStreamPackagingMode::Enum getPackagingMode() const { return m_ePackaging; }
    bool moreBlocksAllowed() const { return (m_eState == running || m_eState == suspended) && m_BlockMgr.moreBlocksAllowed(); }
    bool removeDataBlockId(uint32_t id) { return m_BlockMgr.removeDataBlockId(id); }
    void suspendStreaming();
    bool resumeStreaming();
    void stopStreaming();
    void closeFile();
    void stream_reset();
    bool isRunning() const { return m_eState == running; }
    bool isSuspended() const { return m_eState == suspended; }
    bool isActive() const { return m_eState == running || m_eState == suspended; }
    int positionErrno() const { return m_iPosErrno; }

private:
    bool openSubsequentFile();
    unsigned perviewSubsequentBlocks(unsigned blocksWanted) const;
    static std::string existingName(const std::string& strPath);

    const CNMAudioStreamingHistory* m_pHistory = nullptr;
    CStreamPackagingMode::Enum m_ePackaging = CStreamPackagingMode::BINARY;
    CStreamDataBlockMgr m_BlockMgr{6, 2};
    CAudioWaveHeader m_Header;
    int m_rfd = -1;
    EState m_eState = idle;
    CAudioWaveHeader::EKind m_eKind = CAudioWaveHeader::INVALID;
    uint8_t m_au8Wsid[16] = {};
    uint64_t m_u64ToRead = 0;
    uint64_t m_u64Read = 0;
    uint64_t m_u64StartByte = 0;
    uint32_t m_u32BlocksToCome = 0;
    unsigned m_u32NextSubsequent = 0;
    uint32_t m_u32HeaderId = 0;
    bool m_bLiveFile = false;
    bool m_bClosedForSuspend = false;
    std::string m_strPath;
    int m_iPosErrno = 0;
};
}  // namespace Qor_Engine
