/*
 * Lays out the microphone calibration screen, tells the measurement program when it is entered and
 * left, and draws the sensor set-up from four images laid over each other. The constructor fetches
 * the shared parameters, places and binds the views, attaches the observers, announces the open
 * menu and runs the handlers once for the starting state. Later changes of detection, model, sound
 * field or accessory only invalidate the view state; UpdateViewState then asks
 * ApplicationMicCalibPictures for the frames and shows or hides each image. Values are edited
 * through popups, and a calibration is requested by sending a parameter. Leaving the screen sends
 * OFF, and the destructor detaches the observers.
 */
#include "Application/ApplicationGeneral_MicCalibViewer.h"

#include "Components/ComponentsInteractiveList.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Enums/EnumsSystem.h"
#include "Parameters/Parameters.h"
#include "Strings/Strings.h"
#include "Strings/StringsPopups.h"
#include "Strings/StringsSettingsScreens.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

namespace
{

// Global-state conditions.
constexpr uint32_t kDisabledWhileMeasuring = 134;
constexpr uint32_t kDisabledWhileConfigLocked = 162;
constexpr uint32_t kDisabledWhileRestricted = 186;
// 38 * 4 + 2 = 154: bit 38, counted through the global-state words, disables while it is set.
constexpr uint32_t kDisabledWhileBit38 = 154;
// 184, 185 and the 186 above test one bit, 46: 46 * 4 = 184 hides while it is set, +1 hides while
// it is clear, +2 disables while it is set.
constexpr uint32_t kHiddenWhileRestricted = 184;
constexpr uint32_t kHiddenWhileUnrestricted = 185;

constexpr int32_t kAlignLeft = KitTextAlignLeft | KitTextAlignVertCenter;
constexpr int32_t kAlignRight = KitTextAlignRight | KitTextAlignVertCenter;

constexpr int32_t kOff = 0;
constexpr int32_t kOn = 1;

// Sound-field corrections.
constexpr int32_t kFreeField = 0;
constexpr int32_t kDiffuseHalfInch = 1;
constexpr int32_t kDiffuseQuarterInch = 2;
// Accessory corrections.
constexpr int32_t kNoAccessory = 0;
// The wind screens are 3 and 4 only. The numbers around them, 1, 2 and 5 to 11, are weather
// protections and are listed in ApplicationMicCalibPictures.
constexpr int32_t kWindScreen90 = 3;
constexpr int32_t kWindScreen50 = 4;

bool contains(const KitString& text, const char* pszPart)
{
    // Find gives the position of the match, so 0, a match at the very start, counts as found.
    return text.Find(KitString(pszPart)) >= 0;
}

void placeTitle(ComponentsEntry& entry, KitRect bounds)
{
    entry.OnSetBounds(bounds);
    entry.OnSetAlignment(kAlignLeft);
    entry.OnSetFont(KitLoadFont(ResFontH4));
}

void placePicture(ViewsImage& image, const KitBitmapResource& bitmap, KitColor color)
{
    // The same rectangle for each picture, because the frames are drawn to lie exactly over one
    // another.
    image.OnSetBounds(EwNewRect(330, 0, 480, 530));
    image.OnSetBitmap(KitLoadBitmap(bitmap));
    image.OnSetColor(color);
    // The first argument names the flags to set, the second those to clear: pictures start hidden
    // until UpdateViewState picks a frame.
    image.ChangeViewState(0, KitViewStateVisible);
}

// A negative frame means no picture. For 2 the visible flag is set and frame 2 chosen; for -1 the
// flag is cleared and the old frame number stays, unseen.
void showPicture(ViewsImage& image, int32_t iFrame)
{
    image.ChangeViewState(iFrame >= 0 ? KitViewStateVisible : 0, iFrame >= 0 ? 0 : KitViewStateVisible);
    if (iFrame >= 0)
        image.OnSetFrameNumber(iFrame);
}

// Takes slot 0, so callers put further conditions into GlobalState1 and up; writing slot 0
// afterwards would drop this one.
void disableWhileMeasuring(ComponentsGroup& widget)
{
    widget.GlobalState0 = kDisabledWhileMeasuring;
}
}  // namespace

