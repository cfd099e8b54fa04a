#pragma once
// The provider of a tolerance band: lower, middle and upper limit of a
// StructsS_SPECTRUM_TOLERANCE.
//
// GUI thread only.

#include "Components/ComponentsChartDataProvider.h"

class ComponentsSpectrumToleranceDataProvider : public ComponentsChartDataProvider
{
    KIT_CLASS(ComponentsSpectrumToleranceDataProvider, ComponentsChartDataProvider,
              "Components::SpectrumToleranceDataProvider")
public:
    float GetFloatData(int32_t iSeries, int32_t iIndex) override;
    void OnSetData(KitObject* pData) override;
    int32_t GetNoOfData() override;
    int32_t NumValidValues() override;
    // Only series 0 answers, from the middle limit.
    float GetWb(int32_t iSeries, int32_t iWhich) override;
    void ResetData() override;

    KitRef<StructsS_SPECTRUM_TOLERANCE> ToleranceData;

private:
    // Series 0 lower, 1 middle, 2 upper limit.
    StructsS_SPECTRUM_DATA* series(int32_t iSeries);
};
