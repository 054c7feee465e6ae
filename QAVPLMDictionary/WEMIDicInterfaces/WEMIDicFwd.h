#pragma once

// Names every public interface with its handle and list types, for headers that only pass them around.

#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/AttributeEnumerations.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/ElementEnumerations.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/LoadingEnumerations.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/RelationEnumerations.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/WEMDicADMINTYPE.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/WEMDicPRIMITIVEType.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/WEMDicTYPE.h"
#include "platform/collections/QAVLists.h"
#include "platform/component/QAVHandle.h"
#include "platform/knowledge/QAVKnowledgeFwd.h"

// Platform types that the interfaces mention.
class QAVDbBinary;
class QAVISAXContentHandler;
class QAVISAXErrorHandler;
class QAVISAXXMLReader;
using QAVISAXContentHandler_var = QAVHandle<QAVISAXContentHandler>;
using QAVISAXErrorHandler_var = QAVHandle<QAVISAXErrorHandler>;
using QAVISAXXMLReader_var = QAVHandle<QAVISAXXMLReader>;

class WEMIDicAllInstancesPath;
class WEMIDicApplicationService;
class WEMIDicAttribute;
class WEMIDicAttributeMask;
class WEMIDicBeginWithPath;
class WEMIDicClass;
class WEMIDicClassPatternConstraint;
class WEMIDicClassRule;
class WEMIDicColumn;
class WEMIDicComment;
class WEMIDicContextKey;
class WEMIDicDiscipline;
class WEMIDicElement;
class WEMIDicElementH;
class WEMIDicEnum;
class WEMIDicEnumerator;
class WEMIDicEnvironment;
class WEMIDicExtension;
class WEMIDicFlatTable;
class WEMIDicFunction;
class WEMIDicGenericClass;
class WEMIDicGet;
class WEMIDicIdentifierSet;
class WEMIDicImplementation;
class WEMIDicInputParameters;
class WEMIDicInstancePath;
class WEMIDicInterface;
class WEMIDicMask;
class WEMIDicMgr;
class WEMIDicModeler;
class WEMIDicOBRComment;
class WEMIDicOutputParameters;
class WEMIDicPackage;
class WEMIDicParameterB;
class WEMIDicPathOfInstances;
class WEMIDicPathOfInstancesConstraint;
class WEMIDicPathType;
class WEMIDicPrimitive;
class WEMIDicProcParameter;
class WEMIDicProcedure;
class WEMIDicRange;
class WEMIDicRangeClause;
class WEMIDicRelationClass;
class WEMIDicRelationship;
class WEMIDicRelationshipParameter;
class WEMIDicReturnParameter;
class WEMIDicRole;
class WEMIDicSRContextConstraint;
class WEMIDicSRPatternConstraint;
class WEMIDicSecurableAttribute;
class WEMIDicSecurableClass;
class WEMIDicSemanticRelation;
class WEMIDicService;
class WEMIDicShortRole;
class WEMIDicSimple;
class WEMIDicSimpleParameter;
class WEMIDicStream;
class WEMIDicSubClause;
class WEMIDicSubRelationship;
class WEMIDicSubRoutine;
class WEMIDicUniqueKey;
class WEMIDicUsingAttributeMask;
class WEMIDicVolatile;
class WEMIDicWithAttributes;

