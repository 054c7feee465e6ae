#pragma once

#include <string_view>

/// Names and tables that belong to an installation's data model rather than to the library. The values are working
/// defaults: a site whose model uses other names changes them here, and nowhere else.
namespace SiteData {

/// The core type families. A type that derives from the last level of a family is a core type (`isIRPC`).
///
///     kBusinessRoot > kEntity > kReference > kCoreReference, kCoreRepReference
///                             > kPort, kConnection
///     kRelationRoot > kInstance > kCoreInstance, kCoreRepInstance
///     kPathRoot > kSemanticRelation
namespace CoreTypes {

inline constexpr std::string_view kBusinessRoot = "BusinessType";
inline constexpr std::string_view kEntity = "PLMEntity";
inline constexpr std::string_view kReference = "PLMReference";
inline constexpr std::string_view kCoreReference = "RIDIzozReference";
inline constexpr std::string_view kCoreRepReference = "RIDIzozRepReference";
inline constexpr std::string_view kPort = "PLMPort";
inline constexpr std::string_view kConnection = "PLMConnection";

inline constexpr std::string_view kRelationRoot = "RelationType";
inline constexpr std::string_view kInstance = "PLMInstance";
inline constexpr std::string_view kCoreInstance = "RIDIzozInstance";
inline constexpr std::string_view kCoreRepInstance = "RIDIzozRepInstance";

inline constexpr std::string_view kPathRoot = "PathType";
inline constexpr std::string_view kSemanticRelation = "SemanticRelation";

/// Types that are core by themselves, as long as they have no super.
inline constexpr std::string_view kStandalone[] = {
    "PLMStreamDescriptor", "PLMLegacySemanticRelation", "PLMLegacyPathElement",
    "PLMHistoryEntry",     "PLMWorkspaceEntry",         "PLMMigration",
};

/// The one relationship that a package file may still declare, on `kPort` and `kConnection`.
inline constexpr std::string_view kOwnerRelationship = "V_Owner";

}  // namespace CoreTypes

/// The packages of the abstract root types and of the core types.
inline constexpr std::string_view kAbstractPackage = "PLMABSTRACT";
inline constexpr std::string_view kCorePackage = "RIDIZOZ";
/// A package that uses this one is no IRPC package, unless it is one of the two above. Nor is this one itself.
inline constexpr std::string_view kNonIRPCRootPackage = "REDozaDaredud";
/// The packages whose ownership and maturity attributes decide access rights.
inline constexpr std::string_view kSecurityPackages[] = {kAbstractPackage, kCorePackage, kNonIRPCRootPackage};

/// The package whose enumerations are cached as such, and whose attributes refer to them by name.
inline constexpr std::string_view kMappingPackage = "WSPMAPPING";

/// The resource packages that the library knows by name.
inline constexpr std::string_view kGlobalFunctionsPackage = "PLMGlobalFunctions";
inline constexpr std::string_view kRelationEnumsPackage = "RELATION_ENUMS";
inline constexpr std::string_view kAdminSchemaPackage = "WEMAdminSchema";

/// The enumerations of `kRelationEnumsPackage` that list the legal roles and semantics of a relationship.
inline constexpr std::string_view kRoleEnum = "C_RoleEnum";
inline constexpr std::string_view kSemanticsEnum = "C_SemanticsEnum";

struct RenamedPackage {
  std::string_view formerName;
  std::string_view currentName;
};

/// When no file has the former name of a package, the file of its current name is loaded.
inline constexpr RenamedPackage kRenamedPackages[] = {
    {"PLMFunctions", kGlobalFunctionsPackage},
    {"PLMRelationEnums", kRelationEnumsPackage},
};

/// The current name of a package that was renamed; empty for any other name.
constexpr std::string_view currentNameOf(std::string_view formerName) {
  for (const RenamedPackage& package : kRenamedPackages) {
    if (package.formerName == formerName) return package.currentName;
  }
  return {};
}

/// The packages that count as usable and authoring whatever they declare.
inline constexpr std::string_view kAlwaysOpenPackages[] = {"SharedWorkspace", "SharedFavorites"};

/// The customizations that a site gets by default. Each is a modeler of its own.
inline constexpr std::string_view kDefaultPackages[] = {"DefaultProductCusto", "DefaultDocumentCusto"};

struct ModelerOfPackage {
  std::string_view package;
  std::string_view modeler;
};

/// The root packages whose modeler is not named after them.
inline constexpr ModelerOfPackage kModelersOfPackages[] = {
    {"WorkspaceModel", "WORKSPACE"},
};

/// The environment that is listed before all others, and the package that is listed first in an environment.
inline constexpr std::string_view kLeadingEnvironment = "Tessel_Main";
inline constexpr std::string_view kLeadingPackage = "PLMProductMQ";

/// The starter packages of an installation that names none, separated by ";".
inline constexpr std::string_view kDefaultStarterPackages = "PLMGlobalFunctions;RELATION_ENUMS;PRODUCT";

/// The method packages that every starter stream carries.
inline constexpr std::string_view kStarterMethodFiles[] = {"ExchangeScope.meth", "ExportScope.meth", "OpenScope.meth"};

/// The application that needs the whole model when it runs without a user, even where loading is incremental.
inline constexpr std::string_view kApplicationThatLoadsAllInBatch = "ROVAN";

/// "Package.Class.Attribute" of the one attribute whose duplicates are warnings, not errors. Empty for none.
inline constexpr std::string_view kAttributeWithExpectedDuplicates{};

/// The one class whose objects only a component of the host makes: it counts as abstract, and has this instantiation
/// method whatever it declares.
inline constexpr std::string_view kDelegatedClass = "PLMDelegatedObject";
inline constexpr std::string_view kDelegatedClassInstantiationMethod = "QAVDelegatedObjectFactory";

/// The classes that describe the site itself. They are searched in all vaults, unless `HWO_VAULT_NO_HACK` is set.
inline constexpr std::string_view kDataSetupClasses[] = {"PLMDataSetup", "PLMDataSetupResource"};

/// The packages that pass the build-time checks whatever their namespace. The first two always belong here.
inline constexpr std::string_view kPackagesOfAnyNamespace[] = {kAbstractPackage, kCorePackage};

/// The packages whose classes need no "ExportScope" method.
inline constexpr std::string_view kPackagesWithoutExportScope[] = {kCorePackage, kAbstractPackage, "HISTORY",
                                                                   kNonIRPCRootPackage, "RELATION"};

/// The page that explains the metadata check, unless the settings file names another. The heading of the HTML report
/// links to it.
inline constexpr std::string_view kMetadataCheckHelpAddress = "https://plm.example/help/metadata-check";

}  // namespace SiteData
