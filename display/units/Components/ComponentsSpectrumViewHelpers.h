#pragma once
// What the spectrum views built on ComponentsSpectrumViewComponent share and
// the base does not do: the five frequency labels at evenly spaced bands,
// the overload indicator driven by results records or by an on/off
// parameter. Private to the Components folder.
//
// GUI thread only.

#include "Components/ComponentsSpectrumViewComponent.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameter/Parameter.h"
#include "Structs/Structs.h"

#include <cmath>
#include <cstdint>

namespace componentsspectrum
{
// EnumsE_RANGE_VIOLATION: the input is overloaded.
inline constexpr int32_t kSignalOverload = 2;
// EnumsE_OFF_ON.
inline constexpr int32_t kOff = 0;
inline constexpr int32_t kOn = 1;

// Band indices of the five labels over start..stop: both ends, the middle,
// and the middles between them, the halves truncated towards zero.
inline void FillLabelIndexes(int32_t iStart, int32_t iStop, int32_t (&aIndex)[ComponentsSpectrumViewComponent::X_LABELS])
{
    const auto iHalf = static_cast<int32_t>(std::floor(static_cast<double>(iStop - iStart) * 0.5 + 0.5));
    aIndex[0] = iStart;
    aIndex[1] = iStart + iHalf / 2;
    aIndex[2] = iStart + iHalf;
    aIndex[3] = aIndex[2] + (iStop - aIndex[2]) / 2;
    aIndex[4] = iStop;
}

// Centres each label on its band with the band's mid-band frequency, the
// first one with "Hz", and keeps the last one's text clear of the "A"
// label. The base's tail (visibility, status marks) is the caller's.
template <class Frequency>
void PlaceFrequencyLabels(ComponentsSpectrumViewComponent& view,
                          const int32_t (&aIndex)[ComponentsSpectrumViewComponent::X_LABELS], Frequency frequency)
{
    ComponentsMultiSpectrumChart& chart = view.BandChart;
    for (int32_t k = 0; k < ComponentsSpectrumViewComponent::X_LABELS; ++k)
    {
        ComponentsXLabel& label = view.XLabels[k];
        const int32_t iIndex = aIndex[k];
        label.OnSetLabelVal(frequency(iIndex));
        if (k == 0)
            label.OnSetUnit(KitString(u"Hz"));
        const int32_t x =
            iIndex >= chart.StartIndex && iIndex <= chart.StopIndex ? chart.getXPosFromIndex(iIndex) : 0;
        const KitRect bounds = label.Bounds;
        const int32_t iWidth = bounds.Point2.X - bounds.Point1.X;
        const int32_t iLeft = x - iWidth / 2;
        label.OnSetBounds(EwNewRect(iLeft, bounds.Point1.Y, iLeft + iWidth, bounds.Point2.Y));
    }
    ComponentsXLabel& last = view.XLabels[ComponentsSpectrumViewComponent::X_LABELS - 1];
    const int32_t iA = view.ALabel.Bounds.Point1.X;
    if (iA < last.Bounds.Point2.X)
        last.OnSetLabelMaxWidth(iA - last.Bounds.Point1.X);
}

// A results record that reports an overload keeps the indicator up for
// the overload timer's period from now.
inline void ShowOverloadOf(ComponentsSpectrumViewComponent& view, KitObject* pRecord)
{
    auto* pResults = EwCastObject<StructsS_SPECTRUM_RESULTS>(pRecord);
    if (!pResults || !pResults->RangeViolation || pResults->RangeViolation->ID != kSignalOverload)
        return;
    view.OverloadIndicator.OnSetVisible(true);
    view.OverloadTimer.StartTimer();
}

// Binds the on/off parameter that drives the indicator. The first one bound
// is cleared to OFF here without publishing it, so that a state left from
// an earlier measurement does not show; the measurement program reports
// the next change by itself, so nothing is requested.
inline void BindOverloadSwitch(ComponentsSpectrumViewComponent& view, ParameterParameter* pParameter)
{
    if (pParameter == view.Parameter7.get())
        return;
    const KitSlot update(static_cast<ComponentsGroup*>(&view), &ComponentsGroup::UpdateParameterData7);
    if (!view.Parameter7)
    {
        if (auto* pSwitch = EwCastObject<EnumsE_OFF_ON>(pParameter))
        {
            pSwitch->lockSending();
            pSwitch->OnSetID(kOff);
            pSwitch->unlockSending();
        }
    }
    else
    {
        EwDetachObjObserver(update, view.Parameter7, 0);
        EwPostSignal(update, &view);
    }
    view.Parameter7 = pParameter;
    if (pParameter)
        EwAttachObjObserver(update, pParameter, 0);
}

inline void ShowOverloadSwitch(ComponentsSpectrumViewComponent& view)
{
    auto* pSwitch = EwCastObject<EnumsE_OFF_ON>(view.Parameter7.get());
    view.OverloadIndicator.OnSetVisible(pSwitch && pSwitch->ID == kOn);
}
}  // namespace componentsspectrum
