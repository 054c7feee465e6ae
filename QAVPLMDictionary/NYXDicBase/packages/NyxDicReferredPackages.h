#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicModelerType.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"

class NyxDicAttribute;
class NyxDicGenericWithAttributes;
class NyxDicUniqueKey;

/// The packages that the declarations of one package refer to: those of its supers, of the types and targets of its
/// attributes, and of the classes that its keys name. They are what its "UseNames" ought to be.
class NyxDicReferredPackages {
 public:
  /// Examines the package. Looking for the class of a key may load other packages.
  explicit NyxDicReferredPackages(const NyxDicPackage& package);

  /// Customizations first, then deployment, top, abstract and core packages, each group in order of discovery. Packages
  /// of any other modeler type are left out.
  QAVListValQAVUnicodeString names() const;

 private:
  void examineClass(const NyxDicGenericWithAttributes& type);
  void examineAttribute(const NyxDicAttribute& attribute);
  void examineKey(NyxDicUniqueKey& key);
  void notePackageOf(const NyxDicObj* referred);

  const NyxDicPackage& _package;
  NyxOrderedMap<NyxDicIdentificator, NyxDicModelerType> _referred;
};
