#include "configuration/ConfigDoc.h"

#include "CompilerQuirks.h"
#include "DataTypeBase.h"
#include "DefaultValue.h"
#include "KoltThreads.h"
#include "ParamDataTypes.h"
#include "Payloads/TextTimeNetwork.h"
#include "ZelLog.h"
#include "links/AnswerSyncs.h"
#include "links/ConfigSocketsItf.h"
#include "links/ResponseHandlerBase.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/ThreadBaseData.h"

#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

namespace Qor_Engine
{
namespace
{
constexpr uint32_t MAX_TEXT_LENGTH = sizeof(CString::SData) - 1;  // 115
// Members hidden from the documentation: options the instrument offers to
// nobody.
constexpr unsigned DOCU_HIDDEN_MASK = 0x00488000;
constexpr uint32_t UNDEFINED_MARKER = 0x7FFFFFFF;

const char* const kpszFailure = "!failure!";
constexpr double kf64FloatFailure = -999.0;
constexpr uint32_t ku32UIntFailure = 4294967295u;
constexpr int32_t ki32SIntFailure = std::numeric_limits<int32_t>::min();

const CDataTypeBase* dataTypeOf(CParams::Enum eParam)
{
    return CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[eParam]);
}

const CConfigTreeBranch* asBranch(const CConfigTreeElementBase* p)
{
    return p != nullptr && p->getElementType() == CConfigTreeElementBase::BRANCH
               ? dynamic_cast<const CConfigTreeBranch*>(p)
               : nullptr;
}
const CConfigTreeLeaf* asLeaf(const CConfigTreeElementBase* p)
{
    return p != nullptr && p->getElementType() == CConfigTreeElementBase::LEAF
               ? dynamic_cast<const CConfigTreeLeaf*>(p)
               : nullptr;
}

// Walks the non-legacy tree; branches open and close an object.
template <class TOnLeaf, class TOnBranch, class TOnBranchEnd>
void walk(const CConfigTreeBranch& branch, TOnLeaf& onLeaf, TOnBranch& onBranch, TOnBranchEnd& onBranchEnd)
{
    for (unsigned i = 0; i < branch.getNumOfElements(); ++i)
    {
        const CConfigTreeElementBase* p = branch.getpElement(i);
        if (p == nullptr || p->isLegacy())
            continue;
        if (const CConfigTreeBranch* pSub = asBranch(p))
        {
            onBranch(*pSub);
            walk(*pSub, onLeaf, onBranch, onBranchEnd);
            onBranchEnd(*pSub);
        }
        else if (const CConfigTreeLeaf* pLeaf = asLeaf(p))
        {
            onLeaf(*pLeaf);
        }
    }
}

template <class TWriter, class TOnLeaf>
void writeTree(TWriter& writer, TOnLeaf onLeaf)
{
    auto onBranch = [&writer](const CConfigTreeBranch& b) {
        writer.String(b.getName());
        writer.StartObject();
    };
    auto onBranchEnd = [&writer](const CConfigTreeBranch&) { writer.EndObject(); };
    writer.StartObject();
    walk(ConfigTreeRoot, onLeaf, onBranch, onBranchEnd);
    writer.EndObject();
}

// The keyword of a member, or the marks of the undefined and unknown values.
std::string keywordOf(const CDataTypeBase* pType, uint32_t u32Member)
{
    if (u32Member == UNDEFINED_MARKER)
        return "!undef_value!";
    if (pType == nullptr || u32Member >= pType->getNumOfMembers())
        return "!unknown!";
    return pType->getConfigText(u32Member);
}

// Whether an answered 32-bit value (a float as its bits, an enumerated
// value as its member) is the setting's default.
bool isDefaultWord(CParams::Enum eParam, uint32_t u32Value)
{
    return CDefaultValue::getPtr(eParam) != nullptr && u32Value == CDefaultValue::get(eParam);
}

bool isDefaultText(CParams::Enum eParam, const std::string& strText)
{
    const auto* pszDefault = static_cast<const char*>(CDefaultValue::getPtr(eParam));
    return pszDefault != nullptr && strText == std::string(pszDefault, strnlen(pszDefault, MAX_TEXT_LENGTH));
}

// Characters of the excerpt that would break the message's line.
std::string escapeControls(const std::string& strText)
{
    std::string strOut;
    for (const char c : strText)
    {
        switch (c)
        {
            case '\n': strOut += "\\n"; break;
            case '\r': strOut += "\\r"; break;
            case '\t': strOut += "\\t"; break;
            default: strOut += c; break;
        }
    }
    return strOut;
}
}  // namespace

