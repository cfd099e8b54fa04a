#pragma once
// The level meter's duration popups: the members of one enumeration as
// buttons in two grids (or one), both writing one SelectedID. OK sets the
// edited parameter to it, which publishes it (the parameter stays
// unlocked), and confirms, which publishes it once more; the marker
// popups treat "nothing chosen" (below 1) as Cancel. Cancel asks the
// measurement program for the value again.
//
//   PopupsSLMGlidingEQ             the four gliding-average times
//   PopupsSLMEvtShortTimeDuration  marker durations, 10 s .. 10 min
//   PopupsSLMEvtLongTimeDuration   the periodic marker interval, 1 min .. 12 h
//   PopupsSLMEvtPreRec             the marker pre-recording time
//
// GUI thread only.

#include "Components/ComponentsEnumSelectedItem.h"
#include "Popups/PopupsFrames.h"

class PopupsSLMDurationPopup : public PopupsMediumPopup
{
    KIT_CLASS(PopupsSLMDurationPopup, PopupsMediumPopup, "Popups::SLMDurationPopup")
public:
    void UpdateParameterData(KitObject* pSender) override;
    void onOk(KitObject* pSender) override;

    int32_t OnGetSelectedID() { return SelectedID; }
    void OnSetSelectedID(int32_t iId);

    ViewsText FirstLabel;
    ComponentsEnumGrid FirstGrid;
    ViewsRectangle Separator;
    ViewsText SecondLabel;
    ComponentsEnumGrid SecondGrid;
    int32_t SelectedID = -1;

protected:
    struct SRow
    {
        const char* Label;
        int32_t FirstId;
        int32_t LastId;
        int32_t Rows;   // of buttons
    };
    // The panel and its rows; a second row with no label is left out.
    PopupsSLMDurationPopup(KitRect panel, SRow first, SRow second, int32_t iLowestChoice);

private:
    // Below it, OK cancels.
    int32_t m_iLowestChoice = 0;
    bool m_bTwoGrids = true;
};

class PopupsSLMGlidingEQ : public PopupsSLMDurationPopup
{
    KIT_CLASS(PopupsSLMGlidingEQ, PopupsSLMDurationPopup, "Popups::SLMGlidingEQ")
public:
    PopupsSLMGlidingEQ();

    // Also the title's number: which of the four times is edited.
    void UpdateParameterData(KitObject* pSender) override;

    int32_t OnGetTitleIndex() { return TitleIndex; }
    void OnSetTitleIndex(int32_t iIndex);

    int32_t TitleIndex = 1;
};

class PopupsSLMEvtShortTimeDuration : public PopupsSLMDurationPopup
{
    KIT_CLASS(PopupsSLMEvtShortTimeDuration, PopupsSLMDurationPopup, "Popups::SLMEvtShortTimeDuration")
public:
    PopupsSLMEvtShortTimeDuration();
};

class PopupsSLMEvtLongTimeDuration : public PopupsSLMDurationPopup
{
    KIT_CLASS(PopupsSLMEvtLongTimeDuration, PopupsSLMDurationPopup, "Popups::SLMEvtLongTimeDuration")
public:
    PopupsSLMEvtLongTimeDuration();
};

class PopupsSLMEvtPreRec : public PopupsSLMDurationPopup
{
    KIT_CLASS(PopupsSLMEvtPreRec, PopupsSLMDurationPopup, "Popups::SLMEvtPreRec")
public:
    PopupsSLMEvtPreRec();
};
