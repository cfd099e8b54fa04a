/*
 * Writes the noise-locator log and the state-of-health log as tab-separated text files, and sends
 * state-of-health records to a stream client as text or binary. Both files take their column
 * widths from the result section header, so the header has to be written before the first data
 * row. A state-of-health record is turned into column texts in one place, which the file row and
 * the text stream share; the binary stream packs the raw values instead. Each incoming record is
 * kept as the latest, streamed if a channel is active and then logged if logging is on. A new
 * stream client first gets a header describing the items, then the latest record if there is one.
 */
#include "recording/StateOfHealthFiles.h"

#include "DataTypeBase.h"
#include "recording/RecordingDateTime.h"
#include "CompilerQuirks.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/TimeZones.h"
#include "ValueSets/Units.h"
#include "ValueSets/WeatherAccessoryIo.h"
#include "ZelLog.h"
#include "time/SystemTime.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace Qor_Engine
{
namespace
{
// Counts the leading tab, so 12 characters remain for the value, the same 12 as in
// signal_value_format_string.
constexpr unsigned NL_VALUE_WIDTH = 13;
// Rows are composed in full and refused at this size or above before anything is written, so an
// oversized row never reaches the file in part.
constexpr unsigned ROW_SIZE = 2048;



ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
std::string rightAligned(const std::string& strText, int32_t i32Width)
{
    // The width includes the tab: "63.0" in width 13 becomes a tab, 8 blanks and the 4 characters.
    // The subtraction is signed, so a text longer than its column gives a negative pad and is
    // written uncut without padding.
    const int32_t i32Pad = i32Width - 1 - static_cast<int32_t>(strText.size());
    return "\t" + std::string(i32Pad > 0 ? static_cast<std::size_t>(i32Pad) : 0, ' ') + strText;
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

std::string leftAligned(const std::string& strText, int32_t i32Width)
{
    // Same width rule as rightAligned, with the blanks behind the text so that the next tab lines
    // up.
    const int32_t i32Pad = i32Width - 1 - static_cast<int32_t>(strText.size());
    return "\t" + strText + std::string(i32Pad > 0 ? static_cast<std::size_t>(i32Pad) : 0, ' ');
}

const char* unitText(CUnits::Enum eUnit)
{
    // A unit beyond the table gives an empty text rather than a read past its end.
    return eUnit < CUnits::ENUM_N ? CUnits::m_pi8ReportTextTable[eUnit] : "";
}

std::string floatOrEmpty(float f32, const char* pszFormat)
{
    // An undefined value becomes an empty text, which leaves its column blank in the file and its
    // item empty in the text stream.
    if (isFloatUndefBits(f32))
        return {};
    // Large enough for any float in the formats used here: the greatest has 39 digits before the
    // point, which with sign, point, three decimals and terminator makes 45.
    char sz[48];
    std::snprintf(sz, sizeof(sz), pszFormat, static_cast<double>(f32));
    return sz;
}

// Takes seconds, not milliseconds, and gives the device's local time as 19 characters, a length
// binaryRecord relies on for its 20-character fields.
std::string localDateTime(int64_t i64Seconds)
{
    const time_t t = static_cast<time_t>(i64Seconds);
    tm bt{};
    localtime_r(&t, &bt);
    char sz[32];
    // The unsigned casts and remainders hold each field to its digits, so the result keeps its
    // fixed length even for an odd calendar value.
    std::snprintf(sz, sizeof(sz), "%04u-%02u-%02u %02u:%02u:%02u", static_cast<unsigned>(bt.tm_year + 1900) % 10000,
                  static_cast<unsigned>(bt.tm_mon + 1) % 100, static_cast<unsigned>(bt.tm_mday) % 100,
                  static_cast<unsigned>(bt.tm_hour) % 100, static_cast<unsigned>(bt.tm_min) % 100,
                  static_cast<unsigned>(bt.tm_sec) % 100);
    return sz;
}

bool cicKnown(const CCicSohResult::SData& cic)
{
    // A time whose upper 32 bits are 0x7FFFFFFF stands for no check done, for example the greatest
    // int64_t. Zero counts as a known time and would be printed as the epoch.
    return static_cast<uint32_t>(static_cast<uint64_t>(cic.Time) >> 32) != 0x7FFFFFFFu;
}

// The items of the state-of-health log, 3 to 18, the GPS location in two.
struct SSohColumn
{
    const char* pszName;
    CUnits::Enum eUnit;
    // Least text width without the tab. A longer name wins: "WeatherStations" asks for 2 but gets
    // its own 15 characters.
    unsigned minWidth;
};
// The order has to match the indexes in columnTexts and the item order of the stream. Columns 6
// and 7 are the two halves of stream item 9, so items 3 to 9 map to column item - 3 and items 10
// to 18 to column item - 2.
constexpr SSohColumn kaSohColumns[CStateOfHealthRecFile::COLUMNS_N] = {
    {"BatterySOC", CUnits::RELATIVE_PERCENT, 5},      {"RunStatus", CUnits::NONE, 10},
    {"WeatherStations", CUnits::NONE, 2},    {"VDcIn", CUnits::VOLT_DC, 6},
    {"IPhantom", CUnits::AMPERE_DC, 6},      {"FreeStorage", CUnits::MEGABYTE, 14},
    {"GpsLatitude", CUnits::DEGREE, 12},     {"GpsLongitude", CUnits::DEGREE, 12},
    {"Temperature", CUnits::DEG_CELSIUS, 6}, {"AirPressure", CUnits::HECTO_PA, 6},
    {"PowerSource", CUnits::NONE, 6},        {"ClockSource", CUnits::NONE, 9},
    {"CpuTemperature", CUnits::DEG_CELSIUS, 6}, {"CicTime", CUnits::NONE, 20},
    {"CicStatus", CUnits::NONE, 15},         {"CicDeltaF1", CUnits::DB_RELATIVE, 7},
    {"CicDeltaF2", CUnits::DB_RELATIVE, 7},
};

const char* powerSourceText(uint32_t u32)
{
    constexpr const char* kaTexts[] = {"None", "USB", "DcIn"};
    // The index is checked first, so a value beyond the table reads "unknown" in the log instead
    // of running past the array.
    return u32 < std::size(kaTexts) ? kaTexts[u32] : "unknown";
}

const char* clockSourceText(uint32_t u32)
{
    return u32 < CSohClockSource::ENUM_N ? SohClockSource.getReportText(u32) : "unknown";
}

// The texts of the log columns of a record.
void columnTexts(const CRecordingStateOfHealthData::SData& r, std::string (&astr)[CStateOfHealthRecFile::COLUMNS_N])
{
    // One buffer serves several columns; each text is copied into its string before the next
    // snprintf overwrites it.
    char sz[64];
    // Only a charge below zero leaves the column empty; an empty battery is still written as 0.0.
    astr[0] = r.Battery.StateOfCharge < 0 ? std::string()
                                           : (std::snprintf(sz, sizeof(sz), "%.1f", static_cast<double>(r.Battery.StateOfCharge)), sz);
    astr[1] = RunStatusSoh.getReportText(r.RunStatus);
    astr[2] = std::to_string(r.WeatherStations);
    astr[3] = floatOrEmpty(r.VDcIn, "%.2f");
    astr[4] = floatOrEmpty(r.IPhantom, "%.3f");
    astr[5] = floatOrEmpty(r.FreeStorage, "%.3f");
    // Without at least a 2D fix both coordinates stay empty together. textRecord depends on this,
    // as it tests the latitude alone.
    const bool bFix = r.GpsLocation.FixStatus >= CGpsFixStatus::MODE_2D;
    astr[6] = bFix ? (std::snprintf(sz, sizeof(sz), "%.6lf", r.GpsLocation.Latitude), sz) : "";
    astr[7] = bFix ? (std::snprintf(sz, sizeof(sz), "%.6lf", r.GpsLocation.Longitude), sz) : "";
    astr[8] = floatOrEmpty(r.DeviceTemperature, "%.1f");
    astr[9] = floatOrEmpty(r.AirPressure, "%.1f");
    astr[10] = powerSourceText(r.Battery.PowerSource);
    astr[11] = clockSourceText(r.ClockSource);
    astr[12] = floatOrEmpty(r.CpuTemperature, "%.1f");
    // CicResult.Time is already in seconds, unlike Timestamp, which is in milliseconds and is
    // divided by 1000 before the same call.
    astr[13] = cicKnown(r.CicResult) ? localDateTime(r.CicResult.Time) : "";
    astr[14] = CicResultStatus.getReportText(r.CicResult.Status);
    astr[15] = floatOrEmpty(r.CicResult.Level, "%.2f");
    astr[16] = floatOrEmpty(r.CicResult.Deviation, "%.2f");
}
}  // namespace

// The noise-locator log.

const char* const CNoiselocRecordingFile::signal_names[4] = {"Lp", "Li", "Az", "El"};
const char* const CNoiselocRecordingFile::signal_value_format_string[4] = {"%12.1f", "%12.1f", "%12.0f", "%12.0f"};
const uint32_t CNoiselocRecordingFile::signal_unit[4] = {5, 5, 31, 31};
// Entry 0 is the broadband value; entry n from 1 on names octave n - 1 of the results, in step
// with getNoiselocValue.
const char* const CNoiselocRecordingFile::signal_band_frequencies_text[8] = {
    "BroadBand", "63.0", "125.0", "250.0", "500.0", "1000.0", "2000.0", "4000.0"};

// Band 0 reads the broadband result, bands from 1 on the octaves. Band 3 with signal 2 gives the
// azimuth of octave 2, the 250.0 column. An unknown band or signal gives -0.0.
float CNoiselocRecordingFile::getNoiselocValue(const CNoiseLocResults::SData& r, unsigned band, unsigned signal)
{
    if (band == 0)
    {
        switch (signal)
        {
        case 0:
            return r.Broadband.Lp;
        case 1:
            return r.Broadband.Li;
        case 2:
            return r.Broadband.Direction.Azimuth;
        case 3:
            return r.Broadband.Direction.Elevation;
        default:
            return -0.0f;
        }
    }
    // Must come before the index is formed: band equal to OCTAVES_N is still valid and reads the
    // last octave, one more would run past the arrays.
    if (band > CNoiseLocOctaveDirection::OCTAVES_N)
        return -0.0f;
    const unsigned b = band - 1;
    switch (signal)
    {
    case 0:
        return r.Octaves.Lp.Levels[b];
    case 1:
        return r.Octaves.Li.Levels[b];
    case 2:
        return r.Octaves.Directions.Directions[b].Azimuth;
    case 3:
        return r.Octaves.Directions.Directions[b].Elevation;
    default:
        return -0.0f;
    }
}

void CNoiselocRecordingFile::recordingHeaderReset()
{
    // A width of zero makes writeDatarow fall back to 13 until the next result section header sets
    // the widths again.
    std::memset(m_aColumnWidth, 0, sizeof(m_aColumnWidth));
}

int CNoiselocRecordingFile::writeRecfileMainTitle(const CRecordingSlmSetup::SData&)
{
    return writeRecfileMainTitle(m_pszMainFileTitle);
}

int CNoiselocRecordingFile::writeRecfileHwCfgSectionNoiselocTypeAndStatus(const CRecordingHwsetup::SData& hw)
{
    const CNoiseLocInformation::SData& nl = hw.NoiseLocInfo;
    // strnlen bounds the read of each text field to 115 bytes, so a field without a terminator is
    // not overrun. The temporary strings live until the call returns, which keeps their c_str()
    // pointers valid.
    return writeFormatted(255, "%s%s, SNo. %s, FW%s\r\n", m_pszHwCfgNoiselocDeviceInfo, NoiseLocType.getReportText(nl.Type),
                          std::string(nl.SerialNumber.String, strnlen(nl.SerialNumber.String, 115)).c_str(),
                          std::string(nl.FwVersion.String, strnlen(nl.FwVersion.String, 115)).c_str());
}

int CNoiselocRecordingFile::writeRecfileHwCfgSection(const CRecordingSlmSetup::SData& setup)
{
    if (!isOpen())
        return 0;
    try
    {
        writeBufferToFile(m_pszHwCfgTitle);
        // The sections are written in file order, and the first that returns 0 stops the rest. A
        // CWrittenBytesException on the way ends in the same return value 0.
        return writeRecfileHwCfgSectionDeviceInfo(setup.HwSetup) != 0 &&
                       writeRecfileHwCfgSectionNoiselocTypeAndStatus(setup.HwSetup) != 0 &&
                       writeRecfileHwCfgSectionTimezone(setup.GeneralSetup) != 0
                   ? 1
                   : 0;
    }
    catch (const CWrittenBytesException&)
    {
        return 0;
    }
}

ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
int CNoiselocRecordingFile::writeRecfileResultSectionHeader(const CRecordingSlmSetup::SData&)
{
    if (!isOpen())
        return 0;
    std::string strNames = std::string(m_pszMeNLLogTitle) + "\t            \t            \t            \t          ";
    std::string strBands = "\tDate        \tTime        \tTimer       \tBand [Hz] ";
    std::string strUnits = std::string(m_pszDateTimeDuration) + "\t          ";
    // Columns run by band, then by signal, so band 2 with signal 1 is column 9. writeDatarow
    // counts the same way and has to stay in step.
    unsigned column = 0;
    for (unsigned band = 0; band < 8; ++band)
        for (unsigned s = 0; s < 4; ++s, ++column)
        {
            char sz[32];
            std::snprintf(sz, sizeof(sz), "\t%12s", signal_names[s]);
            strNames += sz;
            m_aColumnWidth[column] = NL_VALUE_WIDTH;
            strBands += rightAligned(signal_band_frequencies_text[band], NL_VALUE_WIDTH);
            strUnits += rightAligned("[" + std::string(unitText(static_cast<CUnits::Enum>(signal_unit[s]))) + "]", NL_VALUE_WIDTH);
        }
    strNames += "\r\n";
    strBands += "\r\n";
    strUnits += "\r\n";
    // Three separate writes: a short one ends the header with 0, while the lines before it stay in
    // the file.
    for (const std::string* p : {&strNames, &strBands, &strUnits})
        if (write(p->data(), static_cast<unsigned>(p->size())) != static_cast<ssize_t>(p->size()))
            return 0;
    return 1;
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

bool CNoiselocRecordingFile::writeDatarow(const CRecordingSlmWbData::SData& row, const CRecordingSlmSetup::SData& setup)
{
    if (!isOpen())
        return false;
    const bool bComma = setup.GeneralSetup.DecimalSeparator == CDecimalSeparator::COMMA;
    char szDate[16];
    char szTime[16];
    // The row holds only its offset from the start of the recording, so the absolute time is the
    // sum of both, in milliseconds.
    recordingDateTime(setup.GeneralSetup.StartTime + row.ElapsedMs, setup.GeneralSetup.UseUtc != 0, szDate, szTime);
    char szStart[96];
    // The blanks fill date and time up to the 12 characters of their titles; the last, empty field
    // stands under "Band [Hz]".
    std::snprintf(szStart, sizeof(szStart), "\t%s  \t%s    \t%s  \t          ", szDate, szTime,
                  CSystemTime::durationToStr(row.Interval, bComma ? CSystemTime::DUR_HMS_T_COMMA : CSystemTime::DUR_HMS_T_DOT)
                      .c_str());
    std::string strRow = szStart;
    unsigned column = 0;
    for (unsigned band = 0; band < 8; ++band)
        for (unsigned s = 0; s < 4; ++s, ++column)
        {
            // The value itself takes 12 characters, so the lead is what the width leaves over: 13
            // gives 1, 15 would give 3. It is never below 1, which keeps a separator between
            // values, and is capped at the length of m_pszPrefix because the string constructor
            // reads exactly that many characters.
            const int32_t i32Lead = std::max<int32_t>(1, (m_aColumnWidth[column] > 0 ? m_aColumnWidth[column] : 13) - 12);
            strRow += std::string(m_pszPrefix, std::min<std::size_t>(static_cast<std::size_t>(i32Lead), std::strlen(m_pszPrefix)));
            const float f32 = getNoiselocValue(row.NoiseLocResults, band, s);
            char sz[32];
            if (isFloatUndefBits(f32))
                std::snprintf(sz, sizeof(sz), "%s", m_pszUndefValue);
            else
                std::snprintf(sz, sizeof(sz), signal_value_format_string[s], static_cast<double>(f32));
            // Replacing the first point is enough, as a formatted value has at most one; the
            // angles, printed without decimals, have none.
            if (bComma)
                if (char* p = std::strchr(sz, '.'); p != nullptr)
                    *p = ',';
            strRow += sz;
        }
    strRow += "\r\n";
    if (strRow.size() >= ROW_SIZE)
    {
        ZEL_LOG(EMERG, "Recording (NL): Temporary buffer too small for data row!");
        ZEL_ASSERT(false, "false");
        return false;
    }
    return write(strRow.data(), static_cast<unsigned>(strRow.size())) == static_cast<ssize_t>(strRow.size());
}

// The state-of-health log.

int CStateOfHealthRecFile::writeRecfileMainTitle(const CRecordingSlmSetup::SData&)
{
    return writeRecfileMainTitle("Zel State of Health Logging:\r\n---------------------------\r\n\r\n");
}

ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
int CStateOfHealthRecFile::writeRecfileResultSectionHeader(const CRecordingSlmSetup::SData&)
{
    if (!isOpen())
        return 0;
    std::string strTitles = std::string(m_pszMeSohTitle) + "\tDate        \tTime        ";
    std::string strUnits = "\t[YYYY-MM-DD]\t[hh:mm:ss]  ";
    for (unsigned i = 0; i < COLUMNS_N; ++i)
    {
        const SSohColumn& c = kaSohColumns[i];
        // The wider of name and minimum, plus one for the tab: "IPhantom" has 8 characters against
        // a minimum of 6, so 9 is stored. writeDatarow pads with these stored widths.
        const unsigned width = std::max<unsigned>(c.minWidth, static_cast<unsigned>(std::strlen(c.pszName)));
        m_aColumnWidth[i] = static_cast<int32_t>(width + 1);
        strTitles += leftAligned(c.pszName, m_aColumnWidth[i]);
        const std::string strUnit = c.eUnit == CUnits::NONE ? "" : "[" + std::string(unitText(c.eUnit)) + "]";
        // The stored width includes the tab, so a text of equal length is already one character
        // too long.
        if (strUnit.size() >= static_cast<std::size_t>(m_aColumnWidth[i]))
            ZEL_ASSERT(false, "strlen(szUnit) < m_columnWidth[i]");
        strUnits += leftAligned(strUnit, m_aColumnWidth[i]);
    }
    strTitles += "\r\n";
    strUnits += "\r\n";
    // The unit line is written only after the title line went out completely.
    return write(strTitles.data(), static_cast<unsigned>(strTitles.size())) == static_cast<ssize_t>(strTitles.size()) &&
                   write(strUnits.data(), static_cast<unsigned>(strUnits.size())) == static_cast<ssize_t>(strUnits.size())
               ? 1
               : 0;
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

bool CStateOfHealthRecFile::writeDatarow(const CRecordingStateOfHealthData::SData& record, bool bUtc)
{
    if (!isOpen())
        return false;
    char szDate[16];
    char szTime[16];
    // The date and time columns follow bUtc, whereas the check time among the columns is always
    // local.
    recordingDateTime(record.Timestamp, bUtc, szDate, szTime);
    std::string strRow = std::string("\t") + szDate + "  \t" + szTime + "    ";
    std::string astr[COLUMNS_N];
    columnTexts(record, astr);
    for (unsigned i = 0; i < COLUMNS_N; ++i)
    {
        // Compares with the widths the header stored, so writeRecfileResultSectionHeader must have
        // run on this object first; beginLogging sees to that.
        if (astr[i].size() >= static_cast<std::size_t>(m_aColumnWidth[i]))
            ZEL_ASSERT(false, "len < m_columnWidth[i]");
        strRow += leftAligned(astr[i], m_aColumnWidth[i]);
    }
    strRow += "\r\n";
    if (strRow.size() >= ROW_SIZE)
    {
        ZEL_LOG(EMERG, "Recording: Temporary buffer too small for data row!");
        return false;
    }
    return write(strRow.data(), static_cast<unsigned>(strRow.size())) == static_cast<ssize_t>(strRow.size());
}

// Recording and streaming.

ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
std::string CRecordingStateOfHealth::textRecord(const CRecordingStateOfHealthData::SData& r)
{
    // A member beyond its set raises the set's error, as in the binary form.
    RunStatusSoh.getIdFromEnum(r.RunStatus);
    // The ids are discarded, the calls are made for the error alone. columnTexts would not raise
    // it for the power and clock source, which it turns into "unknown".
    GpsFixStatus.getIdFromEnum(r.GpsLocation.FixStatus);
    PowerSource.getIdFromEnum(r.Battery.PowerSource);
    SohClockSource.getIdFromEnum(r.ClockSource);
    CicResultStatus.getIdFromEnum(r.CicResult.Status);
    std::string astr[CStateOfHealthRecFile::COLUMNS_N];
    columnTexts(r, astr);
    // The raw milliseconds and a semicolon come first, then 18 items separated by bars: local
    // time, time zone and 16 values, the count that streamBeginHeader announces.
    std::string strLine = std::to_string(r.Timestamp) + ";" + localDateTime(r.Timestamp / 1000);
    TimeZone.getIdFromEnum(r.TimeZone);  // a member beyond the set raises its error
    strLine += std::string("|") + TimeZone.getReportText(r.TimeZone);
    for (unsigned i = 0; i < CStateOfHealthRecFile::COLUMNS_N; ++i)
    {
        if (i == 7)
            continue;  // the stream carries the location as one item
        if (i == 6)
        {
            // Without a fix the item is empty but its bar stays, so the items behind it keep their
            // positions.
            strLine += "|" + (astr[6].empty() ? std::string() : astr[6] + " " + astr[7]);
            continue;
        }
        strLine += "|" + astr[i];
    }
    return strLine;
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

void CRecordingStateOfHealth::binaryRecord(const CRecordingStateOfHealthData::SData& r, uint8_t (&au8)[BLOCK_SIZE])
{
    std::memset(au8, 0, sizeof(au8));
    unsigned n = 0;
    // Appends at n without a bound of its own. The fields add up to 132 bytes, so a new field
    // needs BLOCK_SIZE raised along with it.
    auto put = [&](const void* p, unsigned size) {
        std::memcpy(au8 + n, p, size);
        n += size;
    };
    // Fixed 20 characters, padded with blanks and without terminator; longer text is cut. A local
    // time of 19 characters gets one blank.
    auto putText20 = [&](const std::string& str) {
        char ac[20];
        std::memset(ac, ' ', sizeof(ac));
        std::memcpy(ac, str.data(), std::min<std::size_t>(str.size(), sizeof(ac)));
        put(ac, sizeof(ac));
    };
    auto putU32 = [&](uint32_t u32) { put(&u32, 4); };
    auto putF = [&](float f32) { put(&f32, 4); };
    put(&r.Timestamp, 8);
    putText20(localDateTime(r.Timestamp / 1000));
    putU32(TimeZone.getIdFromEnum(r.TimeZone));
    put(&r.Battery.StateOfCharge, 4);
    putU32(RunStatusSoh.getIdFromEnum(r.RunStatus));
    putU32(r.WeatherStations);
    putF(r.VDcIn);
    putF(r.IPhantom);
    putF(r.FreeStorage);
    // Sent with or without a fix; the fix status behind them tells the receiver whether they
    // count.
    put(&r.GpsLocation.Latitude, 8);
    put(&r.GpsLocation.Longitude, 8);
    putU32(GpsFixStatus.getIdFromEnum(r.GpsLocation.FixStatus));
    // Four zero bytes bring the location to 24 bytes, so the device temperature starts at offset
    // 80.
    putU32(0);
    putF(r.DeviceTemperature);
    putF(r.AirPressure);
    putU32(PowerSource.getIdFromEnum(r.Battery.PowerSource));
    putU32(SohClockSource.getIdFromEnum(r.ClockSource));
    putF(r.CpuTemperature);
    // An unknown check time is sent as 20 blanks, which keeps the offsets of the fields behind it.
    putText20(cicKnown(r.CicResult) ? localDateTime(r.CicResult.Time) : "");
    putU32(CicResultStatus.getIdFromEnum(r.CicResult.Status));
    putF(r.CicResult.Level);
    putF(r.CicResult.Deviation);
    if (n != BLOCK_SIZE)
        ZEL_ASSERT(false, "totallen == m_rundata.block_size");
}

bool CRecordingStateOfHealth::beginLogging(const CRecordingSlmSetup::SData& setup, unsigned flags)
{
    // A second start closes the running file first, so two logs are never open through the same
    // m_File.
    if (m_bLogging)
    {
        ZEL_LOG(ERROR, "Start SOH logging: Logging already started but not terminated, forced termination!");
        terminateLogging(setup);
    }
    // Held for the whole log, so all its rows use the same time base.
    m_bUtc = setup.GeneralSetup.UseUtc != 0;
    // Writing the header also sets the column widths for the rows. If it fails, the file that was
    // opened is closed again below and logging stays off.
    if (m_File.openFile(setup, flags) && m_File.writeRecfileHeader(setup) != 0)
    {
        m_bLogging = true;
        return true;
    }
    ZEL_LOG(ERROR, "Failed to start SOH logging");
    m_File.closeFile();
    return false;
}

void CRecordingStateOfHealth::terminateLogging(const CRecordingSlmSetup::SData& setup)
{
    if (m_File.isOpen())
    {
        // Finalizing writes through the open file and so has to come before the close.
        m_File.finalizeRecfile(setup.HwSetup);
        m_File.closeFile();
    }
    m_bLogging = false;
}

void CRecordingStateOfHealth::writeStateOfHealthData(const CRecordingStateOfHealthData::SData& record)
{
    // Kept before anything can fail, so that a client connecting later can be given this record.
    m_Latest = record;
    m_bValid = true;
    // Only the streaming is guarded: a record with a value beyond its set is not sent, but still
    // goes to the log file below.
    try
    {
        if (isChannelActive())
            streamRecord(record);
    }
    catch (const CDataTypeException& e)
    {
        ZEL_LOG(ERROR, "SOH streaming: record not sent: %s", e.what());
    }
    if (m_bLogging)
        m_File.writeDatarow(record, m_bUtc);
}

bool CRecordingStateOfHealth::pushBlock(const void* pData, unsigned size)
{
    if (m_u32Fill + size > sizeof(m_acOutput))
        ZEL_LOG(ERROR,
                "Attempt to write beyond of m_streamOutputBuffer boundaries: stream data lost (at %u, size %u, bcnt %u, "
                "bmax %u)",
                m_u32Fill, size, m_u32Blocks, 1u);
    else
    {
        std::memcpy(m_acOutput + m_u32Fill, pData, size);
        m_u32Fill += size;
        ++m_u32Blocks;
    }
    // One block is enough to send, so each accepted block leaves at once and the buffer is empty
    // again for the next.
    if (m_u32Blocks < 1)
        return true;
    const uint32_t u32Id = m_BlockMgr.getNewDataBlockId();
    // No block id or an inactive channel counts as failure. streamRecord then closes the channel,
    // which also clears the fill and block count left standing here.
    if (u32Id == 0 || !isChannelActive())
        return false;
    streamData(m_acOutput, m_u32Fill, u32Id, CStreamingContentId::DATA);
    m_u32Fill = 0;
    m_u32Blocks = 0;
    return true;
}

void CRecordingStateOfHealth::streamRecord(const CRecordingStateOfHealthData::SData& record)
{
    bool bOk = false;
    if (isTextPackaging())
    {
        const std::string strLine = textRecord(record);
        // A line beyond 1032 characters is cut to that length.
        bOk = pushBlock(strLine.data(), static_cast<unsigned>(std::min<std::size_t>(strLine.size(), 1032)));
    }
    else
    {
        uint8_t au8[BLOCK_SIZE];
        binaryRecord(record, au8);
        bOk = pushBlock(au8, BLOCK_SIZE);
    }
    if (!bOk)
    {
        ZEL_LOG(ERROR, "SOH streaming: Internal buffer limit exceeded - streaming stopped!");
        closeChannel();
    }
}

void CRecordingStateOfHealth::streamBeginHeader(long long startMs)
{
    char acHeader[2048] = {};
    unsigned n = 0;
    if (isTextPackaging())
    {
        std::string strNames;
        std::string strUnits;
        // Starts at 1 because the text form carries the timestamp ahead of the items, before the
        // semicolon; that leaves 18 items against the 19 of the binary form.
        for (unsigned i = 1; i < CStateOfHealthRecFile::COLUMNS_N + 2; ++i)
        {
            const std::string strSep = i > 1 ? "|" : "";
            strNames += strSep + SohStreamItem.getReportText(i);
            CUnits::Enum eUnit = CUnits::NONE;
            if (i >= 3)
            {
                // Skips the longitude column: item 9 takes the unit of column 6, item 10 goes on
                // with column 8 and item 18 ends at column 16.
                const unsigned column = i <= 9 ? i - 3 : i - 2;
                eUnit = kaSohColumns[column].eUnit;
            }
            strUnits += strSep + (eUnit == CUnits::NONE ? std::string("-") : std::string(unitText(eUnit)));
        }
        const int i = std::snprintf(acHeader, sizeof(acHeader), "%lli;%u;%u;%s;%s", startMs, INTERVAL_MS, 18u,
                                    strNames.c_str(), strUnits.c_str());
        n = i < 0 ? 0 : static_cast<unsigned>(i);
    }
    else
    {
        const int64_t i64Start = startMs;
        // The second value is the number of item entries and has to match the loop below, the
        // third the size of one record.
        const uint32_t au32[10] = {INTERVAL_MS, 19, BLOCK_SIZE, 0, 0, 20, 0, 0, 0, 0};
        std::memcpy(acHeader, &i64Start, 8);
        std::memcpy(acHeader + 8, au32, sizeof(au32));
        // 8 bytes of start time and ten values of 4 bytes; the 19 entries of 4 bytes that follow
        // bring the header to 124 bytes.
        n = 48;
        for (unsigned i = 0; i < 19; ++i)
        {
            CUnits::Enum eUnit = CUnits::NONE;
            if (i >= 3)
                eUnit = kaSohColumns[i <= 9 ? i - 3 : i - 2].eUnit;
            // Each entry is a pair of 16-bit ids, item first, then unit. Items 0 to 2 have no
            // column in the table and carry the unit NONE.
            const uint16_t au16[2] = {static_cast<uint16_t>(SohStreamItem.getIdFromEnum(i)),
                                      static_cast<uint16_t>(Units.getIdFromEnum(eUnit))};
            std::memcpy(acHeader + n, au16, 4);
            n += 4;
        }
    }
    streamData(acHeader, n, m_BlockMgr.getNewDataBlockId(), CStreamingContentId::BEGIN_OF_STREAM);
}

void CRecordingStateOfHealth::doStreamingQueryData(const CDataStreamingQueryData::SData& query)
{
    CDataStreamOpenData open;
    // Any mode other than ASCII_TEXT is served as binary.
    open.packagingMode = query.Header.PackagingMode == CStreamPackagingMode::ASCII_TEXT ? CStreamPackagingMode::ASCII_TEXT
                                                                                       : CStreamPackagingMode::BINARY;
    open.clientChannelId = query.Header.ConnectionId;
    // Ids and buffer start afresh before the channel opens, so nothing left from an earlier client
    // gets into the new stream.
    m_BlockMgr.reset();
    m_u32Fill = 0;
    m_u32Blocks = 0;
    openStreamChannel(open);
    // Has to go out before any record, as it tells the client how to read them.
    streamBeginHeader(static_cast<long long>(CSystemTime::nowSinceEpoch()));
    // Gives the client a record at once instead of at the next interval; before the first record
    // there is nothing to send.
    if (m_bValid)
        writeStateOfHealthData(m_Latest);
}

void CRecordingStateOfHealth::doTerminateStream(bool bFlush)
{
    // Has to precede closeChannel, which drops whatever is still in the buffer.
    if (bFlush && m_u32Fill > 0 && isChannelActive())
        streamData(m_acOutput, m_u32Fill, m_BlockMgr.getNewDataBlockId(), CStreamingContentId::DATA);
    closeChannel();
}

void CRecordingStateOfHealth::closeChannel()
{
    // Only an active channel is closed, but the buffer and ids are cleared in either case, so a
    // repeated call does no harm.
    if (isChannelActive())
        closeStreamChannel();
    m_u32Fill = 0;
    m_u32Blocks = 0;
    m_BlockMgr.reset();
}

void CRecordingStateOfHealth::onStreamChannelClosed()
{
    // Sets the state to idle directly, where closeChannel would call closeStreamChannel; the
    // buffer and ids are cleared the same way.
    if (isChannelActive())
        setStreamingState(streamingIsIdle);
    m_u32Fill = 0;
    m_u32Blocks = 0;
    m_BlockMgr.reset();
}
}  // namespace Qor_Engine
