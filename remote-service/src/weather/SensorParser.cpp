/*
 * Cuts station replies into items and turns the items into the numbers of the weather records. Two
 * splitters fill the same structure: SDI-12 replies are cut at the signs into a single row,
 * parameter replies at commas and line ends into several. The SDI-12 translators then take items
 * by position, the group translators by row head and key. Items are views into the reply, so the
 * reply has to outlive the parsed data.
 */
#include "weather/SensorParser.h"

#include <charconv>
#include <cstring>

namespace Qor_Engine
{
namespace
{
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Copies a number item into the bounded buffer, checking every character.
// The text without a leading "+", or false.
bool copyNumber(std::string_view item, bool bDecimal, bool bSigned, char (&aBuffer)[ZeSensorParser::NUMBER_BUFFER_SIZE + 1],
                std::size_t& length)
{
    if (item.empty() || item.size() > ZeSensorParser::NUMBER_BUFFER_SIZE)
        return false;
    length = 0;
    bool bDigits = false;
    for (std::size_t i = 0; i < item.size(); ++i)
    {
        const char c = item[i];
        // A sign is accepted as the first character alone, and a minus just for signed numbers:
        // "+236" becomes "236", while "-5" is refused for an unsigned value.
        const bool bSign = i == 0 && (c == '+' || (c == '-' && bSigned));
        if (isDigit(c))
            bDigits = true;
        else if (!bSign && !(c == '.' && bDecimal))
            return false;
        // from_chars takes no "+".
        if (c != '+')
            aBuffer[length++] = c;
    }
    aBuffer[length] = '\0';
    // Refuses a lone "+" or ".". Text such as "1.2.3" passes here, and the callers catch it
    // because from_chars stops before its end.
    return bDigits;
}

// "Dn=236D": the text between the "=" and the unit letter.
std::string_view valueOf(std::string_view item)
{
    // Three characters go at the front and one at the back: "Dn=236D" has 7, so 3 are taken from
    // position 3, "236". Call it after hasKeyShape has accepted the item, or the length could
    // wrap.
    return item.substr(3, item.size() - 4);
}

bool hasKeyShape(std::string_view item)
{
    // Five characters are the least that leave a value: two for the key, the "=", one digit and
    // the unit.
    return item.size() >= 5 && item[2] == '=';
}
}  // namespace

std::string_view ZeSensorParser::PARSED_ROW_DATA::item(unsigned uIndex) const
{
    // An index out of range gives an empty view, which the number translations refuse, so callers
    // need no check of their own.
    if (uIndex >= uItems || pszText == nullptr)
        return {};
    return {pszText + aItems[uIndex].u16Offset, aItems[uIndex].u16Length};
}

bool ZeSensorParser::addItem(PARSED_ROW_DATA& parsed, std::size_t begin, std::size_t end)
{
    if (parsed.uItems >= MAX_ITEMS)
        return false;
    parsed.aItems[parsed.uItems++] = {static_cast<uint16_t>(begin), static_cast<uint16_t>(end - begin)};
    return true;
}

bool ZeSensorParser::parseSdi12Response(std::string_view reply, PARSED_ROW_DATA& parsed)
{
    parsed = PARSED_ROW_DATA{};
    // The offsets are 16 bits wide; no station reply comes near.
    if (reply.size() > UINT16_MAX)
        return false;
    parsed.pszText = reply.data();
    parsed.length = reply.size();
    std::size_t end = reply.find_first_of("\r\n");
    if (end == std::string_view::npos)
        end = reply.size();
    if (end == 0)
        return false;
    std::size_t begin = 0;
    // Starts at 1 because the first item is the address. A sign begins the next item and stays
    // part of it: "0+236-1.5" gives "0", "+236" and "-1.5".
    for (std::size_t i = 1; i < end; ++i)
    {
        if (reply[i] == '+' || reply[i] == '-')
        {
            // A reply with too many items is refused as a whole rather than cut short.
            if (!addItem(parsed, begin, i))
                return false;
            begin = i;
        }
    }
    if (!addItem(parsed, begin, end))
        return false;
    parsed.aRows[0] = {0, static_cast<uint16_t>(parsed.uItems)};
    parsed.uRows = 1;
    return true;
}

bool ZeSensorParser::parseParamResponse(std::string_view reply, PARSED_ROW_DATA& parsed)
{
    parsed = PARSED_ROW_DATA{};
    if (reply.size() > UINT16_MAX)
        return false;
    parsed.pszText = reply.data();
    parsed.length = reply.size();
    std::size_t itemBegin = 0;
    unsigned uRowFirst = 0;
    bool bInRow = false;
    // Runs one step past the end with a line end supplied, so that a last row without one is
    // closed too. "0R1,Dn=236D" CR LF "0R2,Ta=23.6C" gives two rows of two items, starting at
    // items 0 and 2.
    for (std::size_t i = 0; i <= reply.size(); ++i)
    {
        const char c = i < reply.size() ? reply[i] : '\n';
        if (c == ',')
        {
            if (!addItem(parsed, itemBegin, i))
                return false;
            itemBegin = i + 1;
            // Keeps the row open after a trailing comma, so "0R1," yields a second, empty item
            // instead of losing it.
            bInRow = true;
        }
        else if (c == '\r' || c == '\n')
        {
            // CR LF ends one row, not two.
            if (bInRow || i > itemBegin)
            {
                if (!addItem(parsed, itemBegin, i) || parsed.uRows >= MAX_ROWS)
                    return false;
                parsed.aRows[parsed.uRows++] = {static_cast<uint16_t>(uRowFirst),
                                                static_cast<uint16_t>(parsed.uItems - uRowFirst)};
                uRowFirst = parsed.uItems;
            }
            // After a CR the next item begins at the LF, and with bInRow false the LF finds
            // nothing to close. Blank lines vanish the same way.
            itemBegin = i + 1;
            bInRow = false;
        }
        else
        {
            bInRow = true;
        }
    }
    return parsed.uRows > 0;
}

bool ZeSensorParser::translateUInt(std::string_view item, uint32_t& u32Value)
{
    char aBuffer[NUMBER_BUFFER_SIZE + 1];
    std::size_t length = 0;
    if (!copyNumber(item, false, false, aBuffer, length))
        return false;
    uint32_t u32 = 0;
    const auto result = std::from_chars(aBuffer, aBuffer + length, u32);
    // A number too large for 32 bits, such as 4294967296, sets the error code; the pointer test
    // refuses text left over. The output is written after both tests, so a failure leaves it as it
    // was.
    if (result.ec != std::errc() || result.ptr != aBuffer + length)
        return false;
    u32Value = u32;
    return true;
}

bool ZeSensorParser::translateFloat(std::string_view item, float& fValue)
{
    char aBuffer[NUMBER_BUFFER_SIZE + 1];
    std::size_t length = 0;
    if (!copyNumber(item, true, true, aBuffer, length))
        return false;
    // from_chars keeps to the "C" form whatever the locale says.
    float f = 0.0f;
    const auto result = std::from_chars(aBuffer, aBuffer + length, f);
    if (result.ec != std::errc() || result.ptr != aBuffer + length)
        return false;
    fValue = f;
    return true;
}

bool ZeSensorParser::translateSdi12Wind(const PARSED_ROW_DATA& parsed, CWeatherWindDataValues::SData& wind)
{
    // The address, three directions and three speeds: "0+100+120+140+1.0+2.5+4.0" gives directions
    // 100, 120, 140 and speeds 1.0, 2.5, 4.0 as minimum, average and maximum.
    if (parsed.uItems != 7)
        return false;
    uint32_t au32Direction[3] = {};
    float afSpeed[3] = {};
    for (unsigned i = 0; i < 3; ++i)
    {
        // The record holds directions as signed numbers, so larger values are refused here before
        // the casts below.
        if (!translateUInt(parsed.item(1 + i), au32Direction[i]) || au32Direction[i] > INT32_MAX ||
            !translateFloat(parsed.item(4 + i), afSpeed[i]))
            return false;
    }
    // Stored after all six values have been read, so a bad reply changes nothing in the record.
    wind.DirectionMin = static_cast<int32_t>(au32Direction[0]);
    wind.DirectionAvg = static_cast<int32_t>(au32Direction[1]);
    wind.DirectionMax = static_cast<int32_t>(au32Direction[2]);
    wind.SpeedMin = afSpeed[0];
    wind.SpeedAvg = afSpeed[1];
    wind.SpeedMax = afSpeed[2];
    return true;
}

bool ZeSensorParser::translateSdi12Ptu(const PARSED_ROW_DATA& parsed, CWeatherPtuDataValues::SData& ptu)
{
    float afValue[3] = {};
    // The address, then temperature, humidity and pressure in that order.
    if (parsed.uItems != 4)
        return false;
    for (unsigned i = 0; i < 3; ++i)
        if (!translateFloat(parsed.item(1 + i), afValue[i]))
            return false;
    ptu.Temperature = afValue[0];
    ptu.RelHumidity = afValue[1];
    ptu.AirPressure = afValue[2];
    return true;
}

bool ZeSensorParser::translateSdi12Precipitation(const PARSED_ROW_DATA& parsed,
                                                 CWeatherPrecipitationDataValues::SData& precipitation)
{
    float fRain = 0.0f;
    float fHail = 0.0f;
    // The intensities are the last of three values each: "0+1.2+30+0.4+0+0+0" gives rain 0.4 and
    // hail 0. The other items are counted but not checked as numbers.
    if (parsed.uItems != 7 || !translateFloat(parsed.item(3), fRain) || !translateFloat(parsed.item(6), fHail))
        return false;
    precipitation.RainIntensity = fRain;
    precipitation.HailIntensity = fHail;
    return true;
}

int ZeSensorParser::findRow(const PARSED_ROW_DATA& parsed, std::string_view head)
{
    // The first row with this head wins, and the head must match in full.
    for (unsigned uRow = 0; uRow < parsed.uRows; ++uRow)
        if (parsed.aRows[uRow].u16Items > 0 && parsed.rowItem(uRow, 0) == head)
            return static_cast<int>(uRow);
    return -1;
}

ZeSensorParser::EGroupResult ZeSensorParser::translateWindGroup(const PARSED_ROW_DATA& parsed,
                                                                CWeatherWindDataValues::SData& wind)
{
    // A missing row is reported apart from a row that is there but cannot be used.
    const int iRow = findRow(parsed, "0R1");
    if (iRow < 0)
        return GROUP_MISSING;
    const unsigned uRow = static_cast<unsigned>(iRow);
    uint32_t au32Direction[3] = {};
    float afSpeed[3] = {};
    unsigned uTaken = 0;  // one bit per value
    for (unsigned i = 1; i < parsed.aRows[uRow].u16Items; ++i)
    {
        const std::string_view item = parsed.rowItem(uRow, i);
        if (!hasKeyShape(item))
            return GROUP_FAILED;
        // Items with other keys are passed over, though they too must have had the key shape to
        // get this far.
        if (item[0] != 'D' && item[0] != 'S')
            continue;
        // The position in this string is the array index: n is 0, m is 1 and x is 2, for minimum,
        // average and maximum.
        const char* pszKinds = "nmx";
        // strchr would find the terminator for a NUL in the reply.
        const char* pKind = item[1] != '\0' ? std::strchr(pszKinds, item[1]) : nullptr;
        if (pKind == nullptr)
            return GROUP_FAILED;
        const unsigned uKind = static_cast<unsigned>(pKind - pszKinds);
        if (item[0] == 'D')
        {
            if (!translateUInt(valueOf(item), au32Direction[uKind]) || au32Direction[uKind] > INT32_MAX)
                return GROUP_FAILED;
            uTaken |= 1u << uKind;
        }
        else
        {
            // translateFloat would accept a sign, so signed speeds are turned away first.
            if (valueOf(item).starts_with('-') || valueOf(item).starts_with('+') ||
                !translateFloat(valueOf(item), afSpeed[uKind]))
                return GROUP_FAILED;
            uTaken |= 8u << uKind;
        }
    }
    // Directions fill bits 0 to 2 and speeds bits 3 to 5. Without "Sm" the mask is 0x2F and the
    // group fails; a repeated key overwrites the earlier value.
    if (uTaken != 0x3F)
        return GROUP_FAILED;
    wind.DirectionMin = static_cast<int32_t>(au32Direction[0]);
    wind.DirectionAvg = static_cast<int32_t>(au32Direction[1]);
    wind.DirectionMax = static_cast<int32_t>(au32Direction[2]);
    wind.SpeedMin = afSpeed[0];
    wind.SpeedAvg = afSpeed[1];
    wind.SpeedMax = afSpeed[2];
    return GROUP_TRANSLATED;
}

ZeSensorParser::EGroupResult ZeSensorParser::translatePtuGroup(const PARSED_ROW_DATA& parsed,
                                                               const SUnitLetters& letters,
                                                               CWeatherPtuDataValues::SData& ptu)
{
    const int iRow = findRow(parsed, "0R2");
    if (iRow < 0)
        return GROUP_MISSING;
    const unsigned uRow = static_cast<unsigned>(iRow);
    struct SKey
    {
        const char* pszKey;
        float* pfValue;
        char cUnit;
    };
    // The pointers lead straight into the record, so unlike the wind group a GROUP_FAILED here can
    // leave some fields already changed.
    const SKey aKeys[] = {
        {"Ta", &ptu.Temperature, letters.cTemperature},
        {"Ua", &ptu.RelHumidity, letters.cHumidity},
        {"Pa", &ptu.AirPressure, letters.cPressure},
    };
    unsigned uCounted = 0;
    for (unsigned i = 1; i < parsed.aRows[uRow].u16Items; ++i)
    {
        const std::string_view item = parsed.rowItem(uRow, i);
        // A malformed item is skipped here, where the wind group would fail; it matters if one of
        // the three keys is then missing.
        if (!hasKeyShape(item))
            continue;
        for (unsigned k = 0; k < 3; ++k)
        {
            // The key is compared first, so a number is written to the field of its own key and to
            // no other.
            if (item.substr(0, 2) != aKeys[k].pszKey || !translateFloat(valueOf(item), *aKeys[k].pfValue))
                continue;
            // The unit is tested after the value is stored. With C expected, "Ta=74.5F" is written
            // but not counted, the mask ends at 0x6 and the group fails.
            if (item.back() == aKeys[k].cUnit)
                uCounted |= 1u << k;
        }
    }
    return uCounted == 0x7 ? GROUP_TRANSLATED : GROUP_FAILED;
}

ZeSensorParser::EGroupResult ZeSensorParser::translatePrecipitationGroup(
    const PARSED_ROW_DATA& parsed, const SUnitLetters& letters, CWeatherPrecipitationDataValues::SData& precipitation)
{
    const int iRow = findRow(parsed, "0R3");
    if (iRow < 0)
        return GROUP_MISSING;
    const unsigned uRow = static_cast<unsigned>(iRow);
    struct SKey
    {
        const char* pszKey;
        float* pfValue;
    };
    const SKey aKeys[] = {
        {"Ri", &precipitation.RainIntensity},
        {"Hi", &precipitation.HailIntensity},
    };
    unsigned uCounted = 0;
    for (unsigned i = 1; i < parsed.aRows[uRow].u16Items; ++i)
    {
        const std::string_view item = parsed.rowItem(uRow, i);
        if (!hasKeyShape(item))
            continue;
        for (unsigned k = 0; k < 2; ++k)
        {
            // Signed intensities are refused before the conversion, so they neither change the
            // record nor count.
            const std::string_view value = valueOf(item);
            if (item.substr(0, 2) != aKeys[k].pszKey || value.starts_with('-') || value.starts_with('+') ||
                !translateFloat(value, *aKeys[k].pfValue))
                continue;
            if (item.back() == letters.cPrecipitation)
                uCounted |= 1u << k;
        }
    }
    // Both rain and hail must have come with the expected unit letter.
    return uCounted == 0x3 ? GROUP_TRANSLATED : GROUP_FAILED;
}

std::string ZeSensorParser::translateFactorySerial(const PARSED_ROW_DATA& parsed)
{
    const int iRow = findRow(parsed, "0XF");
    if (iRow < 0)
        return {};
    const unsigned uRow = static_cast<unsigned>(iRow);
    for (unsigned i = 1; i < parsed.aRows[uRow].u16Items; ++i)
    {
        const std::string_view item = parsed.rowItem(uRow, i);
        // Keys in this row have one letter, and the value runs to the end of the item with no
        // unit: "n=A123" gives "A123". The first item of another shape ends the search, so a
        // serial behind it is not found.
        if (item.size() < 4 || item[1] != '=')
            break;
        // Returned as a string of its own, which stays valid once the reply is gone.
        if (item[0] == 'n')
            return std::string(item.substr(2));
    }
    return {};
}
}  // namespace Qor_Engine
