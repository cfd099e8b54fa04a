#pragma once
// The microphone calibration page (screen 9): the connected sensor with a
// picture of microphone, sound field and mounted accessory, its sensitivity
// and calibration state, phantom power, the accessory and sound-field
// corrections, and the lower panel with the live level, the calibrator level
// and START. The calibration runs in the measurement program; the page only
// publishes the user's choices and the start request, and tells that program
// while it is open (SENSOR_CALIB_MENU_OPEN).
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsDisplay_StringValue.h"
#include "Components/ComponentsDropDownMenu.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsGenericEnumViewer.h"
#include "Components/ComponentsGenericStringEditor.h"
#include "Components/ComponentsGenericToggleButton.h"
#include "Components/ComponentsOnOffViewer_Text.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsSeparationLine.h"

#include <cstdint>

class EnumsE_BOOLEAN;
class EnumsE_OFF_ON;
class EnumsE_SENSOR_ACCESSORY_CORRECTIONS;
class EnumsE_SENSOR_SOUND_FIELD_CORRECTIONS;
class ParameterTypeUint32;
class StructsS_STRING;


// Which of the four stacked pictures show, and their frames; -1: hidden.
struct SMicCalibPictures
{
    int32_t Microphone = -1;
    int32_t SoundField = -1;
    int32_t WindShield = -1;
    int32_t WeatherProtection = -1;
    friend bool operator==(const SMicCalibPictures&, const SMicCalibPictures&) = default;
};
// The pictures for the sound-field and accessory corrections and the
// model text; values outside their lists show nothing of theirs.
SMicCalibPictures ApplicationMicCalibPictures(int32_t iSoundField, int32_t iAccessory, const KitString& model);

// The calibration state before its time. A state from a newer measurement
// program that the list does not know shows as its number.
class ApplicationMicCalibStatus : public ComponentsDisplay_2StringValues
{
    KIT_CLASS(ApplicationMicCalibStatus, ComponentsDisplay_2StringValues, "Application::MicCalibStatus")
public:
    void UpdateParameterData1(KitObject* pSender) override;
};

class ApplicationGeneral_MicCalibViewer : public ApplicationContentScreen
{
    KIT_CLASS(ApplicationGeneral_MicCalibViewer, ApplicationContentScreen, "Application::General_MicCalibViewer")
public:
    static constexpr uint16_t POPUP_CALIBRATOR_LEVEL = 32;
    static constexpr uint16_t POPUP_SENSITIVITY = 33;
    static constexpr uint16_t POPUP_SENSOR_DETAILS = 38;
    static constexpr uint16_t POPUP_SENSOR_ADJ_PASSWORD = 149;

    ApplicationGeneral_MicCalibViewer();
    ~ApplicationGeneral_MicCalibViewer() override;

    // The picture rule, on every view-state update.
    void UpdateViewState(uint32_t u32State) override;
    void onLeaveFunc(KitObject* pSender) override;
    void ReInit() override;

    void UpdatePicture(KitObject* pSender);
    void onStartCalibration(KitObject* pSender);
    void onStartCalibrationWhileLocked(KitObject* pSender);
    void restoreOnStartCalibration(KitObject* pSender);
    void onResetSensor(KitObject* pSender);
    void onAccessoryChange(KitObject* pSender);
    void onChangeSensorDetected(KitObject* pSender);
    void onWasteVisible(KitObject* pSender);
    void onInfoSensor(KitObject* pSender);
    void onEditSensivity(KitObject* pSender);
    void onEditCalibrationLevel(KitObject* pSender);

    ComponentsEntry SensorTitle;
    ComponentsPushButton SensorInfoButton;
    ComponentsOnOffViewer_Text DetectionText;
    ComponentsRoundedVectorRectangle ModelFrame;
    ComponentsDisplay_StringValue ModelValue;
    ComponentsPushButton ResetButton;
    ComponentsSeparationLine SensorLine;
    ComponentsEntry SensitivityTitle;
    ComponentsGenericMeasValEditor SensitivityEditor;
    ComponentsDropDownMenuUnitScale UnitScale;
    ApplicationMicCalibStatus CalibrationStatus;
    ComponentsSeparationLine SensitivityLine;
    ComponentsGenericToggleButtonForParameter PhantomPower;
    ComponentsSeparationLine PhantomLine;
    ComponentsEntry ConfigurationTitle;
    ComponentsDropDownMenuEnum Accessory;
    ComponentsDropDownMenuEnum SoundField;
    ViewsImage SoundFieldPicture;
    ViewsImage MicrophonePicture;
    ViewsImage WindShieldPicture;
    ViewsImage WeatherProtectionPicture;
    ViewsRectangle CalibrationPanel;
    ComponentsEntryTitle CalibrationTitle;
    ComponentsEntry LiveLevelLabel;
    ComponentsGenericFloatParameterViewer LiveLevel;
    ComponentsEntry CalibratorLabel;
    ComponentsGenericFloatParameterEditor CalibratorLevel;
    ComponentsPushButton StartButton;
    ComponentsPushButton RestrictedStartButton;

    KitRef<EnumsE_OFF_ON> MenuOpen;
    KitRef<EnumsE_BOOLEAN> Detected;
    KitRef<EnumsE_SENSOR_SOUND_FIELD_CORRECTIONS> SoundFieldCorrection;
    KitRef<EnumsE_SENSOR_ACCESSORY_CORRECTIONS> AccessoryCorrection;
    KitRef<StructsS_STRING> ModelString;
    KitRef<EnumsE_OFF_ON> WasteVisible;
    KitRef<ParameterTypeUint32> StartCalibration;

private:
    void setTitles();
    void observe(bool bAttach);
};
