/*
 * Takes a measurement name apart from its right end, because the prefix may contain underscores of
 * its own while index, function and date may not. The constructor runs the four steps in turn, and
 * each finds its field by counting underscores from the right. The first step that fails throws
 * out of the constructor, so an object exists only when every part was read.
 */
#include "Core/Recording/MeasNameParser.h"

#include "files/FileName.h"
#include "time/SystemTime.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace Qor_Engine
{
namespace
{
std::size_t countOf(const std::string& strText, char c)
{
    return static_cast<std::size_t>(std::count(strText.begin(), strText.end(), c));
}

// The part of the text before the first '_' (the whole text without one).
std::string firstField(const std::string& strText)
{
    return strText.substr(0, strText.find('_'));
}

bool isDigits(const std::string& strText)
{
    // Empty text is no number, so a name that ends in '_' is refused. The cast matters because
    // isdigit is undefined for negative char values.
    return !strText.empty() && std::all_of(strText.begin(), strText.end(),
                                           [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}
}  // namespace

CMeasNameException::CMeasNameException(const char* pszMessage, const std::string& strOffending)
    : m_strText(std::string(pszMessage) + " '" + strOffending + "'")
{
    // The cut falls at the end, so the message survives and only the offending text is shortened.
    if (m_strText.size() > MAX_TEXT)
        m_strText.resize(MAX_TEXT);
}

CMeasNameParser::CMeasNameParser(const char* pszName)
{
    // Null becomes an empty name, which parseIndex refuses because it has no '_'.
    const std::string strName = pszName != nullptr ? pszName : "";
    parseIndex(strName);
    parseFunction(strName);
    parseDate(strName);
    parsePrefix(strName);
}

void CMeasNameParser::parseIndex(const std::string& strName)
{
    if (countOf(strName, '_') < 1)
        throw CMeasNameException("Could not find '_' in", strName);
    const std::string strIndex = getStrAfterNthCharOccurFromRight(strName, '_', 1);
    if (strIndex.size() > MAX_INDEX_DIGITS)
        throw CMeasNameException("found too many digits in", strIndex);
    if (!isDigits(strIndex))
        throw CMeasNameException("expected digit string but found", strIndex);
    m_u32Index = static_cast<uint32_t>(std::stoull(strIndex));
    // The width is kept apart because the number loses its leading zeros: "0007" gives index 7 and
    // 4 digits.
    m_u32Digits = static_cast<uint32_t>(strIndex.size());
}

void CMeasNameParser::parseFunction(const std::string& strName)
{
    if (countOf(strName, '_') < 2)
        throw CMeasNameException("Measurement function in file name: could not find two '_' in", strName);
    // From "Hall_2024-03-15_FUNC_0007" the text after the second '_' from the right is
    // "FUNC_0007", and its first field is "FUNC".
    const std::string strFunction =
        firstField(getStrAfterNthCharOccurFromRight(strName, '_', 2)).substr(0, MAX_FUNCTION_CHARS);
    // The position in the table becomes the enum value, so the table must keep the order of the
    // enum. The comparison is exact, upper and lower case included.
    for (unsigned u = 0; u < CMeasFunction::ENUM_N; ++u)
        if (strFunction == CMeasFunction::m_pi8ReportTextTable[u])
        {
            m_eFunction = static_cast<CMeasFunction::Enum>(u);
            return;
        }
    throw CMeasNameException("Could not find a valid measurement function name in", strFunction);
}

void CMeasNameParser::parseDate(const std::string& strName)
{
    const std::string strDate = firstField(getStrAfterNthCharOccurFromRight(strName, '_', 3));
    // Digits where the date has them, or the date is not found.
    const bool bDate = strDate.size() >= 10 && strDate[4] == '-' && strDate[7] == '-' &&
                       isDigits(strDate.substr(0, 4)) && isDigits(strDate.substr(5, 2)) &&
                       isDigits(strDate.substr(8, 2));
    if (!bDate)
        throw CMeasNameException("Date in File Name: could not find two '-' in", strDate);
    const std::string strYear = strDate.substr(0, 4);
    const std::string strMonth = strDate.substr(5, 2);
    const std::string strDay = strDate.substr(8, 2);
    // tm counts years from 1900 and months from 0: 2024-03-15 becomes 124, 2 and 15.
    tm day{};
    day.tm_year = std::stoi(strYear) - 1900;
    day.tm_mon = std::stoi(strMonth) - 1;
    day.tm_mday = std::stoi(strDay);
    day.tm_hour = 12;
    // Noon of that day as local time, turned into UTC with the offset of
    // today, as the instrument shows its names.
    const int64_t i64NoonAsUtc = static_cast<int64_t>(timegm(&day));
    // With an offset of 3600 s, noon on 2024-03-15 is 1710504000 s read as UTC and 1710500400000
    // ms as the result. Noon lies far enough from both midnights that an hour of summer time more
    // or less leaves the calendar day unchanged.
    const long lOffset = CSystemTime::getUtcOffset(static_cast<int64_t>(std::time(nullptr)));
    m_i64CreationTime = (i64NoonAsUtc - lOffset) * 1000;
}

void CMeasNameParser::parsePrefix(const std::string& strName)
{
    // With fewer than three underscores nothing stands before the date; the prefix is empty, which
    // is no error.
    if (countOf(strName, '_') < 3)
    {
        m_strPrefix.clear();
        return;
    }
    // For "My_Hall_2024-03-15_FUNC_0007" the rest has 20 of the 28 characters; 28 - 20 - 1 leaves
    // the 7 of "My_Hall".
    const std::string strRest = getStrAfterNthCharOccurFromRight(strName, '_', 3);
    // Without the separator before the date.
    m_strPrefix = strName.substr(0, strName.size() - strRest.size() - 1).substr(0, MAX_PREFIX_CHARS);
}
}  // namespace Qor_Engine
