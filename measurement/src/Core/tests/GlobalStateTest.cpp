/*
 * Checks how the two global state words A and B change, when a change is sent and who receives it.
 * The tests start from known words that have already been published, change them directly, through
 * the set/clear handlers, through the dispatch table or through the start-up code, and compare the
 * messages captured in m_Links. The words are program-wide objects shared by the tests, and
 * publishing compares with the last word sent, so a word is set, published and the links cleared,
 * in that order, before a step is measured.
 */
#include "Core/ClientIds.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/Recording/SlmRecordingManager.h"
#include "Core/ParamMemory/ParamRequestHandler.h"
#include "Core/tests/CoreTestSupport.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

namespace global_state_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Word A starts with bits 15 and 19 (0x88000), word B with bits 0, 5 and 12 (0x1021).
constexpr uint32_t kInitialA = (1u << 15) | (1u << 19);
constexpr uint32_t kInitialB = 0x1021;

class CGlobalStateTest : public CCoreTest
{
protected:
    // Publishing makes the initial words the last ones sent, so a later publish() sends only what
    // the test itself changed. The links are cleared last because these calls can send messages
    // themselves when an earlier test left other bits behind.
    CGlobalStateTest()
    {
        GlobalStateA.setWord(kInitialA);
        GlobalStateA.publish();
        GlobalStateB.setWord(kInitialB);
        GlobalStateB.publish();
        m_Links.clear();
    }

    // Packs both masks into one 64-bit value: the bits to set in the low half, the bits to clear
    // in the high half. Setting bit 11 and clearing bit 0 gives 0x0000000100000800. The clear mask
    // is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    static CStdMsg setClear(CParams::Enum eId, uint32_t u32Set, uint32_t u32Clear)
    {
        CStdMsg msg(eId, PAVOCORE, (uint64_t{u32Clear} << 32) | u32Set);
        msg.setClient(0);
        return msg;
    }

    // The words as they left, each as (link, word).
    std::vector<std::pair<EThreadXID, uint32_t>> published(CParams::Enum eId) const
    {
        std::vector<std::pair<EThreadXID, uint32_t>> result;
        // Sending order is kept and repeated sends stay separate entries, so a comparison with
        // toAll() also catches a doubled or reordered message.
        for (const SSent& s : m_Links.all())
            if (s.u32Id == static_cast<uint32_t>(eId))
                result.emplace_back(s.eTo, s.low());
        return result;
    }
};

// Published to the system service first, then to every display.
std::vector<std::pair<EThreadXID, uint32_t>> toAll(uint32_t u32Word)
{
    return {{PAVOCORE, u32Word}, {REMOTEUI, u32Word}, {LOCALUI, u32Word}};
}
}  // namespace

TEST_F(CGlobalStateTest, WordsStartWithTheirFixedBits)
{
    // New objects rather than the program-wide words, which the fixture has already set and which
    // would hide a wrong start value.
    const CGlobalStateHandlerA freshA;
    const CGlobalStateHandlerB freshB;
    EXPECT_EQ(freshA.getCurrentWord(), kInitialA);
    EXPECT_EQ(freshB.getCurrentWord(), kInitialB);
}

TEST_F(CGlobalStateTest, SetAndClearFromTheSystemServicePublishOnlyChanges)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32Before;
        uint32_t u32Set;
        uint32_t u32Clear;
        uint32_t u32After;
    };
    // A bit in both masks ends up set: 0x88000 with bit 16 in both becomes 0x98000. The last three
    // cases leave the word as it was, so nothing may be sent for them.
    const SCase kaCases[] = {
        {"set a bit", kInitialA, 1u << 16, 0, kInitialA | (1u << 16)},
        {"set and clear the same bit", kInitialA, 1u << 16, 1u << 16, kInitialA | (1u << 16)},
        {"clear a bit", kInitialA, 0, 1u << 15, 1u << 19},
        {"set one, clear another", kInitialA, 1u << 13, 1u << 19, (1u << 15) | (1u << 13)},
        {"nothing", kInitialA, 0, 0, kInitialA},
        {"set what is set", kInitialA, 1u << 15, 0, kInitialA},
        {"clear what is clear", kInitialA, 0, 1u << 16, kInitialA},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        // Without this the result of the previous case would still count as the last word sent.
        GlobalStateA.setWord(c.u32Before);
        GlobalStateA.publish();
        m_Links.clear();
        CStdMsg msg = setClear(CParams::SET_CLEAR_GLOBAL_STATE_A, c.u32Set, c.u32Clear);
        GlobalStateSetClearHandlerA.handleParam(msg);
        EXPECT_EQ(GlobalStateA.getCurrentWord(), c.u32After);
        // An unchanged word expects an empty list; decltype gives that empty vector the type
        // toAll() returns, so both branches of the conditional agree.
        const auto expected = c.u32After != c.u32Before ? toAll(c.u32After) : decltype(toAll(0)){};
        EXPECT_EQ(published(CParams::GLOBAL_STATE_SET_A), expected);
    }

    // Word B has its own handler.
    m_Links.clear();
    CStdMsg msgB = setClear(CParams::SET_CLEAR_GLOBAL_STATE_B, 1u << 11, 1u << 0);
    GlobalStateSetClearHandlerB.handleParam(msgB);
    // 0x1021 with bit 11 set is 0x1821, and clearing bit 0 leaves 0x1820.
    EXPECT_EQ(GlobalStateB.getCurrentWord(), (kInitialB | (1u << 11)) & ~1u);
    EXPECT_EQ(published(CParams::GLOBAL_STATE_SET_B), toAll(0x1820));
    EXPECT_TRUE(published(CParams::GLOBAL_STATE_SET_A).empty());
}

