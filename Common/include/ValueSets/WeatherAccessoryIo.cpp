/*
 * Defines the shared objects and static tables of the value sets for weather sensors, accessories,
 * connector pins, GPS and the noise locator. The member number ties the tables of a set together:
 * m_u32IdTable turns it into an id, m_eEnumTable leads from an id back to the member, and
 * m_pi8ReportTextTable gives its text. An entry belongs to a member by position alone, so the
 * tables of a set must change together. CSlmWeatherLogInterval has three more tables, two of which
 * drive getElapsedSeconds at the end. The table entries are constants, so the tables are ready
 * before any constructor runs at program start.
 */
#include "ValueSets/WeatherAccessoryIo.h"

namespace Qor_Engine
{
// CWeatherSensorType
const CWeatherSensorType WeatherSensorType;
// In this set and those below, the id equals the position in the table. Callers should still go
// through the tables, since a value set may have ids with gaps.
const uint32_t CWeatherSensorType::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
const CWeatherSensorType::Enum CWeatherSensorType::m_eEnumTable[ID_N] = {
    UNKNOWN, VAISALA, LCJ_CAPTEURS, LCJ_CAPTEURS_DLG, LCJ_CAPTEURS_DLG_RAIN
};
// Mind the commas when editing a text table: C++ joins two neighbouring literals into one, so a
// lost comma compiles, moves the later texts up by one member and leaves a null pointer at the
// end.
const char* const CWeatherSensorType::m_pi8ReportTextTable[ENUM_N] = {
    "Unknown", "Vaisala", "LCJ Capteurs", "LCJ Capteurs DLG", "LCJ Capteurs DLG RAIN"
};

// CWeatherSensorManufacturer
const CWeatherSensorManufacturer WeatherSensorManufacturer;
const uint32_t CWeatherSensorManufacturer::m_u32IdTable[ENUM_N] = {
    0, 1
};
// The makers have their own numbering: VAISALA stands at 0 here but at 1 in CWeatherSensorType,
// where UNKNOWN comes first. This set has no entry for an unknown maker.
const CWeatherSensorManufacturer::Enum CWeatherSensorManufacturer::m_eEnumTable[ID_N] = {
    VAISALA, LCJ_CAPTEURS
};
const char* const CWeatherSensorManufacturer::m_pi8ReportTextTable[ENUM_N] = {
    "Vaisala", "LCJ Capteurs"
};

// CWeatherSensorInterface
const CWeatherSensorInterface WeatherSensorInterface;
const uint32_t CWeatherSensorInterface::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CWeatherSensorInterface::Enum CWeatherSensorInterface::m_eEnumTable[ID_N] = {
    USB, SDI_12
};
const char* const CWeatherSensorInterface::m_pi8ReportTextTable[ENUM_N] = {
    "USB", "SDI-12"
};

// CWeatherSensorConnectionStatus
const CWeatherSensorConnectionStatus WeatherSensorConnectionStatus;
const uint32_t CWeatherSensorConnectionStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CWeatherSensorConnectionStatus::Enum CWeatherSensorConnectionStatus::m_eEnumTable[ID_N] = {
    NONE, CONNECTED, FAILURE
};
const char* const CWeatherSensorConnectionStatus::m_pi8ReportTextTable[ENUM_N] = {
    "None", "Connected", "Failure"
};

// CWeatherSensorSignal
const CWeatherSensorSignal WeatherSensorSignal;
const uint32_t CWeatherSensorSignal::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11
};
// Speed takes the ids 0 to 2 and direction 3 to 5, both in the order minimum, average, maximum;
// the signals after them have one entry each. The text table must keep the same order.
const CWeatherSensorSignal::Enum CWeatherSensorSignal::m_eEnumTable[ID_N] = {
    SPEED_MIN, SPEED_AVG, SPEED_MAX, DIR_MIN, DIR_AVG, DIR_MAX, TEMP, HUMIDITY, PRESSURE, RAIN_INT, HAIL_INT,
    RAIN_SCORE
};
const char* const CWeatherSensorSignal::m_pi8ReportTextTable[ENUM_N] = {
    "Speed_Min", "Speed_Avg", "Speed_Max", "Dir_Min", "Dir_Avg", "Dir_Max", "Temp", "Humidity", "Pressure",
    "Rain_Int", "Hail_Int", "Rain_Score"
};

