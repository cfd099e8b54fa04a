/*
 * Fills a panel with the sensor's identity, its initial and user sensitivity and the deviations
 * between calibrations. The value viewers are bound straight to their parameters, while the four
 * text rows and the delete button are refreshed by handlers that observe parameters held in
 * members. The constructor attaches the observers and posts each handler once for the first fill;
 * the destructor detaches them. Deleting only publishes a request, and the display follows when
 * the parameters change.
 */
#include "Popups/PopupsMicCalDetailsSensor.h"

#include "Components/ComponentsInteractiveList.h"
#include "Configs/ConfigsStyles.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <cmath>

namespace
{
// Rows without a text here start empty and are filled by onTextsUpdated.
void setUpEntry(ComponentsEntry& entry, KitRect bounds, ComponentsWidgetConfig* pStyle, const char* pText = "")
{
    entry.OnSetBounds(bounds);
    entry.OnSetAppearance(pStyle);
    entry.OnSetTextToShow(KitString(pText));
}

void setUpViewer(ComponentsValueViewer& viewer, KitRect bounds, ParameterParameter* pParameter)
{
    viewer.OnSetBounds(bounds);
    viewer.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfig));
    viewer.OnSetParameter(pParameter);
}

void setUpTitle(ComponentsEntryTitle& title, KitRect bounds, const char* pTitle)
{
    title.OnSetBounds(bounds);
    title.OnSetAppearance(EwGetAutoObject(ConfigsNoBackgroundT3));
    title.OnSetTitle(KitString(pTitle));
}

void setUpBox(ComponentsRoundedVectorRectangle& box, KitRect bounds)
{
    box.OnSetBounds(bounds);
    box.OnSetEdges(15);
    box.OnSetColor(UTILS_COLOR_REF(ColorBtnNormalBg));
    // Only a 2 px outline is drawn, so the box frames its rows without covering the panel.
    box.OnSetFilled(false);
    box.OnSetWidth(2);
}
}  // namespace

