/*
 * Turns a level window, given as a start and a resolution index, into divisions of a vertical
 * double slider and back. A received record goes through UpdateParameterData, which fits the
 * window inside the axis, sets the slider and writes the fitted start back. Handle movements take
 * the other way: the slider's positions give a new start, which changes the record under a lock
 * until sendValue publishes it. AxisMin, AxisMax, Labels and Step serve both ways and have to
 * match the record's unit and resolution before a window is placed.
 */
#include "Popups/PopupsYZoom.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
constexpr int32_t kMinKnobLength = 200;
// Both the highest resolution index and the highest slider value; the two count in opposite
// directions, value = 3 - index, so index 0 sits at value 3.
constexpr int32_t kLastResolution = PopupsYZoom::RESOLUTIONS - 1;

struct SColumn
{
    int32_t Left;
    int32_t Width;
};
// Left-aligned x positions; the right-aligned form mirrors them.
constexpr SColumn kGraphic{20, 40};
constexpr SColumn kSlider{16, 48};
constexpr SColumn kTexts{70, 100};

void label(ComponentsPushButton& button)
{
    button.OnSetAppearance(EwGetAutoObject(ConfigsZoomValueViewerConfig));
    button.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    button.OnSetLabel(KitString());
    // A text, not a control: a touch on it closes the popup as beside it.
    button.TouchHandler.OnSetEnabled(false);
}

void place(CoreRectView& view, int32_t iLeft, int32_t iWidth, int32_t iTop, int32_t iBottom)
{
    view.OnSetBounds(EwNewRect(iLeft, iTop, iLeft + iWidth, iBottom));
}

float resolutionValue(int32_t iIndex)
{
    KitRef<EnumsE_ZOOM_RESOLUTION> resolution = KitNew<EnumsE_ZOOM_RESOLUTION>();
    resolution->SetIDPure(iIndex);
    return resolution->OnGetValue();
}

// A record without a resolution reads as index 0, and a peer's index outside 0..3 as the nearest
// end, 7 as 3.
int32_t resolutionIndex(StructsS_SPECTRUM_ZOOM_Y_RESPONSE* pZoom)
{
    const int32_t iIndex = pZoom && pZoom->Resolution ? pZoom->Resolution->ID : 0;
    return std::clamp(iIndex, 0, kLastResolution);
}

// In whole dB: 2.5 dB per division pans by 5 dB.
int32_t stepOf(float fResolution)
{
    return std::max(PopupsYZoom::MIN_STEP, static_cast<int32_t>(fResolution));
}

KitString wholeNumber(float f)
{
    return KitString(std::to_string(static_cast<long long>(std::lround(f))).c_str());
}
}  // namespace

PopupsYZoom::PopupsYZoom()
{
    ShadowColor = KitColor{0, 0, 0, 0};
    Background.OnSetVisible(false);
    EditLine.OnSetVisible(false);
    Add(&ZoomGraphic, 0);
    Slider.OnSetMinSliderLengthPixels(kMinKnobLength);
    Slider.OnSetSliderLengthDivisions(kLastResolution);
    Slider.OnWindowMoved = KitSlot(this, &PopupsYZoom::setValuesLocally);
    Slider.OnDragEnd = KitSlot(this, &PopupsYZoom::sendValue);
    Slider.OnZoomChanged = KitSlot(this, &PopupsYZoom::onResolutionChange);
    Add(&Slider, 0);
    label(LowerLabel);
    Add(&LowerLabel, 0);
    label(UpperLabel);
    Add(&UpperLabel, 0);
    ResolutionButton.OnSetAppearance(EwGetAutoObject(ConfigsStartActionButtonInHeaderConfig));
    ResolutionButton.Caption.OnSetWrapText(true);
    ResolutionButton.OnActivate = KitSlot(this, &PopupsYZoom::resolutionToggle);
    Add(&ResolutionButton, 0);
    // A virtual call inside a constructor runs this class's version, so a derived layout has to
    // place its controls again.
    placeControls(480);
}

void PopupsYZoom::placeControls(int32_t)
{
    place(ZoomGraphic, kGraphic.Left, kGraphic.Width, 170, 580);
    place(Slider, kSlider.Left, kSlider.Width, 170, 580);
    place(LowerLabel, kTexts.Left, kTexts.Width, 551, 601);
    place(UpperLabel, kTexts.Left, kTexts.Width, 149, 199);
    place(ResolutionButton, kTexts.Left, kTexts.Width, 335, 415);
}

