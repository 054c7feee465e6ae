#pragma once

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"

/// What classes and extensions have in common. Both answer `WEMIDicClass`, so the operations that make sense for a
/// class only stand here with the answer that an extension gives.
class NyxDicClassOrExtension : public NyxDicGenericClass {
  QAV_DECLARE_CLASS(NyxDicClassOrExtension, NyxDicGenericClass);

 public:
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  /// Writes the children only, and never the methods: the concrete classes put their tags around them.
  HRESULT writeXML(NyxDicTagWriter& writer) const override;

  /// Fails when an own attribute is exposed further than the class. Also turns off "Newable" on a class that only
  /// programs may use.
  virtual HRESULT CheckPLMIntegrity();
  /// Checks the name, the exposition, the derivation and the own simple attributes. Every rule runs, and records its
  /// findings as check errors.
  virtual HRESULT checkBuildTime();
  /// Whether the property "lowobjectcount", own or inherited, is "Yes".
  unsigned char IsLowObjectCount() const;

  // ---- For classes only ---------------------------------------------------------------------------------------------

  virtual HRESULT GetCreateInstanceClass(WEMIDicClass_var&) { return E_FAIL; }
  virtual HRESULT GetCreateInstanceRelationClass(WEMIDicRelationClass_var&) { return E_FAIL; }
  virtual HRESULT GetInstance(unsigned char* isInstance) const { return answerNo(isInstance); }
  virtual HRESULT SetInstance(unsigned char) { return E_FAIL; }
  virtual HRESULT GetReference(WEMIDicClass**) const { return S_FALSE; }
  virtual HRESULT SetReference(const WEMIDicClass*) { return E_FAIL; }
  virtual HRESULT GetExtensible(unsigned char* isExtensible) const { return answerNo(isExtensible); }
  virtual unsigned char IsStructuredConnection() const { return false; }
  virtual HRESULT GetPublicResourceURI(QAVUnicodeString&) const { return E_FAIL; }

  virtual HRESULT CreateRelationship(const QAVString*, const QAVDbBinary*, WEMIDicRelationship**) { return E_FAIL; }
  virtual HRESULT GetClassElement(const QAVString*, WEMIDicElement**) const { return E_FAIL; }
  virtual HRESULT RemoveElement(const QAVString*) { return E_FAIL; }
  virtual HRESULT GetServices(QAVListPtrWEMIDicService&, unsigned char) const { return E_FAIL; }
  virtual HRESULT GetListOfSecuredElement(QAVListPtrIUnknown&, unsigned char) const { return E_FAIL; }

  virtual HRESULT HasIdentifierSet(unsigned char* hasOne) { return answerNo(hasOne); }
  virtual HRESULT GetIdentifierSet(WEMIDicIdentifierSet**) const { return E_FAIL; }
  virtual HRESULT GetIdentifierSets(QAVListPtrIUnknown*) { return E_FAIL; }
  virtual HRESULT GetIdentifierSetAttributes(QAVListPtrIUnknown*) { return E_FAIL; }
  virtual HRESULT GetIdentifierSetAttributes(QAVListPtrNyxDicObj&) { return E_FAIL; }
  virtual HRESULT GetIdentifierSetAttributes(QAVListValWEMIDicSimple_var&) { return E_FAIL; }
  virtual HRESULT CreateIdentifierSet(const QAVString*, const QAVDbBinary*, WEMIDicIdentifierSet**) { return E_FAIL; }
  virtual HRESULT RemoveIdentifierSet() { return E_FAIL; }

 protected:
  using NyxDicGenericClass::NyxDicGenericClass;

 private:
  static HRESULT answerNo(unsigned char* answer) {
    if (answer) *answer = false;
    return S_OK;
  }

  HRESULT checkOBRExposition() const;
  void forbidNewForProgrammerOnly();
};