int CConfigDoc::stricmp(const char* pszA, const char* pszB)
{
    if (pszA == pszB)
        return 0;
    if (pszA == nullptr)
        return -1;
    if (pszB == nullptr)
        return 1;
    for (;; ++pszA, ++pszB)
    {
        const int a = std::toupper(static_cast<unsigned char>(*pszA));
        const int b = std::toupper(static_cast<unsigned char>(*pszB));
        if (a != b || a == 0)
            return a - b;
    }
}

void CConfigDoc::walkThroughConfigTree(CConfigDocCallBackBase& callback)
{
    auto onLeaf = [&callback](const CConfigTreeLeaf& leaf) {
        callback.onConfigLeaf(leaf.getName(), leaf.getParam(), leaf.getDataType());
    };
    auto none = [](const CConfigTreeBranch&) {};
    walk(ConfigTreeRoot, onLeaf, none, none);
}

std::string CConfigDoc::trimPrettyConfigString(const std::string& strText)
{
    std::string strOut;
    std::size_t pos = 0;
    while (pos <= strText.size())
    {
        std::size_t end = strText.find('\n', pos);
        if (end == std::string::npos)
            end = strText.size();
        std::size_t b = pos;
        std::size_t e = end;
        while (b < e && std::isspace(static_cast<unsigned char>(strText[b])))
            ++b;
        while (e > b && std::isspace(static_cast<unsigned char>(strText[e - 1])))
            --e;
        strOut.append(strText, b, e - b);
        pos = end + 1;
    }
    return strOut;
}

// ---- the configuration socket ----------------------------------------------

uint32_t CConfigDoc::sendAndWait(CStdMsg& msg)
{
    configSockets()->sendCtrlMsgToMfCore(msg);
    // A request that could not leave is answered by nothing: it ends like
    // one that ZelNonTA did not answer.
    if (!configMfCoreCtrlSync.wait(0))
        return REMOTE_ERR_CONFIG_CHANNEL_TIMEOUT;
    return configMfCoreCtrlSync.returnedError();
}

uint32_t CConfigDoc::transferParamRequestToMfCore(CParams::Enum eParam)
{
    CStdMsg msg(CParams::PARAM_REQUEST, m_eSender, static_cast<int>(eParam));
    return sendAndWait(msg);
}

uint32_t CConfigDoc::queryParamDataSInt(CParams::Enum eParam, int32_t& i32Value, bool& bIsDefault)
{
    const uint32_t u32Result = transferParamRequestToMfCore(eParam);
    i32Value = configSockets()->getMfCoreCfgCtrlSInt32Response();
    bIsDefault = configSockets()->responseIsDefaultValue();
    return u32Result;
}

uint32_t CConfigDoc::queryParamDataUInt(CParams::Enum eParam, uint32_t& u32Value, bool& bIsDefault)
{
    const uint32_t u32Result = transferParamRequestToMfCore(eParam);
    u32Value = configSockets()->getMfCoreCfgCtrlUInt32Response();
    bIsDefault = configSockets()->responseIsDefaultValue();
    return u32Result;
}

uint32_t CConfigDoc::queryParamDataFloat(CParams::Enum eParam, float& f32Value, bool& bIsDefault)
{
    const uint32_t u32Result = transferParamRequestToMfCore(eParam);
    f32Value = configSockets()->getMfCoreCfgCtrlFloat32Response();
    bIsDefault = configSockets()->responseIsDefaultValue();
    return u32Result;
}

