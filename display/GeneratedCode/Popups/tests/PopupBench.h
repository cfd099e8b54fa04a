#pragma once
// The widget bench with the popup layer over the whole of it and the
// manager that opens popups into it: what every popup test stands on.

#include "Popups/PopupsPopupContainer.h"
#include "Utils/UtilsPopup.h"
#include "WidgetBench.h"

namespace displaytest
{
class PopupBench : public WidgetBench
{
protected:
    // Adds the layer in front of what the test added so far and gives it the
    // focus; the test settles once its own set-up is done.
    void AddPopupLayer()
    {
        m_pLayer = AddWidget<PopupsPopupContainer>(EwNewRect(0, 0, WIDTH, HEIGHT));
        m_pManager = KitNew<UtilsPopupManagerClass>();
        m_pManager->PopupContainer = m_pLayer.get();
        Container()->ObtainFocus(m_pLayer);
    }
    // Opens the popup the data describe and waits out its opening
    // transition; what went out on the way is dropped. The test keeps the
    // data alive.
    template <class T>
    T* OpenShown(UtilsPopupData* pData)
    {
        auto* pPopup = EwCastObject<T>(m_pManager->OpenPopup(pData));
        Settle();
        RunFor(300);
        Sent();
        return pPopup;
    }

    KitRef<PopupsPopupContainer> m_pLayer;
    KitRef<UtilsPopupManagerClass> m_pManager;
};
}  // namespace displaytest
