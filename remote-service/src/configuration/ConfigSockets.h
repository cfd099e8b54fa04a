#pragma once
// The three configuration socket pairs of Kolt and their controller:
//   MFCONFIG    to ZelNonTA, by memory id: one request or set at a time for
//               the configuration document, waited for on configMfCoreCtrlSync
//   PAVOCONFIG  to PavoCore, by memory id: set answers, configPavoCoreCtrlSync
//   PAVOCSETUP  to PavoCore, by wire id: configuration loads, backups and
//               measurement-function loads; its answer table is handed in by
//               the program (it belongs to the control API's layer)
// The receive socket files are given to the unprivileged services' user.

#include "configuration/ConfigDoc.h"
#include "links/ConfigSocketsItf.h"
#include "links/ResponseHandlerBase.h"
#include "links/RemoteSync.h"
#include "threads/sockets/CtrlSocketPairBase.h"

#include <atomic>
#include <mutex>

namespace Qor_Engine
{
// Answers of enumerated values as configuration keywords.
class CCfgResponseHandlerBase : public CResponseHandlerBase
{
public:
    // The member's keyword, "!undef_value!" for 0x7FFFFFFF, else "!unknown!".
    static std::string getConfigParamText(CParamDataTypes::Enum eType, uint32_t u32Value);
    static std::string getConfigEnumParamText(CParams::Enum eParam, uint32_t u32Value);
};

// ZelNonTA's answers on the configuration socket: one answer at a time.
class CMfCoreConfigResponseHandler final : public CCfgResponseHandlerBase, public CConfigDocCallBackBase
{
public:
    CMfCoreConfigResponseHandler();

    // The parameter whose answer the open request waits for; an answer for
    // any other parameter is a late one and is dropped.
    void expect(CParams::Enum eParam) { m_eExpected.store(eParam); }
    bool isExpected(const CStdMsg& msg) const;

    std::string text() const;
    uint32_t value() const { return m_u32Value.load(); }
    bool isDefault() const { return m_bIsDefault.load(); }

private:
    void onConfigLeaf(const char* pszName, CParams::Enum eParam, CConfigTreeLeaf::EElemDataType eKind) override;
    unsigned remoteSetResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned responseSInt32Type(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned responseUInt32Type(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned responseFloat32Type(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned responseStdEnumParam(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned responseTextType(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    void storeText(const std::string& strText);

    std::atomic<uint32_t> m_eExpected{CParams::ENUM_N};
    mutable std::mutex m_TextMutex;
    std::string m_strText;
    std::atomic<uint32_t> m_u32Value{0};
    std::atomic<bool> m_bIsDefault{false};
};

// PavoCore's set answers on its configuration socket.
class CPavoCoreConfigResponseHandler final : public CCfgResponseHandlerBase
{
public:
    CPavoCoreConfigResponseHandler();

private:
    unsigned remoteSetResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
};

class CConfigSocketPairBase : public CtrlSocketPairBase
{
public:
    // pszWhat names the socket in the receive error lines.
    CConfigSocketPairBase(EThreadXID xid, const char* pszTxPath, const char* pszRxPath, const char* pszWhat,
                          CResponseHandlerBase& handlers, CRemoteSync* pSync);
    ~CConfigSocketPairBase() override;

protected:
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }
    void handleReception() override;
    // True when the received answer may be handled.
    virtual bool acceptAnswer(const CStdMsg& /*msg*/) { return true; }

    CResponseHandlerBase& m_Handlers;
    CRemoteSync* m_pSync;

private:
    const char* m_pszWhat;
};

// Parameters travel by memory id; only persisted parameters have one.
class CMemIdConfigCtrlSocketPair : public CConfigSocketPairBase
{
public:
    using CConfigSocketPairBase::CConfigSocketPairBase;

protected:
    // Persisted parameters internal to ZelNonTA have a memory id but no wire
    // id: they travel here all the same.
    bool hasIdOnWire(CParams::Enum eId) const noexcept override { return eId < CParams::RMBR_N; }
    unsigned convertParamToId(CParams::Enum eId) override;
    CParams::Enum convertIdToParam(unsigned u32WireId) override;
    void convertPayloadParamToId(CParams::Enum eId, const CDataTypeBase* pType, void* pData,
                                 unsigned u32Size) override;
    void convertPayloadIdToParam(CParams::Enum eId, const CDataTypeBase* pType, void* pData,
                                 unsigned u32Size) override;
};

class CMfCoreConfigControlSocket final : public CMemIdConfigCtrlSocketPair
{
public:
    explicit CMfCoreConfigControlSocket(CMfCoreConfigResponseHandler& handler);

protected:
    bool acceptAnswer(const CStdMsg& msg) override;

private:
    CMfCoreConfigResponseHandler& m_Handler;
};

class CPavoCoreConfigSocket final : public CMemIdConfigCtrlSocketPair
{
public:
    explicit CPavoCoreConfigSocket(CPavoCoreConfigResponseHandler& handler);
};

class CPavoCoreConfigSetupSocket final : public CConfigSocketPairBase
{
public:
    explicit CPavoCoreConfigSetupSocket(CResponseHandlerBase& handlers);
};

class CConfigurationSocketsCtrl final : public CThreadCtrlBase, public CConfigSocketsItf
{
public:
    // setupHandlers answer PavoCore on the setup socket; they outlive it.
    explicit CConfigurationSocketsCtrl(CResponseHandlerBase& setupHandlers);

    int createThread() override;
    void start() override;
    int terminate() override;

    int sendCtrlMsgToMfCore(CStdMsg& msg) override;
    int sendCtrlMsgToPavoCore(CStdMsg& msg) override;
    int sendSetupMsgToPavoCore(CStdMsg& msg) override;

    std::string getMfCoreCfgCtrlResponse() const override;
    float getMfCoreCfgCtrlFloat32Response() const override;
    uint32_t getMfCoreCfgCtrlUInt32Response() const override;
    int32_t getMfCoreCfgCtrlSInt32Response() const override;
    bool responseIsDefaultValue() const override;

private:
    void initialUpdate() {}

    // Built before the sockets that hand answers to them.
    CMfCoreConfigResponseHandler m_MfCoreHandler;
    CPavoCoreConfigResponseHandler m_PavoCoreHandler;
    CMfCoreConfigControlSocket m_MfCore;
    CPavoCoreConfigSocket m_PavoCore;
    CPavoCoreConfigSetupSocket m_Setup;
};
}  // namespace Qor_Engine
