/*
 * Adds `Value` to the attributes of the base class, and writes a property in the same element form
 * for XML and for the cache. Only the cache form asks `isLeftOutOfCache` first, and leaving a
 * property out counts as success.
 */
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicProperty.h"

#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "platform/knowledge/QAVHwoPropertiesKeysPrivate.h"

HRESULT NyxDicProperty::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicElement::listXMLAttributes(attributes); FAILED(rc)) return rc;
  addUnderUnsafeRule(attributes, "Value", _value);
  return S_OK;
}

HRESULT NyxDicProperty::writeXML(NyxDicTagWriter& writer) const { return writeCacheElement(writer); }

HRESULT NyxDicProperty::writeCache(NyxDicTagWriter& writer) const {
  return isLeftOutOfCache() ? S_OK : writeCacheElement(writer);
}

bool NyxDicProperty::isLeftOutOfCache() const {
  const NyxDicObj* owner = getOwnedBy();
  // The kind of owner matters as much as the name: `RangeAsEnumName` is left out under a simple
  // type but written under a class. Without an owner the property is always written.
  switch (owner ? owner->kind() : WEMDicUNDEF) {
    case WEMDicCLASS: return name() == QAVHwoPropertiesKeysPrivate::InstantiationType;
    case WEMDicSIMPLE: return name() == kRangeAsEnumName || name() == kRangeAsEnumAuthorizedValues;
    default: return false;
  }
}
