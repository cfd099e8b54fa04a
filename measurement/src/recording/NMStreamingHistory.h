#pragma once
// Where a stream request starts: the search of the noise-monitoring tree
// (root + "/NoiseMonitoring/YYYY/MM/<measurement folder>") for the first
// stored file that holds the requested time, or the file being recorded for
// a live request. One search object per channel, owned by the recording
// thread; each query resets it. Recording thread only.

#include "Payloads/RemoteStreaming.h"
#include "recording/NMStreamFile.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class NMStreamingHistoryBase
{
public:
    enum EResult : unsigned
    {
        FOUND = 0,
        NO_FILE = 1,
        NO_LIVE_FILE = 2,
        BAD_FOLDER_NAME = 3,
        VIRTUAL_LIVE = 5,
        EMPTY_FILE = 6,
    };
    static constexpr std::size_t ROOT_PATH_MAX = 239;
    static constexpr long long LIVE_TIME = 0x7FFFFFFFFFFFFFFFLL;

    virtual ~NMStreamingHistoryBase() = default;

    void setupRootPath(const char* pszPath, unsigned length);
    const std::string& rootPath() const { return m_strRootPath; }

    virtual void resetSearch(long long ts);
    // The files of one measurement folder; the result code.
    virtual unsigned findFileByTime(const std::string& strFolder, long long ts, const std::string& strLiveName) = 0;
    virtual bool readFileHeader(const std::string& strPath) = 0;

    void removeLiveFileIndication(const char* pszPath);
    void setResumeLiveFileIndication(const char* pszPath);

    unsigned result() const { return m_u32Result; }
    void setResult(unsigned u32Result) { m_u32Result = u32Result; }
    const std::string& foundPath() const { return m_strFoundPath; }
    bool isLive() const { return m_bIsLive; }
    bool goLiveAtOnce() const { return m_bGoLiveAtOnce; }
    long long requestedTime() const { return m_i64Ts; }
    long long foundFileSize() const { return m_i64FileSize; }
    int messageLimit() const { return m_i32MessageLimit; }

    // Time now, ms since 1970 UTC (tests give their own).
    static long long nowMs();

protected:
    // The walk of the years, months and measurement folders from ts on;
    // live requests go to the file being recorded.
    unsigned __findNextFile(long long ts, const std::string& strLiveName, const std::string& strLivePath);
    // Only the month folder and the measurement folders of ts's own date.
    unsigned __findFileAt(long long ts, const std::string& strLiveName, const std::string& strLivePath);
    unsigned findLive(const std::string& strLiveName, const std::string& strLivePath);
    // The real path of a system path.
    static std::string real(const std::string& strPath);

    std::string m_strRootPath;
    unsigned m_u32Result = NO_FILE;
    std::string m_strFoundPath;
    bool m_bIsLive = false;
    bool m_bGoLiveAtOnce = false;
    long long m_i64Ts = 0;
    long long m_i64FileSize = 0;
    int m_i32MessageLimit = 1000;
};

// The level-log, report and weather searches: files with a 4096-byte
// stream-file header.
class CNMStreamingHistory : public NMStreamingHistoryBase
{
public:
    CNMStreamingHistory(uint32_t u32Form, const char* pszExtension, const char* pszName);

    unsigned findFileByTime(const std::string& strFolder, long long ts, const std::string& strLiveName) override;
    bool readFileHeader(const std::string& strPath) override;
    // Whether the found file holds ts.
    virtual bool checkTimeStamp(long long ts, bool bIsLive);
    bool validateHeader() const { return m_Header.isValidHeader(m_u32Form); }
    const char* findFilterFileExtension() const { return m_pszExtension; }

    const NMRecFileTypes::RIFF_NMSD_HEADER& header() const { return m_Header; }
    NMRecFileTypes::RIFF_NMSD_HEADER& header() { return m_Header; }
    const CDataStreamSignalSelect::SData& signals() const { return m_Signals; }
    uint32_t form() const { return m_u32Form; }

protected:
    unsigned findNextDataFileBase(long long ts, const std::string& strLiveName, const std::string& strLivePath,
                                  const CDataStreamSignalSelect::SData* pSignals, unsigned limit);
    // Blocks of the file that are whole, and the count of the header.
    uint32_t completeBlocks() const;

    uint32_t m_u32Form;
    const char* m_pszExtension;
    const char* m_pszName;
    NMRecFileTypes::RIFF_NMSD_HEADER m_Header{};
    CDataStreamSignalSelect::SData m_Signals{};
};

class CNMStreamingLogHistory final : public CNMStreamingHistory
{
public:
    CNMStreamingLogHistory() : CNMStreamingHistory(NMRecFileTypes::formNMSD, ".sld", "Spllog") {}
    unsigned findNextDataFile(long long ts, const std::string& strLiveName, const std::string& strLivePath,
                              const CDataStreamSignalSelect::SData& signals, unsigned limit)
    {
        return findNextDataFileBase(ts, strLiveName, strLivePath, &signals, limit);
    }
};

class CNMStreamingReportHistory final : public CNMStreamingHistory
{
public:
    CNMStreamingReportHistory() : CNMStreamingHistory(NMRecFileTypes::formNMRD, ".srd", "Splrep") {}
    // Results 1 and 2 become 5 while a report measurement runs.
    unsigned findNextDataFile(long long ts, const std::string& strLiveName, const std::string& strLivePath,
                              const CDataStreamSignalSelect::SData& signals, bool bMeasurementActive,
                              long long measurementStart, unsigned limit);
    bool checkTimeStamp(long long ts, bool bIsLive) override;
    // The report file that a virtual live stream waited for.
    bool setLiveFileIndicatorFromVirtual(const std::string& strPath);
};

class CNMWeatherStreamingHistory final : public CNMStreamingHistory
{
public:
    CNMWeatherStreamingHistory() : CNMStreamingHistory(NMRecFileTypes::formNMWD, ".wdf", "Weather") {}
    unsigned findNextDataFile(long long ts, const std::string& strLiveName, const std::string& strLivePath,
                              unsigned limit)
    {
        return findNextDataFileBase(ts, strLiveName, strLivePath, nullptr, limit);
    }
    bool readFileHeader(const std::string& strPath) override;
    bool checkTimeStamp(long long ts, bool bIsLive) override;
};
}  // namespace Qor_Engine