// CRainScoreValue
const CRainScoreValue RainScoreValue;
const uint32_t CRainScoreValue::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CRainScoreValue::Enum CRainScoreValue::m_eEnumTable[ID_N] = {
    NO_RAIN, LIGHT_RAIN, MODERATE_RAIN, HEAVY_RAIN
};
const char* const CRainScoreValue::m_pi8ReportTextTable[ENUM_N] = {
    "No Rain", "Light Rain", "Moderate Rain", "Heavy Rain"
};

// CKoltWeatherRemsecNum
const CKoltWeatherRemsecNum KoltWeatherRemsecNum;
const uint32_t CKoltWeatherRemsecNum::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
// Names the ways in which getElapsedSeconds combines second and minute. An entry here is a
// formula, and the number to divide by comes from m_u32RemainingSecDenomTable.
const CKoltWeatherRemsecNum::Enum CKoltWeatherRemsecNum::m_eEnumTable[ID_N] = {
    NONE, SEC_MOD_DENOM, SEC, SEC_PLUS_MIN_MOD_DENOM, SEC_PLUS_MIN
};
const char* const CKoltWeatherRemsecNum::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", ""
};

// CSlmWeatherLogInterval
const CSlmWeatherLogInterval SlmWeatherLogInterval;
const uint32_t CSlmWeatherLogInterval::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10
};
// The lengths are divisors of an hour, and the clock arithmetic depends on it, since it sees the
// minute and second but not the hour. With 7 minutes, for example, the interval begun at minute 56
// would be cut off after 4 minutes at the full hour.
const CSlmWeatherLogInterval::Enum CSlmWeatherLogInterval::m_eEnumTable[ID_N] = {
    SECONDS_1, SECONDS_5, SECONDS_10, SECONDS_15, SECONDS_30, SECONDS_60, SECONDS_300, SECONDS_600,
    SECONDS_900, SECONDS_1800, SECONDS_3600
};
const char* const CSlmWeatherLogInterval::m_pi8ReportTextTable[ENUM_N] = {
    "SECONDS_1", "SECONDS_5", "SECONDS_10", "SECONDS_15", "SECONDS_30", "SECONDS_60", "SECONDS_300",
    "SECONDS_600", "SECONDS_900", "SECONDS_1800", "SECONDS_3600"
};
// The length in milliseconds, in the order of the members. It must agree with the formula and
// denominator of the same slot: 300000 ms is 300 s, which the tables below express as 5 minutes.
const uint32_t CSlmWeatherLogInterval::m_u32ValueMsTable[ENUM_N] = {
    1000, 5000, 10000, 15000, 30000, 60000, 300000, 600000, 900000, 1800000, 3600000
};
// Below a minute the second alone decides, at exactly a minute the second is already the answer,
// and above it the minute joins in. One second needs no formula, as a new interval begins with
// every second.
const CKoltWeatherRemsecNum::Enum CSlmWeatherLogInterval::m_eRemainingSecNumTable[ENUM_N] = {
    CKoltWeatherRemsecNum::NONE, CKoltWeatherRemsecNum::SEC_MOD_DENOM, CKoltWeatherRemsecNum::SEC_MOD_DENOM,
    CKoltWeatherRemsecNum::SEC_MOD_DENOM, CKoltWeatherRemsecNum::SEC_MOD_DENOM, CKoltWeatherRemsecNum::SEC,
    CKoltWeatherRemsecNum::SEC_PLUS_MIN_MOD_DENOM, CKoltWeatherRemsecNum::SEC_PLUS_MIN_MOD_DENOM,
    CKoltWeatherRemsecNum::SEC_PLUS_MIN_MOD_DENOM, CKoltWeatherRemsecNum::SEC_PLUS_MIN_MOD_DENOM,
    CKoltWeatherRemsecNum::SEC_PLUS_MIN
};
// The denominator counts seconds for SEC_MOD_DENOM and minutes for SEC_PLUS_MIN_MOD_DENOM, so 5
// stands for 5 s in slot 1 and for 5 min in slot 6. The other formulas do not use their entry. An
// entry that is used must not be 0, as a remainder by zero is undefined.
const uint32_t CSlmWeatherLogInterval::m_u32RemainingSecDenomTable[ENUM_N] = {
    1, 5, 10, 15, 30, 1, 5, 10, 15, 30, 60
};

