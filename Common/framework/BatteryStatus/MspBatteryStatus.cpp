/*
 * Decodes the battery controller's status record into usual units and answers questions about it.
 * translateBatteryStatus() copies bytes from fixed offsets into m_Fields, partly through the
 * qoraudio_msp_ conversions; the getters, flag tests and texts then work on these stored values
 * and so describe the record translated last. Whether a later field means anything depends on
 * record length and firmware version, which reaches() checks together. A built-in test's record
 * uses part of the same bytes differently and is decoded again into m_BltStatusData. The
 * translation does not look at the CRC, so callers check it with compute_crc() beforehand.
 */
#include "MspBatteryStatus.h"

#include "ZelLog.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
namespace
{
// Holds for each byte value the CRC it leaves after eight shifts with polynomial 0x1021. For 1 the
// start value 0x0100 reaches 0x8000 after seven shifts, and the eighth drops that bit and leaves
// 0x1021.
constexpr std::array<uint16_t, 256> makeCrcTable()
{
    std::array<uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i)
    {
        uint16_t crc = static_cast<uint16_t>(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
        table[i] = crc;
    }
    return table;
}

// The record is little-endian whatever the host is.
uint16_t u16At(const uint8_t* p, unsigned uOffset)
{
    // The byte at the lower address is the low one: 0x34, 0x12 gives 0x1234.
    return static_cast<uint16_t>(p[uOffset] | (p[uOffset + 1] << 8));
}
int16_t i16At(const uint8_t* p, unsigned uOffset)
{
    return static_cast<int16_t>(u16At(p, uOffset));
}
uint32_t u32At(const uint8_t* p, unsigned uOffset)
{
    return static_cast<uint32_t>(u16At(p, uOffset)) | (static_cast<uint32_t>(u16At(p, uOffset + 2)) << 16);
}

// Values come from the device and may lie outside the table, so the index is compared with uCount,
// which must match the table's length.
const char* textOf(unsigned uValue, const char* const* ppszTexts, unsigned uCount)
{
    return uValue < uCount ? ppszTexts[uValue] : "unknown";
}
}  // namespace

// constinit makes the compiler calculate the table, so it is ready even for code that runs during
// static initialisation.
constinit const std::array<uint16_t, 256> crc_tabccitt = makeCrcTable();

// CRC-16 with start value 0xFFFF, highest bit first; the ASCII text "123456789" gives 0x29B1. If
// the data ends with its own CRC, high byte first, the result is 0. That is how a complete record
// is checked.
uint16_t compute_crc(const uint8_t* pData, std::size_t uLength)
{
    uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < uLength; ++i)
        crc = static_cast<uint16_t>((crc << 8) ^ crc_tabccitt[((crc >> 8) ^ pData[i]) & 0xFF]);
    return crc;
}

// Writes the words as four-digit hex, four to a row, each row starting with the prefix. When the
// buffer is full the text is cut, but it still ends with a NUL. The result counts that NUL: 32
// words without a prefix make 8 rows of 21 characters, so 169. It is 0 only when there is no
// buffer to write to.
int str4hex16(const uint16_t* pu16Words, int iCount, char* pszOut, unsigned uSize, const char* pszPrefix,
                unsigned uPrefixLength)
{
    if (uSize == 0 || pszOut == nullptr)
        return 0;
    unsigned uPos = 0;
    // One place is always kept for the NUL.
    auto put = [&](char c) {
        if (uPos + 1 >= uSize)
            return false;
        pszOut[uPos++] = c;
        return true;
    };
    static constexpr char kDigits[] = "0123456789ABCDEF";
    bool bRoom = true;
    for (int i = 0; i < iCount && bRoom; ++i)
    {
        if (i % 4 == 0)
            for (unsigned k = 0; k < uPrefixLength && pszPrefix != nullptr && bRoom; ++k)
                bRoom = put(pszPrefix[k]);
        for (int shift = 12; shift >= 0 && bRoom; shift -= 4)
            bRoom = put(kDigits[(pu16Words[i] >> shift) & 0xF]);
        if (bRoom)
            bRoom = put(' ');
        // The last row also gets its newline when it has fewer than four words.
        if (bRoom && (i % 4 == 3 || i + 1 == iCount))
            bRoom = put('\n');
    }
    pszOut[uPos] = '\0';
    return static_cast<int>(uPos + 1);
}

