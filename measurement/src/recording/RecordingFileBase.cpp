/*
 * Writes the text sections that measurement files share and ends them with a checksum line. Bytes
 * pass through write(), which feeds a running digest along with the file: openFile() restarts it,
 * the section writers add to it, and finalizeRecfile() seals it with a key made from the
 * instrument's serial number, so it must come last. A short write becomes a CWrittenBytesException
 * in writeBufferToFile(); some methods turn it into 0, others let it pass to their caller.
 */
#include "recording/RecordingFileBase.h"

#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/TimeZones.h"
#include "ZelLog.h"
#include "keystore/ProtectedSettings.h"
#include "recording/FirmwareVersion.h"
#include "recording/RecordingFileChecksum.h"
#include "time/SystemTime.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr std::size_t HW_ROW_LIMIT = 318;
constexpr std::size_t SETUP_ROW_LIMIT = 254;
// Marks an absent maker id or serial number, and an absent calibration time when found in its
// upper 32 bits.
constexpr uint32_t NO_VALUE = 0x7FFFFFFF;

template <class TSet>
const char* reportText(uint32_t u32Member)
{
    // Ids come in as plain numbers, so one past the table gives empty text instead of a read
    // beyond its end.
    return u32Member < TSet::ENUM_N ? TSet::m_pi8ReportTextTable[u32Member] : "";
}

bool isUndefined(float f32)
{
    // The marker is the bit pattern of negative zero, which compares equal to 0.0f; only the bits
    // tell an undefined level from a true 0.0 dB.
    uint32_t u32Bits = 0;
    std::memcpy(&u32Bits, &f32, sizeof(u32Bits));
    return u32Bits == 0x80000000u;
}

// Date and time of ms since 1970 UTC, in UTC or the instrument's local time.
tm brokenDown(int64_t i64Ms, bool bUtc)
{
    const time_t t = static_cast<time_t>(i64Ms / 1000);
    tm result{};
    if (bUtc)
        gmtime_r(&t, &result);
    else
        localtime_r(&t, &result);
    return result;
}

std::string serialText(const zelserial_t& serial)
{
    // The serial may fill its array with no terminator, so the length is bounded by the array.
    return std::string(serial, strnlen(serial, sizeof(zelserial_t)));
}

const char* makerText(uint32_t u32Maker)
{
    switch (u32Maker)
    {
    case 17:
        return "Bruel & Kjaer";
    case 80:
        return "Microtech Gefell";
    case 89:
        return "Qor Audio";
    case 95:
        return "ACO";
    case NO_VALUE:
        return "";
    default:
        return "unknown";
    }
}

std::string modelText(uint32_t u32Model)
{
    char szModel[32];
    // The number's range picks the prefix: 145 gives PX145, 2050 gives K2050, 10007 gives VD007
    // after 10000 is taken off, and 99 is unknown.
    if (u32Model >= 100 && u32Model <= 999)
        std::snprintf(szModel, sizeof(szModel), "PX%d", static_cast<int>(u32Model));
    else if (u32Model >= 1000 && u32Model <= 9999)
        std::snprintf(szModel, sizeof(szModel), "K%d", static_cast<int>(u32Model));
    else if (u32Model >= 10000 && u32Model <= 10999)
        std::snprintf(szModel, sizeof(szModel), "VD%03d", static_cast<int>(u32Model - 10000));
    else
        return "unknown";
    return szModel;
}
}  // namespace

char CRecordingFileBase::m_szDeviceName[116] = {};

const char* CRecordingFileBase::__getFileTypeName(int iType)
{
    switch (iType)
    {
    case FILE_TYPE_GENERAL:
        return "General";
    case FILE_TYPE_LOG:
        return "Log";
    case FILE_TYPE_REPORT:
        return "Report";
    default:
        return "UnknownFileType";
    }
}

bool CRecordingFileBase::openFile(const CRecordingPathSetup::SData& setup, unsigned flags)
{
    if (!CFileCtrl::openFile(setup, flags))
        return false;
    // A file's checksum covers that file alone, so the digest starts anew, and only once the open
    // has succeeded.
    m_Sha.restart();
    return true;
}

ssize_t CRecordingFileBase::write(const void* pData, unsigned length)
{
    if (!isOpen())
        return -1;
    // The digest takes the bytes in file order; text put on the descriptor by another way would be
    // left out and the checksum would not match the file.
    m_Sha.update(static_cast<const unsigned char*>(pData), length);
    return ::write(m_Fd, pData, length);
}

