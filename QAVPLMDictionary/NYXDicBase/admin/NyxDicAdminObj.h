#pragma once

#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/WEMDicADMINTYPE.h"
#include "platform/collections/QAVLists.h"
#include "platform/component/QAVBaseUnknown.h"

class NyxDicTagWriter;
class NyxDictionary;

/// The base of the objects that describe how a site organises its data:
///
///     project      owns  data stores          one per package
///     domain       owns  business domains     one per package; a domain is a modeler
///     environment  owns  environment domains  the stores of one domain that may be used, and authored
///
/// They are not dictionary elements. They refer to each other by oid, and `solvePendingReference` turns the oids into
/// links once a whole document has been read.
class NyxDicAdminObj : public QAVBaseUnknown {
  QAV_DECLARE_CLASS(NyxDicAdminObj, QAVBaseUnknown);

 public:
  WEMDicADMINTYPE Type() const { return _Type; }
  const QAVUnicodeString& getName() const { return _name; }
  const QAVUnicodeString& getOid() const { return _oid; }
  /// These fail when the text is empty.
  HRESULT GetName(QAVUnicodeString& name) const;
  HRESULT GetOid(QAVUnicodeString& oid) const;
  std::string_view getTag() const;
  /// "<tag> <name> [<oid>]", for messages.
  QAVUnicodeString WhatIsIt() const;

  /// The dictionary that the object is declared in; null once it has been removed.
  NyxDictionary* getDictionary() const { return _dictionary; }
  bool isNull() const { return !_dictionary; }

  /// A property that the object does not take gets an error line and `S_FALSE`, so that reading goes on.
  virtual HRESULT setProperty(std::string_view name, std::string_view value);
  /// Appends the oid, the name and the references; with `all`, also what a reader would ignore.
  HRESULT getAllAttributes(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values, bool all) const;
  /// Keeps the links that it could set when it fails. It may be called again.
  virtual HRESULT solvePendingReference();

  /// Hands out an environment as `WEMIDicEnvironment` and a domain as `WEMIDicModeler`. A type of 0 or less means the
  /// object's own.
  HRESULT bind_Interface(WEMDicADMINTYPE type, void** out);

  /// Writes the object with its children.
  HRESULT writeXML(NyxDicTagWriter& writer) const;
  HRESULT dumpAsXML(unsigned file, unsigned level) const;
  /// Single tags, for a caller that writes the children itself.
  HRESULT dumpAsXMLOpenTag(unsigned file, unsigned level) const;
  HRESULT dumpAsXMLOpenCloseTag(unsigned file, unsigned level) const;
  HRESULT dumpAsXMLCloseTag(unsigned file, unsigned level) const;

 protected:
  using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

  NyxDicAdminObj(WEMDicADMINTYPE type, const QAVUnicodeString& name, const QAVUnicodeString& oid)
      : _Type(type), _name(name), _oid(oid) {}

  /// What follows the oid and the name.
  virtual Attributes ownAttributes(bool /*all*/) const { return {}; }
  /// Unless this writes nothing at all, the element gets a close tag.
  virtual void writeContent(NyxDicTagWriter& writer) const;
  /// Called on removal, so that objects which refer to each other can be freed.
  virtual void dropLinks() {}

  /// The declared object of that class and oid, or null.
  template <class Object>
  Object* findByOid(const QAVUnicodeString& oid) const {
    return static_cast<Object*>(findByOid(Object::kType, oid));
  }
  /// Empty for null.
  static std::string_view oidOf(const NyxDicAdminObj* object) { return object ? object->_oid.view() : ""; }

 private:
  friend class NyxDicAdminRegistry;

  NyxDicAdminObj* findByOid(WEMDicADMINTYPE type, const QAVUnicodeString& oid) const;
  void writeOpenTag(NyxDicTagWriter& writer) const;

  const WEMDicADMINTYPE _Type;
  const QAVUnicodeString _name;
  const QAVUnicodeString _oid;
  NyxDictionary* _dictionary = nullptr;
};

/// A reference to another administration object. Reads as null once that is removed.
template <class Object>
using NyxDicAdminLink = NyxDicLink<Object, NyxDicAdminObj>;

/// The names of a list of administration objects, in its order.
template <class Objects>
QAVListValQAVUnicodeString adminNamesOf(const Objects& objects) {
  QAVListValQAVUnicodeString names;
  for (const NyxDicAdminObj* object : objects) names.Append(object->getName());
  return names;
}
