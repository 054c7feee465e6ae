#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"
#include "platform/text/QAVUnicodeString.h"

class NyxDicPackage;

/// How a package appears in the knowledge library, which files its types under the name of its modeler, or else under
/// its own.
class NyxDicPackagePublication {
 public:
  /// Publishes the exposed classes, relation classes, extensions and enumerations. Only the first call does anything,
  /// unless `force` is set, which also makes each class work out its knowledge type anew.
  void publishAll(const NyxDicPackage& package, bool force);

  /// Publishes one type, exposed or not. One that is not `isListed` is found by name only.
  void publish(const NyxDicPackage& package, const QAVIType_var& type, bool isListed);

 private:
  void declare(const NyxDicPackage& package);

  /// Kept because each type asks for it, and finding the modeler can take a walk over the whole package.
  QAVUnicodeString _publishedName;
  bool _isJyrPublished = false;
};
