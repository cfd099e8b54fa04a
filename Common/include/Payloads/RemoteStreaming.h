#pragma once
// Records exchanged with the remote control and streaming service: the answer
// to a set or operation, the results the service turns into reply text, the
// command that sets the system clock, and the records of the stream channels
// (query, data block, acknowledgement, closing). None crosses a channel that
// converts undefined floats, so the remote service sees them as -0.0.

#include "CParams.h"
#include "PayloadStruct.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/Rt60Records.h"
#include "Payloads/StipaRecords.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/Units.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// Travels as the message's 64-bit value.
class CRemoteSetResponse : public TFieldStruct<CRemoteSetResponse, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRemoteSetResponse";
    struct SData
    {
        // The member inside, the wire id outside: a parameter without a wire
        // id cannot be answered to another program.
        uint32_t Param;
        uint32_t Error;  // CRemoteResponseError
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Params, d.Param);
        v.member(RemoteResponseError, d.Error);
    }
};
extern const CRemoteSetResponse RemoteSetResponse;
static_assert(sizeof(CRemoteSetResponse::SData) == 8);
static_assert(offsetof(CRemoteSetResponse::SData, Error) == 4);

class CRemoteSensorTemperatureResponse
    : public TFieldStruct<CRemoteSensorTemperatureResponse, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CRemoteSensorTemperatureResponse";
    struct SData
    {
        CRemoteSetResponse::SData Response;
        CMeasVal::SData Temperature;  // degrees Celsius; may be undefined
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(RemoteSetResponse, d.Response);
        v.record(MeasVal, d.Temperature);
    }
};
extern const CRemoteSensorTemperatureResponse RemoteSensorTemperatureResponse;
static_assert(sizeof(CRemoteSensorTemperatureResponse::SData) == 16);
static_assert(offsetof(CRemoteSensorTemperatureResponse::SData, Temperature) == 8);

class CRemSlmWbResult : public TFieldStruct<CRemSlmWbResult, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CRemSlmWbResult";
    struct SData
    {
        float Value;         // may be undefined
        uint32_t LevelType;  // CSlmLevelType
        uint32_t Unit;       // CUnits
        CMeasAttr::SData Attr;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.Value);
        v.member(SlmLevelType, d.LevelType);
        v.member(Units, d.Unit);
        v.record(MeasAttr, d.Attr);
    }
};
extern const CRemSlmWbResult RemSlmWbResult;
static_assert(sizeof(CRemSlmWbResult::SData) == 16);
static_assert(offsetof(CRemSlmWbResult::SData, LevelType) == 4);
static_assert(offsetof(CRemSlmWbResult::SData, Unit) == 8);
static_assert(offsetof(CRemSlmWbResult::SData, Attr) == 12);

class CRemSlmSpectrumResult : public TFieldStruct<CRemSlmSpectrumResult, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CRemSlmSpectrumResult";
    static constexpr unsigned int MAX_BANDS = 144;
    struct SData
    {
        float Values[MAX_BANDS];  // lowest band first; each may be undefined
        uint32_t NumOfBands;      // valid entries at the start of Values
        uint32_t SignalSelect;    // CSlmSpectrumSignalSelect
        uint32_t Unit;            // CUnits
        CMeasAttr::SData Attr;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.Values);
        v.member(SlmSpectrumSignalSelect, d.SignalSelect);
        v.member(Units, d.Unit);
        v.record(MeasAttr, d.Attr);
    }
};
extern const CRemSlmSpectrumResult RemSlmSpectrumResult;
static_assert(sizeof(CRemSlmSpectrumResult::SData) == 592);
static_assert(offsetof(CRemSlmSpectrumResult::SData, NumOfBands) == 576);
static_assert(offsetof(CRemSlmSpectrumResult::SData, SignalSelect) == 580);
static_assert(offsetof(CRemSlmSpectrumResult::SData, Unit) == 584);
static_assert(offsetof(CRemSlmSpectrumResult::SData, Attr) == 588);

class CRt60RemoteResult : public TFieldStruct<CRt60RemoteResult, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CRt60RemoteResult";
    struct SData
    {
        uint32_t TMeas;       // CRT60TMeas
        uint32_t Resolution;  // CTwelfthSpectrumOctRes
        uint32_t Overload;    // CBoolean
        CRt60Result::SData Result;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(RT60TMeas, d.TMeas);
        v.member(TwelfthSpectrumOctRes, d.Resolution);
        v.member(Boolean, d.Overload);
        v.record(Rt60Result, d.Result);
    }
};
extern const CRt60RemoteResult Rt60RemoteResult;
static_assert(sizeof(CRt60RemoteResult::SData) == 300);
static_assert(offsetof(CRt60RemoteResult::SData, Resolution) == 4);
static_assert(offsetof(CRt60RemoteResult::SData, Overload) == 8);
static_assert(offsetof(CRt60RemoteResult::SData, Result) == 12);

