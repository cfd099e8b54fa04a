/*
 * Carries configuration requests and sets over Unix socket pairs to MF Core and PAVO Core and
 * turns the answers into results a waiting caller can read. A send resets the sync of its link and
 * transmits; on reception, the payload is dispatched to a handler, which stores the answer and
 * yields an error number, and that number then releases the sync. For MF Core the awaited
 * parameter is noted before sending, since one answer store serves all requests. A caller must
 * therefore finish reading one answer before starting the next request. The setup link has no sync
 * and hands its answers to handlers supplied from outside.
 */
#include "configuration/ConfigSockets.h"

#include "KoltThreadIds.h"
#include "ParamDataTypes.h"
#include "Payloads/RemoteStreaming.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ZelLog.h"
#include "links/AnswerSyncs.h"
#include "threads/sockets/SocketFileOwner.h"
#include "threads/sockets/SocketPaths.h"

#include <cstring>

namespace Qor_Engine
{
namespace
{
constexpr uint32_t UNDEFINED_MARKER = 0x7FFFFFFF;
// As an IEEE float this is negative zero, so an ordinary 0.0, with all bits clear, is not mistaken
// for the marker.
constexpr uint32_t UNDEFINED_FLOAT_BITS = 0x80000000;

// Only a payload of exactly four bytes can be the marker, so longer structures that happen to
// begin with the same bits are still converted. The memcpy avoids assuming that pData is aligned.
bool isDefaultMarker(const void* pData, unsigned u32Size)
{
    if (u32Size != sizeof(uint32_t))
        return false;
    uint32_t u32 = 0;
    std::memcpy(&u32, pData, sizeof(u32));
    return u32 == UNDEFINED_MARKER;
}

// The parameter a set answer is for: its low word.
CParams::Enum answeredParam(const CStdMsg& msg)
{
    CRemoteSetResponse::SData answer{};
    msg.getValue64(&answer);
    return static_cast<CParams::Enum>(answer.Param);
}

// Expects answer.Error as the program's own enum value, not the id from the wire;
// convertPayloadIdToParam makes that change for the two control links.
unsigned translatedSetAnswer(const CStdMsg& msg)
{
    CRemoteSetResponse::SData answer{};
    msg.getValue64(&answer);
    return CResponseHandlerBase::translateRemSetRespErrorToAsciiRemoteErrorCode(answer.Error);
}
}  // namespace

// ---- answer handlers -------------------------------------------------------

std::string CCfgResponseHandlerBase::getConfigParamText(CParamDataTypes::Enum eType, uint32_t u32Value)
{
    // The marker must be tested before the range check, or it would come out as "!unknown!". For a
    // type with 3 members, 0 to 2 give their keyword and 3 gives "!unknown!".
    if (u32Value == UNDEFINED_MARKER)
        return "!undef_value!";
    const CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(eType);
    if (pType == nullptr || u32Value >= pType->getNumOfMembers())
        return "!unknown!";
    return pType->getConfigText(u32Value);
}

// eParam indexes the type table directly, so it has to be a valid parameter.
std::string CCfgResponseHandlerBase::getConfigEnumParamText(CParams::Enum eParam, uint32_t u32Value)
{
    return getConfigParamText(CParams::m_eDataTypeTable[eParam], u32Value);
}

// The tree walk calls back into onConfigLeaf, so each non-legacy leaf gets a handler that fits its
// kind. A leaf added to the tree needs no entry here unless it brings a new kind.
CMfCoreConfigResponseHandler::CMfCoreConfigResponseHandler()
{
    registerFn(CParams::REMOTE_SET_RESPONSE, &CMfCoreConfigResponseHandler::remoteSetResponse);
    CConfigDoc::walkThroughConfigTree(*this);
}

void CMfCoreConfigResponseHandler::onConfigLeaf(const char* pszName, CParams::Enum eParam,
                                                CConfigTreeLeaf::EElemDataType eKind)
{
    using C = CMfCoreConfigResponseHandler;
    // There is no default branch: each known kind returns, so reaching the log line below means a
    // kind without a handler. Both signal kinds are answered like enums, by number.
    switch (eKind)
    {
        case CConfigTreeLeaf::DT_SINT32: registerFn(eParam, &C::responseSInt32Type); return;
        case CConfigTreeLeaf::DT_UINT32: registerFn(eParam, &C::responseUInt32Type); return;
        case CConfigTreeLeaf::DT_FLOAT32: registerFn(eParam, &C::responseFloat32Type); return;
        case CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL:
        case CConfigTreeLeaf::DT_SLM_SPECTRUM_SIGNAL:
        case CConfigTreeLeaf::DT_ENUM: registerFn(eParam, &C::responseStdEnumParam); return;
        case CConfigTreeLeaf::DT_TEXT: registerFn(eParam, &C::responseTextType); return;
    }
    ZEL_LOG(CRIT, "Creating dispatch table: CConfigTreeLeaf::EElemDataType type is not implemted (%s)", pszName);
}

// A set answer arrives under the common id REMOTE_SET_RESPONSE and names its parameter inside the
// payload, while a query answer carries the parameter as its own id. The match is by parameter
// alone.
bool CMfCoreConfigResponseHandler::isExpected(const CStdMsg& msg) const
{
    const uint32_t u32Param = msg.getParam() == CParams::REMOTE_SET_RESPONSE ? answeredParam(msg) : msg.id();
    return u32Param == m_eExpected.load();
}

// Returns a copy made under the lock, because the reception path may replace the string while a
// caller is still using it. Numeric and set answers leave the text alone, so it is meaningful only
// after an enum or text query.
std::string CMfCoreConfigResponseHandler::text() const
{
    const std::lock_guard<std::mutex> lock(m_TextMutex);
    return m_strText;
}

void CMfCoreConfigResponseHandler::storeText(const std::string& strText)
{
    const std::lock_guard<std::mutex> lock(m_TextMutex);
    m_strText = strText;
}

unsigned CMfCoreConfigResponseHandler::remoteSetResponse(const CStdMsg& msg, EThreadXID, bool& bComplete)
{
    // Clears the flag left by an earlier query; the stored value and text stay as they were.
    m_bIsDefault = false;
    bComplete = true;
    return translatedSetAnswer(msg);
}

unsigned CMfCoreConfigResponseHandler::responseSInt32Type(const CStdMsg& msg, EThreadXID, bool& bComplete)
{
    // The raw 32 bits are kept whatever the sign, and the reader picks the type. An answer of
    // 2147483647 equals the marker and is reported as the default.
    m_u32Value = msg.getUInt();
    m_bIsDefault = msg.getUInt() == UNDEFINED_MARKER;
    bComplete = true;
    return 0;
}

unsigned CMfCoreConfigResponseHandler::responseUInt32Type(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete)
{
    return responseSInt32Type(msg, eReceiver, bComplete);
}

unsigned CMfCoreConfigResponseHandler::responseFloat32Type(const CStdMsg& msg, EThreadXID, bool& bComplete)
{
    m_u32Value = msg.getUInt();
    m_bIsDefault = msg.getUInt() == UNDEFINED_FLOAT_BITS;
    bComplete = true;
    return 0;
}

unsigned CMfCoreConfigResponseHandler::responseStdEnumParam(const CStdMsg& msg, EThreadXID, bool& bComplete)
{
    m_u32Value = msg.getUInt();
    // Number and keyword are both stored, so the requester may read either. With the marker the
    // keyword becomes "!undef_value!" and the default flag is set as well.
    storeText(getConfigEnumParamText(msg.getParam(), msg.getUInt()));
    m_bIsDefault = msg.getUInt() == UNDEFINED_MARKER;
    bComplete = true;
    return 0;
}

unsigned CMfCoreConfigResponseHandler::responseTextType(const CStdMsg& msg, EThreadXID, bool& bComplete)
{
    m_bIsDefault = false;
    const void* pData = msg.hasPayload() ? msg.hheapobj().dataptr() : nullptr;
    if (pData == nullptr || msg.hheapobj().getAllocatedSize() < sizeof(CString::SData))
    {
        // Not the answer: the requester runs into its time-out.
        storeText("!invalid!");
        // Leaving this false keeps handleReception from releasing the sync.
        bComplete = false;
        return 0;
    }
    // Copied to a local so that the last byte can be forced to zero: a text filling the whole
    // array without a terminator loses its final character instead of being read past the end.
    CString::SData text{};
    std::memcpy(&text, pData, sizeof(text));
    text.String[sizeof(text.String) - 1] = '\0';
    storeText(text.String);
    bComplete = true;
    return 0;
}

CPavoCoreConfigResponseHandler::CPavoCoreConfigResponseHandler()
{
    registerFn(CParams::REMOTE_SET_RESPONSE, &CPavoCoreConfigResponseHandler::remoteSetResponse);
}

unsigned CPavoCoreConfigResponseHandler::remoteSetResponse(const CStdMsg& msg, EThreadXID, bool& bComplete)
{
    bComplete = true;
    return translatedSetAnswer(msg);
}

// ---- socket pairs ----------------------------------------------------------

CConfigSocketPairBase::CConfigSocketPairBase(EThreadXID xid, const char* pszTxPath, const char* pszRxPath,
                                             const char* pszWhat, CResponseHandlerBase& handlers, CRemoteSync* pSync)
    : CtrlSocketPairBase(xid, pszTxPath, pszRxPath), m_Handlers(handlers), m_pSync(pSync), m_pszWhat(pszWhat)
{
    if (getState() == UDPUnixSocketPair::PAIR_READY)
        giveSocketFileToServiceUser(rxPath(), threadName());
}

CConfigSocketPairBase::~CConfigSocketPairBase()
{
    terminate();
}

// Handles one message: receive, filter, dispatch, release the waiter. The payload is freed after
// dispatch and after either exception, so a handler must copy what it wants to keep, as
// responseTextType does.
void CConfigSocketPairBase::handleReception()
{
    CStdMsg msg;
    try
    {
        if (!receiveBase(msg))
            return;
    }
    catch (const udpsocket_exception& ex)
    {
        const char* pszHeap =
            ex.cause() == udpsocket_exception::HEAPOBJ_ERROR ? hheapobj_t::excodeErrorText(ex.errorcode()) : "";
        ZEL_LOG(ERROR, "%s socket (%s) receive error: %s %s", m_pszWhat, threadName(), ex.what(), pszHeap);
        msg.freePayload();
        return;
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "%s socket (%s): DatatypeEx in receive() : %s", m_pszWhat, threadName(), ex.what());
        msg.freePayload();
        return;
    }
    if (acceptAnswer(msg))
    {
        bool bComplete = false;
        const unsigned u32Error = m_Handlers.dispatchMessage(msg, getThreadXID(), bComplete);
        // The sync is set only after the handler has stored the answer, so a woken caller finds
        // the new value. The handler's return value becomes the caller's result, 0 meaning
        // success.
        if (bComplete && m_pSync != nullptr)
            m_pSync->set(u32Error);
    }
    msg.freePayload();
}

