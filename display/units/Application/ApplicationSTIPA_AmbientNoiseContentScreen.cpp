/*
 * Lays out the noise correction page and connects its widgets to parameters and popups. The switch
 * writes the correction parameter, whose observer shows or hides CorrectionData, the group that
 * holds everything below the switch. Eight editors share one index, which selects the label and
 * bounds, the parameter, the handler and the keyboard popup, so these four orders have to agree.
 * The import and export buttons open popups, while the measure button only raises a start event.
 */
#include "Application/ApplicationSTIPA_AmbientNoiseContentScreen.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

namespace
{
constexpr int32_t kCentred = KitTextAlignHorzCenter | KitTextAlignVertCenter;   // 18
constexpr int32_t kLeftTop = KitTextAlignTop;                                    // 8
constexpr int32_t kRightBottom = KitTextAlignRight | KitTextAlignBottom;         // 36
constexpr int32_t kRunStart = 1;   // EnumsE_ON_UI_RUNSTAT_EVENT
// Global-state conditions: series active (A16 set) and a measurement
// running (B1 set), both disabling.
constexpr uint32_t kDisabledWhileSeries = 66;
constexpr uint32_t kDisabledWhileRunning = 134;
constexpr int32_t kImportFrame = 2;
constexpr int32_t kExportFrame = 3;
// Where the correction data lie on the screen.
constexpr KitPoint kDataOrigin{20, 70};

// Turns screen coordinates into coordinates inside CorrectionData: the 125 Hz label at (133, 90,
// 234, 130) becomes (113, 20, 214, 60). The group itself starts at kDataOrigin, so changing the
// origin moves the group's edge but leaves the children where they are on the screen.
KitRect inData(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return EwNewRect(x1 - kDataOrigin.X, y1 - kDataOrigin.Y, x2 - kDataOrigin.X, y2 - kDataOrigin.Y);
}

// Both rectangles are in screen coordinates; the constructor passes them through inData() before
// use.
struct SEditor
{
    const char* Label;
    KitRect LabelBounds;
    KitRect EditorBounds;
};
// The position in this table is the editor's index. LAeq has to stay last, because the constructor
// aligns the last label differently from the bands.
const SEditor kaEditors[ApplicationSTIPA_AmbientNoiseContentScreen::EDITOR_COUNT] = {
    {"125 Hz", EwNewRect(133, 90, 234, 130), EwNewRect(133, 130, 234, 170)},
    {"250 Hz", EwNewRect(246, 90, 347, 130), EwNewRect(246, 130, 347, 170)},
    {"500 Hz", EwNewRect(359, 90, 460, 130), EwNewRect(359, 130, 460, 170)},
    {"1 kHz", EwNewRect(20, 170, 121, 210), EwNewRect(20, 210, 121, 250)},
    {"2 kHz", EwNewRect(133, 170, 234, 210), EwNewRect(133, 210, 234, 250)},
    {"4 kHz", EwNewRect(246, 170, 347, 210), EwNewRect(246, 210, 347, 250)},
    {"8 kHz", EwNewRect(359, 170, 460, 210), EwNewRect(359, 210, 460, 250)},
    {"LAeq:", EwNewRect(20, 269, 220, 318), EwNewRect(246, 273, 460, 313)},
};

// The index is not checked: it has to lie between 0 and EDITOR_COUNT - 1, as it does in the
// constructor's loop. The order follows kaEditors.
ParameterParameter* editedParameter(int32_t i)
{
    ParameterParameter* apParameters[] = {
        EwGetAutoObject(ParametersSTIPA_AN_SPEC_125), EwGetAutoObject(ParametersSTIPA_AN_SPEC_250),
        EwGetAutoObject(ParametersSTIPA_AN_SPEC_500), EwGetAutoObject(ParametersSTIPA_AN_SPEC_1K),
        EwGetAutoObject(ParametersSTIPA_AN_SPEC_2K),  EwGetAutoObject(ParametersSTIPA_AN_SPEC_4K),
        EwGetAutoObject(ParametersSTIPA_AN_SPEC_8K),  EwGetAutoObject(ParametersSTIPA_AN_WIDE_BAND_LAEQ)};
    return apParameters[i];
}

void setUpLabel(ComponentsTextView& view, KitRect bounds, const char* pszText, int32_t iAlignment)
{
    view.OnSetBounds(bounds);
    view.OnSetFont(KitLoadFont(ResFontT4));
    view.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    view.OnSetAlignment(iAlignment);
    view.OnSetString(KitString(pszText));
}

// Sets both conditions, so that either a running series or a running measurement disables the
// widget. Both condition fields are taken up by this; a further condition put into one of them
// would replace one of the two.
void disableWhileBusy(ComponentsGroup& widget)
{
    widget.GlobalState0 = kDisabledWhileSeries;
    widget.GlobalState1 = kDisabledWhileRunning;
}
}  // namespace

