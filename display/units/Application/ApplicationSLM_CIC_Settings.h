#pragma once
// The level meter's microphone check page (screen 43): a sensor that
// supports the check is verified against a reference measured once; the
// page starts both measurements, shows their results and times, switches
// the automatic verification and says why it will not run.
//
// GUI thread only.

#include "Application/ApplicationSettingsColumn.h"
#include "Components/ComponentsDisplay_StringValue.h"
#include "Components/ComponentsGenericToggleButton.h"
#include "Components/ComponentsOnOffViewer_Text.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsSeparationLine.h"
#include "Components/ComponentsTopBarIcons.h"
#include "Components/ComponentsValueViewer.h"

#include <cstdint>

class ParameterTypeEnum;
class ParameterTypeUint32;

struct SApplicationCicRows
{
    bool ConnectMessage = false;
    bool Warning = false;
    bool Section = false;   // the verification and reference rows
    friend bool operator==(const SApplicationCicRows&, const SApplicationCicRows&) = default;
};
SApplicationCicRows ApplicationCicRows(int32_t iSensorSupported, int32_t iWarning);

class ApplicationSLM_CIC_Settings : public ApplicationSettingsColumnPage
{
    KIT_CLASS(ApplicationSLM_CIC_Settings, ApplicationSettingsColumnPage, "Application::SLM_CIC_Settings")
public:
    // The group index of the verification and reference rows.
    static constexpr int32_t SECTION_GROUP = 1;

    ApplicationSLM_CIC_Settings();
    ~ApplicationSLM_CIC_Settings() override;
    void ReInit() override;

    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void updatePage(KitObject* pSender);
    // Each press is an event, sent with the value held.
    void onVerify(KitObject* pSender);
    void onMeasure(KitObject* pSender);

    ComponentsGenericToggleButtonForParameter AutoToggle;
    ComponentsEntry ConnectMessage;
    ComponentsBatteryWarningLabel Warning;
    ComponentsSeparationLine VerificationLine;
    ApplicationSettingsRow VerificationTitle;
    ApplicationSettingsRow VerifyRow;
    ComponentsPushButton VerifyStart;
    ApplicationSettingsRow ResultRow;
    ComponentsOnOffViewer_Text Result;
    ApplicationSettingsRow VerifyTimeRow;
    ComponentsDisplay_StringValue VerifyTime;
    ApplicationSettingsRow DeltaF1Row;
    ComponentsValueViewer DeltaF1;
    ApplicationSettingsRow DeltaF2Row;
    ComponentsValueViewer DeltaF2;
    ComponentsSeparationLine ReferenceLine;
    ApplicationSettingsRow ReferenceTitle;
    ApplicationSettingsRow MeasureRow;
    ComponentsPushButton MeasureStart;
    ApplicationSettingsRow ReferenceTimeRow;
    ComponentsDisplay_StringValue ReferenceTime;
    ApplicationSettingsRow LevelF1Row;
    ComponentsValueViewer LevelF1;
    ApplicationSettingsRow LevelF2Row;
    ComponentsValueViewer LevelF2;

    KitRef<ParameterTypeEnum> AutoOn;
    KitRef<ParameterTypeUint32> VerifyButton;
    KitRef<ParameterTypeUint32> ReferenceButton;

private:
    void setTitles();
};
