#pragma once
// Popup 38: the calibration history of the connected measurement microphone,
// and the way back to its initial sensitivity.
//
// GUI thread only.

#include "Components/ComponentsEntry.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsSeparationLine.h"
#include "Components/ComponentsValueViewer.h"
#include "Popups/PopupsFrames.h"
#include "kit/Kit.h"

class StructsS_MEAS_VAL;

class PopupsMicCalDetailsSensor : public PopupsMediumPopup
{
    KIT_CLASS(PopupsMicCalDetailsSensor, PopupsMediumPopup, "Popups::MicCalDetailsSensor")
public:
    PopupsMicCalDetailsSensor();
    ~PopupsMicCalDetailsSensor() override;

    // Delete is possible only while a user calibration exists.
    void UserCalibrationUpdated(KitObject* pSender);
    void onDelete(KitObject* pSender);
    // The text rows from their parameters.
    void onTextsUpdated(KitObject* pSender);

    ComponentsEntry Model;
    ComponentsEntry SerialTitle;
    ComponentsEntry SerialNumber;
    ComponentsEntryTitle SensitivityTitle;
    ComponentsRoundedVectorRectangle SensitivityBox;
    ComponentsEntry InitialTitle;
    ComponentsEntry InitialTime;
    ComponentsValueViewer InitialSensitivity;
    ComponentsEntry UserTitle;
    ComponentsValueViewer UserSensitivity;
    ComponentsEntry UserTime;
    ComponentsPushButton DeleteButton;
    ComponentsEntryTitle DeviationTitle;
    ComponentsSeparationLine Separation;
    ComponentsRoundedVectorRectangle DeviationBox;
    ComponentsEntry ToLastTitle;
    ComponentsValueViewer ToLastCalibration;
    ComponentsEntry InitialToUserTitle;
    ComponentsValueViewer InitialToUser;

private:
    void observe(bool bObserve);

    // Held, so that the objects observed are the ones the values arrive in.
    static constexpr int32_t TEXT_ROWS = 4;
    KitRef<ParameterParameter> m_apTexts[TEXT_ROWS];
    KitRef<StructsS_MEAS_VAL> m_User;
};
