#pragma once

#include <array>
#include <string_view>

#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicPackageQueues.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicParentStack.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLNode.h"
#include "platform/component/QAVRef.h"
#include "platform/xml/QAVSAXDefaultHandler.h"

/// Turns package files into elements: each start tag goes to its builder in `NyxDicBuilderTable`.
///
/// One handler serves one load, file after file, and all the state of the reading is its own, so loads may nest. It
/// resolves no reference and undoes nothing: both are left to whoever drives it.
class NyxDicXMLSAX2Handler : public QAVSAXDefaultHandler {
  QAV_DECLARE_CLASS(NyxDicXMLSAX2Handler, QAVSAXDefaultHandler);

 public:
  /// Holds a reference on the dictionary, and keeps the modes that it has now.
  explicit NyxDicXMLSAX2Handler(NyxDictionary& dictionary);
  ~NyxDicXMLSAX2Handler() override;

  // What the driver says before a file

  /// The name that the package must have. Any name will do while it is empty.
  HRESULT SetCurrentPackageFileName(const QAVUnicodeString& name);
  HRESULT SetCurrentPackageLevel(const QAVUnicodeString& level);
  /// Fails for anything but "metadata".
  HRESULT SetCurrentPackageFileExtension(const QAVUnicodeString& extension);
  /// With 0 comments are skipped with all they hold. Until this is called they are opened, but build nothing.
  HRESULT SetProcessComment(int processComment);

  /// What the files read so far ask to be loaded.
  NyxDicPackageQueues& queues() { return _queues; }

  // Content

  HRESULT StartDocument() override;
  /// Fails once `Error` has been called, in this document or an earlier one.
  HRESULT EndDocument() override;
  HRESULT StartElement(const QAVUnicodeString& iURI, const QAVUnicodeString& iLocalName,
                       const QAVUnicodeString& iQualifiedName, const QAVISAXAttributes_var& attributes) override;
  HRESULT EndElement(const QAVUnicodeString& iURI, const QAVUnicodeString& iLocalName,
                     const QAVUnicodeString& iQualifiedName) override;
  HRESULT Characters(const QAVUnicodeString& iCharacters) override;
  HRESULT SetDocumentLocator(const QAVISAXLocator_var& locator) override;
  /// Enters an element that is ignored with all it holds.
  virtual HRESULT SkippedElement(const QAVUnicodeString& name);

  // Errors

  /// In build-time mode the error is recorded as a check error, and reading goes on to the end of the document.
  HRESULT Error(QAVSAXParseException* exception) override;
  HRESULT Warning(QAVSAXParseException* exception) override;
  HRESULT FatalError(QAVSAXParseException* exception) override;
  static QAVUnicodeString GetMessageFromException(QAVSAXParseException* exception);

  /// Tells the user, the trace and the crash information of a loading error, and returns. `iMsgTag` is a key of the
  /// catalogue "NyxDicCheckErrors", and its parameters are separated by ";".
  void DisplayMsgBoxAndAssert(const QAVUnicodeString& iMsgTag, const QAVUnicodeString& iMsgParams) const;

  /// What error lines end with: a blank, then file, line and column.
  QAVUnicodeString location() const;

  // For the builders

  NyxDictionary& dictionary() const { return *_Dictionary; }
  bool isBuildTime() const { return _CheckIntegrity; }
  bool isSolveRefByName() const { return _SolveRefByName; }
  bool isProcessingComments() const { return _ProcessComment; }
  /// Build-time mode, in a package that is to be checked.
  bool isCheckingPackage() const;

  /// Notes the `Package` element that is being read. An empty namespace leaves the last one in force.
  void enterPackage(std::string_view name, const QAVUnicodeString& namespaceURI);
  const QAVUnicodeString& currentNamespace() const { return _CurrentNamespace; }
  const QAVUnicodeString& currentPackageFileName() const { return _CurrentPackageFileName; }
  const QAVUnicodeString& currentPackageLevel() const { return _CurrentPackageLevel; }

  /// Whether columns are those of a sub table: from the start of the first `SubTable` to that of the next `FlatTable`.
  bool isFromSubTable() const { return _FromSubTable; }
  void setFromSubTable(bool isFromSubTable) { _FromSubTable = isFromSubTable; }

  const NyxDicParentStack& parentStack() const { return _ParentStack; }
  /// The innermost open element, or null.
  NyxDicObj* GetFromStack() const { return _ParentStack.top().element; }

  /// Both pass anything outside a checked package, unless `force` is set.
  HRESULT IsNameFormatOK(std::string_view name, unsigned char force) const;
  HRESULT IsUuidFormatOK(const QAVUnicodeString& uuid) const;
  /// Marks the uuid as a placeholder when it is empty, or when elements of that kind can be referred to by name.
  HRESULT depreciateUuid(QAVUnicodeString& uuid, WEMDicTYPE kind) const;

 protected:
  bool optimizesCharacters() const { return _charactersOptimize; }
  /// Call it before the open elements are removed from the dictionary.
  void dropOpenElements() { _ParentStack.reset(); }

 private:
  /// Whether elements of that tag are skipped. When they are not, `lastRead()` holds the tag and its builder.
  bool isSkipped(const QAVUnicodeString& tag);
  void PushInStack(const NyxDicXMLNode& node);
  HRESULT PullOutStack();
  HRESULT handOverText(const NyxDicParentStack::Entry& entry) const;
  void reportFailedElement(const QAVUnicodeString& tag, const QAVISAXAttributes& attributes) const;
  void reportLoadingError(const QAVUnicodeString& key, const QAVListValQAVUnicodeString& parameters) const;

  const QAVRef<NyxDictionary> _Dictionary;
  const bool _CheckIntegrity;
  const bool _SolveRefByName;
  /// Text is kept only inside an element that expects some and has no child, and is cleaned. Otherwise a comment gets
  /// all the text that stands directly in it, as it is.
  const bool _charactersOptimize;
  bool _ProcessComment = false;
  bool _ParseExceptionFound = false;
  bool _FromSubTable = false;

  NyxOrderedSet<std::string_view> _ElementToBeSkipped;
  /// A tag that was read rather than skipped, with its builder, which is null for an unknown tag.
  struct ReadTag {
    QAVUnicodeString tag;
    NyxDicBuilderTable::Builder builder = nullptr;
  };
  /// The last two tags that were read, the last at `_lastRead`. Neighbouring elements mostly share their tag, and the
  /// tag of a class comes back after those of its attributes: this spares nearly every element the searches of the
  /// skipped tags and the builders.
  std::array<ReadTag, 2> _readTags;
  std::size_t _lastRead = 0;
  const ReadTag& lastRead() const { return _readTags[_lastRead]; }
  int _SkipDepth = 0;  ///< The open elements of a skipped subtree, its root included.
  NyxDicParentStack _ParentStack;
  NyxDicPackageQueues _queues;
  NyxDicXMLNode::Buffers _nodeBuffers;

  QAVUnicodeString _CurrentPackageFileName;
  QAVUnicodeString _CurrentPackageName;
  QAVUnicodeString _CurrentPackageLevel;
  QAVUnicodeString _CurrentNamespace;
  QAVISAXLocator_var _Locator;
};

/// The text without carriage returns, line feeds and tabs, and without the blanks at its ends.
QAVUnicodeString CleanString(std::string_view text);
