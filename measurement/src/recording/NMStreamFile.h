#pragma once
// The binary files that noise monitoring writes without end and that the
// stream service reads back, live or from the past: a RIFF file with a fixed
// 4096-byte header region and fixed-size data blocks, one per logging,
// reporting or weather interval. Forms "NMSD" (level log), "NMRD" (report)
// and "NMWD" (weather). Here is the one home of the byte layout, the 16-bit
// value codings, the upgrade of older headers read from disk and the header
// checks of the readers.
//
// All integers are little-endian and every record is packed; the board and
// this machine are both little-endian, so the records are written as they
// lie in memory. Enumerated values are stored as wire ids.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Qor_Engine
{
namespace NMRecFileTypes
{
constexpr unsigned headerRegionSize = 4096;
constexpr unsigned maxNumberOfSignalsInList = 256;  // what readers accept
constexpr unsigned maxNumberOfWrittenSignals = 142;
constexpr unsigned maxNumberOfSpectraInList = 46;
constexpr unsigned maxValuesInDataBlock = 1902;
constexpr unsigned numberOfNoiseLocValues = 32;
constexpr unsigned numberOfWeatherSensors = 5;
constexpr unsigned maxNumberOfWeatherValues = 96;
constexpr unsigned infoTextSize = 2040;
constexpr uint32_t timeZoneUtcId = 283;
constexpr uint32_t descriptionLayoutActual = 1416;
constexpr uint32_t descriptionLayoutOld1280 = 1280;
constexpr uint32_t descriptionLayoutOld768 = 768;
constexpr uint32_t weatherDescriptionSize = 1640;
constexpr uint16_t valueCodingU16 = 1;
constexpr uint16_t valueCodingFloat = 2;
constexpr unsigned logBlockHeaderSize = 20;
constexpr unsigned oldLogBlockHeaderSize = 4;
constexpr unsigned reportBlockHeaderSize = 24;

// The four characters of a chunk or form id as the file holds them.
constexpr uint32_t fourcc(const char (&id)[5])
{
    return static_cast<uint32_t>(static_cast<uint8_t>(id[0])) | static_cast<uint32_t>(static_cast<uint8_t>(id[1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(id[2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(id[3])) << 24;
}

#pragma pack(push, 1)
struct NMSD_FORMAT_CHUNK
{
    uint32_t id;    // "dfmt"
    uint32_t size;  // 12
    uint16_t coding;
    uint16_t blockSize;
    uint32_t reserved[2];

    void setup(uint16_t u16Coding, uint32_t u32BlockSize);
};

struct INFO_CHUNK
{
    uint32_t id;    // "info"
    uint32_t size;  // 2040
    char text[infoTextSize];
};

struct FACT_CHUNK
{
    uint32_t id;    // "FACT"
    uint32_t size;  // 8
    uint32_t count;
    uint32_t reserved;

    void setup(uint32_t u32Count);
};

struct NMSD_DATA_SPECTRUM_LIST
{
    uint16_t numberOfSpectra;
    uint8_t kinds[maxNumberOfSpectraInList];  // CSlmRecordingSpectrumSignals
};

struct NMSD_LOISELOC_INFO
{
    uint32_t errorCode;  // CNoiseLocErrorCode
    uint32_t type;       // CNoiseLocType
    char serialNumber[32];
    char fwVersion[24];
    uint32_t runStatus;  // CNoiseLocRunStatus
};

struct NMSD_DATA_DESCRIPTION_CHUNK
{
    uint32_t id;                // "DDSC"
    uint32_t chunkSize;         // 1416
    uint32_t descriptionSize;   // 1416; 768 and 1280 mark older layouts
    uint32_t version;           // 1; 0 in upgraded older headers
    uint32_t reserved0;
    char serialNumber[16];
    uint32_t interval;          // ms: logging or report interval
    uint32_t numOfSignals;
    int32_t spectraPerBlock;    // -1: the spectrum list gives them
    uint32_t valuesPerSpectrum;
    uint32_t signals[maxNumberOfSignalsInList];  // CSlmLevelType
    uint32_t glidingTimes[4];   // CGlidingTime
    float percentiles[7];
    uint32_t resolution;        // CTwelfthSpectrumOctRes
    uint32_t weightings[3];     // CSlmSpectrumFwtwVisualize of the first, second and third spectrum
    uint64_t startTime;         // ms since 1970 UTC
    uint64_t startTimePlusInterval;
    uint32_t timeZone;          // CTimeZone
    uint32_t reserved1[2];
    uint32_t blockAttributeFlag;  // 1: 20-byte log block header
    uint32_t latestStartOffset;   // reports
    uint32_t latestEndOffset;     // reports
    uint32_t timerDuration;       // ms; reports: the report interval
    uint32_t firstDuration;       // reports: ms of the first block
    uint32_t percentileWeighting; // CSlmSpectrumFwtw
    NMSD_DATA_SPECTRUM_LIST spectraList;
    NMSD_LOISELOC_INFO noiseLoc;
    uint32_t instWeighting;       // CSlmSpectrumFwtwVisualize
    uint8_t reserved2[116];
};

struct NMSD_PAD_CHUNK
{
    uint32_t id;    // "PAD "
    uint32_t size;  // 536
    uint8_t pad[536];
};

struct NMWD_SENSOR_DESCR
{
    uint32_t reserved0[2];
    uint32_t type;       // CWeatherSensorType
    uint32_t interface;  // CWeatherSensorInterface
    uint32_t address;    // bus address or port
    char serialNumber[32];
    uint8_t reserved1[20];
    // NMWD_WEATHER_DATA_DESCR: capability flags (CBoolean) and unit sets.
    uint32_t capFlag1;
    uint32_t capFlag3;
    uint32_t unitWindSpeed;
    uint32_t unitWindDirection;
    uint32_t unitTemperature;
    uint32_t unitHumidity;
    uint32_t unitAirPressure;
    uint32_t unitRainIntensity;
    uint32_t unitHailIntensity;
    uint32_t capFlag2;
    uint32_t capFlag4;
    uint32_t unitRainScore;
    uint8_t reserved2[40];
};

struct NMWD_SIGNAL_MAP_ENTRY
{
    uint32_t sensor;  // 0..4
    uint32_t signal;  // CWeatherSensorSignal
};

struct NMWD_DATA_DESCRIPTION_CHUNK
{
    uint32_t id;               // "DDWD"
    uint32_t chunkSize;        // 1728
    uint32_t descriptionSize;  // 1640
    uint32_t reserved0;
    char serialNumber[16];
    uint32_t interval;         // ms
    uint32_t reserved1;
    uint32_t numOfSensors;
    uint32_t numOfValues;
    uint64_t startTime;        // ms since 1970 UTC
    uint64_t firstBlockTime;   // start + the first block's offset
    uint32_t timeZone;         // CTimeZone
    uint8_t reserved2[12];
    NMWD_SENSOR_DESCR sensors[numberOfWeatherSensors];
    NMWD_SIGNAL_MAP_ENTRY signalMap[maxNumberOfWeatherValues];
    uint8_t reserved3[88];
};

struct NMWD_PAD_CHUNK
{
    uint32_t id;    // "PAD "
    uint32_t size;  // 224
    uint8_t pad[224];
};

struct MEID_CHUNK
{
    uint32_t id;    // "MEID"
    uint32_t size;  // 16
    uint8_t uuid[16];
};

struct NMSD_DESCRIPTION_AND_PAD
{
    NMSD_DATA_DESCRIPTION_CHUNK descr;
    NMSD_PAD_CHUNK pad;
};
struct NMWD_DESCRIPTION_AND_PAD
{
    NMWD_DATA_DESCRIPTION_CHUNK descr;
    NMWD_PAD_CHUNK pad;
};

struct RIFF_NMSD_HEADER
{
    uint32_t riff;      // "RIFF"
    uint32_t riffSize;  // 4088 + data bytes
    uint32_t form;      // "NMSD", "NMRD" or "NMWD"
    NMSD_FORMAT_CHUNK dfmt;
    INFO_CHUNK info;
    FACT_CHUNK fact;
    union
    {
        NMSD_DESCRIPTION_AND_PAD nmsd;
        NMWD_DESCRIPTION_AND_PAD nmwd;
    } descr;
    MEID_CHUNK meid;
    uint32_t dataId;    // "DATA"
    uint32_t dataSize;

    // Upgrades a header read from disk in place; the layout mark stays.
    void nmsd_header_version_update();
    // Form, chunk ids and value coding as a reader needs them.
    bool isValidHeader(uint32_t u32Form) const;
};

// The 16 bytes behind the time offset of a level-log block.
struct DATA_ATTRIBUTES
{
    uint32_t flags;        // bit 0 paused, bits 16..23 marker labels 1..8
    uint32_t reserved;
    uint8_t rangeViolations[7];  // CRangeViolation
    uint8_t reserved2;

    void setFlag(uint32_t u32Bits) { flags |= u32Bits; }
    void setRangeViolation(unsigned slot, uint8_t u8Code)
    {
        if (slot < sizeof(rangeViolations))
            rangeViolations[slot] = u8Code;
    }
};
#pragma pack(pop)

static_assert(sizeof(NMSD_FORMAT_CHUNK) == 20);
static_assert(sizeof(INFO_CHUNK) == 2048);
static_assert(sizeof(FACT_CHUNK) == 16);
static_assert(sizeof(NMSD_LOISELOC_INFO) == 68);
static_assert(sizeof(NMSD_DATA_DESCRIPTION_CHUNK) == 1424);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, serialNumber) == 20);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, interval) == 36);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, signals) == 52);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, glidingTimes) == 1076);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, percentiles) == 1092);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, resolution) == 1120);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, weightings) == 1124);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, startTime) == 1136);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, startTimePlusInterval) == 1144);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, timeZone) == 1152);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, blockAttributeFlag) == 1164);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, latestStartOffset) == 1168);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, latestEndOffset) == 1172);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, timerDuration) == 1176);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, firstDuration) == 1180);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, percentileWeighting) == 1184);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, spectraList) == 1188);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, noiseLoc) == 1236);
static_assert(offsetof(NMSD_DATA_DESCRIPTION_CHUNK, instWeighting) == 1304);
static_assert(sizeof(NMSD_PAD_CHUNK) == 544);
static_assert(sizeof(NMWD_SENSOR_DESCR) == 160);
static_assert(offsetof(NMWD_SENSOR_DESCR, type) == 8);
static_assert(offsetof(NMWD_SENSOR_DESCR, serialNumber) == 20);
static_assert(offsetof(NMWD_SENSOR_DESCR, capFlag1) == 72);
static_assert(offsetof(NMWD_SENSOR_DESCR, unitRainScore) == 116);
static_assert(sizeof(NMWD_DATA_DESCRIPTION_CHUNK) == 1736);
static_assert(offsetof(NMWD_DATA_DESCRIPTION_CHUNK, interval) == 32);
static_assert(offsetof(NMWD_DATA_DESCRIPTION_CHUNK, numOfSensors) == 40);
static_assert(offsetof(NMWD_DATA_DESCRIPTION_CHUNK, startTime) == 48);
static_assert(offsetof(NMWD_DATA_DESCRIPTION_CHUNK, firstBlockTime) == 56);
static_assert(offsetof(NMWD_DATA_DESCRIPTION_CHUNK, timeZone) == 64);
static_assert(offsetof(NMWD_DATA_DESCRIPTION_CHUNK, sensors) == 80);
static_assert(offsetof(NMWD_DATA_DESCRIPTION_CHUNK, signalMap) == 880);
static_assert(sizeof(NMWD_PAD_CHUNK) == 232);
static_assert(sizeof(MEID_CHUNK) == 24);
static_assert(sizeof(RIFF_NMSD_HEADER) == headerRegionSize);
static_assert(offsetof(RIFF_NMSD_HEADER, dfmt) == 12);
static_assert(offsetof(RIFF_NMSD_HEADER, info) == 32);
static_assert(offsetof(RIFF_NMSD_HEADER, fact) == 2080);
static_assert(offsetof(RIFF_NMSD_HEADER, descr) == 2096);
static_assert(offsetof(RIFF_NMSD_HEADER, descr) + offsetof(NMSD_DESCRIPTION_AND_PAD, pad) == 3520);
static_assert(offsetof(RIFF_NMSD_HEADER, descr) + offsetof(NMWD_DESCRIPTION_AND_PAD, pad) == 3832);
static_assert(offsetof(RIFF_NMSD_HEADER, meid) == 4064);
static_assert(offsetof(RIFF_NMSD_HEADER, dataId) == 4088);
static_assert(sizeof(DATA_ATTRIBUTES) == 16);

