#pragma once
// The display wire form: how every value of the display travels to and from
// the measurement program. A datagram is the 12-byte header (client id,
// force-to-display word, wire id) and the payload; records are laid out
// field by field, little-endian, without gaps. The generated classes never
// touch bytes: they call these functions through the device object.
//
// Every put and get checks that its bytes lie inside the handle first; a
// failed one writes or reads nothing, prints why and returns the offset
// unchanged, so the fields behind a short payload fail alike.

#include "kit/Kit.h"

#include <cstdint>

// A data handle: the bytes and their number. (The board's handle holds a
// 32-bit address; here a pointer does.)
struct SParamData
{
    uint8_t* pData = nullptr;
    int32_t iLength = 0;
};

// The head in front of a received datagram in its payload-heap buffer: the
// offset from the head to the datagram and its length. It keeps the board's
// 8 bytes so a datagram takes the same buffer kind on both machines.
struct SReceivedHead
{
    uint32_t u32Offset;
    uint32_t u32Length;
};
static_assert(sizeof(SReceivedHead) == 8);

inline constexpr int32_t kWireHeaderSize = 12;
inline constexpr uint32_t kDisplayClientId = 0x00010000;
// Text fields: StructsS_STRING and StructsS_LONG_STRING.
inline constexpr int32_t kStringSize = 116;
inline constexpr int32_t kLongStringSize = 500;
// A float that is not defined travels as this NaN, as the service programs
// send it.
inline constexpr uint32_t kNotDefinedFloatWord = 0x7FFFFFFF;

// 1 when the host stores numbers little-endian; the wire always does.
extern int32_t IS_LITTLE_ENDIAN;

// A new handle of iSize zeroed bytes; null when there is no memory.
SParamData* I_AllocateData(int32_t iSize);
void I_DeallocateData(SParamData* pHandle);

bool validateData(const SParamData* pHandle, int32_t iOffset, int32_t iSize);

int32_t I_SerializeUint8(uint8_t u8Value, SParamData* pHandle, int32_t iOffset);
int32_t I_SerializeUint16(uint16_t u16Value, SParamData* pHandle, int32_t iOffset);
int32_t I_SerializeInt32(int32_t iValue, SParamData* pHandle, int32_t iOffset);
int32_t I_SerializeUint32(uint32_t u32Value, SParamData* pHandle, int32_t iOffset);
int32_t I_SerializeFloat(SParamData* pHandle, int32_t iOffset, float fValue);

int32_t I_DeserializeUint8(uint8_t* pValue, const SParamData* pHandle, int32_t iOffset);
int32_t I_DeserializeUint16(uint16_t* pValue, const SParamData* pHandle, int32_t iOffset);
int32_t I_DeserializeInt32(int32_t* pValue, const SParamData* pHandle, int32_t iOffset);
int32_t I_DeserializeUint32(uint32_t* pValue, const SParamData* pHandle, int32_t iOffset);
int32_t I_DeserializeFloat(float* pValue, const SParamData* pHandle, int32_t iOffset);

// A text field of exactly iSize bytes: UTF-8, cut before a character that
// would not fit whole, followed by a zero byte only when room is left.
int32_t I_SerializeString(const KitString& text, int32_t iSize, SParamData* pHandle, int32_t iOffset);
// Reads the field up to its first zero byte; bytes that are not UTF-8 read
// as U+FFFD.
int32_t I_DeserializeString(KitString* pText, int32_t iSize, const SParamData* pHandle, int32_t iOffset);
// The UTF-8 bytes of a text field, as I_SerializeString writes them.
void I_EncodeStringField(const KitString& text, uint8_t* pField, int32_t iSize);

int32_t I_SerializeArray(const SParamData* pArray, int32_t iElementSize, int32_t iCount, SParamData* pHandle,
                         int32_t iOffset);
int32_t I_DeserializeArray(SParamData* pArray, int32_t iElementSize, int32_t iCount, const SParamData* pHandle,
                           int32_t iOffset);

// Rows of list payloads; reads outside the handle give 0, writes there fail.
int32_t I_DataProvider_GetNoOfData(const SParamData* pHandle, int32_t iRowSize);
int8_t I_DataProvider_GetInt8Data(const SParamData* pHandle, int32_t iIndex);
int32_t I_DataProvider_GetInt32Data(const SParamData* pHandle, int32_t iIndex);
float I_DataProvider_GetFloatData(const SParamData* pHandle, int32_t iIndex);
bool I_DataProvider_SetInt32Data(SParamData* pHandle, int32_t iIndex, int32_t iValue);
bool I_DataProvider_SetFloatData(SParamData* pHandle, int32_t iIndex, float fValue);
