#pragma once
// The weather data of a level-meter measurement: the text weather log (one
// row per weather message with up to five sensors side by side) and the
// weather stream file "NMWD" with its live and stored streaming on the
// weather channel. Recording thread only.

#include "Payloads/WeatherRecords.h"
#include "recording/NMStreamSource.h"
#include "recording/RecordingFileBase.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
struct CInternalRecordingWeatherSetup
{
    CRecordingSlmSetup::SData SlmSetup;
    CWeatherSensorsList::SData SensorsList;
    uint32_t LogIntervalMs;
};

class CWeatherRecordingFileBase : public CRecordingFileBase
{
public:
    static constexpr unsigned SENSORS_N = CWeatherSensorsList::MAX_SENSORS;

    CWeatherRecordingFileBase() : CRecordingFileBase(FILE_TYPE_GENERAL) {}

    // The value of a signal; the undefined float when the sensor has none.
    static float getWeatherValue(CWeatherSensorSignal::Enum eSignal, const CSensorWeatherData::SData& data);
    static const char* getWeatherSensorTypeName(uint32_t u32Type);
    static const char* getWeatherSensorInterfaceName(uint32_t u32Interface);
    static const char* getSignalReportText(uint32_t u32Signal);
    // The unit of a signal for the sensor's unit fields; CUnits::NONE for none.
    static CUnits::Enum getSignalUnit(CWeatherSensorSignal::Enum eSignal, const CWeatherSensorListEntry::SData& entry);
    static unsigned precisionOf(CWeatherSensorSignal::Enum eSignal);
    // The signals of a sensor in file order; the count.
    static unsigned sensorSignals(const CWeatherExtCapData::SData& caps, CWeatherSensorSignal::Enum (&aeSignals)[12]);
    static unsigned getNumOfSensorSignals(const CWeatherExtCapData::SData& caps);
    static unsigned getTotalWeatherSignals(const CWeatherSensorsList::SData& list);

    static CInternalRecordingWeatherSetup m_WeatherSetupData;
    static bool m_bWeatherSetupValid;
    static CRecordingWeatherStartData::SData m_lastweatherRecordingStartData;
    static bool m_lastweatherRecordingStartDataValid;
};

class CWeatherRecordingFile final : public CWeatherRecordingFileBase
{
public:
    static constexpr const char* m_pszMainFileTitle = "Zel Weather Logging:\r\n-------------------\r\n\r\n";
    static constexpr const char* m_pszSeparatorColumn = "\t          ";
    static constexpr const char* m_pszSignalTitleRowLogPrefix = "\tDate        \tTime        ";
    static constexpr const char* m_pszEmptyRowLogPrefix = "\t            \t            ";
    static constexpr const char* m_pszDateTimeDuration = "\t[YYYY-MM-DD]\t[hh:mm:ss]  ";
    // Five sensors of twelve signals and four separators.
    static constexpr unsigned COLUMNS_N = 64;

    ESubIndexSel getSubIndexSelector() override { return SUBIDX_WEATHER_LOG; }
    std::string getIndividualFileName() const override { return "Weather_Log"; }

    static void setupRecordingWeatherStartData(const CRecordingWeatherStartData::SData& data);
    static void setupWeatherRecording(unsigned u32LogInterval, const CWeatherSensorsList::SData& list);

    using CRecordingFileBase::openFile;
    bool openFile(const CInternalRecordingWeatherSetup& setup, unsigned flags);
    void recordingHeaderReset();
    int writeRecfileHeader(const CInternalRecordingWeatherSetup& setup);
    bool writeDatarow(const CRecordingWeatherData::SData& row, const CInternalRecordingWeatherSetup& setup);
    using CRecordingFileBase::finalizeRecfile;
    int finalizeRecfile(const CInternalRecordingWeatherSetup& setup) { return finalizeRecfile(setup.SlmSetup.HwSetup); }

    int32_t columnWidth(unsigned column) const { return column < COLUMNS_N ? m_aColumnWidth[column] : 0; }

private:
    int writeHwSection(const CInternalRecordingWeatherSetup& setup);
    int writeSetupSection(const CInternalRecordingWeatherSetup& setup);
    int writeResultHeader(const CInternalRecordingWeatherSetup& setup);

    int32_t m_aColumnWidth[COLUMNS_N] = {};
};

class CNMStreamingWeatherRecFile final : public CWeatherRecordingFileBase, public CNMStreamSource
{
public:
    static uint8_t m_measurement_uuid[16];
    static constexpr unsigned MAX_BLOCK = 4 + 4 * NMRecFileTypes::maxNumberOfWeatherValues;

    CNMStreamingWeatherRecFile();
    ~CNMStreamingWeatherRecFile() override { closeFile(); }

    ESubIndexSel getSubIndexSelector() override { return SUBIDX_WEATHER_LOG; }
    std::string getIndividualFileName() const override { return "StreamWeather"; }
    std::string getFileNameExtension() const override { return "wdf"; }

    using CRecordingFileBase::openFile;
    bool openFile(const CInternalRecordingWeatherSetup& setup, bool, unsigned flags = 0);
    bool writeDatarow(const CRecordingWeatherData::SData& row, const CInternalRecordingWeatherSetup& setup);
    void closeFile() override;
    void onFileOpenFailure();
    int writeRecfileHeader(const CInternalRecordingWeatherSetup&) const { return isOpen() ? 1 : 0; }
    bool onSplitResumeStreaming();
    void streamHistoryData(const CNMWeatherStreamingHistory& history, const CDataStreamOpenData& open);

    unsigned InitializeHeaders(const CInternalRecordingWeatherSetup& setup);
    static unsigned evaluateDataBlockSize(const CWeatherSensorsList::SData& list);
    static int nationalizeDescriptionChunk(NMRecFileTypes::NMWD_DATA_DESCRIPTION_CHUNK& descr);
    static unsigned writeStreamDataValue(char* pszText, float f32Value);
    CNMStreamRunDataBase& streamingRunData() override { return m_RunData; }

protected:
    int dataFd() const override { return fd(); }
    std::string recordingPathname() const override { return pathname(); }
    bool streamChannelData() override;
    void streamBeginHeader(long long startMs, unsigned intervalMs) override;
    bool prepareStream(const CNMStreamingHistory& history, bool bBuildRecords) override;
    bool streamHistoryFileData(const CNMStreamingHistory& history, const CDataStreamOpenData& open,
                               bool bIsLive) override;
    unsigned liveInterval() const override { return m_Header.descr.nmwd.descr.interval; }
    uint32_t liveBlockAttributeFlag() const override { return 0; }

private:
    CNMWeatherStreamRunData m_RunData;
    CWeatherSensorsList::SData m_Sensors{};
    uint8_t m_au8Block[MAX_BLOCK] = {};
    unsigned m_u32BlockSize = 4;
    unsigned m_u32Values = 0;
};
}  // namespace Qor_Engine
