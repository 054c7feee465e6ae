#pragma once

#include <optional>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicModelerType.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/ElementEnumerations.h"
#include "platform/collections/QAVLists.h"
#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

class NyxDicPackage;
class NyxDicXMLAttributes;

/// What the root element of a package file says about the package, and how its XML attributes are read and listed.
/// The modeler type, which it also says, is kept by the package itself (see `NyxDicPackage::modelerType`).
struct NyxDicPackageDeclaration {
  QAVUnicodeString xmlNamespace;
  mutable QAVUnicodeString modelerName;  ///< Declared, or remembered by `getModelerName`.
  QAVUnicodeString belongsToModeler;
  QAVUnicodeString useProcedures;  ///< As declared.
  QAVUnicodeString fileExtension = "metadata";
  QAVUnicodeString versionReleaseLevel;
  WEMDicCUSTOMEREXPOSITION exposition = WEMDicCUSTOMEREXPOSITION_UNDEF;
  bool isExpositionImplied = false;  ///< It was not declared: `GetCustomerExposition` has supplied it.
  bool isIRPC = true;
  bool isXMLUnsafe = false;

  bool isCurrentModel() const { return xmlNamespace == kCurrentModelNamespace; }
  int modelVersion() const;
  /// The namespace that a file or cache of the package gives it: the declared one, else that of its modeler type.
  std::string_view writtenNamespace(NyxDicModelerType modelerType) const;
  /// Whether the package may name scope packages: only the older models take them. A package that declares no
  /// namespace is of the model that it is written in, that of its modeler type, so that a file or a cache of it reads
  /// as the first read did.
  bool takesScopes(NyxDicModelerType modelerType) const {
    return writtenNamespace(modelerType) != kCurrentModelNamespace;
  }

  /// Takes one XML attribute of `package`, and queues the packages that it names with the dictionary. No value for a
  /// tag that is not part of the declaration.
  std::optional<HRESULT> read(NyxDicPackage& package, std::string_view tag, std::string_view value);

  /// Gives an XML attribute back; `E_FAIL` for those that are not kept as text. No value for an unknown tag.
  std::optional<HRESULT> get(std::string_view tag, QAVUnicodeString& value) const;

  /// Adds the XML attributes. `prerequisites` are the names that "UseNames" must hold, in any order, repeated or not.
  void list(NyxDicXMLAttributes& attributes, std::string_view packageName, NyxDicModelerType modelerType,
            std::vector<QAVUnicodeString> prerequisites) const;

  /// Adds "UseScopes" with the names of the scope packages, in order, where the written namespace takes it (only the
  /// older models do). A file or a cache of the package holds it; `list`, and so `GetAllAttributes`, does not.
  void listScopes(NyxDicXMLAttributes& attributes, NyxDicModelerType modelerType,
                  const QAVListValQAVUnicodeString& scopes) const;

 private:
  HRESULT readUseNames(NyxDicPackage& package, std::string_view value);
  HRESULT readUseScopes(NyxDicPackage& package, std::string_view value) const;
  HRESULT readUseProcedures(NyxDicPackage& package, std::string_view value);
};
