/*
 * Holds one constant row for each element kind and finds it by using the kind's code as an index.
 * The rows are built at compile time, and an assertion there ties each position to its code, so a
 * lookup needs neither a search nor any set-up at run time. Codes outside the table share the row
 * of `WEMDicUNDEF`.
 */
#include "QAVPLMDictionary/NYXDicEmof/NyxDicTypeMappingTable.h"

#include <iterator>

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicInterfaces.h"

namespace {
namespace kinds {

using Table = NyxDicTypeMappingTable;

// Short names for the flags, which combine as bits: `object | exact` is 0x4 | 0x1 = 0x5, and
// `object | hidden` is 0x6.
constexpr unsigned none = 0;
constexpr unsigned exact = Table::ExactKindOnly;
constexpr unsigned hidden = Table::NoInterface;
constexpr unsigned object = Table::DictionaryObject;

/// The one code between two kinds that no element has.
constexpr auto unusedKind = static_cast<WEMDicTYPE>(WEMDicPATHOFINSTANCES + 1);

// Takes the metaclass from the interface type. As `rows` is constexpr, `MetaClass()` has to be
// usable in a constant expression for each interface named there.
template <class Interface>
constexpr Table::Entry row(const char* name, WEMDicTYPE code, unsigned flags) {
  return {name, code, Interface::MetaClass(), flags};
}

// The position of a row is its code, so a new kind goes where its code falls, not where its name
// would sort. The `unusedKind` row fills position 41; without it `AllInstancesPath` and all rows
// after it would sit one place too low. Hidden rows name `QAVBaseUnknown` for want of a more
// specific interface, but that interface alone does not mean hidden: `Operation` and
// `Implementation` have it without the flag.
constexpr Table::Entry rows[] = {
    row<WEMIDicElement>("**undef**", WEMDicUNDEF, none),
    row<WEMIDicPrimitive>("Primitive", WEMDicPRIMITIVE, object),
    row<WEMIDicEnum>("Enum", WEMDicENUM, object),
    row<WEMIDicSimple>("Simple", WEMDicSIMPLE, object | exact),
    row<WEMIDicClass>("Class", WEMDicCLASS, object),
    row<WEMIDicRelationship>("Relationship", WEMDicRELATIONSHIP, object | exact),
    row<WEMIDicInterface>("Interface", WEMDicINTERFACE, object),
    row<QAVBaseUnknown>("Method", WEMDicMETHOD, hidden),
    row<QAVBaseUnknown>("Parameter", WEMDicPARAMETER, hidden),
    row<WEMIDicPackage>("Package", WEMDicPACKAGE, object),
    row<WEMIDicExtension>("Extension", WEMDicEXTENSION, object),
    row<WEMIDicEnumerator>("Enumerator", WEMDicENUMERATOR, object),
    row<WEMIDicAttributeMask>("AttributeMask", WEMDicATTRIBUTEMASK, object),
    row<WEMIDicMask>("Mask", WEMDicMASK, object),
    row<WEMIDicUsingAttributeMask>("UsingAttributeMask", WEMDicUSINGATTRIBUTEMASK, object),
    row<WEMIDicIdentifierSet>("IdentifierSet", WEMDicIDENTIFIERSET, object),
    row<WEMIDicComment>("Comment", WEMDicCOMMENT, object),
    row<WEMIDicOBRComment>("OBRComment", WEMDicOBRCOMMENT, object),
    row<WEMIDicRole>("Role", WEMDicROLE, object),
    row<WEMIDicShortRole>("ShortRole", WEMDicSHORTROLE, object),
    row<WEMIDicService>("Service", WEMDicSERVICE, object),
    row<WEMIDicInputParameters>("InputParameters", WEMDicINPUTPARAMETERS, object),
    row<WEMIDicOutputParameters>("OutputParameters", WEMDicOUTPUTPARAMETERS, object),
    row<WEMIDicReturnParameter>("ReturnParameter", WEMDicRETURNPARAMETER, object),
    row<WEMIDicSimpleParameter>("SimpleParameter", WEMDicSIMPLEPARAMETER, object),
    row<WEMIDicSubRelationship>("SubRelationship", WEMDicSUBRELATIONSHIP, object),
    row<WEMIDicVolatile>("Volatile", WEMDicVOLATILE, object),
    row<WEMIDicDiscipline>("Discipline", WEMDicDISCIPLINE, object),
    row<WEMIDicApplicationService>("ApplicationService", WEMDicAPPLICATIONSERVICE, object),
    row<WEMIDicContextKey>("ContextKey", WEMDicCONTEXTKEY, object),
    row<QAVBaseUnknown>("Operation", WEMDicOPERATION, object),
    row<QAVBaseUnknown>("ClassOperation", WEMDicCLASSOPERATION, object | hidden),
    row<QAVBaseUnknown>("AttributeOperation", WEMDicATTRIBUTEOPERATION, object | hidden),
    row<WEMIDicSemanticRelation>("SemanticRelation", WEMDicSEMANTICRELATION, object),
    row<WEMIDicSRContextConstraint>("SRContextConstraint", WEMDicSRCONTEXTCONSTRAINT, object),
    row<WEMIDicSRPatternConstraint>("SRPatternConstraint", WEMDicSRPATTERNCONSTRAINT, object),
    row<QAVBaseUnknown>("ProcedureForUsage", WEMDicPROCEDUREFORUSAGE, hidden),
    row<WEMIDicFunction>("Function", WEMDicFUNCTION, object),
    row<QAVBaseUnknown>("Signature", WEMDicSIGNATURE, hidden),
    row<QAVBaseUnknown>("Implementation", WEMDicIMPLEMENTATION, object),
    row<WEMIDicPathOfInstances>("PathOfInstances", WEMDicPATHOFINSTANCES, object),
    row<QAVBaseUnknown>("**undef**", unusedKind, hidden),
    row<WEMIDicAllInstancesPath>("AllInstancesPath", WEMDicALLINSTANCESPATH, object),
    row<WEMIDicInstancePath>("InstancePath", WEMDicINSTANCEPATH, object),
    row<WEMIDicBeginWithPath>("BeginWithPath", WEMDicBEGINWITHPATH, object),
    row<WEMIDicProcedure>("Procedure", WEMDicPROCEDURE, object),
    row<QAVBaseUnknown>("ProcedurePackage", WEMDicPROCEDUREPACKAGE, hidden),
    row<QAVBaseUnknown>("MethodPackage", WEMDicMETHODPACKAGE, hidden),
    row<QAVBaseUnknown>("MethodType", WEMDicMETHODTYPE, hidden),
    row<QAVBaseUnknown>("Property", WEMDicPROPERTY, hidden),
    row<WEMIDicRelationClass>("RelationClass", WEMDicRELATIONCLASS, none),
    row<WEMIDicSubClause>("SubClause", WEMDicSUBCLAUSE, none),
    row<WEMIDicUniqueKey>("UniqueKey", WEMDicUNIQUEKEY, none),
    row<WEMIDicRange>("Range", WEMDicRANGE, none),
    row<WEMIDicRangeClause>("RangeClause", WEMDicRANGECLAUSE, none),
    row<QAVBaseUnknown>("RangeSubClause", WEMDicRANGESUBCLAUSE, hidden),
    row<WEMIDicClassRule>("ClassRule", WEMDicCLASSRULE, object),
    row<WEMIDicClassPatternConstraint>("ClassPatternConstraint", WEMDicCLASSPATTERNCONSTRAINT, object),
    row<QAVBaseUnknown>("Usage", WEMDicUSAGE, hidden),
    row<WEMIDicPathType>("PathType", WEMDicPATHTYPE, object),
    row<QAVBaseUnknown>("ReuseGlobalSimple", WEMDicREUSEGLOBALSIMPLE, hidden),
    row<WEMIDicFlatTable>("FlatTable", WEMDicFLATTABLE, object),
    row<WEMIDicColumn>("Column", WEMDicCOLUMN, object),
};

// Taken from the array, so a row added at the end widens the range that `getEntry` accepts.
constexpr int count = std::size(rows);

// Tells whether every row sits at the index equal to its code. A gap, a duplicate or two swapped
// rows each make some position differ from its code, and the first such position ends the walk.
constexpr bool isInCodeOrder() {
  for (int code = 0; code < count; ++code) {
    if (rows[code].code != code) return false;
  }
  return true;
}
// Stops the build when the enumeration and the table disagree; otherwise `getEntry` would quietly
// return the row of another kind.
static_assert(isInCodeOrder());

}  // namespace kinds
}  // namespace

const NyxDicTypeMappingTable::Entry& NyxDicTypeMappingTable::getEntry(int code) {
  // Both bounds are tested before indexing: with 63 rows, -1 and 63 give the `WEMDicUNDEF` row,
  // while 62 gives `Column`. Code 41 is within range and gives its own hidden row, which has the
  // same name as the `WEMDicUNDEF` row but other flags. The reference stays good for the whole
  // process, as the rows are static.
  return kinds::rows[code >= 0 && code < kinds::count ? code : WEMDicUNDEF];
}