ApplicationSTIPA_AmbientNoiseContentScreen::ApplicationSTIPA_AmbientNoiseContentScreen()
{
    m_NoiseAdded = EwGetAutoObject(ParametersSTIPA_NOISE_ADDED);

    CorrectionSwitch.OnSetBounds(EwNewRect(20, 10, 460, 70));
    CorrectionSwitch.OnSetTextForToggleButton(KitString("Ambient noise correction"));
    // The switch and the observer attached at the end work on the same parameter object, so a
    // press reaches CorrectionData through the parameter and not through a handler of the switch.
    CorrectionSwitch.OnSetParameter(m_NoiseAdded);
    disableWhileBusy(CorrectionSwitch);
    Add(&CorrectionSwitch, 0);

    // The top left corner must be kDataOrigin, which inData() subtracts from the position of every
    // child.
    CorrectionData.OnSetBounds(EwNewRect(kDataOrigin.X, kDataOrigin.Y, 460, 480));
    Add(&CorrectionData, 0);

    setUpLabel(LZeqLabel, inData(20, 90, 120, 130), "LZeq:", KitTextAlignLeft | KitTextAlignVertCenter);
    CorrectionData.Add(&LZeqLabel, 0);
    // A slot carries only the sender and no index, so each editor has a handler of its own that
    // supplies the number. The entries follow the order of kaEditors.
    const KitSlot aSlots[EDITOR_COUNT] = {
        KitSlot(this, &ApplicationSTIPA_AmbientNoiseContentScreen::on125),
        KitSlot(this, &ApplicationSTIPA_AmbientNoiseContentScreen::on250),
        KitSlot(this, &ApplicationSTIPA_AmbientNoiseContentScreen::on500),
        KitSlot(this, &ApplicationSTIPA_AmbientNoiseContentScreen::on1000),
        KitSlot(this, &ApplicationSTIPA_AmbientNoiseContentScreen::on2000),
        KitSlot(this, &ApplicationSTIPA_AmbientNoiseContentScreen::on4000),
        KitSlot(this, &ApplicationSTIPA_AmbientNoiseContentScreen::on8000),
        KitSlot(this, &ApplicationSTIPA_AmbientNoiseContentScreen::onLaeq),
    };
    for (int32_t i = 0; i < EDITOR_COUNT; ++i)
    {
        const SEditor& e = kaEditors[i];
        const KitRect l = e.LabelBounds;
        const KitRect v = e.EditorBounds;
        // The bands are centred over their values; the LAeq line reads left to right.
        setUpLabel(BandLabels[i], inData(l.Point1.X, l.Point1.Y, l.Point2.X, l.Point2.Y), e.Label,
                   i < EDITOR_COUNT - 1 ? kCentred : KitTextAlignLeft | KitTextAlignVertCenter);
        CorrectionData.Add(&BandLabels[i], 0);
        Editors[i].OnSetBounds(inData(v.Point1.X, v.Point1.Y, v.Point2.X, v.Point2.Y));
        // Index 3, for example, joins the "1 kHz" label, its parameter, on1000() and popup 123.
        Editors[i].OnSetParameter(editedParameter(i));
        Editors[i].OnActivate = aSlots[i];
        disableWhileBusy(Editors[i]);
        CorrectionData.Add(&Editors[i], 0);
    }

    SeparationLine.OnSetBounds(inData(20, 320, 460, 340));
    CorrectionData.Add(&SeparationLine, 0);
    setUpLabel(SourceLabel, inData(20, 351, 240, 411), "Source of data:", kLeftTop);
    CorrectionData.Add(&SourceLabel, 0);
    SourceViewer.OnSetBounds(inData(246, 351, 460, 381));
    SourceViewer.OnSetAlignment(kRightBottom);
    SourceViewer.OnSetParameter(EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_SOURCE));
    CorrectionData.Add(&SourceViewer, 0);
    TimeText.OnSetBounds(inData(233, 381, 460, 401));
    TimeText.OnSetParameter(EwGetAutoObject(ParametersSTIPA_AN_TIME_STRING));
    CorrectionData.Add(&TimeText, 0);

    ImportButton.OnSetBounds(inData(332, 411, 387, 456));
    ImportButton.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    ImportButton.OnSetIcon(KitLoadBitmap(ResSTIPAIcons36));
    ImportButton.OnSetIconFrameNumber(kImportFrame);
    // Import and export are tied to the running measurement only, so an active series does not
    // disable them as it does the editors and the measure button.
    ImportButton.GlobalState0 = kDisabledWhileRunning;
    ImportButton.OnActivate = KitSlot(this, &ApplicationSTIPA_AmbientNoiseContentScreen::onImport);
    CorrectionData.Add(&ImportButton, 0);
    ExportButton.OnSetBounds(inData(405, 411, 460, 456));
    ExportButton.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    ExportButton.OnSetIcon(KitLoadBitmap(ResSTIPAIcons36));
    ExportButton.OnSetIconFrameNumber(kExportFrame);
    ExportButton.GlobalState0 = kDisabledWhileRunning;
    ExportButton.OnActivate = KitSlot(this, &ApplicationSTIPA_AmbientNoiseContentScreen::onExport);
    CorrectionData.Add(&ExportButton, 0);

    MeasureButton.OnSetBounds(inData(20, 414, 195, 459));
    MeasureButton.OnSetAppearance(EwGetAutoObject(ConfigsPushButtonMainConfig));
    MeasureButton.OnSetLabel(KitString("Measure"));
    // A new noise measurement cannot be asked for from here while a series is active or a
    // measurement is running.
    disableWhileBusy(MeasureButton);
    MeasureButton.OnActivate = KitSlot(this, &ApplicationSTIPA_AmbientNoiseContentScreen::onStartCalibration);
    CorrectionData.Add(&MeasureButton, 0);

    // The switch changes the parameter at once and the measurement program
    // may change it too: the data follow every change, not only the user's.
    EwAttachObjObserver(KitSlot(this, &ApplicationSTIPA_AmbientNoiseContentScreen::onNoiseCorrectionUpdate), m_NoiseAdded.get(), 0);
    // Sets the first state by hand, since the observer runs only when the parameter is next
    // announced.
    onNoiseCorrectionUpdate(this);
}