MspBatteryStatus::MspBatteryStatus() : m_Fields{}, m_BltStatusData{}
{
}

// Both conditions are needed: new firmware may still deliver a short record, and a long record
// from older firmware may not fill the field.
bool MspBatteryStatus::reaches(unsigned uLength, unsigned uMajor, unsigned uMinor) const
{
    return m_Fields.u32StatusLength >= uLength && isMspVersionGreaterOrEqual(uMajor, uMinor);
}

bool MspBatteryStatus::translateBatteryStatus(const xchg_status* pStatus)
{
    ZEL_ASSERT(pStatus != nullptr);
    // ZEL_ASSERT logs and returns, so a null pointer has to be stopped here as well.
    if (pStatus == nullptr)
        return false;
    SFields& f = m_Fields;
    const uint8_t* r = pStatus->au8Status;

    // Length and version first: they gate the later fields.
    f.u32StatusValid = pStatus->u32StatusValid;
    f.u32EventFlags = pStatus->u32EventFlags;
    f.u32DriverVersion = pStatus->u32DriverVersion;
    f.u32StatusLength = pStatus->u32StatusLength;
    for (int i = 0; i < 3; ++i)
        f.au32DriverWord[i] = pStatus->au32DriverWord[i];
    f.u8BoardRevision = r[1];
    f.u8FwVersionMajor = r[2];
    f.u8FwVersionMinor = r[3];

    f.u8ExceptionFlags = r[6];
    f.u8FwConfigIndex = r[7];
    f.u8BattPackCode = r[13];
    f.u32BattPackCtrlStatus = r[14];
    // The two halves are not adjacent, because bytes 18 and 19 hold the temperature and voltage
    // status. With 0x1234 at 16 and 0x0001 at 20 the result is 0x00011234.
    f.u32ExtraCtrlStatus = static_cast<uint32_t>(u16At(r, 16)) | (static_cast<uint32_t>(u16At(r, 20)) << 16);
    f.u8BattTemperatureStatus = r[18];
    f.u8BattVoltageStatus = r[19];
    // Four scattered bytes form one flag word. The top byte is 0 unless the record has it, so its
    // flags then read as not set.
    f.u32ExtraCtrlStatus2 = static_cast<uint32_t>(r[22]) | (static_cast<uint32_t>(r[26]) << 8) |
                            (static_cast<uint32_t>(r[31]) << 16) |
                            (reaches(160, 3, 60) ? static_cast<uint32_t>(r[114]) << 24 : 0u);
    f.u8StateOfCharge_pct = r[24];
    f.u8PowerSource = r[25];
    f.u8ChargingStatus = r[28];
    f.u8ChargingCurrentCorrection = r[29];
    f.u32CtrlValue30x64 = static_cast<uint32_t>(r[30]) * 64u;
    for (int i = 0; i < 4; ++i)
        f.au8ChargerReg[i] = r[32 + i];
    f.u32CellResistance_mOhm = qoraudio_msp_Resistance_to_mOhm(u16At(r, 36));
    f.au32GaugeTime_ms[0] = qoraudio_msp_time_to_mseconds(u16At(r, 48));
    f.au32GaugeTime_ms[1] = qoraudio_msp_time_to_mseconds(u16At(r, 50));
    // Currents are read as signed values, since the direction of flow is in the sign; voltages and
    // times are unsigned.
    f.ai32Current_mA[0] = qoraudio_msp_cval_to_mamp(i16At(r, 54));
    f.ai32Current_mA[1] = qoraudio_msp_cval_to_mamp(i16At(r, 78));
    f.au32AdcVoltage_mV[0] = qoraudio_msp_adc_to_voltage_mv(u16At(r, 60));
    f.au32AdcVoltage_mV[1] = qoraudio_msp_adc_to_voltage_mv(u16At(r, 62));
    f.au32AdcVoltage_mV[2] = qoraudio_msp_adc_to_voltage_mv(u16At(r, 152));
    f.au32GaugeVoltage_mV[0] = qoraudio_msp_vval_to_mv(u16At(r, 64));
    f.au32GaugeVoltage_mV[1] = qoraudio_msp_vval_to_mv(u16At(r, 76));
    f.i32BattTemperature_mdegC = qoraudio_msp_tval_to_mdegc(i16At(r, 66));
    f.u8UsbStatus = r[74];
    // The upper 16 flags exist from firmware 3.76 on and are 0 before that.
    f.u32GaugeOpFlags = static_cast<uint32_t>(u16At(r, 80)) |
                        (reaches(160, 3, 76) ? static_cast<uint32_t>(u16At(r, 94)) << 16 : 0u);
    // One word holds both extremes, the maximum in the high byte and the minimum in the low one,
    // so each word is converted twice.
    f.i32MinTemperature_degC = qoraudio_msp_Tmaxmin_to_degc(u16At(r, 84), SELECT_MIN);
    f.i32MaxTemperature_degC = qoraudio_msp_Tmaxmin_to_degc(u16At(r, 84), SELECT_MAX);
    f.u32MinVoltage_mV = qoraudio_msp_Vmaxmin_to_mv(u16At(r, 86), SELECT_MIN);
    f.u32MaxVoltage_mV = qoraudio_msp_Vmaxmin_to_mv(u16At(r, 86), SELECT_MAX);
    f.i32MinCurrent_mA = qoraudio_msp_Imaxmin_to_mamp(u16At(r, 88), SELECT_MIN);
    f.i32MaxCurrent_mA = qoraudio_msp_Imaxmin_to_mamp(u16At(r, 88), SELECT_MAX);
    f.u32CtrlWord = u32At(r, 90);
    // isWeakPowerSupplyLowChargeEnabled() asks the same condition before it looks at this value.
    if (reaches(192, 3, 147))
        f.u8ExtendedValue96 = r[96];
    f.u16VEmptyRegister = u16At(r, 148);
    f.u8Value157 = reaches(192, 3, 159) ? r[157] : 0;
    f.u8Value158 = reaches(192, 3, 132) ? r[158] : 0;
    f.u32Value164 = reaches(192, 3, 132) ? u32At(r, 164) : 0;
    f.u8Value159 = is192BytesStatus() ? r[159] : 0;
    f.u32Value160 = is192BytesStatus() ? u32At(r, 160) : 0;

    // The raw values are copied without regard to the record's length. With HexDumpSysfs, rows
    // that the dump did not contain read as 0, because the parser clears the buffer first.
    f.u16Raw4 = u16At(r, 4);
    f.u16Raw8 = u16At(r, 8);
    f.u16Raw56 = u16At(r, 56);
    f.u16Raw58 = u16At(r, 58);
    f.u16Raw68 = u16At(r, 68);
    f.u16Raw98 = u16At(r, 98);
    f.u16Raw136 = u16At(r, 136);
    // The list is not contiguous: element 0 is at 38, and elements 1 to 8 follow from 120 to 134.
    f.au16RawListA[0] = u16At(r, 38);
    for (unsigned i = 1; i < 9; ++i)
        f.au16RawListA[i] = u16At(r, 120 + 2 * (i - 1));
    // Elements 0 to 3 come from 104 to 110 and 4 to 8 from 140 to 148, so the last is the same
    // word as u16VEmptyRegister.
    for (unsigned i = 0; i < 4; ++i)
        f.au16RawListB[i] = u16At(r, 104 + 2 * i);
    for (unsigned i = 4; i < 9; ++i)
        f.au16RawListB[i] = u16At(r, 140 + 2 * (i - 4));
    f.u8Raw12 = r[12];
    f.u8Raw15 = r[15];
    f.u8Raw23 = r[23];
    f.u8Raw27 = r[27];
    f.u8Raw72 = r[72];
    f.u8Raw73 = r[73];
    f.u8Raw75 = r[75];
    f.u8Raw112 = r[112];
    f.u8Raw113 = r[113];
    f.u8Raw115 = r[115];
    f.u8Raw138 = r[138];
    f.u8Raw139 = r[139];
    f.u8Raw154 = r[154];
    f.u8Raw155 = r[155];
    f.u32Raw100 = u32At(r, 100);
    f.u32Raw116 = u32At(r, 116);

    // The result is ignored on purpose of the flow: false just says that this is an ordinary
    // record. The call stands last because it needs the stored version, length and flags and may
    // replace u32CtrlWord.
    translateBltStatusData(r);
    return true;
}

