#pragma once
// The popups of the measurement explorer's entries: the actions an entry
// allows (84), its information (85), the delete confirmation (86) and the
// progress of a folder's deletion (135). The measurement program decides
// what each entry allows and says; these popups show its records and send
// the user's choice back as an explorer action.
//
// GUI thread only.

#include "Components/ComponentsDisplay_StringValue.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsGenericEnumViewer.h"
#include "Components/ComponentsGenericStringEditor.h"
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsSeparationLine.h"
#include "Components/ComponentsTimerComponent.h"
#include "Components/ComponentsVertScrollbar.h"
#include "Components/ComponentsGenericProgressBarView.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsTextView.h"
#include "Popups/PopupsFrames.h"
#include "kit/Kit.h"

class StructsS_EXPLORER_DELETED_INFO;
class StructsS_EXPLORER_MEAS_INFO;
class StructsS_STRING;

// The explorer action for the entry, composed with sending locked and
// published once, so that a repeat of the same action is sent again.
void PopupsSendExplorerAction(int32_t iEntryIndex, int32_t iAction);
// The Info text as shown: only its first '&' becomes "File" and only its
// first '$' "Files".
KitString PopupsExplorerInfoText(const KitString& info);
// The part of a name after its first line separator (U+2028); the whole
// name without one.
KitString PopupsExplorerDisplayName(const KitString& name);

// The icon, title and subtitle of an entry, as the action and load popups
// and the information popup show them.
class PopupsFileEntryHeader
{
public:
    void place(CoreGroup& owner, KitRect icon, KitRect title, KitRect subtitle);
    // Both texts: the subtitle from the icon's middle, the title above it;
    // one: centred beside the icon.
    void show(int32_t iType, const KitString& title, const KitString& subtitle);

    ViewsImage Icon;
    ComponentsTextView Title;
    ComponentsTextView SubTitle;

private:
    KitRect m_Icon, m_Title, m_SubTitle;
};

class PopupsFileMore : public PopupsMediumPopup
{
    KIT_CLASS(PopupsFileMore, PopupsMediumPopup, "Popups::FileMore")
public:
    static constexpr int32_t BUTTON_HEIGHT = 75;
    static constexpr int32_t HEADER_BOTTOM = 365;

    PopupsFileMore();

    // The metadata record: header, buttons and height.
    void UpdateParameterData(KitObject* pSender) override;
    // The entry index kept.
    void UpdateParameterData1(KitObject* pSender) override;
    void AdaptPopupHeight();

    void onInfo(KitObject* pSender);
    void onLoad(KitObject* pSender);
    void onResume(KitObject* pSender);
    void onDelete(KitObject* pSender);
    void onCancel(KitObject* pSender) override;
    void delayOpenInfoPopup(KitObject* pSender);
    void delayOpenDeletePopup(KitObject* pSender);
    void delayScreenClosing(KitObject* pSender);

    ViewsRectangle HeaderBar;
    PopupsFileEntryHeader Header;
    ComponentsPushButton InfoButton;
    ComponentsPushButton LoadButton;
    ComponentsPushButton ResumeButton;
    ComponentsPushButton DeleteButton;
    ComponentsPushButton CancelButton;
    int32_t SelectedIndex = -1;

private:
    void loadOrResume(int32_t iAction);
};

class PopupsFileInfo : public PopupsMediumPopup
{
    KIT_CLASS(PopupsFileInfo, PopupsMediumPopup, "Popups::FileInfo")
public:
    PopupsFileInfo();

    void UpdateParameterData(KitObject* pSender) override;
    // Closes, then tells the program that it may stop gathering.
    void onOkDelayed(KitObject* pSender) override;

    PopupsFileEntryHeader Header;
    ComponentsEntry CreatedLabel;
    ComponentsEntry ContentLabel;
    ComponentsEntry CreatedValue;
    ComponentsEntry ContentValue;
    ComponentsGenericProgressBarView ProgressBar;
};

