/*
 * Ties the level picker to one entry of the recorded signals, or to the place after the active
 * ones. Slot() turns the popup data into an entry index, and CanWrite() and preselection() build
 * on it. UpdateParameterData() first moves the picker and then decides about OK, while
 * onOkDelayed() tests the record, the picker and the count again before it writes.
 */
#include "Popups/PopupsSignalSelectorRecording.h"

#include "Enums/Enums.h"
#include "LevelSelector/LevelSelector.h"
#include "Structs/Structs.h"

namespace
{
StructsS_RECORDING_SELECTED_SIGNALS* recordOf(ParameterParameter* pParameter)
{
    return EwCastObject<StructsS_RECORDING_SELECTED_SIGNALS>(pParameter);
}
}  // namespace

PopupsSignalSelectorRecording::PopupsSignalSelectorRecording()
{
    setRoot(LevelSelectorRootClass());
}

int32_t PopupsSignalSelectorRecording::Slot()
{
    const int32_t iSlot = PopupData ? PopupData->SignalIndex : ADD_SLOT;
    // An index outside 0 to 9 counts as an addition: 12 gives -1, just as a popup without data
    // does.
    return iSlot >= 0 && iSlot < MAX_SIGNALS ? iSlot : ADD_SLOT;
}

bool PopupsSignalSelectorRecording::CanWrite()
{
    StructsS_RECORDING_SELECTED_SIGNALS* pRecord = recordOf(Parameter);
    if (!pRecord)
        return false;
    // For a new signal, 9 active ones leave room and 10 do not; an existing slot can be rewritten
    // even when the record is full.
    return Slot() != ADD_SLOT || pRecord->NumOfActiveSignals < static_cast<uint32_t>(MAX_SIGNALS);
}

ParameterParameter* PopupsSignalSelectorRecording::preselection()
{
    int32_t iLevel = NO_LEVEL;
    if (StructsS_RECORDING_SELECTED_SIGNALS* pRecord = recordOf(Parameter); pRecord && Slot() != ADD_SLOT)
        iLevel = pRecord->GetInt32Data(Slot());
    // A fresh object only for a new level: an unchanged record arriving
    // again leaves the user's walk in the tree alone.
    if (!m_Preselection || m_Preselection->ID != iLevel)
    {
        m_Preselection = KitNew<EnumsE_SLM_LEVEL_TYPE>();
        m_Preselection->SetIDPure(iLevel);
    }
    return m_Preselection;
}

void PopupsSignalSelectorRecording::UpdateParameterData(KitObject* pSender)
{
    PopupsSignalSelectorPopup::UpdateParameterData(pSender);
    SignalPicker.OnSetPreselection(preselection());
    onUpdateContentOfSignalSelector(this);
}

void PopupsSignalSelectorRecording::onUpdateContentOfSignalSelector(KitObject*)
{
    PopupsEnableOk(*this, SignalPicker.SelectionValid && CanWrite());
}

void PopupsSignalSelectorRecording::onOkDelayed(KitObject* pSender)
{
    PopupsSignalSelectorPopup::onOkDelayed(pSender);
    StructsS_RECORDING_SELECTED_SIGNALS* pRecord = recordOf(Parameter);
    if (!pRecord || !SignalPicker.SelectionValid)
        return;
    if (Slot() != ADD_SLOT)
    {
        pRecord->SetInt32Data(Slot(), SignalPicker.SelectedId);
        return;
    }
    const uint32_t u32Active = pRecord->NumOfActiveSignals;
    if (u32Active >= static_cast<uint32_t>(MAX_SIGNALS))
    {
        EwTrace("%s %u", "No signal added: the log records at most 10, active", u32Active);
        return;
    }
    // Entry first, count second: with 3 active the level goes to entry 3 and the count becomes 4,
    // so the count never covers an entry not yet written.
    pRecord->SetInt32Data(static_cast<int32_t>(u32Active), SignalPicker.SelectedId);
    pRecord->OnSetNumOfActiveSignals(u32Active + 1);
}