// Needs a record of at least 172 bytes, as the last word read starts at 168. The configuration
// index comes from m_Fields, not from the record given, so both must belong to the same status.
bool MspBatteryStatus::translateBltStatusData(const unsigned char* pu8Record)
{
    // Cleared before the test, so that an ordinary record does not leave the data of an earlier
    // built-in test behind.
    m_BltStatusData = CBltStatusData{};
    if (pu8Record == nullptr || getTrueFwConfigIndex() != FW_CONFIG_INDEX_BUILT_IN_TEST)
        return false;
    CBltStatusData& d = m_BltStatusData;
    // The text takes bytes 16 to 62 and need not be terminated in the record, so the NUL is added
    // here.
    std::memcpy(d.m_szText, pu8Record + 16, 47);
    d.m_szText[47] = '\0';
    d.m_u16Word64 = u16At(pu8Record, 64);
    d.m_i16Result = i16At(pu8Record, 66);
    d.m_u16Progress = u16At(pu8Record, 68);
    d.m_u16Word70 = u16At(pu8Record, 70);
    for (unsigned i = 0; i < 32; ++i)
        d.m_au16TestData[i] = u16At(pu8Record, 72 + 2 * i);
    // Bytes 72 to 135 carry test data in this layout, which includes offset 90, so the control
    // word is taken from 168 instead.
    m_Fields.u32CtrlWord = u32At(pu8Record, 168);
    return true;
}

