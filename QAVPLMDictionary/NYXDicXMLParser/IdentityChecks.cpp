// The form that names and uuids must have in a checked package.

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLSAX2Handler.h"

namespace {

constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
// Adds dot, dash, colon, blank, parentheses and slash to the plain set.
constexpr std::string_view kExtendedNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789.-: ()/";
constexpr std::string_view kUuidCharacters = "abcdefABCDEF0123456789-";

constexpr WEMDicTYPE kKindsFoundByName[] = {
    WEMDicENUM,      WEMDicSIMPLE,  WEMDicCLASS,         WEMDicRELATIONSHIP,
    WEMDicINTERFACE, WEMDicPACKAGE, WEMDicIDENTIFIERSET, WEMDicRELATIONCLASS,
};

/// The first character that is not allowed, with all its bytes; empty when there is none.
std::string_view firstIllegalCharacter(std::string_view text, std::string_view allowed) {
  // When all is allowed the search gives npos; min turns it into the size, so that substr yields
  // an empty view instead of throwing.
  const std::string_view rest = text.substr(std::min(text.find_first_not_of(allowed), text.size()));
  // The search works on bytes, but a message must quote a whole character, hence the cut by
  // character.
  return rest.substr(0, qav::text::byteOffset(rest, 1));
}

/// Whether the dashes stand where a uuid has them.
bool hasUuidGroups(std::string_view uuid) {
  std::vector<std::size_t> lengths;
  // The "<=" grants one more turn after a final dash: "a-" gives the lengths 1 and 0, and an empty
  // text gives a single 0.
  for (std::size_t start = 0; start <= uuid.size();) {
    const std::size_t end = std::min(uuid.find('-', start), uuid.size());
    lengths.push_back(qav::text::characterCount(uuid.substr(start, end - start)));
    start = end + 1;
  }
  using Lengths = std::vector<std::size_t>;
  // Either five groups, 36 characters with the dashes, or four groups with the last two run
  // together, 35 characters.
  return lengths == Lengths{8, 4, 4, 4, 12} || lengths == Lengths{8, 4, 4, 16};
}

}  // namespace

// A nonzero force applies the check outside a checked package too. An empty name passes.
HRESULT NyxDicXMLSAX2Handler::IsNameFormatOK(std::string_view name, unsigned char force) const {
  if (!force && !isCheckingPackage()) return S_OK;
  // The extended set allows blanks, but only inside a name. This refusal writes no error line.
  if (name.starts_with(' ') || name.ends_with(' ')) return E_FAIL;

  const bool isExtended = NyxDicEnvVarMgr::getInstance().extendedValidCharactersForName();
  const std::string_view illegal = firstIllegalCharacter(name, isExtended ? kExtendedNameCharacters : kNameCharacters);
  if (illegal.empty()) return S_OK;
  return NYX_ERROR("Illegal character '" << illegal << "' was found in Name '" << name << "' " << location());
}

HRESULT NyxDicXMLSAX2Handler::IsUuidFormatOK(const QAVUnicodeString& uuid) const {
  if (uuid.empty() || !isCheckingPackage()) return S_OK;
  // Right groups with a wrong character give two error lines: the character first, then the
  // invalid format.
  if (hasUuidGroups(uuid)) {
    const std::string_view illegal = firstIllegalCharacter(uuid, kUuidCharacters);
    if (illegal.empty()) return S_OK;
    NYX_ERROR(" Illegal character \"" << illegal << "\" was found in Uuid \"" << uuid << "\"" << location());
  }
  return NYX_ERROR(" Invalid format for Uuid " << uuid << location());
}

HRESULT NyxDicXMLSAX2Handler::depreciateUuid(QAVUnicodeString& uuid, WEMDicTYPE kind) const {
  // An empty uuid or an undefined kind also takes this branch. Kinds outside the list leave the
  // uuid as it is and are only traced.
  if (uuid.empty() || kind == WEMDicUNDEF ||
      std::count(std::begin(kKindsFoundByName), std::end(kKindsFoundByName), kind) > 0) {
    NyxDictionary::depreciateUuid(uuid);
  } else {
    NYX_TRACE(0, "Unexpected Type " << kind << " [" << NyxDictionary::getTagForType(kind) << "]");
  }
  return S_OK;
}
