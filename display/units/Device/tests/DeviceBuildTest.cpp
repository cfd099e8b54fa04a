// The device's screen handling in the build it was compiled for: one table,
// run by the measurement display's tests and by the system display's, each
// row with the answer of both builds. The system display shows no measured
// values and is told by its service program to show no screen at all; the
// measurement display keeps its screen and runs the streams of what it shows.
#include "DisplayLinkFixture.h"
#include "Device/DeviceBuild.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace device_build_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kScreenFocusSelect = 6;
constexpr uint32_t kSlmPanel1Visible = 42;

Bytes screenRecord(uint8_t u8Screen, uint16_t u16Popup = 0, uint8_t u8Command = 0)
{
    return message(kScreenFocusSelect,
                   Bytes{u8Screen, 0, 0, 0, static_cast<uint8_t>(u16Popup), static_cast<uint8_t>(u16Popup >> 8), u8Command, 0});
}

// The notifications of the device, in the order they fired.
class CNotes : public KitObject
{
    KIT_CLASS(CNotes, KitObject, "Test::Notes")
public:
    void Current(KitObject*) { Fired.push_back("current-screen"); }
    void Screen(KitObject*) { Fired.push_back("screen"); }
    std::vector<std::string> Fired;
};

struct SOutcome
{
    uint8_t Screen = 0;
    int32_t CurrentScreen = 0;
    std::vector<std::string> Fired;
    std::vector<Bytes> Sent;
    bool operator==(const SOutcome&) const = default;
};

void PrintTo(const SOutcome& o, std::ostream* pOut)
{
    *pOut << "Screen " << int(o.Screen) << ", CurrentScreen " << o.CurrentScreen << ", fired {";
    for (const std::string& s : o.Fired)
        *pOut << ' ' << s;
    *pOut << " }, " << o.Sent.size() << " sent:";
    for (const Bytes& d : o.Sent)
    {
        *pOut << " [";
        for (uint8_t u : d)
            *pOut << ' ' << int(u);
        *pOut << " ]";
    }
}

class DeviceBuildTest : public DisplayLinkFixture
{
public:
    void open() { ready(); }

protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        m_pNotes = KitNew<CNotes>();
        // Held as the root holds it: an auto object nobody holds is
        // reclaimed, and the next one starts from screen 0 again.
        m_pRecord = EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT);
        device()->CurrentScreenSignal = KitSlot(m_pNotes.get(), &CNotes::Current);
        device()->ScreenSignal = KitSlot(m_pNotes.get(), &CNotes::Screen);
    }
    // What the steps after the set-up did.
    SOutcome outcome()
    {
        SOutcome o;
        o.Sent = sent();
        o.Screen = device()->Screen;
        o.CurrentScreen = device()->CurrentScreen;
        o.Fired.swap(m_pNotes->Fired);
        return o;
    }
    void forget()
    {
        sent();
        m_pNotes->Fired.clear();
    }
    KitRef<CNotes> m_pNotes;
    KitRef<StructsS_SCREEN_FOCUS_SELECT_POPUP> m_pRecord;
};

struct SRow
{
    const char* Name;
    std::function<void(DeviceBuildTest&, DeviceDeviceClass*)> SetUp;
    std::function<void(DeviceDeviceClass*)> Steps;
    SOutcome MeasurementDisplay;
    SOutcome SystemDisplay;
};

TEST_F(DeviceBuildTest, ScreenRequestsFollowTheBuild)
{
    auto readyOn = [](uint8_t u8Screen) {
        return [u8Screen](DeviceBuildTest& t, DeviceDeviceClass* pDevice) {
            t.open();
            if (u8Screen != 0)
                pDevice->OnSetScreen(u8Screen);
        };
    };
    const std::vector<SRow> rows = {
        {"screen 0 while 11 is shown", readyOn(11), [](DeviceDeviceClass* p) { p->OnSetScreen(0); },
         {0, 11, {}, {}},
         {0, 0, {"current-screen", "screen"}, {screenRecord(0)}}},
        {"screen 0 again at the start", readyOn(0), [](DeviceDeviceClass* p) { p->OnSetScreen(0); },
         {0, 0, {}, {}},
         {0, 0, {}, {}}},
        {"the shown screen again", readyOn(11), [](DeviceDeviceClass* p) { p->OnSetScreen(11); },
         {11, 11, {}, {}},
         {11, 11, {}, {}}},
        {"screen 0 then a system screen", readyOn(11),
         [](DeviceDeviceClass* p) {
             p->OnSetScreen(0);
             p->OnSetScreen(29);
         },
         {29, 29, {"current-screen", "screen"}, {screenRecord(29)}},
         {29, 29, {"current-screen", "screen", "current-screen", "screen"}, {screenRecord(29)}}},
        {"the shown screen changes without a request", readyOn(11), [](DeviceDeviceClass* p) { p->OnSetCurrentScreen(1); },
         {11, 1, {"current-screen"}, {message(kSlmPanel1Visible, le32(1))}},
         {11, 1, {"current-screen"}, {}}},
        {"a screen with a stream once the device is ready",
         [](DeviceBuildTest&, DeviceDeviceClass* p) { p->setDeviceReady(true); },
         [](DeviceDeviceClass* p) { p->OnSetScreen(1); },
         {1, 1, {"current-screen", "screen"}, {message(kSlmPanel1Visible, le32(1)), screenRecord(1)}},
         {1, 1, {"current-screen", "screen"}, {screenRecord(1)}}},
        {"a popup command alone", readyOn(0), [](DeviceDeviceClass* p) { p->SetPopup(12, 1); },
         {0, 0, {}, {screenRecord(0, 12, 1)}},
         {0, 0, {}, {screenRecord(0, 12, 1)}}},
        {"while not ready", [](DeviceBuildTest&, DeviceDeviceClass*) {},
         [](DeviceDeviceClass* p) {
             p->OnSetScreen(5);
             p->SetPopup(12, 1);
         },
         {5, 5, {"current-screen", "screen"}, {}},
         {5, 5, {"current-screen", "screen"}, {}}},
    };
    // Each row on a device as fresh as the test's: the screen and the
    // record are put back to 0 through the record's own path.
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.Name);
        DeviceDeviceClass* pDevice = device();
        pDevice->setDeviceReady(false);
        pDevice->Screen = 0;
        pDevice->CurrentScreen = 0;
        pDevice->PopupID = 0;
        pDevice->PopupCommand = 0;
        auto* pRecord = EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT);
        pRecord->lockSending();
        pRecord->OnSetScreen(0);
        if (pRecord->Popup)
        {
            pRecord->Popup->OnSetID(0);
            pRecord->Popup->OnSetCommand(0);
        }
        pRecord->unlockSending();
        for (const KitRef<EnumsE_OFF_ON>& stream : pDevice->StreamParams)
            if (stream)
            {
                stream->lockSending();
                stream->OnSetID(0);
                stream->unlockSending();
            }
        row.SetUp(*this, pDevice);
        forget();
        row.Steps(pDevice);
        EXPECT_EQ(outcome(), kSystemDisplayBuild ? row.SystemDisplay : row.MeasurementDisplay);
    }
    // Not ready: the record took the request, and the pending popup was
    // cleared without being sent.
    EXPECT_EQ(EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT)->Screen, 5);
    EXPECT_EQ(device()->PopupID, 0);
    EXPECT_EQ(device()->PopupCommand, 0);
}
}  // namespace
}  // namespace device_build_test
