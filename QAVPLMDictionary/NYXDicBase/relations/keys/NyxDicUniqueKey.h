#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

class NyxDicAttribute;
class NyxDicExtension;
class NyxDicGenericClass;

/// The attributes of a class or relation class, and perhaps of one extension of it, that identify an object. It answers
/// `WEMIDicUniqueKey`.
///
/// A key belongs to its package, which need not be that of its class. The class and the extension list it from the end
/// of the load until it is removed.
class NyxDicUniqueKey : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicUniqueKey, NyxDicElement);

 public:
  NyxDicUniqueKey() : NyxDicElement(WEMDicUNIQUEKEY) {}

  /// Binds the class, then the extension, which must extend that class or one above it. When only the extension fails,
  /// the class lists the key all the same.
  HRESULT solveClassName();
  /// Binds the attributes, looking in the class first. Those that are found stay when others are not.
  HRESULT solveAttributeNames();

  /// Both replace the list. The attributes come in the reverse of the declared order.
  HRESULT getUKAttributes(QAVListPtrNyxDicObj& attributes) const;
  HRESULT GetUKAttributes(QAVListValWEMIDicSimple_var& attributes) const;
  unsigned char IsIncludingComposer() const { return _isIncludingComposer; }

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  /// Gives the key's own XML attributes as declared. The constant form, which property lookups fall back on, does not
  /// know them.
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value);
  using NyxDicElement::getAttribute;
  /// Names only what is bound.
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

  using NyxDicElement::GetNLSTag;
  /// Succeeds even without an owner.
  HRESULT GetNLSTag(QAVUnicodeString& tag) const override;

  HRESULT writeCache(NyxDicTagWriter& writer) const override { return writeCacheElement(writer, properties()); }
  HRESULT FlushAll() override;
  /// Its class, its extension and its attributes, bound again together once all are loaded.
  bool hasLostLinks() const override;
  HRESULT bindLostLinks() override;

 private:
  HRESULT bindClass(NyxDictionary& dictionary);
  HRESULT bindExtension(NyxDictionary& dictionary);
  HRESULT reportMissingAttributes(const std::vector<QAVUnicodeString>& lastFirst) const;

  QAVUnicodeString _className;
  QAVUnicodeString _extensionName;
  QAVUnicodeString _attributeNames;
  NyxDicLink<NyxDicGenericClass> _class;
  NyxDicLink<NyxDicExtension> _extension;
  std::vector<NyxDicLink<NyxDicAttribute>> _attributes;
  bool _isIncludingComposer = false;
};
