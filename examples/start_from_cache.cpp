// Starts as a desktop application does: from the cache when there is one, else from the server, which leaves a cache
// for the next time. Run it twice: the second run loads only what it is asked for.
//
// usage: QAVDictionaryPath=examples/installation start_from_cache examples/installation/server.stream CACHE_DIRECTORY

#include <QAVPLMDictionary/QAVPLMDictionary.h>
#include <platform/host/QAVHost.h>
#include <platform/xml/QAVISAXXMLReader.h>

#include <cstdlib>
#include <iostream>

namespace {

// A server tells both at the login.
constexpr char kServerId[] = "BikeShopServer";
constexpr char kCacheId[] = "1";

/// Prints the packages that have been loaded since the last call.
void printNewPackages(WEMIDicMgr& manager, const char* occasion) {
  static int printed = 0;
  QAVListValQAVUnicodeString names;
  manager.GetLoadedPackageNames(names);
  std::cout << "  " << occasion << " loaded" << (names.Size() == printed ? " nothing" : "");
  while (printed < names.Size()) std::cout << ' ' << names[++printed];
  std::cout << '\n';
}

bool start(WEMIDicMgr& manager, const char* serverStream) {
  manager.SetServerIdForCache(kServerId);
  if (SUCCEEDED(manager.LoadMetadataStreamFromCache(kCacheId))) {
    std::cout << "Warm start, from the cache\n";
    return true;
  }
  std::cout << "Cold start, from the server's stream; the cache is written\n";
  QAVISAXXMLReader_var reader;
  return SUCCEEDED(manager.GetStreamParser(reader)) && SUCCEEDED(reader->ParseFile(serverStream));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: start_from_cache SERVER_STREAM CACHE_DIRECTORY\n";
    return 2;
  }
  // A process with a name has a user, who is waiting. One without would load the whole cache at once.
  QAVHost::current().applicationName = "BikeShop";
  QAVHost::current().cacheDirectory = argv[2];
  // An installation would rather say "IncrementalLoading=1" in its settings file.
  setenv("HWO_INCREMENTAL_DICO", "1", true);

  WEMIDicMgr_var manager;
  if (FAILED(GetWEMIDicMgr(manager)) || !start(*manager, argv[1])) {
    std::cerr << "The model could not be loaded, or its cache not be written. Does the cache directory exist?\n";
    return 1;
  }
  printNewPackages(*manager, "Starting");

  for (const QAVUnicodeString name : {"Item", "Drawing", "Bicycle"}) {
    WEMIDicClass_var found;
    if (FAILED(manager->GetClass(name, found, true)) || !found) {
      std::cerr << "The model has no class named " << name << ".\n";
      return 1;
    }
    printNewPackages(*manager, ("Asking for " + name).c_str());
  }
}
