#pragma once
// The sound-insulation rating (screen 26): the rating's name and value as
// the measurement program formats them, its spectrum adaptation terms as a
// table, and the room data the rating was computed with. The room rows
// depend on the partition: an impact measurement has no source room and no
// common area to show, a facade no source room, and only a facade under
// ASTM an angle of incidence. While a partition is active and nothing runs
// the room values open their keyboards.
//
// Everything scrolls as one column, a scroll bar beside it showing where.
// The table is rebuilt only when the number of terms changes; a new rating
// refills it. The cursor keys step the measurement program's cursor.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsCursorController.h"
#include "Components/ComponentsGenericEnumViewer.h"
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsTable.h"
#include "Components/ComponentsTextView.h"
#include "Components/ComponentsVertScrollbar.h"
#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Structs/Structs.h"

class ApplicationSI_TableResultScreen : public ApplicationMeasFunctionContentScreen
{
    KIT_CLASS(ApplicationSI_TableResultScreen, ApplicationMeasFunctionContentScreen, "Application::SI_TableResultScreen")
public:
    static constexpr uint32_t NOT_DEFINED = 0x7FFFFFFF;
    // Header and eight terms fill the table's area.
    static constexpr int32_t TABLE_LINES = 9;
    // Below the table's top: the header and the first four terms.
    static constexpr int32_t SEPARATOR_OFFSET = 156;
    static constexpr int32_t ROOM_ROWS = 4;
    static constexpr uint16_t AREA_KEYBOARD = 107;
    static constexpr uint16_t SOURCE_VOLUME_KEYBOARD = 105;
    static constexpr uint16_t RECEIVING_VOLUME_KEYBOARD = 106;
    static constexpr uint16_t ANGLE_KEYBOARD = 116;
    // Frames of the room values' icon strip, by row: area, volume, volume,
    // angle.
    static constexpr int32_t ROOM_ICON_FRAMES[ROOM_ROWS] = {1, 0, 0, 2};

    ApplicationSI_TableResultScreen();
    ~ApplicationSI_TableResultScreen() override;

    void UpdateViewState(uint32_t u32State) override;
    // A new language: the table's texts and the room labels again.
    void ReInit() override;

    void RatingResultUpdate(KitObject* pSender);
    void BuildTable(bool bRebuild);
    void createTableHeader();
    void createTableRow();
    void updateInputFieldsVisibility(KitObject* pSender);
    void outlineUpdated(KitObject* pSender);
    void updateScrollbar(KitObject* pSender);
    void onSlide(KitObject* pSender);
    void onCursorPress(KitObject* pSender);
    void onCursorHold(KitObject* pSender);
    void onCursorRelease(KitObject* pSender);

    void areaSetter(KitObject* pSender);
    void sourceVolumeSetter(KitObject* pSender);
    void receivingVolumeSetter(KitObject* pSender);
    void angleSetter(KitObject* pSender);

    ComponentsOutline Body;
    CoreSlideTouchHandler SlideHandler;
    ComponentsRoundedVectorRectangle ValueBackdrop;
    ComponentsEntryTitle RatingTitle;
    ComponentsTextView RatingValue;
    ViewsRectangle UpperSpacer;
    ComponentsTable Table;
    ViewsRectangle LowerSpacer;
    ComponentsEntry RoomLabels[ROOM_ROWS];
    ComponentsGenericFloatParameterViewerWithTitle RoomValues[ROOM_ROWS];
    ViewsRectangle SeparatorLine;
    ComponentsVertScrollbar Scrollbar;
    CoreKeyPressHandler CursorKeys;
    KitRef<ComponentsCursorController> CursorController;

    // Held: the kit reclaims a parameter object nothing refers to, and its
    // observers with it.
    KitRef<StructsS_SI_RATING_RESULT> Rating;
    KitRef<ParameterParameter> PartitionType;
    KitRef<ParameterParameter> Standard;
    // Only for the terms' texts.
    KitRef<EnumsE_SI_SPECTRUM_ADAPTION_TERMS> TermNames;

    // Rows of terms the table holds.
    int32_t TermRows = 0;

private:
    void placeDecorations();
};
