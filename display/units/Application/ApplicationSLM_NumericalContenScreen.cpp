/*
 * Shows the numerical list and guards the layout it follows. The last layout that was a member of
 * its enumeration is held in m_iLayout; a value outside the enumeration is overwritten with it in
 * the shared parameter, and the list is then told to read the parameter again.
 */
#include "Application/ApplicationSLM_NumericalContenScreen.h"

#include "Application/ApplicationSLMFade.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"

ApplicationSLM_NumericalContenScreen::ApplicationSLM_NumericalContenScreen()
{
    ApplicationSLMFadeWhileSeriesStands(*this);
    NumericalList.OnSetBounds(EwNewRect(0, 0, 480, 560));
    Add(&NumericalList, 0);
    EnumsE_SLM_PANEL_LAYOUT* pLayout = EwGetAutoObject(ParametersSLM_PANEL_LAYOUT);
    m_iLayout = pLayout->ID;
    // The held layout is read before the observer is attached, so onLayout has a value to fall
    // back on from its first call.
    EwAttachObjObserver(KitSlot(this, &ApplicationSLM_NumericalContenScreen::onLayout), pLayout, 0);
    NumericalList.OnSetParameter(pLayout);
}

ApplicationSLM_NumericalContenScreen::~ApplicationSLM_NumericalContenScreen()
{
    // Undoes the constructor's attach with the same slot, object and 0, so no layout change
    // reaches a destroyed screen.
    EwDetachObjObserver(KitSlot(this, &ApplicationSLM_NumericalContenScreen::onLayout),
                        EwGetAutoObject(ParametersSLM_PANEL_LAYOUT), 0);
}

void ApplicationSLM_NumericalContenScreen::onLayout(KitObject* /*pSender*/)
{
    EnumsE_SLM_PANEL_LAYOUT* pLayout = EwGetAutoObject(ParametersSLM_PANEL_LAYOUT);
    if (pLayout->HoldsMember())
    {
        m_iLayout = pLayout->ID;
        return;
    }
    EwTrace("%s%i%s", "SLM_NumericalContenScreen: SLM_PANEL_LAYOUT ", pLayout->ID, " is no layout, kept the last one");
    // The list may have taken the value in this pass already: back to the
    // held layout, and the list builds it again.
    pLayout->SetIDPure(m_iLayout);
    NumericalList.UpdateParameterData(this);
}
