// How packages publish their types to the knowledge library.

#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/knowledge/QAVKnowledge.h"

namespace {

/// Null after a failure, which leaves an extension that was created in the package.
NyxDicExtension* createChapter(NyxDicPackage& package, const QAVUnicodeString& name, const QAVUnicodeString& superName,
                               const QAVListValQAVAttributeInfos& attributes) {
  NyxDictionary* dictionary = package.dictionary();
  if (!dictionary) return nullptr;
  // Both names are checked before anything is created, so a taken name or a missing super leaves
  // the package unchanged.
  if (const NyxDicExtension* existing = dictionary->getExtension(name, true, false)) {
    NYX_ERROR("Extension '" << name << "' already exists as '" << existing->GetXNLSTag() << "'");
    return nullptr;
  }
  const NyxDicExtension* super = dictionary->getExtension(superName, true, false);
  if (!super) {
    NYX_ERROR("Extension '" << superName << "' does not exist");
    return nullptr;
  }

  const QAVString chapterName(name.view());
  NyxDicExtension* chapter = nullptr;
  if (FAILED(package.createExtension(&chapterName, nullptr, &chapter))) {
    NYX_ERROR("Failed to create Extension '" << name << "' in  '" << package.GetXNLSTag() << "'");
    return nullptr;
  }
  // Traces the call that failed and gives the null that ends `createChapter`.
  const auto refuse = [&](const QAVUnicodeString& call) {
    NYX_ERROR(call << " failed for Extension '" << name << "'");
    return nullptr;
  };
  if (FAILED(chapter->setSuperClass(super))) return refuse("setSuperClass('" + superName + "')");
  chapter->SetCustomerExposition(WEMDicCUSTOMEREXPOSITION_PROGRAMMER);
  if (FAILED(
          chapter->setAttribute(QAVHwoPropertiesKeysPrivate::Searchable, QAVHwoPropertiesKeysPrivate::Value_false))) {
    return refuse("setAttribute('" + superName + "')");
  }
  if (FAILED(chapter->EnrichExtensionModelingAChapter(attributes))) {
    return refuse("EnrichExtensionModelingAChapter(iListFilteredAtt)");
  }
  return chapter;
}

}  // namespace

// A null type is passed over; the result is `S_OK` either way.
HRESULT NyxDicPackage::AddInJyrDico(const QAVIType_var& type, unsigned char isListed) {
  if (type) _publication.publish(*this, type, isListed);
  return S_OK;
}

void NyxDicPackage::childRenamed(const NyxDicObj& child) {
  // The type dictionary finds types by name, so a renamed type has to be filed again. A child that
  // gives a null type handle is passed over.
  if (const QAVIType_var type = &child) QAVGlobalFunctions::GetTypeDictionary()->RefileType(type);
}

// Creates the extension, then publishes it as listed. `type` is null when no extension could be
// made: an empty name gives `E_INVALIDARG`, a creation that fails gives `E_FAIL`, and both end
// with the error that names the two extensions.
HRESULT NyxDicPackage::CreateCatalogExtension(const QAVUnicodeString& name, const QAVUnicodeString& superName,
                                              const QAVListValQAVAttributeInfos& attributes, QAVIType_var& type) {
  type = nullptr;
  const bool areNamesGiven = !name.empty() && !superName.empty();
  if (!areNamesGiven) NYX_ERROR("Invalid input arguments!");
  if (areNamesGiven) type = createChapter(*this, name, superName, attributes);
  if (type) return AddInJyrDico(type, true);
  NYX_ERROR("Could not create Extension '" << name << "' as sub Extension of '" << superName << "'");
  return areNamesGiven ? E_FAIL : E_INVALIDARG;
}

HRESULT NyxDictionary::ReloadJyrDictionary() {
  // Publication runs over all the packages before any hierarchy is traced, so the trace shows the
  // super types as they stand after the whole reload.
  for (NyxDicPackage* package : packages().as<NyxDicPackage>()) package->PublishInJyr(true);
  // The hierarchy texts are built only for the trace, so the walk over the classes is skipped when
  // the detail level is off.
  if (!NYX_IS_TRACED(NyxDicTrace::kDetailLevel)) return S_OK;
  for (const NyxDicPackage* package : packages().as<NyxDicPackage>()) {
    for (NyxDicObj* type : package->children().genericClasses()) {
      NYX_TRACE(3, nyx_element_cast<NyxDicGenericClass>(type)->getKnowledgeSuperTypeHierarchyAsString());
    }
  }
  return S_OK;
}
