#pragma once

#include "QAVPLMDictionary/NYXDicTools/NyxDicNonCopyable.h"
#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

class NyxDictionary;

namespace mqxml {
class NyxDicSubXML;
class NyxDicXML;
}  // namespace mqxml

/// Reads environment descriptions and package lists into a dictionary. Names of elements and attributes match in any
/// letter case, and other elements are ignored. What was loaded and registered before a failure stays.
class NyxDictionaryLoader final : public NyxDicNonCopyable {
 public:
  explicit NyxDictionaryLoader(NyxDictionary& dictionary) : _dictionary(dictionary) {}

  /// Registers the packages of one environment, and loads them unless loading is incremental. The loaded packages then
  /// complete the environment. One that lists no package is not created.
  ///
  ///     <environment name="Workshop">
  ///       <authoringPLMPackage list="BikeShop"/>
  ///       <usablePLMPackage list="Products BikeShop"/>
  ///     </environment>
  HRESULT readEnvironnement(mqxml::NyxDicXML& xml);

  /// Loads the packages of a list, even where loading is incremental. The root may also be `specialization` or
  /// `deployment`.
  ///
  ///     <kernel><package name="Foundation"/></kernel>
  HRESULT readKernel(mqxml::NyxDicXML& xml);

 private:
  using Registration = void (NyxDictionary::*)(const QAVUnicodeString&, const QAVUnicodeString&);

  HRESULT readAuthoring(mqxml::NyxDicSubXML& xml);
  HRESULT readUsable(mqxml::NyxDicSubXML& xml);
  HRESULT readList(mqxml::NyxDicSubXML& xml, Registration addToEnvironment);
  HRESULT readPackage(mqxml::NyxDicSubXML& xml);
  HRESULT load(const QAVUnicodeString& packageName);

  NyxDictionary& _dictionary;
  QAVUnicodeString _environmentName;
};
