#include "tests/dictionary/roads/ModelAnswers.h"

#include <iostream>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

using Flag = unsigned char;
using Text = QAVUnicodeString;
using TextList = QAVListValQAVUnicodeString;

std::string labelOf(const NyxDicEmofObject& element) {
  return element.GetTag().str() + " " + std::string(element.getName().view());
}

std::string pathOf(const NyxDicObj& element) {
  const NyxDicObj* owner = element.kind() == WEMDicPACKAGE ? nullptr : element.getOwnedBy();
  return owner && owner->getPackage() ? pathOf(*owner) + "/" + labelOf(element) : labelOf(element);
}

std::string show(int value) { return std::to_string(value); }
/// An answer takes one line, whatever its text holds.
std::string show(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    switch (c) {
      case '\t': shown += "\\t"; break;
      case '\n': shown += "\\n"; break;
      case '\r': shown += "\\r"; break;
      default: shown += c;
    }
  }
  return shown;
}
std::string show(const Text& text) { return show(text.view()); }
std::string show(const QAVString& text) { return show(text.view()); }
/// Takes over the reference that an operation handed out.
std::string show(IUnknown* object);

template <class Interface>
std::string show(const QAVHandle<Interface>& handle) {
  return show(static_cast<IUnknown*>(QAVHandle<Interface>(handle).detach()));
}

template <class List>
requires requires(List list) { list.Size(); }
std::string show(const List& list) {
  std::string text;
  for (const auto& entry : list) text += "[" + show(entry) + "]";
  return text;
}

/// Hands `call` an out-argument of that type, and shows what it leaves there, or that it failed.
#define ANSWER(object, Type, call)                                  \
  [&] {                                                             \
    Type out{};                                                     \
    return FAILED(object->call) ? std::string("fails") : show(out); \
  }()

std::string show(IUnknown* object) {
  if (!object) return "none";
  const QAVBaseUnknown_var held = object;
  object->Release();
  if (const QAVHandle<WEMIDicProcedure> procedure = held) {
    return ANSWER(procedure, QAVString, getName(out)) + ANSWER(procedure, QAVListPtrIUnknown, getImplementations(out)) +
           ANSWER(procedure, QAVListPtrIUnknown, getParameters(out));
  }
  if (const QAVHandle<WEMIDicImplementation> code = held) {
    return ANSWER(code, QAVString, getLanguage(out)) + " " + ANSWER(code, QAVString, getFileLocation(out));
  }
  if (const QAVHandle<WEMIDicParameterB> parameter = held) {
    return ANSWER(parameter, QAVString, getName(out)) + " " + ANSWER(parameter, QAVString, getDataType(out)) + " " +
           ANSWER(parameter, Flag, isOutput(out)) + " " + ANSWER(parameter, int, getUpperBound(out));
  }
  const NyxDicObj* element = mq::nyx_safe_cast(WEMDicUNDEF, held->GetImpl());
  return element ? pathOf(*element) : "unknown";
}

/// One element, and the lines that are printed about it.
class Interview {
 public:
  explicit Interview(NyxDicObj& element) : _element(element), _path(pathOf(element)) {}

  void askAboutItself() {
    askDeclaration();
    askAttribute();
    askType();
    askRelation();
    askBehaviour();
  }

  void askAboutUsers();

 private:
  void askDeclaration();
  void askAttribute();
  void askType();
  void askRelation();
  void askBehaviour();

  template <class Interface>
  QAVHandle<Interface> as() const {
    return &_element;
  }

  /// Asks for the three names under which a path is stored.
  template <class Call>
  void printCharacteristics(std::string_view question, const Call& call) const;

  void print(std::string_view question, const std::string& answer) const {
    std::cout << _path << ": " << question << " = " << answer << '\n';
  }

  /// "GetSimple(name, out)" is printed as "GetSimple".
  void printCall(std::string_view call, const std::string& answer) const {
    print(call.substr(0, call.find('(')), answer);
  }

  NyxDicObj& _element;
  std::string _path;
};

#define ASK(Type, call) printCall(#call, ANSWER(it, Type, call))
#define ASK_VALUE(call) printCall(#call, show(it->call))

void Interview::askDeclaration() {
  TextList names;
  TextList values;
  _element.GetAllAttributes(names, values, /*isDetailed=*/false);
  print("kind", show(_element.kind()));
  for (int position = 1; position <= names.Size(); ++position) print(names[position], show(values[position]));

  if (const auto it = as<WEMIDicElement>()) {
    it->getPropertyNamesAndValues(names = {}, values = {}, /*withInherited=*/true);
    for (int position = 1; position <= names.Size(); ++position)
      print("property " + names[position], show(values[position]));
    ASK(Text, GetNLSTag(out));
    ASK(WEMDicVISIBILITY, GetVisibility(&out));
  }
  if (const auto it = as<WEMIDicPackage>()) {
    ASK(QAVListPtrIUnknown, GetUsedPackages(&out));
    ASK(QAVListPtrIUnknown, GetScopePackages(&out));
    ASK(TextList, GetPrereqPackageNames(out));
    ASK(Text, GetModelerName(out));
    ASK(QAVListValWEMIDicGenericClass_var, GetGenericClasses(out));
  }
}