unsigned CRecordingFileBase::writeBufferToFile(const char* pszText)
{
    const std::size_t length = std::strlen(pszText);
    const ssize_t written = write(pszText, static_cast<unsigned>(length));
    if (written != static_cast<ssize_t>(length))
        throw CWrittenBytesException(WRITTEN_BYTES_TEXT);
    return static_cast<unsigned>(written);
}

unsigned CRecordingFileBase::writeBufferToFile(const std::string& strText)
{
    const ssize_t written = write(strText.data(), static_cast<unsigned>(strText.size()));
    if (written != static_cast<ssize_t>(strText.size()))
        throw CWrittenBytesException(WRITTEN_BYTES_TEXT);
    return static_cast<unsigned>(written);
}

// Answers 0 on a closed file and 1 after a full write; a short write throws, so callers need a
// catch somewhere above.
int CRecordingFileBase::writeFormatted(std::size_t limit, const char* pszFormat, ...)
{
    if (!isOpen())
        return 0;
    char szRow[512];
    va_list args;
    va_start(args, pszFormat);
    // The size counts the terminator: limit 254 leaves 254 characters, and no limit gets past the
    // 511 that szRow holds.
    std::vsnprintf(szRow, std::min(limit + 1, sizeof(szRow)), pszFormat, args);
    va_end(args);
    writeBufferToFile(szRow);
    return 1;
}

int CRecordingFileBase::writeRecfileMainTitle(const char* pszTitle)
{
    // No title is a success, and unlike the row writers a short write answers 0 without throwing.
    if (pszTitle == nullptr)
        return 1;
    const std::size_t length = std::strlen(pszTitle);
    return write(pszTitle, static_cast<unsigned>(length)) == static_cast<ssize_t>(length) ? 1 : 0;
}

int CRecordingFileBase::writeSetupKeyValuePair(const char* pszKey, const char* pszValue)
{
    return writeFormatted(SETUP_ROW_LIMIT, m_pszFmtMeSetupRow, pszKey, pszValue);
}

void CRecordingFileBase::getCurrentConfigName(CString::SData& name, CMeasFunction::Enum eFunction,
                                              const CRecordingGeneralSetup::SData& general)
{
    std::memset(name.String, 0, sizeof(name.String));
    const char cFirst = general.ConfigName.String[0];
    // Clearing bit 0x20 makes both a terminator and a space zero, so an empty name or one that
    // starts blank gets the default name of the function.
    if ((cFirst & ~0x20) == 0)
    {
        std::snprintf(name.String, sizeof(name.String), "%s",
                      eFunction < CMeasFunction::ENUM_N ? CMeasFunction::m_pi8ConfigLogNamesTable[eFunction] : "");
        return;
    }
    std::memcpy(name.String, general.ConfigName.String, sizeof(name.String) - 1);
    // Text from the first brace on is dropped: "Hall A{3}" becomes "Hall A".
    if (char* pBrace = std::strchr(name.String, '{'); pBrace != nullptr)
        *pBrace = '\0';
}

int CRecordingFileBase::writeCurrentConfigValuePair(const CRecordingPathSetup::SData& path,
                                                    const CRecordingGeneralSetup::SData& general)
{
    CString::SData name{};
    getCurrentConfigName(name, static_cast<CMeasFunction::Enum>(path.MeasFunction), general);
    return writeSetupKeyValuePair(m_pszMeStpConfigName, name.String);
}

// Gives the length of the text as stored, after any cut to size. With a comma, 63.5 becomes "63,5
// dB" and returns 7; an undefined level becomes "-,- dB".
unsigned CRecordingFileBase::getValueString(float f32Value, bool bComma, char* pszText, unsigned size)
{
    if (pszText == nullptr || size == 0)
        return 0;
    if (isUndefined(f32Value))
        std::snprintf(pszText, size, "-.- dB");
    else
        std::snprintf(pszText, size, "%.1f dB", static_cast<double>(f32Value));
    if (bComma)
        if (char* pPoint = std::strchr(pszText, '.'); pPoint != nullptr)
            *pPoint = ',';
    return static_cast<unsigned>(std::strlen(pszText));
}

