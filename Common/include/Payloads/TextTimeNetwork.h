#pragma once
// The basic records that many parameters and other records are built from:
// the two texts, the date and the time; and the wireless-network records
// that the system service exchanges with its displays and the network manager.

#include "PayloadStruct.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/PowerSensorNetwork.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// Text travels byte for byte in every direction, so all converters are empty.
class CString : public TPayloadStruct<CString>
{
public:
    static constexpr const char* CLASS_NAME = "CString";
    struct SData
    {
        char String[116];  // zero-terminated, at most 115 bytes of text
    };
};

// The status text of the sound-insulation calculation server.
extern const CString String;

class CLongString : public TPayloadStruct<CLongString>
{
public:
    static constexpr const char* CLASS_NAME = "CLongString";
    struct SData
    {
        char String[500];  // zero-terminated, at most 499 bytes of text
    };
};

class CDate : public TPayloadStruct<CDate>
{
public:
    static constexpr const char* CLASS_NAME = "CDate";
    struct SData
    {
        uint16_t Year;  // calendar year, e.g. 2024
        uint8_t Month;  // 1..12
        uint8_t Day;    // 1..31
    };
};

// A time of day or a duration. On the wire, read as one 32-bit word, it is
// Hours + Minutes * 256 + Seconds * 65536 + Defined * 16777216.
class CTimer : public TPayloadStruct<CTimer>
{
public:
    static constexpr const char* CLASS_NAME = "CTimer";
    struct SData
    {
        uint8_t Hours;    // 0..23 for a time of day, the hour count of a duration
        uint8_t Minutes;  // 0..59
        uint8_t Seconds;  // 0..59
        uint8_t Defined;  // 1 defined, 0 not defined (the other bytes mean nothing then)
    };

    static constexpr SData timeOfDay(uint8_t u8Hours, uint8_t u8Minutes, uint8_t u8Seconds)
    {
        return {u8Hours, u8Minutes, u8Seconds, 1};
    }

    // Whole seconds of the duration; the hours are not reduced modulo 24.
    // Hours is one byte: a duration of 256 hours or more shows 255:59:59
    // rather than wrapping round to a short one.
    static constexpr SData duration(uint64_t u64Milliseconds)
    {
        const uint64_t u64Seconds = u64Milliseconds / 1000;
        if (u64Seconds >= 256ull * 3600)
            return {255, 59, 59, 1};
        return {static_cast<uint8_t>(u64Seconds / 3600), static_cast<uint8_t>(u64Seconds / 60 % 60),
                static_cast<uint8_t>(u64Seconds % 60), 1};
    }

    static constexpr SData NOT_DEFINED{0, 0, 0, 0};
};

class CWIFIConnectionItem : public TFieldStruct<CWIFIConnectionItem, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWIFIConnectionItem";
    struct SData
    {
        CString::SData SSID;
        uint32_t SECURE;               // COffOn
        uint32_t CONNECTION_STRENGTH;  // CWIFISignalStrength
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(String, d.SSID);
        v.member(OffOn, d.SECURE);
        v.member(WIFISignalStrength, d.CONNECTION_STRENGTH);
    }
};

extern const CWIFIConnectionItem WIFIConnectionItem;

// Goes from a display to the system service and on to the network manager.
class CWIFIHiddenNetwork : public TFieldStruct<CWIFIHiddenNetwork, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWIFIHiddenNetwork";
    struct SData
    {
        uint32_t SECURITY;  // CWIFISecurity
        CString::SData SSID;
        CString::SData USERNAME;
        CString::SData PASSWORD;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(WIFISecurity, d.SECURITY);
        v.record(String, d.SSID);
        v.record(String, d.USERNAME);
        v.record(String, d.PASSWORD);
    }
};

class CWifiConnectionState : public TFieldStruct<CWifiConnectionState, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWifiConnectionState";
    struct SData
    {
        uint32_t NewState;      // CNMActiveConnectionState
        uint32_t OldState;      // CNMActiveConnectionState
        CString::SData Reason;  // the network manager's text for the change
        CWIFIConnectionItem::SData AP;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(NMActiveConnectionState, d.NewState);
        v.member(NMActiveConnectionState, d.OldState);
        v.record(String, d.Reason);
        v.record(WIFIConnectionItem, d.AP);
    }
};

// All 30 entries are sent and converted whatever NumOfAllEntries holds, so
// unused entries must hold valid members (zero-filled ones do).
class CWifiEntriesList : public TFieldStruct<CWifiEntriesList, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWifiEntriesList";
    static constexpr unsigned ENTRIES_N = 30;
    struct SData
    {
        CWIFIConnectionItem::SData ListOfEntries[ENTRIES_N];
        uint32_t NumOfAllEntries;  // access points found
        int32_t ViewPanStart;      // list index of entry 0
        int32_t ViewPanStop;       // list index of the last row of the view
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(WIFIConnectionItem, d.ListOfEntries);
    }
};

extern const CLongString LongString;
extern const CDate Date;
extern const CTimer Timer;
extern const CWIFIHiddenNetwork WIFIHiddenNetwork;
extern const CWifiConnectionState WifiConnectionState;
extern const CWifiEntriesList WifiEntriesList;

static_assert(sizeof(CString::SData) == 116);
static_assert(sizeof(CLongString::SData) == 500);

static_assert(sizeof(CDate::SData) == 4);
static_assert(offsetof(CDate::SData, Year) == 0);
static_assert(offsetof(CDate::SData, Month) == 2);
static_assert(offsetof(CDate::SData, Day) == 3);

static_assert(sizeof(CTimer::SData) == 4);
static_assert(offsetof(CTimer::SData, Hours) == 0);
static_assert(offsetof(CTimer::SData, Minutes) == 1);
static_assert(offsetof(CTimer::SData, Seconds) == 2);
static_assert(offsetof(CTimer::SData, Defined) == 3);

static_assert(sizeof(CWIFIConnectionItem::SData) == 124);
static_assert(offsetof(CWIFIConnectionItem::SData, SSID) == 0);
static_assert(offsetof(CWIFIConnectionItem::SData, SECURE) == 116);
static_assert(offsetof(CWIFIConnectionItem::SData, CONNECTION_STRENGTH) == 120);

static_assert(sizeof(CWIFIHiddenNetwork::SData) == 352);
static_assert(offsetof(CWIFIHiddenNetwork::SData, SECURITY) == 0);
static_assert(offsetof(CWIFIHiddenNetwork::SData, SSID) == 4);
static_assert(offsetof(CWIFIHiddenNetwork::SData, USERNAME) == 120);
static_assert(offsetof(CWIFIHiddenNetwork::SData, PASSWORD) == 236);

static_assert(sizeof(CWifiConnectionState::SData) == 248);
static_assert(offsetof(CWifiConnectionState::SData, NewState) == 0);
static_assert(offsetof(CWifiConnectionState::SData, OldState) == 4);
static_assert(offsetof(CWifiConnectionState::SData, Reason) == 8);
static_assert(offsetof(CWifiConnectionState::SData, AP) == 124);

static_assert(sizeof(CWifiEntriesList::SData) == 3732);
static_assert(offsetof(CWifiEntriesList::SData, ListOfEntries) == 0);
static_assert(offsetof(CWifiEntriesList::SData, NumOfAllEntries) == 3720);
static_assert(offsetof(CWifiEntriesList::SData, ViewPanStart) == 3724);
static_assert(offsetof(CWifiEntriesList::SData, ViewPanStop) == 3728);
}  // namespace Qor_Engine