void Interview::askAttribute() {
  if (const auto it = as<WEMIDicAttribute>()) {
    ASK(WEMIDicElement*, GetType(&out));
    ASK(Text, GetDefault(&out));
    ASK(int, GetMaxLength(&out));
    ASK(Flag, GetMultiValuated(&out));
    ASK(Flag, GetMandatory(&out));
    ASK(Flag, GetBelongsToIdentifierSet(&out));
    ASK(WEMDicPROTECTION, GetProtection(&out));
    ASK(WEMDicPLMEXPOSITION, GetPLMExposition(&out));
    ASK(WEMDicCOLLECTION, GetCollectionType(&out));
    ASK(WEMDicOBREXPOSITION, GetOBRExposition(&out));
    ASK(WEMDicSCOPE, GetScope(&out));
    ASK(Text, GetSemantics(&out));
    ASK(int, GetLower(&out));
    ASK(int, GetUpper(&out));
  }
  // One class implements both kinds of attribute, and answers both interfaces.
  if (const auto it = as<WEMIDicSimple>(); it && _element.kind() == WEMDicSIMPLE) {
    ASK_VALUE(GetPrimitiveType());
    ASK_VALUE(IsGlobal());
    ASK_VALUE(GetCustoUserAccess());
    ASK(Flag, IsEnumeration(&out));
    ASK(TextList, GetAuthorizedValues(out, false));
    ASK(Text, GetDefaultValue(out, nullptr));
    ASK(Text, GetResetValue(out));
    ASK(Text, GetMagnitude(&out));
    ASK(Flag, GetPLMImpacting(&out));
    ASK_VALUE(HasDefaultValue());
    ASK_VALUE(HasDefaultDefault());
    ASK_VALUE(HasResetValue());
    ASK_VALUE(IsResetOnNewVersion());
    ASK_VALUE(IsResetOnCloning());
    ASK_VALUE(IsExtendedEnterprise());
    ASK_VALUE(IsFaceted());
    ASK_VALUE(IsMultiLine());
    ASK_VALUE(IsKeepFormat());
    ASK_VALUE(GetSetOnlyOnceStatus());
  }
  if (const auto it = as<WEMIDicRelationship>(); _element.kind() == WEMDicRELATIONSHIP)
    ASK(WEMIDicClass*, GetTarget(&out));
  if (const auto it = as<WEMIDicVolatile>()) ASK(Text, GetAccessor(&out));
  if (const auto it = as<WEMIDicEnum>()) {
    ASK(QAVListPtrIUnknown, GetEnumerators(&out));
    ASK(Flag, IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE_KNOWLEDGE, out));
  }
  if (const auto it = as<WEMIDicEnumerator>()) ASK(int, GetValue(&out));
  if (const auto it = as<WEMIDicRange>()) ASK(QAVListPtrIUnknown, GetRangeClauseList(out));
  if (const auto it = as<WEMIDicRangeClause>()) ASK(Text, GetValue(out));
}

void Interview::askType() {
  if (const auto it = as<WEMIDicWithAttributes>()) {
    ASK(WEMIDicElement_var, GetSuperElement(out));
    ASK(QAVListValWEMIDicSimple_var, GetSimples(out, true));
    ASK(Flag, IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE_KNOWLEDGE, out));
    ASK_VALUE(IsAbstract());
  }
  if (const auto it = as<WEMIDicGenericClass>()) {
    ASK(QAVListValWEMIDicSubRelationship_var, GetLocalSubRelationships(out, true));
    ASK(Text, GetRIDIzozTypeName(out));
    ASK_VALUE(IsDiscipline());
    ASK_VALUE(IsSpecialization());
    ASK_VALUE(IsCustomerExtensible());
  }
  if (const auto* type = nyx_element_cast<NyxDicGenericClass>(&_element)) print("index", type->getIndexData().str());
  if (const auto it = as<WEMIDicClass>()) {
    ASK(QAVListValWEMIDicSimple_var, GetIdentifierSetAttributes(out));
    ASK(WEMIDicRelationClass_var, GetCreateInstanceRelationClass(out));
  }
  if (const auto it = as<WEMIDicExtension>()) {
    ASK(QAVListValWEMIDicElement_var, GetScopes(out));
    ASK_VALUE(IsCustomerExtension());
    ASK_VALUE(IsDeployment());
    ASK(WEMIDicProcedure*, GetProcedure("Measure", "Flat", &out));
  }
  if (const auto it = as<WEMIDicDiscipline>()) ASK(QAVListPtrIUnknown, GetClasses(&out));
  if (const auto it = as<WEMIDicUniqueKey>()) ASK(QAVListValWEMIDicSimple_var, GetUKAttributes(out));
}