unsigned CMemIdConfigCtrlSocketPair::convertParamToId(CParams::Enum eId)
{
    return CParams::getMemIdFromEnum(eId);
}

CParams::Enum CMemIdConfigCtrlSocketPair::convertIdToParam(unsigned u32WireId)
{
    return CParams::getEnumFromMemId(u32WireId);
}

// Translates parameter numbers inside the payload, in addition to the message id. The default
// marker goes out unchanged, since it is no enum member or parameter that could be looked up.
void CMemIdConfigCtrlSocketPair::convertPayloadParamToId(CParams::Enum eId, const CDataTypeBase* pType, void* pData,
                                                         unsigned u32Size)
{
    if (isDefaultMarker(pData, u32Size))
        return;
    // The value of a PARAM_REQUEST is itself a parameter, so it needs the same translation as a
    // message id.
    if (eId == CParams::PARAM_REQUEST && u32Size == sizeof(uint32_t))
    {
        uint32_t u32 = 0;
        std::memcpy(&u32, pData, sizeof(u32));
        u32 = CParams::getMemIdFromEnum(u32);
        std::memcpy(pData, &u32, sizeof(u32));
        return;
    }
    CtrlSocketPairBase::convertPayloadParamToId(eId, pType, pData, u32Size);
}

// The reverse direction. A set answer holds two translated fields: Param, which isExpected
// compares with the enum value stored by expect(), and Error, which translatedSetAnswer looks up.
// Other payloads go to the base class.
void CMemIdConfigCtrlSocketPair::convertPayloadIdToParam(CParams::Enum eId, const CDataTypeBase* pType, void* pData,
                                                         unsigned u32Size)
{
    if (isDefaultMarker(pData, u32Size))
        return;
    if (eId == CParams::REMOTE_SET_RESPONSE && u32Size == sizeof(CRemoteSetResponse::SData))
    {
        CRemoteSetResponse::SData answer{};
        std::memcpy(&answer, pData, sizeof(answer));
        answer.Param = CParams::getEnumFromMemId(answer.Param);
        answer.Error = RemoteResponseError.getEnumFromId(answer.Error);
        std::memcpy(pData, &answer, sizeof(answer));
        return;
    }
    CtrlSocketPairBase::convertPayloadIdToParam(eId, pType, pData, u32Size);
}

