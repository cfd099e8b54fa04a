#include "Popups/PopupsFileExplorer.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Strings/StringsPopups.h"
#include "Strings/StringsSettingsScreens.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsConvert.h"
#include "Utils/UtilsScreen.h"

namespace
{

// EnumsE_EXPLORER_ENTRY_TYPE
constexpr int32_t kFile = 0;
constexpr int32_t kDirectory = 1;
constexpr int32_t kParentDirectory = 2;
constexpr int32_t kTxt = 3;
constexpr int32_t kWav = 4;
constexpr int32_t kRt = 5;
constexpr int32_t kStipa = 8;
// EnumsE_EXPLORER_ENTRY_ACTION
constexpr int32_t kDelete = 1;
constexpr int32_t kGetInfo = 2;
constexpr int32_t kResume = 4;
constexpr int32_t kLoad = 5;
constexpr int32_t kRestrictedDelete = 7;
constexpr int32_t kScreenAllBack = 1;   // EnumsE_SCREEN_HANDLING

constexpr uint16_t kPopupMore = 84;
constexpr uint16_t kPopupInfo = 85;
constexpr uint16_t kPopupDelete = 86;
constexpr uint16_t kPopupDeleteProgress = 135;
constexpr uint16_t kPopupLoadedInfo = 129;

// Global-state conditions of the action buttons, all disabling.
constexpr uint32_t kMeasuring = 134;
constexpr uint32_t kSeries = 66;
constexpr uint32_t kConfigurationActive = 162;

constexpr int32_t kAlignLeft = KitTextAlignLeft | KitTextAlignVertCenter;

KitString textOf(const StructsS_STRING* pText)
{
    return pText ? pText->String : KitString();
}

int32_t idOf(const ParameterTypeEnum* pEnum, int32_t iDefault = 0)
{
    return pEnum ? pEnum->ID : iDefault;
}

void placeText(ComponentsTextView& text, KitRect bounds, int32_t iAlignment)
{
    text.OnSetBounds(bounds);
    text.OnSetAlignment(iAlignment);
    text.OnSetFont(KitLoadFont(ResFontT3));
    text.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
}

void placeIcon(ViewsImage& icon, KitRect bounds, KitColor color)
{
    icon.OnSetBounds(bounds);
    icon.OnSetBitmap(KitLoadBitmap(ResFile_Folder));
    icon.OnSetColor(color);
}

int32_t keptIndex(ParameterParameter* pParameter, int32_t iWas)
{
    if (auto* pIndex = EwCastObject<ParameterTypeUint32>(pParameter))
        return static_cast<int32_t>(pIndex->Value);
    return iWas;
}
}  // namespace

void PopupsSendExplorerAction(int32_t iEntryIndex, int32_t iAction)
{
    StructsS_EXPLORER_ENTRY_ACTION* pAction = EwGetAutoObject(ParametersFILE_EXPLORER_ACTION);
    pAction->lockSending();
    pAction->OnSetSelectedEntryIndex(static_cast<uint32_t>(iEntryIndex));
    KitRef<EnumsE_EXPLORER_ENTRY_ACTION> action = KitNew<EnumsE_EXPLORER_ENTRY_ACTION>();
    if (action)
        action->SetIDPure(iAction);
    pAction->OnSetAction(action);
    pAction->unlockSending();
    pAction->Publish();
}

KitString PopupsExplorerInfoText(const KitString& info)
{
    // Looked for in what the peer sent, so a word put in is never replaced
    // again.
    const int32_t iFile = info.FindChar(u'&');
    const int32_t iFiles = info.FindChar(u'$');
    KitString shown;
    int32_t iFrom = 0;
    for (int32_t i = 0; i < info.Length(); ++i)
    {
        if (i != iFile && i != iFiles)
            continue;
        shown += info.Mid(iFrom, i - iFrom) + (i == iFile ? StringsTXT_INFO_FILE.Get() : StringsTXT_INFO_FILES.Get());
        iFrom = i + 1;
    }
    return shown + info.Mid(iFrom, info.Length() - iFrom);
}

