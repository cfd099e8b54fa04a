#pragma once
// The remote service's side of its pairs as the link tests play it: its
// datagrams built from a parameter and a payload record (members turned into
// wire ids, or memory ids on the configuration pair), and what the program
// sent decoded back. The conversions are the data model's own tables; the
// header layout is written out here.

#include "CParams.h"
#include "ParamDataTypes.h"
#include "RawPeer.h"
#include "ValueSets/PowerSensorNetwork.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace zeltest
{
inline uint32_t le32At(const Bytes& data, std::size_t offset)
{
    uint32_t u = 0;
    std::memcpy(&u, data.data() + offset, sizeof(u));
    return u;
}

inline Qor_Engine::CDataTypeBase const* typeOf(Qor_Engine::CParams::Enum eId)
{
    return Qor_Engine::CParamDataTypes::getpDataTypeObj(Qor_Engine::CParams::m_eDataTypeTable[eId]);
}

// A datagram of the parameter with a payload of its data type (the record
// given in members), in wire form.
inline Bytes remoteDatagram(Qor_Engine::CParams::Enum eId, const void* pPayload)
{
    const unsigned u32Size = typeOf(eId)->getSizeOfBasicType();
    Bytes data(12 + u32Size, 0);
    const uint32_t au32Header[3] = {0, 0, Qor_Engine::CParams::m_u32IdTable[eId]};
    std::memcpy(data.data(), au32Header, sizeof(au32Header));
    std::memcpy(data.data() + 12, pPayload, u32Size);
    typeOf(eId)->getIdFromEnum(data.data() + 12, u32Size);
    return data;
}
template <class T>
Bytes remoteDatagram(Qor_Engine::CParams::Enum eId, const T& payload)
{
    return remoteDatagram(eId, static_cast<const void*>(&payload));
}

// A datagram the program sent: its parameter and its payload in members;
// nothing when it is none of the program's.
struct SRemoteMsg
{
    Qor_Engine::CParams::Enum eId{};
    Bytes payload;

    uint32_t word(std::size_t u32Index) const { return le32At(payload, 4 * u32Index); }
};
inline std::optional<SRemoteMsg> decodeRemote(const Bytes& data)
{
    if (data.size() < 12)
        return std::nullopt;
    try
    {
        SRemoteMsg msg;
        msg.eId = static_cast<Qor_Engine::CParams::Enum>(Qor_Engine::Params.getEnumFromId(le32At(data, 8)));
        msg.payload.assign(data.begin() + 12, data.end());
        if (msg.payload.size() != typeOf(msg.eId)->getSizeOfBasicType())
            return std::nullopt;
        typeOf(msg.eId)->getEnumFromId(msg.payload.data(), static_cast<unsigned>(msg.payload.size()));
        return msg;
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}
}  // namespace zeltest
