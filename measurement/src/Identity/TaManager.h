#pragma once
// Type-approval mode: the firmware container says whether this instrument
// was delivered as a type-approved sound level meter ("/etc/type_approvals")
// and which approved version it runs ("/etc/ta"). In that mode the approved
// version is the firmware version shown, an indicator LED is lit while the
// level meter is ready, and other parts tighten their rules.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/CoreCollaborators.h"
#include "ValueSets/ScreenSelections.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CTaManager final : public CTaManagerItf
{
public:
    static constexpr const char* m_pszTypeApprovalsFile = "/etc/type_approvals";
    static constexpr const char* m_pszTaVersionFile = "/etc/ta";
    static constexpr const char* m_pszLedFile = "/sys/devices/soc0/pwmleds/leds/qor::taled/brightness";
    static constexpr uint32_t TA_STAGE = 99;

    void checkContainer() override;
    void setLed() override;
    bool isTypeApproved() const override { return m_bTaMode; }

    bool isTaMode() const { return m_bTaMode; }
    void setTaMode(bool bOn) { m_bTaMode = bOn; }
    const std::string& getTaVersion() const { return m_strTaVersion; }
    const std::string& getFirmwareVersion() const { return m_strFirmwareVersion; }

    static std::size_t getStageDotPosition(const std::string& strText);
    static uint32_t getStageNumber(const std::string& strText);
    void assignFirmwareVersion();

    bool isLedToSet() const;
    void writeToLed(uint8_t u8Value);
    void setLedOn();
    void setLedOff() { writeToLed(0); }
    void setDisplayBrightness(CDisplayBrightness::Enum eBrightness);

private:
    static std::string readFile(const char* pszPath);

    std::string m_strTaList;
    std::string m_strTaVersion;
    std::string m_strFirmwareVersion;
    CDisplayBrightness::Enum m_eBrightness = CDisplayBrightness::LEVEL_5;
    bool m_bTaMode = false;
};
extern CTaManager TaManagerObj;

// The software-test tool switches type approval on (1) or off (anything
// else, which also removes the adjustment lock); the system service hears of
// it too.
class CSimulateTaHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SIMULATE_TA); }
    void handleSwTestParam(CStdMsg& msg) override;
};
extern CSimulateTaHandler SimulateTaHandler;
}  // namespace Qor_Engine
