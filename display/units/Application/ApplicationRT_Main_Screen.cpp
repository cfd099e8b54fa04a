/*
 * Builds the live screen once in the constructor, where the widgets are placed, tied to their
 * parameters and added. Measured values then reach them through those parameters; the remaining
 * methods only compose the marker button's label, clear the spectrum on leaving and send the
 * marker event. The label is read from the inherited Parameter, so that has to be set before
 * UpdateParameterData can name the evaluation.
 */
#include "Application/ApplicationRT_Main_Screen.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"

namespace
{
constexpr int32_t kCentred = KitTextAlignHorzCenter | KitTextAlignVertCenter;   // 18
// 134 is 33 * 4 + 2: bit 33 is B1, counted after the 32 bits of the A word, and the 2 disables
// instead of hiding.
constexpr uint32_t kDisabledWhileRunning = 134;                                   // B1 set
}  // namespace

ApplicationRT_Main_Screen::ApplicationRT_Main_Screen()
{
    SpectrumView.OnSetBounds(EwNewRect(0, 0, 480, 450));
    SpectrumView.OnSetXZoomEnabled(false);
    SpectrumView.OnSetAppearance(EwGetAutoObject(ConfigsBarDashChartSpectrumConfig));
    SpectrumView.OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
    SpectrumView.OnSetParameter2(EwGetAutoObject(ParametersRT60_ZOOM_PAN_X));
    SpectrumView.OnSetParameter3(EwGetAutoObject(ParametersRT60_LEVEL_ZOOM_PAN_Y));
    SpectrumView.OnSetParameter4(EwGetAutoObject(ParametersRT60_LEVEL_LIVE));
    SpectrumView.OnSetParameter5(EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION));
    SpectrumView.OnSetParameter6(EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT));
    SpectrumView.OnSetParameter7(EwGetAutoObject(ParametersRT60_INPUT_OVERLOAD_INDICATION));
    Add(&SpectrumView, 0);
    ObtainFocus(&SpectrumView);

    // The button and the decay count start at 440, ten pixels inside the spectrum view, whose
    // bounds end at 450.
    LevelMarkerButton.OnSetBounds(EwNewRect(70, 440, 340, 495));
    LevelMarkerButton.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    LevelMarkerButton.OnSetAlignment(kCentred);
    // "Set Level Markers T20" is ten pixels wider than the button in the
    // bold button face; the regular face of the same size holds it, and a
    // cut would lose the evaluation range it names.
    LevelMarkerButton.Caption.OnSetFont(KitLoadFont(ResFontT3));
    LevelMarkerButton.GlobalState0 = kDisabledWhileRunning;
    LevelMarkerButton.OnActivate = KitSlot(this, &ApplicationRT_Main_Screen::onSetLevel);
    Add(&LevelMarkerButton, 0);

    DecayCount.OnSetBounds(EwNewRect(340, 440, 460, 495));
    DecayCount.OnSetTitleString(KitString("Decay:"));
    DecayCount.OnSetParameter(EwGetAutoObject(ParametersRT60_NUM_OF_CYCLES));
    Add(&DecayCount, 0);

    CursorReadout.OnSetBounds(EwNewRect(0, 505, 480, 560));
    CursorReadout.OnSetParameter(EwGetAutoObject(ParametersRT60_LIVE_CURSOR_VALUE));
    Add(&CursorReadout, 0);

    // Fetched here because onSetLevel uses it without a null check.
    SetLevelMarkers = EwGetAutoObject(ParametersRT60_SET_LEVEL_MARKERS);
    OnSetParameter(EwGetAutoObject(ParametersRT60_LEVEL_MARKER_DESCR));
    UpdateParameterData(this);
}

void ApplicationRT_Main_Screen::UpdateParameterData(KitObject* pSender)
{
    KitString label("Set Level Markers ");
    // An evaluation whose text is T20 gives "Set Level Markers T20"; without an enum parameter the
    // cast yields null and only the fixed words remain.
    if (auto* pEvaluation = EwCastObject<ParameterTypeEnum>(Parameter.get()))
        label = label + pEvaluation->OnGetText();
    LevelMarkerButton.OnSetLabel(label);
    ApplicationMeasFunctionContentScreen::UpdateParameterData(pSender);
}

void ApplicationRT_Main_Screen::ReInit()
{
    ApplicationMeasFunctionContentScreen::ReInit();
    // Both texts are set from code, not by a parameter, so they are set again once the base has
    // reinitialised.
    DecayCount.OnSetTitleString(KitString("Decay:"));
    UpdateParameterData(this);
}

void ApplicationRT_Main_Screen::onLeaveFunc(KitObject* pSender)
{
    ApplicationMeasFunctionContentScreen::onLeaveFunc(pSender);
    SpectrumView.ResetData();
}

void ApplicationRT_Main_Screen::onSetLevel(KitObject* /*pSender*/)
{
    // An event: the held value is sent again on every press.
    SetLevelMarkers->Publish();
}
