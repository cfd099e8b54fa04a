#pragma once
// The socket pairs of a service program to the remote service.
//
// ARCSocketPair carries parameters by wire id (the configuration set-up of
// the system service); ARCMemIdSocketPair carries single parameters of the
// configuration by memory id: a member 0 to 328 travels as its memory id, a
// received memory id 0 to 329 becomes its member, the value of a
// PARAM_REQUEST is a memory id as well, and REMOTE_SET_RESPONSE carries the
// member as memory id and the CRemoteResponseError code as its wire id.
//
// What arrives is posted to the program's core thread, named by its id when
// the pair is built. Both bound socket files are given to the unprivileged
// services' user: the remote service runs as that user.

#include "threads/sockets/CtrlSocketPairBase.h"

namespace Qor_Engine
{
class ARCSocketPair : public CtrlSocketPairBase
{
public:
    ARCSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath, EThreadXID eCoreXid);
    ~ARCSocketPair() override;

    // Sends the datagram, always frees the payload; 0 sent, -1 on error
    // (logged: "Send to ARC socket (%s) error: %s" and its kin).
    int send(CStdMsg& msg) override;

protected:
    enum EFailure : uint8_t
    {
        SOCKET_FAILURE,    // the socket or the payload heap
        DATATYPE_FAILURE,  // the conversion of an id or a value
        OTHER_FAILURE,
    };

    void handleReception() override;
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }

    // The received message to the core thread's queue; a refused one is
    // freed and logged.
    void sendToCoreThread(CStdMsg& msg);

    // What a program's pair adds around the transfers; the defaults add
    // nothing. A received message on its way to the core:
    virtual void deliver(CStdMsg& msg) { sendToCoreThread(msg); }
    // A datagram that did not become a message (logged already); msg holds
    // the parameter when it could be read, and no payload.
    virtual void onReceiveFailed(const CStdMsg& /*msg*/, EFailure /*eFailure*/) {}
    // After each send, before its payload is freed.
    virtual void onSendDone(const CStdMsg& /*msg*/, bool /*bSent*/, EFailure /*eFailure*/) {}

private:
    EThreadXID m_eCoreXid;
};

class ARCMemIdSocketPair : public ARCSocketPair
{
public:
    using ARCSocketPair::ARCSocketPair;

protected:
    // Every member with a memory id travels here, also those that never
    // leave their program by wire id.
    bool hasIdOnWire(CParams::Enum eId) const noexcept override { return eId < CParams::RMBR_N; }
    // Throw CDataTypeException "CParams: EnumMember >= RMBR_N (329)" and
    // "CParams: Id >= 330" for members and ids without a memory id.
    unsigned convertParamToId(CParams::Enum eId) override;
    CParams::Enum convertIdToParam(unsigned u32MemId) override;
    void convertPayloadParamToId(CParams::Enum eId, const CDataTypeBase* pType, void* pData,
                                 unsigned u32Size) override;
    void convertPayloadIdToParam(CParams::Enum eId, const CDataTypeBase* pType, void* pData,
                                 unsigned u32Size) override;
};
}  // namespace Qor_Engine
