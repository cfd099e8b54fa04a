/*
 * Pairs the bytes of a payload, a plain SData struct, with a descriptor object declared extern
 * here and defined once in the matching source file. Records derived from TFieldStruct supply a
 * fields() template that hands a visitor the members to convert: member() for a value from a value
 * set, undefined() for a float that may be undefined, record() for a nested record. What fields()
 * leaves out keeps its bits, and the two TPayloadStruct records have no fields() at all. A new
 * member therefore touches SData, fields() if it needs conversion, and the layout assertions below
 * the class, which stop the build when a size or offset moves.
 */
#pragma once
// Records of the measurement sensor (its 1-wire memories, calibration and
// charge-injection histories), of the microphone service that a remote client
// uses to rewrite parts of those memories, and of the board's data memory
// that the system service passes between the network manager and the root
// service. Sensitivities are in V/Pa; times are int64 milliseconds since
// 1970-01-01 UTC unless a record says otherwise.

#include "PayloadStruct.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/TimeZones.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// The charge-injection reference page of the sensor. Never leaves the
// measurement program.
class CSensorCicReference : public TFieldStruct<CSensorCicReference, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSensorCicReference";
    struct SData
    {
        // Test for the no-reference mark before any arithmetic: it is the largest int64, so
        // scaling it to milliseconds overflows. A real time scales by 1000, for example 1700000000
        // s to 1700000000000 ms.
        int64_t RefTime;  // seconds since 1970 (not ms); 0x7FFFFFFFFFFFFFFF: no reference
        // -0.0 compares equal to 0.0, so == cannot tell a missing level from a true 0 dB; only the
        // sign bit does, for example through std::signbit.
        float RefLevel1;  // dB; -0.0 when there is none
        float RefLevel2;  // dB; -0.0 when there is none
    };
    // The body is empty because there is no value-set member here, and neither level is handed to
    // undefined(), so a -0.0 mark passes through as it is.
    template <class TVisit>
    static void fields(SData&, const TVisit&)
    {
    }
};
extern const CSensorCicReference SensorCicReference;
static_assert(sizeof(CSensorCicReference::SData) == 16);
// The first member needs no such check, since a standard-layout struct starts with it at offset 0.
static_assert(offsetof(CSensorCicReference::SData, RefLevel1) == 8);
static_assert(offsetof(CSensorCicReference::SData, RefLevel2) == 12);

// What the sensor-data thread read from the sensor's memories.
class CSensorData : public TFieldStruct<CSensorData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSensorData";
    struct SData
    {
        int64_t FactoryCalTime;
        int64_t UserCalTime;
        float FactorySensitivity;
        float UserSensitivity;
        uint32_t ManufacturerId;
        uint32_t ModelNumber;
        uint32_t SerialNumber;
        // Both source fields are plain numbers to the visitor: fields() names no value set for
        // them, so they keep the same value inside and outside.
        uint32_t SensitivitySource;
        uint32_t FactorySource;
        // Not a CBoolean, unlike SensorDetected: compare it with 0 and do not count on exactly 1
        // for a sensor that needs power.
        uint32_t PhantomPower;    // 0: the sensor needs no phantom power
        uint32_t SensorDetected;  // CBoolean
        // Fills bytes 52 to 55 so that CicReference, which holds an int64, starts on the 8-byte
        // boundary at 56. Without it the compiler would put unnamed padding there, whose content
        // nobody sets.
        uint32_t Reserved;
        CSensorCicReference::SData CicReference;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.SensorDetected);
        // Forwards to the nested record's own fields(), which converts nothing at present. A
        // conversion added there takes effect here without a change to this class.
        v.record(SensorCicReference, d.CicReference);
    }
};
extern const CSensorData SensorData;
static_assert(sizeof(CSensorData::SData) == 72);
static_assert(offsetof(CSensorData::SData, UserCalTime) == 8);
static_assert(offsetof(CSensorData::SData, FactorySensitivity) == 16);
static_assert(offsetof(CSensorData::SData, UserSensitivity) == 20);
static_assert(offsetof(CSensorData::SData, ManufacturerId) == 24);
static_assert(offsetof(CSensorData::SData, ModelNumber) == 28);
static_assert(offsetof(CSensorData::SData, SerialNumber) == 32);
static_assert(offsetof(CSensorData::SData, SensitivitySource) == 36);
static_assert(offsetof(CSensorData::SData, FactorySource) == 40);
static_assert(offsetof(CSensorData::SData, PhantomPower) == 44);
static_assert(offsetof(CSensorData::SData, SensorDetected) == 48);
static_assert(offsetof(CSensorData::SData, Reserved) == 52);
static_assert(offsetof(CSensorData::SData, CicReference) == 56);