// A 0 can be a real index or mean that the firmware does not report one. Firmware 3.133 with a
// 192-byte record is taken at its word; for older ones the production flag of the pack decides
// between 1 and 0.
unsigned MspBatteryStatus::getTrueFwConfigIndex() const
{
    if (m_Fields.u8FwConfigIndex != 0 || reaches(192, 3, 133))
        return m_Fields.u8FwConfigIndex;
    return isBatteryPackProductionVersion() ? 1u : 0u;
}

bool MspBatteryStatus::isBatteryAttached() const
{
    return m_Fields.u32BattPackCtrlStatus == PACK_CTRL_ATTACHED;
}

bool MspBatteryStatus::isMspVersionGreaterOrEqual(unsigned uMajor, unsigned uMinor) const
{
    // The minor number counts only when the major numbers are equal: 4.0 is newer than 3.147,
    // while 3.60 is older than 3.76.
    if (m_Fields.u8FwVersionMajor != uMajor)
        return m_Fields.u8FwVersionMajor > uMajor;
    return m_Fields.u8FwVersionMinor >= uMinor;
}

bool MspBatteryStatus::is160BytesStatus() const { return m_Fields.u32StatusLength >= 160; }
bool MspBatteryStatus::is192BytesStatus() const { return m_Fields.u32StatusLength >= 192; }

bool MspBatteryStatus::isCBoardOrNewer() const
{
    // Any revision other than the letters A and B counts as newer, a 0 byte included.
    return m_Fields.u8BoardRevision != 'A' && m_Fields.u8BoardRevision != 'B';
}

bool MspBatteryStatus::isPackCodeAdcValueSupported() const
{
    return !isCBoardOrNewer() && reaches(160, 2, 34);
}

