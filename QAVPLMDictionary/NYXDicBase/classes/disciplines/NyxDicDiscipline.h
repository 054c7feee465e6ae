#pragma once

#include <cstdint>
#include <optional>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLinkList.h"

class NyxDicGenericClass;
class NyxDicMethod;
class NyxDicProcedure;
class NyxDicProcedureForUsage;
class NyxDikMethod;

/// Behaviour that applies to the classes named by "TypeNames". It answers `WEMIDicDiscipline`.
///
/// Those classes need not be loaded: the discipline waits for them, and waits again for one that is removed. A
/// discipline can be made into a type (`createAsClass`), and a type into a discipline (`createAsDiscipline`).
class NyxDicDiscipline : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicDiscipline, NyxDicElement);

 public:
  NyxDicDiscipline() : NyxDicElement(WEMDicDISCIPLINE) {}

  // ---- Declaration, writing and removal -----------------------------------------------------------------------------

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  /// "IsCusto" and "OBRExposition" are never written.
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  bool hasNestedDeclarations() const override { return !properties().empty() || !_Methods.empty(); }
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;

  /// Reports a name that a class has too, and fails for a discipline that is exposed further than its package.
  HRESULT CheckIntegrity();

  // ---- Flags --------------------------------------------------------------------------------------------------------

  /// True when the discipline is to become a sub class of its class, false when an extension of it.
  HRESULT GetCreationMode(unsigned char& asSubClass) const;
  HRESULT SetCreationMode(unsigned char asSubClass);
  HRESULT GetIsCustoDiscipline(unsigned char& isCusto) const;
  HRESULT SetIsCustoDiscipline(unsigned char isCusto);

  HRESULT GetCustomerExposition(WEMDicCUSTOMEREXPOSITION* exposition) const;
  HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition);
  /// `S_FALSE` when no exposition is declared. Fails for "ProgrammerOnly", which only a class can pass on to it.
  HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& isExposed) const override;
  HRESULT SetOBRExposition(WEMDicOBREXPOSITION exposition);
  /// `S_OK` at level L1, else `S_FALSE`.
  HRESULT hasQXML5Exposure() const { return _OBRExposition == WEMDicOBREXPOSITION_L1 ? S_OK : S_FALSE; }

  // ---- Its classes --------------------------------------------------------------------------------------------------

  /// Declares the names of a list. `S_FALSE` when one of them was declared already, as from the other two forms.
  HRESULT AddClass(const QAVUnicodeString& classNames);
  /// The older form, for one name.
  HRESULT AddClass(const QAVString& className);
  /// Declares the name and binds the class. Unlike a class bound by name, this one does not list the discipline.
  HRESULT AddClass(NyxDicGenericClass* type);

  /// Answers from the declared names, loaded or not.
  HRESULT IsClassInDiscipline(const QAVString* className, unsigned char& isIn) const;
  /// Appends the classes that are loaded; `E_FAIL` when none is.
  HRESULT GetClasses(QAVListPtrIUnknown* classes);
  /// The same for the classes of the library, in the order in which they were bound.
  std::vector<NyxDicGenericClass*> resolvedClasses();

  /// Binds the declared names that are loaded, and loads nothing. `S_FALSE` while a name is left; it is looked up again
  /// only after a class has been registered.
  HRESULT solvePendingReferences();
  HRESULT solveTypeNames();
  /// Told by one of its classes when that is being removed.
  void awaitClassAgain();

  // ---- Discipline and type ------------------------------------------------------------------------------------------

  /// Creates a sub class or an extension of its only class, in the package of that class, with the name, exposition and
  /// properties of the discipline. What was created before a failure stays.
  HRESULT createAsClass();

  /// Records the class or extension that the discipline was made from.
  HRESULT setFromClass(NyxDicGenericClass* origin);
  NyxDicGenericClass* fromClass() const;
  bool isFromClass() const { return static_cast<bool>(_fromClass); }
  bool isMadeFromNamesake() const override { return isFromClass(); }

  // ---- Methods ------------------------------------------------------------------------------------------------------
  // The methods that a package declares in a discipline are kept and written, but the lookups read only those of the
  // older form, which a host adds.

  HRESULT createMethod(NyxDikMethod** created);
  HRESULT addMethod(NyxDicMethod& method);
  std::vector<NyxDicMethod*> behaviourMethods() const;
  /// The procedure of an entry of one of those, without a reference: the discipline keeps any that is made on the spot.
  HRESULT getUsedProcedure(NyxDicProcedureForUsage& forUsage, NyxDicProcedure*& procedure);

  /// A discipline that was made from a class answers as that class. `*procedure` must be null, and stays so when
  /// nothing is found, which is no failure.
  HRESULT getProcedureForMethodUsage(const QAVString& methodType, const QAVString& usage, NyxDicProcedure** procedure);
  HRESULT getProcedureForMethodUsage(const QAVString& methodType, const QAVString& usage, WEMIDicProcedure** procedure);
  /// For the method type "ExportScope".
  HRESULT getProcedureForMethodUsage(const QAVString& usage, WEMIDicProcedure** procedure);
  /// For the empty usage, which any usage matches.
  HRESULT getProcedureForMethodType(const QAVString& methodType, WEMIDicProcedure** procedure);
  HRESULT supportMethodType(const QAVString& methodType, unsigned char& isSupported);

 protected:
  void collectChildLists(Lists& lists) override;

 private:
  HRESULT readTag(std::string_view tag, std::string_view value);
  QAVUnicodeString typeNames() const;
  HRESULT checkExposition() const;

  HRESULT declareClass(std::string_view className);
  HRESULT createTypeOver(NyxDicGenericClass& base, NyxDicGenericClass*& created) const;
  HRESULT copyPropertiesTo(NyxDicGenericClass& type) const;

  NyxDicLinkList<NyxDicGenericClass> _RESOLVEDCLASSES;
  NyxOrderedSet<NyxDicIdentificator> _CLASSNAMES;
  /// The registry's `classGeneration` when a declared name was last found missing.
  std::optional<std::uint32_t> _missedAtGeneration;
  NyxHashList _Methods;
  std::vector<NyxDicLink<NyxDicMethod>> _BehaviourMethods;
  NyxOrderedMap<NyxDicLink<NyxDicProcedureForUsage>, NyxDicLink<NyxDicProcedure>> _localProcedures;
  NyxDicLink<NyxDicGenericClass> _fromClass;

  bool _IsCusto = false;
  bool _CreationMode = true;
  WEMDicOBREXPOSITION _OBRExposition = WEMDicOBREXPOSITION_UNDEF;
  WEMDicCUSTOMEREXPOSITION _CustomerExposition = WEMDicCUSTOMEREXPOSITION_UNDEF;
};