// Written into the sensor's user page; nothing to convert.
class CSensorUsrCalibData : public TPayloadStruct<CSensorUsrCalibData>
{
public:
    static constexpr const char* CLASS_NAME = "CSensorUsrCalibData";
    struct SData
    {
        int64_t CalTime;
        float Sensitivity;
        uint8_t SourceId;
        // Named filler that completes the 16 bytes (8 + 4 + 1 + 3). As a member it can be set to
        // 0, whereas compiler padding could carry stray bytes into the sensor's page.
        uint8_t au8Zero[3];  // written as 0
    };
};
extern const CSensorUsrCalibData SensorUsrCalibData;
static_assert(sizeof(CSensorUsrCalibData::SData) == 16);
static_assert(offsetof(CSensorUsrCalibData::SData, Sensitivity) == 8);
static_assert(offsetof(CSensorUsrCalibData::SData, SourceId) == 12);
static_assert(offsetof(CSensorUsrCalibData::SData, au8Zero) == 13);

// Outcome of a calibration: the sensitivity it found together with its status. Read Status with
// the value, because a failed run still fills Sensitivity with a number that compares equal to 0.
class CSensorNewSensitivity : public TFieldStruct<CSensorNewSensitivity, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSensorNewSensitivity";
    struct SData
    {
        // Not handed to undefined() below, so a receiver sees the -0.0 itself and has to look at
        // the sign bit or at Status.
        float Sensitivity;  // -0.0 when the calibration failed
        uint32_t Status;    // CCalibResultStatus
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(CalibResultStatus, d.Status);
    }
};
extern const CSensorNewSensitivity SensorNewSensitivity;
static_assert(sizeof(CSensorNewSensitivity::SData) == 8);
static_assert(offsetof(CSensorNewSensitivity::SData, Status) == 4);

// One row of the calibration history file.
class CSensorCalibHistoryData : public TFieldStruct<CSensorCalibHistoryData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSensorCalibHistoryData";
    struct SData
    {
        // Stays in UTC whatever TimeZone says; the zone is kept beside it and is not added in.
        int64_t Time;
        uint32_t TimeZone;  // CTimeZone
        uint32_t Operator;
        uint32_t ModelNumber;
        // Decides how SerialNumber is shown, so keep the two together: with 0 here the serial
        // number's own value does not appear in the row.
        uint32_t ManufacturerId;  // 0: unknown, the serial number is written as "----"
        uint32_t SerialNumber;
        float Sensitivity;
        float Deviation;     // dB
        uint32_t CalType;    // CSensorCalibType
        uint32_t VmdPresent; // CBoolean
        float CalibratorLevel;
    };
    // Converts the three value-set members only. Operator and the identity numbers are plain
    // numbers, and the three floats keep their bits.
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(TimeZone, d.TimeZone);
        v.member(SensorCalibType, d.CalType);
        v.member(Boolean, d.VmdPresent);
    }
};
extern const CSensorCalibHistoryData SensorCalibHistoryData;
static_assert(sizeof(CSensorCalibHistoryData::SData) == 48);
static_assert(offsetof(CSensorCalibHistoryData::SData, TimeZone) == 8);
static_assert(offsetof(CSensorCalibHistoryData::SData, Operator) == 12);
static_assert(offsetof(CSensorCalibHistoryData::SData, ModelNumber) == 16);
static_assert(offsetof(CSensorCalibHistoryData::SData, ManufacturerId) == 20);
static_assert(offsetof(CSensorCalibHistoryData::SData, SerialNumber) == 24);
static_assert(offsetof(CSensorCalibHistoryData::SData, Sensitivity) == 28);
static_assert(offsetof(CSensorCalibHistoryData::SData, Deviation) == 32);
static_assert(offsetof(CSensorCalibHistoryData::SData, CalType) == 36);
static_assert(offsetof(CSensorCalibHistoryData::SData, VmdPresent) == 40);
static_assert(offsetof(CSensorCalibHistoryData::SData, CalibratorLevel) == 44);