KitString PopupsExplorerDisplayName(const KitString& name)
{
    const int32_t iAt = name.FindChar(u'\u2028');
    return iAt < 0 ? name : name.Mid(iAt + 1, name.Length());
}

// The entry header.

void PopupsFileEntryHeader::place(CoreGroup& owner, KitRect icon, KitRect title, KitRect subtitle)
{
    m_Icon = icon;
    m_Title = title;
    m_SubTitle = subtitle;
    placeIcon(Icon, icon, EwGetVariantOfColor(ResColorBarText));
    owner.Add(&Icon, 0);
    placeText(Title, title, kAlignLeft);
    Title.OnSetEllipsis(true);
    Title.OnSetScrolling(true);
    owner.Add(&Title, 0);
    placeText(SubTitle, subtitle, kAlignLeft);
    SubTitle.OnSetWrapText(true);
    SubTitle.OnSetEllipsis(true);
    owner.Add(&SubTitle, 0);
}

void PopupsFileEntryHeader::show(int32_t iType, const KitString& title, const KitString& subtitle)
{
    Icon.OnSetFrameNumber(iType);
    const KitRect icon = Icon.Bounds;
    const int32_t iMiddle = (icon.Point1.Y + icon.Point2.Y) / 2;
    const int32_t iLeft = icon.Point2.X + 8;
    const int32_t iRight = m_Title.Point2.X - m_Icon.Point2.X + icon.Point2.X;
    if (!title.IsEmpty() && !subtitle.IsEmpty())
    {
        Title.OnSetBounds(EwNewRect(iLeft, iMiddle - 35, iRight, iMiddle));
        SubTitle.OnSetBounds(EwNewRect(iLeft, iMiddle, iRight, iMiddle + 35));
        Title.OnSetString(title);
        SubTitle.OnSetString(subtitle);
        return;
    }
    Title.OnSetBounds(EwNewRect(iLeft, icon.Point1.Y, iRight, icon.Point2.Y));
    Title.OnSetString(title.IsEmpty() ? subtitle : title);
    SubTitle.OnSetString(KitString());
}

// The action popup.

PopupsFileMore::PopupsFileMore()
{
    Background.OnSetBounds(EwNewRect(40, 193, 440, 705));
    HeaderBar.OnSetBounds(EwNewRect(40, 290, 440, HEADER_BOTTOM));
    HeaderBar.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    Add(&HeaderBar, 0);
    Header.place(*this, EwNewRect(50, 290, 100, HEADER_BOTTOM), EwNewRect(110, 285, 422, 320),
                 EwNewRect(110, 320, 422, 355));
    Header.Title.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    Header.SubTitle.OnSetColor(EwGetVariantOfColor(ResColorBarText));

    using Self = PopupsFileMore;
    const struct
    {
        ComponentsPushButton* pButton;
        void (Self::*pfnAction)(KitObject*);
    } aButtons[] = {{&InfoButton, &Self::onInfo},
                    {&LoadButton, &Self::onLoad},
                    {&ResumeButton, &Self::onResume},
                    {&DeleteButton, &Self::onDelete},
                    {&CancelButton, &Self::onCancel}};
    for (const auto& button : aButtons)
    {
        button.pButton->OnSetAppearance(EwGetAutoObject(ConfigsDropDownItemConfig));
        button.pButton->OnSetAlignment(kAlignLeft);
        button.pButton->OnActivate = KitSlot(this, button.pfnAction);
        Add(button.pButton, 0);
    }
    InfoButton.OnSetLabel(KitString("   ") + StringsTXT_INFO.Get());
    LoadButton.OnSetLabel(KitString("   ") + StringsTXT_LOAD.Get());
    ResumeButton.OnSetLabel(KitString("   ") + StringsTXT_RESUME.Get());
    DeleteButton.OnSetLabel(KitString("   ") + StringsTXT_DELETE.Get());
    CancelButton.OnSetLabel(KitString("   ") + StringsTXT_CANCEL_ACTION.Get());
    for (ComponentsPushButton* pButton : {&LoadButton, &ResumeButton})
    {
        pButton->GlobalState0 = kMeasuring;
        pButton->GlobalState1 = kSeries;
        pButton->GlobalState2 = kConfigurationActive;
    }
    DeleteButton.GlobalState0 = kMeasuring;
    DeleteButton.GlobalState1 = kSeries;
    AdaptPopupHeight();
}