// Depends on its arguments alone, and a picture that no branch sets keeps the default of
// SMicCalibPictures. Sound field 0, accessory 3 and a model containing "K3" give SoundField 1,
// Microphone 1 and WindShield 2. With accessory 5 instead, WeatherProtection is 0 and both
// SoundField and Microphone end at -1.
SMicCalibPictures ApplicationMicCalibPictures(int32_t iSoundField, int32_t iAccessory, const KitString& model)
{
    SMicCalibPictures pictures;
    if (iSoundField == kFreeField)
        pictures.SoundField = 1;
    else if (iSoundField == kDiffuseHalfInch || iSoundField == kDiffuseQuarterInch)
        pictures.SoundField = 0;

    // The order of the tests matters: "K74" wins over the others, then "RV" leaves the microphone
    // unset, and only then does "K3" choose between 1 and 0. A model with none of the three parts,
    // an empty one included, gets frame 0.
    if (contains(model, "K74"))
        pictures.Microphone = 2;
    else if (!contains(model, "RV"))
        pictures.Microphone = contains(model, "K3") ? 1 : 0;

    // No accessory and the two wind screens return at once and keep the sound field and microphone
    // chosen above. Every other number, listed or not, leaves the switch and has both taken away
    // below.
    switch (iAccessory)
    {
    case kNoAccessory: return pictures;
    case kWindScreen90: pictures.WindShield = 2; return pictures;
    case kWindScreen50: pictures.WindShield = 1; return pictures;
    case 1: case 5: case 7: case 9: pictures.WeatherProtection = 0; break;
    case 2: case 6: case 8: case 10: pictures.WeatherProtection = 1; break;
    case 11: pictures.WeatherProtection = 2; break;
    default: break;
    }
    // A weather protection encloses the microphone: it is shown alone.
    pictures.SoundField = -1;
    pictures.Microphone = -1;
    return pictures;
}

void ApplicationMicCalibStatus::UpdateParameterData1(KitObject* pSender)
{
    auto* pStatus = EwCastObject<ParameterTypeEnum>(Parameter1.get());
    // A known status, or none at all, is left to the base. Only an ID outside the enumeration is
    // handled here.
    if (!pStatus || pStatus->HoldsMember())
    {
        ComponentsDisplay_2StringValues::UpdateParameterData1(pSender);
        return;
    }
    // Shows the bare number so that an unknown status can still be read: an ID of 42 that is no
    // member becomes "42 " followed by m_ParameterText.
    show(EwNewStringInt(pStatus->ID, 1, 10) + KitString(" ") + m_ParameterText);
}

