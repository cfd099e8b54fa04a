// The device gateway against a raw peer on the measurement program's path:
// the start-up gate, the screen-focus record, streams, global state, time
// tick, backlight and menu providers.
#include "BoardSupport.h"
#include "Device/DeviceBuild.h"
#include "DisplayLinkFixture.h"
#include "Enums/Enums.h"
#include "ParamRegistry.h"
#include "Parameters/Parameters.h"
#include "ShadowFrameBuffer.h"
#include "Structs/Structs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/mman.h>
#include <vector>

namespace device_test
{

// These tests hold the measurement display's screen handling.
static_assert(!kSystemDisplayBuild, "Frontis links the display units' measurement display build");

namespace
{
using namespace displaytest;

// Ids of the messages these tests compare. sent() returns everything that left, so the tests also
// tell records apart by the id in byte 8 of a datagram.
constexpr uint32_t kScreenFocusSelect = 6;
constexpr uint32_t kSlmPanel1Visible = 42;
constexpr uint32_t kRt60LiveVisible = 377;
constexpr uint32_t kDisplayBacklightOn = 187;

// The eight payload bytes of a screen record, with the popup id low byte first: id 300 would go
// out as 44, 1. The fourth and the last byte stay 0. Tests compare whole datagrams, so a change of
// this layout shows in each test that expects such a record.
Bytes screenFocus(uint8_t u8Screen, uint8_t u8Focus, uint8_t u8Select, uint16_t u16Popup, uint8_t u8Command)
{
    return message(kScreenFocusSelect, Bytes{u8Screen, u8Focus, u8Select, 0, static_cast<uint8_t>(u16Popup),
                                             static_cast<uint8_t>(u16Popup >> 8), u8Command, 0});
}

// Counts the runs of a slot.
class CCounter : public KitObject
{
    KIT_CLASS(CCounter, KitObject, "Test::Counter")
public:
    void Run(KitObject*) { ++iRuns; }
    // Reads the flag at the moment the slot runs, so the list shows both how often the device
    // notified and which value an observer would have found each time.
    void Toggle(KitObject*) { abToggles.push_back(EwGetAutoObject(DeviceDevice)->TimeDrivenToggle); }
    int32_t iRuns = 0;
    std::vector<bool> abToggles;
};

// Adds to the link fixture a way to register parameter objects under ids of the test's choosing. A
// test that needs the link open calls ready() itself, so that the start-up gate can be tested too.
class DeviceTest : public DisplayLinkFixture
{
protected:
    // Makes a parameter object and gives it its id, which registers it for received messages and
    // requests. The caller gets a plain pointer, valid because m_aKeep holds a reference until the
    // fixture goes.
    template <class T>
    T* bound(int32_t iPid)
    {
        T* p = KitNew<T>();
        m_aKeep.push_back(p);
        p->OnSetPid(iPid);
        return p;
    }
    // Without these references nothing would hold the bound objects, and the kit could reclaim
    // them in the middle of a test.
    std::vector<KitRef<ParameterParameter>> m_aKeep;
};

TEST_F(DeviceTest, BeforeTheAnswerOnlyTheStartRequestLeaves)
{
    auto* pValue = bound<ParameterTypeUint32>(500);
    m_Kit.Settle();   // its posted request is held back
    pValue->OnSetValue(4);
    device()->ParamRequest(3);
    // Neither the changed value nor the request for id 3 may leave, as the device is not ready and
    // 3 is not the start request.
    EXPECT_TRUE(sent(true).empty());

    // 228 is the one id that passes the gate before the device is ready.
    device()->ParamRequest(228);
    pValue->OnSetValue(5);   // a local change right after the start request stays
    device()->OnSetScreen(1);
    // One datagram for the whole second half: the new value 5 and the record for screen 1 are held
    // back, even though the start request has gone out.
    EXPECT_EQ(sent(true), (std::vector<Bytes>{request(228)}));
}

TEST_F(DeviceTest, OnceReadyEveryRegisteredObjectIsAskedForInIdOrder)
{
    // Bound out of order on purpose, so that ascending requests can only come from the walk over
    // the ids and not from the order of registration.
    for (int32_t iPid : {500, 7, 228, 3})
        bound<ParameterTypeUint32>(iPid);
    // Reading also empties the list, so what the binding itself caused does not count below.
    sent(true);
    device()->setDeviceReady(true);
    device()->RequestAllRegisteredParameter();
    std::vector<uint32_t> au32Asked;
    for (const Bytes& d : sent(true))
    {
        // A request is itself a message with id 7 in byte 8, and its payload from byte 12 is the
        // id asked for, low byte first. For 500 the bytes are 244 and 1, and 244 | 1 << 8 gives
        // 500 again.
        ASSERT_EQ(d.size(), 16u);
        ASSERT_EQ(d[8], 7);
        au32Asked.push_back(static_cast<uint32_t>(d[12] | d[13] << 8));
    }
    // The expected list comes from the registry because other objects than the four bound here may
    // be registered. Ids 7, the request message itself, and 228, the start request, are left out
    // although both were bound above.
    std::vector<uint32_t> au32Expected;
    for (int32_t i = 0; i < 2000; ++i)
        if (I_CheckIfParameterIsRegistered(i) && i != 7 && i != 228)
            au32Expected.push_back(static_cast<uint32_t>(i));
    EXPECT_EQ(au32Asked, au32Expected);
    // Equal lists alone would also pass if the binding had registered nothing, so two of the bound
    // ids are looked for by name.
    EXPECT_NE(std::find(au32Asked.begin(), au32Asked.end(), 3u), au32Asked.end());
    EXPECT_NE(std::find(au32Asked.begin(), au32Asked.end(), 500u), au32Asked.end());

    // Direct requests are not merged: asking twice for the same id sends two datagrams.
    device()->ParamRequest(500);
    device()->ParamRequest(500);
    EXPECT_EQ(sent(true), (std::vector<Bytes>{request(500), request(500)}));
}

TEST_F(DeviceTest, OneScreenRecordPerRequestAndNoneForScreenZero)
{
    ready();
    device()->OnSetScreen(2);
    device()->OnSetScreen(2);
    std::vector<Bytes> records;
    // A new screen may also switch streams, whose messages are not the subject here, so only the
    // screen records are kept.
    for (const Bytes& d : sent())
        if (d[8] == kScreenFocusSelect)
            records.push_back(d);
    EXPECT_EQ(records, (std::vector<Bytes>{screenFocus(2, 0, 0, 0, 0)}));
    device()->OnSetScreen(0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(device()->Screen, 0);
    // Screen 0 is stored as the request but does not become the shown screen, so the streams of
    // screen 2 stay as they are.
    EXPECT_EQ(device()->CurrentScreen, 2);
}

TEST_F(DeviceTest, APopupRequestIsSentOnceAndAgainWhenAskedAgain)
{
    ready();
    device()->SetPopup(12, 1);
    // The second call comes before anything was sent and only stores the same request again, so
    // both end in one record.
    device()->SetPopup(12, 1);
    EXPECT_EQ(sent(), (std::vector<Bytes>{screenFocus(0, 0, 0, 12, 1)}));
    // The pending popup is cleared once its record has left. That is what lets the same popup with
    // the same command be asked for again below; if 12 stayed stored, the repeat would not differ
    // from it.
    EXPECT_EQ(device()->PopupID, 0);
    device()->SetPopup(12, 1);
    EXPECT_EQ(sent(), (std::vector<Bytes>{screenFocus(0, 0, 0, 12, 1)}));
    device()->SetPopupWithTabSelection(12, 2, 3);
    // The tab travels in the focus byte of the record, here 3, next to popup 12 and command 2.
    EXPECT_EQ(sent(), (std::vector<Bytes>{screenFocus(0, 3, 0, 12, 2)}));
    // Popup id 0 means no popup, so the command alone causes no record.
    device()->SetPopup(0, 1);
    EXPECT_TRUE(sent().empty());
}

TEST_F(DeviceTest, StreamsFollowTheShownScreen)
{
    ready();
    // The first activation after the device became ready sends the stream
    // even though it already runs.
    receive(kSlmPanel1Visible, le32(1));
    device()->OnSetScreen(1);
    // Each call empties the sent list, so every expectation below sees just the stream messages of
    // its own step.
    auto streams = [&] {
        std::vector<Bytes> out;
        for (const Bytes& d : sent())
            if (d[8] != kScreenFocusSelect)
                out.push_back(d);
        return out;
    };
    EXPECT_EQ(streams(), (std::vector<Bytes>{message(kSlmPanel1Visible, le32(1))}));

    device()->OnSetScreen(10);
    // The stream of the screen that was left is switched off before the new one is switched on,
    // and the comparison holds that order.
    EXPECT_EQ(streams(), (std::vector<Bytes>{message(kSlmPanel1Visible, le32(0)), message(kRt60LiveVisible, le32(1))}));
    // Back to the same screen's set: nothing to switch.
    device()->OnSetScreen(10);
    EXPECT_TRUE(streams().empty());
    // All screens of the set: the reverberation time's three streams.
    device()->ActivateStreaming(true, false);
    // Stream 377 is missing because it already runs and bForce is false; only the other two of the
    // set change from 0 to 1.
    EXPECT_EQ(streams(), (std::vector<Bytes>{message(389, le32(1)), message(404, le32(1))}));
}

// A service program that starts again knows no stream: once it has
// answered, the shown screen's stream is sent again, though the screen
// stays what it was.
TEST_F(DeviceTest, AServiceProgramStartedAgainIsToldTheShownScreensStream)
{
    ready();
    device()->OnSetScreen(10);
    // Drops the first start of the stream, so that the one message expected at the end can only
    // come from the device becoming ready again.
    sent();
    device()->setDeviceReady(false);
    device()->setDeviceReady(true);
    std::vector<Bytes> streams;
    for (const Bytes& d : sent())
        if (d[8] != kScreenFocusSelect)
            streams.push_back(d);
    EXPECT_EQ(streams, (std::vector<Bytes>{message(kRt60LiveVisible, le32(1))}));
}

TEST_F(DeviceTest, BacklightSendsOnlyWhenItsWordChanges)
{
    ready();
    EwBspTouchInit(480, 800, 480, 800);
    // Starts from a lit backlight, so that switching it off is a real change.
    DeviceBacklight_set(1);
    device()->BacklightStateSet(false, false);
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(kDisplayBacklightOn, le32(0))}));
    EXPECT_FALSE(device()->isBacklightOn());
    device()->BacklightStateSet(false, false);
    device()->BacklightStateSet(true, true);
    // Neither the repeated off nor the forced on sends a datagram, yet the backlight is lit
    // afterwards, so its state is checked apart from what was sent.
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(device()->isBacklightOn());
    // A POSIX shared memory object outlives the process until its name is unlinked. The touch
    // input is closed first, then the name is removed, so that no later run finds the old frame
    // buffer.
    EwBspTouchDone();
    ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
}