constexpr uint32_t formNMSD = fourcc("NMSD");
constexpr uint32_t formNMRD = fourcc("NMRD");
constexpr uint32_t formNMWD = fourcc("NMWD");
constexpr uint32_t idDDSC = fourcc("DDSC");
constexpr uint32_t idDDWD = fourcc("DDWD");

// Older headers had nothing to convert.
inline void moveOlder2Actual() {}
}  // namespace NMRecFileTypes

// A 16-bit coded level: tenths of a dB as 12-bit two's complement, and three
// marked codes (bit 15) for undefined, above and below the range.
struct U16Data_t
{
    static constexpr uint16_t NMSD_U16_SPECIFIC_BIT = 0x8000;
    static constexpr uint16_t UNDEFINED = 0xFFFF;
    static constexpr uint16_t ABOVE = 0x87FF;
    static constexpr uint16_t BELOW = 0x8800;
    static constexpr unsigned TEXT_SIZE = 16;

    static uint16_t convertValue(float f32Value);
    // The text of a code into at least TEXT_SIZE bytes; its length.
    static unsigned dataToString(uint16_t u16Code, char* pszText);
    static int signedIntAdjustment(uint16_t u16Code);
};

// A 16-bit coded angle in tenths of a degree, in one of two ranges; bit 15
// tells the range, so a reader needs no other knowledge.
struct U16DegData_t
{
    enum EDegRange : unsigned
    {
        RANGE_0_360 = 0,
        RANGE_PM_180 = 1,
    };
    static constexpr uint16_t UNDEFINED = 0xFFFF;
    static constexpr uint16_t RANGE_BIT = 0x8000;
    static constexpr uint16_t ABOVE = 0x3FFF;
    static constexpr uint16_t BELOW = 0x4000;
    static constexpr unsigned TEXT_SIZE = 16;

    static uint16_t convertValue(float f32Value, EDegRange eRange);
    static unsigned dataToString(uint16_t u16Code, char* pszText);
    static int signedIntAdjustment(uint16_t u16Code);
};
}  // namespace Qor_Engine
