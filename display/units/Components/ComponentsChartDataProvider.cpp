/*
 * Relays the change notifications of one attached record to the provider's own observers and
 * offers derived providers null-tolerant helpers for reading series. OnSetData moves the
 * observation to the new record, and dataUpdated passes every later change on. The queries
 * themselves halt here, so a usable provider must override them.
 */
#include "Components/ComponentsChartDataProvider.h"

#include "Structs/Structs.h"

namespace
{
[[noreturn]] void abstractCall()
{
    EwThrow("implement the logic in a specialized derived ChartDataProvider class");
}
}  // namespace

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
    // Attaching takes the same path as a change inside the record, so observers also hear of a
    // record being removed with null.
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
    // Any selector other than 0 reads the second wideband value.
    return iWhich == 0 ? pSeries->Wb1 : pSeries->Wb2;
}

// A count of 144 is kept, while 145 gives 0 rather than being cut to 144.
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
    // NaN makes the drawers leave a gap; NO_VALUE would be drawn as a huge value.
    for (int32_t i = 0; i < iRows; ++i)
        pSeries->SetFloatData(i, EwNewFloatNaN());
}