uint32_t CConfigDoc::queryParamDataEnum(CParams::Enum eParam, std::string& strKeyword, bool& bIsDefault)
{
    const uint32_t u32Result = transferParamRequestToMfCore(eParam);
    strKeyword = configSockets()->getMfCoreCfgCtrlResponse();
    bIsDefault = configSockets()->responseIsDefaultValue();
    return u32Result;
}

uint32_t CConfigDoc::queryParamDataSlmWidebandSignal(CParams::Enum eParam, std::string& strKeyword, bool& bIsDefault)
{
    return queryParamDataEnum(eParam, strKeyword, bIsDefault);
}

uint32_t CConfigDoc::queryParamDataSlmSpectrumSignal(CParams::Enum eParam, std::string& strKeyword, bool& bIsDefault)
{
    return queryParamDataEnum(eParam, strKeyword, bIsDefault);
}

uint32_t CConfigDoc::queryParamDataText(CParams::Enum eParam, std::string& strText, bool& bIsDefault)
{
    const uint32_t u32Result = transferParamRequestToMfCore(eParam);
    strText = configSockets()->getMfCoreCfgCtrlResponse();
    bIsDefault = configSockets()->responseIsDefaultValue();
    return u32Result;
}

uint32_t CConfigDoc::transferToMfCoreSInt(CParams::Enum eParam, int32_t i32Value)
{
    CStdMsg msg(eParam, m_eSender, static_cast<int>(i32Value));
    return sendAndWait(msg);
}

uint32_t CConfigDoc::transferToMfCoreUInt(CParams::Enum eParam, uint32_t u32Value)
{
    CStdMsg msg(eParam, m_eSender, static_cast<unsigned>(u32Value));
    return sendAndWait(msg);
}

uint32_t CConfigDoc::transferToMfCoreFloat(CParams::Enum eParam, float f32Value)
{
    CStdMsg msg(eParam, m_eSender, f32Value);
    return sendAndWait(msg);
}

uint32_t CConfigDoc::transferToMfCoreEnum(CParams::Enum eParam, uint32_t u32Member)
{
    return transferToMfCoreUInt(eParam, u32Member);
}

uint32_t CConfigDoc::transferToMfCoreText(CParams::Enum eParam, const char* pszText)
{
    int iHeapError = 0;
    const hheapobj_t hText = hheapobj_t::alloc(sizeof(CString::SData), &iHeapError);
    if (hText == INVALID_PAYLOAD_HEAPOBJECT)
    {
        ZEL_LOG(ERROR, "No payload buffer for configuration text %s: %s", CThreadBaseData::getParamName(eParam),
                hheapobj_t::excodeErrorText(iHeapError));
        return CFGDOC_ERR_NO_PAYLOAD_BUFFER;
    }
    auto* pText = static_cast<CString::SData*>(hText.dataptr());
    std::memset(pText, 0, sizeof(*pText));
    std::strncpy(pText->String, pszText, MAX_TEXT_LENGTH);
    CStdMsg msg(eParam, m_eSender, hText);
    return sendAndWait(msg);
}

// ---- writing ---------------------------------------------------------------

