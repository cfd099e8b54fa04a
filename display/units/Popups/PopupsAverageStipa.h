#pragma once
// The STIPA averaging: the averaged index and its spread over the measured
// cycles, one row per cycle, cycles marked and deleted together. The start
// key (or the list's add button) measures one more cycle, the stop key
// stops it. Averaging is on while the popup is open: the bar's button that
// opens it sends TRUE, every close sends FALSE.
//
// While a cycle runs the line under the list grows over the measurement
// time; from the moment a run leaves STOP until it reaches RUNNING (the
// settling countdown) a busy bar runs there instead.
//
// Parameter: STIPA_AVERAGE_DATA; Parameter1: STIPA_NOISE_ADDED;
// Parameter2: UNITS_STI.
//
// GUI thread only.

#include "Components/ComponentsGenericProgressBarView.h"
#include "Components/ComponentsInteractiveList.h"
#include "Components/ComponentsStipaAvgListItem.h"
#include "Components/ComponentsTextView.h"
#include "Popups/PopupsFrames.h"

class PopupsAverageStipa : public PopupsBigPopup
{
    KIT_CLASS(PopupsAverageStipa, PopupsBigPopup, "Popups::AverageStipa")
public:
    static constexpr int32_t KEY_START = 50;
    static constexpr int32_t KEY_STOP = 53;
    static constexpr int32_t RUN_STOP = 0;
    static constexpr int32_t RUN_RUNNING = 10;
    static constexpr const char* AVERAGE_NOT_DEFINED = "-.--";
    static constexpr const char* SPREAD_NOT_DEFINED = "-.---";

    PopupsAverageStipa();
    ~PopupsAverageStipa() override;

    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void UpdateParameterData2(KitObject* pSender) override;
    void onUpdatePopup(KitObject* pSender) override;
    void onOk(KitObject* pSender) override;
    void onCancel(KitObject* pSender) override;

    void onAddMeas(KitObject* pSender);
    void onStopMeas(KitObject* pSender);
    void onDeleteMeas(KitObject* pSender);
    void onStateChange(KitObject* pSender);
    void sendAvrgOff(KitObject* pSender);
    void ReloadHeader();

    // The progress effect's outlet.
    KitRect OnGetLineBounds() { return ProgressLine.Bounds; }
    void OnSetLineBounds(KitRect bounds) { ProgressLine.OnSetBounds(bounds); }

    ViewsRectangle HeaderRect;
    ComponentsTextView NoiseText;
    ComponentsTextView UnitText;
    ComponentsTextView AverageText;
    ComponentsTextView SpreadText;
    // The marks beside the average (frame 0) and the spread (frame 1).
    ViewsImage AverageIcon;
    ViewsImage SpreadIcon;
    ComponentsInteractiveList CycleList;
    KitRef<ComponentsStipaAvgListItem> ListHeader;
    ViewsRectangle ProgressLine;
    EffectsRectEffect ProgressEffect;
    ComponentsGenericProgressBarView BusyBar;
    CoreKeyPressHandler StartKeyHandler;
    CoreKeyPressHandler StopKeyHandler;

    // The last run status seen; the busy bar starts when a run leaves STOP.
    int32_t LastRunStatus = RUN_STOP;

private:
    // Held: the kit reclaims parameter objects nothing refers to, and their
    // observers with them.
    KitRef<ParameterParameter> m_RunStatus;
    // The line's collapsed and full extent.
    KitRect collapsedLine() const;
    KitRect fullLine() const;
};
