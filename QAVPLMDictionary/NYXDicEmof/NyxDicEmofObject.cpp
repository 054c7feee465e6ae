#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofObject.h"

#include "QAVPLMDictionary/NYXDicEmof/NyxDicTypeMappingTable.h"
#include "QAVPLMDictionary/NYXDicTools/ResultLabel.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

std::uint64_t objectsCreated = 0;

bool isPackageKind(WEMDicTYPE kind) {
  return kind == WEMDicPACKAGE || kind == WEMDicPROCEDUREPACKAGE || kind == WEMDicMETHODPACKAGE;
}

[[gnu::cold]] std::uint32_t refuseDeadObject() {
  NYX_ERROR("AssertionFailed:m_cRef");
  return 0;
}

}  // namespace

NyxDicEmofObject::NyxDicEmofObject(WEMDicTYPE kind)
    : _kind(static_cast<std::uint8_t>(kind)), _sequenceNumber(++objectsCreated) {}

void NyxDicEmofObject::setNextSequenceNumberForTesting(std::uint64_t next) { objectsCreated = next - 1; }

std::uint32_t NyxDicEmofObject::AddRef() { return m_cRef != 0 ? ++m_cRef : refuseDeadObject(); }

std::uint32_t NyxDicEmofObject::Release() {
  if (m_cRef > 1) return --m_cRef;
  return m_cRef != 0 ? QAVBaseUnknown::Release() : refuseDeadObject();
}

HRESULT NyxDicEmofObject::getMetaClass(WEMDicTYPE* kind) const {
  if (!kind) return NYX_ERROR("Invalid input parameter oMetaClass");
  *kind = this->kind();
  return S_OK;
}

bool NyxDicEmofObject::isNyxDicObj() const {
  return NyxDicTypeMappingTable::getEntry(kind()).has(NyxDicTypeMappingTable::DictionaryObject);
}

NyxDicIdentificator NyxDicEmofObject::getName() const { return {}; }

QAVUuid NyxDicEmofObject::getUuid() const { return {}; }

unsigned NyxDicEmofObject::hash() const { return getName().hash(); }

QAVUnicodeString NyxDicEmofObject::GetTag() const {
  if (kind() == WEMDicRANGECLAUSE) return getName().asQUS();
  if (kind() == WEMDicSUBRELATIONSHIP) return "Path";
  return NyxDicTypeMappingTable::getEntry(kind()).name;
}

QAVUnicodeString NyxDicEmofObject::getNLSTag() const {
  QAVUnicodeString tag = ownerLabelTag();
  if (!tag.empty()) tag += '.';
  const NyxDicIdentificator name = getName();
  return name.IsNull() ? std::move(tag) + GetTag() : std::move(tag) + name.view();
}

QAVUnicodeString NyxDicEmofObject::getXNLSTag() const { return GetTag() + " " + getNLSTag(); }

void NyxDicEmofObject::dump(QAVOmxTextStream& stream, unsigned /*indent*/) const {
  stream << GetTag() << "[" << kind() << "] defined in Package '" << getPackageName() << "'";
}

HRESULT NyxDicEmofObject::setOwnedBy(const NyxDicEmofObject* owner) {
  if (_ownedBy) return NYX_ERROR("AssertionFailed:_ownedBy == NULL");
  _ownedBy = const_cast<NyxDicEmofObject*>(owner);
  return S_OK;
}

NyxDicIdentificator NyxDicEmofObject::getPackageName() const {
  const NyxDicEmofObject* outermost = nullptr;
  for (const NyxDicEmofObject* object = this; object; object = object->_ownedBy) {
    if (isPackageKind(object->kind())) outermost = object;
  }
  return outermost ? outermost->getName() : NyxDicIdentificator();
}

HRESULT NyxDicEmofObject::getNestedDeclarations(QAVListPtrNyxDicEmofObject& /*declarations*/) const { return S_OK; }

HRESULT NyxDicEmofObject::FlushAll() {
  setRemoved(true);
  return S_OK;
}

HRESULT NyxDicEmofObject::bind_Interface(WEMDicTYPE kind, void** out) const {
  const HRESULT rc = queryKindInterface(kind, out);
  if (FAILED(rc)) NYX_ERROR("rc=" << getHResultLabel(rc) << ", this='" << getXNLSTag() << "'");
  return rc;
}

HRESULT NyxDicEmofObject::queryKindInterface(WEMDicTYPE asked, void** out) const {
  using Table = NyxDicTypeMappingTable;
  const WEMDicTYPE type = asked <= WEMDicUNDEF ? kind() : asked;
  const Table::Entry& entry = Table::getEntry(type);
  if (entry.has(Table::NoInterface)) return NYX_ERROR("Cannot handle this type=" << type);
  if (entry.code != type) {
    NYX_ERROR("The type mapping table is corrupted , type=" << type << " (for iType=" << asked
                                                            << "), while entry.type=" << entry.code);
    NYX_CALL_STACK();
    return E_FAIL;
  }
  if (entry.has(Table::ExactKindOnly) && type != kind()) {
    return NYX_ERROR("Oops !?! What am I supposed to do with an element of type=" << type);
  }
  NYX_TRACE(3, "this='" << getXNLSTag() << "', iType=" << asked << ", type=" << type
                        << ", interface=" << entry.interface->IsA());
  return const_cast<NyxDicEmofObject*>(this)->QueryInterface(entry.interface->GetClassId(), out);
}

QAVOmxTextStream& operator<<(QAVOmxTextStream& stream, const NyxDicEmofObject& element) {
  element.dump(stream, 0);
  return stream;
}

QAVOmxTextStream& operator<<(QAVOmxTextStream& stream, const NyxDicEmofObject* element) {
  return element ? stream << *element : stream << "**null**";
}

QAVUnicodeString mq::string_algo::toString(const NyxDicEmofObject& element) { return element.getXNLSTag(); }
