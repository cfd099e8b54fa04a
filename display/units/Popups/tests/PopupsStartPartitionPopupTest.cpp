// The start of a partition as the dispatcher opens popup 104: the choices
// the standard allows, kept as the user changes standard and type, and the
// measurement that OK selects.
#include "Application/ApplicationPopupClasses.h"
#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Popups/PopupsStartPartitionPopup.h"

#include <gtest/gtest.h>

#include <vector>

namespace popups_start_partition_popup_test
{
namespace
{
using namespace displaytest;

constexpr uint16_t kStartPartition = 104;
constexpr int32_t kAirborne = 0, kImpact = 1, kFacade = 2;
constexpr int32_t kIso16283 = 0, kDocE = 2, kAstm = 3, kBb93 = 8;
constexpr int32_t kElement = 0, kGlobal = 1, kCalibrated = 2, kNearby = 3, kFlush = 4;
constexpr int32_t kTapping = 0, kRubberBall = 1;

class PopupsStartPartitionPopupTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        m_Table[kStartPartition].Class = PopupsStartPartitionPopup::Class();
        for (ParameterParameter* p : {static_cast<ParameterParameter*>(standard()), static_cast<ParameterParameter*>(type()),
                                      static_cast<ParameterParameter*>(method()), static_cast<ParameterParameter*>(source()),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_NUM_OF_SPEAKER_POSITIONS)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_PARTITION_START_RESPONSE))})
            m_Keep.emplace_back(p);
        Settle();
    }
    static ParameterTypeEnum* standard() { return EwGetAutoObject(ParametersSI_STANDARD); }
    static ParameterTypeEnum* type() { return EwGetAutoObject(ParametersSI_PARTITION_TYPE); }
    static ParameterTypeEnum* method() { return EwGetAutoObject(ParametersSI_FACADE_METHOD); }
    static ParameterTypeEnum* source() { return EwGetAutoObject(ParametersSI_IMPACT_SOURCE); }

    // What the measurement program announced before it asked for the popup.
    void announce(int32_t iStandard, int32_t iType, int32_t iMethod, int32_t iSource)
    {
        for (auto [p, v] : {std::pair{standard(), iStandard}, std::pair{type(), iType}, std::pair{method(), iMethod},
                            std::pair{source(), iSource}, std::pair{static_cast<ParameterTypeEnum*>(EwGetAutoObject(
                                                                        ParametersSI_NUM_OF_SPEAKER_POSITIONS)),
                                                                    0}})
            Receive(p, le32(static_cast<uint32_t>(v)));
        Settle();
    }
    PopupsStartPartitionPopup* open()
    {
        KitRef<UtilsPopupData> data = ApplicationNewPopupData(kStartPartition, 0, m_Table);
        m_Keep.emplace_back(data.get());
        auto* pPopup = OpenShown<PopupsStartPartitionPopup>(data);
        m_Keep.emplace_back(pPopup);
        Settle();
        return pPopup;
    }
    // The values a list offers.
    static std::vector<int32_t> offered(ParameterTypeEnum* pEnum, int32_t iCount)
    {
        std::vector<int32_t> values;
        for (int32_t v = 0; v < iCount; ++v)
            if ((pEnum->OnGetManualHideByID() & (1u << v)) == 0)
                values.push_back(v);
        return values;
    }

    ApplicationPopupClassTable m_Table{};
    std::vector<KitRef<KitObject>> m_Keep;
};

