#pragma once
// The rule book of the microphone service: which preamplifier family a model
// number belongs to, which capsule type a capsule serial number stands for,
// and whether a value that a service operation wants to write into the
// microphone's TEDS memory lies in its permitted range.
//
// Stateless and pure: any thread may ask. Texts arrive with their length and
// need no terminating zero byte; the remote service passes what a client sent.

#include "Payloads/TextTimeNetwork.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CMicService
{
public:
    CMicService() = default;
    ~CMicService() = default;

    class CSupportedModelNumbers
    {
    public:
        static constexpr uint32_t TERMINATOR = 0xFFFFFFFFu;
        // The preamplifier's own number first, then the microphones built on it.
        static const uint32_t m_dwSupportedPX410Models[6];
        static const uint32_t m_dwSupportedPX420Models[6];

        static bool isPX410ModelSupported(uint32_t u32ModelNumber);
        static bool isPX420ModelSupported(uint32_t u32ModelNumber);
    };

    enum EPreAmpTarget : unsigned int
    {
        PREAMP_NONE = 0,
        PREAMP_PX410 = 1,
        PREAMP_PX420 = 2,
    };

    static constexpr int32_t m_nMicModelNumberMin = 100;
    static constexpr int32_t m_nMicModelNumberMax = 10999;
    static constexpr float m_fCapsuleValueMin = 5.0f;
    static constexpr float m_fCapsuleValueMax = 100.0f;
    static constexpr float m_fCapsuleSensitivityMin = 0.1f;
    static constexpr float m_fCapsuleSensitivityMax = 4917.321f;
    static constexpr float m_fTedsLightCapsuleSensitivityMin = 0.01f;
    static constexpr float m_fTedsLightCapsuleSensitivityMax = 4920.0f;
    static constexpr int32_t m_nMinVDAdapterSerialNumber = 0;
    static constexpr int32_t m_nMaxVDAdapterSerialNumber = 999999;

    // A blank, the capital letters and ",./_@".
    static const char* const p_valid_teds_cal_initials;

    // The family of the first list wins for a number that both lists hold.
    static EPreAmpTarget getMicServicePreAmpTarget(uint32_t u32ModelNumber);
    // 'M', 'A' or 'B'; callers validate the serial number first.
    static char evaluateCapsuleTypeFromSerialNumber(const std::string& strSerialNumber);
    // 4 to 6 digits without a leading zero, or 'A' followed by 4 or 5 such digits.
    static bool validateMicServiceCapsuleSerialNumber(const char* pszSerial, unsigned int u32Length);
    static bool isMicModelNumberValid(uint32_t u32ModelNumber);
    // The model-number check of a capsule exchange.
    static bool isCapsuleXchgMicModelNumberValid(uint32_t u32ModelNumber);
    // The ranges are inclusive and single precision; a NaN fails every one.
    static bool isCapsuleMicSensitivityValid(float f32Sensitivity);
    static bool isCustomMicSensitivityValid(float f32Sensitivity);
    static bool isTedsLightMicSensitivityValid(float f32Sensitivity);
    static bool isCapsuleExchangeCalDateYearValid(uint32_t u32Year);
    static bool isTedsLightCalDateYearValid(uint32_t u32Year);
    // Up to two characters of the allowed set; an empty text is valid.
    static bool validateCalInitials(const char* pszInitials, unsigned int u32Length);
    // 1 January 1998.
    static void GetDefaultCalibrationDate(CDate::SData& date);
    static bool isCustomAdapterSerialNumberValid(uint32_t u32SerialNumber);
    static bool isCustomAdapterModelNumberSupported(uint32_t u32ModelNumber);
};
}  // namespace Qor_Engine
