#pragma once
// The widget bench with the popup layer over the whole of it and the
// manager that opens popups into it: what every popup test stands on.

#include "Application/ApplicationPopupClasses.h"
#include "Popups/PopupsPopupContainer.h"
#include "Utils/UtilsPopup.h"
#include "WidgetBench.h"

#include <vector>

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
    // Opens the popup of the table's row u16Id as OpenShown does; the data
    // and the popup stay in keep for the test to look at. Null when the row
    // opens nothing.
    template <class T>
    T* OpenRow(const ApplicationPopupClassTable& table, uint16_t u16Id, std::vector<KitRef<KitObject>>& keep)
    {
        KitRef<UtilsPopupData> data = ApplicationNewPopupData(u16Id, 0, table);
        keep.push_back(data.get());
        auto* pPopup = data ? OpenShown<T>(data) : nullptr;
        keep.push_back(pPopup);
        return pPopup;
    }
    // Closes every open popup, topmost first, and lets the layer settle.
    void CloseAllPopups()
    {
        while (m_pManager->IsPopupOpen())
            m_pManager->ClosePopup(nullptr);
        Settle();
    }
    // A view's middle, in its owner's coordinates.
    static KitPoint Centre(const CoreRectView& view)
    {
        const KitRect r = view.Bounds;
        return KitPoint{(r.Point1.X + r.Point2.X) / 2, (r.Point1.Y + r.Point2.Y) / 2};
    }
    // A finger's tap, and the time the popup's answer to it takes.
    void TapAndWait(KitPoint at)
    {
        Tap(at, 80);
        RunFor(300);
    }
    // A frame button: its bounds lie in the panel's.
    void TapFrameButton(UtilsPopupView& popup, const ComponentsPushButton& button)
    {
        const KitPoint at = Centre(button);
        TapAndWait(KitPoint{popup.Background.Bounds.Point1.X + at.X, popup.Background.Bounds.Point1.Y + at.Y});
    }
    // A record from the peer, applied and settled.
    void ReceiveAndSettle(uint32_t u32Pid, const Bytes& payload)
    {
        Receive(u32Pid, payload);
        Settle();
    }
    // The records for u32Pid among what went out, requests left out.
    static std::vector<SSent> SentTo(uint32_t u32Pid, const std::vector<SSent>& sent)
    {
        std::vector<SSent> out;
        for (const SSent& s : WithoutRequests(sent))
            if (s.Pid == u32Pid)
                out.push_back(s);
        return out;
    }

    KitRef<PopupsPopupContainer> m_pLayer;
    KitRef<UtilsPopupManagerClass> m_pManager;
};
}  // namespace displaytest