TEST_F(PopupsStartPartitionPopupTest, TheStandardKeepsTypeMethodAndImpactSourceToWhatItAllows)
{
    struct SRow
    {
        const char* What;
        int32_t Standard, Type, Method, Source;   // announced
        ParameterTypeEnum* (*Changed)();
        int32_t To;                                 // the user's choice
        int32_t WantType, WantMethod, WantSource;
        std::vector<int32_t> Types, Methods, Sources;
    };
    const SRow aRows[] = {
        {"BB 93 has no facade", kIso16283, kFacade, kElement, kTapping, &standard, kBb93, kAirborne, kElement, kTapping,
         {kAirborne, kImpact}, {kElement, kGlobal}, {kTapping, kRubberBall}},
        {"ASTM rates a facade with its own methods", kIso16283, kFacade, kElement, kTapping, &standard, kAstm, kFacade,
         kCalibrated, kTapping, {kAirborne, kImpact, kFacade}, {kCalibrated, kNearby, kFlush}, {kTapping, kRubberBall}},
        {"back from ASTM", kAstm, kFacade, kCalibrated, kTapping, &standard, kIso16283, kFacade, kElement, kTapping,
         {kAirborne, kImpact, kFacade}, {kElement, kGlobal}, {kTapping, kRubberBall}},
        {"Document E impacts with the tapping machine", kDocE, kAirborne, kElement, kRubberBall, &type, kImpact, kImpact,
         kElement, kTapping, {kAirborne, kImpact}, {kElement, kGlobal}, {kTapping}},
        {"the type changed to a facade under ASTM", kAstm, kAirborne, kGlobal, kTapping, &type, kFacade, kFacade,
         kCalibrated, kTapping, {kAirborne, kImpact, kFacade}, {kCalibrated, kNearby, kFlush}, {kTapping, kRubberBall}},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.What);
        announce(row.Standard, row.Type, row.Method, row.Source);
        PopupsStartPartitionPopup* pPopup = open();
        ASSERT_NE(pPopup, nullptr);
        row.Changed()->OnSetID(row.To);
        Settle();
        EXPECT_EQ(type()->ID, row.WantType);
        EXPECT_EQ(method()->ID, row.WantMethod);
        EXPECT_EQ(source()->ID, row.WantSource);
        EXPECT_EQ(offered(type(), 3), row.Types);
        EXPECT_EQ(offered(method(), 5), row.Methods);
        EXPECT_EQ(offered(source(), 2), row.Sources);
        // A value the popup set goes to the measurement program at once.
        bool bTypeSent = false;
        for (const SSent& s : WithoutRequests(Sent()))
            bTypeSent |= s.Pid == static_cast<uint32_t>(type()->Pid) && s.Payload == le32(static_cast<uint32_t>(row.WantType));
        EXPECT_EQ(bTypeSent, row.WantType != row.Type);
        EXPECT_EQ(pPopup->Menus[PopupsStartPartitionPopup::ROWS - 2].HasState(KitViewStateVisible), row.WantType == kFacade);
        while (m_pManager->IsPopupOpen())
            m_pManager->ClosePopup(nullptr);
        Settle();
        RunFor(300);
        Sent();
    }
}

TEST_F(PopupsStartPartitionPopupTest, OkStartsInTheReceivingRoomOnlyForAnImpactWithItsSource)
{
    struct SRow
    {
        int32_t Standard, Type;
        uint32_t Selects;
    };
    for (const SRow& row : {SRow{kIso16283, kImpact, 4}, SRow{kAstm, kImpact, 0}, SRow{kIso16283, kAirborne, 0},
                            SRow{kIso16283, kFacade, 0}})
    {
        SCOPED_TRACE(testing::Message() << "standard " << row.Standard << " type " << row.Type);
        announce(row.Standard, row.Type, kElement, kTapping);
        // A held selection that is not the answer, so that it goes out.
        Receive(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT), le32(9));
        Settle();
        PopupsStartPartitionPopup* pPopup = open();
        ASSERT_NE(pPopup, nullptr);
        pPopup->onOk(pPopup);
        Settle();
        RunFor(300);
        const std::vector<SSent> sent = WithoutRequests(Sent());
        const uint32_t u32Select = static_cast<uint32_t>(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT)->Pid);
        const uint32_t u32Response = static_cast<uint32_t>(EwGetAutoObject(ParametersSI_PARTITION_START_RESPONSE)->Pid);
        std::vector<SSent> selects, responses;
        for (const SSent& s : sent)
        {
            if (s.Pid == u32Select)
                selects.push_back(s);
            if (s.Pid == u32Response)
                responses.push_back(s);
        }
        EXPECT_EQ(selects, (std::vector<SSent>{{u32Select, le32(row.Selects)}}));
        EXPECT_EQ(responses.size(), 1u);
        EXPECT_EQ(EwGetAutoObject(DeviceDevice)->Screen, PopupsStartPartitionPopup::LEVEL_SCREEN);
        while (m_pManager->IsPopupOpen())
            m_pManager->ClosePopup(nullptr);
        Settle();
        RunFor(300);
    }
}

TEST_F(PopupsStartPartitionPopupTest, Gallery)
{
    announce(kIso16283, kFacade, kElement, kTapping);
    ASSERT_NE(open(), nullptr);
    RunFor(100);
    Gallery("StartPartitionPopup-facade");
}
}  // namespace
}  // namespace popups_start_partition_popup_test
