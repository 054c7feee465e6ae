#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"
#include "platform/system/QAVDbBinary.h"

/// What every element of a package has: a name, a uuid, an owner, a label, properties and comments.
class WEMIDicElement : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(WEMIDicElement, QAVBaseUnknown, "{8A457492-5FCA-0000-0280-030BF0000000}");

  /// The element's kind.
  virtual WEMDicTYPE Type() = 0;
  /// The element's name.
  virtual HRESULT GetName(QAVString* name) const = 0;
  /// The package that holds the element; E_FAIL once the element is removed.
  virtual HRESULT GetPackage(WEMIDicPackage** package) = 0;
  /// The name of that package.
  virtual HRESULT GetPackageName(QAVString* name) = 0;
  /// The same, as a result.
  virtual QAVUnicodeString GetPackageName() = 0;
  /// The key of the label in the package's message catalogue.
  virtual HRESULT GetNLSTag(QAVUnicodeString& tag) const = 0;
  /// The translated label.
  virtual HRESULT GetNLSValue(QAVUnicodeString& label) = 0;
  /// The owner; S_FALSE when there is none. When it is a package, only query the handle for WEMIDicPackage.
  virtual HRESULT GetOwnedBy(WEMIDicElement_var& owner) const = 0;
  /// The XML attributes of the element's tag; `full` adds those that have their default value.
  virtual HRESULT GetAllAttributes(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                                   int full) const = 0;
  /// The value of a property, or else of the XML attribute of that name.
  virtual HRESULT getPropertyValue(const QAVUnicodeString& name, QAVUnicodeString& value,
                                   unsigned char withInherited) const = 0;
  /// All properties, as two parallel lists.
  virtual HRESULT getPropertyNamesAndValues(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                                            unsigned char withInherited) const = 0;
  /// Renames the element; E_FAIL when a sibling has that name.
  virtual HRESULT SetName(const QAVString* name) = 0;
  /// Always public.
  virtual HRESULT GetVisibility(WEMDicVISIBILITY* visibility) = 0;
  /// Withdrawn: warns and changes nothing.
  virtual HRESULT SetVisibility(WEMDicVISIBILITY visibility) = 0;
  /// Withdrawn: warns and answers S_FALSE.
  virtual HRESULT GetAlias(QAVUnicodeString* alias) = 0;
  /// The element's comment.
  virtual HRESULT GetComment(WEMIDicComment** comment) = 0;
  /// The element's comment for programmers.
  virtual HRESULT GetOBRComment(WEMIDicOBRComment** comment) = 0;
  /// An address, made of the package's name and the uuid, that WEMIDicMgr::GetElementByURL understands.
  virtual HRESULT GetURL(QAVDbBinary& url) = 0;
  /// The element's uuid.
  virtual HRESULT GetUuid(QAVDbBinary* uuid) const = 0;
  /// Makes the comment for programmers, in place of any earlier one.
  virtual HRESULT CreateOBRComment(WEMIDicOBRComment** created) = 0;
  /// Makes the comment, in place of any earlier one.
  virtual HRESULT CreateComment(WEMIDicComment** created) = 0;
  /// Changes the uuid; E_FAIL when another element has it.
  virtual HRESULT SetUuid(const QAVDbBinary* uuid) = 0;
  /// Withdrawn: warns and changes nothing.
  virtual HRESULT SetAlias(const QAVUnicodeString* alias) = 0;
};

inline constexpr const IID& IID_WEMIDicElement = WEMIDicElement::interfaceId;
