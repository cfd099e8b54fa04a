/*
 * Starts the picker on the parameter's present value and writes the picked ID back from the
 * delayed OK step.
 */
#include "Popups/PopupsPercentileSignalSelector.h"

#include "Parameter/Parameter.h"
#include "WB_PERCENTILESelector/WB_PERCENTILESelector.h"

void PopupsPercentileSignalSelector::UpdateParameterData(KitObject*) {}

PopupsPercentileSignalSelector::PopupsPercentileSignalSelector()
{
    setRoot(WB_PERCENTILESelectorRootClass());
}

ParameterParameter* PopupsPercentileSignalSelector::preselection()
{
    return Parameter;
}

void PopupsPercentileSignalSelector::onOkDelayed(KitObject* pSender)
{
    PopupsSignalSelectorPopup::onOkDelayed(pSender);
    // Without a ParameterTypeEnum behind the slot nothing is written.
    if (auto* pSource = EwCastObject<ParameterTypeEnum>(Parameter.get()))
        pSource->OnSetID(SignalPicker.SelectedId);
}
