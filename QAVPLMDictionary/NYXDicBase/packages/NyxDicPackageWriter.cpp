/*
 * Writes a package as XML through one tag writer, either as a file or as a cache. `writeFile`
 * starts with `writeFileOpening`, which adds the label line, header, root tag, comments and
 * properties, then writes the other children and closes the root. `writeCache` has no header,
 * label line or comments, and also holds global simples, flat tables, functions and signatures.
 * Both take the root's attributes from `listWrittenAttributes`, so they declare the same things.
 */
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackageWriter.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLabelFile.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicOBRComment.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "platform/system/QAVTime.h"

namespace {

using Children = NyxDicPackageChildren;

std::string_view writtenNamespace(const NyxDicPackage& package) {
  return package.declaration().writtenNamespace(package.modelerType());
}

/// The attributes of the package's tag, and its scope packages, which a reader takes from there too.
HRESULT listWrittenAttributes(const NyxDicPackage& package, NyxDicXMLAttributes& attributes) {
  // A failure is kept while the scope packages are still listed, and is returned at the end.
  const HRESULT rc = package.listXMLAttributes(attributes);
  QAVListValQAVUnicodeString scopes;
  // Gives the loaded scope packages; one that has been removed is not written.
  for (const NyxDicPackage* scope : package.prerequisites().scopes()) scopes.Append(scope->name().asQUS());
  package.declaration().listScopes(attributes, package.modelerType(), scopes);
  return rc;
}

}  // namespace

HRESULT NyxDicPackageWriter::writeFile() {
  if (const HRESULT rc = writeFileOpening(); FAILED(rc)) return rc;

  const Children& children = _package.children();
  // Properties are missing here because `writeFileOpening` has written them already, ahead of the
  // other children.
  QAVListPtrNyxDicObj elements = children.membersOf({Children::Elements, Children::RelationClasses,
                                                     Children::Disciplines, Children::PathTypes, Children::UniqueKeys});
  // Masks are left out only when the variable is exactly "true"; with "TRUE" or "1" they are still
  // written.
  if (variableValue("NYXDIC_BuildXMLFile_NoMask") != "true") elements.Append(children.membersOf({Children::Masks}));
  const HRESULT written = NyxDicObj::writeXMLOf(elements, _writer);

  _writer.closeOnSameLine();
  _writer.raw("\n");
  const HRESULT closed = _writer.flush();
  // The root is closed and flushed even if a child failed, and the failure of the children is
  // reported before that of the flush.
  return FAILED(written) ? written : closed;
}

HRESULT NyxDicPackageWriter::writeFileOpening() {
  addLabelLine();
  if (const HRESULT rc = writeHeader(); FAILED(rc)) return rc;

  HRESULT rc = openFileRoot();
  if (const NyxDicComment* comment = _package.comment()) comment->writeXML(_writer);
  if (const NyxDicComment* comment = _package.obrComment()) comment->writeXML(_writer);
  // After a failure to list the attributes, the comments are still written but the properties are
  // not.
  if (SUCCEEDED(rc)) rc = NyxDicObj::writeXMLOf(_package.children()[Children::Properties], _writer);
  return FAILED(rc) ? rc : _writer.flush();
}

HRESULT NyxDicPackageWriter::writeFileEnding() {
  // Written as raw text with two spaces for each level of indent, so an indent of 1 gives two
  // spaces before the tag.
  _writer.raw(std::string(std::size_t{2} * _writer.indent(), ' ') + "</" + _package.GetTag() + ">\n");
  return _writer.flush();
}

/// The line feed that ends the header comes with the root's open tag.
HRESULT NyxDicPackageWriter::writeHeader() {
  _writer.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- NYXORA DICTIONARY  -->\n");
  _writer.raw(QAVTime::GetCurrentLocalTime().ConvertToString("<!-- File generated on %Y-%m-%d at %H.%M.%S -->"));
  return _writer.flush();
}

HRESULT NyxDicPackageWriter::openFileRoot() {
  NyxDicXMLAttributes attributes;
  const HRESULT rc = listWrittenAttributes(_package, attributes);
  _writer.open(_package.GetTag());
  _writer.attribute("xmlns", writtenNamespace(_package));
  attributes.writeTo(_writer);
  _writer.beginChildren();
  return rc;
}

void NyxDicPackageWriter::addLabelLine() const {
  // Without a current label file there is nothing to add to, and the package is written all the
  // same.
  if (!NyxDicLabelFile::current()) return;

  std::string key = _package.GetNLSTag().str();
  // Spaces, colons and hyphens become underscores in the key: "Sales Order:V-1" gives
  // "Sales_Order_V_1".
  std::replace_if(
      key.begin(), key.end(), [](char c) { return c == ' ' || c == ':' || c == '-'; }, '_');
  const QAVUnicodeString label = _package.GetNLSValue();
  // A package without a translated label is listed under its own name, so the line does not carry
  // an empty label.
  NyxDicLabelFile::addLine(_package.GetTag(), 0, key, label.empty() ? _package.name().view() : label.view());
}

HRESULT NyxDicPackageWriter::writeCache() {
  NyxDicXMLAttributes attributes;
  const HRESULT rc = listWrittenAttributes(_package, attributes);
  _writer.open(_package.GetTag());
  attributes.writeTo(_writer);
  _writer.attribute("xmlns", writtenNamespace(_package));
  _writer.raw(" ");
  _writer.beginChildren();

  const Children& children = _package.children();
  // Properties come first here as in the file, but masks are not part of the cache.
  NyxDicObj::writeCacheOf(children.membersOf({Children::Properties, Children::Elements, Children::RelationClasses}),
                          _writer);
  // A discipline made from a class is made again when that class is read. Every other is written, declared or not.
  for (const NyxDicObj* discipline : children[Children::Disciplines]) {
    if (!discipline->isMadeFromNamesake()) discipline->writeCache(_writer);
  }
  NyxDicObj::writeCacheOf(children.membersOf({Children::PathTypes, Children::UniqueKeys, Children::GlobalSimples,
                                              Children::FlatTables, Children::Functions, Children::Signatures}),
                          _writer);

  // The root is closed even if its attributes could not all be listed; that earlier failure then
  // takes precedence over the result of closing.
  const HRESULT closed = _writer.close();
  return FAILED(rc) ? rc : closed;
}
