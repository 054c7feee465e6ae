#pragma once

#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicNameSet.h"
#include "platform/component/QAVBaseUnknown.h"

class NyxDictionary;

/// A modeler of factory mode: the root package that defines it, and the customization packages that extend it. It holds
/// names only, and keeps those of packages that are removed. Answers `WEMIDicModeler`.
class NyxDicModeler final : public QAVBaseUnknown {
  QAV_DECLARE_CLASS(NyxDicModeler, QAVBaseUnknown);

  explicit NyxDicModeler(NyxDicIdentificator rootPackageName) : _rootPackageName(std::move(rootPackageName)) {}

  HRESULT GetRootPackageName(QAVUnicodeString& name) const;
  void addPackage(const NyxDicIdentificator& packageName) { _packageNames.insert(packageName); }

  /// Appends those of its packages that are usable: the root, then the customizations.
  void getUsablePackageNames(const NyxDicNameSet& usable, QAVListValQAVUnicodeString& names) const;

  /// Appends the classes of its usable packages that are the core type or derive from it: those of the customizations,
  /// then those of the root. Fails for an unknown core type, and when the list stays empty.
  HRESULT getUsablesClasses(NyxDictionary& dictionary, const QAVUnicodeString& coreTypeName,
                            const NyxDicNameSet& usable, QAVListValQAVUnicodeString& names) const;

 private:
  const NyxDicIdentificator _rootPackageName;
  NyxOrderedSet<NyxDicIdentificator> _packageNames;
};
