#pragma once
// What the record tests share: a record's payload as it goes out, a payload
// applied as the receive path applies a datagram, and the service programs'
// bytes of a structure filled with values that tell every field apart.

#include "DeviceDriver.h"
#include "Parameter/Parameter.h"
#include "WireForm.h"

#include "PayloadStruct.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>
#include <vector>

namespace structstest
{
using Bytes = std::vector<uint8_t>;

// The record's payload as Publish writes it behind the header.
inline Bytes payloadOf(ParameterParameter* pRecord)
{
    SParamData* pHandle = I_AllocateData(pRecord->DataSize);
    const int32_t iEnd = pRecord->Serialize(pHandle, 0);
    Bytes bytes(pHandle->pData, pHandle->pData + iEnd);
    I_DeallocateData(pHandle);
    return bytes;
}

// The wire id a free-standing record borrows to be reached by the receive
// path; no catalogue object holds it.
inline constexpr int32_t kSparePid = 1999;

// The payload in a datagram of the measurement program, handed to the
// receive path as the receive thread queues it (head, then the datagram).
// A record without an id borrows the spare one for the call.
inline bool applyReceived(ParameterParameter* pRecord, const Bytes& payload)
{
    const bool bBorrowed = pRecord->Pid < 0;
    if (bBorrowed)
        pRecord->OnSetPid(kSparePid);
    Bytes buffer(sizeof(SReceivedHead) + kWireHeaderSize + payload.size(), 0);
    const SReceivedHead head{sizeof(SReceivedHead), static_cast<uint32_t>(kWireHeaderSize + payload.size())};
    std::memcpy(buffer.data(), &head, sizeof(head));
    const uint32_t u32Pid = static_cast<uint32_t>(pRecord->Pid);
    std::memcpy(buffer.data() + sizeof(head) + 8, &u32Pid, 4);
    if (!payload.empty())
        std::memcpy(buffer.data() + sizeof(head) + kWireHeaderSize, payload.data(), payload.size());
    const bool bApplied = I_SocketReceive(buffer.data());
    if (bBorrowed)
        pRecord->OnSetPid(-1);
    return bApplied;
}

// A structure's bytes as they are, its enumerated fields already wire ids.
template <class TData>
Bytes bytesOf(const TData& d)
{
    const auto* pu8 = reinterpret_cast<const uint8_t*>(&d);
    return Bytes(pu8, pu8 + sizeof(d));
}

// Counts the notifications of the objects it watches.
class CWatcher : public KitObject
{
    KIT_CLASS(CWatcher, KitObject, "Test::StructsWatcher")
public:
    void OnObject(KitObject*) { ++iCount; }
    void watch(KitObject* pObject) { EwAttachObjObserver(KitSlot(this, &CWatcher::OnObject), pObject, 0); }
    int32_t iCount = 0;
};

// A text field as the service programs write it: the text, then zeros to
// the end of the field.
template <size_t n>
void text(char (&ai8Field)[n], std::string_view strText)
{
    std::memset(ai8Field, 0, n);
    Qor_Engine::setPayloadText(ai8Field, strText);
}

namespace detail
{
// Every enumerated field becomes a member that is neither the set's default
// nor wire id 0 and that fits the field, a different one from field to field
// where the set allows; nested records and arrays of them are visited too.
struct SMembers
{
    template <class TField>
    static constexpr uint64_t kMax = static_cast<uint64_t>(
        std::numeric_limits<typename std::conditional_t<std::is_enum_v<TField>, std::underlying_type<TField>,
                                                        std::type_identity<TField>>::type>::max());

    uint32_t* pu32Next;

    template <class TSet, class TField>
    void member(const TSet& set, TField& field) const
    {
        const uint32_t u32Default = set.getIdFromEnum(set.getDefaultValue());
        const uint32_t u32Count = set.getNumOfMembers();
        for (uint32_t k = 0; k < u32Count; ++k)
        {
            const uint32_t u32Member = (*pu32Next + k) % u32Count;
            const uint32_t u32Id = set.getIdFromEnum(u32Member);
            if (u32Id != 0 && u32Id != u32Default && u32Id != 0xFFFFFFFFu && u32Id <= kMax<TField>)
            {
                field = static_cast<TField>(u32Member);
                ++*pu32Next;
                return;
            }
        }
        field = static_cast<TField>(set.getDefaultValue());
    }
    template <class TSet, class TField, size_t n>
    void member(const TSet& set, TField (&aField)[n]) const
    {
        for (TField& f : aField)
            member(set, f);
    }
    template <class TSet, class TField>
    void memberOrUndefined(const TSet& set, TField& field) const
    {
        member(set, field);
    }
    template <class TNested>
    void record(const TNested&, typename TNested::SData& field) const
    {
        if constexpr (requires { TNested::fields(field, *this); })
            TNested::fields(field, *this);
    }
    template <class TNested, size_t n>
    void record(const TNested& nested, typename TNested::SData (&aField)[n]) const
    {
        for (auto& f : aField)
            record(nested, f);
    }
    template <class TField>
    void undefined(TField&) const
    {
    }
};

// The first float that may be undefined becomes the service side's
// undefined -0.0, which leaves as NaN.
struct SOneUndefined
{
    bool* pbDone;

    template <class TSet, class TField>
    void member(const TSet&, TField&) const
    {
    }
    template <class TSet, class TField>
    void memberOrUndefined(const TSet&, TField&) const
    {
    }
    template <class TNested>
    void record(const TNested&, typename TNested::SData& field) const
    {
        if constexpr (requires { TNested::fields(field, *this); })
            TNested::fields(field, *this);
    }
    template <class TNested, size_t n>
    void record(const TNested& nested, typename TNested::SData (&aField)[n]) const
    {
        for (auto& f : aField)
            record(nested, f);
    }
    void undefined(float& f) const
    {
        if (!*pbDone)
            f = -0.0f;
        *pbDone = true;
    }
    template <size_t n>
    void undefined(float (&af)[n]) const
    {
        if (!*pbDone)
            af[n / 2] = -0.0f;
        *pbDone = true;
    }
};
}  // namespace detail

// The structure's wire bytes as a service program sends them: every byte
// first from a pattern of its offset (1..97, so no float is a NaN and no text
// ends early), every enumerated field a member as above, one float
// undefined; then fill() for what the pattern cannot say (texts), then the
// service side's conversion to wire ids and NaN.
template <class TService>
Bytes serviceBytes(const TService& type, void (*pfnFill)(typename TService::SData&) = nullptr)
{
    typename TService::SData d;
    auto* pu8 = reinterpret_cast<uint8_t*>(&d);
    for (size_t u = 0; u < sizeof(d); ++u)
        pu8[u] = static_cast<uint8_t>(1 + (u * 7 + u / 97) % 97);
    if constexpr (requires { TService::fields(d, detail::SMembers{}); })
    {
        uint32_t u32Next = 1;
        TService::fields(d, detail::SMembers{&u32Next});
        bool bDone = false;
        TService::fields(d, detail::SOneUndefined{&bDone});
    }
    if (pfnFill)
        pfnFill(d);
    type.getIdFromEnum(&d, sizeof(d));
    type.convertFloatUndefToNan(&d, sizeof(d));
    return Bytes(pu8, pu8 + sizeof(d));
}
}  // namespace structstest