class CRemoteStipaResult : public TFieldStruct<CRemoteStipaResult, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CRemoteStipaResult";
    struct SData
    {
        float Sti;           // in StiUnit; may be undefined
        float StiCorrected;  // in StiUnit; may be undefined
        float LAeq;          // may be undefined
        float LAS;           // may be undefined
        uint32_t StiUnit;     // CUnitSetSti
        uint32_t ErrorState;  // CResultErrorState
        CStiRating::SData Rating;
        uint32_t RunStatus;  // CRunStatus
        CStipaMfTable::SData MfTable;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.Sti);
        v.undefined(d.StiCorrected);
        v.undefined(d.LAeq);
        v.undefined(d.LAS);
        v.member(UnitSetSti, d.StiUnit);
        v.member(ResultErrorState, d.ErrorState);
        v.record(StiRating, d.Rating);
        v.member(RunStatus, d.RunStatus);
        v.record(StipaMfTable, d.MfTable);
    }
};
extern const CRemoteStipaResult RemoteStipaResult;
static_assert(sizeof(CRemoteStipaResult::SData) == 148);
static_assert(offsetof(CRemoteStipaResult::SData, StiCorrected) == 4);
static_assert(offsetof(CRemoteStipaResult::SData, LAeq) == 8);
static_assert(offsetof(CRemoteStipaResult::SData, LAS) == 12);
static_assert(offsetof(CRemoteStipaResult::SData, StiUnit) == 16);
static_assert(offsetof(CRemoteStipaResult::SData, ErrorState) == 20);
static_assert(offsetof(CRemoteStipaResult::SData, Rating) == 24);
static_assert(offsetof(CRemoteStipaResult::SData, RunStatus) == 32);
static_assert(offsetof(CRemoteStipaResult::SData, MfTable) == 36);

// Travels as the message's 64-bit value.
class CSystemSetDateTimeData : public TPayloadStruct<CSystemSetDateTimeData>
{
public:
    static constexpr const char* CLASS_NAME = "CSystemSetDateTimeData";
    struct SData
    {
        int64_t UtcSeconds;  // seconds since 1970-01-01 00:00:00 UTC
    };
};
extern const CSystemSetDateTimeData SystemSetDateTimeData;
static_assert(sizeof(CSystemSetDateTimeData::SData) == 8);

class CDataStreamSignalDescriptor
    : public TFieldStruct<CDataStreamSignalDescriptor, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CDataStreamSignalDescriptor";
    struct SData
    {
        uint32_t Signal;    // CDataStreamSignal
        int32_t Insertion;  // the band of a band signal, from 1; 0 for every other signal
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(DataStreamSignal, d.Signal);
    }
};
extern const CDataStreamSignalDescriptor DataStreamSignalDescriptor;
static_assert(sizeof(CDataStreamSignalDescriptor::SData) == 8);
static_assert(offsetof(CDataStreamSignalDescriptor::SData, Insertion) == 4);

// Zero-filled before the signal list is parsed, so the descriptors behind the
// valid ones hold member 0 and convert like the rest.
class CDataStreamSignalSelect : public TFieldStruct<CDataStreamSignalSelect, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CDataStreamSignalSelect";
    static constexpr unsigned int MAX_SIGNALS = 96;
    struct SData
    {
        uint32_t NumOfSignals;
        CDataStreamSignalDescriptor::SData Signals[MAX_SIGNALS];  // in the order of the command
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(DataStreamSignalDescriptor, d.Signals);
    }
};
extern const CDataStreamSignalSelect DataStreamSignalSelect;
static_assert(sizeof(CDataStreamSignalSelect::SData) == 772);
static_assert(offsetof(CDataStreamSignalSelect::SData, Signals) == 4);

class CStreamingQueryHeader : public TFieldStruct<CStreamingQueryHeader, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CStreamingQueryHeader";
    static constexpr int64_t LIVE_START_TIME = INT64_MAX;  // the start time of a live stream
    struct SData
    {
        uint32_t SocketId;       // CStreamingSocketId
        uint32_t ConnectionId;   // 0 until the stream core gives the channel one
        uint32_t ChannelId;      // CStreamingChannelId
        uint32_t PackagingMode;  // CStreamPackagingMode
        uint32_t StreamMode;     // CStreamMode: 0 history, 1 live
        uint32_t AudioDurationMs;  // audio history only
        uint32_t MaxDataBlocks;    // data history only
        uint32_t Padding;
        int64_t StartTime;  // ms since 1970 UTC; LIVE_START_TIME for a live stream
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(StreamingSocketId, d.SocketId);
        v.member(StreamingChannelId, d.ChannelId);
        v.member(StreamPackagingMode, d.PackagingMode);
        v.member(StreamMode, d.StreamMode);
    }
};
extern const CStreamingQueryHeader StreamingQueryHeader;
static_assert(sizeof(CStreamingQueryHeader::SData) == 40);
static_assert(offsetof(CStreamingQueryHeader::SData, ConnectionId) == 4);
static_assert(offsetof(CStreamingQueryHeader::SData, ChannelId) == 8);
static_assert(offsetof(CStreamingQueryHeader::SData, PackagingMode) == 12);
static_assert(offsetof(CStreamingQueryHeader::SData, StreamMode) == 16);
static_assert(offsetof(CStreamingQueryHeader::SData, AudioDurationMs) == 20);
static_assert(offsetof(CStreamingQueryHeader::SData, MaxDataBlocks) == 24);
static_assert(offsetof(CStreamingQueryHeader::SData, Padding) == 28);
static_assert(offsetof(CStreamingQueryHeader::SData, StartTime) == 32);

