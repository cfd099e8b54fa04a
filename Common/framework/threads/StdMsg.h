#pragma once
// The standard message: six 32-bit words exchanged between the threads of a
// service program (and, as a datagram, between programs). The queues and the
// tracer carry exactly these 24 bytes.
//
//   word 0  parameter id (CParams::Enum) or a raw command value
//   word 1  control flags
//   word 2  sender thread (EThreadXID)
//   word 3  client id: which user-interface client the message concerns
//   word 4,5  a value of up to 64 bits, or a payload-heap handle in word 4
//
// Ownership: a message with CTRL_FLAG_PAYLOAD owns its heap buffer. Copying
// a message copies the buffer; plaincopy() shares the handle, and then only
// one of the two may free it. The destructor frees nothing: a message is
// handed on by a queue send (payloadForwarded) or freed by its last holder.

#include "CParams.h"
#include "ProgramProfile.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/ThreadXID.h"

#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace Qor_Engine
{
constexpr uint32_t CTRL_FLAG_FORCE_TO_UI = 0x100;
constexpr uint32_t CTRL_FLAG_SILENT_SEND = 0x200;
constexpr uint32_t CTRL_FLAG_PAYLOAD = 0x10000;
constexpr uint32_t CTRL_FLAG_POINTER = 0x20000;
constexpr uint32_t CTRL_FLAG_64BITS_VALUE = 0x100000;
// Every value setter clears the whole byte before it sets its own kind bit.
constexpr uint32_t CTRL_MASK_PAYLOAD_KIND = 0x00FF0000;

constexpr uint32_t CLIENT_ID_NONE = 0x80000000;

// Word 0 of the message that makes a queue thread leave its run loop.
constexpr uint32_t TERMINATE_THREAD = 0xFF00CDC0;

class CStdMsg
{
public:
    static constexpr std::size_t SIZE = 24;

    union u_payload_t
    {
        uint32_t au32[2];
        struct
        {
            float f32;
            uint32_t u32Attr;  // the attribute word of a measured value
        } f;
        uint64_t u64;
        int64_t i64;
        double f64;
        void* p;
        uint8_t au8[8];
    };
    static_assert(sizeof(u_payload_t) == 8);

    CStdMsg() : CStdMsg(0u, defaultSource()) {}
    CStdMsg(unsigned u32Command, EThreadXID eFrom) : m_u32Id(u32Command), m_u32Source(eFrom) {}
    explicit CStdMsg(CParams::Enum eId) : CStdMsg(static_cast<unsigned>(eId), defaultSource()) {}
    CStdMsg(CParams::Enum eId, EThreadXID eFrom) : CStdMsg(static_cast<unsigned>(eId), eFrom) {}
    CStdMsg(CParams::Enum eId, EThreadXID eFrom, unsigned u32Value) : CStdMsg(eId, eFrom)
    {
        m_Payload.au32[0] = u32Value;
    }
    CStdMsg(CParams::Enum eId, EThreadXID eFrom, int i32Value) : CStdMsg(eId, eFrom, static_cast<unsigned>(i32Value)) {}
    // unsigned long long, and unsigned long where that is 64 bits wide too.
    template <std::unsigned_integral T>
        requires(sizeof(T) == 8)
    CStdMsg(CParams::Enum eId, EThreadXID eFrom, T u64Value) : CStdMsg(eId, eFrom)
    {
        m_Payload.u64 = u64Value;
        m_u32Ctrl = CTRL_FLAG_64BITS_VALUE;
    }
    CStdMsg(CParams::Enum eId, EThreadXID eFrom, void* pValue) : CStdMsg(eId, eFrom)
    {
        m_Payload.p = pValue;
        m_u32Ctrl = CTRL_FLAG_64BITS_VALUE;
    }
    // Sets no kind bit, unlike setFloat().
    CStdMsg(CParams::Enum eId, EThreadXID eFrom, float f32Value) : CStdMsg(eId, eFrom)
    {
        m_Payload.f.f32 = f32Value;
    }
    CStdMsg(CParams::Enum eId, EThreadXID eFrom, hheapobj_t hPayload) : CStdMsg(eId, eFrom)
    {
        m_Payload.au32[0] = hPayload;
        m_u32Ctrl = CTRL_FLAG_PAYLOAD;
    }
    // A deep copy of a heap payload; std::bad_alloc when the heap has no
    // buffer of that kind left.
    CStdMsg(const CStdMsg& other);
    // Calls copy(); std::bad_alloc when it fails. The payload that this
    // message held before is not freed.
    CStdMsg& operator=(const CStdMsg& other);
    ~CStdMsg() = default;

    // As the copy constructor, false instead of the exception; on failure
    // this message holds the other's words without any payload.
    bool copy(const CStdMsg& other);
    // The six words as they are, handle included.
    void plaincopy(CStdMsg& dst) const;

    // Re-initialise: flags 0, value 0; an old payload is not freed.
    void setup(unsigned u32Command, EThreadXID eFrom) { setup(u32Command, eFrom, CLIENT_ID_NONE); }
    void setup(CParams::Enum eId, EThreadXID eFrom) { setup(static_cast<unsigned>(eId), eFrom, CLIENT_ID_NONE); }
    void setup(unsigned u32Command, EThreadXID eFrom, unsigned u32ClientId)
    {
        m_u32Id = u32Command;
        m_u32Ctrl = 0;
        m_u32Source = eFrom;
        m_u32Client = u32ClientId;
        m_Payload.u64 = 0;
    }
    void setup(CParams::Enum eId, EThreadXID eFrom, unsigned u32ClientId)
    {
        setup(static_cast<unsigned>(eId), eFrom, u32ClientId);
    }

    // Word 0.
    uint32_t id() const { return m_u32Id; }
    CParams::Enum getParam() const { return static_cast<CParams::Enum>(m_u32Id); }
    void setParam(CParams::Enum eId) { m_u32Id = eId; }

    // Word 1.
    uint32_t ctrl() const { return m_u32Ctrl; }
    bool isForced() const { return (m_u32Ctrl & CTRL_FLAG_FORCE_TO_UI) != 0; }
    // The displays take it even where they would skip it.
    void setForced(bool bForced = true)
    {
        m_u32Ctrl = bForced ? (m_u32Ctrl | CTRL_FLAG_FORCE_TO_UI) : (m_u32Ctrl & ~CTRL_FLAG_FORCE_TO_UI);
    }
    bool hasSilentSendFailure() const { return (m_u32Ctrl & CTRL_FLAG_SILENT_SEND) != 0; }
    void setSilentSendFailure() { m_u32Ctrl |= CTRL_FLAG_SILENT_SEND; }
    bool hasPayload() const { return isPayloadCtrlFlagSet(m_u32Ctrl); }

    // Word 2.
    uint32_t source() const { return m_u32Source; }
    EThreadXID getSource() const { return static_cast<EThreadXID>(m_u32Source); }
    void setSource(EThreadXID eFrom) { m_u32Source = eFrom; }

    // Word 3.
    uint32_t getClient() const { return m_u32Client; }
    void setClient(uint32_t u32ClientId) { m_u32Client = u32ClientId; }

    // Words 4 and 5.
    uint32_t getUInt() const { return m_Payload.au32[0]; }
    int32_t getSInt() const { return static_cast<int32_t>(m_Payload.au32[0]); }
    float getFloat() const { return m_Payload.f.f32; }
    uint64_t getUInt64() const { return m_Payload.u64; }
    void getValue64(void* pDst) const { std::memcpy(pDst, m_Payload.au8, sizeof(m_Payload.au8)); }
    hheapobj_t hheapobj() const { return hheapobj_t(m_Payload.au32[0]); }
    // The payload's data when the message holds one, else the value words.
    void* getpValue();
    const void* getpValue() const { return const_cast<CStdMsg*>(this)->getpValue(); }

    void setUInt(unsigned u32Value) { setKindAndWords(0, u32Value, 0); }
    void setSInt(int i32Value) { setUInt(static_cast<unsigned>(i32Value)); }
    void setValue(unsigned u32Id, unsigned u32Value)
    {
        m_u32Id = u32Id;
        setUInt(u32Value);
    }
    void setValue(CParams::Enum eId, unsigned u32Value) { setValue(static_cast<unsigned>(eId), u32Value); }
    void setUInt64(uint64_t u64Value)
    {
        setKind(CTRL_FLAG_64BITS_VALUE);
        m_Payload.u64 = u64Value;
    }
    void setSInt64(int64_t i64Value) { setUInt64(static_cast<uint64_t>(i64Value)); }
    void setValue64(unsigned u32Id, uint64_t u64Value)
    {
        m_u32Id = u32Id;
        setUInt64(u64Value);
    }
    void setValue64(CParams::Enum eId, uint64_t u64Value) { setValue64(static_cast<unsigned>(eId), u64Value); }
    void setValue64ByRef(const void* pSrc)
    {
        setKind(CTRL_FLAG_64BITS_VALUE);
        std::memcpy(m_Payload.au8, pSrc, sizeof(m_Payload.au8));
    }
    void setFloat(float f32Value)
    {
        setKindAndWords(CTRL_FLAG_64BITS_VALUE, 0, 0);
        m_Payload.f.f32 = f32Value;
    }
    // A measured value: the float and its 4-byte attribute record
    // (CMeasAttr::SData) in word 5.
    template <typename TAttr>
        requires(sizeof(TAttr) == 4 && std::is_trivially_copyable_v<TAttr>)
    void setFloat(float f32Value, const TAttr& attr)
    {
        uint32_t u32Attr = 0;
        std::memcpy(&u32Attr, &attr, sizeof(u32Attr));
        setKindAndWords(CTRL_FLAG_64BITS_VALUE, 0, u32Attr);
        m_Payload.f.f32 = f32Value;
    }
    void setDouble(double f64Value)
    {
        setKind(CTRL_FLAG_64BITS_VALUE);
        m_Payload.f64 = f64Value;
    }
    void setHHeapobj(hheapobj_t hPayload) { setKindAndWords(CTRL_FLAG_PAYLOAD, hPayload, 0); }

    // Frees the heap buffer (when there is one) and clears the value.
    void freePayload();
    // The buffer now belongs to the receiver: forget the handle, free nothing.
    void payloadForwarded();

    static bool isPayloadCtrlFlagSet(uint32_t u32Flags) { return (u32Flags & CTRL_FLAG_PAYLOAD) != 0; }
    static bool is64BitsValueCtrlFlagSet(uint32_t u32Flags) { return (u32Flags & CTRL_FLAG_64BITS_VALUE) != 0; }
    // "H", "P" or "V", then "64", then "|" with "F" and "S" when any of the
    // bits 0xF00 is set: flags 0x10100 read "H|F".
    static std::string getTraceCtrlFlags(uint32_t u32Flags);

    // The 24 bytes that the queues carry, in word order and native byte order.
    void storeWords(void* pDst) const;
    void loadWords(const void* pSrc);

private:
    static EThreadXID defaultSource() { return programProfile().unknownThread(); }
    void setKind(uint32_t u32KindBit) { m_u32Ctrl = (m_u32Ctrl & ~CTRL_MASK_PAYLOAD_KIND) | u32KindBit; }
    void setKindAndWords(uint32_t u32KindBit, uint32_t u32Word4, uint32_t u32Word5)
    {
        setKind(u32KindBit);
        m_Payload.au32[0] = u32Word4;
        m_Payload.au32[1] = u32Word5;
    }
    void clearPayloadWords()
    {
        m_u32Ctrl &= ~CTRL_MASK_PAYLOAD_KIND;
        m_Payload.u64 = 0;
    }

    uint32_t m_u32Id = 0;
    uint32_t m_u32Ctrl = 0;
    uint32_t m_u32Source = 0;
    uint32_t m_u32Client = CLIENT_ID_NONE;
    u_payload_t m_Payload{};
};
static_assert(sizeof(CStdMsg) == CStdMsg::SIZE);
}  // namespace Qor_Engine