void PopupsFileMore::UpdateParameterData(KitObject* pSender)
{
    PopupsMediumPopup::UpdateParameterData(pSender);
    auto* pInfo = EwCastObject<StructsS_EXPLORER_MEAS_INFO>(Parameter.get());
    if (!pInfo)
        return;
    const int32_t iType = idOf(pInfo->Type);
    Header.show(iType, textOf(pInfo->Name), textOf(pInfo->SubTitle));
    // A type this display does not know offers what a plain file offers.
    const bool bKnown = iType >= kFile && iType <= kStipa;
    const bool bPlain = !bKnown || iType == kFile || iType == kParentDirectory || iType == kTxt || iType == kWav;
    InfoButton.OnSetVisible(!bPlain);
    LoadButton.OnSetVisible(bKnown && iType > kRt);
    ResumeButton.OnSetVisible(idOf(pInfo->Resumable) == 1);
    DeleteButton.OnSetVisible(pInfo->UseRestrictedDelete.get() != nullptr);
    const bool bRestricted = idOf(pInfo->UseRestrictedDelete) == 1;
    DeleteButton.OnSetLabel(KitString("   ") +
                            (bRestricted ? StringsTXT_DELETE_RESTRICTED.Get() : StringsTXT_DELETE.Get()));
    AdaptPopupHeight();
}

void PopupsFileMore::UpdateParameterData1(KitObject* pSender)
{
    PopupsMediumPopup::UpdateParameterData1(pSender);
    SelectedIndex = keptIndex(Parameter1, SelectedIndex);
}

void PopupsFileMore::AdaptPopupHeight()
{
    const int32_t iTop = Background.Bounds.Point1.Y;
    const int32_t iHeaderBottom = HeaderBar.Bounds.Point2.Y;
    int32_t iY = iHeaderBottom;
    for (ComponentsPushButton* pButton : {&InfoButton, &LoadButton, &ResumeButton, &DeleteButton, &CancelButton})
    {
        if (!pButton->Visible)
            continue;
        pButton->OnSetBounds(EwNewRect(40, iY, 440, iY + BUTTON_HEIGHT));
        iY += BUTTON_HEIGHT;
    }
    ChangeHeightTo(iY - iTop);
}

void PopupsFileMore::onInfo(KitObject* /*pSender*/)
{
    EwIdleSignal(KitSlot(this, &PopupsFileMore::delayOpenInfoPopup), this);
}

void PopupsFileMore::delayOpenInfoPopup(KitObject* /*pSender*/)
{
    PopupsSendExplorerAction(SelectedIndex, kGetInfo);
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kPopupInfo);
}

void PopupsFileMore::loadOrResume(int32_t iAction)
{
    PopupsSendExplorerAction(SelectedIndex, iAction);
    EwGetAutoObject(UtilsPopupManagerHelper)->ClosePopupbyID(kPopupMore);
    EwGetAutoObject(UtilsScreenManager)->openLastMainScreen();
    EwIdleSignal(KitSlot(this, &PopupsFileMore::delayScreenClosing), this);
}

void PopupsFileMore::onLoad(KitObject* /*pSender*/)
{
    loadOrResume(kLoad);
}

void PopupsFileMore::onResume(KitObject* /*pSender*/)
{
    loadOrResume(kResume);
}

