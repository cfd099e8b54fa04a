#pragma once
// The start of a sound-insulation partition (popup 104), asked for by the
// measurement program: the standard, the partition type, the source
// positions, the facade method or the impact source, and the name prefix.
// The choices are kept to what the standard allows: a standard without a
// facade partition offers none, Document E and ASTM rate impacts with the
// tapping machine only, and ASTM rates a facade with its own three methods.
// OK shows the level screen with the first measurement of the partition
// selected, and answers the program; Cancel answers it too.
//
// GUI thread only.

#include "Components/ComponentsDisplay_StringValue.h"
#include "Components/ComponentsDropDownMenu.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsGenericStringEditor.h"
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsSeparationLine.h"
#include "Popups/PopupsFrames.h"

class PopupsStartPartitionPopup : public PopupsMediumPopup
{
    KIT_CLASS(PopupsStartPartitionPopup, PopupsMediumPopup, "Popups::StartPartitionPopup")
public:
    static constexpr uint16_t PREFIX_EDITOR = 74;
    static constexpr uint16_t FILE_HISTORY = 87;
    static constexpr uint8_t LEVEL_SCREEN = 22;   // SOUND_INS_SLM_BAR
    static constexpr int32_t SELECT_L1_1 = 0;
    static constexpr int32_t SELECT_L2_1 = 4;
    static constexpr int32_t ROWS = 5;   // standard, type, positions, method, impact source
    // Beyond the rows: title, margins and buttons.
    static constexpr int32_t FRAME_HEIGHT = 163;

    PopupsStartPartitionPopup();

    void onUpdatePopup(KitObject* pSender) override;
    void onOk(KitObject* pSender) override;
    void onOkDelayed(KitObject* pSender) override;
    void onCancelDelayed(KitObject* pSender) override;
    void ReInit() override;

    void settingsChanged(KitObject* pSender);
    void adaptPopupSize(KitObject* pSender);
    void onHistory(KitObject* pSender);

    ComponentsOutline Body;
    ComponentsEntry Labels[ROWS];
    ComponentsDropDownMenuEnum Menus[ROWS];
    ComponentsSeparationLine TypeLine;
    ComponentsEntry NameLabel;
    ComponentsPushButton HistoryButton;
    ComponentsGenericStringEditor PrefixEditor;
    ComponentsDisplay_StringValue NameDisplay;

private:
    void setLabels();
};
