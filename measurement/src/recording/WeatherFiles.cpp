#include "recording/WeatherFiles.h"

#include "DataTypeBase.h"
#include "recording/RecordingDateTime.h"
#include "CompilerQuirks.h"
#include "RuntimeEnv.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/Units.h"
#include "ZelLog.h"
#include "recording/FirmwareVersion.h"
#include "recording/RecordingPath.h"
#include "time/SystemTime.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace Qor_Engine
{
using namespace NMRecFileTypes;

namespace
{
using S = CWeatherSensorSignal;
constexpr const char* kaFmt[3] = {"%.0f", "%.1f", "%.2f"};
constexpr const char* kaUndef[3] = {"---", "-.-", "-.--"};
constexpr unsigned VALUE_WIDTH_MAX = 64;



unsigned sensorsOf(const CWeatherSensorsList::SData& list)
{
    return std::min<unsigned>(list.NumOfSensors, CWeatherSensorsList::MAX_SENSORS);
}

ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
std::string rightAligned(const std::string& strText, int32_t i32Width)
{
    const int32_t i32Pad = i32Width - 1 - static_cast<int32_t>(strText.size());
    return "\t" + std::string(i32Pad > 0 ? static_cast<std::size_t>(i32Pad) : 0, ' ') + strText;
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

std::string unitName(CUnits::Enum eUnit)
{
    return eUnit < CUnits::ENUM_N ? CUnits::m_pi8ReportTextTable[eUnit] : "";
}

uint32_t readU32(const uint8_t* p)
{
    uint32_t u32 = 0;
    std::memcpy(&u32, p, sizeof(u32));
    return u32;
}
}  // namespace

CInternalRecordingWeatherSetup CWeatherRecordingFileBase::m_WeatherSetupData{};
bool CWeatherRecordingFileBase::m_bWeatherSetupValid = false;
CRecordingWeatherStartData::SData CWeatherRecordingFileBase::m_lastweatherRecordingStartData{};
bool CWeatherRecordingFileBase::m_lastweatherRecordingStartDataValid = false;
uint8_t CNMStreamingWeatherRecFile::m_measurement_uuid[16] = {};

// The base.

float CWeatherRecordingFileBase::getWeatherValue(CWeatherSensorSignal::Enum eSignal,
                                                 const CSensorWeatherData::SData& d)
{
    auto direction = [](int32_t i32) { return i32 == 0x7FFFFFFF ? -0.0f : static_cast<float>(i32); };
    const bool bPtu = d.ExtCap.HasPtu != 0;
    switch (eSignal)
    {
    case S::SPEED_MIN:
        return d.Wind.Values.SpeedMin;
    case S::SPEED_AVG:
        return d.Wind.Values.SpeedAvg;
    case S::SPEED_MAX:
        return d.Wind.Values.SpeedMax;
    case S::DIR_MIN:
        return direction(d.Wind.Values.DirectionMin);
    case S::DIR_AVG:
        return direction(d.Wind.Values.DirectionAvg);
    case S::DIR_MAX:
        return direction(d.Wind.Values.DirectionMax);
    case S::TEMP:
        return bPtu || d.ExtCap.HasTemperature != 0 ? d.Ptu.Values.Temperature : -0.0f;
    case S::HUMIDITY:
        return bPtu ? d.Ptu.Values.RelHumidity : -0.0f;
    case S::PRESSURE:
        return bPtu ? d.Ptu.Values.AirPressure : -0.0f;
    case S::RAIN_INT:
        return d.ExtCap.HasPrecipitation != 0 ? d.Precipitation.Values.RainIntensity : -0.0f;
    case S::HAIL_INT:
        return d.ExtCap.HasPrecipitation != 0 ? d.Precipitation.Values.HailIntensity : -0.0f;
    case S::RAIN_SCORE:
        return d.ExtCap.HasRainScore != 0 ? d.RainScore.Values.RainScore : -0.0f;
    default:
        return -0.0f;
    }
}

const char* CWeatherRecordingFileBase::getWeatherSensorTypeName(uint32_t u32Type)
{
    return u32Type < CWeatherSensorType::ENUM_N ? WeatherSensorType.getReportText(u32Type) : "unknown";
}

const char* CWeatherRecordingFileBase::getWeatherSensorInterfaceName(uint32_t u32Interface)
{
    return WeatherSensorInterface.getReportText(u32Interface);
}

const char* CWeatherRecordingFileBase::getSignalReportText(uint32_t u32Signal)
{
    return u32Signal < RecWeatherHelper::SIGNAL_N ? RecWeatherHelper::m_apszSignalNames[u32Signal] : "";
}

CUnits::Enum CWeatherRecordingFileBase::getSignalUnit(CWeatherSensorSignal::Enum eSignal,
                                                      const CWeatherSensorListEntry::SData& e)
{
    const CWeatherSensorDataUnits::SData& u = e.Units;
    auto pick = [](uint32_t u32, CUnits::Enum e0, CUnits::Enum e1) { return u32 == 0 ? e0 : e1; };
    switch (eSignal)
    {
    case S::SPEED_MIN:
    case S::SPEED_AVG:
    case S::SPEED_MAX:
        return pick(u.Wind.SpeedUnit, CUnits::METER_PER_SECOND, CUnits::MILES_PER_HOUR);
    case S::DIR_MIN:
    case S::DIR_AVG:
    case S::DIR_MAX:
        return pick(u.Wind.DirectionUnit, CUnits::DEGREE, CUnits::NONE);
    case S::TEMP:
        return pick(u.Ptu.TemperatureUnit, CUnits::DEG_CELSIUS, CUnits::DEG_FAHRENHEIT);
    case S::HUMIDITY:
        return pick(u.Ptu.RelHumidityUnit, CUnits::RELATIVE_PERCENT, CUnits::NONE);
    case S::PRESSURE:
        return pick(u.Ptu.AirPressureUnit, CUnits::HECTO_PA, CUnits::NONE);
    case S::RAIN_INT:
        return pick(u.Precipitation.RainIntensityUnit, CUnits::MM_PER_HOUR, CUnits::IN_PER_HOUR);
    case S::HAIL_INT:
        return pick(u.Precipitation.HailIntensityUnit, CUnits::HITS_PER_SQR_CM_HOUR, CUnits::HITS_PER_SQR_IN_HOUR);
    case S::RAIN_SCORE:
        return pick(u.RainScore.RainScoreUnit, CUnits::NONE, CUnits::SCORE_PER_SECOND);
    default:
        return CUnits::NONE;
    }
}

unsigned CWeatherRecordingFileBase::precisionOf(CWeatherSensorSignal::Enum eSignal)
{
    if (eSignal <= S::SPEED_MAX)
        return 2;
    return eSignal <= S::DIR_MAX ? 0 : 1;
}

unsigned CWeatherRecordingFileBase::sensorSignals(const CWeatherExtCapData::SData& caps,
                                                  CWeatherSensorSignal::Enum (&aeSignals)[12])
{
    unsigned n = 0;
    unsigned signal = RecWeatherHelper::getFirstWeatherSensorSignal(caps);
    do
    {
        aeSignals[n++] = static_cast<CWeatherSensorSignal::Enum>(signal);
        signal = RecWeatherHelper::getNextWeatherSensorSignal(signal, caps);
    } while (signal != 0 && n < 12);
    return n;
}

unsigned CWeatherRecordingFileBase::getNumOfSensorSignals(const CWeatherExtCapData::SData& caps)
{
    unsigned n = caps.HasPtu != 0 ? 9 : (caps.HasTemperature != 0 ? 7 : 6);
    n += caps.HasPrecipitation != 0 ? 2 : 0;
    n += caps.HasRainScore != 0 ? 1 : 0;
    return n;
}

unsigned CWeatherRecordingFileBase::getTotalWeatherSignals(const CWeatherSensorsList::SData& list)
{
    unsigned n = 0;
    for (unsigned i = 0; i < sensorsOf(list); ++i)
        n += getNumOfSensorSignals(list.Sensors[i].ExtCap);
    return std::min<unsigned>(n, maxNumberOfWeatherValues);
}

// The text log.

void CWeatherRecordingFile::setupRecordingWeatherStartData(const CRecordingWeatherStartData::SData& data)
{
    m_lastweatherRecordingStartData = data;
    m_lastweatherRecordingStartDataValid = true;
}

void CWeatherRecordingFile::setupWeatherRecording(unsigned u32LogInterval, const CWeatherSensorsList::SData& list)
{
    m_WeatherSetupData.SensorsList = list;
    m_WeatherSetupData.SlmSetup = m_lastweatherRecordingStartData.SlmSetup;
    m_WeatherSetupData.LogIntervalMs = u32LogInterval;
    m_bWeatherSetupValid = m_lastweatherRecordingStartDataValid;
    ZEL_LOG(INFO, "Weather recording start: Data Setup %s", m_bWeatherSetupValid ? "valid" : "invalid");
}

bool CWeatherRecordingFile::openFile(const CInternalRecordingWeatherSetup& setup, unsigned flags)
{
    if (&setup == &m_WeatherSetupData && !m_bWeatherSetupValid)
        return false;
    const CRecordingPathSetup::SData& path = setup.SlmSetup.PathSetup;
    setFileSubIndex(SUBIDX_WEATHER_LOG, path.UseFileSubIndex != 0 ? path.FileSubIndex : CSystemTime::NO_NUMBER);
    return CRecordingFileBase::openFile(path, flags);
}

void CWeatherRecordingFile::recordingHeaderReset()
{
    std::memset(m_aColumnWidth, 0, sizeof(m_aColumnWidth));
}

int CWeatherRecordingFile::writeHwSection(const CInternalRecordingWeatherSetup& setup)
{
    writeBufferToFile(m_pszHwCfgTitle);
    char szVersion[128] = {};
    if (!FirmwareVersionText().getString(szVersion, sizeof(szVersion)))
        szVersion[0] = '\0';
    const CRecordingHwsetup::SData& hw = setup.SlmSetup.HwSetup;
    writeFormatted(255, "%sZel, SNo. %s, FW%s\r\n", m_pszHwCfgDeviceInfo,
                   std::string(hw.DeviceSerial, strnlen(hw.DeviceSerial, sizeof(hw.DeviceSerial))).c_str(), szVersion);
    for (unsigned i = 0; i < sensorsOf(setup.SensorsList); ++i)
    {
        const CWeatherSensorListEntry::SData& e = setup.SensorsList.Sensors[i];
        std::string strKey = m_pszHwCfgWeatherSensorInfoE;
        char szSensor[16];
        const int n = std::snprintf(szSensor, sizeof(szSensor), "Sensor S%u:", i + 1);
        strKey.replace(1, static_cast<std::size_t>(n), szSensor);
        char szInterface[32];
        if (e.Descr.Interface == CWeatherSensorInterface::SDI_12)
            std::snprintf(szInterface, sizeof(szInterface), "%s A%u", getWeatherSensorInterfaceName(e.Descr.Interface),
                          e.Descr.Address);
        else
            std::snprintf(szInterface, sizeof(szInterface), "%s", getWeatherSensorInterfaceName(e.Descr.Interface));
        writeFormatted(255, "%s%s, SNo. %s, %s\r\n", strKey.c_str(), getWeatherSensorTypeName(e.SensorType),
                       std::string(e.SerialNumber, strnlen(e.SerialNumber, sizeof(e.SerialNumber))).c_str(),
                       szInterface);
    }
    return writeRecfileHwCfgSectionTimezone(setup.SlmSetup.GeneralSetup);
}

int CWeatherRecordingFile::writeSetupSection(const CInternalRecordingWeatherSetup& setup)
{
    writeBufferToFile(m_pszMeSetupTitle);
    writeCurrentConfigValuePair(setup.SlmSetup.PathSetup, setup.SlmSetup.GeneralSetup);
    const bool bComma = setup.SlmSetup.GeneralSetup.DecimalSeparator == CDecimalSeparator::COMMA;
    return writeSetupKeyValuePair(
        m_pszMeStpLogInterval,
        CSystemTime::durationToStr(setup.LogIntervalMs, bComma ? CSystemTime::DUR_HMS_T_COMMA : CSystemTime::DUR_HMS_T_DOT)
            .c_str());
}

ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
int CWeatherRecordingFile::writeResultHeader(const CInternalRecordingWeatherSetup& setup)
{
    std::string strTitles = std::string(m_pszMeWeatherLogTitle) + m_pszSignalTitleRowLogPrefix;
    std::string strSensors = m_pszEmptyRowLogPrefix;
    std::string strUnits = m_pszDateTimeDuration;
    unsigned column = 0;
    for (unsigned i = 0; i < sensorsOf(setup.SensorsList); ++i)
    {
        const CWeatherSensorListEntry::SData& e = setup.SensorsList.Sensors[i];
        if (i > 0)
        {
            strTitles += m_pszSeparatorColumn;
            strSensors += m_pszSeparatorColumn;
            strUnits += m_pszSeparatorColumn;
            if (column < COLUMNS_N)
                m_aColumnWidth[column++] = static_cast<int32_t>(std::strlen(m_pszSeparatorColumn));
        }
        CWeatherSensorSignal::Enum aeSignals[12];
        const unsigned n = sensorSignals(e.ExtCap, aeSignals);
        for (unsigned k = 0; k < n; ++k)
        {
            const std::string strUnit = "[" + unitName(getSignalUnit(aeSignals[k], e)) + "]";
            const int32_t i32Width = static_cast<int32_t>(std::max<std::size_t>(11, 1 + strUnit.size()));
            if (column < COLUMNS_N)
                m_aColumnWidth[column++] = i32Width;
            strTitles += rightAligned(getSignalReportText(aeSignals[k]), i32Width);
            strSensors += rightAligned("S" + std::to_string(i + 1), i32Width);
            strUnits += rightAligned(strUnit, i32Width);
        }
    }
    const std::string strAll = strTitles + "\r\n" + strSensors + "\r\n" + strUnits + "\r\n";
    writeBufferToFile(strAll);
    return 1;
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

int CWeatherRecordingFile::writeRecfileHeader(const CInternalRecordingWeatherSetup& setup)
{
    if (!isOpen())
        return 0;
    try
    {
        recordingHeaderReset();
        if (writeRecfileMainTitle(m_pszMainFileTitle) == 0 || writeHwSection(setup) == 0 ||
            writeSetupSection(setup) == 0 ||
            writeRecfileTimeSection(setup.SlmSetup.GeneralSetup,
                                    setup.SlmSetup.GeneralSetup.UseUtc != 0 ? TIME_IN_UTC : 0) == 0)
            return 0;
        return writeResultHeader(setup);
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(ERROR, "Exception while writing recording file header: %s", e.what());
        return 0;
    }
}

bool CWeatherRecordingFile::writeDatarow(const CRecordingWeatherData::SData& row,
                                         const CInternalRecordingWeatherSetup& setup)
{
    if (!isOpen())
        return false;
    const CRecordingGeneralSetup::SData& general = setup.SlmSetup.GeneralSetup;
    const bool bComma = general.DecimalSeparator == CDecimalSeparator::COMMA;
    char szDate[16];
    char szTime[16];
    recordingDateTime(general.StartTime + row.ElapsedMs, general.UseUtc != 0, szDate, szTime);
    char szPrefix[64];
    std::snprintf(szPrefix, sizeof(szPrefix), "\t%s  \t%s    ", szDate, szTime);
    std::string strRow = szPrefix;
    const CWeatherListAndData::SData& data = row.ListAndData;
    unsigned column = 0;
    for (unsigned i = 0; i < sensorsOf(data.SensorsList); ++i)
    {
        if (i > 0)
        {
            strRow += m_pszSeparatorColumn;
            ++column;
        }
        CWeatherSensorSignal::Enum aeSignals[12];
        const unsigned n = sensorSignals(data.SensorsList.Sensors[i].ExtCap, aeSignals);
        for (unsigned k = 0; k < n; ++k, ++column)
        {
            const float f32 = getWeatherValue(aeSignals[k], data.WeatherData.Sensors[i]);
            const unsigned precision = precisionOf(aeSignals[k]);
            char szValue[VALUE_WIDTH_MAX];
            if (isFloatUndefBits(f32))
                std::snprintf(szValue, sizeof(szValue), "%s", kaUndef[precision]);
            else if (std::isinf(f32) && f32 > 0 ? true : (std::isnan(f32) && !std::signbit(f32)))
                std::snprintf(szValue, sizeof(szValue), kaFmt[precision], 999.9);
            else
                std::snprintf(szValue, sizeof(szValue), kaFmt[precision], static_cast<double>(f32));
            if (bComma)
                if (char* p = std::strchr(szValue, '.'); p != nullptr)
                    *p = ',';
            const int32_t i32Width = column < COLUMNS_N && m_aColumnWidth[column] > 0 ? m_aColumnWidth[column] : 11;
            strRow += rightAligned(szValue, std::min<int32_t>(i32Width, VALUE_WIDTH_MAX));
        }
    }
    strRow += "\r\n";
    return write(strRow.data(), static_cast<unsigned>(strRow.size())) == static_cast<ssize_t>(strRow.size());
}

// The stream file.

CNMStreamingWeatherRecFile::CNMStreamingWeatherRecFile() : CNMStreamSource(CStreamingChannelId::WEATHER, "Weather") {}

unsigned CNMStreamingWeatherRecFile::evaluateDataBlockSize(const CWeatherSensorsList::SData& list)
{
    return 4 * (getTotalWeatherSignals(list) + 1);
}

unsigned CNMStreamingWeatherRecFile::InitializeHeaders(const CInternalRecordingWeatherSetup& setup)
{
    std::memset(&m_Header, 0, sizeof(m_Header));
    const unsigned u32BlockSize = evaluateDataBlockSize(setup.SensorsList);
    m_Header.riff = fourcc("RIFF");
    m_Header.riffSize = headerRegionSize - 8;
    m_Header.form = formNMWD;
    m_Header.dfmt.setup(valueCodingFloat, u32BlockSize);
    NMWD_DATA_DESCRIPTION_CHUNK& d = m_Header.descr.nmwd.descr;
    d.id = idDDWD;
    d.chunkSize = sizeof(d) - 8;
    d.descriptionSize = weatherDescriptionSize;
    const CRecordingSlmSetup::SData& slm = setup.SlmSetup;
    std::memcpy(d.serialNumber, slm.HwSetup.DeviceSerial, sizeof(d.serialNumber));
    d.interval = setup.LogIntervalMs;
    const unsigned sensors = sensorsOf(setup.SensorsList);
    d.numOfSensors = sensors;
    d.numOfValues = getTotalWeatherSignals(setup.SensorsList);
    d.startTime = static_cast<uint64_t>(slm.GeneralSetup.StartTime);
    d.timeZone = timeZoneUtcId;
    unsigned value = 0;
    for (unsigned i = 0; i < sensors; ++i)
    {
        const CWeatherSensorListEntry::SData& e = setup.SensorsList.Sensors[i];
        NMWD_SENSOR_DESCR& r = d.sensors[i];
        r.type = WeatherSensorType.getIdFromEnum(e.SensorType);
        r.interface = WeatherSensorInterface.getIdFromEnum(e.Descr.Interface);
        r.address = e.Descr.Address;
        std::memcpy(r.serialNumber, e.SerialNumber, sizeof(r.serialNumber));
        r.capFlag1 = e.ExtCap.HasPtu;
        r.capFlag2 = e.ExtCap.HasTemperature;
        r.capFlag3 = e.ExtCap.HasPrecipitation;
        r.capFlag4 = e.ExtCap.HasRainScore;
        r.unitWindSpeed = e.Units.Wind.SpeedUnit;
        r.unitWindDirection = e.Units.Wind.DirectionUnit;
        r.unitTemperature = e.Units.Ptu.TemperatureUnit;
        r.unitHumidity = e.Units.Ptu.RelHumidityUnit;
        r.unitAirPressure = e.Units.Ptu.AirPressureUnit;
        r.unitRainIntensity = e.Units.Precipitation.RainIntensityUnit;
        r.unitHailIntensity = e.Units.Precipitation.HailIntensityUnit;
        r.unitRainScore = e.Units.RainScore.RainScoreUnit;
        CWeatherSensorSignal::Enum aeSignals[12];
        const unsigned n = sensorSignals(e.ExtCap, aeSignals);
        for (unsigned k = 0; k < n && value < maxNumberOfWeatherValues; ++k, ++value)
            d.signalMap[value] = {i, WeatherSensorSignal.getIdFromEnum(aeSignals[k])};
    }
    m_Header.fact.setup(0);
    m_Header.info.id = fourcc("info");
    m_Header.info.size = infoTextSize;
    char szVersion[128] = {};
    if (!FirmwareVersionText().getString(szVersion, sizeof(szVersion)))
        szVersion[0] = '\0';
    CString::SData config{};
    getCurrentConfigName(config, static_cast<CMeasFunction::Enum>(slm.PathSetup.MeasFunction), slm.GeneralSetup);
    CSystemTime start;
    start.fromSecondsSinceInternalEpoch(slm.GeneralSetup.StartTime / 1000 + CSystemTime::SECONDS_1900_TO_1970);
    const bool bComma = slm.GeneralSetup.DecimalSeparator == CDecimalSeparator::COMMA;
    std::snprintf(m_Header.info.text, sizeof(m_Header.info.text),
                  "Zel, SNo. %s, FW %s\r\nConfig: %s\r\nStart Time: %s, %s\r\nTime Zone: UTC\r\n%s%s\r\n",
                  std::string(slm.HwSetup.DeviceSerial, strnlen(slm.HwSetup.DeviceSerial, 16)).c_str(), szVersion,
                  config.String, start.toIso8601FormatString(CSystemTime::DTF_YMD).c_str(),
                  start.toIso8601FormatString(CSystemTime::DTF_HMS).c_str(), m_pszMeStpLogInterval,
                  CSystemTime::durationToStr(setup.LogIntervalMs,
                                             bComma ? CSystemTime::DUR_HMS_MS_COMMA : CSystemTime::DUR_HMS_MS_DOT)
                      .c_str());
    NMWD_PAD_CHUNK& pad = m_Header.descr.nmwd.pad;
    pad.id = fourcc("PAD ");
    pad.size = sizeof(pad.pad);
    m_Header.meid.id = fourcc("MEID");
    m_Header.meid.size = 16;
    std::memcpy(m_Header.meid.uuid, m_measurement_uuid, 16);
    m_Header.dataId = fourcc("DATA");
    return u32BlockSize;
}

int CNMStreamingWeatherRecFile::nationalizeDescriptionChunk(NMWD_DATA_DESCRIPTION_CHUNK& d)
{
    if (d.id != idDDWD)
        return 0;
    NMWD_DATA_DESCRIPTION_CHUNK c = d;
    try
    {
        const unsigned sensors = std::min<unsigned>(c.numOfSensors, numberOfWeatherSensors);
        for (unsigned i = 0; i < sensors; ++i)
        {
            c.sensors[i].type = WeatherSensorType.getEnumFromId(c.sensors[i].type);
            c.sensors[i].interface = WeatherSensorInterface.getEnumFromId(c.sensors[i].interface);
        }
        const unsigned values = std::min<unsigned>(c.numOfValues, maxNumberOfWeatherValues);
        for (unsigned v = 0; v < values; ++v)
            c.signalMap[v].signal = WeatherSensorSignal.getEnumFromId(c.signalMap[v].signal);
        c.timeZone = TimeZone.getEnumFromId(c.timeZone);
    }
    catch (const CDataTypeException& e)
    {
        ZEL_LOG(ERROR, "Weather stream file read: interpret description header - exception while converting entries: %s.",
                e.what());
        return 0;
    }
    d = c;
    return 1;
}

bool CNMStreamingWeatherRecFile::openFile(const CInternalRecordingWeatherSetup& setup, bool, unsigned flags)
{
    closeFile();
    const CRecordingPathSetup::SData& path = setup.SlmSetup.PathSetup;
    setFileSubIndex(SUBIDX_WEATHER_LOG, path.UseFileSubIndex != 0 ? path.FileSubIndex : CSystemTime::NO_NUMBER);
    if (!CRecordingFileBase::openFile(path, flags))
        return false;
    if (!openHeaderDescriptor())
    {
        const int iErr = errno;
        onFileOpenFailure();
        errno = iErr;
        return false;
    }
    resetWriter();
    m_Sensors = setup.SensorsList;
    m_u32Values = getTotalWeatherSignals(setup.SensorsList);
    try
    {
        m_u32BlockSize = InitializeHeaders(setup);
    }
    catch (const CDataTypeException& e)
    {
        ZEL_LOG(ERROR, "Weather stream file: header not built: %s", e.what());
        onFileOpenFailure();
        errno = EINVAL;
        return false;
    }
    m_u64StartTime = static_cast<uint64_t>(setup.SlmSetup.GeneralSetup.StartTime);
    return writeHeaders(dataFd());
}

void CNMStreamingWeatherRecFile::onFileOpenFailure()
{
    closeHeaderDescriptor();
    if (m_Fd >= 0)
    {
        ::close(m_Fd);
        m_Fd = -1;
    }
    if (!m_strPathname.empty())
        ::unlink(RuntimeEnv::path(m_strPathname).c_str());
}

bool CNMStreamingWeatherRecFile::writeDatarow(const CRecordingWeatherData::SData& row,
                                              const CInternalRecordingWeatherSetup&)
{
    if (!isOpen())
        return false;
    NMWD_DATA_DESCRIPTION_CHUNK& d = m_Header.descr.nmwd.descr;
    if (m_u32BlockCount == 0)
    {
        d.firstBlockTime = m_u64StartTime + row.ElapsedMs;
        rewriteHeaders();
    }
    std::memcpy(m_au8Block, &row.ElapsedMs, 4);
    unsigned value = 0;
    const CWeatherListAndData::SData& data = row.ListAndData;
    for (unsigned i = 0; i < sensorsOf(m_Sensors) && value < maxNumberOfWeatherValues; ++i)
    {
        CWeatherSensorSignal::Enum aeSignals[12];
        const unsigned n = sensorSignals(m_Sensors.Sensors[i].ExtCap, aeSignals);
        for (unsigned k = 0; k < n && value < maxNumberOfWeatherValues; ++k, ++value)
        {
            const float f32 = getWeatherValue(aeSignals[k], data.WeatherData.Sensors[i]);
            std::memcpy(m_au8Block + 4 + 4 * value, &f32, 4);
        }
    }
    return writeChannelData(m_au8Block, m_u32BlockSize);
}

void CNMStreamingWeatherRecFile::closeFile()
{
    if (!isOpen())
        return;
    flushCache();
    closeHeaderDescriptor();
    suspendHistoryBeforeClose(finalPathname());
    CRecordingFileBase::closeFile();
    CNMStreamRunDataBase& rd = m_RunData;
    if (rd.m_eState == CNMStreamRunDataBase::suspended)
    {
        const bool bWasLive = rd.m_bWasLiveWhenSuspended;
        resumeHistoryAfterClose("FILE ERROR: failed to open weather data file");
        if (bWasLive && rd.m_eState == CNMStreamRunDataBase::running &&
            nationalizeDescriptionChunk(rd.m_Header.descr.nmwd.descr) == 0)
        {
            streamError(10012, "FILE ERROR: failed to open weather data file");
            doTerminateStream(false);
        }
    }
}

bool CNMStreamingWeatherRecFile::onSplitResumeStreaming()
{
    if (!isChannelActive() || !m_bLiveStreaming)
        return false;
    CNMStreamRunDataBase& rd = m_RunData;
    rd.setReopenLiveFilePathname((folderPath() + "/." + fileName()).c_str());
    if (!rd.reopenDataFile() || !rd.readHeader() || nationalizeDescriptionChunk(rd.m_Header.descr.nmwd.descr) == 0)
        return false;
    rd.m_i64BaseTime = static_cast<long long>(m_u64StartTime) + m_u32LatestOffset;
    rd.m_u32OffsetBase = m_u32LatestOffset;
    rd.m_block_size = m_u32BlockSize;
    return true;
}

void CNMStreamingWeatherRecFile::streamHistoryData(const CNMWeatherStreamingHistory& history,
                                                   const CDataStreamOpenData& open)
{
    CNMStreamSource::streamHistoryData(history, open);
}

bool CNMStreamingWeatherRecFile::prepareStream(const CNMStreamingHistory&, bool bBuildRecords)
{
    CNMStreamRunDataBase& rd = m_RunData;
    if (!bBuildRecords)
        return nationalizeDescriptionChunk(rd.m_Header.descr.nmwd.descr) != 0;
    const unsigned bs = rd.m_Header.dfmt.blockSize != 0 ? rd.m_Header.dfmt.blockSize : 4;
    reset_streaming_buffer(isTextPackaging() ? 1 : STREAM_BUFFER_SIZE / bs);
    return true;
}

bool CNMStreamingWeatherRecFile::streamHistoryFileData(const CNMStreamingHistory& history,
                                                       const CDataStreamOpenData& open, bool bIsLive)
{
    CNMStreamRunDataBase& rd = m_RunData;
    const NMWD_DATA_DESCRIPTION_CHUNK& d = rd.m_Header.descr.nmwd.descr;
    const long long start = static_cast<long long>(d.startTime);
    const long long first = static_cast<long long>(d.firstBlockTime);
    const long long ts = history.requestedTime();
    uint32_t u32Index = 0;
    // The block at the requested time itself is the first one sent.
    if (ts > first && d.interval != 0)
        u32Index = static_cast<uint32_t>((msBetween(ts, first) - 1) / d.interval + 1);
    if (u32Index >= rd.m_u32BlocksAvailable)
    {
        handlePositionOutOfRange(history, open, bIsLive);
        return false;
    }
    rd.m_block_size = rd.m_Header.dfmt.blockSize;
    if (rd.m_block_size > MAX_BLOCK)
    {
        ZEL_ASSERT(false, "m_streamingRunData.m_block_size <= sizeof(m_streamDataBlock)");
        rd.m_block_size = MAX_BLOCK;
    }
    rd.m_u32HeaderInterval = d.interval;
    rd.m_u32NextBlockIndex = u32Index;
    rd.m_u32OffsetBase = static_cast<uint32_t>(msBetween(first, start)) + d.interval * u32Index;
    rd.m_i64BaseTime = msAfter(start, rd.m_u32OffsetBase);
    rd.m_i64DataPos = static_cast<long long>(u32Index) * rd.m_block_size;
    rd.m_u32BytesOnDisk = m_u32DataBytes;
    return true;
}

unsigned CNMStreamingWeatherRecFile::writeStreamDataValue(char* pszText, float f32Value)
{
    int n = 0;
    if (std::isinf(f32Value) && f32Value > 0)
        n = std::snprintf(pszText, 16, "%.2f", 999.9);
    else if (isFloatUndefBits(f32Value))
        n = std::snprintf(pszText, 16, "-.-");
    else
        n = std::snprintf(pszText, 16, "%.2f", static_cast<double>(f32Value));
    return n > 0 ? static_cast<unsigned>(n) : 0;
}

bool CNMStreamingWeatherRecFile::streamChannelData()
{
    const CNMStreamRunDataBase& rd = m_RunData;
    const unsigned bs = rd.m_block_size != 0 ? rd.m_block_size : m_u32BlockSize;
    if (!isTextPackaging())
        return pushStreamData(m_au8StreamDataBlock, bs);
    char acRecord[STREAM_BUFFER_SIZE];
    int n = std::snprintf(acRecord, sizeof(acRecord), "%lli;",
                          static_cast<long long>(msAfter(rd.m_i64BaseTime, readU32(m_au8StreamDataBlock))));
    for (unsigned v = 0; 4 + 4 * v + 4 <= bs && n + 20 < static_cast<int>(sizeof(acRecord)); ++v)
    {
        float f32 = 0.0f;
        std::memcpy(&f32, m_au8StreamDataBlock + 4 + 4 * v, 4);
        if (v > 0)
            acRecord[n++] = '|';
        n += static_cast<int>(writeStreamDataValue(acRecord + n, f32));
    }
    return pushStreamData(acRecord, static_cast<unsigned>(n));
}

void CNMStreamingWeatherRecFile::streamBeginHeader(long long startMs, unsigned intervalMs)
{
    const NMWD_DATA_DESCRIPTION_CHUNK& d = m_RunData.m_Header.descr.nmwd.descr;
    const unsigned sensors = std::min<unsigned>(d.numOfSensors, numberOfWeatherSensors);
    const unsigned values = std::min<unsigned>(d.numOfValues, maxNumberOfWeatherValues);
    char acHeader[STREAM_BUFFER_SIZE] = {};
    unsigned n = 0;
    try
    {
        if (!isTextPackaging())
        {
            const int64_t i64Start = startMs;
            const uint32_t au32[8] = {intervalMs, values + 1, m_RunData.m_Header.dfmt.blockSize, 0, 0, 0, sensors, values};
            std::memcpy(acHeader, &i64Start, 8);
            std::memcpy(acHeader + 8, au32, sizeof(au32));
            n = 40;
            for (unsigned i = 0; i < sensors && n + 48 <= sizeof(acHeader); ++i)
            {
                const NMWD_SENSOR_DESCR& r = d.sensors[i];
                unsigned count = 0;
                for (unsigned v = 0; v < values; ++v)
                    count += d.signalMap[v].sensor == i ? 1 : 0;
                const uint32_t au32Sensor[4] = {WeatherSensorType.getIdFromEnum(r.type),
                                                WeatherSensorInterface.getIdFromEnum(r.interface), r.address, count};
                std::memcpy(acHeader + n, au32Sensor, sizeof(au32Sensor));
                std::memcpy(acHeader + n + 16, r.serialNumber, 31);
                n += 48;
            }
            for (unsigned v = 0; v < values && n + 8 <= sizeof(acHeader); ++v)
            {
                const uint32_t u32Sensor = d.signalMap[v].sensor;
                const auto eSignal = static_cast<CWeatherSensorSignal::Enum>(d.signalMap[v].signal);
                CWeatherSensorListEntry::SData entry{};
                if (u32Sensor < sensors)
                {
                    const NMWD_SENSOR_DESCR& r = d.sensors[u32Sensor];
                    entry.Units.Wind = {r.unitWindSpeed, r.unitWindDirection};
                    entry.Units.Ptu = {r.unitTemperature, r.unitHumidity, r.unitAirPressure, 0};
                    entry.Units.Precipitation = {r.unitRainIntensity, r.unitHailIntensity};
                    entry.Units.RainScore = {r.unitRainScore};
                }
                const uint16_t au16[4] = {static_cast<uint16_t>(u32Sensor),
                                          static_cast<uint16_t>(WeatherSensorSignal.getIdFromEnum(eSignal)),
                                          static_cast<uint16_t>(Units.getIdFromEnum(getSignalUnit(eSignal, entry))), 0};
                std::memcpy(acHeader + n, au16, sizeof(au16));
                n += 8;
            }
        }
        else
        {
            std::string strNames, strInterfaces, strSerials, strMap, strSignals, strUnits;
            for (unsigned i = 0; i < sensors; ++i)
            {
                const NMWD_SENSOR_DESCR& r = d.sensors[i];
                const std::string strSep = i > 0 ? m_pszTextListFieldSeparator : "";
                strNames += strSep + getWeatherSensorTypeName(r.type);
                char szInterface[32];
                if (r.interface == CWeatherSensorInterface::SDI_12)
                    std::snprintf(szInterface, sizeof(szInterface), "%s%s", getWeatherSensorInterfaceName(r.interface),
                                  (".A" + std::to_string(r.address)).c_str());
                else
                    std::snprintf(szInterface, sizeof(szInterface), "%s", getWeatherSensorInterfaceName(r.interface));
                strInterfaces += strSep + szInterface;
                const std::string strSerial(r.serialNumber, strnlen(r.serialNumber, sizeof(r.serialNumber)));
                strSerials += strSep + (strSerial.empty() ? "---" : strSerial);
            }
            for (unsigned v = 0; v < values; ++v)
            {
                const std::string strSep = v > 0 ? m_pszTextListFieldSeparator : "";
                const uint32_t u32Sensor = d.signalMap[v].sensor;
                const auto eSignal = static_cast<CWeatherSensorSignal::Enum>(d.signalMap[v].signal);
                CWeatherSensorListEntry::SData entry{};
                if (u32Sensor < sensors)
                {
                    const NMWD_SENSOR_DESCR& r = d.sensors[u32Sensor];
                    entry.Units.Wind = {r.unitWindSpeed, r.unitWindDirection};
                    entry.Units.Ptu = {r.unitTemperature, r.unitHumidity, r.unitAirPressure, 0};
                    entry.Units.Precipitation = {r.unitRainIntensity, r.unitHailIntensity};
                    entry.Units.RainScore = {r.unitRainScore};
                }
                strMap += strSep + std::to_string(u32Sensor + 1);
                strSignals += strSep + getSignalReportText(eSignal);
                const CUnits::Enum eUnit = getSignalUnit(eSignal, entry);
                strUnits += strSep + (eUnit == CUnits::NONE ? std::string("-") : unitName(eUnit));
            }
            const int i = std::snprintf(acHeader, sizeof(acHeader), "%lli;%u;%u;%s;%s;%s;%u;%s;%s;%s", startMs, intervalMs,
                                        sensors, strNames.c_str(), strInterfaces.c_str(), strSerials.c_str(), values,
                                        strMap.c_str(), strSignals.c_str(), strUnits.c_str());
            n = i < 0 ? 0 : std::min<unsigned>(static_cast<unsigned>(i), sizeof(acHeader) - 1);
        }
    }
    catch (const CDataTypeException& e)
    {
        ZEL_LOG(ERROR, "Weather: begin of stream not sent: %s", e.what());
        return;
    }
    streamData(acHeader, n, m_RunData.m_BlockMgr.getNewDataBlockId(), CStreamingContentId::BEGIN_OF_STREAM);
}
}  // namespace Qor_Engine