PopupsMicCalDetailsSensor::PopupsMicCalDetailsSensor()
{
    // The order is tied to apRows in onTextsUpdated: index 0 fills Model, 1 SerialNumber, 2
    // InitialTime and 3 UserTime. A change in one list needs the same change in the other.
    m_apTexts[0] = EwGetAutoObject(ParametersSENSOR_MODEL_STRING);
    m_apTexts[1] = EwGetAutoObject(ParametersSENSOR_SERIAL_NUMBER);
    m_apTexts[2] = EwGetAutoObject(ParametersSENSOR_FACTORY_CALIB_TIME_STR);
    m_apTexts[3] = EwGetAutoObject(ParametersSENSOR_USER_CALIB_TIME_STR);
    // The parameter that UserSensitivity displays also decides whether DeleteButton is enabled.
    m_User = EwGetAutoObject(ParametersSENSOR_UI_USER_SENSITIVITY);

    Background.OnSetBounds(EwNewRect(30, 150, 450, 650));
    // The panel is the scheme's, light in the light scheme: the on-dark
    // styles' white stood on white there. These styles have the same faces
    // and the scheme's screen text colour.
    ComponentsWidgetConfig* pSmall = EwGetAutoObject(ConfigsEntryConfigSmall);

    setUpEntry(Model, EwNewRect(50, 215, 430, 255), EwGetAutoObject(ConfigsEntryConfigTitleBold));
    setUpEntry(SerialTitle, EwNewRect(50, 255, 150, 285), pSmall, "S/Nr.");
    setUpEntry(SerialNumber, EwNewRect(150, 255, 430, 285), pSmall);

    setUpTitle(SensitivityTitle, EwNewRect(50, 290, 430, 320), "Sensitivity");
    setUpBox(SensitivityBox, EwNewRect(45, 320, 435, 440));
    setUpEntry(InitialTitle, EwNewRect(55, 325, 150, 355), pSmall, "Initial");
    setUpEntry(InitialTime, EwNewRect(150, 325, 425, 355), pSmall);
    setUpViewer(InitialSensitivity, EwNewRect(150, 355, 425, 380), EwGetAutoObject(ParametersSENSOR_UI_FACTORY_SENSITIVITY));
    setUpEntry(UserTitle, EwNewRect(55, 385, 150, 415), pSmall, "User");
    // The two user rows end at x = 370, not at 425 like the initial ones, which leaves 375 to 425
    // for the delete button.
    setUpViewer(UserSensitivity, EwNewRect(150, 385, 370, 410), EwGetAutoObject(ParametersSENSOR_UI_USER_SENSITIVITY));
    setUpEntry(UserTime, EwNewRect(150, 410, 370, 438), pSmall);
    DeleteButton.OnSetBounds(EwNewRect(375, 385, 425, 435));
    DeleteButton.OnSetLabel(KitString());
    DeleteButton.OnSetIcon(KitLoadBitmap(ResDelete));
    DeleteButton.OnActivate = KitSlot(this, &PopupsMicCalDetailsSensor::onDelete);
    // Off until the UserCalibrationUpdated posted at the end of the constructor has looked at the
    // value.
    DeleteButton.OnSetEnabled(false);

    setUpTitle(DeviationTitle, EwNewRect(50, 450, 430, 480), "Deviation");
    Separation.OnSetBounds(EwNewRect(50, 480, 430, 482));
    Separation.OnSetWidth(2);
    setUpBox(DeviationBox, EwNewRect(45, 485, 435, 590));
    setUpEntry(ToLastTitle, EwNewRect(55, 490, 280, 535), pSmall, "To last calibration");
    setUpViewer(ToLastCalibration, EwNewRect(280, 490, 425, 535), EwGetAutoObject(ParametersSENSOR_CALIB_DELTA_LAST));
    setUpEntry(InitialToUserTitle, EwNewRect(55, 540, 280, 585), pSmall, "Initial to User");
    setUpViewer(InitialToUser, EwNewRect(280, 540, 425, 585), EwGetAutoObject(ParametersSENSOR_CALIB_DELTA_INITIAL));

    for (CoreView* pView : std::initializer_list<CoreView*>{
             &Model, &SerialTitle, &SerialNumber, &SensitivityTitle, &SensitivityBox, &InitialTitle, &InitialTime,
             &InitialSensitivity, &UserTitle, &UserSensitivity, &UserTime, &DeleteButton, &DeviationTitle, &Separation,
             &DeviationBox, &ToLastTitle, &ToLastCalibration, &InitialToUserTitle, &InitialToUser})
        Add(pView, 0);

    observe(true);
    // The observers report later changes only. Without these two posts the text rows would stay
    // empty and the button disabled until a parameter happened to change.
    EwPostSignal(KitSlot(this, &PopupsMicCalDetailsSensor::onTextsUpdated), this);
    EwPostSignal(KitSlot(this, &PopupsMicCalDetailsSensor::UserCalibrationUpdated), this);
}

PopupsMicCalDetailsSensor::~PopupsMicCalDetailsSensor()
{
    // An observer left attached would signal an object that no longer exists.
    observe(false);
}

// Attaching and detaching share one routine because a detach must name the same slot, object and
// number as its attach. A parameter added here is covered in both directions.
void PopupsMicCalDetailsSensor::observe(bool bObserve)
{
    const auto each = [bObserve](const KitSlot& slot, ParameterParameter* pParameter) {
        if (bObserve)
            EwAttachObjObserver(slot, pParameter, 0);
        else
            EwDetachObjObserver(slot, pParameter, 0);
    };
    for (ParameterParameter* pText : m_apTexts)
        each(KitSlot(this, &PopupsMicCalDetailsSensor::onTextsUpdated), pText);
    each(KitSlot(this, &PopupsMicCalDetailsSensor::UserCalibrationUpdated), m_User);
}

// All four rows are rewritten whichever parameter changed, so one slot serves them all.
void PopupsMicCalDetailsSensor::onTextsUpdated(KitObject*)
{
    ComponentsEntry* const apRows[TEXT_ROWS] = {&Model, &SerialNumber, &InitialTime, &UserTime};
    for (int32_t i = 0; i < TEXT_ROWS; ++i)
        apRows[i]->OnSetTextToShow(m_apTexts[i]->GetValueAsString());
}

void PopupsMicCalDetailsSensor::UserCalibrationUpdated(KitObject*)
{
    // NaN, the undefined value, is not greater than 0 either.
    DeleteButton.OnSetEnabled(std::isfinite(m_User->Value) && m_User->Value > 0.0f);
}

void PopupsMicCalDetailsSensor::onDelete(KitObject*)
{
    // Nothing on the popup is altered here. The rows and the button change once new parameter
    // values reach the observers, so until then the old user calibration stays visible.
    EwGetAutoObject(ParametersSENSOR_RESTORE_INITIAL_SENSITIVITY)->Publish();
}
