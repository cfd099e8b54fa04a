/*
 * Pins down the six 32-bit words of CStdMsg and who owns a payload buffer it refers to. The first
 * tests build messages through each constructor and setter and compare all words, so a change to
 * the layout or to a flag shows up at once. The payload tests run on the program-wide heap, whose
 * buffer counts tell whether a copy took a buffer of its own, shared one or freed one. Their
 * fixture expects that heap to be empty before and after each test.
 */
#include "LogCapture.h"
#include "ProgramHeapFixture.h"
#include "threads/StdMsg.h"
#include "TestProgramIds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <new>

namespace std_msg_test
{

using namespace Qor_Engine;

namespace
{
using SWords = std::array<uint32_t, 6>;

// The words are, in order: id, control flags, source, client, and the low and high half of the
// value.
SWords wordsOf(const CStdMsg& msg)
{
    SWords a{};
    msg.storeWords(a.data());
    return a;
}

// A stand-in for the 4-byte attribute record of a measured value.
struct SAttr
{
    // Fills the high value word in memory order: {2, 1, 1, 4} reads as 0x04010102 on a
    // little-endian machine.
    uint8_t u8Range, u8Limit, u8State, u8Scale;
};
}  // namespace

TEST(StdMsgLayout, TwentyFourBytesInWordOrder)
{
    static_assert(sizeof(CStdMsg) == 24);
    CStdMsg msg(CParams::UNDEF, WORKER, 0x11223344u);
    msg.setClient(0x10000);
    uint8_t au8[24];
    msg.storeWords(au8);
    // Each word lies lowest byte first: client 0x10000 becomes 0, 0, 1, 0 and value 0x11223344
    // becomes 44, 33, 22, 11.
    const uint8_t au8Expected[24] = {19, 0, 0, 0,  0, 0, 0, 0,  2, 0, 0, 0,
                                     0,  0, 1, 0,  0x44, 0x33, 0x22, 0x11,  0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(au8, au8Expected, 24), 0);

    CStdMsg back;
    back.loadWords(au8);
    EXPECT_EQ(wordsOf(back), wordsOf(msg));
}

TEST(StdMsgConstruction, EachFormSetsItsWordsAndTheDefaults)
{
    int iDummy = 0;
    struct SCase
    {
        const char* pszForm;
        CStdMsg msg;
        SWords expected;
    };
    // On platforms where uint64_t is unsigned long, this is another type than the ULL literal, so
    // both are tried.
    const uint64_t u64 = 0x1122334455667788ULL;
    // Without other arguments the source is UNKNOWN and the client 0x80000000. A 64-bit value sets
    // flag 0x100000 and is split: 0x1122334455667788 gives 0x55667788 in the fifth word and
    // 0x11223344 in the sixth. A payload handle sets 0x10000 instead.
    const SCase aCases[] = {
        {"()", CStdMsg(), {0, 0, UNKNOWN, 0x80000000, 0, 0}},
        {"(command, from)", CStdMsg(TERMINATE_THREAD, MAIN), {0xFF00CDC0, 0, 0, 0x80000000, 0, 0}},
        {"(id)", CStdMsg(CParams::UNDEF), {19, 0, UNKNOWN, 0x80000000, 0, 0}},
        {"(id, from)", CStdMsg(CParams::UNDEF, RECORDER), {19, 0, 4, 0x80000000, 0, 0}},
        {"(id, from, unsigned)", CStdMsg(CParams::UNDEF, RECORDER, 7u), {19, 0, 4, 0x80000000, 7, 0}},
        {"(id, from, int)", CStdMsg(CParams::UNDEF, RECORDER, -2), {19, 0, 4, 0x80000000, 0xFFFFFFFE, 0}},
        {"(id, from, unsigned long long)", CStdMsg(CParams::UNDEF, RECORDER, 0x1122334455667788ULL),
         {19, 0x100000, 4, 0x80000000, 0x55667788, 0x11223344}},
        {"(id, from, uint64_t)", CStdMsg(CParams::UNDEF, RECORDER, u64),
         {19, 0x100000, 4, 0x80000000, 0x55667788, 0x11223344}},
        {"(id, from, float)", CStdMsg(CParams::UNDEF, RECORDER, 1.5f), {19, 0, 4, 0x80000000, 0x3FC00000, 0}},
        {"(id, from, float -0.0)", CStdMsg(CParams::UNDEF, RECORDER, -0.0f), {19, 0, 4, 0x80000000, 0x80000000, 0}},
        {"(id, from, handle)", CStdMsg(CParams::UNDEF, RECORDER, hheapobj_t(0x01020005)),
         {19, 0x10000, 4, 0x80000000, 0x01020005, 0}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszForm);
        EXPECT_EQ(wordsOf(c.msg), c.expected);
    }

    // The address differs from run to run, so this form cannot stand in the table. It travels as a
    // 64-bit value and must come back whole.
    const CStdMsg ptrMsg(CParams::UNDEF, RECORDER, static_cast<void*>(&iDummy));
    EXPECT_EQ(ptrMsg.ctrl(), 0x100000u);
    void* pBack = nullptr;
    uint8_t au8Value[8];
    ptrMsg.getValue64(au8Value);
    std::memcpy(&pBack, au8Value, sizeof(pBack));
    EXPECT_EQ(pBack, &iDummy);
}

TEST(StdMsgAccessors, ReadTheirWords)
{
    CStdMsg msg(CParams::UNDEF, PEER, -5);
    msg.setClient(0x10000);
    EXPECT_EQ(msg.id(), 19u);
    EXPECT_EQ(msg.getParam(), CParams::UNDEF);
    EXPECT_EQ(msg.source(), 11u);
    EXPECT_EQ(msg.getSource(), PEER);
    EXPECT_EQ(msg.getClient(), 0x10000u);
    EXPECT_EQ(msg.getSInt(), -5);
    EXPECT_EQ(msg.getUInt(), 0xFFFFFFFBu);
    EXPECT_FALSE(msg.hasPayload());
    // Changing id and source must leave the client and the value alone: -5 is still 0xFFFFFFFB.
    msg.setParam(static_cast<CParams::Enum>(1093));
    msg.setSource(CORE);
    EXPECT_EQ(wordsOf(msg), (SWords{1093, 0, 1, 0x10000, 0xFFFFFFFB, 0}));

    msg.setUInt(0);
    EXPECT_FALSE(msg.isForced());
    EXPECT_FALSE(msg.hasSilentSendFailure());
    // The mark is a control flag of its own, 0x200, and leaves the value as it was.
    msg.setSilentSendFailure();
    EXPECT_TRUE(msg.hasSilentSendFailure());
    EXPECT_EQ(msg.ctrl(), 0x200u);
    // Without a payload this points at the value inside the message; with one it points at the
    // data in the heap buffer.
    EXPECT_EQ(*static_cast<const uint32_t*>(msg.getpValue()), 0u);
    msg.setUInt(0xCAFE);
    EXPECT_EQ(*static_cast<const uint32_t*>(msg.getpValue()), 0xCAFEu);

    EXPECT_TRUE(CStdMsg::isPayloadCtrlFlagSet(0x10000));
    // Every bit but the tested one is set, so a mask that is too wide would be caught.
    EXPECT_FALSE(CStdMsg::isPayloadCtrlFlagSet(0xFFFEFFFF));
    EXPECT_TRUE(CStdMsg::is64BitsValueCtrlFlagSet(0x100000));
    EXPECT_FALSE(CStdMsg::is64BitsValueCtrlFlagSet(0xFFEFFFFF));
}

TEST(StdMsgSetters, ClearThePayloadKindByteAndKeepTheOtherFlags)
{
    struct SCase
    {
        const char* pszSetter;
        uint32_t u32FlagsBefore;
        void (*pfnSet)(CStdMsg&);
        SWords expected;
    };
    // Each setter clears the bits 0xFF0000 and then raises the flag of its own kind. So setUInt
    // turns 0x10100 into 0x100, and setHHeapobj turns 0x100300 into 0x10300. The float setters
    // raise the 64-bit flag 0x100000, although the constructor taking a float does not.
    const SCase aCases[] = {
        {"setUInt", 0x10100, [](CStdMsg& m) { m.setUInt(9); }, {19, 0x100, 0, 0x80000000, 9, 0}},
        {"setSInt", 0x1F0000, [](CStdMsg& m) { m.setSInt(-1); }, {19, 0, 0, 0x80000000, 0xFFFFFFFF, 0}},
        {"setValue(raw)", 0x100000, [](CStdMsg& m) { m.setValue(0xFF00CDC0u, 3); },
         {0xFF00CDC0, 0, 0, 0x80000000, 3, 0}},
        {"setValue(id)", 0x200, [](CStdMsg& m) { m.setValue(CParams::UNDEF, 3); }, {19, 0x200, 0, 0x80000000, 3, 0}},
        {"setUInt64", 0x10000, [](CStdMsg& m) { m.setUInt64(0xAABBCCDD00112233ULL); },
         {19, 0x100000, 0, 0x80000000, 0x00112233, 0xAABBCCDD}},
        {"setSInt64", 0, [](CStdMsg& m) { m.setSInt64(-2); }, {19, 0x100000, 0, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF}},
        {"setValue64", 0x100, [](CStdMsg& m) { m.setValue64(1093u, 5); }, {1093, 0x100100, 0, 0x80000000, 5, 0}},
        {"setValue64ByRef", 0,
         [](CStdMsg& m) {
             const uint8_t au8[8] = {1, 2, 3, 4, 5, 6, 7, 8};
             m.setValue64ByRef(au8);
         },
         {19, 0x100000, 0, 0x80000000, 0x04030201, 0x08070605}},
        {"setFloat", 0x10000, [](CStdMsg& m) { m.setFloat(-2.0f); }, {19, 0x100000, 0, 0x80000000, 0xC0000000, 0}},
        {"setFloat(attr)", 0, [](CStdMsg& m) { m.setFloat(1.0f, SAttr{2, 1, 1, 4}); },
         {19, 0x100000, 0, 0x80000000, 0x3F800000, 0x04010102}},
        {"setDouble", 0x20000, [](CStdMsg& m) { m.setDouble(1.0); }, {19, 0x100000, 0, 0x80000000, 0, 0x3FF00000}},
        {"setHHeapobj", 0x100300, [](CStdMsg& m) { m.setHHeapobj(hheapobj_t(0x01010020)); },
         {19, 0x10300, 0, 0x80000000, 0x01010020, 0}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszSetter);
        CStdMsg msg(CParams::UNDEF, MAIN);
        uint32_t au32[6];
        // The words are taken out, changed and loaded back, which allows any mix of flags before
        // the setter runs.
        msg.storeWords(au32);
        au32[1] = c.u32FlagsBefore;
        // Filling both halves shows whether a 32-bit setter also zeroes the high one, as the
        // expected words demand.
        au32[4] = au32[5] = 0xDEADBEEF;
        msg.loadWords(au32);
        c.pfnSet(msg);
        EXPECT_EQ(wordsOf(msg), c.expected);
    }
}

TEST(StdMsgSetup, ResetsFlagsValueAndClient)
{
    CStdMsg msg(CParams::UNDEF, RECORDER, 0x1234567890ULL);
    msg.setClient(7);
    // Flags and both value words go to zero, and the client 7 falls back to 0x80000000 because
    // none is given.
    msg.setup(CParams::UNITS_NONE, WORKER);
    EXPECT_EQ(wordsOf(msg), (SWords{0, 0, 2, 0x80000000, 0, 0}));
    // Raises the 64-bit flag again, so that the second form has something to reset as well.
    msg.setUInt64(77);
    msg.setup(TERMINATE_THREAD, MAIN, 0x10000u);
    EXPECT_EQ(wordsOf(msg), (SWords{0xFF00CDC0, 0, 0, 0x10000, 0, 0}));
}

TEST(StdMsgTraceFlags, TextFollowsKindWidthAndDeliveryFlags)
{
    // The letter names the kind, 64 the width, and the part behind the bar the delivery flags.
    // Thus 0x120200 is 0x20000 (P), 0x100000 (64) and 0x200 (S). The bar appears even for a
    // delivery flag without a letter, such as 0x400.
    const std::pair<uint32_t, const char*> aCases[] = {
        {0, "V"},
        {0x100000, "V64"},
        {0x10100, "H|F"},
        {0x300, "V|FS"},
        {0x400, "V|"},
        {0x20000, "P"},
        {0x30000, "H"},  // a payload handle wins over a pointer
        {0x120200, "P64|S"},
        {0x110000, "H64"},
    };
    for (const auto& [u32Flags, pszText] : aCases)
        EXPECT_EQ(CStdMsg::getTraceCtrlFlags(u32Flags), pszText) << std::hex << u32Flags;
}

using StdMsgPayload = zeltest::CProgramHeapTest;

TEST_F(StdMsgPayload, FreePayloadFreesAndForwardingOnlyForgets)
{
    // Allocated directly and not through take(), since freePayload() gives it back and TearDown
    // would free it a second time.
    const hheapobj_t h = hheapobj_t::alloc(500);
    ASSERT_NE(h, INVALID_PAYLOAD_HEAPOBJECT);
    CStdMsg msg(CParams::UNDEF, WORKER, h);
    msg.setSilentSendFailure();
    EXPECT_TRUE(msg.hasPayload());
    EXPECT_EQ(msg.getpValue(), h.dataptr());
    msg.freePayload();
    EXPECT_EQ(zeltest::heapCounts(), (zeltest::SHeapCounts{0, 0, 0}));
    // Only the payload flag and the handle are gone; the delivery flag 0x200 stays.
    EXPECT_EQ(wordsOf(msg), (SWords{19, 0x200, 2, 0x80000000, 0, 0}));
    msg.freePayload();  // nothing left to free

    CStdMsg value(CParams::UNDEF, WORKER, 42u);
    // On a message without a payload both calls must leave the value untouched.
    value.freePayload();
    value.payloadForwarded();
    EXPECT_EQ(value.getUInt(), 42u);

    // Forwarding only makes the message forget the handle, so the buffer needs take() for TearDown
    // to free it.
    const hheapobj_t h2 = take(500);
    CStdMsg fwd(CParams::UNDEF, WORKER, h2);
    fwd.payloadForwarded();
    EXPECT_FALSE(fwd.hasPayload());
    EXPECT_EQ(fwd.getUInt(), 0u);
    EXPECT_EQ(zeltest::heapCounts(), (zeltest::SHeapCounts{0, 1, 0}));  // still the receiver's
    EXPECT_NE(h2.dataptr(), nullptr);
}

TEST_F(StdMsgPayload, CopiesOwnTheirOwnBuffer)
{
    const hheapobj_t h = hheapobj_t::alloc(2000);
    // Fills the whole buffer, beyond the 2000 bytes asked for, because the comparison below covers
    // 4096 bytes.
    std::memset(h.datagramptr(), 0x5A, h.getTrueBufferSize());
    CStdMsg original(CParams::UNDEF, WORKER, h);
    original.setClient(3);

    CStdMsg copy(original);
    ASSERT_TRUE(copy.hasPayload());
    EXPECT_NE(copy.hheapobj(), original.hheapobj());
    EXPECT_EQ(copy.hheapobj().ctrl(), 1u);
    EXPECT_EQ(std::memcmp(copy.hheapobj().datagramptr(), h.datagramptr(), 4096), 0);
    // Apart from the handle, a copy has the same words as its original.
    SWords expected = wordsOf(original);
    expected[4] = copy.hheapobj();
    EXPECT_EQ(wordsOf(copy), expected);

    CStdMsg assigned;
    assigned = original;
    EXPECT_NE(assigned.hheapobj(), original.hheapobj());
    EXPECT_NE(assigned.hheapobj(), copy.hheapobj());
    CStdMsg& self = assigned;
    assigned = self;  // no second buffer
    // One buffer each for original, copy and assigned.
    EXPECT_EQ(zeltest::heapCounts(), (zeltest::SHeapCounts{0, 3, 0}));

    CStdMsg viaCopy;
    EXPECT_TRUE(viaCopy.copy(original));
    CStdMsg shared;
    // Hands over the bare words, handle included. The count therefore rises to four through
    // viaCopy and not to five.
    original.plaincopy(shared);
    EXPECT_EQ(wordsOf(shared), wordsOf(original));
    EXPECT_EQ(zeltest::heapCounts(), (zeltest::SHeapCounts{0, 4, 0}));

    original.freePayload();
    EXPECT_NE(copy.hheapobj().dataptr(), nullptr);
    EXPECT_EQ(shared.hheapobj().dataptr(), nullptr);  // the shared handle went with the original
    // These three still hold buffers of their own, which must go before TearDown expects the heap
    // to be empty; shared has none left.
    copy.freePayload();
    assigned.freePayload();
    viaCopy.freePayload();

    // A message without a payload copies its words and allocates nothing.
    CStdMsg plain(CParams::UNDEF, WORKER, 0x1234567890ULL);
    const CStdMsg plainCopy(plain);
    EXPECT_EQ(wordsOf(plainCopy), wordsOf(plain));
}

TEST_F(StdMsgPayload, CopyingWithAnExhaustedHeapThrowsAndChangesNothing)
{
    // Taken before the heap is filled up, as there would be no block left for it afterwards.
    const hheapobj_t h = take(2000);
    const CStdMsg original(CParams::UNDEF, WORKER, h);
    exhaustStandardBlocks();
    const zeltest::SHeapCounts before = zeltest::heapCounts();
    // Makes sure that no block is left, or the copies below could succeed.
    ASSERT_EQ(before.u32Standard, programProfile().u32HeapBlocks);

    zeltest::CLogCapture log;
    EXPECT_THROW({ CStdMsg copy(original); }, std::bad_alloc);
    EXPECT_EQ(zeltest::heapCounts(), before);
    // The copy asks for 4084 bytes, not for the 2000 the original was allocated with.
    EXPECT_EQ(log.count(ERROR, "Message pyload heap: Failed to alloc 4084 bytes by "), 1u);

    CStdMsg target(CParams::UNITS_NONE, MAIN, 5u);
    EXPECT_THROW(target = original, std::bad_alloc);
    // copy() reports the same failure by its return value, where the assignment throws.
    EXPECT_FALSE(target.copy(original));
    EXPECT_FALSE(target.hasPayload());  // never the original's handle
    // The failed copies do change the target: it now has the original's id 19 instead of
    // UNITS_NONE, but no payload. Callers cannot count on its old content.
    EXPECT_EQ(target.id(), 19u);
    EXPECT_EQ(zeltest::heapCounts(), before);

    // Nor can a message whose handle is not allocated (any more).
    const CStdMsg stale(CParams::UNDEF, WORKER, hheapobj_t(0x01020000));
    EXPECT_THROW({ CStdMsg copy(stale); }, std::bad_alloc);
    EXPECT_EQ(zeltest::heapCounts(), before);
}
}  // namespace std_msg_test
