#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicClassElement.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

class NyxDicAttribute;
class NyxDicClass;

/// The attributes, own or inherited, that together identify an object of a class. It answers `WEMIDicIdentifierSet`.
class NyxDicIdentifierSet : public NyxDicClassElement {
  QAV_DECLARE_CLASS(NyxDicIdentifierSet, NyxDicClassElement);

 public:
  NyxDicIdentifierSet() : NyxDicClassElement(WEMDicIDENTIFIERSET) {}

  // Members

  /// Also marks the attribute as belonging to an identifier set. `S_FALSE` when it is a member already.
  HRESULT addElement(NyxDicAttribute* attribute);
  HRESULT AddElement(const WEMIDicAttribute* attribute);
  /// Always fails.
  HRESULT RemoveElement(const WEMIDicAttribute* attribute);

  /// These append the members in order, without those that have been removed.
  HRESULT GetElements(QAVListPtrNyxDicObj& attributes) const;
  HRESULT GetElements(QAVListPtrIUnknown* attributes) const;
  HRESULT getAllAttributes(QAVListPtrNyxDicObj& attributes) const { return GetElements(attributes); }

  // After a load

  /// Replaces the members by the simple attributes that "IdentifierNames" names. Unlike `addElement` it marks none of
  /// them, and leaves a repeated one for `CheckIntegrity` to find.
  HRESULT solveIdentifierNames();
  /// Fails when the class is identified by one attribute twice.
  HRESULT CheckIntegrity();

  // Reading, writing and removal

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override { return writeCacheElement(writer, properties()); }
  HRESULT FlushAll() override;
  /// Its members, which its class may inherit from another package.
  bool hasLostLinks() const override;
  HRESULT bindLostLinks() override;

 private:
  NyxDicClass* owningClass() const;
  HRESULT findMembers();
  /// The attribute of the class that the name stands for, or null. In a customer's package, a former name of a system
  /// attribute is rewritten in `name` to the name it has now.
  NyxDicAttribute* findMember(NyxDicClass& owner, QAVUnicodeString& name) const;
  HRESULT checkNoRepeatedAttribute() const;

  QAVUnicodeString _IdentifierNames;
  std::vector<NyxDicLink<NyxDicAttribute>> _members;
};
