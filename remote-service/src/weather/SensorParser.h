#pragma once
// The replies of the weather stations, taken apart without any I/O: SDI-12
// data replies ("0+236+240+246+0.5+0.7+0.9") and the rows of Vaisala's ASCII
// protocol ("0R2,Ta=23.4C,Ua=45.2P,Pa=1013.2H"). Whatever a station sends is
// outside input: every item is checked before a number is taken from it.

#include "Payloads/WeatherRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Qor_Engine
{
class ZeSensorParser
{
public:
    static constexpr unsigned MAX_ITEMS = 64;
    static constexpr unsigned MAX_ROWS = 4;
    // The longest item taken as a number.
    static constexpr std::size_t NUMBER_BUFFER_SIZE = 35;

    // Items and rows found in one reply; views into the reply's text, which
    // must outlive it.
    struct PARSED_ROW_DATA
    {
        struct SItem
        {
            uint16_t u16Offset;
            uint16_t u16Length;
        };
        struct SRow
        {
            uint16_t u16FirstItem;
            uint16_t u16Items;
        };
        const char* pszText = nullptr;
        std::size_t length = 0;
        SItem aItems[MAX_ITEMS] = {};
        unsigned uItems = 0;
        SRow aRows[MAX_ROWS] = {};
        unsigned uRows = 0;

        std::string_view item(unsigned uIndex) const;
        std::string_view rowItem(unsigned uRow, unsigned uIndex) const { return item(aRows[uRow].u16FirstItem + uIndex); }
    };

    // An SDI-12 reply up to its first CR or LF: an item begins at the first
    // character and at every "+" or "-". False without items or with more
    // than MAX_ITEMS.
    static bool parseSdi12Response(std::string_view reply, PARSED_ROW_DATA& parsed);
    // An ASCII reply: items separated by ",", rows ended by CR or LF. False
    // without rows, or with more than MAX_ITEMS items or MAX_ROWS rows.
    static bool parseParamResponse(std::string_view reply, PARSED_ROW_DATA& parsed);

    // Digits, with a sign only in front (and for the float one "."), at most
    // NUMBER_BUFFER_SIZE characters; anything else fails and leaves the value.
    static bool translateUInt(std::string_view item, uint32_t& u32Value);
    static bool translateFloat(std::string_view item, float& fValue);

    // SDI-12 data replies: wind (7 items: address, direction minimum,
    // average, maximum, speed minimum, average, maximum), PTU (4 items:
    // address, temperature, humidity, pressure) and precipitation (7 items;
    // rain intensity third, hail intensity sixth). The values are written
    // only when the whole reply translates.
    static bool translateSdi12Wind(const PARSED_ROW_DATA& parsed, CWeatherWindDataValues::SData& wind);
    static bool translateSdi12Ptu(const PARSED_ROW_DATA& parsed, CWeatherPtuDataValues::SData& ptu);
    static bool translateSdi12Precipitation(const PARSED_ROW_DATA& parsed,
                                            CWeatherPrecipitationDataValues::SData& precipitation);

    // The unit letters a configured station puts behind its values.
    struct SUnitLetters
    {
        char cTemperature;    // "C" (or "F")
        char cHumidity;       // "P"
        char cPressure;       // "H"
        char cPrecipitation;  // "M" (or "I")
    };
    static constexpr SUnitLetters METRIC_LETTERS = {'C', 'P', 'H', 'M'};

    // The row of one data group of an ASCII reply ("0R1" wind, "0R2" PTU,
    // "0R3" precipitation). Wind values are written only when all six were
    // taken; PTU and precipitation values are written as they are found and
    // count only with the expected unit letter.
    enum EGroupResult : uint32_t
    {
        GROUP_TRANSLATED = 0,
        GROUP_FAILED = 1,
        GROUP_MISSING = 2,  // no row with the group's head
    };
    static EGroupResult translateWindGroup(const PARSED_ROW_DATA& parsed, CWeatherWindDataValues::SData& wind);
    static EGroupResult translatePtuGroup(const PARSED_ROW_DATA& parsed, const SUnitLetters& letters,
                                          CWeatherPtuDataValues::SData& ptu);
    static EGroupResult translatePrecipitationGroup(const PARSED_ROW_DATA& parsed, const SUnitLetters& letters,
                                                    CWeatherPrecipitationDataValues::SData& precipitation);
    // The "n=" item of the factory row ("0XF,...,n=A1234567,..."); empty
    // when there is none.
    static std::string translateFactorySerial(const PARSED_ROW_DATA& parsed);

private:
    static bool addItem(PARSED_ROW_DATA& parsed, std::size_t begin, std::size_t end);
    // The index of the first row whose head is exactly the text; -1 if none.
    static int findRow(const PARSED_ROW_DATA& parsed, std::string_view head);
};
}  // namespace Qor_Engine
