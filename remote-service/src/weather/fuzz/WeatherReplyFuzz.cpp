// libFuzzer target: every input is what a weather station sent in reply to a
// query, taken apart and translated as the weather thread does: an SDI-12
// data reply, the rows of Vaisala's ASCII protocol (the data groups and the
// factory row), and the binary sample frame of the LCJ Capteurs anemometer
// averaged into a result. The first byte picks the station's kind; the rest
// is the reply. The stations hang on a serial line the instrument does not
// control.

#include "weather/DlgAveraging.h"
#include "weather/SensorParser.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace
{
using namespace Qor_Engine;
using Parser = ZeSensorParser;

void sdi12(std::string_view reply)
{
    Parser::PARSED_ROW_DATA parsed;
    if (!Parser::parseSdi12Response(reply, parsed))
        return;
    CWeatherWindDataValues::SData wind{};
    CWeatherPtuDataValues::SData ptu{};
    CWeatherPrecipitationDataValues::SData precipitation{};
    (void)Parser::translateSdi12Wind(parsed, wind);
    (void)Parser::translateSdi12Ptu(parsed, ptu);
    (void)Parser::translateSdi12Precipitation(parsed, precipitation);
}

void ascii(std::string_view reply, bool bImperial)
{
    Parser::PARSED_ROW_DATA parsed;
    if (!Parser::parseParamResponse(reply, parsed))
        return;
    const Parser::SUnitLetters letters = bImperial ? Parser::SUnitLetters{'F', 'P', 'H', 'I'} : Parser::METRIC_LETTERS;
    CWeatherWindDataValues::SData wind{};
    CWeatherPtuDataValues::SData ptu{};
    CWeatherPrecipitationDataValues::SData precipitation{};
    (void)Parser::translateWindGroup(parsed, wind);
    (void)Parser::translatePtuGroup(parsed, letters, ptu);
    (void)Parser::translatePrecipitationGroup(parsed, letters, precipitation);
    (void)Parser::translateFactorySerial(parsed);
}

// As the anemometer's query: the frame from its first preamble on, added to
// the interval's samples only when it is valid.
void dlg(const uint8_t* pData, std::size_t uSize, bool bRain)
{
    CIntermediateDataBuffer buffer;
    buffer.setType(bRain ? CWeatherSensorType::LCJ_CAPTEURS_DLG_RAIN : CWeatherSensorType::LCJ_CAPTEURS_DLG);
    const std::size_t at = DlgFrame::findPreamble(pData, uSize);
    const uint8_t* pFrame = pData + at;
    const std::size_t length = uSize - at;
    (void)DlgFrame::expectedLength(pFrame, length);
    if (DlgFrame::isValid(pFrame, length))
        buffer.addFrame(pFrame, length);
    CSensorWeatherData::SData entry{};
    buffer.getWeatherData(entry);
    buffer.writeLastResults(entry);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    if (uSize == 0)
        return 0;
    const uint8_t u8Kind = pData[0];
    ++pData;
    --uSize;
    const std::string_view reply(reinterpret_cast<const char*>(pData), uSize);
    switch (u8Kind % 3)
    {
    case 0:
        sdi12(reply);
        break;
    case 1:
        ascii(reply, (u8Kind & 0x80) != 0);
        break;
    default:
        dlg(pData, uSize, (u8Kind & 0x80) != 0);
        break;
    }
    return 0;
}
