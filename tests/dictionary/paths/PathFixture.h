#pragma once

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A site with the relation enumerations, and the package "Base" with a root class and the root path type.
class PathSite : public Site {
 public:
  static constexpr char kUses[] = R"(UseNames="Base;RELATION_ENUMS")";

  PathSite() {
    package("Base", R"(<Class Name="Root"/><PathType Name="PathType"/>)");
    package("RELATION_ENUMS", R"(
      <Enum Name="C_RoleEnum" Uuid="AAAAAAAA-0000-0000-0000000000000000">
        <Enumerator Name="Driver" Value="1" Uuid="AAAAAAAA-0000-0000-0000000000000001"/>
        <Enumerator Name="Follower" Value="2"/>
      </Enum>
      <Enum Name="C_SemanticsEnum"><Enumerator Name="Reference" Value="1"/></Enum>)");
  }
};

/// Loads the content as package "P", on top of the packages of a `PathSite`.
inline HRESULT loadOverBase(std::string_view content) { return loadText("P", content, PathSite::kUses); }

/// Loads the members as those of the class "A" of package "P".
inline HRESULT loadPathsOfA(const std::string& members) {
  return loadOverBase(R"(<Class Name="A" SuperName="Root">)" + members + "</Class>");
}

inline WEMIDicSubRelationship_var pathNamed(const char* owner, const char* name) {
  WEMIDicSubRelationship_var path;
  if (const WEMIDicGenericClass_var type = elementNamed("P", owner)) type->GetSubRelationship(name, path);
  return path;
}

inline WEMIDicPathType_var pathTypeNamed(const char* name) {
  WEMIDicPathType_var type;
  theManager()->GetPathType(name, type, false);
  return type;
}

/// The text without line feeds and the indentation that follows them.
inline std::string onOneLine(const std::string& text) {
  std::string line;
  bool isIndentation = false;
  for (const char c : text) {
    isIndentation = c == '\n' || (isIndentation && c == ' ');
    if (!isIndentation) line += c;
  }
  return line;
}

/// Loads each content as package "P". It must fail, with that text among the error lines, and leave no package behind.
struct RefusedPathText {
  std::string content;
  const char* error;
};
inline void expectRefusedOverBase(const std::vector<RefusedPathText>& cases) {
  PathSite site;
  for (const RefusedPathText& refused : cases) {
    SCOPED_TRACE(refused.content);
    const Outcome outcome = site.run([&] {
      EXPECT_EQ(loadOverBase(refused.content), E_FAIL);
      EXPECT_FALSE(packageNamed("P"));
    });
    EXPECT_THAT(outcome.errors, HasSubstr(refused.error));
  }
}