// One row of the charge-injection history file.
class CSensorCicHistoryData : public TFieldStruct<CSensorCicHistoryData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSensorCicHistoryData";
    struct SData
    {
        int64_t LogTime;
        // Milliseconds by the rule at the top, while CSensorCicReference::RefTime counts seconds.
        // A value taken from there needs the factor 1000, and its no-reference mark has to be
        // handled first.
        int64_t RefTime;
        uint32_t TimeZone;  // CTimeZone
        uint32_t ModelNumber;
        uint32_t ManufacturerId;
        uint32_t SerialNumber;
        uint32_t Action;  // CSensorCicAction
        float Level;
        float Deviation;
        // Like the levels in CSensorCicReference, these two are not handed to undefined(), so a
        // -0.0 put in here stays -0.0.
        float RefLevel1;
        float RefLevel2;
        uint32_t Status;  // CCicResultStatus
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(TimeZone, d.TimeZone);
        v.member(SensorCicAction, d.Action);
        v.member(CicResultStatus, d.Status);
    }
};
extern const CSensorCicHistoryData SensorCicHistoryData;
static_assert(sizeof(CSensorCicHistoryData::SData) == 56);
static_assert(offsetof(CSensorCicHistoryData::SData, RefTime) == 8);
static_assert(offsetof(CSensorCicHistoryData::SData, TimeZone) == 16);
static_assert(offsetof(CSensorCicHistoryData::SData, ModelNumber) == 20);
static_assert(offsetof(CSensorCicHistoryData::SData, ManufacturerId) == 24);
static_assert(offsetof(CSensorCicHistoryData::SData, SerialNumber) == 28);
static_assert(offsetof(CSensorCicHistoryData::SData, Action) == 32);
static_assert(offsetof(CSensorCicHistoryData::SData, Level) == 36);
static_assert(offsetof(CSensorCicHistoryData::SData, Deviation) == 40);
static_assert(offsetof(CSensorCicHistoryData::SData, RefLevel1) == 44);
static_assert(offsetof(CSensorCicHistoryData::SData, RefLevel2) == 48);
static_assert(offsetof(CSensorCicHistoryData::SData, Status) == 52);

// Identifies the microphone and says how its capsule exchange stands. Only that status belongs to
// a value set; the two numbers pass unchanged.
class CVmdMicsvcMicInfoData : public TFieldStruct<CVmdMicsvcMicInfoData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CVmdMicsvcMicInfoData";
    struct SData
    {
        uint32_t SerialNumber;
        uint32_t ModelNumber;
        uint32_t CapsuleXchgStatus;  // CSensorCapsuleXchgStatus
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(SensorCapsuleXchgStatus, d.CapsuleXchgStatus);
    }
};
extern const CVmdMicsvcMicInfoData VmdMicsvcMicInfoData;
static_assert(sizeof(CVmdMicsvcMicInfoData::SData) == 12);
static_assert(offsetof(CVmdMicsvcMicInfoData::SData, ModelNumber) == 4);
static_assert(offsetof(CVmdMicsvcMicInfoData::SData, CapsuleXchgStatus) == 8);

