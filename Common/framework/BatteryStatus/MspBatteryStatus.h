#pragma once
// The status of the battery controller (charger, fuel gauge and pack on a
// separate microcontroller on the SPI bus), decoded from the exchange record
// that its kernel driver delivers.
//
// The driver hands over the controller's status record unchanged inside its
// exchange record; the record's layout grew with the controller firmware, so
// fields that a status length or firmware version does not carry yet are
// left 0. The decoder carries raw controller values whose meaning belongs to
// the controller firmware without interpreting them.
//
// Not thread-safe: each object is owned by one thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Qor_msp_battery
{
// The driver's exchange record, little-endian as the driver delivers it.
// Only the fields below are relied on; the rest belongs to the driver.
struct qoraudio_msp_battery_xchg_status
{
    uint32_t au32Reserved0[2];
    uint32_t u32StatusLength;  // 96, 128, 160 or 192
    uint32_t u32Reserved12;
    uint32_t u32DriverVersion;
    uint32_t u32Reserved20;
    uint32_t u32StatusValid;   // non-zero: the status record passed its CRC check
    uint32_t u32EventFlags;
    uint32_t au32Reserved32[4];
    uint32_t au32DriverWord[3];
    uint32_t au32Reserved60[5];
    uint8_t au8Status[256];    // the controller's status record, at most 192 bytes used
};
static_assert(sizeof(qoraudio_msp_battery_xchg_status) == 336);
static_assert(offsetof(qoraudio_msp_battery_xchg_status, u32StatusLength) == 8);
static_assert(offsetof(qoraudio_msp_battery_xchg_status, u32DriverVersion) == 16);
static_assert(offsetof(qoraudio_msp_battery_xchg_status, u32StatusValid) == 24);
static_assert(offsetof(qoraudio_msp_battery_xchg_status, u32EventFlags) == 28);
static_assert(offsetof(qoraudio_msp_battery_xchg_status, au32DriverWord) == 48);
static_assert(offsetof(qoraudio_msp_battery_xchg_status, au8Status) == 80);
}  // namespace Qor_msp_battery

namespace Qor_Engine
{
// CRC-16/CCITT-FALSE: polynomial 0x1021, initial 0xFFFF, not reflected, no
// final XOR. A status record carries its CRC in its last two bytes (high
// byte first), so the CRC over the whole record is 0 when it is intact.
extern const std::array<uint16_t, 256> crc_tabccitt;
uint16_t compute_crc(const uint8_t* pData, std::size_t uLength);

// Words as four upper-case hexadecimal digits and a blank, four per line,
// each line begun by the prefix and ended by a line feed; cut where the
// output ends. Returns the characters written including the NUL (0 for
// size 0).
int str4hex16(const uint16_t* pu16Words, int iCount, char* pszOut, unsigned uSize, const char* pszPrefix,
                unsigned uPrefixLength);

class MspBatteryStatus
{
public:
    using xchg_status = Qor_msp_battery::qoraudio_msp_battery_xchg_status;

    // Bits of the extra control status that the system service reads.
    enum EExtraCtrlStatus : uint32_t
    {
        EXTRA_CTRL_SHIPPING_MODE = 1u << 1,
        EXTRA_CTRL_TEMPERATURE_READING_FAILURE = 1u << 11,
        EXTRA_CTRL_USB_CHARGING_OK = 1u << 22,  // clear: USB charging exception
        EXTRA_CTRL_CHARGER_OK = 1u << 23,       // clear: charger exception
        EXTRA_CTRL_DBG_BATT_PACK_PROG_COND_COMP = 1u << 26,
        EXTRA_CTRL_BATT_PACK_PRODUCTION = 1u << 27,
    };
    enum EExtraCtrlStatus_2 : uint32_t
    {
        EXTRA_CTRL_2_PACK_CODE_NOT_SUPPORTED = 1u << 10,
        EXTRA_CTRL_2_PACK_WRITE_CODE_VALID = 1u << 11,
        EXTRA_CTRL_2_PACK_WRITE_CODE_FAILED = 1u << 12,
        EXTRA_CTRL_2_PACK_WRITE_CODE_ENABLED = 1u << 13,
        EXTRA_CTRL_2_PACK_SECURE_PAGE_WRITE_LOCKED = 1u << 24,
        EXTRA_CTRL_2_PACK_SECURE_PAGE_WRITE_PROTECTED = 1u << 25,
        EXTRA_CTRL_2_PACK_CODE_WRITE_SUPPRESSED = 1u << 26,
        EXTRA_CTRL_2_PAGE_LOCK_ON_PACK_CODE_WRITE = 1u << 27,
    };
    enum EStatusExceptionFlags : uint8_t
    {
        EXCEPTION_GAUGE_INIT_FAILURE = 1u << 0,
        EXCEPTION_IO_PORT_INIT_FAILURE = 1u << 1,
        EXCEPTION_CHARGER_READ_FAILURE = 1u << 2,
        EXCEPTION_TUSB_READ_FAILURE = 1u << 3,
        EXCEPTION_WATCHDOG = 1u << 7,
    };
    // Which byte of a packed minimum/maximum pair.
    enum EMaxMinSelector
    {
        SELECT_MIN = 0,  // low byte
        SELECT_MAX = 1,  // high byte
    };

