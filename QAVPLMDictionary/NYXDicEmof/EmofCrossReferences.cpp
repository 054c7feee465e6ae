// How the elements of behaviour files record their cross references and bind them.

#include <utility>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofPackage.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxEmofDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

// Takes a link apart once, since the search and its error messages need the same texts.
struct LinkParts {
  explicit LinkParts(const NyxDicXLink& link) {
    link.getHref(href);
    link.getFileName(fileName);
    link.getFileType(fileType);
    link.getId(id);
  }

  QAVUnicodeString href;
  QAVUnicodeString fileName;
  QAVUnicodeString fileType;
  QAVUnicodeString id;
};

// Judges success by `target` and not by the result of `getElementByID`, so `target` must be null
// on entry; `bindReference` sees to that.
template <class Package>
HRESULT findTargetIn(const Package& package, const LinkParts& link, const char* className, NyxDicEmofElement*& target) {
  package.getElementByID(QAVString(link.id.view()), &target);
  if (target) return S_OK;
  return NYX_ERROR(className << "['" << link.fileName << "']::getElementByID('" << link.id
                             << "') did not find any element (url='" << link.href << "')");
}

HRESULT findInMetadataPackage(const LinkParts& link, NyxDicEmofElement*& target) {
  // Metadata packages belong to the parent dictionary, not to the behaviour dictionary that queues
  // the references.
  NyxDictionary* dictionary = NyxEmofDictionary::getParentDictionary();
  if (!dictionary) return NYX_ERROR("NyxEmofDictionary::getParentDictionary() failed !");
  const NyxDicPackage* package = dictionary->getPackage(link.fileName);
  if (!package) return NYX_ERROR("Package '" << link.fileName << "' was not found for href='" << link.href << "'");
  return findTargetIn(*package, link, "NyxDicPackage", target);
}

HRESULT findInBehaviourPackage(const LinkParts& link, NyxDicEmofElement*& target) {
  NyxEmofDictionary* dictionary = NyxEmofDictionary::getInstance();
  if (!dictionary) return NYX_ERROR("NyxEmofDictionary::getInstance() failed !");
  NyxDicEmofPackage* package = nullptr;
  if (FAILED(dictionary->getPackage(link.fileName, package))) {
    NYX_ERROR("BehavePackage '" << link.fileName << "' was not found (url='" << link.href << "')");
    NYX_CALL_STACK();
    return E_FAIL;
  }
  return findTargetIn(*package, link, "NyxDicEmofPackage", target);
}

}  // namespace

HRESULT NyxDicEmofElement::addPendingHypertextReference(const QAVUnicodeString& href,
                                                        const QAVUnicodeString& propertyName) {
  NyxEmofDictionary* dictionary = NyxEmofDictionary::getInstance();
  if (!dictionary) return NYX_ERROR("NyxEmofDictionary::getInstance() failed !");
  // The reference is stored before the element is queued, so the dictionary finds it when it comes
  // to solve. Without a dictionary nothing is recorded.
  _pendingReferences.push_back({propertyName, NyxDicXLink(href)});
  return dictionary->addElementWithHrefToSolve(this);
}

HRESULT NyxDicEmofElement::solvePendingHypertextReferences() {
  // A reference can load a metadata package, whose resolution comes back here.
  if (std::exchange(_isSolving, true)) return S_OK;
  // With references A, B and C of which B fails, A is bound and erased, B and C stay for a later
  // call, and the result is a failure. `S_FALSE` counts as success here, so a link that
  // `bindReference` skips is erased too.
  auto next = _pendingReferences.begin();
  while (next != _pendingReferences.end() && SUCCEEDED(bindReference(*next))) ++next;
  _pendingReferences.erase(_pendingReferences.begin(), next);
  // Left set, this flag would make later calls return `S_OK` without binding anything.
  _isSolving = false;
  return _pendingReferences.empty() ? S_OK : NYX_ERROR("Failed to process '" << getXNLSTag() << "'");
}

// Chooses the dictionary by the file type of the link: "metadata" goes to the parent dictionary,
// "proc" and "meth" to the behaviour dictionary. Another type is passed over without an error
// line.
HRESULT NyxDicEmofElement::bindReference(const NyxDicXLinkProperty& reference) {
  const LinkParts link(reference.link);
  const bool isMetadata = link.fileType == "metadata";
  if (!isMetadata && link.fileType != "proc" && link.fileType != "meth") return S_FALSE;

  NyxDicEmofElement* target = nullptr;
  if (FAILED(isMetadata ? findInMetadataPackage(link, target) : findInBehaviourPackage(link, target))) return E_FAIL;
  // A contained value would make this element claim ownership of the target, which belongs to the
  // package where it was found.
  return addPropertyValue(reference.propertyName, target, /*isContained=*/false);
}
