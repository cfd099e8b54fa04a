#pragma once
// The provider of a level-versus-time history: the two lines of a
// StructsS_XT_CHART.
//
// GUI thread only.

#include "Components/ComponentsChartDataProvider.h"

// GetWb is left to the base: a time history has no wideband value.
class ComponentsTimelineDataProvider : public ComponentsChartDataProvider
{
    KIT_CLASS(ComponentsTimelineDataProvider, ComponentsChartDataProvider, "Components::TimelineDataProvider")
public:
    // Either line answers only while both exist.
    float GetFloatData(int32_t iSeries, int32_t iIndex) override;
    void OnSetData(KitObject* pData) override;
    int32_t GetNoOfData() override;
    int32_t NumValidValues() override;
    void ResetData() override;

    KitRef<StructsS_XT_CHART> TimelineData;
};