bool MspBatteryStatus::isExtraCtrlStatusBitSet(EExtraCtrlStatus mask) const
{
    return (m_Fields.u32ExtraCtrlStatus & mask) != 0;
}
bool MspBatteryStatus::isExtraCtrlStatus2BitSet(EExtraCtrlStatus_2 mask) const
{
    return (m_Fields.u32ExtraCtrlStatus2 & mask) != 0;
}
bool MspBatteryStatus::isExceptionFlagSet(EStatusExceptionFlags mask) const
{
    return (m_Fields.u8ExceptionFlags & mask) != 0;
}

// Takes bits 4 and 5, so the result is 0 to 3 and can index a table of four directly: 0x20 gives
// 2.
unsigned MspBatteryStatus::getUsbHostCurrentMode() const { return (m_Fields.u8UsbStatus >> 4) & 0x3u; }

double MspBatteryStatus::getVEmptyVoltage() const
{
    // The upper nine bits count steps of 10 mV: 0x9600 >> 7 is 300, which is 3.00 V.
    return static_cast<double>((m_Fields.u16VEmptyRegister >> 7) & 0x1FF) / 100.0;
}

// These tests tell whether a value was delivered at all. Callers should ask them before using it,
// since a field that is absent often reads as 0, which could also be a real value.
bool MspBatteryStatus::isCurrentGaugeDataSaveIntervalCntValid() const { return reaches(160, 3, 30); }
bool MspBatteryStatus::isModelConfigRegDataValid() const { return reaches(160, 3, 45); }
bool MspBatteryStatus::isChargerReg4StatusValid() const { return reaches(160, 3, 48); }
bool MspBatteryStatus::isGaugeVEmptyRegDataValid() const { return reaches(160, 3, 51); }
bool MspBatteryStatus::isLastReadIOPortDataAvailable() const { return reaches(160, 3, 54); }
bool MspBatteryStatus::isExtStatusFlagsByte8Available() const { return reaches(160, 3, 60); }
bool MspBatteryStatus::isLargeGaugeOperationFlagsetAvailable() const { return reaches(160, 3, 76); }
bool MspBatteryStatus::isExtraVerboseStatusOutputAllowed() const { return reaches(160, 3, 80); }
bool MspBatteryStatus::isChargerReg00StatusValid() const { return reaches(160, 3, 86); }
bool MspBatteryStatus::isModifiedGaugeOpFlagset() const { return reaches(160, 3, 96); }
// Depends on the firmware version alone, whatever the record's length.
bool MspBatteryStatus::isGaugeInitPackAndVoltageAvailable() const { return isMspVersionGreaterOrEqual(3, 104); }
bool MspBatteryStatus::isImprovedBatteryPackCodeProgrammingSupported() const
{
    return isMspVersionGreaterOrEqual(3, 115);
}
bool MspBatteryStatus::bIsExtraStat3WdtRstBitAvailable() const { return reaches(192, 3, 119); }
bool MspBatteryStatus::bIsSomPwrDownDataAvailable() const { return reaches(192, 3, 119); }
bool MspBatteryStatus::isDeadBattActivationDataAvailable() const { return reaches(192, 3, 132); }
bool MspBatteryStatus::isStandardStatusConfigIndexAvailable() const { return reaches(192, 3, 133); }
bool MspBatteryStatus::isWeakPowerSupplyCtrlStatusAvailable() const { return reaches(192, 3, 147); }
bool MspBatteryStatus::isWeakPowerSupplyLowChargeEnabled() const
{
    return isWeakPowerSupplyCtrlStatusAvailable() && (m_Fields.u8ExtendedValue96 & 0x01u) != 0;
}
bool MspBatteryStatus::isSomPowerSupplyInhibitPulseAvailable() const { return reaches(192, 3, 159); }
// The condition is reversed: the value exists only before firmware 3.103.
bool MspBatteryStatus::isLastDetectedPackCodeValueExisting() const { return !isMspVersionGreaterOrEqual(3, 103); }

