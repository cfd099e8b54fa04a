#include "micsvc/MicService.h"

#include <bit>
#include <string_view>

namespace Qor_Engine
{
static_assert(std::bit_cast<uint32_t>(CMicService::m_fCapsuleSensitivityMax) == 0x4599AA91u);

// The model numbers that the preamplifiers and the microphones built on them
// carry in their TEDS memory. The second list names one microphone twice.
const uint32_t CMicService::CSupportedModelNumbers::m_dwSupportedPX410Models[6] = {
    410, 4101, 4102, 4103, 4104, TERMINATOR,
};
const uint32_t CMicService::CSupportedModelNumbers::m_dwSupportedPX420Models[6] = {
    420, 4201, 4201, 4202, 4203, TERMINATOR,
};

const char* const CMicService::p_valid_teds_cal_initials = " ABCDEFGHIJKLMNOPQRSTUVWXYZ,./_@";

namespace
{
// The terminator ends the walk and is never taken for a model number, so
// 0xFFFFFFFF is supported by no list.
bool isInModelList(const uint32_t* pu32List, uint32_t u32ModelNumber)
{
    if (u32ModelNumber == pu32List[0])
        return true;
    for (const uint32_t* p = pu32List + 1; *p != CMicService::CSupportedModelNumbers::TERMINATOR; ++p)
    {
        if (*p == u32ModelNumber)
            return true;
    }
    return false;
}

bool isDigit1To9(char c) { return c >= '1' && c <= '9'; }
}  // namespace

bool CMicService::CSupportedModelNumbers::isPX410ModelSupported(uint32_t u32ModelNumber)
{
    return isInModelList(m_dwSupportedPX410Models, u32ModelNumber);
}

bool CMicService::CSupportedModelNumbers::isPX420ModelSupported(uint32_t u32ModelNumber)
{
    return isInModelList(m_dwSupportedPX420Models, u32ModelNumber);
}

CMicService::EPreAmpTarget CMicService::getMicServicePreAmpTarget(uint32_t u32ModelNumber)
{
    if (CSupportedModelNumbers::isPX410ModelSupported(u32ModelNumber))
        return PREAMP_PX410;
    if (CSupportedModelNumbers::isPX420ModelSupported(u32ModelNumber))
        return PREAMP_PX420;
    return PREAMP_NONE;
}

char CMicService::evaluateCapsuleTypeFromSerialNumber(const std::string& strSerialNumber)
{
    if (strSerialNumber.size() == 5)
    {
        if (strSerialNumber[0] == 'A')
            return 'M';
        return strSerialNumber[0] == '6' ? 'A' : 'B';
    }
    if (strSerialNumber.size() == 6 && strSerialNumber[0] == 'A')
        return 'M';
    return 'B';
}

bool CMicService::validateMicServiceCapsuleSerialNumber(const char* pszSerial, unsigned int u32Length)
{
    if (pszSerial == nullptr || u32Length < 4 || u32Length > 6)
        return false;
    bool bNoSignificantDigit = true;
    for (unsigned int i = 0; i < u32Length; ++i)
    {
        const char c = pszSerial[i];
        if (isDigit1To9(c))
            bNoSignificantDigit = false;
        else if (c == '0' && !bNoSignificantDigit)
            continue;
        // The letter prefix leaves the flag set: the digit after it must not be 0.
        else if (i == 0 && c == 'A' && u32Length >= 5)
            continue;
        else
            return false;
    }
    return true;
}

bool CMicService::isMicModelNumberValid(uint32_t u32ModelNumber)
{
    return u32ModelNumber >= static_cast<uint32_t>(m_nMicModelNumberMin) &&
           u32ModelNumber <= static_cast<uint32_t>(m_nMicModelNumberMax);
}

bool CMicService::isCapsuleXchgMicModelNumberValid(uint32_t u32ModelNumber)
{
    return isMicModelNumberValid(u32ModelNumber);
}

bool CMicService::isCapsuleMicSensitivityValid(float f32Sensitivity)
{
    return f32Sensitivity >= m_fCapsuleValueMin && f32Sensitivity <= m_fCapsuleValueMax;
}

bool CMicService::isCustomMicSensitivityValid(float f32Sensitivity)
{
    return f32Sensitivity >= m_fCapsuleSensitivityMin && f32Sensitivity <= m_fCapsuleSensitivityMax;
}

bool CMicService::isTedsLightMicSensitivityValid(float f32Sensitivity)
{
    return f32Sensitivity >= m_fTedsLightCapsuleSensitivityMin && f32Sensitivity <= m_fTedsLightCapsuleSensitivityMax;
}

bool CMicService::isCapsuleExchangeCalDateYearValid(uint32_t u32Year)
{
    return u32Year >= 2001 && u32Year <= 2099;
}

bool CMicService::isTedsLightCalDateYearValid(uint32_t u32Year)
{
    return u32Year >= 1998 && u32Year <= 2099;
}

bool CMicService::validateCalInitials(const char* pszInitials, unsigned int u32Length)
{
    if (u32Length == 0)
        return true;
    if (u32Length > 2 || pszInitials == nullptr)
        return false;
    // The view ends before the terminating zero, so a zero byte is no initial.
    const std::string_view allowed(p_valid_teds_cal_initials);
    for (unsigned int i = 0; i < u32Length; ++i)
    {
        if (allowed.find(pszInitials[i]) == std::string_view::npos)
            return false;
    }
    return true;
}

void CMicService::GetDefaultCalibrationDate(CDate::SData& date)
{
    date.Year = 1998;
    date.Month = 1;
    date.Day = 1;
}

bool CMicService::isCustomAdapterSerialNumberValid(uint32_t u32SerialNumber)
{
    return u32SerialNumber <= static_cast<uint32_t>(m_nMaxVDAdapterSerialNumber);
}

bool CMicService::isCustomAdapterModelNumberSupported(uint32_t u32ModelNumber)
{
    return u32ModelNumber >= 10000 && u32ModelNumber <= 10999;
}
}  // namespace Qor_Engine