// CKoltWeatherScanAttrib
const CKoltWeatherScanAttrib KoltWeatherScanAttrib;
const uint32_t CKoltWeatherScanAttrib::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CKoltWeatherScanAttrib::Enum CKoltWeatherScanAttrib::m_eEnumTable[ID_N] = {
    SDI12, SPDIF
};
const char* const CKoltWeatherScanAttrib::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CKoltWeatherSyncId
const CKoltWeatherSyncId KoltWeatherSyncId;
const uint32_t CKoltWeatherSyncId::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12
};
// UNUSED_3 holds the place of id 3. Removing it would move RECORDING_SPLIT from 4 to 3 and shift
// the ids after it, so that both ends of the exchange would read different messages.
const CKoltWeatherSyncId::Enum CKoltWeatherSyncId::m_eEnumTable[ID_N] = {
    REMOTE_HAS_STARTED_RESP, RECORDING_START, RECORDING_DATA, UNUSED_3, RECORDING_SPLIT, RECORDING_CLOSE_FILE,
    CONNECTION_STATUS, INITIAL_SCAN, RECORDING_RESUME, ACCESSORY_SCAN, ACCESSORY_DATA, ACCESSORY_MEAS_OPEN,
    ACCESSORY_MEAS_CLOSE
};
const char* const CKoltWeatherSyncId::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", "", "", "", "", ""
};

// CKoltWeatherSyncOpCode
const CKoltWeatherSyncOpCode KoltWeatherSyncOpCode;
const uint32_t CKoltWeatherSyncOpCode::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CKoltWeatherSyncOpCode::Enum CKoltWeatherSyncOpCode::m_eEnumTable[ID_N] = {
    OPCODE_0, OPCODE_1
};
const char* const CKoltWeatherSyncOpCode::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CAccessoryDeviceType
const CAccessoryDeviceType AccessoryDeviceType;
const uint32_t CAccessoryDeviceType::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5
};
// Kinds of device, not devices: GPS is at 2 here and at 3 in CAccessoryDevice, which lists two
// makes of weather station separately. The numbers of the two sets must not be exchanged.
const CAccessoryDeviceType::Enum CAccessoryDeviceType::m_eEnumTable[ID_N] = {
    UNKNOWN, WEATHER_STATION, GPS, KEYPAD, SOH_MONITORS, NOISE_LOCATOR
};
const char* const CAccessoryDeviceType::m_pi8ReportTextTable[ENUM_N] = {
    "Unknown", "Weather Station", "GPS Receiver", "Keypad / IO Adapter", "SOH Monitors", "Noise Locator KT9"
};

// CAccessoryDevice
const CAccessoryDevice AccessoryDevice;
const uint32_t CAccessoryDevice::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6
};
const CAccessoryDevice::Enum CAccessoryDevice::m_eEnumTable[ID_N] = {
    UNKNOWN, VAISALA, LCJ_CAPTEURS, GPS, KEYPAD_IO_ADAPTER, SOH_MONITORS_DATA, KT9
};
const char* const CAccessoryDevice::m_pi8ReportTextTable[ENUM_N] = {
    "Unknown", "Vaisala", "LCJ Capteurs", "GPS", "Keypad / IO Adapter", "SOH Monitors Data", "KT9"
};

// CAccessoryInterfaceType
const CAccessoryInterfaceType AccessoryInterfaceType;
const uint32_t CAccessoryInterfaceType::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5
};
// The two SDI-12 entries are separate choices, A0 at 3 and A1 at 4, whereas
// CWeatherSensorInterface has a single SDI_12 at 1.
const CAccessoryInterfaceType::Enum CAccessoryInterfaceType::m_eEnumTable[ID_N] = {
    UNKNOWN, INTERNAL, USB, SDI12_A0, SDI12_A1, DIGITAL_IO
};
const char* const CAccessoryInterfaceType::m_pi8ReportTextTable[ENUM_N] = {
    "Unknown", "Internal", "USB", "SDI-12 A0", "SDI-12 A1", "Digital I/O"
};