template <class TWriter>
void CConfigDoc::writeValues(TWriter& writer, EDefaults eDefaults)
{
    m_bQueryFailed = false;
    const bool bCompare = eDefaults == EDefaults::LEAVE_OUT;
    writeTree(writer, [this, &writer, bCompare](const CConfigTreeLeaf& leaf) {
        const CParams::Enum eParam = leaf.getParam();
        const CConfigTreeLeaf::EElemDataType eKind = leaf.getDataType();
        bool bIsDefault = false;
        switch (eKind)
        {
            case CConfigTreeLeaf::DT_SINT32: {
                int32_t i32 = 0;
                const uint32_t u32Result = queryParamDataSInt(eParam, i32, bIsDefault);
                if (u32Result == 0 && (bIsDefault || (bCompare && isDefaultWord(eParam, static_cast<uint32_t>(i32)))))
                    return;
                m_bQueryFailed |= u32Result != 0;
                writer.String(leaf.getName());
                writer.Int(u32Result != 0 ? ki32SIntFailure : i32);
                return;
            }
            case CConfigTreeLeaf::DT_UINT32: {
                uint32_t u32 = 0;
                const uint32_t u32Result = queryParamDataUInt(eParam, u32, bIsDefault);
                if (u32Result == 0 && (bIsDefault || (bCompare && isDefaultWord(eParam, u32))))
                    return;
                m_bQueryFailed |= u32Result != 0;
                writer.String(leaf.getName());
                writer.Uint(u32Result != 0 ? ku32UIntFailure : u32);
                return;
            }
            case CConfigTreeLeaf::DT_FLOAT32: {
                float f32 = 0.0f;
                uint32_t u32Result = queryParamDataFloat(eParam, f32, bIsDefault);
                uint32_t u32Bits = 0;
                std::memcpy(&u32Bits, &f32, sizeof(u32Bits));
                if (u32Result == 0 && (bIsDefault || (bCompare && isDefaultWord(eParam, u32Bits))))
                    return;
                // JSON has no NaN or infinity: a document holding one could
                // not be read back by anybody.
                if (u32Result == 0 && !std::isfinite(f32))
                {
                    ZEL_LOG(WARNING, "Configuration value of %s is not a finite number", leaf.getName());
                    u32Result = CFGDOC_ERR_FLOAT;
                }
                m_bQueryFailed |= u32Result != 0;
                writer.String(leaf.getName());
                writer.Double(u32Result != 0 ? kf64FloatFailure : static_cast<double>(f32));
                return;
            }
            case CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL:
            case CConfigTreeLeaf::DT_SLM_SPECTRUM_SIGNAL:
            case CConfigTreeLeaf::DT_ENUM:
            case CConfigTreeLeaf::DT_TEXT: {
                std::string strValue;
                const bool bText = eKind == CConfigTreeLeaf::DT_TEXT;
                const uint32_t u32Result = bText ? queryParamDataText(eParam, strValue, bIsDefault)
                                                 : queryParamDataEnum(eParam, strValue, bIsDefault);
                // The member itself, not its keyword: members may share one.
                const bool bAtDefault = bText ? isDefaultText(eParam, strValue)
                                              : isDefaultWord(eParam, configSockets()->getMfCoreCfgCtrlUInt32Response());
                if (u32Result == 0 && (bIsDefault || (bCompare && bAtDefault)))
                    return;
                m_bQueryFailed |= u32Result != 0;
                writer.String(leaf.getName());
                writer.String(u32Result != 0 ? kpszFailure : strValue.c_str());
                return;
            }
        }
        writer.String(leaf.getName());
        writer.String("unknown");
    });
}

std::string CConfigDoc::serializeConfigDoc(uint32_t u32Type, EDefaults eDefaults)
{
    rapidjson::StringBuffer buffer;
    if (u32Type == 1)
    {
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        writeValues(writer, eDefaults);
    }
    else
    {
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writeValues(writer, eDefaults);
    }
    return buffer.GetString();
}

std::string CConfigDoc::serializeConfigDocumentationDoc()
{
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writeTree(writer, [&writer](const CConfigTreeLeaf& leaf) {
        writer.String(leaf.getName());
        switch (leaf.getDataType())
        {
            case CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL:
            case CConfigTreeLeaf::DT_SLM_SPECTRUM_SIGNAL:
            case CConfigTreeLeaf::DT_ENUM: {
                const CDataTypeBase* pType = dataTypeOf(leaf.getParam());
                std::string strList = "[ ";
                bool bFirst = true;
                for (unsigned m = 0; pType != nullptr && m < pType->getNumOfMembers(); ++m)
                {
                    if ((pType->getDisableMaskA(m) & DOCU_HIDDEN_MASK) != 0)
                        continue;
                    if (!bFirst)
                        strList += " | ";
                    strList += pType->getConfigText(m);
                    bFirst = false;
                }
                strList += " ]";
                writer.String(strList.c_str());
                return;
            }
            case CConfigTreeLeaf::DT_FLOAT32: writer.String("[ !float value! ]"); return;
            case CConfigTreeLeaf::DT_SINT32: writer.String("[ !signed int32 value! ]"); return;
            case CConfigTreeLeaf::DT_UINT32: writer.String("[ !unsigned int32 value! ]"); return;
            case CConfigTreeLeaf::DT_TEXT: writer.String("[ !text value! ]"); return;
        }
        writer.String("[ !unknown type! ]");
    });
    return buffer.GetString();
}

