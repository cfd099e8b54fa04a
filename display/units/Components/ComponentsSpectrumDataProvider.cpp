/*
 * Serves a chart from one spectrum results record. OnSetData hands the object to the base and then
 * keeps a typed reference to what the base stored; the other methods read through that reference,
 * picking a row set with series(). Without a record they answer with "nothing" values rather than
 * fail.
 */
#include "Components/ComponentsSpectrumDataProvider.h"

#include "Structs/Structs.h"

StructsS_SPECTRUM_DATA* ComponentsSpectrumDataProvider::series(int32_t iSeries)
{
    if (!SpectrumData)
        return nullptr;
    switch (iSeries)
    {
    case 0:
        return SpectrumData->DataBar;
    case 1:
        return SpectrumData->DataDash;
    case 2:
        return SpectrumData->DataLine;
    default:
        return nullptr;
    }
}

float ComponentsSpectrumDataProvider::GetFloatData(int32_t iSeries, int32_t iIndex)
{
    return rowOf(series(iSeries), iIndex);
}

void ComponentsSpectrumDataProvider::OnSetData(KitObject* pData)
{
    ComponentsChartDataProvider::OnSetData(pData);
    // Taken from Data, not pData, so the base call has to come first.
    SpectrumData = accepted<StructsS_SPECTRUM_RESULTS>(Data);
}

int32_t ComponentsSpectrumDataProvider::GetNoOfData()
{
    StructsS_SPECTRUM_DATA* pBar = series(0);
    // The bar series stands for all three; -1 means there is none.
    return pBar ? pBar->GetNoOfData() : -1;
}

int32_t ComponentsSpectrumDataProvider::NumValidValues()
{
    return SpectrumData ? validBands(SpectrumData->NumValidBands) : 0;
}

float ComponentsSpectrumDataProvider::GetWb(int32_t iSeries, int32_t iWhich)
{
    return wbOf(series(iSeries), iWhich);
}

void ComponentsSpectrumDataProvider::ResetData()
{
    if (!SpectrumData)
        return;
    // The lock spans all three series, so the clearing is not published series by series.
    SpectrumData->lockSending();
    for (int32_t iSeries = 0; iSeries < 3; ++iSeries)
        clearRows(series(iSeries));
    SpectrumData->unlockSending();
}
