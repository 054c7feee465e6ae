#pragma once

#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicModeler.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicNonCopyable.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"
#include "platform/component/QAVRef.h"

/// The modelers of a dictionary in factory mode, by exact name. A question about an unknown modeler fails silently.
class NyxDicModelers final : public NyxDicNonCopyable {
 public:
  using Names = QAVListValQAVUnicodeString;

  explicit NyxDicModelers(NyxDictionary& owner) : _owner(owner) {}

  /// Declares a modeler with its root package. The first root wins. A package's own name is best: the environments
  /// hold that text too, and a name of theirs is told from it by its address.
  void add(const QAVUnicodeString& modelerName, const NyxDicIdentificator& packageName);
  /// Order matters: a customization that comes before the root of its modeler is not recorded.
  void addCusto(const QAVUnicodeString& modelerName, const NyxDicIdentificator& packageName);
  void flush() { _modelers.clear(); }

  HRESULT getModeler(const QAVUnicodeString& modelerName, WEMIDicModeler** modeler) const;
  /// Appends, in order of declaration.
  void getModelerNames(Names& names) const;

  /// See `NyxDicModeler`.
  HRESULT getUsablePackageNames(const QAVUnicodeString& modelerName, const NyxDicNameSet& usable, Names& names) const;
  HRESULT getUsablesClasses(const QAVUnicodeString& modelerName, const QAVUnicodeString& coreTypeName,
                            const NyxDicNameSet& usable, Names& names) const;

 private:
  NyxDicModeler* find(const QAVUnicodeString& modelerName) const;

  NyxDictionary& _owner;
  NyxOrderedMap<QAVUnicodeString, QAVRef<NyxDicModeler>> _modelers;
};
