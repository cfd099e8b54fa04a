/*
 * Shows a run's progress and ends the run once, whether by reaching PROGRESS_MAX or by cancelling.
 * onUpdatePopup binds the bar and observes the same parameter; its notices reach onMaxReached, and
 * the stop itself is written in onCancelDelayed.
 */
#include "Popups/PopupsKSetMeasurePopup.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"

PopupsKSetMeasurePopup::PopupsKSetMeasurePopup()
{
    Background.OnSetBounds(EwNewRect(40, 312, 440, 452));
    ProgressBar.OnSetBounds(EwNewRect(60, 332, 420, 362));
    ProgressBar.OnSetAppearance(EwGetAutoObject(ConfigsProgressBarDefaultConfig));
    Add(&ProgressBar, 0);
}

PopupsKSetMeasurePopup::~PopupsKSetMeasurePopup()
{
    observe(nullptr);
}

void PopupsKSetMeasurePopup::observe(ParameterParameter* pProgress)
{
    // At most one parameter is observed: the old one is detached before m_Observed changes, and
    // the destructor passes null to detach the last.
    if (pProgress == m_Observed.get())
        return;
    const KitSlot slot(this, &PopupsKSetMeasurePopup::onMaxReached);
    if (m_Observed)
        EwDetachObjObserver(slot, m_Observed, 0);
    m_Observed = pProgress;
    if (pProgress)
        EwAttachObjObserver(slot, pProgress, 0);
}

void PopupsKSetMeasurePopup::onUpdatePopup(KitObject* pSender)
{
    PopupsMediumPopup::onUpdatePopup(pSender);
    ProgressBar.OnSetParameter(Parameter);
    observe(Parameter);
    // The progress may already be at its maximum, in which case no further notice need come.
    onMaxReached(this);
}

void PopupsKSetMeasurePopup::onMaxReached(KitObject* /*pSender*/)
{
    auto* pProgress = EwCastObject<ParameterTypeUint32>(Parameter.get());
    if (!pProgress || pProgress->Value < PROGRESS_MAX || m_bEnding)
        return;
    // Set before cancelling, so that a further progress notice cannot cancel again.
    m_bEnding = true;
    EwTrace("reached");
    onCancel(this);
}

void PopupsKSetMeasurePopup::onCancelDelayed(KitObject* pSender)
{
    PopupsMediumPopup::onCancelDelayed(pSender);
    m_bEnding = true;
    auto* pRun = EwCastObject<ParameterTypeEnum>(Parameter4.get());
    if (!pRun)
        return;
    if (pRun->ID == RUN_STOP)
        pRun->Publish();
    else
        pRun->OnSetID(RUN_STOP);
}
