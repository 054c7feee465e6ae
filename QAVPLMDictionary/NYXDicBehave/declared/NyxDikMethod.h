#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicImplementationType.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

class NyxDicEmofElement;
class NyxDikProcedureForUsage;

/// Declares that a class or a discipline realizes a method type of a ".meth" file, and holds one
/// `NyxDikProcedureForUsage` for each usage of that type. It has no public interface.
///
/// It is born with a generated name and takes that of its method type later, so two methods of one owner may have the
/// same name: find a method by walking its owner's list.
class NyxDikMethod : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDikMethod, NyxDicElement);

 public:
  NyxDikMethod() : NyxDicElement(WEMDicMETHOD) {}

  /// Creates a method of `owner` at the end of `methods`: the `createMethod` of classes and disciplines.
  static HRESULT createIn(const NyxDicObj& owner, NyxHashList& methods, NyxDikMethod** created);

  NyxDicImplementationType implementationType() const { return _implementationType; }

  /// The element that the method's href names, normally a method type, without a reference. `E_FAIL` until the href is
  /// solved.
  HRESULT getRealizeMethodType(NyxDicEmofElement** methodType) const;

  HRESULT createProcedureForUsage(NyxDikProcedureForUsage** created);

  /// The first child for that usage. `S_FALSE`, and `found` is untouched, when there is none; an empty name is an
  /// error.
  HRESULT getProcedureForUsage(std::string_view usageName, NyxDikProcedureForUsage** found) const;

  /// The children, in order of creation.
  auto proceduresForUsage() const { return _proceduresForUsage.as<NyxDikProcedureForUsage>(); }
  QAVOmxIter<NyxDicObj> getProcedureForUsages() const { return _proceduresForUsage.Iterator(); }

  /// Binds the method type, loading its file if need be. Nothing changes on failure.
  HRESULT solveHref();

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;

 protected:
  void collectChildLists(Lists& lists) override;

 private:
  HRESULT bindMethodType();

  NyxDicImplementationType _implementationType = NyxDicImplementationType::NotSet;
  QAVUnicodeString _realizeMethodTypeHref;
  NyxDicLink<NyxDicEmofElement> _methodType;
  NyxHashList _proceduresForUsage;
};
