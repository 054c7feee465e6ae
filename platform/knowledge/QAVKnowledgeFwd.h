#pragma once

// Names the interfaces of the knowledge library with their handles and lists, for headers that only pass them around.

#include "platform/collections/QAVLists.h"
#include "platform/component/QAVHandle.h"

class QAVAttributeInfos;
class QAVInstanciationContext;
class QAVIAttributesController;
class QAVIAttributesDescription;
class QAVIBRExecutionServices;
class QAVIDelegateInstanciation;
class QAVIDynamicAttributes;
class QAVIEnumere;
class QAVIEnumereType;
class QAVIHwoExpressionFactory;
class QAVIHwoMagnitude;
class QAVIHwoObject;
class QAVIHwoParm;
class QAVIHwoParmFactory;
class QAVIHwoType;
class QAVIHwoUnit;
class QAVIInstanciation;
class QAVIParmDictionary;
class QAVIType;
class QAVITypeDictionary;
class QAVITypeDictionaryInternal;
class QAVITypeExtension;
class QAVIValue;
struct VARIANT;

using QAVIAttributesController_var = QAVHandle<QAVIAttributesController>;
using QAVIAttributesDescription_var = QAVHandle<QAVIAttributesDescription>;
using QAVIBRExecutionServices_var = QAVHandle<QAVIBRExecutionServices>;
using QAVIDelegateInstanciation_var = QAVHandle<QAVIDelegateInstanciation>;
using QAVIDynamicAttributes_var = QAVHandle<QAVIDynamicAttributes>;
using QAVIEnumere_var = QAVHandle<QAVIEnumere>;
using QAVIEnumereType_var = QAVHandle<QAVIEnumereType>;
using QAVIHwoExpressionFactory_var = QAVHandle<QAVIHwoExpressionFactory>;
using QAVIHwoMagnitude_var = QAVHandle<QAVIHwoMagnitude>;
using QAVIHwoObject_var = QAVHandle<QAVIHwoObject>;
using QAVIHwoParm_var = QAVHandle<QAVIHwoParm>;
using QAVIHwoParmFactory_var = QAVHandle<QAVIHwoParmFactory>;
using QAVIHwoType_var = QAVHandle<QAVIHwoType>;
using QAVIHwoUnit_var = QAVHandle<QAVIHwoUnit>;
using QAVIInstanciation_var = QAVHandle<QAVIInstanciation>;
using QAVIParmDictionary_var = QAVHandle<QAVIParmDictionary>;
using QAVIType_var = QAVHandle<QAVIType>;
using QAVITypeDictionary_var = QAVHandle<QAVITypeDictionary>;
using QAVITypeDictionaryInternal_var = QAVHandle<QAVITypeDictionaryInternal>;
using QAVITypeExtension_var = QAVHandle<QAVITypeExtension>;
using QAVIValue_var = QAVHandle<QAVIValue>;

using QAVListValQAVAttributeInfos = QAVListVal<QAVAttributeInfos>;
using QAVListValQAVBaseUnknown_var = QAVListVal<QAVBaseUnknown_var>;
using QAVListValQAVIHwoParm_var = QAVListVal<QAVIHwoParm_var>;
using QAVListValQAVIType_var = QAVListVal<QAVIType_var>;
using QAVListOfDouble = QAVListVal<double>;