void PopupsFileMore::delayScreenClosing(KitObject* /*pSender*/)
{
    // Sent even when it holds 1 already: the message is the request.
    EnumsE_SCREEN_HANDLING* pHandling = EwGetAutoObject(ParametersSCREEN_HANDLING);
    pHandling->lockSending();
    pHandling->OnSetID(kScreenAllBack);
    pHandling->unlockSending();
    pHandling->Publish();
}

void PopupsFileMore::onDelete(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->ClosePopupbyID(kPopupMore);
    EwIdleSignal(KitSlot(this, &PopupsFileMore::delayOpenDeletePopup), this);
}

void PopupsFileMore::delayOpenDeletePopup(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kPopupDelete);
}

void PopupsFileMore::onCancel(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->ClosePopupbyID(kPopupMore);
}

// The information popup.

PopupsFileInfo::PopupsFileInfo()
{
    Background.OnSetBounds(EwNewRect(40, 200, 440, 600));
    Header.place(*this, EwNewRect(70, 310, 120, 380), EwNewRect(126, 310, 410, 345), EwNewRect(126, 345, 410, 380));
    Header.Icon.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    const struct
    {
        ComponentsEntry* pEntry;
        KitRect Bounds;
    } aEntries[] = {{&CreatedLabel, EwNewRect(70, 410, 182, 450)},
                    {&ContentLabel, EwNewRect(70, 450, 182, 490)},
                    {&CreatedValue, EwNewRect(182, 410, 410, 450)},
                    {&ContentValue, EwNewRect(182, 456, 410, 526)}};
    for (const auto& entry : aEntries)
    {
        entry.pEntry->OnSetBounds(entry.Bounds);
        Add(entry.pEntry, 0);
    }
    CreatedLabel.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigTitleBold));
    ContentLabel.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigTitleBold));
    CreatedLabel.OnSetTextToShow(StringsTXT_INFO_CREATED.Get() + KitString(":"));
    ContentLabel.OnSetTextToShow(StringsTXT_INFO_CONTENT.Get() + KitString(":"));
    ProgressBar.OnSetBounds(EwNewRect(40, 536, 440, 544));
    ProgressBar.OnSetVisible(false);
    Add(&ProgressBar, 0);
}

void PopupsFileInfo::UpdateParameterData(KitObject* pSender)
{
    PopupsMediumPopup::UpdateParameterData(pSender);
    auto* pInfo = EwCastObject<StructsS_EXPLORER_MEAS_INFO>(Parameter.get());
    if (!pInfo)
        return;
    Header.show(idOf(pInfo->Type), textOf(pInfo->Name), textOf(pInfo->SubTitle));
    CreatedValue.OnSetTextToShow(textOf(pInfo->LastChanged));
    ContentValue.OnSetTextToShow(PopupsExplorerInfoText(textOf(pInfo->Info)));
    const bool bCounting = idOf(pInfo->ShowProgressBar) == 1;
    ProgressBar.OnSetVisible(bCounting);
    ProgressBar.OnSetIndefiniteEnable(bCounting);
}

void PopupsFileInfo::onOkDelayed(KitObject* /*pSender*/)
{
    EwGetAutoObject(ParametersFILE_EXPLORER_MEASUREMENT_INFO_CLOSED)->Publish();
}

// The delete confirmation.

bool PopupsFileDeleteConfirm::IsSingleFile(int32_t iType)
{
    return iType == kFile || iType == kTxt || iType == kWav;
}

PopupsFileDeleteConfirm::PopupsFileDeleteConfirm()
{
    Background.OnSetBounds(EwNewRect(40, 200, 440, 560));
    Background.TitleBar.OnSetColor(UTILS_COLOR_REF(SignalAmber));
    Background.RightButton.OnSetAppearance(EwGetAutoObject(ConfigsPopupButtonWarningConfig));
    Background.LeftButton.OnSetAppearance(EwGetAutoObject(ConfigsPopupButtonWarningConfig));
    placeIcon(Icon, EwNewRect(60, 310, 110, 380), EwGetVariantOfColor(ResColorScreenText));
    Add(&Icon, 0);
    placeText(Name, EwNewRect(120, 310, 420, 380), KitTextAlignHorzCenter | KitTextAlignVertCenter);
    Name.OnSetWrapText(true);
    Name.OnSetEllipsis(true);
    Add(&Name, 0);
    placeText(Question, EwNewRect(70, 400, 410, 470), KitTextAlignHorzCenter | KitTextAlignVertCenter);
    Question.OnSetWrapText(true);
    // The box holds two rows: the longest question, the restricted delete,
    // takes three in the name's face and two in this one.
    Question.OnSetFont(KitLoadFont(ResFontT6));
    Add(&Question, 0);
}

