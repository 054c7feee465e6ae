#pragma once

#include <memory>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicNamed.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxHashList.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"

class NyxDicComment;
class NyxDicGenericWithAttributes;
class NyxDicLabelCache;
class NyxDicOBRComment;
class NyxDicProperty;

/// A declaration in a package: a class, an attribute, an enumeration, a comment. It answers `WEMIDicElement`.
///
/// To name and uuid it adds what any declaration can carry (comments, and properties for the XML attributes that its
/// class does not know), its translated label, and the frame in which every kind is written.
class NyxDicElement : public NyxDicNamed {
  QAV_DECLARE_CLASS(NyxDicElement, NyxDicNamed);

 public:
  explicit NyxDicElement(WEMDicTYPE kind);
  ~NyxDicElement() override;

  // Owner and package

  virtual HRESULT GetPackage(WEMIDicPackage** package) const;

  /// Empty without a package.
  virtual QAVUnicodeString GetPackageName() const;

  /// `S_FALSE` without a package.
  virtual HRESULT GetPackageName(QAVString* name) const;

  /// The package's modeler type; "Unknown" without a package.
  virtual QAVUnicodeString getModelerType() const;

  /// `S_FALSE` and an empty handle without an owner. The owner of a package-level element is the package, although a
  /// package does not otherwise answer `WEMIDicElement`: query the handle for `WEMIDicPackage`.
  virtual HRESULT GetOwnedBy(WEMIDicElement_var& owner) const;

  /// The owner, which is expected to be a class or its like.
  NyxDicObj* get_Class() const;
  virtual QAVString get_ClassName() const;

  /// The address by which `GetElementByURL` finds the element again.
  virtual HRESULT GetURL(QAVDbBinary& url) const;

  // Comments. A second one replaces the first for readers and writers; both stay registered until the element goes.

  NyxDicComment* createComment();
  NyxDicOBRComment* createOBRComment();
  NyxDicComment* comment() const;
  NyxDicOBRComment* obrComment() const;

  virtual HRESULT CreateComment(WEMIDicComment** comment);
  virtual HRESULT CreateOBRComment(WEMIDicOBRComment** comment);
  virtual HRESULT GetComment(WEMIDicComment** comment) const;
  virtual HRESULT GetOBRComment(WEMIDicOBRComment** comment) const;

  // Properties

  /// The `NyxDicProperty` children, in order of creation.
  const NyxHashList& properties() const;

  /// `S_FALSE` when the name is taken (`property` is null) or the value is empty. `property` may be null.
  virtual HRESULT createProperty(const QAVUnicodeString& name, const QAVUnicodeString& value,
                                 NyxDicProperty** property);

  /// The older form: `E_FAIL` when the name is taken.
  virtual HRESULT createProperty(const QAVString* name, const QAVString* value, NyxDicProperty** property);

  /// The property of that name, else the XML attribute, else the empty text.
  virtual QAVUnicodeString getPropertyValue(const QAVUnicodeString& name) const;

  /// `S_FALSE` for an empty property; without a property, what `getAttribute` answers.
  virtual HRESULT getPropertyValue(const QAVUnicodeString& name, QAVUnicodeString& value, unsigned char) const;

  /// Appends; `E_FAIL` when `names` is still empty afterwards.
  virtual HRESULT getPropertyNamesAndValues(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                                            unsigned char) const;

  // XML attributes as the reader gives them. A class handles its own and passes the rest on to these. The texts of
  // `setAttribute` lie in the reader's buffers and last only for the call: an element copies what it keeps.

  /// Keeps the attribute as a property. A name given twice fails, and the first value stays.
  virtual HRESULT setAttribute(std::string_view name, std::string_view value);

  /// Knows "Name" only.
  virtual HRESULT getAttribute(const QAVUnicodeString& name, QAVUnicodeString& value) const;

  /// The character content, for the few kinds that have one.
  virtual HRESULT getCDATA(QAVUnicodeString& content) const;

  // Labels

  /// The owner's label tag, "." and the name. `E_FAIL` without an owner.
  virtual HRESULT GetNLSTag(QAVUnicodeString& tag) const;
  QAVUnicodeString GetNLSTag() const override;

  /// The label tag of a member as the class `context` sees it; as its owner does when `context` is null.
  HRESULT getNLSTag(QAVUnicodeString& tag, const NyxDicGenericWithAttributes* context) const;
  using NyxDicNamed::getNLSTag;

  QAVUnicodeString GetXNLSTag() const override;

  /// The label from the package's message catalogue; empty when it has none.
  virtual QAVUnicodeString GetNLSValue() const;

  /// `E_FAIL` when the label is empty.
  virtual HRESULT GetNLSValue(QAVUnicodeString& label) const;

  QAVUnicodeString Name() const { return getName().asQUS(); }

  /// The label, or else the name.
  QAVUnicodeString UserName() const;

  // Answers that only some kinds refine

