/*
 * Short lookups by name that turn the answers of the manager into lists of names which tests can
 * compare. They use what they find without a test, so the type asked for must be loaded.
 */
#pragma once

// What the tests of extensions, volatile attributes and disciplines ask of the model, for use inside a scenario.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

inline WEMIDicExtension_var extensionNamed(const char* name) {
  WEMIDicExtension_var extension;
  theManager()->GetExtension(name, extension, false);
  return extension;
}

// Keeps the order of the extension, with inherited scopes after its own.
inline Texts scopesOf(const char* extension) {
  QAVListValWEMIDicElement_var scopes;
  extensionNamed(extension)->GetScopes(scopes);
  return namesOf(scopes);
}

inline Texts extensionsOf(const char* className) {
  QAVListValWEMIDicExtension_var extensions;
  classNamed(className)->GetExtensions(extensions);
  return namesOf(extensions);
}

// Also checks at every use that a discipline without classes answers E_FAIL, so callers need only
// compare the names.
inline Texts classesOf(const char* disciplineName) {
  WEMIDicDiscipline_var discipline;
  theManager()->GetDiscipline(QAVUnicodeString(disciplineName), discipline);
  QAVListPtrIUnknown classes;
  const HRESULT rc = discipline->GetClasses(&classes);
  EXPECT_EQ(rc, classes.empty() ? E_FAIL : S_OK);
  return takeNames(classes);
}