bool MspBatteryStatus::isBatteryPackProductionVersion() const
{
    return isExtraCtrlStatusBitSet(EXTRA_CTRL_BATT_PACK_PRODUCTION);
}
bool MspBatteryStatus::isDebugBattPackProgCondCompEnabled() const
{
    return isExtraCtrlStatusBitSet(EXTRA_CTRL_DBG_BATT_PACK_PROG_COND_COMP);
}
bool MspBatteryStatus::isBatteryPackWriteCodeEnabled() const
{
    return isExtraCtrlStatus2BitSet(EXTRA_CTRL_2_PACK_WRITE_CODE_ENABLED);
}
bool MspBatteryStatus::isBatteryPackWriteCodeFailed() const
{
    return isExtraCtrlStatus2BitSet(EXTRA_CTRL_2_PACK_WRITE_CODE_FAILED);
}
bool MspBatteryStatus::isBatteryPackWriteCodeValid() const
{
    // The bit is considered only from firmware 3.115 on; with older firmware the answer is false
    // whatever the bit holds.
    return isImprovedBatteryPackCodeProgrammingSupported() &&
           isExtraCtrlStatus2BitSet(EXTRA_CTRL_2_PACK_WRITE_CODE_VALID);
}
bool MspBatteryStatus::isBatteryPackCodeNotSupported() const
{
    // Without an attached pack there is no code to judge, so the flag alone is not enough.
    return isBatteryAttached() && isExtraCtrlStatus2BitSet(EXTRA_CTRL_2_PACK_CODE_NOT_SUPPORTED);
}
bool MspBatteryStatus::isBatteryPackSecurePageWriteProtected() const
{
    return isExtraCtrlStatus2BitSet(EXTRA_CTRL_2_PACK_SECURE_PAGE_WRITE_PROTECTED);
}
bool MspBatteryStatus::isBatteryPackSecurePageWriteLocked() const
{
    return isExtraCtrlStatus2BitSet(EXTRA_CTRL_2_PACK_SECURE_PAGE_WRITE_LOCKED);
}
bool MspBatteryStatus::wasBatteryPackCodeWriteSuppressed() const
{
    return isExtraCtrlStatus2BitSet(EXTRA_CTRL_2_PACK_CODE_WRITE_SUPPRESSED);
}
bool MspBatteryStatus::isPageLockOnPackCodeWriteEnabled() const
{
    return isImprovedBatteryPackCodeProgrammingSupported() &&
           isExtraCtrlStatus2BitSet(EXTRA_CTRL_2_PAGE_LOCK_ON_PACK_CODE_WRITE);
}
bool MspBatteryStatus::isBatteryPackCodeNotProgrammed() const
{
    // PACK_CODE_NOT_PROGRAMMED is a special value in the ordinary code field, so the code must be
    // compared with it before it is shown as a number.
    return isBatteryAttached() && m_Fields.u8BattPackCode == PACK_CODE_NOT_PROGRAMMED;
}
bool MspBatteryStatus::isBatteryPackCodeReadFailure() const
{
    return isBatteryAttached() && m_Fields.u8BattPackCode == PACK_CODE_READ_FAILURE;
}

const char* MspBatteryStatus::getPowersourceText() const
{
    static constexpr const char* kUsbHost[] = {"usb host (default)", "usb host (medium)",
                                               "usb host (audio through accessory)", "usb host (high)"};
    switch (m_Fields.u8PowerSource)
    {
        case 0: return "no input";
        case 1: return kUsbHost[getUsbHostCurrentMode()];
        case 2: return "wall adapter";
        default: return "unknown";
    }
}

const char* MspBatteryStatus::getChargingStatusText() const
{
    // Bit 3 of the first charger register takes precedence, so the normal charging state is hidden
    // while it is set.
    if (m_Fields.au8ChargerReg[0] & 0x08)
        return "DPM (dynamic power management)";
    static constexpr const char* kTexts[] = {"not charging", "charging", "termination done",
                                             "termination in progress"};
    return textOf(m_Fields.u8ChargingStatus, kTexts, 4);
}

const char* MspBatteryStatus::getChargerStatusText() const
{
    // Either of bits 4 and 5 is enough for "enabled".
    return (m_Fields.au8ChargerReg[1] & 0x30) != 0 ? "enabled" : "disabled";
}

