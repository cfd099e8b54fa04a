/*
 * Turns changes of range, style and data into an invalidation of the chart's whole area; no
 * painting happens here. The range setters and the style handler invalidate directly, and the
 * background provider is wired straight to updateChartArea. The main provider goes through
 * onUpdateData, which either signals updateChartArea or arms RedrawTimer, whose trigger leads to
 * the same method.
 */
#include "Components/ComponentsChart.h"

#include "Components/ComponentsChartDataProvider.h"
#include "Utils/UtilsPopup.h"

#include <cstring>

const KitClass* ComponentsCyclesPositionsPopupClass = nullptr;

ComponentsChart::ComponentsChart()
{
    OnSetBounds(EwNewRect(0, 0, 360, 240));
    // A period of 0 leaves only the begin delay, so each enabling gives one redraw.
    RedrawTimer.OnSetPeriod(0);
    RedrawTimer.OnSetBegin(POPUP_REDRAW_DELAY_MS);
    RedrawTimer.OnTrigger = KitSlot(this, &ComponentsChart::updateChartArea);
}

void ComponentsChart::onConfigChanged(KitObject* pSender)
{
    ComponentsGroup::onConfigChanged(pSender);
    updateChartArea(this);
}

bool ComponentsChart::storeRange(float& fStored, float fValue)
{
    // Bitwise, so that a NaN set twice is no change and a NaN replaced is.
    if (std::memcmp(&fStored, &fValue, sizeof fValue) == 0)
        return false;
    fStored = fValue;
    updateChartArea(this);
    return true;
}

void ComponentsChart::OnSetMaxValue(float fValue)
{
    storeRange(MaxValue, fValue);
}

void ComponentsChart::OnSetMinValue(float fValue)
{
    storeRange(MinValue, fValue);
}

void ComponentsChart::OnSetDataProvider(ComponentsChartDataProvider* pProvider)
{
    if (pProvider == DataProvider.get())
        return;
    // Attach and detach need the same object and method pair. The detach must run while
    // DataProvider still names the old provider, or that one would go on triggering redraws here.
    const KitSlot slot(this, &ComponentsChart::onUpdateData);
    if (DataProvider)
        EwDetachObjObserver(slot, DataProvider, 0);
    DataProvider = pProvider;
    if (pProvider)
        EwAttachObjObserver(slot, pProvider, 0);
}

void ComponentsChart::OnSetBackgroundDataProvider(ComponentsChartDataProvider* pProvider)
{
    if (pProvider == BackgroundDataProvider.get())
        return;
    const KitSlot slot(this, &ComponentsChart::updateChartArea);
    if (BackgroundDataProvider)
        EwDetachObjObserver(slot, BackgroundDataProvider, 0);
    BackgroundDataProvider = pProvider;
    if (pProvider)
        EwAttachObjObserver(slot, pProvider, 0);
}

KitObject* ComponentsChart::OnGetDataProvider()
{
    return DataProvider.get();
}

KitObject* ComponentsChart::OnGetBackgroundDataProvider()
{
    return BackgroundDataProvider.get();
}

void ComponentsChart::onUpdateData(KitObject*)
{
    // Under a popup that holds redraws back, notifications at 0, 20 and 40 ms give a single redraw
    // at about 75 ms. Popup data that is null counts as such a popup.
    UtilsPopupManagerClass* pManager = EwGetAutoObject(UtilsPopupManager_MF_TA);
    if (pManager->IsPopupOpen())
    {
        const UtilsPopupData* pData = pManager->GetCurrentPopupData();
        const bool bRedrawsAtOnce =
            ComponentsCyclesPositionsPopupClass && pData && pData->PopupClass == ComponentsCyclesPositionsPopupClass;
        if (!bRedrawsAtOnce)
        {
            // The first notification starts the wait; later ones join it.
            if (!RedrawTimer.Enabled)
                RedrawTimer.OnSetEnabled(true);
            return;
        }
    }
    EwSignal(KitSlot(this, &ComponentsChart::updateChartArea), this);
}

void ComponentsChart::updateChartArea(KitObject*)
{
    // The area is in the chart's own coordinates, so only the size of Bounds is used: bounds of
    // (10, 20, 370, 260) invalidate (0, 0, 360, 240).
    InvalidateArea(KitRect{{0, 0}, KitRectSize(Bounds)});
}
