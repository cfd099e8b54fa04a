/*
 * Pins the byte layout and conversion rules of the records used for remote results and data
 * streaming. Most cases fill a record, list its non-zero bytes by offset and call expectWireForm,
 * which converts a copy outward with getIdFromEnum, compares it with that image, then converts the
 * image back with getEnumFromId and compares it with the record. The images are little-endian and
 * are compared with the raw struct memory, so a field that moves or changes width fails here. The
 * other cases cover undefined floats, refused values and the helpers for stream blocks and
 * acknowledgements.
 */
#include "Payloads/RemoteStreaming.h"
#include "Payloads/tests/RemoteStreamingRecordChecks.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace remote_streaming_test
{

using namespace Qor_Engine;
using namespace zeltest;

TEST(RemoteStreamingRecords, ConvertersCheckTheSizeWhereTheyConvert)
{
    // The last two columns are the kind of both enum converters and the kind of the float
    // converter. CHECKS in the float column does not mean that the record holds floats:
    // CDataStreamSignalSelect has it, yet the next test expects no word of it to change. Sizes of
    // nested records add up with alignment: CDataStreamingQueryData is 40 for the header plus 772
    // for the signal selection, 812, filled up to 816 because the header holds a 64-bit time.
    const SKindRow aRows[] = {
        {&RemoteSetResponse, "CRemoteSetResponse", 8, CHECKS, EMPTY},
        {&RemoteSensorTemperatureResponse, "CRemoteSensorTemperatureResponse", 16, CHECKS, CHECKS},
        {&RemSlmWbResult, "CRemSlmWbResult", 16, CHECKS, CHECKS},
        {&RemSlmSpectrumResult, "CRemSlmSpectrumResult", 592, CHECKS, CHECKS},
        {&Rt60RemoteResult, "CRt60RemoteResult", 300, CHECKS, CHECKS},
        {&RemoteStipaResult, "CRemoteStipaResult", 148, CHECKS, CHECKS},
        {&SystemSetDateTimeData, "CSystemSetDateTimeData", 8, EMPTY, EMPTY},
        {&DataStreamSignalDescriptor, "CDataStreamSignalDescriptor", 8, CHECKS, EMPTY},
        {&DataStreamSignalSelect, "CDataStreamSignalSelect", 772, CHECKS, CHECKS},
        {&StreamingQueryHeader, "CStreamingQueryHeader", 40, CHECKS, EMPTY},
        {&DataStreamingQueryData, "CDataStreamingQueryData", 816, CHECKS, CHECKS},
        {&StreamingData, "CStreamingData", 2072, CHECKS, EMPTY},
        {&StreamingAcknowledge, "CStreamingAcknowledge", 8, CHECKS, EMPTY},
        {&StreamingCloseChannelData, "CStreamingCloseChannelData", 8, CHECKS, EMPTY},
        {&StreamingActivation, "CStreamingActivation", 8, CHECKS, EMPTY},
    };
    for (const SKindRow& row : aRows)
        expectConverterKinds(row);
}

// Every declared float, also behind the valid bands of a spectrum: with 31
// valid bands all 144 values are visited.
TEST(RemoteStreamingRecords, EveryDeclaredFloatBecomesNan)
{
    struct SRow
    {
        const CDataTypeBase* pType;
        const char* pszClass;
        // Byte offsets of the words that must turn into NaN. Whole sets are compared, so a float
        // that is missed and a word that is converted by mistake both fail; an empty set means the
        // converter leaves each word alone.
        std::set<std::size_t> offsets;
    };
    // Each pair given to floats is a first offset and a count. For CRemoteStipaResult {0, 4} gives
    // 0, 4, 8 and 12, and {36, 21} runs from 36 to 36 + 20 * 4 = 116, the offset of MF2[6]; the
    // words from 16 to 32 between them are enumerated or plain numbers and must stay.
    const SRow aRows[] = {
        {&RemoteSetResponse, "CRemoteSetResponse", {}},
        {&RemoteSensorTemperatureResponse, "CRemoteSensorTemperatureResponse", {8}},
        {&RemSlmWbResult, "CRemSlmWbResult", {0}},
        {&RemSlmSpectrumResult, "CRemSlmSpectrumResult", floats({{0, 144}})},
        {&Rt60RemoteResult, "CRt60RemoteResult", floats({{12, 36}})},
        {&RemoteStipaResult, "CRemoteStipaResult", floats({{0, 4}, {36, 21}})},
        {&DataStreamSignalSelect, "CDataStreamSignalSelect", {}},
        {&DataStreamingQueryData, "CDataStreamingQueryData", {}},
        {&StreamingData, "CStreamingData", {}},
    };
    for (const SRow& row : aRows)
        EXPECT_EQ(nanWords(*row.pType), row.offsets) << row.pszClass;

    // nanWords fills the band count with the -0.0 pattern too, so the table above says nothing
    // about a realistic count. This pass sets 31 and would fail if the converter stopped at
    // NumOfBands.
    CRemSlmSpectrumResult::SData spectrum{};
    spectrum.NumOfBands = 31;
    for (float& f : spectrum.Values)
        f = -0.0f;
    RemSlmSpectrumResult.convertFloatUndefToNan(&spectrum, sizeof(spectrum));
    // NaN is the one float value that differs from itself, so the comparison is true only for
    // converted bands; -0.0 equals itself and would fail.
    for (std::size_t i = 0; i < CRemSlmSpectrumResult::MAX_BANDS; ++i)
        EXPECT_TRUE(spectrum.Values[i] != spectrum.Values[i]) << "band " << i;  // NaN
}

TEST(RemoteStreamingRecords, EveryRecordHasItsWireForm)
{
    {
        SCOPED_TRACE("CRemoteSetResponse");
        CRemoteSetResponse::SData d{};
        d.Param = CParams::REMOTE_SET_RESPONSE;
        d.Error = 40;
        // Param goes out as the wire id of the named parameter, 0xe2 = 226, while Error is a plain
        // number: 40 stays 0x28.
        expectWireForm(RemoteSetResponse, d, image(8, {
            {0, hex("e2 00 00 00")},
            {4, hex("28 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CRemoteSetResponse naming STIPA_REMOTE_RESULT");
        CRemoteSetResponse::SData d{};
        d.Param = CParams::STIPA_REMOTE_RESULT;
        d.Error = 6;
        // A parameter id above 255 shows the byte order: 0x02ae = 686 goes out as ae 02 00 00.
        expectWireForm(RemoteSetResponse, d, image(8, {
            {0, hex("ae 02 00 00")},
            {4, hex("06 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CRemoteSensorTemperatureResponse");
        CRemoteSensorTemperatureResponse::SData d{};
        d.Response.Param = CParams::SENSOR_VMD_MICSVC_CAPXCHG_WRITE;
        d.Response.Error = 0;
        d.Temperature.Value = 23.5f;
        d.Temperature.Attr.RangeViolation = 2;
        d.Temperature.Attr.State = 1;
        d.Temperature.Attr.UnitScale = 4;
        // The response comes first and the temperature follows at offset 8. Byte 13 is not listed
        // because LimitViolation was left at zero, and image fills unlisted bytes with zeros; a
        // stray value there would therefore still be found.
        expectWireForm(RemoteSensorTemperatureResponse, d, image(16, {
            {0, hex("9b 01 00 00")},
            {4, hex("00 00 00 00")},
            {8, hex("00 00 bc 41")},
            {12, hex("02")},
            {14, hex("01")},
            {15, hex("04")}}));
    }
    {
        SCOPED_TRACE("CRemSlmWbResult");
        CRemSlmWbResult::SData d{};
        d.Value = 94.25f;
        d.LevelType = 12;
        d.Unit = 6;
        d.Attr.RangeViolation = 1;
        d.Attr.LimitViolation = 2;
        d.Attr.State = 1;
        d.Attr.UnitScale = 4;
        // The two enumerated words carry ids, not member numbers: neither 12 nor 6 appears at
        // offsets 4 and 8, which hold 0x86 and 0x18. The four attribute bytes pass as they are, in
        // the order range, limit, state, unit scale.
        expectWireForm(RemSlmWbResult, d, image(16, {
            {0, hex("00 80 bc 42")},
            {4, hex("86 00 00 00")},
            {8, hex("18 00 00 00")},
            {12, hex("01")},
            {13, hex("02")},
            {14, hex("01")},
            {15, hex("04")}}));
    }
    {
        SCOPED_TRACE("CRemSlmSpectrumResult");
        CRemSlmSpectrumResult::SData d{};
        d.Values[0] = 60.5f;
        d.Values[30] = -12.75f;
        // This value lies behind the 31 valid bands and must still cross at 143 * 4 = 572: the
        // record has a fixed length, and the band count does not shorten it.
        d.Values[143] = 1.0f;
        d.NumOfBands = 31;
        d.SignalSelect = 4;
        d.Unit = 7;
        d.Attr.State = 1;
        d.Attr.UnitScale = 4;
        // Signal selection 4 goes out as 0x0f and unit 7 as 0x29, while the band count 31 stays
        // 0x1f.
        expectWireForm(RemSlmSpectrumResult, d, image(592, {
            {0, hex("00 00 72 42")},
            {120, hex("00 00 4c c1")},
            {572, hex("00 00 80 3f")},
            {576, hex("1f 00 00 00")},
            {580, hex("0f 00 00 00")},
            {584, hex("29 00 00 00")},
            {590, hex("01")},
            {591, hex("04")}}));
    }
    {
        SCOPED_TRACE("CRt60RemoteResult");
        CRt60RemoteResult::SData d{};
        d.TMeas = 4;
        d.Resolution = 1;
        d.Overload = 1;
        d.Result.Data[3] = 1.25f;
        d.Result.Data[35] = 0.5f;
        d.Result.Status[3] = 2;
        d.Result.Status[35] = 14;
        // The result starts at 12, after three words. Data[i] is at 12 + 4 * i, so Data[35] is at
        // 152, and Status[i] is at 12 + 144 + 4 * i, so Status[3] is at 168 and Status[35] at 296.
        // Resolution 1 is translated to 2; the status numbers 2 and 14 are the same on both sides.
        expectWireForm(Rt60RemoteResult, d, image(300, {
            {0, hex("04 00 00 00")},
            {4, hex("02 00 00 00")},
            {8, hex("01 00 00 00")},
            {24, hex("00 00 a0 3f")},
            {152, hex("00 00 00 3f")},
            {168, hex("02 00 00 00")},
            {296, hex("0e 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CRemoteStipaResult");
        CRemoteStipaResult::SData d{};
        d.Sti = 0.62f;
        d.StiCorrected = 0.6f;
        d.LAeq = 65.5f;
        d.LAS = 63.0f;
        d.StiUnit = 1;
        d.ErrorState = 2;
        d.Rating.ValueRating = 7;
        d.Rating.BarRating = 3;
        d.RunStatus = 11;
        d.MfTable.LZeq[0] = 50.0f;
        d.MfTable.MF2[6] = 0.75f;
        d.MfTable.Status[6] = 2;
        // Only the run status changes its number here, from 11 to 0x0f; the unit, error state and
        // ratings go out as they are. The table begins at 36 and its last status word, Status[6],
        // ends the record at 144 to 147, so a change in the length of a table column shows up at
        // once.
        expectWireForm(RemoteStipaResult, d, image(148, {
            {0, hex("52 b8 1e 3f")},
            {4, hex("9a 99 19 3f")},
            {8, hex("00 00 83 42")},
            {12, hex("00 00 7c 42")},
            {16, hex("01 00 00 00")},
            {20, hex("02 00 00 00")},
            {24, hex("07 00 00 00")},
            {28, hex("03 00 00 00")},
            {32, hex("0f 00 00 00")},
            {36, hex("00 00 48 42")},
            {116, hex("00 00 40 3f")},
            {144, hex("02 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CSystemSetDateTimeData");
        CSystemSetDateTimeData::SData d{};
        d.UtcSeconds = INT64_C(1700000000);
        // 1700000000 is 0x6553f100. All eight bytes are listed because the time is a 64-bit field,
        // whose upper half must go out as zeros.
        expectWireForm(SystemSetDateTimeData, d, image(8, {
            {0, hex("00 f1 53 65 00 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CDataStreamSignalDescriptor");
        CDataStreamSignalDescriptor::SData d{};
        d.Signal = 61;
        d.Insertion = 7;
        expectWireForm(DataStreamSignalDescriptor, d, image(8, {
            {0, hex("3d 00 00 00")},
            {4, hex("07 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CDataStreamSignalSelect");
        CDataStreamSignalSelect::SData d{};
        d.NumOfSignals = 2;
        d.Signals[0].Signal = 23;
        d.Signals[1].Signal = 90;
        d.Signals[1].Insertion = 31;
        // Entry 95 is the last one and lies far behind the two signals in use, yet it is converted
        // at 4 + 95 * 8 = 764. Its value 332 is the highest member that the set accepts; a later
        // test shows 333 being refused.
        d.Signals[95].Signal = 332;
        expectWireForm(DataStreamSignalSelect, d, image(772, {
            {0, hex("02 00 00 00")},
            {4, hex("17 00 00 00")},
            {12, hex("5a 00 00 00")},
            {16, hex("1f 00 00 00")},
            {764, hex("4c 01 00 00")}}));
    }
    {
        SCOPED_TRACE("live CStreamingQueryHeader");
        CStreamingQueryHeader::SData d{};
        d.SocketId = 3;
        d.ConnectionId = 4660;
        d.ChannelId = 4;
        d.PackagingMode = 1;
        d.StreamMode = 1;
        // The largest 64-bit value makes a cut to 32 bits visible: it needs all eight bytes from
        // offset 32. The words between 20 and 31 are left at zero and must remain so.
        d.StartTime = INT64_MAX;
        expectWireForm(StreamingQueryHeader, d, image(40, {
            {0, hex("03 00 00 00")},
            {4, hex("34 12 00 00")},
            {8, hex("04 00 00 00")},
            {12, hex("01 00 00 00")},
            {16, hex("01 00 00 00")},
            {32, hex("ff ff ff ff ff ff ff 7f")}}));
    }
    {
        SCOPED_TRACE("CDataStreamingQueryData");
        CDataStreamingQueryData::SData d{};
        d.Header.SocketId = 1;
        d.Header.ConnectionId = 77;
        d.Header.ChannelId = 1;
        d.Header.AudioDurationMs = 0x36EE80;
        d.Header.StartTime = INT64_C(1700000000000);
        d.SignalSelect.NumOfSignals = 1;
        d.SignalSelect.Signals[0].Signal = 291;
        d.SignalSelect.Signals[95].Insertion = -1;
        // The header takes 40 bytes, so the signal count is at 40 and the entries start at 44; the
        // insertion of entry 95 is at 44 + 95 * 8 + 4 = 808. The duration 0x36EE80 is 3600000 ms,
        // one hour. The insertion -1 goes out as four ff bytes, so this field is not checked
        // against a set.
        expectWireForm(DataStreamingQueryData, d, image(816, {
            {0, hex("01 00 00 00")},
            {4, hex("4d 00 00 00")},
            {8, hex("01 00 00 00")},
            {20, hex("80 ee 36 00")},
            {32, hex("00 68 e5 cf 8b 01 00 00")},
            {40, hex("01 00 00 00")},
            {44, hex("23 01 00 00")},
            {808, hex("ff ff ff ff")}}));
    }
    {
        SCOPED_TRACE("CStreamingData");
        CStreamingData::SData d{};
        d.ChannelId = 2;
        d.ConnectionId = 7;
        d.BlockId = 42;
        d.ContentId = 3;
        d.PackagingMode = 1;
        d.NumOfBytes = 2048;
        d.Data[0] = 97;
        d.Data[2047] = 255;
        // The data begins after six words at 24, so its last byte is at 24 + 2047 = 2071, the end
        // of the record. The first and last data bytes are set to prove that the whole block is
        // carried.
        expectWireForm(StreamingData, d, image(2072, {
            {0, hex("02 00 00 00")},
            {4, hex("07 00 00 00")},
            {8, hex("2a 00 00 00")},
            {12, hex("03 00 00 00")},
            {16, hex("01 00 00 00")},
            {20, hex("00 08 00 00")},
            {24, hex("61")},
            {2071, hex("ff")}}));
    }
    {
        SCOPED_TRACE("CStreamingAcknowledge");
        CStreamingAcknowledge::SData d{};
        d.ChannelId = 3;
        d.BlockId = 42;
        expectWireForm(StreamingAcknowledge, d, image(8, {
            {0, hex("03 00 00 00")},
            {4, hex("2a 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CStreamingCloseChannelData");
        CStreamingCloseChannelData::SData d{};
        d.ChannelId = 4;
        d.ConnectionId = 99;
        expectWireForm(StreamingCloseChannelData, d, image(8, {
            {0, hex("04 00 00 00")},
            {4, hex("63 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CStreamingActivation");
        CStreamingActivation::SData d{};
        d.ChannelId = 1;
        d.Active = 1;
        expectWireForm(StreamingActivation, d, image(8, {
            {0, hex("01 00 00 00")},
            {4, hex("01 00 00 00")}}));
    }
}

// An internal-only parameter has no wire id: the answer naming it cannot
// leave the program, and the record stays as it was.
TEST(RemoteStreamingRecords, ResponseNamingAnInternalParameterCannotGoOut)
{
    // The parameter is refused before anything is written. The converters work in place, so the
    // bytes are saved first to show that the record was not left half converted.
    CRemoteSetResponse::SData d{CParams::SENSOR_OPERATION_RESPONSE, 9};
    const Bytes before = bytesOf(d);
    EXPECT_EQ(errorOf([&] { RemoteSetResponse.getIdFromEnum(&d, sizeof(d)); }),
              "SENSOR_OPERATION_RESPONSE is not allowed to send to UI");
    EXPECT_EQ(bytesOf(d), before);

    // Inward the wire id is checked against the parameter id range.
    CRemoteSetResponse::SData in{786, 0};
    EXPECT_EQ(errorOf([&] { RemoteSetResponse.getEnumFromId(&in, sizeof(in)); }), "CParams: Id >= 786");

    // The same refusal has to reach the caller through the nested response, with the message
    // naming the parameter and not the outer record.
    CRemoteSensorTemperatureResponse::SData temperature{};
    temperature.Response.Param = CParams::SENSOR_OPERATION_RESPONSE;
    EXPECT_EQ(errorOf([&] { RemoteSensorTemperatureResponse.getIdFromEnum(&temperature, sizeof(temperature)); }),
              "SENSOR_OPERATION_RESPONSE is not allowed to send to UI");
}

// Each value is the first number past its set, and all other fields are zero, which the sets
// accept, so the message can only come from the field under test. Outward messages speak of an
// EnumMember, inward ones of an Id.
TEST(RemoteStreamingRecords, StrangersInStreamingRecordsAreRefused)
{
    CStreamingQueryHeader::SData header{};
    header.ChannelId = 5;
    EXPECT_EQ(errorOf([&] { StreamingQueryHeader.getIdFromEnum(&header, sizeof(header)); }),
              "CStreamingChannelId: EnumMember >= 5");
    CDataStreamingQueryData::SData query{};
    // NumOfSignals is zero here, yet the stranger in the last entry is refused: unused entries are
    // converted as well, so a caller must keep them at valid numbers.
    query.SignalSelect.Signals[95].Signal = 333;
    EXPECT_EQ(errorOf([&] { DataStreamingQueryData.getIdFromEnum(&query, sizeof(query)); }),
              "CDataStreamSignal: EnumMember >= 333");
    CStreamingData::SData block{};
    block.ContentId = 5;
    EXPECT_EQ(errorOf([&] { StreamingData.getEnumFromId(&block, sizeof(block)); }), "CStreamingContentId: Id > 5");
    CStreamingActivation::SData activation{0, 2};
    EXPECT_EQ(errorOf([&] { StreamingActivation.getIdFromEnum(&activation, sizeof(activation)); }),
              "COffOn: EnumMember >= 2");
    CRemoteStipaResult::SData stipa{};
    stipa.RunStatus = 24;
    EXPECT_EQ(errorOf([&] { RemoteStipaResult.getIdFromEnum(&stipa, sizeof(stipa)); }), "CRunStatus: EnumMember >= 24");
}

// A block of up to 2048 bytes is taken whole; a longer one is a caller's
// fault that is logged as a failed assertion and cut to its first 2048 bytes.
TEST(RemoteStreamingRecords, StreamingDataLongerThan2048BytesIsCut)
{
    struct SRow
    {
        std::size_t size;
        std::size_t taken;
        bool bAsserts;
    };
    // The rows enclose the limit: 2048 is the longest block taken without an assertion, and 2049
    // the first one that is cut and logged.
    const SRow aRows[] = {{0, 0, false}, {1, 1, false}, {2047, 2047, false}, {2048, 2048, false},
                          {2049, 2048, true}, {5000, 2048, true}};
    for (const SRow& r : aRows)
    {
        SCOPED_TRACE(r.size);
        std::vector<uint8_t> block(r.size);
        // The pattern runs through all 256 byte values before it repeats, because 7 and 256 have
        // no common factor, so a copy shifted by a few bytes would not compare equal.
        for (std::size_t i = 0; i < r.size; ++i)
            block[i] = static_cast<uint8_t>(i * 7 + 1);
        CStreamingData::SData d{};
        // The filler lets the loop below see writes behind the taken bytes; with zeros, clearing
        // the rest of the buffer would go unnoticed.
        std::memset(d.Data, 0xEE, sizeof(d.Data));
        // The capture has to exist before setData runs, otherwise the logged assertion would be
        // missed.
        CLogCapture log;
        EXPECT_EQ(CStreamingData::setData(d, block.data(), block.size()), r.taken);
        EXPECT_EQ(d.NumOfBytes, r.taken);
        // An empty block has no data pointer to compare with.
        EXPECT_TRUE(r.taken == 0 || std::memcmp(d.Data, block.data(), r.taken) == 0);
        for (std::size_t i = r.taken; i < sizeof(d.Data); ++i)
            ASSERT_EQ(d.Data[i], 0xEE) << "byte " << i << " written past the block";
        EXPECT_EQ(log.count(CRIT, "Assertion Failed"), r.bAsserts ? 1u : 0u);
    }
}

// Block 0 is the id of error blocks: an acknowledgement of it acknowledges
// nothing, and it crosses the wire unchanged.
TEST(RemoteStreamingRecords, AcknowledgementOfBlockZeroIsIgnored)
{
    // The braces hold the channel, then the block id. Only the block id decides: channel 1 appears
    // with both answers, and the largest 32-bit id still counts.
    EXPECT_FALSE(CStreamingAcknowledge::acknowledgesBlock({1, 0}));
    EXPECT_TRUE(CStreamingAcknowledge::acknowledgesBlock({1, 1}));
    EXPECT_TRUE(CStreamingAcknowledge::acknowledgesBlock({4, 0xFFFFFFFFu}));
    expectWireForm(StreamingAcknowledge, CStreamingAcknowledge::SData{2, 0}, hex("02 00 00 00 00 00 00 00"));
}
}  // namespace remote_streaming_test