int CRecordingFileBase::writeNotAvailableInRepeatModeLine()
{
    const std::size_t length = std::strlen(m_pszNotAvailableInRepeatMode);
    return write(m_pszNotAvailableInRepeatMode, static_cast<unsigned>(length)) == static_cast<ssize_t>(length) ? 1 : 0;
}

void CRecordingFileBase::setDeviceName(const CString::SData& name)
{
    std::memcpy(m_szDeviceName, name.String, sizeof(m_szDeviceName));
    // The copy may bring a full buffer without an end, and later rows print it as a string.
    m_szDeviceName[sizeof(m_szDeviceName) - 1] = '\0';
}

std::string CRecordingFileBase::micTypeText(uint32_t u32Maker, uint32_t u32Model)
{
    // Caught here as one word; the two lookups would give "unknown unknown".
    if (u32Maker == 0 && u32Model == 0)
        return "unknown";
    return std::string(makerText(u32Maker)) + " " + modelText(u32Model);
}

int CRecordingFileBase::writeRecfileHwCfgSectionDeviceInfo(const CRecordingHwsetup::SData& hw)
{
    char szVersion[128] = {};
    if (!FirmwareVersionText().getString(szVersion, sizeof(szVersion)))
        szVersion[0] = '\0';
    return writeFormatted(HW_ROW_LIMIT, "%sZel, SNo. %s, FW%s, %s\r\n", m_pszHwCfgDeviceInfo,
                          serialText(hw.DeviceSerial).c_str(), szVersion, m_szDeviceName);
}