ApplicationSTIPA_AmbientNoiseContentScreen::~ApplicationSTIPA_AmbientNoiseContentScreen()
{
    // The slot and the parameter must be the ones used when attaching; a slot left behind would
    // still point to this screen after it is gone.
    EwDetachObjObserver(KitSlot(this, &ApplicationSTIPA_AmbientNoiseContentScreen::onNoiseCorrectionUpdate), m_NoiseAdded.get(), 0);
}

void ApplicationSTIPA_AmbientNoiseContentScreen::onNoiseCorrectionUpdate(KitObject* /*pSender*/)
{
    // The reference is held as the base type, and the value is read through the enumeration type.
    // A null reference or a parameter of another type hides the data, as does every value other
    // than 1.
    auto* pNoise = EwCastObject<ParameterTypeEnum>(m_NoiseAdded.get());
    CorrectionData.OnSetVisible(pNoise && pNoise->ID == 1);
}

void ApplicationSTIPA_AmbientNoiseContentScreen::openKeyboard(int32_t iEditor)
{
    // The popup numbers run without a gap in editor order: index 2, 500 Hz, opens 122 and index 7,
    // LAeq, opens 127. A band inserted in the middle would shift the numbers of all the editors
    // after it.
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(static_cast<uint16_t>(FIRST_KEYBOARD_POPUP + iEditor));
}

// The numbers passed by these handlers are positions in kaEditors; the sender is not looked at.
void ApplicationSTIPA_AmbientNoiseContentScreen::on125(KitObject*) { openKeyboard(0); }
void ApplicationSTIPA_AmbientNoiseContentScreen::on250(KitObject*) { openKeyboard(1); }
void ApplicationSTIPA_AmbientNoiseContentScreen::on500(KitObject*) { openKeyboard(2); }
void ApplicationSTIPA_AmbientNoiseContentScreen::on1000(KitObject*) { openKeyboard(3); }
void ApplicationSTIPA_AmbientNoiseContentScreen::on2000(KitObject*) { openKeyboard(4); }
void ApplicationSTIPA_AmbientNoiseContentScreen::on4000(KitObject*) { openKeyboard(5); }
void ApplicationSTIPA_AmbientNoiseContentScreen::on8000(KitObject*) { openKeyboard(6); }
void ApplicationSTIPA_AmbientNoiseContentScreen::onLaeq(KitObject*) { openKeyboard(7); }

void ApplicationSTIPA_AmbientNoiseContentScreen::onExport(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(EXPORT_POPUP);
}

void ApplicationSTIPA_AmbientNoiseContentScreen::onImport(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(IMPORT_POPUP);
}

void ApplicationSTIPA_AmbientNoiseContentScreen::onStartCalibration(KitObject* /*pSender*/)
{
    // START again when the program holds it: a press it missed is asked again.
    EnumsE_ON_UI_RUNSTAT_EVENT* pEvent = EwGetAutoObject(ParametersUI_RUNSTAT_EVENT);
    // The two cases differ because START may still be held from an earlier press: then the
    // unchanged value is published again, otherwise START is set as a new value.
    if (pEvent->ID == kRunStart)
        pEvent->Publish();
    else
        pEvent->OnSetID(kRunStart);
}