// CAccessoryExplorerEntryAction
const CAccessoryExplorerEntryAction AccessoryExplorerEntryAction;
const uint32_t CAccessoryExplorerEntryAction::m_u32IdTable[ENUM_N] = {
    0
};
const CAccessoryExplorerEntryAction::Enum CAccessoryExplorerEntryAction::m_eEnumTable[ID_N] = {
    SHOW_DETAILS
};
const char* const CAccessoryExplorerEntryAction::m_pi8ReportTextTable[ENUM_N] = {
    ""
};

// CAccessoryDetailedViewItem
const CAccessoryDetailedViewItem AccessoryDetailedViewItem;
const uint32_t CAccessoryDetailedViewItem::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25
};
// The order is that of the ids and does not group related items: VENDOR is 0, while MODEL and
// FIRMWARE_VERSION are 18 and 19. An item inserted in the middle would renumber those behind it.
const CAccessoryDetailedViewItem::Enum CAccessoryDetailedViewItem::m_eEnumTable[ID_N] = {
    VENDOR, SERIAL_NUMBER, CONNECTION, WIND_SPEED_AVG, WIND_DIRECTION_AVG, AIR_TEMPERATURE, AIR_REL_HUMIDITY,
    AIR_PRESSURE, RAIN_INTENSITY, HAIL_INTENSITY, GPS_FIX_STATUS, GPS_LATITUDE, GPS_LONGITUDE, VMON_DC_IN,
    IMON_PHANTOM, DEVICE_TEMPERATURE, DEVICE_PRESSURE, DIGITAL_IO_IN_OUT, MODEL, FIRMWARE_VERSION,
    NOISELOC_AZIMUTH, NOISELOC_ELEVATION, NOISELOC_LEVEL_LI, NOISELOC_LEVEL_LP, CPU_TEMPERATURE, RAIN_SCORE
};
// A text does not identify its item: "Air Pressure" stands at 7 for AIR_PRESSURE and at 16 for
// DEVICE_PRESSURE. Look items up by member or id, not by text.
const char* const CAccessoryDetailedViewItem::m_pi8ReportTextTable[ENUM_N] = {
    "Vendor", "Serial Number", "Connection", "Wind Speed Avg", "Wind Direction Avg", "Air Temperature",
    "Rel. Humidity", "Air Pressure", "Rain Intensity", "Hail Intensity", "Fix Status", "Latitude", "Longitude",
    "External DC Voltage", "Mic. Phantom Current", "Internal Temperature", "Air Pressure",
    "In[1..4] / Out[1..4]", "Model", "FW Version", "Azimuth", "Elevation", "Li", "Lp", "Cpu Temperature",
    "Rain Score"
};

// CAccessoryKeypadStatus
const CAccessoryKeypadStatus AccessoryKeypadStatus;
const uint32_t CAccessoryKeypadStatus::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CAccessoryKeypadStatus::Enum CAccessoryKeypadStatus::m_eEnumTable[ID_N] = {
    STATUS_0, STATUS_1
};
const char* const CAccessoryKeypadStatus::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CM8DigiIoPin2
const CM8DigiIoPin2 M8DigiIoPin2;
const uint32_t CM8DigiIoPin2::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CM8DigiIoPin2::Enum CM8DigiIoPin2::m_eEnumTable[ID_N] = {
    SDI12, SPDIF_OUT
};
const char* const CM8DigiIoPin2::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CM8Pin4
const CM8Pin4 M8Pin4;
const uint32_t CM8Pin4::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
// The full list of uses of the pin. CM8DigiIoPin4 below offers a part of it and refers back to
// these members.
const CM8Pin4::Enum CM8Pin4::m_eEnumTable[ID_N] = {
    ONE_WIRE, BATT_PACK_PRODUCTION, SPDIF_IN, PPS_IN
};
const char* const CM8Pin4::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};

// CM8DigiIoPin4
const CM8DigiIoPin4 M8DigiIoPin4;
const uint32_t CM8DigiIoPin4::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CM8DigiIoPin4::Enum CM8DigiIoPin4::m_eEnumTable[ID_N] = {
    ONE_WIRE, SPDIF_IN, PPS_IN
};
const char* const CM8DigiIoPin4::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};
// Leads from the shorter list to CM8Pin4, which also has BATT_PACK_PRODUCTION at slot 1. The
// numbers therefore drift apart: SPDIF_IN is slot 1 here and 2 there, PPS_IN is 2 here and 3
// there. A cast instead of this table would pick the wrong use of the pin.
const CM8Pin4::Enum CM8DigiIoPin4::m_eInternalEnumTable[ENUM_N] = {
    CM8Pin4::ONE_WIRE, CM8Pin4::SPDIF_IN, CM8Pin4::PPS_IN
};

