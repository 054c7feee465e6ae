# The CMake package: both libraries, the message catalogue, and the headers under their paths in the repository, in
# the project's own folder of the include directory.

include(CMakePackageConfigHelpers)

set(package_directory ${CMAKE_INSTALL_LIBDIR}/cmake/QAVPLMDictionary)

install(TARGETS QAVPlatform QAVPLMDictionary EXPORT QAVPLMDictionary)
install(DIRECTORY resources/ DESTINATION ${CMAKE_INSTALL_LIBDIR}/QAVPLMDictionary)
install(DIRECTORY platform QAVPLMDictionary DESTINATION ${QAV_INSTALL_HEADER_DIR}
  FILES_MATCHING PATTERN *.h REGEX platform/xml/reader EXCLUDE)

# libxml2 is private to the platform library, so the exported targets are all that a user needs.
install(EXPORT QAVPLMDictionary NAMESPACE QAVPLMDictionary:: FILE QAVPLMDictionaryConfig.cmake
  DESTINATION ${package_directory})
write_basic_package_version_file(QAVPLMDictionaryConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QAVPLMDictionaryConfigVersion.cmake DESTINATION ${package_directory})
