/*
 * Lists the ambient-noise files of a project for the displays and reads the chosen one back into a
 * spectrum. An import message checks the volume, scans the folder into m_Directory and sends the
 * first page; scrolling sends further pages from that same scan, and a selection indexes into it.
 * The chosen file goes through CStipaANParser, which does all its work in the constructor, so a
 * parser that exists holds a complete spectrum. Parse errors travel as
 * CAmbientNoiseParserException and end in a log entry and an error popup.
 */
#include "recording/StipaANImport.h"

#include "Core/ThreadAccessors.h"
#include "RuntimeEnv.h"
#include "ThreadIdsMeasurement.h"
#include "UIController/Displays.h"
#include "ZelLog.h"
#include "explorer/ExplorerBase.h"
#include "recording/StipaANExport.h"
#include "threads/MsgPayloadHeap.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace Qor_Engine
{
namespace
{
std::string textOf(const CString::SData& text)
{
    // The field may be full and without a NUL, so its size bounds the search.
    return std::string(text.String, strnlen(text.String, sizeof(text.String)));
}

// Marked noreturn so that callers need no return path after it.
[[noreturn]] void fail(CAmbientNoiseParserException::EError eError)
{
    throw CAmbientNoiseParserException(eError);
}
}  // namespace

// The order follows EError, because what() uses the error code as the index.
const char* const CAmbientNoiseParserException::m_ErrorTextTable[ERROR_N] = {
    "could not open file",      "invalid file name", "invalid file format",
    "unsupported file version", "missing new line",  "invalid spectrum value",
};

// ---------------------------------------------------------------------------
// CStipaANParser

CStipaANParser::CStipaANParser(const std::string& strPath)
{
    char acBuffer[BUFFER_SIZE];
    // Reading comes before the look at the name, so a file that cannot be opened reports that
    // error even if its name has no dot.
    const std::size_t u32Read = readDataFromFile(strPath, acBuffer, BUFFER_SIZE);
    if (isTextFile(strPath))
        parseTextFile(acBuffer);
    else
        parseBinaryFile(acBuffer, u32Read);
}

std::size_t CStipaANParser::readDataFromFile(const std::string& strPath, char* pBuffer, std::size_t size)
{
    // Binary mode hands over the bytes unchanged, which the binary format needs and which keeps CR
    // LF visible to the line splitter.
    FILE* pFile = std::fopen(RuntimeEnv::path(strPath).c_str(), "rb");
    if (pFile == nullptr)
        fail(CAmbientNoiseParserException::COULD_NOT_OPEN_FILE);
    // Room for the terminator: a file of size bytes or more reads as its
    // first size - 1.
    const std::size_t u32Read = std::fread(pBuffer, 1, size - 1, pFile);
    std::fclose(pFile);
    // The NUL is what stops the string searches of the text parser at the end of the data.
    pBuffer[u32Read] = '\0';
    return u32Read;
}

bool CStipaANParser::isTextFile(const std::string& strPath)
{
    const std::size_t u32Dot = strPath.rfind('.');
    if (u32Dot == std::string::npos)
        fail(CAmbientNoiseParserException::INVALID_FILE_NAME);
    // The comparison is case-sensitive: "a.txt" is text, while "a.TXT" goes to the binary parser.
    return strPath.compare(u32Dot, std::string::npos, ".txt") == 0;
}

char* CStipaANParser::terminateAndGetNextLine(char* pszText)
{
    char* pCr = std::strchr(pszText, '\r');
    if (pCr != nullptr)
    {
        *pCr = '\0';
        // CR LF is skipped as one line end; otherwise the LF would show up as an empty line of its
        // own.
        return pCr[1] == '\n' ? pCr + 2 : pCr + 1;
    }
    char* pLf = std::strchr(pszText, '\n');
    if (pLf == nullptr)
        fail(CAmbientNoiseParserException::MISSING_NEW_LINE);
    *pLf = '\0';
    return pLf + 1;
}

bool CStipaANParser::isNumberString(const char* pszText)
{
    // isdigit is undefined for negative values other than EOF, hence the cast for bytes above 127.
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (digit(pszText[0]))
        return true;
    if (pszText[0] == '.' && digit(pszText[1]))
        return true;
    if (pszText[0] == '-' && digit(pszText[1]))
        return true;
    // Only the start is looked at: "45.3", ".5", "-3" and "-.5" pass, while "+5", "nan" and an
    // empty string do not.
    return pszText[0] == '-' && pszText[1] == '.' && digit(pszText[2]);
}

float CStipaANParser::extractFloatValue(const char* pszText)
{
    const char* pSpace = std::strchr(pszText, ' ');
    // The value ends at the first space, so "45.3 # dB, 125 Hz" yields "45.3"; without a space the
    // whole line is taken.
    const std::string strValue(pszText, pSpace != nullptr ? static_cast<std::size_t>(pSpace - pszText)
                                                          : std::strlen(pszText));
    if (!isNumberString(strValue.c_str()))
        fail(CAmbientNoiseParserException::INVALID_SPECTRUM_VALUE);
    std::istringstream in(strValue);
    // The classic locale fixes the decimal point, whatever global locale the process has set.
    in.imbue(std::locale::classic());
    float f32Value = 0.0f;
    in >> f32Value;
    if (!std::isfinite(f32Value))
        fail(CAmbientNoiseParserException::INVALID_SPECTRUM_VALUE);
    // Levels outside the range are pulled to its ends rather than refused: 250 becomes 200 and -80
    // becomes -50.
    return std::min(std::max(f32Value, MIN_LEVEL_DB), MAX_LEVEL_DB);
}

void CStipaANParser::parseTextFile(char* pszBuffer)
{
    char* pszLine = pszBuffer;
    // The next line's start has to be fetched before the comparison, since this call also writes
    // the NUL that ends the current line.
    char* pszNext = terminateAndGetNextLine(pszLine);
    if (std::strcmp(pszLine, "STIPA-Ambient-Noise") != 0)
        fail(CAmbientNoiseParserException::INVALID_FILE_FORMAT);
    pszLine = pszNext;
    pszNext = terminateAndGetNextLine(pszLine);
    // Only the first two characters are compared; the rest of the version line is ignored.
    if (std::strncmp(pszLine, "V1", 2) != 0)
        fail(CAmbientNoiseParserException::UNSUPPORTED_FILE_VERSION);
    for (unsigned i = 0; i < STIPA_BANDS_N; ++i)
    {
        pszLine = pszNext;
        // The last value may end the file without a line end.
        if (i + 1 < STIPA_BANDS_N || std::strpbrk(pszLine, "\r\n") != nullptr)
            pszNext = terminateAndGetNextLine(pszLine);
        m_Spectrum.Bands[i] = extractFloatValue(pszLine);
    }
    // Neither file format carries this level, so it is set to zero in both parsers.
    m_Spectrum.LAeq = 0.0f;
}

void CStipaANParser::parseBinaryFile(const char* pBuffer, std::size_t u32Read)
{
    // A file too short for its seven levels is no ambient-noise file.
    if (u32Read < BINARY_SIZE || std::memcmp(pBuffer, "AMNS", 4) != 0)
        fail(CAmbientNoiseParserException::INVALID_FILE_FORMAT);
    uint32_t u32Version = 0;
    // The version lies right behind the four magic bytes; the copy avoids an unaligned read from
    // the char buffer.
    std::memcpy(&u32Version, pBuffer + 4, sizeof(u32Version));
    if (u32Version != BINARY_VERSION)
        fail(CAmbientNoiseParserException::UNSUPPORTED_FILE_VERSION);
    for (unsigned i = 0; i < STIPA_BANDS_N; ++i)
    {
        float f32Level = 0.0f;
        // The file holds 8 kHz first and Bands 125 Hz first, so the order is turned round: band 0
        // is read at 8 + 4 * 6 = 32 and band 6 at 8. The last read ends at byte 36, which is
        // BINARY_SIZE.
        std::memcpy(&f32Level, pBuffer + 8 + 4 * (STIPA_BANDS_N - 1 - i), sizeof(f32Level));
        // Not clamped, as the format has it; but a level that is no number
        // would make every corrected index meaningless.
        if (!std::isfinite(f32Level))
            fail(CAmbientNoiseParserException::INVALID_SPECTRUM_VALUE);
        m_Spectrum.Bands[i] = f32Level;
    }
    m_Spectrum.LAeq = 0.0f;
}

// ---------------------------------------------------------------------------
// CStipaANImportList

CStipaANImportList::CStipaANImportList() : CScrollList(REC) {}

void CStipaANImportList::resetList()
{
    CScrollList::resetList();
}

void CStipaANImportList::fillListEnries(CStipaAmbientNoiseEntriesList::SData& list)
{
    // Clears the rows that a short page leaves unfilled.
    std::memset(&list, 0, sizeof(list));
    const auto u32Total = static_cast<uint32_t>(m_Directory.count());
    uint32_t u32First = m_u32FirstVisibleIndex;
    uint32_t u32Count = ENTRIES_PER_PAGE;
    // The wanted start may come straight from a scroll message, so it is adjusted to the number of
    // entries before it is stored and used as an index.
    validateAndAdjustScrollSizes(u32First, u32Count, u32Total);
    m_u32FirstVisibleIndex = u32First;
    list.NumOfAllEntries = u32Total;
    list.ViewPanStart = static_cast<int32_t>(u32First);
    // The stop is inclusive: a start of 20 with 10 rows gives 29. With no rows it lies one below
    // the start.
    list.ViewPanStop = static_cast<int32_t>(u32First + u32Count) - 1;
    for (uint32_t i = 0; i < u32Count; ++i)
        CExplorerBase::copyString(m_Directory[u32First + i].m_szName, &list.ListOfEntries[i].Name, 0);
}

void CStipaANImportList::sendVirtualListToUi()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CStipaAmbientNoiseEntriesList::SData));
    auto* pList = static_cast<CStipaAmbientNoiseEntriesList::SData*>(h.dataptr());
    if (pList == nullptr)
        return;
    fillListEnries(*pList);
    CStdMsg msg(CParams::STIPA_AMBIENT_NOISE_LIST, REC, h);
    msg.setClient(0);
    Displays().sendToClient(msg);
}

