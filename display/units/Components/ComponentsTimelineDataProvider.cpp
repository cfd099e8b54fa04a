/*
 * Serves the two lines of a time chart record as series 0 and 1. OnSetData keeps a typed reference
 * to the record, and the other methods read or clear the lines through it, with a fallback for a
 * missing record.
 */
#include "Components/ComponentsTimelineDataProvider.h"

#include "Structs/Structs.h"

float ComponentsTimelineDataProvider::GetFloatData(int32_t iSeries, int32_t iIndex)
{
    if (!TimelineData || !TimelineData->Line1 || !TimelineData->Line2 || iSeries < 0 || iSeries > 1)
        return NO_VALUE;
    StructsS_XT_CHART_LINE* pLine = iSeries == 0 ? TimelineData->Line1.get() : TimelineData->Line2.get();
    // Checked against the chosen line's own length, while GetNoOfData reports that of Line1.
    if (iIndex < 0 || iIndex >= pLine->GetNoOfData())
        return NO_VALUE;
    return pLine->GetFloatData(iIndex);
}

void ComponentsTimelineDataProvider::OnSetData(KitObject* pData)
{
    ComponentsChartDataProvider::OnSetData(pData);
    TimelineData = accepted<StructsS_XT_CHART>(Data);
}

int32_t ComponentsTimelineDataProvider::GetNoOfData()
{
    // Without a record this is -1, whereas NumValidValues gives 0.
    return TimelineData && TimelineData->Line1 ? TimelineData->Line1->GetNoOfData() : -1;
}

int32_t ComponentsTimelineDataProvider::NumValidValues()
{
    return TimelineData && TimelineData->Line1 ? TimelineData->Line1->GetNoOfData() : 0;
}

void ComponentsTimelineDataProvider::ResetData()
{
    if (!TimelineData || !TimelineData->Line1 || !TimelineData->Line2)
        return;
    // Both lines are cleared inside one lock; the checks that can return come before it, so lock
    // and unlock stay paired.
    TimelineData->lockSending();
    for (StructsS_XT_CHART_LINE* pLine : {TimelineData->Line1.get(), TimelineData->Line2.get()})
    {
        const int32_t iRows = pLine->GetNoOfData();
        for (int32_t i = 0; i < iRows; ++i)
            pLine->SetFloatData(i, EwNewFloatNaN());
    }
    TimelineData->unlockSending();
}