int CRecordingFileBase::writeRecfileHwCfgSectionMicTypeAndStatus(const CRecordingHwsetup::SData& hw, bool bComma)
{
    if (!isOpen())
        return 0;
    char szSerial[32];
    if (hw.SerialNumber == NO_VALUE)
        std::snprintf(szSerial, sizeof(szSerial), "SNo. ---");
    else
        std::snprintf(szSerial, sizeof(szSerial), "SNo. %d", static_cast<int>(hw.SerialNumber));
    char szCalibrated[64] = {};
    // Only the upper half is tested for the marker; a present-day time in milliseconds has about
    // 400 there.
    if (static_cast<uint32_t>(static_cast<uint64_t>(hw.SensitivityTime) >> 32) != NO_VALUE)
    {
        // This time is given in UTC whatever the measurement's own setting.
        const tm t = brokenDown(hw.SensitivityTime, true);
        std::snprintf(szCalibrated, sizeof(szCalibrated), " %04d-%02d-%02d %02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                      t.tm_mday, t.tm_hour, t.tm_min);
    }
    writeFormatted(HW_ROW_LIMIT, "%s%s, %s, %s%s%s\r\n", m_pszHwCfgMicType,
                   micTypeText(hw.ManufacturerId, hw.ModelNumber).c_str(), szSerial,
                   reportText<CSensitivityStatus>(hw.SensitivityStatus), szCalibrated,
                   hw.SensorDetected != 0 ? "" : ", no Vmd");

    char szRow[HW_ROW_LIMIT + 1];
    const int n = std::snprintf(szRow, sizeof(szRow), "%s%.2f %sV/Pa\r\n", m_pszHwCfgMicSens,
                                static_cast<double>(hw.Sensitivity.Value),
                                reportText<CUnitScale>(hw.Sensitivity.Attr.UnitScale));
    // The search starts behind the label, so a point in the label stays and 50.00 becomes 50,00.
    if (bComma && n > 0)
        if (char* pPoint = std::strchr(szRow + std::strlen(m_pszHwCfgMicSens), '.'); pPoint != nullptr)
            *pPoint = ',';
    writeBufferToFile(szRow);

    return writeFormatted(HW_ROW_LIMIT, "%s%s, %s\r\n", m_pszHwCfgMicConfig,
                          reportText<CSensorSoundFieldCorrections>(hw.SoundFieldCorrection),
                          reportText<CSensorAccessoryCorrections>(hw.AccessoryCorrection));
}

int CRecordingFileBase::writeRecfileHwCfgSectionTimezone(const CRecordingGeneralSetup::SData& general)
{
    if (general.UseUtc != 0)
        return writeFormatted(HW_ROW_LIMIT, "%s%s\r\n", m_pszHwCfgTimeZone, "UTC");
    const bool bDst = general.DaylightSaving != 0;
    // Offsets are in seconds: a zone at 3600 with daylight saving prints the text for 7200. An id
    // past the table counts as offset 0 with an empty name.
    const long offset = general.TimeZone < CTimeZone::ENUM_N ? CTimeZone::m_i32OffsetTable[general.TimeZone] : 0;
    return writeFormatted(HW_ROW_LIMIT, "%s%s (%s%s)\r\n", m_pszHwCfgTimeZone, reportText<CTimeZone>(general.TimeZone),
                          CSystemTime::utcOffsetStr(offset + (bDst ? 3600 : 0)).c_str(), bDst ? " DST" : "");
}

int CRecordingFileBase::writeRecfileTimeSection(const CRecordingGeneralSetup::SData& general, unsigned flags)
{
    if (!isOpen())
        return 0;
    try
    {
        writeBufferToFile(m_pszMeTimeTitle);
        // The caller's flag chooses the clock; general.UseUtc is not looked at.
        const tm t = brokenDown(general.StartTime, (flags & TIME_IN_UTC) != 0);
        return writeFormatted(HW_ROW_LIMIT, "%s%04d-%02d-%02d, %02d:%02d:%02d\r\n", m_pszMeTimeStart,
                              t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    }
    catch (const CWrittenBytesException&)
    {
        return 0;
    }
}

int CRecordingFileBase::finalizeRecfile(const CRecordingHwsetup::SData& hw)
{
    return finalizeRecfile(hw.DeviceSerial);
}

bool CRecordingFileBase::createsalt(const zelserial_t& serial, unsigned char* pKey)
{
    // The key depends on the instrument (its serial number, which the file
    // prints) and on a secret that only the instrument and its verifier hold.
    unsigned char au8Secret[RecordingFileChecksum::KEY_SIZE];
    if (pKey == nullptr ||
        !ProtectedSettings::get(ProtectedSettings::TEXT_CHECKSUM_KEY_SECRET, au8Secret, sizeof(au8Secret)))
        return false;
    const std::string strSerial = serialText(serial);
    unsigned keyLength = 0;
    // HMAC-SHA-256 yields 32 bytes, so the length check holds only while KEY_SIZE is 32; pKey must
    // have room for them.
    const bool bOk = HMAC(EVP_sha256(), au8Secret, sizeof(au8Secret),
                          reinterpret_cast<const unsigned char*>(strSerial.data()), strSerial.size(), pKey,
                          &keyLength) != nullptr &&
                     keyLength == RecordingFileChecksum::KEY_SIZE;
    // Wiped whether or not the HMAC succeeded, since the stack would keep the secret.
    OPENSSL_cleanse(au8Secret, sizeof(au8Secret));
    return bOk;
}

int CRecordingFileBase::finalizeRecfile(const zelserial_t& serial)
{
    if (!isOpen())
        return 0;
    unsigned char au8Key[RecordingFileChecksum::KEY_SIZE] = {};
    try
    {
        // The last bytes the digest covers.
        writeBufferToFile("\r\n\r\n");
        RecordingFileChecksum checksum;
        // Sealed before the title and the line are written, so these two are not covered. Without
        // a key nothing is sealed, and the file ends with the blank lines.
        const bool bSealed = createsalt(serial, au8Key) && checksum.finalizeAndEncrypt(m_Sha, au8Key);
        OPENSSL_cleanse(au8Key, sizeof(au8Key));
        if (!bSealed)
            return 0;
        writeBufferToFile(m_pszChecksumTitle);
        // One tab, the text, a line feed and a terminator make TEXT_LENGTH + 3. The encoder gets
        // one byte beyond the text for its own terminator, which the line feed then replaces.
        char szLine[RecordingFileChecksum::TEXT_LENGTH + 3] = {'\t'};
        const unsigned length = checksum.encodeEncryptedState(szLine + 1, RecordingFileChecksum::TEXT_LENGTH + 1);
        szLine[1 + length] = '\n';
        szLine[2 + length] = '\0';
        writeBufferToFile(szLine);
        return length == RecordingFileChecksum::TEXT_LENGTH ? 1 : 0;
    }
    catch (const CWrittenBytesException&)
    {
        OPENSSL_cleanse(au8Key, sizeof(au8Key));
        return 0;
    }
}
}  // namespace Qor_Engine