// Describes a replacement capsule and the microphone it belongs to. The capsule's serial number is
// text here, whereas the other sensor records hold serial numbers as uint32.
class CVmdMicsvcCapsuleXchgData : public TFieldStruct<CVmdMicsvcCapsuleXchgData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CVmdMicsvcCapsuleXchgData";
    struct SData
    {
        uint32_t MicModelNumber;
        uint32_t CapsuleModelNumber;
        float Sensitivity;  // may be undefined
        // The date is split into calendar parts instead of int64 milliseconds, so it has no time
        // of day or zone. Year, month and day take 2 + 1 + 1 bytes, which lets the text start at
        // offset 16 without padding.
        uint16_t CalYear;
        uint8_t CalMonth;
        uint8_t CalDay;
        char CapsuleSerialNumber[16];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // The only member that needs the visitor. The two model numbers, the date and the text go
        // through as they are.
        v.undefined(d.Sensitivity);
    }
};
extern const CVmdMicsvcCapsuleXchgData VmdMicsvcCapsuleXchgData;
static_assert(sizeof(CVmdMicsvcCapsuleXchgData::SData) == 32);
static_assert(offsetof(CVmdMicsvcCapsuleXchgData::SData, CapsuleModelNumber) == 4);
static_assert(offsetof(CVmdMicsvcCapsuleXchgData::SData, Sensitivity) == 8);
static_assert(offsetof(CVmdMicsvcCapsuleXchgData::SData, CalYear) == 12);
static_assert(offsetof(CVmdMicsvcCapsuleXchgData::SData, CalMonth) == 14);
static_assert(offsetof(CVmdMicsvcCapsuleXchgData::SData, CalDay) == 15);
static_assert(offsetof(CVmdMicsvcCapsuleXchgData::SData, CapsuleSerialNumber) == 16);

// Holds model, sensitivity, calibration date and initials, plus a setting for the visibility of
// that date. The date uses the same split form as in CVmdMicsvcCapsuleXchgData.
class CVmdMicsvcTedsLightData : public TFieldStruct<CVmdMicsvcTedsLightData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CVmdMicsvcTedsLightData";
    struct SData
    {
        uint32_t ModelNumber;
        float Sensitivity;  // may be undefined
        uint16_t CalYear;
        uint8_t CalMonth;
        uint8_t CalDay;
        // Two characters and the terminator use three bytes; the fourth brings CalDateVisibility
        // to offset 16, a multiple of 4 as a uint32 needs.
        char Initials[4];  // two characters and a terminator
        uint32_t CalDateVisibility;  // CSensorTedsLightCaldateVisibility
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // Unlike the sensitivity in CSensorNewSensitivity, this one goes through undefined(), so
        // the visitor can convert the undefined value.
        v.undefined(d.Sensitivity);
        v.member(SensorTedsLightCaldateVisibility, d.CalDateVisibility);
    }
};
extern const CVmdMicsvcTedsLightData VmdMicsvcTedsLightData;
static_assert(sizeof(CVmdMicsvcTedsLightData::SData) == 20);
static_assert(offsetof(CVmdMicsvcTedsLightData::SData, Sensitivity) == 4);
static_assert(offsetof(CVmdMicsvcTedsLightData::SData, CalYear) == 8);
static_assert(offsetof(CVmdMicsvcTedsLightData::SData, CalMonth) == 10);
static_assert(offsetof(CVmdMicsvcTedsLightData::SData, CalDay) == 11);
static_assert(offsetof(CVmdMicsvcTedsLightData::SData, Initials) == 12);
static_assert(offsetof(CVmdMicsvcTedsLightData::SData, CalDateVisibility) == 16);

// Model and serial number of an adapter, with a flag about writing the serial number. The flag is
// converted as a CBoolean and the numbers are not.
class CVmdMicsvcAdapterSerialData : public TFieldStruct<CVmdMicsvcAdapterSerialData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CVmdMicsvcAdapterSerialData";
    struct SData
    {
        uint32_t AdapterModelNumber;
        // The limit is 16777216, so the largest serial number to write is 0xFFFFFF (16777215),
        // which fits in 24 bits. The field itself has 32, so whoever fills the record has to keep
        // the limit.
        uint32_t AdapterSerialNumber;  // a written one must be below 0x1000000
        uint32_t SerialWrite;          // CBoolean
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.SerialWrite);
    }
};
extern const CVmdMicsvcAdapterSerialData VmdMicsvcAdapterSerialData;
static_assert(sizeof(CVmdMicsvcAdapterSerialData::SData) == 12);
static_assert(offsetof(CVmdMicsvcAdapterSerialData::SData, AdapterSerialNumber) == 4);
static_assert(offsetof(CVmdMicsvcAdapterSerialData::SData, SerialWrite) == 8);