TEST_F(DeviceTest, GlobalStateWordsMirrorTheirParameters)
{
    ready();
    auto* pStateA = EwGetAutoObject(ParametersGLOBAL_STATE_SET_A);
    // The device's word follows the parameter through this observer; the test attaches it itself
    // before the value arrives.
    EwAttachObjObserver(KitSlot(device(), &DeviceDeviceClass::UpdateGlobalStateASlot), pStateA, 0);
    receive(8, le32(0x8000));
    EXPECT_EQ(device()->GlobalStateA, 0x8000u);
    device()->OnSetGlobalStateB(3);
    // Word B goes the other way, from the device out to its parameter. It is the only datagram,
    // which also shows that the received word A was not sent back.
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(9, le32(3))}));
}

TEST_F(DeviceTest, AnAwaitedAnswerRunsItsSlotOnce)
{
    ready();
    const KitRef<CCounter> counter = KitNew<CCounter>();
    auto* pRecord = EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT);
    device()->AwaitForPidAnswer(pRecord, KitSlot(counter.get(), &CCounter::Run));
    m_Kit.Settle();
    // Waiting alone must not run the slot; it takes a change of the record.
    EXPECT_EQ(counter->iRuns, 0);
    receive(kScreenFocusSelect, Bytes{1, 0, 0, 0, 0, 0, 0, 0});
    // Names another screen than the record before it, so the object changes a second time. The
    // count still stays at 1, because the slot was used up by the first change.
    receive(kScreenFocusSelect, Bytes{2, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(counter->iRuns, 1);
}

TEST_F(DeviceTest, TheTimeTickTurnsOncePerNewSecond)
{
    const KitRef<CCounter> counter = KitNew<CCounter>();
    // The observer hangs on the property, named by its getter, and not on the whole device, so
    // other changes of the device do not reach the counter.
    EwAttachRefObserver(KitSlot(counter.get(), &CCounter::Toggle),
                        KitPropRef<bool>(device(), &DeviceDeviceClass::OnGetTimeDrivenToggle));
    ready();
    constexpr uint32_t kSystemTime = 126;
    // The records below reach the object the device watches only if it is registered under this
    // id; otherwise the test would fail later with a less clear message.
    ASSERT_EQ(EwGetAutoObject(ParametersSYSTEM_TIME)->Pid, static_cast<int32_t>(kSystemTime));
    receive(kSystemTime, Bytes{10, 0, 5, 1});
    // Repeats the record before it byte for byte, so no new second has come and the flag must not
    // turn. The recorded values alternate because every turn flips it.
    receive(kSystemTime, Bytes{10, 0, 5, 1});
    receive(kSystemTime, Bytes{10, 0, 6, 1});
    EXPECT_EQ(counter->abToggles, (std::vector<bool>{true, false, true}));
    // The callback marks the record without sending it.
    EXPECT_EQ(EwGetAutoObject(ParametersSYSTEM_TIME)->Defined, 69);
    EXPECT_TRUE(sent().empty());
}

// A provider whose texts end at entry n.
class CProvider : public DeviceMenuProvider
{
    KIT_CLASS(CProvider, DeviceMenuProvider, "Test::Provider")
public:
    // Ids from iEntries on give the text at which the count stops. With 14 entries, ids 0 to 13
    // have a text and id 14 ends the count.
    KitString GetTextByEnum(int32_t iId) override { return iId < iEntries ? EwNewStringInt(iId, 1, 10) : KitString("Name Not Found"); }
    int32_t iEntries = 0;
};

TEST_F(DeviceTest, MenuProvidersCountTheirEntries)
{
    const KitRef<CProvider> provider = KitNew<CProvider>();
    provider->iEntries = 14;
    EXPECT_EQ(provider->GetNumbersOfEntries(), 14);
    // The message about the limit is compared as the entire console output, so earlier text has to
    // go first.
    m_Kit.ClearConsole();
    // More entries than the count covers: it stops at 501 and says so on the console instead of
    // walking on to 600.
    provider->iEntries = 600;
    EXPECT_EQ(provider->GetNumbersOfEntries(), 501);
    EXPECT_EQ(m_Kit.Console(), "Not All Entrys Covered Increase For Loop501\n");
    const KitRef<DeviceMenuProvider> base = KitNew<DeviceMenuProvider>();
    base->OnSetID(7);
    EXPECT_EQ(base->OnGetText(), KitString("7"));
    EXPECT_EQ(base->OnGetDisable(), 0);
    EXPECT_EQ(base->OnGetSubMeasFunction(), 4);
}

TEST_F(DeviceTest, ScreenHelpersNameTheScreen)
{
    DeviceScreenHelperClass* pHelper = EwGetAutoObject(DeviceScreenHelper);
    EXPECT_EQ(pHelper->ToString(1), KitString("Numerical"));
    EXPECT_EQ(pHelper->ToString(16), KitString("Name Not Found"));
    EXPECT_EQ(pHelper->ToScreenType(27), 1);
    EXPECT_EQ(pHelper->ToMeasFunction(33), 3);
    // The caption names the measurement function the screen belongs to and not the screen, unlike
    // ToString above.
    EXPECT_EQ(EwGetAutoObject(DeviceMeasFunctionHelper)->GetScreenCaption(10), KitString("Reverberation Time"));
    EXPECT_EQ(EwGetAutoObject(DeviceMeasFunctionHelper)->GetScreenCaption(11), KitString("Global"));
}

// One provider class per top menu, told apart by their class.
#define TEST_MENU(Name)                                     \
    class Name : public DeviceMenuProvider                  \
    {                                                       \
        KIT_CLASS(Name, DeviceMenuProvider, "Test::" #Name) \
    }
TEST_MENU(CSlmMenu);
TEST_MENU(CSoundInsulationMenu);
TEST_MENU(CReverberationMenu);
TEST_MENU(CStipaMenu);
TEST_MENU(CNoiseCurvesMenu);
#undef TEST_MENU

TEST_F(DeviceTest, TheMenuProviderIsANewTopMenuOfTheScreensFunction)
{
    DeviceMeasFunctionHelperClass* pHelper = EwGetAutoObject(DeviceMeasFunctionHelper);
    // None chosen yet (the program's wiring chooses them): no tab menu.
    EXPECT_EQ(pHelper->GetMenuProvider(1), nullptr);

    // The position in this list decides which measurement function a class serves, so the order
    // has to match the functions.
    EnumsTopMenuProviderClasses = {CSlmMenu::Class(), CSoundInsulationMenu::Class(), CReverberationMenu::Class(),
                                   CStipaMenu::Class(), CNoiseCurvesMenu::Class()};
    // The list is global. The destructor empties it on every way out, also when an ASSERT below
    // returns early, so that other tests again find no provider chosen.
    struct SUnchoose
    {
        ~SUnchoose() { EnumsTopMenuProviderClasses = {}; }
    } unchoose;
    // Screen id, the class of its function's top menu: 0 and GLOBAL take the
    // level meter's.
    const std::pair<int32_t, const KitClass*> aCases[] = {
        {1, CSlmMenu::Class()},              {32, CSlmMenu::Class()},
        {22, CSoundInsulationMenu::Class()}, {26, CSoundInsulationMenu::Class()},
        {10, CReverberationMenu::Class()},   {21, CReverberationMenu::Class()},
        {33, CStipaMenu::Class()},           {45, CNoiseCurvesMenu::Class()},
        {9, CSlmMenu::Class()},              {0, CSlmMenu::Class()},
        {60, CSlmMenu::Class()},
    };
    for (const auto& [iScreen, pClass] : aCases)
    {
        SCOPED_TRACE(iScreen);
        DeviceMenuProvider* pProvider = pHelper->GetMenuProvider(iScreen);
        ASSERT_NE(pProvider, nullptr);
        EXPECT_EQ(pProvider->GetClass(), pClass);
    }
    // Every call makes its own.
    EXPECT_NE(pHelper->GetMenuProvider(10), pHelper->GetMenuProvider(10));
}
}  // namespace

namespace
{
// A tooltip that keeps what it was told.
class CTooltip : public DeviceTooltip
{
    KIT_CLASS(CTooltip, DeviceTooltip, "Test::Tooltip")
public:
    void OnSetTooltipMessage(const KitString& text) override { astrMessages.push_back(text); }
    void OnSetTouchPosition(KitPoint position) override { aPositions.push_back(position); }
    std::vector<KitString> astrMessages;
    std::vector<KitPoint> aPositions;
};

// The device made with the tooltip class, as the program's wiring sets it.
class DeviceTooltipTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        // Must come before the base set-up: the device makes its tooltip from this class when it
        // is created, and a class set later would come too late.
        DeviceTooltipClass = CTooltip::Class();
        DeviceTest::SetUp();
    }
    void TearDown() override
    {
        // The device goes first, then the class is set back to null, since tests such as the one
        // without a tooltip class depend on finding none.
        DeviceTest::TearDown();
        DeviceTooltipClass = nullptr;
    }
};

