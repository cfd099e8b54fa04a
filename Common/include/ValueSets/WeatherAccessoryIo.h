/*
 * Declares the sets of named values with which weather stations, accessories, M8 pins, the analog
 * output, GPS and the noise locator are described. Each class passes itself to TValueSet as the
 * template argument, so the shared base can reach the constants and tables of the derived set
 * without virtual calls. A value travels as a small index; one table turns it into an id, another
 * turns an id back into the value, and a third gives its report text. The tables are only declared
 * here with fixed sizes, so enum, counts and table definitions have to change together.
 */
#pragma once
// Value sets of the weather stations and their logging, the accessories, the M8 connector pins,
// the analog output, GPS, the noise locator and the plug switches.

#include "ValueSet.h"

#include <cstdint>

namespace Qor_Engine
{
class CWeatherSensorType : public TValueSet<CWeatherSensorType>
{
public:
    // The enum is unscoped with a fixed underlying type, so a member converts to uint32_t by
    // itself and can index the tables directly. The fixed type also lets a variable hold any
    // 32-bit number without undefined behaviour, so a value cast from outside has to be compared
    // with ENUM_N before it is used as an index.
    enum Enum : uint32_t
    {
        UNKNOWN = 0,
        VAISALA = 1,
        LCJ_CAPTEURS = 2,
        LCJ_CAPTEURS_DLG = 3,
        LCJ_CAPTEURS_DLG_RAIN = 4,
    };
    // Sizes the tables indexed by the enum value. The members run from 0 without gaps, so ENUM_N
    // is the last member plus one (4 + 1 = 5) and u < ENUM_N is the test for a member.
    static constexpr unsigned ENUM_N = 5;
    // Sizes the table indexed by id. It is kept apart from ENUM_N because ids and enum values are
    // two numberings, even where both counts agree.
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = UNKNOWN;
    static constexpr const char* CLASS_NAME = "CWeatherSensorType";
    // Enum value to id. If a member is added and ENUM_N raised but the initialiser is left short,
    // C++ fills the missing entry with 0, so the new member would silently share id 0.
    static const uint32_t m_u32IdTable[ENUM_N];
    // Id to enum value, the reverse of m_u32IdTable. The two tables have to be inverse to each
    // other, otherwise an id that was written out reads back as another member.
    static const Enum m_eEnumTable[ID_N];
    // Text by enum value, not by id. A missing initialiser leaves a null pointer here, not an
    // empty string.
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
// The one object through which the set is used. It is only declared here, so exactly one source
// file has to define it, as it does the static tables.
extern const CWeatherSensorType WeatherSensorType;

// Numbered differently from CWeatherSensorType: there is no UNKNOWN, so VAISALA is 0 here and 1
// there, and LCJ_CAPTEURS is 1 here and 2 there. A cast between the two compiles but gives the
// wrong member; type 1 (VAISALA) would become manufacturer 1 (LCJ_CAPTEURS). The default is a real
// manufacturer and therefore does not express that none is known.
class CWeatherSensorManufacturer : public TValueSet<CWeatherSensorManufacturer>
{
public:
    enum Enum : uint32_t
    {
        VAISALA = 0,
        LCJ_CAPTEURS = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = VAISALA;
    static constexpr const char* CLASS_NAME = "CWeatherSensorManufacturer";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CWeatherSensorManufacturer WeatherSensorManufacturer;

// Does not share its numbers with CAccessoryInterfaceType, where USB is 2 and SDI-12 is split into
// two members. Converting between them needs an explicit mapping.
class CWeatherSensorInterface : public TValueSet<CWeatherSensorInterface>
{
public:
    enum Enum : uint32_t
    {
        USB = 0,
        SDI_12 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = USB;
    static constexpr const char* CLASS_NAME = "CWeatherSensorInterface";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CWeatherSensorInterface WeatherSensorInterface;

class CWeatherSensorConnectionStatus : public TValueSet<CWeatherSensorConnectionStatus>
{
public:
    // NONE and FAILURE are separate states, so a test for "not NONE" also accepts a failed
    // connection. Compare with CONNECTED when data is expected.
    enum Enum : uint32_t
    {
        NONE = 0,
        CONNECTED = 1,
        FAILURE = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = NONE;
    static constexpr const char* CLASS_NAME = "CWeatherSensorConnectionStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CWeatherSensorConnectionStatus WeatherSensorConnectionStatus;

// The signals of a weather record.
class CWeatherSensorSignal : public TValueSet<CWeatherSensorSignal>
{
public:
    // Speed and direction each take three neighbouring values in the order minimum, average,
    // maximum, so a direction signal is the matching speed signal plus 3 (SPEED_AVG 1, DIR_AVG 4).
    // The signals from TEMP on have a single value each. Inserting a member in the middle shifts
    // the index of those behind it in all tables.
    enum Enum : uint32_t
    {
        SPEED_MIN = 0,
        SPEED_AVG = 1,
        SPEED_MAX = 2,
        DIR_MIN = 3,
        DIR_AVG = 4,
        DIR_MAX = 5,
        TEMP = 6,
        HUMIDITY = 7,
        PRESSURE = 8,
        RAIN_INT = 9,
        HAIL_INT = 10,
        RAIN_SCORE = 11,
    };
    static constexpr unsigned ENUM_N = 12;
    static constexpr unsigned ID_N = 12;
    static constexpr Enum DEFAULT = SPEED_MIN;
    static constexpr const char* CLASS_NAME = "CWeatherSensorSignal";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CWeatherSensorSignal WeatherSensorSignal;

class CRainScoreValue : public TValueSet<CRainScoreValue>
{
public:
    // The members are ordered from no rain to heavy rain, so they can be compared by size;
    // reordering them would break such comparisons.
    enum Enum : uint32_t
    {
        NO_RAIN = 0,
        LIGHT_RAIN = 1,
        MODERATE_RAIN = 2,
        HEAVY_RAIN = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = NO_RAIN;
    static constexpr const char* CLASS_NAME = "CRainScoreValue";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CRainScoreValue RainScoreValue;

// How the seconds already elapsed in a logging interval are taken from the wall-clock time
// (s seconds and m minutes of the hour, d the denominator of the interval):
// none 0; s mod d; s; s + 60 * (m mod d); s + 60 * m.
class CKoltWeatherRemsecNum : public TValueSet<CKoltWeatherRemsecNum>
{
public:
    // The rules with a modulo need a denominator other than 0, since a division by zero is
    // undefined. The unit of d depends on the rule: seconds where s is reduced, minutes where m is
    // reduced.
    enum Enum : uint32_t
    {
        NONE = 0,
        // With d = 10 and s = 37 this gives 7. The result lies on the clock's grid only if d
        // divides 60, as 5, 10, 15 and 30 do; otherwise the count would jump at the full minute.
        SEC_MOD_DENOM = 1,
        // The seconds of the running minute, 0 to 59, which suits an interval of one minute; d
        // plays no part.
        SEC = 2,
        // For intervals of several minutes. With d = 5 at 13 min 20 s, 13 mod 5 is 3, so 20 + 60 *
        // 3 = 200 seconds have elapsed. The result stays below 60 * d, here at most 299.
        SEC_PLUS_MIN_MOD_DENOM = 3,
        // Counts from the full hour: 13 min 20 s gives 20 + 60 * 13 = 800, and 59 min 59 s gives
        // the largest result, 3599.
        SEC_PLUS_MIN = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = NONE;
    static constexpr const char* CLASS_NAME = "CKoltWeatherRemsecNum";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CKoltWeatherRemsecNum KoltWeatherRemsecNum;

// Logging interval of weather data.
class CSlmWeatherLogInterval : public TValueSet<CSlmWeatherLogInterval>
{
public:
    // The number in a name is the length in seconds, but the value is only an index: SECONDS_300
    // is 6. Durations come from m_u32ValueMsTable, not from the enum value.
    enum Enum : uint32_t
    {
        SECONDS_1 = 0,
        SECONDS_5 = 1,
        SECONDS_10 = 2,
        SECONDS_15 = 3,
        SECONDS_30 = 4,
        SECONDS_60 = 5,
        SECONDS_300 = 6,
        SECONDS_600 = 7,
        SECONDS_900 = 8,
        SECONDS_1800 = 9,
        SECONDS_3600 = 10,
    };
    // Seconds already elapsed in the current interval at the wall-clock time
    // u32Minute:u32Second of the hour, so that logging starts on the clock's
    // grid; 0 for a value that is no member.
    static uint32_t getElapsedSeconds(uint32_t u32Member, uint32_t u32Second, uint32_t u32Minute);
    static constexpr unsigned ENUM_N = 11;
    static constexpr unsigned ID_N = 11;
    // The default is not the first member: SECONDS_60 has the value 5. A zero-initialised variable
    // therefore means SECONDS_1, not the default.
    static constexpr Enum DEFAULT = SECONDS_60;
    static constexpr const char* CLASS_NAME = "CSlmWeatherLogInterval";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // In milliseconds, whereas getElapsedSeconds answers in seconds, so one has to be converted
    // before the two are subtracted. The longest interval, 3600 s, is 3,600,000 ms and fits easily
    // into 32 bits.
    static const uint32_t m_u32ValueMsTable[ENUM_N];  // milliseconds
    // Rule and denominator of one interval belong together and are read at the same index. For 900
    // s at 20 min 10 s, the rule with the minute modulo and a denominator of 15 gives 10 + 60 *
    // (20 mod 15) = 310 elapsed seconds, which leaves 590 until the half hour.
    // CKoltWeatherRemsecNum has to be declared before this class, because its nested enum is the
    // element type.
    static const CKoltWeatherRemsecNum::Enum m_eRemainingSecNumTable[ENUM_N];  // rule of the elapsed seconds
    static const uint32_t m_u32RemainingSecDenomTable[ENUM_N];  // its denominator
};
extern const CSlmWeatherLogInterval SlmWeatherLogInterval;

// Kind of scan with which the remote service initialises its weather-station drivers,
// from the use of M8 pin 2.
class CKoltWeatherScanAttrib : public TValueSet<CKoltWeatherScanAttrib>
{
public:
    // The numbers match those of CM8DigiIoPin2 (SDI12 0, the S/PDIF use 1), but the types are
    // separate. Changing one set without the other would break code that carries the number
    // across.
    enum Enum : uint32_t
    {
        SDI12 = 0,
        SPDIF = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = SDI12;
    static constexpr const char* CLASS_NAME = "CKoltWeatherScanAttrib";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CKoltWeatherScanAttrib KoltWeatherScanAttrib;

// The weather exchange that a loop-synchronisation record between the measurement program
// and the remote service belongs to.
class CKoltWeatherSyncId : public TValueSet<CKoltWeatherSyncId>
{
public:
    // Names an exchange between two programs, so both sides have to give each number the same
    // meaning. A change made on one side only would have a record taken for another exchange.
    enum Enum : uint32_t
    {
        REMOTE_HAS_STARTED_RESP = 0,
        RECORDING_START = 1,
        RECORDING_DATA = 2,
        // Keeps index 3 occupied, so that the values run without a gap and RECORDING_SPLIT and its
        // successors stay at their places in the tables.
        UNUSED_3 = 3,
        RECORDING_SPLIT = 4,
        RECORDING_CLOSE_FILE = 5,
        CONNECTION_STATUS = 6,
        INITIAL_SCAN = 7,
        RECORDING_RESUME = 8,
        ACCESSORY_SCAN = 9,
        ACCESSORY_DATA = 10,
        ACCESSORY_MEAS_OPEN = 11,
        ACCESSORY_MEAS_CLOSE = 12,
    };
    static constexpr unsigned ENUM_N = 13;
    static constexpr unsigned ID_N = 13;
    // The default, 0, is a real exchange and not a marker for "none", so a zeroed value cannot be
    // told from REMOTE_HAS_STARTED_RESP.
    static constexpr Enum DEFAULT = REMOTE_HAS_STARTED_RESP;
    static constexpr const char* CLASS_NAME = "CKoltWeatherSyncId";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CKoltWeatherSyncId KoltWeatherSyncId;

// The operation of a loop-synchronisation record.
class CKoltWeatherSyncOpCode : public TValueSet<CKoltWeatherSyncOpCode>
{
public:
    enum Enum : uint32_t
    {
        OPCODE_0 = 0,
        OPCODE_1 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = OPCODE_0;
    static constexpr const char* CLASS_NAME = "CKoltWeatherSyncOpCode";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CKoltWeatherSyncOpCode KoltWeatherSyncOpCode;

class CAccessoryDeviceType : public TValueSet<CAccessoryDeviceType>
{
public:
    // The kind of accessory, coarser than CAccessoryDevice and numbered on its own: GPS is 2 here
    // and 3 there, and one WEATHER_STATION stands against separate VAISALA and LCJ_CAPTEURS
    // members there.
    enum Enum : uint32_t
    {
        UNKNOWN = 0,
        WEATHER_STATION = 1,
        GPS = 2,
        KEYPAD = 3,
        SOH_MONITORS = 4,
        NOISE_LOCATOR = 5,
    };
    static constexpr unsigned ENUM_N = 6;
    static constexpr unsigned ID_N = 6;
    static constexpr Enum DEFAULT = UNKNOWN;
    static constexpr const char* CLASS_NAME = "CAccessoryDeviceType";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CAccessoryDeviceType AccessoryDeviceType;

class CAccessoryDevice : public TValueSet<CAccessoryDevice>
{
public:
    // VAISALA and LCJ_CAPTEURS happen to have the same numbers as in CWeatherSensorType, but from
    // 3 on the sets part: 3 is GPS here and LCJ_CAPTEURS_DLG there. A cast that works for the
    // first values fails for the others.
    enum Enum : uint32_t
    {
        UNKNOWN = 0,
        VAISALA = 1,
        LCJ_CAPTEURS = 2,
        GPS = 3,
        KEYPAD_IO_ADAPTER = 4,
        SOH_MONITORS_DATA = 5,
        KT9 = 6,
    };
    static constexpr unsigned ENUM_N = 7;
    static constexpr unsigned ID_N = 7;
    static constexpr Enum DEFAULT = UNKNOWN;
    static constexpr const char* CLASS_NAME = "CAccessoryDevice";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CAccessoryDevice AccessoryDevice;

class CAccessoryInterfaceType : public TValueSet<CAccessoryInterfaceType>
{
public:
    enum Enum : uint32_t
    {
        UNKNOWN = 0,
        INTERNAL = 1,
        USB = 2,
        SDI12_A0 = 3,
        SDI12_A1 = 4,
        DIGITAL_IO = 5,
    };
    static constexpr unsigned ENUM_N = 6;
    static constexpr unsigned ID_N = 6;
    static constexpr Enum DEFAULT = UNKNOWN;
    static constexpr const char* CLASS_NAME = "CAccessoryInterfaceType";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CAccessoryInterfaceType AccessoryInterfaceType;

class CAccessoryExplorerEntryAction : public TValueSet<CAccessoryExplorerEntryAction>
{
public:
    enum Enum : uint32_t
    {
        SHOW_DETAILS = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = SHOW_DETAILS;
    static constexpr const char* CLASS_NAME = "CAccessoryExplorerEntryAction";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CAccessoryExplorerEntryAction AccessoryExplorerEntryAction;

// The rows of an accessory's detail view.
class CAccessoryDetailedViewItem : public TValueSet<CAccessoryDetailedViewItem>
{
public:
    // The numbers do not group the rows by subject. MODEL (18) and FIRMWARE_VERSION (19) stand far
    // from VENDOR (0), and RAIN_SCORE (25) far from RAIN_INTENSITY (8), so a numeric range such as
    // 3 to 9 does not cover all the weather rows. Wind appears only as averages, while
    // CWeatherSensorSignal also has minimum and maximum.
    enum Enum : uint32_t
    {
        VENDOR = 0,
        SERIAL_NUMBER = 1,
        CONNECTION = 2,
        WIND_SPEED_AVG = 3,
        WIND_DIRECTION_AVG = 4,
        AIR_TEMPERATURE = 5,
        AIR_REL_HUMIDITY = 6,
        AIR_PRESSURE = 7,
        RAIN_INTENSITY = 8,
        HAIL_INTENSITY = 9,
        GPS_FIX_STATUS = 10,
        GPS_LATITUDE = 11,
        GPS_LONGITUDE = 12,
        VMON_DC_IN = 13,
        IMON_PHANTOM = 14,
        DEVICE_TEMPERATURE = 15,
        DEVICE_PRESSURE = 16,
        DIGITAL_IO_IN_OUT = 17,
        MODEL = 18,
        FIRMWARE_VERSION = 19,
        NOISELOC_AZIMUTH = 20,
        NOISELOC_ELEVATION = 21,
        NOISELOC_LEVEL_LI = 22,
        NOISELOC_LEVEL_LP = 23,
        CPU_TEMPERATURE = 24,
        RAIN_SCORE = 25,
    };
    static constexpr unsigned ENUM_N = 26;
    static constexpr unsigned ID_N = 26;
    static constexpr Enum DEFAULT = VENDOR;
    static constexpr const char* CLASS_NAME = "CAccessoryDetailedViewItem";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CAccessoryDetailedViewItem AccessoryDetailedViewItem;

class CAccessoryKeypadStatus : public TValueSet<CAccessoryKeypadStatus>
{
public:
    enum Enum : uint32_t
    {
        STATUS_0 = 0,
        STATUS_1 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = STATUS_0;
    static constexpr const char* CLASS_NAME = "CAccessoryKeypadStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CAccessoryKeypadStatus AccessoryKeypadStatus;

// Function of pin 2 of the M8 connector.
class CM8DigiIoPin2 : public TValueSet<CM8DigiIoPin2>
{
public:
    enum Enum : uint32_t
    {
        SDI12 = 0,
        SPDIF_OUT = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = SDI12;
    static constexpr const char* CLASS_NAME = "CM8DigiIoPin2";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CM8DigiIoPin2 M8DigiIoPin2;

// The function that the signal processing sets up on pin 4 of the M8 connector.
class CM8Pin4 : public TValueSet<CM8Pin4>
{
public:
    // Has one member more than the user's set CM8DigiIoPin4: BATT_PACK_PRODUCTION is not offered
    // as a choice there, and it moves the members behind it up by one.
    enum Enum : uint32_t
    {
        ONE_WIRE = 0,
        BATT_PACK_PRODUCTION = 1,
        SPDIF_IN = 2,
        PPS_IN = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = ONE_WIRE;
    static constexpr const char* CLASS_NAME = "CM8Pin4";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CM8Pin4 M8Pin4;

// The user's choice for pin 4 of the M8 connector.
class CM8DigiIoPin4 : public TValueSet<CM8DigiIoPin4>
{
public:
    // Not interchangeable with CM8Pin4 by number: PPS_IN is 2 here, but 2 means SPDIF_IN there.
    // The way from the choice to the function leads through m_eInternalEnumTable.
    enum Enum : uint32_t
    {
        ONE_WIRE = 0,
        SPDIF_IN = 1,
        PPS_IN = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = ONE_WIRE;
    static constexpr const char* CLASS_NAME = "CM8DigiIoPin4";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // Indexed by the user's choice and holding a CM8Pin4 value, which is why CM8Pin4 has to be
    // declared first. A missing entry would become 0, that is ONE_WIRE.
    static const CM8Pin4::Enum m_eInternalEnumTable[ENUM_N];  // the function set up for it
};
extern const CM8DigiIoPin4 M8DigiIoPin4;

class CAnlgOutInterfaceType : public TValueSet<CAnlgOutInterfaceType>
{
public:
    enum Enum : uint32_t
    {
        UNBALANCED = 0,
        BALANCED = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = UNBALANCED;
    static constexpr const char* CLASS_NAME = "CAnlgOutInterfaceType";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CAnlgOutInterfaceType AnlgOutInterfaceType;

class CAnlgOutXlrinScaleSlct : public TValueSet<CAnlgOutXlrinScaleSlct>
{
public:
    enum Enum : uint32_t
    {
        GAIN = 0,
        FIXED_SPL = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = GAIN;
    static constexpr const char* CLASS_NAME = "CAnlgOutXlrinScaleSlct";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CAnlgOutXlrinScaleSlct AnlgOutXlrinScaleSlct;

class CAnlgOutXlrinFilter : public TValueSet<CAnlgOutXlrinFilter>
{
public:
    // The values are indices, not frequencies; the 100 Hz filter is 2.
    enum Enum : uint32_t
    {
        OFF = 0,
        HIGH_PASS_20HZ = 1,
        HIGH_PASS_100HZ = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = OFF;
    static constexpr const char* CLASS_NAME = "CAnlgOutXlrinFilter";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CAnlgOutXlrinFilter AnlgOutXlrinFilter;

// A plug switch of the XLR input or the headphone jack.
class CEventSwitch : public TValueSet<CEventSwitch>
{
public:
    enum Enum : uint32_t
    {
        NOT_PLUGGED = 0,
        PLUGGED = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = NOT_PLUGGED;
    static constexpr const char* CLASS_NAME = "CEventSwitch";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CEventSwitch EventSwitch;

class CGpsFixStatus : public TValueSet<CGpsFixStatus>
{
public:
    // NO_GPS and NONE are two different states, so a test for 0 does not catch every case without
    // a fix. The two modes with a fix come last, from MODE_2D on.
    enum Enum : uint32_t
    {
        NO_GPS = 0,
        NONE = 1,
        MODE_2D = 2,
        MODE_3D = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = NO_GPS;
    static constexpr const char* CLASS_NAME = "CGpsFixStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CGpsFixStatus GpsFixStatus;

class CGpsStatusUI : public TValueSet<CGpsStatusUI>
{
public:
    // A coarser view with three states that does not tell the kind of fix. The numbers do not
    // carry over from CGpsFixStatus: 2 is MODE_2D there and FIXED here, while MODE_3D (3) lies
    // outside this set and would index past its tables.
    enum Enum : uint32_t
    {
        NO_GPS = 0,
        NOT_FIXED = 1,
        FIXED = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = NO_GPS;
    static constexpr const char* CLASS_NAME = "CGpsStatusUI";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CGpsStatusUI GpsStatusUI;

class CNoiseLocType : public TValueSet<CNoiseLocType>
{
public:
    enum Enum : uint32_t
    {
        NONE = 0,
        KT9 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = NONE;
    static constexpr const char* CLASS_NAME = "CNoiseLocType";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CNoiseLocType NoiseLocType;

class CNoiseLocErrorCode : public TValueSet<CNoiseLocErrorCode>
{
public:
    // Success is 1, not 0, and 0 is NOT_FOUND. A plain truth test would accept READ_FAILURE and
    // ALREADY_IN_USE as well, so compare with OK. Starting from the default means that no device
    // has been found yet.
    enum Enum : uint32_t
    {
        NOT_FOUND = 0,
        OK = 1,
        READ_FAILURE = 2,
        ALREADY_IN_USE = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = NOT_FOUND;
    static constexpr const char* CLASS_NAME = "CNoiseLocErrorCode";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CNoiseLocErrorCode NoiseLocErrorCode;

class CNoiseLocRunStatus : public TValueSet<CNoiseLocRunStatus>
{
public:
    // There are two streaming states, so "busy" is the test against IDLE and not against one of
    // them.
    enum Enum : uint32_t
    {
        IDLE = 0,
        DSP_STREAMING = 1,
        TEXT_STREAMING = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = IDLE;
    static constexpr const char* CLASS_NAME = "CNoiseLocRunStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CNoiseLocRunStatus NoiseLocRunStatus;

class CNoiseLocResponseContent : public TValueSet<CNoiseLocResponseContent>
{
public:
    enum Enum : uint32_t
    {
        BROADBAND = 0,
        ALL_DATA = 1,
        MIC_LP = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = BROADBAND;
    static constexpr const char* CLASS_NAME = "CNoiseLocResponseContent";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CNoiseLocResponseContent NoiseLocResponseContent;

class CNoiseLocResponseInterval : public TValueSet<CNoiseLocResponseInterval>
{
public:
    // Indices, not durations: MS_100 is 0, so the value must not be used as a time or a divisor.
    enum Enum : uint32_t
    {
        MS_100 = 0,
        SEC_1 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = MS_100;
    static constexpr const char* CLASS_NAME = "CNoiseLocResponseInterval";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CNoiseLocResponseInterval NoiseLocResponseInterval;

// Result of writing the noise locator's calibration data.
class CNoiseLocOperationResult : public TValueSet<CNoiseLocOperationResult>
{
public:
    enum Enum : uint32_t
    {
        RESULT_0 = 0,
        RESULT_1 = 1,
        RESULT_2 = 2,
        RESULT_3 = 3,
        RESULT_4 = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = RESULT_0;
    static constexpr const char* CLASS_NAME = "CNoiseLocOperationResult";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CNoiseLocOperationResult NoiseLocOperationResult;

}  // namespace Qor_Engine