class CDataStreamingQueryData : public TFieldStruct<CDataStreamingQueryData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CDataStreamingQueryData";
    struct SData
    {
        CStreamingQueryHeader::SData Header;
        CDataStreamSignalSelect::SData SignalSelect;  // all zero for the audio channel
        uint32_t Padding;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(StreamingQueryHeader, d.Header);
        v.record(DataStreamSignalSelect, d.SignalSelect);
    }
};
extern const CDataStreamingQueryData DataStreamingQueryData;
static_assert(sizeof(CDataStreamingQueryData::SData) == 816);
static_assert(offsetof(CDataStreamingQueryData::SData, SignalSelect) == 40);
static_assert(offsetof(CDataStreamingQueryData::SData, Padding) == 812);

// One block of a stream channel; always sent whole.
class CStreamingData : public TFieldStruct<CStreamingData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CStreamingData";
    static constexpr std::size_t MAX_DATA_BYTES = 2048;
    struct SData
    {
        uint32_t ChannelId;  // CStreamingChannelId
        uint32_t ConnectionId;
        uint32_t BlockId;        // for the acknowledgement; 0 for an error block
        uint32_t ContentId;      // CStreamingContentId
        uint32_t PackagingMode;  // CStreamPackagingMode
        uint32_t NumOfBytes;     // valid bytes of Data
        uint8_t Data[MAX_DATA_BYTES];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(StreamingChannelId, d.ChannelId);
        v.member(StreamingContentId, d.ContentId);
        v.member(StreamPackagingMode, d.PackagingMode);
    }
    // Copies the block's bytes and sets NumOfBytes. A block longer than the
    // record holds is the caller's fault: it is logged as a failed assertion
    // and cut to its first MAX_DATA_BYTES bytes. Returns the bytes taken.
    static std::size_t setData(SData& d, const void* pBytes, std::size_t size);
};
extern const CStreamingData StreamingData;
static_assert(sizeof(CStreamingData::SData) == 2072);
static_assert(offsetof(CStreamingData::SData, ConnectionId) == 4);
static_assert(offsetof(CStreamingData::SData, BlockId) == 8);
static_assert(offsetof(CStreamingData::SData, ContentId) == 12);
static_assert(offsetof(CStreamingData::SData, PackagingMode) == 16);
static_assert(offsetof(CStreamingData::SData, NumOfBytes) == 20);
static_assert(offsetof(CStreamingData::SData, Data) == 24);

// Travels as the message's 64-bit value.
class CStreamingAcknowledge : public TFieldStruct<CStreamingAcknowledge, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CStreamingAcknowledge";
    struct SData
    {
        uint32_t ChannelId;  // CStreamingChannelId
        uint32_t BlockId;    // the block the client has taken; 0 acknowledges nothing
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(StreamingChannelId, d.ChannelId);
    }
    // Block 0 is the id of error blocks, never of a block to go on from.
    static bool acknowledgesBlock(const SData& d) { return d.BlockId != 0; }
};
extern const CStreamingAcknowledge StreamingAcknowledge;
static_assert(sizeof(CStreamingAcknowledge::SData) == 8);
static_assert(offsetof(CStreamingAcknowledge::SData, BlockId) == 4);

// Travels as the message's 64-bit value.
class CStreamingCloseChannelData : public TFieldStruct<CStreamingCloseChannelData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CStreamingCloseChannelData";
    struct SData
    {
        uint32_t ChannelId;  // CStreamingChannelId
        uint32_t ConnectionId;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(StreamingChannelId, d.ChannelId);
    }
};
extern const CStreamingCloseChannelData StreamingCloseChannelData;
static_assert(sizeof(CStreamingCloseChannelData::SData) == 8);
static_assert(offsetof(CStreamingCloseChannelData::SData, ConnectionId) == 4);

// Carried by no parameter.
class CStreamingActivation : public TFieldStruct<CStreamingActivation, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CStreamingActivation";
    struct SData
    {
        uint32_t ChannelId;  // CStreamingChannelId
        uint32_t Active;     // COffOn
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(StreamingChannelId, d.ChannelId);
        v.member(OffOn, d.Active);
    }
};
extern const CStreamingActivation StreamingActivation;
static_assert(sizeof(CStreamingActivation::SData) == 8);
static_assert(offsetof(CStreamingActivation::SData, Active) == 4);
}  // namespace Qor_Engine
