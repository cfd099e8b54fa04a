#include "Application/ApplicationSTIPA_NumericalContenScreen.h"

#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsMeasValueHelper.h"

#include <cmath>

namespace
{
constexpr int32_t kAlignRight = 20;
constexpr int32_t kStateFault = 2;   // EnumsE_RESULT_ERROR_STATE
constexpr int32_t kLevelTypeLAeq = 18;
constexpr int32_t kLevelTypeLAS = 0;
constexpr KitColor kWhite{0xFF, 0xFF, 0xFF, 0xFF};

KitPropRef<bool> toggleRef()
{
    return KitPropRef<bool>(EwGetAutoObject(DeviceDevice), &DeviceDeviceClass::OnGetTimeDrivenToggle);
}

void setUpText(ComponentsTextView& view, KitRect bounds, const KitFontResource& font, int32_t iAlignment)
{
    view.OnSetBounds(bounds);
    view.OnSetFont(KitLoadFont(font));
    view.OnSetColor(kWhite);
    view.OnSetAlignment(iAlignment);
}

void showView(CoreView& view, bool bShow)
{
    view.ChangeViewState(bShow ? KitViewStateVisible : 0, bShow ? 0 : KitViewStateVisible);
}

KitString unitText()
{
    return EwGetAutoObject(UnitsUnits)->GetTextByUnit(EwGetAutoObject(ParametersUNITS_STI)->OnGetUnit());
}

// Three digits, at most two decimals; an index below 1 keeps both.
KitString indexText(StructsS_MEAS_VAL* pValue)
{
    if (!pValue || std::isnan(pValue->Value))
        return KitString(ApplicationSTIPA_NumericalContenScreen::NOT_DEFINED);
    return EwGetAutoObject(UtilsValueHelper)->getValueFromMeasValue_NoUnit(pValue, 3, 2, true);
}
}  // namespace

ApplicationSTIPA_NumericalContenScreen::ApplicationSTIPA_NumericalContenScreen()
{
    TopArea.OnSetBounds(EwNewRect(0, 0, 480, 280));
    TopArea.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    Add(&TopArea, 0);

    setUpText(IndexText, EwNewRect(124, 53, 460, 190), ResFontZ1, kAlignRight);
    Add(&IndexText, 0);
    setUpText(UnitText, EwNewRect(337, 195, 460, 265), ResFontZ3, kAlignRight);
    Add(&UnitText, 0);

    MeasuredLabel.OnSetBounds(EwNewRect(21, 200, 232, 230));
    MeasuredLabel.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
    MeasuredLabel.OnSetLabel(KitString("Measured"));
    Add(&MeasuredLabel, 0);
    setUpText(MeasuredValue, EwNewRect(21, 231, 122, 266), ResFontH4, KitTextAlignLeft | KitTextAlignVertCenter);
    Add(&MeasuredValue, 0);
    setUpText(NoiseHeading, EwNewRect(21, 11, 444, 49), ResFontT2, KitTextAlignLeft | KitTextAlignVertCenter);
    NoiseHeading.OnSetString(KitString("With Ambient Noise"));
    Add(&NoiseHeading, 0);

    AverageMark.OnSetBounds(EwNewRect(35, 89, 99, 153));
    AverageMark.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
    AverageMark.OnSetIcon(KitLoadBitmap(ResSTIPAIcons));
    // A mark: the icon alone, without the button's default caption.
    AverageMark.OnSetLabel(KitString());
    Add(&AverageMark, 0);

    EditionViewer.OnSetBounds(EwNewRect(256, 233, 329, 263));
    EditionViewer.OnSetAlignment(kAlignRight);
    EditionViewer.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
    EditionViewer.ShowShortText = true;
    EditionViewer.OnSetParameter(EwGetAutoObject(ParametersSTIPA_EDITION));
    Add(&EditionViewer, 0);

    const int32_t aiLevelTypes[] = {kLevelTypeLAeq, kLevelTypeLAS};
    ComponentsDisplay_MeasValue_STIPA* apDisplays[] = {&LAeqDisplay, &LASDisplay};
    ParameterParameter* apValues[] = {EwGetAutoObject(ParametersSTIPA_LAEQ), EwGetAutoObject(ParametersSTIPA_LAS)};
    const KitRect aBounds[] = {EwNewRect(0, 280, 480, 389), EwNewRect(0, 368, 480, 480)};
    for (int i = 0; i < 2; ++i)
    {
        m_LevelTypes[i] = KitNew<EnumsE_SLM_LEVEL_TYPE>();
        m_LevelTypes[i]->SetIDPure(aiLevelTypes[i]);
        apDisplays[i]->OnSetBounds(aBounds[i]);
        apDisplays[i]->OnSetParameter(apValues[i]);
        apDisplays[i]->OnSetParameter1(m_LevelTypes[i].get());
        apDisplays[i]->OnSetUnitString(KitString("dB"));
        Add(apDisplays[i], 0);
    }

    m_aObserved[0] = EwGetAutoObject(ParametersSTIPA_NOISE_ADDED);
    m_aObserved[1] = EwGetAutoObject(ParametersSTIPA_VALUE);
    m_aObserved[2] = EwGetAutoObject(ParametersUNITS_STI);
    m_aObserved[3] = EwGetAutoObject(ParametersSTIPA_MEASURED_VALUE);
    m_Average = EwGetAutoObject(ParametersSTIPA_RESULT_IS_AVERAGE);
    observe(true);
    updateValues(this);
}