class PopupsFileDeleteConfirm : public PopupsMediumPopup
{
    KIT_CLASS(PopupsFileDeleteConfirm, PopupsMediumPopup, "Popups::FileDeleteConfirm")
public:
    // Entry types (EnumsE_EXPLORER_ENTRY_TYPE) the delete confirmation
    // tells apart.
    static bool IsSingleFile(int32_t iType);

    PopupsFileDeleteConfirm();

    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void UpdateViewState(uint32_t u32State) override;
    void onOkDelayed(KitObject* pSender) override;
    void delayedPopupOpen(KitObject* pSender);

    ViewsImage Icon;
    ComponentsTextView Name;
    ComponentsTextView Question;
    int32_t SelectedIndex = -1;
    int32_t Type = 0;
    bool FullDelete = false;
};

class PopupsFileDeleteProgress : public PopupsMediumPopup
{
    KIT_CLASS(PopupsFileDeleteProgress, PopupsMediumPopup, "Popups::FileDeleteProgress")
public:
    PopupsFileDeleteProgress();

    void onUpdatePopup(KitObject* pSender) override;
    void UpdateParameterData(KitObject* pSender) override;
    // Tells the program to stop deleting.
    void onCancelDelayed(KitObject* pSender) override;

    ViewsImage Icon;
    ComponentsTextView Name;
    ComponentsTextView Count;
    ComponentsGenericProgressBarView ProgressBar;
};

// After a successful load (128): which measurement is loaded now, and the
// way to its details (129).
class PopupsMeasurementLoaded : public PopupsMediumPopup
{
    KIT_CLASS(PopupsMeasurementLoaded, PopupsMediumPopup, "Popups::MeasurementLoaded")
public:
    PopupsMeasurementLoaded();

    // LOADED_MEASUREMENT_PATH: each field only when the record carries it.
    void UpdateParameterData4(KitObject* pSender) override;
    void OpenMeasInfo(KitObject* pSender);

    ViewsRectangle HeaderBar;
    PopupsFileEntryHeader Header;
    ComponentsTextView Message;
    ComponentsPushButton InfoButton;

private:
    int32_t m_iType = 0;
    KitString m_Title;
    KitString m_SubTitle;
};

// The loaded measurement's metadata (129): the instrument, the sensor, the
// configuration and the measurement, as the measurement program's copies
// of them, in a column that scrolls.
class PopupsMeasurementLoadedInfo : public PopupsBigPopup
{
    KIT_CLASS(PopupsMeasurementLoadedInfo, PopupsBigPopup, "Popups::MeasurementLoadedInfo")
public:
    static constexpr int32_t SECTION_COUNT = 4;
    static constexpr int32_t ROW_COUNT = 9;

    PopupsMeasurementLoadedInfo();
    ~PopupsMeasurementLoadedInfo() override;

    // The firmware is shown in its short form.
    void AdaptFwVersion(KitObject* pSender);
    void onSlide(KitObject* pSender);
    void updateScrollbar(KitObject* pSender);

    CoreSlideTouchHandler SlideHandler;
    ComponentsVertScrollbar Scrollbar;
    ComponentsGroup Column;
    ComponentsOutline Outline;
    // The one view the outline moves.
    ComponentsGroup Rows;
    ComponentsEntryTitle Headings[SECTION_COUNT];
    ComponentsSeparationLine Lines[SECTION_COUNT - 1];
    ComponentsEntryTitle Labels[ROW_COUNT];
    // In row order: device serial, firmware, sensor model, sensor serial.
    ComponentsDisplay_StringValue Texts[4];
    ComponentsGenericMeasValEditor Sensitivity;
    ComponentsGenericEnumViewer Accessory;
    ComponentsGenericEnumViewer SoundField;
    ComponentsDisplay_StringValue StartTime;
    ComponentsTimerWithStructuredTimeParameter Duration;

    KitRef<StructsS_STRING> FirmwareVersion;
};