ApplicationGeneral_MicCalibViewer::ApplicationGeneral_MicCalibViewer()
{
    // Fetched before anything else, because the bindings below, the observer table and the later
    // handlers all go through these pointers.
    MenuOpen = EwGetAutoObject(ParametersSENSOR_CALIB_MENU_OPEN);
    Detected = EwGetAutoObject(ParametersSENSOR_DETECTED);
    SoundFieldCorrection = EwGetAutoObject(ParametersSENSOR_SOUND_FIELD_CORRECTIONS);
    AccessoryCorrection = EwGetAutoObject(ParametersSENSOR_ACCESSORY_CORRECTION);
    ModelString = EwGetAutoObject(ParametersSENSOR_MODEL_STRING);
    WasteVisible = EwGetAutoObject(ParametersSENSOR_WASTE_VISIBLE);
    StartCalibration = EwGetAutoObject(ParametersSENSOR_CALIB_START_BUTTON);

    OnSetBounds(EwNewRect(0, 0, 480, 700));

    // Behind everything else, so that the model's field and the panel's
    // texts lie on them.
    placePicture(SoundFieldPicture, ResMicrophoneFields, EwGetVariantOfColor(ResColorItemDisabledBg));
    Add(&SoundFieldPicture, 0);
    placePicture(MicrophonePicture, ResMicrophones, EwGetVariantOfColor(ResColorScreenText));
    Add(&MicrophonePicture, 0);
    // Added after the microphone, so that the shield is drawn over it.
    placePicture(WindShieldPicture, ResWindShields, EwGetVariantOfColor(ResSignalAmber));
    Add(&WindShieldPicture, 0);
    placePicture(WeatherProtectionPicture, ResRVFrames, EwGetVariantOfColor(ResColorScreenText));
    Add(&WeatherProtectionPicture, 0);

    placeTitle(SensorTitle, EwNewRect(20, 10, 115, 70));
    Add(&SensorTitle, 0);
    SensorInfoButton.OnSetBounds(EwNewRect(120, 22, 156, 58));
    SensorInfoButton.OnSetIcon(KitLoadBitmap(ResInfoIcon));
    SensorInfoButton.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    SensorInfoButton.OnActivate = KitSlot(this, &ApplicationGeneral_MicCalibViewer::onInfoSensor);
    Add(&SensorInfoButton, 0);
    DetectionText.OnSetBounds(EwNewRect(190, 18, 330, 63));
    DetectionText.OnSetFont(KitLoadFont(ResFontT5));
    DetectionText.OnSetOffText(KitString(" "));
    // A mask with one bit per enumeration value: 1 << 1 selects value 1, and for other values the
    // blank off text stands.
    DetectionText.OnSetEnumValuesToShowOn(1u << 1);
    DetectionText.OnSetParameter(Detected);
    Add(&DetectionText, 0);

    // One face behind both the model text and the reset button, which is why it is added before
    // them and spans 18 to 330.
    ModelFrame.OnSetBounds(EwNewRect(18, 75, 330, 120));
    ModelFrame.OnSetEdgeRadius(6);
    ModelFrame.OnSetColor(UTILS_COLOR_REF(ColorBtnNormalBg));
    Add(&ModelFrame, 0);
    ModelValue.OnSetBounds(EwNewRect(30, 75, 270, 120));
    ModelValue.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
    ModelValue.OnSetParameter(ModelString);
    Add(&ModelValue, 0);
    ResetButton.OnSetBounds(EwNewRect(278, 75, 320, 120));
    ResetButton.OnSetIcon(KitLoadBitmap(ResDelete));
    ResetButton.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
    disableWhileMeasuring(ResetButton);
    ResetButton.OnActivate = KitSlot(this, &ApplicationGeneral_MicCalibViewer::onResetSensor);
    Add(&ResetButton, 0);
    SensorLine.OnSetBounds(EwNewRect(20, 130, 330, 150));
    Add(&SensorLine, 0);

    placeTitle(SensitivityTitle, EwNewRect(20, 140, 330, 200));
    Add(&SensitivityTitle, 0);
    SensitivityEditor.OnSetBounds(EwNewRect(20, 195, 170, 235));
    SensitivityEditor.OnSetAlignment(kAlignRight);
    // The unit is left out here because UnitScale, next to it, shows it.
    SensitivityEditor.OnSetDisplayUnit(false);
    disableWhileMeasuring(SensitivityEditor);
    SensitivityEditor.GlobalState1 = kDisabledWhileRestricted;
    SensitivityEditor.GlobalState2 = kDisabledWhileBit38;
    SensitivityEditor.OnSetParameter(EwGetAutoObject(ParametersSENSOR_UI_SENSITIVITY));
    SensitivityEditor.OnActivate = KitSlot(this, &ApplicationGeneral_MicCalibViewer::onEditSensivity);
    Add(&SensitivityEditor, 0);
    UnitScale.OnSetBounds(EwNewRect(190, 195, 330, 235));
    disableWhileMeasuring(UnitScale);
    // The same three conditions as on the editor, with slots 1 and 2 exchanged. Where slot order
    // decides the reason a widget names, the two may name different ones.
    UnitScale.GlobalState1 = kDisabledWhileBit38;
    UnitScale.GlobalState2 = kDisabledWhileRestricted;
    // The same parameter as the editor's: one widget handles the value, the other its unit.
    UnitScale.OnSetParameter(EwGetAutoObject(ParametersSENSOR_UI_SENSITIVITY));
    Add(&UnitScale, 0);
    CalibrationStatus.OnSetBounds(EwNewRect(20, 250, 330, 275));
    CalibrationStatus.OnSetAlignment(kAlignLeft);
    CalibrationStatus.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigSmall));
    CalibrationStatus.OnSetReplaceString(KitString(" "));
    CalibrationStatus.OnSetParameter(EwGetAutoObject(ParametersSENSOR_CALIB_TIME_STR));
    CalibrationStatus.OnSetParameter1(EwGetAutoObject(ParametersSENSOR_UI_SENSITIVITY_STATUS));
    Add(&CalibrationStatus, 0);
    SensitivityLine.OnSetBounds(EwNewRect(20, 280, 330, 300));
    Add(&SensitivityLine, 0);

    PhantomPower.OnSetBounds(EwNewRect(20, 290, 330, 350));
    disableWhileMeasuring(PhantomPower);
    PhantomPower.OnSetParameter(EwGetAutoObject(ParametersPHANTOM_POWER));
    Add(&PhantomPower, 0);
    PhantomLine.OnSetBounds(EwNewRect(20, 340, 330, 360));
    Add(&PhantomLine, 0);

    placeTitle(ConfigurationTitle, EwNewRect(20, 350, 330, 410));
    Add(&ConfigurationTitle, 0);
    Accessory.OnSetBounds(EwNewRect(20, 410, 330, 450));
    disableWhileMeasuring(Accessory);
    Accessory.GlobalState1 = kDisabledWhileConfigLocked;
    Accessory.OnSetParameter(AccessoryCorrection);
    // This callback only settles whether the sound field can be changed. The picture follows
    // separately, through the observer on AccessoryCorrection.
    Accessory.OnSetonContentChanged(KitSlot(this, &ApplicationGeneral_MicCalibViewer::onAccessoryChange));
    Add(&Accessory, 0);
    SoundField.OnSetBounds(EwNewRect(20, 470, 330, 510));
    disableWhileMeasuring(SoundField);
    SoundField.GlobalState1 = kDisabledWhileConfigLocked;
    SoundField.OnSetParameter(SoundFieldCorrection);
    Add(&SoundField, 0);

    // Begins at row 530, where the pictures end, and is added before the texts and buttons that
    // lie on it.
    CalibrationPanel.OnSetBounds(EwNewRect(0, 530, 480, 700));
    CalibrationPanel.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
    Add(&CalibrationPanel, 0);
    CalibrationTitle.OnSetBounds(EwNewRect(20, 540, 341, 590));
    CalibrationTitle.OnSetDefaultColor(UTILS_COLOR_REF(TextColorOnDarkBG));
    CalibrationTitle.OnSetFont(KitLoadFont(ResFontH4));
    Add(&CalibrationTitle, 0);
    LiveLevelLabel.OnSetBounds(EwNewRect(20, 585, 150, 635));
    LiveLevelLabel.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
    LiveLevelLabel.OnSetTextToShow(StringsTXT_MIC_CALIB_L_HP_100_F);
    Add(&LiveLevelLabel, 0);
    LiveLevel.OnSetBounds(EwNewRect(150, 590, 290, 640));
    LiveLevel.OnSetAlignment(kAlignRight);
    LiveLevel.Digits = 5;
    LiveLevel.Decimals = 2;
    LiveLevel.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
    LiveLevel.OnSetParameter(EwGetAutoObject(ParametersSENSOR_CALIB_LIVE_LEVEL));
    Add(&LiveLevel, 0);
    CalibratorLabel.OnSetBounds(EwNewRect(20, 630, 160, 690));
    CalibratorLabel.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
    Add(&CalibratorLabel, 0);
    CalibratorLevel.OnSetBounds(EwNewRect(170, 640, 290, 680));
    disableWhileMeasuring(CalibratorLevel);
    CalibratorLevel.OnSetParameter(EwGetAutoObject(ParametersSENSOR_CALIBRATOR_LEVEL));
    CalibratorLevel.OnActivate = KitSlot(this, &ApplicationGeneral_MicCalibViewer::onEditCalibrationLevel);
    Add(&CalibratorLevel, 0);

    // Two buttons on the same spot with the same look and the same activation; they differ in
    // their hiding condition and in the long press.
    for (ComponentsPushButton* pStart : {&StartButton, &RestrictedStartButton})
    {
        pStart->OnSetBounds(EwNewRect(330, 625, 460, 680));
        pStart->OnSetAppearance(EwGetAutoObject(ConfigsStartActionButtonInHeaderConfig));
        disableWhileMeasuring(*pStart);
        pStart->OnActivate = KitSlot(this, &ApplicationGeneral_MicCalibViewer::onStartCalibration);
        Add(pStart, 0);
    }
    // Opposite tests of one bit: set, it hides StartButton; clear, it hides RestrictedStartButton.
    // These conditions never hide both at once and never leave both showing.
    StartButton.GlobalState1 = kHiddenWhileRestricted;
    RestrictedStartButton.GlobalState1 = kHiddenWhileUnrestricted;
    RestrictedStartButton.OnPressAndHold =
        KitSlot(this, &ApplicationGeneral_MicCalibViewer::onStartCalibrationWhileLocked);

    setTitles();
    // Attached before MenuOpen is sent, so that a change the program makes in answer is noticed.
    observe(true);

    // The measurement program hears of every entry, also when the object
    // still holds ON from a screen that was never left.
    if (MenuOpen->ID == kOn)
        MenuOpen->Publish();
    else
        MenuOpen->OnSetID(kOn);
    // Observers report later changes only, so the starting state is applied by hand. The handlers
    // ignore the sender, and this merely fills the argument.
    onWasteVisible(this);
    onChangeSensorDetected(this);
    onAccessoryChange(this);
}