const char* MspBatteryStatus::getBattpackctrlstatusText() const
{
    switch (m_Fields.u32BattPackCtrlStatus)
    {
        case PACK_CTRL_DATA_NOT_READY: return "Data Not Ready (initial)";
        case PACK_CTRL_ATTACHED: return "Attached";
        case PACK_CTRL_REMOVED: return "Battery Removed";
        case PACK_CTRL_DRIVER_READ_FAILURE: return "Failed to read battery status";
        default: return "unknown";
    }
}

const char* MspBatteryStatus::getBatttemperaturestatusText() const
{
    static constexpr const char* kTexts[] = {"invalid",
                                             "normal",
                                             "no Charge / T below min",
                                             "no Charge / T above max",
                                             "no Discharge / T below min",
                                             "no Discharge / T above max"};
    return textOf(m_Fields.u8BattTemperatureStatus, kTexts, 6);
}

const char* MspBatteryStatus::getBattvoltagestatusText() const
{
    static constexpr const char* kTexts[] = {"invalid", "normal", "low Voltage", "emergency low voltage"};
    return textOf(m_Fields.u8BattVoltageStatus, kTexts, 4);
}

const char* MspBatteryStatus::getBattchargingcurrentcorrectionText() const
{
    static constexpr const char* kTexts[] = {"fast charging allowed", "reduced to medium current",
                                             "reduced to low current"};
    return textOf(m_Fields.u8ChargingCurrentCorrection, kTexts, 3);
}

std::string MspBatteryStatus::getMaxMinVoltageText() const
{
    // The extremes are shown only for an attached pack. The maximum comes first, as in the two
    // functions below.
    if (!isBatteryAttached())
        return "n/a";
    char sz[64];
    std::snprintf(sz, sizeof(sz), "%5umV / %5umV", static_cast<unsigned>(m_Fields.u32MaxVoltage_mV),
                  static_cast<unsigned>(m_Fields.u32MinVoltage_mV));
    return sz;
}

std::string MspBatteryStatus::getMaxMinCurrentText() const
{
    if (!isBatteryAttached())
        return "n/a";
    char sz[64];
    std::snprintf(sz, sizeof(sz), "%5imA / %5imA", static_cast<int>(m_Fields.i32MaxCurrent_mA),
                  static_cast<int>(m_Fields.i32MinCurrent_mA));
    return sz;
}

std::string MspBatteryStatus::getMaxMinTemperatureText() const
{
    if (!isBatteryAttached())
        return "n/a";
    char sz[64];
    std::snprintf(sz, sizeof(sz), "%5i°C / %5i°C", static_cast<int>(m_Fields.i32MaxTemperature_degC),
                  static_cast<int>(m_Fields.i32MinTemperature_degC));
    return sz;
}

std::string MspBatteryStatus::getExceptionflagsText() const
{
    struct SName
    {
        EStatusExceptionFlags eFlag;
        const char* pszName;
    };
    static constexpr SName kNames[] = {
        {EXCEPTION_GAUGE_INIT_FAILURE, "gaugeInitFailure"},   {EXCEPTION_IO_PORT_INIT_FAILURE, "ioPortInitFailure"},
        {EXCEPTION_CHARGER_READ_FAILURE, "chargerReadFailure"}, {EXCEPTION_TUSB_READ_FAILURE, "tusbReadFailure"},
        {EXCEPTION_WATCHDOG, "watchdog"},
    };
    std::string strText;
    for (const SName& name : kNames)
    {
        if (!isExceptionFlagSet(name.eFlag))
            continue;
        // The separator goes in front of every name but the first, for example
        // "gaugeInitFailure|watchdog".
        if (!strText.empty())
            strText += '|';
        strText += name.pszName;
    }
    return strText.empty() ? "none" : strText;
}

const char* MspBatteryStatus::CBltStatusData::getResultText() const
{
    // The result is signed, which is why -1 can be told apart here.
    switch (m_i16Result)
    {
        case 0: return "failed";
        case 1: return "passed";
        case 2: return "timed out";
        case -1: return "indeterminate";
        default: return "unknown";
    }
}

