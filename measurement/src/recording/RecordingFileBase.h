#pragma once
// The base of every tab-separated text log and report: a CFileCtrl with its
// file type, a running SHA-256 fed by every byte written, the common header
// rows and the closing checksum section.
//
// Section writers return 1 on success and 0 on failure. A short write throws
// CWrittenBytesException inside a writer, which catches it; the bytes written
// before stay in the file. With no file open every writer returns 0 and
// touches nothing. Recording thread only.

#include "Payloads/RecordingSetup.h"
#include "ValueSets/MeasFunction.h"
#include "codec/SHA256.h"
#include "recording/FileCtrl.h"
#include "recording/RecordingFileTexts.h"

#include <exception>
#include <string>
#include <sys/types.h>

namespace Qor_Engine
{
class CWrittenBytesException : public std::exception
{
public:
    explicit CWrittenBytesException(std::string strText) : m_strText(std::move(strText)) {}
    const char* what() const noexcept override { return m_strText.c_str(); }

private:
    std::string m_strText;
};

// The instrument's serial number: at most 16 characters, not terminated
// when it fills the field.
using zelserial_t = char[16];

class CRecordingFileBase : public CFileCtrl, public CRecordingFileTexts
{
public:
    enum EFileType : int
    {
        FILE_TYPE_GENERAL = 0,
        FILE_TYPE_LOG = 1,
        FILE_TYPE_REPORT = 2,
    };
    static constexpr const char* m_pszCRLF = "\r\n";
    static constexpr const char* m_pszUndefValue = "     -.-";
    static constexpr const char* m_pszRTUndefValue = "-.--";
    // Marks in level names where a gliding time or percentile goes.
    static constexpr char m_insertMarker = static_cast<char>(0xA7);
    static constexpr const char* WRITTEN_BYTES_TEXT = "Number of written bytes to file was not as expected";
    // writeRecfileTimeSection: the start in UTC.
    static constexpr unsigned TIME_IN_UTC = 0x100;

    explicit CRecordingFileBase(EFileType eType) : m_eFileType(eType) {}

    static const char* __getFileTypeName(int iType);
    EFileType fileType() const { return m_eFileType; }

    std::string getFileNameExtension() const override { return "txt"; }
    // The file control's open; a new file starts a new hash.
    bool openFile(const CRecordingPathSetup::SData& setup, unsigned flags) override;

    // Hashes the bytes and writes them in one call; what write returned.
    ssize_t write(const void* pData, unsigned length);
    // The whole text through write; throws CWrittenBytesException when the
    // write was short. The bytes written.
    unsigned writeBufferToFile(const char* pszText);
    unsigned writeBufferToFile(const std::string& strText);

    int writeRecfileMainTitle(const char* pszTitle);
    // "key value\r\n", cut at 254 characters. Throws like writeBufferToFile.
    int writeSetupKeyValuePair(const char* pszKey, const char* pszValue);
    // The configuration name, or the function's standard name when it is
    // empty or starts with a blank; cut at its first "{".
    static void getCurrentConfigName(CString::SData& name, CMeasFunction::Enum eFunction,
                                     const CRecordingGeneralSetup::SData& general);
    int writeCurrentConfigValuePair(const CRecordingPathSetup::SData& path, const CRecordingGeneralSetup::SData& general);
    // "%.1f dB", "-.- dB" for the undefined level; the comma replaces the
    // point when asked. The text's length.
    static unsigned getValueString(float f32Value, bool bComma, char* pszText, unsigned size);
    int writeNotAvailableInRepeatModeLine();
    static void setDeviceName(const CString::SData& name);
    static const char* deviceName() { return m_szDeviceName; }

    // Header rows shared by the writers.
    virtual int writeRecfileTimeSection(const CRecordingGeneralSetup::SData& general, unsigned flags);
    virtual int writeRecfileHwCfgSectionDeviceInfo(const CRecordingHwsetup::SData& hw);
    virtual int writeRecfileHwCfgSectionMicTypeAndStatus(const CRecordingHwsetup::SData& hw, bool bComma);
    virtual int writeRecfileHwCfgSectionTimezone(const CRecordingGeneralSetup::SData& general);

    // Appends the checksum section; the caller closes the file.
    virtual int finalizeRecfile(const CRecordingHwsetup::SData& hw);
    virtual int finalizeRecfile(const zelserial_t& serial);
    // The 32-byte cipher key of the checksum section; false when the
    // protected secret is not to be had.
    static bool createsalt(const zelserial_t& serial, unsigned char* pKey);

    // "Maker Model", or "unknown" for maker 0 with model 0.
    static std::string micTypeText(uint32_t u32Maker, uint32_t u32Model);

protected:
    // A formatted row through writeBufferToFile; rows longer than limit are cut.
    int writeFormatted(std::size_t limit, const char* pszFormat, ...) __attribute__((format(printf, 3, 4)));

    SHA256 m_Sha;

private:
    EFileType m_eFileType;
    static char m_szDeviceName[116];
};
}  // namespace Qor_Engine