CMfCoreConfigControlSocket::CMfCoreConfigControlSocket(CMfCoreConfigResponseHandler& handler)
    : CMemIdConfigCtrlSocketPair(MFCONFIG, SocketPath::FromKoltConfigToMFCore, SocketPath::FromMFCoreToKoltConfig,
                                 "MF Core Config", handler, &configMfCoreCtrlSync),
      m_Handler(handler)
{
}

bool CMfCoreConfigControlSocket::acceptAnswer(const CStdMsg& msg)
{
    // The answer store is shared by every request: an answer that comes
    // after its request timed out must not be taken for the next one.
    if (!m_Handler.isExpected(msg))
    {
        ZEL_LOG(WARNING, "MF Core Config socket (%s): %s answers no open request, dropped", threadName(),
                getMsgParamName(msg.id()));
        // Refusing skips dispatch, so neither the stored answer nor the sync changes and the open
        // request goes on waiting.
        return false;
    }
    return true;
}

CPavoCoreConfigSocket::CPavoCoreConfigSocket(CPavoCoreConfigResponseHandler& handler)
    : CMemIdConfigCtrlSocketPair(PAVOCONFIG, SocketPath::FromKoltConfigToPavoCore,
                                 SocketPath::FromPavoCoreToKoltConfig, "PAVO Core Config", handler,
                                 &configPavoCoreCtrlSync)
{
}

