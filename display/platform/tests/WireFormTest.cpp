// The display wire form, byte by byte, and against the service programs'
// forms of the same values.
#include "ParamRegistry.h"
#include "WireForm.h"
#include "kit/testing/KitHarness.h"

#include "DataTypeBase.h"
#include "Payloads/TextTimeNetwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace wire_form_test
{
namespace
{
using Bytes = std::vector<uint8_t>;

// Owns one handle for the length of a scope, so a test that leaves early through an ASSERT still
// gives it back. The destructor deallocates p; calls under test are handed h.p and must not free
// it.
struct SHandle
{
    // The tests count on a fresh handle reading as zero: bytes they never write, such as the first
    // 12 in the number test, are compared with 0.
    explicit SHandle(int32_t iSize) : p(I_AllocateData(iSize)) {}
    ~SHandle() { I_DeallocateData(p); }
    Bytes bytes() const { return Bytes(p->pData, p->pData + p->iLength); }
    SParamData* p;
};

// The returned offset equals the field size however short the text is, since the field has a fixed
// width. The check is an EXPECT because an ASSERT cannot be used in a function that returns a
// value.
Bytes stringField(const KitString& text, int32_t iSize = kStringSize)
{
    SHandle h(iSize);
    EXPECT_EQ(I_SerializeString(text, iSize, h.p, 0), iSize);
    return h.bytes();
}

TEST(WireFormTest, NumbersAreLittleEndianAndNotDefinedIsTheServiceProgramsWord)
{
    // 27 bytes: 12 left untouched in front, then the five values packed without padding. Each call
    // returns the offset for the next one: 12, 16, 20, 22, 23, 27. The last int32 therefore starts
    // at the odd offset 23.
    SHandle h(12 + 4 + 4 + 2 + 1 + 4);
    int32_t iOffset = I_SerializeUint32(258, h.p, 12);
    iOffset = I_SerializeFloat(h.p, iOffset, std::nanf(""));
    iOffset = I_SerializeUint16(0xBEEF, h.p, iOffset);
    iOffset = I_SerializeUint8(0x7A, h.p, iOffset);
    iOffset = I_SerializeInt32(-2, h.p, iOffset);
    EXPECT_EQ(iOffset, h.p->iLength);
    // 258 is 0x0102, so its bytes are 02 01 00 00. The NaN, put at 16, becomes FF FF FF 7F, which
    // is 0x7FFFFFFF read as a little-endian word.
    const Bytes expected = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x7F,
                            0xEF, 0xBE, 0x7A, 0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(h.bytes(), expected);
    // Compared as an integer, since a NaN never equals itself as a float.
    uint32_t u32Nan = 0;
    std::memcpy(&u32Nan, h.p->pData + 16, 4);
    EXPECT_EQ(u32Nan, Qor_Engine::NanValue32);

    uint32_t u32 = 0;
    float f = 0;
    uint16_t u16 = 0;
    uint8_t u8 = 0;
    int32_t i32 = 0;
    // Read back in the order of writing, because nothing in the bytes tells the type of a field.
    iOffset = I_DeserializeUint32(&u32, h.p, 12);
    iOffset = I_DeserializeFloat(&f, h.p, iOffset);
    iOffset = I_DeserializeUint16(&u16, h.p, iOffset);
    iOffset = I_DeserializeUint8(&u8, h.p, iOffset);
    iOffset = I_DeserializeInt32(&i32, h.p, iOffset);
    EXPECT_EQ(iOffset, h.p->iLength);
    EXPECT_EQ(u32, 258u);
    EXPECT_TRUE(std::isnan(f));
    EXPECT_EQ(u16, 0xBEEF);
    EXPECT_EQ(u8, 0x7A);
    EXPECT_EQ(i32, -2);
}

TEST(WireFormTest, AGetOrPutOutsideTheHandleDoesNothingAndSaysWhy)
{
    // From offset 12 only 2 of the 14 bytes are left, too few for a 4-byte value. A refused call
    // returns the offset it was given, which is how a caller can tell it from a success, which
    // would return 16.
    SHandle h(14);
    int32_t iValue = 77;
    testing::internal::CaptureStdout();
    EXPECT_EQ(I_DeserializeInt32(&iValue, h.p, 12), 12);
    EXPECT_EQ(I_SerializeUint32(5, h.p, 12), 12);
    EXPECT_EQ(I_SerializeUint32(5, nullptr, 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR: Invalid data size ! Size: 4\nERROR: Invalid data size ! Size: 4\n"
              "ERROR: Invalid data handle received! Data: 0\n");
    // Still the value from before the call: a refused get leaves its target alone, and a refused
    // put writes not even the 2 bytes that would have fitted.
    EXPECT_EQ(iValue, 77);
    EXPECT_EQ(h.bytes(), Bytes(14, 0));
}

TEST(WireFormTest, TextFieldsAreCutAtWholeCharacters)
{
    struct SCase
    {
        const char* Name;
        std::u16string Text;
        Bytes Expected;   // the field's leading bytes; the rest zero
        int32_t iZeroFrom;   // first byte that must be zero, -1 none
    };
    auto ascii = [](const char* psz) { return Bytes(psz, psz + std::strlen(psz)); };
    const std::string str200(200, 'x');
    // 115 one-byte characters leave only the byte at index 115 free. The next character needs two
    // bytes, so it is dropped whole and that byte stays zero.
    const std::u16string text115(115, u'y');
    const SCase aCases[] = {
        {"short text", u"abc", ascii("abc"), 3},
        {"200 characters: the first 116, no terminator", std::u16string(str200.begin(), str200.end()),
         Bytes(116, 'x'), -1},
        {"a two-byte character that would start at byte 116", text115 + u"\u00E9", Bytes(115, 'y'), 115},
        {"two- and three-byte characters", u"\u00E9\u20AC", {0xC3, 0xA9, 0xE2, 0x82, 0xAC}, 5},
        {"a surrogate pair is one four-byte character", u"\U0001F600", {0xF0, 0x9F, 0x98, 0x80}, 4},
        {"a lone surrogate half", std::u16string(1, u'\xD83D') + u"a", {0xEF, 0xBF, 0xBD, 'a'}, 4},
        {"empty", u"", {}, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        const Bytes field = stringField(KitString(std::u16string_view(c.Text)));
        ASSERT_EQ(field.size(), 116u);
        EXPECT_EQ(Bytes(field.begin(), field.begin() + static_cast<long>(c.Expected.size())), c.Expected);
        if (c.iZeroFrom >= 0)
        {
            // The rest of the field must be zero up to its end: for "abc" that is 116 - 3 = 113
            // bytes. The empty text has no leading bytes to compare, so this check covers its
            // whole field.
            EXPECT_EQ(Bytes(field.begin() + c.iZeroFrom, field.end()), Bytes(116 - static_cast<size_t>(c.iZeroFrom), 0));
        }
    }
    // The long text is the same rule over 500 bytes.
    const Bytes longField = stringField(KitString("abc"), kLongStringSize);
    EXPECT_EQ(longField.size(), 500u);
    EXPECT_EQ(longField[2], 'c');
    EXPECT_EQ(longField[3], 0);
}

TEST(WireFormTest, ATextFieldHasTheServiceProgramsLayout)
{
    // Equal sizes also keep the memcmp and memcpy below inside both buffers.
    static_assert(sizeof(Qor_Engine::CString::SData) == kStringSize);
    static_assert(sizeof(Qor_Engine::CLongString::SData) == kLongStringSize);
    // Zeroed first and filled to one byte less than its size, so the text is terminated and every
    // byte after it can be compared too.
    Qor_Engine::CString::SData service{};
    std::strncpy(service.String, "Level 1", sizeof(service.String) - 1);
    const Bytes display = stringField(KitString("Level 1"));
    EXPECT_EQ(0, std::memcmp(display.data(), &service, sizeof(service)));

    // What the service program sends reads back as its text.
    SHandle h(kStringSize);
    std::memcpy(h.p->pData, &service, sizeof(service));
    KitString text;
    EXPECT_EQ(I_DeserializeString(&text, kStringSize, h.p, 0), kStringSize);
    EXPECT_EQ(text, KitString("Level 1"));
}

TEST(WireFormTest, ReceivedTextsEndAtTheFirstZeroOrTheFieldAndKeepWhatIsValid)
{
    struct SCase
    {
        const char* Name;
        Bytes Field;
        std::u16string Expected;
    };
    // In the second case 0xC3 opens a two-byte character, but 'c' cannot continue it. Only the
    // 0xC3 is replaced, and the 'c' is kept. That text ends at index 5, at the zero the fresh
    // handle holds there.
    const SCase aCases[] = {
        {"ends at the first zero", {'a', 'b', 0, 'c'}, u"ab"},
        {"invalid bytes read as U+FFFD", {'a', 0xFF, 'b', 0xC3, 'c'}, u"a\uFFFDb\uFFFDc"},
        {"a four-byte character", {0xF0, 0x9F, 0x98, 0x80, '!'}, u"\U0001F600!"},
        {"no terminator: the whole field", Bytes(116, 'z'), std::u16string(116, u'z')},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        SHandle h(kStringSize);
        std::memcpy(h.p->pData, c.Field.data(), c.Field.size());
        // Starts with other text, so that a call that leaves the target unchanged fails the
        // comparison.
        KitString text("old");
        EXPECT_EQ(I_DeserializeString(&text, kStringSize, h.p, 0), kStringSize);
        EXPECT_EQ(std::u16string(text.View()), c.Expected);
    }
    // Traced on the kit's console: the program's is standard output.
    KitHarness kit;
    SHandle h(kStringSize);
    testing::internal::CaptureStdout();
    EXPECT_EQ(I_DeserializeString(nullptr, kStringSize, h.p, 0), 0);
    // Both outputs are joined, so the line may come out on either one, but only once in total.
    EXPECT_EQ(testing::internal::GetCapturedStdout() + kit.Console(), "ERROR: Null aValue !\n");
}

TEST(WireFormTest, ArraysMustMatchTheirRecordExactly)
{
    SHandle message(12 + 8);
    SHandle array(8);
    for (int i = 0; i < 8; ++i)
        array.p->pData[i] = static_cast<uint8_t>(i + 1);
    EXPECT_EQ(I_SerializeArray(array.p, 4, 2, message.p, 12), 20);
    EXPECT_EQ(message.bytes(), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // 4 x 3 asks for 12 bytes and the array holds 8. The unchanged offset 12 reports that nothing
    // was put.
    EXPECT_EQ(I_SerializeArray(array.p, 4, 3, message.p, 12), 12);   // the array is too short: nothing
    EXPECT_EQ(I_SerializeArray(array.p, 0, 3, message.p, 12), 12);

    SHandle into(8);
    EXPECT_EQ(I_DeserializeArray(into.p, 4, 2, message.p, 12), 20);
    EXPECT_EQ(into.bytes(), array.bytes());

    // Three refusals, in the order of the expected lines: 8 bytes are too short for 4 x 3, 12
    // bytes are too long for 4 x 2, and a record of 8 at offset 16 would end at 24 in a message of
    // 20. The first would overrun the message as well, yet the line is about the array, so the
    // array is checked first.
    SHandle wrong(12);
    testing::internal::CaptureStdout();
    EXPECT_EQ(I_DeserializeArray(into.p, 4, 3, message.p, 12), 12);
    EXPECT_EQ(I_DeserializeArray(wrong.p, 4, 2, message.p, 12), 12);
    EXPECT_EQ(I_DeserializeArray(into.p, 4, 2, message.p, 16), 16);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR: No valid array handle aValue !\nERROR: Array length is not valid !\n"
              "ERROR: Invalid data size ! Size: 8\n");
}

TEST(WireFormTest, ListRowsAreCountedAndReadInsideTheHandleOnly)
{
    SHandle list(3120);
    // 3120 / 240 = 13 rows; a null handle counts as none.
    EXPECT_EQ(I_DataProvider_GetNoOfData(list.p, 240), 13);
    EXPECT_EQ(I_DataProvider_GetNoOfData(nullptr, 240), 0);

    // Room for two 4-byte values. The index counts values, not bytes, so 2 is the first one
    // outside and a set there returns false.
    SHandle rows(8);
    EXPECT_TRUE(I_DataProvider_SetInt32Data(rows.p, 0, -5));
    EXPECT_TRUE(I_DataProvider_SetFloatData(rows.p, 1, 2.5f));
    EXPECT_FALSE(I_DataProvider_SetInt32Data(rows.p, 2, 1));
    EXPECT_FALSE(I_DataProvider_SetFloatData(rows.p, -1, 1.0f));
    EXPECT_EQ(I_DataProvider_GetInt32Data(rows.p, 0), -5);
    EXPECT_EQ(I_DataProvider_GetFloatData(rows.p, 1), 2.5f);
    // -5 is stored as FB FF FF FF, and its first byte FB read as a signed 8-bit value is -5 again.
    EXPECT_EQ(I_DataProvider_GetInt8Data(rows.p, 0), -5);
    // A get outside the handle yields 0, the same as a stored 0, so the result alone does not show
    // that the index was wrong.
    EXPECT_EQ(I_DataProvider_GetInt32Data(rows.p, 2), 0);
    EXPECT_EQ(I_DataProvider_GetFloatData(rows.p, 2), 0.0f);
    EXPECT_EQ(I_DataProvider_GetInt8Data(rows.p, 8), 0);
}

TEST(RegistryTest, HoldsOneObjectPerIdBelow2000)
{
    // Made-up addresses, good only for comparing: the test relies on the registry keeping the
    // pointers without following them.
    auto* pFirst = reinterpret_cast<ParameterParameter*>(0x1000);
    auto* pSecond = reinterpret_cast<ParameterParameter*>(0x2000);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(I_RegisterParameter(1999, pFirst));
    // Ids outside 0 to 1999 are refused without a line; the expected output holds only the two
    // about id 5.
    EXPECT_FALSE(I_RegisterParameter(2000, pFirst));
    EXPECT_FALSE(I_RegisterParameter(-1, pFirst));
    EXPECT_TRUE(I_RegisterParameter(5, pFirst));
    EXPECT_FALSE(I_RegisterParameter(5, pSecond));
    // The refused second registration has not replaced the first object.
    EXPECT_EQ(I_GetRegisteredParameter(5), pFirst);
    EXPECT_TRUE(I_CheckIfParameterIsRegistered(1999));
    EXPECT_TRUE(I_UnregisterParameter(5));
    EXPECT_FALSE(I_UnregisterParameter(5));
    // Both ids are released by the end, so no made-up pointer stays registered after the test.
    EXPECT_TRUE(I_UnregisterParameter(1999));
    EXPECT_FALSE(I_CheckIfParameterIsRegistered(1999));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Error: Parameter 5 already registered! \nError: Parameter 5 was already unregistered! \n");
    EXPECT_EQ(I_GetMaxParameters(), 2000);
}
}  // namespace
}  // namespace wire_form_test
