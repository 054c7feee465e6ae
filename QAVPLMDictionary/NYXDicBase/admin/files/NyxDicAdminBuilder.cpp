#include "QAVPLMDictionary/NYXDicBase/admin/files/NyxDicAdminBuilder.h"

#include "QAVPLMDictionary/NYXDicBase/admin/AdminTags.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDomain.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminEnvironment.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminLocalSite.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminProject.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/xml/QAVISAXAttributes.h"

namespace {

/// The attributes of an element that creates an object: its name, its oid, and the properties that the others are.
class SAXValueMapper {
 public:
  SAXValueMapper(WEMDicADMINTYPE type, const QAVISAXAttributes& attributes)
      : name(attributes.valueOf("Name")), oid(attributes.valueOf("Oid")), _type(type), _attributes(attributes) {}

  /// Stops at the first property that fails.
  HRESULT MapProperty(NyxDicAdminObj& object) const {
    for (const auto& [property, value] : _attributes.all()) {
      if (property == "Name" || property == "Oid") continue;
      if (FAILED(object.setProperty(property, value))) return NYX_ERROR(" Failed to process element " << label());
    }
    return S_OK;
  }

  QAVUnicodeString label() const { return QAVUnicodeString(kAdminTags[_type]) + " " + name + " [" + oid + "]"; }

  const QAVUnicodeString name;
  const QAVUnicodeString oid;

 private:
  const WEMDicADMINTYPE _type;
  const QAVISAXAttributes& _attributes;
};

/// Has `owner` create the element's object, which then becomes the `current` one of its kind.
template <class Owner, class Object>
HRESULT buildObject(const QAVISAXAttributes& attributes, Owner* owner,
                    HRESULT (Owner::*create)(const QAVUnicodeString&, const QAVUnicodeString&, Object**),
                    NyxDicAdminLink<Object>* current = nullptr) {
  constexpr const char* lineEnd =
      Object::kType == WEMDicADMINTYPE_DOMAIN || Object::kType == WEMDicADMINTYPE_DATARDB ? "" : ".";
  const SAXValueMapper element(Object::kType, attributes);
  if (!owner) return NYX_ERROR(" Null pointer. Cannot create" << element.label() << lineEnd);
  Object* object = nullptr;
  if (FAILED((owner->*create)(element.name, element.oid, &object)))
    return NYX_ERROR(" Could not create " << element.label() << lineEnd);
  const HRESULT rc = element.MapProperty(*object);
  if (SUCCEEDED(rc) && current) *current = object;
  return rc;
}

HRESULT addStoreOid(WEMDicADMINTYPE type, const QAVISAXAttributes& attributes, NyxDicAdminEnvironmentDomain* owner) {
  const QAVUnicodeString oid(attributes.valueOf("DataDomain"));
  if (!owner) return NYX_ERROR(" Null pointer. Cannot process " << kAdminTags[type] << " " << oid << ".");
  const HRESULT rc = type == WEMDicADMINTYPE_ENVIRONMENT_DOMAIN_AUTHORING ? owner->addAuthoringDataRdbOid(oid)
                                                                          : owner->addUsableDataRdbOid(oid);
  return SUCCEEDED(rc) ? rc : NYX_ERROR(" Could not add " << kAdminTags[type] << " " << oid << ".");
}

}  // namespace

HRESULT NyxDicAdminBuilder::process(WEMDicADMINTYPE type, const QAVISAXAttributes& attributes) {
  switch (type) {
    case WEMDicADMINTYPE_PROJECT:
      return buildObject(attributes, &_dictionary, &NyxDictionary::createAdminProject, &_project);
    case WEMDicADMINTYPE_DATARDB: return buildObject(attributes, _project.get(), &NyxDicAdminProject::createDataRdb);
    case WEMDicADMINTYPE_DOMAIN:
      return buildObject(attributes, &_dictionary, &NyxDictionary::createAdminDomain, &_domain);
    case WEMDicADMINTYPE_BUSINESSDOMAIN:
      return buildObject(attributes, _domain.get(), &NyxDicAdminDomain::createBusinessDomain);
    case WEMDicADMINTYPE_ENVIRONMENT:
      return buildObject(attributes, &_dictionary, &NyxDictionary::createAdminEnvironment, &_environment);
    case WEMDicADMINTYPE_ENVIRONMENT_DOMAIN:
      return buildObject(attributes, _environment.get(), &NyxDicAdminEnvironment::createEnvironmentDomain,
                         &_environmentDomain);
    case WEMDicADMINTYPE_ENVIRONMENT_DOMAIN_AUTHORING:
    case WEMDicADMINTYPE_ENVIRONMENT_DOMAIN_USABLE: return addStoreOid(type, attributes, _environmentDomain.get());
    case WEMDicADMINTYPE_LOCALSITE: return buildObject(attributes, &_dictionary, &NyxDictionary::createAdminLocalSite);
    default: return S_OK;
  }
}
