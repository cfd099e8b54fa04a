#pragma once
// The STIPA ambient-noise files read back: the list of a project's
// "STIPA-Ambient-Noise" folder ten names at a time for the displays, and the
// reader of a chosen file, either the text format of the export or the
// binary form ("AMNS", version 100, seven levels 8 kHz first).
//
// Recording thread only.

#include "Payloads/StipaRecords.h"
#include "explorer/ScrollList.h"
#include "threads/StdMsg.h"

#include <array>
#include <cstdint>
#include <exception>
#include <string>

namespace Qor_Engine
{
class CAmbientNoiseParserException : public std::exception
{
public:
    enum EError : uint32_t
    {
        COULD_NOT_OPEN_FILE = 0,
        INVALID_FILE_NAME = 1,
        INVALID_FILE_FORMAT = 2,
        UNSUPPORTED_FILE_VERSION = 3,
        MISSING_NEW_LINE = 4,
        INVALID_SPECTRUM_VALUE = 5,
        ERROR_N = 6,
    };
    static const char* const m_ErrorTextTable[ERROR_N];

    explicit CAmbientNoiseParserException(EError eError) : m_eError(eError) {}
    const char* what() const noexcept override { return m_ErrorTextTable[m_eError]; }
    EError error() const { return m_eError; }

private:
    EError m_eError;
};

class CStipaANParser
{
public:
    static constexpr std::size_t BUFFER_SIZE = 1024;
    static constexpr float MIN_LEVEL_DB = -50.0f;
    static constexpr float MAX_LEVEL_DB = 200.0f;
    static constexpr uint32_t BINARY_VERSION = 100;
    // Magic, version and seven levels.
    static constexpr std::size_t BINARY_SIZE = 36;

    // Reads and parses the file (a system path); throws
    // CAmbientNoiseParserException.
    explicit CStipaANParser(const std::string& strPath);

    const CStipaAmbientNoiseSpectrum::SData& spectrum() const { return m_Spectrum; }

    static bool isTextFile(const std::string& strPath);
    // Ends the line at its first CR (with a following LF) or LF; the start
    // of the next line.
    static char* terminateAndGetNextLine(char* pszText);
    static bool isNumberString(const char* pszText);
    static float extractFloatValue(const char* pszText);

private:
    std::size_t readDataFromFile(const std::string& strPath, char* pBuffer, std::size_t size);
    void parseTextFile(char* pszBuffer);
    void parseBinaryFile(const char* pBuffer, std::size_t u32Read);

    CStipaAmbientNoiseSpectrum::SData m_Spectrum{};
};

class CStipaANImportList : public CScrollList
{
public:
    static constexpr uint32_t ENTRIES_PER_PAGE = CStipaAmbientNoiseEntriesList::ENTRIES_N;
    static constexpr unsigned SCAN_FLAGS = 49;  // no ".", "..": folders and files of the suffix list

    CStipaANImportList();

    // STIPA_AMBIENT_NOISE_IMPORT, STIPA_AMBIENT_NOISE_LIST_SCROLL_IDX,
    // STIPA_AMBIENT_NOISE_SELECTED.
    void onImportListTrigger(const CStdMsg& msg);
    void onScrollImportList(const CStdMsg& msg);
    void onSelectEntry(const CStdMsg& msg);

    void resetList() override;
    void fillListEnries(CStipaAmbientNoiseEntriesList::SData& list);
    void sendVirtualListToUi();

    const std::string& listedFolder() const { return m_strFolder; }

private:
    std::string m_strFolder;  // a system path
};
}  // namespace Qor_Engine