void PopupsFileDeleteConfirm::UpdateViewState(uint32_t u32State)
{
    PopupsMediumPopup::UpdateViewState(u32State);
    Background.TitleBar.OnSetColor(UTILS_COLOR_REF(SignalAmber));
    // The amber bar is the same in every scheme and light: the scheme's
    // title white stands at under 2:1 on it, black at over 10:1.
    Background.TitleText.OnSetColor(UtilsRgba(0x000000FF));
}

void PopupsFileDeleteConfirm::UpdateParameterData(KitObject* pSender)
{
    PopupsMediumPopup::UpdateParameterData(pSender);
    auto* pInfo = EwCastObject<StructsS_EXPLORER_MEAS_INFO>(Parameter.get());
    if (!pInfo)
        return;
    // Without the field the program asked for nothing: the careful delete.
    FullDelete = pInfo->UseRestrictedDelete && pInfo->UseRestrictedDelete->ID == 0;
    Type = idOf(pInfo->Type);
    Icon.OnSetFrameNumber(Type);
    Name.OnSetString(PopupsExplorerDisplayName(textOf(pInfo->Name)));
    Question.OnSetString(IsSingleFile(Type) ? StringsTXT_DELETE_FILE_QUESTION.Get()
                         : FullDelete       ? StringsTXT_DELETE_FOLDER_QUESTION.Get()
                                            : StringsTXT_DELETE_RESTRICTED_QUESTION.Get());
}

void PopupsFileDeleteConfirm::UpdateParameterData1(KitObject* pSender)
{
    PopupsMediumPopup::UpdateParameterData1(pSender);
    SelectedIndex = keptIndex(Parameter1, SelectedIndex);
}

void PopupsFileDeleteConfirm::onOkDelayed(KitObject* /*pSender*/)
{
    PopupsSendExplorerAction(SelectedIndex, FullDelete ? kDelete : kRestrictedDelete);
    // The list keeps its place: the index goes out, but the list does not
    // hear its own write and still follows later changes.
    ParameterTypeUint32* pScroll = EwGetAutoObject(ParametersFILE_EXPLORER_SCROLL_TO_LIST_IDX);
    pScroll->lockSending();
    pScroll->lockLocalUpdate();
    pScroll->OnSetValue(static_cast<uint32_t>(SelectedIndex));
    pScroll->unlockSending();
    pScroll->Publish();
    pScroll->unlockLocalUpdate();
    if (Type == kDirectory || (Type >= kRt && Type <= kStipa))
        EwPostSignal(KitSlot(this, &PopupsFileDeleteConfirm::delayedPopupOpen), this);
}

void PopupsFileDeleteConfirm::delayedPopupOpen(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kPopupDeleteProgress);
}

// The delete progress.

PopupsFileDeleteProgress::PopupsFileDeleteProgress()
{
    Background.OnSetBounds(EwNewRect(40, 200, 440, 540));
    placeIcon(Icon, EwNewRect(60, 310, 110, 380), EwGetVariantOfColor(ResColorScreenText));
    Add(&Icon, 0);
    placeText(Name, EwNewRect(120, 310, 420, 380), KitTextAlignHorzCenter | KitTextAlignVertCenter);
    Name.OnSetWrapText(true);
    Name.OnSetEllipsis(true);
    Add(&Name, 0);
    placeText(Count, EwNewRect(70, 400, 410, 450), KitTextAlignHorzCenter | KitTextAlignVertCenter);
    Add(&Count, 0);
    ProgressBar.OnSetBounds(EwNewRect(40, 476, 440, 484));
    ProgressBar.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
    ProgressBar.OnSetBgColor(EwGetVariantOfColor(ResColorTransparent));
    Add(&ProgressBar, 0);
}