void Interview::askRelation() {
  if (const auto it = as<WEMIDicRelationClass>()) {
    ASK(QAVListValWEMIDicSubClause_var, GetSubClauses(out, true));
    ASK(TextList, GetSubClauseNameList(out, true));
    // This loads the targets on demand. A sub clause itself answers only with those that are bound.
    ASK(QAVListValWEMIDicClass_var, GetClassListBySubClause("to", out));
  }
  if (const auto it = as<WEMIDicSubClause>()) {
    ASK(QAVListValWEMIDicGenericClass_var, GetTargetClasses(out));
    ASK_VALUE(GetCardinality());
    ASK_VALUE(GetCloneBehavior());
    ASK_VALUE(PropagatesMofify());
  }
  if (const auto it = as<WEMIDicPathType>()) {
    ASK(WEMDicORIENTATION, GetOrientation(out));
    ASK(WEMDicSYNCHROSENSITIVITY, GetSynchroSensitivity(out));
    ASK_VALUE(IsMultivaluated());
    ASK_VALUE(IsAdaptativeToMinor());
    ASK_VALUE(IsRerouteOnEffectivity());
    printCharacteristics("GetPathCharacteristics", [&](Text& type, Text& role, Text& category) {
      return it->GetPathCharacteristics(type, role, category);
    });
  }
  if (const auto it = as<WEMIDicSubRelationship>()) {
    ASK(Text, GetRole(&out));
    ASK(Text, GetSemantics(&out));
    ASK(int, GetUpper(&out));
    ASK(int, GetLower(&out));
    ASK(Flag, GetMultiValuated(&out));
    ASK(QAVListPtrIUnknown, GetContextConstraintList(&out));
    ASK(QAVListPtrIUnknown, GetPatternConstraintList(&out));
    printCharacteristics("ProducePathCharacteristics", [&](Text& type, Text& role, Text& category) {
      return it->ProducePathCharacteristics(type, role, category);
    });
  }
  if (const auto it = as<WEMIDicSemanticRelation>()) {
    ASK(QAVString, GetAllowedTargetPath(out));
    ASK(QAVListPtrIUnknown, GetContextConstraintList(&out));
    ASK(QAVListPtrIUnknown, GetPatternConstraintList(&out));
    ASK_VALUE(IsMinorSensitive());
  }
}

template <class Call>
void Interview::printCharacteristics(std::string_view question, const Call& call) const {
  Text type;
  Text role;
  Text category;
  print(question, FAILED(call(type, role, category)) ? "fails" : show(type) + " " + show(role) + " " + show(category));
}

void Interview::askBehaviour() {
  if (const auto it = as<WEMIDicGenericClass>()) {
    ASK(WEMIDicProcedure*, getProcedureForMethodUsage("Measure", "Flat", &out));
    ASK(WEMIDicProcedure*, getProcedureForMethodUsage("Measure", "Solid", &out));
    ASK(QAVListPtrIUnknown, getAttributesForOperation("Create", &out));
  }
  if (const auto it = as<WEMIDicDiscipline>())
    ASK(WEMIDicProcedure*, getProcedureForMethodUsage("Measure", "Flat", &out));
  if (const auto it = as<WEMIDicFunction>()) ASK(QAVListPtrIUnknown, getImplementations(out));
  if (const auto it = as<WEMIDicInterface>()) ASK(QAVListPtrWEMIDicService, GetServices(out, true));
}

void Interview::askAboutUsers() {
  if (const auto it = as<WEMIDicGenericClass>()) {
    // They come in the order in which their packages were loaded.
    const auto printEach = [this](const char* question, const auto& users) {
      for (const auto& user : users) print(question, show(user));
    };
    QAVListValWEMIDicElement_var subElements;
    QAVListValWEMIDicExtension_var extensions;
    QAVListValWEMIDicUniqueKey_var keys;
    QAVListValWEMIDicVolatile_var volatiles;
    it->GetSubElements(subElements);
    it->GetExtensions(extensions);
    it->GetUniqueKeys(keys, /*ownOnly=*/false);
    it->GetVolatiles(volatiles, /*withInherited=*/true);
    printEach("sub element", subElements);
    printEach("extension", extensions);
    printEach("key", keys);
    printEach("volatile", volatiles);
  }
  if (_element.kind() == WEMDicCLASS || _element.kind() == WEMDicRELATIONCLASS) {
    TextList names;
    theManager()->GetUsableExtensionNamesForType(Text(_element.getName().view()), names);
    for (const Text& name : names) print("usable extension", name.str());
  }
}

#undef ASK_VALUE
#undef ASK
#undef ANSWER

/// A copy, because a question may load a package.
std::vector<QAVRef<NyxDicObj>> registeredElements() {
  std::vector<QAVRef<NyxDicObj>> elements;
  for (const QAVRef<NyxDicObj>& element : theDictionary().registry().elements()) elements.push_back(element);
  return elements;
}

}  // namespace

void printAnswersOf(std::string_view packageName) {
  for (const QAVRef<NyxDicObj>& element : registeredElements()) {
    const NyxDicPackage* package = element->getPackage();
    if (package && package->name().view() == packageName) Interview(*element).askAboutItself();
  }
}

void printAnswersAboutUsers() {
  for (const QAVRef<NyxDicObj>& element : registeredElements()) {
    if (element->getPackage()) Interview(*element).askAboutUsers();
  }
}
