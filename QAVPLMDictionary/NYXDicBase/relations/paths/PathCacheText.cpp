#include "QAVPLMDictionary/NYXDicBase/relations/paths/PathCacheText.h"

#include <utility>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicProperty.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"

namespace {

bool canStandBeside(const NyxDicXMLAttributes& attributes, std::string_view name) {
  // The reader would take these for the element's own, and might refuse the whole cache.
  if (name == "Uuid" || name == "SuperName" || name == "xmlns") return false;
  return NyxDicTagWriter::isName(name) && !attributes.contains(name);
}

}  // namespace

HRESULT writePathCacheText(NyxDicTagWriter& writer, std::string_view tag, const NyxDicGenericWithAttributes& element,
                           PropertyPlace (*placeOf)(const NyxDicProperty&)) {
  NyxDicXMLAttributes attributes;
  if (const HRESULT rc = element.listXMLAttributes(attributes); FAILED(rc)) return rc;
  writer.open(tag);
  attributes.writeTo(writer);

  std::vector<const NyxDicObj*> children;
  bool isFirstOnTag = true;
  for (const NyxDicProperty* property : element.properties().as<NyxDicProperty>()) {
    const PropertyPlace place = placeOf(*property);
    if (place == PropertyPlace::Omitted) continue;
    if (place == PropertyPlace::OnTag && canStandBeside(attributes, property->name().view())) {
      if (std::exchange(isFirstOnTag, false)) writer.raw("\n");
      writer.attribute(property->name().view(), property->getValue());
    } else {
      children.push_back(property);
    }
  }
  for (const NyxDicObj* attribute : element.ownAttributes()) children.push_back(attribute);

  const HRESULT rc = NyxDicObj::writeCacheOf(children, writer);
  const HRESULT closed = writer.close();
  return FAILED(rc) ? rc : closed;
}
