#pragma once
// A short editable list held in one record parameter: rows are added with
// an add button, marked (all at once through an optional header) and
// deleted together by the owner, who reads selectionMask. It grows with its
// content. Two records drive it: the signals chosen for recording (rows of
// ComponentsRecordingListItem, the add button below them) and the cycles of
// a STIPA averaging (rows of ComponentsStipaAvgListItem).
//
// ComponentsInteractiveListItem is the row base: a button that knows its
// entry in the record (ArrayIndex) and can carry a separator line.
// ComponentsRecordingListItem shows one recorded signal, opens its
// selection popup when touched, and has its own delete button.
//
// GUI thread only.

#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsVerticalList.h"

class ComponentsInteractiveList : public ComponentsGroup
{
    KIT_CLASS(ComponentsInteractiveList, ComponentsGroup, "Components::InteractiveList")
public:
    static constexpr int32_t KIND_RECORDING = 1;
    static constexpr int32_t KIND_STIPA_AVERAGING = 4;
    // Rows 32 and beyond share the last bit.
    static constexpr int32_t MASK_BITS = 32;

    ComponentsInteractiveList();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void updateEnable(KitObject* pSender) override;
    // Rebuilds the rows from the record.
    void UpdateParameterData(KitObject* pSender) override;

    void OnSetHeader(ComponentsTouchControl* pHeader);
    void OnSetItemHeight(int32_t iHeight);
    void OnSetItemClass(const KitClass* pClass);

    void OnLoadItem(KitObject* pSender);
    void onSelect(KitObject* pSender);
    void onSelectAll(KitObject* pSender);
    void onAddSlot(KitObject* pSender);
    void onDeleteSlot(KitObject* pSender);

    ComponentsVerticalList List;
    ComponentsPushButton AddButton;
    ComponentsPushButton DeleteButton;

    KitRef<ComponentsTouchControl> Header;
    int32_t ItemHeight = 40;
    const KitClass* ItemClass = nullptr;
    KitSlot OnAdd;
    KitSlot OnDelete;
    int32_t listKind = KIND_RECORDING;
    uint32_t selectionMask = 0;
    bool editable = true;

private:
    void adapt(bool bFromHeader);
    static uint32_t bitOf(int32_t iItem);
    void updateAddButton();

    // The rows the record holds and its room for rows, as last read.
    int32_t m_iItems = 0;
    int32_t m_iCapacity = 0;
};

class ComponentsInteractiveListItem : public ComponentsPushButton
{
    KIT_CLASS(ComponentsInteractiveListItem, ComponentsPushButton, "Components::InteractiveListItem")
public:
    ComponentsInteractiveListItem();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    // A changed entry on a row with a record shows it at once.
    void OnSetArrayIndex(int32_t iIndex);

    ViewsLine Separator;
    // The entry in the record; -1 none.
    int32_t ArrayIndex = -1;
};

class ComponentsRecordingListItem : public ComponentsInteractiveListItem
{
    KIT_CLASS(ComponentsRecordingListItem, ComponentsInteractiveListItem, "Components::RecordingListItem")
public:
    static constexpr int32_t SIGNAL_OFF = 114;   // OFF_STD: the service program drops the signal
    static constexpr int32_t FIRST_SIGNAL_POPUP = 48;   // RECORDING_SIGNAL_1, up to _10 (57)
    static constexpr int32_t SIGNAL_POPUPS = 10;

    ComponentsRecordingListItem();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // Parameter: the whole StructsS_RECORDING_SELECTED_SIGNALS record.
    void UpdateParameterData(KitObject* pSender) override;
    // Opens the selection popup of the row's signal.
    void onActivateFunction(KitObject* pSender) override;

    void onDeleteEntry(KitObject* pSender);

    ComponentsPushButton RemoveButton;
};