TEST_F(CGlobalStateTest, SeveralChangesBeforeOnePublishTravelTogether)
{
    GlobalStateB.setBits(1u << 8);
    GlobalStateB.setBits(1u << 9);
    GlobalStateB.clearBits(1u << 9);
    // Bit 9 was set and cleared again before this call and never leaves, so each receiver gets
    // 0x1121 once.
    GlobalStateB.publish();
    EXPECT_EQ(published(CParams::GLOBAL_STATE_SET_B), toAll(kInitialB | (1u << 8)));
    m_Links.clear();
    GlobalStateB.clearBits(1u << 8);
    GlobalStateB.setBits(1u << 8);
    GlobalStateB.publish();  // back where it was sent last: nothing goes
    EXPECT_TRUE(m_Links.all().empty());
}

TEST_F(CGlobalStateTest, NobodySetsAWordThroughItsParameterButAnyoneMayAsk)
{
    // Messages go through the dispatch table here, so the request handler and word B must both be
    // registered before the first one.
    ParamRequestHandler.registerObjectToDispatcher();
    GlobalStateB.registerObjectToDispatcher();
    // The value 0 differs from the current word, so an accepted set would be noticed.
    CStdMsg set = messageFrom(LOCALUI, CParams::GLOBAL_STATE_SET_B, 0, CLIENT_ID_LOCAL_UI);
    ParamDispatchTabObj.handleParam(set, "test");
    EXPECT_EQ(GlobalStateB.getCurrentWord(), kInitialB);
    EXPECT_EQ(m_Log.count(WARNING, "handleUiParam id not implemented for parameter GLOBAL_STATE_SET_B"), 1u);

    m_Links.clear();
    // The client numbers differ so that each answer can be matched to its request. The display and
    // the system service get theirs back, while the software test's 3 comes back as 0.
    for (const auto& [eFrom, u32Client] : {std::pair{REMOTEUI, 5u}, std::pair{PAVOCORE, 9u}, std::pair{SWTEST, 3u}})
    {
        CStdMsg ask = messageFrom(eFrom, CParams::PARAM_REQUEST, CParams::GLOBAL_STATE_SET_B, u32Client);
        ParamDispatchTabObj.handleParam(ask, "test");
    }
    const std::vector<SSent> answers = m_Links.all();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].eTo, REMOTEUI);
    EXPECT_EQ(answers[0].u32Client, 5u);
    EXPECT_EQ(answers[1].eTo, PAVOCORE);
    EXPECT_EQ(answers[1].u32Client, 9u);
    EXPECT_EQ(answers[2].eTo, SWTEST);
    EXPECT_EQ(answers[2].u32Client, 0u);
    for (const SSent& s : answers)
        EXPECT_EQ(s.low(), kInitialB);
}

TEST_F(CGlobalStateTest, StartUpClearsSeriesAndPartitionBeforeTheHandlersSetTheirBits)
{
    // Two handlers whose stored settings imply bits of word B: a compressed
    // audio format sets bit 7; a logging interval with an active marker sets
    // bit 15, but only while no series is enabled (bit 18 of word A), so it
    // shows that the series bits went first.
    SlmAudioFormatHandler.registerObjectToDispatcher();
    SlmRecordingIntervalUiHandler.registerObjectToDispatcher();
    setStored(CParams::SLM_RECORDING_AUDIO_FORMAT, CRecordingAudioFormat::COMPRESSED_ADPCM);
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
    setStored(CParams::SLM_RECORDING_INTERVAL_UI, CRecordingInterval::SEC1);
    setStored(CParams::SLM_MARKER_BUTTON_SOURCE, 0);
    setStored(CParams::SLM_MARKER_PERIODIC_ACTIVE, 1);
    // The save button stays visible, whichever handlers are registered.
    setStored(CParams::AUTO_SAVE_MODE, CAutoSaveMode::OFF);
    // Left-over bits, published so that start-up has a real change to send when it clears them.
    GlobalStateA.setBits((1u << 17) | (1u << 18));
    GlobalStateA.publish();
    // Differs from the 0 expected after start-up, so the reset can be seen.
    setStored(CParams::SAVE_BUTTON_STATE, 3);
    m_Links.clear();

    CGlobalStateInit::exec();

    // Bit 18 first, then bit 17, each published.
    auto expectedA = toAll(kInitialA | (1u << 17));
    // Six messages in all: 0xA8000 to the three receivers, then 0x88000 to the same three.
    for (const auto& sent : toAll(kInitialA))
        expectedA.push_back(sent);
    EXPECT_EQ(published(CParams::GLOBAL_STATE_SET_A), expectedA);
    EXPECT_EQ(GlobalStateA.getCurrentWord(), kInitialA);
    // First 0x10A1 with bit 7 alone, then 0x90A1 once bit 15 joins it.
    auto expectedB = toAll(kInitialB | (1u << 7));
    for (const auto& sent : toAll(kInitialB | (1u << 7) | (1u << 15)))
        expectedB.push_back(sent);
    EXPECT_EQ(published(CParams::GLOBAL_STATE_SET_B), expectedB);
    // Switches the marker off again in the program-wide parameter memory, so that it does not stay
    // active after this test.
    setStored(CParams::SLM_MARKER_PERIODIC_ACTIVE, 0);
    EXPECT_EQ(ParamData.getValue(CParams::SAVE_BUTTON_STATE), 0u);
    std::vector<uint32_t> au32Shown;
    for (const SSent& s : m_Links.to(LOCALUI))
        if (s.u32Id == CParams::SAVE_BUTTON_STATE)
            au32Shown.push_back(s.low());
    // Exactly one message with 0 passes; a repeated or intermediate button state would add an
    // entry.
    EXPECT_EQ(au32Shown, std::vector<uint32_t>{0});
}
}  // namespace global_state_test