ApplicationGeneral_MicCalibViewer::~ApplicationGeneral_MicCalibViewer()
{
    // The parameters outlive the screen; an observer left on them would call a destroyed object.
    observe(false);
}

void ApplicationGeneral_MicCalibViewer::observe(bool bAttach)
{
    using Self = ApplicationGeneral_MicCalibViewer;
    // One table serves both attach and detach, so the two cannot drift apart. Detected stands in
    // it twice with different slots, once for the picture and once for phantom power, and each
    // pair is detached on its own.
    const struct
    {
        void (Self::*pfnSlot)(KitObject*);
        KitObject* pObject;
    } aObservers[] = {
        {&Self::UpdatePicture, Detected},         {&Self::UpdatePicture, SoundFieldCorrection},
        {&Self::UpdatePicture, AccessoryCorrection}, {&Self::UpdatePicture, ModelString},
        {&Self::onChangeSensorDetected, Detected}, {&Self::onWasteVisible, WasteVisible},
    };
    for (const auto& observer : aObservers)
    {
        if (bAttach)
            EwAttachObjObserver(KitSlot(this, observer.pfnSlot), observer.pObject, 0);
        else
            EwDetachObjObserver(KitSlot(this, observer.pfnSlot), observer.pObject, 0);
    }
}

// Get() yields the text for the moment of the call, so ReInit runs this again to replace the
// strings, for example after a change of language. A new fixed text belongs here and not in the
// constructor.
void ApplicationGeneral_MicCalibViewer::setTitles()
{
    SensorTitle.OnSetTextToShow(StringsTXT_MIC_CALIB_SENSOR);
    DetectionText.OnSetOnText(StringsTXT_DETECTED.Get());
    SensitivityTitle.OnSetTextToShow(StringsTXT_MIC_CALIB_SENSIVITY_TITLE);
    UnitScale.OnSetListTitle(StringsTXT_SCALE_UNIT_SENSITIVITY.Get());
    PhantomPower.OnSetTextForToggleButton(StringsTXT_MIC_CALIB_PHANTOMPOWER_TITLE.Get());
    ConfigurationTitle.OnSetTextToShow(StringsTXT_MIC_CALIB_SETUP);
    Accessory.OnSetListTitle(StringsTXT_MIC_CALIB_ACCESSORY_TITLE.Get());
    SoundField.OnSetListTitle(StringsTXT_MIC_CALIB_ACCESSORY_SOUND_FIELD.Get());
    CalibrationTitle.OnSetTitle(StringsPOPUP_CALIBRATION_TITLE.Get());
    CalibratorLabel.OnSetTextToShow(StringsTXT_MIC_CALIB_CLIBRATOR_LEVEL);
    StartButton.OnSetLabel(StringsTXT_BUTTON_START.Get());
    RestrictedStartButton.OnSetLabel(StringsTXT_BUTTON_START.Get());
}