ApplicationSTIPA_NumericalContenScreen::~ApplicationSTIPA_NumericalContenScreen()
{
    observe(false);
}

void ApplicationSTIPA_NumericalContenScreen::observe(bool bObserve)
{
    auto* pAttach = bObserve ? &EwAttachObjObserver : &EwDetachObjObserver;
    for (KitRef<ParameterParameter>& parameter : m_aObserved)
        pAttach(KitSlot(this, &ApplicationSTIPA_NumericalContenScreen::updateValues), parameter.get(), 0);
    pAttach(KitSlot(this, &ApplicationSTIPA_NumericalContenScreen::updateValues), m_Average.get(), 0);
    if (bObserve)
        EwAttachRefObserver(KitSlot(this, &ApplicationSTIPA_NumericalContenScreen::TimeCallback), toggleRef());
    else
        EwDetachRefObserver(KitSlot(this, &ApplicationSTIPA_NumericalContenScreen::TimeCallback), toggleRef());
}

void ApplicationSTIPA_NumericalContenScreen::updateValues(KitObject* /*pSender*/)
{
    IndexString = indexText(EwGetAutoObject(ParametersSTIPA_VALUE));
    BlinkPhase = 0;
    IndexText.OnSetString(IndexString);
    const KitString unit = unitText();
    UnitText.OnSetString(unit);

    const bool bNoiseAdded = EwGetAutoObject(ParametersSTIPA_NOISE_ADDED)->ID == 1;
    MeasuredLabel.OnSetVisible(bNoiseAdded);
    showView(MeasuredValue, bNoiseAdded);
    showView(NoiseHeading, bNoiseAdded);
    StructsS_MEAS_VAL* pMeasured = EwGetAutoObject(ParametersSTIPA_MEASURED_VALUE);
    const KitString measured = indexText(pMeasured);
    MeasuredValue.OnSetString(std::isnan(pMeasured->Value)
                                  ? measured
                                  : measured + KitString(" ") + EwGetAutoObject(UtilsValueHelper)->getUnitScaleString(pMeasured) + unit);

    AverageMark.OnSetVisible(EwGetAutoObject(ParametersSTIPA_RESULT_IS_AVERAGE)->ID == 1);
}

void ApplicationSTIPA_NumericalContenScreen::TimeCallback(KitObject* /*pSender*/)
{
    StructsS_MEAS_VAL* pValue = EwGetAutoObject(ParametersSTIPA_VALUE);
    if (!pValue->Attr || pValue->Attr->State != kStateFault)
        return;
    IndexText.OnSetString(BlinkPhase == 0 ? KitString(FAULT_TEXT) : IndexString);
    BlinkPhase = (BlinkPhase + 1) % 3;
}
