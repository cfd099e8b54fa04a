#include "recording/NMStreamFile.h"

#include <cmath>
#include <cstdio>

namespace Qor_Engine
{
namespace NMRecFileTypes
{
namespace
{
constexpr unsigned DESCR_FILE_OFFSET = 2096;
// Older layouts lack the two words at description offsets 12 and 16.
constexpr unsigned OLD_MOVE_FROM = 2108;
constexpr unsigned OLD_MOVE_TO = 2116;
constexpr unsigned OLD_MOVE_BYTES = 1276;
// The 768 layout held 128 signal ids; the fields behind them move to where
// the 256-entry list of the 1280 layout ends.
constexpr unsigned OLD768_TAIL_FROM = 2652;
constexpr unsigned OLD768_TAIL_TO = 3164;
constexpr unsigned OLD768_TAIL_BYTES = 220;
constexpr unsigned PAD_FILE_OFFSET = 3520;
}  // namespace

void NMSD_FORMAT_CHUNK::setup(uint16_t u16Coding, uint32_t u32BlockSize)
{
    id = fourcc("dfmt");
    size = 12;
    coding = u16Coding;
    blockSize = static_cast<uint16_t>(u32BlockSize);
    reserved[0] = 0;
    reserved[1] = 0;
}

void FACT_CHUNK::setup(uint32_t u32Count)
{
    id = fourcc("FACT");
    size = 8;
    count = u32Count;
    reserved = 0;
}

void RIFF_NMSD_HEADER::nmsd_header_version_update()
{
    auto* pBytes = reinterpret_cast<uint8_t*>(this);
    NMSD_DATA_DESCRIPTION_CHUNK& d = descr.nmsd.descr;
    if (d.id != idDDSC)
        return;
    const uint32_t u32Layout = d.descriptionSize;
    if (u32Layout != descriptionLayoutOld768 && u32Layout != descriptionLayoutOld1280)
        return;
    if (u32Layout == descriptionLayoutOld768)
        std::memmove(pBytes + OLD768_TAIL_TO, pBytes + OLD768_TAIL_FROM, OLD768_TAIL_BYTES);
    d.chunkSize = descriptionLayoutActual;
    std::memmove(pBytes + OLD_MOVE_TO, pBytes + OLD_MOVE_FROM, OLD_MOVE_BYTES);
    d.version = 0;
    d.reserved0 = 0;
    d.blockAttributeFlag = 0;
    NMSD_PAD_CHUNK& pad = descr.nmsd.pad;
    static_assert(DESCR_FILE_OFFSET + sizeof(NMSD_DATA_DESCRIPTION_CHUNK) == PAD_FILE_OFFSET);
    pad.id = fourcc("PAD ");
    pad.size = sizeof(pad.pad);
    std::memset(pad.pad, 0, sizeof(pad.pad));
}

bool RIFF_NMSD_HEADER::isValidHeader(uint32_t u32Form) const
{
    if (riff != fourcc("RIFF") || form != u32Form || dfmt.id != fourcc("dfmt"))
        return false;
    if (u32Form == formNMWD)
        return descr.nmwd.descr.id == idDDWD && dfmt.coding == valueCodingFloat;
    return descr.nmsd.descr.id == idDDSC && dfmt.coding == valueCodingU16;
}
}  // namespace NMRecFileTypes

namespace
{
bool isUndefinedOrNan(float f32Value)
{
    return std::isnan(f32Value) || (f32Value == 0.0f && std::signbit(f32Value));
}

int tenthsOf(float f32Value)
{
    return static_cast<int>(std::lround(static_cast<double>(f32Value) * 10.0));
}
}  // namespace

uint16_t U16Data_t::convertValue(float f32Value)
{
    if (isUndefinedOrNan(f32Value))
        return UNDEFINED;
    if (f32Value > 204.7f)
        return ABOVE;
    if (f32Value < -204.8f)
        return BELOW;
    return static_cast<uint16_t>(tenthsOf(f32Value) & 0xFFF);
}

int U16Data_t::signedIntAdjustment(uint16_t u16Code)
{
    const int iValue = u16Code & 0xFFF;
    return (iValue & 0x800) != 0 ? iValue - 0x1000 : iValue;
}

unsigned U16Data_t::dataToString(uint16_t u16Code, char* pszText)
{
    int n = 0;
    if (u16Code == UNDEFINED)
        n = std::snprintf(pszText, TEXT_SIZE, "-.-");
    else if (u16Code == ABOVE)
        n = std::snprintf(pszText, TEXT_SIZE, ">204.7");
    else if (u16Code == BELOW)
        n = std::snprintf(pszText, TEXT_SIZE, "<-204.8");
    else
        n = std::snprintf(pszText, TEXT_SIZE, "%.1f", signedIntAdjustment(u16Code) / 10.0);
    return n > 0 ? static_cast<unsigned>(n) : 0;
}

uint16_t U16DegData_t::convertValue(float f32Value, EDegRange eRange)
{
    if (isUndefinedOrNan(f32Value))
        return UNDEFINED;
    if (eRange == RANGE_0_360)
    {
        if (f32Value > 360.0f)
            return ABOVE;
        if (f32Value < 0.0f)
            return BELOW;
        return static_cast<uint16_t>(tenthsOf(f32Value) & 0x7FFF);
    }
    if (f32Value > 180.0f)
        return RANGE_BIT | ABOVE;
    if (f32Value < -180.0f)
        return RANGE_BIT | BELOW;
    const uint16_t u16Code = static_cast<uint16_t>(RANGE_BIT | (tenthsOf(f32Value) & 0x7FFF));
    // -0.1 degrees would be the undefined code; the text shows whole degrees,
    // so 0 is the same angle to every reader.
    return u16Code == UNDEFINED ? RANGE_BIT : u16Code;
}

int U16DegData_t::signedIntAdjustment(uint16_t u16Code)
{
    const int iValue = u16Code & 0x7FFF;
    return (iValue & 0x4000) != 0 ? iValue - 0x8000 : iValue;
}

unsigned U16DegData_t::dataToString(uint16_t u16Code, char* pszText)
{
    int n = 0;
    const uint16_t u16Bits = u16Code & 0x7FFF;
    const bool bPlusMinus = (u16Code & RANGE_BIT) != 0;
    if (u16Code == UNDEFINED)
        n = std::snprintf(pszText, TEXT_SIZE, "---");
    else if (u16Bits == ABOVE)
        n = std::snprintf(pszText, TEXT_SIZE, bPlusMinus ? ">180" : ">360");
    else if (u16Bits == BELOW)
        n = std::snprintf(pszText, TEXT_SIZE, bPlusMinus ? "<-180" : "<0");
    else
        n = std::snprintf(pszText, TEXT_SIZE, "%.0f", signedIntAdjustment(u16Code) / 10.0);
    return n > 0 ? static_cast<unsigned>(n) : 0;
}
}  // namespace Qor_Engine