    static constexpr uint8_t FW_CONFIG_INDEX_BUILT_IN_TEST = 254;
    static constexpr uint8_t PACK_CODE_NOT_PROGRAMMED = 253;
    static constexpr uint8_t PACK_CODE_READ_FAILURE = 254;
    static constexpr uint32_t PACK_CTRL_DATA_NOT_READY = 0;
    static constexpr uint32_t PACK_CTRL_ATTACHED = 1;
    static constexpr uint32_t PACK_CTRL_REMOVED = 255;
    static constexpr uint32_t PACK_CTRL_DRIVER_READ_FAILURE = 0xFFFF;

    // The decoded status; units are in the names.
    struct SFields
    {
        // From the exchange record's header.
        uint32_t u32StatusValid;
        uint32_t u32EventFlags;
        uint32_t u32DriverVersion;
        uint32_t u32StatusLength;
        uint32_t au32DriverWord[3];
        // From the status record.
        uint8_t u8BoardRevision;  // 'A', 'B', 'C' ...
        uint8_t u8FwVersionMajor;
        uint8_t u8FwVersionMinor;
        uint8_t u8ExceptionFlags;
        uint8_t u8FwConfigIndex;
        uint8_t u8BattPackCode;
        uint32_t u32BattPackCtrlStatus;  // wider than the record's byte: 0xFFFF marks a driver read failure
        uint32_t u32ExtraCtrlStatus;
        uint32_t u32ExtraCtrlStatus2;
        uint8_t u8BattTemperatureStatus;
        uint8_t u8BattVoltageStatus;
        uint8_t u8StateOfCharge_pct;
        uint8_t u8PowerSource;
        uint8_t u8ChargingStatus;
        uint8_t u8ChargingCurrentCorrection;
        uint32_t u32CtrlValue30x64;
        uint8_t au8ChargerReg[4];  // registers A, B, C, D
        uint32_t u32CellResistance_mOhm;
        uint32_t au32GaugeTime_ms[2];
        int32_t ai32Current_mA[2];
        uint32_t au32AdcVoltage_mV[3];
        uint32_t au32GaugeVoltage_mV[2];
        int32_t i32BattTemperature_mdegC;
        uint8_t u8UsbStatus;
        uint32_t u32GaugeOpFlags;
        int32_t i32MinTemperature_degC;
        int32_t i32MaxTemperature_degC;
        uint32_t u32MinVoltage_mV;
        uint32_t u32MaxVoltage_mV;
        int32_t i32MinCurrent_mA;
        int32_t i32MaxCurrent_mA;
        uint32_t u32CtrlWord;  // byte 90, or byte 168 in the built-in test configuration
        uint8_t u8ExtendedValue96;  // weak power supply control; kept from an earlier record when absent
        uint16_t u16VEmptyRegister;
        uint8_t u8Value157;
        uint8_t u8Value158;
        uint8_t u8Value159;
        uint32_t u32Value160;
        uint32_t u32Value164;
        // Raw controller values, named by their byte in the status record.
        uint16_t u16Raw4, u16Raw8, u16Raw56, u16Raw58, u16Raw68, u16Raw98, u16Raw136;
        uint16_t au16RawListA[9];  // bytes 38, 120, 122 ... 134
        uint16_t au16RawListB[9];  // bytes 104 ... 110, 140 ... 148
        uint8_t u8Raw12, u8Raw15, u8Raw23, u8Raw27, u8Raw72, u8Raw73, u8Raw75, u8Raw112, u8Raw113, u8Raw115,
            u8Raw138, u8Raw139, u8Raw154, u8Raw155;
        uint32_t u32Raw100, u32Raw116;
    };

    // Built-in test data, present in the built-in test configuration only.
    class CBltStatusData
    {
    public:
        char m_szText[48];                // record bytes 16 to 62, NUL-terminated
        uint16_t m_u16Word64;             // record bytes 64 to 135 from here
        int16_t m_i16Result;
        uint16_t m_u16Progress;
        uint16_t m_u16Word70;
        uint16_t m_au16TestData[32];

        const char* getResultText() const;
        const char* getProgressText() const;
        int getTestDataDump(char* pszOut, unsigned uSize, const char* pszPrefix, unsigned uPrefixLength) const;
    };

    MspBatteryStatus();
    virtual ~MspBatteryStatus() = default;

    // Decodes a whole exchange record; false only for a null pointer.
    bool translateBatteryStatus(const xchg_status* pStatus);
    // Fills the built-in test data from a status record (256 bytes) when
    // the configuration index says so, and clears it otherwise.
    bool translateBltStatusData(const unsigned char* pu8Record);

    const SFields& fields() const { return m_Fields; }
    // The battery thread overrides single fields (e.g. the event flags of
    // its first read).
    SFields& fields() { return m_Fields; }
    const CBltStatusData& getBltStatusData() const { return m_BltStatusData; }

    unsigned getTrueFwConfigIndex() const;