void ApplicationGeneral_MicCalibViewer::ReInit()
{
    ApplicationContentScreen::ReInit();
    setTitles();
}

void ApplicationGeneral_MicCalibViewer::onLeaveFunc(KitObject* pSender)
{
    ApplicationContentScreen::onLeaveFunc(pSender);
    // The counterpart of the constructor's ON: setting a value already held sends nothing, so an
    // OFF that is already there is published instead. The program hears of every leave.
    if (MenuOpen->ID == kOff)
        MenuOpen->Publish();
    else
        MenuOpen->OnSetID(kOff);
}

// Only marks the view state as stale. Several changes in a row can then be drawn by one
// UpdateViewState, which reads the current values itself.
void ApplicationGeneral_MicCalibViewer::UpdatePicture(KitObject* /*pSender*/)
{
    InvalidateViewState();
}

void ApplicationGeneral_MicCalibViewer::UpdateViewState(uint32_t u32State)
{
    ApplicationContentScreen::UpdateViewState(u32State);
    CalibrationPanel.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
    // Worked out from all three parameters each time and applied to all four images, so a picture
    // that no longer fits is hidden without anyone tracking what was shown before.
    const SMicCalibPictures pictures =
        ApplicationMicCalibPictures(SoundFieldCorrection->ID, AccessoryCorrection->ID, ModelString->String);
    showPicture(SoundFieldPicture, pictures.SoundField);
    showPicture(MicrophonePicture, pictures.Microphone);
    showPicture(WindShieldPicture, pictures.WindShield);
    showPicture(WeatherProtectionPicture, pictures.WeatherProtection);
}