void CStipaANImportList::onImportListTrigger(const CStdMsg& msg)
{
    const void* p = msg.hasPayload() ? msg.hheapobj().dataptr() : nullptr;
    // A message without a payload, or with one smaller than the record, is dropped before the copy
    // below could read past its end.
    if (p == nullptr || msg.hheapobj().getAllocatedSize() < sizeof(CStipaAmbientNoiseImport::SData))
        return;
    CStipaAmbientNoiseImport::SData data;
    std::memcpy(&data, p, sizeof(data));
    try
    {
        const std::string strVolume = textOf(data.DrivePath);
        CStipaANExport::checkVolume(strVolume);
        m_strFolder = stipaAmbientNoiseFolder(strVolume, textOf(data.ImportFolder));
        // A suffix list ends with an empty name: the literal's own NUL adds it.
        if (!m_Directory.scandir(RuntimeEnv::path(m_strFolder), SCAN_FLAGS, ".txt\0"))
            throw CFileSystemException("Error while scanning directory");
        sendVirtualListToUi();
    }
    catch (const CFileSystemException& ex)
    {
        ZEL_LOG(ERROR, "Error while creating STIPA ambient noise list: %s", ex.what());
    }
}

void CStipaANImportList::onScrollImportList(const CStdMsg& msg)
{
    m_u32FirstVisibleIndex = msg.getUInt();
    sendVirtualListToUi();
}

