#pragma once

#include <memory>
#include <vector>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofPackage.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"
#include "platform/component/QAVHandle.h"

class NyxDicEmofFactory;
class NyxDicEmofSAXHandler;
class NyxDictionary;
class QAVISAXXMLReader;
class QAVIXMLSAX2Factory;

/// Reads behaviour files, keeps their packages by name and binds the references between them. Which classes exist and
/// where the files lie is the business of `NyxBehaveDictionary`.
///
/// Procedure and method packages share one set of names. Nothing that was read is freed before `FlushAll`.
class NyxEmofDictionary {
 public:
  NyxEmofDictionary();
  NyxEmofDictionary(const NyxEmofDictionary&) = delete;
  NyxEmofDictionary& operator=(const NyxEmofDictionary&) = delete;
  virtual ~NyxEmofDictionary();

  /// The behaviour dictionary of the process, and the dictionary that owns it. Both are null once it is gone.
  static NyxEmofDictionary* getInstance() { return _instance; }
  static NyxDictionary* getParentDictionary() { return _parentDictionary; }
  static void setParentDictionary(NyxDictionary* dictionary) { _parentDictionary = dictionary; }

  /// The new factory becomes the current one.
  virtual std::unique_ptr<NyxDicEmofFactory> newFactory() const;

  /// Reads one file. A file that does not read brings nothing: its packages are withdrawn again, and a later search
  /// for it is told where it broke off.
  HRESULT parseXMIDocument(const QAVUnicodeString& path);

  /// Takes the place of any package of that name, whose elements live on for those who point to them.
  void addPackage(NyxDicEmofPackage& package);

  /// Takes back a package whose document has failed. Its references wait no longer, and the package that it replaced
  /// gets its name back. Its elements too live on for those who point to them.
  virtual void withdrawPackage(NyxDicEmofPackage& package);
  /// The package of a name or a file name, which is loaded when it is missing. Null and `E_FAIL` when there is none.
  HRESULT getPackage(const QAVUnicodeString& name, NyxDicEmofPackage*& package);
  /// In order of loading.
  std::vector<NyxDicEmofPackage*> packages() const;
  /// Their file names.
  QAVListValQAVUnicodeString getLoadedPackageNames() const;

  HRESULT addElementWithHrefToSolve(NyxDicEmofElement* element);
  /// Binds every waiting reference. An element that fails makes the result `E_FAIL`, and waits for the next call.
  HRESULT solvePendingReferences();
  /// For a load that failed before it bound what its files wait for: the next resolution tries it once more, and fails
  /// for none of it.
  void excuseWaitingReferences();

  virtual HRESULT FlushAll();

 protected:
  /// Makes this the instance, with the factory that its files are read through.
  void becomeInstance(std::unique_ptr<NyxDicEmofFactory> factory);

  NyxDicEmofPackage* findPackage(std::string_view name) const;

  /// Loads what may hold a package that `getPackage` misses. The base knows of no place to look.
  virtual HRESULT loadMissingPackage(const QAVUnicodeString& name, bool isMethodFile);

  /// In build-time mode, records the check error for a missing file and answers true.
  static bool logMissingFile(const QAVUnicodeString& name);

 private:
  /// An element whose references have failed a load once fails none after.
  enum class Origin { SoundFile, BrokenFile };

  HRESULT createParser();
  void forgetReferencesIn(NyxDicEmofElement& element);

  static NyxEmofDictionary* _instance;
  static NyxDictionary* _parentDictionary;

  std::unique_ptr<NyxDicEmofFactory> _factory;
  QAVHandle<QAVIXMLSAX2Factory> _saxFactory;
  QAVHandle<QAVISAXXMLReader> _reader;
  QAVRef<NyxDicEmofSAXHandler> _handler;
  NyxOrderedMap<NyxDicIdentificator, NyxDicEmofPackage*> _packagesByName;
  std::vector<QAVRef<NyxDicEmofPackage>> _ownedPackages;  ///< Replaced and withdrawn ones too.
  NyxOrderedSet<const NyxDicEmofPackage*> _withdrawnPackages;
  NyxOrderedMap<NyxDicLink<NyxDicEmofElement>, Origin> _elementsToSolve;
  /// By file name, what stopped the reading.
  NyxOrderedMap<QAVUnicodeString, QAVUnicodeString> _brokenFiles;
};