// OnSetValue sends only on a change, so a 0 already held has to go out through Publish. Either way
// one press sends one 0.
void ApplicationGeneral_MicCalibViewer::onStartCalibration(KitObject* /*pSender*/)
{
    // The press is the request: 0 goes out every time.
    if (StartCalibration->Value == 0)
        StartCalibration->Publish();
    else
        StartCalibration->OnSetValue(0u);
}

// The slot is swapped for one activation. The hold points OnActivate at restoreOnStartCalibration;
// the release calls that, which starts nothing and puts onStartCalibration back, so the press
// after it acts normally again.
void ApplicationGeneral_MicCalibViewer::onStartCalibrationWhileLocked(KitObject* /*pSender*/)
{
    // The release that ends this long press still activates the button: it
    // must not start a calibration the password has not yet allowed.
    RestrictedStartButton.OnActivate = KitSlot(this, &ApplicationGeneral_MicCalibViewer::restoreOnStartCalibration);
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(POPUP_SENSOR_ADJ_PASSWORD);
}

void ApplicationGeneral_MicCalibViewer::restoreOnStartCalibration(KitObject* /*pSender*/)
{
    RestrictedStartButton.OnActivate = KitSlot(this, &ApplicationGeneral_MicCalibViewer::onStartCalibration);
}

void ApplicationGeneral_MicCalibViewer::onResetSensor(KitObject* /*pSender*/)
{
    // Locked around the change so that OTHER is sent even when it is held.
    EnumsE_SENSOR_MODEL_SELECT* pSelect = EwGetAutoObject(ParametersSENSOR_MODEL_SELECT);
    // Without the lock a changed value would go out from OnSetID and a second time from Publish.
    pSelect->lockSending();
    pSelect->OnSetID(0);
    pSelect->unlockSending();
    pSelect->Publish();
}

void ApplicationGeneral_MicCalibViewer::onAccessoryChange(KitObject* /*pSender*/)
{
    // Behind a weather protection the sound field is fixed.
    const int32_t iAccessory = AccessoryCorrection->ID;
    // The sound field can be changed for accessories 0, 3 and 4 and is read-only for all others: 4
    // leaves it open, 5 locks it. These are the same three that return early in
    // ApplicationMicCalibPictures, so a new wind screen has to be entered in both places.
    SoundField.OnSetReadOnly(!(iAccessory == kNoAccessory || iAccessory == kWindScreen90 ||
                               iAccessory == kWindScreen50));
}

// Called from the constructor and on each change of Detected. The measuring condition in
// GlobalState0 of PhantomPower is a separate matter.
void ApplicationGeneral_MicCalibViewer::onChangeSensorDetected(KitObject* /*pSender*/)
{
    // A detected sensor says itself whether it needs phantom power.
    PhantomPower.OnSetEnabled(Detected->ID == 0);
}

void ApplicationGeneral_MicCalibViewer::onWasteVisible(KitObject* /*pSender*/)
{
    // Any value other than OFF shows the button; whether it can be pressed is left to its
    // measuring condition.
    ResetButton.OnSetVisible(WasteVisible->ID != kOff);
}

void ApplicationGeneral_MicCalibViewer::onInfoSensor(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(POPUP_SENSOR_DETAILS);
}

// The value is not edited in place: a press opens the popup, and the editor goes on showing its
// bound parameter.
void ApplicationGeneral_MicCalibViewer::onEditSensivity(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(POPUP_SENSITIVITY);
}

void ApplicationGeneral_MicCalibViewer::onEditCalibrationLevel(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(POPUP_CALIBRATOR_LEVEL);
}
