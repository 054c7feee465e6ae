#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndexRecord.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVMsgCatalog.h"

namespace {

std::string_view withoutOuterBlanks(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

NyxDicIndexRecord::NyxDicIndexRecord(std::string_view line) {
  _line.reserve(line.size() + 1);
  while (!line.empty()) {
    const std::size_t length = std::min(line.find(';'), line.size());
    const std::string_view value = withoutOuterBlanks(line.substr(0, length));
    if (value.empty()) break;
    if (++_fieldCount == ObjectName) _nameLength = static_cast<unsigned>(value.size());
    _line.append(value).push_back(';');
    line.remove_prefix(std::min(length + 1, line.size()));
  }
}

bool NyxDicIndexRecord::checkSlot(int slot) const {
  if (slot >= ObjectName && slot <= _fieldCount) return true;
  NYX_ERROR("Cannot reach slot #" << slot << " of IndexRecord '" << _line << "'");
  return false;
}

std::string_view NyxDicIndexRecord::field(int slot) const {
  if (!checkSlot(slot)) return {};
  std::string_view rest = _line;
  for (int skipped = ObjectName; skipped < slot; ++skipped) rest.remove_prefix(rest.find(';') + 1);
  return rest.substr(0, rest.find(';'));
}

WEMDicTYPE NyxDicIndexRecord::getObjectType() const {
  const std::string_view letter = field(KindLetter);
  if (letter == "C") return WEMDicCLASS;
  if (letter == "E") return WEMDicEXTENSION;
  if (letter == "R") return WEMDicRELATIONCLASS;
  return letter == "N" ? WEMDicENUM : WEMDicUNDEF;
}

bool NyxDicIndexRecord::isNewable() const {
  const std::string_view ways = field(Newable);
  return !ways.empty() && ways != "N" && ways != "?";
}

bool NyxDicIndexRecord::isNewable(std::string_view way) const {
  const std::string_view ways = field(Newable);
  const auto mentions = [ways](std::string_view word) { return ways.find(word) != ways.npos; };
  if (way == "New" || way == "Insert" || way == "All") return mentions(way) || mentions("All");
  if (way == "OBR") return mentions("_OBR");
  if (way == "OffLine") return mentions("_OffLine");
  NYX_ERROR("unexpected input argument: '" << way << "'");
  return false;
}

QAVUnicodeString NyxDicIndexRecord::getNLSValue() const {
  const std::string_view package = field(PackageName);
  std::string key = std::string(package).append(".").append(name());
  std::replace_if(
      key.begin(), key.end(), [](char c) { return c == ' ' || c == ':' || c == '&' || c == '/'; }, '_');
  const QAVUnicodeString label = QAVMsgCatalog::BuildMessage(package, key);
  return label.empty() ? QAVUnicodeString(name()) + " (NLS is undefined)" : label;
}

const NyxDicIndexRecord::Links& NyxDicIndexRecord::links() const {
  static const Links none;
  return _links ? *_links : none;
}

NyxDicIndexRecord::Links& NyxDicIndexRecord::editLinks() {
  if (!_links) _links = std::make_unique<Links>();
  return *_links;
}

bool NyxDicIndexRecord::acceptsLinkTo(const NyxDicIndexRecord* record) const {
  if (record) return true;
  NYX_ERROR("input argument is NULL! There must be something wrong with something involving IndexRecord '" << _line
                                                                                                           << "'");
  return false;
}

void NyxDicIndexRecord::setSuper(NyxDicIndexRecord* super) {
  if (!acceptsLinkTo(super)) return;
  if (getSuper()) {
    NYX_ERROR("_superRecord data member is already valuated! There must be something wrong with IndexRecord '" << _line
                                                                                                               << "'");
    return;
  }
  editLinks().super = super;
  super->addSub(this);
}

void NyxDicIndexRecord::setExt(NyxDicIndexRecord* extendedType) {
  if (!acceptsLinkTo(extendedType)) return;
  editLinks().exts.push_back(extendedType);
  extendedType->addSubExt(this);
}

void NyxDicIndexRecord::setInstantiator(NyxDicIndexRecord* owner) {
  if (!acceptsLinkTo(owner)) return;
  editLinks().instantiators.push_back(owner);
  owner->addInstantiated(this);
}

QAVListPtrNyxDicIndexRecord NyxDicIndexRecord::getSubs() const {
  QAVListPtrNyxDicIndexRecord subs = getDerived();
  subs.Append(getSubExts());
  return subs;
}

QAVListPtrNyxDicIndexRecord NyxDicIndexRecord::getExts(bool inherited) const {
  QAVListPtrNyxDicIndexRecord scope = links().exts;
  for (const auto* super = getSuper(); inherited && super; super = super->getSuper()) scope.Append(super->links().exts);
  return scope;
}

bool NyxDicIndexRecord::isSubRecordOf(const NyxDicIndexRecord* record) const {
  if (!record) {
    NYX_ERROR("input argument is NULL! Is there something wrong with something involving IndexRecord '" << _line
                                                                                                        << "' ?");
    return false;
  }
  const NyxDicIndexRecord* ancestor = this;
  while (ancestor && ancestor != record) ancestor = ancestor->getSuper();
  return ancestor != nullptr;
}