    bool isBatteryAttached() const;
    // Versions compare as (major, minor) pairs: 4.10 is newer than 3.60.
    bool isMspVersionGreaterOrEqual(unsigned uMajor, unsigned uMinor) const;
    bool is160BytesStatus() const;
    bool is192BytesStatus() const;
    bool isCBoardOrNewer() const;
    bool isPackCodeAdcValueSupported() const;
    bool isExtraCtrlStatusBitSet(EExtraCtrlStatus mask) const;
    bool isExtraCtrlStatus2BitSet(EExtraCtrlStatus_2 mask) const;
    bool isExceptionFlagSet(EStatusExceptionFlags mask) const;
    unsigned getUsbHostCurrentMode() const;
    double getVEmptyVoltage() const;

    bool isCurrentGaugeDataSaveIntervalCntValid() const;
    bool isModelConfigRegDataValid() const;
    bool isChargerReg4StatusValid() const;
    bool isGaugeVEmptyRegDataValid() const;
    bool isLastReadIOPortDataAvailable() const;
    bool isExtStatusFlagsByte8Available() const;
    bool isLargeGaugeOperationFlagsetAvailable() const;
    bool isExtraVerboseStatusOutputAllowed() const;
    bool isChargerReg00StatusValid() const;
    bool isModifiedGaugeOpFlagset() const;
    bool isGaugeInitPackAndVoltageAvailable() const;
    bool isImprovedBatteryPackCodeProgrammingSupported() const;
    bool bIsExtraStat3WdtRstBitAvailable() const;
    bool bIsSomPwrDownDataAvailable() const;
    bool isDeadBattActivationDataAvailable() const;
    bool isStandardStatusConfigIndexAvailable() const;
    bool isWeakPowerSupplyCtrlStatusAvailable() const;
    // The weak-power-supply control byte's low-charge bit (bit 0); false
    // when the record carries no such byte.
    bool isWeakPowerSupplyLowChargeEnabled() const;
    bool isSomPowerSupplyInhibitPulseAvailable() const;
    bool isLastDetectedPackCodeValueExisting() const;

    bool isBatteryPackProductionVersion() const;
    bool isDebugBattPackProgCondCompEnabled() const;
    bool isBatteryPackWriteCodeEnabled() const;
    bool isBatteryPackWriteCodeFailed() const;
    bool isBatteryPackWriteCodeValid() const;
    bool isBatteryPackCodeNotSupported() const;
    bool isBatteryPackSecurePageWriteProtected() const;
    bool isBatteryPackSecurePageWriteLocked() const;
    bool wasBatteryPackCodeWriteSuppressed() const;
    bool isPageLockOnPackCodeWriteEnabled() const;
    bool isBatteryPackCodeNotProgrammed() const;
    bool isBatteryPackCodeReadFailure() const;

    const char* getPowersourceText() const;
    const char* getChargingStatusText() const;
    const char* getChargerStatusText() const;
    const char* getBattpackctrlstatusText() const;
    const char* getBatttemperaturestatusText() const;
    const char* getBattvoltagestatusText() const;
    const char* getBattchargingcurrentcorrectionText() const;
    std::string getMaxMinVoltageText() const;
    std::string getMaxMinCurrentText() const;
    std::string getMaxMinTemperatureText() const;
    std::string getExceptionflagsText() const;

    // The controller's raw units. Signed conversions divide toward zero.
    static uint32_t qoraudio_msp_time_to_mseconds(uint16_t u16Raw);
    static int32_t qoraudio_msp_tval_to_mdegc(int16_t i16Raw);
    static uint32_t qoraudio_msp_vval_to_mv(uint16_t u16Raw);
    static int32_t qoraudio_msp_cval_to_mamp(int16_t i16Raw);
    static uint32_t qoraudio_msp_Vmaxmin_to_mv(uint16_t u16Raw, EMaxMinSelector eSelector);
    static int32_t qoraudio_msp_Tmaxmin_to_degc(uint16_t u16Raw, EMaxMinSelector eSelector);
    static int32_t qoraudio_msp_Imaxmin_to_mamp(uint16_t u16Raw, EMaxMinSelector eSelector);
    static uint32_t qoraudio_msp_adc_to_voltage_mv(uint16_t u16Raw);
    static uint32_t qoraudio_msp_Resistance_to_mOhm(uint16_t u16Raw);

private:
    bool reaches(unsigned uLength, unsigned uMajor, unsigned uMinor) const;

    SFields m_Fields;
    CBltStatusData m_BltStatusData;
};
static_assert(sizeof(MspBatteryStatus::CBltStatusData) == 120);
static_assert(offsetof(MspBatteryStatus::CBltStatusData, m_u16Word64) == 48);
static_assert(offsetof(MspBatteryStatus::CBltStatusData, m_i16Result) == 48 + 2);
static_assert(offsetof(MspBatteryStatus::CBltStatusData, m_u16Progress) == 48 + 4);
static_assert(offsetof(MspBatteryStatus::CBltStatusData, m_au16TestData) == 48 + 8);
}  // namespace Qor_Engine
