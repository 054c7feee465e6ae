#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"
#include "platform/xml/QAVISAXLocator.h"
#include "platform/xml/QAVSAXDefaultHandler.h"

class NyxDicEmofElement;
class NyxDicEmofPackage;

/// Turns behaviour files into packages of the behaviour dictionary. It needs only the start and end tags of a package,
/// so the handler of a stream can pass it those. An attribute that an element refuses does not fail the element.
class NyxDicEmofSAXHandler : public QAVSAXDefaultHandler {
  QAV_DECLARE_CLASS(NyxDicEmofSAXHandler, QAVSAXDefaultHandler);

 public:
  /// Forgets whatever a document that broke off has left open.
  HRESULT StartDocument() override;
  HRESULT StartElement(const QAVUnicodeString& uri, const QAVUnicodeString& localName,
                       const QAVUnicodeString& qualifiedName, const QAVISAXAttributes_var& attributes) override;
  HRESULT EndElement(const QAVUnicodeString& uri, const QAVUnicodeString& localName,
                     const QAVUnicodeString& qualifiedName) override;
  HRESULT SetDocumentLocator(const QAVISAXLocator_var& locator) override;
  HRESULT Error(QAVSAXParseException* exception) override;
  HRESULT FatalError(QAVSAXParseException* exception) override;

  /// What stopped the latest document, and where: "<message> location='<file> [line:<n>;column:<m>]'". Empty while
  /// nothing has.
  const QAVUnicodeString& failure() const { return _failure; }

  /// Has the enclosing element create one for the tag. `*newElement` must be null.
  virtual HRESULT ProcessEmofElement(const QAVUnicodeString& localName, const QAVISAXAttributes_var& attributes,
                                     NyxDicEmofElement** newElement);
  /// Creates the package, which replaces any other of its name at once: it stays even if the rest does not read.
  virtual HRESULT ProcessEmofPackage(const QAVUnicodeString& localName, const QAVISAXAttributes_var& attributes,
                                     NyxDicEmofElement** newElement);
  /// Gives the enclosing element a reference. One without "#" names an element of the current package.
  virtual HRESULT ProcessHref(const QAVUnicodeString& localName, const QAVISAXAttributes_var& attributes);

  /// Tells the dictionary that the packages of the latest document are there to stay; see
  /// `NyxEmofDictionary::settlePackage`.
  void settlePackages();
  /// Takes the packages of the latest document out of the dictionary again; see `NyxEmofDictionary::withdrawPackage`.
  void withdrawPackages();

 private:
  NyxDicEmofElement* enclosingElement() const;
  /// Keeps the first failure of a document.
  HRESULT fail(const QAVUnicodeString& failure);

  std::vector<NyxDicLink<NyxDicEmofPackage>> _packagesOfDocument;
  NyxDicLink<NyxDicEmofPackage> _currentPackage;
  /// One entry for each open tag; null for a reference and for an element that failed.
  std::vector<NyxDicLink<NyxDicEmofElement>> _currentElements;
  QAVISAXLocator_var _locator;
  QAVUnicodeString _failure;
};