// Handles: each holds one reference, and is null when given an object that does not answer its interface.
using WEMIDicClass_var = QAVHandle<WEMIDicClass>;
using WEMIDicClassPatternConstraint_var = QAVHandle<WEMIDicClassPatternConstraint>;
using WEMIDicClassRule_var = QAVHandle<WEMIDicClassRule>;
using WEMIDicColumn_var = QAVHandle<WEMIDicColumn>;
using WEMIDicDiscipline_var = QAVHandle<WEMIDicDiscipline>;
using WEMIDicElement_var = QAVHandle<WEMIDicElement>;
using WEMIDicExtension_var = QAVHandle<WEMIDicExtension>;
using WEMIDicFlatTable_var = QAVHandle<WEMIDicFlatTable>;
using WEMIDicFunction_var = QAVHandle<WEMIDicFunction>;
using WEMIDicGenericClass_var = QAVHandle<WEMIDicGenericClass>;
using WEMIDicImplementation_var = QAVHandle<WEMIDicImplementation>;
using WEMIDicMask_var = QAVHandle<WEMIDicMask>;
using WEMIDicMgr_var = QAVHandle<WEMIDicMgr>;
using WEMIDicPackage_var = QAVHandle<WEMIDicPackage>;
using WEMIDicPathType_var = QAVHandle<WEMIDicPathType>;
using WEMIDicRelationClass_var = QAVHandle<WEMIDicRelationClass>;
using WEMIDicSRPatternConstraint_var = QAVHandle<WEMIDicSRPatternConstraint>;
using WEMIDicSemanticRelation_var = QAVHandle<WEMIDicSemanticRelation>;
using WEMIDicSimple_var = QAVHandle<WEMIDicSimple>;
using WEMIDicSubClause_var = QAVHandle<WEMIDicSubClause>;
using WEMIDicSubRelationship_var = QAVHandle<WEMIDicSubRelationship>;
using WEMIDicUniqueKey_var = QAVHandle<WEMIDicUniqueKey>;
using WEMIDicUsingAttributeMask_var = QAVHandle<WEMIDicUsingAttributeMask>;
using WEMIDicVolatile_var = QAVHandle<WEMIDicVolatile>;
using WEMIDicWithAttributes_var = QAVHandle<WEMIDicWithAttributes>;

// Lists of handles, counted from 1.
using QAVListValWEMIDicClass_var = QAVListVal<WEMIDicClass_var>;
using QAVListValWEMIDicClassPatternConstraint_var = QAVListVal<WEMIDicClassPatternConstraint_var>;
using QAVListValWEMIDicColumn_var = QAVListVal<WEMIDicColumn_var>;
using QAVListValWEMIDicElement_var = QAVListVal<WEMIDicElement_var>;
using QAVListValWEMIDicExtension_var = QAVListVal<WEMIDicExtension_var>;
using QAVListValWEMIDicFlatTable_var = QAVListVal<WEMIDicFlatTable_var>;
using QAVListValWEMIDicGenericClass_var = QAVListVal<WEMIDicGenericClass_var>;
using QAVListValWEMIDicPackage_var = QAVListVal<WEMIDicPackage_var>;
using QAVListValWEMIDicPathType_var = QAVListVal<WEMIDicPathType_var>;
using QAVListValWEMIDicRelationClass_var = QAVListVal<WEMIDicRelationClass_var>;
using QAVListValWEMIDicSRPatternConstraint_var = QAVListVal<WEMIDicSRPatternConstraint_var>;
using QAVListValWEMIDicSemanticRelation_var = QAVListVal<WEMIDicSemanticRelation_var>;
using QAVListValWEMIDicSimple_var = QAVListVal<WEMIDicSimple_var>;
using QAVListValWEMIDicSubClause_var = QAVListVal<WEMIDicSubClause_var>;
using QAVListValWEMIDicSubRelationship_var = QAVListVal<WEMIDicSubRelationship_var>;
using QAVListValWEMIDicUniqueKey_var = QAVListVal<WEMIDicUniqueKey_var>;
using QAVListValWEMIDicVolatile_var = QAVListVal<WEMIDicVolatile_var>;

// Lists of pointers, counted from 1. The caller releases what an operation puts into one.
using QAVListPtrWEMIDicAttribute = QAVListPtr<WEMIDicAttribute>;
using QAVListPtrWEMIDicClass = QAVListPtr<WEMIDicClass>;
using QAVListPtrWEMIDicClassPatternConstraint = QAVListPtr<WEMIDicClassPatternConstraint>;
using QAVListPtrWEMIDicColumn = QAVListPtr<WEMIDicColumn>;
using QAVListPtrWEMIDicFlatTable = QAVListPtr<WEMIDicFlatTable>;
using QAVListPtrWEMIDicInterface = QAVListPtr<WEMIDicInterface>;
using QAVListPtrWEMIDicSRPatternConstraint = QAVListPtr<WEMIDicSRPatternConstraint>;
using QAVListPtrWEMIDicSemanticRelation = QAVListPtr<WEMIDicSemanticRelation>;
using QAVListPtrWEMIDicService = QAVListPtr<WEMIDicService>;
using QAVListPtrWEMIDicUniqueKey = QAVListPtr<WEMIDicUniqueKey>;