void PopupsFileDeleteProgress::onUpdatePopup(KitObject* pSender)
{
    PopupsMediumPopup::onUpdatePopup(pSender);
    auto* pDeleted = EwCastObject<StructsS_EXPLORER_DELETED_INFO>(Parameter.get());
    Background.RightButton.OnSetVisible(pDeleted && idOf(pDeleted->OperationDone) != 0);
}

void PopupsFileDeleteProgress::UpdateParameterData(KitObject* pSender)
{
    PopupsMediumPopup::UpdateParameterData(pSender);
    auto* pDeleted = EwCastObject<StructsS_EXPLORER_DELETED_INFO>(Parameter.get());
    if (!pDeleted)
        return;
    Icon.OnSetFrameNumber(idOf(pDeleted->Type));
    Name.OnSetString(textOf(pDeleted->Name));
    const bool bDone = idOf(pDeleted->OperationDone) != 0;
    ProgressBar.OnSetIndefiniteEnable(!bDone);
    Background.RightButton.OnSetVisible(bDone);
    Background.LeftButton.OnSetVisible(!bDone);
    Count.OnSetString(textOf(pDeleted->Info) + KitString(" ") + StringsTXT_FILES_DELETED.Get());
}

void PopupsFileDeleteProgress::onCancelDelayed(KitObject* /*pSender*/)
{
    EwGetAutoObject(ParametersFILE_EXPLORER_DELETE_OPERATION_CANCELED)->Publish();
}

// The load confirmation.

PopupsMeasurementLoaded::PopupsMeasurementLoaded()
{
    Background.OnSetBounds(EwNewRect(39, 280, 439, 639));
    HeaderBar.OnSetBounds(EwNewRect(40, 363, 440, 438));
    HeaderBar.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    Add(&HeaderBar, 0);
    Header.place(*this, EwNewRect(49, 363, 99, 438), EwNewRect(109, 365, 421, 400), EwNewRect(109, 400, 421, 435));
    Header.Title.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    Header.SubTitle.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    placeText(Message, EwNewRect(80, 450, 365, 570), KitTextAlignLeft | KitTextAlignVertCenter);
    Message.OnSetWrapText(true);
    Message.OnSetString(StringsTXT_MEASUREMENT_LOADED.Get());
    Add(&Message, 0);
    InfoButton.OnSetBounds(EwNewRect(365, 491, 401, 527));
    InfoButton.OnSetIcon(KitLoadBitmap(ResInfoIcon));
    InfoButton.OnActivate = KitSlot(this, &PopupsMeasurementLoaded::OpenMeasInfo);
    Add(&InfoButton, 0);
}

void PopupsMeasurementLoaded::UpdateParameterData4(KitObject* pSender)
{
    PopupsMediumPopup::UpdateParameterData4(pSender);
    auto* pLoaded = EwCastObject<StructsS_LOAD_SUCCESS_INFO>(Parameter4.get());
    if (!pLoaded)
        return;
    if (pLoaded->Type)
        m_iType = pLoaded->Type->ID;
    if (pLoaded->Name)
        m_Title = pLoaded->Name->String;
    if (pLoaded->SubTitle)
        m_SubTitle = pLoaded->SubTitle->String;
    Header.show(m_iType, m_Title, m_SubTitle);
}

void PopupsMeasurementLoaded::OpenMeasInfo(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kPopupLoadedInfo);
}

// The loaded measurement's details.

namespace
{
constexpr int32_t kHeadingHeight = 50;
constexpr int32_t kRowHeight = 45;
constexpr int32_t kLineHeight = 11;
constexpr int32_t kColumnWidth = 360;
constexpr int32_t kValueLeft = 175;
}  // namespace