// CAnlgOutInterfaceType
const CAnlgOutInterfaceType AnlgOutInterfaceType;
const uint32_t CAnlgOutInterfaceType::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CAnlgOutInterfaceType::Enum CAnlgOutInterfaceType::m_eEnumTable[ID_N] = {
    UNBALANCED, BALANCED
};
const char* const CAnlgOutInterfaceType::m_pi8ReportTextTable[ENUM_N] = {
    "Unbalanced", "Balanced"
};

// CAnlgOutXlrinScaleSlct
const CAnlgOutXlrinScaleSlct AnlgOutXlrinScaleSlct;
const uint32_t CAnlgOutXlrinScaleSlct::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CAnlgOutXlrinScaleSlct::Enum CAnlgOutXlrinScaleSlct::m_eEnumTable[ID_N] = {
    GAIN, FIXED_SPL
};
const char* const CAnlgOutXlrinScaleSlct::m_pi8ReportTextTable[ENUM_N] = {
    "Gain", "Fixed SPL"
};

// CAnlgOutXlrinFilter
const CAnlgOutXlrinFilter AnlgOutXlrinFilter;
const uint32_t CAnlgOutXlrinFilter::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
// The cut-off is part of the choice, so off, 20 Hz and 100 Hz exclude one another and no separate
// on/off flag has to agree with a frequency.
const CAnlgOutXlrinFilter::Enum CAnlgOutXlrinFilter::m_eEnumTable[ID_N] = {
    OFF, HIGH_PASS_20HZ, HIGH_PASS_100HZ
};
const char* const CAnlgOutXlrinFilter::m_pi8ReportTextTable[ENUM_N] = {
    "off", "", ""
};

// CEventSwitch
const CEventSwitch EventSwitch;
const uint32_t CEventSwitch::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CEventSwitch::Enum CEventSwitch::m_eEnumTable[ID_N] = {
    NOT_PLUGGED, PLUGGED
};
const char* const CEventSwitch::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CGpsFixStatus
const CGpsFixStatus GpsFixStatus;
const uint32_t CGpsFixStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
// Keeps the absence of a receiver (NO_GPS) apart from a receiver without a fix (NONE), and a 2D
// fix from a 3D one.
const CGpsFixStatus::Enum CGpsFixStatus::m_eEnumTable[ID_N] = {
    NO_GPS, NONE, MODE_2D, MODE_3D
};
const char* const CGpsFixStatus::m_pi8ReportTextTable[ENUM_N] = {
    "No GPS", "None", "Mode 2D", "Mode 3D"
};

// CGpsStatusUI
const CGpsStatusUI GpsStatusUI;
const uint32_t CGpsStatusUI::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
// Has one FIXED where CGpsFixStatus has two modes, so a status must be mapped and not cast: number
// 3, MODE_3D there, has no slot here.
const CGpsStatusUI::Enum CGpsStatusUI::m_eEnumTable[ID_N] = {
    NO_GPS, NOT_FIXED, FIXED
};
const char* const CGpsStatusUI::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CNoiseLocType
const CNoiseLocType NoiseLocType;
const uint32_t CNoiseLocType::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CNoiseLocType::Enum CNoiseLocType::m_eEnumTable[ID_N] = {
    NONE, KT9
};
const char* const CNoiseLocType::m_pi8ReportTextTable[ENUM_N] = {
    "None", "KT9"
};

// CNoiseLocErrorCode
const CNoiseLocErrorCode NoiseLocErrorCode;
const uint32_t CNoiseLocErrorCode::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
// Success is not zero: OK has id 1, and id 0 is NOT_FOUND. A test such as "if (code)" would take
// READ_FAILURE and ALREADY_IN_USE for success, so compare with OK.
const CNoiseLocErrorCode::Enum CNoiseLocErrorCode::m_eEnumTable[ID_N] = {
    NOT_FOUND, OK, READ_FAILURE, ALREADY_IN_USE
};
const char* const CNoiseLocErrorCode::m_pi8ReportTextTable[ENUM_N] = {
    "No Noise Locator Found", "OK", "Read Failure", "Already in use"
};

