#pragma once

#include "platform/component/HRESULT.h"

class NyxDicGenericClass;

/// What every way of loading does with a new type once the references are resolved: `createAsDiscipline` when it is
/// declared with Discipline="Yes", with an error line for a failure. `S_FALSE` for any other type.
HRESULT createDeclaredDiscipline(NyxDicGenericClass& type);
