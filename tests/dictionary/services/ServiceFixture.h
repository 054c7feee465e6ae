/*
 * Finds interfaces and services by name, and turns lists of raw interface pointers into names.
 */
#pragma once

#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

inline QAVHandle<WEMIDicInterface> interfaceNamed(const char* package, const char* name) {
  return QAVHandle<WEMIDicInterface>(elementNamed(package, name));
}

// The handle is empty when no service is found; withInherited extends the search to the super
// interfaces.
inline QAVHandle<WEMIDicService> serviceOf(const QAVHandle<WEMIDicInterface>& owner, const char* name,
                                           bool withInherited = false) {
  const QAVString sought(name);
  return receive<WEMIDicService>([&](auto out) { return owner->GetService(&sought, out, withInherited); });
}

/// The names in a list of pointers to one interface, which are released.
template <class Interface>
Texts releaseNames(const QAVListPtr<Interface>& pointers) {
  Texts names;
  // Adopting takes over the reference held by the list, so the pointers must not be used or
  // released again afterwards.
  for (Interface* pointer : pointers) names.push_back(nameOf(QAVHandle<Interface>::adopt(pointer).get()));
  return names;
}