// Names one memory page by device and index. CVmdPageData repeats the same pair, so an answer
// tells which page its bytes belong to.
class CVmdPageRequest : public TFieldStruct<CVmdPageRequest, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CVmdPageRequest";
    struct SData
    {
        uint32_t Device;     // CVmdEepromDevice
        // Page 1 of a command becomes 0 and page 5 becomes 4. Page number 0 must be refused before
        // the subtraction, since the unsigned result would wrap to 0xFFFFFFFF.
        uint32_t PageIndex;  // from 0: the command's page number minus 1
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(VmdEepromDevice, d.Device);
    }
};
extern const CVmdPageRequest VmdPageRequest;
static_assert(sizeof(CVmdPageRequest::SData) == 8);
static_assert(offsetof(CVmdPageRequest::SData, PageIndex) == 4);

// Carries the contents of one page, both as the answer to a read and as the data of a write. In an
// answer, look at Result before using PageData.
class CVmdPageData : public TFieldStruct<CVmdPageData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CVmdPageData";
    struct SData
    {
        // Visited in a write too, so the 0 goes through the same value-set conversion as a real
        // result; leave no arbitrary number here.
        uint32_t Result;  // CRemoteResponseError; 0 in a write
        uint32_t Device;  // CVmdEepromDevice
        uint32_t PageIndex;
        // Raw bytes that the visitor never sees, so no byte order or value set is applied to them.
        // A page is always the full 32 bytes, as there is no length field.
        uint8_t PageData[32];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(RemoteResponseError, d.Result);
        v.member(VmdEepromDevice, d.Device);
    }
};
extern const CVmdPageData VmdPageData;
static_assert(sizeof(CVmdPageData::SData) == 44);
static_assert(offsetof(CVmdPageData::SData, Device) == 4);
static_assert(offsetof(CVmdPageData::SData, PageIndex) == 8);
static_assert(offsetof(CVmdPageData::SData, PageData) == 12);

// The two words travel from the network manager to the root service as they
// are; this program never reads them.
class CEepromReadRequest : public TPayloadStruct<CEepromReadRequest>
{
public:
    static constexpr const char* CLASS_NAME = "CEepromReadRequest";
    struct SData
    {
        // TPayloadStruct has no fields() here, so neither word is converted. Giving one of them a
        // value-set meaning would call for TFieldStruct instead.
        uint32_t Request[2];
    };
};
extern const CEepromReadRequest EepromReadRequest;
static_assert(sizeof(CEepromReadRequest::SData) == 8);

// Answers a write to the board's data memory. Its two words have the same order and offsets as the
// start of CEepromData.
class CEepromWriteResponse : public TFieldStruct<CEepromWriteResponse, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CEepromWriteResponse";
    struct SData
    {
        uint32_t Request;   // passed through unchanged
        uint32_t Response;  // CEepromActionResponse
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // Request is left out on purpose of this list, which is what keeps it unchanged on its way
        // through.
        v.member(EepromActionResponse, d.Response);
    }
};
extern const CEepromWriteResponse EepromWriteResponse;
static_assert(sizeof(CEepromWriteResponse::SData) == 8);
static_assert(offsetof(CEepromWriteResponse::SData, Response) == 4);

// Brings contents of the board's data memory together with the outcome of the request. Only
// Response is converted; the 48 data bytes and the digest keep their exact values.
class CEepromData : public TFieldStruct<CEepromData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CEepromData";
    struct SData
    {
        uint32_t Request;   // passed through unchanged
        uint32_t Response;  // CEepromActionResponse
        uint8_t EepromData[48];
        // Not handed to the visitor, so its 16 bytes pass on exactly as they came.
        uint8_t Digest[16];  // never read by this program
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(EepromActionResponse, d.Response);
    }
};
extern const CEepromData EepromData;
// 4 + 4 + 48 + 16 bytes. Resizing EepromData moves Digest as well, so both the size and the last
// offset below would have to follow.
static_assert(sizeof(CEepromData::SData) == 72);
static_assert(offsetof(CEepromData::SData, Response) == 4);
static_assert(offsetof(CEepromData::SData, EepromData) == 8);
static_assert(offsetof(CEepromData::SData, Digest) == 56);
}  // namespace Qor_Engine