StructsS_SPECTRUM_ZOOM_Y_RESPONSE* PopupsYZoom::record()
{
    return EwCastObject<StructsS_SPECTRUM_ZOOM_Y_RESPONSE>(Parameter.get());
}

void PopupsYZoom::updateAxis()
{
    const int32_t iId = PopupData ? PopupData->PopupId : 0;
    Labels = Parameter ? EwGetAutoObject(UtilsHelper)->NoOfYLabels_RTA(Parameter->Pid) : 10;
    if (iId == SI_RESULT_POPUP)
    {
        AxisMin = SI_MIN;
        AxisMax = SI_MAX;
    }
    else
    {
        UnitsCUnits* pUnits = EwGetAutoObject(UnitsUnits);
        const int32_t iUnit = Parameter1 ? Parameter1->GetUnit() : 0;
        AxisMin = pUnits->GetValMinByUnit(iUnit);
        AxisMax = pUnits->GetValMaxByUnit(iUnit);
    }
    // Popup 112 loses the button but still zooms by the slider's ends; popup 110 loses both.
    const bool bButton = iId != SI_RESULT_POPUP && iId != XT_CHART_POPUP;
    ResolutionButton.OnSetVisible(bButton);
    ResolutionButton.OnSetEnabled(bButton);
    Slider.OnSetAllowZoom(iId != SI_RESULT_POPUP);
}

void PopupsYZoom::onUpdatePopup(KitObject* pSender)
{
    PopupsRollUpPopup::onUpdatePopup(pSender);
    updateAxis();
    UpdateParameterData(this);
}

void PopupsYZoom::UpdateParameterData(KitObject* pSender)
{
    PopupsRollUpPopup::UpdateParameterData(pSender);
    StructsS_SPECTRUM_ZOOM_Y_RESPONSE* pZoom = record();
    if (!pZoom)
        return;
    updateAxis();
    const int32_t iIndex = resolutionIndex(pZoom);
    const float fResolution = resolutionValue(iIndex);
    Step = stepOf(fResolution);
    // The peer's start may be anything: not a number, or far off the axis.
    float fStart = pZoom->Start;
    // Dealt with before the clamp, which would let a not-a-number through to the integer
    // conversion in setValuesAndReturnAdaptedStart.
    if (!std::isfinite(fStart))
        fStart = AxisMin;
    fStart = std::clamp(fStart, AxisMin, AxisMax);
    // Towards zero onto a multiple of Step: 33 becomes 30 at a step of 10, -17 becomes -15 at a
    // step of 5.
    fStart = std::trunc(fStart / static_cast<float>(Step)) * static_cast<float>(Step);
    Slider.OnSetSliderLengthDivisions(kLastResolution);
    Slider.OnSetCurrentSliderValue(kLastResolution - iIndex);
    fStart = setValuesAndReturnAdaptedStart(fStart, fResolution);
    // The record holds the start the chart can show; sending stays locked.
    pZoom->OnSetStart(fStart);
    showLabels(fStart, fResolution);
}

// Divisions count down from the axis maximum: 0 is AxisMax, D is AxisMin, Lo the window's lower
// edge and Hi its upper one. On -20 to 120 dB with 12 labels of 10 dB, D is 14 and W is 12. A
// start of 20 gives Lo 10 and Hi -2, so the start drops by 20 to 0, with Lo 12 and Hi 0.
float PopupsYZoom::setValuesAndReturnAdaptedStart(float fStart, float fResolution)
{
    const float fStep = static_cast<float>(stepOf(fResolution));
    const int32_t D = static_cast<int32_t>((AxisMax - AxisMin) / fStep);
    const int32_t W = static_cast<int32_t>(static_cast<float>(Labels) * fResolution / fStep);
    int32_t Lo = D - static_cast<int32_t>((fStart - AxisMin) / fStep);
    int32_t Hi = Lo - W;
    if (Hi < 0)
    {
        // Above the axis: the window's top goes to the maximum.
        fStart -= fStep * static_cast<float>(0 - Hi);
        Lo = W;
        Hi = 0;
    }
    else if (Lo > D)
    {
        fStart += fStep * static_cast<float>(Lo - D);
        Lo = D;
        Hi = D - W;
    }
    Slider.OnSetDivisions(D);
    Slider.OnSetVal2(Lo);
    Slider.OnSetVal1(Hi);
    return fStart;
}

