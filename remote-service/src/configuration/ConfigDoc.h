#pragma once
// A whole configuration of the measurement program as a JSON document whose
// nesting follows ConfigTreeRoot: a branch is an object, a leaf a member bound
// to one parameter. The document is built from ZelNonTA's current values and
// applied back to it leaf by leaf over the configuration socket: one request
// or set per leaf, each waited for on configMfCoreCtrlSync.
//
// One object per use, on one thread; the callers run one configuration
// operation at a time (they share the socket's answer store and sync).

#include "CParams.h"
#include "ConfigTree/ConfigTree.h"
#include "threads/StdMsg.h"
#include "threads/ThreadXID.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

namespace Qor_Engine
{
// Result numbers of the document (the parser error table has their texts).
constexpr uint32_t CFGDOC_ERR_PARSE = 351;
constexpr uint32_t CFGDOC_ERR_EMPTY = 353;
constexpr uint32_t CFGDOC_ERR_DOWNCAST = 410;
constexpr uint32_t CFGDOC_ERR_INVALID_PARAM = 411;
constexpr uint32_t CFGDOC_ERR_NOT_AN_OBJECT = 420;
constexpr uint32_t CFGDOC_ERR_NO_PAYLOAD_BUFFER = 500;
constexpr uint32_t CFGDOC_ERR_ENUM_VALUE = 560;
constexpr uint32_t CFGDOC_ERR_ENUM_NOT_TEXT = 561;
constexpr uint32_t CFGDOC_ERR_FLOAT = 562;
constexpr uint32_t CFGDOC_ERR_SINT = 563;
constexpr uint32_t CFGDOC_ERR_UINT = 564;
constexpr uint32_t CFGDOC_ERR_TEXT = 565;
constexpr uint32_t CFGDOC_WARN_SKIPPED = 700;

// Told about every non-legacy leaf by CConfigDoc::walkThroughConfigTree.
class CConfigDocCallBackBase
{
public:
    virtual ~CConfigDocCallBackBase() = default;
    virtual void onConfigLeaf(const char* pszName, CParams::Enum eParam, CConfigTreeLeaf::EElemDataType eKind) = 0;
};

class CConfigDoc
{
public:
    explicit CConfigDoc(EThreadXID eSender) : m_eSender(eSender) {}

    // Which settings the value document leaves out. ZelNonTA answers a
    // setting with its current value and gives the default marker only for
    // one that holds no value.
    enum class EDefaults
    {
        // Every setting at its default: the answer is compared with the
        // default both programs carry, so that the document holds only the
        // settings that differ from it.
        LEAVE_OUT,
        // Only the settings answered with the marker: a backup keeps every
        // value, the defaults that a backup export substitutes included,
        // since loading it back resets only some settings first.
        ONLY_MARKED,
    };

    // Type 1 pretty (four blanks), any other compact. A leaf whose query
    // failed is written with its failure mark ("!failure!", -999.0,
    // 4294967295, -2147483648), and hasQueryFailures() tells that this
    // happened.
    std::string serializeConfigDoc(uint32_t u32Type, EDefaults eDefaults = EDefaults::LEAVE_OUT);
    bool hasQueryFailures() const { return m_bQueryFailed; }
    // The allowed values of every leaf; pretty.
    std::string serializeConfigDocumentationDoc();
    // The default value of every leaf; pretty.
    std::string serializeConfigDefaultValueDocumentationDoc();

    // 0, 351 (with RapidJSON's text and an excerpt around the error) or 353.
    uint32_t parseInStream(const std::string& strText);
    // Applies the parsed document; 0, 700 when members were skipped (every
    // known one is applied first), or the first leaf's error, which stops it.
    uint32_t deserializeConfigDoc();
    const std::string& getDeserializationErrorText() const { return m_strMessage; }
    uint32_t skippedMembers() const { return m_u32Skipped; }

    // Depth first, in tree order, legacy elements left out.
    static void walkThroughConfigTree(CConfigDocCallBackBase& callback);
    // Strips every line and joins the lines: a pretty document on one line.
    static std::string trimPrettyConfigString(const std::string& strText);
    // Case-blind comparison (upper-cased); equal pointers 0, missing first
    // text -1, missing second 1.
    static int stricmp(const char* pszA, const char* pszB);

    // One query per kind: the result (0, an error, 301 on time-out) and the
    // answer.
    uint32_t queryParamDataSInt(CParams::Enum eParam, int32_t& i32Value, bool& bIsDefault);
    uint32_t queryParamDataUInt(CParams::Enum eParam, uint32_t& u32Value, bool& bIsDefault);
    uint32_t queryParamDataFloat(CParams::Enum eParam, float& f32Value, bool& bIsDefault);
    uint32_t queryParamDataEnum(CParams::Enum eParam, std::string& strKeyword, bool& bIsDefault);
    uint32_t queryParamDataSlmWidebandSignal(CParams::Enum eParam, std::string& strKeyword, bool& bIsDefault);
    uint32_t queryParamDataSlmSpectrumSignal(CParams::Enum eParam, std::string& strKeyword, bool& bIsDefault);
    uint32_t queryParamDataText(CParams::Enum eParam, std::string& strText, bool& bIsDefault);

    // One set per kind: 0, 1000 plus the refusal's remote id, 301 or 500.
    uint32_t transferToMfCoreSInt(CParams::Enum eParam, int32_t i32Value);
    uint32_t transferToMfCoreUInt(CParams::Enum eParam, uint32_t u32Value);
    uint32_t transferToMfCoreFloat(CParams::Enum eParam, float f32Value);
    uint32_t transferToMfCoreEnum(CParams::Enum eParam, uint32_t u32Member);
    uint32_t transferToMfCoreText(CParams::Enum eParam, const char* pszText);

private:
    uint32_t transferParamRequestToMfCore(CParams::Enum eParam);
    uint32_t sendAndWait(CStdMsg& msg);
    uint32_t applyBranch(const CConfigTreeBranch& branch, const rapidjson::Value& value);
    uint32_t applyLeaf(const CConfigTreeLeaf& leaf, const rapidjson::Value& value);
    template <class TWriter>
    void writeValues(TWriter& writer, EDefaults eDefaults);

    EThreadXID m_eSender;
    rapidjson::Document m_Doc;
    uint32_t m_u32ParseStatus = 0;
    std::string m_strMessage;
    uint32_t m_u32Skipped = 0;
    bool m_bQueryFailed = false;
};
}  // namespace Qor_Engine
