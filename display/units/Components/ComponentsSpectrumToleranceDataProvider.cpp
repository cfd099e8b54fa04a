/*
 * Serves a chart from one tolerance record, whose three limits appear as three series. OnSetData
 * must run the base first, since the typed reference is made from the base's Data; the reading
 * methods then go through series(), which gives null without a record or for an unknown number.
 */
#include "Components/ComponentsSpectrumToleranceDataProvider.h"

#include "Structs/Structs.h"

StructsS_SPECTRUM_DATA* ComponentsSpectrumToleranceDataProvider::series(int32_t iSeries)
{
    if (!ToleranceData)
        return nullptr;
    switch (iSeries)
    {
    case 0:
        return ToleranceData->LowerLimit;
    case 1:
        return ToleranceData->MiddleLimit;
    case 2:
        return ToleranceData->UpperLimit;
    default:
        return nullptr;
    }
}

float ComponentsSpectrumToleranceDataProvider::GetFloatData(int32_t iSeries, int32_t iIndex)
{
    return rowOf(series(iSeries), iIndex);
}

void ComponentsSpectrumToleranceDataProvider::OnSetData(KitObject* pData)
{
    ComponentsChartDataProvider::OnSetData(pData);
    ToleranceData = accepted<StructsS_SPECTRUM_TOLERANCE>(Data);
}

int32_t ComponentsSpectrumToleranceDataProvider::GetNoOfData()
{
    StructsS_SPECTRUM_DATA* pLower = series(0);
    // The lower limit stands for all three; -1 means there is none.
    return pLower ? pLower->GetNoOfData() : -1;
}

int32_t ComponentsSpectrumToleranceDataProvider::NumValidValues()
{
    return ToleranceData ? validBands(ToleranceData->NumValidBands) : 0;
}

float ComponentsSpectrumToleranceDataProvider::GetWb(int32_t iSeries, int32_t iWhich)
{
    // The limits share one wideband answer: asking series 1 or 2 gives NO_VALUE, even though
    // series 1 holds the numbers.
    return iSeries == 0 ? wbOf(series(1), iWhich) : NO_VALUE;
}

void ComponentsSpectrumToleranceDataProvider::ResetData()
{
    if (!ToleranceData)
        return;
    // One lock around the three clearings keeps them from being published.
    ToleranceData->lockSending();
    for (int32_t iSeries = 0; iSeries < 3; ++iSeries)
        clearRows(series(iSeries));
    ToleranceData->unlockSending();
}