void PopupsYZoom::showLabels(float fStart, float fResolution)
{
    // The unit texts begin with their own (no-break) space.
    const KitString unit = Parameter1 ? Parameter1->getUnitAsString() : KitString();
    LowerLabel.OnSetLabel(wholeNumber(fStart) + unit);
    UpperLabel.OnSetLabel(wholeNumber(fStart + static_cast<float>(Labels) * fResolution) + unit);
    char szResolution[16];
    std::snprintf(szResolution, sizeof szResolution, "%.1f", static_cast<double>(fResolution));
    ResolutionButton.OnSetLabel(KitString(szResolution) + KitString("\n") + unit + KitString("/div"));
}

void PopupsYZoom::setStartAndResolution(float fStart, int32_t iResolution)
{
    StructsS_SPECTRUM_ZOOM_Y_RESPONSE* pZoom = record();
    if (!pZoom)
        return;
    pZoom->lockSending();
    // A missing resolution also reads as index 0, so the comparison alone would leave it missing
    // when 0 is asked for.
    if (resolutionIndex(pZoom) != iResolution || !pZoom->Resolution)
    {
        KitRef<EnumsE_ZOOM_RESOLUTION> resolution = KitNew<EnumsE_ZOOM_RESOLUTION>();
        resolution->SetIDPure(iResolution);
        pZoom->OnSetResolution(resolution);
    }
    pZoom->OnSetStart(fStart);
}

void PopupsYZoom::setValuesLocally(KitObject*)
{
    StructsS_SPECTRUM_ZOOM_Y_RESPONSE* pZoom = record();
    if (!pZoom)
        return;
    // The inverse of Lo in setValuesAndReturnAdaptedStart: with 14 divisions of 10 dB from -20 and
    // Val2 at 12, the start is 0.
    const float fStart = static_cast<float>(Step) * static_cast<float>(Slider.Divisions - Slider.Val2) + AxisMin;
    const int32_t iIndex = resolutionIndex(pZoom);
    setStartAndResolution(fStart, iIndex);
    showLabels(fStart, resolutionValue(iIndex));
}

void PopupsYZoom::sendValue(KitObject*)
{
    if (!Parameter)
        return;
    // The changes were made under the lock, so it opens for this one publication; later local
    // changes are held back again.
    Parameter->unlockSending();
    Parameter->Publish();
    Parameter->lockSending();
}

void PopupsYZoom::onResolutionChange(KitObject* pSender)
{
    StructsS_SPECTRUM_ZOOM_Y_RESPONSE* pZoom = record();
    if (!pZoom)
        return;
    const float fOld = resolutionValue(resolutionIndex(pZoom));
    const int32_t iIndex = std::clamp(kLastResolution - Slider.CurrentSliderValue, 0, kLastResolution);
    const float fNew = resolutionValue(iIndex);
    Step = stepOf(fNew);
    float fStart = std::isfinite(pZoom->Start) ? pZoom->Start : AxisMin;
    const float fLabels = static_cast<float>(Labels);
    // With 10 labels, going from 10 to 5 dB moves a start of 20 up by 50, and the top stays at
    // 120. By the button it moves up by 25, and the window 20..120 becomes 45..95. The other knob
    // leaves the start, and so the lower edge, where it is.
    if (pSender == &Slider && Slider.PressedPiece() == ComponentsDoubleSlider_Vert::EPiece::FirstKnob)
        fStart += std::ceil(fLabels * (fOld - fNew));   // the window's top stays
    else if (pSender == &ResolutionButton)
        fStart += static_cast<float>(Labels / 2) * std::floor(fOld - fNew + 0.5f);   // roughly centred
    fStart = setValuesAndReturnAdaptedStart(fStart, fNew);
    setStartAndResolution(fStart, iIndex);
    // Reads the start back from the slider, which puts it on the step grid: on an axis of 0 to
    // 200, a start of 10 at 20 dB per division has Lo at 10 of 10 and becomes 0.
    setValuesLocally(this);
}

void PopupsYZoom::resolutionToggle(KitObject*)
{
    // Raising the slider value lowers the resolution index: 3, 2, 1, 0, then 3 again.
    Slider.OnSetCurrentSliderValue((Slider.CurrentSliderValue + 1) % RESOLUTIONS);
    onResolutionChange(&ResolutionButton);
    sendValue(this);
}
