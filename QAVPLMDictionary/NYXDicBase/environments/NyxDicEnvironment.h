#pragma once

#include <memory>

#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicEnvironment_ABC.h"
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicNameSet.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/WEMDicADMINTYPE.h"
#include "platform/component/QAVBaseUnknown_WR.h"

class NyxDictionary;

/// An environment of factory mode: the packages that a kind of user may use, and those that it may author. It holds
/// names only, so its packages need not be loaded. Answers `WEMIDicEnvironment`.
///
/// A caller may hold it longer than the dictionary lives; what needs the dictionary then fails.
class NyxDicEnvironment final : public QAVBaseUnknown, public NyxDicEnvironment_ABC {
  QAV_DECLARE_CLASS(NyxDicEnvironment, QAVBaseUnknown);

  using Names = QAVListValQAVUnicodeString;

  /// Its sets number their names in `names`, which the other environments of the dictionary share.
  NyxDicEnvironment(const NyxDictionary& owner, QAVUnicodeString name, const std::shared_ptr<NyxDicNameNumbers>& names);

  WEMDicADMINTYPE Type() const { return WEMDicADMINTYPE_ENVIRONMENT; }
  const QAVUnicodeString& getEnvironmentName() const { return _name; }
  HRESULT GetName(QAVUnicodeString& name) const;

  /// Replace the list: in order of addition, but `SiteData::kLeadingPackage` first. With no name to give they fail and
  /// leave the list alone.
  HRESULT GetUsablePackageNames(Names& names) const;
  HRESULT GetAuthoringPackageNames(Names& names) const;

  /// See `NyxDicModelers`.
  HRESULT GetUsablePackageNames(const QAVUnicodeString& modelerName, Names& names) const;
  HRESULT GetUsableClassNames(const QAVUnicodeString& modelerName, const QAVUnicodeString& coreTypeName,
                              Names& names) const;

  /// Fail for a package that the dictionary does not find, or whose modeler type does not fit.
  HRESULT AddPackage(const QAVUnicodeString& packageName, int isAuthoring);
  HRESULT AddCustoPackage(const QAVUnicodeString& packageName, int isAuthoring);

  /// Each adds to one list only, and asks nothing about the package.
  void addUsable(const NyxDicIdentificator& packageName);
  void addAuthoring(const NyxDicIdentificator& packageName);
  void addPackage(const NyxDicIdentificator& packageName, bool isAuthoring) override;

  void serialize(QAVOmxTextStream& stream) const override;

 private:
  NyxDictionary* owner() const;

  const QAVBaseUnknown_WR _owner;
  const QAVUnicodeString _name;
  NyxDicNameSet _usable;
  NyxDicNameSet _authoring;
};
