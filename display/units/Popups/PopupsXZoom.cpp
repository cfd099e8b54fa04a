#include "Popups/PopupsXZoom.h"

#include "Configs/ConfigsStyles.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsConvert.h"
#include "Utils/UtilsHelper.h"

#include <algorithm>

namespace
{
constexpr float kKilo = 1000.0f;
constexpr int8_t kDigits = 3;
constexpr int8_t kMaxDecimals = 2;

void label(ComponentsPushButton& button, KitRect bounds)
{
    button.OnSetBounds(bounds);
    button.OnSetAppearance(EwGetAutoObject(ConfigsZoomValueViewerConfig));
    button.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    button.OnSetLabel(KitString());
    // A text, not a control: a touch on it closes the popup as beside it.
    button.TouchHandler.OnSetEnabled(false);
}
}  // namespace

PopupsXZoom::PopupsXZoom()
{
    ShadowColor = KitColor{0, 0, 0, 0};
    Background.OnSetVisible(false);
    EditLine.OnSetVisible(false);
    ZoomGraphic.OnSetBounds(EwNewRect(40, 555, 440, 595));
    Add(&ZoomGraphic, 0);
    Slider.OnSetBounds(EwNewRect(40, 551, 440, 599));
    const KitSlot dragged(this, &PopupsXZoom::onRangeDragged);
    Slider.Slider.OnSetonDragSlotKnob1(dragged);
    Slider.Slider.OnSetonDragSlotKnob2(dragged);
    Slider.Slider.OnSetonDragSlotKnob3(dragged);
    // Every range has gone out while the finger moved: the release would
    // only send the last one again.
    Slider.Slider.OnSetreleased(KitSlot());
    Add(&Slider, 0);
    label(LowerLabel, EwNewRect(20, 505, 140, 545));
    Add(&LowerLabel, 0);
    label(UpperLabel, EwNewRect(340, 505, 460, 545));
    Add(&UpperLabel, 0);
}

KitString PopupsXZoom::FrequencyText(float fHz)
{
    UtilsConvertClass* pConvert = EwGetAutoObject(UtilsConvert);
    if (fHz >= kKilo)
        return pConvert->FloatToConstDigitsString(kDigits, kMaxDecimals, false, fHz / kKilo) + KitString(" kHz");
    return pConvert->FloatToConstDigitsString(kDigits, kMaxDecimals, false, fHz) + KitString(" Hz");
}

void PopupsXZoom::onRangeDragged(KitObject* pSender)
{
    Slider.UpdateValue(pSender);
    ParameterParameter* pZoom = Slider.Parameter.get();
    // Locked only when the knobs made a new range; both indices go out in
    // one record, never a start without its stop.
    if (!pZoom || !pZoom->SendingLocked)
        return;
    pZoom->unlockSending();
    pZoom->Publish();
}

void PopupsXZoom::onUpdatePopup(KitObject* pSender)
{
    PopupsRollUpPopup::onUpdatePopup(pSender);
    UpdateParameterData1(this);
}

void PopupsXZoom::UpdateParameterData(KitObject*)
{
    // Not held back: every range change goes out as the slider sends it.
    auto* pZoom = EwCastObject<StructsS_SPECTRUM_ZOOM_X_RESPONSE>(Parameter.get());
    if (!pZoom)
        return;
    const int32_t iResolution = EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES)->ID;
    UtilsHelperClass* pHelper = EwGetAutoObject(UtilsHelper);
    // An index past the resolution's bands reads as band 0, as the band
    // tables answer.
    LowerLabel.OnSetLabel(FrequencyText(pHelper->GetFrequencyLabelValSLM(iResolution, static_cast<int32_t>(pZoom->idxStart))));
    UpperLabel.OnSetLabel(FrequencyText(pHelper->GetFrequencyLabelValSLM(iResolution, static_cast<int32_t>(pZoom->idxStop))));
}

void PopupsXZoom::UpdateParameterData1(KitObject*)
{
    auto* pResult = EwCastObject<StructsS_SPECTRUM_RESULTS>(Parameter1.get());
    const uint32_t u32Bands = pResult ? pResult->NumValidBands : 0;
    // The count is the measurement program's: no more bands than a record
    // holds, and without bands no range and nothing to write.
    const int32_t iBands = static_cast<int32_t>(std::min(u32Bands, ComponentsZoomSlider_Hor::BAND_COUNT));
    if (iBands == BandCount)
        return;
    BandCount = iBands;
    if (iBands <= 0)
    {
        Slider.OnSetParameter(nullptr);
        return;
    }
    Slider.OnSetMinValue(0);
    Slider.OnSetMaxValue(iBands - 1);
    Slider.OnSetParameter(Parameter);
}
