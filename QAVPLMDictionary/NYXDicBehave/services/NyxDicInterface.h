#pragma once

#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicServiceElement.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

class NyxDicClass;
class NyxDictionary;
class NyxDicService;

/// A named group of services that classes can implement. It answers `WEMIDicInterface`.
///
/// Package files give it its services. A super interface and attributes come from callers only.
class NyxDicInterface : public NyxDicServiceElement {
  QAV_DECLARE_CLASS(NyxDicInterface, NyxDicServiceElement);

 public:
  NyxDicInterface() : NyxDicServiceElement(WEMDicINTERFACE) {}

  // The super interface

  /// `S_FALSE`, and the output is untouched, when there is none.
  HRESULT GetSuperInterface(WEMIDicInterface** superInterface) const;

  /// Refuses a cycle, and a super that has another sub interface of this name. The former super then stays.
  HRESULT SetSuperInterface(const WEMIDicInterface* superInterface);

  // Services

  /// `E_FAIL` and null when there is one of that name.
  HRESULT createService(const QAVString* name, const QAVDbBinary* uuid, NyxDicService** created);
  HRESULT CreateService(const QAVString* name, const QAVDbBinary* uuid, WEMIDicService** created);

  /// The nearest service of that name. `*service` must be null.
  HRESULT GetService(const QAVString* name, WEMIDicService** service, unsigned char withInherited) const;

  /// Append the own services, then those of each super in turn; the first form passes over what the list holds already.
  /// The result tells of the last interface asked alone: `S_FALSE` when that one has no service.
  HRESULT GetServices(QAVListPtrNyxDicObj& services, unsigned char withInherited) const;
  HRESULT GetServices(QAVListPtrWEMIDicService& services, unsigned char withInherited) const;

  // Attributes and classes

  HRESULT CreateSimple(const QAVString* name, const QAVDbBinary* uuid, WEMIDicSimple** created);

  /// Appends the own attributes; `S_FALSE` when there is none.
  HRESULT GetAttributes(QAVListPtrWEMIDicAttribute& attributes) const;

  /// `S_FALSE` for a class that is known already.
  HRESULT AddImplementingClass(const NyxDicClass* implementer);

  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;
  /// Its super interface and its implementing classes, once a load brings back ones of their names.
  bool hasLostLinks() const override;
  HRESULT bindLostLinks() override;

 protected:
  Members exportedMembers() const override;
  void collectChildLists(Lists& lists) override;
  void collectForeignLists(Lists& lists) override;

 private:
  /// This interface and, on request, its supers from the nearest on.
  std::vector<const NyxDicInterface*> lineage(bool withSupers) const;
  bool isOrDerivesFrom(const NyxDicInterface& other) const;
  /// Refuses a cycle, and a super that has another sub interface of this name, and then leaves the former super.
  bool takeSuper(NyxDicInterface& super);
  void leaveSuper();
  /// False while a removed class has no namesake loaded.
  bool bindLostImplementers(const NyxDictionary& model);

  NyxDicLink<NyxDicInterface> _super;
  NyxHashList _subInterfaces;
  NyxHashList _services;
  NyxHashList _attributes;
  NyxOrderedSet<NyxDicLink<NyxDicClass>> _implementingClasses;
};