const char* MspBatteryStatus::CBltStatusData::getProgressText() const
{
    static constexpr const char* kTexts[] = {"idle", "running", "finished", "timed out"};
    return textOf(m_u16Progress, kTexts, 4);
}

int MspBatteryStatus::CBltStatusData::getTestDataDump(char* pszOut, unsigned uSize, const char* pszPrefix,
                                                      unsigned uPrefixLength) const
{
    return str4hex16(m_au16TestData, 32, pszOut, uSize, pszPrefix, uPrefixLength);
}

// One step is 5625 ms. The largest input, 65535, gives 368634375, which fits into 32 bits.
uint32_t MspBatteryStatus::qoraudio_msp_time_to_mseconds(uint16_t u16Raw)
{
    return static_cast<uint32_t>(u16Raw) * 5625u;
}

int32_t MspBatteryStatus::qoraudio_msp_tval_to_mdegc(int16_t i16Raw)
{
    // One degree is 256 steps: 6400 gives 25000, which is 25 degrees.
    return (static_cast<int32_t>(i16Raw) * 1000 + 128) / 256;
}

uint32_t MspBatteryStatus::qoraudio_msp_vval_to_mv(uint16_t u16Raw)
{
    // One step is 5/64 mV, and adding 32 before the shift rounds to the nearest: 51200 gives 4000
    // mV.
    return (static_cast<uint32_t>(u16Raw) * 5u + 32u) >> 6;
}

int32_t MspBatteryStatus::qoraudio_msp_cval_to_mamp(int16_t i16Raw)
{
    // One step is 0.15625 mA: 6400 gives 1000 mA. The largest product is about 512 million, so 32
    // bits are enough.
    return (static_cast<int32_t>(i16Raw) * 15625 + 50000) / 100000;
}

uint32_t MspBatteryStatus::qoraudio_msp_Vmaxmin_to_mv(uint16_t u16Raw, EMaxMinSelector eSelector)
{
    // The step is 20 mV: 0xD2A5 gives a maximum of 210 * 20 = 4200 mV and a minimum of 165 * 20 =
    // 3300 mV.
    const uint32_t u32Byte = eSelector == SELECT_MAX ? (u16Raw >> 8) : (u16Raw & 0xFFu);
    return u32Byte * 20u;
}

int32_t MspBatteryStatus::qoraudio_msp_Tmaxmin_to_degc(uint16_t u16Raw, EMaxMinSelector eSelector)
{
    // The cast to int8_t restores the sign: in 0x19F6 the maximum is 25 and the minimum, 0xF6, is
    // -10 and not 246.
    return static_cast<int8_t>(eSelector == SELECT_MAX ? (u16Raw >> 8) : (u16Raw & 0xFFu));
}

int32_t MspBatteryStatus::qoraudio_msp_Imaxmin_to_mamp(uint16_t u16Raw, EMaxMinSelector eSelector)
{
    // The byte must become signed before the multiplication by 40: 0xF6 gives -400 mA.
    return static_cast<int32_t>(static_cast<int8_t>(eSelector == SELECT_MAX ? (u16Raw >> 8) : (u16Raw & 0xFFu))) * 40;
}

uint32_t MspBatteryStatus::qoraudio_msp_adc_to_voltage_mv(uint16_t u16Raw)
{
    // A reading of 1023 stands for 8550 mV; half the divisor is added to round to the nearest.
    return (static_cast<uint32_t>(u16Raw) * 8550u + 512u) / 1023u;
}

uint32_t MspBatteryStatus::qoraudio_msp_Resistance_to_mOhm(uint16_t u16Raw)
{
    // Bit 11 of the product is the first bit below the division by 4096:
    // rounds half up.
    const uint32_t u32Product = static_cast<uint32_t>(u16Raw) * 1000u;
    // Example: 3 gives 3000, which is 0 after the shift by 12, but bit 11 is set and the result is
    // 1. For 2 the product 2000 stays below 2048 and the result is 0.
    return (u32Product >> 12) + ((u32Product >> 11) & 1u);
}
}  // namespace Qor_Engine