// CNoiseLocRunStatus
const CNoiseLocRunStatus NoiseLocRunStatus;
const uint32_t CNoiseLocRunStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CNoiseLocRunStatus::Enum CNoiseLocRunStatus::m_eEnumTable[ID_N] = {
    IDLE, DSP_STREAMING, TEXT_STREAMING
};
const char* const CNoiseLocRunStatus::m_pi8ReportTextTable[ENUM_N] = {
    "Idle", "DSP-Streaming", "Text-Streaming"
};

// CNoiseLocResponseContent
const CNoiseLocResponseContent NoiseLocResponseContent;
const uint32_t CNoiseLocResponseContent::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CNoiseLocResponseContent::Enum CNoiseLocResponseContent::m_eEnumTable[ID_N] = {
    BROADBAND, ALL_DATA, MIC_LP
};
const char* const CNoiseLocResponseContent::m_pi8ReportTextTable[ENUM_N] = {
    "Broadband", "All Data", "Mic Lp"
};

// CNoiseLocResponseInterval
const CNoiseLocResponseInterval NoiseLocResponseInterval;
const uint32_t CNoiseLocResponseInterval::m_u32IdTable[ENUM_N] = {
    0, 1
};
// The entries are choices and not durations: id 0 means 100 ms and id 1 means 1 s, so the number
// itself must not enter a calculation of time.
const CNoiseLocResponseInterval::Enum CNoiseLocResponseInterval::m_eEnumTable[ID_N] = {
    MS_100, SEC_1
};
const char* const CNoiseLocResponseInterval::m_pi8ReportTextTable[ENUM_N] = {
    "100ms", "1sec"
};

// CNoiseLocOperationResult
const CNoiseLocOperationResult NoiseLocOperationResult;
const uint32_t CNoiseLocOperationResult::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
const CNoiseLocOperationResult::Enum CNoiseLocOperationResult::m_eEnumTable[ID_N] = {
    RESULT_0, RESULT_1, RESULT_2, RESULT_3, RESULT_4
};
const char* const CNoiseLocOperationResult::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", ""
};

// Returns how many seconds of the current log interval have passed, with intervals aligned to the
// full hour. At an interval boundary the result is 0, and the time left is the interval length
// minus the result. Second and minute are expected as clock values from 0 to 59; they are not
// checked.
uint32_t CSlmWeatherLogInterval::getElapsedSeconds(uint32_t u32Member, uint32_t u32Second, uint32_t u32Minute)
{
    // Tested before the tables are read. An unknown member gives 0, which a caller cannot tell
    // from an interval that has just begun.
    if (u32Member >= ENUM_N)
        return 0;
    // Read for every formula, also for those that ignore it, so the table needs an entry for each
    // member.
    const uint32_t u32Denom = m_u32RemainingSecDenomTable[u32Member];
    switch (m_eRemainingSecNumTable[u32Member])
    {
    case CKoltWeatherRemsecNum::SEC_MOD_DENOM:
        // For intervals below a minute: with 15 s and second 47 the result is 47 % 15 = 2, as the
        // interval began at second 45.
        return u32Second % u32Denom;
    case CKoltWeatherRemsecNum::SEC:
        // For one minute, where the interval begins at second 0.
        return u32Second;
    case CKoltWeatherRemsecNum::SEC_PLUS_MIN_MOD_DENOM:
        // The remainder is taken of the minutes alone, and the seconds are added in full. With 10
        // min at minute 37, second 20, this is 20 + 60 * (37 % 10) = 440 s, which leaves 160 of
        // the 600 s.
        return u32Second + 60 * (u32Minute % u32Denom);
    case CKoltWeatherRemsecNum::SEC_PLUS_MIN:
        // For one hour, where no remainder is needed as the minute stays below 60: at minute 59,
        // second 59 the result is 3599, one second before the next interval.
        return u32Second + 60 * u32Minute;
    default:
        // Reached by NONE, the entry of the one-second interval: at a resolution of whole seconds
        // it is at its beginning whenever it is asked.
        return 0;
    }
}

}  // namespace Qor_Engine
