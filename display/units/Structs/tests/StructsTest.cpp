// Payload records: their wire form against the service programs' structures
// and what a received record creates.
#include "DisplayLinkFixture.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"

#include "Payloads/ScreenFocus.h"
#include "Payloads/TextTimeNetwork.h"

#include <gtest/gtest.h>

#include <cstring>

namespace structs_test
{
namespace
{
using namespace displaytest;

class StructsTest : public DisplayLinkFixture
{
protected:
    // The record's payload as Publish sends it.
    Bytes payload(ParameterParameter* pRecord)
    {
        // The handle is not released by itself, so the bytes are copied out before
        // I_DeallocateData.
        SParamData* pHandle = I_AllocateData(pRecord->DataSize);
        // Serialize returns the offset behind the last byte written. Starting at 0 it must equal
        // DataSize; otherwise the record's declared size and its fields disagree.
        EXPECT_EQ(pRecord->Serialize(pHandle, 0), pRecord->DataSize);
        Bytes bytes(pHandle->pData, pHandle->pData + pHandle->iLength);
        I_DeallocateData(pHandle);
        return bytes;
    }
};

TEST_F(StructsTest, ScreenFocusRecordHasTheServiceProgramsBytes)
{
    using Qor_Engine::CScreenFocusSelectPopup;
    struct SCase
    {
        uint8_t u8Screen, u8Focus, u8Select;
        uint16_t u16Popup;
        uint8_t u8Command;
    };
    // The values include 255 for a byte field and popup 171, which a signed byte could not hold,
    // so a sign extension on the way would change the bytes.
    for (const SCase& c : {SCase{1, 0, 0, 0, 0}, SCase{10, 2, 3, 12, 1}, SCase{45, 255, 7, 171, 2}, SCase{33, 1, 0, 100, 1}})
    {
        // The cast makes the trace print a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(static_cast<int>(c.u8Screen));
        const KitRef<StructsS_SCREEN_FOCUS_SELECT_POPUP> record = KitNew<StructsS_SCREEN_FOCUS_SELECT_POPUP>();
        record->OnSetScreen(c.u8Screen);
        record->OnSetFocus(c.u8Focus);
        record->OnSetSelect(c.u8Select);
        // A new record has no popup of its own, so one is set before its fields are reached
        // through record->Popup.
        record->OnSetPopup(KitNew<StructsS_POPUP>());
        record->Popup->OnSetID(c.u16Popup);
        record->Popup->OnSetCommand(c.u8Command);

        CScreenFocusSelectPopup::SData service{};
        service.Screen = c.u8Screen;
        service.Focus = c.u8Focus;
        service.Select = c.u8Select;
        service.Popup.ID = c.u16Popup;
        service.Popup.Command = c.u8Command;
        // Turns the enumerated fields into wire ids in place, so it has to run before the
        // structure is copied into the expected bytes.
        Qor_Engine::ScreenFocusSelectPopup.getIdFromEnum(&service, sizeof(service));
        Bytes expected(sizeof(service));
        std::memcpy(expected.data(), &service, sizeof(service));
        EXPECT_EQ(payload(record), expected);
    }
}

TEST_F(StructsTest, AMissingNestedRecordLeavesZerosAndAReceivedOneCreatesIt)
{
    ready();
    StructsS_SCREEN_FOCUS_SELECT_POPUP* pRecord = EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT);
    // Keeps the shared object referenced throughout the test, as pRecord is only a plain pointer.
    const KitRef<StructsS_SCREEN_FOCUS_SELECT_POPUP> keep = pRecord;
    pRecord->OnSetScreen(4);
    // The setter alone sends the message. Screen 4 is the first byte, and the bytes of the absent
    // popup go out as zeros.
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(6, Bytes{4, 0, 0, 0, 0, 0, 0, 0})}));
    // Sending must not create the popup as a side effect; only the message received below does.
    EXPECT_EQ(pRecord->Popup.get(), nullptr);

    // Bytes 0 to 2 are screen, focus and select; the popup starts at byte 4 with its 16-bit ID,
    // 0x0C 0x00 for 12, followed by command 1.
    receive(6, Bytes{2, 1, 0, 0, 0x0C, 0x00, 0x01, 0x00});
    ASSERT_NE(pRecord->Popup.get(), nullptr);
    // Remembered to compare addresses after the second message, so that a holder of the popup
    // would see the new values.
    StructsS_POPUP* pPopup = pRecord->Popup;
    EXPECT_EQ(pPopup->ID, 12);
    EXPECT_EQ(pPopup->Command, 1);
    EXPECT_EQ(pRecord->Screen, 2);
    receive(6, Bytes{2, 1, 0, 0, 0x0D, 0x00, 0x02, 0x00});
    EXPECT_EQ(pRecord->Popup.get(), pPopup);   // read into, not replaced
    EXPECT_EQ(pPopup->ID, 13);
    EXPECT_TRUE(sent().empty());   // nothing goes back
}

TEST_F(StructsTest, TimerAndTextsReadAndWriteInFieldOrder)
{
    ready();
    const KitRef<StructsS_TIMER> timer = KitNew<StructsS_TIMER>();
    timer->OnSetHours(13);
    timer->OnSetMinutes(5);
    timer->OnSetSeconds(59);
    timer->OnSetDefined(1);
    EXPECT_EQ(payload(timer), (Bytes{13, 5, 59, 1}));
    // Ties the record's size to the service structure at compile time, so a field added on one
    // side alone stops the build.
    static_assert(sizeof(Qor_Engine::CTimer::SData) == StructsS_TIMER::WIRE_SIZE);

    // A field setter compares the whole argument, keeps the low byte.
    timer->OnSetHours(256 + 13);
    // 256 + 13 is 269, whose low byte is 13, so the hours read as before.
    EXPECT_EQ(timer->Hours, 13);

    StructsS_STRING* pName = EwGetAutoObject(ParametersDEVICE_NAME);
    const KitRef<StructsS_STRING> keep = pName;
    sent(true);
    pName->OnSetString(KitString("Meter 7"));
    // The payload is 116 zero bytes, so whatever follows the text must be zero too. The text is
    // then copied in at offset 12, directly behind the message header.
    Bytes expected = message(static_cast<uint32_t>(pName->Pid), Bytes(116, 0));
    std::memcpy(expected.data() + 12, "Meter 7", 7);
    EXPECT_EQ(sent(), (std::vector<Bytes>{expected}));
    EXPECT_EQ(pName->GetValueAsString(), KitString("Meter 7"));
    const KitRef<StructsS_LONG_STRING> longText = KitNew<StructsS_LONG_STRING>();
    EXPECT_EQ(longText->DataSize, 500);
}
}  // namespace
}  // namespace structs_test