void CStipaANImportList::onSelectEntry(const CStdMsg& msg)
{
    const uint32_t u32Index = msg.getUInt();
    // The index counts through the whole scanned list, not the visible page, and is checked
    // because it comes from the message.
    if (u32Index >= m_Directory.count())
        return;
    const std::string strPath = m_strFolder + "/" + m_Directory[u32Index].m_szName;
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CStipaAmbientNoiseSpectrum::SData));
    if (h.dataptr() == nullptr)
        return;
    try
    {
        // The constructor throws on a bad file, so the payload is filled and sent only after a
        // complete parse.
        const CStipaANParser parser(strPath);
        std::memcpy(h.dataptr(), &parser.spectrum(), sizeof(CStipaAmbientNoiseSpectrum::SData));
        CStdMsg spectrum(CParams::STIPA_AN_SET_SPECTRUM, REC, h);
        ICommQSCore()->send(spectrum);
    }
    catch (const CAmbientNoiseParserException& ex)
    {
        ZEL_LOG(ERROR, "Error while parsing STIPA ambient noise file: %s", ex.what());
        // No message carries the block on this path, so it is released here.
        h.free();
        CStdMsg trigger(CParams::STIPA_TRIGGER_IMPORT_ERROR_POPUP, REC, 0u);
        ICommQSCore()->send(trigger);
    }
}
}  // namespace Qor_Engine