PopupsMeasurementLoadedInfo::PopupsMeasurementLoadedInfo()
{
    FirmwareVersion = EwGetAutoObject(ParametersFW_VERSION_STR_LOAD);
    Background.OnSetBounds(EwNewRect(40, 110, 440, 700));
    const int32_t iTop = 110 + ComponentsPopupBackground::TITLE_HEIGHT;
    const int32_t iBottom = 700 - ComponentsPopupBackground::BUTTON_HEIGHT;

    SlideHandler.OnSetBounds(EwNewRect(40, iTop, 440, iBottom));
    SlideHandler.SlideHorz = false;
    SlideHandler.OnSlide = KitSlot(this, &PopupsMeasurementLoadedInfo::onSlide);
    Add(&SlideHandler, 0);
    Scrollbar.OnSetBounds(EwNewRect(425, iTop + 5, 432, iBottom - 5));
    Scrollbar.OnSetViewArea(100);
    Scrollbar.OnSetContentArea(260);
    Scrollbar.OnSetVisible(false);
    Add(&Scrollbar, 0);
    // The column's window: what slides out of it is not drawn.
    Column.OnSetBounds(EwNewRect(60, iTop, 60 + kColumnWidth, iBottom));
    Add(&Column, 0);
    Outline.OnSetBounds(EwNewRect(0, 0, kColumnWidth, iBottom - iTop));
    Outline.OnSetFormation(1);
    Outline.OnSetSlideHandler(&SlideHandler);
    Column.Add(&Outline, 0);

    const KitStringConstant* apHeadings[SECTION_COUNT] = {&StringsTXT_LOADED_DEVICE, &StringsTXT_LOADED_SENSOR,
                                                          &StringsTXT_MIC_CALIB_SETUP, &StringsTXT_LOADED_MEASUREMENT};
    const KitStringConstant* apLabels[ROW_COUNT] = {
        &StringsTXT_LOADED_SERIAL,    &StringsTXT_ABOUT_FIRMWARE,       &StringsTXT_LOADED_MODEL,
        &StringsTXT_LOADED_SERIAL,    &StringsTXT_LOADED_SENSOR,        &StringsTXT_LOADED_ACCESSORY,
        &StringsTXT_LOADED_SOUND_FIELD, &StringsTXT_LOADED_START,       &StringsTXT_LOADED_DURATION};
    ComponentsGroup* apValues[ROW_COUNT] = {&Texts[0],  &Texts[1],   &Texts[2],  &Texts[3],    &Sensitivity,
                                            &Accessory, &SoundField, &StartTime, &Duration};
    // Rows per section: 2, 3, 2, 2.
    const int32_t aiSectionOf[ROW_COUNT] = {0, 0, 1, 1, 1, 2, 2, 3, 3};

    int32_t iY = 0;
    int32_t iSection = -1;
    for (int32_t i = 0; i < ROW_COUNT; ++i)
    {
        if (aiSectionOf[i] != iSection)
        {
            iSection = aiSectionOf[i];
            if (iSection > 0)
            {
                Lines[iSection - 1].OnSetBounds(EwNewRect(0, iY, kColumnWidth, iY + kLineHeight));
                Rows.Add(&Lines[iSection - 1], 0);
                iY += kLineHeight;
            }
            ComponentsEntryTitle& heading = Headings[iSection];
            heading.OnSetBounds(EwNewRect(0, iY, kColumnWidth, iY + kHeadingHeight));
            heading.OnSetFont(KitLoadFont(ResFontH3));
            heading.OnSetTitle(apHeadings[iSection]->Get());
            Rows.Add(&heading, 0);
            iY += kHeadingHeight;
        }
        Labels[i].OnSetBounds(EwNewRect(0, iY, kValueLeft, iY + kRowHeight));
        Labels[i].OnSetFont(KitLoadFont(ResFontT3));
        Labels[i].OnSetTitle(apLabels[i]->Get());
        Rows.Add(&Labels[i], 0);
        apValues[i]->OnSetBounds(EwNewRect(kValueLeft, iY + 5, kColumnWidth - 15, iY + kRowHeight - 5));
        apValues[i]->OnSetAppearance(EwGetAutoObject(ConfigsEntryConfig));
        Rows.Add(apValues[i], 0);
        iY += kRowHeight;
    }
    Rows.OnSetBounds(EwNewRect(0, 0, kColumnWidth, iY));
    Rows.ChangeViewState(KitViewStateEmbedded, 0);
    Column.Add(&Rows, 0);

    for (ComponentsDisplay_StringValue* pText : {&Texts[0], &Texts[1], &Texts[2], &Texts[3], &StartTime})
        pText->OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    // Correction names such as "No Accessory (Default)" are wider than the
    // value column: they scroll there, right-aligned like the other values
    // while they fit, rather than run out of the table.
    for (ComponentsGenericEnumViewer* pViewer : {&Accessory, &SoundField})
    {
        pViewer->OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
        pViewer->Caption.OnSetScrolling(true);
    }
    Texts[0].OnSetParameter(EwGetAutoObject(ParametersSERIAL_NUMBER_STR_LOAD));
    Texts[1].OnSetReplaceString(KitString());
    Texts[2].OnSetParameter(EwGetAutoObject(ParametersSENSOR_MODEL_STRING_LOAD));
    Texts[3].OnSetParameter(EwGetAutoObject(ParametersSENSOR_SERIAL_NUMBER_LOAD));
    Sensitivity.OnSetParameter(EwGetAutoObject(ParametersSENSOR_UI_SENSITIVITY_LOAD));
    // Shown, not edited.
    Sensitivity.TouchHandler.OnSetEnabled(false);
    Accessory.OnSetParameter(EwGetAutoObject(ParametersSENSOR_ACCESSORY_CORRECTION_LOAD));
    SoundField.OnSetParameter(EwGetAutoObject(ParametersSENSOR_SOUND_FIELD_CORRECTIONS_LOAD));
    StartTime.OnSetParameter(EwGetAutoObject(ParametersMEAS_START_TIME_STR_LOAD));
    Duration.OnSetParameter(EwGetAutoObject(ParametersTIME_SINCE_START_LOAD));

    EwAttachObjObserver(KitSlot(this, &PopupsMeasurementLoadedInfo::AdaptFwVersion), FirmwareVersion, 0);
    EwPostSignal(KitSlot(this, &PopupsMeasurementLoadedInfo::AdaptFwVersion), this);
    EwPostSignal(KitSlot(this, &PopupsMeasurementLoadedInfo::updateScrollbar), this);
}

