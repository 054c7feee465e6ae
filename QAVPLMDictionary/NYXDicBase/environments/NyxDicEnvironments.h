#pragma once

#include <memory>

#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicEnvironment.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicNonCopyable.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"
#include "platform/component/QAVRef.h"

class NyxDicPackage;

/// The environments of a dictionary in factory mode, by exact name.
class NyxDicEnvironments final : public NyxDicNonCopyable {
 public:
  explicit NyxDicEnvironments(const NyxDictionary& owner) : _owner(owner) {}

  /// The environment of that name, which is created when the name is new.
  NyxDicEnvironment& createEnvironment(const QAVUnicodeString& name);
  /// Fails when the name exists.
  HRESULT createEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment);
  /// Fails when the name does not exist. A caller that holds the environment can go on using it.
  HRESULT removeEnvironment(const QAVUnicodeString& name);
  void clear() {
    _environments.clear();
    _names = std::make_shared<NyxDicNameNumbers>();
  }

  NyxDicEnvironment* getEnvironment(const QAVUnicodeString& name) const;
  HRESULT getEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment) const;
  /// In order of creation, but `SiteData::kLeadingEnvironment` first.
  QAVListValQAVUnicodeString getEnvironmentNames() const;

  /// These create the environment at its first mention.
  void addUsable(const QAVUnicodeString& environmentName, const NyxDicIdentificator& packageName);
  void addAuthoring(const QAVUnicodeString& environmentName, const NyxDicIdentificator& packageName);

  /// Lets the package add itself to the environment of that name, if there is one.
  void complete(const QAVUnicodeString& environmentName, NyxDicPackage& package) const;
  /// The same for every environment.
  void completeAll(NyxDicPackage& package) const;

 private:
  const NyxDictionary& _owner;
  NyxOrderedMap<QAVUnicodeString, QAVRef<NyxDicEnvironment>> _environments;
  /// The package names of the environments, numbered once for all of them.
  std::shared_ptr<NyxDicNameNumbers> _names = std::make_shared<NyxDicNameNumbers>();
};
