/*
 * Turns a metaclass name into a new element of the matching class. A table fixed at compile time
 * pairs each name with a function that makes one object, and `create` walks it from the top until
 * a name is equal. A name without a row gives an error line and null, so callers have to test the
 * result.
 */
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicBehaveFactory.h"

#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicFunction.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicImplementation.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicMethod.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicMethodPackage.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicMethodType.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicParameter.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedure.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedureForUsage.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedurePackage.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicSignature.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicUsage.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

struct MetaClassRow {
  // A view is enough here, since each row's name is a string literal, which outlives the table.
  std::string_view name;
  NyxDicEmofElement* (*create)();
};

template <class Element>
constexpr MetaClassRow creates(std::string_view name) {
  // A lambda that captures nothing converts to a plain function pointer, which lets the table be
  // `constexpr`.
  return {name, []() -> NyxDicEmofElement* { return new Element; }};
}

constexpr MetaClassRow metaClassRows[] = {
    creates<NyxDicProcedurePackage>("ProcedurePackage"),
    creates<NyxDicMethodPackage>("MethodPackage"),
    creates<NyxDicProcedure>("PLMDictionaryProcedure"),
    creates<NyxDicFunction>("PLMDictionaryFunction"),
    creates<NyxDicImplementation>("PLMDictionaryImplementation"),
    creates<NyxDicSignature>("PLMDictionarySignature"),
    creates<NyxDicParameter>("PLMDictionaryParameter"),
    creates<NyxDicMethodType>("PLMDictionaryMethodType"),
    creates<NyxDicUsage>("PLMDictionaryUsage"),
    creates<NyxDicMethod>("PLMDictionaryMethod"),
    creates<NyxDicProcedureForUsage>("PLMDictionaryProcedureForUsage"),
};

}  // namespace

NyxDicEmofElement* NyxDicBehaveFactory::create(const QAVString& metaClass) {
  for (const MetaClassRow& row : metaClassRows) {
    // The match is exact, case included: "MethodPackage" finds the second row, "methodpackage"
    // finds none.
    if (row.name == metaClass.view()) return row.create();
  }
  NyxDicEmofFactory::create(metaClass);
  NYX_ERROR("Could not create the Element with the MetaClass " << metaClass);
  return nullptr;
}
