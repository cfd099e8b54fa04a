#pragma once
// The sound-insulation measurement selector (popup 103): which partial
// measurement the next start records (source room L1-1..L1-4, receiving
// room L2-1..L2-4, background B2, reverberation T2), or which result the
// result screens show. A choice is published as SI_TOP_MENU_SELECT; the
// selector stays disabled until the measurement program answers with a
// value, then closes. What follows on screen is the program's to decide.
//
// The shape follows the partition: the partition type drops the source
// room, the speaker-position count the buttons beyond it, the standard and
// the impact source or facade method the result buttons. Each position
// button shows the stored positions of its measurement as badges; while a
// partition is active the room rows offer import and deletion.
//
// GUI thread only.

#include "Components/ComponentsDropDownMenu.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsEnumButton.h"
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsSeparationLine.h"
#include "Components/ComponentsTextView.h"
#include "Popups/PopupsFrames.h"

#include <array>

class PopupsSI_TopMenu : public PopupsBigPopup
{
    KIT_CLASS(PopupsSI_TopMenu, PopupsBigPopup, "Popups::SI_TopMenu")
public:
    static constexpr uint16_t IMPORT_SOURCE_POPUP = 117;
    static constexpr uint16_t IMPORT_RECEIVE_POPUP = 118;
    static constexpr int32_t POSITION_COUNT = 10;   // L1-1..L1-4, L2-1..L2-4, B2, T2
    static constexpr int32_t FIRST_RESULT = 10;
    static constexpr int32_t RESULT_SLOTS = 32;
    // A local value that no answer carries: the next answer always changes it.
    static constexpr int32_t AWAITING_ANSWER = 99;
    // Without an answer by then the selector gives up waiting.
    static constexpr int32_t ANSWER_TIMEOUT_MS = 2000;

    PopupsSI_TopMenu();
    ~PopupsSI_TopMenu() override;

    // The delete actions offered for what is stored (bit n hides action n).
    static uint32_t ReceivingRoomDeleteMask(bool bL2, bool bB2, bool bT2);
    // The result values shown for a partition, in order.
    static std::vector<int32_t> ResultValues(int32_t iStandard, int32_t iType, int32_t iImpactSource,
                                             int32_t iFacadeMethod);

    // Partition type, impact source, facade method and standard.
    void UpdateParameterData(KitObject* pSender) override;
    // Speaker positions.
    void UpdateParameterData1(KitObject* pSender) override;
    // Measurement name.
    void UpdateParameterData2(KitObject* pSender) override;
    void onUpdatePopup(KitObject* pSender) override;

    void onButtonClick(KitObject* pSender);
    void onUpdateTopMenu(KitObject* pSender);
    void onAnswerTimeout(KitObject* pSender);
    void onPositionsCountChange(KitObject* pSender);
    void onDelete(KitObject* pSender);
    void onActionChange(KitObject* pSender);
    void onImportSource(KitObject* pSender);
    void onImportReceive(KitObject* pSender);
    void PopulateResultsButtons();
    void AdaptPopupHeight(KitObject* pSender);
    void OnOutlineUpdate(KitObject* pSender);
    void highlightCurrentMenu(KitObject* pSender);

    ViewsRectangle TopBar;
    ViewsImage TopBarImage;
    ComponentsTextView NameText;
    ComponentsDropDownMenuEnum DeleteMenu;
    ComponentsOutline Body;
    ComponentsEntryTitle SourceTitle;
    ComponentsPushButton SourceImportButton;
    ComponentsPushButton SourceDeleteButton;
    ComponentsSeparationLine SourceLine;
    ComponentsEntryTitle ReceivingTitle;
    ComponentsPushButton ReceivingImportButton;
    ComponentsPushButton ReceivingDeleteButton;
    ComponentsSeparationLine ReceivingLine;
    ComponentsSeparationLine ResultsLine;
    ComponentsEntryTitle ResultsTitle;
    // Values 0..9 in order.
    std::array<ComponentsEnumButtonPosIndicators, POSITION_COUNT> PositionButtons;
    // Slot value - FIRST_RESULT; only those of the partition are in the popup.
    std::array<KitRef<ComponentsStaticEnumButtonWithNotification>, RESULT_SLOTS> ResultButtons;
    CoreTimer AnswerTimer;

    bool AnyL1 = false;
    bool B2 = false;
    bool T2 = false;
    bool AnyL2 = false;

private:
    void showSourceRoom(bool bVisible);
    void stopWaiting();
    bool m_bSourceRoom = true;
    bool m_bWaiting = false;
};
