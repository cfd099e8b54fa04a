#pragma once
// The provider of a fractional-octave spectrum: bar, dash and line series
// of a StructsS_SPECTRUM_RESULTS.
//
// GUI thread only.

#include "Components/ComponentsChartDataProvider.h"

class ComponentsSpectrumDataProvider : public ComponentsChartDataProvider
{
    KIT_CLASS(ComponentsSpectrumDataProvider, ComponentsChartDataProvider, "Components::SpectrumDataProvider")
public:
    float GetFloatData(int32_t iSeries, int32_t iIndex) override;
    void OnSetData(KitObject* pData) override;
    int32_t GetNoOfData() override;
    int32_t NumValidValues() override;
    float GetWb(int32_t iSeries, int32_t iWhich) override;
    void ResetData() override;

    KitRef<StructsS_SPECTRUM_RESULTS> SpectrumData;

private:
    // Series 0 bar, 1 dash, 2 line; null for any other or a missing one.
    StructsS_SPECTRUM_DATA* series(int32_t iSeries);
};