std::string CConfigDoc::serializeConfigDefaultValueDocumentationDoc()
{
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writeTree(writer, [&writer](const CConfigTreeLeaf& leaf) {
        const CParams::Enum eParam = leaf.getParam();
        writer.String(leaf.getName());
        switch (leaf.getDataType())
        {
            case CConfigTreeLeaf::DT_SINT32:
                writer.Int(static_cast<int32_t>(CDefaultValue::get(eParam)));
                return;
            case CConfigTreeLeaf::DT_UINT32: writer.Uint(CDefaultValue::get(eParam)); return;
            case CConfigTreeLeaf::DT_FLOAT32:
                writer.Double(static_cast<double>(CDefaultValue::getFloat(eParam)));
                return;
            case CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL:
            case CConfigTreeLeaf::DT_SLM_SPECTRUM_SIGNAL:
            case CConfigTreeLeaf::DT_ENUM:
                writer.String(keywordOf(dataTypeOf(eParam), CDefaultValue::get(eParam)).c_str());
                return;
            case CConfigTreeLeaf::DT_TEXT: {
                CString::SData text{};
                CDefaultValue::get(eParam, &text, sizeof(text));
                text.String[MAX_TEXT_LENGTH] = '\0';
                writer.String(text.String);
                return;
            }
        }
        writer.String("[ !unknown type! ]");
    });
    return buffer.GetString();
}

