#pragma once

#include "platform/component/HRESULT.h"

class NyxDicPackage;
class NyxDicTagWriter;

/// Writes a package in its two forms. A package file has comments and masks, which a cache lacks; a cache has global
/// attributes, flat tables, functions and signatures, which a package file lacks.
class NyxDicPackageWriter {
 public:
  NyxDicPackageWriter(const NyxDicPackage& package, NyxDicTagWriter& writer) : _package(package), _writer(writer) {}

  /// The whole package file. Masks are left out while `NYXDIC_BuildXMLFile_NoMask` is "true".
  HRESULT writeFile();

  /// The header, the root's open tag, the comments and the properties; also the package's line in the label file.
  HRESULT writeFileOpening();

  /// The root's close tag alone, for a file whose opening went through another writer.
  HRESULT writeFileEnding();

  /// A child that cannot be cached is left out, and does not fail the package.
  HRESULT writeCache();

 private:
  HRESULT writeHeader();
  HRESULT openFileRoot();
  void addLabelLine() const;

  const NyxDicPackage& _package;
  NyxDicTagWriter& _writer;
};
