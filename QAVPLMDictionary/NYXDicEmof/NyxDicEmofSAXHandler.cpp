#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofSAXHandler.h"

#include <utility>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofFactory.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofPackage.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxEmofDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"
#include "platform/xml/QAVSAXParseException.h"

namespace {

std::string_view valueIn(const QAVISAXAttributes_var& attributes, std::string_view name) {
  return attributes ? attributes->valueOf(name) : "";
}

void addProperties(NyxDicEmofElement& element, const QAVISAXAttributes_var& attributes) {
  if (!attributes) return;
  for (const auto& [name, value] : attributes->all()) element.addPropertyValue(name, value);
}

}  // namespace

HRESULT NyxDicEmofSAXHandler::StartDocument() {
  // A document that did not fail has been read to its end.
  settlePackages();
  _currentElements.clear();
  _failure.clear();
  return S_OK;
}

HRESULT NyxDicEmofSAXHandler::SetDocumentLocator(const QAVISAXLocator_var& locator) {
  _locator = locator;
  return S_OK;
}

HRESULT NyxDicEmofSAXHandler::Error(QAVSAXParseException* exception) { return FatalError(exception); }

HRESULT NyxDicEmofSAXHandler::FatalError(QAVSAXParseException* exception) {
  if (!exception) return fail(NyxDicTracer::location(_locator));
  return fail(
      exception->GetMessage() + " " +
      NyxDicTracer::location(exception->GetSystemId(), exception->GetLineNumber(), exception->GetColumnNumber()));
}

HRESULT NyxDicEmofSAXHandler::fail(const QAVUnicodeString& failure) {
  if (_failure.empty()) _failure = failure;
  return E_FAIL;
}

void NyxDicEmofSAXHandler::settlePackages() {
  NyxEmofDictionary* dictionary = NyxEmofDictionary::getInstance();
  _currentPackage.reset();
  for (const auto& package : std::exchange(_packagesOfDocument, {})) {
    if (dictionary && package) dictionary->settlePackage(*package.get());
  }
}

void NyxDicEmofSAXHandler::withdrawPackages() {
  NyxEmofDictionary* dictionary = NyxEmofDictionary::getInstance();
  _currentPackage.reset();
  _currentElements.clear();
  // The dictionary frees what no one else holds, so this handler hands over what it holds.
  for (auto& package : std::exchange(_packagesOfDocument, {})) {
    auto handedOver = QAVRef<NyxDicEmofPackage>::retain(package.get());
    package.reset();
    if (dictionary && handedOver) dictionary->withdrawPackage(std::move(handedOver));
  }
}

HRESULT NyxDicEmofSAXHandler::StartElement(const QAVUnicodeString&, const QAVUnicodeString& localName,
                                           const QAVUnicodeString&, const QAVISAXAttributes_var& attributes) {
  NyxDicEmofElement* element = nullptr;
  HRESULT rc = S_OK;
  if (_currentElements.empty()) {
    rc = ProcessEmofPackage(localName, attributes, &element);
  } else if (valueIn(attributes, "href").empty()) {
    rc = ProcessEmofElement(localName, attributes, &element);
  } else {
    rc = ProcessHref(localName, attributes);
  }
  if (FAILED(rc)) {
    NYX_ERROR("Failed!");
    fail("Element '" + localName + "' was refused " + NyxDicTracer::location(_locator));
  }
  _currentElements.emplace_back(element);
  return rc;
}

HRESULT NyxDicEmofSAXHandler::EndElement(const QAVUnicodeString&, const QAVUnicodeString&, const QAVUnicodeString&) {
  if (!_currentElements.empty()) _currentElements.pop_back();
  return S_OK;
}

HRESULT NyxDicEmofSAXHandler::ProcessEmofPackage(const QAVUnicodeString& localName,
                                                 const QAVISAXAttributes_var& attributes,
                                                 NyxDicEmofElement** newElement) {
  _currentPackage.reset();
  const QAVRef<NyxDicEmofElement> root = NyxDicEmofFactory::createWithCurrent(localName);
  if (!root) return NYX_ERROR("NyxDicEmofFactory::getInstance()->create('" << localName << "') failed!");
  auto* package = nyx_element_cast<NyxDicEmofPackage>(root.get());
  if (!package) return NYX_ERROR("The root element '" << localName << "' is not a behaviour package");

  addProperties(*package, attributes);
  NyxEmofDictionary* dictionary = NyxEmofDictionary::getInstance();
  if (!dictionary)
    return NYX_ERROR("NyxEmofDictionary::getInstance() failed to recover the instance of the dictionary");
  dictionary->addPackage(*package);
  _currentPackage = _packagesOfDocument.emplace_back(package);
  if (newElement) *newElement = package;
  return S_OK;
}

HRESULT NyxDicEmofSAXHandler::ProcessEmofElement(const QAVUnicodeString& localName,
                                                 const QAVISAXAttributes_var& attributes,
                                                 NyxDicEmofElement** newElement) {
  if (!newElement) return NYX_ERROR(" Invalid Input parameter: newElement is NULL");
  if (*newElement) return NYX_ERROR(" Invalid Input parameter: *newElement is NOT NULL");
  NyxDicEmofElement* parent = enclosingElement();
  if (!parent) return NYX_ERROR(" Could not retrieve the current Element from internal stack _currentElements");

  NyxDicEmofElement* element = nullptr;
  if (const HRESULT rc = parent->createPropertyElement(localName, element, ""); FAILED(rc)) {
    NYX_ERROR("NyxDicEmofElement::createPropertyElement failed: could not create the new " << localName);
    return rc;
  }
  addProperties(*element, attributes);
  if (localName == "Procedure" && element->id().IsNull()) element->addPropertyValue("id", valueIn(attributes, "Name"));
  if (_currentPackage && !element->id().IsNull()) _currentPackage->registerElementWithID(element);
  *newElement = element;
  return S_OK;
}

HRESULT NyxDicEmofSAXHandler::ProcessHref(const QAVUnicodeString& localName, const QAVISAXAttributes_var& attributes) {
  QAVUnicodeString href(valueIn(attributes, "href"));
  if (_currentPackage && href.view().find('#') == std::string_view::npos) {
    href = _currentPackage->getFileName() + "#" + href;
  }
  if (NyxDicEmofElement* parent = enclosingElement()) {
    parent->addPendingHypertextReference(href, localName);
  } else {
    NYX_ERROR(" Could not retrieve the current Element from the Stack");
  }
  return S_OK;
}

NyxDicEmofElement* NyxDicEmofSAXHandler::enclosingElement() const {
  return _currentElements.empty() ? nullptr : _currentElements.back().get();
}
