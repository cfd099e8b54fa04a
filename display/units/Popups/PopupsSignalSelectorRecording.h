#pragma once
// One of the signals recorded in the log (popups 48..57, slot 0..9 in the
// popup data's SignalIndex) or a new one (58, slot -1), chosen in the level
// tree. OK writes after the close request: the slot's entry, or for a new
// signal the entry after the active ones and one more active signal.
//
// The record holds at most MAX_SIGNALS and its count comes from the
// measurement program: with that many active (or a count beyond them) a
// new signal is refused, OK stays disabled and nothing is written; no count
// ever indexes past the entries.
//
// GUI thread only.

#include "Popups/PopupsSignalPickerPopup.h"

class EnumsE_SLM_LEVEL_TYPE;

class PopupsSignalSelectorRecording : public PopupsSignalSelectorPopup
{
    KIT_CLASS(PopupsSignalSelectorRecording, PopupsSignalSelectorPopup, "Popups::SignalSelectorRecording")
public:
    PopupsSignalSelectorRecording();

    static constexpr int32_t MAX_SIGNALS = 10;
    static constexpr int32_t ADD_SLOT = -1;
    // OFF_STD, shown as "---": what a new signal starts from.
    static constexpr int32_t NO_LEVEL = 114;

    void UpdateParameterData(KitObject* pSender) override;
    // OK also needs room for the write.
    void onUpdateContentOfSignalSelector(KitObject* pSender) override;
    void onOkDelayed(KitObject* pSender) override;

    // The slot of the popup data when it is one of the record's, or ADD_SLOT.
    int32_t Slot();
    // Whether OK may write: a slot of the record, or room for a new signal.
    bool CanWrite();

protected:
    ParameterParameter* preselection() override;

private:
    KitRef<EnumsE_SLM_LEVEL_TYPE> m_Preselection;
};