PopupsMeasurementLoadedInfo::~PopupsMeasurementLoadedInfo()
{
    EwDetachObjObserver(KitSlot(this, &PopupsMeasurementLoadedInfo::AdaptFwVersion), FirmwareVersion, 0);
}

void PopupsMeasurementLoadedInfo::AdaptFwVersion(KitObject* /*pSender*/)
{
    if (FirmwareVersion && !FirmwareVersion->String.IsEmpty())
        Texts[1].OnSetReplaceString(EwGetAutoObject(UtilsConvert)->fwToString(FirmwareVersion->String));
}

void PopupsMeasurementLoadedInfo::updateScrollbar(KitObject* /*pSender*/)
{
    // The posted signal may run before the pass's layouts.
    Outline.Arrange();
    const KitRect content = Outline.GetContentArea();
    Scrollbar.OnSetContentArea(content.Point2.Y - content.Point1.Y);
    Scrollbar.OnSetViewArea(Outline.Bounds.Point2.Y - Outline.Bounds.Point1.Y);
    Scrollbar.OnSetVisible(Outline.HasState(KitViewStateVisible));
}

void PopupsMeasurementLoadedInfo::onSlide(KitObject* /*pSender*/)
{
    Scrollbar.OnSetPosition(-Outline.ScrollOffset.Y);
}