  virtual HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& isExposed) const;

  // As a type of the knowledge library, which only classes, extensions, relation classes and enumerations are

  virtual unsigned char IsaSortOf(const QAVIType_var&) { return false; }
  /// With one reference for the caller.
  virtual QAVIType* SuperType() { return nullptr; }
  virtual HRESULT ScanSubTypes(QAVListValQAVIType_var&) { return S_OK; }

  /// Compares the names.
  unsigned char Isa(const QAVIHwoType_var& type) const;
  unsigned char IsaKindOf(const QAVIHwoType_var& type);
  /// False for a name that the type dictionary does not know.
  unsigned char IsaKindOf(const QAVUnicodeString& typeName);
  unsigned char IsaReal() const { return false; }
  QAVIHwoUnit_var MKS() const;
  QAVIHwoType_var GetValueType() const;

  // Withdrawn or never provided: every element is public and has no alias.

  virtual HRESULT GetAlias(QAVUnicodeString* alias) const;
  virtual HRESULT SetAlias(const QAVUnicodeString* alias);
  virtual HRESULT GetVisibility(WEMDicVISIBILITY* visibility) const;
  virtual HRESULT SetVisibility(WEMDicVISIBILITY visibility);
  virtual HRESULT BelongsTo(WEMIDicElement** element) const;
  virtual HRESULT setProperty(const QAVString* name, const QAVString* value);
  virtual HRESULT getProperty(const QAVString* name, QAVString* value) const;

  // Children, writing and removal

  /// Appends the properties.
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  virtual bool hasNestedDeclarations() const;

  /// The open tag, the comments, the nested declarations and the close tag: right for nearly every kind. The element is
  /// closed even when a child fails, and the child's failure is the result.
  HRESULT writeXML(NyxDicTagWriter& writer) const override;

  /// The two tags on their own, for callers that write what stands between them.
  HRESULT BuildXMLFileOpenTag(unsigned file, unsigned indent) const;
  HRESULT BuildXMLFileCloseTag(unsigned file, unsigned indent) const;
  HRESULT buildCacheBufferOpenTag(QAVUnicodeString& buffer) const;  ///< Without the final ">".
  HRESULT buildCacheBufferCloseTag(QAVUnicodeString& buffer) const;

  HRESULT FlushAll() override;

 protected:
  /// The tag under which the element stands in files and caches.
  virtual QAVUnicodeString writtenTag() const { return GetTag(); }

  /// Opens the element in a package file: tag, attributes, comments and its line in the label file. The element is open
  /// afterwards whatever the result; end it with `writer.close()`.
  HRESULT writeXMLOpenTag(NyxDicTagWriter& writer) const;

  /// Opens the element in a cache: tag and attributes. The element is open afterwards whatever the result.
  HRESULT writeCacheOpenTag(NyxDicTagWriter& writer) const;

  /// The usual cache text: the open tag, the declared elements of each range in turn, the close tag.
  ///
  ///     HRESULT writeCache(NyxDicTagWriter& writer) const override { return writeCacheElement(writer, properties()); }
  template <class... Ranges>
  HRESULT writeCacheElement(NyxDicTagWriter& writer, const Ranges&... children) const {
    HRESULT rc = writeCacheOpenTag(writer);
    ((rc = SUCCEEDED(rc) ? writeCacheOf(children, writer) : rc), ...);
    return closeElement(writer, rc);
  }

  /// Closes the element, and gives `rc` when it is a failure, else what the writer reports.
  static HRESULT closeElement(NyxDicTagWriter& writer, HRESULT rc);

  void collectChildLists(Lists& lists) override;
  void childRemoved(const NyxDicObj& child) override;

  /// The labels that a member keeps once they are asked for, made at the first call.
  NyxDicLabelCache& labelCache() const;

  /// The base of a block of the fields that few elements of a class use. It is kept with the annotations, so that an
  /// element pays one pointer for both.
  struct KindDetails {
    virtual ~KindDetails() = default;
  };
  /// Null until `keepKindDetails`.
  KindDetails* kindDetails() const;
  /// Keeps the block for the life of the element, and gives it.
  KindDetails& keepKindDetails(std::unique_ptr<KindDetails> details);

 private:
  /// Comments, properties, kept labels and the details of the class. Most elements have none of them, and pay nothing:
  /// the elements that have some find them in a table.
  struct Annotations;

  /// The annotations of the elements that have some, by element.
  static auto& annotationsOfElements();
  /// Made at the first call.
  Annotations& annotations() const;
  /// Null while the element has none.
  Annotations* ownAnnotations() const;
  NyxDicProperty* addProperty(const NyxDicIdentity& identity);
  void storePropertyValue(NyxDicProperty& property, const QAVUnicodeString& value);
  HRESULT writeNestedXML(NyxDicTagWriter& writer) const;
  bool hasXMLContent() const;
};

/// The owner of the element behind an interface, without a reference; null when there is none.
QAVBaseUnknown* GetOwnedBy(WEMIDicElement* element);