// ---- reading ---------------------------------------------------------------

ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
uint32_t CConfigDoc::parseInStream(const std::string& strText)
{
    m_u32ParseStatus = 0;
    m_strMessage.clear();
    if (strText.empty())
    {
        m_strMessage = rapidjson::GetParseError_En(rapidjson::kParseErrorDocumentEmpty);
        m_Doc.SetObject();
        return m_u32ParseStatus = CFGDOC_ERR_EMPTY;
    }
    m_Doc.Parse(strText.c_str(), strText.size());
    if (!m_Doc.HasParseError())
        return 0;
    const rapidjson::ParseErrorCode eCode = m_Doc.GetParseError();
    m_strMessage = rapidjson::GetParseError_En(eCode);
    if (eCode != rapidjson::kParseErrorDocumentEmpty)
    {
        const std::size_t o = m_Doc.GetErrorOffset();
        const std::size_t s = o < 10 ? 0 : o - 10;
        const std::size_t e = o + 10 < strText.size() ? o + 10 : strText.size();
        std::string strExcerpt = strText.substr(s, e).substr(0, 30);
        m_strMessage += "\n" + escapeControls(strExcerpt);
    }
    return m_u32ParseStatus = CFGDOC_ERR_PARSE;
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

uint32_t CConfigDoc::deserializeConfigDoc()
{
    m_strMessage.clear();
    m_u32Skipped = 0;
    if (m_u32ParseStatus != 0 || !m_Doc.IsObject())
        return CFGDOC_ERR_NOT_AN_OBJECT;

    uint32_t u32Matched = 0;
    for (unsigned i = 0; i < ConfigTreeRoot.getNumOfElements(); ++i)
    {
        const CConfigTreeElementBase* p = ConfigTreeRoot.getpElement(i);
        if (p == nullptr || p->getElementType() != CConfigTreeElementBase::BRANCH)
        {
            ZEL_LOG(CRIT, "Assertion failed: top element %u of the configuration tree is not a branch", i);
            continue;
        }
        const rapidjson::Value& doc = m_Doc;
        const auto it = doc.FindMember(p->getName());
        if (it == doc.MemberEnd())
            continue;
        ++u32Matched;
        if (!it->value.IsObject())
            continue;
        const CConfigTreeBranch* pBranch = asBranch(p);
        if (pBranch == nullptr)
            return CFGDOC_ERR_DOWNCAST;
        const uint32_t u32Result = applyBranch(*pBranch, it->value);
        if (u32Result != 0)
            return u32Result;
    }
    m_u32Skipped += m_Doc.MemberCount() - u32Matched;
    if (m_u32Skipped != 0)
    {
        m_strMessage = std::to_string(m_u32Skipped) + " parsed member(s) skipped";
        return CFGDOC_WARN_SKIPPED;
    }
    return 0;
}

ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
uint32_t CConfigDoc::applyBranch(const CConfigTreeBranch& branch, const rapidjson::Value& value)
{
    if (!value.IsObject())
        return CFGDOC_ERR_INVALID_PARAM;
    uint32_t u32Matched = 0;
    for (unsigned i = 0; i < branch.getNumOfElements(); ++i)
    {
        // Legacy elements are still applied: older configurations carry them.
        const CConfigTreeElementBase* p = branch.getpElement(i);
        if (p == nullptr)
            return CFGDOC_ERR_INVALID_PARAM;
        const auto it = value.FindMember(p->getName());
        if (it == value.MemberEnd())
            continue;
        ++u32Matched;
        uint32_t u32Result = 0;
        if (const CConfigTreeBranch* pSub = asBranch(p))
        {
            u32Result = applyBranch(*pSub, it->value);
        }
        else if (const CConfigTreeLeaf* pLeaf = asLeaf(p))
        {
            u32Result = applyLeaf(*pLeaf, it->value);
            if (u32Result != 0)
                m_strMessage = "\"" + std::string(pLeaf->getName()) + "\" in \"" + branch.getName() + "\"";
        }
        else
        {
            u32Result = CFGDOC_ERR_DOWNCAST;
        }
        if (u32Result != 0)
            return u32Result;
    }
    m_u32Skipped += value.MemberCount() - u32Matched;
    return 0;
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

uint32_t CConfigDoc::applyLeaf(const CConfigTreeLeaf& leaf, const rapidjson::Value& value)
{
    const CParams::Enum eParam = leaf.getParam();
    const CConfigTreeLeaf::EElemDataType eKind = leaf.getDataType();
    switch (eKind)
    {
        case CConfigTreeLeaf::DT_SINT32:
            if (!value.IsInt())
                return CFGDOC_ERR_SINT;
            return transferToMfCoreSInt(eParam, value.GetInt());
        case CConfigTreeLeaf::DT_UINT32:
            if (!value.IsUint())
                return CFGDOC_ERR_UINT;
            return transferToMfCoreUInt(eParam, value.GetUint());
        case CConfigTreeLeaf::DT_FLOAT32: {
            // JSON has one kind of number: 80 and 80.0 are the same value,
            // and a writer that drops a zero fraction must not be refused.
            if (!value.IsNumber())
                return CFGDOC_ERR_FLOAT;
            const double f64 = value.GetDouble();
            if (!(std::fabs(f64) <= static_cast<double>(std::numeric_limits<float>::max())))
                return CFGDOC_ERR_FLOAT;
            return transferToMfCoreFloat(eParam, static_cast<float>(f64));
        }
        case CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL:
        case CConfigTreeLeaf::DT_SLM_SPECTRUM_SIGNAL:
        case CConfigTreeLeaf::DT_ENUM: {
            if (!value.IsString())
                return CFGDOC_ERR_ENUM_NOT_TEXT;
            const CDataTypeBase* pType = dataTypeOf(eParam);
            for (unsigned m = 0; pType != nullptr && m < pType->getNumOfMembers(); ++m)
            {
                if (stricmp(pType->getConfigText(m), value.GetString()) == 0)
                    return transferToMfCoreEnum(eParam, m);
            }
            return CFGDOC_ERR_ENUM_VALUE;
        }
        case CConfigTreeLeaf::DT_TEXT:
            if (!value.IsString())
                return CFGDOC_ERR_TEXT;
            return transferToMfCoreText(eParam, value.GetString());
    }
    return CFGDOC_ERR_INVALID_PARAM;
}

}  // namespace Qor_Engine
