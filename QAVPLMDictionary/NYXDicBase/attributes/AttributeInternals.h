#pragma once

// What the sources of this folder share, and nobody else needs.

#include <type_traits>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicScope.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicModelerType.h"

/// The fields that few declarations use.
struct NyxDicAttribute::Details : NyxDicGenericAttribute::Details {
  QAVUnicodeString _TargetRef;        ///< The obsolete way to give the target: its uuid.
  QAVUnicodeString _DefaultValueRef;  ///< The obsolete way to give the default enumerator: its uuid.
  QAVUnicodeString _ResetValue;
  QAVUnicodeString _Semantics;
  QAVUnicodeString _Default;
  QAVUnicodeString _Magnitude;
  int _Lower = 0;
  int _Upper = -1;
  NyxDicLink<NyxDicEnumerator> _ResetValueEnumerator;
  NyxDicLink<NyxDicAttribute> _Overloading;
  NyxDicRange* _Range = nullptr;  ///< A child of the attribute.
  NyxDicScope _Scopes;
  NyxOrderedMap<NyxDicIdentificator, NyxDicLink<NyxDicAttributeOperation>> _AttributeOperations;
};

namespace AttributeInternals {

/// Answers through an out-pointer; `E_FAIL` when it is null.
template <class Value>
HRESULT give(Value* out, const std::type_identity_t<Value>& value) {
  if (!out) return E_FAIL;
  *out = value;
  return S_OK;
}

/// As `give`, but `S_FALSE` and nothing written when there is no element.
template <class Element>
HRESULT giveIfAny(Element** out, Element* element) {
  return element ? give(out, element) : S_FALSE;
}

/// A class, an extension, a relation class or a path type.
constexpr bool isTypeKind(WEMDicTYPE kind) {
  return kind == WEMDicCLASS || kind == WEMDicEXTENSION || kind == WEMDicRELATIONCLASS || kind == WEMDicPATHTYPE;
}

/// The types whose values vary in length. They are also the only ones that a relationship can hold.
constexpr bool hasLength(WEMDicPRIMITIVEType type) {
  return type == WEMDicPRIMITIVE_STRING || type == WEMDicPRIMITIVE_BINARY || type == WEMDicPRIMITIVE_CLOB;
}

/// The layers of the model that customers write.
constexpr bool isCustomerLayer(NyxDicModelerType type) {
  return type == NyxDicModelerType::Custo || type == NyxDicModelerType::Deployment ||
         type == NyxDicModelerType::Specialization;
}

/// The modeler type of the element's package; unknown without one.
NyxDicModelerType modelerTypeOf(const NyxDicObj& element);

/// Only an extension of a deployment package can make its simple attributes mandatory.
bool mayDeclareMandatory(const NyxDicAttribute& attribute);

/// Whether doubtful declarations are recorded or refused rather than warned about: at build time in a package that is
/// to be checked, and everywhere under `NYXDIC_DumpCheckError`.
bool isStrictlyChecked(const NyxDicAttribute& attribute);

}  // namespace AttributeInternals