CPavoCoreConfigSetupSocket::CPavoCoreConfigSetupSocket(CResponseHandlerBase& handlers)
    : CConfigSocketPairBase(PAVOCSETUP, SocketPath::FromKoltCfgSetupToPavoCore,
                            SocketPath::FromPavoCoreToKoltCfgSetup, "PavoCore Config Setup", handlers, nullptr)
{
}

// ---- controller ------------------------------------------------------------

CConfigurationSocketsCtrl::CConfigurationSocketsCtrl(CResponseHandlerBase& setupHandlers)
    : m_MfCore(m_MfCoreHandler), m_PavoCore(m_PavoCoreHandler), m_Setup(setupHandlers)
{
}

// All three threads are attempted even if an earlier one fails, and the first non-zero result is
// returned: 0, 5, 7 gives 5. terminate() follows the same rule, so one failure does not keep the
// other sockets from being cancelled.
int CConfigurationSocketsCtrl::createThread()
{
    const int iMf = m_MfCore.createThread();
    const int iPavo = m_PavoCore.createThread();
    const int iSetup = m_Setup.createThread();
    return iMf != 0 ? iMf : (iPavo != 0 ? iPavo : iSetup);
}

void CConfigurationSocketsCtrl::start()
{
    m_MfCore.start();
    m_PavoCore.start();
    m_Setup.start();
    // Comes last, when all three sockets have been started.
    initialUpdate();
}

int CConfigurationSocketsCtrl::terminate()
{
    const int iMf = m_MfCore.cancel(true);
    const int iPavo = m_PavoCore.cancel(true);
    const int iSetup = m_Setup.cancel(true);
    return iMf != 0 ? iMf : (iPavo != 0 ? iPavo : iSetup);
}

int CConfigurationSocketsCtrl::sendCtrlMsgToMfCore(CStdMsg& msg)
{
    // A query is sent as PARAM_REQUEST with the wanted parameter as its value, whereas a set
    // carries the parameter as its id. Both this and the reset must precede send(): a quick answer
    // would otherwise be dropped as unexpected, or its signal wiped by a late reset.
    m_MfCoreHandler.expect(msg.getParam() == CParams::PARAM_REQUEST ? static_cast<CParams::Enum>(msg.getUInt())
                                                                     : msg.getParam());
    configMfCoreCtrlSync.reset();
    const int iResult = m_MfCore.send(msg);
    // The payload is released whether or not sending worked, so the caller must not use it
    // afterwards or send the same message again with it.
    msg.freePayload();
    return iResult;
}

// No parameter is noted here, unlike for MF Core: the handler of this link registers just the set
// answer and keeps no value, so only the error number reaches the waiter.
int CConfigurationSocketsCtrl::sendCtrlMsgToPavoCore(CStdMsg& msg)
{
    configPavoCoreCtrlSync.reset();
    const int iResult = m_PavoCore.send(msg);
    msg.freePayload();
    return iResult;
}

// Nothing is reset because this link has no sync; the result tells only how sending went, not what
// was answered.
int CConfigurationSocketsCtrl::sendSetupMsgToPavoCore(CStdMsg& msg)
{
    const int iResult = m_Setup.send(msg);
    msg.freePayload();
    return iResult;
}

std::string CConfigurationSocketsCtrl::getMfCoreCfgCtrlResponse() const
{
    return m_MfCoreHandler.text();
}

float CConfigurationSocketsCtrl::getMfCoreCfgCtrlFloat32Response() const
{
    // Copies the bits instead of converting the number: 0x3F800000 reads as 1.0, where a cast
    // would give 1065353216.0.
    const uint32_t u32 = m_MfCoreHandler.value();
    float f32 = 0.0f;
    std::memcpy(&f32, &u32, sizeof(f32));
    return f32;
}

uint32_t CConfigurationSocketsCtrl::getMfCoreCfgCtrlUInt32Response() const
{
    return m_MfCoreHandler.value();
}

int32_t CConfigurationSocketsCtrl::getMfCoreCfgCtrlSInt32Response() const
{
    // The same stored bits read as signed: 0xFFFFFFFF gives -1.
    return static_cast<int32_t>(m_MfCoreHandler.value());
}

bool CConfigurationSocketsCtrl::responseIsDefaultValue() const
{
    return m_MfCoreHandler.isDefault();
}
}  // namespace Qor_Engine
