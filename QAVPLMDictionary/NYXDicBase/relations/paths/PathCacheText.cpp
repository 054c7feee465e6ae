#include "QAVPLMDictionary/NYXDicBase/relations/paths/PathCacheText.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"
#include "QAVPLMDictionary/NYXDicBase/elements/CustomerExposition.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicProperty.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"

namespace {

/// The tags that the reader takes for the identity or the base of any path or path type, and not for a property.
constexpr std::string_view kTagsOfTheBase[] = {"Name",      "Uuid",     "xmlns",
                                               "SuperName", "Abstract", kCustomerExpositionTag};

/// A property on the tag is read back as a property only when its name is a tag that nothing else takes.
bool canStandBeside(const NyxDicXMLAttributes& attributes, const NyxDicProperty& property) {
  const std::string_view name = property.name().view();
  return NyxDicTagWriter::isName(name) && !attributes.contains(name) && !std::ranges::count(kTagsOfTheBase, name);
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
    if (place == PropertyPlace::OnTag && canStandBeside(attributes, *property)) {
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
