#pragma once

#include <memory>
#include <vector>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofPackage.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "platform/component/QAVHandle.h"
#include "platform/component/QAVRef.h"

class NyxDicEmofFactory;
class NyxDicEmofSAXHandler;
class NyxDictionary;
class QAVISAXXMLReader;
class QAVIXMLSAX2Factory;

/// Reads behaviour files, keeps their packages by file name and binds the references between them. Which classes exist
/// and where the files lie is the business of `NyxBehaveDictionary`.
///
/// A package stands for its name and its kind of file: a procedure package and a method package may share a name, and
/// a package replaces only one of its own kind. A package that a new reading replaces, or whose document fails, is let
/// go of once it can no longer come back: what no one else holds is then freed.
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

  /// Takes the place of any package of that file name. The one replaced is kept until the new one is settled, since it
  /// gets its file name back should the new document fail.
  void addPackage(NyxDicEmofPackage& package);
  /// Tells that the document of a package has been read to its end: the packages of its file name read before it can no
  /// longer come back, and are let go of.
  void settlePackage(NyxDicEmofPackage& package);

  /// Takes back a package whose document has failed, and lets go of it with the caller's reference. Its references wait
  /// no longer, and the package that it replaced gets its file name back.
  virtual void withdrawPackage(QAVRef<NyxDicEmofPackage> package);
  /// The package of a file name, or else of a package name, which is loaded when it is missing. Null and `E_FAIL` when
  /// there is none.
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

  /// The package of a file name, such as "Tools.meth".
  NyxDicEmofPackage* findPackage(std::string_view fileName) const;

  /// Loads what may hold a package that `getPackage` misses. The base knows of no place to look.
  virtual HRESULT loadMissingPackage(const QAVUnicodeString& name, bool isMethodFile);

  /// A later search for the file is no longer told where it broke off.
  void forgetBrokenFile(const QAVUnicodeString& fileName) { _brokenFiles.erase(fileName); }

  /// In build-time mode, records the check error for a missing file and answers true.
  static bool logMissingFile(const QAVUnicodeString& name);

  /// Lets go of a package that stands for its file name no more. Elements that refer to each other would keep each
  /// other alive, so it is flushed once nothing holds its elements but other packages let go of: at once, or at a later
  /// release, together with those.
  virtual void releasePackage(QAVRef<NyxDicEmofPackage> package);

 private:
  /// An element whose references have failed a load once fails none after.
  enum class Origin { SoundFile, BrokenFile };

  HRESULT createParser();
  /// In elements.
  struct Weights {
    std::size_t looked = 0;
    std::size_t kept = 0;
  };
  /// Flushes the held packages, from that position on, that nothing holds but packages let go of, and keeps the others.
  Weights flushUnheldPackagesFrom(std::size_t first);
  void forgetReferencesIn(NyxDicEmofElement& element);

  static NyxEmofDictionary* _instance;
  static NyxDictionary* _parentDictionary;

  std::unique_ptr<NyxDicEmofFactory> _factory;
  QAVHandle<QAVIXMLSAX2Factory> _saxFactory;
  QAVHandle<QAVISAXXMLReader> _reader;
  QAVRef<NyxDicEmofSAXHandler> _handler;
  NyxOrderedMap<NyxDicIdentificator, NyxDicEmofPackage*> _packagesByFileName;
  std::vector<QAVRef<NyxDicEmofPackage>> _ownedPackages;  ///< In order of reading; replaced ones until settled.
  NyxOrderedSet<NyxDicIdentificator> _replacedFileNames;  ///< Of more than one owned package.
  std::vector<QAVRef<NyxDicEmofPackage>> _heldPackages;   ///< Let go of, while others still hold their elements.
  std::size_t _heldAfterLook = 0;      ///< Elements of the packages held after the last look at them all.
  std::size_t _releasedSinceLook = 0;  ///< Elements of the packages let go of since that look.
  NyxOrderedMap<NyxDicLink<NyxDicEmofElement>, Origin> _elementsToSolve;
  /// By file name, what stopped the reading.
  NyxOrderedMap<QAVUnicodeString, QAVUnicodeString> _brokenFiles;
};
