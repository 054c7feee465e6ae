// Which class answers which interface. The table is handed to the platform while the library loads.

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDomain.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminEnvironment.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicReusedSimple.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicVolatile.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/NyxDicDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/classes/identifiers/NyxDicIdentifierSet.h"
#include "QAVPLMDictionary/NYXDicBase/classes/rules/NyxDicClassPatternConstraint.h"
#include "QAVPLMDictionary/NYXDicBase/classes/rules/NyxDicClassRule.h"
#include "QAVPLMDictionary/NYXDicBase/context/NyxDicGet.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicComment.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicOBRComment.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicRole.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicShortRole.h"
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicEnvironment.h"
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicModeler.h"
#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarders.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicAttributeMask.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicMask.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicSubClause.h"
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicAllInstancesPath.h"
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicBeginWithPath.h"
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicInstancePath.h"
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicPathOfInstances.h"
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicPathOfInstancesConstraint.h"
#include "QAVPLMDictionary/NYXDicBase/relations/keys/NyxDicUniqueKey.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPath.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPathType.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSRContextConstraint.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSRPatternConstraint.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSemanticRelation.h"
#include "QAVPLMDictionary/NYXDicBase/relations/tables/NyxDicColumn.h"
#include "QAVPLMDictionary/NYXDicBase/relations/tables/NyxDicFlatTable.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnumerator.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicPrimitive.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRange.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRangeClause.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikFunction.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikImplementation.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicImplementation.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicParameter.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedure.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicApplicationService.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicInputParameters.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicInterface.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicOutputParameters.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicRelationshipParameter.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicReturnParameter.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicService.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicSimpleParameter.h"
#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicInterfaces.h"

