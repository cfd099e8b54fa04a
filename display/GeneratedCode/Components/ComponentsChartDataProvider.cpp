#include "Components/ComponentsChartDataProvider.h"

#include "Structs/Structs.h"

namespace
{
[[noreturn]] void abstractCall()
{
    EwThrow("implement the logic in a specialized derived ChartDataProvider class");
}
}   // namespace

float ComponentsChartDataProvider::GetFloatData(int32_t, int32_t)
{
    abstractCall();
}

void ComponentsChartDataProvider::OnSetData(KitObject* pData)
{
    if (pData == Data.get())
        return;
    const KitSlot updated(this, &ComponentsChartDataProvider::dataUpdated);
    if (Data)
        EwDetachObjObserver(updated, Data, 0);
    Data = pData;
    if (pData)
        EwAttachObjObserver(updated, pData, 0);
    EwSignal(updated, this);
}

int32_t ComponentsChartDataProvider::GetNoOfData()
{
    abstractCall();
}

int32_t ComponentsChartDataProvider::NumValidValues()
{
    abstractCall();
}

float ComponentsChartDataProvider::GetWb(int32_t, int32_t)
{
    abstractCall();
}

void ComponentsChartDataProvider::ResetData()
{
    abstractCall();
}

void ComponentsChartDataProvider::dataUpdated(KitObject*)
{
    EwNotifyObjObservers(this, 0);
}

float ComponentsChartDataProvider::rowOf(StructsS_SPECTRUM_DATA* pSeries, int32_t iIndex)
{
    if (!pSeries || iIndex < 0 || iIndex >= pSeries->GetNoOfData())
        return NO_VALUE;
    return pSeries->GetFloatData(iIndex);
}

float ComponentsChartDataProvider::wbOf(StructsS_SPECTRUM_DATA* pSeries, int32_t iWhich)
{
    if (!pSeries)
        return NO_VALUE;
    return iWhich == 0 ? pSeries->Wb1 : pSeries->Wb2;
}

int32_t ComponentsChartDataProvider::validBands(uint32_t u32Count)
{
    // The count comes from the peer: one beyond the rows would send the
    // charts past them.
    return u32Count <= MAX_BANDS ? static_cast<int32_t>(u32Count) : 0;
}

void ComponentsChartDataProvider::clearRows(StructsS_SPECTRUM_DATA* pSeries)
{
    if (!pSeries)
        return;
    const int32_t iRows = pSeries->GetNoOfData();
    for (int32_t i = 0; i < iRows; ++i)
        pSeries->SetFloatData(i, EwNewFloatNaN());
}

// Spectrum results.

StructsS_SPECTRUM_DATA* ComponentsSpectrumDataProvider::series(int32_t iSeries)
{
    if (!SpectrumData)
        return nullptr;
    switch (iSeries)
    {
    case 0: return SpectrumData->DataBar;
    case 1: return SpectrumData->DataDash;
    case 2: return SpectrumData->DataLine;
    default: return nullptr;
    }
}

float ComponentsSpectrumDataProvider::GetFloatData(int32_t iSeries, int32_t iIndex)
{
    return rowOf(series(iSeries), iIndex);
}

void ComponentsSpectrumDataProvider::OnSetData(KitObject* pData)
{
    ComponentsChartDataProvider::OnSetData(pData);
    SpectrumData = accepted<StructsS_SPECTRUM_RESULTS>(Data);
}

int32_t ComponentsSpectrumDataProvider::GetNoOfData()
{
    StructsS_SPECTRUM_DATA* pBar = series(0);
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
    SpectrumData->lockSending();
    for (int32_t iSeries = 0; iSeries < 3; ++iSeries)
        clearRows(series(iSeries));
    SpectrumData->unlockSending();
}

// Tolerance bands.

StructsS_SPECTRUM_DATA* ComponentsSpectrumToleranceDataProvider::series(int32_t iSeries)
{
    if (!ToleranceData)
        return nullptr;
    switch (iSeries)
    {
    case 0: return ToleranceData->LowerLimit;
    case 1: return ToleranceData->MiddleLimit;
    case 2: return ToleranceData->UpperLimit;
    default: return nullptr;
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
    return pLower ? pLower->GetNoOfData() : -1;
}

int32_t ComponentsSpectrumToleranceDataProvider::NumValidValues()
{
    return ToleranceData ? validBands(ToleranceData->NumValidBands) : 0;
}

float ComponentsSpectrumToleranceDataProvider::GetWb(int32_t iSeries, int32_t iWhich)
{
    return iSeries == 0 ? wbOf(series(1), iWhich) : NO_VALUE;
}

void ComponentsSpectrumToleranceDataProvider::ResetData()
{
    if (!ToleranceData)
        return;
    ToleranceData->lockSending();
    for (int32_t iSeries = 0; iSeries < 3; ++iSeries)
        clearRows(series(iSeries));
    ToleranceData->unlockSending();
}

// Time histories.

float ComponentsTimelineDataProvider::GetFloatData(int32_t iSeries, int32_t iIndex)
{
    if (!TimelineData || !TimelineData->Line1 || !TimelineData->Line2 || iSeries < 0 || iSeries > 1)
        return NO_VALUE;
    StructsS_XT_CHART_LINE* pLine = iSeries == 0 ? TimelineData->Line1.get() : TimelineData->Line2.get();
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
    TimelineData->lockSending();
    for (StructsS_XT_CHART_LINE* pLine : {TimelineData->Line1.get(), TimelineData->Line2.get()})
    {
        const int32_t iRows = pLine->GetNoOfData();
        for (int32_t i = 0; i < iRows; ++i)
            pLine->SetFloatData(i, EwNewFloatNaN());
    }
    TimelineData->unlockSending();
}