TEST_F(DeviceTooltipTest, ATooltipComesToTheFrontOfTheRootGroupUnlessXIsNegative)
{
    auto* pTooltip = EwCastObject<CTooltip>(device()->Tooltip);
    ASSERT_NE(pTooltip, nullptr);
    const KitRef<CoreGroup> root = KitNew<CoreGroup>();
    const KitRef<CoreGroup> other = KitNew<CoreGroup>();
    device()->RootGroup = root.get();

    // A negative x stops the call before anything happens: no message is handed over and the
    // tooltip joins no group.
    device()->EventuallyShowTooltip(KitString("Locked"), -1, 300);
    EXPECT_TRUE(pTooltip->astrMessages.empty());
    EXPECT_EQ(pTooltip->Owner(), nullptr);

    device()->EventuallyShowTooltip(KitString("Locked"), 120, 300);
    ASSERT_EQ(pTooltip->Owner(), root.get());
    // The last view of a group is the one in front.
    EXPECT_EQ(root->GetViewAtIndex(root->CountViews() - 1), pTooltip);

    // Something else came in front; shown again, the tooltip is there once,
    // in front of it.
    root->Add(other, 0);
    // An x of 0 is a valid touch position; only values below it suppress the tooltip.
    device()->EventuallyShowTooltip(KitString("Stop first"), 0, 10);
    // The root holds the other group and the tooltip. A second entry for the tooltip would make
    // this 3, and one left in its old place would be at index 0.
    EXPECT_EQ(root->CountViews(), 2);
    EXPECT_EQ(root->GetViewAtIndex(1), pTooltip);
    EXPECT_EQ(pTooltip->astrMessages, (std::vector<KitString>{KitString("Locked"), KitString("Stop first")}));
    ASSERT_EQ(pTooltip->aPositions.size(), 2u);
    EXPECT_EQ(pTooltip->aPositions[1].X, 0);
    EXPECT_EQ(pTooltip->aPositions[1].Y, 10);

    // Moved to another root it leaves the first.
    const KitRef<CoreGroup> second = KitNew<CoreGroup>();
    device()->RootGroup = second.get();
    device()->EventuallyShowTooltip(KitString("Again"), 5, 5);
    EXPECT_EQ(pTooltip->Owner(), second.get());
    // Only the other group is left in the first root, as a view has one owner at a time.
    EXPECT_EQ(root->CountViews(), 1);
}

TEST_F(DeviceTest, WithoutATooltipClassNothingIsShown)
{
    EXPECT_EQ(device()->Tooltip.get(), nullptr);
    const KitRef<CoreGroup> root = KitNew<CoreGroup>();
    device()->RootGroup = root.get();
    // The root group is set and x is not negative, so the missing tooltip is the only reason why
    // nothing appears.
    device()->EventuallyShowTooltip(KitString("Locked"), 10, 10);
    EXPECT_EQ(root->CountViews(), 0);
}
}  // namespace
}  // namespace device_test