namespace {

/// One row: objects of `Class`, and of the classes derived from it, answer `Interface` and its bases through
/// `Forwarder`. With a condition, they do so only while it holds for the object asked.
template <class Class, class Interface, template <class, class> class Forwarder>
constexpr QAVInterfaceEntry answers(QAVInterfaceEntry::Condition condition = nullptr) {
  return QAVAnswer<Forwarder<Interface, Class>>(condition);
}

bool extensionsAreClasses(QAVBaseUnknown&) {
  static const bool areIsolated = isVariableSet("DICO_ISOLATE_EXTENSION");
  return !areIsolated;
}

bool isInstanciable(QAVBaseUnknown& object) {
  return NyxDicGenericClass::ClassIsInstanciable(&object, QAVIInstanciation::ClassId());
}

constexpr QAVInterfaceEntry registrationTable[] = {
    // The dictionary and what every object answers
    answers<NyxDictionary, WEMIDicMgr, NyxDicMgrForwarder>(),
    answers<NyxDicObj, WEMIDicElementH, NyxDicElementHForwarder>(),
    answers<NyxDicElement, WEMIDicElement, NyxDicElementForwarder>(),

    // Packages and comments
    answers<NyxDicPackage, WEMIDicPackage, NyxDicPackageForwarder>(),
    answers<NyxDicComment, WEMIDicComment, NyxDicCommentForwarder>(),
    answers<NyxDicOBRComment, WEMIDicOBRComment, NyxDicOBRCommentForwarder>(),
    answers<NyxDicRole, WEMIDicRole, NyxDicCommentForwarder>(),
    answers<NyxDicShortRole, WEMIDicShortRole, NyxDicCommentForwarder>(),

    // Values
    answers<NyxDicPrimitive, WEMIDicPrimitive, NyxDicPrimitiveForwarder>(),
    answers<NyxDicEnum, WEMIDicEnum, NyxDicEnumForwarder>(),
    answers<NyxDicEnumerator, WEMIDicEnumerator, NyxDicEnumeratorForwarder>(),
    answers<NyxDicRange, WEMIDicRange, NyxDicRangeForwarder>(),
    answers<NyxDicRangeClause, WEMIDicRangeClause, NyxDicRangeClauseForwarder>(),

    // Attributes
    answers<NyxDicAttribute, WEMIDicSimple, NyxDicSimpleForwarder>(),
    answers<NyxDicAttribute, WEMIDicRelationship, NyxDicRelationshipForwarder>(),
    answers<NyxDicReusedSimple, WEMIDicElement, NyxDicElementForwarder>(),
    answers<NyxDicVolatile, WEMIDicVolatile, NyxDicVolatileForwarder>(),

    // Masks
    answers<NyxDicMask, WEMIDicMask, NyxDicMaskForwarder>(),
    answers<NyxDicAttributeMask, WEMIDicAttributeMask, NyxDicAttributeMaskForwarder>(),

    // Classes
    answers<NyxDicClass, WEMIDicClass, NyxDicClassForwarder>(),
    answers<NyxDicExtension, WEMIDicExtension, NyxDicExtensionForwarder>(),
    answers<NyxDicExtension, WEMIDicClass, NyxDicClassForwarder>(extensionsAreClasses),
    answers<NyxDicDiscipline, WEMIDicDiscipline, NyxDicDisciplineForwarder>(),
    answers<NyxDicIdentifierSet, WEMIDicIdentifierSet, NyxDicIdentifierSetForwarder>(),
    answers<NyxDicClassRule, WEMIDicClassRule, NyxDicClassRuleForwarder>(),
    answers<NyxDicClassPatternConstraint, WEMIDicClassPatternConstraint, NyxDicClassPatternConstraintForwarder>(),

    // Relation classes, keys and tables
    answers<NyxDicRelationClass, WEMIDicRelationClass, NyxDicRelationClassForwarder>(),
    answers<NyxDicSubClause, WEMIDicSubClause, NyxDicSubClauseForwarder>(),
    answers<NyxDicUniqueKey, WEMIDicUniqueKey, NyxDicUniqueKeyForwarder>(),
    answers<NyxDicFlatTable, WEMIDicFlatTable, NyxDicElementForwarder>(),
    answers<NyxDicColumn, WEMIDicColumn, NyxDicElementForwarder>(),

    // Paths and semantic relations
    answers<NyxDicPath, WEMIDicSubRelationship, NyxDicSubRelationshipForwarder>(),
    answers<NyxDicPathType, WEMIDicPathType, NyxDicPathTypeForwarder>(),
    answers<NyxDicSemanticRelation, WEMIDicSemanticRelation, NyxDicSemanticRelationForwarder>(),
    answers<NyxDicSRContextConstraint, WEMIDicSRContextConstraint, NyxDicSRContextConstraintForwarder>(),
    answers<NyxDicSRPatternConstraint, WEMIDicSRPatternConstraint, NyxDicSRPatternConstraintForwarder>(),
    answers<NyxDicPathOfInstances, WEMIDicPathOfInstances, NyxDicPathOfInstancesForwarder>(),
    answers<NyxDicPathOfInstancesConstraint, WEMIDicPathOfInstancesConstraint,
            NyxDicPathOfInstancesConstraintForwarder>(),
    answers<NyxDicAllInstancesPath, WEMIDicAllInstancesPath, NyxDicPathOfInstancesConstraintForwarder>(),
    answers<NyxDicBeginWithPath, WEMIDicBeginWithPath, NyxDicBeginWithPathForwarder>(),
    answers<NyxDicInstancePath, WEMIDicInstancePath, NyxDicInstancePathForwarder>(),

    // Services
    answers<NyxDicInterface, WEMIDicInterface, NyxDicInterfaceForwarder>(),
    answers<NyxDicService, WEMIDicService, NyxDicServiceForwarder>(),
    answers<NyxDicInputParameters, WEMIDicInputParameters, NyxDicInputParametersForwarder>(),
    answers<NyxDicOutputParameters, WEMIDicOutputParameters, NyxDicOutputParametersForwarder>(),
    answers<NyxDicReturnParameter, WEMIDicReturnParameter, NyxDicReturnParameterForwarder>(),
    answers<NyxDicSimpleParameter, WEMIDicSimpleParameter, NyxDicSimpleParameterForwarder>(),
    answers<NyxDicRelationshipParameter, WEMIDicRelationshipParameter, NyxDicRelationshipParameterForwarder>(),
    answers<NyxDicApplicationService, WEMIDicApplicationService, NyxDicApplicationServiceForwarder>(),

    // Behaviour
    answers<NyxDicSubRoutine, WEMIDicSubRoutine, NyxDicSubRoutineForwarder>(),
    answers<NyxDicProcedure, WEMIDicProcedure, NyxDicSubRoutineForwarder>(),
    answers<NyxDicImplementation, WEMIDicImplementation, NyxDicImplementationForwarder>(),
    answers<NyxDicParameter, WEMIDicParameterB, NyxDicParameterBForwarder>(),
    answers<NyxDikFunction, WEMIDicFunction, NyxDicFunctionForwarder>(),
    answers<NyxDikImplementation, WEMIDicImplementation, NyxDicImplementationForwarder>(),

    // Factory, environments and modelers
    answers<NyxDicGet, WEMIDicGet, NyxDicGetForwarder>(),
    answers<NyxDicEnvironment, WEMIDicEnvironment, NyxDicEnvironmentForwarder>(),
    answers<NyxDicModeler, WEMIDicModeler, NyxDicModelerForwarder>(),

    // Administration
    answers<NyxDicAdminEnvironment, WEMIDicEnvironment, NyxDicEnvironmentForwarder>(),
    answers<NyxDicAdminDomain, WEMIDicModeler, NyxDicModelerForwarder>(),

    // Types of the knowledge library
    answers<NyxDicGenericClass, QAVIType, NyxDicTypeForwarder>(),
    answers<NyxDicGenericClass, QAVIHwoType, NyxDicHwoTypeForwarder>(),
    answers<NyxDicGenericClass, QAVIAttributesDescription, NyxDicAttributesDescriptionForwarder>(),
    answers<NyxDicGenericClass, QAVITypeExtension, NyxDicTypeExtensionForwarder>(),
    answers<NyxDicGenericClass, QAVIInstanciation, NyxDicInstanciationForwarder>(isInstanciable),
    answers<NyxDicEnum, QAVIType, NyxDicTypeForwarder>(),
    answers<NyxDicEnum, QAVIHwoType, NyxDicHwoTypeForwarder>(),
    answers<NyxDicEnum, QAVIAttributesDescription, NyxDicAttributesDescriptionForwarder>(),
    answers<NyxDicEnum, QAVIEnumere, NyxDicEnumereForwarder>(),
    answers<NyxDicEnum, QAVIEnumereType, NyxDicEnumereTypeForwarder>(),
};

[[maybe_unused]] const bool isTableRegistered = QAVFillDictionary(registrationTable);

}  // namespace
